// A device context that draws nothing and reads white: headless simulation and benchmarks.
#pragma once

#include "platform/dc.h"

// Accepts drawing calls through empty overrides, while the current point and the clip box are
// still kept for callers that ask.
class NullDC final : public CDCState {
public:
    // The default clip runs from 0 to 1 << 20, which is 1048576, on both axes.
    explicit NullDC(CRect clip = {0, 0, 1 << 20, 1 << 20}) : clip_(clip) {}
    void LineTo(int x, int y) override { cur_ = {x, y}; }
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    void Chord(int, int, int, int, int, int, int, int) override {}
    void Polygon(const CPoint*, int) override {}
    void FillSolidRect(int, int, int, int, COLORREF) override {}
    // Answers the colour as if it had been set, but nothing is stored, so GetPixel still reads
    // white.
    COLORREF SetPixel(int, int, COLORREF c) override { return c; }
    COLORREF GetPixel(int, int) const override { return 0xFFFFFF; }
    void FloodFillSurface(int, int, COLORREF) override {}
    void TextOut(int, int, std::string_view) override {}
    void StretchImage(int, int, int, int, const PixelImage&, int, int, int, int) override {}
    CRect GetClipBox() const override { return clip_; }
    bool DrawsNothing() const override { return true; }

private:
    CRect clip_;
};
