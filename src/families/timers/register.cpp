// The timers' entries in the dispatch table and the start values of their memories.
#include "engine/simulation.h"
#include "families/coils/load.h"
#include "families/common/family_index.h"
#include "families/registry.h"
#include "families/timers/timers.h"
#include "model/view.h"
#include "platform/program_state.h"

void RegisterTimersFamilies(FamilyTable& table) {
    struct Entry {
        int code;
        FamilyFn family;
    };
    static constexpr Entry kEntries[] = {
        {9004, PaintTimerOnDelay}, {9005, PaintTimerOffDelay}, {9006, PaintTimerOnOffDelay},
        {9007, PaintTimerFlasher}, {9014, PaintTimeSwitch},    {9015, PaintTimerPulse},
        {9016, PaintPulseCounter},
    };
    for (const Entry& e : kEntries) table.Add(e.code, e.family);
    FamilyIndex::RegisterHooks();
    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    for (int type : {9004, 9005, 9006, 9007, 9015}) coils::RegisterCoupler(type, timers::CoupleTimerRelay);
    coils::RegisterCoupler(9014, coils::CoupleOwnState);
    coils::RegisterCoupler(9016, coils::CoupleOwnState);
    // A run starts with no delay running and the counter's count input seen low; the start of
    // a run gives the net members "no wire" like every terminal record.
    GetSimulationHooks().resetSlot.push_back([](CZentorvikView& v, int i) {
        const int type = v.m_nType[i];
        if ((type < 9004 || type > 9007) && (type < 9014 || type > 9016)) return;
        v.m_nNet6[i] = 0;
        v.m_nNet7[i] = 0;
        v.m_nNet8[i] = 0;
    });
}
