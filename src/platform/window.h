// What a view asks of the window that hosts it, and what the window asks of the view.
// The Qt surface widget implements WindowHost; HeadlessWindow serves tests and the probe.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/dc.h"

class StatusBar {
public:
    virtual ~StatusBar() = default;
    virtual void SetPaneText(int pane, const std::string& text) = 0;  // Windows-1252 bytes
    virtual std::string GetPaneText(int pane) const = 0;
};

class MemoryStatusBar final : public StatusBar {
public:
    void SetPaneText(int pane, const std::string& text) override {
        if (pane >= 0 && pane < 3) panes_[pane] = text;
    }
    std::string GetPaneText(int pane) const override { return pane >= 0 && pane < 3 ? panes_[pane] : std::string(); }

private:
    std::string panes_[3];
};

// The main window as the views see it.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    virtual StatusBar* GetStatusBar() = 0;
};

// The smallest interval a window timer runs at, in milliseconds.
constexpr int kMinTimerInterval = 10;

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Invalidation is collected and carried out later by one paint (device units).
    virtual void InvalidateRect(const CRect& rect, bool erase) = 0;
    virtual void Invalidate(bool erase) = 0;
    // Carries out a pending paint at once.
    virtual void UpdateWindow() = 0;
    virtual CRect GetClientRect() const = 0;
    // One timer per id; a new interval replaces the old one; intervals below the minimum are raised.
    virtual void SetTimer(int id, int ms) = 0;
    virtual void KillTimer(int id) = 0;
    virtual CPoint GetScrollPosition() const = 0;
    virtual void SetScrollSizes(int width, int height) = 0;  // device units
    virtual void ScrollToPosition(CPoint pos) = 0;
    // A device context for drawing on the window outside a paint (exclusive-or feedback,
    // fills, colour picks): device units (origin 0), the whole client area as clip. What it
    // draws reaches the screen when it is released. Without a surface: one that draws nothing.
    virtual std::unique_ptr<CDC> GetClientDC();
};

// Key-and-button flags of the pointer handlers, with the framework's values.
enum : unsigned {
    MK_LBUTTON = 0x1,
    MK_RBUTTON = 0x2,
    MK_SHIFT = 0x4,
    MK_CONTROL = 0x8,
    MK_MBUTTON = 0x10,
};
// Key codes the view's key handler knows by name (letters and digits are their upper-case
// character codes).
enum : unsigned {
    VK_ESCAPE = 27,
    VK_DELETE = 46,
};
// Scroll codes of the scroll handlers, with the framework's values.
enum : unsigned {
    SB_LINEUP = 0,
    SB_LINEDOWN = 1,
    SB_PAGEUP = 2,
    SB_PAGEDOWN = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_BOTTOM = 7,
    SB_ENDSCROLL = 8,
};
// The pointer shape a client asks its window for.
enum class CursorShape {
    Default,  // the window's own (the arrow)
    Arrow,
    Cross,
    Zoom,  // the program's zoom cursor
};

// The window's side: a view receives these.
class WindowClient {
public:
    virtual ~WindowClient() = default;
    virtual void OnDraw(CDC& dc) = 0;
    virtual void OnEraseBkgnd(CDC& dc) { (void)dc; }
    virtual void OnTimer(int id) { (void)id; }
    // Pointer input: flags are MK_ bits, points are device units of the client area.
    virtual void OnLButtonDown(unsigned flags, CPoint point) { (void)flags; (void)point; }
    virtual void OnLButtonUp(unsigned flags, CPoint point) { (void)flags; (void)point; }
    virtual void OnLButtonDblClk(unsigned flags, CPoint point) { (void)flags; (void)point; }
    virtual void OnRButtonDown(unsigned flags, CPoint point) { (void)flags; (void)point; }
    virtual void OnMouseMove(unsigned flags, CPoint point) { (void)flags; (void)point; }
    // delta: signed wheel turn, 120 per notch. Answers true when the client used the turn
    // itself; otherwise the window scrolls.
    virtual bool OnMouseWheel(unsigned flags, short delta, CPoint point) {
        (void)flags;
        (void)delta;
        (void)point;
        return false;
    }
    // A key went down: key code (VK_ codes), repeat count, MK_SHIFT / MK_CONTROL bits.
    virtual void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
        (void)key;
        (void)repeat;
        (void)flags;
    }
    // The pointer shape over the window: inClient is true over the client area, false over
    // the window's scroll bars.
    virtual CursorShape OnSetCursor(bool inClient) {
        (void)inClient;
        return CursorShape::Default;
    }
    // A scroll bar was used (SB_ codes); called before the window scrolls.
    virtual void OnVScroll(unsigned code) { (void)code; }
    virtual void OnHScroll(unsigned code) { (void)code; }
};

// A window without a screen: collects invalidation and timers; PaintNow runs the view's
// paint on the device context it is given. Once a painter is set (the client and the device
// context it paints on), UpdateWindow carries out the pending paint at once, as a window
// does; without one the paint stays pending for PaintNow.
class HeadlessWindow final : public WindowHost {
public:
    explicit HeadlessWindow(CRect client = {0, 0, 1600, 1000}) : client_(client) {}
    void InvalidateRect(const CRect& rect, bool erase) override;
    void Invalidate(bool erase) override { InvalidateRect(client_, erase); }
    void UpdateWindow() override;
    // What UpdateWindow paints with: `beforeErase` (may be empty) runs before an erase, as
    // the caller of PaintNow would clear its surface. nullptr for either pointer: no painter.
    void SetPainter(WindowClient* client, CDC* dc, std::function<void()> beforeErase = {}) {
        painter_ = client;
        painterDC_ = dc;
        beforeErase_ = std::move(beforeErase);
    }
    CRect GetClientRect() const override { return client_; }
    void SetTimer(int id, int ms) override;
    void KillTimer(int id) override;
    CPoint GetScrollPosition() const override { return scroll_; }
    void SetScrollSizes(int width, int height) override { scrollW_ = width; scrollH_ = height; }
    void ScrollToPosition(CPoint pos) override { scroll_ = pos; }

    bool PaintPending() const { return pending_; }
    bool EraseRequested() const { return erase_; }
    CRect PendingRect() const { return region_; }
    // Runs the client's paint (erase first when asked) if anything is pending, with the
    // viewport origin at minus the scroll position and the clip at the invalid rectangle.
    bool PaintNow(WindowClient& client, CDC& dc);
    int TimerInterval(int id) const;  // 0 when not running
    int ScrollWidth() const { return scrollW_; }
    int ScrollHeight() const { return scrollH_; }

private:
    CRect client_;
    CPoint scroll_{};
    int scrollW_ = 0, scrollH_ = 0;
    bool pending_ = false;
    bool erase_ = false;
    CRect region_{};
    std::vector<std::pair<int, int>> timers_;
    WindowClient* painter_ = nullptr;
    CDC* painterDC_ = nullptr;
    std::function<void()> beforeErase_;
    bool painting_ = false;
};
