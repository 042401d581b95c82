// The pulse counter: counts rising edges of its count input C (down while D is fed), is
// cleared by R, and switches its output by a switch-on and a switch-off limit. The inputs
// count only while A1/A2 are fed; unfed, the output is 0. The count is m_nValue, the level of
// C at the last tick m_nNet6. Its output reaches the contacts of its designation from the
// next tick on, switching on as switching off, wherever they lie in slot order.
#include <cstdio>

#include "families/coils/load.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "families/timers/timers.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr TerminalDef kA1{"NUME,+005,+000,", "A1"};
constexpr TerminalDef kCount{"NUME,+035,+000,", "C"};
constexpr TerminalDef kDown{"NUME,+050,+000,", "D"};
constexpr TerminalDef kReset{"NUME,+065,+000,", "R"};
constexpr TerminalDef kA2{"NUME,+035,+045,", "A2"};
constexpr FamilyTexts kTexts{"-C", {"-030", "+022", '2'}, {"-030", "+037", '2'}};
constexpr Command kOutline[] = {"LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+045,+000,+045,+015",
                                "LINE,+060,+000,+060,+015", "LINE,+030,+045,+030,+060", "LINE,-015,+015,+075,+015",
                                "LINE,+075,+015,+075,+045", "LINE,+075,+045,-015,+045", "LINE,-015,+045,-015,+015",
                                "LINE,+015,+015,+015,+045", "ELIP,-010,+020,+010,+040"};
constexpr Command kDisplayBox = symbol::Literal("POLI,-015,+015,+075,+015,+075,+045,-015,+045");

struct Inputs {
    bool fed = false, count = false, down = false, reset = false;
};

void Count(CZentorvikView& view, int cur, const Inputs& in) {
    int& value = view.m_nValue[cur];
    value = value < 0 ? 0 : (value > timers::kMaxCount ? timers::kMaxCount : value);
    if (in.reset) {
        value = 0;
        view.m_nState[cur] = 0;
        view.m_nNet6[cur] = 0;
    }
    if (in.count && view.m_nNet6[cur] != 1) {
        if (in.down && value > 0) --value;
        if (!in.down && value < timers::kMaxCount) ++value;
    }
    view.m_nNet6[cur] = in.count ? 1 : 0;
}

// The output by the two limits: one threshold when equal, a window when the off limit is the
// higher, a hysteresis when it is the lower.
void Compare(CZentorvikView& view, int cur, bool fed) {
    int& state = view.m_nState[cur];
    if (!fed) {
        state = 0;
        return;
    }
    const int on = timers::BoundedValue(view.m_strText5[cur], 0, timers::kMaxCount);
    const int off = timers::BoundedValue(view.m_strText6[cur], 0, timers::kMaxCount);
    const int value = view.m_nValue[cur];
    if (off == on) {
        state = value >= on ? 1 : 0;
    } else if (off > on) {
        state = value >= on && value < off ? 1 : 0;
    } else if (value >= on) {
        state = 1;
    } else if (value < off) {
        state = 0;
    }
}

void ShowCount(CZentorvikView& view, CDC& dc, double s, int x, int y, bool fed) {
    if (dc.DrawsNothing()) return;
    const int cur = view.m_nCur;
    const COLORREF pen = view.m_crPen;
    view.m_crPen = fed && view.m_nState[cur] == 1 ? kGrey : kLightGrey;
    Draw(view, dc, s, x, y, kDisplayBox);
    char text[16];
    std::snprintf(text, sizeof text, "%5d", view.m_nValue[cur]);
    view.m_crPen = fed ? kRed : kBlack;
    Draw(view, dc, s, x, y, symbol::TextCommandOf("+042", "+023", '3', text));
    view.m_crPen = pen;
}

}  // namespace

void PaintPulseCounter(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = coils::BeginLoad(view, dc, s, x, y, kTexts);
    const int cur = view.m_nCur;
    const bool wasOn = view.m_nState[cur] == 1;
    const char a1 = coils::DrawAndReadTerminal(view, dc, s, x, y, 1, kA1, ix);
    const char c = coils::DrawAndReadTerminal(view, dc, s, x, y, 2, kCount, ix);
    const char d = coils::DrawAndReadTerminal(view, dc, s, x, y, 3, kDown, ix);
    const char r = coils::DrawAndReadTerminal(view, dc, s, x, y, 4, kReset, ix);
    if (view.m_bSimulating == 1) view.m_crPen = StatePenOfSlot(view);
    const char a2 = coils::DrawAndReadTerminal(view, dc, s, x, y, 7, kA2, ix);
    if (ix) {
        coils::CoupleState(view, view.m_nState[cur] == 1);
        Inputs in;
        in.fed = coils::Energises(a1, a2);
        if (in.fed) {
            in.count = coils::Energises(c, a2);
            in.down = coils::Energises(d, a2);
            in.reset = coils::Energises(r, a2);
        }
        if (g_nPass == 7) {
            if (in.fed) Count(view, cur, in);
            else view.m_nNet6[cur] = 0;
            Compare(view, cur, in.fed);
            ShowCount(view, dc, s, x, y, in.fed);
            // The output switched shows at once in the labels and the outline, as in the box.
            const bool on = view.m_nState[cur] == 1;
            if (on != wasOn) {
                fam::ShowLabelsInState(view, dc, s, x, y, wasOn,
                                         {{1, kA1}, {2, kCount}, {3, kDown}, {4, kReset}, {7, kA2}});
                view.m_crPen = StatePen(on);
            }
        }
    }
    DrawCommands(view, dc, s, x, y, kOutline);
}
