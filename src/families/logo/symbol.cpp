// The LOGO! module's line drawing (picture style 0): body, display, keys and terminals, with
// the supply, inputs and outputs shown by the fills of the terminal circles and the display.
#include <span>
#include <string>

#include "families/logo/logo.h"
#include "families/logo/module.h"
#include "model/globals.h"

namespace {

using namespace fam;
using namespace logo;
using symbol::Command;

constexpr Command kBody = symbol::Literal("POLI,+000,+000,+480,+000,+480,+480,+000,+480");
constexpr Command kOutline[] = {"LINE,+000,+000,+480,+000", "LINE,+480,+000,+480,+480", "LINE,+480,+480,+000,+480",
                                "LINE,+000,+480,+000,+000", "LINE,+000,+060,+480,+060", "LINE,+000,+120,+480,+120",
                                "LINE,+000,+360,+480,+360", "LINE,+000,+420,+480,+420"};
constexpr Command kLamp = symbol::Literal("POLI,+029,+365,+041,+365,+041,+377,+029,+377");
constexpr Command kDisplay = symbol::Literal("POLI,+030,+165,+270,+165,+270,+330,+030,+330");
constexpr Command kKeys[] = {"POLI,+330,+320,+375,+320,+375,+340,+330,+340",
                             "POLI,+405,+320,+450,+320,+450,+340,+405,+340"};
constexpr Command kArrowKeys[] = {
    "POLI,+365,+275,+415,+275,+390,+300,+390,+300", "POLI,+365,+205,+415,+205,+390,+180,+390,+180",
    "POLI,+330,+240,+355,+215,+355,+265,+355,+265", "POLI,+450,+240,+425,+215,+425,+265,+425,+265"};
constexpr Command kPlate[] = {"LINE,+330,+125,+450,+125", "LINE,+450,+125,+450,+170", "LINE,+450,+170,+330,+170",
                              "LINE,+330,+170,+330,+125"};

// A terminal command and, for a circle, what decides its fill.
enum Fill : signed char { kNoCircle = -1, kSupply = 0, kUnused = 9, kOutput1 = 10 };  // 1..8: input k
struct Item {
    Command c;
    signed char fill;
};
constexpr Item kTerminals[] = {
    {"ELIP,+005,+025,+025,+045", kSupply}, {"TEXT,+003,+005,L1/L+,0", kNoCircle},
    {"ELIP,+050,+025,+070,+045", kSupply}, {"TEXT,+050,+005,N/M  ,0", kNoCircle},
    {"ELIP,+095,+025,+115,+045", 1},       {"TEXT,+100,+005,I1   ,0", kNoCircle},
    {"ELIP,+140,+025,+160,+045", 2},       {"TEXT,+145,+005,I2   ,0", kNoCircle},
    {"ELIP,+185,+025,+205,+045", 3},       {"TEXT,+185,+005,I3   ,0", kNoCircle},
    {"ELIP,+230,+025,+250,+045", 4},       {"TEXT,+235,+005,I4   ,0", kNoCircle},
    {"ELIP,+275,+025,+295,+045", kUnused},
    {"ELIP,+320,+025,+340,+045", 5},       {"TEXT,+325,+005,I5   ,0", kNoCircle},
    {"ELIP,+365,+025,+385,+045", 6},       {"TEXT,+370,+005,I6   ,0", kNoCircle},
    {"ELIP,+410,+025,+430,+045", 7},       {"TEXT,+415,+005,I7   ,0", kNoCircle},
    {"ELIP,+455,+025,+475,+045", 8},       {"TEXT,+460,+005,I8   ,0", kNoCircle},
    // Q1..Q4: two circles, the contact (always drawn open) and the label.
    {"ELIP,+005,+435,+025,+455", 10},      {"ELIP,+050,+435,+070,+455", 10},
    {"LINE,+015,+455,+015,+465", kNoCircle}, {"LINE,+015,+465,+030,+465", kNoCircle},
    {"LINE,+045,+465,+060,+465", kNoCircle}, {"LINE,+060,+455,+060,+465", kNoCircle},
    {"LINE,+030,+465,+045,+460", kNoCircle}, {"TEXT,+030,+465,Q1   ,0", kNoCircle},
    {"ELIP,+140,+435,+160,+455", 11},      {"ELIP,+185,+435,+205,+455", 11},
    {"LINE,+150,+455,+150,+465", kNoCircle}, {"LINE,+150,+465,+165,+465", kNoCircle},
    {"LINE,+180,+465,+195,+465", kNoCircle}, {"LINE,+195,+455,+195,+465", kNoCircle},
    {"LINE,+165,+465,+180,+460", kNoCircle}, {"TEXT,+165,+465,Q2   ,0", kNoCircle},
    {"ELIP,+275,+435,+295,+455", 12},      {"ELIP,+320,+435,+340,+455", 12},
    {"LINE,+285,+455,+285,+465", kNoCircle}, {"LINE,+285,+465,+300,+465", kNoCircle},
    {"LINE,+315,+465,+330,+465", kNoCircle}, {"LINE,+330,+455,+330,+465", kNoCircle},
    {"LINE,+300,+465,+315,+460", kNoCircle}, {"TEXT,+300,+465,Q3   ,0", kNoCircle},
    {"ELIP,+410,+435,+430,+455", 13},      {"ELIP,+455,+435,+475,+455", 13},
    {"LINE,+420,+455,+420,+465", kNoCircle}, {"LINE,+420,+465,+435,+465", kNoCircle},
    {"LINE,+450,+465,+465,+465", kNoCircle}, {"LINE,+465,+455,+465,+465", kNoCircle},
    {"LINE,+435,+465,+450,+460", kNoCircle}, {"TEXT,+435,+465,Q4   ,0", kNoCircle},
};

void DrawIn(CZentorvikView& v, CDC& dc, double s, int x, int y, const Command& c, COLORREF pen) {
    v.m_crPen = pen;
    Draw(v, dc, s, x, y, c);
}
void DrawAllIn(CZentorvikView& v, CDC& dc, double s, int x, int y, std::span<const Command> cs, COLORREF pen) {
    v.m_crPen = pen;
    DrawCommands(v, dc, s, x, y, cs);
}

// A display square (x0, y0)-(x1, y1): filled when lit, outlined when not.
void DrawSquare(CZentorvikView& v, CDC& dc, double s, int x, int y, int x0, int y0, int x1, int y1, bool lit) {
    using symbol::Verb;
    if (lit) {
        Draw(v, dc, s, x, y, symbol::MakeCommand(Verb::Poli, {x0, y0, x1, y0, x1, y1, x0, y1}));
        return;
    }
    Draw(v, dc, s, x, y, symbol::MakeCommand(Verb::Line, {x0, y0, x1, y0}));
    Draw(v, dc, s, x, y, symbol::MakeCommand(Verb::Line, {x1, y0, x1, y1}));
    Draw(v, dc, s, x, y, symbol::MakeCommand(Verb::Line, {x1, y1, x0, y1}));
    Draw(v, dc, s, x, y, symbol::MakeCommand(Verb::Line, {x0, y1, x0, y0}));
}

// The terminals: hollow circles in edit mode; while simulating each circle filled green or
// light grey by its state.
void DrawTerminals(CZentorvikView& v, CDC& dc, double s, int x, int y, const Evaluation* e) {
    v.m_crPen = kBlack;
    const CBrush before = dc.GetBrush();
    for (const Item& it : kTerminals) {
        if (e && it.fill != kNoCircle) {
            bool green = false;
            if (it.fill == kSupply) green = e->supplied;
            else if (it.fill >= 1 && it.fill <= 8) green = e->InputLit(it.fill - 1);
            else if (it.fill >= kOutput1) green = e->q[it.fill - kOutput1] == '1';
            dc.SelectBrush(CBrush::Solid(green ? kGreen : kLightGrey));
        }
        Draw(v, dc, s, x, y, it.c);
    }
    dc.SelectBrush(before);
}

void DrawEditForm(CZentorvikView& v, CDC& dc, double s, int x, int y) {
    DrawIn(v, dc, s, x, y, kBody, kLightGrey);
    DrawAllIn(v, dc, s, x, y, kOutline, kBlack);
    DrawIn(v, dc, s, x, y, kDisplay, kGrey);
    DrawAllIn(v, dc, s, x, y, kKeys, logo::kLightBlue);
    DrawAllIn(v, dc, s, x, y, kArrowKeys, kGrey);
    DrawAllIn(v, dc, s, x, y, kPlate, kBlack);
    DrawTerminals(v, dc, s, x, y, nullptr);
}

void DrawSimulated(CZentorvikView& v, CDC& dc, double zoom, double s, int x, int y, const Evaluation& e) {
    const int cur = v.m_nCur;
    if (g_bIncrementalPaint == 0) DrawIn(v, dc, s, x, y, kBody, kLightGrey);
    DrawAllIn(v, dc, s, x, y, kOutline, kBlack);
    DrawIn(v, dc, s, x, y, kLamp, LampColour(v, e));
    DrawIn(v, dc, s, x, y, kDisplay, e.supplied ? kGreen : kGrey);
    if (e.supplied) {
        v.m_crPen = kBlack;
        SetDisplayPenWidth(v);
        const CFontSpec old = BeginDisplayText(v, dc, zoom, 50);
        const int tx = DeviceX(v, v.m_nX[cur] + 10.0, zoom);
        dc.TextOut(tx, DeviceY(v, v.m_nY[cur] + 35.0, zoom), "I12345678");
        dc.TextOut(tx, DeviceY(v, v.m_nY[cur] + 57.0, zoom), "Q1234  RUN");
        dc.SelectFont(old);
        for (int k = 0; k < 8; ++k) DrawSquare(v, dc, s, x, y, 70 + 20 * k, 210, 85 + 20 * k, 230, e.InputLit(k));
        for (int k = 0; k < 4; ++k) DrawSquare(v, dc, s, x, y, 70 + 20 * k, 265, 85 + 20 * k, 285, e.q[k] == '1');
    }
    DrawAllIn(v, dc, s, x, y, kKeys, logo::kLightBlue);
    DrawAllIn(v, dc, s, x, y, kArrowKeys, kGrey);
    DrawAllIn(v, dc, s, x, y, kPlate, kBlack);
    DrawTerminals(v, dc, s, x, y, &e);
    v.m_crPen = kBlack;
}

}  // namespace

void PaintLogoSymbol(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    view.m_crPen = kBlack;
    DrawTexts(view, dc, s, x, y, kTexts);
    if (!Evaluates(view)) {
        if (!dc.DrawsNothing()) DrawEditForm(view, dc, s, x, y);
        return;
    }
    const int cur = view.m_nCur;
    Evaluation e;
    if (!Evaluate(view, kSymbolLayout, e)) return;
    if (g_nPass != 7) return;
    std::string levels(8, '0');
    for (int k = 0; k < 8; ++k)
        if (e.InputLit(k)) levels[static_cast<size_t>(k)] = '1';
    view.m_strText9[cur] = levels;
    if (!dc.DrawsNothing()) DrawSimulated(view, dc, zoom, s, x, y, e);
}
