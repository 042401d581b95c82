// The dispatch entries of the counters, the bistable, the divider, the logic timers, the
// displays and the preselector, the preselector's press rule, and the start and stop values
// of their memories.
#include "engine/device_rules.h"
#include "engine/simulation.h"
#include "families/coils/load.h"
#include "families/common/family_index.h"
#include "families/common/terminal_reset.h"
#include "families/logic/logic_common.h"
#include "families/logic_blocks/block_frame.h"
#include "families/logic_blocks/logic_blocks.h"
#include "families/registry.h"
#include "model/view.h"
#include "platform/program_state.h"

namespace {

bool IsBlock(int type) { return (type >= 10063 && type <= 10069) || (type >= 10072 && type <= 10075); }

void PressPreselector(CZentorvikView& view, int slot, double, double my) { lblk::StepPreselector(view, slot, my); }

}  // namespace

void RegisterLogicBlockFamilies(FamilyTable& table) {
    struct Entry {
        int code;
        FamilyFn family;
    };
    static constexpr Entry kEntries[] = {
        {10063, PaintLogicCounter},       {10064, PaintLogicBistableRS},   {10065, PaintLogicBinaryDivider},
        {10066, PaintLogicTimerOnDelay},  {10067, PaintLogicTimerOffDelay}, {10068, PaintLogicTimerFlasher},
        {10069, PaintLogicTimerPulse},    {10072, PaintDisplayBcd},        {10073, PaintDisplay7Seg},
        {10074, PaintPreselector},        {10075, PaintLogicUpDownCounter},
    };
    for (const Entry& e : kEntries) table.Add(e.code, e.family);
    logic::RegisterLogicHooks();

    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    // The counters and logic timers give their output to the contacts of their designation
    // before every sweep as well as in their own call.
    for (int type = CT_LOGIC_COUNTER; type <= CT_LOGIC_UP_DOWN_COUNTER; ++type)
        if (IsLogicCounterOrTimer(type)) coils::RegisterCoupler(type, lblk::CoupleBlockOutput);
    // The digit lives in m_nValue, stepped here instead of in the redraw mark.
    RegisterPressRule(10074, PressPreselector, -2);
    // A run starts with every memory clear: the counters' edge memories, the timers' time left
    // and flags (Simulate gives the net members "no wire", which is not a memory's start).
    GetSimulationHooks().resetSlot.push_back([](CZentorvikView& v, int i) {
        const int type = v.m_nType[i];
        if (type == 10063 || type == 10075) {
            v.m_nNet6[i] = 0;
            v.m_nNet8[i] = type == 10075 ? 0 : v.m_nNet8[i];
        } else if (type >= 10066 && type <= 10069) {
            v.m_nNet7[i] = 0;
            v.m_nNet8[i] = 0;
        }
    });
    // Stop leaves every pin without letter and wire, the divider's toggle memory and the
    // preselector's digit at 0; the counts stay until the next start.
    GetSimulationHooks().stopSlot.push_back([](CZentorvikView& v, int i) {
        const int type = v.m_nType[i];
        if (!IsBlock(type)) return;
        fam::ResetTerminals(v, i);
        if (type == 10065 || type == 10074 || (type >= 10066 && type <= 10069)) v.m_nValue[i] = 0;
    });
}
