// Terminal sampling: after a family draws a terminal's NUME command, the interpreter has
// published the terminal point; the wires whose end lies exactly on it are joined to the
// terminal. Points are compared in model units (g_nPinModelX/Y against the wire ends), so a
// circuit joins the same way at every zoom, and while printing.
#pragma once

#include <initializer_list>
#include <span>

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "model/globals.h"
#include "model/view.h"

namespace fam {

// What a terminal's net member records of the wire found there.
enum class LinkRecord {
    NetNumber,  // the wire's net number (its m_nNet1)
    WireSlot,   // the wire's slot index
};

namespace detail {
inline constexpr const auto& kTerm = kTermMembers;
inline constexpr const auto& kNet = kNetMembers;
inline int MemberIndex(int k) { return k >= 1 && k <= 9 ? k - 1 : 0; }
}  // namespace detail

// Members of terminal k (1..9) by number.
inline SlotArray<Letter2>& TermOf(CZentorvikView& view, int k) { return view.*detail::kTerm[detail::MemberIndex(k)]; }
inline SlotArray<int>& NetOf(CZentorvikView& view, int k) { return view.*detail::kNet[detail::MemberIndex(k)]; }

// Live wires with an end on the terminal point that the last NUME command published.
inline std::span<const int> WiresAtPin(const FamilyIndex& ix) { return ix.WiresAt(g_nPinModelX, g_nPinModelY); }
// The same for terminal k of the slot being drawn (remembered per terminal).
inline std::span<const int> WiresAtPin(const FamilyIndex& ix, int slot, int k) {
    return ix.WiresAtTerminal(slot, k, g_nPinModelX, g_nPinModelY);
}

// Samples terminal k of the current slot: of the wires ending on the published point, the
// last in slot order gives its letter to the terminal's letter member and its net number (or
// slot index) to its net member. Answers that wire's slot, or -1 when no wire touches the
// point; the members then keep what they hold.
inline int SampleTerminal(CZentorvikView& view, const FamilyIndex& ix, int k,
                          LinkRecord record = LinkRecord::NetNumber) {
    const int cur = view.m_nCur;
    const std::span<const int> wires = WiresAtPin(ix, cur, k);
    if (wires.empty()) return -1;
    const int w = wires.back();
    SetLetter(TermOf(view, k)[cur], view.m_szPotential[w][0]);
    NetOf(view, k)[cur] = record == LinkRecord::NetNumber ? view.m_nNet1[w] : w;
    return w;
}

// Draws terminal k's complete NUME command `c` for the current slot, which publishes the
// terminal point. When ix is given (the call evaluates) and the context draws nothing, the
// point the same command published before for this slot and terminal is published again
// without working it out, as long as the slot is drawn in the same place.
void DrawTerminalCommand(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const symbol::Command& c,
                         const FamilyIndex* ix);
// DrawTerminalCommand for an evaluating call, then WiresAtPin for the same terminal: the wires
// at the point it published, taken with the point where it is remembered.
std::span<const int> DrawTerminalWires(CZentorvikView& view, CDC& dc, double s, int x, int y, int k,
                                       const symbol::Command& c, const FamilyIndex& ix);
// The same for a terminal of a table with the label of its number (LabelText).
void DrawLabelledTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const TerminalDef& t,
                          const FamilyIndex* ix);
inline void DrawTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const TerminalDef& t,
                         const FamilyIndex* ix) {
    // Where the label is not drawn and the point does not depend on it, it is not read.
    if (ix && t.nume.size() == symbol::detail::kLabelColumn && dc.DrawsNothing() &&
        !symbol::PointReadsLabel(view.m_nType[view.m_nCur]))
        DrawTerminalCommand(view, dc, s, x, y, k, t.command, ix);
    else
        DrawLabelledTerminal(view, dc, s, x, y, k, t, ix);
}

// The terminal loop of a family: for each terminal k = first, first + 1, ... of the table, its
// label through its NUME command and, when ix is given (the call evaluates), its sampling.
// Answers a mask with bit k set for every terminal a wire touched in this call.
unsigned DrawAndSampleTerminals(CZentorvikView& view, CDC& dc, double s, int x, int y,
                                std::span<const TerminalDef> terminals, const FamilyIndex* ix,
                                LinkRecord record = LinkRecord::NetNumber, int first = 1);

// A terminal a call draws with its state's colour: its number and its table entry.
struct TerminalLabel {
    int k;
    const TerminalDef& t;
};

// A load or logic block draws its terminal labels in the colour of its state as its call
// begins (red while m_nState is 1, grey otherwise), before it decides that state (a coil at
// pass 7, a lamp at its last lamp pass, a gate as it samples), and that decision is the last of
// the paint for it. So that the picture a paint leaves never shows an energised body beside
// grey labels, nor the reverse, a call that changed the state draws the labels again in the
// colour of the state it leaves. `wasOn` is the state the labels were drawn in. The pen is
// kept; a context that draws nothing draws nothing.
void ShowLabelsInStateDrawn(CZentorvikView& view, CDC& dc, double s, int x, int y,
                            std::initializer_list<TerminalLabel> terminals);
// Whether the call's labels, drawn in the state `wasOn`, now show another state than its slot's.
inline bool LabelsOutOfState(const CZentorvikView& view, const CDC& dc, bool wasOn) {
    return view.m_bSimulating == 1 && (view.m_nState[view.m_nCur] == 1) != wasOn && !dc.DrawsNothing();
}
inline void ShowLabelsInState(CZentorvikView& view, CDC& dc, double s, int x, int y, bool wasOn,
                              std::initializer_list<TerminalLabel> terminals) {
    if (LabelsOutOfState(view, dc, wasOn)) ShowLabelsInStateDrawn(view, dc, s, x, y, terminals);
}

}  // namespace fam
