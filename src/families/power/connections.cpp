// Connection elements: the connection dot (4001, also serving the round terminal 4012 for the
// wire pass), the square terminal (4011), the round terminal and its strips (4012, 4015-4017),
// the signal connectors (4013, 4014) and the hose inlets (4003, 4004).
#include <string>
#include <string_view>

#include "engine/run_keeping.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/terminals.h"
#include "families/power/power.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/shared_signals.h"
#include "model/view.h"
#include "platform/saturate.h"

namespace {

using namespace fam;

bool IsPickedOrSelected(const CZentorvikView& view, int cur) {
    return (g_bComponentPicked == 1 && view.m_nPicked == cur) || view.m_bSelected[cur] == 1 || view.m_bSelectAll == 1;
}

int Trunc(double v) { return SaturateInt(v); }

// ---- connection dot ---------------------------------------------------------------------------

void DrawDot(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const int cur = view.m_nCur;
    const double s = zoom / 5.0;
    const char letter = view.m_szPotential[cur][0];

    COLORREF outline = PrintsBlack(view) ? kBlack : kDarkRed;
    COLORREF fill = kRed;
    if (view.m_bDrawPlaced != 1) {
        const bool hot = (g_bComponentPicked == 1 && view.m_nPicked == cur) ||
                         (view.m_bSelected[cur] == 1 && view.m_bGroupSelected == 1) || view.m_bSelectAll == 1;
        fill = hot ? kRed : kDarkRed;
    }
    COLORREF c;
    if (view.m_bSimulating == 1 && LetterColour(letter, c)) outline = fill = c;

    const CPen oldPen = dc.SelectPen(CPen{PenStyle::Solid, view.m_nPenWidth, outline});
    const CBrush oldBrush = dc.SelectBrush(CBrush::Solid(fill));
    if (zoom > 1.0)
        dc.Ellipse(Trunc(x - 3 * s), Trunc(y - 3 * s), Trunc(x + 4 * s), Trunc(y + 4 * s));
    else
        dc.Ellipse(Trunc(x - 5 * s), Trunc(y - 5 * s), Trunc(x + 5 * s), Trunc(y + 5 * s));
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
}

// ---- terminals --------------------------------------------------------------------------------

constexpr FamilyTexts kSquareTexts{"-X", {"-003", "+023", '3'}, {"-015", "-015", '2'}};
constexpr TerminalDef kSquareTerminals[] = {{"NUME,+005,+000,", " "}, {"NUME,+005,+045,", " "}};
constexpr symbol::Command kSquareSymbol[] = {"LINE,-015,+000,+015,+000", "LINE,+015,+000,+015,+060",
                                         "LINE,+015,+060,-015,+060", "LINE,-015,+060,-015,+000"};
// The block is one pole that always conducts, carries the star point and checks no clash.
constexpr Pole kSquarePole[] = {{1, 2, true}};

constexpr FamilyTexts kRoundTexts{"-X", {"-010", "-015", '2'}, {"-015", "-000", '2'}};

// White discs drawn directly, so that the wires under a terminal do not show through.
void WhiteDisc(CZentorvikView& view, CDC& dc, double s, int x, int y, int column) {
    const COLORREF edge = PrintsBlack(view) ? kBlack : kWhite;
    const CPen oldPen = dc.SelectPen(CPen{PenStyle::Solid, view.m_nPenWidth, edge});
    const CBrush oldBrush = dc.SelectBrush(CBrush::White());
    dc.Ellipse(Trunc(x + (column - 4) * s), Trunc(y - 4 * s), Trunc(x + (column + 5) * s), Trunc(y + 5 * s));
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
}

void PaintStrip(CZentorvikView& view, CDC& dc, double zoom, int x, int y, int count) {
    static constexpr symbol::Command kOutlines[] = {"ELIP,-004,-004,+005,+005", "ELIP,+026,-004,+035,+005",
                                                "ELIP,+056,-004,+065,+005", "ELIP,+086,-004,+095,+005"};
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kRoundTexts);
    for (int k = 0; k < count; ++k) WhiteDisc(view, dc, s, x, y, 30 * k);
    for (int k = 0; k < count; ++k) Draw(view, dc, s, x, y, kOutlines[k]);
}

// ---- connectors -------------------------------------------------------------------------------

constexpr FamilyTexts kConnectorOutTexts{"-X", {"+020", "-007", '0'}, {"+020", "+007", '0'}};
constexpr FamilyTexts kConnectorInTexts{"-X", {"-050", "-007", '2'}, {"-050", "+007", '2'}};
constexpr symbol::Command kConnectorOutSymbol[] = {"LINE,-015,-007,+000,-007", "LINE,+000,-007,+015,+000",
                                               "LINE,+015,+000,+000,+007", "LINE,+000,+007,-015,+007",
                                               "LINE,-015,+007,-015,-007", "LINE,-030,+000,-015,+000"};
constexpr symbol::Command kConnectorInSymbol[] = {"LINE,-015,+000,+000,+000", "LINE,-015,+000,-030,-007",
                                              "LINE,-030,-007,-045,-007", "LINE,-045,-007,-045,+007",
                                              "LINE,-045,+007,-030,+007", "LINE,-030,+007,-015,+000"};

// The simulation of a connector whose terminal point was just published: it takes the letter
// of the wires at its terminal, exchanges letters with the partners of its designation, and
// drives its letter back into those wires. Answers false when a clash stopped the simulation.
bool CoupleConnector(CZentorvikView& view, const FamilyIndex& ix, int partnerType) {
    const int cur = view.m_nCur;
    const std::span<const int> wires = WiresAtPin(ix, cur, 1);
    char& own = view.m_szPotential[cur][0];
    if (!wires.empty()) own = view.m_szPotential[wires.back()][0];

    const std::string& name = view.m_strName[cur];
    for (int p : ix.Connectors()) {
        if (view.m_nType[p] != partnerType || view.m_strName[p] != name) continue;
        char& other = view.m_szPotential[p][0];
        if (own == '0' && other != '0') own = other;
        if (own != '0' && other == '0') other = own;
        if (own != '0' && other != '0' && own != other) {
            view.CheckPotentialConflict(own, other);
            if (view.m_bSimulating != 1) return false;
        }
    }
    for (int w : wires)
        if (!FeedWire(view, w, own)) return false;
    return true;
}

}  // namespace

void PaintJunctionDot(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const int cur = view.m_nCur;
    if (cur < 0 || cur >= kSlotCount) return;
    if (view.m_nType[cur] == 4001 || g_nCurrentTool == 4001) {
        if ((view.m_bSimulating != 1 || view.m_bDrawPlaced == 0) && !dc.DrawsNothing()) DrawDot(view, dc, zoom, x, y);
    }
    // Its letters need no joining here: every letter written into its run is carried over the
    // whole run at once (engine/conduction.h).
}

void PaintHoseInletA(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    if (dc.DrawsNothing()) return;  // it only draws
    const int cur = view.m_nCur;
    const double s = zoom / 5.0;
    COLORREF c = IsPickedOrSelected(view, cur) ? kRed : kBlue;
    if (PrintsBlack(view)) c = kBlack;
    const CPen old = dc.SelectPen(CPen{PenStyle::Solid, view.m_nPenWidth, c});
    dc.MoveTo(x, y);
    dc.LineTo(Trunc(x - 15 * s), Trunc(y + 15 * s));
    dc.SelectPen(old);
}

void PaintHoseInletB(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    if (dc.DrawsNothing()) return;  // it only draws
    const int cur = view.m_nCur;
    const double s = zoom / 5.0;
    COLORREF c = IsPickedOrSelected(view, cur) ? kRed : kBlue;
    if (PrintsBlack(view)) c = kBlack;
    const CPen old = dc.SelectPen(CPen{PenStyle::Solid, view.m_nPenWidth, c});
    dc.MoveTo(x, y);
    dc.LineTo(Trunc(x + 15 * s), Trunc(y + 15 * s));
    dc.SelectPen(old);
}

void PaintTerminalSquare(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kSquareTexts);
    DrawCommands(view, dc, s, x, y, kSquareSymbol);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    DrawAndSampleTerminals(view, dc, s, x, y, kSquareTerminals, ix);
    if (ix) ConductPoles(view, *ix, kSquarePole, PoleRule{.clash = false});
}

void PaintTerminalRound(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kRoundTexts);
    DrawTerminal(view, dc, s, x, y, Terminal("NUME,+005,+000,"), LabelText(view, 1, " "));
    if (g_bIncrementalPaint == 0) {
        WhiteDisc(view, dc, s, x, y, 0);
        Draw(view, dc, s, x, y, symbol::Literal("ELIP,-004,-004,+005,+005"));
    }
}

void PaintTerminalRound2(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintStrip(v, dc, z, x, y, 2); }
void PaintTerminalRound3(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintStrip(v, dc, z, x, y, 3); }
void PaintTerminalRound4(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintStrip(v, dc, z, x, y, 4); }

void PaintConnectorOut(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const std::string_view last = DrawTexts(view, dc, s, x, y, kConnectorOutTexts);
    DrawCommands(view, dc, s, x, y, kConnectorOutSymbol);
    DrawTerminal(view, dc, s, x, y, Terminal("NUME,-025,+000,"), last);
    if (!Evaluates(view)) return;
    if (!CoupleConnector(view, FamilyIndex::Of(view), 4014)) return;
    // All-files mode publishes the letter as the connector's state.
    if (g_bAllFilesMode == 1) view.m_nState[view.m_nCur] = static_cast<unsigned char>(view.m_szPotential[view.m_nCur][0]);
}

void PaintConnectorIn(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const std::string_view last = DrawTexts(view, dc, s, x, y, kConnectorInTexts);
    DrawCommands(view, dc, s, x, y, kConnectorInSymbol);
    DrawTerminal(view, dc, s, x, y, Terminal("NUME,+005,+000,"), last);
    if (!Evaluates(view)) return;
    const FamilyIndex& ix = FamilyIndex::Of(view);
    if (!CoupleConnector(view, ix, 4013)) return;
    if (g_bAllFilesMode != 1) return;
    // All-files mode: the letter that a connector of this name published in another schematic.
    // Free entries of the table have an empty name and state 0: an unnamed connector matches
    // no published signal (it would take the character 0 as its letter).
    const int cur = view.m_nCur;
    char& own = view.m_szPotential[cur][0];
    const std::string& name = view.m_strName[cur];
    if (!name.empty()) {
        const SharedTable& table = SharedTableOf(view);
        for (size_t j = 0; j < table.names.size(); ++j)
            if (table.names[j] == name) own = static_cast<char>(table.states[j] & 0xFF);
    }
    for (int w : WiresAtPin(ix, cur, 1))
        if (!FeedWire(view, w, own)) return;
}
