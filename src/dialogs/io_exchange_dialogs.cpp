#include "dialogs/io_exchange_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/dialog_util.h"
#include "dialogs/property_controls.h"
#include "editing/property_dispatch.h"
#include "platform/services.h"

using namespace dlg;

IoExchangeDialog::IoExchangeDialog(bool output, int idd) : m_data(output) {
    using M = IoExchangeDialogModel;
    BeginDialog(this, idd, QStringLiteral("编辑"));
    auto* top = new QVBoxLayout(this);
    m_editDescription = MakeDescription(this);
    top->addWidget(m_editDescription);

    auto* g = new QGridLayout;
    AddNameRows(g, 0, this, m_editName, m_checkName, m_editFunction, m_checkFunction);
    m_editByte = MakeEdit(M::IDC_BYTE, this);
    g->addWidget(Caption(QStringLiteral("字节:"), this), 3, 0);
    g->addWidget(m_editByte, 3, 1);
    for (int k = 0; k < 8; ++k) {
        m_editBitName[k] = MakeEdit(M::IDC_BIT_NAME0 + k, this);
        m_editLabel[k] = MakeEdit(M::IDC_BIT_LABEL0 + k, this);
        m_editLabel[k]->setReadOnly(true);
        m_editLabel[k]->setFocusPolicy(Qt::NoFocus);
        g->addWidget(Caption(QStringLiteral("变量 %1:").arg(k + 1), this), 4 + k, 0);
        g->addWidget(m_editBitName[k], 4 + k, 1);
        g->addWidget(m_editLabel[k], 4 + k, 2);
    }
    top->addLayout(g);
    top->addLayout(MakeOkCancelRow(this));
    m_data.Open();
    ToControls();
    // Typing or pasting only: the dialog's own writing of the field is no edit.
    connect(m_editByte, &QLineEdit::textEdited, this, [this] { OnByteEdited(); });
}

void IoExchangeDialog::ToControls() {
    m_editDescription->setText(Q(m_data.m_strDescription));
    SetField(m_editName, m_data.m_strName, kNameChars);
    SetField(m_editFunction, m_data.m_strFunction, kNameChars);
    SetCheck(m_checkName, m_data.m_bShowName);
    SetCheck(m_checkFunction, m_data.m_bShowFunction);
    if (m_editByte->text() != Q(m_data.m_strByte)) m_editByte->setText(Q(m_data.m_strByte));
    for (int k = 0; k < 8; ++k) {
        SetField(m_editBitName[k], m_data.m_strBitName[k], IoExchangeDialogModel::BitNameLimit(k));
        m_editLabel[k]->setText(Q(m_data.m_strLabel[k]));
    }
}

void IoExchangeDialog::FromControls() {
    m_data.m_strName = S(m_editName);
    m_data.m_strFunction = S(m_editFunction);
    m_data.m_bShowName = Checked(m_checkName);
    m_data.m_bShowFunction = Checked(m_checkFunction);
    m_data.m_strByte = S(m_editByte);
    for (int k = 0; k < 8; ++k) m_data.m_strBitName[k] = S(m_editBitName[k]);
}

void IoExchangeDialog::OnByteEdited() {
    FromControls();
    const DialogRefusal r = m_data.ChangeByte(S(m_editByte));
    ToControls();
    if (r) msgbox::Show(r.message, MB_OK | MB_ICONEXCLAMATION);
}

void IoExchangeDialog::accept() {
    FromControls();
    if (const DialogRefusal r = m_data.Confirm()) return ShowRefusal(this, r);
    QDialog::accept();
}

int RunIoExchangeInDialog() {
    CEditar_IN dialog;
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

int RunIoExchangeOutDialog() {
    CEditar_OUT dialog;
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void InstallIoExchangeDialogs() {
    PropertyDialogHook(PropertyDialog::IoExchangeIn) = RunIoExchangeInDialog;
    PropertyDialogHook(PropertyDialog::IoExchangeOut) = RunIoExchangeOutDialog;
}
