// The slots a running view's paint draws whole (engine/sheet_cover.h).
#include "engine/sheet_cover.h"

#include <algorithm>
#include <memory>

#include "engine/dispatch.h"
#include "model/doc.h"
#include "model/types.h"
#include "model/view.h"

namespace {

// Gives every primitive the sheet draws to a list.
class SheetInkSink final : public ExtentSink {
public:
    explicit SheetInkSink(std::vector<PixelBox>& boxes) : boxes_(boxes) {}
    void Reached(const PixelBox& box) override { boxes_.push_back(box); }

private:
    std::vector<PixelBox>& boxes_;
};

// Whether slot i's extent takes part: a symbol's, or a drawing element's, which every pass of
// the sweeps draws whole (a fill aside, whose extent is what it found to fill).
// Whether a symbol of type t is drawn again after the sweeps: a terminal in the terminal pass,
// a pilot light in the lamp passes.
bool DrawnAfterSweeps(int t) { return IsTerminalLoopType(t) || t == CT_PILOT_LIGHT; }

bool TakesPart(const CZentorvikView& v, int i) {
    const int t = v.m_nType[i];
    if (t < 1 || v.m_bDeleted[i] != 0) return false;
    return IsDrawnWhereChanged(t) || (IsDrawingElement(t) && t != CT_FILL);
}

}  // namespace

SheetCover::SheetCover(CZentorvikView& v, CDC& dc) : view_(v), dc_(dc) {
    const CZentorvikDoc* doc = v.GetDocument();
    const bool gathers = doc != nullptr && v.m_bSimulating == 1 && v.m_bPrinting == 0 && dc.GathersExtents() &&
                         !dc.DrawsNothing();
    if (!gathers) {
        v.DrawSheet(dc);
        return;
    }
    if (!v.m_pDrawnExtents) v.m_pDrawnExtents = std::make_shared<DrawnExtents>();
    DrawnExtents& e = *v.m_pDrawnExtents;
    extents_ = &e;
    dc.TakeGrown();
    constexpr size_t n = kSlotCount;
    if (g_bIncrementalPaint != 1 || e.zoom != doc->m_dZoom || e.drawn.size() != n) {
        // A whole paint draws every slot whole: the extents start anew with it.
        e.drawn.assign(n, PixelBox{});
        e.kept.assign(n, DrawnExtents::Kept{});
        e.drawCount.assign(n, 0);
        e.inPass.assign(n, PixelBox{});
        e.swept.assign(n, PixelBox{});
        e.passOf.assign(n, 0);
        e.sweptIn.assign(n, 0);
        e.pass = 0;
        e.zoom = doc->m_dZoom;
        e.grew = true;
        e.sheet.clear();
        e.sheetWhole.clear();
        e.isSheetWhole.clear();
        e.underFrom.clear();
        e.under.clear();
        e.overFrom.clear();
        e.over.clear();
        e.lateFrom.clear();
        e.late.clear();
        drawn_ = e.drawn.data();
        v.DrawSheet(dc);
        return;
    }
    decides_ = true;
    drawn_ = e.drawn.data();
    ++e.paint;
    // What the paint shows (its clip): pixels beyond it do not change, so the decision is made
    // for that part of the sheet, and again where it differs from the last.
    {
        const CRect clip = dc.GetClipBox();
        const PixelBox shown = clip.IsEmpty() ? PixelBox{} : PixelBox{clip.left, clip.top, clip.right - 1, clip.bottom - 1};
        if (!(shown == e.shown)) {
            e.shown = shown;
            e.grew = true;
        }
    }
    // Where the symbols the standing decision draws whole over the sheet draw is erased, and they
    // are marked as the erase marks them, before the sheet is drawn: the sheet is then drawn
    // once, over them.
    const bool standing = !e.grew;
    if (standing) EraseSheetWhole();
    // The sheet's ink as this paint draws it: where it drew otherwise at the last paint, the
    // decision is made again.
    std::vector<PixelBox> sheet;
    sheet.reserve(e.sheet.size());
    {
        SheetInkSink ink(sheet);
        ExtentSink* const kept = dc.SetExtentSink(&ink);
        v.DrawSheet(dc);
        dc.SetExtentSink(kept);
    }
    if (sheet != e.sheet) {
        e.sheet.swap(sheet);
        e.grew = true;
    }
    if (e.grew) {
        const std::vector<int> erased = standing ? e.sheetWhole : std::vector<int>{};
        Decide(v);
        // Symbols the new decision draws whole that were not erased: erased now, and the sheet
        // drawn again over them.
        if (!std::includes(erased.begin(), erased.end(), e.sheetWhole.begin(), e.sheetWhole.end())) {
            EraseSheetWhole();
            v.DrawSheet(dc);
        }
    }
    plain_ = e.plain.data();
    if (e.sheetWhole.empty()) return;
    whole_ = e.isSheetWhole.data();
    count_ = static_cast<int>(e.sheetWhole.size());
}

void SheetCover::EraseSheetWhole() {
    const DrawnExtents& e = *extents_;
    for (const int i : e.sheetWhole) {
        const PixelBox& b = e.drawn[static_cast<size_t>(i)];
        dc_.FillSolidRect(b.left, b.top, b.right - b.left + 1, b.bottom - b.top + 1, RGB(255, 255, 255));
        view_.m_nPrevState[i] = -1;
    }
}

SheetCover::~SheetCover() {
    if (extents_ != nullptr && dc_.TakeGrown()) extents_->grew = true;
}

PixelBox SheetCover::DrawnOver(int slot, bool& late) const {
    const DrawnExtents& e = *extents_;
    const size_t i = static_cast<size_t>(slot);
    const PixelBox& mine = e.drawn[i];
    late = false;
    if (e.afterSweeps) {
        // Drawn again after the sweeps: over what any slot changed in them.
        for (int k = e.lateFrom[i]; k < e.lateFrom[i + 1]; ++k) {
            const size_t j = static_cast<size_t>(e.late[static_cast<size_t>(k)]);
            if (e.sweptIn[j] == e.paint && e.swept[j].Meets(mine)) {
                late = true;
                return mine;
            }
        }
    }
    PixelBox over;
    for (int k = e.underFrom[i]; k < e.underFrom[i + 1]; ++k) {
        const size_t j = static_cast<size_t>(e.under[static_cast<size_t>(k)]);
        if (e.passOf[j] != e.pass || !e.inPass[j].Meets(mine)) continue;
        const PixelBox& c = e.inPass[j];
        over.Take({std::max(c.left, mine.left), std::max(c.top, mine.top), std::min(c.right, mine.right),
                   std::min(c.bottom, mine.bottom)});
    }
    return over;
}

bool SheetCover::Begin(int slot) {
    DrawnExtents& e = *extents_;
    const size_t i = static_cast<size_t>(slot);
    watched_ = decides_ ? e.overFrom[i + 1] - e.overFrom[i] : 0;
    dc_.GatherInto(&e.drawn[i], watched_ > 0 ? e.over.data() + e.overFrom[i] : nullptr, watched_);
    keepsOver_ = false;
    const unsigned last = e.drawCount[i]++;
    if (!decides_) return false;
    if (e.isSheetWhole[i] != 0) return true;
    if (e.underFrom[i] == e.underFrom[i + 1] && e.lateFrom[i] == e.lateFrom[i + 1]) return false;
    bool late = false;
    const PixelBox over = DrawnOver(slot, late);
    if (over.Empty()) return false;
    DrawnExtents::Kept& k = e.kept[i];
    if (!late) {
        // The slots before it left the pixels under it as they did at its last draw: it leaves
        // them as it did then.
        const bool inside = over.left >= k.box.left && over.top >= k.box.top && over.right <= k.box.right &&
                            over.bottom <= k.box.bottom;
        if (k.at == last && last != 0 && inside && dc_.HoldsPixels(k.box) && dc_.SamePixels(k.box, k.under.data())) {
            dc_.Touch(k.box);
            dc_.PutPixels(k.box, k.over.data());
            keepsOver_ = true;
            return false;
        }
        if (dc_.HoldsPixels(over)) {
            k.box = over;
            dc_.KeepPixelsOf(over, k.under);
            keepsOver_ = true;
        }
    }
    view_.m_nPrevState[slot] = -1;
    return true;
}

void SheetCover::End(int slot) {
    DrawnExtents& e = *extents_;
    const size_t i = static_cast<size_t>(slot);
    dc_.GatherInto(nullptr);
    if (watched_ > 0) Changed(slot, dc_.WatchedChanged());
    if (keepsOver_) {
        DrawnExtents::Kept& k = e.kept[i];
        dc_.KeepPixelsOf(k.box, k.over);
        k.at = e.drawCount[i];
    }
}

void SheetCover::Changed(int slot, const PixelBox& box) {
    if (box.Empty()) return;
    DrawnExtents& e = *extents_;
    const size_t i = static_cast<size_t>(slot);
    if (!e.afterSweeps) {
        if (e.sweptIn[i] != e.paint) {
            e.sweptIn[i] = e.paint;
            e.swept[i] = box;
        } else {
            e.swept[i].Take(box);
        }
    }
    if (e.passOf[i] != e.pass) {
        e.passOf[i] = e.pass;
        e.inPass[i] = box;
    } else {
        e.inPass[i].Take(box);
    }
}

// The symbols whose extent meets the sheet's ink, and per symbol the slots before it whose
// extent meets its: one sweep over the extents sorted by their left edge, each met with those
// that start before it ends.
void SheetCover::Decide(CZentorvikView& v) {
    DrawnExtents& e = *extents_;
    e.grew = false;
    e.sheetWhole.clear();
    e.isSheetWhole.assign(static_cast<size_t>(kSlotCount), 0);
    struct Item {
        PixelBox box;
        int slot;     // -1: the sheet's ink
        bool symbol;  // drawn where it changed
    };
    // Only what meets the part of the sheet the paint shows takes part, and where two meet
    // within it.
    const PixelBox& shown = e.shown;
    auto within = [&](const PixelBox& a, const PixelBox& b) {
        return PixelBox{std::max({a.left, b.left, shown.left}), std::max({a.top, b.top, shown.top}),
                        std::min({a.right, b.right, shown.right}), std::min({a.bottom, b.bottom, shown.bottom})};
    };
    auto shows = [&](const PixelBox& b) { return !b.Empty() && !shown.Empty() && b.Meets(shown); };
    std::vector<Item> items;
    items.reserve(e.sheet.size() + 256);
    for (const PixelBox& b : e.sheet)
        if (shows(b)) items.push_back({b, -1, false});
    const int n = v.ScanCount();
    for (int i = 0; i < n; ++i) {
        const PixelBox& b = e.drawn[static_cast<size_t>(i)];
        if (!shows(b) || !TakesPart(v, i)) continue;
        items.push_back({b, i, IsDrawnWhereChanged(v.m_nType[i])});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.box.left < b.box.left; });
    // The pairs (symbol, slot before it) whose extents meet, and (symbol drawn again after the
    // sweeps, slot) likewise.
    std::vector<std::pair<int, int>> pairs, latePairs;
    for (size_t a = 0; a < items.size(); ++a) {
        const Item& p = items[a];
        for (size_t b = a + 1; b < items.size() && items[b].box.left <= p.box.right; ++b) {
            const Item& q = items[b];
            if ((!p.symbol && !q.symbol) || within(p.box, q.box).Empty()) continue;
            if (p.slot < 0 || q.slot < 0) {
                const int s = p.slot < 0 ? q.slot : p.slot;
                if (e.isSheetWhole[static_cast<size_t>(s)] == 0) {
                    e.isSheetWhole[static_cast<size_t>(s)] = 1;
                    e.sheetWhole.push_back(s);
                }
                continue;
            }
            const Item& later = p.slot > q.slot ? p : q;
            const Item& earlier = p.slot > q.slot ? q : p;
            if (later.symbol) pairs.push_back({later.slot, earlier.slot});
            if (DrawnAfterSweeps(v.m_nType[p.slot])) latePairs.push_back({p.slot, q.slot});
            if (DrawnAfterSweeps(v.m_nType[q.slot])) latePairs.push_back({q.slot, p.slot});
        }
    }
    std::sort(pairs.begin(), pairs.end());
    // The symbols met by one that meets the sheet's ink, and those they meet in turn: a paint
    // erases where they draw and draws them whole there over the sheet, as a repaint does.
    {
        std::vector<std::vector<int>> met(static_cast<size_t>(kSlotCount));
        for (const auto& [later, earlier] : pairs) {
            if (!IsDrawnWhereChanged(v.m_nType[earlier])) continue;
            met[static_cast<size_t>(later)].push_back(earlier);
            met[static_cast<size_t>(earlier)].push_back(later);
        }
        std::vector<int> next(e.sheetWhole);
        while (!next.empty()) {
            const int i = next.back();
            next.pop_back();
            for (const int j : met[static_cast<size_t>(i)]) {
                if (e.isSheetWhole[static_cast<size_t>(j)] != 0) continue;
                e.isSheetWhole[static_cast<size_t>(j)] = 1;
                e.sheetWhole.push_back(j);
                next.push_back(j);
            }
        }
        std::sort(e.sheetWhole.begin(), e.sheetWhole.end());
    }
    e.underFrom.assign(static_cast<size_t>(kSlotCount) + 1, 0);
    e.under.clear();
    e.under.reserve(pairs.size());
    size_t k = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        e.underFrom[static_cast<size_t>(i)] = static_cast<int>(e.under.size());
        for (; k < pairs.size() && pairs[k].first == i; ++k) e.under.push_back(pairs[k].second);
    }
    e.underFrom[static_cast<size_t>(kSlotCount)] = static_cast<int>(e.under.size());
    std::sort(latePairs.begin(), latePairs.end());
    e.lateFrom.assign(static_cast<size_t>(kSlotCount) + 1, 0);
    e.late.clear();
    k = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        e.lateFrom[static_cast<size_t>(i)] = static_cast<int>(e.late.size());
        for (; k < latePairs.size() && latePairs[k].first == i; ++k) e.late.push_back(latePairs[k].second);
    }
    e.lateFrom[static_cast<size_t>(kSlotCount)] = static_cast<int>(e.late.size());
    // The same pairs by the slot before: where it meets the symbol after it; and where a slot
    // meets a symbol drawn again after the sweeps.
    // A symbol drawn whole in every pass (one meeting the sheet's ink) asks nothing of the slots
    // before it: they watch nothing for it.
    for (auto& p : pairs) std::swap(p.first, p.second);
    for (const auto& [lateSlot, other] : latePairs)
        if (other > lateSlot) pairs.push_back({other, lateSlot});
    std::erase_if(pairs, [&](const std::pair<int, int>& p) { return e.isSheetWhole[static_cast<size_t>(p.second)] != 0; });
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    e.overFrom.assign(static_cast<size_t>(kSlotCount) + 1, 0);
    e.over.clear();
    k = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        const size_t first = e.over.size();
        e.overFrom[static_cast<size_t>(i)] = static_cast<int>(first);
        for (; k < pairs.size() && pairs[k].first == i; ++k) {
            e.over.push_back(within(e.drawn[static_cast<size_t>(i)], e.drawn[static_cast<size_t>(pairs[k].second)]));
        }
        if (e.over.size() - first > static_cast<size_t>(CDC::kWatchedBoxes)) {
            // More than a context watches: one box that holds them all.
            PixelBox all;
            for (size_t m = first; m < e.over.size(); ++m) all.Take(e.over[m]);
            e.over.resize(first);
            e.over.push_back(all);
        }
    }
    e.overFrom[static_cast<size_t>(kSlotCount)] = static_cast<int>(e.over.size());
    e.plain.assign(static_cast<size_t>(kSlotCount), 1);
    for (size_t i = 0; i < static_cast<size_t>(kSlotCount); ++i)
        if (e.isSheetWhole[i] != 0 || e.overFrom[i] != e.overFrom[i + 1] || e.underFrom[i] != e.underFrom[i + 1] ||
            e.lateFrom[i] != e.lateFrom[i + 1])
            e.plain[i] = 0;
        else
            e.kept[i].at = 0;  // its draws are not counted while it is plain
}
