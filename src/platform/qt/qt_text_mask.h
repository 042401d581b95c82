// Texts rendered once and kept: the coverage of a string in a font and alignment around its
// anchor, blended onto 32-bit surfaces so that drawing the same text again changes nothing.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/qt/qt_dc.h"

namespace platform {

struct TextMask {
    // The text's cell relative to the anchor, before turning by the escapement.
    QRect cell;
    int escapement = 0;  // tenths of a degree, counter-clockwise
    // Texts too large to keep are drawn directly: the pen position of the string (relative
    // to the anchor, before turning) and the string.
    bool direct = false;
    QPoint pen;
    QString text;
    // The coverage (0..255) of the inked box, width * height, with its top-left relative to
    // the anchor, and per row the columns [first, end) that hold ink.
    QPoint origin;
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
    std::vector<std::pair<int, int>> rows;
    // The first pixel of the most coverage (relative to origin), and that coverage; 0 without ink.
    QPoint probe;
    int probeCoverage = 0;
    // Tells masks apart for as long as the program runs (given by the cache).
    std::uint64_t serial = 0;

    QRect Box() const { return {origin, QSize(width, height)}; }
    size_t Bytes() const { return sizeof(TextMask) + coverage.size() + rows.size() * sizeof(rows[0]) + text.size() * 2; }
    // Draws the text with its anchor at anchor on the 32-bit pixels of area (device units,
    // inside the surface and the box). Each pixel moves towards ink by its coverage and no
    // further than the coverage allows: on white this is the usual blend, and the result of
    // a second draw is the same as of the first.
    void Blend(uchar* bits, qsizetype bytesPerLine, QPoint anchor, const QRect& area, QRgb ink) const;
};

// Where texts were drawn on one surface, with their ink and the pixels that lay under them
// (DrawTextMask). Run state of that surface, held by whoever holds the surface and dropped with
// it: a surface made later, perhaps at the same address, finds none of it. Drawn through on
// another surface (other pixels or another size), it forgets the places of the one before.
class TextPlacements {
public:
    TextPlacements();
    ~TextPlacements();
    TextPlacements(const TextPlacements&) = delete;
    TextPlacements& operator=(const TextPlacements&) = delete;

    // Forgets every place (the surface goes or is replaced).
    void Clear();
    // The places kept.
    size_t Count() const;

    struct Places;
    // The places of the surface whose pixels start at surface, size pixels.
    Places& On(const uchar* surface, QSize size);

private:
    std::unique_ptr<Places> places_;
};

// Draws the text of m with its anchor at anchor on the 32-bit surface bits (size pixels), on
// each of areas (inside the surface and the text's box), in ink, as Blend does, but drawing the
// text again at the same place in another ink leaves no edge of the old ink: the surface's
// texts are remembered in placements with their ink and the pixels that lay under them, and a
// text's pixels that still show it in the old ink take the new ink over what lay under them.
// Pixels drawn over by anything else since take the new ink over what they show. Whether the
// text still shows in its old ink is told by the ink it was drawn in, kept with its place, not by
// its pixels alone: a stroke drawn since in the new ink over its most covered pixel leaves that
// pixel alike in both. The usual draw, a text again where it was drawn last in the same ink and
// still shows it, costs the look-up of its place and one pixel test more than Blend.
void DrawTextMask(const TextMask& m, uchar* bits, qsizetype bytesPerLine, QSize size, QPoint anchor,
                  std::span<const QRect> areas, QRgb ink, TextPlacements& placements);

// Masks by font, alignment and text, the least recently used dropped beyond a bound.
class TextMaskCache {
public:
    const TextMask& Get(const QtDC::ResolvedFont& font, int escapement, unsigned align, std::string_view text);
    size_t Size() const { return lru_.size(); }
    size_t Bytes() const { return bytes_; }

    static constexpr size_t kMaxBytes = 32u << 20;
    static constexpr size_t kMaxEntries = 20000;

private:
    struct Entry {
        std::string key;
        TextMask mask;
    };
    std::list<Entry> lru_;  // most recently used first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;  // views of the keys
    // Where the masks looked up lately lie in the list, by a hash of their key; emptied as an
    // entry is dropped.
    struct Front {
        std::list<Entry>::iterator entry;
        bool valid = false;
    };
    static constexpr size_t kFrontPlaces = 4096;
    std::vector<Front> front_ = std::vector<Front>(kFrontPlaces);
    std::string scratch_;
    size_t bytes_ = 0;
    std::uint64_t serials_ = 0;
};

// The cache of the calling thread.
TextMaskCache& TextMasks();

// The mask of text in font and alignment (TA_ flags), rendered now.
TextMask RenderTextMask(const QtDC::ResolvedFont& font, int escapement, unsigned align, std::string_view text);

}  // namespace platform
