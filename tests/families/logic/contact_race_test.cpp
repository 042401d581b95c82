// Logic contacts drawn before or after the block that feeds them. A contact passes what its
// feeder gives in the sweep the feeder gives it, whatever the slot order, so the gates behind it
// see what the settled network gives and no memory behind them counts, sets or toggles on a
// pulse that only the slot order made.
//
// - The race pair: a NOR U3 on I2 → closed NC contact E12 → input 1 of the OR U14; I2 → closed NC
//   contact E13 → input 2 of U14; U21 = NOT U14 into an RS bistable's S, a divider and an
//   up/down counter's CU. U14 is 1 whatever I2 does.
// - The ring pair: three inverters in a ring closed through a closed NC contact, a divider
//   behind it.
// - The take-back: an inverter of a test input through a closed NC contact into an RS
//   bistable's R, the test input at its S.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../common/every_order.h"
#include "../common/slot_order.h"
#include "rig.h"

namespace zvt_families_logic_contact_race_test {
namespace {

namespace {

using logictest::Named;

// ---- the race pair ------------------------------------------------------------------------

struct Race {
    int i2, i3, u3, e12, e13, u14, u21, f24, f25, c26;
};

Race BuildRace(FamilyHarness& h) {
    Race r{};
    r.i2 = Named(h, 10070, 30, 60, "-I2");
    h.Wire(30, 60, 40, 60);
    h.Wire(40, 60, 50, 60);
    h.Wire(40, 60, 40, 66);
    h.Wire(40, 66, 50, 66);
    r.u3 = Named(h, 10030, 50, 60, "-U3");  // NOR2: inputs (50, 60), (50, 66); output (65, 66)
    h.Wire(65, 66, 70, 66);
    r.e12 = Named(h, 10051, 70, 66, "-E12");  // output (82, 66)
    h.Wire(40, 66, 40, 90);
    h.Wire(40, 90, 70, 90);
    r.e13 = Named(h, 10051, 70, 90, "-E13");  // output (82, 90)
    h.Wire(82, 66, 95, 66);
    h.Wire(95, 66, 95, 80);
    h.Wire(95, 80, 100, 80);
    h.Wire(82, 90, 95, 90);
    h.Wire(95, 90, 95, 86);
    h.Wire(95, 86, 100, 86);
    r.u14 = Named(h, 10010, 100, 80, "-U14");  // OR2: inputs (100, 80), (100, 86); output (115, 86)
    h.Wire(115, 86, 125, 86);
    r.u21 = Named(h, 10040, 125, 86, "-U21");  // output (140, 86)
    h.Wire(140, 86, 145, 86);
    h.Wire(145, 86, 160, 86);
    r.f24 = Named(h, 10064, 160, 86, "-F24");  // S (160, 86), R (160, 92)
    h.Wire(145, 86, 145, 120);
    h.Wire(145, 120, 160, 120);
    r.f25 = Named(h, 10065, 160, 120, "-F25");  // input (160, 120)
    h.Wire(145, 120, 145, 150);
    h.Wire(145, 150, 160, 150);
    r.c26 = Named(h, 10075, 160, 150, "-C26");  // CU (160, 150)
    h.view.m_strText5[r.c26] = "5";
    r.i3 = Named(h, 10070, 120, 250, "-I3");
    h.Wire(120, 250, 155, 250);
    h.Wire(155, 250, 155, 92);
    h.Wire(155, 92, 160, 92);
    return r;
}

void Renumber(Race& r, const std::vector<int>& order) {
    for (int* s : {&r.i2, &r.i3, &r.u3, &r.e12, &r.e13, &r.u14, &r.u21, &r.f24, &r.f25, &r.c26})
        *s = slotorder::NewPlace(order, *s);
}

// The race pair in `order` (empty: as built, E12 right after U3), I2 pressed before tick 3,
// let go before 6, pressed before 9 and let go before 11. Per paint: U14, then the bistable, the
// divider and the counter's count.
std::string RunRace(std::vector<int> order) {
    FamilyHarness h;
    Race r = BuildRace(h);
    if (!order.empty()) {
        slotorder::Permute(h.view, order);
        Renumber(r, order);
    }
    auto look = [&] {
        const CZentorvikView& v = h.view;
        return std::to_string(v.m_nState[r.u14]) + std::to_string(v.m_nState[r.f24]) +
               std::to_string(v.m_nState[r.f25]) + std::to_string(v.m_nValue[r.c26]);
    };
    h.Simulate();
    h.Tick();
    std::string trace = look();
    const double x = logictest::TestInputX(h.view.m_nX[r.i2]), y = h.view.m_nY[r.i2];
    for (int tick = 1; tick <= 14; ++tick) {
        if (tick == 3 || tick == 9) logictest::Press(h, x, y);
        if (tick == 6 || tick == 11) logictest::Release(h, x, y);
        h.Tick();
        trace += " " + look();
    }
    if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
    return trace;
}

const std::string kSteady = "1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000 1000";

TEST(LogicContactRace, TheRacePairHoldsWithTheContactAfterOrBeforeItsGate) {
    EXPECT_EQ(RunRace({}), kSteady) << "E12 after U3";
    FamilyHarness h;
    const Race r = BuildRace(h);
    ASSERT_LT(r.u3, r.e12);
    EXPECT_EQ(RunRace(slotorder::Moved(h.view.m_nCount, r.e12, r.u3)), kSteady) << "E12 before U3";
}

TEST(LogicContactRace, TheRacePairHoldsInSampledSlotOrders) {
    FamilyHarness h;
    BuildRace(h);
    auto check = [](const std::vector<int>& order) {
        const std::string trace = RunRace(order);
        return trace == kSteady ? "" : trace;
    };
    slotorder::WrongOrders wrong("of 400 orders shuffled by the seeds 1..400");
    for (std::uint32_t seed = 1; seed <= 400; ++seed) wrong.Run(slotorder::ShuffledKeepingContinuations(h.view, seed), check);
}

// ---- the ring pair ------------------------------------------------------------------------

struct Ring {
    int a, b, c, k, f;
};

// Three inverters A, B, C in a ring closed through the NC contact K (through a wire where
// `contact` is false), a divider F behind K.
Ring BuildRing(FamilyHarness& h, bool contact) {
    Ring r{};
    h.Wire(40, 60, 50, 60);
    r.a = Named(h, 10040, 50, 60, "-A");
    h.Wire(65, 60, 80, 60);
    r.b = Named(h, 10040, 80, 60, "-B");
    h.Wire(95, 60, 110, 60);
    r.c = Named(h, 10040, 110, 60, "-C");
    if (contact) {
        h.Wire(125, 60, 130, 60);
        r.k = Named(h, 10051, 130, 60, "-K");
        h.Wire(142, 60, 150, 60);
    } else {
        r.k = -1;
        h.Wire(125, 60, 150, 60);
    }
    h.Wire(150, 60, 150, 90);
    h.Wire(150, 90, 40, 90);
    h.Wire(40, 90, 40, 60);
    h.Wire(150, 60, 170, 60);
    r.f = Named(h, 10065, 170, 60, "-F");
    return r;
}

// The ring with K first or last in slot order (as built where `order` is 0): per paint, A, B,
// C and F.
std::string RunRing(bool contact, int order) {
    FamilyHarness h;
    Ring r = BuildRing(h, contact);
    if (order != 0) {
        const std::vector<int> o = slotorder::Moved(h.view.m_nCount, r.k, order < 0 ? 0 : h.view.m_nCount - 1);
        slotorder::Permute(h.view, o);
        for (int* s : {&r.a, &r.b, &r.c, &r.k, &r.f}) *s = slotorder::NewPlace(o, *s);
    }
    auto look = [&] {
        const CZentorvikView& v = h.view;
        return std::to_string(v.m_nState[r.a]) + std::to_string(v.m_nState[r.b]) + std::to_string(v.m_nState[r.c]) +
               std::to_string(v.m_nState[r.f]);
    };
    h.Simulate();
    h.Tick();
    std::string trace = look();
    for (int tick = 1; tick <= 16; ++tick) {
        h.Tick();
        trace += " " + look();
    }
    if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
    return trace;
}

// Whether a ring's trace runs: its states move from paint to paint and the divider steps.
bool Runs(const std::string& trace) {
    bool moves = false, steps = false;
    for (std::size_t at = 5; at + 4 <= trace.size(); at += 5) {
        moves = moves || trace.compare(at, 3, trace, at - 5, 3) != 0;
        steps = steps || trace[at + 3] != trace[at - 2];
    }
    return moves && steps;
}

TEST(LogicContactRace, ARingClosedThroughAContactRunsAlikeInBothOrders) {
    const std::string first = RunRing(true, -1), last = RunRing(true, 1);
    EXPECT_EQ(first, last) << "K first, then K last";
    EXPECT_TRUE(Runs(first)) << first;
    // The same ring wired directly runs too.
    const std::string direct = RunRing(false, 0);
    EXPECT_TRUE(Runs(direct)) << direct;
    EXPECT_EQ(first, direct) << "through K, then wired directly";
}

// ---- the take-back ------------------------------------------------------------------------

// A test input -I at an RS bistable's S and, through an inverter G and a closed NC contact K,
// at its R. A click of one tick sets it: in that tick G turns 0 from the second sweep on, and
// K takes back the '+' it passed before, so R is 0 when the bistable steps at pass 7; in the
// tick after G is 1 again and resets it. Without the take-back R keeps that '+' to the end of
// the tick and the bistable is never set.
TEST(LogicContactRace, AContactTakesBackWhatItPassedInTheTick) {
    for (int layout = 0; layout < 3; ++layout) {
        FamilyHarness h;
        int i = Named(h, 10070, 30, 60, "-I");
        h.Wire(30, 60, 40, 60);
        h.Wire(40, 60, 50, 60);
        Named(h, 10040, 50, 60, "-G");  // output (65, 60)
        h.Wire(65, 60, 70, 60);
        Named(h, 10051, 70, 60, "-K");  // output (82, 60)
        h.Wire(82, 60, 90, 60);
        h.Wire(90, 60, 90, 66);
        h.Wire(90, 66, 100, 66);
        h.Wire(40, 60, 40, 40);
        h.Wire(40, 40, 95, 40);
        h.Wire(95, 40, 95, 60);
        h.Wire(95, 60, 100, 60);
        int f = Named(h, 10064, 100, 60, "-F");  // S (100, 60), R (100, 66)
        if (layout > 0) {
            const std::vector<int> order = layout == 1 ? slotorder::ReversedKeepingContinuations(h.view)
                                                       : slotorder::ShuffledKeepingContinuations(h.view, 69);
            slotorder::Permute(h.view, order);
            i = slotorder::NewPlace(order, i);
            f = slotorder::NewPlace(order, f);
        }
        h.Simulate();
        h.Tick();
        std::string trace = std::to_string(h.view.m_nState[f]);
        const double x = logictest::TestInputX(h.view.m_nX[i]), y = h.view.m_nY[i];
        for (int tick = 1; tick <= 6; ++tick) {
            if (tick == 3) logictest::Press(h, x, y);
            if (tick == 4) logictest::Release(h, x, y);
            h.Tick();
            trace += std::to_string(h.view.m_nState[f]);
        }
        EXPECT_EQ(trace, "0001000") << "layout " << layout;
        EXPECT_TRUE(h.Messages().empty());
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_logic_contact_race_test
