#include "dialogs/pneumatic_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <type_traits>

#include "dialogs/dialog_util.h"
#include "dialogs/property_controls.h"
#include "editing/property_dispatch.h"
#include "platform/services.h"

namespace {

using namespace dlg;

// Captions of the valve buttons, in the order of PneumaticDialogModel::kValveIds.
const char* const kValveCaptions[10] = {"4/2 monoestable",      "5/2 monoestable",       "5/3 Vías bloqueadas",
                                        "5/3 Salidas a escape", "5/3 Salidas a presión", "4/2 Biestable",
                                        "5/2 Biestable",        "3/2 monoestable",       "3/3 Vías bloqueadas",
                                        "3/2 Biestable"};
const char* const kKindCaptions[6] = {"限位开关", "电感式", "电容式", "磁性", "反射式光电", "对射式光电"};
const char* const kStartCaptions[3] = {"左", "中", "右"};

// Fields as narrow as what they hold: three digits, or a designation of five characters.
QLineEdit* Narrow(QLineEdit* e, int chars) {
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QString(chars + 1, QLatin1Char('M'))) + 12);
    return e;
}

}  // namespace

template <class W>
W* CEditar_Neuma::Track(W* w, int id) {
    w->setObjectName(QString::number(id));
    m_tracked.emplace_back(w, id);
    if constexpr (std::is_same_v<W, QLabel>) m_labels.emplace_back(w, id);
    return w;
}

CEditar_Neuma::CEditar_Neuma() {
    BeginDialog(this, IDD, QStringLiteral("编辑"));
    auto* top = new QVBoxLayout(this);
    m_editTitle = MakeDescription(this);
    top->addWidget(m_editTitle);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;

    // Designation and function with their show flags.
    auto* names = new QGridLayout;
    names->addWidget(Caption(QStringLiteral("可视"), this), 0, 2);
    m_editName = MakeEdit(M::IDC_NAME, this);
    m_checkName = MakeCheck(M::IDC_SHOW_NAME, QString(), this);
    m_editFunction = MakeEdit(M::IDC_FUNCTION, this);
    m_checkFunction = MakeCheck(M::IDC_SHOW_FUNCTION, QString(), this);
    names->addWidget(Caption(QStringLiteral("名称:"), this), 1, 0);
    names->addWidget(m_editName, 1, 1);
    names->addWidget(m_checkName, 1, 2);
    names->addWidget(Caption(QStringLiteral("功能:"), this), 2, 0);
    names->addWidget(m_editFunction, 2, 1);
    names->addWidget(m_checkFunction, 2, 2);
    left->addLayout(names);

    // Sensors: label, position (electric actuator), designation, present.
    auto* sensors = Track(new QGroupBox(this), M::IDC_SENSOR_BOX);
    auto* gs = new QGridLayout(sensors);
    gs->addWidget(Track(Caption(QString(), sensors), M::IDC_SENSOR_HEADING), 0, 0, 1, 4);
    for (int row = 0; row < 7; ++row) {
        gs->addWidget(Track(Caption(QString(), sensors), M::kSensorLabelIds[row]), row + 1, 0);
        if (row < 5) {
            m_editPosition[row] = Track(Narrow(MakeEdit(M::kPositionIds[row], sensors), 3), M::kPositionIds[row]);
            gs->addWidget(m_editPosition[row], row + 1, 1);
        }
        m_editSensor[row] = Track(Narrow(MakeEdit(M::kSensorEditIds[row], sensors), 5), M::kSensorEditIds[row]);
        m_checkSensor[row] = Track(MakeCheck(M::kSensorCheckIds[row], QString(), sensors), M::kSensorCheckIds[row]);
        gs->addWidget(m_editSensor[row], row + 1, 2);
        gs->addWidget(m_checkSensor[row], row + 1, 3);
    }
    for (int k = 0; k < 6; ++k) {
        m_radioKind[k] = Track(MakeRadio(M::kSensorKindIds[k], QString::fromUtf8(kKindCaptions[k]), sensors),
                               M::kSensorKindIds[k]);
        gs->addWidget(m_radioKind[k], 8 + k % 3, k < 3 ? 0 : 2, 1, 2);
        connect(m_radioKind[k], &QRadioButton::clicked, this, [this, k] { Click([k](M& m) { m.ClickSensorKind(k); }); });
    }
    left->addWidget(sensors);
    left->addStretch();

    // Speeds: label, percentage or designation, regulator box or drive toggle.
    auto* speeds = Track(new QGroupBox(this), M::IDC_SPEED_BOX);
    auto* gv = new QGridLayout(speeds);
    gv->addWidget(Track(Caption(QString(), speeds), M::IDC_SPEED_HEADING), 0, 0, 1, 3);
    for (int row = 0; row < 4; ++row) {
        gv->addWidget(Track(Caption(QString(), speeds), M::kSpeedLabelIds[row]), row + 1, 0);
        QLineEdit* e = Track(Narrow(MakeEdit(M::kSpeedEditIds[row], speeds), row < 2 ? 3 : 5), M::kSpeedEditIds[row]);
        gv->addWidget(e, row + 1, 1);
        QWidget* choice = nullptr;
        if (row < 2) {
            m_editSpeed[row] = e;
            m_checkRegulator[row] = MakeCheck(M::kSpeedCheckIds[row], QString(), speeds);
            choice = m_checkRegulator[row];
        } else {
            QRadioButton* toggle = MakeRadio(M::kSpeedCheckIds[row], QString(), speeds);
            (row == 2 ? m_editDrive : m_editMotor) = e;
            (row == 2 ? m_radioDrive : m_radioMotor) = toggle;
            const int id = M::kSpeedCheckIds[row];
            // Reads the controls first, so that what was typed survives the toggle.
            connect(toggle, &QRadioButton::clicked, this, [this, id] { Click([id](M& m) { m.ClickToggle(id); }); });
            choice = toggle;
        }
        gv->addWidget(Track(choice, M::kSpeedCheckIds[row]), row + 1, 2);
    }
    right->addWidget(speeds);

    // Valves, coils and the start position.
    auto* valves = new QGroupBox(this);
    auto* gva = new QGridLayout(valves);
    gva->addWidget(Track(Caption(QString(), valves), M::IDC_VALVE_HEADING), 0, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    for (int k = 0; k < 10; ++k) {
        const int id = M::kValveIds[k];
        m_radioValve[k] = Track(MakeRadio(id, QString::fromUtf8(kValveCaptions[k]), valves), id);
        buttons->addWidget(m_radioValve[k]);
        connect(m_radioValve[k], &QRadioButton::clicked, this, [this, id] { Click([id](M& m) { m.ClickValve(id); }); });
    }
    buttons->addStretch();
    gva->addLayout(buttons, 1, 0, 6, 1);
    gva->addWidget(Caption(QStringLiteral("伸出"), valves), 1, 1);
    m_editCoilA = Track(MakeEdit(M::IDC_COIL_A, valves), M::IDC_COIL_A);
    gva->addWidget(m_editCoilA, 2, 1);
    gva->addWidget(Track(Caption(QString(), valves), M::IDC_COIL_B_LABEL), 3, 1);
    m_editCoilB = Track(MakeEdit(M::IDC_COIL_B, valves), M::IDC_COIL_B);
    gva->addWidget(m_editCoilB, 4, 1);
    auto* start = new QVBoxLayout;
    start->addWidget(Track(Caption(QString(), valves), M::IDC_START_HEADING));
    for (int k = 0; k < 3; ++k) {
        m_radioStart[k] =
            Track(MakeRadio(M::kStartIds[k], QString::fromUtf8(kStartCaptions[k]), valves), M::kStartIds[k]);
        start->addWidget(m_radioStart[k]);
        connect(m_radioStart[k], &QRadioButton::clicked, this, [this, k] { Click([k](M& m) { m.ClickStart(k); }); });
    }
    gva->addLayout(start, 5, 1);
    right->addWidget(valves);
    right->addStretch();

    columns->addLayout(left);
    columns->addLayout(right);
    top->addLayout(columns);
    top->addLayout(MakeOkCancelRow(this));
    m_data.Open();
    ToControls();
}

template <class Rule>
void CEditar_Neuma::Click(Rule rule) {
    FromControls();
    rule(m_data);
    ToControls();
}

void CEditar_Neuma::ToControls() {
    m_editTitle->setText(Q(m_data.LabelText(M::IDC_TITLE)));
    for (auto& [label, id] : m_labels) label->setText(Q(m_data.LabelText(id)));
    SetField(m_editName, m_data.m_strName, M::FieldLimit(M::IDC_NAME));
    SetField(m_editFunction, m_data.m_strFunction, M::FieldLimit(M::IDC_FUNCTION));
    SetCheck(m_checkName, m_data.m_bShowName);
    SetCheck(m_checkFunction, m_data.m_bShowFunction);
    for (int k = 0; k < 2; ++k) {
        SetField(m_editSpeed[k], m_data.m_strSpeed[k], M::FieldLimit(M::kSpeedEditIds[k]));
        SetCheck(m_checkRegulator[k], m_data.m_nRegulator[k]);
    }
    SetField(m_editDrive, m_data.m_strDrive, M::FieldLimit(M::kSpeedEditIds[2]));
    SetField(m_editMotor, m_data.m_strMotor, M::FieldLimit(M::kSpeedEditIds[3]));
    m_radioDrive->setChecked(m_data.m_bDrive);
    m_radioMotor->setChecked(m_data.m_bMotor);
    for (int row = 0; row < 7; ++row) {
        SetField(m_editSensor[row], m_data.m_strSensor[row], M::FieldLimit(M::kSensorEditIds[row]));
        SetCheck(m_checkSensor[row], m_data.m_nSensor[row]);
    }
    for (int k = 0; k < 5; ++k) SetField(m_editPosition[k], m_data.m_strPosition[k], M::FieldLimit(M::kPositionIds[k]));
    for (int k = 0; k < 6; ++k) m_radioKind[k]->setChecked(m_data.m_nSensorKind == k);
    for (int k = 0; k < 3; ++k) m_radioStart[k]->setChecked(m_data.m_nStart == k);
    for (int k = 0; k < 10; ++k) m_radioValve[k]->setChecked(m_data.m_nValveButton == M::kValveIds[k]);
    SetField(m_editCoilA, m_data.m_strCoilA, M::FieldLimit(M::IDC_COIL_A));
    SetField(m_editCoilB, m_data.m_strCoilB, M::FieldLimit(M::IDC_COIL_B));
    for (auto& [widget, id] : m_tracked) widget->setVisible(m_data.IsShown(id));
}

void CEditar_Neuma::FromControls() {
    m_data.m_strName = S(m_editName);
    m_data.m_strFunction = S(m_editFunction);
    m_data.m_bShowName = Checked(m_checkName);
    m_data.m_bShowFunction = Checked(m_checkFunction);
    for (int k = 0; k < 2; ++k) {
        m_data.m_strSpeed[k] = S(m_editSpeed[k]);
        m_data.m_nRegulator[k] = Checked(m_checkRegulator[k]);
    }
    m_data.m_strDrive = S(m_editDrive);
    m_data.m_strMotor = S(m_editMotor);
    for (int row = 0; row < 7; ++row) {
        m_data.m_strSensor[row] = S(m_editSensor[row]);
        m_data.m_nSensor[row] = Checked(m_checkSensor[row]);
    }
    for (int k = 0; k < 5; ++k) m_data.m_strPosition[k] = S(m_editPosition[k]);
    m_data.m_strCoilA = S(m_editCoilA);
    m_data.m_strCoilB = S(m_editCoilB);
}

void CEditar_Neuma::accept() {
    FromControls();
    if (const DialogRefusal r = m_data.Confirm()) return ShowRefusal(this, r);
    QDialog::accept();
}

int RunPneumaticDialog() {
    CEditar_Neuma d;
    return d.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void InstallPneumaticDialog() { PropertyDialogHook(PropertyDialog::Pneumatic) = RunPneumaticDialog; }
