// The logic blocks' entries in the dispatch table and the start values of their memories.
// The test input is a held device of the mouse (contacts/momentary.h).
#include "engine/simulation.h"
#include "families/coils/load.h"
#include "families/common/terminal_reset.h"
#include "families/contacts/momentary.h"
#include "families/logic/logic.h"
#include "families/logic/logic_common.h"
#include "families/registry.h"

void RegisterLogicFamilies(FamilyTable& table) {
    struct Entry {
        int code;
        FamilyFn family;
    };
    static constexpr Entry kEntries[] = {
        {10000, PaintLogicAnd2},       {10001, PaintLogicAnd3},        {10002, PaintLogicAnd4},
        {10003, PaintLogicAnd5},       {10010, PaintLogicOr2},         {10011, PaintLogicOr3},
        {10012, PaintLogicOr4},        {10013, PaintLogicOr5},         {10020, PaintLogicNand2},
        {10021, PaintLogicNand3},      {10022, PaintLogicNand4},       {10023, PaintLogicNand5},
        {10030, PaintLogicNor2},       {10031, PaintLogicNor3},        {10032, PaintLogicNor4},
        {10033, PaintLogicNor5},       {10040, PaintLogicInv},         {10041, PaintLogicExor},
        {10050, PaintLogicContactNo},  {10051, PaintLogicContactNc},   {10052, PaintLogicRisingEdge},
        {10053, PaintLogicFallingEdge}, {10060, PaintLogicAssign},     {10061, PaintLogicSet},
        {10062, PaintLogicReset},      {10070, PaintLogicTest},        {10071, PaintLogicIndicator},
    };
    for (const Entry& e : kEntries) table.Add(e.code, e.family);
    // Its box test reaches 2 units above the box's top.
    contacts::RegisterHeldDevice(CT_LOGIC_TEST, contacts::HeldNamesakes::Live, -2);
    logic::RegisterLogicHooks();
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    for (int type = 10060; type <= 10062; ++type) coils::RegisterCoupler(type, logic::CoupleLogicOutput);
    // Stop leaves every pin of these blocks as Simulate starts it: no letter, no wire, and
    // their memories (edge memory, energised flags) at 0.
    GetSimulationHooks().stopSlot.push_back([](CZentorvikView& v, int i) {
        const int type = v.m_nType[i];
        if (!(IsLogicGate(type) || IsLogicContact(type) || IsLogicOutput(type) || type == CT_LOGIC_TEST ||
              type == CT_LOGIC_INDICATOR))
            return;
        fam::ResetTerminals(v, i);
        v.m_nValue[i] = 0;
    });
}
