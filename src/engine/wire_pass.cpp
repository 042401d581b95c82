// Wire pass: draws the wires, hoses and GRAFCET lines and, while the view simulates, settles the
// letters of the conductors. Each run (wires joined end to end, directly or at connection
// points and round terminals) settles as one conductor when the pass reaches its first member,
// and its letter crosses the paths that conducting elements closed at it, by the one rule of
// engine/conduction.h. A hose inlet takes the letter of its net and exchanges letters with the
// same-named inlets on its hose and with its net's wires. GRAFCET lines and bars take no letter
// here: the charts write their tokens, and the pass draws them.
//
// Which slots join which cannot change while the view simulates (editing is off), so the joins
// and the runs are listed once per build of the pass's tables (BuildPassPlan), rebuilt when
// the schematic they were made from has changed (checked once per paint).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/conduction.h"
#include "engine/dispatch.h"
#include "engine/pass_plan.h"
#include "engine/run_keeping.h"
#include "engine/simulation.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);

// GRAFCET lines join only one another, wires only wires.
bool SameKindOfLine(int a, int b) { return IsSequenceLine(a) == IsSequenceLine(b); }

// Types whose position, numbers or name decide a join.
bool IsJoinType(int t) { return IsWireLikeType(t) || IsConnectionPoint(t) || IsHoseInlet(t); }

// Colour of a wire-like slot by its letter while simulating.
COLORREF LetterColour(char c) {
    switch (c) {
    case '1': case '2': case '3': case 'Y': case 'y': case 'R': case 'S': case 'T': case 'U': case 'V':
    case 'W': case 'r': case 's': case 't': case 'A': case 'B': case 'C':
        return kDarkRed;
    case 'N': case 'D':
        return kBlue;
    case 'P': case 'E':
        return kGreen;
    case '+': case 'F': case 'H': case 'J':
        return kRed;
    case '-': case 'G': case 'I': case 'K':
        return kBlack;
    default:  // '0', 'Z' and every other letter
        return kGrey;
    }
}

}  // namespace

namespace {

// A digest of everything the joins depend on, so that a changed schematic is noticed.
std::uint64_t JoinFingerprint(const CZentorvikView& v) {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    auto mix = [](std::uint64_t& h, std::uint64_t x) { h = (h ^ x) * kPrime; };
    const FamilyTable& families = Families();
    auto slot = [&](std::uint64_t& h, int i) __attribute__((always_inline)) {
        const int t = v.m_nType[i];
        mix(h, static_cast<std::uint32_t>(t) ^ (static_cast<std::uint64_t>(v.m_bDeleted[i]) << 32));
        // The style picks the family of a code that has a picture form.
        if (families.At(t).picture != nullptr) mix(h, static_cast<std::uint32_t>(v.m_nVariant[i]));
        if (!IsJoinType(t)) return;
        mix(h, static_cast<std::uint32_t>(v.m_nX[i]) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.m_nY[i])) << 32));
        mix(h, static_cast<std::uint32_t>(v.m_nX2[i]) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.m_nY2[i])) << 32));
        // Numbers decide the joins of wires and inlets only (components keep run-time values
        // in their net members).
        if (IsWireLikeType(t) || IsHoseInlet(t))
            mix(h, static_cast<std::uint32_t>(v.m_nNet1[i]) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.m_nNet2[i])) << 32));
        if (IsHoseInlet(t))
            for (unsigned char c : v.m_strName[i]) mix(h, c);
    };
    // Four hashes, slot i going into hash i % 4, so that the multiplications of neighbouring
    // slots do not wait for each other; they are folded into one at the end.
    const int n = v.ScanCount();
    constexpr std::uint64_t kBasis = 1469598103934665603ull;
    std::uint64_t h0 = kBasis, h1 = kBasis ^ 1, h2 = kBasis ^ 2, h3 = kBasis ^ 3;
    mix(h0, static_cast<std::uint64_t>(n));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        slot(h0, i);
        slot(h1, i + 1);
        slot(h2, i + 2);
        slot(h3, i + 3);
    }
    if (i < n) slot(h0, i++);
    if (i < n) slot(h1, i++);
    if (i < n) slot(h2, i++);
    std::uint64_t d = h0;
    mix(d, h1);
    mix(d, h2);
    mix(d, h3);
    return d;
}

}  // namespace

// The family the dispatch of a simulating sweep calls for live slot i, or nullptr.
static FamilyFn SweepFamilyOf(const CZentorvikView& v, int i) { return DispatchedFamily(v.m_nType[i], v.m_nVariant[i], true); }

// Whether a sweep of the evaluation passes has anything to do at live slot i: a drawing
// element, or a family that the dispatch calls.
static bool SweepActsOn(const CZentorvikView& v, int i) {
    const int type = v.m_nType[i];
    if (IsDrawingElement(type)) return true;
    return SweepFamilyOf(v, i) != nullptr;
}

// The runs of conductors of the join lists just made: wires joined end to end and the
// connection points on them, grouped whatever their number, lengths and slot order (and, as a
// pole feeds a whole net, whatever shares a net number), numbered in the order of their first
// slots; then the hose inlets on each run and the runs that same-named inlets join.
static void ListRuns(const CZentorvikView& v, WireJoins& j, const std::vector<int>& inletSlots) {
    const int n = j.count;
    auto live = [&](int i) { return v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0; };
    auto member = [&](int i) { return live(i) && (IsWireType(v.m_nType[i]) || IsConnectionPoint(v.m_nType[i])); };
    std::vector<int> root(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) root[static_cast<size_t>(i)] = i;
    auto find = [&](int i) {
        while (root[static_cast<size_t>(i)] != i) {
            root[static_cast<size_t>(i)] = root[static_cast<size_t>(root[static_cast<size_t>(i)])];
            i = root[static_cast<size_t>(i)];
        }
        return i;
    };
    // The lower slot becomes the root, so that a run's root is its first member.
    auto unite = [&](int a, int b) {
        a = find(a);
        b = find(b);
        if (a == b) return;
        if (b < a) std::swap(a, b);
        root[static_cast<size_t>(b)] = a;
    };
    int maxNet = 0;
    for (int i = 0; i < n; ++i) {
        if (!member(i)) continue;
        const IndexLists& joins = IsConnectionPoint(v.m_nType[i]) ? j.point : j.wires;
        for (const int* c = joins.First(i); c != joins.Last(i); ++c) unite(i, *c);
        maxNet = std::max(maxNet, v.m_nNet1[i]);
    }
    std::vector<int> firstOfNet(static_cast<size_t>(maxNet) + 1, -1);
    for (int i = 0; i < n; ++i) {
        const int net = v.m_nNet1[i];
        if (!member(i) || net <= 0) continue;
        int& first = firstOfNet[static_cast<size_t>(net)];
        if (first < 0)
            first = i;
        else
            unite(first, i);
    }
    // Runs numbered by their first slots; members in slot order: count, place.
    j.node.assign(static_cast<size_t>(n), -1);
    std::vector<int> size;
    for (int i = 0; i < n; ++i) {
        if (!member(i)) continue;
        const int r = find(i);
        if (r == i) {
            j.node[static_cast<size_t>(i)] = static_cast<int>(size.size());
            size.push_back(0);
        } else {
            j.node[static_cast<size_t>(i)] = j.node[static_cast<size_t>(r)];
        }
        ++size[static_cast<size_t>(j.node[static_cast<size_t>(i)])];
    }
    const int runs = static_cast<int>(size.size());
    j.runs.begin.assign(static_cast<size_t>(runs) + 1, 0);
    for (int k = 0; k < runs; ++k) j.runs.begin[static_cast<size_t>(k) + 1] = j.runs.begin[static_cast<size_t>(k)] + size[static_cast<size_t>(k)];
    j.runs.items.assign(static_cast<size_t>(j.runs.begin[static_cast<size_t>(runs)]), -1);
    j.runStart.assign(static_cast<size_t>(n), 0);
    std::vector<int> fill(j.runs.begin.begin(), j.runs.begin.end() - 1);
    for (int i = 0; i < n; ++i) {
        const int k = j.node[static_cast<size_t>(i)];
        if (k < 0) continue;
        if (fill[static_cast<size_t>(k)] == j.runs.begin[static_cast<size_t>(k)])
            j.runStart[static_cast<size_t>(i)] = size[static_cast<size_t>(k)] >= 2 ? 1 : 2;
        j.runs.items[static_cast<size_t>(fill[static_cast<size_t>(k)]++)] = i;
    }
    j.nodeOfNet.assign(static_cast<size_t>(maxNet) + 1, -1);
    for (int net = 1; net <= maxNet; ++net)
        if (firstOfNet[static_cast<size_t>(net)] >= 0) j.nodeOfNet[static_cast<size_t>(net)] = j.node[static_cast<size_t>(firstOfNet[static_cast<size_t>(net)])];

    // The inlets of each run, and the runs same-named inlets on one hose join.
    std::vector<std::vector<int>> inlets(static_cast<size_t>(runs)), links(static_cast<size_t>(runs));
    for (int i : inletSlots) {
        const int r = j.NodeOfNet(v.m_nNet1[i]);
        if (r < 0) continue;
        inlets[static_cast<size_t>(r)].push_back(i);
        for (const int* p = j.inletPeers.First(i); p != j.inletPeers.Last(i); ++p) {
            const int q = j.NodeOfNet(v.m_nNet1[*p]);
            if (q >= 0 && q != r) links[static_cast<size_t>(r)].push_back(q);
        }
    }
    j.runInlets.Start(runs);
    j.inletLinks.Start(runs);
    for (int k = 0; k < runs; ++k) {
        j.runInlets.items.insert(j.runInlets.items.end(), inlets[static_cast<size_t>(k)].begin(), inlets[static_cast<size_t>(k)].end());
        j.runInlets.Close(k);
        j.inletLinks.items.insert(j.inletLinks.items.end(), links[static_cast<size_t>(k)].begin(), links[static_cast<size_t>(k)].end());
        j.inletLinks.Close(k);
    }
    j.letterSlots.clear();
    for (int i = 0; i < n; ++i)
        if (live(i) && (IsWireType(v.m_nType[i]) || IsConnectionPoint(v.m_nType[i]) || IsHoseInlet(v.m_nType[i])))
            j.letterSlots.push_back(i);
    j.passSlots.clear();
    for (int i = 0; i < n; ++i)
        if (j.runStart[static_cast<size_t>(i)] != 0 || (live(i) && IsHoseInlet(v.m_nType[i]))) j.passSlots.push_back(i);
    j.passInlets.clear();
    for (const int i : j.passSlots)
        if (IsHoseInlet(v.m_nType[i])) j.passInlets.push_back(i);
}

void CZentorvikView::BuildPassPlan() {
    auto table = std::make_shared<PassPlan>();
    PassPlan& t = *table;
    const int n = ScanCount();
    t.count = n;
    t.joins.count = n;
    t.sweeps.count = n;
    t.fingerprint = JoinFingerprint(*this);
    auto live = [&](int i) { return m_nType[i] >= 1 && m_bDeleted[i] == 0; };

    std::vector<int> wireSlots, inletSlots;
    for (int i = 0; i < n; ++i) {
        if (!live(i)) continue;
        if (IsWireLikeType(m_nType[i])) wireSlots.push_back(i);
        if (IsHoseInlet(m_nType[i])) inletSlots.push_back(i);
    }

    t.joins.wires.Start(n);
    t.joins.point.Start(n);
    t.joins.inletNet.Start(n);
    t.joins.inletPeers.Start(n);
    t.joins.next.assign(static_cast<size_t>(n) + 1, n);
    t.sweeps.sweepNext.assign(static_cast<size_t>(n) + 1, n);
    t.sweeps.sweepFamily.assign(static_cast<size_t>(n), nullptr);
    t.sweeps.terminalNext.assign(static_cast<size_t>(n) + 1, n);
    for (int w = n - 1; w >= 0; --w) {
        const int type = m_nType[w];
        const bool acts = IsWireLikeType(type) || IsConnectionPoint(type) || IsHoseInlet(type) || type == CT_HOSE;
        t.joins.next[static_cast<size_t>(w)] = live(w) && acts ? w : t.joins.next[static_cast<size_t>(w) + 1];
        if (live(w) && (IsWireLikeType(type) || type == CT_HOSE)) {
            t.joins.setsPenWidth = true;
            if (t.joins.lastPenSlot < 0) t.joins.lastPenSlot = w;
        }
        const bool sweeps = live(w) && SweepActsOn(*this, w);
        if (live(w)) t.sweeps.sweepFamily[static_cast<size_t>(w)] = SweepFamilyOf(*this, w);
        t.sweeps.sweepNext[static_cast<size_t>(w)] = sweeps ? w : t.sweeps.sweepNext[static_cast<size_t>(w) + 1];
        t.sweeps.terminalNext[static_cast<size_t>(w)] =
            live(w) && IsTerminalLoopType(type) ? w : t.sweeps.terminalNext[static_cast<size_t>(w) + 1];
        if (live(w) && t.sweeps.lastLive < 0) t.sweeps.lastLive = w;
        if (live(w) && type == CT_PILOT_LIGHT) t.sweeps.pilotLights = true;
    }
    for (int w = 0; w < n; ++w) {
        if (t.sweeps.sweepNext[static_cast<size_t>(w)] == w) t.sweeps.sweepSteps.push_back({w, t.sweeps.sweepFamily[static_cast<size_t>(w)]});
        if (live(w) && m_nType[w] == CT_PILOT_LIGHT) t.sweeps.pilotLightSlots.push_back(w);
    }
    for (int w = 0; w < n; ++w) {
        const int type = m_nType[w];
        if (live(w)) {
            if (IsWireLikeType(type)) {
                for (int c : wireSlots)
                    if (c != w && SameKindOfLine(type, m_nType[c]) && WireEndsTouch(w, c)) t.joins.wires.items.push_back(c);
            }
            if (IsConnectionPoint(type)) {
                const int px = m_nX[w], py = m_nY[w];
                for (int c : wireSlots) {
                    if (IsSequenceLine(m_nType[c])) continue;
                    const bool horizontal = m_nX[c] <= px && px <= m_nX2[c] && m_nY[c] == py;
                    const bool vertical = m_nY[c] <= py && py <= m_nY2[c] && m_nX[c] == px;
                    if (horizontal || vertical) t.joins.point.items.push_back(c);
                }
            }
            if (IsHoseInlet(type)) {
                for (int c : wireSlots)
                    if (!IsSequenceLine(m_nType[c]) && m_nNet1[c] == m_nNet1[w]) t.joins.inletNet.items.push_back(c);
                if (m_nNet2[w] >= 1) {
                    for (int v : inletSlots)
                        if (v != w && m_strName[v] == m_strName[w] && m_nNet2[v] == m_nNet2[w])
                            t.joins.inletPeers.items.push_back(v);
                }
            }
        }
        t.joins.wires.Close(w);
        t.joins.point.Close(w);
        t.joins.inletNet.Close(w);
        t.joins.inletPeers.Close(w);
    }
    ListRuns(*this, t.joins, inletSlots);
    const size_t runs = static_cast<size_t>(t.joins.RunCount());
    t.records.pathsOf.assign(static_cast<size_t>(n), -1);
    t.records.recordKeys.assign(static_cast<size_t>(n), {});
    t.records.runPaths.assign(runs, {});
    t.carry.runStamp.assign(runs, 0);
    t.carry.runTop.assign(runs, POT_NONE);
    t.cache.SetRunCount(runs);
    m_pPassPlan = std::move(table);
}

// The join table, rebuilt when missing, when the count differs, or (checked once per paint, the
// first time it is asked with verify, to keep the later passes cheap) when the schematic has
// changed.
const PassPlan& CurrentPassPlan(CZentorvikView& v, bool verify) {
    const PassPlan* t = v.m_pPassPlan.get();
    const unsigned paint = PaintSerial();
    if (t != nullptr && verify && paint != 0 && t->checkedInPaint == paint) verify = false;
    if (t == nullptr || t->count != v.ScanCount() || (verify && t->fingerprint != JoinFingerprint(v)))
        v.BuildPassPlan();
    v.m_pPassPlan->checkedInPaint = paint;
    return *v.m_pPassPlan;
}

// A slot's letter, both bytes, as one number.
static inline std::uint16_t PackedLetter(const Letter15& l) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(l[0]) | static_cast<unsigned char>(l[1]) << 8);
}

// The letters (both bytes) of the slots whose letters the pass reads and writes: the wires,
// connection points and hose inlets.
static void GatherLetters(const CZentorvikView& v, const WireJoins& j, std::vector<std::uint16_t>& out) {
    out.resize(j.letterSlots.size());
    std::uint16_t* o = out.data();
    for (const int i : j.letterSlots) *o++ = PackedLetter(v.m_szPotential[i]);
}

// Whether the letters of those slots are the ones gathered in `letters`.
static bool LettersAre(const CZentorvikView& v, const WireJoins& j, const std::vector<std::uint16_t>& letters) {
    if (letters.size() != j.letterSlots.size()) return false;
    const std::uint16_t* o = letters.data();
    for (const int i : j.letterSlots)
        if (*o++ != PackedLetter(v.m_szPotential[i])) return false;
    return true;
}

// After a pass that changed no letter, which left the letters `lettersAfter`: marks the runs
// the next pass must settle (PassCache::MarkDue), those where a letter of a member or of a
// hose inlet on them differs from what the pass left and those across a path closed at them;
// every other run is as settled as it was left. Gathers the letters the pass begins with on the
// way (PassCache::LettersAtStart).
static void MarkDueRuns(const CZentorvikView& v, PassPlan& t) {
    t.cache.BeginDueRuns();
    auto mark = [&](int k) { t.cache.MarkDue(k); };
    std::vector<std::uint16_t>& atStart = t.cache.LettersAtStart();
    atStart.resize(t.joins.letterSlots.size());
    const std::uint16_t* before = t.cache.LettersAfter().data();
    std::uint16_t* o = atStart.data();
    for (const int i : t.joins.letterSlots) {
        const std::uint16_t now = PackedLetter(v.m_szPotential[i]);
        *o++ = now;
        if (now != *before++) mark(t.joins.node[static_cast<size_t>(i)] >= 0 ? t.joins.node[static_cast<size_t>(i)] : t.joins.NodeOfNet(v.m_nNet1[i]));
    }
    const size_t changed = t.cache.DueCount();
    for (size_t j = 0; j < changed; ++j) {
        const int run = t.cache.DueRun(j);
        const ClosedPathRecords::RunPaths& r = t.records.runPaths[static_cast<size_t>(run)];
        if (r.tick != t.records.tick) continue;
        for (const ClosedPathRecords::PathRef& ref : r.refs) {
            const ClosedPathRecords::Path& p = t.records.paths[static_cast<size_t>(t.records.pathsOf[static_cast<size_t>(ref.slot)])].path[ref.index];
            mark(p.nodeA == run ? p.nodeB : p.nodeA);
        }
    }
    t.cache.EndDueRuns();
}

// The labels of the wire-like slot or hose `w` in `colour`: up to three rows beside the middle of
// its line, each 3 units further from it (under a horizontal line, right of a vertical one, its
// text turned upward), an empty row left out.
static void DrawLineLabels(const CZentorvikView& v, CDC& dc, double z, int ox, int oy, int w, COLORREF colour,
                           const std::array<const std::string*, 3>& rows) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
    CFontSpec font;
    font.face = "Arial";
    if (v.m_nY[w] == v.m_nY2[w]) {
        font.height = static_cast<int>(z / 5 * 15);
        const CFontSpec oldFont = dc.SelectFont(font);
        const int rx = SaturateInt(v.m_nX[w] * z + ox) + ScaleTrunc((v.m_nX2[w] - v.m_nX[w]) / 2, z);
        for (int k = 0; k < 3; ++k)
            if (rows[static_cast<size_t>(k)]) dc.TextOut(rx, ScaleTrunc(v.m_nY[w] + 3 * k, z) + oy, *rows[static_cast<size_t>(k)]);
        dc.SelectFont(oldFont);
    } else {
        font.height = static_cast<int>(z / 5 * 14);
        font.escapement = 900;
        const CFontSpec oldFont = dc.SelectFont(font);
        const int ry = SaturateInt((v.m_nY[w] + 1.0) * z + oy) + ScaleTrunc((v.m_nY2[w] - v.m_nY[w]) / 2, z);
        for (int k = 0; k < 3; ++k)
            if (rows[static_cast<size_t>(k)]) dc.TextOut(ScaleTrunc(v.m_nX[w] + 3 * k, z) + ox, ry, *rows[static_cast<size_t>(k)]);
        dc.SelectFont(oldFont);
    }
}

void CZentorvikView::VoidStarMarks(int net) {
    if (net <= 0 || net >= kSlotCount || StarMarksVoid(net)) return;
    m_bStarVoid[static_cast<size_t>(net)] = 1;
    m_bAnyStarVoid = 1;
    const int n = ScanCount();
    for (int i = 0; i < n; ++i) {
        const int type = m_nType[i];
        if (m_nNet1[i] != net || m_bDeleted[i] != 0 || !(IsWireType(type) || IsConnectionPoint(type) || IsHoseInlet(type))) continue;
        if (IsStarMark(m_szPotential[i][0])) SetLetter(m_szPotential[i], POT_NONE);
    }
}

// Where slot `to` meets slot `from` while some net's star marks are void: a star mark on either
// side meeting a void net is void too (its own net with it), and nothing is left for `to` to
// take from `from` (true).
static bool StarMarkStopped(CZentorvikView& v, int to, int from) {
    const int toNet = v.m_nNet1[to], fromNet = v.m_nNet1[from];
    const bool toVoid = v.StarMarksVoid(toNet), fromVoid = v.StarMarksVoid(fromNet);
    if (!toVoid && !fromVoid) return false;
    bool stopped = false;
    for (const auto& [slot, net] : {std::pair{to, toNet}, std::pair{from, fromNet}}) {
        if (!IsStarMark(v.m_szPotential[slot][0])) continue;
        v.VoidStarMarks(net);
        SetLetter(v.m_szPotential[slot], POT_NONE);
        stopped = stopped || slot == from;
    }
    return stopped;
}

void CZentorvikView::RunWirePass(CDC& dc) {
    CZentorvikDoc* doc = GetDocument();
    if (!doc) return;
    // The pass walks the slots with m_nCur (the families it calls read it) and gives the
    // caller's slot back at the end, so that a family running it inside a sweep keeps its
    // place; only a fault stop leaves m_nCur at the table size.
    const int caller = m_nCur;
    const double z = doc->m_dZoom;
    const int ox = doc->m_nOffsetX;
    const int oy = doc->m_nOffsetY;
    const bool printBlack = m_bPrinting == 1 && doc->m_bColorPrint == 0;
    // Held for the whole pass, so that a rebuild asked for from inside it cannot take it away.
    std::shared_ptr<PassPlan> held;
    if (m_bSimulating == 1) {
        CurrentPassPlan(*this, g_nPass == 0);
        held = m_pPassPlan;
    }
    PassPlan* plan = held.get();
    // On a context that draws nothing a pass that would change nothing is left out: the last
    // pass changed no letter, no path was linked since, and the letters are still what it left.
    const bool mayLeaveOut = plan != nullptr && dc.DrawsNothing();
    if (plan != nullptr) plan->cache.PassBegins(mayLeaveOut);
    const bool leftOut =
        mayLeaveOut && plan->cache.QuietSinceLastPass() && LettersAre(*this, plan->joins, plan->cache.LettersAfter());
#ifndef ZV_VERIFY_SHORTCUTS
    if (leftOut) {
        if (plan->joins.setsPenWidth) m_nPenWidth = plan->cache.PenWidth();
        m_nCur = caller;
        return;
    }
#endif
    // Built with the checks, a pass left out runs whole all the same (below: every run settled,
    // the letters gathered as it begins), and the program stops where it changes a letter or
    // leaves another pen width than the last pass left.
    const FamilyTable& families = Families();
    const bool moves = LettersMoveInPaint(*this);
    // After a pass that changed nothing only the runs it would not find as it left them are
    // settled; a void star mark, which reaches across nets, has every run settled. Only in a
    // paint that moves the simulation on: one that runs the last Step again loads the letters
    // each sweep began with, which the last pass's record of them no longer describes.
    const bool onlyDue = mayLeaveOut && !leftOut && m_bSimulating == 1 && SimulationMovesOn(*this) &&
                         plan->cache.LastQuiet() && m_bAnyStarVoid == 0 &&
                         plan->cache.LettersAfter().size() == plan->joins.letterSlots.size();
    if (onlyDue)
        MarkDueRuns(*this, *plan);
    else if (mayLeaveOut)
        GatherLetters(*this, plan->joins, plan->cache.LettersAtStart());
    if (plan != nullptr) plan->cache.LinksTaken();
    const unsigned long writesBefore = plan != nullptr ? plan->cache.LetterWrites() : 0;
    auto settling = [this, moves] { return moves && m_bSimulating == 1; };
    // Whether some net's star marks are void: only then can a star mark meet a void net. (Only
    // a meeting with a void net voids another, so none becomes void during a pass that starts
    // without one.)
    const bool anyVoid = m_bAnyStarVoid != 0;

    // Letters of two slots that meet at an inlet: a letter passes to the side without one, and
    // two different letters are a short circuit. False when that stopped the simulation.
    auto exchange = [this, anyVoid, plan](int a, int b) {
        Letter15& la = m_szPotential[a];
        Letter15& lb = m_szPotential[b];
        if (anyVoid) StarMarkStopped(*this, a, b);
        if (la[0] == POT_NONE && lb[0] != POT_NONE) {
            SetLetter(la, lb[0]);
            plan->cache.LetterWritten();
        }
        if (la[0] != POT_NONE && lb[0] == POT_NONE) {
            SetLetter(lb, la[0]);
            plan->cache.LetterWritten();
        }
        if (la[0] != POT_NONE && lb[0] != POT_NONE && la[0] != lb[0]) {
            ShortCircuitFault();
            return false;
        }
        return true;
    };

    // The inlet takes the letter of its wire's net (once it holds a letter the rest of the
    // net has nothing to give it).
    auto takeNetLetter = [this, plan, anyVoid](int w) {
        for (const int* c = plan->joins.inletNet.First(w); c != plan->joins.inletNet.Last(w) && m_szPotential[w][0] == POT_NONE;
             ++c)
            if (!anyVoid || !StarMarkStopped(*this, w, *c)) {
                SetLetter(m_szPotential[w], m_szPotential[*c][0]);
                plan->cache.LetterWritten();
            }
    };
    // Same-named inlets on one hose are one conductor, and each feeds its net; a letter the
    // inlet gives its net goes on across the paths closed there. False when a fault stopped
    // the simulation.
    auto joinInlet = [this, plan, &exchange](int w) {
        for (const int* v = plan->joins.inletPeers.First(w); v != plan->joins.inletPeers.Last(w); ++v)
            if (!exchange(w, *v)) return false;
        bool gave = false;
        for (const int* d = plan->joins.inletNet.First(w); d != plan->joins.inletNet.Last(w); ++d) {
            const char before = m_szPotential[*d][0];
            if (!exchange(w, *d)) return false;
            gave = gave || m_szPotential[*d][0] != before;
        }
        return !gave || conduction::SettleNet(*this, m_nNet1[w]);
    };
    // A run of conductors settles as a whole when the pass reaches its first member, and its
    // letter crosses the paths closed at it (engine/conduction.h). False when a fault stopped
    // the simulation.
    auto settleRun = [this, plan](int w) {
        const std::uint8_t start = plan->joins.runStart[static_cast<size_t>(w)];
        if (start == 0) return true;
        const int run = plan->joins.node[static_cast<size_t>(w)];
        return (start != 1 && !plan->records.HasPaths(run)) || conduction::SettleRunAt(*this, *plan, run);
    };

    const bool draws = !dc.DrawsNothing();
    // The pen width of a wire-like slot or hose (doubled again for the hose's line).
    auto LineWidth = [&](int w) {
        return m_bPrinting == 1 ? 2 * doc->m_nPrintLineWidth + 2 * m_nLineSize[w] + 2 : m_nLineSize[w] + 1;
    };
    if (plan != nullptr && !draws) {
        // A pass that draws nothing acts only where letters meet: the first members of runs and
        // the inlets (a connection point's run is settled, and the symbols draw nothing); of
        // the other slots only the pen width the last wire or hose sets remains.
        // False when a fault stopped the simulation.
        auto visit = [&](int w) {
            m_nCur = w;
            if (!IsHoseInlet(m_nType[w])) return settleRun(w);
            takeNetLetter(w);
            return joinInlet(w);
        };
        if (onlyDue) {
            // The due runs at their first slots and the inlets, in slot order.
            const std::vector<int>& due = plan->cache.DueRuns();
            const std::vector<int>& inlets = plan->joins.passInlets;
            for (size_t r = 0, q = 0; r < due.size() || q < inlets.size();) {
                const int run = r < due.size() ? *plan->joins.runs.First(due[r]) : ScanCount();
                const int inlet = q < inlets.size() ? inlets[q] : ScanCount();
                const int w = run < inlet ? run : inlet;
                (run < inlet ? r : q)++;
                if (!visit(w)) break;
            }
        } else if (settling()) {
            for (const int w : plan->joins.passSlots)
                if (!visit(w)) break;
        }
        if (plan->joins.lastPenSlot >= 0 && m_nCur < ScanCount()) m_nPenWidth = LineWidth(plan->joins.lastPenSlot);
    } else {
        // While simulating the join table lists the slots the pass acts on; the others are
        // stepped over (they would be visited without effect).
        auto nextFrom = [plan](int i) { return plan != nullptr ? plan->joins.NextFrom(i) : i; };
        for (m_nCur = nextFrom(0); m_nCur < ScanCount();) {
            const int w = m_nCur;
            const int type = m_nType[w];
            if (type >= 1 && m_bDeleted[w] == 0) {
                const bool picked = g_bComponentPicked == 1 && w == m_nPicked;

                if (plan != nullptr && settling() && !settleRun(w)) break;
                if (IsWireLikeType(type)) {
                    // Width, colour and style; the wire itself is drawn only by the passes that do
                    // not merely join.
                    m_nPenWidth = LineWidth(w);
                    if (m_bDrawPlaced == 0 && draws) {
                        COLORREF colour = kBlack;
                        PenStyle style = PenStyle::Solid;
                        if (picked) {
                            colour = kRed;
                        } else {
                            switch (type) {
                            case CT_WIRE: colour = m_nVariant[w] != 0 ? static_cast<COLORREF>(m_nVariant[w]) : kDarkRed; break;
                            case CT_WIRE_NEUTRAL: colour = kBlue; break;
                            case CT_WIRE_PE: colour = kGreen; style = PenStyle::Dot; break;
                            case CT_WIRE_DC_PLUS: colour = kRed; break;
                            default: colour = kBlack; break;
                            }
                        }
                        if (m_bSelected[w] == 1) colour = kRed;
                        if (printBlack) colour = kBlack;
                        if (m_bSimulating == 1) {
                            const char letter = m_szPotential[w][0];
                            colour = LetterColour(letter);
                            if (IsSequenceLine(type)) colour = letter == 'N' ? kBlue : kGrey;
                        }
                        const int x = ScaleTrunc(m_nX[w], z) + ox;
                        const int y = ScaleTrunc(m_nY[w], z) + oy;
                        const int x2 = ScaleTrunc(m_nX2[w], z) + ox;
                        const int y2 = ScaleTrunc(m_nY2[w], z) + oy;
                        const CPen oldPen = dc.SelectPen(CPen{style, m_nPenWidth, colour});
                        if (IsGrafcetBar(type)) {
                            const int d = static_cast<int>(z / 5 * 3);
                            dc.MoveTo(x, y - d);
                            dc.LineTo(x2, y2 - d);
                            dc.MoveTo(x, y + d);
                            dc.LineTo(x2, y2 + d);
                        } else {
                            dc.MoveTo(x, y);
                            dc.LineTo(x2, y2);
                        }
                        dc.SelectPen(oldPen);

                        // Labels: net number, designation, function text.
                        if (doc->m_bShowWireNumbers == 1 || m_bShowName[w] == 1 || m_bShowFunction[w] == 1) {
                            COLORREF text = picked ? kRed : static_cast<COLORREF>(m_nVariant[w]);
                            if (m_bSelected[w] == 1 || m_bSelectAll == 1) text = kRed;
                            const std::string number = doc->m_bShowWireNumbers == 1 ? std::to_string(m_nNet1[w]) : "";
                            DrawLineLabels(*this, dc, z, ox, oy, w, text,
                                           {doc->m_bShowWireNumbers == 1 ? &number : nullptr,
                                            m_bShowName[w] == 1 ? &m_strName[w] : nullptr,
                                            m_bShowFunction[w] == 1 ? &m_strFunction[w] : nullptr});
                        }
                    }

                } else if (IsConnectionPoint(type)) {
                    // Connection point and round terminal: the dot (its run settled above).
                    if (FamilyFn dot = families.At(CT_JUNCTION_DOT).family)
                        dot(*this, dc, z, ScaleTrunc(m_nX[w], z) + ox, ScaleTrunc(m_nY[w], z) + oy);
                } else if (type == CT_HOSE && !draws) {
                    m_nPenWidth = LineWidth(w);
                } else if (type == CT_HOSE) {
                    // A hose is drawn by every pass: a double-width line, and its number.
                    const int x = ScaleTrunc(m_nX[w], z) + ox;
                    const int y = ScaleTrunc(m_nY[w], z) + oy;
                    COLORREF colour = picked ? kRed : kBlue;
                    if (m_bSelected[w] == 1 || m_bSelectAll == 1) colour = kRed;
                    if (printBlack) colour = kBlack;
                    m_nPenWidth = LineWidth(w);
                    const int x2 = ScaleTrunc(m_nX2[w], z) + ox;
                    const int y2 = ScaleTrunc(m_nY2[w], z) + oy;
                    const CPen oldPen = dc.SelectPen(CPen{PenStyle::Solid, 2 * m_nPenWidth, colour});
                    dc.MoveTo(x, y);
                    dc.LineTo(x2, y2);
                    dc.SelectPen(oldPen);
                    if (doc->m_bShowWireNumbers == 1) {
                        const COLORREF text = (picked || m_bSelected[w] == 1 || m_bSelectAll == 1) ? kRed : kBlue;
                        const std::string number = std::to_string(m_nNet1[w]);
                        DrawLineLabels(*this, dc, z, ox, oy, w, text, {&number, nullptr, nullptr});
                    }
                } else if (IsHoseInlet(type)) {
                    if (plan != nullptr && settling()) takeNetLetter(w);
                    if (FamilyFn inlet = families.At(type).family)
                        inlet(*this, dc, z, ScaleTrunc(m_nX[w], z) + ox, ScaleTrunc(m_nY[w], z) + oy);
                    if (plan != nullptr && settling() && m_nCur == w && !joinInlet(w)) break;
                }
            }
            // A fault stop leaves m_nCur at the table size, which ends the pass here.
            if (m_nCur >= ScanCount()) break;
            m_nCur = nextFrom(m_nCur + 1);
        }
    }
    const bool stopped = plan != nullptr && m_bSimulating != 1;
    if (!stopped) m_nCur = caller;
#ifdef ZV_VERIFY_SHORTCUTS
    // Built with this, a pass that settled only the due runs settles every run again and stops
    // the program where that changes a letter or stops the run (a clash in a run it left alone).
    if (onlyDue && m_bSimulating == 1 && settling()) {
        std::vector<std::uint16_t> settled, again;
        GatherLetters(*this, plan->joins, settled);
        for (int k = 0; k < plan->joins.RunCount() && m_bSimulating == 1; ++k) conduction::SettleRunAt(*this, *plan, k);
        if (m_bSimulating != 1) {
            std::fprintf(stderr, "settling every run stops the run where the due runs did not (pass %d)\n", g_nPass);
            std::abort();
        }
        GatherLetters(*this, plan->joins, again);
        for (size_t j = 0; j < settled.size(); ++j) {
            if (settled[j] == again[j]) continue;
            const int slot = plan->joins.letterSlots[j];
            std::fprintf(stderr, "a run left unsettled: slot %d (type %d, run %d) in pass %d\n", slot, m_nType[slot],
                         plan->joins.node[static_cast<size_t>(slot)], g_nPass);
            std::abort();
        }
    }
#endif
#ifdef ZV_VERIFY_SHORTCUTS
    if (leftOut) {
        if (m_bSimulating != 1) {
            std::fprintf(stderr, "a wire pass left out would have stopped the run (pass %d)\n", g_nPass);
            std::abort();
        }
        if (!LettersAre(*this, plan->joins, plan->cache.LettersAtStart())) {
            std::fprintf(stderr, "a wire pass left out would have changed letters (pass %d)\n", g_nPass);
            std::abort();
        }
        if (plan->joins.setsPenWidth && m_nPenWidth != plan->cache.PenWidth()) {
            std::fprintf(stderr, "a wire pass left out would have left pen width %d, not %d\n", m_nPenWidth,
                         plan->cache.PenWidth());
            std::abort();
        }
    }
#endif
    if (onlyDue && plan->cache.LetterWrites() == writesBefore) {
        // Settling the due runs changed no letter: they are the ones gathered at the start.
        plan->cache.PassEndedAsItBegan(m_bSimulating == 1, m_nPenWidth, plan->joins.setsPenWidth);
#ifdef ZV_VERIFY_SHORTCUTS
        // (A fault stop clears the letters itself.)
        std::vector<std::uint16_t> now;
        GatherLetters(*this, plan->joins, now);
        if (m_bSimulating == 1 && now != plan->cache.LettersAfter()) {
            std::fprintf(stderr, "a pass changed letters it did not count\n");
            std::abort();
        }
#endif
    } else if (mayLeaveOut) {
        GatherLetters(*this, plan->joins, plan->cache.LettersLeft());
        plan->cache.PassEnded(m_bSimulating == 1, m_nPenWidth, plan->joins.setsPenWidth);
    }
}
