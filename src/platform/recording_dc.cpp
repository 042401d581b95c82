#include "platform/recording_dc.h"

#include <cstdio>

namespace {
std::string Ints(std::initializer_list<int> v) {
    std::string s;
    for (int i : v) {
        s += ' ';
        s += std::to_string(i);
    }
    return s;
}

const char* PenStyleName(PenStyle s) {
    switch (s) {
    case PenStyle::Solid: return "solid";
    case PenStyle::Dot: return "dot";
    case PenStyle::Null: return "null";
    }
    return "?";
}
}  // namespace

std::string RecordingDC::ColourText(COLORREF c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

std::string RecordingDC::AlignName(unsigned flags) {
    switch (flags & TA_HMASK) {
    case TA_RIGHT: return "right";
    case TA_CENTER: return "center";
    default: return "left";
    }
}

std::string RecordingDC::StateText() const {
    std::string s = "pen=";
    s += PenStyleName(pen_.style);
    s += ',' + std::to_string(pen_.width) + ',' + ColourText(pen_.color);
    s += " brush=";
    s += brush_.style == BrushStyle::Null ? std::string("null") : "solid," + ColourText(brush_.color);
    s += " font=" + std::to_string(font_.height) + ',' + std::to_string(font_.escapement) + ',' + font_.face;
    s += " textcolor=" + ColourText(textColor_);
    s += " bk=" + std::string(bkMode_ == TRANSPARENT ? "transparent" : "opaque");
    s += " rop=" + std::string(rop_ == R2_NOTXORPEN ? "notxor" : "copy");
    if (org_.x != 0 || org_.y != 0) s += " org=" + std::to_string(org_.x) + ',' + std::to_string(org_.y);
    return s;
}

void RecordingDC::Add(std::string geometry, const std::string& extra) {
    records_.push_back({std::move(geometry), extra.empty() ? StateText() : extra + ' ' + StateText()});
}

void RecordingDC::LineTo(int x, int y) {
    Add("line" + Ints({cur_.x, cur_.y, x, y}));
    cur_ = {x, y};
}
void RecordingDC::Rectangle(int x1, int y1, int x2, int y2) { Add("rectangle" + Ints({x1, y1, x2, y2})); }
void RecordingDC::Ellipse(int x1, int y1, int x2, int y2) { Add("ellipse" + Ints({x1, y1, x2, y2})); }
void RecordingDC::Arc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) {
    Add("arc" + Ints({x1, y1, x2, y2, xs, ys, xe, ye}));
}
void RecordingDC::Chord(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) {
    Add("chord" + Ints({x1, y1, x2, y2, xs, ys, xe, ye}));
}
void RecordingDC::Polygon(const CPoint* pts, int count) {
    std::string s = "polygon";
    for (int i = 0; i < count; ++i) s += Ints({pts[i].x, pts[i].y});
    Add(std::move(s));
}
void RecordingDC::FillSolidRect(int x, int y, int w, int h, COLORREF c) {
    Add("fillrect" + Ints({x, y, w, h}), "colour=" + ColourText(c));
}
COLORREF RecordingDC::SetPixel(int x, int y, COLORREF c) {
    Add("pixel" + Ints({x, y}), "colour=" + ColourText(c));
    return c;
}
COLORREF RecordingDC::GetPixel(int, int) const { return readColour_; }
void RecordingDC::FloodFillSurface(int x, int y, COLORREF c) {
    Add("fill" + Ints({x, y}), "surface=" + ColourText(c));
}
void RecordingDC::TextOut(int x, int y, std::string_view text) {
    Add("text" + Ints({x, y}) + ' ' + AlignName(align_) + ' ' + std::to_string(font_.escapement) + " \"" +
        std::string(text) + '"');
}
void RecordingDC::StretchImage(int dx, int dy, int dw, int dh, const PixelImage& img, int sx, int sy, int sw,
                               int sh) {
    Add("image" + Ints({dx, dy, dw, dh}) + " from" + Ints({img.width, img.height, sx, sy, sw, sh}) +
        " mode " + std::to_string(stretchMode_));
}

std::vector<std::string> RecordingDC::Lines() const {
    std::vector<std::string> out;
    out.reserve(records_.size());
    for (const auto& r : records_) out.push_back(r.geometry);
    return out;
}

std::vector<std::string> RecordingDC::FullLines() const {
    std::vector<std::string> out;
    out.reserve(records_.size());
    for (const auto& r : records_) out.push_back(r.Full());
    return out;
}
