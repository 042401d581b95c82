#include "families/grafcet/sequence_index.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <unordered_map>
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
std::uint64_t Key(const Pt& p) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32 | static_cast<std::uint32_t>(p.y);
}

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

// The lines a point lies on, found through their ends, rows and columns.
class LineLookup {
public:
    explicit LineLookup(const std::vector<Line>& lines) : lines_(lines) {
        for (size_t k = 0; k < lines.size(); ++k) {
            const Line& l = lines[k];
            ends_[Key(l.a)].push_back(k);
            if (!(l.b == l.a)) ends_[Key(l.b)].push_back(k);
            if (l.a.y == l.b.y)
                rows_[l.a.y].push_back(k);
            else if (l.a.x == l.b.x)
                columns_[l.a.x].push_back(k);
        }
    }
    // Calls f(k) for every line k that p lies on (a line may come more than once).
    template <class F>
    void ForEachAt(const Pt& p, F f) const {
        if (auto e = ends_.find(Key(p)); e != ends_.end())
            for (size_t k : e->second) f(k);
        if (auto r = rows_.find(p.y); r != rows_.end())
            for (size_t k : r->second)
                if (OnLine(p, lines_[k])) f(k);
        if (auto c = columns_.find(p.x); c != columns_.end())
            for (size_t k : c->second)
                if (OnLine(p, lines_[k])) f(k);
    }

private:
    const std::vector<Line>& lines_;
    std::unordered_map<std::uint64_t, std::vector<size_t>> ends_;
    std::unordered_map<int, std::vector<size_t>> rows_, columns_;
};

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

// A terminal point of an element: its top (the element takes a token there) or its bottom
// (the element hands a token on there).
struct Terminal {
    Pt p;
    int slot;
    bool top;
};

}  // namespace

SequenceIndex::SequenceIndex() { KeyTableMembers(); }

SequenceIndex& SequenceIndex::Of(CZentorvikView& view) { return FamilyIndex::Table<SequenceIndex>(view); }

void SequenceIndex::Rebuild(const CZentorvikView& view) {
    const CZentorvikView& v = view;
    const int n = v.ScanCount();
    ++rebuilds_;
    junctions_.clear();
    pieces_.clear();
    bars_.clear();
    transitions_.clear();
    inputs_.clear();
    macros_.clear();
    top_.assign(static_cast<size_t>(n), -1);
    bottom_.assign(static_cast<size_t>(n), -1);
    coupled_.assign(static_cast<size_t>(n), {});

    // The lines, and the terminals of the elements.
    std::vector<Line> lines;
    std::vector<Terminal> terminals;
    auto pin = [&](int slot, const symbol::Command& c, bool top) {
        Pt p;
        if (symbol::TerminalModelPoint(v, slot, c, p.x, p.y)) terminals.push_back({p, slot, top});
    };
    for (int i = 0; i < n; ++i) {
        if (!IsLive(v, i)) continue;
        switch (v.m_nType[i]) {
        case kLink:
        case kAndBar:
            lines.push_back({i, {v.m_nX[i], v.m_nY[i]}, {v.m_nX2[i], v.m_nY2[i]}, v.m_nType[i] == kAndBar});
            break;
        case kInitialStep:
        case kStep:
            pin(i, kTopPin, true);
            pin(i, kStepBottomPin, false);
            break;
        case kMacroStep:
            macros_.push_back(i);
            pin(i, kTopPin, true);
            pin(i, kMacroBottomPin, false);
            break;
        case kTransition:
            transitions_.push_back(i);
            pin(i, kTopPin, true);
            pin(i, kTransitionBottomPin, false);
            break;
        case kOutputLink: pin(i, kTopPin, true); break;
        case kInputLink:
            inputs_.push_back(i);
            pin(i, kTopPin, false);
            break;
        default: break;
        }
    }

    // Nodes: the lines, then the distinct terminal points.
    const size_t nl = lines.size();
    std::unordered_map<std::uint64_t, int> pointNode;
    std::vector<int> nodeOf(terminals.size());
    std::vector<Pt> points;
    for (size_t k = 0; k < terminals.size(); ++k) {
        auto [it, fresh] = pointNode.try_emplace(Key(terminals[k].p), static_cast<int>(nl + points.size()));
        if (fresh) points.push_back(terminals[k].p);
        nodeOf[k] = it->second;
    }
    const LineLookup lookup(lines);
    Sets junction(nl + points.size()), piece(nl);
    for (size_t a = 0; a < nl; ++a)
        for (const Pt& end : {lines[a].a, lines[a].b})
            lookup.ForEachAt(end, [&](size_t b) {
                junction.Join(static_cast<int>(a), static_cast<int>(b));
                if (!lines[a].bar && !lines[b].bar) piece.Join(static_cast<int>(a), static_cast<int>(b));
            });
    for (size_t k = 0; k < points.size(); ++k)
        lookup.ForEachAt(points[k], [&](size_t a) { junction.Join(static_cast<int>(nl + k), static_cast<int>(a)); });

    // The junctions and pieces, numbered in the order of their first node.
    std::vector<int> junctionOfRoot(nl + points.size(), -1), pieceOfRoot(nl, -1), pieceOf(nl, -1);
    auto junctionOf = [&](size_t node) {
        const auto root = static_cast<size_t>(junction.Find(static_cast<int>(node)));
        if (junctionOfRoot[root] < 0) {
            junctionOfRoot[root] = static_cast<int>(junctions_.size());
            junctions_.emplace_back();
        }
        return junctionOfRoot[root];
    };
    for (size_t a = 0; a < nl; ++a) {
        const int j = junctionOf(a);
        Junction& J = junctions_[static_cast<size_t>(j)];
        J.lines = true;
        if (lines[a].bar) {
            J.bar = true;
            bars_.push_back({lines[a].slot, j});
            continue;
        }
        const auto root = static_cast<size_t>(piece.Find(static_cast<int>(a)));
        if (pieceOfRoot[root] < 0) {
            pieceOfRoot[root] = static_cast<int>(pieces_.size());
            pieces_.push_back({j, {}, {}});
        }
        pieceOf[a] = pieceOfRoot[root];
        pieces_[static_cast<size_t>(pieceOf[a])].lines.push_back(lines[a].slot);
    }

    // What meets in each junction.
    for (size_t k = 0; k < terminals.size(); ++k) {
        const Terminal& t = terminals[k];
        const int j = junctionOf(static_cast<size_t>(nodeOf[k]));
        Junction& J = junctions_[static_cast<size_t>(j)];
        const int type = v.m_nType[t.slot];
        if (t.top) {
            top_[static_cast<size_t>(t.slot)] = j;
            if (type == kTransition) {
                AddOnce(J.transitions, t.slot);
            } else {
                AddOnce(J.places, t.slot);
                J.outputLink = J.outputLink || type == kOutputLink;
            }
            continue;
        }
        bottom_[static_cast<size_t>(t.slot)] = j;
        AddOnce(J.sources, t.slot);
        lookup.ForEachAt(t.p, [&](size_t a) {
            if (pieceOf[a] >= 0) AddOnce(pieces_[static_cast<size_t>(pieceOf[a])].sources, t.slot);
        });
    }
    for (Junction& J : junctions_) {
        std::sort(J.sources.begin(), J.sources.end());
        std::sort(J.places.begin(), J.places.end());
        std::sort(J.transitions.begin(), J.transitions.end());
    }
    for (Piece& k : pieces_) std::sort(k.sources.begin(), k.sources.end());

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
