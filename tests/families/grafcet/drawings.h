// GRAFCET charts drawn the ways a user draws them: the same AND divergence and convergence with
// its steps standing on the bars or joined to them by link lines, its transition on the bar or
// joined by a line, its convergence lines meeting the bar at its ends or a bar drawn past them;
// a loop whose transitions stand right under their steps; a sequence whose receptivity waits
// for the rising edge of a coil fed through a push button; a parallel sequence whose branches
// end in transitions above the convergence bar; jumps through input and output links joined by
// lines or standing on their neighbours; a macro step whose expansion is joined by lines of
// any length.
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

// The parallel sequence as a user draws it by hand: initial step 0, push button -S1 over the
// divergence bar, short lines down to steps 1 and 2; transitions -S2 and -S3 (switches) under
// them, whose tokens wait above the convergence bar until both have cleared; push button -S4
// under that bar and the return line to step 0.
struct HandParallel {
    enum Convergence { LinesToEnds, Standing, BarPastLines } convergence = LinesToEnds;
    bool branchLines = true;  // -S2 and -S3 joined to their steps by link lines (or right under them)
};
inline void BuildHandParallel(FamilyHarness& h, const HandParallel& d) {
    Seq q{h};
    q.Step(60, 10, "0", true);
    q.Link(60, 22, 60, 28);
    q.Transition(60, 28, "-S1");
    q.Bar(40, 34, 80);
    q.Link(50, 34, 50, 40);
    q.Link(70, 34, 70, 40);
    q.Step(50, 40, "1");
    q.Step(70, 40, "2");
    int ty = 52;
    if (d.branchLines) {
        q.Link(50, 52, 50, 58);
        q.Link(70, 52, 70, 58);
        ty = 58;
    }
    q.Transition(50, ty, "-S2");
    q.Transition(70, ty, "-S3");
    int cy = ty + 6;  // the branch transitions' bottoms
    if (d.convergence == HandParallel::Standing) {
        q.Bar(40, cy, 80);
    } else {
        q.Link(50, cy, 50, cy + 6);
        q.Link(70, cy, 70, cy + 6);
        cy += 6;
        if (d.convergence == HandParallel::LinesToEnds)
            q.Bar(50, cy, 70);
        else
            q.Bar(40, cy, 80);
    }
    q.Link(60, cy, 60, cy + 4);
    q.Transition(60, cy + 4, "-S4");
    q.Return(60, cy + 10, 100, 60, 10);
    q.Button("-S1");
    q.Switch("-S2");
    q.Switch("-S3");
    q.Button("-S4");
}

// A loop through three jumps: -S1 leads to step 1, which hands straight over to output link
// "7"; input link "7" leads to step 2; -S2 under step 2 to output link "8"; input link "8" to
// -S3, which leads to output link "9"; input link "9" stands right above step 0. Switches -S1,
// -S2, -S3.
struct LinkDrawing {
    bool outputByLine = false;   // output link "7" joined to step 1 by a link line (or right under it)
    bool inputByLine = false;    // input link "7" joined to step 2 by a link line (or right above it)
    bool inputOnTransition = false;  // input link "8" right on -S3 (or joined by a line)
};
inline void BuildLinkLoop(FamilyHarness& h, const LinkDrawing& d) {
    Seq q{h};
    q.Jump(kInputLink, 30, 10, "9");
    q.Step(30, 10, "0", true);
    q.Link(30, 22, 30, 28);
    q.Transition(30, 28, "-S1");
    q.Link(30, 34, 30, 40);
    q.Step(30, 40, "1");
    if (d.outputByLine) {
        q.Link(30, 52, 30, 58);
        q.Jump(kOutputLink, 30, 58, "7");
    } else {
        q.Jump(kOutputLink, 30, 52, "7");
    }
    if (d.inputByLine) {
        q.Jump(kInputLink, 100, 4, "7");
        q.Link(100, 4, 100, 10);
    } else {
        q.Jump(kInputLink, 100, 10, "7");
    }
    q.Step(100, 10, "2");
    q.Link(100, 22, 100, 28);
    q.Transition(100, 28, "-S2");
    q.Link(100, 34, 100, 40);
    q.Jump(kOutputLink, 100, 40, "8");
    if (d.inputOnTransition) {
        q.Jump(kInputLink, 160, 10, "8");
    } else {
        q.Jump(kInputLink, 160, 4, "8");
        q.Link(160, 4, 160, 10);
    }
    q.Transition(160, 10, "-S3");
    q.Link(160, 16, 160, 22);
    q.Jump(kOutputLink, 160, 22, "9");
    q.Switch("-S1");
    q.Switch("-S2");
    q.Switch("-S3");
}

// Step 0, -S1, macro step "5" (joined by lines), -S3 and the return line; the expansion of
// "5": an entry step, -S2 and an exit step, joined by lines of other lengths than the symbols'
// own spacing. Switches -S1, -S2, -S3.
struct MacroLoop {
    int init, macro, entry, exit;
};
inline MacroLoop BuildMacroLoop(FamilyHarness& h) {
    Seq q{h};
    MacroLoop m{};
    m.init = q.Step(30, 10, "0", true);
    q.Link(30, 22, 30, 30);
    q.Transition(30, 30, "-S1");
    q.Link(30, 36, 30, 44);
    m.macro = q.Jump(kMacro, 30, 44, "5");
    q.Link(30, 62, 30, 70);
    q.Transition(30, 70, "-S3");
    q.Return(30, 76, 10, 30, 10);
    m.entry = q.Step(100, 10, "5");
    q.Link(100, 22, 100, 26);
    q.Transition(100, 26, "-S2");
    q.Link(100, 32, 100, 50);
    m.exit = q.Step(100, 50, "5");
    q.Switch("-S1");
    q.Switch("-S2");
    q.Switch("-S3");
    return m;
}

}  // namespace grafcettest
