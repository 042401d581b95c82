// Sheets the benchmarks paint.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "model/dib.h"
#include "model/doc.h"
#include "model/view.h"
#include "platform/dc.h"

// 999 drawing elements and texts (lines, boxes, ellipses, filled forms, fill points, texts
// and pictures) spread over an A4 sheet.
inline void FillSheet(CZentorvikView& view, CZentorvikDoc& doc) {
    PixelImage img{16, 16, std::vector<COLORREF>(256, RGB(200, 30, 30))};
    doc.m_pBitmap[0] = std::make_shared<CDIB>(img, 24);
    const int kinds[] = {CT_LINE,   CT_RECTANGLE, CT_ELLIPSE, CT_FILLED_RECTANGLE, CT_FILLED_ELLIPSE,
                         CT_FILL,   CT_TEXT,      CT_TEXT,    CT_TEXT,             CT_PICTURE};
    for (int n = 0; n < CZentorvikView::kMaxCount; ++n) {
        const int i = view.AppendSlot();
        const int type = kinds[n % 10];
        const int x = 10 + (n * 7) % 300;
        const int y = 10 + (n * 13) % 200;
        view.m_nType[i] = type;
        view.m_nX[i] = x;
        view.m_nY[i] = y;
        view.m_nX2[i] = x + 12;
        view.m_nY2[i] = y + 8;
        if (type == CT_FILL) {
            // A fill point colours the inside of a rectangle drawn before it, as a user fills
            // a closed outline, rather than the whole background of the sheet.
            const int r = i - 4;
            view.m_nX[i] = view.m_nX2[i] = view.m_nX[r] + 6;
            view.m_nY[i] = view.m_nY2[i] = view.m_nY[r] + 4;
        }
        view.m_nVariant[i] = type == CT_PICTURE ? 0 : static_cast<int>(RGB(0, 0, (n * 37) % 256));
        view.m_nLineSize[i] = n % 4;
        if (type == CT_LINE) view.m_nNet1[i] = 1 + n % 4;
        if (type == CT_TEXT) {
            view.m_strContent[i] = "Texto " + std::to_string(n);
            if (n % 20 == 6) {  // a text with its own font
                view.m_nNet1[i] = 15;
                view.m_bShowFunction[i] = 700;
                view.m_strText4[i] = "0";
                view.m_strText9[i] = "Times New Roman";
            }
        }
    }
}

// A sheet of tests/data, written by the program (the fixtures tests of the families build them).
inline std::string DataSheetText(const char* file) {
    const std::filesystem::path here = std::filesystem::path(__FILE__).parent_path();
    std::ifstream in(here / ".." / "tests" / "data" / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The 999-slot sheet of supplies, fuses, connection dots and wires that zvsim bench times too.
inline std::string PowerSheetText() { return DataSheetText("power_bench_999.cad"); }

// A context that takes every primitive and keeps nothing, but does not say so: the callers
// work out everything they draw, as on a screen, without a screen's own cost.
class DrawingSink final : public CDCState {
public:
    void LineTo(int x, int y) override { cur_ = {x, y}; ++primitives; }
    void Rectangle(int, int, int, int) override { ++primitives; }
    void Ellipse(int, int, int, int) override { ++primitives; }
    void Arc(int, int, int, int, int, int, int, int) override { ++primitives; }
    void Chord(int, int, int, int, int, int, int, int) override { ++primitives; }
    void Polygon(const CPoint*, int) override { ++primitives; }
    void FillSolidRect(int, int, int, int, COLORREF) override { ++primitives; }
    COLORREF SetPixel(int, int, COLORREF c) override { ++primitives; return c; }
    COLORREF GetPixel(int, int) const override { return 0xFFFFFF; }
    void FloodFillSurface(int, int, COLORREF) override { ++primitives; }
    void TextOut(int, int, std::string_view) override { ++primitives; }
    void StretchImage(int, int, int, int, const PixelImage&, int, int, int, int) override { ++primitives; }
    CRect GetClipBox() const override { return {0, 0, 1 << 20, 1 << 20}; }
    long long primitives = 0;
};
