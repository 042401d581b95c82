// The test input (CT_LOGIC_TEST), a momentary logic source operated with the mouse (the pointer
// rules of the editing layer set its state and that of its namesakes), and the state indicator
// (CT_LOGIC_INDICATOR), which shows the level of the wire at its pin. Both keep the slot index of
// the wire at their pin in m_nNet1.
#include <algorithm>

#include "families/logic/logic.h"
#include "families/common/state_paint.h"
#include "families/logic/logic_common.h"
#include "model/globals.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr TerminalDef kPin{"NUME,+005,+000,", " "};
constexpr FamilyTexts kTestTexts{"-I", {"-050", "-012", '2'}, {"-050", "-000", '2'}};
constexpr FamilyTexts kIndicatorTexts{"-Q", {"+050", "-012", '0'}, {"+050", "-000", '0'}};

constexpr Command kTestOutline[] = {"LINE,+000,+000,-015,+000", "LINE,-015,+000,-030,-010", "LINE,-015,+000,-030,+010",
                                    "LINE,-030,-010,-045,-010", "LINE,-030,+010,-045,+010", "LINE,-045,-010,-045,+010"};
constexpr Command kTestFill[] = {"POLI,-045,-010,-030,-010,-030,+010,-045,+010",
                                 "POLI,-030,-010,-015,-000,-030,+010,-030,-010"};
constexpr Command kTestZero = symbol::Literal("TEXT,-040,-007,0    ,0");
constexpr Command kTestOne = symbol::Literal("TEXT,-040,-007,1    ,0");

constexpr Command kIndicatorOutline[] = {"LINE,+000,+000,+015,+000", "LINE,+015,+000,+030,-010",
                                         "LINE,+015,+000,+030,+010", "LINE,+030,-010,+045,-010",
                                         "LINE,+030,+010,+045,+010", "LINE,+045,-010,+045,+010"};
constexpr Command kIndicatorFill[] = {"POLI,+045,-010,+030,-010,+030,+010,+045,+010",
                                      "POLI,+030,-010,+015,-000,+030,+010,+030,-010"};
constexpr Command kIndicatorZero = symbol::Literal("TEXT,+032,-007,0    ,0");
constexpr Command kIndicatorOne = symbol::Literal("TEXT,+032,-007,1    ,0");

struct Flag {
    const FamilyTexts& texts;
    std::span<const Command> outline;
    std::span<const Command> fill;
    const Command& zero;
    const Command& one;
    bool source;  // the test input drives its wire; the indicator reads it
};

constexpr Flag kTest{kTestTexts, kTestOutline, kTestFill, kTestZero, kTestOne, true};
constexpr Flag kIndicator{kIndicatorTexts, kIndicatorOutline, kIndicatorFill, kIndicatorZero, kIndicatorOne, false};

void PaintFlag(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const Flag& f) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, f.texts);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    const int cur = view.m_nCur;
    // The indicator takes its letter as the sweep began, as the blocks it shows do.
    logic::SlotPins(view, dc, s, x, y, ix)
        .DrawAndSample(1, kPin, true, {logic::PinRecord::WireSlot, false, logic::kNoSources, !f.source});

    if (view.m_bSimulating != 1) {
        DrawCommands(view, dc, s, x, y, f.outline);
        Draw(view, dc, s, x, y, f.zero);
        return;
    }
    if (ix) {
        if (f.source) {
            const int wire = view.m_nNet1[cur];
            if (view.m_nState[cur] == 1) logic::WriteWire(view, wire, '+');
            // The contacts on its wire's net that the sweep has passed take it now.
            if (wire >= 0 && wire < kSlotCount)
                logic::PassOnThroughContacts(view, *ix, cur, std::max(view.m_nNet1[wire], 0));
        } else {
            view.m_nState[cur] = logic::IsOne(view.m_szTerm1[cur][0]) ? 1 : 0;
        }
    }
    if (g_nPass >= kLastPass && view.m_nState[cur] != view.m_nPrevState[cur]) {
        const bool one = view.m_nState[cur] == 1;
        view.m_nPrevState[cur] = view.m_nState[cur];
        if (dc.DrawsNothing()) return;
        view.m_crPen = one ? kBlue : kWhite;
        DrawCommands(view, dc, s, x, y, f.fill);
        view.m_crPen = fam::StatePen(one);
        DrawCommands(view, dc, s, x, y, f.outline);
        Draw(view, dc, s, x, y, one ? f.one : f.zero);
    }
}

}  // namespace

void PaintLogicTest(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintFlag(view, dc, zoom, x, y, kTest);
}
void PaintLogicIndicator(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintFlag(view, dc, zoom, x, y, kIndicator);
}
