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
    void Index(const std::vector<Line>& lines) {
        lines_ = &lines;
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
                if (OnLine(p, (*lines_)[k])) f(k);
        if (auto c = columns_.find(p.x); c != columns_.end())
            for (size_t k : c->second)
                if (OnLine(p, (*lines_)[k])) f(k);
    }
    // Whether p lies on any of the lines.
    bool Any(const Pt& p) const {
        bool any = false;
        ForEachAt(p, [&](size_t) { any = true; });
        return any;
    }

private:
    const std::vector<Line>* lines_ = nullptr;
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
    // Numbers the sets in the order of their first member, adding an element to `out` for each;
    // answers the number of every member's set.
    template <class T>
    std::vector<int> Number(std::vector<T>& out) {
        std::vector<int> ofRoot(parent.size(), -1), of(parent.size());
        for (size_t k = 0; k < parent.size(); ++k) {
            const auto root = static_cast<size_t>(Find(static_cast<int>(k)));
            if (ofRoot[root] < 0) {
                ofRoot[root] = static_cast<int>(out.size());
                out.emplace_back();
            }
            of[k] = ofRoot[root];
        }
        return of;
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

// The work of one Rebuild, step by step (DESIGN.md, "GRAFCET charts", names the steps). The
// nodes the junctions are made of are the link lines (node a is lines[a]) followed by the
// terminal points (node Point(k) is points[k]).
struct SequenceIndex::Builder {
    SequenceIndex& ix;
    const CZentorvikView& v;

    std::vector<Line> lines, barLines;  // the link lines; the AND bars' lines
    std::vector<Terminal> terminals;
    LineLookup lineAt, barAt;
    std::vector<int> barOf;  // per bar line: its bar

    std::vector<Pt> points;
    std::vector<unsigned char> pointSide;  // a PointSide per point
    std::vector<int> nodeOf;               // per terminal: its point's node
    Sets joined{0};                        // the nodes joined into junctions
    std::vector<int> junctionOf;           // per node, once numbered

    // A line from above ending on a top terminal on a bar (points[point]).
    struct Landing {
        size_t line;
        size_t point;
    };
    std::vector<Landing> landings;
    std::vector<std::pair<size_t, Pt>> landed;  // the landings that joined: line and point

    // A line lying along a bar's row.
    struct Along {
        int junction, bar, row;
    };
    std::vector<Along> along;

    Builder(SequenceIndex& index, const CZentorvikView& view) : ix(index), v(view) {}

    int Point(size_t k) const { return static_cast<int>(lines.size() + k); }
    size_t NodeCount() const { return lines.size() + points.size(); }

    // Starts the index afresh for the view's slots.
    void Clear() {
        const auto n = static_cast<size_t>(v.ScanCount());
        ix.junctions_.clear();
        ix.bars_.clear();
        ix.transitions_.clear();
        ix.inputs_.clear();
        ix.macros_.clear();
        ix.top_.assign(n, -1);
        ix.bottom_.assign(n, -1);
        ix.line_.assign(n, -1);
        ix.coupled_.assign(n, {});
    }

    // "The structure from where the terminals lie": the link lines, the AND bars' lines and the
    // terminal points of the elements, each where its symbol draws it; and the transitions,
    // input links and macro steps in slot order.
    void CollectElements() {
        auto pin = [&](int slot, const symbol::Command& c, bool top) {
            Pt p;
            if (symbol::TerminalModelPoint(v, slot, c, p.x, p.y)) terminals.push_back({p, slot, top});
        };
        const int n = v.ScanCount();
        for (int i = 0; i < n; ++i) {
            if (!IsLive(v, i)) continue;
            const int type = v.m_nType[i];
            if (IsGrafcetBar(type)) {
                barLines.push_back({i, {v.m_nX[i], v.m_nY[i]}, {v.m_nX2[i], v.m_nY2[i]}});
                continue;
            }
            switch (type) {
            case CT_GRAFCET_LINK: lines.push_back({i, {v.m_nX[i], v.m_nY[i]}, {v.m_nX2[i], v.m_nY2[i]}}); break;
            case CT_GRAFCET_INITIAL_STEP:
            case CT_GRAFCET_STEP:
                pin(i, kTopPin, true);
                pin(i, kStepBottomPin, false);
                break;
            case CT_GRAFCET_MACRO_STEP:
                ix.macros_.push_back(i);
                pin(i, kTopPin, true);
                pin(i, kMacroBottomPin, false);
                break;
            case CT_GRAFCET_TRANSITION:
                ix.transitions_.push_back(i);
                pin(i, kTopPin, true);
                pin(i, kTransitionBottomPin, false);
                break;
            case CT_GRAFCET_OUTPUT_LINK: pin(i, kTopPin, true); break;
            case CT_GRAFCET_INPUT_LINK:
                ix.inputs_.push_back(i);
                pin(i, kTopPin, false);
                break;
            default: break;
            }
        }
        lineAt.Index(lines);
        barAt.Index(barLines);
    }

    // "AND bars that touch (the plain bar and the double bars of the AND divergence and
    // convergence tools alike) form a bar": an end of one on the other. Bars are numbered in the
    // order of their first line.
    void GroupBars() {
        const size_t nb = barLines.size();
        if (nb == 0) return;
        Sets barSets(nb);
        for (size_t a = 0; a < nb; ++a)
            for (const Pt& end : {barLines[a].a, barLines[a].b})
                barAt.ForEachAt(end, [&](size_t b) { barSets.Join(static_cast<int>(a), static_cast<int>(b)); });
        barOf = barSets.Number(ix.bars_);
        for (size_t a = 0; a < nb; ++a) ix.bars_[static_cast<size_t>(barOf[a])].slots.push_back(barLines[a].slot);
    }

    // "A terminal on a bar is above it when it is a bottom, below when a top", except an input
    // link standing on a top terminal on a bar: it takes that top's side, so that it "joins the
    // element". The terminals at one place on one side (or off every bar) share a point.
    void PlaceTerminalPoints() {
        std::vector<unsigned char> sideOf(terminals.size(), kOffBar);
        if (!barLines.empty()) {
            std::unordered_set<std::uint64_t> topsOnBars;
            for (size_t k = 0; k < terminals.size(); ++k)
                if (barAt.Any(terminals[k].p)) {
                    sideOf[k] = terminals[k].top ? kBarBelow : kBarAbove;
                    if (terminals[k].top) topsOnBars.insert(Key(terminals[k].p));
                }
            for (size_t k = 0; k < terminals.size(); ++k)
                if (sideOf[k] == kBarAbove && v.m_nType[terminals[k].slot] == CT_GRAFCET_INPUT_LINK &&
                    topsOnBars.count(Key(terminals[k].p)))
                    sideOf[k] = kBarBelow;
        }
        std::unordered_map<std::uint64_t, int> pointNode[3];
        nodeOf.resize(terminals.size());
        for (size_t k = 0; k < terminals.size(); ++k) {
            auto [it, fresh] = pointNode[sideOf[k]].try_emplace(Key(terminals[k].p), Point(points.size()));
            if (fresh) {
                points.push_back(terminals[k].p);
                pointSide.push_back(sideOf[k]);
            }
            nodeOf[k] = it->second;
        }
    }

    // "The link lines and terminal points that touch form junctions", lines first: an end of one
    // on the other joins them. But "at a point on a bar only what lies on one side joins": a line
    // running up from a point on a bar and one running down from it stay apart, a branch above
    // and a branch below.
    void JoinTouchingLines() {
        joined = Sets(NodeCount());
        const bool anyBar = !barLines.empty();
        for (size_t a = 0; a < lines.size(); ++a)
            for (const Pt& end : {lines[a].a, lines[a].b}) {
                const bool barThere = anyBar && barAt.Any(end);
                lineAt.ForEachAt(end, [&](size_t b) {
                    if (barThere && Opposite(SideAt(lines[a], end), SideAt(lines[b], end))) return;
                    joined.Join(static_cast<int>(a), static_cast<int>(b));
                });
            }
    }

    // Then the terminal points: a point joins every line it lies on, and on a bar only the lines
    // on its side. A line from above ending on a top terminal on the bar is kept as a landing,
    // which JoinJumps decides.
    void JoinPointsToLines() {
        for (size_t k = 0; k < points.size(); ++k)
            lineAt.ForEachAt(points[k], [&](size_t a) {
                if (pointSide[k] != kOffBar) {
                    const Side s = SideAt(lines[a], points[k]);
                    if (Opposite(s, pointSide[k] == kBarAbove ? Side::Above : Side::Below)) {
                        if (s == Side::Above && (lines[a].a == points[k] || lines[a].b == points[k]))
                            landings.push_back({a, k});
                        return;
                    }
                }
                joined.Join(Point(k), static_cast<int>(a));
            });
    }

    // "Except a jump: a line ending on the top of an element under the bar whose sources all lie
    // below the bar ... joins the element": its token comes back from further down the branch.
    // The highest source of each junction is taken before any landing joins.
    void JoinJumps() {
        if (landings.empty()) return;
        std::vector<int> highestSource(NodeCount(), std::numeric_limits<int>::max());
        for (size_t k = 0; k < terminals.size(); ++k) {
            if (terminals[k].top) continue;
            int& y = highestSource[static_cast<size_t>(joined.Find(nodeOf[k]))];
            y = std::min(y, terminals[k].p.y);
        }
        for (const Landing& l : landings) {
            const int y = highestSource[static_cast<size_t>(joined.Find(static_cast<int>(l.line)))];
            if (y == std::numeric_limits<int>::max() || y <= points[l.point].y) continue;
            joined.Join(static_cast<int>(l.line), Point(l.point));
            landed.push_back({l.line, points[l.point]});
        }
    }

    // The junctions, numbered in the order of their first node; each link line is in one.
    void NumberJunctions() {
        junctionOf = joined.Number(ix.junctions_);
        for (size_t a = 0; a < lines.size(); ++a) {
            const int j = junctionOf[a];
            ix.junctions_[static_cast<size_t>(j)].lines.push_back(lines[a].slot);
            ix.line_[static_cast<size_t>(lines[a].slot)] = j;
        }
    }

    // Each junction's "sources (step and transition bottoms, input links), its places (step tops,
    // output links) and the transitions under it", each in slot order.
    void FillJunctions() {
        for (size_t k = 0; k < terminals.size(); ++k) {
            const Terminal& t = terminals[k];
            const int j = junctionOf[static_cast<size_t>(nodeOf[k])];
            Junction& J = ix.junctions_[static_cast<size_t>(j)];
            const int type = v.m_nType[t.slot];
            if (t.top) {
                ix.top_[static_cast<size_t>(t.slot)] = j;
                if (type == CT_GRAFCET_TRANSITION) {
                    AddOnce(J.transitions, t.slot);
                } else {
                    AddOnce(J.places, t.slot);
                    J.outputLink = J.outputLink || type == CT_GRAFCET_OUTPUT_LINK;
                }
                continue;
            }
            ix.bottom_[static_cast<size_t>(t.slot)] = j;
            AddOnce(J.sources, t.slot);
        }
        for (Junction& J : ix.junctions_) {
            std::sort(J.sources.begin(), J.sources.end());
            std::sort(J.places.begin(), J.places.end());
            std::sort(J.transitions.begin(), J.transitions.end());
        }
    }

    // Junction j is a branch above (or below) of a bar.
    void Relate(int j, int bar, bool above) {
        Junction& J = ix.junctions_[static_cast<size_t>(j)];
        Bar& B = ix.bars_[static_cast<size_t>(bar)];
        AddOnce(above ? J.feeds : J.fedBy, bar);
        AddOnce(above ? B.above : B.below, j);
    }

    // A line and a bar meeting at p (an end of one on the other): "a line meeting it is on the
    // side it runs to from there; a line crossing it passes it by". A line along the bar's row
    // waits for SideAlongRows; a jump that joined there meets the bar on neither side.
    void Meet(size_t a, const Pt& p, size_t b) {
        for (const auto& [line, at] : landed)
            if (line == a && at == p) return;
        const int j = junctionOf[a];
        switch (SideAt(lines[a], p)) {
        case Side::Above: Relate(j, barOf[b], true); break;
        case Side::Below: Relate(j, barOf[b], false); break;
        case Side::Along: along.push_back({j, barOf[b], p.y}); break;
        case Side::Crossing: break;
        }
    }
    void MeetLinesWithBars() {
        for (size_t a = 0; a < lines.size(); ++a)
            for (const Pt& end : {lines[a].a, lines[a].b}) barAt.ForEachAt(end, [&](size_t b) { Meet(a, end, b); });
        for (size_t b = 0; b < barLines.size(); ++b)
            for (const Pt& end : {barLines[b].a, barLines[b].b})
                lineAt.ForEachAt(end, [&](size_t a) { Meet(a, end, b); });
    }

    // The terminal points on a bar meet it on their side (PlaceTerminalPoints).
    void MeetPointsWithBars() {
        for (size_t k = 0; k < points.size(); ++k) {
            if (pointSide[k] == kOffBar) continue;
            const int j = junctionOf[static_cast<size_t>(Point(k))];
            barAt.ForEachAt(points[k], [&](size_t b) { Relate(j, barOf[b], pointSide[k] == kBarAbove); });
        }
    }

    // "A line along its row takes the side of the rest of its junction": the side its other lines
    // run to and its terminals lie on (a bottom terminal on the row counts above, a top terminal
    // below); a junction reaching both sides, or neither, passes the bar by, and so does one
    // that meets the bar already.
    void SideAlongRows() {
        for (const Along& a : along) {
            const Junction& J = ix.junctions_[static_cast<size_t>(a.junction)];
            const auto met = [&a](const std::vector<int>& list) {
                return std::find(list.begin(), list.end(), a.bar) != list.end();
            };
            if (met(J.feeds) || met(J.fedBy)) continue;
            bool up = false, down = false;
            for (size_t l = 0; l < lines.size(); ++l) {
                if (junctionOf[l] != a.junction) continue;
                up = up || std::min(lines[l].a.y, lines[l].b.y) < a.row;
                down = down || std::max(lines[l].a.y, lines[l].b.y) > a.row;
            }
            for (size_t k = 0; k < terminals.size(); ++k) {
                if (junctionOf[static_cast<size_t>(nodeOf[k])] != a.junction) continue;
                const int y = terminals[k].p.y;
                up = up || y < a.row || (y == a.row && !terminals[k].top);
                down = down || y > a.row || (y == a.row && terminals[k].top);
            }
            if (up != down) Relate(a.junction, a.bar, up);
        }
    }

    // "A junction that nothing but bars can feed (no source, under no bar) is a branch below of
    // the bars it meets, whichever way its lines leave them."
    void HandOrphansToBars() {
        for (size_t j = 0; j < ix.junctions_.size(); ++j) {
            Junction& J = ix.junctions_[j];
            if (J.feeds.empty() || !J.sources.empty() || !J.fedBy.empty()) continue;
            for (int b : J.feeds) {
                Bar& B = ix.bars_[static_cast<size_t>(b)];
                std::erase(B.above, static_cast<int>(j));
                AddOnce(B.below, static_cast<int>(j));
            }
            J.fedBy.swap(J.feeds);
        }
    }

    // What a bar's branches below hold: places, an output link.
    void MarkBarPlaces() {
        for (Bar& B : ix.bars_)
            for (int j : B.below) {
                const Junction& J = ix.junctions_[static_cast<size_t>(j)];
                B.places = B.places || !J.places.empty();
                B.outputLink = B.outputLink || J.outputLink;
            }
    }

    // Slots coupled by name: an input or output link with the output links of its name, a macro
    // step with the steps of its expansion.
    void CoupleByName() {
        const int n = v.ScanCount();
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
            if (f != from->end()) ix.coupled_[static_cast<size_t>(i)] = f->second;
        }
    }
};

SequenceIndex::SequenceIndex() { KeyTableMembers(); }

SequenceIndex& SequenceIndex::Of(CZentorvikView& view) { return FamilyIndex::Table<SequenceIndex>(view); }

void SequenceIndex::Rebuild(const CZentorvikView& view, unsigned build) {
    ++rebuilds_;
    build_ = build;
    Builder b(*this, view);
    b.Clear();
    b.CollectElements();
    b.GroupBars();
    // The junctions.
    b.PlaceTerminalPoints();
    b.JoinTouchingLines();
    b.JoinPointsToLines();
    b.JoinJumps();
    b.NumberJunctions();
    b.FillJunctions();
    // Which junctions meet each bar, and from which side.
    if (!b.barLines.empty()) {
        b.MeetLinesWithBars();
        b.MeetPointsWithBars();
        b.SideAlongRows();
        b.HandOrphansToBars();
        b.MarkBarPlaces();
    }
    b.CoupleByName();
}

std::span<const int> SequenceIndex::OutputLinksNamed(int link) const {
    return link < 0 || static_cast<size_t>(link) >= coupled_.size() ? std::span<const int>()
                                                                    : std::span<const int>(coupled_[static_cast<size_t>(link)]);
}
std::span<const int> SequenceIndex::Expansion(int macro) const { return OutputLinksNamed(macro); }

}  // namespace grafcet
