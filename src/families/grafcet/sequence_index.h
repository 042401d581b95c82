// The structure of the GRAFCET charts of a sheet, worked out once per schematic from where the
// elements' terminals lie: which steps stand above each transition (all of them must be active
// for it to clear) and which steps, macro steps and output links lie below it (all of them are
// activated when it clears), whatever way the connections are drawn. A step may stand on an
// AND bar or be joined to it by a link line, a transition may stand on a step or be joined to
// it, lines may meet a bar at its ends or in its middle, and a bar may run past its lines: the
// link lines and AND bars that touch one another (an end on an end, or an end on the other
// line) form one junction, and a terminal point on any line of a junction joins the junction.
//
// Letters and states are never kept here: the chart's marking is the steps' states, read from
// the slots (chart.h evolves it once per tick).
//
// The index is kept with the shared lookup tables (family_index.h) and remade when they were
// rebuilt: their check, once per paint, covers the types, removal flags, positions,
// orientations and designations of every slot, and the second points and net numbers of the
// GRAFCET lines (KeyTableMembers).
#pragma once

#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/view.h"

namespace grafcet {

constexpr int kInitialStep = 10100;
constexpr int kStep = 10101;
constexpr int kTransition = 10102;
constexpr int kAndDivergence = 10104;
constexpr int kLink = 10106;
constexpr int kInputLink = 10107;
constexpr int kOutputLink = 10108;
constexpr int kMacroStep = 10111;
constexpr int kAndBar = 10112;

// Model units between a step's origin and its bottom terminal, and a macro step's.
constexpr int kStepHeight = 12;
constexpr int kMacroHeight = 18;

constexpr char kToken = 'N';

inline bool IsLive(const CZentorvikView& v, int i) {
    return i >= 0 && i < v.ScanCount() && v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0;
}
// A step or an initial step.
constexpr bool IsStepType(int type) { return type == kInitialStep || type == kStep; }

// Places that must hold a token for a transition to clear: all of them (an AND bar joins
// them), or at least one (a plain junction, or a step right above).
struct Group {
    std::vector<int> places;  // steps, macro steps, input links; slot order
    bool all = true;
};

struct TransitionInfo {
    int slot = -1;
    std::vector<Group> above;  // every group must hold; none: the transition never clears
    std::vector<int> below;    // steps, macro steps and output links it activates; slot order
};

// Link lines and AND bars that touch one another.
struct Junction {
    std::vector<int> sources;  // steps and macro steps whose bottom lies on it, input links; slot order
    bool bar = false;          // an AND bar belongs to it: its sources converge
};
// The link lines of a junction that touch without an AND bar between them, and the sources
// whose bottom lies on one of them: they carry the token of those sources alone.
struct Piece {
    int junction = -1;
    std::vector<int> lines;
    std::vector<int> sources;
};

// An input link: the steps right under it, or else the junction under it.
struct InputLinkInfo {
    int slot = -1;
    std::vector<int> steps;
    int junction = -1;
};

class SequenceIndex {
public:
    // The index of the view's slot table; checked once per paint.
    static SequenceIndex& Of(CZentorvikView& view);

    SequenceIndex();

    const std::vector<TransitionInfo>& Transitions() const { return transitions_; }
    const std::vector<Junction>& Junctions() const { return junctions_; }
    const std::vector<Piece>& Pieces() const { return pieces_; }
    // AND bars with their junction.
    const std::vector<std::pair<int, int>>& Bars() const { return bars_; }
    const std::vector<InputLinkInfo>& InputLinks() const { return inputs_; }
    // Steps with an output link right under their bottom terminal, and that link.
    const std::vector<std::pair<int, int>>& StepOutputs() const { return stepOutputs_; }
    // Macro steps, slot order.
    const std::vector<int>& Macros() const { return macros_; }
    // Live output links named as the input or output link `link` (none for an empty name).
    std::span<const int> OutputLinksNamed(int link) const;
    // The steps (10101) of a macro step's expansion: those of its name (none for an empty one).
    std::span<const int> Expansion(int macro) const;
    // Whether a live transition has its origin at (x, y); a live link line its first point.
    bool TransitionOrigin(long long x, long long y) const { return InRange(x, y) && transitionOrigins_.count(Key(x, y)) != 0; }
    bool LinkFirstPoint(long long x, long long y) const { return InRange(x, y) && linkFirstPoints_.count(Key(x, y)) != 0; }
    // Whether the sheet holds any GRAFCET element the chart moves.
    bool Empty() const { return transitions_.empty() && stepOutputs_.empty() && inputs_.empty() && macros_.empty(); }

    int Rebuilds() const { return rebuilds_; }

private:
    // A point of the coordinates a slot holds (a row worked out by an offset may leave them).
    static bool InRange(long long x, long long y) {
        return x >= INT_MIN && x <= INT_MAX && y >= INT_MIN && y <= INT_MAX;
    }
    static std::uint64_t Key(long long x, long long y) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
    }

    friend class ::FamilyIndex;  // makes it (Table)
    void Rebuild(const CZentorvikView& view);

    int rebuilds_ = 0;
    std::vector<TransitionInfo> transitions_;
    std::vector<Junction> junctions_;
    std::vector<Piece> pieces_;
    std::vector<std::pair<int, int>> bars_;
    std::vector<InputLinkInfo> inputs_;
    std::vector<std::pair<int, int>> stepOutputs_;
    std::vector<int> macros_;
    std::vector<std::vector<int>> coupled_;  // per slot: output links named alike, or expansion
    std::unordered_set<std::uint64_t> transitionOrigins_, linkFirstPoints_;
};

}  // namespace grafcet
