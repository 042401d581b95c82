// The logic counters. The pulse counter (10063) counts rising edges of C, down while D is at 1,
// is cleared by R and sets Q by an on-limit and an off-limit (one threshold, a window or a
// hysteresis). The up/down counter (10075) counts rising edges of CU up and of CD down, is
// cleared by R, loads PV on LD and sets Q while the count is at least PV. Both count at pass 7,
// take R and LD in every pass (in the sweeps of the run's start at pass 7 only), drive the wire at Q and the NO and NC logic contacts of their designation in every pass, and
// draw at pass 7. The contacts take Q as it stood at the start of the sweep (from the next
// tick after a change at pass 7), wherever they lie in slot order.
//
// The count is m_nValue; the edge memories of the clock inputs are m_nNet6 (C, CU) and m_nNet8
// (CD): the character code of the letter seen at the last pass 7 when a wire is joined there,
// else the pin's link.
#include <cstdio>

#include "families/common/terminals.h"
#include "families/common/state_paint.h"
#include "families/logic_blocks/block_frame.h"
#include "families/logic_blocks/logic_blocks.h"
#include "model/globals.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kTexts{"-C", {"+015", "-032", '0'}, {"+015", "+076", '0'}};

// Pulse counter: R, C, D, Q.
constexpr TerminalDef kPulsePins[] = {{"NUME,+005,+000,", " "},
                                      {"NUME,+005,+030,", " "},
                                      {"NUME,+005,+060,", " "},
                                      {"NUME,+080,+060,", " "}};
// Up/down counter: CU, CD, R, Q, then LD (terminal 7).
constexpr TerminalDef kUpDownPins[] = {{"NUME,+005,+000,", " "},
                                       {"NUME,+005,+030,", " "},
                                       {"NUME,+005,+060,", " "},
                                       {"NUME,+080,+120,", " "}};
constexpr TerminalDef kLoadPin{"NUME,+005,+090,", " "};
constexpr int kQ = 4;
constexpr int kLd = 7;
constexpr int kPlus = '+';

constexpr Command kPulseStubs[] = {"LINE,+000,+000,+015,+000", "LINE,+000,+030,+015,+030", "LINE,+000,+060,+015,+060",
                                   "LINE,+060,+060,+075,+060"};
constexpr Command kPulseFill = symbol::Literal("POLI,+015,-015,+060,-015,+060,+075,+015,+075");
constexpr Command kPulseOutline[] = {"LINE,+015,-015,+060,-015", "LINE,+060,-015,+060,+075",
                                     "LINE,+060,+075,+015,+075", "LINE,+015,+075,+015,-015",
                                     "LINE,+025,+015,+030,+015", "LINE,+030,+015,+030,+005",
                                     "LINE,+030,+005,+050,+005", "TEXT,+027,+035,+ / --,0"};

constexpr Command kUpDownStubs[] = {"LINE,+000,+000,+015,+000", "LINE,+000,+030,+015,+030", "LINE,+000,+060,+015,+060",
                                    "LINE,+000,+090,+015,+090", "LINE,+060,+120,+075,+120"};
constexpr Command kUpDownFill = symbol::Literal("POLI,+015,-015,+060,-015,+060,+135,+015,+135");
constexpr Command kUpDownOutline[] = {"LINE,+015,-015,+060,-015", "LINE,+060,-015,+060,+135",
                                      "LINE,+060,+135,+015,+135", "LINE,+015,+135,+015,-015",
                                      "TEXT,+020,-010,CU    ,0",  "TEXT,+020,+020,CD    ,0",
                                      "TEXT,+020,+050,R     ,0",  "TEXT,+020,+080,LD    ,0",
                                      "TEXT,+020,+110,PV    ,0",  "TEXT,+045,+110,Q     ,0"};

// Counts and limits: the pulse counter holds its count in 0..99999, the up/down counter in
// -99999..99999. Limits and PV read from the texts are held one beyond the count's range, so
// every comparison with a count comes out as with the number written.
constexpr int kMaxCount = 99999;
constexpr int kLimit = kMaxCount + 1;

// A number drawn with a printf format into the text columns of a TEXT command.
void DrawNumber(CZentorvikView& view, CDC& dc, double s, int x, int y, const char* head, const char* format, int v) {
    if (dc.DrawsNothing()) {
        symbol::Discard(view);
        return;
    }
    char line[64];
    std::snprintf(line, sizeof line, format, v);
    char full[96];
    std::snprintf(full, sizeof full, "%s%s", head, line);
    Draw(view, dc, s, x, y, Command(std::string_view(full)));
}

// The symbol of a counter: stubs in the current pen, the body, outline and marks; while
// simulating the body shows Q and the count is drawn in red.
struct Symbol {
    std::span<const Command> stubs;
    const Command& fill;
    std::span<const Command> outline;
};

void DrawSymbol(CZentorvikView& view, CDC& dc, double s, int x, int y, const Symbol& sym, bool simulating, bool q) {
    DrawCommands(view, dc, s, x, y, sym.stubs);
    logic::DrawFilled(view, dc, s, x, y, sym.fill, simulating && q ? kGrey : kLightGrey);
    if (simulating) view.m_crPen = q ? kRed : kBlack;
    DrawCommands(view, dc, s, x, y, sym.outline);
}

// Whether an input pin is at 1: its letter '+' or its link passing a 1.
bool AtOne(CZentorvikView& view, int cur, int k) {
    return logic::IsOne(view.Term(k)[cur][0]) || view.Net(k)[cur] == logic::kDirectOne;
}

// The output of a counter in every pass, after the step: the wire at Q. The contacts of its
// designation took Q as it stood before the step (they follow from the next sweep).
void Drive(CZentorvikView& view, const FamilyIndex& ix, int cur) { logic::DriveOutput(view, ix, kQ, view.m_nState[cur] == 1); }

// Whether a counter acts on the levels of R (and LD) in this call: in every pass, but in the
// sweeps of the run's start only at pass 7, when the network before it has settled.
bool TakesLevels(const CZentorvikView& view, bool pass7) { return pass7 || !logic::StartupSweep(view); }

// Each input's letter against Q's; false when a clash stopped the simulation.
bool CheckInputs(CZentorvikView& view, int cur, std::initializer_list<int> inputs) {
    const char q = view.m_szTerm4[cur][0];
    for (int k : inputs)
        if (!logic::Clash(view, view.Term(k)[cur][0], q)) return false;
    return true;
}

}  // namespace

namespace lblk {

void PulseCounterStep(CZentorvikView& view, int cur, bool pass7, bool wireAtC) {
    int& value = view.m_nValue[cur];
    int& state = view.m_nState[cur];
    int& memory = view.m_nNet6[cur];
    if (value < 0) value = 0;
    if (value > kMaxCount) value = kMaxCount;
    const int on = BoundedValue(view.m_strText5[cur], -1, kLimit);
    const int off = BoundedValue(view.m_strText6[cur], -1, kLimit);
    if (TakesLevels(view, pass7) && AtOne(view, cur, 1)) {
        value = 0;
        state = 0;
        memory = 0;
    }
    if (pass7) {
        bool rising;
        if (wireAtC) {
            const char c = view.m_szTerm2[cur][0];
            rising = c == '+' && memory != kPlus;
            memory = static_cast<unsigned char>(c);
        } else {
            rising = view.m_nNet2[cur] == -1 && memory != -1;
            memory = view.m_nNet2[cur];
        }
        if (rising) {
            value += AtOne(view, cur, 3) ? -1 : 1;
            if (value < 0) value = 0;
            if (value > kMaxCount) value = kMaxCount;
        }
    }
    if (on == off) {
        state = value >= on ? 1 : 0;
    } else if (on < off) {
        state = on <= value && value < off ? 1 : 0;
    } else if (value >= on) {
        state = 1;
    } else if (value < off) {
        state = 0;
    }
}

void UpDownCounterStep(CZentorvikView& view, int cur, bool pass7, bool wireAtUp, bool wireAtDown) {
    int& value = view.m_nValue[cur];
    int& up = view.m_nNet6[cur];
    int& down = view.m_nNet8[cur];
    if (value < -kMaxCount) value = -kMaxCount;
    if (value > kMaxCount) value = kMaxCount;
    const int pv = BoundedValue(view.m_strText5[cur], -kLimit, kLimit);
    const char cu = view.m_szTerm1[cur][0];
    const char cd = view.m_szTerm2[cur][0];
    if (pass7) {
        const bool upEdge = wireAtUp ? cu == '+' && cd != '+' && up != kPlus : view.m_nNet1[cur] == -1 && up != -1;
        const bool downEdge =
            wireAtDown ? cd == '+' && cu != '+' && down != kPlus : view.m_nNet2[cur] == -1 && down != -1;
        if (upEdge && ++value > kMaxCount) value = -kMaxCount;
        if (downEdge && --value < -kMaxCount) value = kMaxCount;
    }
    const bool levels = TakesLevels(view, pass7);
    if (levels && AtOne(view, cur, 3)) {
        value = 0;
        view.m_nState[cur] = 0;
        up = 0;
        down = 0;
    }
    // A PV beyond the count's range loads the count's end.
    if (levels && AtOne(view, cur, kLd)) value = pv < -kMaxCount ? -kMaxCount : (pv > kMaxCount ? kMaxCount : pv);
    if (pass7) {
        up = wireAtUp ? static_cast<unsigned char>(cu) : view.m_nNet1[cur];
        down = wireAtDown ? static_cast<unsigned char>(cd) : view.m_nNet2[cur];
    }
    view.m_nState[cur] = value >= pv ? 1 : 0;
}

}  // namespace lblk

void PaintLogicCounter(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = BeginStatePaint(view, dc, s, x, y, kTexts);
    const int cur = view.m_nCur;
    const bool simulating = view.m_bSimulating == 1;
    const bool wasOn = view.m_nState[cur] == 1;
    bool wireAtC = false;
    for (int k = 1; k <= 4; ++k) {
        logic::DrawPin(view, dc, s, x, y, k, kPulsePins[k - 1], ix);
        if (!ix) continue;
        if (k == kQ) {
            logic::SamplePin(view, *ix, kQ, lblk::kOutputJoin);
        } else {
            const bool wire = lblk::JoinInput(view, *ix, k, lblk::Sources::AllContacts);
            if (k == 2) wireAtC = wire;
        }
    }
    static const Symbol kSymbol{kPulseStubs, kPulseFill, kPulseOutline};
    if (!ix) {
        if (!simulating) DrawSymbol(view, dc, s, x, y, kSymbol, false, false);
        return;
    }
    if (!CheckInputs(view, cur, {1, 2, 3})) return;
    lblk::CoupleBlockOutput(view, cur);
    const bool pass7 = g_nPass == 7;
    lblk::PulseCounterStep(view, cur, pass7, wireAtC);
    fam::ShowLabelsInState(view, dc, s, x, y, wasOn,
                             {{1, kPulsePins[0]}, {2, kPulsePins[1]}, {3, kPulsePins[2]}, {4, kPulsePins[3]}});
    Drive(view, *ix, cur);
    if (!pass7) return;
    DrawSymbol(view, dc, s, x, y, kSymbol, true, view.m_nState[cur] == 1);
    view.m_crPen = kRed;
    DrawNumber(view, dc, s, x, y, "TEXT,+032,+058,", "%5d,3", view.m_nValue[cur]);
}

void PaintLogicUpDownCounter(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = BeginStatePaint(view, dc, s, x, y, kTexts);
    const int cur = view.m_nCur;
    const bool simulating = view.m_bSimulating == 1;
    const bool wasOn = view.m_nState[cur] == 1;
    bool wireAt[3] = {false, false, false};
    for (int k = 1; k <= 5; ++k) {
        const int pin = k == 5 ? kLd : k;
        logic::DrawPin(view, dc, s, x, y, pin, k == 5 ? kLoadPin : kUpDownPins[k - 1], ix);
        if (!ix) continue;
        if (pin == kQ) {
            logic::SamplePin(view, *ix, kQ, lblk::kOutputJoin);
        } else {
            const bool wire = lblk::JoinInput(view, *ix, pin, lblk::Sources::AllContacts);
            if (pin <= 2) wireAt[pin] = wire;
        }
    }
    static const Symbol kSymbol{kUpDownStubs, kUpDownFill, kUpDownOutline};
    const int pv = lblk::BoundedValue(view.m_strText5[cur], -kLimit, kLimit);
    if (!ix) {
        if (simulating) return;
        DrawSymbol(view, dc, s, x, y, kSymbol, false, false);
        DrawNumber(view, dc, s, x, y, "TEXT,+018,+110,", "%3d  ,2", pv);
        return;
    }
    if (!CheckInputs(view, cur, {1, 2, 3, kLd})) return;
    lblk::CoupleBlockOutput(view, cur);
    const bool pass7 = g_nPass == 7;
    lblk::UpDownCounterStep(view, cur, pass7, wireAt[1], wireAt[2]);
    fam::ShowLabelsInState(
        view, dc, s, x, y, wasOn,
        {{1, kUpDownPins[0]}, {2, kUpDownPins[1]}, {3, kUpDownPins[2]}, {kQ, kUpDownPins[3]}, {kLd, kLoadPin}});
    Drive(view, *ix, cur);
    if (!pass7) return;
    DrawSymbol(view, dc, s, x, y, kSymbol, true, view.m_nState[cur] == 1);
    DrawNumber(view, dc, s, x, y, "TEXT,+018,+110,", "%3d  ,2", pv);
    view.m_crPen = kRed;
    DrawNumber(view, dc, s, x, y, "TEXT,+032,+120,", "%5d,3", view.m_nValue[cur]);
}
