// Bell, buzzer, siren and horn: loads that sound while fed. In every evaluation pass that
// sees the supply they beep every second time (m_nNet1 is the toggle); the platform's beep
// service limits how often a sound is really made. At pass 7 the body is filled on the
// energising edge and erased on the other.
#include <span>

#include "engine/simulation.h"
#include "families/coils/coils.h"
#include "families/coils/load.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/services.h"

namespace {

using namespace fam;
using coils::DrawAndReadTerminal;
using symbol::Command;

constexpr TerminalDef kX1{"NUME,+005,+000,", "X1"};
constexpr TerminalDef kX2{"NUME,+005,+045,", "X2"};

enum class FillKind {
    Brush,  // a chord filled by a brush
    Pen,    // polygons filled in the pen colour
};

struct SounderDef {
    FamilyTexts texts;
    FillKind kind;
    std::span<const Command> fill;
    std::span<const Command> leads;  // drawn before the symbol
    std::span<const Command> symbol;
};

constexpr FamilyTexts Texts(std::string_view x) { return {"-H", {x, "+022", '2'}, {x, "+037", '2'}}; }

// The leads and the terminal bars of bell, buzzer and siren.
constexpr Command kLeads[] = {"LINE,+000,+000,+000,+015", "LINE,+000,+045,+000,+060", "LINE,+000,+015,+000,+020",
                              "LINE,+000,+020,+020,+020", "LINE,+000,+040,+020,+040", "LINE,+000,+040,+000,+045"};

constexpr Command kBellFill[] = {"CUER,+005,+015,+035,+045,+020,+045,+020,+015"};
constexpr Command kBellSymbol[] = {"LINE,+020,+015,+020,+045",
                                   "ARCO,+005,+015,+035,+045,+020,+045,+020,+015"};
constexpr Command kBuzzerFill[] = {"CUER,+015,+015,+045,+045,+030,+015,+030,+045"};
constexpr Command kBuzzerSymbol[] = {"LINE,+030,+015,+030,+045",
                                     "ARCO,+015,+015,+045,+045,+030,+015,+030,+045"};
constexpr Command kSirenFill[] = {"POLI,+020,+015,+020,+045,+040,+030,+020,+015"};
constexpr Command kSirenSymbol[] = {"LINE,+020,+015,+020,+045", "LINE,+020,+015,+040,+030",
                                    "LINE,+020,+045,+040,+030", "PUNT,+040,+030"};
constexpr Command kHornFill[] = {"POLI,-010,+020,+010,+020,+010,+040,-010,+040",
                                 "POLI,+010,+027,+033,+022,+043,+038,+010,+033"};
constexpr Command kHornSymbol[] = {"LINE,+000,+000,+000,+015", "LINE,+000,+045,+000,+060",
                                   "LINE,+000,+015,+000,+020", "LINE,-010,+020,+010,+020",
                                   "LINE,+010,+020,+010,+040", "LINE,+010,+040,-010,+040",
                                   "LINE,-010,+040,-010,+020", "LINE,+000,+040,+000,+045",
                                   "LINE,+010,+027,+033,+022", "LINE,+010,+033,+043,+038",
                                   "LINE,+033,+022,+043,+038"};

constexpr SounderDef kBell{Texts("-015"), FillKind::Brush, kBellFill, kLeads, kBellSymbol};
constexpr SounderDef kBuzzer{Texts("-015"), FillKind::Brush, kBuzzerFill, kLeads, kBuzzerSymbol};
constexpr SounderDef kSiren{Texts("-015"), FillKind::Pen, kSirenFill, kLeads, kSirenSymbol};
constexpr SounderDef kHorn{Texts("-025"), FillKind::Pen, kHornFill, {}, kHornSymbol};

// Fills the body (energised) or erases it; the pen then takes the colour of the new state, so
// that the outline drawn after it shows the same state as the fill. A chord filled by a brush
// is drawn in that pen too: the arc drawn over it does not cover every pixel of its edge.
void Fill(CZentorvikView& view, CDC& dc, double s, int x, int y, const SounderDef& d, bool energised) {
    const COLORREF colour = energised ? kLightGrey : kWhite;
    if (d.kind == FillKind::Brush) {
        view.m_crPen = StatePen(energised);
        for (const Command& c : d.fill) coils::DrawFilled(view, dc, s, x, y, c, colour);
    } else {
        view.m_crPen = colour;
        DrawCommands(view, dc, s, x, y, d.fill);
    }
    view.m_crPen = StatePen(energised);
}

void PaintSounder(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const SounderDef& d) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = coils::BeginLoad(view, dc, s, x, y, d.texts);
    const int cur = view.m_nCur;
    const bool wasOn = view.m_nState[cur] == 1;
    const char x1 = DrawAndReadTerminal(view, dc, s, x, y, 1, kX1, ix);
    const char x2 = DrawAndReadTerminal(view, dc, s, x, y, 2, kX2, ix);
    if (ix) {
        const bool energised = coils::Energises(x1, x2);
        int& toggle = view.m_nNet1[cur];
        if (energised && toggle == 0) {
            if (SimulationMovesOn(view)) services::MessageBeep(0);  // a repaint between Steps is silent
            toggle = 1;
        } else {
            toggle = 0;
        }
        if (g_nPass == 7) {
            const int prev = view.m_nPrevState[cur];
            if (energised && (prev == 0 || prev == -1)) {
                view.m_nState[cur] = 1;
                Fill(view, dc, s, x, y, d, true);
            } else if (!energised && prev != 0) {
                view.m_nState[cur] = 0;
                Fill(view, dc, s, x, y, d, false);
            }
            view.m_nPrevState[cur] = energised ? 1 : 0;
            fam::ShowLabelsInState(view, dc, s, x, y, wasOn, {{1, kX1}, {2, kX2}});
        }
    }
    DrawCommands(view, dc, s, x, y, d.leads);
    DrawCommands(view, dc, s, x, y, d.symbol);
}

}  // namespace

void PaintBell(CZentorvikView& view, CDC& dc, double zoom, int x, int y) { PaintSounder(view, dc, zoom, x, y, kBell); }
void PaintBuzzer(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintSounder(view, dc, zoom, x, y, kBuzzer);
}
void PaintSiren(CZentorvikView& view, CDC& dc, double zoom, int x, int y) { PaintSounder(view, dc, zoom, x, y, kSiren); }
void PaintHorn(CZentorvikView& view, CDC& dc, double zoom, int x, int y) { PaintSounder(view, dc, zoom, x, y, kHorn); }
