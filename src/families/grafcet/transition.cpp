// The transition: its mark, its name and function texts, and its receptivity beside the mark.
// It clears by the charts' evolution (chart.h), which also keeps its state (1 while a token waits
// above it) and its value (1 while a token waits at it that no line or bar shows: then the
// transition is drawn blue).
#include <string>

#include "engine/sheet.h"
#include "families/common/family_index.h"
#include "families/grafcet/grafcet.h"
#include "families/grafcet/receptivity.h"
#include "families/grafcet/token.h"
#include "model/doc.h"
#include "platform/saturate.h"

namespace {

using namespace grafcet;

constexpr fam::TerminalDef kTop("NUME,+005,+000,", " ");
constexpr fam::TerminalDef kBottom("NUME,+005,+015,", " ");
constexpr symbol::Command kMark[] = {"LINE,+000,+000,+000,+030", "LINE,-005,+015,+005,+015"};

// The receptivity beside the mark: the text with AND shown as '*', and above it a line of
// underscores over every negated operand.
void DrawReceptivity(CZentorvikView& view, CDC& dc, double zoom) {
    if (dc.DrawsNothing()) return;
    const CZentorvikDoc* doc = view.GetDocument();
    if (!doc) return;
    const int cur = view.m_nCur;
    const std::string& content = view.m_strContent[cur];
    std::string shown, bar;
    bool negated = false;
    for (char c : content) {
        if (c == '_') {
            negated = true;
            continue;
        }
        if (c == ' ') negated = false;
        shown += c == kAndByte ? '*' : c;
        bar += negated ? '_' : ' ';
    }
    CFontSpec font = ArialPointFont(static_cast<int>(25 * zoom));
    font.face = "Courier New";
    const CFontSpec old = dc.SelectFont(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SetTextColor(view.m_crPen);
    const int tx = SatAdd(SaturateInt((view.m_nX[cur] + 3.0) * zoom), doc->m_nOffsetX);
    dc.TextOut(tx, SatAdd(SaturateInt((view.m_nY[cur] - 3.0) * zoom), doc->m_nOffsetY), bar);
    dc.TextOut(tx, SatAdd(SaturateInt((view.m_nY[cur] + 1.0) * zoom), doc->m_nOffsetY), shown);
    dc.SelectFont(old);
}

}  // namespace

void PaintGrafcetTransition(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = fam::BeginSymbol(dc, zoom);
    const bool eval = fam::Evaluates(view);
    const FamilyIndex* fix = eval ? &FamilyIndex::Of(view) : nullptr;
    const int cur = view.m_nCur;
    Terminal(view, dc, s, x, y, 1, kTop, fix);
    Terminal(view, dc, s, x, y, 2, kBottom, fix);

    if (eval && view.m_nValue[cur] == 1) view.m_crPen = fam::kBlue;
    if (!dc.DrawsNothing()) {
        fam::DrawCommands(view, dc, s, x, y, kMark);
        const bool placed = view.m_bDrawPlaced == 1;
        const std::string_view name = placed && view.m_bShowName[cur] == 1 ? std::string_view(view.m_strName[cur]) : "";
        const std::string_view function =
            placed && view.m_bShowFunction[cur] == 1 ? std::string_view(view.m_strFunction[cur]) : "";
        symbol::Draw(view, dc, symbol::TextCommandOf("+015", "-010", '0', name), s, x, y);
        symbol::Draw(view, dc, symbol::TextCommandOf("+015", "+027", '0', function), s, x, y);
        DrawReceptivity(view, dc, zoom);
    } else {
        // The mark holds lines only: all it and the texts leave is the command pen width.
        symbol::Discard(view);
    }
}
