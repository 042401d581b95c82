// The carry chain: a 1 that crosses a logic contact in a tick's last sweep and is carried into
// the next tick, drawn as a user draws it, in any order of its slots.
//
// An RS bistable -F set by the test input -IS (its Q changes at pass 7), its wire to a logic
// contact of -I1 (NO, NC, rising or falling edge), the contact's wire to a set output of M1 (or
// the set output touching the contact). -F sets in tick kTick, and the operand closes the
// contact (or fires the edge) in that tick: for that tick only, again in the next tick, or held.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

#include "../common/slot_order.h"
#include "rig.h"

namespace carrychain {

enum class Operand { OneTick, AgainNextTick, Held };

inline const char* NameOf(Operand o) {
    switch (o) {
    case Operand::OneTick: return "closed for one tick";
    case Operand::AgainNextTick: return "closed again the next tick";
    case Operand::Held: return "held";
    }
    return "";
}

inline const char* NameOf(int contact) {
    switch (contact) {
    case 10050: return "NO contact";
    case 10051: return "NC contact";
    case 10052: return "rising edge";
    default: return "falling edge";
    }
}

inline constexpr int kTicks = 6;
inline constexpr int kTick = 3;  // -F sets at its pass 7; the operand closes the contact

// The ticks before which the latching switch -I1 (NC contact, falling edge) is turned: on in
// tick 1, so the NC contact opens and the falling edge sees a 1, then off in tick 3.
inline std::vector<int> SwitchTurns(int contact, Operand o) {
    const bool nc = contact == 10051;
    switch (o) {
    case Operand::OneTick: return nc ? std::vector<int>{1, 3, 4} : std::vector<int>{1, 3, 5};
    case Operand::AgainNextTick: return nc ? std::vector<int>{1, 3, 5} : std::vector<int>{1, 3, 4};
    case Operand::Held: return {1, 3};
    }
    return {};
}

// A chain drawn on a sheet: its slots after the layout, and what closes the contact.
struct Chain {
    Operand operand = Operand::OneTick;
    bool make = true;  // -I1 is a test input (NO contact, rising edge), else a latching switch
    int i1 = -1, is = -1, f = -1, contact = -1, set = -1;
    std::vector<int> turns;  // SwitchTurns, for a latching switch
};

// Draws the chain with a contact of type `contact` on h's sheet; `order` orders the chain's
// slots (-F, its wire, the contact, its wire where `wired`, the set output), the operand's and
// -IS's slots staying first.
inline Chain Draw(FamilyHarness& h, int contact, Operand operand, bool wired, const std::vector<int>& order) {
    using logictest::Named;
    Chain c;
    c.operand = operand;
    c.make = IsLogicMakeContact(contact);
    // The operand: a test input (NO contact, rising edge) or a latching switch.
    const int i1 = c.make ? Named(h, 10070, 30, 200, "-I1") : Named(h, 8008, 200, 200, "-I1");
    const int is = Named(h, 10070, 20, 60, "-IS");
    h.Wire(20, 60, 50, 60);
    const int first = h.view.m_nCount;
    const int f = Named(h, 10064, 50, 60, "-F");  // S (50, 60), R (50, 66), Q (65, 66)
    h.Wire(65, 66, 70, 66);
    const int k = Named(h, contact, 70, 66, "-I1");  // output (82, 66)
    if (wired) h.Wire(82, 66, 90, 66);
    const int set = Named(h, 10061, wired ? 90 : 82, 66, "M1");
    EXPECT_EQ(h.view.m_nCount - first, static_cast<int>(order.size()));
    std::vector<int> layout(static_cast<std::size_t>(first));
    std::iota(layout.begin(), layout.end(), 0);
    for (int o : order) layout.push_back(first + o);
    slotorder::Permute(h.view, layout);
    c.i1 = slotorder::NewPlace(layout, i1);
    c.is = slotorder::NewPlace(layout, is);
    c.f = slotorder::NewPlace(layout, f);
    c.contact = slotorder::NewPlace(layout, k);
    c.set = slotorder::NewPlace(layout, set);
    if (!c.make) c.turns = SwitchTurns(contact, operand);
    return c;
}

// What the user does before tick `tick` (from 1) of a run of the chain drawn on `view`: clicks
// -IS in tick kTick, and clicks, holds or turns -I1 as the chain's operand has it.
inline void ActBefore(CZentorvikView& view, const Chain& c, int tick) {
    auto click = [&](int slot, bool release = true) {
        const bool test = view.m_nType[slot] == 10070;
        const double x = test ? logictest::TestInputX(view.m_nX[slot]) : view.m_nX[slot] - 6;
        const double y = test ? view.m_nY[slot] : view.m_nY[slot] + 6;
        OperateDevicesAt(view, DeviceEvent::Press, x, y);
        if (release) OperateDevicesAt(view, DeviceEvent::Release, x, y);
    };
    if (tick == kTick) click(c.is);
    if (c.make && tick == kTick) click(c.i1, c.operand != Operand::Held);
    if (c.make && tick == kTick + 1 && c.operand == Operand::AgainNextTick) click(c.i1);
    if (std::find(c.turns.begin(), c.turns.end(), tick) != c.turns.end()) click(c.i1);
}

}  // namespace carrychain
