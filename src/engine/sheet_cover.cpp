// The slots a running view's paint draws whole over the sheet (engine/sheet_cover.h).
#include "engine/sheet_cover.h"

#include <algorithm>

#include "engine/sheet.h"
#include "model/doc.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/dc.h"

namespace {

// Model units around a symbol's box that its drawing may reach beyond it (pens, terminal
// numbers, marks), and per character of a designation or function text it shows.
constexpr int kReach = 8;
constexpr int kReachPerCharacter = 3;
// Model units the sheet's ink may reach beyond its lines (a pen's width, a reference's
// character over the outer line, a title block's text past its box).
constexpr int kInkReach = 2;
constexpr int kBlockTextReach = 40;

struct Box {
    int left, top, right, bottom;  // edges included
    bool Meets(const Box& o) const { return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom; }
    bool Inside(const Box& o) const { return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom; }
};

// Whether slot i is a live symbol, which the sweeps and the terminal and lamp passes draw only
// where it changed (IsDrawnWhereChanged).
bool DrawnWhereChanged(const CZentorvikView& v, int i) { return v.m_bDeleted[i] == 0 && IsDrawnWhereChanged(v.m_nType[i]); }

// Where slot i may draw, in model units: its box, its second point, and what its texts reach.
Box ReachOf(const CZentorvikView& v, int i) {
    const int x = v.m_nX[i], y = v.m_nY[i];
    Box b{x + std::min(v.m_nBoxX1[i], v.m_nBoxX2[i]), y + std::min(v.m_nBoxY1[i], v.m_nBoxY2[i]),
          x + std::max(v.m_nBoxX1[i], v.m_nBoxX2[i]), y + std::max(v.m_nBoxY1[i], v.m_nBoxY2[i])};
    b.left = std::min(b.left, x);
    b.top = std::min(b.top, y);
    b.right = std::max(b.right, x);
    b.bottom = std::max(b.bottom, y);
    if (v.m_nX2[i] != 0 || v.m_nY2[i] != 0) {
        b.left = std::min(b.left, v.m_nX2[i]);
        b.top = std::min(b.top, v.m_nY2[i]);
        b.right = std::max(b.right, v.m_nX2[i]);
        b.bottom = std::max(b.bottom, v.m_nY2[i]);
    }
    size_t text = 0;
    if (v.m_bShowName[i] == 1) text = std::max(text, v.m_strName[i].size());
    if (v.m_bShowFunction[i] == 1) text = std::max(text, v.m_strFunction[i].size());
    const int across = kReach + kReachPerCharacter * static_cast<int>(std::min<size_t>(text, 200));
    return {b.left - across, b.top - kReach, b.right + across, b.bottom + kReach};
}

Box Grown(const CRect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

}  // namespace

SheetCover::SheetCover(CZentorvikView& v, const CDC& dc) {
    const CZentorvikDoc* doc = v.GetDocument();
    if (doc == nullptr || v.m_bSimulating != 1 || g_bIncrementalPaint != 1 || v.m_bPrinting != 0 ||
        dc.DrawsNothing())
        return;
    SheetLines ink;
    if (!SheetLinesOf(*doc, ink) || (!ink.frame && !ink.titleBlock)) return;
    // The frame's band: a reach that meets its outer line's box and lies not wholly inside
    // its inner line.
    const Box outer = Grown(ink.outer, kInkReach);
    const Box inner = Grown(ink.inner, -kInkReach);
    Box block = Grown(ink.block, kInkReach);
    block.right += kBlockTextReach;
    auto meetsSheet = [&](const Box& r) {
        return (ink.frame && r.Meets(outer) && !r.Inside(inner)) || (ink.titleBlock && r.Meets(block));
    };
    const int n = std::min(v.ScanCount(), kSlotCount);
    std::vector<Box> reach;
    for (int i = 0; i < n; ++i) {
        if (!DrawnWhereChanged(v, i)) continue;
        const Box r = ReachOf(v, i);
        if (!meetsSheet(r)) continue;
        if (whole_.empty()) {
            whole_.assign(static_cast<size_t>(kSlotCount), 0);
            reach.resize(static_cast<size_t>(n));
            for (int j = 0; j < n; ++j)
                if (DrawnWhereChanged(v, j)) reach[static_cast<size_t>(j)] = ReachOf(v, j);
        }
        whole_[static_cast<size_t>(i)] = 1;
        ++count_;
    }
    if (whole_.empty()) return;
    // The slots whose drawing meets one drawn whole, and theirs in turn: the groups of symbols
    // whose reaches meet one another, found in one sweep over the reaches by their left edges
    // (a reach meets only those whose left edge lies before its right one), that hold a slot
    // marked above.
    std::vector<int> order;
    order.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        if (DrawnWhereChanged(v, i)) order.push_back(i);
    std::sort(order.begin(), order.end(), [&reach](int a, int b) {
        return reach[static_cast<size_t>(a)].left < reach[static_cast<size_t>(b)].left;
    });
    std::vector<int> group(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) group[static_cast<size_t>(i)] = i;
    auto root = [&group](int i) {
        while (group[static_cast<size_t>(i)] != i) {
            group[static_cast<size_t>(i)] = group[static_cast<size_t>(group[static_cast<size_t>(i)])];
            i = group[static_cast<size_t>(i)];
        }
        return i;
    };
    std::vector<int> open;  // the reaches swept past whose right edge the sweep has not passed
    for (const int j : order) {
        const Box& r = reach[static_cast<size_t>(j)];
        std::erase_if(open, [&](int k) { return reach[static_cast<size_t>(k)].right < r.left; });
        for (const int k : open)
            if (r.Meets(reach[static_cast<size_t>(k)])) group[static_cast<size_t>(root(j))] = root(k);
        open.push_back(j);
    }
    std::vector<unsigned char> marked(static_cast<size_t>(n), 0);
    for (const int i : order)
        if (whole_[static_cast<size_t>(i)]) marked[static_cast<size_t>(root(i))] = 1;
    for (const int i : order) {
        if (whole_[static_cast<size_t>(i)] || !marked[static_cast<size_t>(root(i))]) continue;
        whole_[static_cast<size_t>(i)] = 1;
        ++count_;
    }
    // As the erase marks them.
    for (int i = 0; i < n; ++i)
        if (whole_[static_cast<size_t>(i)]) v.m_nPrevState[i] = -1;
}
