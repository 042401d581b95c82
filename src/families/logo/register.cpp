// The LOGO! module's entries in the dispatch table and its Stop step.
#include "engine/simulation.h"
#include "families/logo/logo.h"
#include "families/logo/module.h"
#include "families/registry.h"
#include "model/view.h"
#include "platform/program_state.h"

void RegisterLogoFamilies(FamilyTable& table) {
    table.Add(CT_PLC_LOGO, PaintLogoSymbol);
    table.AddPicture(CT_PLC_LOGO, PaintLogoPicture);
    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    SimulationHooks& hooks = GetSimulationHooks();
    // A run starts with no input levels taken; Stop leaves the relay terminals as Simulate
    // starts them: no letter and no wire.
    hooks.resetSlot.push_back([](CZentorvikView& v, int i) {
        if (v.m_nType[i] == CT_PLC_LOGO) v.m_nAux2[i] = v.m_nAux3[i] = 0;
    });
    hooks.stopSlot.push_back([](CZentorvikView& v, int i) {
        if (v.m_nType[i] != CT_PLC_LOGO) return;
        for (int k = 1; k <= 9; ++k) v.Net(k)[i] = kNoWire;
        v.m_nAux2[i] = v.m_nAux3[i] = 0;
    });
    hooks.beforeSweep.rest.push_back(logo::HandOverInputs);
}
