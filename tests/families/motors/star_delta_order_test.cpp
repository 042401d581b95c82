// The star-delta starter in the slot orders of four ways of drawing it (motors_star_delta*.cad,
// fixtures.cpp): as drawn, the power circuit from the motor up to the supply, every slot
// reversed, and a seeded shuffle. The control switch -S1 (four switches of one designation) is
// switched with the mouse as a user does, left on through a whole start and for less than the
// timer, in several rounds: the motor turns in star, then in delta for as long as -S1 stays
// on, and stops, tick for tick the same in every order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/fixture_files.h"

namespace zvt_families_motors_star_delta_order_test {
namespace {

namespace {

// What the user sees after a tick: the states of the line, star and delta contactors, the
// motor's run state as drawn, and the letters at U1 V1 W1 and W2 U2 V2; as one character when
// it is one of the three pictures of the starter, the whole line otherwise.
std::string Seen(FamilyHarness& h) {
    auto named = [&](int type, const char* name) {
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.m_nType[i] == type && h.view.m_strName[i] == name) return i;
        ADD_FAILURE() << name;
        return 0;
    };
    std::string s;
    for (const char* name : {"-KM1", "-KM3", "-KM2"}) s += std::to_string(h.view.m_nState[named(2001, name)]);
    const int motor = named(1001, "-M1");
    s += '/' + std::to_string(h.view.m_nPrevState[motor]) + '/';
    for (int k : {1, 2, 3, 5, 6, 7}) s += h.Term(motor, k);
    if (s == "000/0/000000") return "-";  // stopped, every contactor open
    if (s == "110/1/123YYY") return "S";  // star: the lower ends joined at the star point
    if (s == "101/1/123123") return "D";  // delta: each lower end on the phase of its upper one
    return " " + s + " ";
}

// Loads `file` at `zoom` and runs `ticks` ticks, -S1 clicked before each tick of `clicks`.
std::string Drive(const char* file, double zoom, const std::vector<int>& clicks, int ticks) {
    FamilyHarness h;
    LoadFixtureFile(h, file, zoom);
    const int s1 = h.view.FindByName("-S1");
    std::string seen;
    for (int t = 1; t <= ticks; ++t) {
        for (int c : clicks)
            if (c == t) OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[s1] + 1, h.view.m_nY[s1] + 5);
        h.Tick();
        seen += Seen(h);
    }
    EXPECT_TRUE(h.Messages().empty()) << file;
    EXPECT_EQ(h.view.m_bSimulating, 1) << file;
    return seen;
}

class StarDeltaOrders : public ::testing::TestWithParam<double> {};

// -S1 on before tick 2 and off before tick 14: five ticks of the timer in star, delta until it
// is switched off. On for three ticks (18 to 21), less than the timer: star only. On from 25
// to 40: star, then delta held for ten ticks. On for one tick (44): one tick in star.
TEST_P(StarDeltaOrders, StarThenDeltaThenStopInEveryOrder) {
    const std::vector<int> clicks = {2, 14, 18, 21, 25, 40, 44, 45};
    const std::string expected = "--SSSSSDDDDDDD----SSS----SSSSSDDDDDDDDDD----S---";
    for (const char* file : {"motors_star_delta.cad", "motors_star_delta_reversed_power.cad",
                             "motors_star_delta_reversed.cad", "motors_star_delta_shuffled.cad"}) {
        EXPECT_EQ(Drive(file, GetParam(), clicks, static_cast<int>(expected.size())), expected) << file;
    }
}

INSTANTIATE_FIXTURE_ZOOMS(StarDeltaOrders);

}  // namespace

}  // namespace
}  // namespace zvt_families_motors_star_delta_order_test
