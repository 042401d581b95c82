// Steps, initial steps and macro steps: drawn blue while active (a macro step from its
// activation until the transition under it clears), grey otherwise. Their activity is the
// charts' marking (chart.h).
#include "families/common/family_index.h"
#include "families/grafcet/grafcet.h"
#include "families/grafcet/token.h"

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
    const int cur = view.m_nCur;
    Terminal(view, dc, s, x, y, 1, kTop, fix);
    Terminal(view, dc, s, x, y, 2, kBottom, fix);
    Terminal(view, dc, s, x, y, 3, kAction, fix);

    if (eval) view.m_crPen = view.m_nState[cur] == 1 ? fam::kBlue : fam::kGrey;
    DrawStepBody(view, dc, s, x, y, initial, false);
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
    const int cur = view.m_nCur;
    Terminal(view, dc, s, x, y, 1, kTop, fix);
    Terminal(view, dc, s, x, y, 2, kMacroBottom, fix);

    if (eval) view.m_crPen = view.m_nState[cur] >= 1 ? fam::kBlue : fam::kGrey;
    DrawStepBody(view, dc, s, x, y, false, true);
}
