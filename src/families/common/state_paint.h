// The start of a paint call that most families drawn in the colour of their state share.
#pragma once

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "model/view.h"
#include "platform/dc.h"

namespace fam {

// After BeginSymbol: the designation and function texts (DrawTexts), then, while simulating,
// the pen of the slot's state: red when m_nState is 1, grey otherwise. Answers the lookup
// tables when the call evaluates, else nullptr.
[[gnu::always_inline]] inline const FamilyIndex* BeginStatePaint(CZentorvikView& view, CDC& dc, double s, int x, int y,
                                                                 const FamilyTexts& texts) {
    DrawTexts(view, dc, s, x, y, texts);
    if (view.m_bSimulating == 1) view.m_crPen = view.m_nState[view.m_nCur] == 1 ? kRed : kGrey;
    return Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
}

}  // namespace fam
