#include "families/grafcet/sequence_index.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <unordered_set>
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

// Where a line lies from one of its points p, seen from p's row: it runs up from there, down
// from there, both ways (it crosses the row), or along the row.
enum class Side { Above, Below, Crossing, Along };
Side SideAt(const Line& l, const Pt& p) {
    const int lo = std::min(l.a.y, l.b.y), hi = std::max(l.a.y, l.b.y);
    if (lo == hi) return Side::Along;
    if (hi <= p.y) return Side::Above;
    if (lo >= p.y) return Side::Below;
    return Side::Crossing;
}
bool Opposite(Side a, Side b) {
    return (a == Side::Above && b == Side::Below) || (a == Side::Below && b == Side::Above);
}

// The terminal points at one place, with their side when the place lies on a bar.
enum PointSide { kOffBar = 0, kBarAbove = 1, kBarBelow = 2 };

}  // namespace

SequenceIndex::SequenceIndex() { KeyTableMembers(); }

SequenceIndex& SequenceIndex::Of(CZentorvikView& view) { return FamilyIndex::Table<SequenceIndex>(view); }

void SequenceIndex::Rebuild(const CZentorvikView& view, unsigned build) {
    const CZentorvikView& v = view;
    const int n = v.ScanCount();
    ++rebuilds_;
    build_ = build;
    junctions_.clear();
    bars_.clear();
    transitions_.clear();
    inputs_.clear();
    macros_.clear();
    top_.assign(static_cast<size_t>(n), -1);
    bottom_.assign(static_cast<size_t>(n), -1);
    line_.assign(static_cast<size_t>(n), -1);
    coupled_.assign(static_cast<size_t>(n), {});

    // The link lines, the bars, and the terminals of the elements.
    std::vector<Line> lines, barLines;
    std::vector<Terminal> terminals;
    auto pin = [&](int slot, const symbol::Command& c, bool top) {
        Pt p;
        if (symbol::TerminalModelPoint(v, slot, c, p.x, p.y)) terminals.push_back({p, slot, top});
    };
    for (int i = 0; i < n; ++i) {
        if (!IsLive(v, i)) continue;
        switch (v.m_nType[i]) {
        case CT_GRAFCET_LINK: lines.push_back({i, {v.m_nX[i], v.m_nY[i]}, {v.m_nX2[i], v.m_nY2[i]}, false}); break;
        case CT_GRAFCET_AND_BAR:
        case CT_GRAFCET_AND_DIVERGENCE:
        case CT_GRAFCET_AND_CONVERGENCE: barLines.push_back({i, {v.m_nX[i], v.m_nY[i]}, {v.m_nX2[i], v.m_nY2[i]}, true}); break;
        case CT_GRAFCET_INITIAL_STEP:
        case CT_GRAFCET_STEP:
            pin(i, kTopPin, true);
            pin(i, kStepBottomPin, false);
            break;
        case CT_GRAFCET_MACRO_STEP:
            macros_.push_back(i);
            pin(i, kTopPin, true);
            pin(i, kMacroBottomPin, false);
            break;
        case CT_GRAFCET_TRANSITION:
            transitions_.push_back(i);
            pin(i, kTopPin, true);
            pin(i, kTransitionBottomPin, false);
            break;
        case CT_GRAFCET_OUTPUT_LINK: pin(i, kTopPin, true); break;
        case CT_GRAFCET_INPUT_LINK:
            inputs_.push_back(i);
            pin(i, kTopPin, false);
            break;
        default: break;
        }
    }
    const LineLookup lineAt(lines), barAt(barLines);
    auto onBar = [&](const Pt& p) {
        bool any = false;
        barAt.ForEachAt(p, [&](size_t) { any = true; });
        return any;
    };

    // The bars: AND bars that touch.
    const size_t nb = barLines.size();
    std::vector<int> barOf(nb, -1);
    if (nb > 0) {
        Sets barSets(nb);
        for (size_t a = 0; a < nb; ++a)
            for (const Pt& end : {barLines[a].a, barLines[a].b})
                barAt.ForEachAt(end, [&](size_t b) { barSets.Join(static_cast<int>(a), static_cast<int>(b)); });
        std::vector<int> ofRoot(nb, -1);
        for (size_t a = 0; a < nb; ++a) {
            const auto root = static_cast<size_t>(barSets.Find(static_cast<int>(a)));
            if (ofRoot[root] < 0) {
                ofRoot[root] = static_cast<int>(bars_.size());
                bars_.emplace_back();
            }
            barOf[a] = ofRoot[root];
            bars_[static_cast<size_t>(barOf[a])].slots.push_back(barLines[a].slot);
        }
    }

    // Nodes: the lines, then the terminal points, one per place and side of a bar. An input
    // link standing on a top terminal on a bar is on that terminal's side.
    const size_t nl = lines.size();
    std::unordered_set<std::uint64_t> topsOnBars;
    std::vector<unsigned char> sideOf(terminals.size(), kOffBar);
    if (nb > 0) {
        for (size_t k = 0; k < terminals.size(); ++k)
            if (onBar(terminals[k].p)) {
                sideOf[k] = terminals[k].top ? kBarBelow : kBarAbove;
                if (terminals[k].top) topsOnBars.insert(Key(terminals[k].p));
            }
        for (size_t k = 0; k < terminals.size(); ++k)
            if (sideOf[k] == kBarAbove && v.m_nType[terminals[k].slot] == CT_GRAFCET_INPUT_LINK && topsOnBars.count(Key(terminals[k].p)))
                sideOf[k] = kBarBelow;
    }
    std::unordered_map<std::uint64_t, int> pointNode[3];
    std::vector<int> nodeOf(terminals.size());
    std::vector<Pt> points;
    std::vector<unsigned char> pointSide;
    for (size_t k = 0; k < terminals.size(); ++k) {
        auto [it, fresh] = pointNode[sideOf[k]].try_emplace(Key(terminals[k].p), static_cast<int>(nl + points.size()));
        if (fresh) {
            points.push_back(terminals[k].p);
            pointSide.push_back(sideOf[k]);
        }
        nodeOf[k] = it->second;
    }

    // The junctions. At a point on a bar, what lies on its two sides meets through the bar.
    Sets junction(nl + points.size());
    for (size_t a = 0; a < nl; ++a)
        for (const Pt& end : {lines[a].a, lines[a].b}) {
            const bool barThere = nb > 0 && onBar(end);
            lineAt.ForEachAt(end, [&](size_t b) {
                if (barThere && Opposite(SideAt(lines[a], end), SideAt(lines[b], end))) return;
                junction.Join(static_cast<int>(a), static_cast<int>(b));
            });
        }
    struct Landing {
        size_t line;
        size_t point;
    };
    std::vector<Landing> landings;  // lines from above ending on a top terminal on a bar
    for (size_t k = 0; k < points.size(); ++k)
        lineAt.ForEachAt(points[k], [&](size_t a) {
            if (pointSide[k] != kOffBar) {
                const Side s = SideAt(lines[a], points[k]);
                if (Opposite(s, pointSide[k] == kBarAbove ? Side::Above : Side::Below)) {
                    if (s == Side::Above && (lines[a].a == points[k] || lines[a].b == points[k])) landings.push_back({a, k});
                    return;
                }
            }
            junction.Join(static_cast<int>(nl + k), static_cast<int>(a));
        });
    // A line landing on an element under a bar joins it when its token comes from below the
    // bar: a jump back into the branch.
    std::vector<std::pair<size_t, Pt>> landed;
    if (!landings.empty()) {
        std::vector<int> highestSource(nl + points.size(), std::numeric_limits<int>::max());
        for (size_t k = 0; k < terminals.size(); ++k) {
            if (terminals[k].top) continue;
            int& y = highestSource[static_cast<size_t>(junction.Find(nodeOf[k]))];
            y = std::min(y, terminals[k].p.y);
        }
        for (const Landing& l : landings) {
            const int y = highestSource[static_cast<size_t>(junction.Find(static_cast<int>(l.line)))];
            if (y == std::numeric_limits<int>::max() || y <= points[l.point].y) continue;
            junction.Join(static_cast<int>(l.line), static_cast<int>(nl + l.point));
            landed.push_back({l.line, points[l.point]});
        }
    }

    // The junctions, numbered in the order of their first node.
    std::vector<int> junctionOfRoot(nl + points.size(), -1);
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
        junctions_[static_cast<size_t>(j)].lines.push_back(lines[a].slot);
        line_[static_cast<size_t>(lines[a].slot)] = j;
    }

    // What meets in each junction.
    for (size_t k = 0; k < terminals.size(); ++k) {
        const Terminal& t = terminals[k];
        const int j = junctionOf(static_cast<size_t>(nodeOf[k]));
        Junction& J = junctions_[static_cast<size_t>(j)];
        const int type = v.m_nType[t.slot];
        if (t.top) {
            top_[static_cast<size_t>(t.slot)] = j;
            if (type == CT_GRAFCET_TRANSITION) {
                AddOnce(J.transitions, t.slot);
            } else {
                AddOnce(J.places, t.slot);
                J.outputLink = J.outputLink || type == CT_GRAFCET_OUTPUT_LINK;
            }
            continue;
        }
        bottom_[static_cast<size_t>(t.slot)] = j;
        AddOnce(J.sources, t.slot);
    }
    for (Junction& J : junctions_) {
        std::sort(J.sources.begin(), J.sources.end());
        std::sort(J.places.begin(), J.places.end());
        std::sort(J.transitions.begin(), J.transitions.end());
    }

    // Which junctions meet each bar, and from which side.
    if (nb > 0) {
        auto relate = [&](int j, int bar, bool above) {
            Junction& J = junctions_[static_cast<size_t>(j)];
            Bar& B = bars_[static_cast<size_t>(bar)];
            AddOnce(above ? J.feeds : J.fedBy, bar);
            AddOnce(above ? B.above : B.below, j);
        };
        struct Along {
            int junction, bar, row;
        };
        std::vector<Along> along;
        auto contact = [&](size_t a, const Pt& p, size_t b) {
            for (const auto& [line, at] : landed)
                if (line == a && at == p) return;
            const int j = junctionOf(a);
            switch (SideAt(lines[a], p)) {
            case Side::Above: relate(j, barOf[b], true); break;
            case Side::Below: relate(j, barOf[b], false); break;
            case Side::Along: along.push_back({j, barOf[b], p.y}); break;
            case Side::Crossing: break;
            }
        };
        for (size_t a = 0; a < nl; ++a)
            for (const Pt& end : {lines[a].a, lines[a].b}) barAt.ForEachAt(end, [&](size_t b) { contact(a, end, b); });
        for (size_t b = 0; b < nb; ++b)
            for (const Pt& end : {barLines[b].a, barLines[b].b})
                lineAt.ForEachAt(end, [&](size_t a) { contact(a, end, b); });
        for (size_t k = 0; k < points.size(); ++k) {
            if (pointSide[k] == kOffBar) continue;
            const int j = junctionOf(nl + k);
            barAt.ForEachAt(points[k], [&](size_t b) { relate(j, barOf[b], pointSide[k] == kBarAbove); });
        }
        // A line along a bar's row: the side the rest of its junction lies on.
        for (const Along& a : along) {
            const Junction& J = junctions_[static_cast<size_t>(a.junction)];
            const auto met = [&a](const std::vector<int>& list) {
                return std::find(list.begin(), list.end(), a.bar) != list.end();
            };
            if (met(J.feeds) || met(J.fedBy)) continue;
            bool up = false, down = false;
            for (size_t l = 0; l < nl; ++l) {
                if (junctionOf(l) != a.junction) continue;
                up = up || std::min(lines[l].a.y, lines[l].b.y) < a.row;
                down = down || std::max(lines[l].a.y, lines[l].b.y) > a.row;
            }
            for (size_t k = 0; k < terminals.size(); ++k) {
                if (junctionOf(static_cast<size_t>(nodeOf[k])) != a.junction) continue;
                const int y = terminals[k].p.y;
                up = up || y < a.row || (y == a.row && !terminals[k].top);
                down = down || y > a.row || (y == a.row && terminals[k].top);
            }
            if (up != down) relate(a.junction, a.bar, up);
        }
        // A junction that nothing feeds but the bars it meets from above is theirs to feed.
        for (size_t j = 0; j < junctions_.size(); ++j) {
            Junction& J = junctions_[j];
            if (J.feeds.empty() || !J.sources.empty() || !J.fedBy.empty()) continue;
            for (int b : J.feeds) {
                Bar& B = bars_[static_cast<size_t>(b)];
                std::erase(B.above, static_cast<int>(j));
                AddOnce(B.below, static_cast<int>(j));
            }
            J.fedBy.swap(J.feeds);
        }
        for (Bar& B : bars_)
            for (int j : B.below) {
                const Junction& J = junctions_[static_cast<size_t>(j)];
                B.places = B.places || !J.places.empty();
                B.outputLink = B.outputLink || J.outputLink;
            }
    }

    // Slots coupled by name.
    std::unordered_map<std::string, std::vector<int>> outputs, steps;
    for (int i = 0; i < n; ++i) {
        if (!IsLive(v, i) || v.m_strName[i].empty()) continue;
        const int t = v.m_nType[i];
        if (t == CT_GRAFCET_OUTPUT_LINK) outputs[v.m_strName[i]].push_back(i);
        if (t == CT_GRAFCET_STEP) steps[v.m_strName[i]].push_back(i);
    }
    for (int i = 0; i < n; ++i) {
        if (!IsLive(v, i) || v.m_strName[i].empty()) continue;
        const int t = v.m_nType[i];
        const std::unordered_map<std::string, std::vector<int>>* from = nullptr;
        if (t == CT_GRAFCET_INPUT_LINK || t == CT_GRAFCET_OUTPUT_LINK) from = &outputs;
        if (t == CT_GRAFCET_MACRO_STEP) from = &steps;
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
