// The time switch: while fed at A1/A2 it reads the local clock at every tick and switches its
// output by the set on and off times on the enabled weekdays. Times compare as minutes since
// midnight: with both times active the output is on inside the window from the on time up to
// the off time (across midnight when the off time is the earlier), and a window entered in its
// middle switches on; with one time active it only switches on, or only off, from that time.
#include <cstdio>

#include "engine/tick_asking.h"
#include "families/coils/load.h"
#include "families/timers/relay.h"
#include "families/timers/timers.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/services.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr Command kClockFace[] = {"ELIP,-010,+020,+010,+040", "LINE,+000,+020,+000,+030", "LINE,+000,+030,+010,+030"};
constexpr Command kDisplayBox = symbol::Literal("POLI,+024,+023,+052,+023,+052,+037,+024,+037");
constexpr int kBoxLeft = 24, kBoxRight = 52;

constexpr int kEnabled = 49;  // the character '1' of the dialog's weekday boxes

// Minutes since midnight of an hour and a minute text, each held to its range.
int MinuteOfDay(const std::string& hour, const std::string& minute) {
    return timers::BoundedValue(hour, 0, 23) * 60 + timers::BoundedValue(minute, 0, 59);
}

bool DayEnabled(const CZentorvikView& view, int cur, int weekday) {
    // Monday .. Saturday in m_nParam3 .. m_nParam8, Sunday in m_nParam9.
    const SlotArray<int>* days[7] = {&view.m_nParam9, &view.m_nParam3, &view.m_nParam4, &view.m_nParam5,
                                     &view.m_nParam6, &view.m_nParam7, &view.m_nParam8};
    return weekday >= 0 && weekday < 7 && (*days[weekday])[cur] == kEnabled;
}

void Switch(CZentorvikView& view, int cur, const ClockTime& now) {
    const bool onActive = view.m_strText5[cur] == "0";
    const bool offActive = view.m_strText8[cur] == "0";
    const int on = MinuteOfDay(view.m_strText3[cur], view.m_strText4[cur]);
    const int off = MinuteOfDay(view.m_strText6[cur], view.m_strText7[cur]);
    const int t = now.hour * 60 + now.minute;
    int& state = view.m_nState[cur];
    if (onActive && offActive) {
        const bool inside = on <= off ? (t >= on && t < off) : (t >= on || t < off);
        state = inside ? 1 : 0;
    } else if (onActive) {
        if (t >= on) state = 1;
    } else if (offActive) {
        if (t >= off) state = 0;
    }
}

void ShowClock(CZentorvikView& view, CDC& dc, double s, int x, int y, const ClockTime& now, bool fed) {
    if (!dc.DrawsNothing()) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", now.hour, now.minute);
        view.m_crPen = kLightGrey;
        Draw(view, dc, s, x, y, kDisplayBox);
        // Right-aligned at the box's right edge, in the symbols' font cut down to the box's
        // width, so that it stays inside the box, which the next tick's box covers whole.
        view.m_crPen = fed ? kRed : kBlack;
        symbol::DrawFittedText(view, dc, symbol::TextCommandOf("+052", "+023", '2', text), s, x, y, kBoxRight - kBoxLeft);
    }
    view.m_crPen = fed ? kRed : kLightGrey;
}

}  // namespace

void PaintTimeSwitch(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const timers::RelayStart start = timers::BeginRelay(view, dc, s, x, y);
    if (start.evaluates && g_nPass == 7) {
        ClockTime now = TickClock(view);
        now.hour = now.hour < 0 || now.hour > 23 ? 0 : now.hour;
        now.minute = now.minute < 0 || now.minute > 59 ? 0 : now.minute;
        if (start.fed && DayEnabled(view, view.m_nCur, now.weekday)) Switch(view, view.m_nCur, now);
        ShowClock(view, dc, s, x, y, now, start.fed);
        timers::ShowRelayLabels(view, dc, s, x, y, start);
    }
    DrawCommands(view, dc, s, x, y, coils::kCoilOutline);
    DrawCommands(view, dc, s, x, y, kClockFace);
}
