#include "dialogs/component_dialogs.h"
#include "dialogs/drive_dialogs.h"
#include "dialogs/element_dialogs.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/dialog_util.h"
#include "dialogs/property_controls.h"
#include "editing/property_dispatch.h"
#include "platform/services.h"

namespace {

using namespace dlg;

QString LabelCaption(int k) { return QStringLiteral("连接 %1:").arg(k); }


void AddLabelRow(QGridLayout* g, int r, QDialog* d, const QString& caption, QLineEdit* edit, QCheckBox* check) {
    g->addWidget(Caption(caption, d), r, 0);
    g->addWidget(edit, r, 1);
    if (check) g->addWidget(check, r, 2);
}

}  // namespace

// ---- generic fields ---------------------------------------------------------------------------------

ComponentFieldsDialog::ComponentFieldsDialog(int idd, const QString& title, ComponentFieldsModel& model)
    : m_model(model) {
    BeginDialog(this, idd, title);
}

void ComponentFieldsDialog::BuildCommon(QWidget* extra) {
    auto* top = new QVBoxLayout(this);
    m_editDescription = MakeDescription(this);
    top->addWidget(m_editDescription);
    auto* row = new QHBoxLayout;
    auto* g = new QGridLayout;
    AddNameRows(g, 0, this, m_editName, m_checkName, m_editFunction, m_checkFunction);
    for (int k = 1; k <= 9; ++k) {
        m_editLabel[k - 1] = MakeEdit(ComponentFieldsModel::LabelEditId(k), this);
        m_checkLabel[k - 1] = MakeCheck(ComponentFieldsModel::LabelCheckId(k), QString(), this);
        AddLabelRow(g, 2 + k, this, LabelCaption(k), m_editLabel[k - 1], m_checkLabel[k - 1]);
    }
    row->addLayout(g);
    if (extra) row->addWidget(extra, 0, Qt::AlignTop);
    top->addLayout(row);
    top->addLayout(MakeOkCancelRow(this));
    m_model.Open();
    ToControls();
}

void ComponentFieldsDialog::ToControls() {
    m_editDescription->setText(Q(m_model.m_strDescription));
    SetField(m_editName, m_model.m_strName, kNameChars);
    SetField(m_editFunction, m_model.m_strFunction, kNameChars);
    SetCheck(m_checkName, m_model.m_bShowName);
    SetCheck(m_checkFunction, m_model.m_bShowFunction);
    for (int k = 0; k < 9; ++k) {
        SetField(m_editLabel[k], m_model.m_strLabel[k], kLabelChars);
        SetCheck(m_checkLabel[k], m_model.m_nLabelVisible[k]);
        m_checkLabel[k]->setVisible(m_model.m_bRowShown[k]);
    }
    ExtraToControls();
}

void ComponentFieldsDialog::FromControls() {
    m_model.m_strName = S(m_editName);
    m_model.m_strFunction = S(m_editFunction);
    m_model.m_bShowName = Checked(m_checkName);
    m_model.m_bShowFunction = Checked(m_checkFunction);
    for (int k = 0; k < 9; ++k) {
        m_model.m_strLabel[k] = S(m_editLabel[k]);
        m_model.m_nLabelVisible[k] = Checked(m_checkLabel[k]);
    }
}

void ComponentFieldsDialog::accept() {
    FromControls();
    if (const DialogRefusal r = m_model.Confirm()) return ShowRefusal(this, r);
    QDialog::accept();
}

CEditar::CEditar() : ComponentFieldsDialog(IDD, QStringLiteral("编辑"), m_data) { BuildCommon(nullptr); }

CEditar_NA_NC::CEditar_NA_NC()
    : ComponentFieldsDialog(IDD, QStringLiteral("编辑"), m_data), m_list(new QListWidget(this)) {
    m_list->setObjectName(QString::number(IDC_LIST));
    m_list->setMaximumWidth(110);
    BuildCommon(m_list);
    for (const std::string& item : m_data.m_items) m_list->addItem(Q(item));
    m_list->setCurrentRow(-1);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CEditar_NA_NC::OnChoice);
}

void CEditar_NA_NC::OnChoice() {
    const QList<QListWidgetItem*> chosen = m_list->selectedItems();
    if (chosen.isEmpty()) return;
    FromControls();
    m_data.Choose(chosen.front()->text().toStdString());
    ToControls();
}

CEditar1::CEditar1() : ComponentFieldsDialog(IDD, QStringLiteral("编辑"), m_data) {
    auto* group = new QGroupBox(QStringLiteral("连接"), this);
    auto* v = new QVBoxLayout(group);
    m_radio2 = MakeRadio(1082, QStringLiteral("2 线"), group);
    m_radio3 = MakeRadio(1083, QStringLiteral("3 线"), group);
    m_radioPnp = MakeRadio(1084, QStringLiteral("PNP"), group);
    m_radioNpn = MakeRadio(1085, QStringLiteral("NPN"), group);
    m_checkLateral = MakeCheck(1057, QStringLiteral("侧向"), group);
    for (QWidget* w : {static_cast<QWidget*>(m_radio2), static_cast<QWidget*>(m_radio3),
                       static_cast<QWidget*>(m_radioPnp), static_cast<QWidget*>(m_radioNpn),
                       static_cast<QWidget*>(m_checkLateral)})
        v->addWidget(w);
    v->addWidget(Caption(QStringLiteral("连接"), group));
    BuildCommon(group);
    connect(m_radio2, &QRadioButton::clicked, this, [this] { Click(&SensorDialogModel::ClickTwoWires); });
    connect(m_radio3, &QRadioButton::clicked, this, [this] { Click(&SensorDialogModel::ClickThreeWires); });
    connect(m_radioPnp, &QRadioButton::clicked, this, [this] { Click(&SensorDialogModel::ClickPnp); });
    connect(m_radioNpn, &QRadioButton::clicked, this, [this] { Click(&SensorDialogModel::ClickNpn); });
    connect(m_checkLateral, &QCheckBox::clicked, this, [this] { Click(&SensorDialogModel::ClickLateral); });
}

void CEditar1::Click(void (SensorDialogModel::*rule)()) {
    FromControls();
    (m_data.*rule)();
    ToControls();
}

void CEditar1::ExtraToControls() {
    m_radio2->setChecked(m_data.m_bTwoWires != 0);
    m_radio3->setChecked(m_data.m_bThreeWires != 0);
    m_radioPnp->setChecked(m_data.m_bPnp != 0);
    m_radioNpn->setChecked(m_data.m_bNpn != 0);
    for (QRadioButton* r : {m_radio2, m_radio3, m_radioPnp, m_radioNpn}) r->setVisible(!m_data.m_bEmitter);
    m_checkLateral->setChecked(m_data.m_bLateral != 0);
}

// ---- timers -----------------------------------------------------------------------------------------

CTemporiza::CTemporiza(bool pulse) : m_data(pulse) {
    BeginDialog(this, pulse ? static_cast<int>(CTemporiza1::IDD) : static_cast<int>(IDD), QStringLiteral("定时器"));
    auto* top = new QVBoxLayout(this);
    m_editDescription = MakeDescription(this);
    top->addWidget(m_editDescription);
    auto* g = new QGridLayout;
    AddNameRows(g, 0, this, m_editName, m_checkName, m_editFunction, m_checkFunction);
    m_editLabel1 = MakeEdit(1045, this);
    m_editLabel2 = MakeEdit(1046, this);
    m_checkLabel1 = MakeCheck(1006, QString(), this);
    m_checkLabel2 = MakeCheck(1007, QString(), this);
    AddLabelRow(g, 3, this, LabelCaption(1), m_editLabel1, m_checkLabel1);
    AddLabelRow(g, 4, this, LabelCaption(2), m_editLabel2, m_checkLabel2);
    top->addLayout(g);
    static const char* const kCaptions[2][4] = {{"0.1 倍", "01 倍", "10 倍", "60 倍"}, {"0.1 倍", "1 倍", "10 倍", "60 倍"}};
    const int groups = pulse ? 2 : 1;
    for (int grp = 0; grp < groups; ++grp) {
        const QString title = !pulse ? QStringLiteral("计时器延迟(秒)")
                                     : (grp == 0 ? QStringLiteral("计时器 ON (秒)") : QStringLiteral("计时器 OFF (秒)"));
        auto* box = new QGroupBox(title, this);
        auto* h = new QHBoxLayout(box);
        m_editTime[grp] = MakeEdit(grp == 0 ? 1076 : 1132, box);
        h->addWidget(m_editTime[grp]);
        for (int b = 0; b < 4; ++b) {
            m_radio[grp][b] = MakeRadio(TimerDialogModel::BaseButtonId(grp, b), QString::fromUtf8(kCaptions[grp][b]), box);
            h->addWidget(m_radio[grp][b]);
            connect(m_radio[grp][b], &QRadioButton::clicked, this, [this, grp, b] {
                FromControls();
                m_data.ClickBase(grp, b);
                ToControls();
            });
        }
        top->addWidget(box);
    }
    top->addLayout(MakeOkCancelRow(this));
    m_data.Open();
    ToControls();
}

void CTemporiza::ToControls() {
    m_editDescription->setText(Q(m_data.m_strDescription));
    SetField(m_editName, m_data.m_strName, kNameChars);
    SetField(m_editFunction, m_data.m_strFunction, kNameChars);
    SetCheck(m_checkName, m_data.m_bShowName);
    SetCheck(m_checkFunction, m_data.m_bShowFunction);
    SetField(m_editLabel1, m_data.m_strLabel1, kLabelChars);
    SetField(m_editLabel2, m_data.m_strLabel2, kLabelChars);
    SetCheck(m_checkLabel1, m_data.m_nLabel1Visible);
    SetCheck(m_checkLabel2, m_data.m_nLabel2Visible);
    for (int grp = 0; grp < 2; ++grp) {
        if (!m_editTime[grp]) continue;
        SetField(m_editTime[grp], m_data.m_strTime[grp], kTimeValueChars);
        for (int b = 0; b < 4; ++b) m_radio[grp][b]->setChecked(m_data.m_nBase[grp] == b);
    }
}

void CTemporiza::FromControls() {
    m_data.m_strName = S(m_editName);
    m_data.m_strFunction = S(m_editFunction);
    m_data.m_bShowName = Checked(m_checkName);
    m_data.m_bShowFunction = Checked(m_checkFunction);
    m_data.m_strLabel1 = S(m_editLabel1);
    m_data.m_strLabel2 = S(m_editLabel2);
    m_data.m_nLabel1Visible = Checked(m_checkLabel1);
    m_data.m_nLabel2Visible = Checked(m_checkLabel2);
    for (int grp = 0; grp < 2; ++grp)
        if (m_editTime[grp]) m_data.m_strTime[grp] = S(m_editTime[grp]);
}

void CTemporiza::accept() {
    FromControls();
    if (const DialogRefusal r = m_data.Confirm()) return ShowRefusal(this, r);
    QDialog::accept();
}

// ---- pilot lights ------------------------------------------------------------------------------------

CPilotos::CPilotos() {
    BeginDialog(this, IDD, QStringLiteral("指示灯颜色"));
    auto* top = new QVBoxLayout(this);
    m_editDescription = MakeDescription(this);
    top->addWidget(m_editDescription);
    auto* row = new QHBoxLayout;
    auto* g = new QGridLayout;
    AddNameRows(g, 0, this, m_editName, m_checkName, m_editFunction, m_checkFunction);
    for (int k = 1; k <= 8; ++k) {
        m_editLabel[k - 1] = MakeEdit(PilotLightDialogModel::LabelEditId(k), this);
        m_checkLabel[k - 1] = MakeCheck(PilotLightDialogModel::LabelCheckId(k), QString(), this);
        AddLabelRow(g, 2 + k, this, LabelCaption(k), m_editLabel[k - 1], m_checkLabel[k - 1]);
    }
    row->addLayout(g);
    auto* colours = new QGroupBox(QStringLiteral("颜色"), this);
    auto* v = new QVBoxLayout(colours);
    static const char* const kColours[5] = {"绿色", "红色", "黄色", "蓝色", "灰色"};
    for (int c = 0; c < 5; ++c) {
        m_radioColour[c] = MakeRadio(PilotLightDialogModel::ColourButtonId(c), QString::fromUtf8(kColours[c]), colours);
        v->addWidget(m_radioColour[c]);
        connect(m_radioColour[c], &QRadioButton::clicked, this, [this, c] {
            FromControls();
            m_data.ClickColour(c);
            ToControls();
        });
    }
    row->addWidget(colours, 0, Qt::AlignTop);
    top->addLayout(row);
    top->addLayout(MakeOkCancelRow(this));
    m_data.Open();
    ToControls();
}

void CPilotos::ToControls() {
    m_editDescription->setText(Q(m_data.m_strDescription));
    SetField(m_editName, m_data.m_strName, kNameChars);
    SetField(m_editFunction, m_data.m_strFunction, kNameChars);
    SetCheck(m_checkName, m_data.m_bShowName);
    SetCheck(m_checkFunction, m_data.m_bShowFunction);
    for (int k = 0; k < 8; ++k) {
        SetField(m_editLabel[k], m_data.m_strLabel[k], kLabelChars);
        SetCheck(m_checkLabel[k], m_data.m_nLabelVisible[k]);
        m_checkLabel[k]->setVisible(m_data.m_bRowShown[k]);
    }
    for (int c = 0; c < 5; ++c) m_radioColour[c]->setChecked(m_data.m_nColour == c);
}

void CPilotos::FromControls() {
    m_data.m_strName = S(m_editName);
    m_data.m_strFunction = S(m_editFunction);
    m_data.m_bShowName = Checked(m_checkName);
    m_data.m_bShowFunction = Checked(m_checkFunction);
    for (int k = 0; k < 8; ++k) {
        m_data.m_strLabel[k] = S(m_editLabel[k]);
        m_data.m_nLabelVisible[k] = Checked(m_checkLabel[k]);
    }
}

void CPilotos::accept() {
    FromControls();
    if (const DialogRefusal r = m_data.Confirm()) return ShowRefusal(this, r);
    QDialog::accept();
}

// ---- counters ----------------------------------------------------------------------------------------

CEditar_contador::CEditar_contador() {
    BeginDialog(this, IDD, QStringLiteral("编辑"));
    auto* top = new QVBoxLayout(this);
    m_editDescription = MakeDescription(this);
    top->addWidget(m_editDescription);
    auto* g = new QGridLayout;
    AddNameRows(g, 0, this, m_editName, m_checkName, m_editFunction, m_checkFunction);
    for (int k = 1; k <= 5; ++k) {
        m_editLabel[k - 1] = MakeEdit(CounterDialogModel::LabelEditId(k), this);
        m_checkLabel[k - 1] = MakeCheck(CounterDialogModel::LabelCheckId(k), QString(), this);
        AddLabelRow(g, 2 + k, this, LabelCaption(k), m_editLabel[k - 1], m_checkLabel[k - 1]);
    }
    top->addLayout(g);
    auto* limits = new QGroupBox(this);
    auto* lg = new QGridLayout(limits);
    m_editLimit1 = MakeEdit(1112, limits);
    m_editLimit2 = MakeEdit(1113, limits);
    AddLabelRow(lg, 0, this, QStringLiteral("接通限制:"), m_editLimit1, nullptr);
    AddLabelRow(lg, 1, this, QStringLiteral("闭合限制:"), m_editLimit2, nullptr);
    top->addWidget(limits);
    top->addLayout(MakeOkCancelRow(this));
    m_data.Open();
    ToControls();
}

void CEditar_contador::ToControls() {
    m_editDescription->setText(Q(m_data.m_strDescription));
    SetField(m_editName, m_data.m_strName, kNameChars);
    SetField(m_editFunction, m_data.m_strFunction, kNameChars);
    SetCheck(m_checkName, m_data.m_bShowName);
    SetCheck(m_checkFunction, m_data.m_bShowFunction);
    for (int k = 0; k < 5; ++k) {
        SetField(m_editLabel[k], m_data.m_strLabel[k], kLabelChars);
        SetCheck(m_checkLabel[k], m_data.m_nLabelVisible[k]);
    }
    SetField(m_editLimit1, m_data.m_strLimit1, kLimitChars);
    SetField(m_editLimit2, m_data.m_strLimit2, kLimitChars);
}

void CEditar_contador::FromControls() {
    m_data.m_strName = S(m_editName);
    m_data.m_strFunction = S(m_editFunction);
    m_data.m_bShowName = Checked(m_checkName);
    m_data.m_bShowFunction = Checked(m_checkFunction);
    for (int k = 0; k < 5; ++k) {
        m_data.m_strLabel[k] = S(m_editLabel[k]);
        m_data.m_nLabelVisible[k] = Checked(m_checkLabel[k]);
    }
    m_data.m_strLimit1 = S(m_editLimit1);
    m_data.m_strLimit2 = S(m_editLimit2);
}

void CEditar_contador::accept() {
    FromControls();
    if (const DialogRefusal r = m_data.Confirm()) return ShowRefusal(this, r);
    QDialog::accept();
}

// ---- time switch ---------------------------------------------------------------------------------

CInterruptor_horario::CInterruptor_horario() {
    using F = TimeSwitchDialogModel::Field;
    BeginDialog(this, IDD, QStringLiteral("编辑"));
    auto* top = new QVBoxLayout(this);
    m_editDescription = MakeDescription(this);
    top->addWidget(m_editDescription);
    auto* g = new QGridLayout;
    AddNameRows(g, 0, this, m_editName, m_checkName, m_editFunction, m_checkFunction);
    m_editLabel1 = MakeEdit(1045, this);
    m_editLabel2 = MakeEdit(1046, this);
    m_checkLabel1 = MakeCheck(1006, QString(), this);
    m_checkLabel2 = MakeCheck(1007, QString(), this);
    AddLabelRow(g, 3, this, LabelCaption(1), m_editLabel1, m_checkLabel1);
    AddLabelRow(g, 4, this, LabelCaption(2), m_editLabel2, m_checkLabel2);
    top->addLayout(g);

    auto timeGroup = [this, top](const QString& title, F hour, F minute, int inactiveId) {
        auto* box = new QGroupBox(title, this);
        auto* h = new QHBoxLayout(box);
        for (F f : {hour, minute}) {
            m_editTime[f] = MakeEdit(TimeSwitchDialogModel::FieldId(f), box);
            connect(m_editTime[f], &QLineEdit::textEdited, this, [this, f] { OnTimeEdited(f); });
        }
        h->addWidget(m_editTime[hour]);
        h->addWidget(new QLabel(QStringLiteral(": "), box));
        h->addWidget(m_editTime[minute]);
        QCheckBox* inactive = MakeCheck(inactiveId, QStringLiteral("不活动"), box);
        h->addWidget(inactive);
        top->addWidget(box);
        return inactive;
    };
    m_checkOnInactive = timeGroup(QStringLiteral("运行时间"), F::OnHour, F::OnMinute, 1114);
    m_checkOffInactive = timeGroup(QStringLiteral("关定时"), F::OffHour, F::OffMinute, 1116);

    auto* days = new QGroupBox(QStringLiteral("每周一天"), this);
    auto* dg = new QGridLayout(days);
    static const char* const kDays[7] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
    for (int d = 0; d < 7; ++d) {
        m_checkDay[d] = MakeCheck(1056 + d, QString::fromUtf8(kDays[d]), days);
        dg->addWidget(m_checkDay[d], d / 4, d % 4);
    }
    top->addWidget(days);
    top->addLayout(MakeOkCancelRow(this));
    m_data.Open();
    ToControls();
}

void CInterruptor_horario::ToControls() {
    m_editDescription->setText(Q(m_data.m_strDescription));
    SetField(m_editName, m_data.m_strName, kNameChars);
    SetField(m_editFunction, m_data.m_strFunction, kNameChars);
    SetCheck(m_checkName, m_data.m_bShowName);
    SetCheck(m_checkFunction, m_data.m_bShowFunction);
    SetField(m_editLabel1, m_data.m_strLabel1, kLabelChars);
    SetField(m_editLabel2, m_data.m_strLabel2, kLabelChars);
    SetCheck(m_checkLabel1, m_data.m_nLabel1Visible);
    SetCheck(m_checkLabel2, m_data.m_nLabel2Visible);
    for (int f = 0; f < 4; ++f) SetField(m_editTime[f], m_data.m_strTime[f], kClockChars);
    SetCheck(m_checkOnInactive, m_data.m_bOnInactive);
    SetCheck(m_checkOffInactive, m_data.m_bOffInactive);
    for (int d = 0; d < 7; ++d) SetCheck(m_checkDay[d], m_data.m_bDay[d]);
}

void CInterruptor_horario::FromControls() {
    m_data.m_strName = S(m_editName);
    m_data.m_strFunction = S(m_editFunction);
    m_data.m_bShowName = Checked(m_checkName);
    m_data.m_bShowFunction = Checked(m_checkFunction);
    m_data.m_strLabel1 = S(m_editLabel1);
    m_data.m_strLabel2 = S(m_editLabel2);
    m_data.m_nLabel1Visible = Checked(m_checkLabel1);
    m_data.m_nLabel2Visible = Checked(m_checkLabel2);
    for (int f = 0; f < 4; ++f) m_data.m_strTime[f] = S(m_editTime[f]);
    m_data.m_bOnInactive = Checked(m_checkOnInactive);
    m_data.m_bOffInactive = Checked(m_checkOffInactive);
    for (int d = 0; d < 7; ++d) m_data.m_bDay[d] = Checked(m_checkDay[d]);
}

void CInterruptor_horario::OnTimeEdited(TimeSwitchDialogModel::Field f) {
    FromControls();
    const std::string message = m_data.CheckTimeField(f);
    if (message.empty()) return;
    msgbox::Show(message, MB_OK | MB_ICONEXCLAMATION);
    ToControls();
}

void CInterruptor_horario::accept() {
    FromControls();
    if (const DialogRefusal r = m_data.Confirm()) return ShowRefusal(this, r);
    QDialog::accept();
}

// ---- running ------------------------------------------------------------------------------------

namespace {
template <class D>
int Run() {
    D dialog;
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
}  // namespace

int RunGenericDialog() { return Run<CEditar>(); }
int RunContactGateDialog() { return Run<CEditar_NA_NC>(); }
int RunSensorDialog() { return Run<CEditar1>(); }
int RunTimerDialog() { return Run<CTemporiza>(); }
int RunPulseTimerDialog() { return Run<CTemporiza1>(); }
int RunPilotLightDialog() { return Run<CPilotos>(); }
int RunCounterDialog() { return Run<CEditar_contador>(); }
int RunTimeSwitchDialog() { return Run<CInterruptor_horario>(); }

void InstallComponentDialogs() {
    PropertyDialogHook(PropertyDialog::Generic) = RunGenericDialog;
    PropertyDialogHook(PropertyDialog::ContactGate) = RunContactGateDialog;
    PropertyDialogHook(PropertyDialog::Sensor) = RunSensorDialog;
    PropertyDialogHook(PropertyDialog::Timer) = RunTimerDialog;
    PropertyDialogHook(PropertyDialog::PulseTimer) = RunPulseTimerDialog;
    PropertyDialogHook(PropertyDialog::PilotLight) = RunPilotLightDialog;
    PropertyDialogHook(PropertyDialog::Counter) = RunCounterDialog;
    PropertyDialogHook(PropertyDialog::TimeSwitch) = RunTimeSwitchDialog;
    PropertyDialogHook(PropertyDialog::WireShape) = RunWireShapeDialog;
    PropertyDialogHook(PropertyDialog::TextElement) = RunTextElementDialog;
    PropertyDialogHook(PropertyDialog::Picture) = RunPictureDialog;
    InstallDriveDialogs();
}
