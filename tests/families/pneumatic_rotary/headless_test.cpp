// On a context that draws nothing the rotary actuator and the clamps run from a plan per slot
// (the slots of their coil and sensor names, their steps, their fitted sensors), kept between
// ticks. Each kind of edit made between two ticks must reach the plans: a twin of the same
// schematic, painted on a recording context, works everything out in every call, and after
// every edit both twins hold the same positions, valve sides, indicators and sensor states.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../coils/circuit.h"
#include "../common/table_edits.h"
#include "families/pneumatic_rotary/headless.h"
#include "platform/recording_dc.h"

namespace zvt_families_pneumatic_rotary_headless_test {
namespace {

namespace {

struct Schematic {
    int s1 = -1, s2 = -1, coilB = -1;        // the switches of -A+ and -A-, the coil -A-
    int rotary = -1, dbl = -1, single = -1;  // the actuators
    int r1 = -1, c0 = -1, k0 = -1;           // sensors
};

// A coil `coil` fed from L through the control switch `sw`: answers the switch.
int CoilColumn(FamilyHarness& h, int x, const char* sw, const char* coil, int* coilSlot = nullptr) {
    const int s = coiltest::Switched(h, '1', x, 44, sw);
    const int c = h.Place(9003, x, 44);
    h.view.m_strName[c] = coil;
    coiltest::FedBelow(h, 'N', x, 56);
    if (coilSlot) *coilSlot = c;
    return s;
}

int Actuator(FamilyHarness& h, int type, int x, const char* speedA, int variant) {
    const int a = h.Place(type, x, 100);
    h.view.m_nVariant[a] = variant;
    h.view.m_nParam1[a] = 1;
    h.view.m_nParam2[a] = 1;
    h.view.m_strText1[a] = speedA;
    h.view.m_strText2[a] = "50";
    h.view.m_strText9[a] = "-A+";
    h.view.m_strContent[a] = "-A-";
    for (int k = 3; k <= 8; ++k) h.view.Param(k)[a] = 0;
    return a;
}

void Fit(FamilyHarness& h, int a, int k, const char* name) {
    h.view.Param(k)[a] = 1;
    h.view.Text(k)[a] = name;
}

int Sensor(FamilyHarness& h, int type, const char* name, int x) {
    const int i = h.Place(type, x, 200);
    h.view.m_strName[i] = name;
    return i;
}

// The rotary actuator (5/2 bistable), the double-acting clamp (5/3 closed centre) and the
// single-acting clamp (3/2 monostable), all on -A+ and -A-, with magnetic sensors and limit
// switches; the coils placed before or after them, a sensor the single-acting clamp names last.
Schematic Build(FamilyHarness& h, bool coilsFirst) {
    Schematic s;
    auto coils = [&] {
        s.s1 = CoilColumn(h, 20, "-S1", "-A+");
        s.s2 = CoilColumn(h, 50, "-S2", "-A-", &s.coilB);
    };
    if (coilsFirst) coils();
    s.rotary = Actuator(h, 10504, 140, "50", 6);
    Fit(h, s.rotary, 3, "-r0");
    Fit(h, s.rotary, 4, "-rm");
    Fit(h, s.rotary, 8, "-r1");
    s.dbl = Actuator(h, 10506, 240, "10", 2);
    Fit(h, s.dbl, 3, "-c0");
    Fit(h, s.dbl, 8, "-c1");
    s.single = Actuator(h, 10505, 340, "50", 0);
    Fit(h, s.single, 3, "-k0");
    Fit(h, s.single, 5, "-k1");
    Sensor(h, 7512, "-r0", 120);
    Sensor(h, 7513, "-rm", 150);
    s.r1 = Sensor(h, 8012, "-r1", 180);
    s.c0 = Sensor(h, 7512, "-c0", 210);
    Sensor(h, 8013, "-c1", 240);
    s.k0 = Sensor(h, 7512, "-k0", 270);
    Sensor(h, 7512, "-x0", 330);
    if (!coilsFirst) coils();
    Sensor(h, 7532, "-k1", 300);  // the last placement, which undo takes back
    return s;
}

struct Twin {
    explicit Twin(bool coilsFirst) : s(Build(h, coilsFirst)) {
        h.Simulate();
        g_bIncrementalPaint = 1;
    }
    FamilyHarness h;
    Schematic s;
};

// The slots below the count and the one at it (the one undo took back).
void ExpectSame(const CZentorvikView& a, const CZentorvikView& b) {
    ASSERT_EQ(a.m_nCount, b.m_nCount);
    for (int i = 0; i <= a.m_nCount && i < kSlotCount; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_EQ(a.m_fPosition[i], b.m_fPosition[i]);
        EXPECT_EQ(a.m_nState[i], b.m_nState[i]);
        const SlotArray<int> CZentorvikView::*members[] = {
            &CZentorvikView::m_nNet1, &CZentorvikView::m_nNet2, &CZentorvikView::m_nNet3, &CZentorvikView::m_nNet4,
            &CZentorvikView::m_nNet5, &CZentorvikView::m_nAux1, &CZentorvikView::m_nAux2, &CZentorvikView::m_nAux3,
            &CZentorvikView::m_nAux4, &CZentorvikView::m_nAux5, &CZentorvikView::m_nAux6};
        for (const auto m : members) EXPECT_EQ((a.*m)[i], (b.*m)[i]);
    }
}

TEST(RotaryAndClampsHeadless, PlansFollowEveryEditBetweenTicks) {
    using tableedit::DialogOk;
    struct Edit {
        const char* what;
        std::function<void(FamilyHarness&, const Schematic&)> make;
    };
    const std::vector<Edit> edits = {
        {"speed text", [](FamilyHarness& h, const Schematic& s) { DialogOk(h, s.rotary, [] { g_strEditText1 = "10"; }); }},
        {"regulator taken out",
         [](FamilyHarness& h, const Schematic& s) { DialogOk(h, s.dbl, [] { g_nEditParam1 = 0; }); }},
        {"side-a coil name",
         [](FamilyHarness& h, const Schematic& s) { DialogOk(h, s.single, [] { g_strEditText9 = "-A-"; }); }},
        {"side-b coil name written directly", [](FamilyHarness& h, const Schematic& s) { h.view.m_strContent[s.rotary] = "-B"; }},
        {"sensor taken out", [](FamilyHarness& h, const Schematic& s) { DialogOk(h, s.rotary, [] { g_nEditParam3 = 0; }); }},
        {"sensor fitted",
         [](FamilyHarness& h, const Schematic& s) {
             DialogOk(h, s.dbl, [] {
                 g_nEditParam5 = 1;
                 g_strEditText5 = "-x0";
             });
         }},
        {"sensor slot renamed", [](FamilyHarness& h, const Schematic& s) { tableedit::Rename(h, s.c0, "-zz"); }},
        {"sensor name on the actuator",
         [](FamilyHarness& h, const Schematic& s) { DialogOk(h, s.single, [] { g_strEditText3 = "-zz"; }); }},
        {"sensor cut", [](FamilyHarness& h, const Schematic& s) { tableedit::Delete(h, {s.r1}); }},
        {"sensor pasted", [](FamilyHarness& h, const Schematic& s) { tableedit::Paste(h, {s.k0}); }},
        {"undo", [](FamilyHarness& h, const Schematic&) { tableedit::Undo(h); }},
        {"coil cut", [](FamilyHarness& h, const Schematic& s) { tableedit::Delete(h, {s.coilB}); }},
    };
    // Each edit on its own pair of twins, made between the fourth and the fifth of fourteen
    // ticks (while -A- is held): -A+ held for three ticks, then -A- for three, then -A+ pulsed
    // for one, twice.
    for (const bool coilsFirst : {true, false}) {
        for (const Edit& e : edits) {
            SCOPED_TRACE(std::string(e.what) + (coilsFirst ? ", coils first" : ", coils last"));
            Twin plans(coilsFirst);
            Twin whole(coilsFirst);
            for (int tick = 0; tick < 14; ++tick) {
                if (tick == 4) {
                    e.make(plans.h, plans.s);
                    e.make(whole.h, whole.s);
                    ASSERT_EQ(plans.h.view.m_bSimulating, 1);
                }
                const int phase = tick % 7;
                for (Twin* w : {&plans, &whole}) {
                    w->h.view.m_nState[w->s.s1] = phase < 3 || phase == 6 ? 1 : 0;
                    w->h.view.m_nState[w->s.s2] = phase >= 3 && phase < 6 ? 1 : 0;
                }
                plans.h.Tick();
                ASSERT_EQ(pneumatic::headless::detail::g_last.view, &plans.h.view) << "the plans were not used";
                RecordingDC rec;
                whole.h.view.OnTimer(1);
                whole.h.view.OnDraw(rec);
                SCOPED_TRACE("tick " + std::to_string(tick));
                ExpectSame(plans.h.view, whole.h.view);
            }
            EXPECT_TRUE(plans.h.Messages().empty());
        }
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_pneumatic_rotary_headless_test
