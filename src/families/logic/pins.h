// A logic block's pins: drawing them, sampling what they meet (wires and direct joins), and
// the pin table that remembers both per build of the lookup tables (pins.cpp).
//
// Pins. A pin is a fam::TerminalDef ("NUME,+005,+000," with a blank preview label); its label
// is the first four characters of m_strText<k> when m_nParam<k> is 1, else a blank.
//
// Sampling (SamplePin). Pin k's published point is compared, in model units, with the ends of
// the live wires (4000, 4009, 4010, 4018, 4019) and, with PinJoin::through, with the wires
// running vertically through it (stored top end first). Every joining wire, in slot order,
// gives its letter to m_szTerm<k> and its record to m_nNet<k>: its net number for an input,
// its slot index for an output (and its net number into m_nNet<k+1>), its slot index for
// PinRecord::WireSlot. With PinJoin::sources, the same scan takes direct joins: a logic block
// of an accepted kind whose unturned output point lies on the pin sets m_nNet<k> to
// kDirectOne (-1) when it passes a 1 (logic::SourcePassesOne, contact_rule.h) and to 0 when it
// does not, leaving the letter alone. The last joining slot in slot order decides the net
// member. A falling edge that passes a 1 has its pulse taken (its powered flag m_nNet3 := 0).
// With PinJoin::asSweepBegan the letters and direct joins are taken as the sweep began
// (sweep_look.h).
//
// Levels. '+' is 1, every other letter 0; an input whose net member is kDirectOne is 1 too
// (InputIsOne). At Simulate every pin record of a logic block is "no wire" (kNoWire, -2) and
// every letter '0', and m_nValue 0, so a block's memories kept there start at 0 and an output
// never joined in this run drives nothing.
#pragma once

#include <vector>

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/logic/levels.h"
#include "model/view.h"

namespace logic {

// Where a direct-join source's output lies, in model units from its origin, for the source
// in orientation 0; false for a type that is no source.
bool SourceOutputOffset(int type, int& dx, int& dy);

// The kinds of direct-join sources an input pin accepts.
enum SourceKinds : unsigned {
    kNoSources = 0,
    kFromContacts = 1u << 0,  // NO, NC, rising and falling edge contacts (IsLogicContact)
    kFromBlocks = 1u << 1,    // counters, bistable, divider, timers (IsLogicStateSource)
};

// What the net member of a pin records.
enum class PinRecord {
    Input,     // the wire's net number (or the direct-join mark)
    Output,    // the wire's slot index, and its net number in the member after it
    WireSlot,  // the wire's slot index only (test input, indicator, displays, preselector)
};

struct PinJoin {
    PinRecord record = PinRecord::Input;
    bool through = false;              // also vertical wires running through the point
    unsigned sources = kNoSources;     // direct-join sources accepted (input pins)
    bool asSweepBegan = false;         // letters and direct joins as the sweep began (sweep_look.h)
    bool takesPulse = true;            // a falling edge that passes its 1 has its pulse taken
};

// Draws pin k (its NUME command with the label of m_strText<k> / m_nParam<k>), which
// publishes its connection point. With ix given on a context that draws nothing, the point
// the pin published before is published again while nothing it depends on changed (the
// slot's place, orientation and type, the origin and scale, the command's offsets).
void DrawPin(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const fam::TerminalDef& pin,
             const FamilyIndex* ix);

// Samples pin k of the current slot at the point the last DrawPin published (see above).
// Answers the last joining slot in slot order (a wire or a direct-join source), or -1 when
// nothing joins; the members then keep what they hold. `wire`, when given, receives the last
// joining wire (whose letter the pin took), or -1 when no wire joins.
int SamplePin(CZentorvikView& view, const FamilyIndex& ix, int k, const PinJoin& join = {}, int* wire = nullptr);

// Draws pin k and, when `sample` is true and ix is given, samples it. Answers what SamplePin
// answers, or -1 when it did not sample. On a context that draws nothing a pin that is not
// sampled is left out altogether (its point is not published).
int DrawAndSamplePin(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const fam::TerminalDef& pin,
                     const FamilyIndex* ix, bool sample, const PinJoin& join = {});

namespace tables {
struct ViewTables;
struct SlotEntry;
}  // namespace tables

// The pins of the current slot in one call of its family, in the call's origin and scale. On a
// context that draws nothing, while the call evaluates, the slot's remembered points and what
// they meet (see DrawPin) are looked up once for the call; otherwise each pin goes through
// DrawPin, SamplePin and ReadPin. Used within the call only, before anything that may stop
// the simulation.
class SlotPins {
public:
    SlotPins(CZentorvikView& view, CDC& dc, double s, int x, int y, const FamilyIndex* ix)
        : view_(view), dc_(dc), s_(s), x_(x), y_(y), ix_(ix) {}
    // DrawAndSamplePin for pin k.
    int DrawAndSample(int k, const fam::TerminalDef& pin, bool sample, const PinJoin& join = {});
    // DrawPin, then, when the call evaluates, SamplePin with `wire` (else -1 and no wire).
    int DrawThenSample(int k, const fam::TerminalDef& pin, const PinJoin& join, int* wire = nullptr);
    // DrawPin, then, when the call evaluates, ReadPin (else 0 and no wire).
    char DrawThenRead(int k, const fam::TerminalDef& pin, bool through, int* wire = nullptr);

private:
    // Finds the slot's remembered pins, at the first pin of the call.
    void Resolve();

    CZentorvikView& view_;
    CDC& dc_;
    double s_;
    int x_, y_;
    const FamilyIndex* ix_;
    bool resolved_ = false;
    bool drawsNothing_ = false;
    // The view's tables and the slot's entry, where the remembered pins are used.
    tables::ViewTables* table_ = nullptr;
    tables::SlotEntry* slot_ = nullptr;
};

// The wire of the current slot's letter/net pin k for the current call only: the letter of
// the last wire in slot order ending on the published point (or running through it with
// `through`), nothing recorded. Answers 0 when no wire joins; `wire` receives its slot or -1.
char ReadPin(const CZentorvikView& view, const FamilyIndex& ix, int k, bool through, int* wire = nullptr);

// Whether input pin k of the current slot is 1: its letter is '+' or a direct join passes 1.
bool InputIsOne(const CZentorvikView& view, int k);

// What a pin at model point (px, py) of the current build meets, as SamplePin finds it: the
// last wire in slot order ending there (with `through`, or running vertically through it), or
// -1; and in `joined` the direct-join sources of the kinds `sources` whose output lies there,
// in slot order.
void FeedersAt(const CZentorvikView& view, const FamilyIndex& ix, int px, int py, bool through, unsigned sources,
               int& wire, std::vector<int>& joined);

}  // namespace logic
