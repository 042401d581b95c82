/*
 * Produces the program's icons and its zoom cursor by painting them at run time. CommandIcon
 * serves the fixed bars from hand-drawn 16 x 16 designs. PaletteIcon first tries a table of drawn
 * icons, then has SymbolRenderer let a hidden view draw the component's own tool preview, which is
 * rendered large and shrunk, and finally falls back to a box with the type code. PalettePageIcons
 * puts this work off: its icons carry an engine that draws the whole page when pixels are first
 * requested. Preview drawing borrows the global tool state and puts it back afterwards, so it must
 * not be interleaved with other code that uses those globals.
 */
#include "app/toolbar_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>

#include "editing/command_ids.h"
#include "editing/tool_commands.h"
#include "engine/dispatch.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/qt/qt_dc.h"

namespace icons {

namespace {

using Draw = std::function<void(QPainter&, double w, double h)>;

// A pixmap of size (logical pixels) at a device pixel ratio, drawn by draw.
QPixmap Paint(QSize size, double dpr, const Draw& draw) {
    // The pixmap is allocated in device pixels but painted in logical ones: 24 x 24 at ratio 2
    // gives 48 x 48 real pixels, and draw still works in 24 x 24. The ratio has to be set before
    // the painter opens, as the painter takes its scale from it.
    QPixmap pm(QSize(qRound(size.width() * dpr), qRound(size.height() * dpr)));
    pm.setDevicePixelRatio(dpr);
    // A new pixmap has undefined content, so it is cleared first; whatever draw leaves untouched
    // shows the button behind it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, size.width(), size.height());
    return pm;
}

// Runs the same drawing twice, so a screen at double density gets real detail and not an enlarged
// pixmap. Both runs happen before the function returns, so draw is not kept.
QIcon MakeIcon(QSize size, const Draw& draw) {
    QIcon icon;
    icon.addPixmap(Paint(size, 1.0, draw));
    icon.addPixmap(Paint(size, 2.0, draw));
    return icon;
}

// Runs draw in a 16 x 16 design grid centred in the icon.
Draw Grid16(std::function<void(QPainter&)> draw) {
    // The returned function holds its own copy of draw, since it outlives this call. For a 24 x 20
    // icon s is 20 / 16 = 1.25 and the grid moves right by (24 - 20) / 2 = 2, so the design stays
    // square and centred.
    return [draw](QPainter& p, double w, double h) {
        const double s = std::min(w, h) / 16.0;
        p.translate((w - 16 * s) / 2, (h - 16 * s) / 2);
        p.scale(s, s);
        draw(p);
    };
}

const QColor kInk(40, 40, 48);
const QColor kPaper(255, 255, 255);
const QColor kBlue(46, 104, 170);
const QColor kGreen(38, 150, 60);
const QColor kRed(205, 40, 40);
const QColor kYellow(232, 184, 74);

QPen InkPen(double width = 1.1, QColor c = kInk) {
    QPen pen(c, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Draws a sheet with its top right corner cut by 3 units, then two lines for the fold. The paper
// fill is opaque, so a page drawn later hides what lies under it, which the copy and simulate
// icons use. Pen and brush stay changed on return.
void Page(QPainter& p, double x, double y, double w, double h) {
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - 3, y);
    path.lineTo(x + w, y + 3);
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    p.setPen(InkPen(1.0));
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(x + w - 3, y), QPointF(x + w - 3, y + 3));
    p.drawLine(QPointF(x + w - 3, y + 3), QPointF(x + w, y + 3));
}

// Outlines the shape in a darker shade of its own fill. It leaves that pen and brush on the
// painter, so a caller that goes on drawing must set its own again.
void Triangle(QPainter& p, QPointF a, QPointF b, QPointF c, QColor fill) {
    p.setPen(InkPen(0.8, fill.darker(140)));
    p.setBrush(fill);
    const QPointF pts[3] = {a, b, c};
    p.drawPolygon(pts, 3);
}

// The handle goes first so that the lens covers its round inner end. The lens is centred on (6.5,
// 6.5) with radius 5, which is why the zoom icons place their signs around that point.
void Magnifier(QPainter& p) {
    p.setPen(QPen(QColor(110, 70, 40), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.2, 10.2), QPointF(14.5, 14.5));
    p.setPen(InkPen(1.2));
    p.setBrush(QColor(215, 235, 250));
    p.drawEllipse(QPointF(6.5, 6.5), 5.0, 5.0);
}

// A circular arrow around (8, 8); clockwise when cw.
void CircularArrow(QPainter& p, bool cw, QColor c) {
    // Qt measures arc angles in degrees counter-clockwise from three o'clock, so a negative span
    // runs clockwise. With cw the arc goes from 120 by -270 to -150 degrees and ends at the lower
    // left, near (3.2, 10.8); otherwise it goes from 60 to 330 and ends at the lower right.
    QPainterPath arc;
    const QRectF box(2.5, 2.5, 11, 11);
    const double start = cw ? 120 : 60, span = cw ? -270 : 270;
    arc.arcMoveTo(box, start);
    arc.arcTo(box, start, span);
    p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const QPointF end = arc.currentPosition();
    const double a = (start + span) * M_PI / 180.0;
    // The tangent at the end, in the direction of travel.
    const double dir = cw ? -1 : 1;
    // Screen y grows downwards, so a point of the circle is (cos a, -sin a) and its derivative
    // (-sin a, -cos a); dir flips it for clockwise travel. At -150 degrees clockwise this gives
    // (-0.5, -0.87), up and to the left.
    const QPointF t(-std::sin(a) * dir, -std::cos(a) * dir);
    const QPointF n(t.y(), -t.x());
    // n is t turned by a right angle, so the head has its tip 3.2 beyond the arc's end and a base
    // 2.6 to either side of it.
    Triangle(p, end + t * 3.2, end + n * 2.6, end - n * 2.6, c);
}

// An arrow curving over to the left (undo) or right (redo).
void CurvedArrow(QPainter& p, bool right) {
    // Redo is the undo drawing mirrored: x becomes 16 - x, so the tip at 1.5 lands on 14.5. save
    // and restore keep the mirroring away from later drawing.
    p.save();
    if (right) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    QPainterPath path;
    path.moveTo(13.5, 13);
    path.cubicTo(14, 6, 9, 4.5, 4.5, 6.5);
    p.setPen(QPen(kBlue, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    Triangle(p, QPointF(1.5, 7.5), QPointF(6, 3), QPointF(6.5, 10), kBlue);
    p.restore();
}

void Text(QPainter& p, const QRectF& r, const QString& text, double px, bool bold, QColor c,
          int flags = Qt::AlignCenter) {
    QFont f;
    // A font's pixel size must be above zero, so tiny buttons are held at 1. Rounding happens in
    // painter units before any scaling: 7.2 becomes 7.
    f.setPixelSize(std::max(1, qRound(px)));
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, text);
}

// ---- the fixed bars --------------------------------------------------------------------------

const std::map<int, std::function<void(QPainter&)>>& FixedDrawings() {
    // Built on the first call and kept for the rest of the run. The functions draw in the 16 x 16
    // grid and get no size, so they must be run through Grid16. A map holds one entry per key, so
    // an id can have one drawing.
    static const std::map<int, std::function<void(QPainter&)>> m = {
        // Main bar.
        {ID_FILE_NEW, [](QPainter& p) { Page(p, 3, 1, 10, 14); }},
        {ID_FILE_OPEN,
         [](QPainter& p) {
             p.setPen(InkPen(0.9, kYellow.darker(150)));
             // The back of the folder is drawn first in a darker yellow, and the slanted front
             // then covers its lower part.
             p.setBrush(kYellow.darker(110));
             p.drawRect(QRectF(1, 3.5, 12, 10));
             p.drawRect(QRectF(1, 2.5, 5, 2));
             QPainterPath front;
             front.moveTo(3.5, 6.5);
             front.lineTo(15.5, 6.5);
             front.lineTo(13, 13.5);
             front.lineTo(1, 13.5);
             front.closeSubpath();
             p.setBrush(kYellow);
             p.drawPath(front);
         }},
        {ID_FILE_SAVE,
         [](QPainter& p) {
             p.setPen(InkPen(0.9, kBlue.darker(150)));
             p.setBrush(kBlue);
             p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
             p.setBrush(kPaper);
             p.drawRect(QRectF(4, 1.5, 8, 5.5));
             p.setBrush(QColor(60, 60, 70));
             p.drawRect(QRectF(5, 9.5, 6, 5));
         }},
        {ID_FILE_PRINT,
         [](QPainter& p) {
             p.setPen(InkPen(0.9));
             // Drawn from back to front: the body covers the foot of the upper sheet, and the
             // lower sheet lies over the body.
             p.setBrush(kPaper);
             p.drawRect(QRectF(4, 1, 8, 5));
             p.setBrush(QColor(170, 170, 180));
             p.drawRoundedRect(QRectF(1, 5.5, 14, 6.5), 1.5, 1.5);
             p.setBrush(kPaper);
             p.drawRect(QRectF(4, 10, 8, 5));
             p.setPen(InkPen(0.7));
             p.drawLine(QPointF(5.5, 12), QPointF(10.5, 12));
             p.setPen(Qt::NoPen);
             p.setBrush(kGreen);
             p.drawEllipse(QPointF(12.7, 7.7), 0.9, 0.9);
         }},
        {ID_EDIT_CUT,
         [](QPainter& p) {
             p.setPen(InkPen(1.3));
             p.drawLine(QPointF(5.5, 10), QPointF(10.5, 1.5));
             p.drawLine(QPointF(10.5, 10), QPointF(5.5, 1.5));
             p.setBrush(Qt::NoBrush);
             p.setPen(InkPen(1.4, kRed));
             p.drawEllipse(QPointF(4.5, 12.3), 2.3, 2.3);
             p.drawEllipse(QPointF(11.5, 12.3), 2.3, 2.3);
         }},
        {ID_EDIT_COPY,
         [](QPainter& p) {
             Page(p, 1.5, 1, 8, 10);
             // The second sheet lies 5 right and 4 down and hides part of the first, which gives
             // the stacked look.
             Page(p, 6.5, 5, 8, 10);
         }},
        {ID_EDIT_PASTE,
         [](QPainter& p) {
             p.setPen(InkPen(0.9, QColor(110, 70, 40)));
             p.setBrush(QColor(190, 140, 80));
             p.drawRoundedRect(QRectF(1.5, 2, 10, 13), 1, 1);
             p.setBrush(QColor(170, 170, 180));
             p.drawRect(QRectF(4, 1, 5, 2.5));
             Page(p, 7, 6, 8, 9);
         }},
        {ID_VIEW_ZOOM_IN,
         [](QPainter& p) {
             Magnifier(p);
             p.setPen(InkPen(1.4));
             p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
             p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
         }},
        {ID_VIEW_ZOOM_OUT,
         [](QPainter& p) {
             Magnifier(p);
             p.setPen(InkPen(1.4));
             p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
         }},
        {ID_VIEW_ZOOM_WINDOW,
         [](QPainter& p) {
             Magnifier(p);
             // This pen is built directly because InkPen offers no dash pattern.
             QPen dash(kInk, 0.9, Qt::DashLine);
             p.setPen(dash);
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(4, 4.5, 5, 4));
         }},
        {ID_VIEW_ZOOM_ALL,
         [](QPainter& p) {
             Magnifier(p);
             p.setPen(InkPen(0.9));
             p.setBrush(kPaper);
             p.drawRect(QRectF(4, 3.5, 5, 6));
         }},
        {ID_VIEW_ZOOM_PREVIOUS,
         [](QPainter& p) {
             Magnifier(p);
             p.setPen(InkPen(1.2, kBlue));
             p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
             Triangle(p, QPointF(3, 6.5), QPointF(5.5, 4.3), QPointF(5.5, 8.7), kBlue);
         }},
        {ID_EDIT_UNDO, [](QPainter& p) { CurvedArrow(p, false); }},
        {ID_EDIT_REDO, [](QPainter& p) { CurvedArrow(p, true); }},
        {ID_ROTATE_LEFT, [](QPainter& p) { CircularArrow(p, false, kGreen); }},
        {ID_ROTATE_RIGHT, [](QPainter& p) { CircularArrow(p, true, kGreen); }},
        {ID_MIRROR_VERTICAL,
         [](QPainter& p) {
             // The filled triangle is the original and the outlined one its image across the
             // dashed axis at x 8: each x becomes 16 - x, so 7 goes to 9 and 1.5 to 14.5.
             Triangle(p, QPointF(7, 3), QPointF(7, 13), QPointF(1.5, 13), kBlue);
             p.setPen(InkPen(0.9, kBlue));
             p.setBrush(Qt::NoBrush);
             const QPointF pts[3] = {QPointF(9, 3), QPointF(9, 13), QPointF(14.5, 13)};
             p.drawPolygon(pts, 3);
             p.setPen(QPen(kInk, 0.8, Qt::DashLine));
             p.drawLine(QPointF(8, 0.5), QPointF(8, 15.5));
         }},
        {ID_MIRROR_HORIZONTAL,
         [](QPainter& p) {
             // The same design turned on its side, mirrored across y 8: 7 goes to 9 and 1.5 to
             // 14.5.
             Triangle(p, QPointF(3, 7), QPointF(13, 7), QPointF(13, 1.5), kBlue);
             p.setPen(InkPen(0.9, kBlue));
             p.setBrush(Qt::NoBrush);
             const QPointF pts[3] = {QPointF(3, 9), QPointF(13, 9), QPointF(13, 14.5)};
             p.drawPolygon(pts, 3);
             p.setPen(QPen(kInk, 0.8, Qt::DashLine));
             p.drawLine(QPointF(0.5, 8), QPointF(15.5, 8));
         }},
        {ID_MODE_SIMULATE,
         [](QPainter& p) { Triangle(p, QPointF(4, 2), QPointF(14, 8), QPointF(4, 14), kGreen); }},
        {ID_MODE_STOP,
         [](QPainter& p) {
             p.setPen(InkPen(0.8, kRed.darker(140)));
             p.setBrush(kRed);
             p.drawRoundedRect(QRectF(3, 3, 10, 10), 1, 1);
         }},
        {ID_MODE_PAUSE,
         [](QPainter& p) {
             p.setPen(InkPen(0.8, kBlue.darker(140)));
             p.setBrush(kBlue);
             p.drawRect(QRectF(3.5, 3, 3.2, 10));
             p.drawRect(QRectF(9.3, 3, 3.2, 10));
         }},
        {ID_MODE_STEP,
         [](QPainter& p) {
             Triangle(p, QPointF(2.5, 3), QPointF(10, 8), QPointF(2.5, 13), kGreen);
             p.setPen(InkPen(0.8, kBlue.darker(140)));
             p.setBrush(kBlue);
             p.drawRect(QRectF(11, 3, 2.8, 10));
         }},
        {ID_MODE_SIMULATE_FILE,
         [](QPainter& p) {
             Page(p, 2, 1, 10, 14);
             // Painted after the page so that the green triangle overlaps its lower right part.
             Triangle(p, QPointF(8, 8), QPointF(15, 11.5), QPointF(8, 15), kGreen);
         }},
        {ID_MODE_SIMULATE_ALL_FILES,
         [](QPainter& p) {
             Page(p, 1, 0.5, 8, 11);
             Page(p, 4, 3, 8, 11);
             Triangle(p, QPointF(8.5, 8), QPointF(15.5, 11.5), QPointF(8.5, 15), kGreen);
         }},
        {ID_APP_ABOUT,
         [](QPainter& p) {
             p.setPen(InkPen(0.8, kBlue.darker(140)));
             p.setBrush(kBlue);
             p.drawEllipse(QPointF(8, 8), 7, 7);
             Text(p, QRectF(0, 0, 16, 16), QStringLiteral("?"), 12, true, Qt::white);
         }},

        // Drawing bar.
        {ID_DRAW_REDRAW, [](QPainter& p) { CircularArrow(p, true, kBlue); }},
        {ID_DRAW_LINE,
         [](QPainter& p) {
             p.setPen(InkPen(1.4));
             p.drawLine(QPointF(2, 13.5), QPointF(14, 2.5));
         }},
        {ID_DRAW_RECTANGLE,
         [](QPainter& p) {
             p.setPen(InkPen(1.3));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(2, 3.5, 12, 9));
         }},
        {ID_DRAW_ELLIPSE,
         [](QPainter& p) {
             p.setPen(InkPen(1.3));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(1.5, 3, 13, 10));
         }},
        {ID_DRAW_FILLED_RECTANGLE,
         [](QPainter& p) {
             p.setPen(InkPen(1.0));
             p.setBrush(kBlue);
             p.drawRect(QRectF(2, 3.5, 12, 9));
         }},
        {ID_DRAW_FILLED_ELLIPSE,
         [](QPainter& p) {
             p.setPen(InkPen(1.0));
             p.setBrush(kBlue);
             p.drawEllipse(QRectF(1.5, 3, 13, 10));
         }},
        {ID_DRAW_FILL,
         [](QPainter& p) {
             QPainterPath bucket;
             bucket.moveTo(2, 7);
             bucket.lineTo(7, 2);
             bucket.lineTo(12.5, 7.5);
             bucket.lineTo(7.5, 12.5);
             bucket.closeSubpath();
             p.setPen(InkPen(1.0));
             p.setBrush(QColor(200, 200, 210));
             p.drawPath(bucket);
             QPainterPath drop;
             drop.moveTo(13.5, 9);
             drop.cubicTo(15.5, 12, 15.5, 14.5, 13.5, 14.5);
             drop.cubicTo(11.5, 14.5, 11.5, 12, 13.5, 9);
             p.setPen(InkPen(0.7, kBlue.darker(140)));
             p.setBrush(kBlue);
             p.drawPath(drop);
         }},
        {ID_DRAW_PICK_COLOUR,
         [](QPainter& p) {
             p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(3, 13), QPointF(10, 6));
             p.setPen(InkPen(0.8));
             p.setBrush(kRed);
             p.drawEllipse(QPointF(12, 4), 2.6, 2.6);
             p.setPen(Qt::NoPen);
             p.setBrush(kRed);
             p.drawEllipse(QPointF(2.5, 13.5), 1.2, 1.2);
         }},
        {ID_DRAW_TEXT,
         [](QPainter& p) {
             // Sets up its own font because Text cannot choose a family. Where this family is not
             // installed, Qt substitutes another one.
             QFont f(QStringLiteral("Liberation Serif"));
             f.setPixelSize(15);
             f.setBold(true);
             p.setFont(f);
             p.setPen(kInk);
             p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
         }},
        {ID_COLOUR_CHOOSE,
         [](QPainter& p) {
             // Without a pen the four patches meet edge to edge; one common outline is added at
             // the end.
             p.setPen(Qt::NoPen);
             p.setBrush(kRed);
             p.drawRect(QRectF(2, 2, 6, 6));
             p.setBrush(kGreen);
             p.drawRect(QRectF(8, 2, 6, 6));
             p.setBrush(kBlue);
             p.drawRect(QRectF(2, 8, 6, 6));
             p.setBrush(QColor(250, 220, 40));
             p.drawRect(QRectF(8, 8, 6, 6));
             p.setPen(InkPen(0.8));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(2, 2, 12, 12));
         }},
    };
    return m;
}

// ---- the page selector ---------------------------------------------------------------------------

void PageGlyph(QPainter& p, int page) {
    // Sets the common pen and an empty brush before the switch; a case changes them only for its
    // accents or filled parts. Numbers outside 1 to 17 draw nothing and leave the icon
    // transparent.
    p.setPen(InkPen(1.1));
    p.setBrush(Qt::NoBrush);
    switch (page) {
    case 1:  // supplies: an a.c. source
        p.drawEllipse(QPointF(8, 8), 6, 6);
        {
            // The path needs a block of its own: a jump to a later case label may not pass over
            // its initialisation.
            QPainterPath wave;
            wave.moveTo(4.5, 8);
            wave.cubicTo(6, 4.5, 7, 4.5, 8, 8);
            wave.cubicTo(9, 11.5, 10, 11.5, 11.5, 8);
            p.setPen(InkPen(1.2, kRed));
            p.drawPath(wave);
        }
        break;
    case 2:  // fuses
        p.drawLine(QPointF(8, 0.5), QPointF(8, 15.5));
        // The paper fill hides the line inside the body, so the last line of this case draws that
        // piece again.
        p.setBrush(kPaper);
        p.drawRect(QRectF(5, 3.5, 6, 9));
        p.drawLine(QPointF(8, 3.5), QPointF(8, 12.5));
        break;
    case 3:  // breakers
        p.drawLine(QPointF(8, 0.5), QPointF(8, 4));
        p.drawLine(QPointF(8, 11), QPointF(8, 15.5));
        p.drawLine(QPointF(8, 11), QPointF(3.5, 4.5));
        p.setPen(InkPen(1.1, kRed));
        p.drawLine(QPointF(6.5, 2.5), QPointF(9.5, 5.5));
        p.drawLine(QPointF(9.5, 2.5), QPointF(6.5, 5.5));
        break;
    case 4:  // contactors
        // Two poles of the same shape. The blades run from y 11 up to y 5, so the dashed link at y
        // 8 crosses both at half height.
        for (double x : {4.0, 11.0}) {
            p.drawLine(QPointF(x, 0.5), QPointF(x, 4.5));
            p.drawLine(QPointF(x, 11), QPointF(x, 15.5));
            p.drawLine(QPointF(x, 11), QPointF(x - 3.5, 5));
        }
        p.setPen(QPen(kInk, 0.8, Qt::DashLine));
        p.drawLine(QPointF(2, 8), QPointF(13, 8));
        break;
    case 5:  // motors
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        Text(p, QRectF(0, 0, 16, 16), QStringLiteral("M"), 9, true, kInk);
        break;
    case 6:  // contacts
        p.drawLine(QPointF(1, 8), QPointF(5, 8));
        p.drawLine(QPointF(11, 8), QPointF(15, 8));
        p.drawLine(QPointF(5, 8), QPointF(11.5, 3.5));
        p.drawLine(QPointF(11, 5.5), QPointF(11, 8));
        break;
    case 7:  // push buttons
        p.drawLine(QPointF(1, 11), QPointF(5, 11));
        p.drawLine(QPointF(11, 11), QPointF(15, 11));
        p.drawLine(QPointF(5, 11), QPointF(11.5, 7));
        p.drawLine(QPointF(8, 9), QPointF(8, 3));
        p.drawLine(QPointF(5, 3), QPointF(11, 3));
        p.drawLine(QPointF(5, 3), QPointF(5, 4.5));
        p.drawLine(QPointF(11, 3), QPointF(11, 4.5));
        break;
    case 8:  // coils and signals
        p.drawLine(QPointF(8, 0.5), QPointF(8, 4));
        p.drawLine(QPointF(8, 12), QPointF(8, 15.5));
        p.setBrush(kPaper);
        p.drawRect(QRectF(3, 4, 10, 8));
        break;
    case 9:  // wires and connections
        p.setPen(InkPen(1.1, QColor(140, 0, 0)));
        p.drawLine(QPointF(1, 5), QPointF(15, 5));
        p.setPen(InkPen(1.1, QColor(0, 0, 220)));
        p.drawLine(QPointF(1, 11), QPointF(15, 11));
        p.setPen(InkPen(1.1));
        p.drawLine(QPointF(8, 5), QPointF(8, 15));
        p.setBrush(kInk);
        p.drawEllipse(QPointF(8, 5), 1.6, 1.6);
        break;
    case 10:  // drives
        p.setBrush(kPaper);
        p.drawRect(QRectF(2, 2, 12, 12));
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
        Text(p, QRectF(2, 2, 7, 6), QStringLiteral("~"), 8, true, kInk);
        Text(p, QRectF(8, 8, 6, 6), QStringLiteral("="), 7, true, kInk);
        break;
    case 11: {  // sensors
        QPainterPath d;
        d.moveTo(8, 1.5);
        d.lineTo(14.5, 8);
        d.lineTo(8, 14.5);
        d.lineTo(1.5, 8);
        d.closeSubpath();
        p.setBrush(kPaper);
        p.drawPath(d);
        p.setPen(InkPen(0.9, kBlue));
        p.drawLine(QPointF(5, 8), QPointF(11, 8));
        p.drawLine(QPointF(6.5, 6), QPointF(9.5, 6));
        break;
    }
    case 12:  // logic
        p.setBrush(kPaper);
        p.drawRect(QRectF(3, 1.5, 10, 13));
        Text(p, QRectF(3, 1.5, 10, 13), QStringLiteral("&"), 9, true, kInk);
        break;
    case 13:  // GRAFCET
        // The vertical line comes first and the filled box covers its middle, so only the pieces
        // above and below it remain visible.
        p.drawLine(QPointF(8, 0.5), QPointF(8, 15.5));
        p.setBrush(kPaper);
        p.drawRect(QRectF(3.5, 2, 9, 7));
        p.setPen(InkPen(1.6));
        p.drawLine(QPointF(5, 12.5), QPointF(11, 12.5));
        break;
    case 14:  // inputs and outputs
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 2, 7, 12));
        p.setPen(InkPen(1.1, kGreen));
        p.drawLine(QPointF(0.5, 5), QPointF(4.5, 5));
        p.setPen(InkPen(1.1, kRed));
        p.drawLine(QPointF(11.5, 11), QPointF(15.5, 11));
        break;
    case 15:  // pneumatic actuators
        p.setBrush(kPaper);
        p.drawRect(QRectF(1, 4.5, 10, 7));
        p.setBrush(kInk);
        p.drawRect(QRectF(5, 4.5, 1.5, 7));
        p.drawLine(QPointF(6.5, 8), QPointF(15.5, 8));
        break;
    case 16:  // solid-state devices and phase relays
        p.setBrush(kPaper);
        p.drawRect(QRectF(2, 2, 12, 12));
        Triangle(p, QPointF(5, 5), QPointF(11, 5), QPointF(8, 10), kInk);
        // Triangle has left its own pen on the painter, so the ink pen is set again before the
        // bar.
        p.setPen(InkPen(1.1));
        p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
        break;
    case 17:  // logic contacts and coils
        p.drawLine(QPointF(0.5, 8), QPointF(5, 8));
        p.drawLine(QPointF(11, 8), QPointF(15.5, 8));
        p.setPen(InkPen(1.4));
        p.drawLine(QPointF(5, 3.5), QPointF(5, 12.5));
        p.drawLine(QPointF(11, 3.5), QPointF(11, 12.5));
        break;
    default: break;
    }
}

// ---- palette buttons without a preview -----------------------------------------------------------

constexpr QRgb kPhase = qRgb(128, 0, 0), kNeutral = qRgb(0, 0, 255), kEarth = qRgb(0, 128, 0);

// The conductor runs at 62 % of the height, which leaves the upper half to the label. Letters grow
// with the button up to 9: a height of 16 asks for 7.2, one of 24 for 10.8 and is held at 9.
void Wire(QPainter& p, double w, double h, QColor c, const QString& label) {
    p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(2, h * 0.62), QPointF(w - 2, h * 0.62));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(2.5, h * 0.62), 1.5, 1.5);
    p.drawEllipse(QPointF(w - 2.5, h * 0.62), 1.5, 1.5);
    Text(p, QRectF(0, 0, w, h * 0.5), label, std::min(9.0, h * 0.45), true, c);
}

void Bundle(QPainter& p, double w, double h, bool vertical, bool stepped) {
    p.save();
    if (vertical) {
        // Turns the horizontal drawing by a quarter: (x, y) lands on (w - y, x), with w the
        // original width. Width and height are then swapped so that the code below works along the
        // longer run as before. The first colour, at 0.3 across, ends up on the right, at 0.7 of
        // the width.
        p.translate(w, 0);
        p.rotate(90);
        std::swap(w, h);
    }
    const QColor colours[3] = {QColor(kPhase), QColor(kNeutral), QColor(kEarth)};
    for (int k = 0; k < 3; ++k) {
        p.setPen(QPen(colours[k], 1.3));
        const double y = h * (0.3 + 0.2 * k);
        if (stepped) {
            // Each line starts its slope 0.15 of the width after the one above, so the three
            // slopes stay apart. On 40 x 20 the lines lie at y 6, 10 and 14, bend at x 12, 18 and
            // 24, and then rise by 5.
            const double x = w * (0.3 + 0.15 * k);
            p.drawLine(QPointF(2, y), QPointF(x, y));
            p.drawLine(QPointF(x, y), QPointF(x + h * 0.25, y - h * 0.25));
            p.drawLine(QPointF(x + h * 0.25, y - h * 0.25), QPointF(w - 2, y - h * 0.25));
        } else {
            p.drawLine(QPointF(2, y), QPointF(w - 2, y));
        }
    }
    p.restore();
}

void Grafcet(QPainter& p, double w, double h, int kind) {
    // kind: 0 link, 1 OR divergence, 2 OR convergence, 3 AND bar, 4 AND divergence,
    // 5 AND convergence.
    const double cx = w / 2, l = w * 0.18, r = w * 0.82, mid = h / 2;
    // Lines keep 1 or 2 pixels from the edges and the branches stand at 18 % and 82 % of the
    // width, so the figure adapts to the button's size without the 16 x 16 grid.
    p.setPen(InkPen(1.1));
    switch (kind) {
    case 0: p.drawLine(QPointF(cx, 2), QPointF(cx, h - 2)); break;
    case 1:
    case 2: {
        // Both kinds share one drawing: single is the height where the lone trunk ends and fork
        // the one where the two branches end. A convergence swaps top and bottom.
        const double single = kind == 1 ? 2 : h - 2, fork = kind == 1 ? h - 2 : 2;
        p.drawLine(QPointF(cx, single), QPointF(cx, mid));
        p.drawLine(QPointF(l, mid), QPointF(r, mid));
        p.drawLine(QPointF(l, mid), QPointF(l, fork));
        p.drawLine(QPointF(r, mid), QPointF(r, fork));
        break;
    }
    case 3:
        p.drawLine(QPointF(2, mid - 1.5), QPointF(w - 2, mid - 1.5));
        p.drawLine(QPointF(2, mid + 1.5), QPointF(w - 2, mid + 1.5));
        break;
    case 4:
    case 5: {
        const double single = kind == 4 ? 2 : h - 2, fork = kind == 4 ? h - 2 : 2;
        // near is the bar on the trunk's side and far the one on the branches' side, so no line
        // crosses the gap of the double bar. With h 24 and kind 4 the trunk runs from 2 to 10.5
        // and the branches from 13.5 to 22.
        const double near = kind == 4 ? mid - 1.5 : mid + 1.5, far = kind == 4 ? mid + 1.5 : mid - 1.5;
        p.drawLine(QPointF(cx, single), QPointF(cx, near));
        p.drawLine(QPointF(1, mid - 1.5), QPointF(w - 1, mid - 1.5));
        p.drawLine(QPointF(1, mid + 1.5), QPointF(w - 1, mid + 1.5));
        p.drawLine(QPointF(l, far), QPointF(l, fork));
        p.drawLine(QPointF(r, far), QPointF(r, fork));
        break;
    }
    default: break;
    }
}

const std::map<int, Draw>& DrawnPaletteIcons() {
    // The icons here are keyed by command id and take precedence in PaletteIcon over a rendered
    // symbol. Unlike FixedDrawings they receive the real width and height, because palette buttons
    // need not be square.
    static const std::map<int, Draw> m = {
        {32884, [](QPainter& p, double w, double h) { Wire(p, w, h, QColor(kPhase), QStringLiteral("L")); }},
        {32895, [](QPainter& p, double w, double h) { Wire(p, w, h, QColor(kNeutral), QStringLiteral("N")); }},
        {32896, [](QPainter& p, double w, double h) { Wire(p, w, h, QColor(kEarth), QStringLiteral("PE")); }},
        {33035, [](QPainter& p, double w, double h) { Wire(p, w, h, QColor(255, 0, 0), QStringLiteral("+")); }},
        {33037, [](QPainter& p, double w, double h) { Wire(p, w, h, QColor(0, 0, 0), QString(QChar(0x2212))); }},
        {33229,
         [](QPainter& p, double w, double h) {
             const QColor c[3] = {QColor(230, 120, 0), QColor(150, 60, 200), QColor(0, 160, 170)};
             for (int k = 0; k < 3; ++k) {
                 p.setPen(QPen(c[k], 1.6, Qt::SolidLine, Qt::FlatCap));
                 // Splits the run into three equal pieces; flat caps let the colours meet without
                 // overlapping. At width 34 they span 2 to 12, 12 to 22 and 22 to 32.
                 p.drawLine(QPointF(2 + (w - 4) * k / 3, h * 0.62), QPointF(2 + (w - 4) * (k + 1) / 3, h * 0.62));
             }
             Text(p, QRectF(0, 0, w, h * 0.5), QStringLiteral("abc"), std::min(8.0, h * 0.4), true, c[1]);
         }},
        {32893, [](QPainter& p, double w, double h) { Bundle(p, w, h, true, false); }},
        {32891, [](QPainter& p, double w, double h) { Bundle(p, w, h, true, true); }},
        {32894, [](QPainter& p, double w, double h) { Bundle(p, w, h, false, false); }},
        {32892, [](QPainter& p, double w, double h) { Bundle(p, w, h, false, true); }},
        {32885,
         [](QPainter& p, double w, double h) {
             p.setPen(QPen(QColor(90, 90, 100), 4, Qt::SolidLine, Qt::FlatCap));
             p.drawLine(QPointF(2, h / 2), QPointF(w - 2, h / 2));
             p.setPen(QPen(QColor(kPhase), 1.1));
             p.drawLine(QPointF(w * 0.3, h / 2), QPointF(w * 0.3 - 3, 2));
             p.drawLine(QPointF(w * 0.7, h / 2), QPointF(w * 0.7 + 3, h - 2));
         }},
        {33101, [](QPainter& p, double w, double h) { Grafcet(p, w, h, 0); }},
        {33092, [](QPainter& p, double w, double h) { Grafcet(p, w, h, 0); }},
        {33094, [](QPainter& p, double w, double h) { Grafcet(p, w, h, 1); }},
        {33095, [](QPainter& p, double w, double h) { Grafcet(p, w, h, 2); }},
        {33102, [](QPainter& p, double w, double h) { Grafcet(p, w, h, 3); }},
        {33086, [](QPainter& p, double w, double h) { Grafcet(p, w, h, 4); }},
        {33093, [](QPainter& p, double w, double h) { Grafcet(p, w, h, 5); }},
    };
    return m;
}

// A box with the type code, for a component whose family has not been registered.
void CodeBox(QPainter& p, double w, double h, int type) {
    // Half-pixel insets put the 1-pixel outline on whole pixels at the left and right edges.
    // PaletteIcon comes here when the renderer returns no image, which happens for a missing
    // family, a preview that left no ink, or a button too small for the margins.
    const QRectF box(0.5, 1.5, w - 1, h - 3);
    p.setPen(QPen(QColor(90, 110, 135), 1.0));
    p.setBrush(QColor(236, 242, 248));
    p.drawRoundedRect(box, 2, 2);
    const QString code = QString::number(type);
    QFont f;
    f.setPixelSize(7);
    p.setFont(f);
    p.setPen(QColor(30, 50, 90));
    // Measured with the same font that paints the code, so the choice between one line and two
    // follows the real text width.
    const double needed = QFontMetricsF(f).horizontalAdvance(code);
    if (needed <= box.width() - 1) {
        p.drawText(box, Qt::AlignCenter, code);
    } else {
        // Narrow buttons: the code in two lines.
        const qsizetype half = code.size() / 2;
        // Integer halving gives the odd digit to the lower line: "205" becomes "2" over "05". The
        // two rectangles overlap around the middle, which draws the lines closer together than two
        // separate halves would.
        p.drawText(QRectF(box.left(), box.top(), box.width(), box.height() / 2 + 1), Qt::AlignHCenter | Qt::AlignBottom,
                   code.left(half));
        p.drawText(QRectF(box.left(), box.center().y() - 1, box.width(), box.height() / 2), Qt::AlignHCenter | Qt::AlignTop,
                   code.mid(half));
    }
}

// ---- symbols through the families ------------------------------------------------------------------

// Draws like the screen but leaves out designations ("-F1", "-K"): on a button the symbol
// alone says what the component is.
class SymbolDC final : public QtDC {
public:
    using QtDC::QtDC;
    void TextOut(int x, int y, std::string_view text) override {
        std::string_view t = text;
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        // Leading spaces are skipped only for this test; text that passes is drawn unchanged. A
        // letter must follow the hyphen, so "-K" is dropped while "-5" or a lone "-" is still
        // drawn. The cast matters because isalpha is undefined for negative char values, such as
        // bytes of UTF-8 text.
        if (t.size() >= 2 && t[0] == '-' && std::isalpha(static_cast<unsigned char>(t[1]))) return;
        QtDC::TextOut(x, y, text);
    }
};

}  // namespace

// A view and document used only to draw tool previews on images. The view counts among the
// open views while it lives, so it lives only while buttons are being drawn.
struct SymbolRenderer::Host {
    // Order matters: members are destroyed from last to first, so the view goes before the window
    // and the document it was given pointers to.
    CZentorvikDoc doc;
    HeadlessWindow window;
    CZentorvikView view;
    Host() {
        // References and connections are switched off so that a button shows the bare symbol.
        // DrawPreview sets m_bShowRefs again for every type.
        doc.m_bShowRefs = 0;
        doc.m_bShowConnections = 0;
        view.SetDocument(&doc);
        view.SetWindow(&window);
    }
    // Detaches the window before the members go, so the view's own destructor runs without one but
    // with its document still alive.
    ~Host() { view.SetWindow(nullptr); }
};

namespace {

// Draws the preview of type on a white image of the given size with its origin at origin.
QImage DrawPreview(SymbolRenderer::Host& h, int type, double zoom, QSize size, QPoint origin) {
    QImage im(size, QImage::Format_RGB32);
    im.fill(Qt::white);
    CZentorvikView& v = h.view;
    // The preview takes its tool from the program's globals, so the user's current tool has to be
    // saved here and put back below. The pin position is saved too although nothing here sets it,
    // which undoes any change made while drawing. A return added between the two groups would
    // leave the user with the button's tool.
    const int savedTool = g_nCurrentTool, savedVariant = g_nToolVariant, savedPass = g_nPass;
    const int savedPinX = g_nPinX, savedPinY = g_nPinY;
    g_nCurrentTool = type;
    g_nToolVariant = 0;
    g_nPass = 0;
    // The document and the DrawToolPreview call must be given the same zoom.
    h.doc.m_dZoom = zoom;
    // A supply is told apart by its terminal names; other symbols show none.
    h.doc.m_bShowRefs = type >= CT_SUPPLY_L && type <= CT_SUPPLY_L_N_PE ? 1 : 0;
    // The host is reused for many symbols, so the view's placing state is set afresh for each one:
    // no points taken, no rotation, no mirroring, first variant, black pen.
    v.m_nCount = 0;
    v.m_nGhostPosX = origin.x();
    v.m_nGhostPosY = origin.y();
    v.m_nToolOrientation = 0;
    v.m_nToolMirror = 0;
    v.m_nPreviewVariant = 0;
    v.m_crPen = 0;
    {
        // The inner block destroys the dc before the image is returned, so it no longer refers to
        // im by then.
        SymbolDC dc(im);
        v.DrawToolPreview(dc, zoom);
    }
    g_nCurrentTool = savedTool;
    g_nToolVariant = savedVariant;
    g_nPass = savedPass;
    g_nPinX = savedPinX;
    g_nPinY = savedPinY;
    v.m_nPreviewVariant = 0;
    return im;
}

QRect InkBox(const QImage& im) {
    // The minimums start past the image and the maximums at -1, so the first inked pixel sets all
    // four. If x1 is still negative the image was blank and an empty rectangle is returned.
    int x0 = im.width(), y0 = im.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < im.height(); ++y) {
        // Reading rows as QRgb needs a 32-bit format, which DrawPreview supplies. The top byte
        // carries no meaning in RGB32 and is masked out, so any pixel not exactly white counts as
        // ink.
        const QRgb* line = reinterpret_cast<const QRgb*>(im.constScanLine(y));
        for (int x = 0; x < im.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    // This QRect constructor includes both corners: a single inked pixel gives a 1 x 1 rectangle,
    // not an empty one.
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Shrinks by a whole factor, keeping thin lines: each pixel takes mostly the darkest pixel of
// its block, softened a little by the block's average.
QImage ShrinkKeepingInk(const QImage& src, int factor) {
    // The division drops any remainder at the right and bottom edges. Canvases are whole multiples
    // of kSuper, so factors of kSuper and kSuper / 2 lose nothing.
    QImage out(src.width() / factor, src.height() / factor, QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            // Above the highest possible brightness, 255 * 100 = 25500, so the first pixel of a
            // block is taken whatever its colour.
            int best = 1 << 30;
            QRgb dark = qRgb(255, 255, 255);
            int sr = 0, sg = 0, sb = 0;
            for (int j = 0; j < factor; ++j) {
                const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y * factor + j));
                for (int i = 0; i < factor; ++i) {
                    const QRgb c = line[x * factor + i];
                    sr += qRed(c);
                    sg += qGreen(c);
                    sb += qBlue(c);
                    // Perceived brightness in whole numbers: green weighs most and blue least, and
                    // the weights add up to 100. Ties keep the earlier pixel.
                    const int lum = qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11;
                    if (lum < best) {
                        best = lum;
                        dark = c;
                    }
                }
            }
            const int n = factor * factor;
            // A black line one pixel wide through a white 6 x 6 block averages to about 212, a
            // faint grey. Mixing 0.8 of the darkest pixel with 0.2 of that average gives about 42,
            // so the line stays dark.
            const double a = 0.8;
            const int r = qRound(a * qRed(dark) + (1 - a) * sr / n);
            const int g = qRound(a * qGreen(dark) + (1 - a) * sg / n);
            const int b = qRound(a * qBlue(dark) + (1 - a) * sb / n);
            // White stays transparent, so the button's own background shows.
            const int ink = 255 - std::min({r, g, b});
            // Only a pixel that is pure white in all three channels becomes transparent; anything
            // else is written fully opaque.
            out.setPixel(x, y, ink == 0 ? qRgba(0, 0, 0, 0) : qRgba(r, g, b, 255));
        }
    return out;
}

// Has to stay even, as PaletteIcon also shrinks by kSuper / 2 for double density: a factor of 6
// gives the plain pixmap and 3 the one with twice the pixels.
constexpr int kSuper = 6;  // the symbol is drawn at six times the button size, then shrunk

}  // namespace

// Constructor and destructor are defined here, after Host, because destroying a unique_ptr needs
// the complete type.
SymbolRenderer::SymbolRenderer() = default;
SymbolRenderer::~SymbolRenderer() = default;

SymbolRenderer::Host& SymbolRenderer::TheHost() {
    // The host is created on first need, so a renderer whose commands all have drawn icons opens
    // no view. It then serves every further symbol until the renderer is destroyed.
    if (!host_) host_ = std::make_unique<Host>();
    return *host_;
}

// The symbol on a white canvas of kSuper times size, fitted with a margin and centred.
QImage SymbolRenderer::Canvas(int type, QSize size) {
    // A null image is the sign for "no symbol", here and at the later early returns. RenderSymbol
    // passes it on and PaletteIcon replaces it with the code box.
    if (!Families().At(type).family) return {};
    Host& h = TheHost();
    // A first, small drawing finds where the symbol lies around its origin.
    const QPoint o1(160, 160);
    // At zoom 1 the probe has 160 pixels above and left of the origin and 320 below and right of
    // it. Anything a symbol draws outside that is not measured.
    const QImage first = DrawPreview(h, type, 1.0, QSize(480, 480), o1);
    const QRect b1 = InkBox(first);
    if (b1.isEmpty()) return {};
    const QSize canvas = size * kSuper;
    // One button pixel on every side, since the canvas is kSuper times the button.
    const int margin = kSuper;
    // The smaller ratio wins, so the symbol fits both ways. A 32 x 24 button has a 192 x 144
    // canvas with 180 x 132 free; ink of 39 x 29 gives 180 / 40 = 4.5 and 132 / 30 = 4.4, so fit
    // is 4.4. The added 1 leaves a little slack.
    const double fit = std::min(double(canvas.width() - 2 * margin) / (b1.width() + 1),
                                double(canvas.height() - 2 * margin) / (b1.height() + 1));
    // Reached when the margins use up the canvas, that is for a button 2 pixels wide or high, or
    // less.
    if (fit <= 0) return {};
    // Small symbols (dots, terminals) are not blown up beyond the size they have at a large zoom.
    constexpr double kLargestZoom = 2.5;
    // kSuper is part of the limit because the canvas is shrunk by it later: 6 * 2.5 = 15 on the
    // canvas is 2.5 on the button.
    const double k = std::min(fit, kSuper * kLargestZoom);
    // Spare space around the enlarged symbol, growing with the zoom, for strokes and text that do
    // not scale exactly. At k 4.4 it is 8 + 8 = 16 pixels.
    const int pad = static_cast<int>(2 * k) + 8;
    // Shifts the origin so that the ink begins about pad pixels from the top left. Ink that
    // started 20 left of the origin at zoom 1 puts the new origin at 20 * 4.4 + 16 = 104.
    const QPoint o2(static_cast<int>((o1.x() - b1.left()) * k) + pad, static_cast<int>((o1.y() - b1.top()) * k) + pad);
    const QSize s2(static_cast<int>((b1.width() + 1) * k) + 2 * pad, static_cast<int>((b1.height() + 1) * k) + 2 * pad);
    // The symbol is drawn again at the final zoom and not enlarged from the probe, so its lines
    // stay sharp.
    const QImage second = DrawPreview(h, type, k, s2, o2);
    // Measured a second time because the real extent at zoom k can differ from the one estimated
    // from the probe.
    const QRect b2 = InkBox(second);
    if (b2.isEmpty()) return {};
    QImage symbol = second.copy(b2);
    const QSize room(canvas.width() - 2 * margin, canvas.height() - 2 * margin);
    // Only a symbol that came out larger than the free area is scaled, and then only downwards,
    // which keeps the others free of resampling.
    if (symbol.width() > room.width() || symbol.height() > room.height())
        symbol = symbol.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage out(canvas, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(QPoint((canvas.width() - symbol.width()) / 2, (canvas.height() - symbol.height()) / 2), symbol);
    return out;
}

QIcon CommandIcon(int id, QSize size) {
    // The sources are tried in turn: fixed drawings, colours, line widths, page selectors. The
    // first match wins, and an id known to none of them gets a null icon.
    const auto& fixed = FixedDrawings();
    if (auto it = fixed.find(id); it != fixed.end()) return MakeIcon(size, Grid16(it->second));
    COLORREF c = 0;
    if (ColourOfCommand(id, c)) {
        const QColor colour = QtDC::ToQColor(c);
        return MakeIcon(size, Grid16([colour](QPainter& p) {
                            p.setPen(InkPen(0.9, QColor(60, 60, 60)));
                            p.setBrush(colour);
                            p.drawRect(QRectF(2, 2, 12, 12));
                        }));
    }
    if (id >= ID_LINE_SIZE_1 && id <= ID_LINE_SIZE_4) {
        const int width = id - ID_LINE_SIZE_1 + 1;
        return MakeIcon(size, Grid16([width](QPainter& p) {
                            p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::FlatCap));
                            p.drawLine(QPointF(2, 8), QPointF(14, 8));
                        }));
    }
    for (const PalettePage& page : PalettePages())
        if (page.pageCommand == id) {
            // The page number is copied so that the lambda does not depend on the loop variable.
            const int n = page.page;
            return MakeIcon(size, Grid16([n](QPainter& p) { PageGlyph(p, n); }));
        }
    return {};
}

// Looks only at the hand-drawn palette table; false says nothing about whether PaletteIcon can
// render the command's symbol.
bool HasDrawnIcon(int id) { return DrawnPaletteIcons().count(id) != 0; }

QImage RenderSymbol(int type, QSize size) {
    // This renderer builds and discards a host view on each call, so a series of icons is better
    // drawn through PaletteIcon with one shared renderer. A type without a symbol gives a null
    // image here, not a code box.
    SymbolRenderer renderer;
    const QImage canvas = renderer.Canvas(type, size);
    if (canvas.isNull()) return {};
    return ShrinkKeepingInk(canvas, kSuper);
}

QIcon PaletteIcon(int id, QSize size, SymbolRenderer& renderer) {
    const auto& drawn = DrawnPaletteIcons();
    if (auto it = drawn.find(id); it != drawn.end()) return MakeIcon(size, it->second);
    const PaletteCommand* c = FindPaletteCommand(id);
    // An id that is neither drawn by hand nor a palette command gets a null icon.
    if (!c) return {};
    const QImage canvas = renderer.Canvas(c->type, size);
    if (canvas.isNull()) {
        const int type = c->type;
        return MakeIcon(size, [type](QPainter& p, double w, double h) { CodeBox(p, w, h, type); });
    }
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(ShrinkKeepingInk(canvas, kSuper)));
    // Both pixmaps come from one canvas, so the symbol is rendered once for the two densities: a
    // 32 x 24 button has a 192 x 144 canvas, shrunk to 32 x 24 and to 64 x 48.
    QPixmap twice = QPixmap::fromImage(ShrinkKeepingInk(canvas, kSuper / 2));
    // The ratio must be set before the pixmap is added; otherwise the icon would take it for a
    // plain one of twice the size.
    twice.setDevicePixelRatio(2.0);
    icon.addPixmap(twice);
    return icon;
}

namespace {

// Hands out the page's drawn icon, drawing the page when pixels are first asked for. Sizes are
// answered without drawing, so laying out the bars draws nothing.
class LazyPaletteEngine final : public QIconEngine {
public:
    // The engine shares ownership of the page, so the drawn icons live as long as any icon handed
    // out, even if the bar drops its own pointer.
    LazyPaletteEngine(std::shared_ptr<PalettePageIcons> page, int id) : page_(std::move(page)), id_(id) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // Every request for pixels goes through Drawn, and the first of them draws the whole page.
        page_->Drawn(id_).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return page_->Drawn(id_).pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return page_->Drawn(id_).pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Answers from the page's nominal size without calling Drawn. It only shrinks, keeping the
        // proportions: a 32 x 24 page asked for 16 x 16 answers 16 x 12, and a larger request
        // still gets 32 x 24.
        QSize s = page_->Size();
        if (s.width() > size.width() || s.height() > size.height()) s.scale(size, Qt::KeepAspectRatio);
        return s;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {page_->Size()}; }
    // The copy points to the same page, so copying an icon neither draws again nor duplicates
    // pixmaps.
    QIconEngine* clone() const override { return new LazyPaletteEngine(page_, id_); }
    QString key() const override { return QStringLiteral("zvpalette"); }
    // Reports an icon without drawing to find out; an id that is not on the page therefore counts
    // as present but paints nothing.
    bool isNull() override { return false; }

private:
    std::shared_ptr<PalettePageIcons> page_;
    int id_;
};

}  // namespace

std::shared_ptr<PalettePageIcons> PalettePageIcons::Make(std::vector<int> ids, QSize size) {
    // The page must be owned by a shared_ptr before Icon is called, because shared_from_this fails
    // without one.
    return std::shared_ptr<PalettePageIcons>(new PalettePageIcons(std::move(ids), size));
}

// The QIcon takes ownership of the engine, and the engine holds a share of the page.
QIcon PalettePageIcons::Icon(int id) { return QIcon(new LazyPaletteEngine(shared_from_this(), id)); }

const QIcon& PalettePageIcons::Drawn(int id) {
    if (!drawn_) {
        drawn_ = true;
        // One renderer serves the whole page and goes at the end of this block, so the hidden view
        // is open only while the page is drawn.
        SymbolRenderer renderer;
        icons_.reserve(ids_.size());
        // Puts exactly one icon per id, null ones included, so that icons_ and ids_ share their
        // indexes; the lookup below depends on that.
        for (int each : ids_) icons_.push_back(PaletteIcon(each, size_, renderer));
    }
    static const QIcon none;
    const auto it = std::find(ids_.begin(), ids_.end(), id);
    // An unknown id gets the shared empty icon. The references stay valid because icons_ is not
    // touched again after the first drawing.
    return it == ids_.end() ? none : icons_[static_cast<size_t>(it - ids_.begin())];
}

QIcon AppIcon() {
    const Draw draw = [](QPainter& p, double w, double h) {
        // The design is laid out on a 64 x 64 grid and painted anew for each size below, so small
        // versions are not shrunk copies of a large one.
        p.scale(w / 64.0, h / 64.0);
        QLinearGradient bg(0, 0, 0, 64);
        bg.setColorAt(0, QColor(30, 96, 140));
        bg.setColorAt(1, QColor(14, 48, 84));
        p.setPen(Qt::NoPen);
        p.setBrush(bg);
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
        // Two rails and a contact between them.
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 14), QPointF(14, 50));
        p.drawLine(QPointF(50, 14), QPointF(50, 50));
        p.drawLine(QPointF(14, 32), QPointF(24, 32));
        p.drawLine(QPointF(24, 32), QPointF(38, 22));
        p.drawLine(QPointF(40, 32), QPointF(50, 32));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 80));
        const QPointF bolt[] = {QPointF(36, 36), QPointF(28, 50), QPointF(34, 50), QPointF(30, 60),
                                QPointF(42, 44), QPointF(36, 44), QPointF(40, 36)};
        // The count must match the array: the bolt has seven corners.
        p.drawPolygon(bolt, 7);
    };
    QIcon icon;
    for (int s : {16, 32, 64, 128}) icon.addPixmap(Paint(QSize(s, s), 1.0, draw));
    return icon;
}

QCursor ZoomCursor() {
    const QPixmap pm = Paint(QSize(32, 32), 1.0, [](QPainter& p, double, double) {
        // Each stroke is painted first in white and wider, then in black, so the cursor stands out
        // on dark and light drawings alike. The handle keeps a white rim of (6 - 3.5) / 2 = 1.25
        // pixels on each side.
        p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 18), QPointF(28, 28));
        p.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 18), QPointF(28, 28));
        p.setPen(QPen(Qt::white, 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 8, 8);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(QPointF(12, 12), 8, 8);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(12, 8), QPointF(12, 16));
        p.drawLine(QPointF(8, 12), QPointF(16, 12));
    });
    // The hot spot is the centre of the lens, where the two thin lines cross, so a click lands on
    // the point under the cross.
    return QCursor(pm, 12, 12);
}

}  // namespace icons
