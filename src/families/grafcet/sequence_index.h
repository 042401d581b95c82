// The structure of the GRAFCET charts of a sheet, worked out once per schematic from where the
// elements' terminals lie, whatever way the connections are drawn. A step may stand on an AND
// bar or be joined to it by a link line, a transition may stand on a step or be joined to it,
// lines may meet a bar at its ends or in its middle, and a bar may run past its lines.
//
// The link lines that touch one another (an end on an end, or an end on the other line), and
// the terminal points that lie on them or on one another, form one junction. An AND bar takes
// no part in a junction: it synchronises the junctions that meet it. Every terminal point
// belongs to exactly one junction (a point on no line is a junction of its own, shared with the
// terminals drawn at the same point). In a junction meet:
//   - its sources, the elements whose token flows into it: steps and macro steps by their
//     bottom terminal, input links, and transitions by their bottom terminal (a transition that
//     clears leaves its token there, chart.h);
//   - its places, which take a token that reaches it at once: steps and macro steps by their top
//     terminal, and output links;
//   - its transitions, by their top terminal: they clear on the tokens of its sources.
//
// AND bars that touch one another form one bar, whichever of the three bar types they are. The
// junctions meeting a bar from above are its branches above, those meeting it from below its
// branches below. Which side something is on follows from where it lies:
//   - a terminal on the bar: a bottom terminal (a step's, a transition's, an input link) is
//     above it, a top terminal (a step's, a transition's, an output link) below it;
//   - a line meeting the bar (an end on the bar, or the bar's end on the line): above it when
//     it runs up from the point where they meet, below it when it runs down from there;
//   - a line crossing the bar (running up and down from where they meet) passes it by;
//   - a line lying along the bar's row takes the side of the rest of its junction: the side its
//     other lines run to and its terminals lie on (a bottom terminal on the row counts above, a
//     top terminal below); a junction reaching both sides, or neither, passes the bar by.
// A junction that nothing but its bars can ever put a token in (it has no source and hangs
// under no bar) is a branch below of the bars it meets, from whichever side its lines come:
// lines running up from a divergence bar's ends round the side of the chart to the tops of
// its first steps are where that bar's tokens go.
// At a point on a bar, lines and terminals join only when they are on the same side of it: a
// line from above ending where a step stands under the bar meets the step through the bar. Two
// exceptions make a jump into a branch's first element: a line ending on the top terminal of an
// element standing under the bar joins that element when every source of the line's junction
// lies below the bar (the jump comes back from further down), and an input link standing on
// such a top terminal joins it. Lines joined to one another away from the bar make one branch.
//
// Letters and states are never kept here: the chart's marking is the steps' states and the
// tokens the run keeps (chart.h).
//
// The index is kept with the shared lookup tables (family_index.h) and remade when they were
// rebuilt: their check, once per paint, covers the types, removal flags, positions,
// orientations and designations of every slot, and the second points and net numbers of the
// GRAFCET lines (KeyTableMembers).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/view.h"

namespace grafcet {

constexpr char kToken = 'N';

inline bool IsLive(const CZentorvikView& v, int i) {
    return i >= 0 && i < v.ScanCount() && v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0;
}
// A step or an initial step.
constexpr bool IsStepType(int type) { return type == CT_GRAFCET_INITIAL_STEP || type == CT_GRAFCET_STEP; }

struct Junction {
    std::vector<int> sources;      // steps, macro steps, input links, transitions; slot order
    std::vector<int> places;       // steps, macro steps, output links; slot order
    std::vector<int> transitions;  // slot order
    std::vector<int> lines;        // its link lines, slot order
    std::vector<int> feeds;        // the bars it is a branch above of
    std::vector<int> fedBy;        // the bars it is a branch below of
    bool outputLink = false;       // an output link is among its places
};

// AND bars that touch, with the junctions meeting them.
struct Bar {
    std::vector<int> slots;  // slot order
    std::vector<int> above;  // branches above (junctions)
    std::vector<int> below;  // branches below (junctions)
    bool places = false;      // a branch below has places
    bool outputLink = false;  // a branch below has an output link
};

class SequenceIndex {
public:
    // The index of the view's slot table; checked once per paint.
    static SequenceIndex& Of(CZentorvikView& view);

    SequenceIndex();

    const std::vector<Junction>& Junctions() const { return junctions_; }
    const std::vector<Bar>& Bars() const { return bars_; }
    // Transitions, input links and macro steps, each in slot order.
    const std::vector<int>& Transitions() const { return transitions_; }
    const std::vector<int>& InputLinks() const { return inputs_; }
    const std::vector<int>& Macros() const { return macros_; }
    // The junction a slot's top terminal lies in (steps, macro steps, transitions, output
    // links), and its bottom one (steps, macro steps, transitions, input links); -1 for none.
    int Top(int slot) const { return At(top_, slot); }
    int Bottom(int slot) const { return At(bottom_, slot); }
    // The junction a link line belongs to; -1 for any other slot.
    int LineJunction(int slot) const { return At(line_, slot); }
    // Live output links named as the input or output link `link` (none for an empty name).
    std::span<const int> OutputLinksNamed(int link) const;
    // The steps (CT_GRAFCET_STEP) of a macro step's expansion: those of its name (none for an empty one).
    std::span<const int> Expansion(int macro) const;
    // Whether the sheet holds any GRAFCET element the chart moves or shows.
    bool Empty() const { return junctions_.empty() && macros_.empty() && inputs_.empty() && bars_.empty(); }

    int Rebuilds() const { return rebuilds_; }
    // The build of the shared tables this index was made from: no other index of any view
    // has the same (its junctions are numbered afresh with every build).
    unsigned Build() const { return build_; }

private:
    static int At(const std::vector<int>& list, int slot) {
        return slot >= 0 && static_cast<size_t>(slot) < list.size() ? list[static_cast<size_t>(slot)] : -1;
    }

    friend class ::FamilyIndex;  // makes it (Table)
    void Rebuild(const CZentorvikView& view, unsigned build);
    struct Builder;  // the steps of Rebuild

    int rebuilds_ = 0;
    unsigned build_ = 0;
    std::vector<Junction> junctions_;
    std::vector<Bar> bars_;
    std::vector<int> transitions_, inputs_, macros_;
    std::vector<int> top_, bottom_, line_;   // per slot
    std::vector<std::vector<int>> coupled_;  // per slot: output links named alike, or expansion
};

}  // namespace grafcet
