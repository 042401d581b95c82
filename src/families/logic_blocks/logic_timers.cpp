// The logic timers: on-delay (10066), off-delay (10067), flasher (10068) and pulse generator
// (10069). One frame for the four: texts, the input pin (wires ending on it or passing
// vertically through it, adjacent NO and NC logic contacts), the output pin, the preset, the
// output drive (the wire at Q, its net when off, the NO and NC logic contacts of the
// designation) and the drawing; only the timing step at pass 7 and the diagram differ.
//
// Memories: m_nValue the input level at the last pass 7, m_nNet7 the ticks left in the
// current phase, m_nNet8 the on-delay's output flag or the phase-end flag of the flasher and
// the pulse generator.
#include <cstdio>

#include "families/common/terminals.h"
#include "families/common/state_paint.h"
#include "families/logic_blocks/block_frame.h"
#include "families/logic_blocks/logic_blocks.h"
#include "model/globals.h"

namespace {

using namespace fam;
using symbol::Command;

enum Kind { kOnDelay = 0, kOffDelay = 1, kFlasher = 2, kPulse = 3 };

constexpr FamilyTexts kTexts{"-T", {"+015", "-032", '0'}, {"+015", "+046", '0'}};
constexpr TerminalDef kInput{"NUME,+005,+000,", " "};
constexpr TerminalDef kOutput{"NUME,+080,+030,", " "};

constexpr Command kLeads[] = {"LINE,+000,+000,+015,+000", "LINE,+060,+030,+075,+030"};
constexpr Command kFill = symbol::Literal("POLI,+015,-015,+060,-015,+060,+045,+015,+045");
constexpr Command kOutline[] = {"LINE,+015,-015,+060,-015", "LINE,+060,-015,+060,+045", "LINE,+060,+045,+015,+045",
                                "LINE,+015,+045,+015,-015"};
constexpr Command kOnDelayMark[] = {"LINE,+020,+013,+025,+013", "LINE,+025,+013,+025,+005", "LINE,+025,+005,+050,+005",
                                    "LINE,+050,+013,+050,+005", "LINE,+050,+013,+055,+013", "LINE,+020,+025,+040,+025",
                                    "LINE,+040,+025,+040,+017", "LINE,+040,+017,+050,+017", "LINE,+050,+025,+050,+017",
                                    "LINE,+050,+025,+055,+025"};
constexpr Command kOffDelayMark[] = {"LINE,+020,+013,+025,+013", "LINE,+025,+013,+025,+005", "LINE,+025,+005,+035,+005",
                                     "LINE,+035,+005,+035,+013", "LINE,+035,+013,+055,+013", "LINE,+020,+025,+025,+025",
                                     "LINE,+025,+025,+025,+017", "LINE,+025,+017,+050,+017", "LINE,+050,+017,+050,+025",
                                     "LINE,+050,+025,+055,+025"};
constexpr Command kFlasherMark[] = {"LINE,+025,+020,+030,+020", "LINE,+030,+020,+030,+010", "LINE,+030,+010,+035,+010",
                                    "LINE,+035,+010,+035,+020", "LINE,+035,+020,+040,+020", "LINE,+040,+020,+040,+010",
                                    "LINE,+040,+010,+045,+010", "LINE,+045,+010,+045,+020", "LINE,+045,+020,+050,+020"};
constexpr Command kPulseMark[] = {"LINE,+025,+020,+030,+020", "LINE,+030,+020,+030,+010", "LINE,+030,+010,+033,+010",
                                  "LINE,+033,+010,+033,+020", "LINE,+033,+020,+043,+020", "LINE,+043,+020,+043,+010",
                                  "LINE,+043,+010,+045,+010", "LINE,+045,+010,+045,+020", "LINE,+045,+020,+050,+020"};

constexpr int kMaxValue = 999;

std::span<const Command> MarkOf(int kind) {
    switch (kind) {
    case kOnDelay: return kOnDelayMark;
    case kOffDelay: return kOffDelayMark;
    case kFlasher: return kFlasherMark;
    default: return kPulseMark;
    }
}

// A number in the text columns of "TEXT,x,y,%2d   ,a".
void DrawNumber(CZentorvikView& view, CDC& dc, double s, int x, int y, const char* head, int v, char align) {
    if (dc.DrawsNothing()) {
        symbol::Discard(view);
        return;
    }
    char line[64];
    std::snprintf(line, sizeof line, "%s%2d   ,%c", head, v, align);
    Draw(view, dc, s, x, y, Command(std::string_view(line)));
}

// Counts the ticks left down by one; true when the phase ran out (left is then 0).
bool CountDown(int& left) {
    if (--left > 0) return false;
    left = 0;
    return true;
}

// Whether the output is on: the on-delay's output flag, the state of the others.
bool OutputOn(const CZentorvikView& view, int cur, int kind) {
    return kind == kOnDelay ? view.m_nNet8[cur] == 1 : view.m_nState[cur] == 1;
}

void PaintTimer(CZentorvikView& view, CDC& dc, double zoom, int x, int y, int kind) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = BeginStatePaint(view, dc, s, x, y, kTexts);
    const int cur = view.m_nCur;
    const bool simulating = view.m_bSimulating == 1;
    const bool wasOn = view.m_nState[cur] == 1;
    logic::DrawPin(view, dc, s, x, y, 1, kInput, ix);
    // The input level is taken at pass 7 only, so the input pin is joined in that pass.
    if (ix && g_nPass == 7) lblk::JoinInput(view, *ix, 1, lblk::Sources::NoAndNc, true);
    logic::DrawPin(view, dc, s, x, y, 2, kOutput, ix);
    if (ix) logic::SamplePin(view, *ix, 2, lblk::kOutputJoin);
    const std::span<const Command> mark = MarkOf(kind);
    const int shown = lblk::BoundedValue(view.m_strText4[cur], -kMaxValue, kMaxValue);
    if (!ix) {
        if (simulating) return;
        DrawCommands(view, dc, s, x, y, kLeads);
        logic::DrawFilled(view, dc, s, x, y, kFill, kLightGrey);
        DrawCommands(view, dc, s, x, y, kOutline);
        DrawCommands(view, dc, s, x, y, mark);
        view.m_crPen = kBlack;
        DrawNumber(view, dc, s, x, y, "TEXT,+018,+029,", shown, '2');
        return;
    }
    // The contacts of the designation take the output as it stands before the step: they
    // follow a change from the next sweep, wherever they lie in slot order.
    lblk::CoupleContacts(view, OutputOn(view, cur, kind));
    const bool pass7 = g_nPass == 7;
    if (pass7) {
        const bool in = logic::InputIsOne(view, 1);
        lblk::TimerStep(view, cur, kind, in);
    }
    // The output drive, in every pass.
    const bool on = OutputOn(view, cur, kind);
    if (!on && kind == kOnDelay) view.m_nState[cur] = 0;
    fam::ShowLabelsInState(view, dc, s, x, y, wasOn, {{1, kInput}, {2, kOutput}});
    logic::DriveOutput(view, *ix, 2, on);
    if (!pass7) return;
    const bool q = view.m_nState[cur] == 1;
    if (q) view.m_crPen = kRed;
    DrawCommands(view, dc, s, x, y, kLeads);
    logic::DrawFilled(view, dc, s, x, y, kFill, q ? kGrey : kLightGrey);
    view.m_crPen = q ? kRed : kBlack;
    DrawCommands(view, dc, s, x, y, kOutline);
    DrawCommands(view, dc, s, x, y, mark);
    view.m_crPen = kRed;
    DrawNumber(view, dc, s, x, y, "TEXT,+041,+029,", view.m_nNet7[cur] / lblk::TimerTicksPerUnit(view.m_strText3[cur]),
               '3');
    view.m_crPen = kBlack;
    DrawNumber(view, dc, s, x, y, "TEXT,+018,+029,", shown, '2');
}

}  // namespace

namespace lblk {

int TimerTicksPerUnit(std::string_view code) {
    if (code == "3") return 1;
    if (code == "1") return 100;
    if (code == "2") return 600;
    return 10;
}

int TimerPreset(std::string_view code, std::string_view value) {
    return BoundedValue(value, -kMaxValue, kMaxValue) * TimerTicksPerUnit(code);
}

void TimerStep(CZentorvikView& view, int cur, int kind, bool input) {
    const int in = input ? 1 : 0;
    int& prev = view.m_nValue[cur];
    int& state = view.m_nState[cur];
    int& left = view.m_nNet7[cur];
    int& flag = view.m_nNet8[cur];
    const int p = TimerPreset(view.m_strText3[cur], view.m_strText4[cur]);
    // What a run left in the memories is held to the preset's range.
    constexpr int kMaxTicks = kMaxValue * 600;
    if (left < -kMaxTicks || left > kMaxTicks) left = 0;
    switch (kind) {
    case kOnDelay:
        if (in == 1 && prev == 0) {
            state = 1;
            left = p;
        }
        if (in == 0 && prev != 0) state = left = flag = 0;
        prev = in;
        if (in == 1) {
            if (CountDown(left)) {
                flag = 1;
                state = 1;
            } else {
                flag = 0;
            }
        }
        break;
    case kOffDelay:
        if (in == 1) {
            left = p;
            state = 1;
        }
        if (state == 1 && in == 0 && CountDown(left)) state = 0;
        break;
    default: {
        const int off = kind == kFlasher ? p : TimerPreset(view.m_strText5[cur], view.m_strText6[cur]);
        if (in == 1 && prev == 0 && left == 0) {
            state = 1;
            left = p;
        }
        if (in == 0 && prev != 0) state = left = flag = 0;
        prev = in;
        if (state == 1) {
            if (CountDown(left)) {
                flag = 1;
                state = 0;
            } else {
                flag = 0;
            }
        }
        if (in == 1 && state == 0 && left <= 0 && flag == 1) left = off;
        if (in == 1 && state == 0) {
            if (CountDown(left)) {
                flag = 1;
                left = p;
                state = 1;
            } else {
                flag = 0;
            }
        }
        break;
    }
    }
}

}  // namespace lblk

void PaintLogicTimerOnDelay(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintTimer(v, dc, z, x, y, kOnDelay); }
void PaintLogicTimerOffDelay(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintTimer(v, dc, z, x, y, kOffDelay); }
void PaintLogicTimerFlasher(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintTimer(v, dc, z, x, y, kFlasher); }
void PaintLogicTimerPulse(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintTimer(v, dc, z, x, y, kPulse); }
