/*
 * Paints a switch symbol from its SwitchDef and, where the paint evaluates, passes the poles
 * closed in the present state to ConductPoles. Terminals are sampled first, and the pictures come
 * last, chosen through PictureOf. In simulation m_nPrevState holds the state last drawn, so
 * unchanged pictures are not drawn again.
 */
#include "families/contacts/switching.h"

#include "families/common/family_index.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "model/view.h"

namespace contacts {

using namespace fam;

namespace {

void DrawPicture(CZentorvikView& view, CDC& dc, double s, int x, int y, const Picture& p) {
    DrawCommands(view, dc, s, x, y, p.a);
    DrawCommands(view, dc, s, x, y, p.b);
    DrawCommands(view, dc, s, x, y, p.c);
    DrawCommands(view, dc, s, x, y, p.d);
}

}  // namespace

// With TwoWay, state 2 shows picture 0; otherwise, with three pictures, state 2 shows picture 2
// and state 3 gives -1, no picture.
int PictureOf(const SwitchDef& def, int state) {
    const int n = static_cast<int>(def.pictures.size());
    if (def.positions == Positions::TwoWay) return state == 1 ? 1 : 0;
    return state >= 0 && state < n ? state : -1;
}

void PaintSwitch(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const SwitchDef& def) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, def.texts);
    const int cur = view.m_nCur;
    const bool simulating = view.m_bSimulating == 1;
    const int state = simulating ? view.m_nState[cur] : 0;
    // State 2 is red only with redFromOne.
    const bool red = def.redFromOne ? state >= 1 : state == 1;
    if (simulating) view.m_crPen = StatePen(red);
    DrawCommands(view, dc, s, x, y, def.marks);

    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    DrawAndSampleTerminals(view, dc, s, x, y, def.terminals, ix);
    if (ix) {
        Pole closed[4];
        std::size_t n = 0;
        for (const Path& p : def.paths)
            if (p.state == state && n < std::size(closed)) closed[n++] = p.pole;
        // Returning here leaves m_nPrevState untouched, so a later paint still sees the change of
        // state.
        if (!ConductPoles(view, *ix, std::span<const Pole>(closed, n))) return;
    }

    if (!simulating) {
        DrawPicture(view, dc, s, x, y, def.fixed);
        if (def.editShowsRest && !def.pictures.empty()) DrawPicture(view, dc, s, x, y, def.pictures[0]);
        return;
    }
    if (state == view.m_nPrevState[cur]) return;
    view.m_nPrevState[cur] = state;
    DrawPicture(view, dc, s, x, y, def.fixed);
    const int shown = PictureOf(def, state);
    view.m_crPen = kWhite;
    // The other pictures are whited out before the shown one is drawn, else the white would cut
    // strokes they share.
    for (int p = 0; p < static_cast<int>(def.pictures.size()); ++p)
        if (p != shown) DrawPicture(view, dc, s, x, y, def.pictures[static_cast<std::size_t>(p)]);
    if (shown < 0) return;
    view.m_crPen = StatePen(shown > 0 || def.restPictureRed);
    DrawPicture(view, dc, s, x, y, def.pictures[static_cast<std::size_t>(shown)]);
}

}  // namespace contacts
