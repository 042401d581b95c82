/*
 * Gives a client view a window: invalid rectangles gather in one region, a queued call hands that
 * region to the client to draw on the kept image, and the widget's own paint event copies the
 * result out. Pointer, wheel, key and scroll bar events become calls on the client. The pending
 * and painting flags tie this together, so a request made in the middle of a paint leads to
 * another paint, not a nested one. A new viewport size replaces the image, forgets its texts and
 * asks for a full erase and redraw.
 */
#include "platform/qt/surface_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <new>

#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_text_mask.h"
#include "platform/services.h"

namespace {

// A device context on the surface outside a paint; what it drew is shown when it goes.
class SurfaceClientDC final : public QtDC {
public:
    // Shares the surface's text places with the paints, so a text drawn here is recognised when a
    // later paint draws it again.
    SurfaceClientDC(QImage& image, platform::TextPlacements& places, QWidget* screen)
        : QtDC(image, QRegion(image.rect()), &places), screen_(screen) {}
    ~SurfaceClientDC() override {
        if (screen_) screen_->update();
    }

private:
    QWidget* screen_;
};

}  // namespace

SurfaceWidget::SurfaceWidget(QWidget* parent)
    : QAbstractScrollArea(parent), textPlaces_(std::make_unique<platform::TextPlacements>()) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Qt then clears nothing before paintEvent, which must cover each exposed pixel itself, with
    // the image or with white.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    // Keys have to arrive at this widget, where keyPressEvent handles them, so the viewport takes
    // no focus.
    viewport()->setFocusPolicy(Qt::NoFocus);
    // Without tracking, moves arrive only while a button is held, and the pointer shape would not
    // follow the mouse.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        const Qt::Orientation o = bar->orientation();
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, o](int action) { ScrollAction(o, action); });
        // The end of a thumb drag: its position, then the end of the gesture.
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, o] {
            SendScroll(o, SB_THUMBPOSITION);
            SendScroll(o, SB_ENDSCROLL);
        });
        bar->installEventFilter(this);
    }
    ResizeSurface();
}

SurfaceWidget::~SurfaceWidget() {
    // Detached first, so that nothing during the teardown calls the client. The timers are
    // children of this widget and are deleted by its base class.
    client_ = nullptr;
    for (auto& [id, timer] : timers_) timer->stop();
}

// ---- invalidation and the deferred paint ---------------------------------------------------

void SurfaceWidget::InvalidateRect(const CRect& rect, bool erase) {
    CRect r = rect;
    r.Normalize();
    // Clips to the surface: on a 200 x 100 surface, left -10, top 90, right 50, bottom 120 becomes
    // x 0, y 90, 50 wide, 10 high.
    QRect q = QRect(r.left, r.top, r.Width(), r.Height()).intersected(surface_.rect());
    // Nothing on screen to repaint: no paint, as with an empty update region.
    if (q.isEmpty()) return;
    region_ += q;
    pending_ = true;
    // One request with erase is enough to erase the whole collected region, including parts
    // invalidated without it.
    erase_ = erase_ || erase;
    SchedulePaint();
}

void SurfaceWidget::Invalidate(bool erase) { InvalidateRect(GetClientRect(), erase); }

void SurfaceWidget::SchedulePaint() {
    // At most one call waits in the queue, however many rectangles come in before it runs.
    if (scheduled_) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before painting, so that the paint can queue a successor. If UpdateWindow
            // has painted meanwhile, this call finds nothing pending and returns.
            scheduled_ = false;
            PaintPendingNow();
        },
        Qt::QueuedConnection);
}

void SurfaceWidget::UpdateWindow() { PaintPendingNow(); }

void SurfaceWidget::PaintPendingNow() {
    if (!pending_ || painting_) return;
    // The request is taken over and reset before any drawing, so what the client invalidates while
    // drawing counts as a new request and is not wiped at the end.
    QRegion region = region_;
    bool erase = erase_;
    region_ = QRegion();
    pending_ = false;
    erase_ = false;
    // Without a client the request is used up, not kept: a client attached later is drawn only
    // after a new invalidation.
    if (!client_ || surface_.isNull() || region.isEmpty()) return;

    painting_ = true;
    {
        // Message boxes asked for during the paint are shown when this scope ends.
        PaintScope scope;
        // A paint that runs out of memory ends there: what it drew so far is shown, the
        // shortage is reported after the paint and the next paint runs as usual.
        try {
            QtDC dc(surface_, region, textPlaces_.get());
            if (erase) {
                client_->OnEraseBkgnd(dc);
                // The client's handler may have moved the origin, while the region's rectangles
                // are in device units. White goes on last, so OnDraw starts from white whatever
                // the handler drew.
                dc.SetViewportOrg(0, 0);
                for (const QRect& r : region) dc.FillSolidRect(r.x(), r.y(), r.width(), r.height(), 0xFFFFFF);
            }
            CPoint scroll = GetScrollPosition();
            // Scrolled down by 300, the client's point y = 320 lands at y = 20 of the surface.
            dc.SetViewportOrg(-scroll.x, -scroll.y);
            // Tested again because the erase handler may have detached the client.
            if (client_) client_->OnDraw(dc);
        } catch (const std::bad_alloc&) {
            msgbox::Show(kMsgOutOfMemory);
        }
        viewport()->update(region);
        // Reset inside the scope, so that a paint requested while a message box is up at the
        // scope's end is not turned away.
        painting_ = false;
    }
    // A paint asked for while this one ran goes through the queue as usual.
    if (pending_) SchedulePaint();
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    for (const QRect& r : event->region()) {
        // Image and viewport share their origin, so one rectangle serves as source and target.
        // With a surface 200 wide and 300 exposed, columns 0 to 199 are copied and the rest turns
        // white.
        QRect in = r.intersected(surface_.rect());
        if (!in.isEmpty()) p.drawImage(in.topLeft(), surface_, in);
        // Beyond the surface (only while a resize is on its way): white.
        for (const QRect& out : QRegion(r).subtracted(QRegion(surface_.rect())))
            p.fillRect(out, Qt::white);
    }
}

// The caller owns the context and must destroy it before this widget, because its destructor calls
// the viewport.
std::unique_ptr<CDC> SurfaceWidget::GetClientDC() {
    return std::make_unique<SurfaceClientDC>(surface_, *textPlaces_, viewport());
}

CRect SurfaceWidget::GetClientRect() const {
    QSize s = viewport()->size();
    return {0, 0, s.width(), s.height()};
}

// ---- size and scrolling ----------------------------------------------------------------------

void SurfaceWidget::ResizeSurface() {
    // An image without width or height would be null; one pixel keeps the surface drawable when
    // the viewport is empty.
    QSize s = viewport()->size().expandedTo(QSize(1, 1));
    // At an unchanged size the drawn content and its remembered texts stay.
    if (surface_.size() == s) return;
    // The texts of the surface go with it.
    textPlaces_->Clear();
    surface_ = QImage(s, QImage::Format_RGB32);
    surface_.fill(Qt::white);
    // The collected region was clipped to the old size; the full invalidation below replaces it.
    region_ = QRegion();
    Invalidate(true);
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Bars go first: a new range can show or hide a bar and so change the viewport size that
    // ResizeSurface reads.
    UpdateScrollBars();
    ResizeSurface();
}

void SurfaceWidget::UpdateScrollBars() {
    QSize view = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // Content 1000 wide in a view of 300 gives positions 0 to 700, a page of 300 and a step of 10.
    // Content that fits gives a maximum of 0.
    h->setRange(0, std::max(0, scrollSize_.width() - view.width()));
    h->setPageStep(std::max(1, view.width()));
    // Content under 100 wide would divide to a step of 0, hence the lower bound of 1.
    h->setSingleStep(std::max(1, scrollSize_.width() / 100));
    v->setRange(0, std::max(0, scrollSize_.height() - view.height()));
    v->setPageStep(std::max(1, view.height()));
    v->setSingleStep(std::max(1, scrollSize_.height() / 100));
}

void SurfaceWidget::SetScrollSizes(int width, int height) {
    scrollSize_ = QSize(std::max(0, width), std::max(0, height));
    UpdateScrollBars();
}

CPoint SurfaceWidget::GetScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// The bars clamp the position to their range, so the scroll sizes must be set beforehand. An
// unchanged position causes no repaint, and the client gets no scroll message.
void SurfaceWidget::ScrollToPosition(CPoint pos) {
    // Moving the bars calls scrollContentsBy, which invalidates.
    horizontalScrollBar()->setValue(pos.x);
    verticalScrollBar()->setValue(pos.y);
}

// Nothing is shifted on the surface: a scroll redraws all of it, and moves of both bars before the
// queued paint merge into one.
void SurfaceWidget::scrollContentsBy(int, int) { Invalidate(true); }

// ---- input -------------------------------------------------------------------------------------

namespace {

unsigned KeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    unsigned f = 0;
    if (buttons & Qt::LeftButton) f |= MK_LBUTTON;
    if (buttons & Qt::RightButton) f |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) f |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier) f |= MK_SHIFT;
    if (mods & Qt::ControlModifier) f |= MK_CONTROL;
    return f;
}

// Cuts fractions towards zero: 10.7 becomes 10.
CPoint PointOf(const QPointF& p) { return {static_cast<int>(p.x()), static_cast<int>(p.y())}; }

}  // namespace

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    if (!client_) return;
    const unsigned flags = KeyFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton) client_->OnLButtonDown(flags, PointOf(event->position()));
    else if (event->button() == Qt::RightButton) client_->OnRButtonDown(flags, PointOf(event->position()));
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Qt's buttons() no longer holds the button just released, so MK_LBUTTON is absent from these
    // flags.
    if (client_ && event->button() == Qt::LeftButton)
        client_->OnLButtonUp(KeyFlags(event->buttons(), event->modifiers()), PointOf(event->position()));
}

void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!client_) return;
    const unsigned flags = KeyFlags(event->buttons(), event->modifiers());
    // Qt reports the second press of a double click here instead of as a press. The right button
    // has no double click for the client, so its second press is passed on as an ordinary one.
    if (event->button() == Qt::LeftButton) client_->OnLButtonDblClk(flags, PointOf(event->position()));
    else if (event->button() == Qt::RightButton) client_->OnRButtonDown(flags, PointOf(event->position()));
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    if (client_) client_->OnMouseMove(KeyFlags(event->buttons(), event->modifiers()), PointOf(event->position()));
    // After the client has seen the move, so that the shape reflects its new state.
    UpdateCursor();
}

void SurfaceWidget::wheelEvent(QWheelEvent* event) {
    // Keeps the cast to short from wrapping: 40000 becomes 32767, where the bare cast would give
    // -25536.
    const int d = std::clamp(event->angleDelta().y(), -32768, 32767);
    if (client_ && client_->OnMouseWheel(KeyFlags(event->buttons(), event->modifiers()), static_cast<short>(d),
                                         PointOf(event->position()))) {
        event->accept();
        return;
    }
    // A wheel turn the client declines scrolls the bars in the usual way.
    QAbstractScrollArea::wheelEvent(event);
}

namespace {

// The key code the view knows a key by. Letters, digits and the space bar are their own
// upper-case character codes; other characters have none (the full stop's character code is
// the Delete key's).
unsigned VirtualKeyOf(int k) {
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z) || k == Qt::Key_Space)
        return static_cast<unsigned>(k);
    // F1 gives 112 and F24 gives 135.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112u + static_cast<unsigned>(k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return VK_DELETE;
    // 0 means no code; keyPressEvent then leaves the client out.
    default: return 0;
    }
}

}  // namespace

void SurfaceWidget::keyPressEvent(QKeyEvent* event) {
    if (client_) {
        const unsigned key = VirtualKeyOf(event->key());
        // The count only tells a first press (1) from an automatic repeat (2); it is not a number
        // of repeats.
        if (key != 0)
            client_->OnKeyDown(key, event->isAutoRepeat() ? 2u : 1u, KeyFlags(Qt::NoButton, event->modifiers()));
    }
    // Runs even when the client has had the key. The base class turns arrow and page keys into bar
    // actions, which reach the client again as scroll messages through ScrollAction.
    QAbstractScrollArea::keyPressEvent(event);
    // Pressing Shift or Control alone may change the shape without a pointer move.
    UpdateCursor();
}

// ---- scroll bars and cursor ---------------------------------------------------------------------

void SurfaceWidget::ScrollAction(Qt::Orientation orientation, int action) {
    // Qt announces an action before the bar's value changes, so a client reading GetScrollPosition
    // in its scroll handler still gets the old position. Both directions use the same codes:
    // SB_LINEDOWN on the horizontal bar means right.
    const QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: SendScroll(orientation, SB_LINEDOWN); break;
    case QAbstractSlider::SliderSingleStepSub: SendScroll(orientation, SB_LINEUP); break;
    case QAbstractSlider::SliderPageStepAdd: SendScroll(orientation, SB_PAGEDOWN); break;
    case QAbstractSlider::SliderPageStepSub: SendScroll(orientation, SB_PAGEUP); break;
    case QAbstractSlider::SliderToMinimum: SendScroll(orientation, SB_TOP); break;
    case QAbstractSlider::SliderToMaximum: SendScroll(orientation, SB_BOTTOM); break;
    case QAbstractSlider::SliderMove:
        // Only a drag of the thumb is tracking; the wheel moves the bar too, unannounced.
        if (bar->isSliderDown()) SendScroll(orientation, SB_THUMBTRACK);
        break;
    default: break;
    }
}

void SurfaceWidget::SendScroll(Qt::Orientation orientation, unsigned code) {
    if (!client_) return;
    if (orientation == Qt::Horizontal)
        client_->OnHScroll(code);
    else
        client_->OnVScroll(code);
}

bool SurfaceWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // The filter sees the release before the bar does, so after a thumb drag the slider still
        // counts as down and SB_ENDSCROLL is not sent twice. Releases on the arrows or the track
        // are announced here.
        auto* bar = qobject_cast<QScrollBar*>(watched);
        // The thumb's release is announced by the bar itself.
        if (bar && !bar->isSliderDown() && (bar == horizontalScrollBar() || bar == verticalScrollBar()))
            SendScroll(bar->orientation(), SB_ENDSCROLL);
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

namespace {

QCursor& ZoomCursorImage() {
    // One image for all widgets, made at first use because a QCursor needs the application object
    // to exist.
    static QCursor cursor(Qt::ArrowCursor);
    return cursor;
}

void ApplyCursor(QWidget* w, CursorShape shape) {
    switch (shape) {
    case CursorShape::Default: w->unsetCursor(); break;
    case CursorShape::Arrow: w->setCursor(Qt::ArrowCursor); break;
    case CursorShape::Cross: w->setCursor(Qt::CrossCursor); break;
    case CursorShape::Zoom: w->setCursor(ZoomCursorImage()); break;
    }
}

}  // namespace

// A widget already showing the zoom shape keeps its old image until its shape changes, as
// UpdateCursor compares shapes only.
void SurfaceWidget::SetZoomCursor(const QCursor& cursor) { ZoomCursorImage() = cursor; }

void SurfaceWidget::UpdateCursor() {
    const CursorShape inClient = client_ ? client_->OnSetCursor(true) : CursorShape::Default;
    const CursorShape onBars = client_ ? client_->OnSetCursor(false) : CursorShape::Default;
    // Set only on a change, since this runs at every pointer move.
    if (inClient != clientCursor_) {
        clientCursor_ = inClient;
        ApplyCursor(viewport(), inClient);
    }
    if (onBars != barCursor_) {
        barCursor_ = onBars;
        ApplyCursor(horizontalScrollBar(), onBars);
        ApplyCursor(verticalScrollBar(), onBars);
    }
}

// ---- timers ------------------------------------------------------------------------------------

void SurfaceWidget::SetTimer(int id, int ms) {
    // Setting a running id again restarts the same QTimer with the new interval, so its timeout is
    // never connected twice.
    QTimer*& t = timers_[id];
    if (!t) {
        t = new QTimer(this);
        connect(t, &QTimer::timeout, this, [this, id] { TimerTick(id); });
    }
    t->start(std::max(ms, kMinTimerInterval));
}

void SurfaceWidget::KillTimer(int id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second->stop();
    // The client may kill a timer from within its own OnTimer, while that QTimer is still
    // emitting; deleting it at once would pull it away under the signal.
    it->second->deleteLater();
    timers_.erase(it);
}

int SurfaceWidget::TimerInterval(int id) const {
    auto it = timers_.find(id);
    // Gives the interval after the lower bound was applied, which may be more than SetTimer was
    // asked for.
    return it != timers_.end() && it->second->isActive() ? it->second->interval() : 0;
}

void SurfaceWidget::TimerTick(int id) {
    // A skipped tick is dropped, not made up for; the next one comes a full interval later.
    if (pending_ || !client_) return;
    client_->OnTimer(id);
}
