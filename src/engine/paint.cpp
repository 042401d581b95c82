#include "model/view.h"

void CZentorvikView::OnDraw(CDC&) {
    // A blank sheet: the paint routine draws nothing yet.
}
