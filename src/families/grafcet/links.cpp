// Input and output links: a branch that reaches an output link continues below the input link
// of the same name.
#include "families/common/family_index.h"
#include "families/grafcet/grafcet.h"
#include "families/grafcet/token.h"

namespace {

using namespace grafcet;

constexpr fam::TerminalDef kTerminal("NUME,+005,+000,", " ");
constexpr symbol::Command kOutputBody[] = {"LINE,+000,+000,+000,+030", "POLI,-008,+015,+008,+015,+000,+030,-008,+015"};
constexpr symbol::Command kInputBody[] = {"LINE,+000,-030,+000,+000", "POLI,-008,-030,+008,-030,+000,-015,-008,-030"};

// Output link `o` hands its activity on: it becomes inactive and the token on the link lines
// ending at its terminal is taken away with their nets.
void HandOn(CZentorvikView& v, SequenceIndex& ix, int o) {
    v.m_nState[o] = 0;
    const PointInfo& p = ix.At(o, 2, v.m_nX[o], v.m_nY[o]);
    for (int L : p.linkEnds) {
        if (!CarriesToken(v, L)) continue;
        SetToken(v, L, false);
        v.m_nState[L] = 0;
        SpreadNet(v, ix, L, true);
    }
}

void InputRules(CZentorvikView& v, SequenceIndex& ix, int cur, const PointInfo& p) {
    for (int s : p.stepsAtOrigin)
        for (int o : ix.OutputLinksNamed(cur)) {
            if (v.m_nState[o] != 1) continue;
            v.m_nState[s] = 1;
            v.m_nState[cur] = 0;
            HandOn(v, ix, o);
        }
    for (int L : p.linkEnds)
        for (int o : ix.OutputLinksNamed(cur)) {
            if (v.m_nState[o] != 1) continue;
            HandOn(v, ix, o);
            SetToken(v, L, true);
            v.m_nState[L] = cur;
            // The rest of the net takes the origin now and the letter from the wire pass.
            SpreadNet(v, ix, L, false);
        }
}

void PaintLink(CZentorvikView& view, CDC& dc, double zoom, int x, int y, bool input) {
    const double s = fam::BeginSymbol(dc, zoom);
    const bool eval = fam::Evaluates(view);
    const FamilyIndex* fix = eval ? &FamilyIndex::Of(view) : nullptr;
    SequenceIndex* ix = eval ? &SequenceIndex::Of(view) : nullptr;
    const int cur = view.m_nCur;
    DrawName(view, dc, s, x, y, "-004", input ? "-045" : "+033", '3', "1");
    const Point p = Terminal(view, dc, s, x, y, 1, kTerminal, fix);
    if (ix) {
        const PointInfo& at = ix->At(cur, 0, p.x, p.y);
        if (input) {
            InputRules(view, *ix, cur, at);
        } else {
            for (int L : at.linkEnds)
                if (CarriesToken(view, L)) view.m_nState[cur] = 1;
        }
        view.m_crPen = view.m_nState[cur] == 1 ? fam::kBlue : fam::kGrey;
    }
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
