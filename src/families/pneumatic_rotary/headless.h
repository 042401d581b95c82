// The evaluation passes of the rotary actuator and the clamps on a context that draws nothing
// (the headless simulation). Such a call draws nothing, so it only runs the model: the coils
// decide the valve side, the part steps, the fitted sensors are written, and the pen is left
// as the full call leaves it.
//
// What a call would otherwise work out again in every pass from the slot table (the slots
// bearing the names of its coils and sensors, its steps from the speed texts, which sensors
// are fitted) is kept in a plan per slot, per view. The plans are checked at the first call
// of each paint and at every call outside a paint: made again with every new build of the
// view's family tables, whose check covers the types, removal flags and designations of all
// slots and the members of these types the plans read (speed texts and flags, sensor names
// and flags, coil names: KeyTableMembers). Within a paint only states change, so its later
// calls take the plans as they are.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/pass_plan.h"
#include "families/pneumatic_linear/pneumatic.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/dc.h"

class FamilyIndex;

namespace pneumatic::headless {

// A run of the slot list of the plans.
struct Run {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

// What a headless call of a rotary actuator or clamp reads of its slot.
struct SlotPlan {
    int type = 0;              // 10504..10506, 0 for a slot of any other type
    float stepA = 0.0f;        // the step of side a (speed text 1, regulator flag 1)
    float stepB = 0.0f;        // the step of side b (speed text 2, regulator flag 2)
    Run coilA, coilB;          // the live coils and actions of its two names, slot order
    std::uint8_t sensors = 0;  // the fitted sensors the family couples, in the order it does
    struct Sensor {
        std::uint8_t k = 0;                             // 3..8
        SlotArray<int> CZentorvikView::*aux = nullptr;  // its indicator m_nAux(k - 2)
        Run targets;                                    // the live sensor slots of its name, slot order
    } sensor[6];
};

// The plan of the slot a call evaluates and the slot list its runs index.
struct Plan {
    const SlotPlan* slot = nullptr;
    const int* slots = nullptr;
    explicit operator bool() const { return slot != nullptr; }
};

namespace detail {

// The plans of one view.
struct Plans {
    std::size_t count = 0;          // the slots below the count when they were made
    std::vector<SlotPlan> slots;    // per slot below the count
    std::vector<int> list;          // the runs' slots
    // Made again from the slot table at each new build of the view's tables (FamilyIndex::Table).
    void Rebuild(const CZentorvikView& view);
};

// The plans last checked, with the view, its tables and the paint they were checked in.
struct LastPlans {
    const CZentorvikView* view = nullptr;
    const FamilyIndex* index = nullptr;
    unsigned paint = 0;
    Plans* plans = nullptr;
};
extern LastPlans g_last;

// The view's plans, checked now.
Plans& CheckedPlans(CZentorvikView& view, unsigned paint);

}  // namespace detail

// Adds the members the plans read to what the view's tables are checked against (once; the
// family's registration calls it).
void KeyTableMembers();

namespace detail {

}  // namespace detail

// The plan of the slot a call of the family of `type` evaluates; none where the call takes
// the full path: a view that does not simulate, a context that draws, all-files mode (whose
// shared signals are looked up by name), or a slot of another type.
inline Plan PlanFor(CZentorvikView& view, CDC& dc, int type) {
    const int cur = view.m_nCur;
    if (view.m_bSimulating != 1 || view.m_bDrawPlaced != 1 || cur < 0 || cur >= view.m_nCount || cur >= kSlotCount ||
        g_bAllFilesMode == 1 || !dc.DrawsNothing())
        return {};
    const unsigned paint = PaintSerial();
    const detail::LastPlans& last = detail::g_last;
    const detail::Plans& p =
        paint != 0 && last.paint == paint && last.view == &view && last.index == view.m_pFamilyIndex.get()
            ? *last.plans
            : detail::CheckedPlans(view, paint);
    const auto u = static_cast<std::size_t>(cur);
    if (u >= p.count || p.slots[u].type != type) return {};
    return {&p.slots[u], p.list.data()};
}

// The coil flags of the slot: a live coil or action of its name at state 1, as the sweep in
// progress began with them (CoilsBeforeSweep).
inline CoilFlags CoilsOf(const CZentorvikView& view, const Plan& p) {
    CoilFlags f;
    if (CoilsBeforeSweep(view, view.m_nCur, f)) return f;
    for (std::uint32_t i = p.slot->coilA.begin; i < p.slot->coilA.end && !f.a; ++i) f.a = view.m_nState[p.slots[i]] == 1;
    for (std::uint32_t i = p.slot->coilB.begin; i < p.slot->coilB.end && !f.b; ++i) f.b = view.m_nState[p.slots[i]] == 1;
    return f;
}

// Writes `active` into the slots of sensor `s` and into its indicator of slot `cur`, as the
// sensor coupling does (outside a sweep: in one, the paint switched them as it began).
inline void Couple(CZentorvikView& view, const Plan& p, int cur, const SlotPlan::Sensor& s, bool active) {
    const int value = active ? 1 : 0;
    for (std::uint32_t i = s.targets.begin; i < s.targets.end; ++i) view.m_nState[p.slots[i]] = value;
    (view.*s.aux)[cur] = value;
}

}  // namespace pneumatic::headless
