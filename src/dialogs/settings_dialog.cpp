#include "dialogs/settings_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "model/globals.h"
#include "model/settings_file.h"
#include "model/view.h"
#include "dialogs/dialog_util.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"

namespace {

using S = CSettingsDialogState;

QLineEdit* MakeField(int id, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::number(id));
    e->setMaximumWidth(60);
    return e;
}

QLabel* Fixed(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

}  // namespace

CConfiguracion::CConfiguracion(QWidget* parent)
    : QDialog(parent),
      m_editOffsetX(MakeField(S::IDC_OFFSET_X, this)),
      m_editOffsetY(MakeField(S::IDC_OFFSET_Y, this)),
      m_editScale(MakeField(S::IDC_PRINT_SCALE, this)),
      m_editLineWidth(MakeField(S::IDC_LINE_WIDTH, this)),
      m_editHeight(MakeField(S::IDC_CUSTOM_HEIGHT, this)),
      m_editWidth(MakeField(S::IDC_CUSTOM_WIDTH, this)),
      m_sliderSpeed(new QSlider(Qt::Horizontal, this)) {
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("设置"));

    // Every option button is its own group; the state keeps the groups exclusive.
    auto option = [this](int id, const QString& text) {
        auto* b = new QRadioButton(text, this);
        b->setObjectName(QString::number(id));
        b->setAutoExclusive(false);
        m_options[id] = b;
        connect(b, &QAbstractButton::clicked, this, [this, id] { OnOption(id); });
        return b;
    };
    auto check = [this](int id, const QString& text) {
        auto* b = new QCheckBox(text, this);
        b->setObjectName(QString::number(id));
        m_checks[id] = b;
        connect(b, &QAbstractButton::clicked, this, [this, id] { OnCheck(id); });
        return b;
    };

    // Sheet format with the standard sizes.
    auto* page = new QGroupBox(this);
    auto* pg = new QGridLayout(page);
    pg->addWidget(Fixed(QStringLiteral("高度"), page), 0, 1);
    pg->addWidget(Fixed(QStringLiteral("宽度"), page), 0, 2);
    const struct {
        int id;
        const char* caption;
        const char* height;
        const char* width;
    } formats[] = {
        {S::IDC_A4_PORTRAIT, "A4 纵向", "297", "210"},
        {S::IDC_A4_LANDSCAPE, "A4 横向", "210", "297"},
        {S::IDC_A3_FORMAT1, "A3 幅面 1", "297", "420"},
        {S::IDC_A3_FORMAT2, "A3 幅面 2", "297", "420"},
    };
    int row = 1;
    for (const auto& f : formats) {
        pg->addWidget(option(f.id, QString::fromUtf8(f.caption)), row, 0);
        pg->addWidget(Fixed(QString::fromLatin1(f.height), page), row, 1);
        pg->addWidget(Fixed(QString::fromLatin1(f.width), page), row, 2);
        ++row;
    }
    pg->addWidget(option(S::IDC_CUSTOM_FORMAT, QStringLiteral("自定义")), row, 0);
    pg->addWidget(m_editHeight, row, 1);
    pg->addWidget(m_editWidth, row, 2);

    // Frame and title block.
    auto* frame = new QGroupBox(this);
    auto* fg = new QGridLayout(frame);
    fg->addWidget(check(S::IDC_FRAME_OUTLINE, QStringLiteral("外形")), 0, 0);
    fg->addWidget(check(S::IDC_FRAME_REFS, QStringLiteral("参考")), 1, 0);
    fg->addWidget(option(S::IDC_TITLE_NONE, QStringLiteral("无")), 0, 1);
    fg->addWidget(option(S::IDC_TITLE_FAC1, QStringLiteral("B. Fac. 1")), 1, 1);
    fg->addWidget(option(S::IDC_TITLE_FAC2, QStringLiteral("B. Fac. 2")), 2, 1);

    // Printing.
    auto* print = new QGroupBox(this);
    auto* prg = new QGridLayout(print);
    prg->addWidget(Fixed(QStringLiteral("位移 X (0...100)"), print), 0, 0);
    prg->addWidget(m_editOffsetX, 0, 1);
    prg->addWidget(Fixed(QStringLiteral("位移 Y (0...100)"), print), 1, 0);
    prg->addWidget(m_editOffsetY, 1, 1);
    prg->addWidget(Fixed(QStringLiteral("比例 (0.1...5)"), print), 2, 0);
    prg->addWidget(m_editScale, 2, 1);
    prg->addWidget(Fixed(QStringLiteral("线宽 (1...5)"), print), 3, 0);
    prg->addWidget(m_editLineWidth, 3, 1);
    prg->addWidget(check(S::IDC_COLOR_PRINT, QStringLiteral("彩色打印")), 4, 0, 1, 2);

    // Simulation speed.
    auto* speed = new QGroupBox(QStringLiteral("仿真速度"), this);
    auto* sg = new QHBoxLayout(speed);
    m_sliderSpeed->setObjectName(QString::number(S::IDC_SPEED));
    m_sliderSpeed->setRange(kSpeedMin, kSpeedMax);
    m_sliderSpeed->setPageStep(10);
    // Page Down (and the down arrow) moves towards the upper end, Page Up towards the lower.
    m_sliderSpeed->setInvertedControls(true);
    m_sliderSpeed->setTickPosition(QSlider::TicksBothSides);
    m_sliderSpeed->setTickInterval(10);
    sg->addWidget(Fixed(QStringLiteral("下限"), speed));
    sg->addWidget(m_sliderSpeed, 1);
    sg->addWidget(Fixed(QStringLiteral("上限"), speed));

    // References and display.
    auto* display = new QGroupBox(this);
    auto* dg = new QGridLayout(display);
    dg->addWidget(option(S::IDC_REF_VERTICAL, QStringLiteral("垂直")), 0, 0);
    dg->addWidget(option(S::IDC_REF_HORIZONTAL, QStringLiteral("水平")), 0, 1);
    dg->addWidget(check(S::IDC_SHOW_REFS, QStringLiteral("显示参考")), 1, 0, 1, 2);
    dg->addWidget(check(S::IDC_SHOW_CONNECTIONS, QStringLiteral("显示符号连接")), 2, 0, 1, 2);
    dg->addWidget(check(S::IDC_SHOW_WIRE_NUMBERS, QStringLiteral("显示电缆号")), 3, 0, 1, 2);
    dg->addWidget(check(S::IDC_AUTO_JUNCTION, QStringLiteral("自动连接电缆")), 4, 0, 1, 2);
    dg->addWidget(check(S::IDC_CROSS_HAIR, QStringLiteral("光标辅助线")), 5, 0, 1, 2);

    auto* ok = MakeButton(QStringLiteral("确认"), 1, this);
    auto* cancel = MakeButton(QStringLiteral("取消"), 2, this);
    auto* save = MakeButton(QStringLiteral("保存"), S::IDC_SAVE, this);
    auto* restore = MakeButton(QStringLiteral("还原"), S::IDC_RESTORE, this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CConfiguracion::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, &CConfiguracion::OnSave);
    connect(restore, &QPushButton::clicked, this, &CConfiguracion::OnRestore);

    for (QLineEdit* e : {m_editOffsetX, m_editOffsetY, m_editScale, m_editLineWidth, m_editHeight, m_editWidth})
        connect(e, &QLineEdit::textEdited, this, [this, e] { OnChangeField(e); });
    // The working speed follows every move of the slider, so what OK stores is what the
    // slider shows.
    connect(m_sliderSpeed, &QSlider::valueChanged, this, &CConfiguracion::OnSlider);

    auto* left = new QVBoxLayout;
    left->addWidget(page);
    left->addWidget(frame);
    left->addWidget(speed);
    auto* right = new QVBoxLayout;
    right->addWidget(print);
    right->addWidget(display);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(restore);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* top = new QVBoxLayout(this);
    top->addLayout(columns);
    top->addLayout(buttons);

    OnInitDialog();
}

void CConfiguracion::OnInitDialog() {
    m_state.InitDialog();
    FillControls();
}

void CConfiguracion::FillControls() {
    for (auto& [id, b] : m_options) b->setChecked(m_state.IsSelected(id));
    for (auto& [id, b] : m_checks) b->setChecked(m_state.Check(id) == 1);
    m_editOffsetX->setText(QString::number(m_state.m_nOffsetX));
    m_editOffsetY->setText(QString::number(m_state.m_nOffsetY));
    m_editScale->setText(QString::fromStdString(FormatFloatField(m_state.m_fPrintScale)));
    m_editLineWidth->setText(QString::number(m_state.m_nPrintLineWidth));
    m_editHeight->setText(QString::number(m_state.m_nCustomHeight));
    m_editWidth->setText(QString::number(m_state.m_nCustomWidth));
    QSignalBlocker block(m_sliderSpeed);
    m_sliderSpeed->setValue(g_nSetSpeedWork);
}

bool CConfiguracion::ReadFields() {
    struct IntField {
        QLineEdit* edit;
        int lower, upper;
        int* value;
    };
    const IntField ints[] = {
        {m_editOffsetX, kOffsetMin, kOffsetMax, &m_state.m_nOffsetX},
        {m_editOffsetY, kOffsetMin, kOffsetMax, &m_state.m_nOffsetY},
        {m_editLineWidth, kLineWidthMin, kLineWidthMax, &m_state.m_nPrintLineWidth},
        {m_editHeight, kCustomSizeMin, kCustomSizeMax, &m_state.m_nCustomHeight},
        {m_editWidth, kCustomSizeMin, kCustomSizeMax, &m_state.m_nCustomWidth},
    };
    auto fail = [](QLineEdit* edit, const std::string& message) {
        msgbox::Show(message, MB_OK | MB_ICONEXCLAMATION);
        edit->setFocus();
        edit->selectAll();
        return false;
    };
    for (int k = 0; k < 2; ++k) {
        const std::string m = ReadIntField(ints[k].edit->text().toStdString(), ints[k].lower, ints[k].upper, *ints[k].value);
        if (!m.empty()) return fail(ints[k].edit, m);
    }
    const std::string m = ReadFloatField(m_editScale->text().toStdString(), kScaleMin, kScaleMax, m_state.m_fPrintScale);
    if (!m.empty()) return fail(m_editScale, m);
    for (int k = 2; k < 5; ++k) {
        const std::string m2 = ReadIntField(ints[k].edit->text().toStdString(), ints[k].lower, ints[k].upper, *ints[k].value);
        if (!m2.empty()) return fail(ints[k].edit, m2);
    }
    return true;
}

void CConfiguracion::OnOption(int id) {
    m_state.ClickOption(id);
    FillControls();
}

void CConfiguracion::OnCheck(int id) {
    m_state.ClickCheck(id);
    FillControls();
}

void CConfiguracion::OnChangeField(QLineEdit*) { ReadFields(); }

void CConfiguracion::OnSlider(int pos) { m_state.SetSpeedWork(pos); }

void CConfiguracion::accept() {
    if (!ReadFields()) return;
    m_state.StoreToExchange();
    QDialog::accept();
}

void CConfiguracion::OnSave() {
    if (!ReadFields()) return;
    m_state.StoreToExchange();
    // A file that cannot be written has shown its message; the dialog stays open.
    if (!SaveSettingsFile(SettingsOfExchange())) return;
    QDialog::accept();
}

void CConfiguracion::OnRestore() {
    m_state.Restore();
    FillControls();
}

bool OnFileSettings(CZentorvikView& view, QWidget* parent) {
    if (view.m_bSimulating != 0 || !view.GetDocument()) return false;
    CSettingsCommand command(view);
    CConfiguracion dlg(parent);
    const bool ok = dlg.exec() == QDialog::Accepted;
    command.End(ok);
    return ok;
}
