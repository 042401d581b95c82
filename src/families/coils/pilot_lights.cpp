// Pilot lights. The steady lamp decides in the lamp passes, after the wires of the tick have
// settled, and models lamps in series by letters it writes into the nets at its sides: a
// phase (or '+') seen through a lamp becomes a drop letter on the dead side, and a drop letter
// that meets the other pole across a lamp turns into a chain letter; every lamp of a closed
// chain lights in the light shade of its colour. The flashing lamp blinks while fed, lit for
// four ticks and dark for three (the first lit phase is three ticks).
#include <string_view>

#include "families/coils/coils.h"
#include "families/coils/load.h"
#include "families/common/poles.h"
#include "families/common/terminals.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;
using coils::DrawAndReadTerminal;
using coils::Energises;
using coils::IsPhase;
using symbol::Command;

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kLightGreen = RGB(150, 255, 150);
constexpr COLORREF kLightRed = RGB(255, 175, 175);
constexpr COLORREF kLightYellow = RGB(255, 255, 200);
constexpr COLORREF kLightBlue = RGB(150, 208, 255);

constexpr FamilyTexts kLampTexts{"-H", {"-030", "+022", '2'}, {"-030", "+037", '2'}};
constexpr TerminalDef kX1{"NUME,+005,+000,", "X1"};
constexpr TerminalDef kX2{"NUME,+005,+045,", "X2"};

constexpr Command kGlass = symbol::Literal("ELIP,-015,+015,+015,+045");
constexpr Command kLeads[] = {"LINE,+000,+000,+000,+015", "LINE,+000,+045,+000,+060"};
constexpr Command kCross[] = {"LINE,-011,+019,+011,+041", "LINE,-011,+041,+011,+019"};
constexpr Command kBlinkMark[] = {"LINE,+037,+033,+034,+033", "LINE,+034,+033,+034,+027",
                                  "LINE,+034,+027,+030,+027", "LINE,+030,+027,+030,+033",
                                  "LINE,+030,+033,+027,+033"};

// The fill of a lit lamp: its colour code, directly or (dim) through a chain. A code other
// than the five the dialog writes shows green, the colour of a new lamp.
COLORREF LitColour(std::string_view code, bool dim) {
    if (code == "1") return dim ? kLightRed : kRed;
    if (code == "2") return dim ? kLightYellow : kYellow;
    if (code == "3") return dim ? kLightBlue : kBlue;
    if (code == "4") return dim ? kLightGrey : kGrey;
    return dim ? kLightGreen : kGreen;
}

// Leads, glass (a lit red lamp outlined grey, so that its rim shows) and cross.
void DrawLamp(CZentorvikView& view, CDC& dc, double s, int x, int y) {
    const int cur = view.m_nCur;
    DrawCommands(view, dc, s, x, y, kLeads);
    if (view.m_bSimulating == 1 && view.m_nState[cur] == 1 && view.m_strText3[cur] == "1") view.m_crPen = kGrey;
    Draw(view, dc, s, x, y, kGlass);
    DrawCommands(view, dc, s, x, y, kCross);
}

// A group of the letter rules: a phase (or '+') p, its drop letter q, its chain letter c and
// the partner o that closes the chain. The phase pairs are listed both ways round, so that a
// chain between two phases closes whichever of its lamps comes first in slot order.
struct Group {
    char p, q, c, o;
};
constexpr Group kGroups[] = {
    {'1', 'R', 'A', 'Z'}, {'2', 'S', 'B', 'Z'}, {'3', 'T', 'C', 'Z'}, {'+', 'W', 'F', '-'},
    {'1', 'R', 'A', 'N'}, {'2', 'S', 'B', 'N'}, {'3', 'T', 'C', 'N'}, {'1', 'R', 'A', '2'},
    {'1', 'R', 'A', '3'}, {'2', 'S', 'B', '3'}, {'2', 'S', 'B', '1'}, {'3', 'T', 'C', '1'},
    {'3', 'T', 'C', '2'},
};

// Writes `letter` into the net of the wire in `wire`: every wire and connection dot of that
// net, and the wire itself.
void SetNet(CZentorvikView& view, const FamilyIndex& ix, int wire, char letter) {
    if (wire < 0 || wire >= view.ScanCount()) return;
    FeedNet(view, ix, view.m_nNet1[wire], letter);
    view.m_szPotential[wire][0] = letter;
}

// The letter rules of one lamp. Answers true when the lamp is lit through a chain.
bool ApplyLetterRules(CZentorvikView& view, const FamilyIndex& ix, char x1, char x2, int w1, int w2) {
    for (const Group& g : kGroups) {
        if (x1 == g.p && x2 == '0') return SetNet(view, ix, w2, g.q), false;
        if (x1 == '0' && x2 == g.p) return SetNet(view, ix, w1, g.q), false;
        if (x1 == g.q && x2 == '0') return SetNet(view, ix, w2, g.q), false;
        if (x1 == '0' && x2 == g.q) return SetNet(view, ix, w1, g.q), false;
        if (x1 == g.q && x2 == g.o) return SetNet(view, ix, w1, g.c), false;
        if (x1 == g.o && x2 == g.q) return SetNet(view, ix, w2, g.c), false;
        if (x1 == g.q && x2 == g.c) return SetNet(view, ix, w1, g.c), false;
        if (x1 == g.c && x2 == g.q) return SetNet(view, ix, w2, g.c), false;
        const bool pc = (x1 == g.p && x2 == g.c) || (x1 == g.c && x2 == g.p);
        const bool oc = (x1 == g.c && x2 == g.o) || (x1 == g.o && x2 == g.c);
        if (pc || oc || (x1 == g.c && x2 == g.c)) return true;
    }
    return false;
}

}  // namespace

// Called in the five lamp passes while simulating, in the evaluation pass otherwise. Decides
// lit or unlit at the last lamp pass; m_nValue keeps whether it was lit through a chain.
void PaintPilotLight(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = coils::BeginLoad(view, dc, s, x, y, kLampTexts);
    const int cur = view.m_nCur;
    const bool wasOn = view.m_nState[cur] == 1;
    int w1 = -1, w2 = -1;
    const char x1 = DrawAndReadTerminal(view, dc, s, x, y, 1, kX1, ix, &w1);
    if (w1 >= 0) view.m_nNet1[cur] = w1;
    const char x2 = DrawAndReadTerminal(view, dc, s, x, y, 2, kX2, ix, &w2);
    if (w2 >= 0) view.m_nNet2[cur] = w2;
    if (ix) {
        bool lit = Energises(x1, x2), dim = false;
        if (!lit && ((IsPhase(x1) && x2 == 'Z') || (x1 == 'Z' && IsPhase(x2)))) lit = dim = true;
        if (!lit && ApplyLetterRules(view, *ix, x1, x2, w1, w2)) lit = dim = true;
        if (g_nLampPass == 4) {
            const int prev = view.m_nPrevState[cur];
            if (lit && (prev == 0 || prev == -1 || (dim ? 1 : 0) != view.m_nValue[cur])) {
                view.m_crPen = kRed;
                view.m_nState[cur] = 1;
                coils::DrawFilled(view, dc, s, x, y, kGlass, LitColour(view.m_strText3[cur], dim));
            } else if (!lit && prev != 0) {
                view.m_crPen = kGrey;
                view.m_nState[cur] = 0;
                coils::DrawFilled(view, dc, s, x, y, kGlass, kWhite);
            }
            view.m_nPrevState[cur] = lit ? 1 : 0;
            view.m_nValue[cur] = dim ? 1 : 0;
            fam::ShowLabelsInState(view, dc, s, x, y, wasOn, {{1, kX1}, {2, kX2}});
        }
    }
    DrawLamp(view, dc, s, x, y);
}

// Blinks while fed: m_nNet1 counts the ticks of the cycle (0..6); the lamp is dark while the
// count reads 3 to 5 at the evaluation of pass 7.
void PaintPilotLightFlashing(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = coils::BeginLoad(view, dc, s, x, y, kLampTexts);
    const int cur = view.m_nCur;
    const bool wasOn = view.m_nState[cur] == 1;
    const char x1 = DrawAndReadTerminal(view, dc, s, x, y, 1, kX1, ix);
    const char x2 = DrawAndReadTerminal(view, dc, s, x, y, 2, kX2, ix);
    if (ix && g_nPass == 7) {
        const bool fed = Energises(x1, x2);
        const int prev = view.m_nPrevState[cur];
        int& counter = view.m_nNet1[cur];
        if (fed && (prev == 0 || prev == -1 || counter == 3 || counter == 6)) {
            // A redraw after an erase shows the phase the cycle is in.
            const bool dark = counter >= 3 && counter <= 5;
            view.m_crPen = kRed;
            view.m_nState[cur] = 1;
            coils::DrawFilled(view, dc, s, x, y, kGlass, dark ? kWhite : LitColour(view.m_strText3[cur], false));
        } else if (!fed && prev != 0) {
            view.m_crPen = kGrey;
            view.m_nState[cur] = 0;
            coils::DrawFilled(view, dc, s, x, y, kGlass, kWhite);
        }
        counter = fed && counter >= 0 && counter < 6 ? counter + 1 : 0;
        view.m_nPrevState[cur] = fed ? 1 : 0;
        fam::ShowLabelsInState(view, dc, s, x, y, wasOn, {{1, kX1}, {2, kX2}});
    }
    DrawCommands(view, dc, s, x, y, kBlinkMark);
    DrawLamp(view, dc, s, x, y);
}
