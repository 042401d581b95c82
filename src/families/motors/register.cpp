// The dispatch entries of contactors, power switches and motors. The mouse toggles power
// switches by the generic rule of the pointer table; nothing else here is operated by hand.
#include "engine/simulation.h"
#include "families/common/family_index.h"
#include "families/common/terminal_reset.h"
#include "families/motors/motors.h"
#include "families/registry.h"
#include "model/view.h"
#include "platform/program_state.h"

void RegisterMotorFamilies(FamilyTable& table) {
    struct Entry {
        int code;
        FamilyFn family;
    };
    static constexpr Entry kEntries[] = {
        {2000, PaintContactor2P}, {2001, PaintContactor3P}, {2002, PaintContactor4P},
        {2003, PaintSwitch2P},    {2004, PaintSwitch3P},    {2005, PaintSwitch4P},
        {2006, PaintContactor1P}, {2007, PaintSwitch1P},    {2008, PaintContactor3PArcs},
        {1000, PaintMotor3Ph},        {1001, PaintMotorStarDelta},    {1002, PaintMotor1Ph},
        {1003, PaintMotorDahlander},  {1004, PaintMotorWoundRotor},   {1005, PaintMotorTwoSpeed},
        {1006, PaintMotorDcPm},       {1007, PaintMotorDcSeparate},   {1008, PaintMotor1PhCapacitor},
        {1009, PaintMotorBrake},      {1010, PaintMotor3PhAs1Ph},
    };
    for (const Entry& e : kEntries) table.Add(e.code, e.family);
    FamilyIndex::RegisterHooks();

    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    // Stop leaves every terminal of these devices as Simulate starts it: no letter, no wire.
    GetSimulationHooks().stopSlot.push_back([](CZentorvikView& v, int i) {
        const int type = v.m_nType[i];
        if (!((type >= 1000 && type <= 1010) || (type >= 2000 && type <= 2008))) return;
        fam::ResetTerminals(v, i);
    });
}
