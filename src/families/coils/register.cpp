// The coils' entries in the dispatch table, their couplers, and the start values of the lamps'
// and sounders' memories.
#include "engine/simulation.h"
#include "families/coils/coils.h"
#include "families/coils/load.h"
#include "families/common/family_index.h"
#include "families/registry.h"
#include "model/view.h"
#include "platform/program_state.h"

void RegisterCoilFamilies(FamilyTable& table) {
    struct Entry {
        int code;
        FamilyFn family;
    };
    static constexpr Entry kEntries[] = {
        {9000, PaintCoil},       {9001, PaintCoilBistable},       {9002, PaintStepRelay},
        {9003, PaintSolenoidValveCoil}, {9008, PaintPilotLight}, {9009, PaintPilotLightFlashing},
        {9010, PaintBell},       {9011, PaintBuzzer},             {9012, PaintSiren},
        {9013, PaintHorn},
    };
    for (const Entry& e : kEntries) table.Add(e.code, e.family);
    FamilyIndex::RegisterHooks();
    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    for (int type : {9000, 9001, 9002}) coils::RegisterCoupler(type, coils::CoupleOwnState);
    SimulationHooks& hooks = GetSimulationHooks();
    hooks.beforeSweep.rest.push_back(TakeBistableLetters);
    // The lamps and sounders keep a counter or a wire in their first net members, which the
    // start of a run gives "no wire" like every terminal record: they start from 0.
    hooks.resetSlot.push_back([](CZentorvikView& v, int i) {
        if (v.m_nType[i] < 9008 || v.m_nType[i] > 9013) return;
        v.m_nNet1[i] = 0;
        v.m_nNet2[i] = 0;
    });
}
