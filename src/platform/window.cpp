#include "platform/window.h"

#include <algorithm>

#include "platform/null_dc.h"
#include "platform/services.h"

std::unique_ptr<CDC> WindowHost::GetClientDC() { return std::make_unique<NullDC>(GetClientRect()); }

void HeadlessWindow::InvalidateRect(const CRect& rect, bool erase) {
    CRect r = rect;
    r.Normalize();
    if (!pending_) {
        region_ = r;
    } else {
        region_.left = std::min(region_.left, r.left);
        region_.top = std::min(region_.top, r.top);
        region_.right = std::max(region_.right, r.right);
        region_.bottom = std::max(region_.bottom, r.bottom);
    }
    pending_ = true;
    erase_ = erase_ || erase;
}

void HeadlessWindow::SetTimer(int id, int ms) {
    ms = std::max(ms, kMinTimerInterval);
    for (auto& t : timers_)
        if (t.first == id) {
            t.second = ms;
            return;
        }
    timers_.push_back({id, ms});
}

void HeadlessWindow::KillTimer(int id) {
    std::erase_if(timers_, [id](const auto& t) { return t.first == id; });
}

int HeadlessWindow::TimerInterval(int id) const {
    for (const auto& t : timers_)
        if (t.first == id) return t.second;
    return 0;
}

bool HeadlessWindow::PaintNow(WindowClient& client, CDC& dc) {
    if (!pending_) return false;
    bool erase = erase_;
    pending_ = false;
    erase_ = false;
    dc.SetViewportOrg(-scroll_.x, -scroll_.y);
    PaintScope scope;
    if (erase) client.OnEraseBkgnd(dc);
    client.OnDraw(dc);
    return true;
}

void HeadlessWindow::UpdateWindow() {
    // A paint in progress is not entered again; its invalidation waits, as on a screen.
    if (!pending_ || painting_ || painter_ == nullptr || painterDC_ == nullptr) return;
    struct Painting {
        bool& flag;
        explicit Painting(bool& f) : flag(f) { flag = true; }
        ~Painting() { flag = false; }
    } painting(painting_);
    if (erase_ && beforeErase_) beforeErase_();
    PaintNow(*painter_, *painterDC_);
}
