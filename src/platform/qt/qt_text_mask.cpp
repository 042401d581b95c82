#include "platform/qt/qt_text_mask.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/qt/qt_text.h"

namespace platform {

namespace {

// Beyond this many pixels a text is not kept as a mask.
constexpr qint64 kLargestMask = 1 << 22;

// Calls `f(x, y, k, a)` for every pixel of the text's rows inside `area` (the text's box at `o`,
// within the surface): k is the pixel's place in the mask, a its coverage. Stops where `f`
// answers true, and answers whether it did.
template <typename F>
bool AnyInRows(const TextMask& m, QPoint o, const QRect& area, F f) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int my = y - o.y();
        const auto [first, end] = m.rows[static_cast<size_t>(my)];
        const int xa = std::max(area.left(), o.x() + first), xb = std::min(area.right() + 1, o.x() + end);
        const size_t row = static_cast<size_t>(my) * m.width;
        for (int x = xa; x < xb; ++x) {
            const size_t k = row + static_cast<size_t>(x - o.x());
            if (f(x, y, k, m.coverage[k])) return true;
        }
    }
    return false;
}

}  // namespace

TextMask RenderTextMask(const QtDC::ResolvedFont& font, int escapement, unsigned align, std::string_view text) {
    TextMask m;
    m.escapement = escapement;
    const QString s = FromCp1252(text);
    const QFontMetrics fm(font.font);
    const int advance = fm.horizontalAdvance(s);
    int left = 0, baseline = 0;
    switch (align & TA_HMASK) {
    case TA_RIGHT: left = -advance; break;
    case TA_CENTER: left = -advance / 2; break;
    default: break;
    }
    switch (align & TA_VMASK) {
    case TA_BASELINE: baseline = 0; break;
    case TA_BOTTOM: baseline = -font.descent; break;
    default: baseline = font.ascent; break;
    }
    m.cell = QRect(left, baseline - font.ascent, advance, font.ascent + font.descent);
    m.pen = QPoint(left, baseline);

    // Where ink may fall, turned with the text, in pixels around the anchor.
    const QRect area = (m.cell | fm.boundingRect(s).translated(m.pen)).adjusted(-2, -2, 2, 2);
    QTransform turn;
    turn.rotate(-escapement / 10.0);
    const QRect dev = escapement == 0 ? area : turn.mapRect(QRectF(area)).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (static_cast<qint64>(dev.width()) * dev.height() > kLargestMask) {
        m.direct = true;
        m.text = s;
        m.origin = dev.topLeft();
        m.width = dev.width();
        m.height = dev.height();
        return m;
    }

    QImage im(dev.size(), QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::transparent);
    {
        QPainter p(&im);
        p.translate(-dev.topLeft());
        p.rotate(-escapement / 10.0);
        p.setFont(font.font);
        p.setPen(Qt::black);
        p.drawText(m.pen, s);
    }
    // Keep the inked box only.
    int x0 = im.width(), y0 = im.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < im.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(im.constScanLine(y));
        for (int x = 0; x < im.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) return m;  // no ink (spaces)
    m.origin = dev.topLeft() + QPoint(x0, y0);
    m.width = x1 - x0 + 1;
    m.height = y1 - y0 + 1;
    m.coverage.resize(static_cast<size_t>(m.width) * m.height);
    m.rows.resize(static_cast<size_t>(m.height));
    for (int y = 0; y < m.height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(im.constScanLine(y0 + y)) + x0;
        uint8_t* out = m.coverage.data() + static_cast<size_t>(y) * m.width;
        int first = m.width, end = 0;
        for (int x = 0; x < m.width; ++x) {
            out[x] = static_cast<uint8_t>(qAlpha(line[x]));
            if (out[x] != 0) {
                first = std::min(first, x);
                end = x + 1;
            }
        }
        m.rows[static_cast<size_t>(y)] = {std::min(first, end), end};
    }
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            const int a = m.coverage[static_cast<size_t>(y) * m.width + x];
            if (a > m.probeCoverage) {
                m.probeCoverage = a;
                m.probe = QPoint(x, y);
            }
        }
    return m;
}

namespace {

// Per coverage, the bounds each channel is held within: the ink's value plus and minus the
// room the coverage leaves, where the room at no coverage is the farthest any value can be
// (an uncovered pixel keeps its value) and at full coverage nothing. Packed as pixels, so a
// pixel is blended by a bytewise min against the upper and max against the lower bound. The
// last few inks are kept, as a paint uses few text colours.
struct InkBounds {
    QRgb ink = 0;
    uint32_t upper[256] = {};
    uint32_t lower[256] = {};
};

// The bounds of ink; `keep`, when given, is bounds looked up before that stay as they are.
// Bounds are kept by ink in a table of their own, one place per ink's hash, so that a paint
// drawing texts in many colours (each state of a symbol has its own) works them out once.
const InkBounds& BoundsFor(QRgb ink, const InkBounds* keep = nullptr) {
    constexpr int kPlaces = 64;
    struct Kept {
        InkBounds places[kPlaces + 1];  // the last: where a place is wanted that `keep` holds
        bool used[kPlaces + 1] = {};
    };
    thread_local Kept kept;
    int at = static_cast<int>((ink * 0x9E3779B1u) >> 26);
    if (kept.used[at] && kept.places[at].ink == ink) return kept.places[at];
    if (&kept.places[at] == keep) at = kPlaces;
    InkBounds& b = kept.places[at];
    kept.used[at] = true;
    b.ink = ink;
    const int c[3] = {qRed(ink), qGreen(ink), qBlue(ink)};
    for (int a = 0; a < 256; ++a) {
        int hi[3], lo[3];
        for (int ch = 0; ch < 3; ++ch) {
            const int room = ((255 - a) * std::max(c[ch], 255 - c[ch]) + 127) / 255;
            hi[ch] = std::min(255, c[ch] + room);
            lo[ch] = std::max(0, c[ch] - room);
        }
        b.upper[a] = qRgb(hi[0], hi[1], hi[2]);
        b.lower[a] = qRgb(lo[0], lo[1], lo[2]);
    }
    return b;
}

[[gnu::always_inline]] inline uint32_t Clamp(uint32_t d, uint32_t upper, uint32_t lower) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t v = std::clamp((d >> shift) & 0xFFu, (lower >> shift) & 0xFFu, (upper >> shift) & 0xFFu);
        out |= v << shift;
    }
    return out;
}

// Blend with the ink's bounds.
void BlendWith(const TextMask& m, uchar* bits, qsizetype bytesPerLine, QPoint anchor, const QRect& area,
               const InkBounds& b) {
    const int ox = anchor.x() + m.origin.x(), oy = anchor.y() + m.origin.y();
    const auto& rows = m.rows;
    const auto& coverage = m.coverage;
    const int width = m.width;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int my = y - oy;
        const auto [first, end] = rows[static_cast<size_t>(my)];
        const int xa = std::max(area.left(), ox + first), xb = std::min(area.right() + 1, ox + end);
        if (xa >= xb) continue;
        const uint8_t* cov = coverage.data() + static_cast<size_t>(my) * width;
        QRgb* line = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
        int x = xa;
#ifdef __SSE2__
        for (; x + 4 <= xb; x += 4) {
            const uint8_t* a = cov + (x - ox);
            const __m128i upper = _mm_setr_epi32(static_cast<int>(b.upper[a[0]]), static_cast<int>(b.upper[a[1]]),
                                                 static_cast<int>(b.upper[a[2]]), static_cast<int>(b.upper[a[3]]));
            const __m128i lower = _mm_setr_epi32(static_cast<int>(b.lower[a[0]]), static_cast<int>(b.lower[a[1]]),
                                                 static_cast<int>(b.lower[a[2]]), static_cast<int>(b.lower[a[3]]));
            __m128i* p = reinterpret_cast<__m128i*>(line + x);
            _mm_storeu_si128(p, _mm_max_epu8(_mm_min_epu8(_mm_loadu_si128(p), upper), lower));
        }
#endif
        for (; x < xb; ++x) line[x] = Clamp(line[x], b.upper[cov[x - ox]], b.lower[cov[x - ox]]);
    }
}

// Where a text was drawn on a surface: the ink, and its box's pixels as they were under it.
struct Placement {
    QRgb ink = 0;
    std::vector<QRgb> under;
};

struct PlacementKey {
    int x, y;
    std::uint64_t mask;
    friend bool operator==(const PlacementKey&, const PlacementKey&) = default;
};

struct PlacementHash {
    size_t operator()(const PlacementKey& k) const {
        size_t h = 0;
        for (std::uint64_t v : {static_cast<std::uint64_t>(static_cast<unsigned>(k.x)),
                                static_cast<std::uint64_t>(static_cast<unsigned>(k.y)), k.mask})
            h = (h ^ std::hash<std::uint64_t>()(v)) * 0x9E3779B97F4A7C15ull;
        return h;
    }
};

}  // namespace

// The places of the texts of one surface, in two generations: when the recent one holds more
// than its bound it becomes the older one, and a place found there moves back. So the places of
// the texts a paint draws stay, while those of texts no longer drawn there (after a scroll or a
// zoom) go after a while.
struct TextPlacements::Places {
    // The place of key; a new one has no pixels under it yet.
    Placement& At(const PlacementKey& key) {
        if (auto it = recent.find(key); it != recent.end()) return it->second;
        if (recent.size() >= kMaxCount || recentBytes >= kMaxBytes) {
            older = std::move(recent);
            recent.clear();
            recentBytes = 0;
        }
        Placement& place = recent[key];
        if (auto it = older.find(key); it != older.end()) {
            place = std::move(it->second);
            older.erase(it);
            Count(place);
        }
        return place;
    }
    // Counts the pixels kept under a place against the bound.
    void Count(const Placement& place) { recentBytes += place.under.size() * sizeof(QRgb); }

    static constexpr size_t kMaxCount = 1 << 14;
    static constexpr size_t kMaxBytes = 8u << 20;
    std::unordered_map<PlacementKey, Placement, PlacementHash> recent, older;
    size_t recentBytes = 0;
    // The surface drawn on, by its pixels' address and size.
    const uchar* surface = nullptr;
    QSize size;
};

TextPlacements::TextPlacements() = default;
TextPlacements::~TextPlacements() = default;

void TextPlacements::Clear() { places_.reset(); }

size_t TextPlacements::Count() const { return places_ ? places_->recent.size() + places_->older.size() : 0; }

TextPlacements::Places& TextPlacements::On(const uchar* surface, QSize size) {
    if (places_ && (places_->surface != surface || places_->size != size)) places_.reset();
    if (!places_) {
        places_ = std::make_unique<Places>();
        places_->surface = surface;
        places_->size = size;
    }
    return *places_;
}

void TextMask::Blend(uchar* bits, qsizetype bytesPerLine, QPoint anchor, const QRect& area, QRgb ink) const {
    BlendWith(*this, bits, bytesPerLine, anchor, area, BoundsFor(ink & 0x00FFFFFFu));
}

void DrawTextMask(const TextMask& m, uchar* bits, qsizetype bytesPerLine, QSize size, QPoint anchor,
                  std::span<const QRect> areas, QRgb ink, TextPlacements& placements) {
    if (m.probeCoverage == 0) return;  // no ink
    ink &= 0x00FFFFFFu;
    const QPoint o = anchor + m.origin;
    const QPoint probe = o + m.probe;
    const bool probeOn = probe.x() >= 0 && probe.y() >= 0 && probe.x() < size.width() && probe.y() < size.height();
    auto pixel = [&](int x, int y) -> QRgb& { return reinterpret_cast<QRgb*>(bits + y * bytesPerLine)[x]; };
    // The part of the text's box on the surface (a draw other than the usual one).
    auto onSurface = [&] { return QRect(o, QSize(m.width, m.height)) & QRect(QPoint(0, 0), size); };

    TextPlacements::Places& places = placements.On(bits, size);
    Placement& place = places.At(PlacementKey{anchor.x(), anchor.y(), m.serial});
    const size_t n = static_cast<size_t>(m.width) * m.height;
    if (place.under.size() == n) {
        const InkBounds& before = BoundsFor(place.ink);
        // The usual draw: drawn here last in this ink, and showing it where most covered.
        if (place.ink == ink && probeOn) {
            const QRgb p = pixel(probe.x(), probe.y());
            if (p == Clamp(p, before.upper[m.probeCoverage], before.lower[m.probeCoverage])) {
                for (const QRect& area : areas) BlendWith(m, bits, bytesPerLine, anchor, area, before);
                return;
            }
        }
        // Whether the text still shows as drawn then, in its old ink over what lay under it,
        // at one pixel at least where it could be seen. (Not where it is most covered alone: a
        // line drawn since over that pixel, even in the text's new ink, as a solenoid's stroke
        // beside its coil name, which takes the solenoid's colour, leaves the rest showing.)
        const bool shown = AnyInRows(m, o, onSurface(), [&](int x, int y, size_t k, uint8_t a) {
            const QRgb u = place.under[k];
            const QRgb drawn = Clamp(u, before.upper[a], before.lower[a]);
            return drawn != u && pixel(x, y) == drawn;
        });
        if (shown) {
            // The text changes colour (or shows again where drawn over), pixel by pixel.
            const InkBounds& after = BoundsFor(ink, &before);
            for (const QRect& area : areas)
                AnyInRows(m, o, area, [&](int x, int y, size_t k, uint8_t a) {
                    QRgb& p = pixel(x, y);
                    QRgb& u = place.under[k];
                    // A pixel that no longer shows the text in its old ink was drawn over: that
                    // lies under the text now.
                    if (p != Clamp(u, before.upper[a], before.lower[a])) u = p;
                    p = Clamp(u, after.upper[a], after.lower[a]);
                    return false;
                });
            place.ink = ink;
            return;
        }
    } else {
        place.under.assign(n, 0);
        places.Count(place);
    }
    // First drawn here, or the place was erased or painted over since: what the box shows now
    // lies under the text.
    const QRect on = onSurface();
    for (int y = on.top(); y <= on.bottom(); ++y)
        std::copy_n(&pixel(on.left(), y), on.width(),
                    place.under.begin() + static_cast<ptrdiff_t>(y - o.y()) * m.width + (on.left() - o.x()));
    place.ink = ink;
    const InkBounds& b = BoundsFor(ink);
    for (const QRect& area : areas) BlendWith(m, bits, bytesPerLine, anchor, area, b);
}

const TextMask& TextMaskCache::Get(const QtDC::ResolvedFont& font, int escapement, unsigned align,
                                   std::string_view text) {
    // The key: the font's serial, the alignment and the bytes of the text.
    const char alignKey = static_cast<char>(align & (TA_HMASK | TA_VMASK));
    constexpr size_t kHead = sizeof font.serial + 1;
    // The front table first: one place per hash of the key, pointing at an entry of the list.
    std::uint32_t h = 2166136261u;
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    h = (h ^ static_cast<std::uint32_t>(font.serial)) * 16777619u;
    h = (h ^ static_cast<unsigned char>(alignKey)) * 16777619u;
    Front& front = front_[(h ^ (h >> 15)) & (kFrontPlaces - 1)];
    if (front.valid) {
        const std::string& key = front.entry->key;
        if (key.size() == kHead + text.size() && std::memcmp(key.data(), &font.serial, sizeof font.serial) == 0 &&
            key[sizeof font.serial] == alignKey && std::memcmp(key.data() + kHead, text.data(), text.size()) == 0) {
            if (front.entry != lru_.begin()) lru_.splice(lru_.begin(), lru_, front.entry);
            return front.entry->mask;
        }
    }
    scratch_.assign(reinterpret_cast<const char*>(&font.serial), sizeof font.serial);
    scratch_ += alignKey;
    scratch_.append(text);
    if (auto it = index_.find(scratch_); it != index_.end()) {
        if (it->second != lru_.begin()) lru_.splice(lru_.begin(), lru_, it->second);
        front = {it->second, true};
        return it->second->mask;
    }
    lru_.push_front(Entry{scratch_, RenderTextMask(font, escapement, align, text)});
    lru_.front().mask.serial = ++serials_;
    index_.emplace(lru_.front().key, lru_.begin());
    bytes_ += lru_.front().mask.Bytes() + lru_.front().key.size();
    bool dropped = false;
    while (lru_.size() > 1 && (bytes_ > kMaxBytes || lru_.size() > kMaxEntries)) {
        const Entry& old = lru_.back();
        bytes_ -= old.mask.Bytes() + old.key.size();
        index_.erase(old.key);
        lru_.pop_back();
        dropped = true;
    }
    // An entry dropped may be pointed at from the front table: it is emptied.
    if (dropped) std::fill(front_.begin(), front_.end(), Front{});
    front = {lru_.begin(), true};
    return lru_.front().mask;
}

TextMaskCache& TextMasks() {
    thread_local TextMaskCache cache;
    return cache;
}

}  // namespace platform
