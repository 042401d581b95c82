// The slots a running view's paint draws whole over the sheet.
//
// A paint of a running view that redraws only what changed (g_bIncrementalPaint) draws the
// sheet (DrawSheet) at every paint, before the sweeps, over whatever the window shows there; a
// slot that does not change is not drawn again, so where its picture lies across the sheet's
// lines they would show over it. The slots whose drawing may meet what the sheet draws are
// drawn whole in such a paint, as after an erase (their redraw marks -1 as the paint begins,
// the incremental flag 0 while each is drawn), and so are the slots whose drawing may meet
// theirs, which a whole redraw of theirs would cover. A sheet where no slot comes near the
// sheet's lines pays one look at each slot per drawn paint.
#pragma once

#include <vector>

#include "model/globals.h"

class CDC;
class CZentorvikView;

class SheetCover {
public:
    // Decides for a paint of `v` on `dc` as it begins (nothing for a paint that draws
    // everything anyway: one of a view not running, after an erase, on a context that draws
    // nothing, or printing) and marks the slots for a whole redraw.
    SheetCover(CZentorvikView& v, const CDC& dc);

    // Per slot, whether the paint draws it whole; nullptr where it draws none so.
    const unsigned char* Whole() const { return whole_.empty() ? nullptr : whole_.data(); }
    int Count() const { return count_; }

private:
    std::vector<unsigned char> whole_;
    int count_ = 0;
};

// Draws one slot as a paint after an erase does, and puts the incremental flag back.
class DrawnWhole {
public:
    DrawnWhole() : kept_(g_bIncrementalPaint) { g_bIncrementalPaint = 0; }
    ~DrawnWhole() { g_bIncrementalPaint = kept_; }
    DrawnWhole(const DrawnWhole&) = delete;
    DrawnWhole& operator=(const DrawnWhole&) = delete;

private:
    int kept_;
};

// Runs `draw` for slot `slot`, as after an erase where `whole` (SheetCover::Whole) marks it.
template <class Draw>
void DrawSlotOverSheet(const unsigned char* whole, int slot, Draw&& draw) {
    if (whole != nullptr && whole[slot] != 0) {
        const DrawnWhole drawnWhole;
        draw();
    } else {
        draw();
    }
}
