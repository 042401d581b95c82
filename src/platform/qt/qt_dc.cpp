#include "platform/qt/qt_dc.h"
#include "platform/saturate.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTransform>
#include <QVarLengthArray>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/qt/qt_text.h"
#include "platform/qt/qt_text_mask.h"
#include "platform/thin_line.h"

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

// Device coordinates beyond this distance from the origin lie far off any surface: shapes
// reaching there are cut or brought in before the painter sees them.
constexpr long long kFar = 1 << 24;

// Faces of the drawings and the installed fonts with the same metrics.
QString FamilyFor(const std::string& face) {
    QString f = platform::FromCp1252(face).trimmed();
    QString lower = f.toLower();
    if (lower.isEmpty() || lower == QLatin1String("arial")) return QStringLiteral("Liberation Sans");
    if (lower == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
    if (lower == QLatin1String("courier new")) return QStringLiteral("Liberation Mono");
    return f;
}

// Ascent and descent of a family per pixel of em size.
std::pair<double, double> CellPerEm(const QString& family) {
    static std::map<QString, std::pair<double, double>> cache;
    auto it = cache.find(family);
    if (it != cache.end()) return it->second;
    QFont f(family);
    f.setPixelSize(2048);
    QFontMetricsF fm(f);
    std::pair<double, double> v{fm.ascent() / 2048.0, fm.descent() / 2048.0};
    if (v.first + v.second <= 0.0) v = {0.905, 0.212};
    cache.emplace(family, v);
    return v;
}

}  // namespace

QColor QtDC::ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

COLORREF QtDC::FromQRgb(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

const QtDC::ResolvedFont& QtDC::ResolveFont(const CFontSpec& spec) {
    struct Entry {
        CFontSpec spec;
        ResolvedFont resolved;
    };
    static std::deque<Entry> cache;
    // The fonts used last, the latest first: the texts of a paint share a few fonts.
    static const Entry* recent[4] = {};
    static int serials = 0;
    for (int k = 0; k < 4 && recent[k] != nullptr; ++k) {
        if (!(recent[k]->spec == spec)) continue;
        const Entry* e = recent[k];
        for (; k > 0; --k) recent[k] = recent[k - 1];
        recent[0] = e;
        return e->resolved;
    }
    const auto remember = [](const Entry* e) {
        for (int k = 3; k > 0; --k) recent[k] = recent[k - 1];
        recent[0] = e;
    };
    for (const Entry& e : cache)
        if (e.spec == spec) {
            remember(&e);
            return e.resolved;
        }
    if (cache.size() >= 256) {
        cache.clear();
        for (const Entry*& e : recent) e = nullptr;
    }

    QString family = FamilyFor(spec.face.str());
    auto [ascPerEm, descPerEm] = CellPerEm(family);
    // Positive heights are cell heights, negative ones character (em) heights; 0 asks for
    // the default size.
    int cell = spec.height > 0 ? spec.height : 16;
    int em = spec.height < 0 ? -spec.height
                             : static_cast<int>(std::lround(cell / (ascPerEm + descPerEm)));
    em = std::clamp(em, 1, 8192);

    QFont f(family);
    f.setPixelSize(em);
    f.setKerning(false);
    int weight = spec.weight <= 0 ? 400 : std::clamp(spec.weight, 1, 1000);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setStrikeOut(spec.strikeOut);
    constexpr int kNonAntialiasedQuality = 3;
    f.setStyleStrategy(spec.quality == kNonAntialiasedQuality ? QFont::NoAntialias : QFont::PreferAntialias);
    if (spec.width > 0) {
        double avg = QFontMetricsF(f).averageCharWidth();
        if (avg > 0) f.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * spec.width / avg)), 1, 4000));
    }

    ResolvedFont r;
    r.font = f;
    r.ascent = static_cast<int>(std::lround(ascPerEm * em));
    r.descent = spec.height > 0 ? std::max(0, spec.height - r.ascent)
                                : static_cast<int>(std::lround(descPerEm * em));
    r.serial = ++serials;
    cache.push_back({spec, r});
    remember(&cache.back());
    return cache.back().resolved;
}

QtDC::QtDC(QImage& image) : QtDC(image, QRegion(image.rect())) {}

QtDC::QtDC(QImage& image, const QRegion& clip, platform::TextPlacements* placements)
    : image_(&image), clip_(clip.intersected(image.rect())), placements_(placements) {
    if (image.isNull()) return;
    QImage::Format fmt = image.format();
    if (fmt != QImage::Format_RGB32 && fmt != QImage::Format_ARGB32 && fmt != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_RGB32);
    // A surface already being painted by another context cannot be drawn on; this one then
    // draws nothing and reads nothing.
    if (!painter_.begin(&image)) return;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setClipRegion(clip_);
    clipIsRect_ = clip_.rectCount() <= 1;
    clipRect_ = clip_.boundingRect();
    bits_ = image.bits();
    bytesPerLine_ = image.bytesPerLine();
    width_ = image.width();
    height_ = image.height();
}

QtDC::~QtDC() {
    if (painter_.isActive()) painter_.end();
}

bool QtDC::InClip(int dx, int dy) const {
    if (!Active()) return false;
    if (clipIsRect_) return clipRect_.contains(dx, dy);
    return clip_.contains(QPoint(dx, dy));
}

QRgb* QtDC::Pixel(int dx, int dy) const {
    return reinterpret_cast<QRgb*>(bits_ + dy * bytesPerLine_) + dx;
}

QRect QtDC::OnSurface(const PixelBox& box) const {
    if (box.Empty() || !Active()) return {};
    // Boxes are held within +-2^30 and the origin within the int range: no overflow.
    const long long l = std::max<long long>(static_cast<long long>(box.left) + org_.x, 0);
    const long long t = std::max<long long>(static_cast<long long>(box.top) + org_.y, 0);
    const long long r = std::min<long long>(static_cast<long long>(box.right) + org_.x, width_ - 1LL);
    const long long b = std::min<long long>(static_cast<long long>(box.bottom) + org_.y, height_ - 1LL);
    if (l > r || t > b) return {};
    return QRect(QPoint(static_cast<int>(l), static_cast<int>(t)), QPoint(static_cast<int>(r), static_cast<int>(b)));
}

namespace {

// Kept boxes are mostly a few pixels wide and many rows high (where two symbols side by side
// meet): rows up to eight pixels wide are copied and compared at their width, and wider ones as
// pieces of a fixed width, the last overlapping the one before, so that the compiler lays a row
// out without a call.
template <int W>
void CopyRows(std::uint32_t* to, const uchar* row, qsizetype bytesPerLine, int h) {
    for (int y = 0; y < h; ++y, row += bytesPerLine, to += W) std::memcpy(to, row, W * 4);
}

template <int W>
int FirstChangedRow(const uchar* row, qsizetype bytesPerLine, const std::uint32_t* kept, int h) {
    for (int y = 0; y < h; ++y, row += bytesPerLine, kept += W)
        if (std::memcmp(row, kept, W * 4) != 0) return y;
    return h;
}

// Rows of N < w <= 2N pixels, as two pieces of N.
template <int N>
void CopyRowsInTwo(std::uint32_t* to, const uchar* row, qsizetype bytesPerLine, int w, int h) {
    for (int y = 0; y < h; ++y, row += bytesPerLine, to += w) {
        std::memcpy(to, row, N * 4);
        std::memcpy(to + (w - N), row + (w - N) * 4, N * 4);
    }
}

template <int N>
int FirstChangedRowInTwo(const uchar* row, qsizetype bytesPerLine, const std::uint32_t* kept, int w, int h) {
    for (int y = 0; y < h; ++y, row += bytesPerLine, kept += w)
        if ((std::memcmp(row, kept, N * 4) | std::memcmp(row + (w - N) * 4, kept + (w - N), N * 4)) != 0) return y;
    return h;
}

// Rows of w >= 32 pixels, as pieces of 32.
constexpr int kPiece = 32;

void CopyRowsInPieces(std::uint32_t* to, const uchar* row, qsizetype bytesPerLine, int w, int h) {
    for (int y = 0; y < h; ++y, row += bytesPerLine, to += w) {
        int x = 0;
        for (; x + kPiece <= w; x += kPiece) std::memcpy(to + x, row + x * 4, kPiece * 4);
        if (x < w) std::memcpy(to + (w - kPiece), row + (w - kPiece) * 4, kPiece * 4);
    }
}

int FirstChangedRowInPieces(const uchar* row, qsizetype bytesPerLine, const std::uint32_t* kept, int w, int h) {
    for (int y = 0; y < h; ++y, row += bytesPerLine, kept += w) {
        int x = 0;
        for (; x + kPiece <= w; x += kPiece)
            if (std::memcmp(row + x * 4, kept + x, kPiece * 4) != 0) return y;
        if (x < w && std::memcmp(row + (w - kPiece) * 4, kept + (w - kPiece), kPiece * 4) != 0) return y;
    }
    return h;
}

}  // namespace

void QtDC::KeepPixels(const PixelBox& box, KeptPixels& into) const {
    const QRect r = OnSurface(box);
    if (r.isEmpty()) return;
    const int w = r.width(), h = r.height();
    const size_t at = into.size();
    into.resize(at + static_cast<size_t>(w) * static_cast<size_t>(h));
    std::uint32_t* to = into.data() + at;
    const uchar* row = bits_ + static_cast<qsizetype>(r.top()) * bytesPerLine_ + static_cast<qsizetype>(r.left()) * 4;
    switch (w) {
    case 1: return CopyRows<1>(to, row, bytesPerLine_, h);
    case 2: return CopyRows<2>(to, row, bytesPerLine_, h);
    case 3: return CopyRows<3>(to, row, bytesPerLine_, h);
    case 4: return CopyRows<4>(to, row, bytesPerLine_, h);
    case 5: return CopyRows<5>(to, row, bytesPerLine_, h);
    case 6: return CopyRows<6>(to, row, bytesPerLine_, h);
    case 7: return CopyRows<7>(to, row, bytesPerLine_, h);
    case 8: return CopyRows<8>(to, row, bytesPerLine_, h);
    default:
        if (w <= 16) return CopyRowsInTwo<8>(to, row, bytesPerLine_, w, h);
        if (w < 32) return CopyRowsInTwo<16>(to, row, bytesPerLine_, w, h);
        return CopyRowsInPieces(to, row, bytesPerLine_, w, h);
    }
}

bool QtDC::HoldsPixels(const PixelBox& box) const {
    if (!Active() || box.Empty()) return false;
    const QRect r(QPoint(SatAdd(box.left, org_.x), SatAdd(box.top, org_.y)), QPoint(SatAdd(box.right, org_.x), SatAdd(box.bottom, org_.y)));
    if (!image_->rect().contains(r)) return false;
    return clipIsRect_ ? clipRect_.contains(r) : clip_.contains(r);
}

void QtDC::PutPixels(const PixelBox& box, const std::uint32_t* kept) {
    const QRect r = OnSurface(box);
    if (r.isEmpty()) return;
    const int w = r.width();
    uchar* row = bits_ + static_cast<qsizetype>(r.top()) * bytesPerLine_ + static_cast<qsizetype>(r.left()) * 4;
    for (int y = r.top(); y <= r.bottom(); ++y, row += bytesPerLine_, kept += w)
        std::memcpy(row, kept, static_cast<size_t>(w) * 4);
}

PixelBox QtDC::ChangedPixels(const PixelBox& box, const std::uint32_t* kept) const {
    const QRect r = OnSurface(box);
    if (r.isEmpty()) return {};
    const int w = r.width(), h = r.height();
    const uchar* const first = bits_ + static_cast<qsizetype>(r.top()) * bytesPerLine_ + static_cast<qsizetype>(r.left()) * 4;
    // The rows that have not changed at the top, found row by row at the box's width; the rest
    // compared row by row, each changed one narrowed to its changed pixels.
    int y0 = 0;
    switch (w) {
    case 1: y0 = FirstChangedRow<1>(first, bytesPerLine_, kept, h); break;
    case 2: y0 = FirstChangedRow<2>(first, bytesPerLine_, kept, h); break;
    case 3: y0 = FirstChangedRow<3>(first, bytesPerLine_, kept, h); break;
    case 4: y0 = FirstChangedRow<4>(first, bytesPerLine_, kept, h); break;
    case 5: y0 = FirstChangedRow<5>(first, bytesPerLine_, kept, h); break;
    case 6: y0 = FirstChangedRow<6>(first, bytesPerLine_, kept, h); break;
    case 7: y0 = FirstChangedRow<7>(first, bytesPerLine_, kept, h); break;
    case 8: y0 = FirstChangedRow<8>(first, bytesPerLine_, kept, h); break;
    default:
        if (w <= 16) y0 = FirstChangedRowInTwo<8>(first, bytesPerLine_, kept, w, h);
        else if (w < 32) y0 = FirstChangedRowInTwo<16>(first, bytesPerLine_, kept, w, h);
        else y0 = FirstChangedRowInPieces(first, bytesPerLine_, kept, w, h);
        break;
    }
    if (y0 == h) return {};
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    const uchar* row = first + static_cast<qsizetype>(y0) * bytesPerLine_;
    kept += static_cast<size_t>(y0) * static_cast<size_t>(w);
    for (int y = r.top() + y0; y <= r.bottom(); ++y, row += bytesPerLine_, kept += w) {
        if (std::memcmp(row, kept, static_cast<size_t>(w) * 4) == 0) continue;
        const QRgb* now = reinterpret_cast<const QRgb*>(row);
        int firstX = 0, lastX = w - 1;
        while (now[firstX] == kept[firstX]) ++firstX;
        while (now[lastX] == kept[lastX]) --lastX;
        left = std::min(left, r.left() + firstX);
        right = std::max(right, r.left() + lastX);
        top = std::min(top, y);
        bottom = y;
    }
    if (left > right) return {};
    return {left - org_.x, top - org_.y, right - org_.x, bottom - org_.y};
}

QPen QtDC::MakePen() const {
    if (pen_.style == PenStyle::Null) return QPen(Qt::NoPen);
    QColor c = ToQColor(pen_.color);
    if (pen_.width <= 1) {
        // One pixel wide, as thin pens: the line stops before its end point.
        QPen p(c, 0);
        p.setCapStyle(Qt::FlatCap);
        p.setJoinStyle(Qt::MiterJoin);
        if (pen_.style == PenStyle::Dot) p.setDashPattern({3, 3});
        return p;
    }
    QPen p(c, pen_.width);
    if (pen_.style == PenStyle::Dot) {
        p.setCapStyle(Qt::FlatCap);
        p.setDashPattern({1, 1});
    } else {
        p.setCapStyle(Qt::RoundCap);
    }
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void QtDC::UsePen(QPainter& p) const {
    p.setPen(MakePen());
    // Gaps of dotted lines take the background colour in opaque mode.
    if (pen_.style == PenStyle::Dot && bkMode_ == OPAQUE) {
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(QBrush(ToQColor(bkColor_)));
    } else {
        p.setBackgroundMode(Qt::TransparentMode);
    }
}

QBrush QtDC::MakeBrush() const {
    if (brush_.style == BrushStyle::Null) return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(brush_.color));
}

template <class Draw>
void QtDC::Render(const QRect& bound, Draw&& draw) {
    if (!Active()) return;
    // A shape whose bound (which holds every pixel its pen and brush can cover) misses the
    // clip changes nothing: the painter is not asked to work it out.
    if (!bound.intersects(clipIsRect_ ? clipRect_ : clip_.boundingRect())) return;
    if (rop_ != R2_NOTXORPEN) {
        draw(painter_);
        return;
    }
    QRect area = bound.intersected(clip_.boundingRect());
    if (area.isEmpty()) return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing, false);
        lp.translate(-area.left(), -area.top());
        lp.setClipRegion(clip_);
        draw(lp);
    }
    // Each pixel the shape covers becomes NOT (surface XOR shape colour), exactly once.
    for (int y = 0; y < area.height(); ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        QRgb* d = Pixel(area.left(), area.top() + y);
        for (int x = 0; x < area.width(); ++x)
            if (qAlpha(s[x]) != 0) d[x] = kOpaque | (~(d[x] ^ s[x]) & 0x00FFFFFFu);
    }
}

namespace {

// The box a thin line from (ax, ay) to (bx, by) reaches: one short of its end point along a side.
[[gnu::always_inline]] inline PixelBox ThinLineReach(int ax, int ay, int bx, int by) {
    const int flat = ay == by, upright = ax == bx;
    return {std::min(ax, bx) + (flat & (bx < ax)), std::min(ay, by) + (upright & (by < ay)),
            std::max(ax, bx) - (flat & (bx > ax)), std::max(ay, by) - (upright & (by > ay))};
}

}  // namespace

void QtDC::ReachThinLine(QPoint a, QPoint b) {
    const int ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
    if (ax == bx && ay == by) return;
    const PixelBox r = ThinLineReach(ax, ay, bx, by);
    ReachDevice(r.left, r.top, r.right, r.bottom);
}

void QtDC::LineTo(int x, int y) {
    const CPoint from = cur_;
    cur_ = {x, y};
    if (pen_.style == PenStyle::Null) return;
    // Device points held within the int range (a point that far out lies off any surface).
    QPoint a(SatAdd(from.x, org_.x), SatAdd(from.y, org_.y)), b(SatAdd(x, org_.x), SatAdd(y, org_.y));
    if (pen_.width <= 1) {
        // Where a thin line reaches, looked at in logical units first: within its end points'
        // box, one short of its end point along a side.
        if (!(Guarded(from.x, from.y) && Guarded(x, y))) {
            const PixelBox r = ThinLineReach(from.x, from.y, x, y);
            if (!Guarded(r.left, r.top, r.right, r.bottom)) ReachThinLine(a, b);
        }
    } else {
        const long long m = PenReach();
        ReachDevice(std::min(a.x(), b.x()) - m, std::min(a.y(), b.y()) - m, std::max(a.x(), b.x()) + m,
                    std::max(a.y(), b.y()) + m);
    }
    if (!Active()) return;
    if (pen_.width <= 1) {
        ThinLine(a, b);
        return;
    }
    const long long m = static_cast<long long>(pen_.width) + 2;
    // A line reaching far beyond the surface is cut, in exact arithmetic, to the part that can
    // touch the clip widened by the pen: the pen's ends lie outside it either way, and the
    // painter never sees coordinates it cannot hold.
    auto far = [](QPoint p) { return std::abs(static_cast<long long>(p.x())) > kFar || std::abs(static_cast<long long>(p.y())) > kFar; };
    if (far(a) || far(b)) {
        const QRect c = clip_.boundingRect();
        const double l = c.left() - static_cast<double>(m), r = c.right() + static_cast<double>(m);
        const double t = c.top() - static_cast<double>(m), bt = c.bottom() + static_cast<double>(m);
        const double x0 = a.x(), y0 = a.y(), ddx = static_cast<double>(b.x()) - a.x(), ddy = static_cast<double>(b.y()) - a.y();
        double t0 = 0.0, t1 = 1.0;
        // Liang-Barsky: each side narrows the parameter range of the visible part.
        for (const auto& [p, q] : {std::pair{-ddx, x0 - l}, std::pair{ddx, r - x0}, std::pair{-ddy, y0 - t},
                                   std::pair{ddy, bt - y0}}) {
            if (p == 0.0) {
                if (q < 0.0) return;
                continue;
            }
            const double u = q / p;
            if (p < 0.0) t0 = std::max(t0, u);
            else t1 = std::min(t1, u);
            if (t0 > t1) return;
        }
        const QPoint na(static_cast<int>(std::lround(x0 + t0 * ddx)), static_cast<int>(std::lround(y0 + t0 * ddy)));
        const QPoint nb(static_cast<int>(std::lround(x0 + t1 * ddx)), static_cast<int>(std::lround(y0 + t1 * ddy)));
        a = na;
        b = nb;
    }
    auto clampInt = [](long long v) { return SaturateInt(v); };
    const QRect bound(QPoint(clampInt(std::min<long long>(a.x(), b.x()) - m), clampInt(std::min<long long>(a.y(), b.y()) - m)),
                      QPoint(clampInt(std::max<long long>(a.x(), b.x()) + m), clampInt(std::max<long long>(a.y(), b.y()) + m)));
    Render(bound.intersected(clip_.boundingRect()), [&](QPainter& p) {
        UsePen(p);
        p.drawLine(a, b);
    });
}

// One pixel wide: the pixels of ThinLinePixels (platform/thin_line.h). Dotted pens go three
// pixels on, three off; the gaps take the background colour in opaque mode. Only the steps
// whose pixels can lie on the clip are walked: the steps before it are skipped in one go (the
// pixel of step i is known in closed form), so a line costs what the surface holds of it, not
// its length.
void QtDC::ThinLine(QPoint a, QPoint b) {
    using I = ThinLinePixels::I;
    const ThinLinePixels line(a.x(), a.y(), b.x(), b.y());
    if (line.Steps() == 0) return;
    const QRect box = clipIsRect_ ? clipRect_ : clip_.boundingRect();
    if (box.isEmpty()) return;
    // A line whose box misses the clip box has no pixel on it.
    if (std::max(a.x(), b.x()) < box.left() || std::min(a.x(), b.x()) > box.right() ||
        std::max(a.y(), b.y()) < box.top() || std::min(a.y(), b.y()) > box.bottom())
        return;
    const QRgb ink = qRgb(GetRValue(pen_.color), GetGValue(pen_.color), GetBValue(pen_.color));
    const QRgb gap = qRgb(GetRValue(bkColor_), GetGValue(bkColor_), GetBValue(bkColor_));
    const bool dotted = pen_.style == PenStyle::Dot;
    const bool fillGaps = bkMode_ == OPAQUE;
    const bool notXor = rop_ == R2_NOTXORPEN;
    // The usual case: both ends inside a rectangular clip. Every pixel of the line lies between
    // them, so the whole line is walked from its start without a test per pixel.
    const bool inside = clipIsRect_ && Active() && box.contains(a) && box.contains(b);
    ThinLinePixels::Run run{0, line.Steps()};
    if (!inside) {
        run = line.StepsIn(box.left(), box.top(), box.right(), box.bottom());
        if (run.begin >= run.end) return;
    }
    line.Walk(run.begin, run.end, [&](I i, I x, I y) {
        const bool on = !dotted || i % 6 < 3;
        if ((on || fillGaps) && (inside || InClip(static_cast<int>(x), static_cast<int>(y)))) {
            const QRgb c = on ? ink : gap;
            QRgb* d = Pixel(static_cast<int>(x), static_cast<int>(y));
            *d = kOpaque | (notXor ? (~(*d ^ c) & 0x00FFFFFFu) : (c & 0x00FFFFFFu));
        }
    });
}

bool QtDC::ToDevice(long long x1, long long y1, long long x2, long long y2, DeviceBox& box) const {
    box = {std::min(x1, x2) + org_.x, std::min(y1, y2) + org_.y, std::max(x1, x2) + org_.x, std::max(y1, y2) + org_.y};
    return box.left < box.right && box.top < box.bottom;
}

namespace {

// The edges lo < hi of a box on one axis, brought in by whole periods of the pen's dash
// pattern to no further inside than from and to: an edge moved that way stays outside the
// clip widened by the pen, and every dash keeps its place.
void BringIn(long long& lo, long long& hi, long long from, long long to, long long period) {
    if (lo < from) lo += (from - lo) / period * period;
    if (hi > to) hi -= (hi - to) / period * period;
}

}  // namespace

void QtDC::Rectangle(int x1, int y1, int x2, int y2) {
    DeviceBox d;
    if (!ToDevice(x1, y1, x2, y2, d)) return;
    if (brush_.style == BrushStyle::Null && pen_.style != PenStyle::Null) {
        // Its four sides, looked at one by one where the whole is beyond the guard.
        const long long r = PenReach();
        if (!Guarded(d.left - r - org_.x, d.top - r - org_.y, d.right - 1 + r - org_.x, d.bottom - 1 + r - org_.y)) {
            ReachDevice(d.left - r, d.top - r, d.right - 1 + r, d.top + r);
            ReachDevice(d.left - r, d.bottom - 1 - r, d.right - 1 + r, d.bottom - 1 + r);
            ReachDevice(d.left - r, d.top - r, d.left + r, d.bottom - 1 + r);
            ReachDevice(d.right - 1 - r, d.top - r, d.right - 1 + r, d.bottom - 1 + r);
        }
    } else {
        ReachBox(d);
    }
    const int m = std::max(pen_.width, 1) + 2;
    const QRect bound = BoundOnClip(d, m);
    if (bound.isEmpty()) return;
    if (d.left < -kFar || d.top < -kFar || d.right > kFar || d.bottom > kFar) {
        // Edges far beyond the clip come in to just outside it: the pixels on the clip are
        // the same, and the painter never sees coordinates it cannot hold.
        const QRect c = clipIsRect_ ? clipRect_ : clip_.boundingRect();
        const long long period = pen_.style != PenStyle::Dot ? 1 : (pen_.width <= 1 ? 6 : 2LL * pen_.width);
        BringIn(d.left, d.right, c.left() - m, c.right() + 1LL + m, period);
        BringIn(d.top, d.bottom, c.top() - m, c.bottom() + 1LL + m, period);
    }
    const QPoint tl(static_cast<int>(d.left), static_cast<int>(d.top));
    const int w = static_cast<int>(d.right - d.left), h = static_cast<int>(d.bottom - d.top);
    bool pen = pen_.style != PenStyle::Null;
    bool brush = brush_.style != BrushStyle::Null;
    Render(bound, [&](QPainter& p) {
        if (!pen) {
            // Without a pen the filled box is one pixel smaller on the right and bottom.
            if (brush && w > 1 && h > 1) p.fillRect(QRect(tl, QSize(w - 1, h - 1)), MakeBrush());
            return;
        }
        if (pen_.width <= 1) {
            if (w <= 2 || h <= 2) {
                // The outline covers the whole box.
                p.fillRect(QRect(tl, QSize(w, h)), ToQColor(pen_.color));
                return;
            }
            if (brush) p.fillRect(QRect(tl + QPoint(1, 1), QSize(w - 2, h - 2)), MakeBrush());
            UsePen(p);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(tl, QSize(w - 1, h - 1)));
            return;
        }
        UsePen(p);
        p.setBrush(MakeBrush());
        p.drawRect(QRect(tl, QSize(w - 1, h - 1)));
    });
}

// Ellipses, arcs and chords go to the painter in floating point, which holds boxes of any
// size (for whole numbers it draws exactly what it draws for an integer box).
void QtDC::Ellipse(int x1, int y1, int x2, int y2) {
    DeviceBox d;
    if (!ToDevice(x1, y1, x2, y2, d)) return;
    ReachBox(d);
    const QRectF box(QPointF(static_cast<double>(d.left), static_cast<double>(d.top)),
                     QSizeF(static_cast<double>(d.right - d.left - 1), static_cast<double>(d.bottom - d.top - 1)));
    Render(BoundOnClip(d, std::max(pen_.width, 1) + 2), [&](QPainter& p) {
        UsePen(p);
        p.setBrush(MakeBrush());
        p.drawEllipse(box);
    });
}

// kind 0: arc (pen only); 1: chord (outline and fill).
void QtDC::ArcShape(int kind, int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) {
    DeviceBox d;
    if (!ToDevice(x1, y1, x2, y2, d) || d.right - d.left < 2 || d.bottom - d.top < 2) return;
    ReachBox(d);
    const QRectF box(QPointF(static_cast<double>(d.left), static_cast<double>(d.top)),
                     QSizeF(static_cast<double>(d.right - d.left - 1), static_cast<double>(d.bottom - d.top - 1)));
    double rx = box.width() / 2.0, ry = box.height() / 2.0;
    double cx = box.left() + rx, cy = box.top() + ry;
    // The angle of the ellipse point on the radial through a point, in Qt's terms
    // (degrees, counter-clockwise on screen, 0 at three o'clock).
    auto angle = [&](int px, int py) {
        const double dx = static_cast<double>(px) + org_.x, dy = static_cast<double>(py) + org_.y;
        return std::atan2(-(dy - cy) / ry, (dx - cx) / rx) * 180.0 / std::numbers::pi;
    };
    double start = angle(xs, ys);
    double span = angle(xe, ye) - start;
    while (span <= 0.0) span += 360.0;
    int a16 = static_cast<int>(std::lround(start * 16.0));
    int s16 = static_cast<int>(std::lround(span * 16.0));
    Render(BoundOnClip(d, std::max(pen_.width, 1) + 2), [&](QPainter& p) {
        UsePen(p);
        if (kind == 0) {
            p.setBrush(Qt::NoBrush);
            p.drawArc(box, a16, s16);
        } else {
            p.setBrush(MakeBrush());
            p.drawChord(box, a16, s16);
        }
    });
}

void QtDC::Arc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) {
    if (pen_.style == PenStyle::Null) return;
    ArcShape(0, x1, y1, x2, y2, xs, ys, xe, ye);
}

void QtDC::Chord(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) {
    ArcShape(1, x1, y1, x2, y2, xs, ys, xe, ye);
}

void QtDC::Polygon(const CPoint* pts, int count) {
    if (!pts || count < 2) return;
    QPolygon poly;
    poly.reserve(count);
    for (int i = 0; i < count; ++i) poly << Dev(pts[i].x, pts[i].y);
    const QRect r = poly.boundingRect();
    const DeviceBox d{r.left(), r.top(), r.right() + 1LL, r.bottom() + 1LL};
    ReachBox(d);
    Render(BoundOnClip(d, std::max(pen_.width, 1) + 2), [&](QPainter& p) {
        UsePen(p);
        p.setBrush(MakeBrush());
        p.drawPolygon(poly, Qt::OddEvenFill);
    });
}

void QtDC::FillSolidRect(int x, int y, int w, int h, COLORREF c) {
    DeviceBox d;
    if (!ToDevice(x, y, static_cast<long long>(x) + w, static_cast<long long>(y) + h, d)) return;
    ReachDevice(d.left, d.top, d.right - 1, d.bottom - 1);
    if (!Active()) return;
    // Only the part on the clip: the painter clips to it anyway.
    const QRect r = BoundOnClip(d, 0);
    if (!r.isEmpty()) painter_.fillRect(r, ToQColor(c));
}

COLORREF QtDC::SetPixel(int x, int y, COLORREF c) {
    QPoint d = Dev(x, y);
    ReachDevice(d.x(), d.y(), d.x(), d.y());
    if (!InClip(d.x(), d.y())) return CLR_INVALID;
    *Pixel(d.x(), d.y()) = kOpaque | qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    return c & 0xFFFFFF;
}

COLORREF QtDC::GetPixel(int x, int y) const {
    QPoint d = Dev(x, y);
    if (!InClip(d.x(), d.y())) return CLR_INVALID;
    return FromQRgb(*Pixel(d.x(), d.y()));
}

void QtDC::FloodFillSurface(int x, int y, COLORREF c) {
    QPoint seed = Dev(x, y);
    if (!InClip(seed.x(), seed.y()) || brush_.style == BrushStyle::Null) return;
    const QRgb target = qRgb(GetRValue(c), GetGValue(c), GetBValue(c)) & 0x00FFFFFFu;
    const QRgb fill = kOpaque | qRgb(GetRValue(brush_.color), GetGValue(brush_.color), GetBValue(brush_.color));
    if ((*Pixel(seed.x(), seed.y()) & 0x00FFFFFFu) != target) return;

    // Filling an area with the colour it already has changes nothing.
    if ((fill & 0x00FFFFFFu) == target) return;

    // Bounds of the fill: the clip rectangle, or for a complex clip its bounding box with a
    // mask of the pixels inside it.
    const int W = image_->width(), H = image_->height();
    const QRect bounds = (clipIsRect_ ? clipRect_ : clip_.boundingRect()) & QRect(0, 0, W, H);
    std::vector<uint8_t> inside;
    if (!clipIsRect_) {
        inside.assign(static_cast<size_t>(W) * H, 0);
        for (const QRect& cr : clip_) {
            const QRect r = cr & bounds;
            for (int yy = r.top(); yy <= r.bottom(); ++yy)
                std::fill_n(inside.begin() + static_cast<ptrdiff_t>(yy) * W + r.left(), r.width(), uint8_t{1});
        }
    }
    const int x0 = bounds.left(), x1 = bounds.right(), y0 = bounds.top(), y1 = bounds.bottom();
    // Once filled a pixel no longer has the target colour, so no pixel is taken twice.
    auto takes = [&](const QRgb* row, int px, int py) {
        return (row[px] & 0x00FFFFFFu) == target && (inside.empty() || inside[static_cast<size_t>(py) * W + px]);
    };

    // Scanline fill over four-connected neighbours.
    // What the fill may reach is known only as it ends: it is told the whole of the bounds.
    ReachDevice(bounds.left(), bounds.top(), bounds.right(), bounds.bottom());
    std::vector<QPoint> stack{seed};
    while (!stack.empty()) {
        const QPoint s = stack.back();
        stack.pop_back();
        const int py = s.y();
        QRgb* row = Pixel(0, py);
        if (!takes(row, s.x(), py)) continue;
        int left = s.x(), right = s.x();
        while (left > x0 && takes(row, left - 1, py)) --left;
        while (right < x1 && takes(row, right + 1, py)) ++right;
        std::fill(row + left, row + right + 1, fill);
        for (int ny : {py - 1, py + 1}) {
            if (ny < y0 || ny > y1) continue;
            const QRgb* nrow = Pixel(0, ny);
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool t = takes(nrow, px, ny);
                if (t && !inRun) stack.push_back({px, ny});
                inRun = t;
            }
        }
    }
}

void QtDC::TextOut(int x, int y, std::string_view text) {
    if (!Active() || text.empty()) return;
    const ResolvedFont& rf = ResolveFont(font_);
    const platform::TextMask& m = platform::TextMasks().Get(rf, font_.escapement, align_, text);
    // The anchor in device units, exact: a text anchored beyond the int range can still reach
    // the surface.
    const long long ax = static_cast<long long>(x) + org_.x, ay = static_cast<long long>(y) + org_.y;
    const QPointF at(static_cast<double>(ax), static_cast<double>(ay));
    const auto onDevice = [&](const QRect& r) {
        return DeviceBox{ax + r.left(), ay + r.top(), ax + r.left() + r.width(), ay + r.top() + r.height()};
    };
    {
        // The glyphs' box, and the cell an opaque text fills, turned with the text.
        if (bkMode_ == OPAQUE && m.cell.width() > 0 && (m.escapement == 0 || Gathering())) {
            const QRect cell = m.escapement == 0 ? m.cell : QTransform().rotate(-m.escapement / 10.0).mapRect(m.cell).adjusted(-1, -1, 1, 1);
            const QRect reached = m.Box() | cell;
            Reach(static_cast<long long>(x) + reached.left(), static_cast<long long>(y) + reached.top(),
                  static_cast<long long>(x) + reached.right(), static_cast<long long>(y) + reached.bottom());
        } else if (m.width > 0 && m.height > 0) {
            Reach(static_cast<long long>(x) + m.origin.x(), static_cast<long long>(y) + m.origin.y(),
                  static_cast<long long>(x) + m.origin.x() + m.width - 1, static_cast<long long>(y) + m.origin.y() + m.height - 1);
        }
    }

    // Opaque mode fills the text's cell first, turned with the text.
    if (bkMode_ == OPAQUE && m.cell.width() > 0) {
        if (m.escapement == 0) {
            const QRect cell = BoundOnClip(onDevice(m.cell), 0);
            if (!cell.isEmpty()) painter_.fillRect(cell, ToQColor(bkColor_));
        } else {
            painter_.save();
            painter_.translate(at);
            painter_.rotate(-m.escapement / 10.0);
            painter_.fillRect(m.cell, ToQColor(bkColor_));
            painter_.restore();
        }
    }

    // Text is drawn in its colour whatever the raster mode, which governs pens and brushes.
    // The part of its box on the clip (which lies on the image).
    const QRect box = BoundOnClip(onDevice(m.Box()), 0);
    if (box.isEmpty()) return;
    if (m.direct) {
        painter_.save();
        painter_.translate(at);
        painter_.rotate(-m.escapement / 10.0);
        painter_.setBackgroundMode(Qt::TransparentMode);
        painter_.setFont(rf.font);
        painter_.setPen(ToQColor(textColor_));
        painter_.drawText(m.pen, m.text);
        painter_.restore();
        return;
    }
    // A kept mask is small, so an anchor whose mask reaches the surface is an int.
    const QPoint anchor(static_cast<int>(ax), static_cast<int>(ay));
    const QRgb ink = qRgb(GetRValue(textColor_), GetGValue(textColor_), GetBValue(textColor_));
    QVarLengthArray<QRect, 4> areas;
    if (clipIsRect_) {
        areas.append(box);
    } else {
        for (const QRect& r : clip_)
            if (r.intersects(box)) areas.append(box & r);
    }
    if (!placements_) {
        ownPlacements_ = std::make_unique<platform::TextPlacements>();
        placements_ = ownPlacements_.get();
    }
    platform::DrawTextMask(m, bits_, bytesPerLine_, image_->size(), anchor,
                           std::span<const QRect>(areas.data(), areas.size()), ink, *placements_);
}

namespace {

// Output pixel u of n shows source pixel ((2u + 1) m - 1) / (2n) of m: the one whose
// half-open span (k, k + 1] holds the output pixel's centre, as the nearest-neighbour scaling
// of the whole picture picks it. Exact, so every output pixel takes its source from its own
// position alone, whatever part of the picture is drawn.
int NearestSource(long long u, long long n, long long m) {
    return static_cast<int>(((2 * u + 1) * m - 1) / (2 * n));
}

QRgb ToQRgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

}  // namespace

void QtDC::StretchImage(int dx, int dy, int dw, int dh, const PixelImage& img, int sx, int sy, int sw, int sh) {
    if (!Active() || img.width <= 0 || img.height <= 0 || dw == 0 || dh == 0 || sw <= 0 || sh <= 0) return;
    if (img.pixels.size() < static_cast<size_t>(img.width) * img.height) return;
    bool mirrorX = dw < 0, mirrorY = dh < 0;
    long long x0 = dx, y0 = dy, w = dw, h = dh;
    if (mirrorX) {
        x0 += w + 1;
        w = -w;
    }
    if (mirrorY) {
        y0 += h + 1;
        h = -h;
    }
    // Keep the part of the source inside the picture, and the matching part of the destination.
    const long long sx0 = std::max<long long>(sx, 0), sy0 = std::max<long long>(sy, 0);
    const long long sx1 = std::min<long long>(static_cast<long long>(sx) + sw, img.width);
    const long long sy1 = std::min<long long>(static_cast<long long>(sy) + sh, img.height);
    if (sx0 >= sx1 || sy0 >= sy1) return;
    const QRect src(static_cast<int>(sx0), static_cast<int>(sy0), static_cast<int>(sx1 - sx0), static_cast<int>(sy1 - sy0));
    double fx = static_cast<double>(w) / sw, fy = static_cast<double>(h) / sh;
    long long ldx = std::llround(static_cast<double>(sx0 - sx) * fx);
    long long rdx = std::llround(static_cast<double>(sx1 - sx) * fx);
    long long tdy = std::llround(static_cast<double>(sy0 - sy) * fy);
    long long bdy = std::llround(static_cast<double>(sy1 - sy) * fy);
    if (mirrorX) std::tie(ldx, rdx) = std::pair(w - rdx, w - ldx);
    if (mirrorY) std::tie(tdy, bdy) = std::pair(h - bdy, h - tdy);
    const long long outW = rdx - ldx, outH = bdy - tdy;
    if (outW <= 0 || outH <= 0) return;
    // The output rectangle on the surface. Only its part inside the clip is worked out: a
    // picture zoomed far beyond the surface costs what the surface shows of it.
    const long long ox = x0 + ldx + org_.x, oy = y0 + tdy + org_.y;
    ReachDevice(ox, oy, ox + outW - 1, oy + outH - 1);
    const auto visible = [&](const QRect& r, long long& vx0, long long& vy0, long long& vx1, long long& vy1) {
        vx0 = std::max<long long>(ox, r.left());
        vy0 = std::max<long long>(oy, r.top());
        vx1 = std::min<long long>(ox + outW, r.right() + 1LL);
        vy1 = std::min<long long>(oy + outH, r.bottom() + 1LL);
        return vx0 < vx1 && vy0 < vy1;
    };
    // Source column and row of output column u and row v, the copy mirrored as asked.
    const auto column = [&](long long u) {
        return src.left() + NearestSource(mirrorX ? outW - 1 - u : u, outW, src.width());
    };
    const auto row = [&](long long v) {
        return src.top() + NearestSource(mirrorY ? outH - 1 - v : v, outH, src.height());
    };

    if (stretchMode_ == STRETCH_HALFTONE) {
        // Smoothed: the source pixels under the visible part, with a margin for the filter, are
        // drawn through the painter, which scales them into the clip.
        long long vx0, vy0, vx1, vy1;
        if (!visible(clip_.boundingRect(), vx0, vy0, vx1, vy1)) return;
        const int ca = column(vx0 - ox), cb = column(vx1 - 1 - ox);
        const int ra = row(vy0 - oy), rb = row(vy1 - 1 - oy);
        constexpr int kMargin = 2;
        const QRect part = QRect(QPoint(std::min(ca, cb) - kMargin, std::min(ra, rb) - kMargin),
                                 QPoint(std::max(ca, cb) + kMargin, std::max(ra, rb) + kMargin))
                               .intersected(src);
        QImage q(part.size(), QImage::Format_RGB32);
        if (q.isNull()) return;  // no memory for the copy: the picture is not drawn
        for (int yy = 0; yy < part.height(); ++yy) {
            QRgb* line = reinterpret_cast<QRgb*>(q.scanLine(yy));
            for (int xx = 0; xx < part.width(); ++xx) line[xx] = ToQRgb(img.At(part.left() + xx, part.top() + yy));
        }
        if (mirrorX || mirrorY) q = q.mirrored(mirrorX, mirrorY);
        // Where the part lies in the output rectangle, in surface pixels.
        const double kx = static_cast<double>(outW) / src.width(), ky = static_cast<double>(outH) / src.height();
        const double px0 = (part.left() - src.left()) * kx, px1 = (part.right() + 1 - src.left()) * kx;
        const double py0 = (part.top() - src.top()) * ky, py1 = (part.bottom() + 1 - src.top()) * ky;
        const QRectF target(QPointF(ox + (mirrorX ? outW - px1 : px0), oy + (mirrorY ? outH - py1 : py0)),
                            QPointF(ox + (mirrorX ? outW - px0 : px1), oy + (mirrorY ? outH - py0 : py1)));
        painter_.save();
        painter_.setClipRect(QRect(QPoint(static_cast<int>(vx0), static_cast<int>(vy0)),
                                   QPoint(static_cast<int>(vx1 - 1), static_cast<int>(vy1 - 1))),
                             Qt::IntersectClip);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter_.drawImage(target, q);
        painter_.restore();
        return;
    }

    // Nearest neighbour, written straight into the surface rectangle by rectangle of the clip.
    std::vector<int> columns;
    const auto fill = [&](const QRect& r) {
        long long vx0, vy0, vx1, vy1;
        if (!visible(r, vx0, vy0, vx1, vy1)) return;
        const int n = static_cast<int>(vx1 - vx0);
        columns.resize(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) columns[static_cast<size_t>(k)] = column(vx0 + k - ox);
        int previous = -1;
        const QRgb* previousLine = nullptr;
        for (long long y = vy0; y < vy1; ++y) {
            QRgb* line = Pixel(static_cast<int>(vx0), static_cast<int>(y));
            const int sr = row(y - oy);
            if (sr == previous) {
                std::copy(previousLine, previousLine + n, line);  // a row taken from the same source row
            } else {
                const COLORREF* source = img.pixels.data() + static_cast<size_t>(sr) * img.width;
                for (int k = 0; k < n; ++k) line[k] = ToQRgb(source[columns[static_cast<size_t>(k)]]);
            }
            previous = sr;
            previousLine = line;
        }
    };
    if (clipIsRect_) {
        fill(clipRect_);
    } else {
        for (const QRect& r : clip_) fill(r);
    }
}

CRect QtDC::GetClipBox() const {
    QRect b = clip_.boundingRect();
    if (b.isEmpty()) return {};
    return {SatSub(b.left(), org_.x), SatSub(b.top(), org_.y), SatSub(b.right() + 1, org_.x),
            SatSub(b.bottom() + 1, org_.y)};
}
