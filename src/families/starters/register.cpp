// The dispatch entries of the starting resistors, the autotransformer starter and the soft
// starters, and their Simulate and Stop steps. Nothing here is operated by hand.
#include "engine/simulation.h"
#include "families/common/family_index.h"
#include "families/common/terminal_reset.h"
#include "families/registry.h"
#include "families/starters/starters.h"
#include "model/view.h"
#include "platform/program_state.h"

namespace {

constexpr bool IsStarter(int type) { return type >= CT_RESISTOR_1P && type <= CT_SOFT_STARTER; }
constexpr bool IsController(int type) { return type == CT_SOFT_STARTER_CONTROLLED || type == CT_SOFT_STARTER_REVERSING; }

// The run-time members of a slot as a run starts and ends: no ramp, no command seen, no
// controller, no phase order written.
void ClearRunMembers(CZentorvikView& v, int i) {
    const int type = v.m_nType[i];
    if (type == CT_SOFT_STARTER) {
        v.m_nNet7[i] = 0;
        v.m_nNet8[i] = 0;
    } else if (IsController(type)) {
        v.m_nState[i] = 0;
        v.m_nNet7[i] = 0;
        v.m_nNet8[i] = 0;
        v.m_nValue[i] = 0;
    }
}

}  // namespace

void RegisterStartersFamilies(FamilyTable& table) {
    table.Add(CT_RESISTOR_1P, PaintResistor1P);
    table.Add(CT_RESISTOR_3P, PaintResistor3P);
    table.Add(CT_AUTOTRANSFORMER_3P, PaintAutotransformer3P);
    table.Add(CT_SOFT_STARTER, PaintSoftStarter);
    table.Add(CT_SOFT_STARTER_CONTROLLED, PaintSoftStarterControlled);
    table.Add(CT_SOFT_STARTER_REVERSING, PaintSoftStarterReversing);
    FamilyIndex::RegisterHooks();

    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    SimulationHooks& hooks = GetSimulationHooks();
    hooks.resetSlot.push_back([](CZentorvikView& v, int i) {
        ClearRunMembers(v, i);
        // The first pass 7 of a control unit draws its fills.
        if (IsController(v.m_nType[i])) v.m_nPrevState[i] = -1;
    });
    // Stop leaves every terminal as Simulate starts it: no letter, no wire.
    hooks.stopSlot.push_back([](CZentorvikView& v, int i) {
        const int type = v.m_nType[i];
        if (!IsStarter(type) && !IsController(type)) return;
        fam::ResetTerminals(v, i);
        ClearRunMembers(v, i);
    });
}
