// What the GRAFCET elements of a sheet find around their terminal points, worked out once per
// schematic: the link lines ending at or running through a point, the AND bars through it, the
// steps, macro steps, transitions and output links placed there, the link lines of each net,
// the inputs of every AND bar, and the slots coupled by name. The families ask these lists
// instead of scanning every slot for every terminal in every pass; the lists hold live slots in
// slot order, so a rule that walks one meets the slots a scan of the whole table would meet, in
// the same order. Letters and states are never kept here: they are read from the slots.
//
// The index is kept with the shared lookup tables (family_index.h) and remade when they were
// rebuilt: their check, once per paint, covers the types, removal flags, positions and
// designations of every slot, and the second points of the transitions and lines and the net
// numbers of the lines (KeyTableMembers).
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/view.h"

namespace grafcet {

constexpr int kInitialStep = 10100;
constexpr int kStep = 10101;
constexpr int kTransition = 10102;
constexpr int kAndDivergence = 10104;
constexpr int kAndConvergence = 10105;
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
// A component of the circuit, not of a sequence.
constexpr bool IsCircuitType(int type) { return type < 10100 || type > 10199; }
// The GRAFCET lines: they join one another and never a wire.
constexpr bool IsSequenceLine(int type) {
    return type == kAndDivergence || type == kAndConvergence || type == kLink || type == kAndBar;
}
// The slots that put a token on a link line and are cleared when a transition takes it.
constexpr bool IsTokenOrigin(int type) {
    return type == kInitialStep || type == kStep || type == kMacroStep || type == kInputLink;
}

inline bool CarriesToken(const CZentorvikView& v, int i) { return v.m_szPotential[i][0] == kToken; }

// The slots around one model point.
struct PointInfo {
    std::vector<int> linkEnds;             // link lines with an end at the point
    std::vector<int> linksAcross;          // horizontal link lines through the point, ends included
    std::vector<int> barsAcross;           // horizontal AND bars through the point, ends included
    std::vector<int> linksFirstOrAcross;   // link lines through the point on their first point's row, or
                                           // ending there with their second point
    std::vector<int> stepsAtOrigin;        // steps and initial steps whose top terminal is the point
    std::vector<int> stepsAtBottom;        // steps and initial steps whose bottom terminal is the point
    std::vector<int> macrosAtOrigin;       // macro steps whose top terminal is the point
    std::vector<int> macrosAtBottom;       // macro steps whose bottom terminal is the point
    std::vector<int> outputLinksAtOrigin;  // output links whose terminal is the point
    std::vector<int> transitionEnds;       // transitions with their origin or second point there
};

// An input of an AND bar: a step standing on it, or a link line of its net at or above it.
struct BarInput {
    int slot;
    bool step;
};

class SequenceIndex {
public:
    // The index of the view's slot table; checked once per paint.
    static SequenceIndex& Of(CZentorvikView& view);

    SequenceIndex();

    // The slots around the point (x, y) that terminal k (0..3) of `slot` published, remembered
    // per slot and terminal.
    const PointInfo& At(int slot, int k, int x, int y) {
        if (slot >= 0 && k >= 0 && k < kPins && static_cast<size_t>(slot) * kPins < pins_.size()) {
            const Pin& pin = pins_[static_cast<size_t>(slot) * kPins + static_cast<size_t>(k)];
            if (pin.known && pin.x == x && pin.y == y) [[likely]]
                return *pin.info;
        }
        return Find(slot, k, x, y);
    }

    // The live link lines of link line `link`'s net, slot order (itself included).
    std::span<const int> NetLinks(int link) const;
    // The live AND bars with link line `link`'s net number, slot order.
    std::span<const int> NetBars(int link) const;
    // AND bar `bar`: the steps on it and the link lines of its net at or above it, slot order;
    // the link lines of its net reaching below it.
    std::span<const BarInput> BarInputs(int bar) const;
    std::span<const int> BarBelow(int bar) const;
    std::span<const int> BarNetLinks(int bar) const;
    // Live circuit components named as the transition `t` (none for an empty name).
    std::span<const int> Namesakes(int t) const;
    // Live output links named as the input or output link `link` (none for an empty name).
    std::span<const int> OutputLinksNamed(int link) const;
    // The steps (10101) of a macro step's expansion: those of its name (none for an empty one).
    std::span<const int> Expansion(int macro) const;
    // Whether a live transition has its origin at (x, y); a live link line its first point.
    bool TransitionOrigin(int x, int y) const { return transitionOrigins_.count(Key(x, y)) != 0; }
    bool LinkFirstPoint(int x, int y) const { return linkFirstPoints_.count(Key(x, y)) != 0; }

    int Rebuilds() const { return rebuilds_; }

private:
    static std::uint64_t Key(int x, int y) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
    }
    struct Pin {
        bool known = false;
        int x = 0, y = 0;
        const PointInfo* info = nullptr;
    };
    static constexpr int kPins = 4;

    friend class ::FamilyIndex;  // makes it (Table)
    // At for a point not remembered for the terminal yet.
    const PointInfo& Find(int slot, int k, int x, int y);
    void Rebuild(const CZentorvikView& view, unsigned build);
    PointInfo Compute(int x, int y) const;

    const CZentorvikView* view_ = nullptr;
    unsigned generation_ = 0;  // the build of the shared tables it was made from
    int rebuilds_ = 0;

    std::unordered_map<std::uint64_t, PointInfo> points_;
    std::vector<Pin> pins_;  // kPins per slot

    std::vector<int> netOf_;  // per slot: compact net id of a live GRAFCET line, or -1
    std::vector<std::vector<int>> netLinks_, netBars_;
    std::vector<std::vector<BarInput>> barInputs_;  // per slot (empty but for AND bars)
    std::vector<std::vector<int>> barBelow_;
    std::vector<std::vector<int>> coupled_;  // per slot: namesakes, output links named alike or expansion
    std::unordered_set<std::uint64_t> transitionOrigins_, linkFirstPoints_;
    // Per model row: the live slots Compute may find at a point of that row (every rule there
    // asks for an end, origin or terminal on the point's row), slot order, each once.
    std::unordered_map<long long, std::vector<int>> rows_;
};

}  // namespace grafcet
