// The coils and sensors a cylinder reaches by name follow the schematic edited between two
// ticks of a running simulation: renamed, cut, pasted and undone slots, and the cylinder's own
// names and sensor flags changed in its dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../coils/circuit.h"
#include "../common/table_edits.h"
#include "editing/pointer.h"
#include "families/pneumatic_linear/pneumatic.h"
#include "rig.h"

namespace zvt_families_pneumatic_linear_name_links_edits_test {
namespace {

namespace {

using pneutest::Named;

// Cylinder A (monostable valve, coil -Y1) with magnetic sensor -B1 fitted at the extended end
// and limit switch -S8 named but not fitted; cylinder B (closed centre) with no coil named; the
// sensors -B1 and -B2 and the limit switch -S8; coil -Y1 fed from L1 through the latching switch
// -S1. The coil is placed last (what an undo takes away); `cylindersFirst` puts the cylinders
// and sensors before the circuit or after it.
struct Sheet {
    int a = -1, b = -1, b1 = -1, b2 = -1, s8 = -1, sw = -1, coil = -1;
};

Sheet Build(FamilyHarness& h, bool cylindersFirst) {
    Sheet s;
    auto pneumatics = [&] {
        s.b1 = Named(h, 7512, "-B1", 250, 40);
        s.b2 = Named(h, 7512, "-B2", 280, 40);
        s.s8 = Named(h, 8012, "-S8", 310, 40);
        s.a = Named(h, 10501, "-A", 200, 100);
        h.view.m_nVariant[s.a] = 1;
        s.b = Named(h, 10501, "-B", 200, 200);
        h.view.m_nVariant[s.b] = pneumatic::kClosedCentre;
        for (int k = 3; k <= 8; ++k) h.view.Param(k)[s.a] = h.view.Param(k)[s.b] = 0;
        for (int k = 3; k <= 9; ++k) h.view.Text(k)[s.a] = h.view.Text(k)[s.b] = "";
        h.view.m_strContent[s.a] = h.view.m_strContent[s.b] = "";
        h.view.m_strText9[s.a] = "-Y1";
        h.view.m_strText5[s.a] = "-B1";
        h.view.m_nParam5[s.a] = 1;
        h.view.m_strText8[s.a] = "-S8";
    };
    if (cylindersFirst) pneumatics();
    s.sw = coiltest::Switched(h, '1', 40, 70, "-S1");
    coiltest::FedBelow(h, 'N', 40, 82);
    if (!cylindersFirst) pneumatics();
    s.coil = Named(h, 9003, "-Y1", 40, 70);
    return s;
}

void Press(FamilyHarness& h, int sw) {
    OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[sw] + 1, h.view.m_nY[sw] + 5);
}

void Ticks(FamilyHarness& h, int n) {
    for (int t = 0; t < n; ++t) h.Tick();
}

// The copy of cylinder A among the slots from `first` on.
int CopyOfA(const FamilyHarness& h, int first) {
    for (int i = first; i < h.view.m_nCount; ++i)
        if (h.view.m_nType[i] == 10501 && h.view.m_strText9[i] == "-Y1") return i;
    return -1;
}

TEST(PneumaticNameEdits, CylindersFollowTheEditedSheetAtTheNextTick) {
    struct Case {
        const char* edit;
        std::function<void(FamilyHarness&, Sheet&)> make;
        // Called after the next tick.
        std::function<void(FamilyHarness&, const Sheet&)> check;
    };
    auto sideB = [](FamilyHarness& h, const Sheet& s) {
        EXPECT_EQ(h.view.m_nNet1[s.a], 0);
        EXPECT_EQ(h.view.m_nNet2[s.a], 1);
        h.Tick();
        EXPECT_LT(h.view.m_fPosition[s.a], 105.0f) << "the cylinder does not go back";
    };
    const std::vector<Case> cases = {
        {"rename the coil", [](FamilyHarness& h, Sheet& s) { tableedit::Rename(h, s.coil, "-Y9"); }, sideB},
        {"rename a sensor to the fitted name", [](FamilyHarness& h, Sheet& s) { tableedit::Rename(h, s.b2, "-B1"); },
         [](FamilyHarness& h, const Sheet& s) { EXPECT_EQ(h.view.m_nState[s.b2], 1); }},
        {"dialog: another coil for side a",
         [](FamilyHarness& h, Sheet& s) { tableedit::DialogOk(h, s.a, [] { g_strEditText9 = "-Y9"; }); }, sideB},
        {"dialog: another sensor name",
         [](FamilyHarness& h, Sheet& s) { tableedit::DialogOk(h, s.a, [] { g_strEditText5 = "-B2"; }); },
         [](FamilyHarness& h, const Sheet& s) { EXPECT_EQ(h.view.m_nState[s.b2], 1); }},
        {"dialog: a sensor fitted", [](FamilyHarness& h, Sheet& s) { tableedit::DialogOk(h, s.a, [] { g_nEditParam8 = 1; }); },
         [](FamilyHarness& h, const Sheet& s) { EXPECT_EQ(h.view.m_nState[s.s8], 1); }},
        {"dialog: the coil for side b of the other cylinder",
         [](FamilyHarness& h, Sheet& s) { tableedit::DialogOk(h, s.b, [] { g_strEditContent = "-Y1"; }); },
         [](FamilyHarness& h, const Sheet& s) {
             EXPECT_EQ(h.view.m_nNet1[s.b], 0);
             EXPECT_EQ(h.view.m_nNet2[s.b], 1);
         }},
        {"cut the coil", [](FamilyHarness& h, Sheet& s) { tableedit::Delete(h, {s.coil}); }, sideB},
        {"undo the coil", [](FamilyHarness& h, Sheet&) { tableedit::Undo(h); }, sideB},
        {"paste a copy of the cylinder and a sensor",
         [](FamilyHarness& h, Sheet& s) {
             const int first = tableedit::Paste(h, {s.a, s.b2});
             s.b = CopyOfA(h, first);  // the copy stands in for B from here on
             ASSERT_GE(s.b, 0);
         },
         [](FamilyHarness& h, const Sheet& s) {
             // The copy runs out on the coil of A, and both go back when the switch opens.
             EXPECT_GT(h.view.m_fPosition[s.b], 0.0f);
             Ticks(h, 4);
             EXPECT_FLOAT_EQ(h.view.m_fPosition[s.b], 105.0f);
             EXPECT_EQ(h.view.m_nState[s.b1], 1);
             Press(h, s.sw);
             Ticks(h, 5);
             EXPECT_FLOAT_EQ(h.view.m_fPosition[s.a], 0.0f);
             EXPECT_FLOAT_EQ(h.view.m_fPosition[s.b], 0.0f);
             EXPECT_EQ(h.view.m_nState[s.b1], 0);
         }},
    };
    for (const bool cylindersFirst : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.edit << (cylindersFirst ? ", cylinders first" : ", circuit first"));
            FamilyHarness h;
            Sheet s = Build(h, cylindersFirst);
            h.Simulate();
            h.Tick();
            Press(h, s.sw);  // held closed
            Ticks(h, 5);
            ASSERT_FLOAT_EQ(h.view.m_fPosition[s.a], 105.0f);
            ASSERT_EQ(h.view.m_nState[s.b1], 1);
            ASSERT_EQ(h.view.m_nState[s.b2], 0);
            ASSERT_EQ(h.view.m_nState[s.s8], 0);
            ASSERT_EQ(h.view.m_nNet2[s.b], 0);
            c.make(h, s);
            h.Tick();
            EXPECT_EQ(h.view.m_bSimulating, 1);
            c.check(h, s);
            EXPECT_TRUE(h.Messages().empty());
        }
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_pneumatic_linear_name_links_edits_test
