// Net numbering at simulation start: every group of wires joined end to end, through
// connection points or round terminals gets one number in m_nNet1 of each member; hoses get
// hose numbers and hose inlets the numbers of their wire and their hose. Connectivity is
// decided by model coordinates alone.
#include <algorithm>
#include <vector>

#include "model/view.h"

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
        if (IsWireLikeType(t) || t == CT_JUNCTION_DOT || t == CT_TERMINAL_ROUND || t == CT_HOSE || IsHoseInlet(t))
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
            } else if (t == CT_JUNCTION_DOT) {
                NumberConnectionPointsOnWire(w);
            }
        }
    }
    m_nCur = ScanCount();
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
        if (m_nType[b] == CT_GRAFCET_LINK) {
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
        if (m_bDeleted[i] != 0 || (t != CT_JUNCTION_DOT && t != CT_TERMINAL_ROUND)) continue;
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
        if (m_bDeleted[i] != 0 || !IsHoseInlet(t)) continue;
        // The inlet's origin on the wire's end, then the free end of its tick: 3 units left and
        // down of the origin for the first variant, right and down for the second.
        const int offsets[2][2] = {{0, 0}, {t == CT_HOSE_INLET_A ? 3 : -3, -3}};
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
        if (m_bDeleted[w] != 0 || m_nType[w] != CT_HOSE) continue;
        if (m_nNet1[w] == 0) m_nNet1[w] = m_nNextPipeNet++;
        MergePipesAtEnds(w);
        NumberInletsOnPipe(w);
    }
    m_nCur = ScanCount();
}

void CZentorvikView::MergePipesAtEnds(int w) {
    // The whole chain of hoses joined end to end takes w's number, however many pieces it was
    // drawn in and in whatever slot order.
    const int n = ScanCount();
    std::vector<int> reached{w};
    while (!reached.empty()) {
        const int h = reached.back();
        reached.pop_back();
        for (int i = 0; i < n; ++i) {
            if (m_bDeleted[i] != 0 || m_nType[i] != CT_HOSE || m_nNet1[i] == m_nNet1[w]) continue;
            if (!WireEndsTouch(h, i)) continue;
            m_nNet1[i] = m_nNet1[w];
            reached.push_back(i);
        }
    }
}

void CZentorvikView::NumberInletsOnPipe(int w) {
    const int n = ScanCount();
    // A hose is stored from the point where its drag began to the one where it ended: its ends
    // are compared left to right and top to bottom, whichever way it was dragged.
    const int x = std::min(m_nX[w], m_nX2[w]), x2 = std::max(m_nX[w], m_nX2[w]);
    const int y = std::min(m_nY[w], m_nY2[w]), y2 = std::max(m_nY[w], m_nY2[w]);
    for (int i = 0; i < n; ++i) {
        if (m_bDeleted[i] != 0 || !IsHoseInlet(m_nType[i])) continue;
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
