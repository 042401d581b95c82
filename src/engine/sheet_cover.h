// The slots a running view's paint draws whole, so that a tick shows what a whole repaint shows.
//
// A paint of a running view that redraws only what changed (g_bIncrementalPaint) draws the
// sheet (DrawSheet) at every paint, before the sweeps, over whatever the window shows there,
// and a symbol that does not change is not drawn again. So where a symbol's picture lies across
// the sheet's ink the sheet would show over it, and where a slot changes the picture over a
// symbol that comes later in the slot order, the later one would show under it. Such a paint
// draws whole, as after an erase:
//  - in every pass, the symbols whose picture meets the sheet's ink and those met by them (their
//    redraw marks -1 as the paint begins, the incremental flag 0 while each is drawn);
//  - in a pass (a sweep, the terminal pass, a lamp pass), a symbol whose picture meets pixels
//    that a slot before it in the slot order changed in that pass (its redraw mark -1 and the
//    incremental flag 0 as it is drawn); what it changes so is looked at in turn by the symbols
//    after it. A terminal in the terminal pass and a pilot light in the lamp passes, drawn again
//    after the sweeps, are drawn whole there where any slot changed in the sweeps pixels their
//    picture meets.
//  - the symbols meeting the sheet's ink, and every symbol whose picture meets one of theirs, and
//    so on, have their extents erased before the sheet is drawn as the paint begins, so that
//    their whole draw lands on the sheet over white as a repaint's does (a whole draw does not
//    wipe what another state of the symbol drew). Where the paint decides anew and draws more
//    symbols whole than the decision before, those are erased after it and the sheet drawn again.
// A slot that changes the picture over a symbol before it is drawn over it in a whole repaint
// too; where it moves, the repaint wipes its last place as the tick does.
//
// Where a slot draws is gathered by the device context while it draws (CDC::GatherInto): every
// symbol's and drawing element's extent since the view's last whole paint, and the sheet's ink
// (frame lines, reference ticks and characters, the title block's lines and texts) primitive by
// primitive at every paint. Which symbols meet the sheet's ink, and where each slot's extent
// meets the extent of a symbol after it, are worked out again only after an extent grew, the
// sheet drew elsewhere or the paint shows another part of the sheet, by one sweep over the
// extents sorted by their left edge; a paint otherwise takes the last answer. The answer is for
// the part of the sheet the paint shows (its clip box, beyond which no pixel changes): what
// lies beyond it takes no part. Where a slot's extent meets a later symbol's, the pixels there
// are kept as the slot is drawn and compared after it (CDC::KeepPixels): a draw that changes
// none of them draws nothing again. A symbol drawn whole in every pass asks nothing of the
// slots before it. A context that gathers nothing (one that draws
// nothing, the recording one of the tests) gets no slot drawn whole.
#pragma once

#include <cstdint>
#include <vector>

#include "model/globals.h"
#include "platform/dc.h"

class CZentorvikView;

// What the view's paints gathered of where its slots and its sheet draw, and what the last
// decision made of it (held by the view, m_pDrawnExtents).
struct DrawnExtents {
    std::vector<PixelBox> drawn;  // per slot, since the last whole paint
    std::vector<PixelBox> sheet;  // the sheet's ink, primitive by primitive, at the last paint
    double zoom = 0.0;            // the zoom they were gathered at
    PixelBox shown;               // the part of the sheet the last decision was made for
    bool grew = true;             // an extent grew since the last decision
    // The decision: the symbols meeting the sheet's ink; per symbol the slots before it whose
    // extent meets its (those of slot i at under[underFrom[i]] .. under[underFrom[i + 1]]); per
    // slot where its extent meets that of a symbol after it (over[overFrom[i]] ..
    // over[overFrom[i + 1]]: at most CDC::kWatchedBoxes, or one that holds them all).
    std::vector<int> sheetWhole;
    std::vector<unsigned char> isSheetWhole;
    std::vector<int> underFrom, under;
    std::vector<int> overFrom;
    std::vector<PixelBox> over;
    // Per symbol drawn again after the sweeps (a terminal in the terminal pass, a pilot light in
    // the lamp passes), the slots whose extent meets its, before or after it
    // (late[lateFrom[i]] .. late[lateFrom[i + 1]]).
    std::vector<int> lateFrom, late;
    // Where each slot changed pixels in the pass in progress, and in the sweeps of the paint in
    // progress: its box where passOf (sweptIn) holds the pass's (the paint's) number.
    std::vector<PixelBox> inPass, swept;
    std::vector<unsigned> passOf, sweptIn;
    unsigned pass = 0, paint = 0;
    bool afterSweeps = false;  // the pass in progress comes after the sweeps
    // Per slot drawn whole over pixels slots before it changed: those pixels (`box`) as they were
    // before it was drawn (`under`) and as it left them (`over`), kept at its draw numbered `at`
    // (drawCount counts every slot's draws). Where at its next draw the slots before it left
    // them as `under` again, `over` is put back in place of drawing it whole.
    struct Kept {
        PixelBox box;
        KeptPixels under, over;
        unsigned at = 0;
    };
    std::vector<Kept> kept;
    std::vector<unsigned> drawCount;
    // Per slot, 1 where a paint has nothing to decide for it: it watches nothing, no slot's
    // extent before it meets its, and it does not meet the sheet's ink.
    std::vector<unsigned char> plain;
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

class SheetCover {
public:
    // Draws the sheet of a paint of `v` on `dc` as it begins and decides which slots it draws
    // whole after it (none for a paint that draws everything anyway: one of a view not running,
    // after an erase, on a context that gathers nothing, or printing), marking them for a whole
    // redraw. A whole paint of a running view starts the slots' extents anew. The run keeping
    // of the paint is made after it (RunKeeping takes it), so that it takes the marks.
    SheetCover(CZentorvikView& v, CDC& dc);
    ~SheetCover();
    SheetCover(const SheetCover&) = delete;
    SheetCover& operator=(const SheetCover&) = delete;

    // Per slot, whether the paint draws it whole in every pass (it meets the sheet's ink);
    // nullptr where it draws none so.
    const unsigned char* Whole() const { return whole_; }
    int Count() const { return count_; }

    // A pass begins: a sweep, or after the sweeps the terminal pass or a lamp pass.
    void BeginPass(bool afterSweeps = false) {
        if (extents_ == nullptr) return;
        ++extents_->pass;
        extents_->afterSweeps = afterSweeps;
    }

    // Runs `draw` for slot `slot` on the paint's context: as after an erase where the paint
    // draws it whole, with where it draws gathered where the paint gathers.
    template <class Draw>
    void DrawSlot(int slot, Draw&& draw) {
        DrawSlotOf<true>(slot, draw);
    }
    // The same for the slots of a sweep, which draws nothing between them: a slot with nothing
    // to decide leaves the gathering into its extent on until the next slot's draw or EndSweep.
    template <class Draw>
    void DrawSweepSlot(int slot, Draw&& draw) {
        DrawSlotOf<false>(slot, draw);
    }
    void EndSweep() {
        if (drawn_ != nullptr) dc_.StopGathering();
    }

private:
    template <bool kStops, class Draw>
    void DrawSlotOf(int slot, Draw& draw) {
        if (plain_ == nullptr || plain_[slot] != 0) {
            if (drawn_ == nullptr) {
                draw();
                return;
            }
            // Nothing to decide for it: where it draws is gathered.
            dc_.GatherOnly(drawn_[slot]);
            draw();
            if constexpr (kStops) dc_.StopGathering();
            return;
        }
        if (Begin(slot))
            DrawWhole(draw);
        else
            draw();
        End(slot);
    }
    // A slot drawn whole (out of line, so that a profile shows what drawing them costs apart
    // from deciding which).
    template <class Draw>
    [[gnu::noinline]] static void DrawWhole(Draw& draw) {
        const DrawnWhole drawnWhole;
        draw();
    }
    // Where the symbols drawn whole over the sheet draw, erased and marked for a whole draw.
    [[gnu::noinline]] void EraseSheetWhole();
    // Before and after slot `slot` is drawn; Begin answers whether it is drawn whole.
    bool Begin(int slot);
    void End(int slot);
    // Where slots before slot `slot` changed pixels it meets in the pass in progress (empty
    // where none did); `late`: a slot drawn again after the sweeps met a change of the sweeps.
    PixelBox DrawnOver(int slot, bool& late) const;
    // Slot `slot` changed the pixels of `box` where it meets later symbols.
    void Changed(int slot, const PixelBox& box);
    void Decide(CZentorvikView& v);

    CZentorvikView& view_;
    CDC& dc_;
    DrawnExtents* extents_ = nullptr;  // where the paint gathers, else nullptr
    bool decides_ = false;             // it draws slots whole (it redraws only what changed)
    PixelBox* drawn_ = nullptr;                // extents_->drawn where the paint gathers
    const unsigned char* plain_ = nullptr;     // extents_->plain where it decides
    int watched_ = 0;                  // boxes the slot being drawn has watched
    bool keepsOver_ = false;           // the slot being drawn keeps what it leaves (DrawnExtents::kept)
    const unsigned char* whole_ = nullptr;
    int count_ = 0;
};
