// The PLC CPU (10206): powered by a supply pair at its L and N terminals (an a.c. pair, or '+'
// and '-' for the d.c. CPU), it then feeds '+' and '-' at its L+ and M terminals and shows its
// run state in its square. While the LOGO! link is up and its own connect setting asks for
// that link, it moves the states of the input and output modules whose designations name
// image bits between the sheet and the controller, in the directions of its settings.
#include <span>

#include "families/plc/plc.h"
#include "families/plc/plc_common.h"
#include "families/plc/plc_exchange.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kTexts{"-CPU", {"-020", "+030", '2'}, {"-020", "+045", '2'}};

// Terminals in drawing order: L, N, L+, M (joined as terminals 1..4) and PE (not joined).
struct CpuTerminal {
    Command nume;
    int text;  // number of the label's text and visibility member
};
constexpr CpuTerminal kTerminals[5] = {{symbol::Literal("NUME,+005,+000,"), 1},
                                       {symbol::Literal("NUME,+035,+000,"), 2},
                                       {symbol::Literal("NUME,+095,+000,"), 4},
                                       {symbol::Literal("NUME,+125,+000,"), 5},
                                       {symbol::Literal("NUME,+060,+000,"), 3}};

constexpr Command kSymbol[] = {
    // leads
    "LINE,+000,-005,+000,+000", "LINE,+030,-005,+030,+000", "LINE,+060,-005,+060,+000", "LINE,+090,-005,+090,+000",
    "LINE,+120,-005,+120,+000",
    // box, terminal strip and its divider, the two sides again
    "LINE,-015,+000,+135,+000", "LINE,+135,+000,+135,+120", "LINE,+135,+120,-015,+120", "LINE,-015,+120,-015,+000",
    "LINE,-015,+030,+135,+030", "LINE,+075,+000,+075,+030", "LINE,-015,+000,-015,+120", "LINE,+135,+000,+135,+120"};
// The square that shows the run state, and its fill.
constexpr Command kSquare[] = {"LINE,+052,+090,+068,+090", "LINE,+068,+090,+068,+106", "LINE,+068,+106,+052,+106",
                               "LINE,+052,+106,+052,+090"};
// The arrow down under the supply terminals and the arrow up under the outputs.
constexpr Command kArrows[] = {
    "LINE,+025,+060,+035,+060", "LINE,+035,+060,+035,+070", "LINE,+035,+070,+040,+070", "LINE,+040,+070,+030,+080",
    "LINE,+030,+080,+020,+070", "LINE,+020,+070,+025,+070", "LINE,+025,+070,+025,+060",
    "LINE,+095,+080,+105,+080", "LINE,+105,+080,+105,+070", "LINE,+105,+070,+110,+070", "LINE,+110,+070,+100,+060",
    "LINE,+100,+060,+090,+070", "LINE,+090,+070,+095,+070", "LINE,+095,+070,+095,+080"};

constexpr Command kInsideAc[] = {"TEXT,-007,+008,    L,3", "TEXT,+023,+008,    N,3", "TEXT,+057,+008,   PE,3",
                                 "TEXT,+087,+008,   L+,3", "TEXT,+114,+008,    M,3", "TEXT,+005,+035,120 -,3",
                                 "TEXT,+030,+035,  240,3", "TEXT,+055,+035,  VAC,3", "TEXT,+105,+035,24VDC,3"};
constexpr Command kInsideDc[] = {"TEXT,-007,+008,   L+,3", "TEXT,+023,+008,    M,3", "TEXT,+057,+008,   PE,3",
                                 "TEXT,+087,+008,   L+,3", "TEXT,+114,+008,    M,3", "TEXT,+030,+035,24VDC,3",
                                 "TEXT,+105,+035,24VDC,3"};

constexpr Command kFill = symbol::Literal("POLI,+052,+090,+068,+090,+068,+106,+052,+106");

// The label of a terminal: its text (the PE label right-aligned in two places) when the
// slot is placed and shows it, else empty.
std::string_view Label(CZentorvikView& view, int text, char (&pe)[3]) {
    if (view.m_bDrawPlaced != 1) return {};
    const int cur = view.m_nCur;
    if (view.Param(text)[cur] != 1) return {};
    const std::string& t = view.Text(text)[cur];
    if (text == 3 && t.size() == 1) {
        pe[0] = ' ';
        pe[1] = t[0];
        pe[2] = 0;
        return {pe, 2};
    }
    return t;
}

bool Powers(bool dc, char l, char n) {
    if (dc) return l == '+' && n == '-';
    return (l == '1' && (n == '2' || n == '3' || n == 'N')) || (l == '2' && (n == '3' || n == 'N')) ||
           (l == '3' && n == 'N');
}

// The exchange with the controller over the LOGO! link (Evaluates, the link is up and the
// CPU's connect setting asks for it).
void Exchange(CZentorvikView& view) {
    const int cur = view.m_nCur;
    if (view.m_nParam8[cur] == 1 && g_nPass == 7)
        for (int m : plc::BitOutputModules(view)) {
            const int bit = plc::ReachOf(view, m).bit;
            g_nOutBit[bit / 8][bit % 8] = view.m_nState[m] == 1 ? 1 : 0;
        }
    CurrentPlcExchange().ExchangeLogo(view);
    if (view.m_nParam7[cur] == 0)
        for (int m : plc::BitInputModules(view)) {
            const int bit = plc::ReachOf(view, m).bit;
            g_nInBit[bit / 8][bit % 8] = view.m_nState[m] == 1 ? 1 : 0;
        }
    if (view.m_nParam8[cur] == 0)
        for (int m : plc::BitOutputModules(view)) {
            const int bit = plc::ReachOf(view, m).bit;
            view.m_nState[m] = g_nOutBit[bit / 8][bit % 8] == 1 ? 1 : 0;
        }
}

}  // namespace

void PaintPlcCpu(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kTexts);
    const bool eval = Evaluates(view);
    const int cur = view.m_nCur;
    const bool exchanges = eval && g_bLogoLinkOk == 1 && view.m_nLineSize[cur] == 1;
    // The exchange reads the modules' reach, whose check may make the shared tables again:
    // it is checked before the terminals' wires are taken from them.
    if (exchanges) plc::BitInputModules(view);
    const FamilyIndex* ix = eval ? &FamilyIndex::Of(view) : nullptr;

    // The five terminals; L, N, L+ and M are joined (their wires kept for this call).
    std::span<const int> wires[4];
    char letters[4] = {plc::kNoLetter, plc::kNoLetter, plc::kNoLetter, plc::kNoLetter};
    for (int t = 0; t < 5; ++t) {
        char pe[3];
        Command c;
        kTerminals[t].nume.WithLabel(Label(view, kTerminals[t].text, pe), c);
        DrawTerminalCommand(view, dc, s, x, y, t + 1, c, t < 4 ? ix : nullptr);
        if (!ix || t >= 4) continue;
        wires[t] = WiresAtPin(*ix, cur, t + 1);
        if (SampleTerminal(view, *ix, t + 1, LinkRecord::WireSlot) >= 0) letters[t] = view.Term(t + 1)[cur][0];
    }

    if (eval) {
        // A CPU whose connect setting does not ask for the LOGO! link never exchanges.
        if (exchanges) Exchange(view);
        view.m_nState[cur] = 0;
        if (Powers(view.m_nVariant[cur] != 0, letters[0], letters[1])) {
            if (!plc::FeedWires(view, wires[2], '+')) return;
            if (!plc::FeedWires(view, wires[3], '-')) return;
            view.m_nState[cur] = 1;
        }
    }

    const COLORREF pen = view.m_crPen;
    if (!dc.DrawsNothing()) {
        DrawCommands(view, dc, s, x, y, kSymbol);
        DrawCommands(view, dc, s, x, y, kSquare);
        DrawCommands(view, dc, s, x, y, kArrows);
        if (view.m_nVariant[cur] == 0)
            DrawCommands(view, dc, s, x, y, kInsideAc);
        else
            DrawCommands(view, dc, s, x, y, kInsideDc);
    }

    if (!eval || g_nPass != 7) return;
    const int state = view.m_nState[cur];
    if ((state != view.m_nPrevState[cur] || g_bIncrementalPaint == 0) && !dc.DrawsNothing()) {
        const COLORREF fill = state == 1 ? kGreen : kWhite;
        view.m_crPen = fill;
        Draw(view, dc, s, x, y, kFill);
        // The fill's edge lies on the square: its outline again, as every call draws it.
        view.m_crPen = pen;
        DrawCommands(view, dc, s, x, y, kSquare);
        view.m_crPen = fill;
    }
    view.m_nPrevState[cur] = state;
}
