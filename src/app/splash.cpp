/*
 * Paints the start-up picture with QPainter calls and shows it in a frameless modal dialog that
 * closes on a timer, a left click, Enter or Esc. The first show event does the set-up: it raises
 * g_bSplashShown, counts the opening, renders the picture into m_bmpSplash and starts the timer.
 * Later paints only copy that finished image. The time-out and the opening count are file-level
 * variables, so they outlast a single dialog and are shared by all instances.
 */
#include "app/splash.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "model/globals.h"
#include "platform/program_state.h"

namespace {

int g_nSplashOpened = 0;
int g_nSplashTimeoutMs = 5000;
ZV_PROGRAM_STATE(g_nSplashOpened, g_nSplashTimeoutMs);

// A small control circuit in line art: two rails, a push button feeding a coil, and a
// contact of that coil lighting a lamp.
void DrawCircuit(QPainter& p, const QRectF& r) {
    QPen pen(QColor(255, 255, 255, 150), 2.0);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // With the rectangle SplashPicture passes, 220 x 150 at (200, 120), the rails stand at x 210
    // and 410 and the rungs at y 165 and 232.5. Places along a rung scale with the width, while
    // the symbols keep fixed pixel sizes.
    const double l = r.left(), t = r.top(), w = r.width(), h = r.height();
    const double railL = l + 10, railR = l + w - 10;
    p.drawLine(QPointF(railL, t), QPointF(railL, t + h));
    p.drawLine(QPointF(railR, t), QPointF(railR, t + h));
    const double rung1 = t + h * 0.3, rung2 = t + h * 0.75;

    // Rung 1: push button, then the coil.
    const double bx = l + w * 0.30;
    p.drawLine(QPointF(railL, rung1), QPointF(bx, rung1));
    p.drawLine(QPointF(bx, rung1), QPointF(bx + 22, rung1 - 9));  // the contact blade
    // The wire resumes at bx + 24 on the rung, while the blade ends at bx + 22 and 9 pixels
    // higher; that gap makes the contact read as open.
    p.drawLine(QPointF(bx + 24, rung1), QPointF(l + w * 0.62, rung1));
    p.drawLine(QPointF(bx + 11, rung1 - 5), QPointF(bx + 11, rung1 - 18));
    p.drawLine(QPointF(bx + 5, rung1 - 18), QPointF(bx + 17, rung1 - 18));
    const QRectF coil(l + w * 0.62, rung1 - 11, 30, 22);
    p.drawRect(coil);
    p.drawLine(QPointF(coil.right(), rung1), QPointF(railR, rung1));

    // Rung 2: the coil's contact and a lamp.
    const double cx = l + w * 0.30;
    p.drawLine(QPointF(railL, rung2), QPointF(cx, rung2));
    p.drawLine(QPointF(cx, rung2 - 8), QPointF(cx, rung2 + 8));
    p.drawLine(QPointF(cx + 14, rung2 - 8), QPointF(cx + 14, rung2 + 8));
    p.drawLine(QPointF(cx + 14, rung2), QPointF(l + w * 0.62, rung2));
    // Centres the lamp under the coil: the coil starts at the same x and is 30 wide, so its middle
    // lies 15 further right.
    const QPointF lamp(l + w * 0.62 + 15, rung2);
    p.setBrush(QColor(255, 214, 90, 200));
    p.drawEllipse(lamp, 13, 13);
    p.setBrush(Qt::NoBrush);
    p.drawLine(lamp + QPointF(-9, -9), lamp + QPointF(9, 9));
    p.drawLine(lamp + QPointF(-9, 9), lamp + QPointF(9, -9));
    p.drawLine(lamp + QPointF(13, 0), QPointF(railR, rung2));
    // Its glow.
    QRadialGradient glow(lamp, 40);
    glow.setColorAt(0, QColor(255, 220, 120, 90));
    // The outer stop keeps the colour and drops only the alpha to 0, so the glow fades out without
    // a visible rim.
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(lamp, 40, 40);

    // The junction dots.
    p.setBrush(QColor(255, 255, 255, 200));
    // The dots have no outline because the pen is still the NoPen set for the glow.
    for (double y : {rung1, rung2}) {
        p.drawEllipse(QPointF(railL, y), 3, 3);
        p.drawEllipse(QPointF(railR, y), 3, 3);
    }
}

}  // namespace

QImage SplashPicture() {
    // A new QImage has undefined pixels, so the gradient fill of the whole rectangle has to come
    // before any other drawing.
    QImage im(CPresenta::kWidth, CPresenta::kHeight, QImage::Format_RGB32);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, im.height());
    bg.setColorAt(0, QColor(12, 38, 70));
    bg.setColorAt(1, QColor(24, 92, 118));
    p.fillRect(im.rect(), bg);

    // The sheet's grid.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
    for (int y = 12; y < im.height(); y += 15)
        for (int x = 12; x < im.width(); x += 15) p.drawPoint(x, y);

    DrawCircuit(p, QRectF(200, 120, 220, 150));

    // Name and subtitle.
    QFont title;
    title.setPixelSize(50);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(26, 22, 400, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zentorvik"));
    QFont sub;
    sub.setPixelSize(17);
    p.setFont(sub);
    p.setPen(QColor(170, 225, 240));
    p.drawText(QRectF(28, 84, 400, 26), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("电气控制原理图 · 编辑与仿真"));
    QFont small;
    small.setPixelSize(13);
    p.setFont(small);
    p.setPen(QColor(205, 230, 240));
    const char* const lines[] = {"控制电路与动力电路", "逻辑与 GRAFCET", "PLC 与电气气动"};
    double y = 140;
    for (const char* line : lines) {
        // The bullet needs a brush and no pen, the text a pen, so both are set again on every
        // pass. Rows start at y 140, 166 and 192, with the bullet at the middle of the 18-pixel
        // row.
        p.setBrush(QColor(255, 214, 90));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(34, y + 9), 3, 3);
        p.setPen(QColor(205, 230, 240));
        p.drawText(QRectF(44, y, 160, 18), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(line));
        y += 26;
    }

    // Bottom band.
    p.fillRect(QRectF(0, im.height() - 30, im.width(), 30), QColor(0, 0, 0, 70));
    p.setPen(QColor(220, 235, 245));
    p.drawText(QRectF(28, im.height() - 30, 380, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("Zentorvik 中文版"));
    p.setPen(QPen(QColor(255, 214, 90), 3));
    p.drawLine(QPointF(0, im.height() - 31), QPointF(im.width(), im.height() - 31));
    return im;
}

CPresenta::CPresenta(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("206"));
    setModal(true);
    setFixedSize(kWidth, kHeight);
}

CPresenta::~CPresenta() = default;

// Returns a reference, so a caller can write a new value. It is read when the timer starts, so a
// change does not affect a window already showing.
int& CPresenta::TimeoutMs() { return g_nSplashTimeoutMs; }

int CPresenta::OpenedCount() { return g_nSplashOpened; }

void CPresenta::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog gets a show event every time it is shown again; the flag keeps a second one from
    // raising the count and starting another timer.
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
}

void CPresenta::OnInitDialog() {
    // Paints of the views while the window is up do not ask for it again.
    g_bSplashShown = 1;
    ++g_nSplashOpened;
    m_bmpSplash = SplashPicture();
    // The dialog is the timer's parent and deletes it, so a pending time-out cannot reach a
    // destroyed window.
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, [this] { OnTimer(); });
    m_pTimer->start(TimeoutMs());
}

void CPresenta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(QPoint(0, 0), m_bmpSplash);
}

void CPresenta::mousePressEvent(QMouseEvent* event) {
    // The left button closes it; the others do nothing.
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    // The first call closes the dialog with the result Accepted; the second only marks the mouse
    // event as handled.
    accept();
    event->accept();
}

void CPresenta::keyPressEvent(QKeyEvent* event) {
    // Enter closes it like a click; Esc as the dialog's cancel.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Key_Return is the main key and Key_Enter the one on the keypad, so both are tested.
        accept();
        return;
    }
    // QDialog turns Esc into reject(), so that way out gives Rejected, while click, Enter and
    // time-out give Accepted.
    QDialog::keyPressEvent(event);
}

void CPresenta::OnTimer() { accept(); }
