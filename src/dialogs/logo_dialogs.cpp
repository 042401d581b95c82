#include "dialogs/logo_dialogs.h"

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

CEditar_Logo::CEditar_Logo() {
    using M = LogoModuleDialogModel;
    BeginDialog(this, IDD, QStringLiteral("编辑"));
    auto* top = new QVBoxLayout(this);
    m_editDescription = MakeDescription(this);
    top->addWidget(m_editDescription);
    auto* columns = new QHBoxLayout;

    auto* left = new QVBoxLayout;
    auto* g = new QGridLayout;
    AddNameRows(g, 0, this, m_editName, m_checkName, m_editFunction, m_checkFunction);
    left->addLayout(g);

    auto* network = new QGroupBox(QStringLiteral("通讯"), this);
    auto* gn = new QGridLayout(network);
    gn->addWidget(Caption(QStringLiteral("IP 地址:"), network), 0, 0);
    for (int k = 0; k < 4; ++k) {
        m_editAddress[k] = MakeEdit(M::IDC_ADDRESS1 + k, network);
        m_editAddress[k]->setMaxLength(3);
        gn->addWidget(m_editAddress[k], 0, 1 + k);
    }
    m_checkConnect = MakeCheck(M::IDC_CONNECT, QStringLiteral("启动模拟时连接"), network);
    gn->addWidget(m_checkConnect, 1, 0, 1, 5);
    left->addWidget(network);

    auto* direction = new QGroupBox(QStringLiteral("读/写"), this);
    auto* gd = new QGridLayout(direction);
    m_radioInput[0] = MakeRadio(M::IDC_READ_INPUTS, QStringLiteral("读取输入"), direction);
    m_radioInput[1] = MakeRadio(M::IDC_WRITE_INPUTS, QStringLiteral("写入输入"), direction);
    m_radioOutput[0] = MakeRadio(M::IDC_READ_OUTPUTS, QStringLiteral("读取输出"), direction);
    m_radioOutput[1] = MakeRadio(M::IDC_WRITE_OUTPUTS, QStringLiteral("写入输出"), direction);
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
    left->addWidget(direction);
    columns->addLayout(left);

    auto* symbol = new QGroupBox(QStringLiteral("符号"), this);
    auto* gs = new QVBoxLayout(symbol);
    static const char16_t* const kStyleCaptions[4] = {u"线条符号", u"照片", u"黑白照片", u"灰度照片"};
    for (int style = 0; style < 4; ++style) {
        m_radioStyle[style] =
            MakeRadio(M::StyleRadioId(style), QString::fromUtf16(kStyleCaptions[style]), symbol);
        gs->addWidget(m_radioStyle[style]);
        connect(m_radioStyle[style], &QRadioButton::clicked, this, [this, style] {
            FromControls();
            m_data.ClickStyle(style);
            ToControls();
        });
    }
    gs->addStretch();
    columns->addWidget(symbol);
    top->addLayout(columns);
    top->addLayout(MakeOkCancelRow(this));
    m_data.Open();
    ToControls();
    // The S7-1200 module has no drawn symbol.
    m_radioStyle[0]->setVisible(m_data.m_bSymbolShown);
}

void CEditar_Logo::ToControls() {
    m_editDescription->setText(Q(m_data.m_strDescription));
    SetField(m_editName, m_data.m_strName, kModuleTextChars);
    SetField(m_editFunction, m_data.m_strFunction, kModuleTextChars);
    SetCheck(m_checkName, m_data.m_bShowName);
    SetCheck(m_checkFunction, m_data.m_bShowFunction);
    for (int k = 0; k < 4; ++k) {
        m_editAddress[k]->setText(Q(m_data.m_strAddress[k]));
        m_radioStyle[k]->setChecked(m_data.m_nStyle == k);
    }
    SetCheck(m_checkConnect, m_data.m_bConnect);
    for (int k = 0; k < 2; ++k) {
        m_radioInput[k]->setChecked(m_data.m_nInputDirection == k);
        m_radioOutput[k]->setChecked(m_data.m_nOutputDirection == k);
    }
}

void CEditar_Logo::FromControls() {
    m_data.m_strName = S(m_editName);
    m_data.m_strFunction = S(m_editFunction);
    m_data.m_bShowName = Checked(m_checkName);
    m_data.m_bShowFunction = Checked(m_checkFunction);
    for (int k = 0; k < 4; ++k) m_data.m_strAddress[k] = S(m_editAddress[k]);
    m_data.m_bConnect = Checked(m_checkConnect);
}

void CEditar_Logo::accept() {
    FromControls();
    if (const DialogRefusal r = m_data.Confirm()) return ShowRefusal(this, r);
    QDialog::accept();
}

int RunLogoModuleDialog() {
    CEditar_Logo dialog;
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void InstallLogoDialog() { PropertyDialogHook(PropertyDialog::LogoModule) = RunLogoModuleDialog; }
