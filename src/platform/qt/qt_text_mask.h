// Texts rendered once and kept: the coverage of a string in a font and alignment around its
// anchor, blended onto 32-bit surfaces so that drawing the same text again changes nothing.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <list>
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

    QRect Box() const { return {origin, QSize(width, height)}; }
    size_t Bytes() const { return sizeof(TextMask) + coverage.size() + rows.size() * sizeof(rows[0]) + text.size() * 2; }
    // Draws the text with its anchor at anchor on the 32-bit pixels of area (device units,
    // inside the surface and the box). Each pixel moves towards ink by its coverage and no
    // further than the coverage allows: on white this is the usual blend, and the result of
    // a second draw is the same as of the first.
    void Blend(uchar* bits, qsizetype bytesPerLine, QPoint anchor, const QRect& area, QRgb ink) const;
};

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
    std::string scratch_;
    size_t bytes_ = 0;
};

// The cache of the calling thread.
TextMaskCache& TextMasks();

// The mask of text in font and alignment (TA_ flags), rendered now.
TextMask RenderTextMask(const QtDC::ResolvedFont& font, int escapement, unsigned align, std::string_view text);

}  // namespace platform
