// The drivers and sensors the electric actuator finds by designation follow the schematic
// edited between two ticks of a running simulation: renamed, cut, pasted and undone slots.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../coils/circuit.h"
#include "../common/table_edits.h"
#include "editing/pointer.h"
#include "rig.h"

namespace zvt_families_pneumatic_motion_name_index_edits_test {
namespace {

namespace {

constexpr int kActuator = 10550;

// The actuator with the palette's values (coils -MD and -MI, limit switch -FC1 at the right
// end, -FC2 at the left); the limit switches -FC1 and -F9; a relay coil -MD that nothing feeds;
// relay coil -MD fed from L1 through the latching switch -S1, placed last (what an undo takes
// away). `actuatorFirst` puts the actuator and switches before the circuit or after it.
struct Sheet {
    int actuator = -1, fc1 = -1, spare = -1, idle = -1, sw = -1, coil = -1;
};

int Named(FamilyHarness& h, int type, const char* name, int x, int y) {
    const int i = h.Place(type, x, y);
    h.view.m_strName[i] = name;
    return i;
}

Sheet Build(FamilyHarness& h, bool actuatorFirst) {
    Sheet s;
    auto actuator = [&] {
        s.actuator = h.Place(kActuator, 100, 100);
        s.fc1 = Named(h, 8012, "-FC1", 300, 20);
        s.spare = Named(h, 8012, "-F9", 330, 20);
    };
    if (actuatorFirst) actuator();
    s.idle = Named(h, 9000, "-MD", 80, 44);
    s.sw = coiltest::Switched(h, '1', 40, 44, "-S1");
    coiltest::FedBelow(h, 'N', 40, 56);
    if (!actuatorFirst) actuator();
    s.coil = Named(h, 9000, "-MD", 40, 44);
    return s;
}

void Press(FamilyHarness& h, int sw) {
    OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[sw] + 1, h.view.m_nY[sw] + 5);
}

TEST(ElectricActuatorNameEdits, DriversAndSensorsFollowTheEditedSheetAtTheNextTick) {
    struct Case {
        const char* edit;
        std::function<void(FamilyHarness&, const Sheet&)> make;
        std::function<void(FamilyHarness&, const Sheet&)> check;  // after the next tick
    };
    // Only the coil nothing feeds is left named -MD: the command to extend drops.
    auto released = [](FamilyHarness& h, const Sheet& s) { EXPECT_EQ(h.view.m_nNet1[s.actuator], 0); };
    const std::vector<Case> cases = {
        {"rename the fed coil", [](FamilyHarness& h, const Sheet& s) { tableedit::Rename(h, s.coil, "-K9"); }, released},
        {"rename a limit switch to the sensor's name",
         [](FamilyHarness& h, const Sheet& s) { tableedit::Rename(h, s.spare, "-FC1"); },
         [](FamilyHarness& h, const Sheet& s) { EXPECT_EQ(h.view.m_nState[s.spare], 1); }},
        {"cut the fed coil", [](FamilyHarness& h, const Sheet& s) { tableedit::Delete(h, {s.coil}); }, released},
        {"undo the fed coil", [](FamilyHarness& h, const Sheet&) { tableedit::Undo(h); }, released},
        {"paste a copy of the limit switches",
         [](FamilyHarness& h, const Sheet& s) { tableedit::Paste(h, {s.fc1, s.spare}); },
         [](FamilyHarness& h, const Sheet& s) {
             int copy = -1, other = -1;
             for (int i = h.view.m_nCount - 2; i < h.view.m_nCount; ++i)
                 (h.view.m_strName[i] == "-FC1" ? copy : other) = i;
             ASSERT_GE(copy, 0);
             EXPECT_EQ(h.view.m_nState[copy], 1);
             EXPECT_EQ(h.view.m_nState[other], 0);
             // Opened, the switch drops the coil and the command; the copy stays at the end.
             Press(h, s.sw);
             h.Tick();
             h.Tick();
             EXPECT_EQ(h.view.m_nNet1[s.actuator], 0);
             EXPECT_EQ(h.view.m_nState[copy], 1);
         }},
    };
    for (const bool actuatorFirst : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.edit << (actuatorFirst ? ", actuator first" : ", circuit first"));
            FamilyHarness h;
            const Sheet s = Build(h, actuatorFirst);
            h.Simulate();
            h.Tick();
            Press(h, s.sw);  // held closed: the carriage runs to the right end
            for (int t = 0; t < 20; ++t) h.Tick();
            ASSERT_FLOAT_EQ(h.view.m_fPosition[s.actuator], 483.0f);
            ASSERT_EQ(h.view.m_nNet1[s.actuator], 1);
            ASSERT_EQ(h.view.m_nState[s.fc1], 1);
            ASSERT_EQ(h.view.m_nState[s.spare], 0);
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
}  // namespace zvt_families_pneumatic_motion_name_index_edits_test
