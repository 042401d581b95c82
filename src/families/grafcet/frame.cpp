/*
 * Draws the name and a terminal of a GRAFCET element for its painter, the terminal call returning
 * the point it reads from the pin globals straight after the draw.
 */
#include "families/common/terminals.h"
#include "families/grafcet/token.h"
#include "model/globals.h"

namespace grafcet {

Point Terminal(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const fam::TerminalDef& t,
               const FamilyIndex* fix) {
    fam::DrawTerminal(view, dc, s, x, y, k, t, fix);
    return {g_nPinModelX, g_nPinModelY};
}

void DrawName(CZentorvikView& view, CDC& dc, double s, int x, int y, std::string_view fx, std::string_view fy,
              char align, std::string_view ghost) {
    if (dc.DrawsNothing()) {
        symbol::Discard(view);
        return;
    }
    std::string_view text = ghost;
    // A placed slot whose name flag is not 1 yields an empty text, which still goes to Draw; the
    // ghost text serves only elements not placed.
    if (view.m_bDrawPlaced == 1) {
        const int cur = view.m_nCur;
        text = view.m_bShowName[cur] == 1 ? std::string_view(view.m_strName[cur]) : std::string_view();
    }
    symbol::Draw(view, dc, symbol::TextCommandOf(fx, fy, align, text), s, x, y);
}

}  // namespace grafcet
