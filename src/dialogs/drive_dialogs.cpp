/*
 * Builds three modal property dialogs over models that hold the rules, and a modeless slider
 * window for a live drive panel. A property dialog lays out its controls, opens its model and
 * fills the controls from it; accept reads them back and closes only if Confirm does not refuse. A
 * slider window passes each move to MoveDrivePanel and is tied to its panel by kind and serial. A
 * registry with one slot per kind lets the close hook find that window. InstallDriveDialogs
 * connects both sorts to their callers through hooks, so it has to run before those hooks are
 * used.
 */
#include "dialogs/drive_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "dialogs/dialog_util.h"
#include "dialogs/property_controls.h"
#include "editing/property_dispatch.h"
#include "platform/cp1252.h"
#include "platform/services.h"

namespace {

using namespace dlg;

// The characters a number field of this range needs.
size_t Digits(const NumberField& f) { return std::to_string(f.upper).size(); }


// N comes first so that a call can name it with the model and must match the array size to
// compile. Label numbers start at 1 and array slots at 0: with N = 4 and row = 2, label 4 goes to
// slot 3 in grid row 5.
template <size_t N, class M>
void AddLabelRows(QGridLayout* g, int row, QDialog* d, std::array<QLineEdit*, N>& edits,
                  std::array<QCheckBox*, N>& checks) {
    for (int k = 1; k <= static_cast<int>(N); ++k) {
        edits[k - 1] = MakeEdit(M::LabelEditId(k), d);
        checks[k - 1] = MakeCheck(M::LabelCheckId(k), QString(), d);
        g->addWidget(Caption(QStringLiteral("连接 %1:").arg(k), d), row + k - 1, 0);
        g->addWidget(edits[k - 1], row + k - 1, 1);
        g->addWidget(checks[k - 1], row + k - 1, 2);
    }
}

// One number edit with its caption in a grid row of a group.
QLineEdit* AddNumber(QGridLayout* g, int row, QWidget* parent, const QString& caption, const NumberField& f) {
    QLineEdit* e = MakeEdit(f.controlId, parent);
    g->addWidget(Caption(caption, parent), row, 0);
    g->addWidget(e, row, 1);
    return e;
}

// The buffer of the component fields of any of the three models.
template <class M, size_t N>
void CommonToControls(const M& m, QLineEdit* description, QLineEdit* name, QLineEdit* function, QCheckBox* showName,
                      QCheckBox* showFunction, const std::array<QLineEdit*, N>& labels,
                      const std::array<QCheckBox*, N>& checks, size_t (*limit)(int)) {
    // The description gets no length limit here, and CommonFromControls does not read it back, so
    // each refill shows the model's own text again.
    description->setText(Q(m.m_strDescription));
    SetField(name, m.m_strName, kNameChars);
    SetField(function, m.m_strFunction, kNameChars);
    SetCheck(showName, m.m_bShowName);
    SetCheck(showFunction, m.m_bShowFunction);
    for (size_t k = 0; k < N; ++k) {
        // The limit function takes the label number counted from 1, while the arrays count from 0,
        // hence k + 1.
        SetField(labels[k], m.m_strLabel[k], limit(static_cast<int>(k + 1)));
        SetCheck(checks[k], m.m_nLabelVisible[k]);
    }
}

// Counterpart of CommonToControls for everything but the description. It copies the texts as
// typed; checking them is left to the model's Confirm.
template <class M, size_t N>
void CommonFromControls(M& m, QLineEdit* name, QLineEdit* function, QCheckBox* showName, QCheckBox* showFunction,
                        const std::array<QLineEdit*, N>& labels, const std::array<QCheckBox*, N>& checks) {
    m.m_strName = S(name);
    m.m_strFunction = S(function);
    m.m_bShowName = Checked(showName);
    m.m_bShowFunction = Checked(showFunction);
    for (size_t k = 0; k < N; ++k) {
        m.m_strLabel[k] = S(labels[k]);
        m.m_nLabelVisible[k] = Checked(checks[k]);
    }
}

// Gives each label the same limit in the form CommonToControls expects, a function of the label
// number. The two drive dialogs pass their model's LabelLimit instead.
size_t ShortLabel(int) { return kLabelChars; }

}  // namespace

// ---- a.c. drive ------------------------------------------------------------------------------

CEditar_var1::CEditar_var1() {
    using F = AcDriveDialogModel::Field;
    // The control pointers are filled in as the layout is built. Each one has to exist before
    // ToControls runs at the end, because that call goes through all of them without null checks.
    BeginDialog(this, IDD, QStringLiteral("变速编辑"));
    auto* top = new QVBoxLayout(this);
    m_editDescription = MakeDescription(this);
    top->addWidget(m_editDescription);
    auto* columns = new QHBoxLayout;
    auto* g = new QGridLayout;
    // AddNameRows returns the row where the label rows start, so both blocks share one grid and
    // their columns line up.
    const int row = AddNameRows(g, 0, this, m_editName, m_checkName, m_editFunction, m_checkFunction);
    AddLabelRows<13, AcDriveDialogModel>(g, row, this, m_editLabel, m_checkLabel);
    columns->addLayout(g);

    auto* right = new QVBoxLayout;
    auto* speed = new QGroupBox(QStringLiteral("电机转速"), this);
    auto* hs = new QHBoxLayout(speed);
    static const char* const kSpeeds[4] = {"3000", "1500", "1000", "750"};
    for (int k = 0; k < 4; ++k) {
        // Radio buttons with the same parent exclude each other. Giving each set its own group box
        // keeps the speed, control and injection choices independent.
        m_radioSpeed[k] = MakeRadio(AcDriveDialogModel::SpeedButtonId(k), QString::fromUtf8(kSpeeds[k]), speed);
        hs->addWidget(m_radioSpeed[k]);
        // The controls are read first because ToControls rewrites all of them: without that step,
        // text typed since the last refill would be lost. The signal is clicked, which setChecked
        // does not emit, so the refill cannot start the handler again.
        connect(m_radioSpeed[k], &QRadioButton::clicked, this, [this, k] {
            FromControls();
            m_data.ClickSpeed(k);
            ToControls();
        });
    }
    right->addWidget(speed);

    auto* control = new QGroupBox(QStringLiteral("速度控制"), this);
    auto* hc = new QHBoxLayout(control);
    hc->addWidget(Caption(QStringLiteral("数字输入:"), control));
    // These narrow literals hold Chinese text that fromUtf8 decodes, so the execution character
    // set has to be UTF-8.
    static const char* const kWires[2] = {"2 线", "3 线"};
    for (int k = 0; k < 2; ++k) {
        m_radioControl[k] = MakeRadio(AcDriveDialogModel::ControlButtonId(k), QString::fromUtf8(kWires[k]), control);
        hc->addWidget(m_radioControl[k]);
        connect(m_radioControl[k], &QRadioButton::clicked, this, [this, k] {
            FromControls();
            m_data.ClickControl(k);
            ToControls();
        });
    }
    m_checkAnalog = MakeCheck(1089, QStringLiteral("模拟位置"), control);
    hc->addWidget(m_checkAnalog);
    right->addWidget(control);

    auto* range = new QGroupBox(QStringLiteral("频率范围"), this);
    auto* gr = new QGridLayout(range);
    // The number edits are stored by the model's field index, not by screen position, so groups
    // can be rearranged without touching ToControls or FromControls.
    m_editNumber[F::MinFreq] =
        AddNumber(gr, 0, range, QStringLiteral("最小频率 (0-200 Hz):"), AcDriveDialogModel::FieldOf(F::MinFreq));
    m_editNumber[F::MaxFreq] =
        AddNumber(gr, 1, range, QStringLiteral("最大频率 (0-200 Hz):"), AcDriveDialogModel::FieldOf(F::MaxFreq));
    right->addWidget(range);

    auto* presets = new QGroupBox(QStringLiteral("其他预设电气参数"), this);
    auto* gp = new QGridLayout(presets);
    // Row 0 holds two captions and no edit, as the first preset comes from the analog input; the
    // editable presets therefore start at row 1 with the second.
    gp->addWidget(Caption(QStringLiteral("1a  预设速度 (0-200 Hz):"), presets), 0, 0);
    gp->addWidget(Caption(QStringLiteral("模拟的输入的值集"), presets), 0, 1);
    m_editNumber[F::Preset2] =
        AddNumber(gp, 1, presets, QStringLiteral("2a 预设速度 (0-200 Hz):"), AcDriveDialogModel::FieldOf(F::Preset2));
    m_editNumber[F::Preset3] =
        AddNumber(gp, 2, presets, QStringLiteral("3a 预设速度 (0-200 Hz):"), AcDriveDialogModel::FieldOf(F::Preset3));
    m_editNumber[F::Preset4] =
        AddNumber(gp, 3, presets, QStringLiteral("4a 预设速度 (0-200 Hz):"), AcDriveDialogModel::FieldOf(F::Preset4));
    right->addWidget(presets);

    auto* ramps = new QGroupBox(QStringLiteral("斜坡时间"), this);
    auto* gra = new QGridLayout(ramps);
    m_editNumber[F::AccelRamp] = AddNumber(gra, 0, ramps, QStringLiteral("加速斜坡时间 （0-99 秒）:"),
                                           AcDriveDialogModel::FieldOf(F::AccelRamp));
    m_editNumber[F::DecelRamp] = AddNumber(gra, 1, ramps, QStringLiteral("减速斜坡时间 （0-99 秒）:"),
                                           AcDriveDialogModel::FieldOf(F::DecelRamp));
    right->addWidget(ramps);

    auto* injection = new QGroupBox(QStringLiteral("直流注射"), this);
    auto* gi = new QGridLayout(injection);
    static const char* const kInjection[2] = {"注射时间在站 （1-30 秒）:", "永久注射"};
    for (int k = 0; k < 2; ++k) {
        m_radioInjection[k] =
            MakeRadio(AcDriveDialogModel::InjectionButtonId(k), QString::fromUtf8(kInjection[k]), injection);
        gi->addWidget(m_radioInjection[k], k, 0);
        connect(m_radioInjection[k], &QRadioButton::clicked, this, [this, k] {
            FromControls();
            m_data.ClickInjection(k);
            ToControls();
        });
    }
    // The first radio button serves as this edit's caption, so the edit is made directly instead
    // of through AddNumber and placed beside that button in row 0.
    m_editNumber[F::Injection] = MakeEdit(AcDriveDialogModel::FieldOf(F::Injection).controlId, injection);
    gi->addWidget(m_editNumber[F::Injection], 0, 1);
    right->addWidget(injection);

    columns->addLayout(right);
    top->addLayout(columns);
    top->addLayout(MakeOkCancelRow(this));
    // Open comes before ToControls so that the controls show the opened model and not its state at
    // construction.
    m_data.Open();
    ToControls();
}

void CEditar_var1::ToControls() {
    CommonToControls(m_data, m_editDescription, m_editName, m_editFunction, m_checkName, m_checkFunction, m_editLabel,
                     m_checkLabel, &AcDriveDialogModel::LabelLimit);
    // Qt ignores unchecking the checked button of an exclusive set, so it is the setChecked(true)
    // that moves the choice. Going from 0 to 2, the call for 0 does nothing and the call for 2
    // clears 0. A value outside 0 to 3 would leave the old choice standing.
    for (int k = 0; k < 4; ++k) m_radioSpeed[k]->setChecked(m_data.m_nSpeed == k);
    for (int k = 0; k < 2; ++k) m_radioControl[k]->setChecked(m_data.m_nControl == k);
    for (int k = 0; k < 2; ++k) m_radioInjection[k]->setChecked(m_data.m_nInjectionMode == k);
    SetCheck(m_checkAnalog, m_data.m_bAnalog);
    // The length limit is the digit count of the field's upper bound: a bound of 200 allows 3
    // characters and one of 99 allows 2. It limits length only, so 999 still fits a field that
    // ends at 200 and the range needs its own check.
    for (int f = 0; f < AcDriveDialogModel::kFieldCount; ++f)
        SetField(m_editNumber[f], m_data.m_strNumber[f],
                 Digits(AcDriveDialogModel::FieldOf(static_cast<AcDriveDialogModel::Field>(f))));
}

// The radio choices are not read here. The model learns of them only through the Click calls, so a
// new radio set needs its own handler or its choice never reaches the model.
void CEditar_var1::FromControls() {
    CommonFromControls(m_data, m_editName, m_editFunction, m_checkName, m_checkFunction, m_editLabel, m_checkLabel);
    m_data.m_bAnalog = Checked(m_checkAnalog);
    for (int f = 0; f < AcDriveDialogModel::kFieldCount; ++f) m_data.m_strNumber[f] = S(m_editNumber[f]);
}

void CEditar_var1::accept() {
    FromControls();
    // A refusal converts to true and returns before QDialog::accept, so the dialog stays open with
    // the entries still in its controls.
    if (const DialogRefusal r = m_data.Confirm()) return ShowRefusal(this, r);
    QDialog::accept();
}

// ---- d.c. drive ------------------------------------------------------------------------------

CEditar_var2::CEditar_var2() {
    using F = DcDriveDialogModel::Field;
    // Same build order as the a.c. dialog, but with no radio buttons there are no click rules:
    // after the first fill, the controls are next read when OK is pressed.
    BeginDialog(this, IDD, QStringLiteral("变速编辑"));
    auto* top = new QVBoxLayout(this);
    m_editDescription = MakeDescription(this);
    top->addWidget(m_editDescription);
    auto* columns = new QHBoxLayout;
    auto* g = new QGridLayout;
    const int row = AddNameRows(g, 0, this, m_editName, m_checkName, m_editFunction, m_checkFunction);
    // The count has to equal the size of the label arrays in the class, which CommonToControls
    // later walks in full.
    AddLabelRows<7, DcDriveDialogModel>(g, row, this, m_editLabel, m_checkLabel);
    columns->addLayout(g);

    auto* right = new QVBoxLayout;
    m_checkAnalog = MakeCheck(1089, QStringLiteral("模拟位置"), this);
    right->addWidget(m_checkAnalog);
    auto* volts = new QGroupBox(QStringLiteral("电压范围"), this);
    auto* gv = new QGridLayout(volts);
    m_editNumber[F::MinVolts] =
        AddNumber(gv, 0, volts, QStringLiteral("最小电压 (0-280 V):"), DcDriveDialogModel::FieldOf(F::MinVolts));
    m_editNumber[F::MaxVolts] =
        AddNumber(gv, 1, volts, QStringLiteral("最大电压 (0-280V):"), DcDriveDialogModel::FieldOf(F::MaxVolts));
    right->addWidget(volts);
    auto* speed = new QGroupBox(QStringLiteral("转速范围"), this);
    auto* gs = new QGridLayout(speed);
    m_editNumber[F::MinSpeed] =
        AddNumber(gs, 0, speed, QStringLiteral("最低速度 (0-2500年转速.):"), DcDriveDialogModel::FieldOf(F::MinSpeed));
    m_editNumber[F::MaxSpeed] =
        AddNumber(gs, 1, speed, QStringLiteral("最高速度 (0-2500年转速)"), DcDriveDialogModel::FieldOf(F::MaxSpeed));
    right->addWidget(speed);
    auto* ramps = new QGroupBox(QStringLiteral("斜坡时间"), this);
    auto* gr = new QGridLayout(ramps);
    m_editNumber[F::AccelRamp] = AddNumber(gr, 0, ramps, QStringLiteral("加速斜坡时间 （0-99 秒）:"),
                                           DcDriveDialogModel::FieldOf(F::AccelRamp));
    m_editNumber[F::DecelRamp] = AddNumber(gr, 1, ramps, QStringLiteral("减速斜坡时间 （0-99 秒）:"),
                                           DcDriveDialogModel::FieldOf(F::DecelRamp));
    right->addWidget(ramps);
    // The stretch takes up the spare height beside the label column, so the groups stay together
    // at the top.
    right->addStretch();
    columns->addLayout(right);
    top->addLayout(columns);
    top->addLayout(MakeOkCancelRow(this));
    m_data.Open();
    ToControls();
}

// The loop covers each index below kFieldCount, so a field added to the model also needs an edit
// in the constructor; otherwise a null pointer is used here.
void CEditar_var2::ToControls() {
    CommonToControls(m_data, m_editDescription, m_editName, m_editFunction, m_checkName, m_checkFunction, m_editLabel,
                     m_checkLabel, &DcDriveDialogModel::LabelLimit);
    SetCheck(m_checkAnalog, m_data.m_bAnalog);
    for (int f = 0; f < DcDriveDialogModel::kFieldCount; ++f)
        SetField(m_editNumber[f], m_data.m_strNumber[f],
                 Digits(DcDriveDialogModel::FieldOf(static_cast<DcDriveDialogModel::Field>(f))));
}

// Takes in everything the user can change here except the description; with no radio sets, nothing
// reaches the model by another way.
void CEditar_var2::FromControls() {
    CommonFromControls(m_data, m_editName, m_editFunction, m_checkName, m_checkFunction, m_editLabel, m_checkLabel);
    m_data.m_bAnalog = Checked(m_checkAnalog);
    for (int f = 0; f < DcDriveDialogModel::kFieldCount; ++f) m_data.m_strNumber[f] = S(m_editNumber[f]);
}

void CEditar_var2::accept() {
    FromControls();
    // Confirm works on the model, not on the controls, so FromControls has to come first or it
    // would judge the values of the last read.
    if (const DialogRefusal r = m_data.Confirm()) return ShowRefusal(this, r);
    QDialog::accept();
}

// ---- soft starters ---------------------------------------------------------------------------

CARR_ELE::CARR_ELE() {
    using F = SoftStarterDialogModel::Field;
    // The start parameters sit beside the labels in one group, and their edits are indexed by the
    // model's field as in the drive dialogs.
    BeginDialog(this, IDD, QStringLiteral("编辑"));
    auto* top = new QVBoxLayout(this);
    m_editDescription = MakeDescription(this);
    top->addWidget(m_editDescription);
    auto* columns = new QHBoxLayout;
    auto* g = new QGridLayout;
    const int row = AddNameRows(g, 0, this, m_editName, m_checkName, m_editFunction, m_checkFunction);
    AddLabelRows<4, SoftStarterDialogModel>(g, row, this, m_editLabel, m_checkLabel);
    columns->addLayout(g);
    auto* start = new QGroupBox(QStringLiteral("启动参数"), this);
    auto* gs = new QGridLayout(start);
    m_editNumber[F::StartTime] = AddNumber(gs, 0, start, QStringLiteral("开始时间 (0...20 多岁）:"),
                                           SoftStarterDialogModel::FieldOf(F::StartTime));
    m_editNumber[F::StopTime] = AddNumber(gs, 1, start, QStringLiteral("停止时间 (0...20 多岁）:"),
                                          SoftStarterDialogModel::FieldOf(F::StopTime));
    m_editNumber[F::InitialVoltage] = AddNumber(gs, 2, start, QStringLiteral("初始的起始电压 (30...100%):"),
                                                SoftStarterDialogModel::FieldOf(F::InitialVoltage));
    m_editNumber[F::RatedVoltage] = AddNumber(gs, 3, start, QStringLiteral("额定起始电压 (200...750V):"),
                                              SoftStarterDialogModel::FieldOf(F::RatedVoltage));
    // Aligned to the top so that the group keeps its natural height instead of stretching to that
    // of the label column.
    columns->addWidget(start, 0, Qt::AlignTop);
    top->addLayout(columns);
    top->addLayout(MakeOkCancelRow(this));
    m_data.Open();
    ToControls();
}

void CARR_ELE::ToControls() {
    // ShortLabel stands in for a model limit function, so the four labels share the length
    // kLabelChars.
    CommonToControls(m_data, m_editDescription, m_editName, m_editFunction, m_checkName, m_checkFunction, m_editLabel,
                     m_checkLabel, &ShortLabel);
    for (int f = 0; f < SoftStarterDialogModel::kFieldCount; ++f)
        SetField(m_editNumber[f], m_data.m_strNumber[f],
                 Digits(SoftStarterDialogModel::FieldOf(static_cast<SoftStarterDialogModel::Field>(f))));
}

void CARR_ELE::FromControls() {
    CommonFromControls(m_data, m_editName, m_editFunction, m_checkName, m_checkFunction, m_editLabel, m_checkLabel);
    for (int f = 0; f < SoftStarterDialogModel::kFieldCount; ++f) m_data.m_strNumber[f] = S(m_editNumber[f]);
}

// Same sequence as in the drive dialogs: read, confirm, then either show the refusal and stay open
// or close as accepted.
void CARR_ELE::accept() {
    FromControls();
    if (const DialogRefusal r = m_data.Confirm()) return ShowRefusal(this, r);
    QDialog::accept();
}

// ---- live panels -----------------------------------------------------------------------------

namespace {
// The last window shown for each kind. The windows delete themselves on closing, and QPointer then
// turns null, so a slot never holds a dangling pointer.
std::array<QPointer<DrivePanelWindow>, 2> g_panelWindows;
size_t PanelIndex(DrivePanelKind kind) { return kind == DrivePanelKind::Dc ? 1 : 0; }

// Pads to at least three characters, so 50 becomes " 50" and 200 stays "200". The longest int
// takes 11 characters and fits the buffer.
QString Limit(int v) {
    char text[16];
    std::snprintf(text, sizeof text, "%3.0f", static_cast<double>(v));
    return QString::fromLatin1(text);
}
}  // namespace

DrivePanelSlider::DrivePanelSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // Room for the marks above and below the groove.
    setTickPosition(QSlider::TicksBothSides);
}

// Computed from the current range at each call, so the marks follow a later setRange without
// stored state.
std::vector<int> DrivePanelSlider::Ticks() const { return DrivePanelTicks(minimum(), maximum()); }

// Asks the style where the handle would be if the slider stood at this value, and takes its
// centre. The marks thus line up with the handle in any style, which plain scaling over the width
// would miss because the handle's own width shortens its travel.
int DrivePanelSlider::TickX(int value) const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.sliderPosition = value;
    opt.sliderValue = value;
    return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this).center().x();
}

void DrivePanelSlider::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    // The groove and the handle as the style draws them; the marks drawn here.
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    painter.drawComplexControl(QStyle::CC_Slider, opt);
    // One pixel short of the style's tick offset, but at least 2 so the marks stay visible: an
    // offset of 8 gives 7, an offset of 0 gives 2. Each value gets one mark down from the top edge
    // and one up from the bottom edge.
    const int length = std::max(2, style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &opt, this) - 1);
    const QRect r = rect();
    painter.setPen(palette().color(QPalette::WindowText));
    for (int value : Ticks()) {
        const int x = TickX(value);
        painter.drawLine(x, r.top() + 1, x, r.top() + length);
        painter.drawLine(x, r.bottom() - 1, x, r.bottom() - length);
    }
}

// Keeps only the kind and serial of the panel. The rest of the state is used to fill the controls
// and is not stored, so later changes go through MoveDrivePanel.
DrivePanelWindow::DrivePanelWindow(DrivePanelKind kind, const DrivePanelState& state)
    : m_kind(kind), m_serial(state.serial) {
    const bool ac = kind == DrivePanelKind::Ac;
    // The two ids belong to different enum types; the casts give the conditional one common type,
    // int.
    BeginDialog(this, ac ? static_cast<int>(CVar_con1::IDD) : static_cast<int>(Cvar_con2::IDD),
                ac ? QStringLiteral("可变速度  c.a.") : QStringLiteral("可变速度  c.c."));
    // The window frees itself once closed, so it must be created with new and not on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* top = new QVBoxLayout(this);
    auto* sliderRow = new QHBoxLayout;
    m_slider = new DrivePanelSlider(this);
    m_slider->setObjectName(QString::number(IDC_SLIDER));
    // The range has to be set before the value, because a slider clamps its value to the current
    // range: with the default of 0 to 99, a value of 150 would become 99.
    m_slider->setRange(state.minimum, state.maximum);
    m_slider->setPageStep(kDrivePanelPage);
    m_slider->setSingleStep(1);
    // Set before valueChanged is connected below, so the starting value is not reported to the
    // panel as a move.
    m_slider->setValue(state.value);
    m_slider->setMinimumWidth(240);
    // The limits of the range at the slider's two ends.
    auto* lower = Caption(Limit(state.minimum), this);
    auto* upper = Caption(Limit(state.maximum), this);
    lower->setObjectName(QStringLiteral("minimum"));
    upper->setObjectName(QStringLiteral("maximum"));
    sliderRow->addWidget(lower);
    sliderRow->addWidget(m_slider, 1);
    sliderRow->addWidget(upper);
    top->addLayout(sliderRow);
    auto* valueRow = new QHBoxLayout;
    m_editValue = MakeEdit(IDC_VALUE, this);
    m_editValue->setEnabled(false);
    m_editValue->setText(QString::number(state.value));
    valueRow->addWidget(m_editValue);
    valueRow->addWidget(Caption(ac ? QStringLiteral("Hz") : QStringLiteral("V"), this));
    QLineEdit* name = MakeEdit(IDC_NAME, this);
    name->setEnabled(false);
    name->setText(Q(cp1252::ToUtf8(state.name)));
    valueRow->addWidget(name);
    top->addLayout(valueRow);

    // Every move of the slider (keys, page, drag, wheel) changes its value.
    connect(m_slider, &QSlider::valueChanged, this, &DrivePanelWindow::OnMoved);
    // The flag goes up before CloseDrivePanel, so if that call comes back through the close hook,
    // CloseForPanel returns at once instead of closing a second time.
    connect(this, &QDialog::finished, this, [this] {
        m_bClosing = true;
        CloseDrivePanel(m_kind, m_serial);
    });
}

void DrivePanelWindow::OnMoved(int position) {
    // The edit shows the value MoveDrivePanel returns, which need not equal the slider position;
    // the slider itself is not moved to match.
    const int value = MoveDrivePanel(m_kind, m_serial, position);
    m_editValue->setText(QString::number(value));
}

// Closes the window from the panel's side. On a visible window close() still emits finished, so
// CloseDrivePanel is called from here too and has to accept a panel that is already closing.
void DrivePanelWindow::CloseForPanel() {
    if (m_bClosing) return;
    m_bClosing = true;
    close();
}

// Null when no window of this kind has been shown or the last one has been destroyed, so callers
// must check the result.
DrivePanelWindow* DrivePanelWindowOf(DrivePanelKind kind) { return g_panelWindows[PanelIndex(kind)].data(); }

// ---- running ---------------------------------------------------------------------------------

namespace {
// Each run constructs a new dialog and with it a newly opened model, so nothing carries over from
// an earlier run. Any result other than Accepted counts as IDCANCEL.
template <class D>
int Run() {
    D dialog;
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
}  // namespace

int RunAcDriveDialog() { return Run<CEditar_var1>(); }
int RunDcDriveDialog() { return Run<CEditar_var2>(); }
int RunSoftStarterDialog() { return Run<CARR_ELE>(); }

// Fills three property dialog hooks with plain functions and hands the panel code a pair of
// callbacks, so that code can show and close windows without knowing their classes.
void InstallDriveDialogs() {
    PropertyDialogHook(PropertyDialog::AcDrive) = RunAcDriveDialog;
    PropertyDialogHook(PropertyDialog::DcDrive) = RunDcDriveDialog;
    PropertyDialogHook(PropertyDialog::SoftStarter) = RunSoftStarterDialog;
    DrivePanelWindows windows;
    windows.show = [](DrivePanelKind kind, const DrivePanelState& state) {
        DrivePanelWindow* w = nullptr;
        if (kind == DrivePanelKind::Ac) w = new CVar_con1(state);
        else w = new Cvar_con2(state);
        // Registered before it is shown, so DrivePanelWindowOf already finds the window while
        // show() runs. The slot does not own it.
        g_panelWindows[PanelIndex(kind)] = w;
        w->show();
    };
    windows.close = [](DrivePanelKind kind, unsigned serial) {
        DrivePanelWindow* w = g_panelWindows[PanelIndex(kind)].data();
        // The serial keeps a late close from hitting a newer window of the same kind: a close for
        // panel 4 leaves the window of panel 5 open.
        if (w && w->Serial() == serial) {
            // Cleared before closing, because closing calls CloseDrivePanel; a nested close
            // request then finds an empty slot and does nothing.
            g_panelWindows[PanelIndex(kind)] = nullptr;
            w->CloseForPanel();
        }
    };
    SetDrivePanelWindows(std::move(windows));
}
