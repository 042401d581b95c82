// The dispatch entries of the S7-1200 module, the PLC I/O modules, the CPU and the I/O supply
// blocks, and what Simulate and Stop add for them.
#include "engine/simulation.h"
#include "families/common/family_index.h"
#include "families/common/terminal_reset.h"
#include "families/plc/plc.h"
#include "families/plc/plc_common.h"
#include "families/registry.h"
#include "model/view.h"
#include "platform/program_state.h"

void RegisterPlcFamilies(FamilyTable& table) {
    // The S7-1200 draws its picture styles itself, style 0 being no picture.
    table.Add(10203, PaintPlcS71200);
    table.AddPicture(10203, PaintPlcS71200);
    table.Add(10204, PaintPlcDigitalInput);
    table.Add(10205, PaintPlcDigitalOutput);
    table.Add(10206, PaintPlcCpu);
    table.Add(10207, PaintPlcIoSupplyM);
    table.Add(10208, PaintPlcIoSupplyL);
    FamilyIndex::RegisterHooks();
    // The modules' reach reads the function texts of the modules, the ladder inputs and
    // outputs and the GRAFCET actions (their designations are covered for every slot).
    for (int t = 10050; t <= plc::kSupplyL; ++t)
        if (plc::IsPlcModule(t) || IsLadderInput(t) || IsLadderOutput(t) || t == plc::kGrafcetAction)
            FamilyIndex::KeyOn(t, t, FamilyIndex::kKeyFunction);

    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    SimulationHooks& hooks = GetSimulationHooks();
    // A run starts with no input decided; Stop leaves every terminal of these modules as
    // Simulate starts it: no letter, no wire.
    const auto forgetInputs = [](CZentorvikView& v, int i) {
        if (v.m_nType[i] == plc::kInputModule || v.m_nType[i] == plc::kS7) v.m_nAux2[i] = v.m_nAux3[i] = 0;
    };
    hooks.resetSlot.push_back(forgetInputs);
    hooks.stopSlot.push_back([forgetInputs](CZentorvikView& v, int i) {
        if (!plc::IsPlcModule(v.m_nType[i])) return;
        fam::ResetTerminals(v, i);
        v.m_nValue[i] = 0;
        forgetInputs(v, i);
    });
    hooks.beforeSweep.rest.push_back(plc::HandOverInputs);
}
