// The device context on an image: everything the program draws on screen goes through one.
// Aliased QPainter drawing with the old GDI pixel rules kept where drawings depend on them:
// boxes exclude their right and bottom edge, lines leave out their last pixel, arcs run
// counter-clockwise, exclusive-or drawing touches each pixel once, so drawing twice restores.
// The raster mode governs pens and brushes; texts, pixels, fills and pictures are copied.
// Texts are rendered once per font, alignment and string and kept; drawing a text again over
// itself leaves the pixels as they are, and drawing it again in another colour gives the
// pixels that colour gives on what lay under the text, with no edge of the old colour left:
// within the context, and across the contexts of a surface that keeps its texts' places
// (platform::TextPlacements, the window's surface).
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/dc.h"
#include "platform/saturate.h"

namespace platform {
class TextPlacements;
}

class QtDC : public CDCState {
public:
    // Draws on image, clipped to the whole image.
    explicit QtDC(QImage& image);
    // Draws on image, clipped to clip (device units). The places of the texts drawn are kept in
    // placements, which the holder of the image keeps as long as the image, or, without them,
    // by the context for as long as it lives.
    QtDC(QImage& image, const QRegion& clip, platform::TextPlacements* placements = nullptr);
    ~QtDC() override;
    QtDC(const QtDC&) = delete;
    QtDC& operator=(const QtDC&) = delete;

    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) override;
    void Chord(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) override;
    void Polygon(const CPoint* pts, int count) override;
    void FillSolidRect(int x, int y, int w, int h, COLORREF c) override;
    // Outside the image or the clip: nothing is drawn / read, and CLR_INVALID is answered.
    COLORREF SetPixel(int x, int y, COLORREF c) override;
    COLORREF GetPixel(int x, int y) const override;
    void FloodFillSurface(int x, int y, COLORREF c) override;
    void TextOut(int x, int y, std::string_view text) override;
    void StretchImage(int dx, int dy, int dw, int dh, const PixelImage& img, int sx, int sy, int sw,
                      int sh) override;
    CRect GetClipBox() const override;
    bool GathersExtents() const override { return true; }

    // The clip in device units.
    const QRegion& ClipRegion() const { return clip_; }

    static QColor ToQColor(COLORREF c);
    static COLORREF FromQRgb(QRgb rgb);
    // The Qt font a logical font resolves to ("Arial" is drawn with its metric twin), with
    // its cell ascent and descent in pixels (cell height = ascent + descent).
    struct ResolvedFont {
        QFont font;
        int ascent = 0;
        int descent = 0;
        int serial = 0;  // tells resolutions apart for as long as the program runs
    };
    static const ResolvedFont& ResolveFont(const CFontSpec& spec);

private:
    bool Active() const { return bits_ != nullptr; }
    // Device point of a logical one, held within the int range (a point that far out lies
    // off any surface).
    QPoint Dev(int x, int y) const { return {SatAdd(x, org_.x), SatAdd(y, org_.y)}; }
    // A box's device edges, exact: left < right and top < bottom, right and bottom exclusive.
    struct DeviceBox {
        long long left, top, right, bottom;
    };
    // The box with corners (x1, y1) and (x2, y2) in device units; false when it is empty.
    bool ToDevice(long long x1, long long y1, long long x2, long long y2, DeviceBox& box) const;
    // The part of the box, widened by m on every side, that lies on the clip's bounding box;
    // empty when none does. Shapes give it to Render as their bound.
    QRect BoundOnClip(const DeviceBox& box, int m) const {
        const QRect c = clipIsRect_ ? clipRect_ : clip_.boundingRect();
        const long long x0 = std::max<long long>(box.left - m, c.left());
        const long long y0 = std::max<long long>(box.top - m, c.top());
        const long long x1 = std::min<long long>(box.right - 1 + m, c.right());
        const long long y1 = std::min<long long>(box.bottom - 1 + m, c.bottom());
        if (x0 > x1 || y0 > y1) return {};
        return {QPoint(static_cast<int>(x0), static_cast<int>(y0)), QPoint(static_cast<int>(x1), static_cast<int>(y1))};
    }
    // A primitive reaches the device box from (l, t) to (r, b), edges included.
    void ReachDevice(long long l, long long t, long long r, long long b) {
        Reach(l - org_.x, t - org_.y, r - org_.x, b - org_.y);
    }
    // A shape's device box widened by what the pen reaches beyond its edges.
    void ReachBox(const DeviceBox& d) {
        const long long m = PenReach();
        ReachDevice(d.left - m, d.top - m, d.right - 1 + m, d.bottom - 1 + m);
    }
    // Where a thin line from a to b (device units) reaches.
    [[gnu::noinline]] void ReachThinLine(QPoint a, QPoint b);
    long long PenReach() const { return pen_.style == PenStyle::Null ? 1 : pen_.width / 2 + 1; }
    // The part of the logical box on the surface, in device units.
    QRect OnSurface(const PixelBox& box) const;
    bool HoldsPixels(const PixelBox& box) const override;
    void PutPixels(const PixelBox& box, const std::uint32_t* kept) override;
    void KeepPixels(const PixelBox& box, KeptPixels& into) const override;
    PixelBox ChangedPixels(const PixelBox& box, const std::uint32_t* kept) const override;
    bool InClip(int dx, int dy) const;
    QRgb* Pixel(int dx, int dy) const;
    QPen MakePen() const;
    QBrush MakeBrush() const;
    void UsePen(QPainter& p) const;
    // Runs draw on the surface in the current raster mode. In exclusive-or mode the shape is
    // first drawn on a layer covering bound (device units) and then combined pixel by pixel.
    template <class Draw>
    void Render(const QRect& bound, Draw&& draw);
    void ThinLine(QPoint a, QPoint b);
    void ArcShape(int kind, int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye);

    QImage* image_;
    QPainter painter_;
    QRegion clip_;  // within the image
    bool clipIsRect_ = true;
    QRect clipRect_;
    uchar* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    int width_ = 0, height_ = 0;  // the surface's, while it is drawn on
    platform::TextPlacements* placements_;
    std::unique_ptr<platform::TextPlacements> ownPlacements_;  // without the holder's
};
