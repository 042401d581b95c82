// The start of a paint call that most families drawn in the colour of their state share.
#pragma once

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "model/view.h"
#include "platform/dc.h"

namespace fam {

// The pen of a state: red for on, grey for off.
constexpr COLORREF StatePen(bool on) { return on ? kRed : kGrey; }
// The pen of the state of the slot being drawn: on while its m_nState is 1.
inline COLORREF StatePenOfSlot(const CZentorvikView& view) { return StatePen(view.m_nState[view.m_nCur] == 1); }

// After BeginSymbol: the designation and function texts (DrawTexts), then, while simulating,
// the pen of the slot's state (StatePenOfSlot). Answers the lookup tables when the call
// evaluates, else nullptr.
[[gnu::always_inline]] inline const FamilyIndex* BeginStatePaint(CZentorvikView& view, CDC& dc, double s, int x, int y,
                                                                 const FamilyTexts& texts) {
    DrawTexts(view, dc, s, x, y, texts);
    if (view.m_bSimulating == 1) view.m_crPen = StatePenOfSlot(view);
    return Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
}

}  // namespace fam
