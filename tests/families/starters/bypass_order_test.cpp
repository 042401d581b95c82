// The resistor starter of starters_resistors.cad (supply, line switch -Q1, three one-pole
// starting resistors -R1, the bypass switch -Q2 across them, motor -M1) in several slot orders,
// the switches clicked with the mouse over several rounds: the motor turns on the dropped
// phases behind the resistors and on the line phases while the bypass is closed, tick for
// tick the same whatever order the circuit was drawn in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/fixture_files.h"
#include "../common/slot_order.h"

namespace zvt_families_starters_bypass_order_test {
namespace {

namespace {

struct Step {
    int tick;
    const char* name;  // the switch clicked before the tick
};

// Per tick: 'R' the motor turns on the resistors ('R', 'S', 'T' at U1 V1 W1), 'L' on the line
// phases with the bypass closed, '-' stopped with both switches open and 'b' with only the
// bypass closed; the whole line otherwise.
std::string Drive(double zoom, const std::vector<int>& order, const std::vector<Step>& steps, int ticks) {
    FamilyHarness h;
    LoadFixtureFile(h, "starters_resistors.cad", zoom);
    if (!order.empty()) slotorder::Permute(h.view, order);
    const int q1 = h.view.FindByName("-Q1"), q2 = h.view.FindByName("-Q2"), motor = h.view.FindByName("-M1");
    std::string seen;
    for (int t = 1; t <= ticks; ++t) {
        for (const Step& s : steps) {
            if (s.tick != t) continue;
            const int i = h.view.FindByName(s.name);
            OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[i] + 1, h.view.m_nY[i] + 5);
        }
        h.Tick();
        const std::string line = std::to_string(h.view.m_nState[q1]) + std::to_string(h.view.m_nState[q2]) + '/' +
                                 std::to_string(h.view.m_nPrevState[motor]) + '/' + h.Term(motor, 1) +
                                 h.Term(motor, 2) + h.Term(motor, 3);
        seen += line == "00/0/ZZZ" ? "-" : line == "01/0/ZZZ" ? "b" : line == "10/1/RST" ? "R"
              : line == "11/1/123" ? "L" : " " + line + " ";
    }
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.view.m_bSimulating, 1);
    return seen;
}

class ResistorBypassOrders : public ::testing::TestWithParam<double> {};

// Two rounds: the line switch first and the bypass later, opened again before the line switch;
// then the bypass first, the line switch closed and opened while it stays closed.
TEST_P(ResistorBypassOrders, TheBypassFeedsTheMotorInEveryOrder) {
    const std::vector<Step> steps = {{2, "-Q1"},  {6, "-Q2"},  {11, "-Q2"}, {15, "-Q1"},
                                     {18, "-Q2"}, {20, "-Q1"}, {25, "-Q1"}, {27, "-Q2"}};
    const std::string expected = "-RRRRLLLLLRRRR---bbLLLLLbb----";
    const int ticks = static_cast<int>(expected.size());
    EXPECT_EQ(Drive(GetParam(), {}, steps, ticks), expected) << "as drawn";
    FamilyHarness sheet;
    LoadFixtureFile(sheet, "starters_resistors.cad", GetParam());
    EXPECT_EQ(Drive(GetParam(), slotorder::Reversed(sheet.view.m_nCount), steps, ticks), expected) << "reversed";
    for (unsigned seed = 1; seed <= 16; ++seed)
        EXPECT_EQ(Drive(GetParam(), slotorder::ShuffledKeepingContinuations(sheet.view, seed), steps, ticks), expected) << "seed " << seed;
}

INSTANTIATE_FIXTURE_ZOOMS(ResistorBypassOrders);

}  // namespace

}  // namespace
}  // namespace zvt_families_starters_bypass_order_test
