// Small helpers of the Qt tests.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace qttest {

// Back to the headless services after a test that started the application, which installed
// the Qt ones.
inline void ForgetAppServices() {
    msgbox::SetBackend(nullptr);
    services::SetProfile(nullptr);
    services::SetClipboard(nullptr);
    services::SetBeep(nullptr);
    services::SetTextMeasure(nullptr);
}

inline QImage WhiteImage(int w, int h) {
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(Qt::white);
    return im;
}

// Bounding box of the pixels for which ink(rgb) holds; empty when none.
inline QRect InkBox(const QImage& im, const std::function<bool(QRgb)>& ink) {
    QRect box;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (ink(im.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}
inline QRect NonWhiteBox(const QImage& im) {
    return InkBox(im, [](QRgb c) { return (c & 0xFFFFFF) != 0xFFFFFF; });
}
// Text ink: clearly dark pixels, so faint antialiasing fringes do not count.
inline QRect DarkBox(const QImage& im) {
    return InkBox(im, [](QRgb c) { return qGray(c) < 128; });
}

// ---- waiting on the program ----------------------------------------------------------------------
//
// A test waits for what the program does (a paint done, a window gone, a timer's tick), never
// for a time: a slow or busy machine takes longer to get there, and the verdict is the same.
// The one time bound, kHangMs, only ends a test whose program is broken (what it waits for never
// comes), long after the slowest machine would have got there; no verdict of a working program
// depends on it.

inline constexpr int kHangMs = 300000;

// Runs the event loop until done() holds; false only when it still does not after kHangMs.
inline bool SpinUntil(const std::function<bool()>& done) {
    QElapsedTimer hang;
    hang.start();
    while (!done()) {
        if (hang.elapsed() > kHangMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
// Runs the event loop until it finds nothing to do: every event posted meanwhile, every event of
// the window system and every timer that is due has been handled (a timer due later is not
// waited for). What a test checks after it does not hang on how fast the machine is.
inline void SpinUntilIdle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QElapsedTimer hang;
    hang.start();
    for (;;) {
        QCoreApplication::sendPostedEvents();
        const bool handled = dispatcher->processEvents(QEventLoop::AllEvents);
        if (!handled || hang.elapsed() > kHangMs) return;
    }
}
// Runs the event loop for ms milliseconds, for a walk whose next step is "time passes": no
// verdict waits on what the time brings (a busy machine brings less in it).
inline void Spin(int ms) {
    QElapsedTimer t;
    t.start();
    do QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    while (t.elapsed() < ms);
}

// ---- modal windows ------------------------------------------------------------------------------
//
// A test answers a modal window from a poller that the window's own event loop runs: a
// ModalWait names the window it waits for by its class (or its object name) and answers that
// window only, once. The wait ends with its scope: a window that did not come up by then fails
// the test, naming it, and nothing of the wait is left for the next test. A window that stays
// in front for kModalPatienceMs with nothing answering it fails the test and is closed
// (WindowWatch, installed by the test program's main()), so no test waits for ever. An
// answer may itself wait on the program (a test's SpinUntil inside it), so the patience is the
// hang bound above: it ends a test nothing answers, never one whose machine is slow.

inline constexpr int kModalPatienceMs = kHangMs;

// Whether w is a window of `kind`: of that class or one derived from it, or of that object name.
inline bool IsKind(const QObject* w, const std::string& kind) {
    return w->inherits(kind.c_str()) || w->objectName() == QString::fromStdString(kind);
}

// A window as a failure names it: its class, object name and title (and a message box's text).
inline std::string Describe(const QWidget* w) {
    std::string text = w->metaObject()->className();
    if (!w->objectName().isEmpty()) text += " \"" + w->objectName().toStdString() + "\"";
    if (!w->windowTitle().isEmpty()) text += " titled \"" + w->windowTitle().toStdString() + "\"";
    if (auto* box = qobject_cast<const QMessageBox*>(w)) text += " saying \"" + box->text().toStdString() + "\"";
    return text;
}

// Closes a window as its Cancel button or Esc would.
inline void CloseWindow(QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
}

namespace detail {

// The kinds of the waits on, for the failure that names a window nothing answered.
inline std::vector<std::string>& WaitingKinds() {
    static std::vector<std::string> kinds;
    return kinds;
}

inline std::string WaitingText() {
    std::string text;
    for (const std::string& k : WaitingKinds()) text += (text.empty() ? "" : ", ") + k;
    return text.empty() ? "no test waits for a window" : "the test waits for: " + text;
}

}  // namespace detail

class [[nodiscard]] ModalWait {
public:
    ModalWait(std::string kind, std::function<void(QWidget*)> act) : kind_(std::move(kind)) {
        detail::WaitingKinds().push_back(kind_);
        QObject::connect(&timer_, &QTimer::timeout, [this, act = std::move(act)] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !IsKind(modal, kind_)) return;
            Stop();
            answered_ = true;
            const QPointer<QWidget> window(modal);
            act(modal);
            if (window && window->isVisible() && QApplication::activeModalWidget() == window) {
                ADD_FAILURE() << "the " << Describe(window) << " was left open; closed";
                CloseWindow(window);
            }
        });
        timer_.start(10);
    }
    ~ModalWait() {
        Stop();
        if (!answered_) ADD_FAILURE() << "waited for a modal " << kind_ << ", which did not come up";
    }
    ModalWait(const ModalWait&) = delete;
    ModalWait& operator=(const ModalWait&) = delete;

    bool Answered() const { return answered_; }

private:
    void Stop() {
        if (!timer_.isActive()) return;
        timer_.stop();
        auto& kinds = detail::WaitingKinds();
        const auto it = std::find(kinds.begin(), kinds.end(), kind_);
        if (it != kinds.end()) kinds.erase(it);
    }

    std::string kind_;
    QTimer timer_;
    bool answered_ = false;
};

// Runs act on the next modal window of class W (or one derived from it), as long as the wait
// lives.
template <class W>
ModalWait OnNextModal(std::function<void(W*)> act) {
    return ModalWait(W::staticMetaObject.className(), [act = std::move(act)](QWidget* w) { act(static_cast<W*>(w)); });
}
// The same for a window of that class name or object name.
inline ModalWait OnNextModal(std::string kind, std::function<void(QWidget*)> act) {
    return ModalWait(std::move(kind), std::move(act));
}

// Chooses path in the file dialog and accepts it. The dialog takes the files selected in its
// list before the name typed: selectFile clears that selection, but it leaves a name field that
// has the focus (as the dialog may give it) as it is, so the name is typed in there too.
inline void ChooseInFileDialog(QFileDialog* d, const std::string& path) {
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit) {
        ADD_FAILURE() << "the file dialog has no name field";
        return;
    }
    const QString name = QString::fromStdString(path);
    d->selectFile(name);
    edit->setText(name);
    static_cast<QDialog*>(d)->accept();
    if (d->isVisible()) ADD_FAILURE() << "the file dialog did not take " << path;
}

// Chooses path in the next file dialog and accepts it.
inline ModalWait ChooseInNextFileDialog(const std::string& path) {
    return OnNextModal<QFileDialog>([path](QFileDialog* d) { ChooseInFileDialog(d, path); });
}

// The watch over the windows of the test program, for its main(), as long as it lives: a modal
// window that stays in front for kModalPatienceMs fails the test and is closed, naming what the
// test waited for; after every test, a window it left open fails it and is closed.
class WindowWatch {
public:
    WindowWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != front_) {
                front_ = modal;
                since_.start();
                return;
            }
            if (!modal || since_.elapsed() < kModalPatienceMs) return;
            ADD_FAILURE() << "the modal " << Describe(modal) << " stayed in front for " << kModalPatienceMs / 1000
                          << " s with nothing to answer it (" << detail::WaitingText() << "); closed";
            front_ = nullptr;
            CloseWindow(modal);
        });
        timer_.start(100);
        ::testing::UnitTest::GetInstance()->listeners().Append(new WindowsLeft);
    }
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

private:
    class WindowsLeft final : public ::testing::EmptyTestEventListener {
        void OnTestEnd(const ::testing::TestInfo&) override {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible()) continue;
                ADD_FAILURE() << "the test left the " << Describe(w) << " open; closed";
                CloseWindow(w);
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };

    QTimer timer_;
    QPointer<QWidget> front_;
    QElapsedTimer since_;
};

}  // namespace qttest
