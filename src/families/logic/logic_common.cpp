#include "families/logic/logic_common.h"

#include <algorithm>

#include "engine/simulation.h"
#include "engine/run_keeping.h"
#include "families/common/terminals.h"
#include "families/logic/view_tables.h"
#include "model/globals.h"
#include "platform/program_state.h"

namespace logic {

StateColours ColoursOf(bool one) { return one ? StateColours{fam::kGrey, fam::kRed} : StateColours{fam::kLightGrey, fam::kBlack}; }

void DrawFilled(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& c, COLORREF fill) {
    if (dc.DrawsNothing()) return;
    const COLORREF pen = view.m_crPen;
    view.m_crPen = fill;
    const CBrush old = dc.SelectBrush(CBrush::Solid(fill));
    fam::Draw(view, dc, s, x, y, c);
    dc.SelectBrush(old);
    view.m_crPen = pen;
}

void DrawIn(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& c, COLORREF pen) {
    view.m_crPen = pen;
    fam::Draw(view, dc, s, x, y, c);
}

void RegisterLogicHooks() {
    FamilyIndex::RegisterHooks();
    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    // Simulate gives every pin record of a logic block "no wire" and m_nValue 0 (the engine's
    // reset); what the pins met is dropped with the view's run, or with the view.
    GetSimulationHooks().onStop.push_back([](CZentorvikView& v) { tables::ForgetTables(v); });
    // The gates settle before the sweeps of the run's start, and the blocks that act at a fixed
    // pass take their inputs as the sweep began; a new run starts with nothing seen.
    GetSimulationHooks().beforeSweep.rest.push_back([](CZentorvikView& v) {
        if (BeginSweepOfStart(v)) TakeSweepLook(v);
    });
    // A sheet with logic blocks has its table from Simulate on, so the run's first sweep is
    // served what it begins with too.
    GetSimulationHooks().afterReset.push_back([](CZentorvikView& v) {
        tables::ViewTables* t = tables::FindTables(v);
        if (!t) {
            const int n = std::min(v.ScanCount(), kSlotCount);
            for (int i = 0; i < n && !t; ++i)
                if (v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0 && IsLogicBlock(v.m_nType[i])) t = &tables::TablesOf(v);
            if (!t) return;
        }
        t->look = tables::SweepLook{};
        t->start = StartupState{};
    });
    // The start of the run and the look of the sweep are run state: a Step keeps them, and a
    // paint while the view waits for the next one runs the Step's sweeps on them and puts them
    // back. A look put in place serves the paint in progress.
    KeepRunStateOf<tables::SweepLook>(
        [](const CZentorvikView& v) -> const tables::SweepLook* {
            const tables::ViewTables* t = tables::FindTables(v);
            return t ? &t->look : nullptr;
        },
        [](CZentorvikView& v, const tables::SweepLook& look) {
            tables::ViewTables* t = tables::FindTables(v);
            if (!t) return;
            t->look = look;
            if (t->look.paint != 0) t->look.paint = PaintSerial();
        },
        [](CZentorvikView& v) {
            if (tables::ViewTables* t = tables::FindTables(v)) t->look = tables::SweepLook{};
        });
    KeepRunStateOf<StartupState>(
        [](const CZentorvikView& v) -> const StartupState* {
            const tables::ViewTables* t = tables::FindTables(v);
            return t ? &t->start : nullptr;
        },
        [](CZentorvikView& v, const StartupState& start) {
            if (tables::ViewTables* t = tables::FindTables(v)) t->start = start;
        },
        [](CZentorvikView& v) {
            if (tables::ViewTables* t = tables::FindTables(v)) t->start = StartupState{};
        });
}

}  // namespace logic
