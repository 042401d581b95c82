// Solid-state contactors: line terminals 1, 3, 5 on the top row, load terminals 2, 4, 6 below
// them, and the control column A1 (top), A2 (bottom) and, on the reversing contactor, A3 (top).
// The poles conduct like contactor poles with the state decided earlier; the control terminals
// are read after them.
//   1072: on while A1, A2 see a supply, decided in every pass.
//   1073: forward (poles straight through) while A1, A2 see a supply and A3 is unfed, reverse
//         (second and third phases exchanged) while A3, A2 see a supply and A1 is unfed, off
//         otherwise, both inputs fed included; decided once per tick, in the last pass, where
//         the body is drawn too. Running in reverse it is drawn grey.
#include <span>

#include "engine/symbol_language.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "families/solid_state/solid_state.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kTexts{"-KM", {"-020", "+022", '2'}, {"-020", "+037", '2'}};

constexpr TerminalDef kPower[] = {{"NUME,+005,+000,", "1"}, {"NUME,+035,+000,", "3"}, {"NUME,+065,+000,", "5"},
                                  {"NUME,+005,+045,", "2"}, {"NUME,+035,+045,", "4"}, {"NUME,+065,+045,", "6"}};
// A1, A2, A3 as terminals 7, 8, 9.
constexpr TerminalDef kControl[] = {{"NUME,+095,+000,", "A1"}, {"NUME,+095,+045,", "A2"}, {"NUME,+125,+000,", "A3"}};
constexpr int kA1 = 7;

constexpr Pole kForward[] = {{1, 4, true}, {2, 5, true}, {3, 6, true}};
constexpr Pole kReverse[] = {{1, 4, true}, {2, 6, true}, {3, 5, true}};
constexpr PoleRule kRule{.clash = true, .fedMark = true};

constexpr Command kBody[] = {"LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+060,+000,+060,+015",
                             "LINE,+090,+000,+090,+015", "LINE,+000,+045,+000,+060", "LINE,+030,+045,+030,+060",
                             "LINE,+060,+045,+060,+060", "LINE,+090,+045,+090,+060", "LINE,-015,+015,+105,+015",
                             "LINE,+105,+015,+105,+045", "LINE,+105,+045,-015,+045", "LINE,-015,+045,-015,+015",
                             "TEXT,+032,+022,SSR  ,0"};
constexpr Command kReversingBody[] = {
    "LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+060,+000,+060,+015", "LINE,+090,+000,+090,+015",
    "LINE,+120,+000,+120,+015", "LINE,+000,+045,+000,+060", "LINE,+030,+045,+030,+060", "LINE,+060,+045,+060,+060",
    "LINE,+090,+045,+090,+060", "LINE,-015,+015,+135,+015", "LINE,+135,+015,+135,+045", "LINE,+135,+045,-015,+045",
    "LINE,-015,+045,-015,+015", "TEXT,+048,+022,SSR  ,0"};

char Letter(CZentorvikView& view, int k) { return TermOf(view, k)[view.m_nCur][0]; }

}  // namespace

namespace solid_state {

// The direction the control letters A1, A2, A3 command: 1 forward, 2 reverse, 0 off.
int Direction(char a1, char a2, char a3) {
    if (SupplyPair(a1, a2) && a3 == '0') return 1;
    if (SupplyPair(a3, a2) && a1 == '0') return 2;
    return 0;
}

}  // namespace solid_state

void PaintSolidStateContactor(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = BeginStatePaint(view, dc, s, x, y, kTexts);
    const int cur = view.m_nCur;
    DrawAndSampleTerminals(view, dc, s, x, y, kPower, ix);
    if (ix && !ConductPoles(view, *ix, view.m_nState[cur] == 1 ? std::span<const Pole>(kForward) : std::span<const Pole>{}, kRule))
        return;
    DrawAndSampleTerminals(view, dc, s, x, y, std::span(kControl).first(2), ix, LinkRecord::NetNumber, kA1);
    if (ix) view.m_nState[cur] = solid_state::SupplyPair(Letter(view, 7), Letter(view, 8)) ? 1 : 0;
    DrawCommands(view, dc, s, x, y, kBody);
}

void PaintSolidStateReversingContactor(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = BeginStatePaint(view, dc, s, x, y, kTexts);
    const int cur = view.m_nCur;
    DrawAndSampleTerminals(view, dc, s, x, y, kPower, ix);
    if (ix) {
        const int state = view.m_nState[cur];
        const std::span<const Pole> closed = state == 1 ? std::span<const Pole>(kForward)
                                             : state == 2 ? std::span<const Pole>(kReverse)
                                                          : std::span<const Pole>{};
        if (!ConductPoles(view, *ix, closed, kRule)) return;
    }
    DrawAndSampleTerminals(view, dc, s, x, y, kControl, ix, LinkRecord::NetNumber, kA1);
    if (view.m_bSimulating != 1) {
        DrawCommands(view, dc, s, x, y, kReversingBody);
        return;
    }
    if (g_nPass < kLastPass) return;
    if (ix) view.m_nState[cur] = solid_state::Direction(Letter(view, 7), Letter(view, 8), Letter(view, 9));
    DrawCommands(view, dc, s, x, y, kReversingBody);
}
