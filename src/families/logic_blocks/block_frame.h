// What the counters, the bistable, the divider, the logic timers, the displays and the
// preselector share: the lookups they make while the view simulates (logic contacts by their
// output point, connection dots by their point, vertical wires through a point, the NO and NC
// logic contacts of a designation), the join of an input pin (wires and adjacent logic
// contacts), the join of an output pin, and the drive of an output.
//
// The lookups are a pure function of the slot table (types, removal flags, positions and
// designations); they are checked against it once per paint and made again when it changed.
// Letters and states are never cached.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/terminals.h"
#include "model/view.h"

namespace lblk {

// Logic contacts and edges, the sources of a direct join.
constexpr int kContactNo = 10050;
constexpr int kContactNc = 10051;
constexpr int kRisingEdge = 10052;
constexpr int kFallingEdge = 10053;

// Which adjacent logic contacts an input pin takes: the four contact kinds (counters,
// bistable, divider) or the NO and NC contacts only (timers).
enum class Sources { AllContacts, NoAndNc };

class Lookup {
public:
    // The lookups of the view's slot table as it is now.
    static const Lookup& Of(CZentorvikView& view);

    // Live logic contacts 10050..10053 whose output point (12 model units right of their
    // origin, whatever their orientation) lies at model point (x, y), slot order.
    std::span<const int> ContactsOutAt(int x, int y) const { return Find(contactOut_, x, y); }
    // Live connection dots (4001) at model point (x, y), slot order.
    std::span<const int> DotsAt(int x, int y) const { return Find(dots_, x, y); }
    // The last live vertical wire (first end on top) that passes through model point (x, y),
    // or -1.
    int LastVerticalThrough(int x, int y) const;
    // Live NO and NC logic contacts named like slot `slot` (exact comparison), slot order.
    std::span<const int> NamedContacts(int slot) const;

private:
    struct Keyed {
        std::uint64_t key;
        int slot;
        bool operator<(const Keyed& o) const { return key != o.key ? key < o.key : slot < o.slot; }
    };
    struct Vertical {
        int x, y1, y2, slot;
    };
    static std::uint64_t Key(int x, int y) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
    }
    std::span<const int> Find(const std::vector<Keyed>& table, int x, int y) const;
    bool Matches(const CZentorvikView& v) const;
    void Rebuild(const CZentorvikView& v);

    // What the lookups depend on.
    struct SlotKey {
        int type, deleted, x, y, x2, y2;
        bool operator==(const SlotKey&) const = default;
    };
    std::vector<SlotKey> snapshot_;
    std::vector<std::string> names_;  // designations of the coupling slots, slot order

    std::vector<Keyed> contactOut_;
    std::vector<Keyed> dots_;
    std::vector<Vertical> verticals_;  // sorted by x, then slot
    std::vector<int> sortedSlots_;     // the slots of the keyed tables, in table order
    std::vector<int> dotSlots_;
    // Per slot below the count: its range in namedList_ (drivers of name couplings).
    std::vector<std::uint32_t> namedBegin_;
    std::vector<int> namedList_;
};

// Whether a logic contact passes a 1 into a pin on its output point: NO and rising edge at
// state 1, NC and falling edge at state 0, each with its powered flag (m_nNet3) set.
bool ContactPassesOne(const CZentorvikView& view, int contact);

// What the join of an input pin found in this call.
struct InputJoin {
    bool wire = false;     // a wire was joined (its letter is the pin's letter now)
    bool contact = false;  // an adjacent contact was joined
};

// Joins input pin k of the current slot after its NUME command published the point: wires
// ending there (and, with throughWires, vertical wires passing through) give the pin their
// letter and net number; adjacent logic contacts of `sources` set the net member to -1 when
// they pass a 1 and 0 when not (a falling edge whose 1 is taken has its powered flag cleared).
// The last joining slot in slot order decides the net member.
InputJoin JoinInput(CZentorvikView& view, const FamilyIndex& ix, const Lookup& lk, int k, Sources sources,
                    bool throughWires = false);

// Joins output pin k: the last wire ending on the point gives its letter to the pin, its slot
// index to net member k and its net number to net member k + 1. Answers the wire, or -1.
int JoinOutput(CZentorvikView& view, const FamilyIndex& ix, int k);

// Drives an output: on, '+' into the wire of slot index `wire`; off, '0' into it and into every
// live wire and connection dot of net `net`. An index that names no slot (no wire joined in
// this run) drives nothing.
void DriveOutput(CZentorvikView& view, const FamilyIndex& ix, bool on, int wire, int net);

// Gives every live NO and NC logic contact named like the current slot the state `on`.
void CoupleContacts(CZentorvikView& view, const Lookup& lk, bool on);

// Whether a letter is logic 1.
constexpr bool IsOne(char c) { return c == '+'; }

// A decimal text read as the block reads it (blanks, a sign, digits up to the first other
// character; no digits: 0), held to lo..hi.
int BoundedValue(std::string_view text, int lo, int hi);

// The box and the outline of a block: the fill drawn with its own colour as pen and brush, the
// pen restored after it.
void DrawBody(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& fill, COLORREF fillColour);

}  // namespace lblk
