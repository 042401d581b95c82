// The round panel button (8023): no contact and no terminal. A ring around a disc of its
// colour at rest; pressed, a full disc of its colour with a red rim. It acts on a circuit only
// through the namesakes that the mouse rule presses with it.
#include <string_view>

#include "families/common/family_frame.h"
#include "families/contacts/contacts.h"
#include "model/view.h"

namespace {

using namespace fam;

constexpr FamilyTexts kPanelTexts{"-S", {"-030", "-010", '2'}, {"-030", "+010", '2'}};
constexpr symbol::Command kRing = symbol::Literal("ELIP,-020,-020,+020,+020");
constexpr symbol::Command kDisc = symbol::Literal("ELIP,-015,-015,+015,+015");
constexpr COLORREF kYellow = RGB(255, 255, 0);

// The colour of a colour code; a code the dialog never writes shows green, the colour of a
// new button.
COLORREF CodeColour(std::string_view code) {
    if (code == "1") return kRed;
    if (code == "2") return kYellow;
    if (code == "3") return kBlue;
    if (code == "4") return kGrey;
    return kGreen;
}

// An ellipse filled with `fill`, the brush selected for this one command.
void Filled(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& c, COLORREF fill) {
    const CBrush old = dc.SelectBrush(CBrush::Solid(fill));
    Draw(view, dc, s, x, y, c);
    dc.SelectBrush(old);
}

}  // namespace

void PaintPushButtonPanel(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kPanelTexts);
    const int cur = view.m_nCur;
    if (view.m_bSimulating != 1) {
        // The preview has no slot of its own: it shows the colour of a new button.
        const COLORREF colour = view.m_bDrawPlaced == 1 ? CodeColour(view.m_strText3[cur]) : kGreen;
        view.m_crPen = kGrey;
        Draw(view, dc, s, x, y, kRing);
        Filled(view, dc, s, x, y, kDisc, colour);
        return;
    }
    const int state = view.m_nState[cur];
    if (state == view.m_nPrevState[cur]) return;
    view.m_nPrevState[cur] = state;
    const COLORREF colour = CodeColour(view.m_strText3[cur]);
    if (state == 1) {
        view.m_crPen = kRed;
        Filled(view, dc, s, x, y, kRing, colour);
    } else {
        view.m_crPen = kGrey;
        Filled(view, dc, s, x, y, kRing, kWhite);
        Filled(view, dc, s, x, y, kDisc, colour);
    }
}
