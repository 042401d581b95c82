// Helpers of the dialog tests: controls found by their ids, typing as key strokes, and running
// a command whose modal dialog a test body works on.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

#include "qt_test_util.h"

namespace qttest {

inline QAbstractButton* Button(QWidget* d, int id) { return d->findChild<QAbstractButton*>(QString::number(id)); }
inline QLineEdit* Field(QWidget* d, int id) { return d->findChild<QLineEdit*>(QString::number(id)); }

// Key strokes into a field; replace selects what it holds first (and an empty text then
// deletes it).
inline void Type(QLineEdit* e, const QString& text, bool replace = true) {
    e->setFocus();
    if (replace) e->selectAll();
    else e->end(false);
    if (replace && text.isEmpty()) {
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(e, &del);
    }
    for (QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &key);
    }
}

// Runs command, which opens a modal dialog of type D; body works on that dialog and should
// close it (ModalWait). Answers what the command answered.
template <class D>
bool RunWithDialog(const std::function<bool()>& command, const std::function<void(QDialog*)>& body) {
    const ModalWait wait = OnNextModal<D>([&](D* d) { body(d); });
    return command();
}

}  // namespace qttest
