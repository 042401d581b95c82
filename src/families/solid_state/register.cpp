// The solid-state relays' and contactors' entries in the dispatch table and their part of Stop.
// The mouse never operates them.
#include "engine/simulation.h"
#include "families/common/family_index.h"
#include "families/common/terminal_reset.h"
#include "families/registry.h"
#include "families/solid_state/solid_state.h"
#include "model/view.h"
#include "platform/program_state.h"

void RegisterSolidStateFamilies(FamilyTable& table) {
    table.Add(1070, PaintSsrDc);
    table.Add(1071, PaintSsrAc);
    table.Add(1072, PaintSolidStateContactor);
    table.Add(1073, PaintSolidStateReversingContactor);
    FamilyIndex::RegisterHooks();

    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    // Stop leaves every terminal as Simulate starts it: no letter (A3 of the reversing
    // contactor included) and no wire.
    GetSimulationHooks().stopSlot.push_back([](CZentorvikView& v, int i) {
        const int type = v.m_nType[i];
        if (type < 1070 || type > 1073) return;
        fam::ResetTerminals(v, i);
    });
}
