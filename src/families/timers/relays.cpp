// The five timer relays: a coil with a function mark and a display box that shows the
// remaining time while a delay or a phase runs.
#include <cstdio>
#include <span>

#include "families/coils/load.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "families/timers/relay.h"
#include "families/timers/timers.h"
#include "model/globals.h"
#include "model/view.h"

namespace timers {

int TicksPerUnit(std::string_view code) {
    if (code == "3") return 1;
    if (code == "1") return 100;
    if (code == "2") return 600;
    return 10;
}

int BoundedValue(std::string_view text, int lo, int hi) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    // Beyond ten digits the value is past either end already.
    for (int digits = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 10; ++i, ++digits)
        v = v * 10 + (text[i] - '0');
    if (negative) v = -v;
    return static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
}

namespace {
constexpr fam::TerminalDef kA1{"NUME,+005,+000,", "A1"};
constexpr fam::TerminalDef kA2{"NUME,+005,+045,", "A2"};
}  // namespace

RelayStart BeginRelay(CZentorvikView& view, CDC& dc, double s, int x, int y) {
    static constexpr fam::FamilyTexts kTexts{"-K", {"-030", "+022", '2'}, {"-030", "+037", '2'}};
    const FamilyIndex* ix = coils::BeginLoad(view, dc, s, x, y, kTexts);
    const bool wasOn = view.m_nState[view.m_nCur] == 1;
    const char a1 = coils::DrawAndReadTerminal(view, dc, s, x, y, 1, kA1, ix);
    const char a2 = coils::DrawAndReadTerminal(view, dc, s, x, y, 2, kA2, ix);
    if (!ix) return {};
    coils::CoupleState(view, wasOn);
    return {true, coils::Energises(a1, a2), wasOn};
}

void ShowRelayLabels(CZentorvikView& view, CDC& dc, double s, int x, int y, const RelayStart& start) {
    fam::ShowLabelsInState(view, dc, s, x, y, start.wasOn, {{1, kA1}, {2, kA2}});
}

}  // namespace timers

namespace {

using namespace fam;
using coils::Coupling;
using symbol::Command;

constexpr Command kMarkOnDelay[] = {"LINE,-005,+020,-005,+040", "LINE,-020,+040,-005,+020", "LINE,-020,+020,-005,+040"};
constexpr Command kMarkOffDelay[] = {"POLI,-020,+020,-005,+020,-005,+040,-020,+040"};
constexpr Command kMarkOnOffDelay[] = {"LINE,-013,+020,-013,+040", "LINE,-020,+040,-013,+020",
                                       "LINE,-020,+020,-013,+040", "POLI,-013,+020,-004,+020,-004,+040,-013,+040"};
constexpr Command kMarkFlasher[] = {"LINE,-005,+020,-005,+040", "LINE,-017,+033,-014,+033", "LINE,-014,+033,-014,+027",
                                    "LINE,-014,+027,-010,+027", "LINE,-010,+027,-010,+033", "LINE,-010,+033,-007,+033"};
constexpr Command kMarkPulse[] = {"LINE,-005,+020,-005,+040", "LINE,-017,+033,-015,+033", "LINE,-015,+033,-015,+027",
                                  "LINE,-015,+027,-014,+027", "LINE,-014,+027,-014,+033", "LINE,-014,+033,-010,+033",
                                  "LINE,-010,+033,-010,+027", "LINE,-010,+027,-009,+027", "LINE,-009,+027,-009,+033",
                                  "LINE,-009,+033,-007,+033"};

constexpr Command kIdleBox = symbol::Literal("POLI,+024,+023,+041,+023,+041,+037,+024,+037");
constexpr Command kIdleLight[] = {"LINE,+024,+023,+041,+023", "LINE,+024,+023,+024,+037"};
constexpr Command kIdleDark[] = {"LINE,+024,+037,+041,+037", "LINE,+041,+023,+041,+037"};
constexpr Command kRunBox = symbol::Literal("POLI,+024,+023,+042,+023,+042,+037,+024,+037");

enum class Kind { OnDelay, OffDelay, OnOffDelay, Flasher, Pulse };

constexpr bool Pulses(Kind k) { return k == Kind::Flasher || k == Kind::Pulse; }

// The body shows the supply: filled light grey while energised (pen red after), else erased
// (pen grey after).
void ShowSupply(CZentorvikView& view, CDC& dc, double s, int x, int y, bool energised) {
    view.m_crPen = energised ? kLightGrey : kWhite;
    Draw(view, dc, s, x, y, coils::kCoilBody);
    view.m_crPen = StatePen(energised);
}

// The display box of a tick in which no delay or phase runs: the idle box. The running box
// is one unit wider, so its place is cleared first: whatever the box showed before (a count,
// the idle box, nothing after an erase), it shows the same. The pen is kept.
void ShowIdle(CZentorvikView& view, CDC& dc, double s, int x, int y) {
    if (dc.DrawsNothing()) return;
    const COLORREF pen = view.m_crPen;
    view.m_crPen = kWhite;
    Draw(view, dc, s, x, y, kRunBox);
    view.m_crPen = kGrey;
    Draw(view, dc, s, x, y, kIdleBox);
    view.m_crPen = kLightGrey;
    DrawCommands(view, dc, s, x, y, kIdleLight);
    view.m_crPen = kBlack;
    DrawCommands(view, dc, s, x, y, kIdleDark);
    view.m_crPen = pen;
}

// The remaining ticks in units of the (ON) time base, in the display box; the pen is kept.
// The count is right-aligned at +052 with three spaces after it. Up to two digits it keeps
// inside the box in the symbols' font; a longer count would reach out of the box's left edge,
// where the next tick's box would not cover it, so it is drawn without the spaces, right-aligned
// at the box's right edge, in that font cut down to the box's width.
void ShowRemaining(CZentorvikView& view, CDC& dc, double s, int x, int y, int unit) {
    if (dc.DrawsNothing()) return;
    const int cur = view.m_nCur;
    const COLORREF pen = view.m_crPen;
    view.m_crPen = kLightGrey;
    Draw(view, dc, s, x, y, kRunBox);
    const int count = view.m_nNet7[cur] / unit;
    char text[16];
    std::snprintf(text, sizeof text, "%2d   ", count);
    view.m_crPen = kRed;
    if (count >= 0 && count <= 99) {
        Draw(view, dc, s, x, y, symbol::TextCommandOf("+052", "+023", '2', text));
    } else {
        std::snprintf(text, sizeof text, "%d", count);
        symbol::DrawFittedText(view, dc, symbol::TextCommandOf("+042", "+023", '2', text), s, x, y, 42 - 24);
    }
    view.m_crPen = pen;
}

// Counts the remaining ticks down by one; answers true when they ran out (then 0).
bool CountDown(CZentorvikView& view, int cur) {
    if (--view.m_nNet7[cur] > 0) return false;
    view.m_nNet7[cur] = 0;
    return true;
}

// One tick of a timer: edges of the supply, then the delay or the phases. The display box
// shows the remaining time in a tick in which a delay or a phase runs, the idle box in any
// other: it is drawn at every tick from the states alone, so a repaint after an erase shows
// what the ticks before it left.
void Tick(CZentorvikView& view, CDC& dc, double s, int x, int y, Kind kind, bool energised) {
    const int cur = view.m_nCur;
    const int unit = timers::TicksPerUnit(view.m_strText3[cur]);
    const int p = timers::PresetTicks(view.m_strText3[cur], view.m_strText4[cur]);
    const int e = energised ? 1 : 0;
    const bool onEdge = e == 1 && view.m_nValue[cur] == 0;
    const bool offEdge = e == 0 && view.m_nValue[cur] != 0;
    view.m_nValue[cur] = e;
    int& state = view.m_nState[cur];
    int& left = view.m_nNet7[cur];
    int& out = view.m_nNet8[cur];
    if (onEdge) {
        state = 1;
        left = p;
        if (kind == Kind::OffDelay) out = 1;
        if (kind == Kind::OnOffDelay) out = 0;
    }
    if (offEdge) {
        state = 0;
        if (kind != Kind::OffDelay && kind != Kind::OnOffDelay) left = out = 0;
    }
    if (view.m_nPrevState[cur] != e) {
        ShowSupply(view, dc, s, x, y, energised);
        view.m_nPrevState[cur] = e;
    }
    // The outline after it shows the supply in every tick, the body's fill drawn or not: the
    // state's pen the call began with may tell otherwise (a GRAFCET action drives the timer
    // of its name).
    view.m_crPen = StatePen(energised);
    bool runs = false;  // a delay or a phase ran in this tick
    switch (kind) {
    case Kind::OnDelay:
        if (state != 1) break;
        out = CountDown(view, cur) ? 1 : 0;
        runs = true;
        ShowRemaining(view, dc, s, x, y, unit);
        break;
    case Kind::OffDelay:
    case Kind::OnOffDelay:
        if (kind == Kind::OnOffDelay && state == 1) {
            if (out == 0) {
                if (CountDown(view, cur)) out = 1;
                runs = true;
                ShowRemaining(view, dc, s, x, y, unit);
            }
            if (out == 1) left = p;  // the off delay starts from the full preset
        }
        if (state == 0 && out == 1) {
            if (CountDown(view, cur)) out = 0;
            runs = true;
            ShowRemaining(view, dc, s, x, y, unit);
        }
        break;
    case Kind::Flasher:
    case Kind::Pulse:
        if (state == 1) {
            const bool ended = CountDown(view, cur);
            out = ended ? 1 : 0;
            if (ended) state = 0;
            runs = true;
            ShowRemaining(view, dc, s, x, y, unit);
        }
        if (energised && state == 0) {
            if (left <= 0 && out == 1)
                left = kind == Kind::Flasher ? p : timers::PresetTicks(view.m_strText5[cur], view.m_strText6[cur]);
            if (CountDown(view, cur)) {
                out = 1;
                left = p;
                state = 1;
            } else {
                out = 0;
            }
            runs = true;
            ShowRemaining(view, dc, s, x, y, unit);
        }
        break;
    }
    if (!runs) ShowIdle(view, dc, s, x, y);
}

void CoupleDelayed(CZentorvikView& view, int slot, Kind kind) {
    const bool delayed = Pulses(kind) ? view.m_nState[slot] == 1 : view.m_nNet8[slot] == 1;
    for (int j : coils::CouplingTargets(view, slot, Coupling::Delayed)) view.m_nState[j] = delayed ? 1 : 0;
}

void PaintTimer(CZentorvikView& view, CDC& dc, double zoom, int x, int y, Kind kind, std::span<const Command> mark) {
    const double s = BeginSymbol(dc, zoom);
    const timers::RelayStart start = timers::BeginRelay(view, dc, s, x, y);
    const int cur = view.m_nCur;
    if (start.evaluates) {
        CoupleDelayed(view, cur, kind);
        if (g_nPass == 7) {
            Tick(view, dc, s, x, y, kind, start.fed);
            timers::ShowRelayLabels(view, dc, s, x, y, start);
        }
        if (Pulses(kind) && view.m_nValue[cur] == 1) view.m_crPen = kRed;
    }
    DrawCommands(view, dc, s, x, y, coils::kCoilOutline);
    DrawCommands(view, dc, s, x, y, mark);
}

}  // namespace

void timers::CoupleTimerRelay(CZentorvikView& view, int slot) {
    coils::CoupleOwnState(view, slot);
    const int type = view.m_nType[slot];
    const Kind kind = type == 9015 ? Kind::Pulse : type == 9007 ? Kind::Flasher
                    : type == 9006 ? Kind::OnOffDelay : type == 9005 ? Kind::OffDelay : Kind::OnDelay;
    CoupleDelayed(view, slot, kind);
}

void PaintTimerOnDelay(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintTimer(v, dc, z, x, y, Kind::OnDelay, kMarkOnDelay);
}
void PaintTimerOffDelay(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintTimer(v, dc, z, x, y, Kind::OffDelay, kMarkOffDelay);
}
void PaintTimerOnOffDelay(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintTimer(v, dc, z, x, y, Kind::OnOffDelay, kMarkOnOffDelay);
}
void PaintTimerFlasher(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintTimer(v, dc, z, x, y, Kind::Flasher, kMarkFlasher);
}
void PaintTimerPulse(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintTimer(v, dc, z, x, y, Kind::Pulse, kMarkPulse);
}
