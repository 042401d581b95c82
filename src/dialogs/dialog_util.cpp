/*
 * Builds widgets that dialogs share: buttons named by control id, an OK/Cancel row wired to accept
 * and reject, and a small input with two direction options and a text field, which fills an empty
 * dialog and ends with that same row.
 */
#include "dialogs/dialog_util.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QPushButton* MakeButton(const QString& text, int id, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::number(id));
    // Push buttons in a QDialog are auto-default, so a focused one would take Enter; turning this
    // off leaves Enter to the button marked with setDefault.
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* MakeOkCancelRow(QDialog* dialog) {
    auto* ok = MakeButton(QStringLiteral("确认"), 1, dialog);
    auto* cancel = MakeButton(QStringLiteral("取消"), 2, dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

DirectionInput BuildDirectionInput(QDialog* dialog, int dialogId, const QString& title, int editId,
                                   bool verticalChecked) {
    // The three widgets start without a parent; the layouts below hand them to the group and the
    // dialog, so the returned pointers are valid only while the dialog lives.
    DirectionInput in{new QRadioButton(QStringLiteral("垂直")), new QRadioButton(QStringLiteral("水平")),
                      new QLineEdit};
    dialog->setObjectName(QString::number(dialogId));
    dialog->setWindowTitle(title);
    in.vertical->setObjectName(QStringLiteral("1036"));
    in.horizontal->setObjectName(QStringLiteral("1037"));
    in.edit->setObjectName(QString::number(editId));
    in.edit->setMaxLength(3);

    auto* group = new QGroupBox(QStringLiteral("方向"), dialog);
    auto* g = new QVBoxLayout(group);
    g->addWidget(in.vertical);
    g->addWidget(in.horizontal);
    (verticalChecked ? in.vertical : in.horizontal)->setChecked(true);

    auto* top = new QVBoxLayout(dialog);
    top->addWidget(group);
    top->addWidget(in.edit);
    top->addLayout(MakeOkCancelRow(dialog));
    return in;
}
