// The RS bistable (10064): reset-dominant, follows S and R in every pass, changes Q at pass 7.
// The binary divider (10065): at pass 3 only it joins its pins, toggles Q on every rising edge
// of its input (the low phase copies Q into the toggle memory m_nValue), is cleared by its
// reset and draws; in the run's start it takes that step at the first pass 7 instead. It drives
// its whole output net with Q in every pass. Neither couples by designation.
#include <algorithm>

#include "families/common/terminals.h"
#include "families/common/poles.h"
#include "families/common/state_paint.h"
#include "families/logic_blocks/block_frame.h"
#include "families/logic_blocks/logic_blocks.h"
#include "model/globals.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kTexts{"-U", {"+015", "-032", '0'}, {"+015", "+046", '0'}};
constexpr TerminalDef kPins[] = {{"NUME,+005,+000,", " "}, {"NUME,+005,+030,", " "}, {"NUME,+080,+030,", " "}};
constexpr int kQ = 3;

constexpr Command kStubs[] = {"LINE,+000,+000,+015,+000", "LINE,+000,+030,+015,+030", "LINE,+060,+030,+075,+030"};
constexpr Command kFill = symbol::Literal("POLI,+015,-015,+060,-015,+060,+045,+015,+045");
constexpr Command kOutline[] = {"LINE,+015,-015,+060,-015", "LINE,+060,-015,+060,+045", "LINE,+060,+045,+015,+045",
                                "LINE,+015,+045,+015,-015"};
constexpr Command kBistableMarks[] = {"TEXT,+023,-007,S    ,0", "TEXT,+023,+023,R    ,0"};
constexpr Command kDividerMarks[] = {
    "LINE,+025,+010,+030,+010", "LINE,+030,+010,+030,+000", "LINE,+030,+000,+035,+000", "LINE,+035,+000,+035,+010",
    "LINE,+035,+010,+040,+010", "LINE,+040,+010,+040,+000", "LINE,+040,+000,+045,+000", "LINE,+045,+000,+045,+010",
    "LINE,+045,+010,+050,+010", "LINE,+025,+030,+030,+030", "LINE,+030,+030,+030,+020", "LINE,+030,+020,+040,+020",
    "LINE,+040,+020,+040,+030", "LINE,+040,+030,+050,+030"};

// Stubs, body, outline and marks; while simulating in the colours of Q.
void DrawSymbol(CZentorvikView& view, CDC& dc, double s, int x, int y, std::span<const Command> marks,
                bool simulating) {
    const bool q = simulating && view.m_nState[view.m_nCur] == 1;
    if (q) view.m_crPen = kRed;
    DrawCommands(view, dc, s, x, y, kStubs);
    logic::DrawFilled(view, dc, s, x, y, kFill, q ? kGrey : kLightGrey);
    if (simulating) view.m_crPen = q ? kRed : kBlack;
    DrawCommands(view, dc, s, x, y, kOutline);
    DrawCommands(view, dc, s, x, y, marks);
}

// Texts, the pen of the state, and the pins (joined when `join`). Answers whether a wire was
// joined at the first input.
bool Begin(CZentorvikView& view, CDC& dc, double s, int x, int y, const FamilyIndex* ix, bool join) {
    DrawTexts(view, dc, s, x, y, kTexts);
    if (view.m_bSimulating == 1) view.m_crPen = fam::StatePenOfSlot(view);
    bool wireAtInput = false;
    for (int k = 1; k <= 3; ++k) {
        logic::DrawPin(view, dc, s, x, y, k, kPins[k - 1], ix);
        if (!ix || !join) continue;
        if (k == kQ)
            logic::SamplePin(view, *ix, kQ, lblk::kOutputJoin);
        else if (lblk::JoinInput(view, *ix, k, lblk::Sources::AllContacts) && k == 1)
            wireAtInput = true;
    }
    return wireAtInput;
}

// After a step that changed Q: the pins' labels again in the colour of the new state.
void ShowPinsInState(CZentorvikView& view, CDC& dc, double s, int x, int y, bool wasOn) {
    fam::ShowLabelsInState(view, dc, s, x, y, wasOn, {{1, kPins[0]}, {2, kPins[1]}, {kQ, kPins[2]}});
}

}  // namespace

namespace lblk {

void BistableStep(CZentorvikView& view, int cur) {
    const char s = view.m_szTerm1[cur][0];
    const char r = view.m_szTerm2[cur][0];
    int& q = view.m_nState[cur];
    if (s == '+' && r != '+') q = 1;
    if (view.m_nNet1[cur] == logic::kDirectOne && view.m_nNet2[cur] != logic::kDirectOne) q = 1;
    if (r == '+') q = 0;
    if (view.m_nNet2[cur] == logic::kDirectOne) q = 0;
}

void DividerStep(CZentorvikView& view, int cur, bool wireAtInput) {
    int& q = view.m_nState[cur];
    int& memory = view.m_nValue[cur];
    const char in = view.m_szTerm1[cur][0];
    const char reset = view.m_szTerm2[cur][0];
    bool high = false, low = false;
    if (wireAtInput) {
        if (reset == '0') {
            high = in == '+';
            low = in == '0';
        }
    } else {
        high = view.m_nNet1[cur] == -1;
        low = view.m_nNet1[cur] == 0;
    }
    if (high) {
        q = memory != 1 ? 1 : 0;
    } else if (low) {
        memory = q == 1 ? 1 : 0;
    }
    if (reset == '+' || view.m_nNet2[cur] == -1) {
        q = 0;
        memory = 0;
    }
}

}  // namespace lblk

void PaintLogicBistableRS(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    const int cur = view.m_nCur;
    const bool wasOn = view.m_nState[cur] == 1;
    Begin(view, dc, s, x, y, ix, true);
    if (!ix) {
        if (view.m_bSimulating != 1) DrawSymbol(view, dc, s, x, y, kBistableMarks, false);
        return;
    }
    const bool pass7 = g_nPass == 7;
    if (pass7) {
        lblk::BistableStep(view, cur);
        ShowPinsInState(view, dc, s, x, y, wasOn);
    }
    logic::DriveOutput(view, *ix, kQ, view.m_nState[cur] == 1);
    if (pass7) DrawSymbol(view, dc, s, x, y, kBistableMarks, true);
}

void PaintLogicBinaryDivider(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    // The step at pass 3; in the run's start at its first pass 7, when the network before the
    // divider has settled.
    const bool step = ix && (logic::StartupSweep(view) ? g_nPass == 7 : g_nPass == 3);
    const int cur = view.m_nCur;
    const bool wasOn = view.m_nState[cur] == 1;
    const bool wireAtInput = Begin(view, dc, s, x, y, ix, step);
    if (!ix) {
        if (view.m_bSimulating != 1) DrawSymbol(view, dc, s, x, y, kDividerMarks, false);
        return;
    }
    if (step) {
        lblk::DividerStep(view, cur, wireAtInput);
        ShowPinsInState(view, dc, s, x, y, wasOn);
    }
    // The whole output net takes the letter of Q in every pass, so a block reads Q whatever
    // its pass.
    const char letter = view.m_nState[cur] == 1 ? '+' : '0';
    const int wire = view.m_nNet3[cur];
    if (wire >= 0) {  // joined in this run
        logic::WriteWire(view, wire, letter);
        fam::FeedNet(view, *ix, view.m_nNet4[cur], letter);
    }
    // The contacts it feeds that the sweep has passed take Q now.
    logic::PassOnThroughContacts(view, *ix, cur, wire >= 0 ? std::max(view.m_nNet4[cur], 0) : 0);
    if (view.m_bSimulating != 1) return;
    if (step) DrawSymbol(view, dc, s, x, y, kDividerMarks, true);
}
