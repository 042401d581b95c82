// Which element a double click means when the boxes of several hold the pointer.
#pragma once

#include "platform/dc.h"

class CZentorvikView;

// The element drawn under the pointer at device point `point` (scroll position included) and
// zoom z, or -1 when the pointer reaches none.
//
// The pointer reaches a symbol whose pick box holds the pointer or the point the grid snaps it
// to; a line (drawing line, wire, hose, GRAFCET line or bar) where a line it draws lights a
// pixel of the grid cell the pointer lies in (the pixels a pen one pixel wide lights, and the
// far end of a wider solid one), not where it only grazes the cell's corner nor elsewhere in
// the box of its two points; and a shape, text or picture whose two points' box meets that
// cell. The snapped point reaches a line only where it lies on the grid, which at a zoom with
// a fraction may be nowhere.
//
// A symbol's box holds room for its texts beside it, so a larger box may reach over a
// smaller symbol (the branch tools of GRAFCET place a transition's mark in the box of the
// step beside it, and a step under a bar in the box of the transition above it). Among the
// symbols reached, the one drawn from the point nearest the pointer stands for them (then
// the smaller box); it and the two-point elements reached count by the size of their box, a
// line's none, the smallest winning, so that a line or a text on a symbol, or a symbol inside
// a frame or on a picture, is the one opened. Where that leaves a tie, the highest slot wins,
// as the press's pick does.
int ElementDrawnAt(const CZentorvikView& view, CPoint point, double z);
