// Fuses: conduction pole by pole, the click that blows and replaces them, and their redraw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/family_harness.h"
#include "editing/pointer.h"
#include "families/power/power.h"
#include "platform/recording_dc.h"

namespace zvt_families_power_fuses_test {
namespace {

namespace {

struct FuseCase {
    int type;
    int supply;           // feeds the top terminals, one column of 6 units per pole
    std::string letters;  // what the bottom wires carry
};

class FusePoles : public ::testing::TestWithParam<FuseCase> {};

TEST_P(FusePoles, EveryPoleConductsUntilBlown) {
    const FuseCase& c = GetParam();
    FamilyHarness h;
    h.Place(c.supply, 30, 20);
    std::vector<int> below;
    for (size_t k = 0; k < c.letters.size(); ++k) {
        const int x = 30 + 6 * static_cast<int>(k);
        h.Wire(x, 20, x, 40);
        below.push_back(h.Wire(x, 52, x, 70));
    }
    const int fuse = h.Place(c.type, 30, 40);
    h.Simulate();
    h.Tick();
    for (size_t k = 0; k < below.size(); ++k) EXPECT_EQ(h.Letter(below[k]), c.letters[k]) << "pole " << k + 1;

    // A click inside the fuse's box blows it: from the next tick on no pole conducts.
    OperateDevicesAt(h.view, DeviceEvent::Press, 30, 45);
    EXPECT_EQ(h.view.m_nState[fuse], 1);
    h.Tick();
    for (size_t k = 0; k < below.size(); ++k) EXPECT_EQ(h.Letter(below[k]), '0') << "pole " << k + 1;

    // A second click replaces it.
    OperateDevicesAt(h.view, DeviceEvent::Press, 30, 45);
    h.Tick();
    for (size_t k = 0; k < below.size(); ++k) EXPECT_EQ(h.Letter(below[k]), c.letters[k]) << "pole " << k + 1;
    EXPECT_TRUE(h.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(All, FusePoles,
                         ::testing::Values(FuseCase{5000, 3000, "1"}, FuseCase{5001, 3003, "1N"},
                                           FuseCase{5002, 3003, "1N"}, FuseCase{5003, 3004, "123"},
                                           FuseCase{5004, 3006, "123N"}));

TEST(FuseTest, FeedsUpwardsToo) {
    FamilyHarness h;
    const int above = h.Wire(30, 20, 30, 40);
    h.Place(5000, 30, 40);
    h.Wire(30, 52, 30, 70);
    h.Place(3001, 30, 70);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(above), 'N');
}

TEST(FuseTest, ClashAcrossAnIntactFuseOnly) {
    for (int state : {0, 1}) {
        FamilyHarness h;
        h.Place(3000, 30, 20);
        h.Wire(30, 20, 30, 40);
        const int fuse = h.Place(5000, 30, 40);
        h.Wire(30, 52, 30, 70);
        h.Place(3004, 24, 70);  // its L2 terminal at (30, 70)
        h.Simulate();
        h.view.m_nState[fuse] = state;
        h.Tick();
        const std::vector<std::string> expected =
            state == 0 ? std::vector<std::string>{kShortCircuit} : std::vector<std::string>{};
        EXPECT_EQ(h.Messages(), expected) << "state " << state;
    }
}

TEST(FuseTest, NamesakesFollowTheClick) {
    FamilyHarness h;
    const int a = h.Place(5000, 30, 40);
    const int b = h.Place(5003, 80, 40);
    const int relay = h.Place(6007, 120, 40);  // the thermal relay's default name is "-F" too
    h.Simulate();
    OperateDevicesAt(h.view, DeviceEvent::Press, 30, 45);
    EXPECT_EQ(h.view.m_nState[a], 1);
    EXPECT_EQ(h.view.m_nState[b], 1);
    EXPECT_EQ(h.view.m_nState[relay], 1);
    OperateDevicesAt(h.view, DeviceEvent::Press, 80, 45);
    EXPECT_EQ(h.view.m_nState[a], 0);
    EXPECT_EQ(h.view.m_nState[b], 0);
}

// Lines of a recorded paint drawn with the pen colour at the fuse's x (90 at zoom 3).
int CountPoleLines(const RecordingDC& rec, const std::string& colour) {
    int n = 0;
    for (const DrawRecord& r : rec.Records())
        if (r.geometry.rfind("line 90 ", 0) == 0 && r.state.find("pen=solid,1," + colour) != std::string::npos) ++n;
    return n;
}

TEST(FuseTest, BlownFuseIsRedrawnOnceNotEveryPass) {
    FamilyHarness h;
    h.Place(5000, 30, 40);
    h.Simulate();
    RecordingDC quiet, blow, after, restore;
    h.view.OnTimer(1);
    h.Paint(quiet);
    OperateDevicesAt(h.view, DeviceEvent::Press, 30, 45);
    h.view.OnTimer(1);
    h.Paint(blow);
    h.view.OnTimer(1);
    h.Paint(after);
    OperateDevicesAt(h.view, DeviceEvent::Press, 30, 45);
    h.view.OnTimer(1);
    h.Paint(restore);

    const std::string red = RecordingDC::ColourText(RGB(255, 0, 0));
    const std::string grey = RecordingDC::ColourText(RGB(128, 128, 128));
    const std::string white = RecordingDC::ColourText(RGB(255, 255, 255));
    EXPECT_EQ(CountPoleLines(quiet, red) + CountPoleLines(quiet, white), 0);
    // Blown: the pole line erased and the two stubs drawn red, each once in the tick.
    EXPECT_EQ(CountPoleLines(blow, white), 1);
    EXPECT_EQ(CountPoleLines(blow, red), 2);
    EXPECT_EQ(CountPoleLines(after, red) + CountPoleLines(after, white), 0);
    // Replaced: the stubs erased and the whole pole line grey.
    EXPECT_EQ(CountPoleLines(restore, white), 2);
    EXPECT_EQ(CountPoleLines(restore, grey), 1);
    std::vector<std::string> geometry;
    for (const DrawRecord& r : blow.Records())
        if (r.geometry.rfind("line 90 ", 0) == 0) geometry.push_back(r.geometry);
    EXPECT_EQ(geometry, (std::vector<std::string>{"line 90 120 90 156", "line 90 120 90 135", "line 90 141 90 156"}));
}

TEST(FuseTest, EditModeDrawsWholeSymbolInTheCallersPen) {
    FamilyHarness h;
    const int f = h.Place(5001, 30, 40);
    h.view.m_bSelected[f] = 1;
    RecordingDC rec;
    h.Paint(rec);
    std::vector<std::string> lines;
    for (const DrawRecord& r : rec.Records()) {
        if (r.geometry.rfind("line", 0) != 0) continue;
        lines.push_back(r.geometry);
        EXPECT_NE(r.state.find("pen=solid,1,0000FF"), std::string::npos) << r.geometry;
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"line 90 120 90 156", "line 85 129 94 129", "line 85 147 94 147",
                                               "line 85 129 85 147", "line 94 129 94 147", "line 108 120 108 156",
                                               "line 105 129 111 129", "line 105 147 111 147"}));
}

}  // namespace

}  // namespace
}  // namespace zvt_families_power_fuses_test
