// The circuits of the GRAFCET fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <string>
#include <vector>

#include "drawings.h"
#include "rig.h"

namespace zvt_families_grafcet_fixtures {
namespace {

using namespace grafcettest;

// The loop with an action on step 1 that drives the test input -K1.
void BuildLoopFixture(FamilyHarness& h) {
    const Loop l = BuildLoop(h);
    const int action = h.Place(10103, h.view.m_nX[l.s1] + 9, h.view.m_nY[l.s1] + 6);
    h.view.m_strName[action] = "-K1";
    h.view.m_strName[h.Place(10070, 300, 200)] = "-K1";
}

// 999 slots for the timing of ticks (zvsim bench): cells of a two-step loop (initial step, an
// always-true transition, a step with an action driving one of eight test inputs, a transition on "-S1 + 1" and the return
// line), and a jump through output and input links in every fourth cell; link lines fill the
// last slots.
void BuildBenchSheet(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    Seq q{h};
    q.Switch("-S1");
    for (int k = 0; k < 8; ++k) v.m_strName[h.Place(10070, 300, 200 + 10 * k)] = "-K" + std::to_string(k);
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 20 + (cell % 16) * 24;
        const int y = 20 + (cell / 16) * 90;
        if (CZentorvikView::kMaxCount - v.m_nCount < 18) {
            q.Link(x, y + 80, x + 3, y + 80);
            continue;
        }
        q.Step(x, y, "0", true);
        q.Link(x, y + 12, x, y + 18);
        q.Transition(x, y + 18, "=1");
        q.Link(x, y + 24, x, y + 30);
        q.Step(x, y + 30, "1");
        v.m_strName[h.Place(10103, x + 9, y + 36)] = "-K" + std::to_string(cell % 8);
        q.Link(x, y + 42, x, y + 48);
        q.Transition(x, y + 48, "-S1 + 1");
        if (cell % 4 == 3) {
            q.Link(x, y + 54, x, y + 60);
            const std::string label = "J" + std::to_string(cell);
            q.Jump(kOutputLink, x, y + 60, label.c_str());
            q.Jump(kInputLink, x - 6, y - 6, label.c_str());
            q.Link(x - 6, y - 6, x, y - 6);
            q.Link(x, y - 6, x, y);
        } else {
            q.Link(x, y + 54, x, y + 60);
            q.Link(x - 6, y + 60, x, y + 60);
            q.Link(x - 6, y - 6, x - 6, y + 60);
            q.Link(x - 6, y - 6, x, y - 6);
            q.Link(x, y - 6, x, y);
        }
    }
}

}  // namespace
}  // namespace zvt_families_grafcet_fixtures

const std::vector<FixtureFile>& GrafcetFixtureFiles() {
    using namespace zvt_families_grafcet_fixtures;
    static const std::vector<FixtureFile> f = {
        {"grafcet_loop.cad", BuildLoopFixture},
        {"grafcet_choice.cad", [](FamilyHarness& h) { BuildChoice(h); }},
        {"grafcet_parallel.cad", [](FamilyHarness& h) { BuildParallel(h); }},
        {"grafcet_jump.cad", [](FamilyHarness& h) { BuildJump(h); }},
        {"grafcet_bench_999.cad", BuildBenchSheet},
        // The AND divergence and convergence drawn with link lines: transition to bar, bar to
        // the steps, and the convergence lines ending on the bar's ends.
        {"grafcet_parallel_linked.cad",
         [](FamilyHarness& h) {
             ParallelDrawing d;
             d.lineToDivergence = d.linesUnderDivergence = true;
             d.convergence = ParallelDrawing::LinesToEnds;
             BuildParallelDrawing(h, d);
         }},
        // Without step 3, the convergence bar drawn past its lines.
        {"grafcet_parallel_bar_past.cad",
         [](FamilyHarness& h) {
             ParallelDrawing d;
             d.linesUnderDivergence = true;
             d.convergence = ParallelDrawing::BarPastLines;
             d.step3 = false;
             BuildParallelDrawing(h, d);
         }},
        // Transitions right under their steps, every receptivity true.
        {"grafcet_stacked_loop.cad", [](FamilyHarness& h) { BuildStackedLoop(h); }},
        // The parallel loop under a transition true from the start.
        {"grafcet_parallel_true.cad",
         [](FamilyHarness& h) {
             BuildParallelLoop(h);
             SetReceptivity(h, "-S0", "=1");
         }},
        // The jump loop with receptivities true from the start ("_-S1" with -S1 open, "=1").
        {"grafcet_jump_true.cad",
         [](FamilyHarness& h) {
             BuildJumpLoop(h);
             SetReceptivity(h, "-S1", "_-S1");
             SetReceptivity(h, "-S2", "=1");
         }},
        // "[FP]-K1" on a coil fed through push button -B1.
        {"grafcet_edge.cad", [](FamilyHarness& h) { BuildEdgeSequence(h, false); }},
        // The parallel sequence drawn by hand, its branches ending in transitions above the
        // convergence bar: lines to the bar's ends; transitions right under their steps and
        // standing on the bar; lines to a bar drawn past them.
        {"grafcet_hand_parallel_lines.cad", [](FamilyHarness& h) { BuildHandParallel(h, {}); }},
        {"grafcet_hand_parallel_standing.cad",
         [](FamilyHarness& h) { BuildHandParallel(h, {HandParallel::Standing, false}); }},
        {"grafcet_hand_parallel_bar_past.cad",
         [](FamilyHarness& h) { BuildHandParallel(h, {HandParallel::BarPastLines, true}); }},
        // The loop of jumps with its input and output links joined by link lines, and with them
        // standing right on their steps and transitions.
        {"grafcet_links_joined.cad", [](FamilyHarness& h) { BuildLinkLoop(h, {true, true, false}); }},
        {"grafcet_links_standing.cad", [](FamilyHarness& h) { BuildLinkLoop(h, {false, false, true}); }},
        // A macro step whose expansion is joined by lines of other lengths.
        {"grafcet_macro_lines.cad", [](FamilyHarness& h) { BuildMacroLoop(h); }},
        // AND bars meeting a jump back into a branch's first line, a transition standing under
        // a divergence bar, a choice whose convergence line runs onto a convergence bar, and a
        // convergence bar joined by a line to a choice's convergence line.
        {"grafcet_and_repeating_branch.cad", [](FamilyHarness& h) { BuildRepeatingBranch(h, false); }},
        {"grafcet_and_hanging_transition.cad", [](FamilyHarness& h) { BuildHangingTransition(h, false, false); }},
        {"grafcet_and_choice_in_parallel.cad", BuildChoiceInParallel},
        {"grafcet_and_parallel_in_choice.cad", BuildParallelInChoice},
        // A branch beginning with a parallel of its own, hanging from the divergence bar by a
        // line.
        {"grafcet_and_nested_parallel.cad", BuildNestedParallel},
        // The parallel drawn with the palette's AND divergence tool and closed by its AND
        // convergence tool.
        {"grafcet_and_tools_parallel.cad", [](FamilyHarness& h) { BuildToolParallel(h, true, true); }},
        // Two sequences joined by a convergence bar, led back to their initial steps 0 and 10
        // by lines running up from the ends of a divergence bar.
        {"grafcet_and_lines_up_from_bar.cad", [](FamilyHarness& h) { BuildTwoStarts(h, false); }},
    };
    return f;
}
