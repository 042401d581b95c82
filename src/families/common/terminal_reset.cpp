/*
 * Puts one slot's terminal members back to their unconnected state.
 */
#include "families/common/terminal_reset.h"

#include "engine/simulation.h"
#include "model/view.h"

namespace fam {

void ResetTerminals(CZentorvikView& view, int slot) {
    SetLetter(view.m_szTerm9[slot], POT_NONE);
    // Net takes terminal numbers, which start at 1.
    for (int k = 1; k <= 9; ++k) view.Net(k)[slot] = kNoWire;
}

}  // namespace fam
