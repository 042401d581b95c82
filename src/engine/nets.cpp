// Net numbering at simulation start: every group of wires joined end to end, through
// connection points or round terminals gets one number in m_nNet1 of each member; hoses get
// hose numbers and hose inlets the numbers of their wire and their hose. Connectivity is
// decided by model coordinates alone.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "model/view.h"

namespace {

constexpr int kJunctionDot = 4001;
constexpr int kHose = 4002;
constexpr int kInletA = 4003;
constexpr int kInletB = 4004;
constexpr int kRoundTerminal = 4012;
constexpr int kGrafcetLink = 10106;

bool IsWireLikeType(int t) {
    switch (t) {
    case 4000: case 4009: case 4010: case 4018: case 4019: case 10104: case 10105: case 10106: case 10112:
        return true;
    default:
        return false;
    }
}

bool IsInletType(int t) { return t == kInletA || t == kInletB; }

// GRAFCET lines join only one another; connection points, round terminals and inlets belong
// to the wires.
bool IsSequenceLine(int t) { return t == 10104 || t == 10105 || t == kGrafcetLink || t == 10112; }

bool IsPointType(int t) { return t == kJunctionDot || t == kRoundTerminal; }

}  // namespace

// The two rounds can leave a group under more than one number: a wire running through a
// connection point takes the point's number, but wires joined to it that were numbered before
// keep theirs. Every group joined end to end or through connection points (on a wire's span,
// as the wire pass joins them) gets the number of its first member in slot order, and the
// inlets on it follow. A group already under one number keeps it.
static void OneNumberPerRun(CZentorvikView& v) {
    const int n = v.ScanCount();
    auto member = [&](int i) {
        const int t = v.m_nType[i];
        return v.m_bDeleted[i] == 0 && ((IsWireLikeType(t) && !IsSequenceLine(t)) || IsPointType(t));
    };
    std::vector<int> root(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) root[static_cast<size_t>(i)] = i;
    auto find = [&](int i) {
        while (root[static_cast<size_t>(i)] != i) {
            root[static_cast<size_t>(i)] = root[static_cast<size_t>(root[static_cast<size_t>(i)])];
            i = root[static_cast<size_t>(i)];
        }
        return i;
    };
    auto unite = [&](int a, int b) {
        a = find(a);
        b = find(b);
        if (a == b) return;
        if (b < a) std::swap(a, b);
        root[static_cast<size_t>(b)] = a;
    };
    std::vector<int> wires, points;
    for (int i = 0; i < n; ++i) {
        if (!member(i)) continue;
        (IsPointType(v.m_nType[i]) ? points : wires).push_back(i);
    }
    for (size_t a = 0; a < wires.size(); ++a)
        for (size_t b = a + 1; b < wires.size(); ++b)
            if (v.WireEndsTouch(wires[a], wires[b])) unite(wires[a], wires[b]);
    for (int p : points) {
        const int px = v.m_nX[p], py = v.m_nY[p];
        for (int c : wires) {
            const bool horizontal = v.m_nX[c] <= px && px <= v.m_nX2[c] && v.m_nY[c] == py;
            const bool vertical = v.m_nY[c] <= py && py <= v.m_nY2[c] && v.m_nX[c] == px;
            if (horizontal || vertical) unite(p, c);
        }
    }
    // Per group the first number its members have in slot order; old number -> the group's,
    // for the numbers that change.
    std::vector<int> number(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        int& want = number[static_cast<size_t>(find(i))];
        if (member(i) && want == 0) want = v.m_nNet1[i];
    }
    std::unordered_map<int, int> renamed;
    for (int i = 0; i < n; ++i) {
        if (!member(i)) continue;
        const int want = number[static_cast<size_t>(find(i))];
        if (v.m_nNet1[i] != want && v.m_nNet1[i] != 0) renamed.emplace(v.m_nNet1[i], want);
        if (want != 0) v.m_nNet1[i] = want;
    }
    if (renamed.empty()) return;
    for (int i = 0; i < n; ++i) {
        if (v.m_bDeleted[i] != 0 || !IsInletType(v.m_nType[i])) continue;
        const auto it = renamed.find(v.m_nNet1[i]);
        if (it != renamed.end()) v.m_nNet1[i] = it->second;
    }
}

bool CZentorvikView::WireEndsTouch(int a, int b) const {
    const int ax = m_nX[a], ay = m_nY[a], ax2 = m_nX2[a], ay2 = m_nY2[a];
    const int bx = m_nX[b], by = m_nY[b], bx2 = m_nX2[b], by2 = m_nY2[b];
    return (ax == bx && ay == by) || (ax2 == bx2 && ay2 == by2) || (ax == bx && ay2 == by2) ||
           (ax2 == bx2 && ay == by) || (ax == bx2 && ay == by) || (ax2 == bx && ay == by) ||
           (ay == by2 && ax == bx) || (ay2 == by && ax == bx);
}

void CZentorvikView::NumberWireNets() {
    const int n = ScanCount();
    for (int i = 0; i < n; ++i) {
        const int t = m_nType[i];
        if (m_bDeleted[i] != 0) continue;
        if (IsWireLikeType(t) || t == kJunctionDot || t == kRoundTerminal || t == kHose || IsInletType(t))
            m_nNet1[i] = 0;
    }
    m_nNextNet = 1;

    // The second round joins what the first did not reach yet, such as a group whose members
    // were numbered before the wire that links them.
    for (int round = 0; round < 2; ++round) {
        for (m_nCur = 0; m_nCur < ScanCount(); ++m_nCur) {
            const int w = m_nCur;
            const int t = m_nType[w];
            if (m_bDeleted[w] != 0) continue;
            if (IsWireLikeType(t)) {
                if (m_nNet1[w] == 0) m_nNet1[w] = m_nNextNet++;
                MergeNetsAtEnds(w);
                if (!IsSequenceLine(t)) {
                    NumberConnectionPointsOnWire(w);
                    NumberInletsOnWire(w);
                }
            } else if (t == kJunctionDot) {
                NumberConnectionPointsOnWire(w);
            }
        }
    }
    m_nCur = ScanCount();
    OneNumberPerRun(*this);
}

void CZentorvikView::MergeNetsAtEnds(int a) {
    const int n = ScanCount();
    const bool sequence = IsSequenceLine(m_nType[a]);
    for (int b = 0; b < n; ++b) {
        if (m_bDeleted[b] != 0 || !IsWireLikeType(m_nType[b]) || IsSequenceLine(m_nType[b]) != sequence) continue;
        if (WireEndsTouch(a, b)) {
            // The whole net of b joins a's net.
            const int old = m_nNet1[b];
            if (old != 0) {
                for (int j = 0; j < n; ++j)
                    if (m_bDeleted[j] == 0 && IsWireLikeType(m_nType[j]) && m_nNet1[j] == old) m_nNet1[j] = m_nNet1[a];
            }
            m_nNet1[b] = m_nNet1[a];
        }
        // A GRAFCET link that starts or ends strictly inside a's span hangs from it.
        if (m_nType[b] == kGrafcetLink) {
            const bool insideX = m_nX[a] < m_nX[b] && m_nX[b] < m_nX2[a];
            const bool insideY = m_nY[a] < m_nY[b] && m_nY[b] < m_nY2[a];
            if ((insideX && m_nY[b] == m_nY[a]) || (insideX && m_nY2[b] == m_nY2[a]) ||
                (insideY && m_nX[b] == m_nX[a]) || (insideY && m_nX2[b] == m_nX2[a]))
                m_nNet1[b] = m_nNet1[a];
        }
    }
}

void CZentorvikView::NumberConnectionPointsOnWire(int w) {
    const int n = ScanCount();
    for (int i = 0; i < n; ++i) {
        const int t = m_nType[i];
        if (m_bDeleted[i] != 0 || (t != kJunctionDot && t != kRoundTerminal)) continue;
        // On a horizontal stretch, then on a vertical one; the ends of w count as on it.
        if (m_nX[w] <= m_nX[i] && m_nX[i] <= m_nX2[w] && m_nY[i] == m_nY[w]) {
            m_nNet1[i] = m_nNet1[w];
            NumberWiresAtConnectionPoint(i);
        }
        if (m_nY[w] <= m_nY[i] && m_nY[i] <= m_nY2[w] && m_nX[i] == m_nX[w]) {
            m_nNet1[i] = m_nNet1[w];
            NumberWiresAtConnectionPoint(i);
        }
    }
}

void CZentorvikView::NumberWiresAtConnectionPoint(int p) {
    const int n = ScanCount();
    const int px = m_nX[p], py = m_nY[p], px2 = m_nX2[p], py2 = m_nY2[p];
    for (int i = 0; i < n; ++i) {
        if (m_bDeleted[i] != 0 || !IsWireLikeType(m_nType[i]) || IsSequenceLine(m_nType[i])) continue;
        const int x = m_nX[i], y = m_nY[i], x2 = m_nX2[i], y2 = m_nY2[i];
        const bool tests[6] = {
            x == px && x == px2 && y >= py && y2 <= py2,
            x2 == px && x2 == px2 && y >= py && y2 <= py2,
            px <= x && x <= px2 && y == py && y == py2,
            px <= x && x <= px2 && y2 == py && y2 == py2,
            x <= px && x2 >= px2 && y == py && y2 == py2,
            y <= py && y2 >= py2 && x == px && x2 == px2,
        };
        for (bool holds : tests) {
            if (!holds) continue;
            m_nNet1[i] = m_nNet1[p];
            MergeNetsAtEnds(p);
        }
    }
}

void CZentorvikView::NumberInletsOnWire(int w) {
    const int n = ScanCount();
    for (int i = 0; i < n; ++i) {
        const int t = m_nType[i];
        if (m_bDeleted[i] != 0 || !IsInletType(t)) continue;
        // The inlet's origin on the wire's end, then the free end of its tick: 3 units left and
        // down of the origin for the first variant, right and down for the second.
        const int offsets[2][2] = {{0, 0}, {t == kInletA ? 3 : -3, -3}};
        for (const auto& d : offsets) {
            const int dx = d[0], dy = d[1];
            const int ix = m_nX[i], iy = m_nY[i];
            const int x = m_nX[w] + dx, y = m_nY[w] + dy, x2 = m_nX2[w] + dx, y2 = m_nY2[w] + dy;
            const bool tests[4] = {
                ix == x2 && ix >= x && iy == y && iy == y2,
                ix == x && ix == x2 && iy >= y && iy == y2,
                ix == x && ix <= x2 && iy == y && iy == y2,
                ix == x && ix == x2 && iy == y && iy <= y2,
            };
            for (bool holds : tests)
                if (holds) m_nNet1[i] = m_nNet1[w];
        }
    }
}

void CZentorvikView::NumberPipeNets() {
    m_nNextPipeNet = 1;
    for (m_nCur = 0; m_nCur < ScanCount(); ++m_nCur) {
        const int w = m_nCur;
        if (m_bDeleted[w] != 0 || m_nType[w] != kHose) continue;
        if (m_nNet1[w] == 0) m_nNet1[w] = m_nNextPipeNet++;
        MergePipesAtEnds(w);
        NumberInletsOnPipe(w);
    }
    m_nCur = ScanCount();
}

void CZentorvikView::MergePipesAtEnds(int w) {
    // Only the touching hose is renamed; hoses that share its former number keep it.
    const int n = ScanCount();
    for (int i = 0; i < n; ++i) {
        if (m_bDeleted[i] != 0 || m_nType[i] != kHose) continue;
        if (WireEndsTouch(w, i)) m_nNet1[i] = m_nNet1[w];
    }
}

void CZentorvikView::NumberInletsOnPipe(int w) {
    const int n = ScanCount();
    const int x = m_nX[w], y = m_nY[w], x2 = m_nX2[w], y2 = m_nY2[w];
    for (int i = 0; i < n; ++i) {
        if (m_bDeleted[i] != 0 || !IsInletType(m_nType[i])) continue;
        const int ix = m_nX[i], iy = m_nY[i];
        const bool onHose = (x <= ix && ix <= x2 && iy == y2) ||
                            (x - 3 <= ix && ix <= x2 + 3 && iy == y2 - 3) ||
                            (ix == x - 3 && y - 3 <= iy && iy <= y2 - 3) ||
                            (ix == x && y <= iy && iy <= y2) ||
                            (ix == x + 3 && y - 3 <= iy && iy <= y2 - 3) ||
                            (ix == x - 3 && y <= iy && iy <= y2);
        if (onHose) m_nNet2[i] = m_nNet1[w];
    }
}
