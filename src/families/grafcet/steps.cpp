// Steps, initial steps and macro steps: an active step writes the token into the link lines
// under it, and a step becomes active when the token reaches its top.
#include <climits>

#include "families/common/family_index.h"
#include "families/grafcet/grafcet.h"
#include "families/grafcet/pace.h"
#include "families/grafcet/token.h"
#include "model/doc.h"
#include "model/globals.h"
#include "platform/saturate.h"

namespace {

using namespace grafcet;

constexpr fam::TerminalDef kTop("NUME,+005,+000,", " ");
constexpr fam::TerminalDef kBottom("NUME,+005,+045,", " ");
constexpr fam::TerminalDef kAction("NUME,+050,+015,", " ");
constexpr fam::TerminalDef kMacroBottom("NUME,+005,+075,", " ");

constexpr symbol::Command kStepBody[] = {
    "LINE,+000,+000,+000,+015", "LINE,+000,+045,+000,+060", "LINE,+015,+030,+045,+030",
    "LINE,-015,+015,+015,+015", "LINE,+015,+015,+015,+045", "LINE,-015,+045,+015,+045",
    "LINE,-015,+045,-015,+015",
};
constexpr symbol::Command kInnerSquare[] = {
    "LINE,-010,+020,+010,+020", "LINE,+010,+020,+010,+040", "LINE,-010,+040,+010,+040",
    "LINE,-010,+040,-010,+020",
};
constexpr symbol::Command kMacroBody[] = {
    "LINE,+000,+000,+000,+015", "LINE,+000,+075,+000,+090", "LINE,-030,+015,+030,+015",
    "LINE,+030,+015,+030,+075", "LINE,-030,+075,+030,+075", "LINE,-030,+075,-030,+015",
    "LINE,-030,+025,+030,+025", "LINE,-030,+065,+030,+065",
};

// Top of a step: the token at the end of a link line is taken from the whole net; a bar or a
// line running through the top activates the step and keeps its token.
void TopRules(CZentorvikView& v, const SequenceIndex& ix, int cur, const PointInfo& p) {
    for (int L : p.linkEnds) {
        if (!CarriesToken(v, L)) continue;
        v.m_nState[cur] = 1;
        SetToken(v, L, false);
        v.m_nState[L] = 0;
        SpreadNet(v, ix, L, true);
    }
    for (int b : p.barsAcross)
        if (CarriesToken(v, b)) v.m_nState[cur] = 1;
    for (int L : p.linksAcross)
        if (CarriesToken(v, L)) v.m_nState[cur] = 1;
}

// Bottom of a step: an active step writes the token into what lies under it, unless it
// stands on an AND convergence, whose bar the wire pass marks.
void BottomRules(CZentorvikView& v, const SequenceIndex& ix, int cur, const PointInfo& q) {
    bool convergent = false;
    for (int b : q.barsAcross) {
        for (const BarInput& n : ix.BarInputs(b)) {
            convergent = true;
            if (!n.step) continue;
            for (int w : ix.BarBelow(b))
                if (v.m_nX[w] == v.m_nX[n.slot] && v.m_nValue[b] == n.slot && v.m_nState[n.slot] == 1 &&
                    v.m_nState[w] == n.slot)
                    v.m_nState[n.slot] = 0;
        }
    }
    if (convergent) return;
    for (int L : q.linksAcross) {
        if (v.m_nState[cur] != 1) continue;
        SetToken(v, L, true);
        v.m_nState[L] = cur;
        SpreadNet(v, ix, L, false);
    }
    for (int L : q.linkEnds) {
        if (v.m_nState[cur] != 1) continue;
        SetToken(v, L, true);
        v.m_nState[L] = cur;
        // A line that leads into an AND bar keeps the token to itself: the bar counts it.
        if (ix.NetBars(L).empty()) SpreadNet(v, ix, L, true);
    }
    for (int o : q.outputLinksAtOrigin) {
        if (v.m_nState[cur] != 1) continue;
        v.m_nState[o] = 1;
        v.m_nState[cur] = 0;
    }
}

// The body and the number of a step, an initial step (`initial`) or a macro step (`macro`).
void DrawStepBody(CZentorvikView& view, CDC& dc, double s, int x, int y, bool initial, bool macro) {
    // The bodies hold lines and a text only: on a context that draws nothing all they leave is
    // the command pen width.
    if (dc.DrawsNothing()) {
        symbol::Discard(view);
        return;
    }
    if (macro) {
        fam::DrawCommands(view, dc, s, x, y, kMacroBody);
        DrawName(view, dc, s, x, y, "-006", "+038", '3', "M");
        return;
    }
    fam::DrawCommands(view, dc, s, x, y, kStepBody);
    if (initial) fam::DrawCommands(view, dc, s, x, y, kInnerSquare);
    DrawName(view, dc, s, x, y, "-006", "+023", '3', initial ? "0" : "1");
}

void PaintStepOf(CZentorvikView& view, CDC& dc, double zoom, int x, int y, bool initial) {
    const double s = fam::BeginSymbol(dc, zoom);
    const bool eval = fam::Evaluates(view);
    const FamilyIndex* fix = eval ? &FamilyIndex::Of(view) : nullptr;
    SequenceIndex* ix = eval ? &SequenceIndex::Of(view) : nullptr;
    const int cur = view.m_nCur;
    // An initial step applies its rules only in the last pass of a tick.
    const bool rules = ix && (!initial || g_nPass == 7);
    if (ix) StepCalled(view, cur);
    const Point top = Terminal(view, dc, s, x, y, 1, kTop, fix);
    if (rules) TopRules(view, *ix, cur, ix->At(cur, 0, top.x, top.y));
    const Point bottom = Terminal(view, dc, s, x, y, 2, kBottom, fix);
    if (rules) BottomRules(view, *ix, cur, ix->At(cur, 1, bottom.x, bottom.y));
    if (ix && g_nPass == 7) StepShown(view, cur);
    Terminal(view, dc, s, x, y, 3, kAction, fix);

    if (eval) view.m_crPen = view.m_nState[cur] == 1 ? fam::kBlue : fam::kGrey;
    DrawStepBody(view, dc, s, x, y, initial, false);
}

// A model row `d` units below y, or nothing when that leaves the coordinates a sheet holds.
bool Shifted(int y, int d, int& out) {
    const long long r = static_cast<long long>(y) + d;
    if (r < INT_MIN || r > INT_MAX) return false;
    out = static_cast<int>(r);
    return true;
}

// The expansion of a macro step: its entry step starts when the macro step is activated, and
// its exit step, once reached, ends it. A macro step's m_nState is 0 idle, 1 activated, 2 its
// expansion running, 3 finished and handed on; its m_nValue is 1 once the exit step has been
// reached (a member of its own, so that an erase during a run, which marks every drawn state
// m_nPrevState as unknown, does not lose it).
int ExpansionRules(CZentorvikView& v, const SequenceIndex& ix, int cur) {
    auto transitionAt = [&](int x, int y, int d) {
        int r = 0;
        return Shifted(y, d, r) && ix.TransitionOrigin(x, r);
    };
    auto linkFrom = [&](int x, int y, int d) {
        int r = 0;
        return Shifted(y, d, r) && ix.LinkFirstPoint(x, r);
    };
    for (int s : ix.Expansion(cur)) {
        if (v.m_nState[cur] != 1) break;
        const int sx = v.m_nX[s], sy = v.m_nY[s];
        const bool above = transitionAt(sx, sy, -kStepHeight);
        const bool below = transitionAt(sx, sy, kMacroHeight) || linkFrom(sx, sy, kMacroHeight);
        if (!above && below) {
            v.m_nState[s] = 1;
            v.m_nState[cur] = 2;
        }
    }
    int left = -1;
    if (v.m_nState[cur] != 2) return left;
    for (int s : ix.Expansion(cur)) {
        const int sx = v.m_nX[s], sy = v.m_nY[s];
        const bool fed = transitionAt(sx, sy, -kStepHeight) || linkFrom(sx, sy, -kStepHeight);
        const bool onward = transitionAt(sx, sy, kMacroHeight);
        if (fed && !onward && v.m_nState[s] == 1) {
            v.m_nState[s] = 0;
            v.m_nValue[cur] = 1;
            left = s;
        }
    }
    return left;
}

// Answers the exit step the expansion rules left, or -1.
int MacroRules(CZentorvikView& v, SequenceIndex& ix, int cur, const PointInfo& q) {
    for (int L : q.linkEnds) {
        if (v.m_nValue[cur] != 1 && v.m_nState[cur] < 3) continue;
        SetToken(v, L, true);
        v.m_nState[L] = cur;
        v.m_nValue[cur] = 0;
        v.m_nState[cur] = 3;
        SpreadNet(v, ix, L, false);
    }
    for (int t : q.transitionEnds) {
        (void)t;
        if (v.m_nValue[cur] == 1 || v.m_nState[cur] >= 3) v.m_nState[cur] = 3;
    }
    return ExpansionRules(v, ix, cur);
}

}  // namespace

void PaintGrafcetInitialStep(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintStepOf(view, dc, zoom, x, y, true);
}

void PaintGrafcetStep(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintStepOf(view, dc, zoom, x, y, false);
}

void PaintGrafcetMacroStep(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = fam::BeginSymbol(dc, zoom);
    const bool eval = fam::Evaluates(view);
    const FamilyIndex* fix = eval ? &FamilyIndex::Of(view) : nullptr;
    SequenceIndex* ix = eval ? &SequenceIndex::Of(view) : nullptr;
    const int cur = view.m_nCur;
    const Point top = Terminal(view, dc, s, x, y, 1, kTop, fix);
    if (ix)
        for (int L : ix->At(cur, 0, top.x, top.y).linkEnds)
            if (CarriesToken(view, L)) view.m_nState[cur] = 1;
    const Point bottom = Terminal(view, dc, s, x, y, 2, kMacroBottom, fix);
    const int left = ix ? MacroRules(view, *ix, cur, ix->At(cur, 1, bottom.x, bottom.y)) : -1;

    if (eval) view.m_crPen = view.m_nState[cur] >= 1 ? fam::kBlue : fam::kGrey;
    DrawStepBody(view, dc, s, x, y, false, true);
    if (left >= 0 && left < cur && g_nPass == 7) RedrawStep(view, dc, zoom, left);
}

void grafcet::RedrawStep(CZentorvikView& view, CDC& dc, double zoom, int step) {
    const CZentorvikDoc* doc = view.GetDocument();
    if (dc.DrawsNothing() || !doc || !IsLive(view, step)) return;
    const int type = view.m_nType[step];
    if (type != kInitialStep && type != kStep && type != kMacroStep) return;
    const int cur = view.m_nCur;
    const COLORREF pen = view.m_crPen;
    view.m_nCur = step;
    const double s = fam::BeginSymbol(dc, zoom);
    const bool active = type == kMacroStep ? view.m_nState[step] >= 1 : view.m_nState[step] == 1;
    view.m_crPen = active ? fam::kBlue : fam::kGrey;
    DrawStepBody(view, dc, s, ScaleTrunc(view.m_nX[step], zoom) + doc->m_nOffsetX,
                 ScaleTrunc(view.m_nY[step], zoom) + doc->m_nOffsetY, type == kInitialStep, type == kMacroStep);
    view.m_crPen = pen;
    view.m_nCur = cur;
}
