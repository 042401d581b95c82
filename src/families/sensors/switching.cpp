/*
 * Evaluates and draws the switching sensors and receivers from the state held in the view's arrays
 * for the current slot, m_nCur. The electrical step reads that state through its switching
 * argument and either joins two terminals or puts a letter on the output wire. The drawing steps
 * share m_crPen: the body fill leaves it in the state's colour, and the blade is drawn with it at
 * rest.
 */
#include "engine/conduction.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "families/sensors/sensors.h"
#include "model/view.h"

namespace sensors {

using namespace fam;

bool Switch(CZentorvikView& view, const FamilyIndex& ix, Wiring wiring, bool switching, unsigned touched) {
    if (wiring == Wiring::TwoWire) {
        static constexpr Pole kPath[] = {{1, 2}};
        return ConductPoles(view, ix, switching ? std::span<const Pole>(kPath) : std::span<const Pole>{});
    }
    if (!switching) return true;
    const int cur = view.m_nCur;
    if (view.m_szTerm1[cur][0] != '+' || view.m_szTerm2[cur][0] != '-') return true;
    // Bit 3 stands for terminal 3: unless it was sampled in this call, the slot in m_nNet3 may be
    // out of date.
    if ((touched & (1u << 3)) == 0) return true;
    const int wire = view.m_nNet3[cur];
    if (wire < 0 || wire >= view.ScanCount()) return true;
    // The output drives its wire like a source: a different live letter there is a clash.
    const char out = wiring == Wiring::Pnp ? '+' : '-';
    const char held = view.m_szPotential[wire][0];
    view.CheckPotentialConflict(held, out);
    // The conflict check can end the run, so the flag is read again before the wire's letter is
    // overwritten.
    if (view.m_bSimulating != 1) return false;
    view.m_szPotential[wire][0] = out;
    // As a source's, the letter reaches the wire's whole run and the closed paths behind it.
    return held == out || conduction::Settle(view, wire);
}

void FillBody(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& body, int state) {
    view.m_crPen = state == 1 ? kLightGrey : kWhite;
    Draw(view, dc, s, x, y, body);
    view.m_crPen = StatePen(state == 1);
}

bool RedrawOnChange(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& body) {
    if (view.m_bSimulating != 1) return true;
    const int cur = view.m_nCur;
    const int state = view.m_nState[cur];
    // Recording the state makes a second call for the same change answer false, so one call must
    // serve the whole redraw.
    if (state == view.m_nPrevState[cur]) return false;
    view.m_nPrevState[cur] = state;
    FillBody(view, dc, s, x, y, body, state);
    return true;
}

void DrawBlade(CZentorvikView& view, CDC& dc, double s, int x, int y, std::span<const symbol::Command> open,
               std::span<const symbol::Command> closed, bool nc) {
    const std::span<const symbol::Command> rest = nc ? closed : open;
    if (view.m_bSimulating != 1 || view.m_nState[view.m_nCur] != 1) {
        DrawCommands(view, dc, s, x, y, rest);
        return;
    }
    const COLORREF pen = view.m_crPen;
    // Light grey matches the fill for state 1, so the rest blade vanishes into the body; with nc
    // the closed blade is erased and the open one drawn red.
    view.m_crPen = kLightGrey;
    DrawCommands(view, dc, s, x, y, rest);
    view.m_crPen = kRed;
    DrawCommands(view, dc, s, x, y, nc ? open : closed);
    view.m_crPen = pen;
}

}  // namespace sensors
