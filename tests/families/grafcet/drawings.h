// GRAFCET charts drawn the ways a user draws them: the same AND divergence and convergence with
// its steps standing on the bars or joined to them by link lines, its transition on the bar or
// joined by a line, its convergence lines meeting the bar at its ends or a bar drawn past them;
// a loop whose transitions stand right under their steps; a sequence whose receptivity waits
// for the rising edge of a coil fed through a push button.
#pragma once

#include <string>

#include "../coils/circuit.h"
#include "rig.h"

namespace grafcettest {

// How the parallel loop is drawn.
struct ParallelDrawing {
    bool lineToDivergence = false;   // transition -S0 joined to the divergence bar by a link line
    bool linesUnderDivergence = false;  // steps 1 and 2 joined to that bar by link lines
    enum Convergence { Standing, LinesToEnds, BarPastLines } convergence = Standing;
    bool step3 = true;  // branch 1 goes on through -SA to step 3
    const char* t0 = "-S0";
    const char* ta = "-SA";
    const char* tc = "-SC";
};

// Initial step 0, transition t0, AND divergence bar, steps 1 and 2; branch 1 through ta to step
// 3 (when drawn); steps 3 (or 1) and 2 to the AND convergence bar; transition tc under it, and
// the return line to step 0. Switches -S0, -SA and -SC.
inline void BuildParallelDrawing(FamilyHarness& h, const ParallelDrawing& d) {
    Seq q{h};
    q.Step(60, 10, "0", true);
    q.Link(60, 22, 60, 28);
    q.Transition(60, 28, d.t0);
    int barY = 34;
    if (d.lineToDivergence) {
        q.Link(60, 34, 60, 40);
        barY = 40;
    }
    q.Bar(40, barY, 80);
    int sy = barY;
    if (d.linesUnderDivergence) {
        sy = barY + 6;
        q.Link(50, barY, 50, sy);
        q.Link(70, barY, 70, sy);
    }
    q.Step(50, sy, "1");
    q.Step(70, sy, "2");
    // The bottoms of the convergence's two inputs: at (50, left) and (70, sy + 12).
    int left = sy + 12;
    if (d.step3) {
        q.Link(50, sy + 12, 50, sy + 18);
        q.Transition(50, sy + 18, d.ta);
        q.Link(50, sy + 24, 50, sy + 30);
        q.Step(50, sy + 30, "3");
        left = sy + 42;
    }
    int cy = left;
    if (d.convergence == ParallelDrawing::Standing) {
        if (d.step3) q.Link(70, sy + 12, 70, cy);  // step 2 reaches the bar step 3 stands on
        q.Bar(40, cy, 80);
    } else {
        cy = left + 6;
        q.Link(50, left, 50, cy);
        q.Link(70, sy + 12, 70, cy);
        if (d.convergence == ParallelDrawing::LinesToEnds)
            q.Bar(50, cy, 70);
        else
            q.Bar(40, cy, 80);
    }
    q.Transition(60, cy, d.tc);
    q.Return(60, cy + 6, 100, 60, 10);
    q.Switch("-S0");
    q.Switch("-SA");
    q.Switch("-SC");
}

// The three-step loop with each transition right under its step (its top on the step's bottom
// terminal, its bottom on the next step's top) and the return line only; receptivities r1..r3.
inline void BuildStackedLoop(FamilyHarness& h, const char* r1 = "=1", const char* r2 = "=1", const char* r3 = "=1") {
    Seq q{h};
    q.Step(30, 10, "0", true);
    q.Transition(30, 22, r1);
    q.Step(30, 28, "1");
    q.Transition(30, 40, r2);
    q.Step(30, 46, "2");
    q.Transition(30, 58, r3);
    q.Return(30, 64, 10, 30, 10);
    q.Switch("-S1");
}

// Step 0, "-S", step 1, "[FP]-K1", step 2; coil -K1 fed through push button -B1 (switch -S and
// the button far from the sequence). `coilFirst` builds the circuit before the sequence.
inline void BuildEdgeSequence(FamilyHarness& h, bool coilFirst) {
    auto circuit = [&h] {
        coiltest::Supply(h, '1', 200, 52);
        h.Wire(200, 52, 200, 60);
        const int b = h.Place(8000, 200, 60);
        h.view.m_strName[b] = "-B1";
        h.Wire(200, 72, 200, 80);
        const int coil = h.Place(9000, 200, 80);
        h.view.m_strName[coil] = "-K1";
        coiltest::FedBelow(h, 'N', 200, 92);
    };
    if (coilFirst) circuit();
    Seq q{h};
    q.Step(30, 10, "0", true);
    q.Link(30, 22, 30, 28);
    q.Transition(30, 28, "-S");
    q.Link(30, 34, 30, 40);
    q.Step(30, 40, "1");
    q.Link(30, 52, 30, 58);
    q.Transition(30, 58, "[FP]-K1");
    q.Link(30, 64, 30, 70);
    q.Step(30, 70, "2");
    q.Switch("-S");
    if (!coilFirst) circuit();
}

}  // namespace grafcettest
