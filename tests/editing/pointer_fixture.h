// A view, its document and a window without a screen, driven through the pointer handlers.
// The window's client device context logs what the exclusive-or feedback draws.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/doc.h"
#include "model/globals.h"
#include "model/shared_signals.h"
#include "model/view.h"
#include "platform/services.h"
#include "platform/window.h"

namespace pointertest {

// One logged primitive, with the pen and raster mode in force when it was drawn. A fill has only a
// start point, so both coordinate pairs hold it: a fill at (30, 40) is logged as 30, 40, 30, 40.
struct FeedbackOp {
    std::string shape;  // "line", "rectangle", "ellipse", "fill"
    int x1, y1, x2, y2;
    CPen pen;
    int rop;
};

// Logs the primitives drawn on it; pixel reads answer `read`.
class LogDC final : public CDCState {
public:
    // Keeps a reference to the caller's vector, which must outlive this context; the pixel colour
    // is copied.
    LogDC(std::vector<FeedbackOp>& log, COLORREF read) : log_(log), read_(read) {}
    // Logs the segment from the current position, then advances it, so chained calls join up: from
    // (10, 10), lines to (50, 10) and (50, 40) log 10,10,50,10 and 50,10,50,40.
    void LineTo(int x, int y) override {
        log_.push_back({"line", cur_.x, cur_.y, x, y, pen_, rop_});
        cur_ = {x, y};
    }
    void Rectangle(int x1, int y1, int x2, int y2) override { log_.push_back({"rectangle", x1, y1, x2, y2, pen_, rop_}); }
    void Ellipse(int x1, int y1, int x2, int y2) override { log_.push_back({"ellipse", x1, y1, x2, y2, pen_, rop_}); }
    // The empty overrides from here on leave no entry, so a test cannot conclude from the log that
    // none of these were called.
    void Arc(int, int, int, int, int, int, int, int) override {}
    void Chord(int, int, int, int, int, int, int, int) override {}
    void Polygon(const CPoint*, int) override {}
    void FillSolidRect(int, int, int, int, COLORREF) override {}
    COLORREF SetPixel(int, int, COLORREF c) override { return c; }
    COLORREF GetPixel(int, int) const override { return read_; }
    void FloodFillSurface(int x, int y, COLORREF) override { log_.push_back({"fill", x, y, x, y, pen_, rop_}); }
    void TextOut(int, int, std::string_view) override {}
    void StretchImage(int, int, int, int, const PixelImage&, int, int, int, int) override {}
    CRect GetClipBox() const override { return {0, 0, 1600, 1000}; }

private:
    std::vector<FeedbackOp>& log_;
    COLORREF read_;
};

class FeedbackWindow final : public WindowHost {
public:
    void InvalidateRect(const CRect& rect, bool erase) override { inner.InvalidateRect(rect, erase); }
    void Invalidate(bool erase) override { inner.Invalidate(erase); }
    void UpdateWindow() override {}
    CRect GetClientRect() const override { return inner.GetClientRect(); }
    void SetTimer(int id, int ms) override { inner.SetTimer(id, ms); }
    void KillTimer(int id) override { inner.KillTimer(id); }
    CPoint GetScrollPosition() const override { return inner.GetScrollPosition(); }
    void SetScrollSizes(int w, int h) override { inner.SetScrollSizes(w, h); }
    void ScrollToPosition(CPoint p) override { inner.ScrollToPosition(p); }
    // Every call builds a new context, but all append to the same `ops`, so entries accumulate
    // until a test clears them. A change to `pixel` reaches only contexts obtained afterwards.
    std::unique_ptr<CDC> GetClientDC() override { return std::make_unique<LogDC>(ops, pixel); }

    HeadlessWindow inner{CRect{0, 0, 800, 600}};
    std::vector<FeedbackOp> ops;
    COLORREF pixel = RGB(255, 255, 255);
};

// Globals outlive a test, so the fixture runs this both before and after each one. Only the
// globals listed here are reset; a test that depends on another one, such as g_nEditType, must set
// it itself.
inline void ResetPointerGlobals() {
    g_nCurrentTool = 0;
    g_nToolVariant = 0;
    g_bComponentPicked = 0;
    g_nSelectedCount = 0;
    g_bColouredWire = 0;
    g_nLineSize = 0;
    g_bAllFilesMode = 0;
    g_nBitmapSlot = 0;
    g_nEditNet1 = g_nEditOrientation = g_nEditLineSize = g_bEditShowName = g_bEditShowFunction = 0;
    g_nEditParam7 = g_nEditParam8 = 0;
    g_strNewText.clear();
    for (int k = 0; k < kSharedSignalCount; ++k) {
        g_strSharedName[static_cast<size_t>(k)].clear();
        g_nSharedState[static_cast<size_t>(k)] = 0;
    }
}

class PointerFixture : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it before using the view, which has no
    // document or window until then.
    void SetUp() override {
        ResetPointerGlobals();
        view.SetDocument(&doc);
        view.SetWindow(&window);
        view.m_pStatusBar = &bar;
        doc.m_dZoom = 2.0;
        msgbox::SetBackend(&boxes);
    }
    // The shared signals are released while the view and their names still exist; the reset then
    // clears those names. The message box backend is detached because `boxes` dies with the
    // fixture.
    void TearDown() override {
        ReleaseSharedSignals(&view);
        msgbox::SetBackend(nullptr);
        ResetPointerGlobals();
    }

    // Client points in device units.
    void Move(int x, int y, unsigned flags = 0) { view.OnMouseMove(flags, CPoint{x, y}); }
    void Press(int x, int y, unsigned flags = MK_LBUTTON) { view.OnLButtonDown(flags, CPoint{x, y}); }
    void Release(int x, int y) { view.OnLButtonUp(0, CPoint{x, y}); }
    void Click(int x, int y) {
        Move(x, y);
        Press(x, y);
        Release(x, y);
    }
    // The pointer jumps straight to the end in a single move with the button held; no points
    // between are reported.
    void Drag(int x1, int y1, int x2, int y2) {
        Move(x1, y1);
        Press(x1, y1);
        Move(x2, y2, MK_LBUTTON);
        Release(x2, y2);
    }
    // The same in model units at the document's zoom.
    int D(int model) const { return static_cast<int>(model * doc.m_dZoom); }
    void ClickModel(int mx, int my) { Click(D(mx), D(my)); }
    void DragModel(int x1, int y1, int x2, int y2) { Drag(D(x1), D(y1), D(x2), D(y2)); }
    // Leaves the tool selected afterwards and does not touch g_nToolVariant, which a test sets
    // beforehand if it needs one.
    void PlaceModel(int tool, int mx, int my) {
        g_nCurrentTool = tool;
        ClickModel(mx, my);
    }
    void DrawModel(int tool, int x1, int y1, int x2, int y2) {
        g_nCurrentTool = tool;
        DragModel(x1, y1, x2, y2);
    }

    // Declared before the view so that it is destroyed after it, since the view is handed its
    // address.
    CZentorvikDoc doc;
    CZentorvikView view;
    FeedbackWindow window;
    MemoryStatusBar bar;
    RecordingMessageBox boxes;
};

}  // namespace pointertest
