// Small helpers of the Qt tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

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

// Runs the event loop until done() holds or ms milliseconds have passed.
inline bool SpinUntil(const std::function<bool()>& done, int ms = 2000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
// Runs the event loop for ms milliseconds.
inline void Spin(int ms = 20) {
    QElapsedTimer t;
    t.start();
    do QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    while (t.elapsed() < ms);
}

// Runs act on the first modal window that comes up (polled from the event loop).
inline void OnNextModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start(10);
}

// Chooses path in the next file dialog and accepts it: typed into its name field, which keeps
// its text while it has the focus.
inline void ChooseInNextFileDialog(const std::string& path) {
    OnNextModal([path](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d) {
            ADD_FAILURE() << "not a file dialog: " << w->metaObject()->className();
            return;
        }
        if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(QString::fromStdString(path));
        else
            d->selectFile(QString::fromStdString(path));
        static_cast<QDialog*>(d)->accept();
    });
}

}  // namespace qttest
