// The connection dots a display pin joins follow every edit made between two ticks of a
// simulating view: a dot moved off its pin and back, cut, pasted onto another display's pin
// and the paste undone, each seen at the next tick with the feed held and then pulsed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../common/table_edits.h"
#include "rig.h"

namespace zvt_families_logic_blocks_dot_edits_test {
namespace {

namespace {

// BCD display A at (60, 60), pin 2 at (63, 60): a wire from nowhere ends there (W), and a dot
// on a short wire running through the pin (fed '+' through a switch) lies on it. Display B at
// (75, 75), where the fed dot's rung lands when pasted: a wire from nowhere ends on its pin 2
// (78, 75).
struct DotSheet {
    FamilyHarness h;
    int a = -1, b = -1, w = -1, wb = -1, dot = -1;
    int rung[6] = {};  // supply, wire, switch, wire, through wire, dot
    std::vector<int> switches;

    explicit DotSheet(bool displaysFirst) {
        if (displaysFirst) Displays();
        w = h.Wire(63, 60, 63, 72);
        wb = h.Wire(78, 75, 78, 90);
        const int sw = coiltest::Switched(h, '+', 62, 60);
        rung[0] = sw - 2;
        rung[1] = sw - 1;
        rung[2] = sw;
        rung[3] = sw + 1;
        rung[4] = h.Wire(62, 60, 64, 60);
        rung[5] = dot = h.Place(4001, 63, 60);
        if (!displaysFirst) Displays();
        switches = {sw};
        h.Simulate();
    }
    void Displays() {
        a = h.Place(10072, 60, 60);
        b = h.Place(10072, 75, 75);
    }
    void Hold(bool on) {
        for (int sw : switches) h.view.m_nState[sw] = on ? 1 : 0;
    }
};

// What pin 2 of a display joins: the dot of `slot` (its letter follows the held switch) or,
// for -1, the wire from nowhere that ends there.
void ExpectPin(DotSheet& s, int display, int slot, int wire, bool on) {
    EXPECT_EQ(s.h.view.m_nNet2[display], slot >= 0 ? slot : wire);
    EXPECT_EQ(s.h.Term(display, 2), slot >= 0 && on ? '+' : '0');
}

TEST(LogicBlockDotEdits, DisplayPinsFollowEachEditAtTheNextTick) {
    struct Case {
        const char* edit;
        // Makes the edit; answers the dots pins 2 of A and B join after it (-1 none).
        std::function<std::pair<int, int>(DotSheet&)> make;
    };
    const std::vector<Case> cases = {
        {"move the dot off the pin",
         [](DotSheet& s) {
             tableedit::Move(s.h, s.dot, 1, 0);
             return std::pair{-1, -1};
         }},
        {"move the dot back onto the pin",
         [](DotSheet& s) {
             tableedit::Move(s.h, s.dot, 1, 0);
             s.h.Tick();
             tableedit::Move(s.h, s.dot, -1, 0);
             return std::pair{s.dot, -1};
         }},
        {"cut the dot",
         [](DotSheet& s) {
             tableedit::Delete(s.h, {s.dot});
             return std::pair{-1, -1};
         }},
        {"paste the fed dot",
         [](DotSheet& s) {
             const int first = tableedit::Paste(s.h, {s.rung[0], s.rung[1], s.rung[2], s.rung[3], s.rung[4], s.rung[5]});
             s.switches.push_back(first + 2);
             return std::pair{s.dot, first + 5};
         }},
        {"undo the pasted dot",
         [](DotSheet& s) {
             const int first = tableedit::Paste(s.h, {s.rung[0], s.rung[1], s.rung[2], s.rung[3], s.rung[4], s.rung[5]});
             s.switches.push_back(first + 2);
             s.Hold(true);
             s.h.Tick();
             EXPECT_EQ(s.h.view.m_nNet2[s.b], first + 5) << "the pasted dot was not joined";
             tableedit::Undo(s.h);
             return std::pair{s.dot, -1};
         }},
    };
    for (bool displaysFirst : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.edit) + (displaysFirst ? ", displays first" : ", displays last"));
            DotSheet s(displaysFirst);
            s.Hold(true);
            s.h.Tick();
            s.h.Tick();
            ExpectPin(s, s.a, s.dot, s.w, true);
            ExpectPin(s, s.b, -1, s.wb, true);
            const auto [onA, onB] = c.make(s);
            // Held: the next tick shows the edit.
            s.h.Tick();
            EXPECT_EQ(s.h.view.m_bSimulating, 1);
            ExpectPin(s, s.a, onA, s.w, true);
            ExpectPin(s, s.b, onB, s.wb, true);
            // Pulsed.
            for (bool on : {false, true}) {
                s.Hold(on);
                s.h.Tick();
                s.h.Tick();
                ExpectPin(s, s.a, onA, s.w, on);
                ExpectPin(s, s.b, onB, s.wb, on);
            }
        }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_logic_blocks_dot_edits_test
