#include "platform/qt/surface_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "platform/qt/qt_dc.h"
#include "platform/services.h"

namespace {

// A device context on the surface outside a paint; what it drew is shown when it goes.
class SurfaceClientDC final : public QtDC {
public:
    SurfaceClientDC(QImage& image, QWidget* screen) : QtDC(image), screen_(screen) {}
    ~SurfaceClientDC() override {
        if (screen_) screen_->update();
    }

private:
    QWidget* screen_;
};

}  // namespace

SurfaceWidget::SurfaceWidget(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setFocusPolicy(Qt::NoFocus);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    ResizeSurface();
}

SurfaceWidget::~SurfaceWidget() {
    client_ = nullptr;
    for (auto& [id, timer] : timers_) timer->stop();
}

// ---- invalidation and the deferred paint ---------------------------------------------------

void SurfaceWidget::InvalidateRect(const CRect& rect, bool erase) {
    CRect r = rect;
    r.Normalize();
    QRect q = QRect(r.left, r.top, r.Width(), r.Height()).intersected(surface_.rect());
    // Nothing on screen to repaint: no paint, as with an empty update region.
    if (q.isEmpty()) return;
    region_ += q;
    pending_ = true;
    erase_ = erase_ || erase;
    SchedulePaint();
}

void SurfaceWidget::Invalidate(bool erase) { InvalidateRect(GetClientRect(), erase); }

void SurfaceWidget::SchedulePaint() {
    if (scheduled_) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            scheduled_ = false;
            PaintPendingNow();
        },
        Qt::QueuedConnection);
}

void SurfaceWidget::UpdateWindow() { PaintPendingNow(); }

void SurfaceWidget::PaintPendingNow() {
    if (!pending_ || painting_) return;
    QRegion region = region_;
    bool erase = erase_;
    region_ = QRegion();
    pending_ = false;
    erase_ = false;
    if (!client_ || surface_.isNull() || region.isEmpty()) return;

    painting_ = true;
    {
        // Message boxes asked for during the paint are shown when this scope ends.
        PaintScope scope;
        QtDC dc(surface_, region);
        if (erase) {
            client_->OnEraseBkgnd(dc);
            dc.SetViewportOrg(0, 0);
            for (const QRect& r : region) dc.FillSolidRect(r.x(), r.y(), r.width(), r.height(), 0xFFFFFF);
        }
        CPoint scroll = GetScrollPosition();
        dc.SetViewportOrg(-scroll.x, -scroll.y);
        if (client_) client_->OnDraw(dc);
        viewport()->update(region);
        painting_ = false;
    }
    // A paint asked for while this one ran goes through the queue as usual.
    if (pending_) SchedulePaint();
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    for (const QRect& r : event->region()) {
        QRect in = r.intersected(surface_.rect());
        if (!in.isEmpty()) p.drawImage(in.topLeft(), surface_, in);
        // Beyond the surface (only while a resize is on its way): white.
        for (const QRect& out : QRegion(r).subtracted(QRegion(surface_.rect())))
            p.fillRect(out, Qt::white);
    }
}

std::unique_ptr<CDC> SurfaceWidget::GetClientDC() {
    return std::make_unique<SurfaceClientDC>(surface_, viewport());
}

CRect SurfaceWidget::GetClientRect() const {
    QSize s = viewport()->size();
    return {0, 0, s.width(), s.height()};
}

// ---- size and scrolling ----------------------------------------------------------------------

void SurfaceWidget::ResizeSurface() {
    QSize s = viewport()->size().expandedTo(QSize(1, 1));
    if (surface_.size() == s) return;
    surface_ = QImage(s, QImage::Format_RGB32);
    surface_.fill(Qt::white);
    region_ = QRegion();
    Invalidate(true);
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    ResizeSurface();
}

void SurfaceWidget::UpdateScrollBars() {
    QSize view = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setRange(0, std::max(0, scrollSize_.width() - view.width()));
    h->setPageStep(std::max(1, view.width()));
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

void SurfaceWidget::ScrollToPosition(CPoint pos) {
    // Moving the bars calls scrollContentsBy, which invalidates.
    horizontalScrollBar()->setValue(pos.x);
    verticalScrollBar()->setValue(pos.y);
}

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

CPoint PointOf(const QPointF& p) { return {static_cast<int>(p.x()), static_cast<int>(p.y())}; }

}  // namespace

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    if (!client_) return;
    const unsigned flags = KeyFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton) client_->OnLButtonDown(flags, PointOf(event->position()));
    else if (event->button() == Qt::RightButton) client_->OnRButtonDown(flags, PointOf(event->position()));
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (client_ && event->button() == Qt::LeftButton)
        client_->OnLButtonUp(KeyFlags(event->buttons(), event->modifiers()), PointOf(event->position()));
}

void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!client_) return;
    const unsigned flags = KeyFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton) client_->OnLButtonDblClk(flags, PointOf(event->position()));
    else if (event->button() == Qt::RightButton) client_->OnRButtonDown(flags, PointOf(event->position()));
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    if (client_) client_->OnMouseMove(KeyFlags(event->buttons(), event->modifiers()), PointOf(event->position()));
}

void SurfaceWidget::wheelEvent(QWheelEvent* event) {
    const int d = std::clamp(event->angleDelta().y(), -32768, 32767);
    if (client_ && client_->OnMouseWheel(KeyFlags(event->buttons(), event->modifiers()), static_cast<short>(d),
                                         PointOf(event->position()))) {
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void SurfaceWidget::keyPressEvent(QKeyEvent* event) {
    if (client_) {
        unsigned key = 0;
        const int k = event->key();
        if (k == Qt::Key_Escape) key = VK_ESCAPE;
        else if (k == Qt::Key_Delete) key = VK_DELETE;
        else if (k >= 0x20 && k <= 0x7E) key = static_cast<unsigned>(k);  // letters, digits: their codes
        if (key != 0)
            client_->OnKeyDown(key, event->isAutoRepeat() ? 2u : 1u, KeyFlags(Qt::NoButton, event->modifiers()));
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// ---- timers ------------------------------------------------------------------------------------

void SurfaceWidget::SetTimer(int id, int ms) {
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
    it->second->deleteLater();
    timers_.erase(it);
}

int SurfaceWidget::TimerInterval(int id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second->isActive() ? it->second->interval() : 0;
}

void SurfaceWidget::TimerTick(int id) {
    if (pending_ || !client_) return;
    client_->OnTimer(id);
}
