// The autotransformer starters with a tap wired where it should not be (onto the star, onto the
// motor's side of -Q2): once the switches are set the sheet settles, and it settles on the same
// letters, not only the same states, whatever the slot order and however many pieces each wire
// was drawn in, at 20 ticks as at 80; and the letters its key slots hold are written out below.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "../common/family_harness.h"
#include "../common/fixture_files.h"
#include "../common/slot_order.h"
#include "../common/wire_segments.h"
#include "editing/pointer.h"

namespace zvt_families_starters_settled_letters_test {
namespace {

namespace {

// Clicks the device `name` in the middle of its hit box.
void Click(FamilyHarness& h, const char* name) {
    const int i = h.view.FindByName(name);
    ASSERT_GE(i, 0) << name;
    const CZentorvikView& v = h.view;
    const DeviceRule press = FindDeviceRule(DeviceEvent::Press, v.m_nType[i]);
    const double x = (v.m_nX[i] + v.m_nBoxX1[i] + 3 + v.m_nX[i] + v.m_nBoxX2[i] - 1) / 2.0;
    const double y = (v.m_nY[i] + v.m_nBoxY1[i] + press.topMargin + v.m_nY[i] + v.m_nBoxY2[i] - 1) / 2.0;
    OperateDevicesAt(h.view, DeviceEvent::Press, x, y);
    OperateDevicesAt(h.view, DeviceEvent::Release, x, y);
}

// The sheet after the switches were set one after the other (each followed by 6 ticks) and
// then each number of `ticks` more, one look per number: per slot of the file, a wire's letter
// (every piece's, in brackets, where they disagree) or a component's letter and state, and
// "stopped" after them once a fault has stopped the run.
std::vector<std::vector<std::string>> Settled(const std::string& text, int pieces, std::uint32_t seed,
                                              const std::vector<const char*>& clicks, const std::vector<int>& ticks) {
    FamilyHarness h;
    EXPECT_TRUE(h.view.ParseSchematicText(text));
    const int n = h.view.ScanCount();
    const std::vector<std::vector<int>> more =
        pieces > 1 ? wiresegments::CutWires(h.view, wiresegments::PlanCuts(text, pieces))
                   : std::vector<std::vector<int>>(static_cast<size_t>(n));
    msgbox::SetBackend(&h.boxes);
    const std::vector<int> order = slotorder::ShuffledKeepingContinuations(h.view, seed);
    slotorder::Permute(h.view, order);
    std::vector<int> at(order.size());
    for (size_t k = 0; k < order.size(); ++k) at[static_cast<size_t>(order[k])] = static_cast<int>(k);
    h.Simulate();
    for (const char* name : clicks) {
        Click(h, name);
        for (int t = 0; t < 6; ++t) h.Tick();
    }
    std::vector<std::vector<std::string>> looks;
    for (int done = 0; int upTo : ticks) {
        for (; done < upTo; ++done) h.Tick();
        std::vector<std::string> cells;
        for (int k = 0; k < n; ++k) {
            const int s = at[static_cast<size_t>(k)];
            std::string letters(1, h.view.m_szPotential[s][0]);
            for (int p : more[static_cast<size_t>(k)]) letters += h.view.m_szPotential[at[static_cast<size_t>(p)]][0];
            std::string cell = letters.find_first_not_of(letters[0]) == std::string::npos ? letters.substr(0, 1) : "[" + letters + "]";
            if (!wiresegments::IsLine(h.view.m_nType[s])) cell += std::to_string(h.view.m_nState[s]);
            cells.push_back(cell);
        }
        if (h.view.m_bSimulating != 1) cells.push_back("stopped");
        looks.push_back(cells);
    }
    return looks;
}

std::string Joined(const std::vector<std::string>& cells) {
    std::string s;
    for (const std::string& c : cells) s += c + ' ';
    return s;
}

// A slot of the sheet as saved and what it must show once settled: a wire's letter, or a
// component's letter and state.
struct Key {
    int slot;
    const char* cell;
    const char* what;
};

TEST(SettledLetters, TheSameInEveryOrderAndCutAndAt20TicksAsAt80) {
    struct Case {
        const char* file;
        std::vector<const char*> clicks;
        std::vector<Key> keys;
    };
    // Slots as saved: the line wires into -T1 (5, 6, 7), its star ends (9, 10, 11) and the
    // bridge -Q3 makes of them (13), the taps' wires (16, 19, 22), the motor's wires U1 V1 W1
    // (25, 26, 27) and, on the first sheet, the misplaced tap wire (32).
    const Key line[] = {{5, "1", "L1 into -T1"}, {6, "2", "L2 into -T1"}, {7, "3", "L3 into -T1"},
                        {16, "1", "first tap"}, {19, "2", "middle tap"}, {22, "3", "last tap"}};
    auto with = [&](std::vector<Key> keys) {
        keys.insert(keys.begin(), std::begin(line), std::end(line));
        return keys;
    };
    const Case cases[] = {
        // The star point made, -Q2 open: only V1 is fed, by the misplaced middle tap; U1 and
        // W1 show the unfed windings' mark.
        {"starters_autotransformer_tap_on_motor.cad", {"-Q1", "-Q3"},
         with({{9, "Y", "star end"}, {13, "Y", "star bridge"}, {25, "Z", "U1"}, {26, "2", "V1, from the misplaced tap"},
               {27, "Z", "W1"}, {32, "2", "the misplaced tap wire"}})},
        // -Q2 closed: the taps feed the motor, the misplaced one the phase it carries anyway.
        {"starters_autotransformer_tap_on_motor.cad", {"-Q1", "-Q3", "-Q2"},
         with({{9, "Y", "star end"}, {25, "1", "U1"}, {26, "2", "V1"}, {27, "3", "W1"}})},
        // -Q3 open: the star ends wait for the star point, the first one marked.
        {"starters_autotransformer_tap_on_motor.cad", {"-Q2", "-Q1"},
         with({{9, "Y", "first star end"}, {10, "y", "second star end"}, {11, "y", "third star end"},
               {13, "0", "star bridge, -Q3 open"}, {25, "1", "U1"}, {26, "2", "V1"}, {27, "3", "W1"}})},
        // The first star end carries L1 through its tap: -Q3 takes it to every star end.
        {"starters_autotransformer_tap_on_star.cad", {"-Q1", "-Q3"},
         with({{9, "1", "first star end"}, {10, "1", "second star end"}, {11, "1", "third star end"}, {13, "1", "star bridge"},
               {25, "Z", "U1"}, {26, "Z", "V1"}, {27, "Z", "W1"}})},
        // -Q3 open: no star point to mark; the other star ends carry nothing.
        {"starters_autotransformer_tap_on_star.cad", {"-Q1", "-Q2"},
         with({{9, "1", "first star end"}, {10, "0", "second star end"}, {11, "0", "third star end"}, {25, "1", "U1"},
               {26, "2", "V1"}, {27, "3", "W1"}})},
    };
    for (const Case& c : cases) {
        const std::string text = FixtureText(c.file);
        std::string clicks;
        for (const char* name : c.clicks) clicks += std::string(name) + " ";
        SCOPED_TRACE(std::string(c.file) + ", " + clicks);
        const std::vector<std::vector<std::string>> first = Settled(text, 1, 1, c.clicks, {20, 80});
        // What the sheet settles on, slot by slot.
        for (const Key& k : c.keys) {
            ASSERT_LT(static_cast<size_t>(k.slot), first[0].size());
            EXPECT_EQ(first[0][static_cast<size_t>(k.slot)], k.cell) << "slot " << k.slot << ", " << k.what;
        }
        // Pieces of a wire agree with one another, every layout with the first, and every
        // layout at 80 ticks with itself at 20.
        for (int pieces : {1, 2, 3, 4, 6})
            for (std::uint32_t seed = 1; seed <= 6; ++seed) {
                const std::vector<std::vector<std::string>> looks =
                    pieces == 1 && seed == 1 ? first : Settled(text, pieces, seed, c.clicks, {20, 80});
                EXPECT_EQ(Joined(looks[0]), Joined(first[0])) << pieces << " pieces, seed " << seed << ", 20 ticks";
                EXPECT_EQ(Joined(looks[1]), Joined(looks[0])) << pieces << " pieces, seed " << seed << ", 80 ticks against 20";
            }
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_starters_settled_letters_test
