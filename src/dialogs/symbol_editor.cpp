#include "dialogs/symbol_editor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>

#include "dialogs/numeric_dialog.h"
#include "dialogs/symbol_text_dialog.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"

namespace {

QLineEdit* MakeField(int id, bool readOnly, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::number(id));
    e->setReadOnly(readOnly);
    return e;
}

QPushButton* MakeButton(const QString& text, int id, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::number(id));
    b->setAutoDefault(false);
    return b;
}

// The message of a number field whose value lies outside its range.
std::string RangeText(int lower, int upper) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "Escriba un entero entre %d y %d.", lower, upper);
    return buf;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

UpDownControl::UpDownControl(int lower, int upper, int pos, QWidget* parent)
    : QWidget(parent), m_nLower(lower), m_nUpper(upper), m_nPos(pos) {
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    up->setAutoRepeat(true);
    down->setAutoRepeat(true);
    up->setFixedSize(16, 11);
    down->setFixedSize(16, 11);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(up);
    v->addWidget(down);
    connect(up, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDownControl::Step(int delta) {
    const int pos = std::clamp(m_nPos + delta, m_nLower, m_nUpper);
    if (pos == m_nPos) return;
    m_nPos = pos;
    emit PositionChanged(pos);
}

// ---------------------------------------------------------------------------------------------

SymbolCanvas::SymbolCanvas(CSimbolo* owner) : QWidget(owner), m_pOwner(owner) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void SymbolCanvas::Resize(int dialogRight, int dialogBottom) {
    const QSize size(dialogRight - kSurfaceLeft + 10, dialogBottom - kSurfaceTop + 10);
    if (m_image.size() != size) {
        m_image = QImage(size, QImage::Format_RGB32);
        setFixedSize(size);
    }
}

void SymbolCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

CPoint SymbolCanvas::DialogPoint(const QMouseEvent* e) const {
    const QPoint q = e->position().toPoint();
    return {q.x() + kSurfaceLeft, q.y() + kSurfaceTop};
}

void SymbolCanvas::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        m_pOwner->OnLButtonDown(DialogPoint(e));
    else if (e->button() == Qt::RightButton)
        m_pOwner->OnRButtonDown();
}

void SymbolCanvas::mouseMoveEvent(QMouseEvent* e) {
    m_pOwner->OnMouseMove(DialogPoint(e), (e->buttons() & Qt::LeftButton) != 0);
}

void SymbolCanvas::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) m_pOwner->OnLButtonUp(DialogPoint(e));
}

// ---------------------------------------------------------------------------------------------

CSimbolo::CSimbolo(QWidget* parent)
    : QDialog(parent),
      m_pCanvas(new SymbolCanvas(this)),
      m_editHeight(MakeField(1009, false, this)),
      m_editWidth(MakeField(1010, false, this)),
      m_editZoom(MakeField(1014, false, this)),
      m_spinHeight(new UpDownControl(1, 20, 10, this)),
      m_spinWidth(new UpDownControl(1, 20, 10, this)),
      m_spinZoom(new UpDownControl(1, 5, 1, this)),
      m_checkSnap(new QCheckBox(QStringLiteral("Forzado de coordenadas"), this)),
      m_editPosition(MakeField(1024, true, this)),
      m_editLibrary(MakeField(1030, true, this)),
      m_editSymbol(MakeField(1029, true, this)),
      m_editCounters(MakeField(1031, true, this)),
      m_radioOff(new QRadioButton(QStringLiteral("Símb. OFF"), this)),
      m_radioOn(new QRadioButton(QStringLiteral("Símb. ON"), this)) {
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Editar símbolo"));
    m_spinHeight->setObjectName(QStringLiteral("1011"));
    m_spinWidth->setObjectName(QStringLiteral("1012"));
    m_spinZoom->setObjectName(QStringLiteral("1020"));
    m_checkSnap->setObjectName(QStringLiteral("1023"));
    m_radioOff->setObjectName(QStringLiteral("1026"));
    m_radioOn->setObjectName(QStringLiteral("1025"));
    for (QLineEdit* e : {m_editHeight, m_editWidth, m_editZoom}) e->setMaxLength(4);
    for (QLineEdit* e : {m_editHeight, m_editWidth, m_editZoom}) e->setFixedWidth(44);

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_pCanvas);
    scroll->setWidgetResizable(false);
    scroll->setMinimumSize(240, 200);

    auto* panel = new QGridLayout;
    int row = 0;
    auto* size = new QHBoxLayout;
    size->addWidget(m_editHeight);
    size->addWidget(m_spinHeight);
    size->addWidget(m_editWidth);
    size->addWidget(m_spinWidth);
    size->addStretch();
    panel->addWidget(new QLabel(QStringLiteral("Tamaño:"), this), row, 0);
    panel->addLayout(size, row++, 1);
    auto* zoom = new QHBoxLayout;
    zoom->addWidget(m_editZoom);
    zoom->addWidget(m_spinZoom);
    zoom->addStretch();
    panel->addWidget(new QLabel(QStringLiteral("Zoom:"), this), row, 0);
    panel->addLayout(zoom, row++, 1);
    panel->addWidget(m_checkSnap, row++, 0, 1, 2);
    panel->addWidget(m_editPosition, row++, 0, 1, 2);

    struct Tool {
        const char* caption;
        int id;
        int tool;
    };
    static constexpr Tool kTools[] = {{"LINEA", 1013, SYM_LINE},  {"ELIPSE", 1015, SYM_ELLIPSE},
                                      {"ARCO", 1016, SYM_ARC},    {"RELLENO", 1017, SYM_FILL},
                                      {"NUMERO", 1018, SYM_NUMBER}, {"TEXTO", 1019, SYM_TEXT}};
    auto* tools = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        const Tool& t = kTools[i];
        auto* b = MakeButton(QString::fromLatin1(t.caption), t.id, this);
        b->setMinimumHeight(30);
        tools->addWidget(b, i / 3, i % 3);
        const int tool = t.tool;
        if (tool == SYM_NUMBER)
            connect(b, &QPushButton::clicked, this, &CSimbolo::OnNumberTool);
        else if (tool == SYM_TEXT)
            connect(b, &QPushButton::clicked, this, &CSimbolo::OnTextTool);
        else
            connect(b, &QPushButton::clicked, this, [this, tool] { OnToolButton(tool); });
    }
    panel->addLayout(tools, row++, 0, 1, 2);
    panel->addWidget(m_radioOff, row++, 0, 1, 2);
    panel->addWidget(m_radioOn, row++, 0, 1, 2);
    panel->addWidget(m_editLibrary, row++, 0, 1, 2);
    panel->addWidget(m_editSymbol, row++, 0, 1, 2);
    panel->addWidget(m_editCounters, row++, 0, 1, 2);
    auto* onOff = MakeButton(QStringLiteral("ON = OFF"), 1027, this);
    panel->addWidget(onOff, row++, 0, 1, 2);
    panel->setRowStretch(row++, 1);
    auto* save = MakeButton(QStringLiteral("Guardar"), 1, this);
    auto* quit = MakeButton(QStringLiteral("Salir"), 2, this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(quit);
    panel->addLayout(buttons, row++, 0, 1, 2);

    auto* top = new QHBoxLayout(this);
    top->addWidget(scroll, 1);
    top->addLayout(panel);

    connect(m_checkSnap, &QCheckBox::clicked, this, &CSimbolo::OnSnap);
    connect(m_radioOff, &QRadioButton::clicked, this, &CSimbolo::OnSymbolOff);
    connect(m_radioOn, &QRadioButton::clicked, this, &CSimbolo::OnSymbolOn);
    connect(onOff, &QPushButton::clicked, this, &CSimbolo::OnOnEqualsOff);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_editHeight, &QLineEdit::textEdited, this, [this] { OnChangeField(m_editHeight, &CSymbolEditor::SetHeight, 1, 200); });
    connect(m_editWidth, &QLineEdit::textEdited, this, [this] { OnChangeField(m_editWidth, &CSymbolEditor::SetWidth, 1, 200); });
    connect(m_editZoom, &QLineEdit::textEdited, this, [this] { OnChangeField(m_editZoom, &CSymbolEditor::SetZoom, 1, 5); });
    connect(m_spinHeight, &UpDownControl::PositionChanged, this, [this](int pos) { OnUpDown(0, pos); });
    connect(m_spinWidth, &UpDownControl::PositionChanged, this, [this](int pos) { OnUpDown(1, pos); });
    connect(m_spinZoom, &UpDownControl::PositionChanged, this, [this](int pos) { OnUpDown(2, pos); });

    OnInitDialog();
}

void CSimbolo::OnInitDialog() {
    m_editor.Open();
    FillControls();
    Repaint();
}

void CSimbolo::FillControls() {
    m_editHeight->setText(QString::number(m_editor.m_nHeight));
    m_editWidth->setText(QString::number(m_editor.m_nWidth));
    m_editZoom->setText(QString::number(m_editor.m_nZoom));
    m_checkSnap->setChecked(m_editor.m_bSnap != 0);
    m_editPosition->setText(platform::FromCp1252(m_editor.PositionText()));
    m_radioOff->setChecked(!m_editor.m_bShowOn);
    m_radioOn->setChecked(m_editor.m_bShowOn != 0);
    m_editLibrary->setText(platform::FromCp1252(g_strLibraryName));
    m_editSymbol->setText(platform::FromCp1252(g_strSymbolName));
    m_editCounters->setText(platform::FromCp1252(m_editor.CounterText()));
}

void CSimbolo::Repaint() {
    m_pCanvas->Resize(m_editor.SurfaceWidth(), m_editor.SurfaceHeight());
    QImage& image = m_pCanvas->Image();
    image.fill(palette().color(QPalette::Window));
    {
        QtDC dc(image);
        dc.SetViewportOrg(-SymbolCanvas::kSurfaceLeft, -SymbolCanvas::kSurfaceTop);
        m_editor.Paint(dc);
    }
    m_pCanvas->update();
}

void CSimbolo::OnLButtonDown(CPoint p) { m_editor.LButtonDown(p); }

void CSimbolo::OnLButtonUp(CPoint p) {
    bool repaint;
    {
        QtDC dc(m_pCanvas->Image());
        dc.SetViewportOrg(-SymbolCanvas::kSurfaceLeft, -SymbolCanvas::kSurfaceTop);
        repaint = m_editor.LButtonUp(dc, p);
    }
    if (!repaint) return;
    m_editCounters->setText(platform::FromCp1252(m_editor.CounterText()));
    Repaint();
    UpdateCursor();
}

void CSimbolo::OnRButtonDown() {
    if (m_editor.RButtonDown()) Repaint();
    UpdateCursor();
}

void CSimbolo::OnMouseMove(CPoint p, bool leftDown) {
    {
        QtDC dc(m_pCanvas->Image());
        dc.SetViewportOrg(-SymbolCanvas::kSurfaceLeft, -SymbolCanvas::kSurfaceTop);
        m_editor.MouseMove(dc, p, leftDown);
    }
    m_editPosition->setText(platform::FromCp1252(m_editor.PositionText()));
    m_pCanvas->update();
    UpdateCursor();
}

void CSimbolo::UpdateCursor() {
    if (m_editor.m_nTool == 0)
        m_pCanvas->unsetCursor();
    else
        m_pCanvas->setCursor(m_editor.WantsCrossCursor() ? Qt::CrossCursor : Qt::ArrowCursor);
}

void CSimbolo::OnToolButton(int tool) { m_editor.ChooseTool(tool); }

void CSimbolo::OnNumberTool() {
    CNumerico dlg(this);
    if (dlg.exec() == QDialog::Accepted) m_editor.ChooseTool(SYM_NUMBER);
}

void CSimbolo::OnTextTool() {
    CSim_Texto dlg(this);
    if (dlg.exec() == QDialog::Accepted) m_editor.ChooseTool(SYM_TEXT);
}

void CSimbolo::OnSnap() { m_editor.m_bSnap = m_checkSnap->isChecked() ? 1 : 0; }

void CSimbolo::OnSymbolOff() {
    m_editor.ShowSymbol(false);
    FillControls();
    Repaint();
}

void CSimbolo::OnSymbolOn() {
    m_editor.ShowSymbol(true);
    FillControls();
    Repaint();
}

void CSimbolo::OnOnEqualsOff() {
    m_editor.m_nTool = 0;
    const int answer = msgbox::Show("Igualar el s\xED" "mbolo ON al s\xED" "mbolo OFF", MB_YESNO | MB_ICONSTOP);
    if (answer == IDYES) {
        m_editor.CopyOffToOn();
        m_editCounters->setText(platform::FromCp1252(m_editor.CounterText()));
        FillControls();
    }
    Repaint();  // also takes away the pointer marks of the tool just ended
}

void CSimbolo::OnChangeField(QLineEdit* field, bool (CSymbolEditor::*set)(int), int lower, int upper) {
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    if (!ok) return;  // nothing to take yet (empty while typing)
    if (!(m_editor.*set)(value)) {
        msgbox::Show(RangeText(lower, upper), MB_OK | MB_ICONEXCLAMATION);
        const int now = set == &CSymbolEditor::SetZoom     ? m_editor.m_nZoom
                        : set == &CSymbolEditor::SetHeight ? m_editor.m_nHeight
                                                           : m_editor.m_nWidth;
        field->setText(QString::number(now));
    }
    Repaint();
}

void CSimbolo::OnUpDown(int which, int pos) {
    switch (which) {
    case 0: m_editor.SetHeight(pos * 10); break;
    case 1: m_editor.SetWidth(pos * 10); break;
    default: m_editor.SetZoom(pos); break;
    }
    FillControls();
    Repaint();
}
