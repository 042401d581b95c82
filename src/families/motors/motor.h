// The cycle every motor and the motor brake share: texts, terminals sampled with the slot of
// the touching wire as the link, the protective-earth check, the member's rule on the letters
// read in this call (which may write marker letters into the wires at its own terminals), and
// in pass 7 the run marks of the state found. The rule and the pictures of each member are
// tables.
#pragma once

#include <span>

#include "engine/symbol_language.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"

namespace motors {

// The letters a motor read in this call, by terminal number (1..7), and the wires at them.
class Reading {
public:
    Reading(CZentorvikView& view, unsigned touched, char untouched);
    char operator[](int k) const { return letters_[k]; }
    // Writes a marker letter into the wire at terminal k, when a wire touched it in this call
    // (a star mark not into a net whose star marks are void).
    void Write(int k, char letter) const;
    // Marks the wire at terminal k, when a wire touched it in this call, as an unfed winding end
    // ('Z'), and with it every wire and connection dot of its net that has no letter: the mark
    // is settled at once, not only as far as the wire passes left in the tick carry it.
    void MarkUnfed(int k) const;
    // The star ends k1, k2, k3: when the star marks there have lost their cause
    // (StarMarksLostCause), the nets of the three are voided (CZentorvikView::VoidStarMarks).
    void KeepStarCause(int k1, int k2, int k3) const;
    CZentorvikView& view;

private:
    unsigned touched_;
    char letters_[10] = {};
};

// A member's rule: the run state of the letters (0 stopped), writing what it writes.
using RuleFn = int (*)(const Reading& r);

enum class Show {
    Body,   // a filled body circle under the run marks
    Shoe,   // the brake: a filled shoe while energised, m_nState 1
};

struct MotorDef {
    fam::FamilyTexts texts;
    std::span<const fam::TerminalDef> terminals;
    int earth;              // terminal number of the protective earth
    RuleFn rule;
    int firstPass = 0;      // passes before it only sample and draw
    char untouched = '\0';  // the letter of a winding terminal no wire touches
    bool floating = false;  // pass 4: an unfed winding wire (U1, V1, W1) takes 'Z'
    bool value = false;     // publishes the run state of pass 7 in m_nValue
    Show show = Show::Body;
    symbol::Command fill{};   // the body circle (or shoe) filled in pass 7
    std::span<const symbol::Command> marks[5]{};  // by run state
    std::span<const symbol::Command> body{};    // every call
    std::span<const symbol::Command> editExtra{};  // edit mode only, after the body (a field winding)
    // Pass 7, before the marks: lines in red when this answers true, grey otherwise.
    bool (*indicator)(const Reading& r) = nullptr;
    std::span<const symbol::Command> indicatorLines{};
    symbol::Command typeText{};  // drawn before the designation when its verb is set
};

void PaintMotor(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const MotorDef& def);

}  // namespace motors
