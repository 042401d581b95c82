// The control units of the electronic soft starter: the controlled soft starter (1062, one
// run input IN) and the reversing one (1063, forward input I1 and reverse input I2), both fed
// on A1, A2. A unit keeps the run state in m_nState, which the power section of its
// designation follows, and times its start and stop ramps at pass 7, one step a tick; its
// front shows READY (supply present), a RUN lamp that blinks while a ramp counts down, and
// during a ramp the seconds left, the output voltage in percent and in volts.
//
// Run-time members: m_nNet7 the ramp counter in ticks (the stop ticks while running with the
// command on), m_nNet8 the ramp phase (0 starting or stopped, 1 start complete), m_nValue the
// run command seen at the previous pass 7 (its rising edge starts the unit). m_nPrevState is
// the redraw memory only: the supply and state the fills were last drawn for and whether a
// ramp's display lies over them (-1 draws them again), so an erase or zoom never changes what
// the unit does.
#include <cstdio>
#include <string_view>

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/terminals.h"
#include "families/starters/starters.h"
#include "model/globals.h"
#include "model/view.h"

namespace starters {

constexpr std::string_view kDefaultParameters = "000/030/000/400";

namespace {

// The number at columns [from, from + 3) read as atoi reads it; columns past the end count as
// blanks.
int FieldAt(std::string_view text, std::size_t from) {
    return symbol::detail::DecimalValue(symbol::detail::Columns(text, from, 3));
}
int InRange(int v, int lo, int hi, int otherwise) { return v >= lo && v <= hi ? v : otherwise; }

int Percent(double p) {
    if (!(p > 0)) return 0;
    return p >= 100 ? 100 : static_cast<int>(p);
}

}  // namespace

RampParameters ReadRampParameters(std::string_view text) {
    text = symbol::detail::UpToNul(text);  // the text ends where a C string would
    RampParameters p;
    p.startTicks = InRange(FieldAt(text, 0), 0, 20, 0) * 10;
    p.initialPercent = InRange(FieldAt(text, 4), 30, 100, 30);
    p.stopTicks = InRange(FieldAt(text, 8), 0, 20, 0) * 10;
    p.ratedVolts = InRange(FieldAt(text, 12), 200, 750, 400);
    return p;
}

// t whole seconds of ramp, r whole seconds left (held to 0..t); a ramp of no whole second
// shows its end value.
RampDisplay StartRampDisplay(const RampParameters& p, int ticksLeft) {
    const int t = p.startTicks / 10;
    const int left = ticksLeft < 0 ? 0 : ticksLeft / 10;
    const int r = left > t ? t : left;
    const double n = p.initialPercent;
    const double percent = t <= 0 ? 100.0 : n + (100.0 - n) * (t - r) / t;
    const int shown = Percent(percent);
    return {left, shown, static_cast<int>(p.ratedVolts * static_cast<double>(shown) / 100.0)};
}

RampDisplay StopRampDisplay(const RampParameters& p, int ticksLeft) {
    const int t = p.stopTicks / 10;
    const int left = ticksLeft < 0 ? 0 : ticksLeft / 10;
    const int r = left > t ? t : left;
    const double n = p.initialPercent;
    const double percent = t <= 0 ? n : 100.0 - (100.0 - n) * (t - r) / t;
    const int shown = Percent(percent);
    return {left, shown, static_cast<int>(p.ratedVolts * static_cast<double>(shown) / 100.0)};
}

}  // namespace starters

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kTexts{"-G", {"-020", "+022", '2'}, {"-020", "+037", '2'}};

constexpr TerminalDef kTerms1062[] = {{"NUME,+005,+000,", "IN"}, {"NUME,+050,+000,", "A1"}, {"NUME,+050,+105,", "A2"}};
constexpr TerminalDef kTerms1063[] = {{"NUME,+005,+000,", "I1"},
                                      {"NUME,+050,+000,", "I2"},
                                      {"NUME,+095,+000,", "A1"},
                                      {"NUME,+095,+105,", "A2"}};

constexpr Command kReadyFill("POLI,-005,+030,+005,+030,+005,+045,-005,+045");
constexpr Command kRunFill("POLI,-005,+075,+005,+075,+005,+090,-005,+090");
constexpr Command kLampParts[] = {
    "TEXT,+010,+030,READY,0",   "TEXT,+010,+075,RUN  ,0",   "LINE,-005,+030,+005,+030", "LINE,+005,+030,+005,+045",
    "LINE,+005,+045,-005,+045", "LINE,-005,+045,-005,+030", "LINE,-005,+075,+005,+075", "LINE,+005,+075,+005,+090",
    "LINE,+005,+090,-005,+090", "LINE,-005,+090,-005,+075"};

// The parts that differ between the two units.
struct Unit {
    std::span<const TerminalDef> terminals;
    int a1, a2;  // terminal numbers of the supply
    Command body;
    Command bars[2];
    // Display texts: seconds upper and lower row, percent (start ramp, stop ramp), volts.
    std::string_view secondsX, percentStartX, percentStopX, voltsX;
    std::span<const Command> box;
    std::span<const Command> leads;
};

constexpr Command kBox1062[] = {"LINE,-015,+015,+060,+015", "LINE,+060,+015,+060,+105", "LINE,+060,+105,-015,+105",
                                "LINE,-015,+105,-015,+015"};
constexpr Command kLeads1062[] = {"LINE,+000,+000,+000,+015", "LINE,+045,+000,+045,+015", "LINE,+045,+105,+045,+120"};
constexpr Command kBox1063[] = {"LINE,-015,+015,+105,+015", "LINE,+105,+015,+105,+105", "LINE,+105,+105,-015,+105",
                                "LINE,-015,+105,-015,+015"};
constexpr Command kLeads1063[] = {"LINE,+000,+000,+000,+015", "LINE,+045,+000,+045,+015", "LINE,+090,+000,+090,+015",
                                  "LINE,+090,+105,+090,+120"};

constexpr Unit kControlled{kTerms1062,
                           2,
                           3,
                           Command("POLI,-015,+015,+060,+015,+060,+105,-015,+105"),
                           {Command("POLI,-010,+048,+055,+048,+055,+060,-010,+060"),
                            Command("POLI,-010,+060,+055,+060,+055,+072,-010,+072")},
                           "+062",
                           "+030",
                           "+030",
                           "+027",
                           kBox1062,
                           kLeads1062};
constexpr Unit kReversing{kTerms1063,
                          3,
                          4,
                          Command("POLI,-015,+015,+105,+015,+105,+105,-015,+105"),
                          {Command("POLI,+015,+048,+080,+048,+080,+060,+015,+060"),
                           Command("POLI,+015,+060,+080,+060,+080,+072,+015,+072")},
                          "+087",
                          "+055",
                          "+057",
                          "+052",
                          kBox1063,
                          kLeads1063};

// What m_nPrevState holds: the supply and state the fills were drawn for, plus this when a
// ramp's display was drawn over them.
constexpr int kDisplayShown = 8;

void Fill(CZentorvikView& view, CDC& dc, double s, int x, int y, const Command& c, COLORREF colour) {
    view.m_crPen = colour;
    Draw(view, dc, s, x, y, c);
    view.m_crPen = kBlack;
}

// The display of a ramp, in the pen saved and restored around it.
void DrawDisplay(CZentorvikView& view, CDC& dc, double s, int x, int y, const Unit& u, bool stopping,
                 const starters::RampDisplay& d) {
    if (dc.DrawsNothing()) return;
    const COLORREF pen = view.m_crPen;
    view.m_crPen = kLightGrey;
    Draw(view, dc, s, x, y, u.bars[0]);
    Draw(view, dc, s, x, y, u.bars[1]);
    view.m_crPen = kRed;
    const int seconds = d.seconds < 0 ? 0 : (d.seconds > 99 ? 99 : d.seconds);
    char upper[8], lower[8], percent[8], volts[8];
    std::snprintf(upper, sizeof upper, "%2dS  ", stopping ? 0 : seconds);
    std::snprintf(lower, sizeof lower, "%2dS  ", stopping ? seconds : 0);
    std::snprintf(percent, sizeof percent, "%3d%% ", d.percent);
    std::snprintf(volts, sizeof volts, "%3dV ", d.volts);
    Draw(view, dc, s, x, y, symbol::TextCommandOf(u.secondsX, "+048", '2', upper));
    Draw(view, dc, s, x, y, symbol::TextCommandOf(u.secondsX, "+060", '2', lower));
    Draw(view, dc, s, x, y,
         symbol::TextCommandOf(stopping ? u.percentStopX : u.percentStartX, "+048", '2', percent));
    Draw(view, dc, s, x, y, symbol::TextCommandOf(u.voltsX, "+060", '2', volts));
    view.m_crPen = pen;
}

// The ramp parameters of the current slot; an empty parameter string is given the default
// first.
starters::RampParameters Parameters(CZentorvikView& view) {
    std::string& text = view.m_strContent[view.m_nCur];
    if (text.empty()) text = starters::kDefaultParameters;
    return starters::ReadRampParameters(text);
}

void PaintUnit(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const Unit& u, bool reversing) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kTexts);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    DrawAndSampleTerminals(view, dc, s, x, y, u.terminals, ix);

    if (ix) {
        const int cur = view.m_nCur;
        auto letter = [&](int k) { return TermOf(view, k)[cur][0]; };
        const char a1 = letter(u.a1), a2 = letter(u.a2);
        const bool isPhase = a1 == '1' || a1 == '2' || a1 == '3';
        const bool supply = (a1 == '+' && a2 == '-') || (isPhase && a2 == 'N') ||
                            (a1 == 'N' && (a2 == '1' || a2 == '2' || a2 == '3'));
        bool command = false;
        if (!reversing) {
            command = supply && letter(1) == a1;
        } else {
            int direction = 0;
            if (supply && letter(1) == a1 && letter(2) == POT_NONE) direction = 1;
            if (supply && letter(1) == POT_NONE && letter(2) == a1) direction = 2;
            command = direction != 0;
            // Taken at pass 7, from the inputs as the tick left them: in an earlier pass one
            // input may have its letter before the other gets its own, as the slot order has
            // it, and would choose a direction that both inputs together do not command.
            if (command && g_nPass == 7) view.m_nState[cur] = direction;
        }

        if (g_nPass == 7) {
            int& state = view.m_nState[cur];
            int& counter = view.m_nNet7[cur];
            int& phase = view.m_nNet8[cur];
            int& seen = view.m_nValue[cur];
            const bool running = reversing ? (state == 1 || state == 2) : state == 1;

            // Fills, when the supply or the state changed since they were last drawn (-1: not
            // drawn since an erase), or a ramp's display lies over them: a display's text
            // reaches past its bars, and the body's fill is what covers it, as in a paint after
            // an erase.
            const int drawn = (supply ? 4 : 0) + (state >= 0 && state <= 3 ? state : 3);
            if (view.m_nPrevState[cur] != drawn && !dc.DrawsNothing()) {
                Fill(view, dc, s, x, y, u.body, supply ? kLightGrey : kWhite);
                Fill(view, dc, s, x, y, kReadyFill, supply ? kGreen : kWhite);
            }
            bool display = false;
            if (!dc.DrawsNothing()) Fill(view, dc, s, x, y, kRunFill, running && (counter & 2) == 0 ? kGreen : kWhite);

            if (!supply) {
                state = 0;
                seen = 0;
                counter = 0;
                phase = 0;
            } else {
                const starters::RampParameters p = Parameters(view);
                if (command && seen == 0) {
                    if (!reversing) state = 1;
                    phase = 0;
                    counter = p.startTicks;
                }
                seen = command ? 1 : 0;
                const bool on = reversing ? (state == 1 || state == 2) : state == 1;
                if (on && phase == 0) {
                    counter = counter > 0 ? counter - 1 : 0;
                    if (counter == 0) {
                        phase = 1;
                    }
                    DrawDisplay(view, dc, s, x, y, u, false, starters::StartRampDisplay(p, counter));
                    display = true;
                }
                if (on && phase == 1 && command) counter = p.stopTicks;
                if (on && phase == 1 && !command) {
                    counter = counter > 0 ? counter - 1 : 0;
                    if (counter == 0) {
                        phase = 0;
                        state = 0;
                    }
                    DrawDisplay(view, dc, s, x, y, u, true, starters::StopRampDisplay(p, counter));
                    display = true;
                }
            }
            view.m_nPrevState[cur] = drawn + (display ? kDisplayShown : 0);
        }
    }

    DrawCommands(view, dc, s, x, y, u.box);
    DrawCommands(view, dc, s, x, y, u.leads);
    DrawCommands(view, dc, s, x, y, kLampParts);
}

}  // namespace

void PaintSoftStarterControlled(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintUnit(view, dc, zoom, x, y, kControlled, false);
}

void PaintSoftStarterReversing(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintUnit(view, dc, zoom, x, y, kReversing, true);
}
