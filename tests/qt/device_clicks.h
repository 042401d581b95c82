// The mouse on a device of a view, as a user operates it in a run.
#pragma once

#include <cmath>
#include <string>

#include "model/view.h"

namespace qttest {

// The left button going down (press) or up on the device named `name`, at the middle of its hit
// box, in a view drawn at `zoom`. False when the sheet holds no such device.
inline bool OperateDevice(CZentorvikView& view, double zoom, const std::string& name, bool press) {
    const int i = view.FindByName(name);
    if (i < 0) return false;
    const double mx = view.m_nX[i] + (view.m_nBoxX1[i] + 3 + view.m_nBoxX2[i] - 1) / 2.0;
    const double my = view.m_nY[i] + (view.m_nBoxY1[i] + 1 + view.m_nBoxY2[i] - 1) / 2.0;
    const CPoint pt{static_cast<int>(std::ceil(std::floor(mx) * zoom)), static_cast<int>(std::ceil(std::floor(my) * zoom))};
    if (press)
        view.OnLButtonDown(MK_LBUTTON, pt);
    else
        view.OnLButtonUp(0, pt);
    return true;
}

}  // namespace qttest
