// The sheet under a schematic: frame, zone marks, grid dots and the title block's place.
#include "engine/sheet.h"

#include <string>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/saturate.h"

CFontSpec ArialPointFont(int tenthsOfPoint) {
    CFontSpec f;
    const int h = MulDivRound(kScreenDpi, tenthsOfPoint, 720);
    f.height = -(h < 0 ? -h : h);
    f.charSet = 1;  // default character set
    f.face = "Arial";
    return f;
}

namespace {

// One sheet format in model units.
struct SheetFormat {
    int left, top, right, bottom;           // outer frame; the inner one is inset by 3
    int letters, letterStep, letterStart;   // zone letters along the top and bottom margins
    int numbers, numberStep, numberStart;   // zone numbers along the left and right margins
    int gridX, gridY;                       // the grid covers 0..gridX, 0..gridY
    int tallX, tallY;                       // top-left corner of the tall title block
    int flatX, flatY;                       // top-left corner of the flat title block
    bool flatIsTall;                        // the flat block does not fit: draw the tall one
};

bool SheetFormatOf(int format, int customWidth, int customHeight, SheetFormat& f) {
    switch (format) {
    case 0: f = {21, 0, 234, 336, 5, 42, 21, 8, 41, 0, 236, 338, 24, 297, 24, 297, true}; return true;
    case 1: f = {0, 21, 336, 234, 8, 41, 0, 5, 42, 21, 338, 237, 126, 195, 3, 213, false}; return true;
    case 2: f = {21, 0, 468, 333, 10, 44, 21, 8, 41, 0, 472, 338, 258, 294, 135, 312, false}; return true;
    case 3: f = {0, 21, 468, 333, 10, 46, 0, 8, 38, 21, 472, 338, 258, 294, 135, 312, false}; return true;
    case 4: {
        // The custom size is given in millimetres of paper; the quotients pass through a
        // float before they are truncated, which fixes the rounding of the sheet size.
        const int w = static_cast<int>(static_cast<float>(customWidth / 0.897435));
        const int h = static_cast<int>(static_cast<float>(customHeight / 0.891891));
        f = {0, 0, w, h, 5, w / 5, 0, 8, h / 8, 0, w, h, w - 210, h - 39, w - 333, h - 21, false};
        return true;
    }
    default: return false;
    }
}

// The title block the sheet draws: tall (or the flat one that does not fit), or flat.
constexpr int kTallWidth = 207, kTallHeight = 36, kFlatWidth = 330, kFlatHeight = 18;
bool DrawsTallBlock(const CZentorvikDoc& doc, const SheetFormat& f) {
    return doc.m_nTitleBlock == 1 || (doc.m_nTitleBlock == 2 && f.flatIsTall);
}

}  // namespace

bool SheetLinesOf(const CZentorvikDoc& doc, SheetLines& ink) {
    ink = {};
    SheetFormat f{};
    if (!SheetFormatOf(doc.m_nPageFormat, doc.m_nCustomWidth, doc.m_nCustomHeight, f)) return false;
    ink.frame = doc.m_bFrameOutline == 1;
    ink.outer = {f.left, f.top, f.right, f.bottom};
    ink.inner = {f.left + 3, f.top + 3, f.right - 3, f.bottom - 3};
    if (DrawsTallBlock(doc, f)) {
        ink.titleBlock = true;
        ink.block = {f.tallX, f.tallY, f.tallX + kTallWidth, f.tallY + kTallHeight};
    } else if (doc.m_nTitleBlock == 2) {
        ink.titleBlock = true;
        ink.block = {f.flatX, f.flatY, f.flatX + kFlatWidth, f.flatY + kFlatHeight};
    }
    return true;
}

void CZentorvikView::DrawSheet(CDC& dc) {
    CZentorvikDoc* doc = GetDocument();
    if (doc == nullptr) return;
    SheetFormat f{};
    if (!SheetFormatOf(doc->m_nPageFormat, doc->m_nCustomWidth, doc->m_nCustomHeight, f)) return;

    const double z = doc->m_dZoom;
    const int ox = doc->m_nOffsetX;
    const int oy = doc->m_nOffsetY;
    auto X = [&](int u) { return SatAdd(ScaleTrunc(u, z), ox); };
    auto Y = [&](int v) { return SatAdd(ScaleTrunc(v, z), oy); };
    const COLORREF ink = SheetInk(m_bPrinting, doc->m_bColorPrint);
    const int width = m_bPrinting == 1 ? 2 * doc->m_nPrintLineWidth : 1;

    if (doc->m_bFrameOutline == 1) {
        m_nPenWidth = width;
        const CPen oldPen = dc.SelectPen({PenStyle::Solid, m_nPenWidth, ink});
        auto closedFrame = [&](int l, int t, int r, int b) {
            dc.MoveTo(X(l), Y(t));
            dc.LineTo(X(r), Y(t));
            dc.LineTo(X(r), Y(b));
            dc.LineTo(X(l), Y(b));
            dc.LineTo(X(l), Y(t));
        };
        closedFrame(f.left, f.top, f.right, f.bottom);
        closedFrame(f.left + 3, f.top + 3, f.right - 3, f.bottom - 3);
        dc.SelectPen(oldPen);

        if (doc->m_bFrameRefs == 1) {
            m_nPenWidth = width;
            const CPen oldRefPen = dc.SelectPen({PenStyle::Solid, m_nPenWidth, ink});
            const CFontSpec oldFont = dc.SelectFont(ArialPointFont(static_cast<int>(z * 20)));
            dc.SetTextColor(ink);
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextAlign(TA_LEFT | TA_TOP);
            auto tick = [&](int u1, int v1, int u2, int v2) {
                dc.MoveTo(X(u1), Y(v1));
                dc.LineTo(X(u2), Y(v2));
            };

            for (int k = 1; k <= f.letters; ++k) {
                const int x = f.letterStart + f.letterStep * k;
                const int xText = x - f.letterStep / 2;
                const std::string letter(1, static_cast<char>('A' + k - 1));
                if (k < f.letters) tick(x, f.top, x, f.top + 3);
                dc.TextOut(X(xText), Y(f.top), letter);
                if (k < f.letters) tick(x, f.bottom - 3, x, f.bottom);
                dc.TextOut(X(xText), Y(f.bottom - 3), letter);
            }
            for (int k = 1; k <= f.numbers; ++k) {
                const int y = f.numberStart + f.numberStep * k;
                const int yText = y - f.numberStep / 2;
                const std::string number = std::to_string(k);
                if (k < f.numbers) tick(f.left, y, f.left + 3, y);
                dc.TextOut(X(f.left + 1), Y(yText), number);
                if (k < f.numbers) tick(f.right - 3, y, f.right, y);
                dc.TextOut(X(f.right - 2), Y(yText), number);
            }

            dc.SelectPen(oldRefPen);
            dc.SelectFont(oldFont);
        }
    }

    if (doc->m_bGrid == 1) {
        // Dots are set in device units from the sheet's origin, without the print offsets.
        // A running simulation sets them once; an erase of the background asks for them again.
        const int step = static_cast<int>(3 * z);
        const bool simulating = m_bSimulating == 1;
        if ((!simulating || m_bGridDrawn == 0) && step > 0) {
            const int xMax = static_cast<int>(f.gridX * z);
            const int yMax = static_cast<int>(f.gridY * z);
            for (int x = step; x <= xMax; x += step)
                for (int y = step; y <= yMax; y += step) dc.SetPixel(x, y, kGridGrey);
        }
        if (simulating) m_bGridDrawn = 1;
    }

    if (DrawsTallBlock(*doc, f))
        DrawTitleBlockTall(dc, z, f.tallX, f.tallY);
    else if (doc->m_nTitleBlock == 2)
        DrawTitleBlockFlat(dc, z, f.flatX, f.flatY);
}
