/*
 * Drives a schematic view without a display: the constructor ties document, window, status bar and
 * message box together, and a load, a start and a series of ticks follow. Message boxes are
 * recorded, and one that appears during a load or save becomes an exception. Each simulation step
 * runs the view's handler with a painter set, then paints what is still pending. Loading changes
 * the process's current directory, so relative paths are resolved against the folder remembered at
 * the start.
 */
#include "probe_view.h"

#include <unistd.h>

#include <climits>
#include <stdexcept>

#include "model/globals.h"
#include "platform/cp1252.h"

namespace zvsim {

namespace {
// Read once and kept, because after a Load the current directory is that of the schematic.
std::string StartFolder() {
    static const std::string folder = [] {
        char buf[PATH_MAX];
        return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
    }();
    return folder;
}
}  // namespace

std::string AbsolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    return StartFolder() + "/" + path;
}

ProbeView::ProbeView(CRect client) : window(client) {
    StartFolder();
    view.SetDocument(&doc);
    view.SetWindow(&window);
    view.m_pStatusBar = &status;
    g_bSplashShown = 1;  // a probe shows no splash
    boxes_.onShow = [this](const RecordingMessageBox::Shown& box) {
        if (onMessage) onMessage(cp1252::ToUtf8(box.text), box.caption);
    };
    msgbox::SetBackend(&boxes_);
}

ProbeView::~ProbeView() { msgbox::SetBackend(nullptr); }

void ProbeView::Load(const std::string& path) {
    const std::string absolute = AbsolutePath(path);
    const size_t slash = absolute.find_last_of('/');
    // For "/a.cad" the slash is at 0 and the folder must be "/", not an empty string.
    const std::string folder = absolute.substr(0, slash == 0 ? 1 : slash);
    if (::chdir(folder.c_str()) != 0) throw std::runtime_error("cannot enter the folder of " + path);
    // Boxes from earlier calls stay in the list, so this count is also the index of the first new
    // one.
    const size_t before = boxes_.Boxes().size();
    view.m_strPath = absolute.substr(slash + 1);
    g_bOpenWithoutDialog = 1;
    view.LoadSchematic();
    if (boxes_.Boxes().size() != before)
        throw std::runtime_error(path + ": " + cp1252::ToUtf8(boxes_.Boxes()[before].text));
}

void ProbeView::Save(const std::string& absolutePath) {
    const size_t before = boxes_.Boxes().size();
    view.m_strPath = absolutePath;
    if (!view.WriteSchematic() || boxes_.Boxes().size() != before)
        throw std::runtime_error(absolutePath + ": cannot be written");
}

void ProbeView::PaintPending(CDC& dc, const std::function<void()>& erase) {
    if (!window.PaintPending()) return;
    if (window.EraseRequested() && erase) erase();
    window.PaintNow(view, dc);
}

namespace {
// While it lives, the window's UpdateWindow paints the view on dc at once.
class Painter {
public:
    Painter(ProbeView& p, CDC& dc, const std::function<void()>& erase) : window_(p.window) {
        window_.SetPainter(&p.view, &dc, erase);
    }
    // Runs on an exception too, so the window keeps no pointer to a device context that may be
    // gone.
    ~Painter() { window_.SetPainter(nullptr, nullptr); }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

private:
    HeadlessWindow& window_;
};
}  // namespace

void ProbeView::Start(CDC& dc, const std::function<void()>& erase) {
    const Painter painter(*this, dc, erase);
    view.OnModeSimulate();
    PaintPending(dc, erase);
}

void ProbeView::Tick(CDC& dc, const std::function<void()>& erase) {
    const Painter painter(*this, dc, erase);
    view.OnTimer(1);
    PaintPending(dc, erase);
}

}  // namespace zvsim
