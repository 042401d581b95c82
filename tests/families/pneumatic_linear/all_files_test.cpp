// A cylinder and the coils and sensors of another open schematic in all-files mode.
#include <gtest/gtest.h>

#include <string>

#include "../../engine/sim_fixture.h"
#include "model/shared_signals.h"

namespace zvt_families_pneumatic_linear_all_files_test {
namespace {

namespace {

// Two views simulating together, with the families of every type.
class PneumaticAllFiles : public ::testing::Test {
protected:
    PneumaticAllFiles() {
        g_bAllFilesMode = 1;
        g_bSplashShown = 1;
        msgbox::SetBackend(&boxes);
    }
    ~PneumaticAllFiles() override { msgbox::SetBackend(nullptr); }
    RecordingMessageBox boxes;
};

// The coil of side a lives in view B (its state reaches the shared table as a click would
// write it); the cylinder in view A extends, its sensor switches as A's next paint begins, and
// the magnetic sensor of its extended end in view B follows through the publication at the end
// of that paint.
TEST_F(PneumaticAllFiles, CoilsAndSensorsOfAnotherView) {
    TestSheet a, b;
    const int cyl = a.Add(10501, 40, 40, 0, 0, "-A");
    a.view.m_nVariant[cyl] = 6;
    a.view.m_strText9[cyl] = "-A+";
    a.view.m_nParam5[cyl] = 1;
    a.view.m_strText5[cyl] = "-a1";
    a.view.m_nParam1[cyl] = 0;  // the whole stroke in one call
    const int sensor = b.Add(7512, 10, 10, 0, 0, "-a1");
    a.view.OnModeSimulate();
    b.Tick();
    a.Tick();
    EXPECT_FLOAT_EQ(a.view.m_fPosition[cyl], 0.0f);
    b.view.WriteSharedSignal("-A+", 1);
    a.Tick();
    EXPECT_FLOAT_EQ(a.view.m_fPosition[cyl], 105.0f);
    EXPECT_EQ(a.view.m_nAux3[cyl], 0);
    a.Tick();
    EXPECT_EQ(a.view.m_nAux3[cyl], 1);
    b.Tick();
    EXPECT_EQ(b.view.m_nState[sensor], 1);
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace

}  // namespace
}  // namespace zvt_families_pneumatic_linear_all_files_test
