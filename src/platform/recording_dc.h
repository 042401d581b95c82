// A device context that records every primitive as a text line, for tests and the probe.
// Each record has a geometry line ("line 1 2 3 4") and the drawing state it was made with.
#pragma once

#include <string>
#include <vector>

#include "platform/dc.h"

struct DrawRecord {
    std::string geometry;  // "line X1 Y1 X2 Y2", "text X Y ALIGN ESC \"T\"", ...
    std::string state;     // pen, brush, font, text colour, raster mode
    std::string Full() const { return geometry + " | " + state; }
};

class RecordingDC final : public CDCState {
public:
    explicit RecordingDC(CRect clip = {0, 0, 1 << 20, 1 << 20}) : clip_(clip) {}

    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) override;
    void Chord(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) override;
    void Polygon(const CPoint* pts, int count) override;
    void FillSolidRect(int x, int y, int w, int h, COLORREF c) override;
    COLORREF SetPixel(int x, int y, COLORREF c) override;
    COLORREF GetPixel(int x, int y) const override;
    void FloodFillSurface(int x, int y, COLORREF c) override;
    void TextOut(int x, int y, std::string_view text) override;
    void StretchImage(int dx, int dy, int dw, int dh, const PixelImage& img, int sx, int sy, int sw,
                      int sh) override;
    CRect GetClipBox() const override { return clip_; }

    const std::vector<DrawRecord>& Records() const { return records_; }
    // Geometry lines only, one per primitive.
    std::vector<std::string> Lines() const;
    // Geometry plus state, one per primitive.
    std::vector<std::string> FullLines() const;
    void Clear() { records_.clear(); }
    // Colour GetPixel answers (white unless a test sets another).
    void SetReadColour(COLORREF c) { readColour_ = c; }

    static std::string AlignName(unsigned flags);
    static std::string ColourText(COLORREF c);

private:
    void Add(std::string geometry, const std::string& extra = {});
    std::string StateText() const;

    CRect clip_;
    COLORREF readColour_ = 0xFFFFFF;
    std::vector<DrawRecord> records_;
};
