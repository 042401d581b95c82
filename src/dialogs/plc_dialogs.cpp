#include "dialogs/plc_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/dialog_util.h"
#include "dialogs/property_controls.h"
#include "editing/property_dispatch.h"
#include "platform/services.h"

using namespace dlg;

CEDITAR_PLC::CEDITAR_PLC() {
    using M = PlcModuleDialogModel;
    BeginDialog(this, IDD, QStringLiteral("编辑"));
    auto* top = new QVBoxLayout(this);
    m_editDescription = MakeDescription(this);
    top->addWidget(m_editDescription);
    auto* columns = new QHBoxLayout;

    auto* g = new QGridLayout;
    AddNameRows(g, 0, this, m_editName, m_checkName, m_editFunction, m_checkFunction);
    static const int kTextIds[3] = {M::IDC_TEXT1, M::IDC_TEXT2, M::IDC_TEXT3};
    static const int kShowIds[3] = {M::IDC_SHOW1, M::IDC_SHOW2, M::IDC_SHOW3};
    for (int k = 0; k < 3; ++k) {
        m_editText[k] = MakeEdit(kTextIds[k], this);
        m_checkText[k] = MakeCheck(kShowIds[k], QString(), this);
        g->addWidget(Caption(QStringLiteral("Text_%1:").arg(k + 1), this), 3 + k, 0);
        g->addWidget(m_editText[k], 3 + k, 1);
        g->addWidget(m_checkText[k], 3 + k, 2);
    }
    auto* current = new QGroupBox(QStringLiteral("AC/DC"), this);
    auto* gc = new QHBoxLayout(current);
    m_radioCurrent[0] = MakeRadio(M::IDC_AC, QStringLiteral("交流"), current);
    m_radioCurrent[1] = MakeRadio(M::IDC_DC, QStringLiteral("直流"), current);
    for (int k = 0; k < 2; ++k) {
        gc->addWidget(m_radioCurrent[k]);
        connect(m_radioCurrent[k], &QRadioButton::clicked, this, [this, k] {
            FromControls();
            m_data.ClickCurrent(k);
            ToControls();
        });
    }
    g->addWidget(current, 6, 0, 1, 3);
    columns->addLayout(g);

    auto* right = new QVBoxLayout;
    m_groupNetwork = new QGroupBox(QStringLiteral("通讯"), this);
    m_groupNetwork->setObjectName(QString::number(M::IDC_NETWORK_GROUP));
    auto* gn = new QGridLayout(m_groupNetwork);
    m_labelAddress = Caption(QStringLiteral("IP 地址:"), m_groupNetwork);
    m_labelAddress->setObjectName(QString::number(M::IDC_ADDRESS_LABEL));
    gn->addWidget(m_labelAddress, 0, 0);
    for (int k = 0; k < 4; ++k) {
        m_editAddress[k] = MakeEdit(M::IDC_ADDRESS1 + k, m_groupNetwork);
        m_editAddress[k]->setMaxLength(3);
        gn->addWidget(m_editAddress[k], 0, 1 + k);
    }
    m_checkConnect = MakeCheck(M::IDC_CONNECT, QStringLiteral("启动模拟时连接"), m_groupNetwork);
    gn->addWidget(m_checkConnect, 1, 0, 1, 5);
    right->addWidget(m_groupNetwork);

    m_groupDirection = new QGroupBox(QStringLiteral("读/写"), this);
    m_groupDirection->setObjectName(QString::number(M::IDC_DIRECTION_GROUP));
    auto* gd = new QGridLayout(m_groupDirection);
    m_radioInput[0] = MakeRadio(M::IDC_READ_INPUTS, QStringLiteral("读取输入"), m_groupDirection);
    m_radioInput[1] = MakeRadio(M::IDC_WRITE_INPUTS, QStringLiteral("写入输入"), m_groupDirection);
    m_radioOutput[0] = MakeRadio(M::IDC_READ_OUTPUTS, QStringLiteral("读取输出"), m_groupDirection);
    m_radioOutput[1] = MakeRadio(M::IDC_WRITE_OUTPUTS, QStringLiteral("写入输出"), m_groupDirection);
    for (int k = 0; k < 2; ++k) {
        gd->addWidget(m_radioInput[k], 0, k);
        gd->addWidget(m_radioOutput[k], 1, k);
        connect(m_radioInput[k], &QRadioButton::clicked, this, [this, k] {
            FromControls();
            m_data.ClickInputDirection(k);
            ToControls();
        });
        connect(m_radioOutput[k], &QRadioButton::clicked, this, [this, k] {
            FromControls();
            m_data.ClickOutputDirection(k);
            ToControls();
        });
    }
    right->addWidget(m_groupDirection);
    right->addStretch();
    columns->addLayout(right);
    top->addLayout(columns);
    top->addLayout(MakeOkCancelRow(this));
    m_data.Open();
    ToControls();
    // The network settings belong to the CPU alone.
    m_groupNetwork->setVisible(m_data.m_bNetworkShown);
    m_groupDirection->setVisible(m_data.m_bNetworkShown);
}

void CEDITAR_PLC::ToControls() {
    m_editDescription->setText(Q(m_data.m_strDescription));
    SetField(m_editName, m_data.m_strName, kNameChars);
    SetField(m_editFunction, m_data.m_strFunction, 0);
    SetCheck(m_checkName, m_data.m_bShowName);
    SetCheck(m_checkFunction, m_data.m_bShowFunction);
    for (int k = 0; k < 3; ++k) {
        SetField(m_editText[k], m_data.m_strText[k], kPlcTextChars);
        SetCheck(m_checkText[k], m_data.m_nTextVisible[k]);
    }
    for (int k = 0; k < 2; ++k) {
        m_radioCurrent[k]->setChecked(m_data.m_nCurrent == k);
        m_radioInput[k]->setChecked(m_data.m_nInputDirection == k);
        m_radioOutput[k]->setChecked(m_data.m_nOutputDirection == k);
    }
    for (int k = 0; k < 4; ++k) m_editAddress[k]->setText(Q(m_data.m_strAddress[k]));
    SetCheck(m_checkConnect, m_data.m_bConnect);
}

void CEDITAR_PLC::FromControls() {
    m_data.m_strName = S(m_editName);
    m_data.m_strFunction = S(m_editFunction);
    m_data.m_bShowName = Checked(m_checkName);
    m_data.m_bShowFunction = Checked(m_checkFunction);
    for (int k = 0; k < 3; ++k) {
        m_data.m_strText[k] = S(m_editText[k]);
        m_data.m_nTextVisible[k] = Checked(m_checkText[k]);
    }
    for (int k = 0; k < 4; ++k) m_data.m_strAddress[k] = S(m_editAddress[k]);
    m_data.m_bConnect = Checked(m_checkConnect);
}

void CEDITAR_PLC::accept() {
    FromControls();
    if (const DialogRefusal r = m_data.Confirm()) return ShowRefusal(this, r);
    QDialog::accept();
}

int RunPlcModuleDialog() {
    CEDITAR_PLC dialog;
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void InstallPlcDialogs() { PropertyDialogHook(PropertyDialog::PlcModule) = RunPlcModuleDialog; }
