// The corners a drawing line (type CT_LINE) joins. The line keeps its box as its two points,
// (x, y) the top-left corner and (x2, y2) the bottom-right one, and in m_nNet1 a direction
// code that names the corner it is drawn from and the one it is drawn to: 1 and 3 the falling
// diagonal, 2 and 4 the rising one. The paint draws it and the pick finds it by this one rule.
#pragma once

#include "platform/dc.h"

// The ends of a drawing line with direction code `code` in the box (x, y)-(x2, y2): from, the
// point it is drawn from, and to. False, leaving them as they were, for a code other than 1..4
// (such a line draws nothing).
inline bool DrawingLineEnds(int code, int x, int y, int x2, int y2, CPoint& from, CPoint& to) {
    switch (code) {
    case 1: from = {x, y}, to = {x2, y2}; return true;     // top-left to bottom-right
    case 2: from = {x, y2}, to = {x2, y}; return true;     // bottom-left to top-right
    case 3: from = {x2, y2}, to = {x, y}; return true;     // bottom-right to top-left
    case 4: from = {x2, y}, to = {x, y2}; return true;     // top-right to bottom-left
    default: return false;
    }
}
