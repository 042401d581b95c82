// Wire pass: draws wires, hoses and GRAFCET links and, while the view simulates, lets the
// potential letters cross between touching wire ends, connection points, hose inlets and
// GRAFCET bars, one visit per slot in slot order.
//
// Which slots touch which cannot change while the view simulates (editing is off), so the
// joins are listed once, at Simulate, per slot and in slot order: the pass then visits exactly
// the pairs a comparison of every slot with every slot would find, in the same order, and
// moves each letter exactly as that comparison would. The list is rebuilt when the schematic
// it was made from has changed (checked at the first pass of every tick).
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/dispatch.h"
#include "engine/pass_plan.h"
#include "engine/simulation.h"
#include "engine/step_replay.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

constexpr int kWire = 4000;
constexpr int kJunctionDot = 4001;
constexpr int kHose = 4002;
constexpr int kInletA = 4003;
constexpr int kInletB = 4004;
constexpr int kWireNeutral = 4009;
constexpr int kWirePe = 4010;
constexpr int kRoundTerminal = 4012;
constexpr int kWireDcPlus = 4018;
constexpr int kWireDcMinus = 4019;
constexpr int kDivergenceBar = 10104;
constexpr int kConvergenceBar = 10105;
constexpr int kGrafcetLink = 10106;
constexpr int kAndBar = 10112;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);

bool IsWireLikeType(int t) {
    switch (t) {
    case kWire: case kWireNeutral: case kWirePe: case kWireDcPlus: case kWireDcMinus:
    case kDivergenceBar: case kConvergenceBar: case kGrafcetLink: case kAndBar:
        return true;
    default:
        return false;
    }
}
bool IsBar(int t) { return t == kDivergenceBar || t == kConvergenceBar || t == kAndBar; }
bool IsWireType(int t) {
    return t == kWire || t == kWireNeutral || t == kWirePe || t == kWireDcPlus || t == kWireDcMinus;
}
// GRAFCET lines carry the token, never a potential: they join only one another.
bool IsSequenceLine(int t) { return IsBar(t) || t == kGrafcetLink; }
bool SameKindOfLine(int a, int b) { return IsSequenceLine(a) == IsSequenceLine(b); }
bool IsInlet(int t) { return t == kInletA || t == kInletB; }
bool IsPoint(int t) { return t == kJunctionDot || t == kRoundTerminal; }

// Types whose position, numbers or name decide a join.
bool IsJoinType(int t) {
    return IsWireLikeType(t) || IsPoint(t) || IsInlet(t);
}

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
        if (IsWireLikeType(t) || IsInlet(t))
            mix(h, static_cast<std::uint32_t>(v.m_nNet1[i]) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.m_nNet2[i])) << 32));
        if (IsInlet(t))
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
    if ((type >= CT_LINE && type <= CT_FILL) || type == CT_TEXT || type == CT_PICTURE) return true;
    return SweepFamilyOf(v, i) != nullptr;
}

// The runs of conductors of the join lists just made: wires joined end to end and the
// connection points on them, grouped whatever their number, lengths and slot order.
static void ListRuns(const CZentorvikView& v, WireJoinTable& t) {
    const int n = t.count;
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
    std::vector<int> size(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        const int type = v.m_nType[i];
        const bool member = (IsWireLikeType(type) && !IsSequenceLine(type)) || IsPoint(type);
        if (!member) continue;
        const WireJoinTable::Lists& joins = IsPoint(type) ? t.point : t.wires;
        for (const int* c = joins.First(i); c != joins.Last(i); ++c) unite(i, *c);
    }
    for (int i = 0; i < n; ++i) ++size[static_cast<size_t>(find(i))];
    // Members in slot order under their first slot: count, place, then close.
    std::vector<int> start(static_cast<size_t>(n) + 1, 0);
    for (int i = 0; i < n; ++i)
        start[static_cast<size_t>(i) + 1] = start[static_cast<size_t>(i)] + (size[static_cast<size_t>(i)] >= 2 ? size[static_cast<size_t>(i)] : 0);
    t.run.begin = start;
    t.run.items.assign(static_cast<size_t>(start[static_cast<size_t>(n)]), -1);
    t.inRun.assign(static_cast<size_t>(n), 0);
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (int i = 0; i < n; ++i) {
        const int r = find(i);
        if (size[static_cast<size_t>(r)] < 2) continue;
        t.run.items[static_cast<size_t>(fill[static_cast<size_t>(r)]++)] = i;
        t.inRun[static_cast<size_t>(i)] = 1;
    }
}

void CZentorvikView::BuildWireJoins() {
    auto table = std::make_shared<WireJoinTable>();
    WireJoinTable& t = *table;
    const int n = ScanCount();
    t.count = n;
    t.fingerprint = JoinFingerprint(*this);
    auto live = [&](int i) { return m_nType[i] >= 1 && m_bDeleted[i] == 0; };

    std::vector<int> wireSlots, inletSlots;
    for (int i = 0; i < n; ++i) {
        if (!live(i)) continue;
        if (IsWireLikeType(m_nType[i])) wireSlots.push_back(i);
        if (IsInlet(m_nType[i])) inletSlots.push_back(i);
    }

    t.wires.Start(n);
    t.point.Start(n);
    t.inletNet.Start(n);
    t.inletPeers.Start(n);
    t.next.assign(static_cast<size_t>(n) + 1, n);
    t.sweepNext.assign(static_cast<size_t>(n) + 1, n);
    t.sweepFamily.assign(static_cast<size_t>(n), nullptr);
    t.terminalNext.assign(static_cast<size_t>(n) + 1, n);
    for (int w = n - 1; w >= 0; --w) {
        const int type = m_nType[w];
        const bool acts = IsWireLikeType(type) || IsPoint(type) || IsInlet(type) || type == kHose;
        t.next[static_cast<size_t>(w)] = live(w) && acts ? w : t.next[static_cast<size_t>(w) + 1];
        if (live(w) && (IsWireLikeType(type) || type == kHose)) t.setsPenWidth = true;
        const bool sweeps = live(w) && SweepActsOn(*this, w);
        if (live(w)) t.sweepFamily[static_cast<size_t>(w)] = SweepFamilyOf(*this, w);
        t.sweepNext[static_cast<size_t>(w)] = sweeps ? w : t.sweepNext[static_cast<size_t>(w) + 1];
        t.terminalNext[static_cast<size_t>(w)] =
            live(w) && IsTerminalLoopType(type) ? w : t.terminalNext[static_cast<size_t>(w) + 1];
        if (live(w) && t.lastLive < 0) t.lastLive = w;
        if (live(w) && type == CT_PILOT_LIGHT) t.pilotLights = true;
    }
    for (int w = 0; w < n; ++w) {
        if (t.sweepNext[static_cast<size_t>(w)] == w) t.sweepSteps.push_back({w, t.sweepFamily[static_cast<size_t>(w)]});
        if (live(w) && m_nType[w] == CT_PILOT_LIGHT) t.pilotLightSlots.push_back(w);
    }
    for (int w = 0; w < n; ++w) {
        const int type = m_nType[w];
        if (live(w)) {
            if (IsWireLikeType(type)) {
                for (int c : wireSlots)
                    if (c != w && SameKindOfLine(type, m_nType[c]) && WireEndsTouch(w, c)) t.wires.items.push_back(c);
            }
            if (IsPoint(type)) {
                const int px = m_nX[w], py = m_nY[w];
                for (int c : wireSlots) {
                    if (IsSequenceLine(m_nType[c])) continue;
                    const bool horizontal = m_nX[c] <= px && px <= m_nX2[c] && m_nY[c] == py;
                    const bool vertical = m_nY[c] <= py && py <= m_nY2[c] && m_nX[c] == px;
                    if (horizontal || vertical) t.point.items.push_back(c);
                }
            }
            if (IsInlet(type)) {
                for (int c : wireSlots)
                    if (!IsSequenceLine(m_nType[c]) && m_nNet1[c] == m_nNet1[w]) t.inletNet.items.push_back(c);
                if (m_nNet2[w] >= 1) {
                    for (int v : inletSlots)
                        if (v != w && m_strName[v] == m_strName[w] && m_nNet2[v] == m_nNet2[w])
                            t.inletPeers.items.push_back(v);
                }
            }
        }
        t.wires.Close(w);
        t.point.Close(w);
        t.inletNet.Close(w);
        t.inletPeers.Close(w);
    }
    ListRuns(*this, t);
    m_pWireJoins = std::move(table);
}

// The join table, rebuilt when missing, when the count differs, or (checked at the first pass
// of a tick only, to keep the later passes cheap) when the schematic has changed.
const WireJoinTable& CurrentJoins(CZentorvikView& v, bool verify) {
    const WireJoinTable* t = v.m_pWireJoins.get();
    const unsigned paint = PaintSerial();
    if (t != nullptr && verify && paint != 0 && t->checkedInPaint == paint) verify = false;
    if (t == nullptr || t->count != v.ScanCount() || (verify && t->fingerprint != JoinFingerprint(v)))
        v.BuildWireJoins();
    v.m_pWireJoins->checkedInPaint = paint;
    return *v.m_pWireJoins;
}

// The letters of every slot below the count, two bytes each.
static void GatherLetters(const CZentorvikView& v, std::vector<std::uint16_t>& out) {
    const int n = v.ScanCount();
    out.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Letter15& l = v.m_szPotential[i];
        out[static_cast<size_t>(i)] = static_cast<std::uint16_t>(static_cast<unsigned char>(l[0]) |
                                                                 static_cast<unsigned char>(l[1]) << 8);
    }
}

// Whether the letters of the slots below the count are those gathered in `letters`.
static bool LettersAre(const CZentorvikView& v, const std::vector<std::uint16_t>& letters) {
    const int n = v.ScanCount();
    if (letters.size() != static_cast<size_t>(n)) return false;
    for (int i = 0; i < n; ++i) {
        const Letter15& l = v.m_szPotential[i];
        const auto both = static_cast<std::uint16_t>(static_cast<unsigned char>(l[0]) |
                                                     static_cast<unsigned char>(l[1]) << 8);
        if (both != letters[static_cast<size_t>(i)]) return false;
    }
    return true;
}

void CZentorvikView::VoidStarMarks(int net) {
    if (net <= 0 || net >= kSlotCount || StarMarksVoid(net)) return;
    m_bStarVoid[static_cast<size_t>(net)] = 1;
    m_bAnyStarVoid = 1;
    const int n = ScanCount();
    for (int i = 0; i < n; ++i) {
        const int type = m_nType[i];
        if (m_nNet1[i] != net || m_bDeleted[i] != 0 || !(IsWireType(type) || IsPoint(type) || IsInlet(type))) continue;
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

// `anyVoid`: some net's star marks are void (only then can a star mark meet a void net).
static void JoinPoint(CZentorvikView& v, const WireJoinTable& t, int p, bool anyVoid) {
    Letter15& point = v.m_szPotential[p];
    // The point takes a letter from the wires while it has none ...
    for (const int* c = t.point.First(p); c != t.point.Last(p); ++c) {
        const char lc = v.m_szPotential[*c][0];
        if (anyVoid && StarMarkStopped(v, p, *c)) continue;
        if (JoinTakesLetter(point[0], lc)) {
            SetLetter(point, lc);
        } else if (lc != POT_NONE && lc != point[0]) {
            v.CheckPotentialConflict(point[0], lc);
            if (v.m_bSimulating != 1) return;
        }
    }
    // ... then every wire without a letter takes the point's.
    for (const int* c = t.point.First(p); c != t.point.Last(p); ++c) {
        Letter15& wire = v.m_szPotential[*c];
        if (anyVoid && StarMarkStopped(v, *c, p)) continue;
        if (JoinTakesLetter(wire[0], point[0])) {
            SetLetter(wire, point[0]);
        } else if (point[0] != POT_NONE && wire[0] != point[0]) {
            v.CheckPotentialConflict(wire[0], point[0]);
            if (v.m_bSimulating != 1) return;
        }
    }
}

// Settles the letters of the run listed under slot `first` as one conductor would: every member
// that takes it gets the run's strongest letter (the highest rank, LetterRank; the first in slot
// order among letters that carry a supply outright), and every two different letters that give
// way to none meet in the clash check. A star mark in a run that touches a net whose star marks
// are void is void too (`anyVoid`: some net's are). False when the clash check stopped the
// simulation.
static bool SettleRun(CZentorvikView& v, const WireJoinTable& t, int first, bool anyVoid) {
    const int* const begin = t.run.First(first);
    const int* const end = t.run.Last(first);
    if (anyVoid) {
        bool touchesVoid = false;
        for (const int* m = begin; m != end && !touchesVoid; ++m) touchesVoid = v.StarMarksVoid(v.m_nNet1[*m]);
        if (touchesVoid) {
            for (const int* m = begin; m != end; ++m) {
                if (!IsStarMark(v.m_szPotential[*m][0])) continue;
                v.VoidStarMarks(v.m_nNet1[*m]);
                SetLetter(v.m_szPotential[*m], POT_NONE);
            }
        }
    }
    char top = POT_NONE;
    int topRank = 0;
    // The letters that give way to none, each once, in the order first met.
    std::array<char, 256> outright;
    int outrightCount = 0;
    for (const int* m = begin; m != end; ++m) {
        const char l = v.m_szPotential[*m][0];
        const int rank = LetterRank(l);
        if (rank > topRank) {
            top = l;
            topRank = rank;
        }
        if (rank >= letter_rank::kOutright &&
            std::find(outright.begin(), outright.begin() + outrightCount, l) == outright.begin() + outrightCount)
            outright[static_cast<size_t>(outrightCount++)] = l;
    }
    if (top == POT_NONE) return true;
    for (int a = 0; a < outrightCount; ++a) {
        for (int b = a + 1; b < outrightCount; ++b) {
            v.CheckPotentialConflict(outright[static_cast<size_t>(a)], outright[static_cast<size_t>(b)]);
            if (v.m_bSimulating != 1) return false;
        }
    }
    for (const int* m = begin; m != end; ++m) {
        Letter15& l = v.m_szPotential[*m];
        if (JoinTakesLetter(l[0], top)) SetLetter(l, top);
    }
    return true;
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
    std::shared_ptr<WireJoinTable> held;
    if (m_bSimulating == 1) {
        CurrentJoins(*this, g_nPass == 0);
        held = m_pWireJoins;
    }
    WireJoinTable* joins = held.get();
    // On a context that draws nothing a pass that would change nothing is left out: the last
    // pass changed no letter, and the letters are still what it left.
    const bool mayLeaveOut = joins != nullptr && dc.DrawsNothing();
    if (joins != nullptr) joins->lastQuiet = joins->lastQuiet && mayLeaveOut;
    if (mayLeaveOut) {
        if (joins->lastQuiet && LettersAre(*this, joins->lettersAfter)) {
            if (joins->setsPenWidth) m_nPenWidth = joins->penWidth;
            m_nCur = caller;
            return;
        }
        GatherLetters(*this, joins->scratch);
    }
    const FamilyTable& families = Families();
    // Letters move while the simulation moves on, and in a paint that runs the last Step again
    // (which puts them back when it ends); another paint that waits for the next Step draws
    // the wires in the letters they hold.
    const bool moves = SimulationMovesOn(*this) || ReplaysStep(*this);
    auto settling = [this, moves] { return moves && m_bSimulating == 1; };
    // Whether some net's star marks are void: only then can a star mark meet a void net. (Only
    // a meeting with a void net voids another, so none becomes void during a pass that starts
    // without one.)
    const bool anyVoid = m_bAnyStarVoid != 0;

    // Letters of two slots that meet at an inlet: a letter passes to the side without one, and
    // two different letters are a short circuit. False when that stopped the simulation.
    auto exchange = [this, anyVoid](int a, int b) {
        Letter15& la = m_szPotential[a];
        Letter15& lb = m_szPotential[b];
        if (anyVoid) StarMarkStopped(*this, a, b);
        if (la[0] == POT_NONE && lb[0] != POT_NONE) SetLetter(la, lb[0]);
        if (la[0] != POT_NONE && lb[0] == POT_NONE) SetLetter(lb, la[0]);
        if (la[0] != POT_NONE && lb[0] != POT_NONE && la[0] != lb[0]) {
            ShortCircuitFault();
            return false;
        }
        return true;
    };

    // While simulating the join table lists the slots the pass acts on; the others are
    // stepped over (they would be visited without effect).
    auto nextFrom = [joins](int i) { return joins != nullptr ? joins->NextFrom(i) : i; };
    const bool draws = !dc.DrawsNothing();
    // The pen width of a wire-like slot or hose (doubled again for the hose's line).
    auto LineWidth = [&](int w) {
        return m_bPrinting == 1 ? 2 * doc->m_nPrintLineWidth + 2 * m_nLineSize[w] + 2 : m_nLineSize[w] + 1;
    };
    for (m_nCur = nextFrom(0); m_nCur < ScanCount();) {
        const int w = m_nCur;
        const int type = m_nType[w];
        if (type >= 1 && m_bDeleted[w] == 0) {
            const bool picked = g_bComponentPicked == 1 && w == m_nPicked;

            // A run of conductors settles as a whole when the pass reaches its first member;
            // its members take no letters of their own.
            const bool inRun = joins != nullptr && settling() && joins->inRun[static_cast<size_t>(w)] != 0;
            if (inRun && joins->run.First(w) != joins->run.Last(w)) {
                if (!SettleRun(*this, *joins, w, anyVoid)) break;
            }
            if (IsWireLikeType(type)) {
                // 1. Width, colour and style; the wire itself is drawn only by the passes that
                // do not merely join.
                m_nPenWidth = LineWidth(w);
                if (m_bDrawPlaced == 0 && draws) {
                    COLORREF colour = kBlack;
                    PenStyle style = PenStyle::Solid;
                    if (picked) {
                        colour = kRed;
                    } else {
                        switch (type) {
                        case kWire: colour = m_nVariant[w] != 0 ? static_cast<COLORREF>(m_nVariant[w]) : kDarkRed; break;
                        case kWireNeutral: colour = kBlue; break;
                        case kWirePe: colour = kGreen; style = PenStyle::Dot; break;
                        case kWireDcPlus: colour = kRed; break;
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
                    if (IsBar(type)) {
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

                    // 2. Labels: net number, designation, function text.
                    if (doc->m_bShowWireNumbers == 1 || m_bShowName[w] == 1 || m_bShowFunction[w] == 1) {
                        COLORREF text = picked ? kRed : static_cast<COLORREF>(m_nVariant[w]);
                        if (m_bSelected[w] == 1 || m_bSelectAll == 1) text = kRed;
                        dc.SetBkMode(TRANSPARENT);
                        dc.SetTextColor(text);
                        dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
                        CFontSpec font;
                        font.face = "Arial";
                        const bool horizontal = m_nY[w] == m_nY2[w];
                        if (horizontal) {
                            font.height = static_cast<int>(z / 5 * 15);
                            const CFontSpec oldFont = dc.SelectFont(font);
                            const int h = (m_nX2[w] - m_nX[w]) / 2;
                            const int rx = SaturateInt(m_nX[w] * z + ox) + ScaleTrunc(h, z);
                            if (doc->m_bShowWireNumbers == 1)
                                dc.TextOut(rx, ScaleTrunc(m_nY[w], z) + oy, std::to_string(m_nNet1[w]));
                            if (m_bShowName[w] == 1) dc.TextOut(rx, ScaleTrunc(m_nY[w] + 3, z) + oy, m_strName[w]);
                            if (m_bShowFunction[w] == 1)
                                dc.TextOut(rx, ScaleTrunc(m_nY[w] + 6, z) + oy, m_strFunction[w]);
                            dc.SelectFont(oldFont);
                        } else {
                            font.height = static_cast<int>(z / 5 * 14);
                            font.escapement = 900;
                            const CFontSpec oldFont = dc.SelectFont(font);
                            const int h = (m_nY2[w] - m_nY[w]) / 2;
                            const int ry = SaturateInt((m_nY[w] + 1.0) * z + oy) + ScaleTrunc(h, z);
                            if (doc->m_bShowWireNumbers == 1)
                                dc.TextOut(ScaleTrunc(m_nX[w], z) + ox, ry, std::to_string(m_nNet1[w]));
                            if (m_bShowName[w] == 1) dc.TextOut(ScaleTrunc(m_nX[w] + 3, z) + ox, ry, m_strName[w]);
                            if (m_bShowFunction[w] == 1)
                                dc.TextOut(ScaleTrunc(m_nX[w] + 6, z) + ox, ry, m_strFunction[w]);
                            dc.SelectFont(oldFont);
                        }
                    }
                }

                // 3. Touching ends: w takes a letter, or two letters meet in the clash check.
                // Only w receives; the other side receives when its own turn comes.
                // GRAFCET link lines and bars (the plain AND bar and the double bars alike) take
                // none: the chart writes their letters from its marking.
                if (joins != nullptr && settling() && !inRun && !IsSequenceLine(type)) {
                    Letter15& lw = m_szPotential[w];
                    for (const int* c = joins->wires.First(w); c != joins->wires.Last(w); ++c) {
                        const char lc = m_szPotential[*c][0];
                        if (anyVoid && StarMarkStopped(*this, w, *c)) continue;
                        if (JoinTakesLetter(lw[0], lc)) {
                            SetLetter(lw, lc);
                        } else if (lc != POT_NONE && lc != lw[0]) {
                            CheckPotentialConflict(lw[0], lc);
                            if (m_bSimulating != 1) break;
                        }
                    }
                }

            } else if (IsPoint(type)) {
                // 6. Connection point and round terminal: letters both ways, then the dot.
                if (joins != nullptr && settling() && !inRun) JoinPoint(*this, *joins, w, anyVoid);
                if (m_nCur == w) {
                    if (FamilyFn dot = families.At(kJunctionDot).family)
                        dot(*this, dc, z, ScaleTrunc(m_nX[w], z) + ox, ScaleTrunc(m_nY[w], z) + oy);
                }
            } else if (type == kHose && !draws) {
                m_nPenWidth = LineWidth(w);
            } else if (type == kHose) {
                // 7. A hose is drawn by every pass: a double-width line, and its number.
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
                    dc.SetBkMode(TRANSPARENT);
                    dc.SetTextColor(text);
                    dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
                    CFontSpec font;
                    font.face = "Arial";
                    const std::string number = std::to_string(m_nNet1[w]);
                    if (m_nY[w] == m_nY2[w]) {
                        font.height = static_cast<int>(z / 5 * 15);
                        const CFontSpec oldFont = dc.SelectFont(font);
                        const int h = (m_nX2[w] - m_nX[w]) / 2;
                        dc.TextOut(SaturateInt(m_nX[w] * z + ox) + ScaleTrunc(h, z), y, number);
                        dc.SelectFont(oldFont);
                    } else {
                        font.height = static_cast<int>(z / 5 * 14);
                        font.escapement = 900;
                        const CFontSpec oldFont = dc.SelectFont(font);
                        const int h = (m_nY2[w] - m_nY[w]) / 2;
                        dc.TextOut(x, SaturateInt((m_nY[w] + 1.0) * z + oy) + ScaleTrunc(h, z), number);
                        dc.SelectFont(oldFont);
                    }
                }
            } else if (IsInlet(type)) {
                // 8, 9. The inlet takes the letter of its wire's net, then is drawn.
                if (joins != nullptr && settling()) {
                    // Once it holds a letter the rest of the net has nothing to give it.
                    for (const int* c = joins->inletNet.First(w);
                         c != joins->inletNet.Last(w) && m_szPotential[w][0] == POT_NONE; ++c)
                        if (!anyVoid || !StarMarkStopped(*this, w, *c)) SetLetter(m_szPotential[w], m_szPotential[*c][0]);
                }
                if (FamilyFn inlet = families.At(type).family)
                    inlet(*this, dc, z, ScaleTrunc(m_nX[w], z) + ox, ScaleTrunc(m_nY[w], z) + oy);
                // 10. Same-named inlets on one hose are one conductor, and each feeds its net.
                if (joins != nullptr && settling() && m_nCur == w) {
                    bool running = true;
                    for (const int* v = joins->inletPeers.First(w); running && v != joins->inletPeers.Last(w); ++v)
                        running = exchange(w, *v);
                    for (const int* d = joins->inletNet.First(w); running && d != joins->inletNet.Last(w); ++d)
                        running = exchange(w, *d);
                }
            }
        }
        // A fault stop leaves m_nCur at the table size, which ends the pass here.
        if (m_nCur >= ScanCount()) break;
        m_nCur = nextFrom(m_nCur + 1);
    }
    const bool stopped = joins != nullptr && m_bSimulating != 1;
    if (!stopped) m_nCur = caller;
    if (mayLeaveOut) {
        GatherLetters(*this, joins->lettersAfter);
        joins->lastQuiet = m_bSimulating == 1 && joins->lettersAfter == joins->scratch;
        if (joins->setsPenWidth) joins->penWidth = m_nPenWidth;
    }
}
