// The run state a family keeps in tables of its own (KeepRunState) is put back by a paint that
// moves nothing as that paint found it: what the view held, and that it held nothing, whatever
// the tick or Step the paint runs again began with.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../families/contacts/ladder_drawing.h"
#include "engine/run_keeping.h"
#include "pause_step_rig.h"

namespace zvt_engine_run_state_keepers_test {
namespace {

namespace {

// A family's table: per view, a number, or nothing.
std::map<const CZentorvikView*, int> g_held;

void KeepHeld() {
    KeepRunStateOf<int>(
        [](const CZentorvikView& v) -> const int* {
            const auto it = g_held.find(&v);
            return it == g_held.end() ? nullptr : &it->second;
        },
        [](CZentorvikView& v, const int& kept) { g_held[&v] = kept; },
        [](CZentorvikView& v) { g_held.erase(&v); });
}

// What the view holds: "none" or its number.
std::string Held(const CZentorvikView& v) {
    const auto it = g_held.find(&v);
    return it == g_held.end() ? "none" : std::to_string(it->second);
}

// The table holds 1 as the last tick or Step begins and 2 or nothing after it; then a paint that
// moves nothing: it leaves the table as it found it.
TEST(RunStateKeepers, AStillPaintLeavesTheTableAsItFoundIt) {
    KeepHeld();
    enum class Paint { Repaint, Erase, Zoom, Paused, BetweenSteps };
    const std::vector<std::pair<Paint, const char*>> paints = {
        {Paint::Repaint, "a repaint"}, {Paint::Erase, "an erase"}, {Paint::Zoom, "a zoom"},
        {Paint::Paused, "a paused view's paint"}, {Paint::BetweenSteps, "a paint between Steps"}};
    for (const auto& [paint, name] : paints)
        for (const bool holdsAfter : {false, true}) {
            SCOPED_TRACE(std::string(name) + (holdsAfter ? ", holding 2" : ", holding nothing"));
            {
                pausestep::Sheet s(false);
                laddertest::DrawLoneButton(s.h);
                CZentorvikView& v = s.h.view;
                s.Simulate();
                s.Tick();
                g_held[&v] = 1;
                if (paint == Paint::BetweenSteps) {
                    v.OnModeStep();
                    s.Repaint(false);
                } else {
                    s.Tick();
                }
                if (holdsAfter)
                    g_held[&v] = 2;
                else
                    g_held.erase(&v);
                switch (paint) {
                case Paint::Repaint: s.Repaint(false); break;
                case Paint::Erase: s.Repaint(true); break;
                case Paint::Zoom:
                    s.Zoom(true);
                    s.Zoom(false);
                    break;
                case Paint::Paused:
                    v.OnModePause();
                    s.Repaint(true);
                    break;
                case Paint::BetweenSteps: s.Tick(); break;  // the timer's paint shows the Step
                }
                EXPECT_GT(s.paints, 3);
                EXPECT_EQ(Held(v), holdsAfter ? "2" : "none");
            }
            g_held.clear();
        }
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_run_state_keepers_test
