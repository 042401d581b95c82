#include "families/logic/startup.h"

#include "engine/tick_asking.h"
#include "families/logic/view_tables.h"
#include "model/globals.h"

namespace logic {

StartupState* StartupStateOf(const CZentorvikView& view) {
    tables::ViewTables* t = tables::FindTables(view);
    return t ? &t->start : nullptr;
}

bool StartupSweep(const CZentorvikView& view) {
    const tables::ViewTables* t = tables::FindTables(view);
    const tables::SweepLook* look = t ? t->look.Now() : nullptr;
    return look && look->startup;
}

bool FirstSweep(const CZentorvikView& view) {
    const tables::ViewTables* t = tables::FindTables(view);
    const tables::SweepLook* look = t ? t->look.Now() : nullptr;
    return look && look->first;
}

bool BeginSweepOfStart(CZentorvikView& view) {
    tables::ViewTables* t = tables::FindTables(view);
    if (!t) return true;  // no logic block in this run
    tables::SweepLook& look = t->look;
    StartupState& start = t->start;
    look.startup = !start.lastSweepBegun;
    look.first = !start.sweepBegun;
    // A paint that waits for the next Step moves nothing: the start moves on with the paints
    // that run a tick (one that runs the last tick again puts it back after).
    if (RunsATick(view)) {
        start.sweepBegun = true;
        if (g_nPass == kLastPass) start.lastSweepBegun = true;
        if (look.startup && !look.first && !SettleGates(view)) return false;
    }
    return true;
}

}  // namespace logic
