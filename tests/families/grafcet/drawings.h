// GRAFCET charts drawn the ways a user draws them: the same AND divergence and convergence with
// its steps standing on the bars or joined to them by link lines, its transition on the bar or
// joined by a line, its convergence lines meeting the bar at its ends or a bar drawn past them;
// a loop whose transitions stand right under their steps; a sequence whose receptivity waits
// for the rising edge of a coil fed through a push button; a parallel sequence whose branches
// end in transitions above the convergence bar; jumps through input and output links joined by
// lines or standing on their neighbours; a macro step whose expansion is joined by lines of
// any length; charts drawn with the palette's branch tools; two sequences joined by AND bars
// whose divergence leads back by lines running up from its ends.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "../coils/circuit.h"
#include "editing/tool_commands.h"
#include "platform/window.h"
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

// Two steps of push buttons: initial step 1, -B1 on to step 2, -B2 back to step 1 (the buttons
// drawn before the chart, or after it), at zoom 3.
inline void BuildTwoButtonSteps(FamilyHarness& h, bool buttonsFirst) {
    h.doc.m_dZoom = 3.0;
    Seq q{h};
    auto buttons = [&q] {
        q.Button("-B1");
        q.Button("-B2");
    };
    if (buttonsFirst) buttons();
    q.Step(30, 10, "1", true);
    q.Link(30, 22, 30, 28);
    q.Transition(30, 28, "-B1");
    q.Link(30, 34, 30, 40);
    q.Step(30, 40, "2");
    q.Link(30, 52, 30, 58);
    q.Transition(30, 58, "-B2");
    q.Return(30, 64, 10, 30, 10);
    if (!buttonsFirst) buttons();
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

// AND bars meeting choices, jumps and transitions.
//
// A branch that repeats: step 0, -S, divergence bar, steps 1 and 2 under it; under step 1 -T
// and step 4, then a choice: -U back to step 1 (its line joins the line between the bar and
// step 1, or, where step 1 stands on the bar, ends on the bar at step 1's top), -V on to step
// 5. Steps 5 and 2 meet on a convergence bar; -Q under it back to step 0. Switches -S, -T, -U,
// -V, -Q.
inline void BuildRepeatingBranch(FamilyHarness& h, bool standing) {
    Seq q{h};
    q.Step(60, 10, "0", true);
    q.Link(60, 22, 60, 28);
    q.Transition(60, 28, "-S");
    q.Bar(40, 34, 90);
    int y = 34;  // the steps' tops
    if (!standing) {
        q.Link(50, 34, 50, 46);
        q.Link(80, 34, 80, 46);
        y = 46;
    }
    q.Step(50, y, "1");
    q.Step(80, y, "2");
    q.Link(50, y + 12, 50, y + 18);
    q.Transition(50, y + 18, "-T");
    q.Link(50, y + 24, 50, y + 30);
    q.Step(50, y + 30, "4");
    q.Link(40, y + 42, 60, y + 42);  // the choice under step 4
    q.Transition(40, y + 42, "-U");
    q.Transition(60, y + 42, "-V \xF7 _-U");
    // -U's jump back: round the left side, into the line above step 1 or onto its top.
    q.Link(40, y + 48, 40, y + 54);
    q.Link(30, y + 54, 40, y + 54);
    if (standing) {
        q.Link(30, 28, 30, y + 54);
        q.Link(30, 28, 50, 28);
        q.Link(50, 28, 50, 34);
    } else {
        q.Link(30, 40, 30, y + 54);
        q.Link(30, 40, 50, 40);
    }
    q.Link(60, y + 48, 60, y + 54);
    q.Step(60, y + 54, "5");
    const int cy = y + 72;
    q.Link(60, y + 66, 60, cy);
    q.Link(80, y + 12, 80, cy);
    q.Bar(55, cy, 85);
    q.Transition(70, cy, "-Q");
    q.Return(70, cy + 6, 100, 60, 10);
    for (const char* s : {"-S", "-T", "-U", "-V", "-Q"}) q.Switch(s);
}

// A transition hanging from a divergence bar: step 1, -B1, divergence bar; one branch begins
// with -B2 (standing on the bar, or joined to it by a line), then step 2; the other is step 3
// and -B3 (or, `hanging`, begins with -B3 standing on the bar, then step 3); both meet on a
// convergence bar, -B4, step 4, and -B5 back to step 1. Switches -B1 .. -B5.
inline void BuildHangingTransition(FamilyHarness& h, bool lineToB2, bool hanging) {
    Seq q{h};
    q.Step(60, 10, "1", true);
    q.Link(60, 22, 60, 28);
    q.Transition(60, 28, "-B1");
    q.Bar(40, 34, 80);
    int y = 34;
    if (lineToB2) {
        q.Link(50, 34, 50, 40);
        y = 40;
    }
    q.Transition(50, y, "-B2");
    q.Link(50, y + 6, 50, y + 12);
    q.Step(50, y + 12, "2");
    q.Link(50, y + 24, 50, 70);
    if (hanging) {
        q.Transition(70, 34, "-B3");
        q.Link(70, 40, 70, 46);
        q.Step(70, 46, "3");
        q.Link(70, 58, 70, 70);
    } else {
        q.Step(70, 34, "3");
        q.Link(70, 46, 70, 52);
        q.Transition(70, 52, "-B3");
        q.Link(70, 58, 70, 70);
    }
    q.Bar(40, 70, 80);
    q.Transition(60, 70, "-B4");
    q.Link(60, 76, 60, 82);
    q.Step(60, 82, "4");
    q.Link(60, 94, 60, 100);
    q.Transition(60, 100, "-B5");
    q.Return(60, 106, 100, 60, 10);
    for (const char* s : {"-B1", "-B2", "-B3", "-B4", "-B5"}) q.Switch(s);
}

// A choice inside a parallel branch: step 0, -S, divergence bar with steps 1 and 2 on it;
// under step 1 the choice -U or -V, whose convergence line runs straight onto the convergence
// bar step 2's line meets; -Q under that bar back to step 0. Switches -S, -U, -V, -Q.
inline void BuildChoiceInParallel(FamilyHarness& h) {
    Seq q{h};
    q.Step(60, 10, "0", true);
    q.Link(60, 22, 60, 28);
    q.Transition(60, 28, "-S");
    q.Bar(30, 34, 90);
    q.Step(40, 34, "1");
    q.Step(80, 34, "2");
    q.Link(30, 46, 50, 46);
    q.Transition(30, 46, "-U");
    q.Transition(50, 46, "-V");
    q.Link(30, 52, 30, 58);
    q.Link(50, 52, 50, 58);
    q.Link(30, 58, 50, 58);
    q.Link(80, 46, 80, 58);
    q.Bar(50, 58, 90);
    q.Transition(70, 58, "-Q");
    q.Return(70, 64, 100, 60, 10);
    for (const char* s : {"-S", "-U", "-V", "-Q"}) q.Switch(s);
}

// A parallel inside a choice branch: step 0 and the choice -A or -B; under -A a divergence bar
// with steps 1 and 2, -C and -D standing on a convergence bar joined by a line to the choice's
// convergence line; under -B (while -A is open) step 3 and -E; step 4 stands on the convergence
// line, -F under it back to step 0. Switches -A .. -F.
inline void BuildParallelInChoice(FamilyHarness& h) {
    Seq q{h};
    q.Step(60, 10, "0", true);
    q.Link(40, 22, 90, 22);
    q.Transition(40, 22, "-A");
    q.Transition(90, 22, "-B \xF7 _-A");
    q.Bar(25, 28, 55);
    q.Step(30, 28, "1");
    q.Step(50, 28, "2");
    q.Link(30, 40, 30, 46);
    q.Link(50, 40, 50, 46);
    q.Transition(30, 46, "-C");
    q.Transition(50, 46, "-D");
    q.Bar(25, 52, 55);
    q.Link(40, 52, 40, 64);
    q.Link(90, 28, 90, 34);
    q.Step(90, 34, "3");
    q.Link(90, 46, 90, 52);
    q.Transition(90, 52, "-E");
    q.Link(90, 58, 90, 64);
    q.Link(40, 64, 90, 64);
    q.Step(65, 64, "4");
    q.Link(65, 76, 65, 82);
    q.Transition(65, 82, "-F");
    q.Return(65, 88, 110, 60, 10);
    for (const char* s : {"-A", "-B", "-C", "-D", "-E", "-F"}) q.Switch(s);
}

// A branch that begins with a parallel of its own: step 0, -S, divergence bar; one branch runs
// by a line down to a second divergence bar with steps 1 and 2 standing on it, which stand on
// a convergence bar of their own joined by a line to the last bar; the other branch is step 3
// standing on the first bar. -Q under the last bar back to step 0. Switches -S, -Q.
inline void BuildNestedParallel(FamilyHarness& h) {
    Seq q{h};
    q.Step(60, 10, "0", true);
    q.Link(60, 22, 60, 28);
    q.Transition(60, 28, "-S");
    q.Bar(40, 34, 90);
    q.Link(50, 34, 50, 40);
    q.Bar(40, 40, 60);
    q.Step(40, 40, "1");
    q.Step(60, 40, "2");
    q.Bar(40, 52, 60);
    q.Link(50, 52, 50, 64);
    q.Step(80, 34, "3");
    q.Link(80, 46, 80, 64);
    q.Bar(40, 64, 90);
    q.Transition(65, 64, "-Q");
    q.Return(65, 70, 100, 60, 10);
    for (const char* s : {"-S", "-Q"}) q.Switch(s);
}

// ---- charts drawn with the palette's tools ----------------------------------------------

// The palette commands of the branch tools.
constexpr int kAndDivergenceTool = 33086, kAndConvergenceTool = 33093, kOrDivergenceTool = 33094,
              kOrConvergenceTool = 33095;

// Drags palette tool `command` from client point `from` to `to` and ends the tool with the
// right button, as the user does (in a window of its own where the view has none); answers the
// first slot it placed.
inline int DragTool(FamilyHarness& h, int command, CPoint from, CPoint to) {
    CZentorvikView& v = h.view;
    HeadlessWindow window;
    const bool own = v.Window() == nullptr;
    if (own) v.SetWindow(&window);
    const int first = v.m_nCount;
    EXPECT_TRUE(RunPaletteCommand(v, command));
    v.OnMouseMove(0, from);
    v.OnLButtonDown(MK_LBUTTON, from);
    v.OnMouseMove(MK_LBUTTON, to);
    v.OnLButtonUp(0, to);
    v.OnRButtonDown(0, CPoint{0, 0});
    if (own) v.SetWindow(nullptr);
    return first;
}

// The client point of model point (x, y) at the document's zoom.
inline CPoint ClientPoint(const FamilyHarness& h, int x, int y) {
    const double z = h.doc.m_dZoom;
    return CPoint{static_cast<int>(std::ceil(x * z)), static_cast<int>(std::ceil(y * z))};
}

// What a branch tool placed: the line or bar, the element at its middle and those near its
// left and right ends.
struct Branch {
    int line, middle, left, right;
};
inline Branch PlaceBranch(FamilyHarness& h, int command, CPoint from, CPoint to) {
    const int first = DragTool(h, command, from, to);
    EXPECT_EQ(h.view.m_nCount, first + 4) << "the tool placed " << h.view.m_nCount - first << " slots";
    return {first, first + 1, first + 2, first + 3};
}
// Dragged from model point (x1, y) to (x2, y).
inline Branch PlaceBranch(FamilyHarness& h, int command, int x1, int y, int x2) {
    return PlaceBranch(h, command, ClientPoint(h, x1, y), ClientPoint(h, x2, y));
}

// The parallel: initial step 0, -S1 over the divergence, steps 1 and 2 under it; -S2 and -S3
// lead to steps 3 and 4 over the convergence, "=1" under it back to step 0; push buttons -S1,
// -S2, -S3. The divergence and the convergence are the AND tools' (placed at the document's
// zoom) or drawn by hand with the plain bar in the columns of the tool's steps.
inline void BuildToolParallel(FamilyHarness& h, bool divergenceTool, bool convergenceTool) {
    CZentorvikView& v = h.view;
    auto X = [&v](int slot) { return v.m_nX[slot]; };
    auto Y = [&v](int slot) { return v.m_nY[slot]; };
    Seq q{h};
    int t1 = -1, s1 = -1, s2 = -1, t4 = -1, s3 = -1, s4 = -1;
    if (divergenceTool) {
        const Branch b = PlaceBranch(h, kAndDivergenceTool, 30, 55, 90);
        t1 = b.middle, s1 = b.left, s2 = b.right;
        // The transition stands on the bar, the steps hang from it.
        EXPECT_EQ(Y(t1) + 6, Y(b.line));
        EXPECT_EQ(Y(s1), Y(b.line));
        EXPECT_EQ(Y(s2), Y(b.line));
        v.m_strContent[t1] = "-S1";
    }
    if (convergenceTool) {
        const Branch b = PlaceBranch(h, kAndConvergenceTool, 30, 105, 90);
        t4 = b.middle, s3 = b.left, s4 = b.right;
        // The steps stand on the bar, the transition hangs from it.
        EXPECT_EQ(Y(s3) + 12, Y(b.line));
        EXPECT_EQ(Y(s4) + 12, Y(b.line));
        EXPECT_EQ(Y(t4), Y(b.line));
        v.m_strContent[t4] = "=1";
    }
    const int xl = X(divergenceTool ? s1 : s3), xr = X(divergenceTool ? s2 : s4), xm = xl + (xr - xl) / 2;
    if (!divergenceTool) {
        q.Bar(xl - 6, 60, xr + 6);
        t1 = q.Transition(xm, 54, "-S1");
        s1 = q.Step(xl, 60, "1");
        s2 = q.Step(xr, 60, "2");
    }
    if (!convergenceTool) {
        q.Bar(xl - 6, 120, xr + 6);
        t4 = q.Transition(xm, 120, "=1");
        s3 = q.Step(xl, 108, "3");
        s4 = q.Step(xr, 108, "4");
    }
    v.m_strName[s1] = "1";
    v.m_strName[s2] = "2";
    v.m_strName[s3] = "3";
    v.m_strName[s4] = "4";
    EXPECT_EQ(X(s3), xl);
    EXPECT_EQ(X(s4), xr);
    // Each branch: its step, its transition, a line down to the step over the convergence.
    const int top = Y(s1);
    for (const auto& [x, name, below] : {std::tuple{xl, "-S2", s3}, std::tuple{xr, "-S3", s4}}) {
        q.Link(x, top + 12, x, top + 18);
        q.Transition(x, top + 18, name);
        EXPECT_GT(Y(below), top + 24);
        q.Link(x, top + 24, x, Y(below));
    }
    // Step 0 over -S1, and the return line from under "=1".
    const int x0 = X(t1), y0 = Y(t1) - 12;
    q.Step(x0, y0, "0", true);
    q.Return(X(t4), Y(t4) + 6, 140, x0, y0);
    for (const char* s : {"-S1", "-S2", "-S3"}) q.Button(s);
}

// The choice: initial step 0, -S0, the OR divergence tool's step 1 over its line with -SA and
// -SB hanging from it; steps 2 and 3 under them, lines down to -SC and -SD standing on the OR
// convergence tool's line over its step 4; -SE under step 4 back to step 0. Push buttons -S0,
// -SA .. -SE.
inline void BuildToolChoice(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    auto X = [&v](int slot) { return v.m_nX[slot]; };
    auto Y = [&v](int slot) { return v.m_nY[slot]; };
    Seq q{h};
    const Branch div = PlaceBranch(h, kOrDivergenceTool, 30, 55, 90);
    const Branch conv = PlaceBranch(h, kOrConvergenceTool, 30, 105, 90);
    // The divergence's step stands on its line, its transitions hang from it; the
    // convergence's transitions stand on its line, its step hangs from it.
    const int line = Y(div.line);
    EXPECT_EQ(Y(div.middle) + 12, line);
    EXPECT_EQ(Y(div.left), line);
    EXPECT_EQ(Y(div.right), line);
    EXPECT_EQ(Y(conv.left) + 6, Y(conv.line));
    EXPECT_EQ(Y(conv.right) + 6, Y(conv.line));
    EXPECT_EQ(Y(conv.middle), Y(conv.line));
    EXPECT_EQ(X(div.left), X(conv.left));
    EXPECT_EQ(X(div.right), X(conv.right));
    EXPECT_GT(Y(conv.left), line + 18);
    v.m_strName[div.middle] = "1";
    v.m_strName[conv.middle] = "4";
    const char* names[] = {"-SA", "-SB", "-SC", "-SD"};
    const int transitions[] = {div.left, div.right, conv.left, conv.right};
    for (int k = 0; k < 4; ++k) v.m_strContent[transitions[k]] = names[k];
    for (const auto& [t, name] : {std::pair{div.left, "2"}, std::pair{div.right, "3"}}) {
        q.Step(X(t), line + 6, name);
        q.Link(X(t), line + 18, X(t), Y(conv.left));
    }
    const int x0 = X(div.middle), y0 = Y(div.middle) - 18;
    q.Step(x0, y0, "0", true);
    q.Transition(x0, y0 + 12, "-S0");
    const int s4 = conv.middle;
    q.Transition(X(s4), Y(s4) + 12, "-SE");
    q.Return(X(s4), Y(s4) + 18, 140, x0, y0);
    for (const char* s : {"-S0", "-SA", "-SB", "-SC", "-SD", "-SE"}) q.Button(s);
}

// Two sequences joined: initial steps 0 and 10, each over its transition (-A, -B) and a step
// (1, 11); steps 1 and 11 stand on a convergence bar, -T under it leads to step 2, "_-T" under
// that by a short line down to a divergence bar, and from each end of that bar a line runs up
// the side of the chart and across onto the top of step 0 (left) and of step 10 (right), or
// (`linesDown`) first a little way down, then round and up. `convergence` and `divergence` are
// the bars' types. Switches -A, -B, -T.
inline void BuildTwoStarts(FamilyHarness& h, bool linesDown, int convergence = kBar, int divergence = kBar) {
    Seq q{h};
    for (const auto& [x, first, second, receptivity] : {std::tuple{30, "0", "1", "-A"}, std::tuple{70, "10", "11", "-B"}}) {
        q.Step(x, 10, first, true);
        q.Link(x, 22, x, 28);
        q.Transition(x, 28, receptivity);
        q.Link(x, 34, x, 40);
        q.Step(x, 40, second);
    }
    h.Wire(20, 52, 80, 52, convergence);
    q.Transition(50, 52, "-T");
    q.Link(50, 58, 50, 64);
    q.Step(50, 64, "2");
    q.Link(50, 76, 50, 82);
    q.Transition(50, 82, "_-T");
    q.Link(50, 88, 50, 94);
    h.Wire(10, 94, 90, 94, divergence);
    for (const auto& [end, side, step] : {std::tuple{10, 4, 30}, std::tuple{90, 96, 70}}) {
        if (linesDown) {
            q.Link(end, 94, end, 100);
            q.Link(std::min(end, side), 100, std::max(end, side), 100);
            q.Link(side, 4, side, 100);
        } else {
            q.Link(end, 4, end, 94);
        }
        const int across = linesDown ? side : end;
        q.Link(std::min(across, step), 4, std::max(across, step), 4);
        q.Link(step, 4, step, 10);
    }
    for (const char* s : {"-A", "-B", "-T"}) q.Switch(s);
}

}  // namespace grafcettest
