#include "families/grafcet/sequence_index.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/symbol_language.h"
#include "families/common/family_index.h"
#include "families/grafcet/grafcet.h"

namespace grafcet {

namespace {

// The terminals of the GRAFCET elements, as their symbols draw them.
constexpr symbol::Command kTopPin("NUME,+005,+000,");
constexpr symbol::Command kStepBottomPin("NUME,+005,+045,");
constexpr symbol::Command kMacroBottomPin("NUME,+005,+075,");
constexpr symbol::Command kTransitionBottomPin("NUME,+005,+015,");

struct Pt {
    int x = 0, y = 0;
    bool operator==(const Pt&) const = default;
};

struct Line {
    int slot;
    Pt a, b;
    bool bar;
};

// Whether p lies on the line: at an end, or along a horizontal or vertical one.
bool OnLine(const Pt& p, const Line& l) {
    if (p == l.a || p == l.b) return true;
    if (l.a.y == l.b.y && p.y == l.a.y) return std::min(l.a.x, l.b.x) <= p.x && p.x <= std::max(l.a.x, l.b.x);
    if (l.a.x == l.b.x && p.x == l.a.x) return std::min(l.a.y, l.b.y) <= p.y && p.y <= std::max(l.a.y, l.b.y);
    return false;
}
bool Touch(const Line& l, const Line& m) { return OnLine(l.a, m) || OnLine(l.b, m) || OnLine(m.a, l) || OnLine(m.b, l); }

struct Sets {
    std::vector<int> parent;
    explicit Sets(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    int Find(int i) {
        while (parent[static_cast<size_t>(i)] != i) i = parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
        return i;
    }
    void Join(int a, int b) {
        a = Find(a);
        b = Find(b);
        if (a != b) parent[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
    }
};

void AddOnce(std::vector<int>& list, int v) {
    if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}

}  // namespace

SequenceIndex::SequenceIndex() { KeyTableMembers(); }

SequenceIndex& SequenceIndex::Of(CZentorvikView& view) { return FamilyIndex::Table<SequenceIndex>(view); }

void SequenceIndex::Rebuild(const CZentorvikView& view) {
    const CZentorvikView& v = view;
    const int n = v.ScanCount();
    ++rebuilds_;
    transitions_.clear();
    junctions_.clear();
    pieces_.clear();
    bars_.clear();
    inputs_.clear();
    stepOutputs_.clear();
    macros_.clear();
    transitionOrigins_.clear();
    linkFirstPoints_.clear();
    coupled_.assign(static_cast<size_t>(n), {});

    auto pin = [&v](int slot, const symbol::Command& c, Pt& p) { return symbol::TerminalModelPoint(v, slot, c, p.x, p.y); };

    // The lines, their junctions and pieces.
    std::vector<Line> lines;
    for (int i = 0; i < n; ++i) {
        if (!IsLive(v, i)) continue;
        const int t = v.m_nType[i];
        if (t == kLink || t == kAndBar)
            lines.push_back({i, {v.m_nX[i], v.m_nY[i]}, {v.m_nX2[i], v.m_nY2[i]}, t == kAndBar});
        if (t == kTransition) transitionOrigins_.insert(Key(v.m_nX[i], v.m_nY[i]));
        if (t == kLink) linkFirstPoints_.insert(Key(v.m_nX[i], v.m_nY[i]));
    }
    const size_t nl = lines.size();
    Sets junction(nl), piece(nl);
    for (size_t a = 0; a < nl; ++a)
        for (size_t b = a + 1; b < nl; ++b) {
            if (!Touch(lines[a], lines[b])) continue;
            junction.Join(static_cast<int>(a), static_cast<int>(b));
            if (!lines[a].bar && !lines[b].bar) piece.Join(static_cast<int>(a), static_cast<int>(b));
        }
    std::vector<int> junctionOf(nl, -1), pieceOf(nl, -1);
    for (size_t a = 0; a < nl; ++a) {
        const auto root = static_cast<size_t>(junction.Find(static_cast<int>(a)));
        if (junctionOf[root] < 0) {
            junctionOf[root] = static_cast<int>(junctions_.size());
            junctions_.emplace_back();
        }
        junctionOf[a] = junctionOf[root];
        if (lines[a].bar) {
            junctions_[static_cast<size_t>(junctionOf[a])].bar = true;
            bars_.push_back({lines[a].slot, junctionOf[a]});
            continue;
        }
        const auto proot = static_cast<size_t>(piece.Find(static_cast<int>(a)));
        if (pieceOf[proot] < 0) {
            pieceOf[proot] = static_cast<int>(pieces_.size());
            pieces_.push_back({junctionOf[a], {}, {}});
        }
        pieceOf[a] = pieceOf[proot];
        pieces_[static_cast<size_t>(pieceOf[a])].lines.push_back(lines[a].slot);
    }
    // The junctions (and the pieces) a point lies on.
    auto junctionsAt = [&](const Pt& p, std::vector<int>* pieces) {
        std::vector<int> found;
        for (size_t a = 0; a < nl; ++a) {
            if (!OnLine(p, lines[a])) continue;
            AddOnce(found, junctionOf[a]);
            if (pieces && pieceOf[a] >= 0) AddOnce(*pieces, pieceOf[a]);
        }
        return found;
    };

    // The places: where steps, macro steps and links have their terminals.
    std::vector<std::pair<Pt, int>> tops, bottoms;  // targets (tops, output links) and sources
    std::vector<std::pair<Pt, int>> inputPoints;
    for (int i = 0; i < n; ++i) {
        if (!IsLive(v, i)) continue;
        const int t = v.m_nType[i];
        Pt top, bottom;
        if (IsStepType(t) || t == kMacroStep) {
            if (t == kMacroStep) macros_.push_back(i);
            if (!pin(i, kTopPin, top) || !pin(i, t == kMacroStep ? kMacroBottomPin : kStepBottomPin, bottom)) continue;
            tops.push_back({top, i});
            bottoms.push_back({bottom, i});
        } else if (t == kOutputLink) {
            if (pin(i, kTopPin, top)) tops.push_back({top, i});
        } else if (t == kInputLink) {
            if (!pin(i, kTopPin, bottom)) continue;
            bottoms.push_back({bottom, i});
            inputPoints.push_back({bottom, i});
        }
    }
    for (const auto& [p, s] : bottoms) {
        std::vector<int> pieces;
        for (int j : junctionsAt(p, &pieces)) junctions_[static_cast<size_t>(j)].sources.push_back(s);
        for (int k : pieces) pieces_[static_cast<size_t>(k)].sources.push_back(s);
    }
    std::vector<std::vector<int>> targets(junctions_.size());
    for (const auto& [p, s] : tops)
        for (int j : junctionsAt(p, nullptr)) targets[static_cast<size_t>(j)].push_back(s);
    for (Junction& j : junctions_) std::sort(j.sources.begin(), j.sources.end());
    for (Piece& k : pieces_) std::sort(k.sources.begin(), k.sources.end());

    // The transitions: the places above and below them.
    for (int i = 0; i < n; ++i) {
        if (!IsLive(v, i) || v.m_nType[i] != kTransition) continue;
        TransitionInfo info;
        info.slot = i;
        Pt top, bottom;
        if (!pin(i, kTopPin, top) || !pin(i, kTransitionBottomPin, bottom)) continue;
        std::vector<int> grouped;
        for (int j : junctionsAt(top, nullptr)) {
            const Junction& J = junctions_[static_cast<size_t>(j)];
            if (J.sources.empty()) continue;
            info.above.push_back({J.sources, J.bar});
            grouped.insert(grouped.end(), J.sources.begin(), J.sources.end());
        }
        for (const auto& [p, s] : bottoms)
            if (p == top && std::find(grouped.begin(), grouped.end(), s) == grouped.end()) info.above.push_back({{s}, true});
        for (int j : junctionsAt(bottom, nullptr))
            for (int s : targets[static_cast<size_t>(j)]) AddOnce(info.below, s);
        for (const auto& [p, s] : tops)
            if (p == bottom) AddOnce(info.below, s);
        std::sort(info.below.begin(), info.below.end());
        transitions_.push_back(std::move(info));
    }

    // Input links: the steps under them, or the junction under them. Steps handing their
    // activity straight to an output link under them.
    for (const auto& [p, i] : inputPoints) {
        InputLinkInfo info;
        info.slot = i;
        for (const auto& [q, s] : tops)
            if (q == p && IsStepType(v.m_nType[s])) info.steps.push_back(s);
        std::sort(info.steps.begin(), info.steps.end());
        const std::vector<int> below = junctionsAt(p, nullptr);
        if (!below.empty()) info.junction = below.front();
        inputs_.push_back(std::move(info));
    }
    std::sort(inputs_.begin(), inputs_.end(), [](const auto& a, const auto& b) { return a.slot < b.slot; });
    for (const auto& [p, s] : bottoms) {
        if (!IsStepType(v.m_nType[s])) continue;
        for (const auto& [q, o] : tops)
            if (q == p && v.m_nType[o] == kOutputLink) stepOutputs_.push_back({s, o});
    }
    std::sort(stepOutputs_.begin(), stepOutputs_.end());

    // Slots coupled by name.
    std::unordered_map<std::string, std::vector<int>> outputs, steps;
    for (int i = 0; i < n; ++i) {
        if (!IsLive(v, i) || v.m_strName[i].empty()) continue;
        const int t = v.m_nType[i];
        if (t == kOutputLink) outputs[v.m_strName[i]].push_back(i);
        if (t == kStep) steps[v.m_strName[i]].push_back(i);
    }
    for (int i = 0; i < n; ++i) {
        if (!IsLive(v, i) || v.m_strName[i].empty()) continue;
        const int t = v.m_nType[i];
        const std::unordered_map<std::string, std::vector<int>>* from = nullptr;
        if (t == kInputLink || t == kOutputLink) from = &outputs;
        if (t == kMacroStep) from = &steps;
        if (!from) continue;
        auto f = from->find(v.m_strName[i]);
        if (f != from->end()) coupled_[static_cast<size_t>(i)] = f->second;
    }
}

std::span<const int> SequenceIndex::OutputLinksNamed(int link) const {
    return link < 0 || static_cast<size_t>(link) >= coupled_.size() ? std::span<const int>()
                                                                    : std::span<const int>(coupled_[static_cast<size_t>(link)]);
}
std::span<const int> SequenceIndex::Expansion(int macro) const { return OutputLinksNamed(macro); }

}  // namespace grafcet
