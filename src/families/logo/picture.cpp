// The LOGO! module's picture styles 1..3: a picture of the device (style 3 in perspective, with
// leads from the terminal points to the pictured terminals) and, while simulating, the status
// lamp, the display and its contents drawn over it. The picture is not turned.
#include <span>

#include "families/logo/logo.h"
#include "families/logo/module.h"
#include "model/globals.h"
#include "platform/saturate.h"

namespace {

using namespace fam;
using namespace logo;
using symbol::Command;

constexpr const char* kPictureNames[] = {"LOGO_8_FOT", "LOGO_8_SIM", "LOGO_8_3D_FOT"};

constexpr Command kLeads[] = {
    "LINE,+060,+000,+060,+010", "LINE,+060,+010,+133,+040", "LINE,+090,+000,+090,+010", "LINE,+090,+010,+153,+041",
    "LINE,+120,+000,+120,+010", "LINE,+120,+010,+175,+042", "LINE,+150,+000,+150,+010", "LINE,+150,+010,+195,+043",
    "LINE,+180,+000,+180,+010", "LINE,+180,+010,+215,+044", "LINE,+210,+000,+210,+010", "LINE,+210,+010,+260,+046",
    "LINE,+270,+000,+270,+010", "LINE,+270,+010,+282,+047", "LINE,+300,+000,+300,+010", "LINE,+300,+010,+308,+048",
    "LINE,+330,+000,+330,+010", "LINE,+330,+010,+330,+049", "LINE,+360,+000,+360,+010", "LINE,+360,+010,+350,+050",
    "LINE,+060,+500,+105,+470", "LINE,+060,+500,+060,+510", "LINE,+090,+500,+130,+472", "LINE,+090,+500,+090,+510",
    "LINE,+150,+500,+170,+475", "LINE,+150,+500,+150,+510", "LINE,+180,+500,+190,+477", "LINE,+180,+500,+180,+510",
    "LINE,+240,+500,+240,+481", "LINE,+240,+500,+240,+510", "LINE,+270,+500,+260,+483", "LINE,+270,+500,+270,+510",
    "LINE,+330,+500,+300,+486", "LINE,+330,+500,+330,+510", "LINE,+360,+500,+330,+488", "LINE,+360,+500,+360,+510"};

constexpr Command kLampFront = symbol::Literal("POLI,+029,+365,+041,+365,+041,+377,+029,+377");
constexpr Command kLampPerspective = symbol::Literal("POLI,+026,+377,+037,+377,+037,+386,+026,+386");
constexpr Command kDisplayFront = symbol::Literal("POLI,+030,+200,+225,+200,+225,+345,+030,+345");
constexpr Command kDisplayPerspective = symbol::Literal("POLI,+040,+234,+177,+242,+177,+365,+040,+355");

// A display square: filled black when lit, else filled light grey and outlined black.
void DrawSquare(CZentorvikView& v, CDC& dc, double s, int x, int y, int x0, int y0, int x1, int y1, bool lit) {
    using symbol::Verb;
    const Command fill = symbol::MakeCommand(Verb::Poli, {x0, y0, x1, y0, x1, y1, x0, y1});
    v.m_crPen = lit ? kBlack : kLightGrey;
    Draw(v, dc, s, x, y, fill);
    if (lit) return;
    v.m_crPen = kBlack;
    Draw(v, dc, s, x, y, symbol::MakeCommand(Verb::Line, {x0, y0, x1, y0}));
    Draw(v, dc, s, x, y, symbol::MakeCommand(Verb::Line, {x1, y0, x1, y1}));
    Draw(v, dc, s, x, y, symbol::MakeCommand(Verb::Line, {x1, y1, x0, y1}));
    Draw(v, dc, s, x, y, symbol::MakeCommand(Verb::Line, {x0, y1, x0, y0}));
}

void DrawDisplayContents(CZentorvikView& v, CDC& dc, double zoom, double s, int x, int y, int style,
                         const Evaluation& e) {
    const int cur = v.m_nCur;
    const bool perspective = style == 3;
    v.m_crPen = kBlack;
    SetDisplayPenWidth(v);
    const CFontSpec old = BeginDisplayText(v, dc, zoom, perspective ? 30 : 50);
    if (perspective) {
        // One character at a time, the rows sloping down to the right.
        static const char kRows[2][10] = {"I12345678", "Q1234 RUN"};
        const double rowY[2] = {v.m_nY[cur] + 48.0, v.m_nY[cur] + 66.0};
        for (int r = 0; r < 2; ++r) {
            const int top = DeviceY(v, rowY[r], zoom);
            for (int j = 0; j < 9; ++j) {
                const int cx = DeviceX(v, v.m_nX[cur] + 8.0 + 3.0 * j, zoom);
                const int cy = SaturateInt(top + 0.2 * j * zoom);
                dc.TextOut(cx, cy, std::string_view(&kRows[r][j], 1));
            }
        }
    } else {
        const int tx = DeviceX(v, v.m_nX[cur] + 8.0, zoom);
        dc.TextOut(tx, DeviceY(v, v.m_nY[cur] + 40.0, zoom), "I12345678");
        dc.TextOut(tx, DeviceY(v, v.m_nY[cur] + 62.0, zoom), "Q1234 RUN");
    }
    dc.SelectFont(old);
    for (int k = 0; k < 8; ++k) {
        if (perspective)
            DrawSquare(v, dc, s, x, y, 55 + 15 * k, 270 + k, 67 + 15 * k, 290 + k, e.InputLit(k));
        else
            DrawSquare(v, dc, s, x, y, 60 + 20 * k, 240, 75 + 20 * k, 260, e.InputLit(k));
    }
    for (int k = 0; k < 4; ++k) {
        const bool lit = e.q[k] == '1';
        if (perspective)
            DrawSquare(v, dc, s, x, y, 55 + 15 * k, 305 + k, 67 + 15 * k, 325 + k, lit);
        else
            DrawSquare(v, dc, s, x, y, 60 + 20 * k, 285, 75 + 20 * k, 305, lit);
    }
}

void DrawOverlays(CZentorvikView& v, CDC& dc, double zoom, double s, int x, int y, int style, const Evaluation& e) {
    const bool perspective = style == 3;
    // An unsupplied module repaints its display in every tick, and so does what follows it.
    if (!e.supplied) g_bIncrementalPaint = 0;
    v.m_crPen = LampColour(v, e);
    Draw(v, dc, s, x, y, perspective ? kLampPerspective : kLampFront);
    if (g_bIncrementalPaint == 0) {
        v.m_crPen = e.supplied ? kLightGrey : kGrey;
        Draw(v, dc, s, x, y, perspective ? kDisplayPerspective : kDisplayFront);
    }
    if (e.supplied) DrawDisplayContents(v, dc, zoom, s, x, y, style, e);
    v.m_crPen = kBlack;
}

}  // namespace

void PaintLogoPicture(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = zoom / 5.0;
    const int style = view.CurrentPictureStyle();
    const bool evaluates = Evaluates(view);
    const bool picture = !evaluates || (g_nPass == 7 && g_bIncrementalPaint == 0);
    if (picture && !dc.DrawsNothing() && style >= 1 && style <= 3) {
        view.DrawNamedBitmap(dc, kPictureNames[style - 1], x, y, s);
        // The leads take the pen the paint routine chose for the slot.
        if (style == 3) DrawCommands(view, dc, s, x, y, kLeads);
    }
    dc.SelectBrush(CBrush::Hollow());
    view.m_crPen = kBlack;
    DrawTexts(view, dc, s, x, y, kTexts);
    if (!evaluates) return;
    Evaluation e;
    if (!Evaluate(view, kPictureLayout, e)) return;
    if (g_nPass == 7 && !dc.DrawsNothing()) DrawOverlays(view, dc, zoom, s, x, y, style, e);
}
