// The logic blocks' entries in the dispatch table and the start values of their memories.
// The test input is a held device of the mouse (contacts/momentary.h).
#include "engine/simulation.h"
#include "families/coils/load.h"
#include "families/common/terminal_reset.h"
#include "families/contacts/momentary.h"
#include "families/logic/logic.h"
#include "families/logic/logic_common.h"
#include "families/registry.h"
#include "platform/program_state.h"

void RegisterLogicFamilies(FamilyTable& table) {
    struct Entry {
        int code;
        FamilyFn family;
    };
    // The gates drawn with two to five inputs lie at their group's code plus the inputs beyond
    // two (IsResizableGate).
    static constexpr Entry kEntries[] = {
        {CT_LOGIC_AND2, PaintLogicAnd2},          {CT_LOGIC_AND2 + 1, PaintLogicAnd3},
        {CT_LOGIC_AND2 + 2, PaintLogicAnd4},      {CT_LOGIC_AND2 + 3, PaintLogicAnd5},
        {CT_LOGIC_OR2, PaintLogicOr2},            {CT_LOGIC_OR2 + 1, PaintLogicOr3},
        {CT_LOGIC_OR2 + 2, PaintLogicOr4},        {CT_LOGIC_OR2 + 3, PaintLogicOr5},
        {CT_LOGIC_NAND2, PaintLogicNand2},        {CT_LOGIC_NAND2 + 1, PaintLogicNand3},
        {CT_LOGIC_NAND2 + 2, PaintLogicNand4},    {CT_LOGIC_NAND2 + 3, PaintLogicNand5},
        {CT_LOGIC_NOR2, PaintLogicNor2},          {CT_LOGIC_NOR2 + 1, PaintLogicNor3},
        {CT_LOGIC_NOR2 + 2, PaintLogicNor4},      {CT_LOGIC_NOR2 + 3, PaintLogicNor5},
        {CT_LOGIC_INV, PaintLogicInv},            {CT_LOGIC_EXOR, PaintLogicExor},
        {CT_LOGIC_CONTACT_NO, PaintLogicContactNo}, {CT_LOGIC_CONTACT_NC, PaintLogicContactNc},
        {CT_LOGIC_RISING_EDGE, PaintLogicRisingEdge}, {CT_LOGIC_FALLING_EDGE, PaintLogicFallingEdge},
        {CT_LOGIC_ASSIGN, PaintLogicAssign},      {CT_LOGIC_SET, PaintLogicSet},
        {CT_LOGIC_RESET, PaintLogicReset},        {CT_LOGIC_TEST, PaintLogicTest},
        {CT_LOGIC_INDICATOR, PaintLogicIndicator},
    };
    for (const Entry& e : kEntries) table.Add(e.code, e.family);
    // Its box test reaches 2 units above the box's top.
    contacts::RegisterHeldDevice(CT_LOGIC_TEST, contacts::HeldNamesakes::Live, -2);
    logic::RegisterLogicHooks();
    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    // The assign's copy before every sweep; the set and reset outputs' latches after the
    // sweep's look is taken (RegisterLogicHooks, above), so that look shows the contacts of a
    // latch's name as the sweep before left them (outputs.cpp).
    coils::RegisterCoupler(CT_LOGIC_ASSIGN, logic::CoupleLogicAssign);
    GetSimulationHooks().beforeSweep.rest.push_back(logic::DecideLatches);
    // A set or reset output's record of a pulse starts empty with every run.
    GetSimulationHooks().resetSlot.push_back([](CZentorvikView& v, int i) {
        if (IsLogicOutput(v.m_nType[i])) v.m_nAux1[i] = 0;
    });
    // Stop leaves every pin of these blocks as Simulate starts it: no letter, no wire, and
    // their memories (edge memory, energised flags) at 0.
    GetSimulationHooks().stopSlot.push_back([](CZentorvikView& v, int i) {
        const int type = v.m_nType[i];
        if (!(IsLogicGate(type) || IsLogicContact(type) || IsLogicOutput(type) || type == CT_LOGIC_TEST ||
              type == CT_LOGIC_INDICATOR))
            return;
        fam::ResetTerminals(v, i);
        v.m_nValue[i] = 0;
        if (IsLogicOutput(type)) v.m_nAux1[i] = 0;
    });
}
