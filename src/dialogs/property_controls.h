// The controls of the property dialogs: each addressed by its control id as object name, text
// fields that show a too-long stored text whole so that OK refuses it, and the refusal of an
// OK with its message and the focus on the field at fault.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <string>

#include "editing/forms/component_forms.h"
#include "platform/services.h"

namespace dlg {

inline QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string S(const QLineEdit* e) { return e->text().toStdString(); }

inline QLineEdit* MakeEdit(int id, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::number(id));
    return e;
}

// The read-only description line at the top of a dialog.
inline QLineEdit* MakeDescription(QWidget* parent) {
    QLineEdit* e = MakeEdit(1055, parent);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

inline QCheckBox* MakeCheck(int id, const QString& text, QWidget* parent) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::number(id));
    return c;
}

// An option button that is a group of its own: the dialog keeps a choice exclusive itself.
inline QRadioButton* MakeRadio(int id, const QString& text, QWidget* parent) {
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(QString::number(id));
    r->setAutoExclusive(false);
    return r;
}

// Shows a text in a field limited to `limit` characters (0: no limit of its own). A stored text
// longer than the limit is shown whole (the field does not cut it), so that OK refuses it
// instead of losing its end.
inline void SetField(QLineEdit* e, const std::string& utf8, size_t limit) {
    const QString text = Q(utf8);
    const int max = limit == 0 ? 32767 : std::max(static_cast<int>(limit), static_cast<int>(text.size()));
    e->setMaxLength(max);
    e->setText(text);
}

inline void SetCheck(QCheckBox* c, int v) { c->setChecked(v != 0); }
inline int Checked(const QCheckBox* c) { return c->isChecked() ? 1 : 0; }

inline QLabel* Caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

// A refused OK: the message, and the focus on the field at fault.
inline void ShowRefusal(QDialog* d, const DialogRefusal& r) {
    msgbox::Show(r.message, MB_OK | MB_ICONEXCLAMATION);
    if (auto* w = d->findChild<QWidget*>(QString::number(r.controlId))) w->setFocus();
}

// The dialog's id as its object name, and its title.
inline void BeginDialog(QDialog* d, int idd, const QString& title) {
    d->setObjectName(QString::number(idd));
    d->setWindowTitle(title);
}

// The designation and function rows of a grid from row r: the heading of the show flags over
// their column, then caption, edit and show check box for each; answers the next free row.
inline int AddNameRows(QGridLayout* g, int r, QDialog* d, QLineEdit*& name, QCheckBox*& showName, QLineEdit*& function,
                       QCheckBox*& showFunction, const QString& visible = QStringLiteral("可视"),
                       const QString& nameCaption = QStringLiteral("名称:")) {
    g->addWidget(Caption(visible, d), r, 2);
    name = MakeEdit(1043, d);
    showName = MakeCheck(1053, QString(), d);
    function = MakeEdit(1044, d);
    showFunction = MakeCheck(1054, QString(), d);
    g->addWidget(Caption(nameCaption, d), r + 1, 0);
    g->addWidget(name, r + 1, 1);
    g->addWidget(showName, r + 1, 2);
    g->addWidget(Caption(QStringLiteral("功能:"), d), r + 2, 0);
    g->addWidget(function, r + 2, 1);
    g->addWidget(showFunction, r + 2, 2);
    return r + 3;
}

}  // namespace dlg
