// The window of one view: a scrolling widget holding a persistent image the size of its
// viewport. Everything is drawn on that image through a QtDC; the widget's paint event only
// copies the image to the screen. Invalidation is collected and carried out by one deferred
// paint outside the paint event.
#pragma once

#include <QAbstractScrollArea>
#include <QCursor>
#include <QImage>
#include <QRegion>
#include <map>
#include <memory>

#include "platform/window.h"

class QTimer;
namespace platform {
class TextPlacements;
}

class SurfaceWidget : public QAbstractScrollArea, public WindowHost {
    Q_OBJECT
public:
    explicit SurfaceWidget(QWidget* parent = nullptr);
    ~SurfaceWidget() override;

    // The view drawn in this window; nullptr detaches it (nothing is called any more).
    void SetClient(WindowClient* client) { client_ = client; }
    WindowClient* Client() const { return client_; }

    // ---- WindowHost ----------------------------------------------------------------
    void InvalidateRect(const CRect& rect, bool erase) override;
    void Invalidate(bool erase) override;
    void UpdateWindow() override;
    CRect GetClientRect() const override;
    void SetTimer(int id, int ms) override;
    void KillTimer(int id) override;
    CPoint GetScrollPosition() const override;
    void SetScrollSizes(int width, int height) override;
    void ScrollToPosition(CPoint pos) override;
    // Not to be taken while a paint runs: the surface takes one device context at a time.
    std::unique_ptr<CDC> GetClientDC() override;

    // ---- inspection ------------------------------------------------------------------
    const QImage& Surface() const { return surface_; }
    // Where texts were drawn on the surface (run state of the surface: replaced with it).
    const platform::TextPlacements& TextPlaces() const { return *textPlaces_; }
    bool PaintPending() const { return pending_; }
    bool EraseRequested() const { return erase_; }
    const QRegion& PendingRegion() const { return region_; }
    int TimerInterval(int id) const;  // 0 when not running
    QSize ScrollSizes() const { return scrollSize_; }

    // What a tick of timer id does: calls the client's OnTimer unless the paint a previous
    // tick caused is still pending (ticks coalesce).
    void TimerTick(int id);

    // Gives the client area and the scroll bars the pointer shapes the client asks for
    // (OnSetCursor); runs at every pointer move and whenever the owner asks.
    void UpdateCursor();
    // The image of CursorShape::Zoom (set by the application; the arrow until then).
    static void SetZoomCursor(const QCursor& cursor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Pointer, wheel and key input go to the client (device units of the viewport).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The scroll bars' button releases end a scroll gesture (SB_ENDSCROLL to the client).
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Carries out the pending paint: erase (the client's handler, then white) when asked,
    // then the client's paint clipped to the invalid region, then a screen update.
    void PaintPendingNow();

private:
    void ResizeSurface();
    void UpdateScrollBars();
    void SchedulePaint();
    // A scroll-bar action (QAbstractSlider::SliderAction) as the client's scroll message.
    void ScrollAction(Qt::Orientation orientation, int action);
    void SendScroll(Qt::Orientation orientation, unsigned code);

    WindowClient* client_ = nullptr;
    QImage surface_;
    std::unique_ptr<platform::TextPlacements> textPlaces_;
    QRegion region_;
    bool pending_ = false;
    bool erase_ = false;
    bool scheduled_ = false;
    bool painting_ = false;
    QSize scrollSize_{0, 0};
    std::map<int, QTimer*> timers_;
    CursorShape clientCursor_ = CursorShape::Default;
    CursorShape barCursor_ = CursorShape::Default;
};
