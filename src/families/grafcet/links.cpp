// Input and output links: a branch that reaches an output link continues below the input link
// of the same name (chart.h). Drawn blue while active.
#include "families/common/family_index.h"
#include "families/grafcet/grafcet.h"
#include "families/grafcet/token.h"

namespace {

using namespace grafcet;

constexpr fam::TerminalDef kTerminal("NUME,+005,+000,", " ");
// Each triangle repeats its first point to close: the output's tip (0, 30) is the end of its line,
// the input's tip (0, -15) lies halfway along its line.
constexpr symbol::Command kOutputBody[] = {"LINE,+000,+000,+000,+030", "POLI,-008,+015,+008,+015,+000,+030,-008,+015"};
constexpr symbol::Command kInputBody[] = {"LINE,+000,-030,+000,+000", "POLI,-008,-030,+008,-030,+000,-015,-008,-030"};

void PaintLink(CZentorvikView& view, CDC& dc, double zoom, int x, int y, bool input) {
    const double s = fam::BeginSymbol(dc, zoom);
    const bool eval = fam::Evaluates(view);
    // The index is fetched only when evaluating; otherwise Terminal gets a null pointer.
    const FamilyIndex* fix = eval ? &FamilyIndex::Of(view) : nullptr;
    const int cur = view.m_nCur;
    DrawName(view, dc, s, x, y, "-004", input ? "-045" : "+033", '3', "1");
    Terminal(view, dc, s, x, y, 1, kTerminal, fix);
    // Chosen after the name and terminal and just before the body, so the state colours the body:
    // 1 gives blue, any other value grey. Without evaluation the pen stays as the calls above left
    // it.
    if (eval) view.m_crPen = view.m_nState[cur] == 1 ? fam::kBlue : fam::kGrey;
    fam::DrawCommands(view, dc, s, x, y, input ? std::span<const symbol::Command>(kInputBody)
                                               : std::span<const symbol::Command>(kOutputBody));
}

}  // namespace

void PaintGrafcetOutputLink(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintLink(view, dc, zoom, x, y, false);
}

void PaintGrafcetInputLink(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintLink(view, dc, zoom, x, y, true);
}
