// Small GRAFCET sequences for the tests and fixtures, built in code: steps, transitions with
// their receptivities, link lines, AND bars and input and output links, and the control
// switches their receptivities name (far from the sequence; their state is set by the test or
// by a click).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "../common/family_harness.h"

namespace grafcettest {

constexpr int kInitial = 10100, kStep = 10101, kTransition = 10102, kLink = 10106, kInputLink = 10107,
              kOutputLink = 10108, kMacro = 10111, kBar = 10112;
constexpr int kSwitch = 8008;
constexpr int kButton = 8000;  // a push button: actuated while held

struct Seq {
    FamilyHarness& h;
    int switches = 0;

    int Step(int x, int y, const char* number, bool initial = false) {
        const int s = h.Place(initial ? kInitial : kStep, x, y);
        h.view.m_strName[s] = number;
        return s;
    }
    int Transition(int x, int y, const char* receptivity) {
        const int t = h.Place(kTransition, x, y);
        h.view.m_strContent[t] = receptivity;
        return t;
    }
    int Link(int x1, int y1, int x2, int y2) { return h.Wire(x1, y1, x2, y2, kLink); }
    int Bar(int x1, int y, int x2) { return h.Wire(x1, y, x2, y, kBar); }
    int Jump(int type, int x, int y, const char* name) {
        const int j = h.Place(type, x, y);
        h.view.m_strName[j] = name;
        return j;
    }
    // A return line from (x, y) along the side x = side up to 6 units above the step at
    // (stepX, stepY), ending at its top.
    void Return(int x, int y, int side, int stepX, int stepY) {
        auto line = [this](int x1, int y1, int x2, int y2) {
            return x1 <= x2 && y1 <= y2 ? Link(x1, y1, x2, y2) : Link(x2, y2, x1, y1);
        };
        line(x, y, side, y);
        line(side, stepY - 6, side, y);
        line(stepX, stepY - 6, side, stepY - 6);
        line(stepX, stepY - 6, stepX, stepY);
    }
    // A control switch named `name`, open, out of the sequence's way.
    int Switch(const char* name) { return Operated(kSwitch, name); }
    // A push button named `name`, released, in the same column.
    int Button(const char* name) { return Operated(kButton, name); }
    int Operated(int type, const char* name) {
        const int sw = h.Place(type, 300, 20 + 30 * switches++);
        h.view.m_strName[sw] = name;
        return sw;
    }
};

// The three-step loop: initial step 0, step 1, step 2, transitions -S1, -S2, -S3, and a return
// line from the last transition round to the initial step's top.
struct Loop {
    int init, s1, s2, t1, t2, t3, l0, l1, l2, l3, l4;
    std::vector<int> back;
    int sw1, sw2, sw3;
};
inline Loop BuildLoop(FamilyHarness& h) {
    Seq q{h};
    Loop l{};
    l.init = q.Step(30, 10, "0", true);
    l.l0 = q.Link(30, 22, 30, 28);
    l.t1 = q.Transition(30, 28, "-S1");
    l.l1 = q.Link(30, 34, 30, 40);
    l.s1 = q.Step(30, 40, "1");
    l.l2 = q.Link(30, 52, 30, 58);
    l.t2 = q.Transition(30, 58, "-S2");
    l.l3 = q.Link(30, 64, 30, 70);
    l.s2 = q.Step(30, 70, "2");
    l.l4 = q.Link(30, 82, 30, 88);
    l.t3 = q.Transition(30, 88, "-S3");
    l.back = {q.Link(30, 94, 30, 100), q.Link(10, 100, 30, 100), q.Link(10, 4, 10, 100), q.Link(10, 4, 30, 4),
              q.Link(30, 4, 30, 10)};
    l.sw1 = q.Switch("-S1");
    l.sw2 = q.Switch("-S2");
    l.sw3 = q.Switch("-S3");
    return l;
}

// An OR choice: initial step 0 over a horizontal link line with transitions -SA and -SB on it,
// each leading to a step of its own.
struct Choice {
    int init, line, ta, tb, a, b, swa, swb;
};
inline Choice BuildChoice(FamilyHarness& h) {
    Seq q{h};
    Choice c{};
    c.init = q.Step(60, 10, "0", true);
    c.line = q.Link(50, 22, 70, 22);
    c.ta = q.Transition(50, 22, "-SA");
    c.tb = q.Transition(70, 22, "-SB");
    q.Link(50, 28, 50, 34);
    q.Link(70, 28, 70, 34);
    c.a = q.Step(50, 34, "1");
    c.b = q.Step(70, 34, "2");
    c.swa = q.Switch("-SA");
    c.swb = q.Switch("-SB");
    return c;
}

// An AND divergence and convergence: transition -S0 under the initial step marks a bar on
// which steps 1 and 2 stand; they lead through -SA and -SB to steps 3 and 4, which sit on a
// second bar; the always-true transition under that bar leads to step 5.
struct Parallel {
    int init, t0, top, a, b, ta, tb, c, d, bottom, tc, e, sw0, swa, swb;
};
inline Parallel BuildParallel(FamilyHarness& h) {
    Seq q{h};
    Parallel p{};
    p.init = q.Step(60, 10, "0", true);
    q.Link(60, 22, 60, 28);
    p.t0 = q.Transition(60, 28, "-S0");
    p.top = q.Bar(40, 34, 80);
    p.a = q.Step(50, 34, "1");
    p.b = q.Step(70, 34, "2");
    q.Link(50, 46, 50, 52);
    q.Link(70, 46, 70, 52);
    p.ta = q.Transition(50, 52, "-SA");
    p.tb = q.Transition(70, 52, "-SB");
    p.c = q.Step(50, 58, "3");
    p.d = q.Step(70, 58, "4");
    p.bottom = q.Bar(40, 70, 80);
    p.tc = q.Transition(60, 70, "=1");
    q.Link(60, 76, 60, 82);
    p.e = q.Step(60, 82, "5");
    p.sw0 = q.Switch("-S0");
    p.swa = q.Switch("-SA");
    p.swb = q.Switch("-SB");
    return p;
}

// A jump: the branch under transition -S1 ends at output link "7"; input link "7" stands
// elsewhere right above step 2.
struct Jump {
    int init, t1, above, out, in, s2, sw1;
};
inline Jump BuildJump(FamilyHarness& h) {
    Seq q{h};
    Jump j{};
    j.init = q.Step(30, 10, "0", true);
    q.Link(30, 22, 30, 28);
    j.t1 = q.Transition(30, 28, "-S1");
    j.above = q.Link(30, 34, 30, 40);
    j.out = q.Jump(kOutputLink, 30, 40, "7");
    j.in = q.Jump(kInputLink, 100, 10, "7");
    j.s2 = q.Step(100, 10, "2");
    j.sw1 = q.Switch("-S1");
    return j;
}

// The sequences above closed into loops, for runs of several rounds. Each leaves its last
// step through one more transition onto a return line that ends at the initial step's top.
//
// The OR choice: step 1 leaves through -SC, step 2 through -SD; both lines meet the return
// line.
inline void BuildChoiceLoop(FamilyHarness& h) {
    Seq q{h};
    BuildChoice(h);
    q.switches = 2;
    q.Link(50, 46, 50, 52);
    q.Transition(50, 52, "-SC");
    q.Link(70, 46, 70, 52);
    q.Transition(70, 52, "-SD");
    q.Link(50, 58, 50, 64);
    q.Link(70, 58, 70, 64);
    q.Link(50, 64, 70, 64);
    q.Return(70, 64, 90, 60, 10);
    q.Switch("-SC");
    q.Switch("-SD");
}
// The AND divergence and convergence: step 5 leaves through -S5.
inline void BuildParallelLoop(FamilyHarness& h) {
    Seq q{h};
    BuildParallel(h);
    q.switches = 3;
    q.Link(60, 94, 60, 100);
    q.Transition(60, 100, "-S5");
    q.Link(60, 106, 60, 112);
    q.Return(60, 112, 100, 60, 10);
    q.Switch("-S5");
}
// The jump: step 2 leaves through -S2 onto output link "8", whose input link stands right
// above the initial step.
inline void BuildJumpLoop(FamilyHarness& h) {
    Seq q{h};
    BuildJump(h);
    q.switches = 1;
    q.Link(100, 22, 100, 28);
    q.Transition(100, 28, "-S2");
    q.Link(100, 34, 100, 40);
    q.Jump(kOutputLink, 100, 40, "8");
    q.Jump(kInputLink, 30, 10, "8");
    q.Switch("-S2");
}

// The receptivity of every transition that reads `from` now reads `to`.
inline void SetReceptivity(FamilyHarness& h, const char* from, const char* to) {
    for (int i = 0; i < h.view.m_nCount; ++i)
        if (h.view.m_nType[i] == kTransition && h.view.m_strContent[i] == from) h.view.m_strContent[i] = to;
}

// The active steps and initial steps, by name in ascending order.
inline std::string ActiveSteps(const FamilyHarness& h) {
    std::string s;
    for (int i = 0; i < h.view.m_nCount; ++i)
        if ((h.view.m_nType[i] == kInitial || h.view.m_nType[i] == kStep) && h.view.m_bDeleted[i] == 0 &&
            h.view.m_nState[i] == 1)
            s += h.view.m_strName[i];
    std::sort(s.begin(), s.end());
    return s;
}

}  // namespace grafcettest
