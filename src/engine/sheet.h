// Helpers shared by the sheet frame and the title block.
#pragma once

#include "platform/dc.h"

class CZentorvikDoc;

// Screen resolution that point fonts are converted with.
constexpr int kScreenDpi = 96;

// Rounds a * b / c to the nearest integer, halves away from zero; c must not be 0.
constexpr int MulDivRound(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    const bool negative = (p < 0) != (c < 0);
    const long long ap = p < 0 ? -p : p;
    const long long ac = c < 0 ? -static_cast<long long>(c) : c;
    const long long q = (ap + ac / 2) / ac;
    return static_cast<int>(negative ? -q : q);
}

// An Arial font of the given size in tenths of a point, converted with the screen's
// resolution: the height is a character height (negative), as point fonts are made.
CFontSpec ArialPointFont(int tenthsOfPoint);

// Colour of the frame, the zone marks and the title block: dark green, black when printing
// without colour.
constexpr COLORREF kSheetGreen = RGB(0, 128, 0);
constexpr COLORREF kGridGrey = RGB(192, 192, 192);
constexpr COLORREF SheetInk(int printing, int colorPrint) {
    return (printing == 1 && colorPrint == 0) ? RGB(0, 0, 0) : kSheetGreen;
}

// Where the sheet of `doc` draws, in model units (rectangles with their edges included): the
// frame's band from its outer line to its inner one, which holds the zone marks and the
// references, and the title block. `frame` and `titleBlock` are false where it draws none;
// false altogether for a format it does not know.
struct SheetLines {
    bool frame = false;
    CRect outer, inner;
    bool titleBlock = false;
    CRect block;
};
bool SheetLinesOf(const CZentorvikDoc& doc, SheetLines& lines);
