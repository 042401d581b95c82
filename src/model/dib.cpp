#include "model/dib.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <unordered_map>
#include <vector>

#include "model/doc.h"
#include "model/globals.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/file_io.h"
#include "platform/saturate.h"
#include "platform/services.h"
#include "platform/program_state.h"

namespace {

const char* const kMsgNotBitmap = "Tipo del fichero no v\xE1lido. Debe ser BM";
const char* const kMsgReadError = "Error al leer el fichero .bmp";
const char* const kMsgWriteError = "Error al escribir el fichero en el disco";

constexpr size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int64_t kMaxSide = 32767;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 25;

enum : std::uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3 };

// What the headers say, checked against the file's length.
struct Layout {
    int width = 0;
    int height = 0;  // positive
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = BI_RGB;
    std::uint32_t paletteOffset = 0;
    int paletteEntries = 0;
    std::uint32_t bitsOffset = 0;
    std::uint32_t bitsEnd = 0;  // end of the pixel data
    std::uint32_t masks[3] = {0, 0, 0};
    std::uint64_t needed = 0;   // the bytes from the file's start that hold all of the above
};

enum class Fault { None, NotBitmap, Malformed, TooLarge };

std::int32_t S32(std::string_view b, size_t at) { return static_cast<std::int32_t>(CDIB::U32(b, at)); }

std::int64_t RowStride(std::int64_t width, int bitCount) { return ((width * bitCount + 31) / 32) * 4; }

// The most bytes a bitmap of w x h pixels needs: its headers, colour table and a gap before
// its pixels within kHeaderRoom, and at most four bytes a pixel and four a row for its pixels
// (32 bits a pixel; run lengths coded a pixel at a time, two bytes a pixel and an end of line
// a row).
constexpr std::int64_t kHeaderRoom = std::int64_t{1} << 20;
std::int64_t NeededAtMost(std::int64_t w, std::int64_t h) { return kHeaderRoom + 4 * w * h + 4 * h + 4; }

// What the headers in `b` say, checked against the file's length n (b holds the file's first
// bytes, at least its headers, or all of it).
Fault Parse(std::string_view b, std::uint64_t n, Layout& out) {
    if (n < 2 || b.size() < 2 || b[0] != 'B' || b[1] != 'M') return Fault::NotBitmap;
    if (n < kFileHeaderSize + kInfoHeaderSize) return Fault::Malformed;
    // The size field of the file header is not trusted either way: many writers fill it in
    // wrongly, and every read below is bounded by the real length.
    const std::uint32_t headerSize = CDIB::U32(b, 14);
    if (headerSize < kInfoHeaderSize || kFileHeaderSize + std::uint64_t{headerSize} > n) return Fault::Malformed;

    const std::int64_t width = S32(b, 18);
    const std::int64_t rawHeight = S32(b, 22);
    const std::int64_t height = std::llabs(rawHeight);
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return Fault::Malformed;
    if (CDIB::U16(b, 26) != 1) return Fault::Malformed;
    const int bits = CDIB::U16(b, 28);
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return Fault::Malformed;
    const std::uint32_t compression = CDIB::U32(b, 30);
    const bool topDown = rawHeight < 0;
    switch (compression) {
    case BI_RGB: break;
    case BI_RLE8: if (bits != 8 || topDown) return Fault::Malformed; break;
    case BI_RLE4: if (bits != 4 || topDown) return Fault::Malformed; break;
    case BI_BITFIELDS: if (bits != 16 && bits != 32) return Fault::Malformed; break;
    default: return Fault::Malformed;
    }

    // Colour masks follow a plain info header, or lie inside a longer one.
    std::uint64_t tableStart = kFileHeaderSize + headerSize;
    if (compression == BI_BITFIELDS) {
        if (kFileHeaderSize + kInfoHeaderSize + 12 > n) return Fault::Malformed;
        for (int k = 0; k < 3; ++k) out.masks[k] = CDIB::U32(b, kFileHeaderSize + kInfoHeaderSize + 4 * k);
        if (headerSize == kInfoHeaderSize) tableStart += 12;
    } else if (bits == 16) {
        out.masks[0] = 0x7C00;
        out.masks[1] = 0x03E0;
        out.masks[2] = 0x001F;
    } else if (bits == 32) {
        out.masks[0] = 0xFF0000;
        out.masks[1] = 0x00FF00;
        out.masks[2] = 0x0000FF;
    }

    int entries = 0;
    if (bits <= 8) {
        const std::uint32_t used = CDIB::U32(b, 46);
        const std::uint32_t full = 1u << bits;
        entries = static_cast<int>(used == 0 || used > full ? full : used);
        if (tableStart + 4ull * entries > n) return Fault::Malformed;  // colour table past the end
    }

    const std::uint32_t bitsOffset = CDIB::U32(b, 10);
    if (bitsOffset < tableStart || bitsOffset >= n) return Fault::Malformed;
    std::uint64_t bitsEnd = 0;
    if (compression == BI_RLE8 || compression == BI_RLE4) {
        const std::uint32_t dataSize = CDIB::U32(b, 34);
        bitsEnd = dataSize == 0 ? n : std::uint64_t{bitsOffset} + dataSize;
    } else {
        bitsEnd = std::uint64_t{bitsOffset} + static_cast<std::uint64_t>(RowStride(width, bits) * height);
    }
    if (bitsEnd > n) return Fault::Malformed;  // pixel data past the end
    // A sound bitmap, but more pixels than any picture may decode to.
    if (width * height > kMaxPixels) return Fault::TooLarge;
    // Or bytes far beyond what its pixels need (a gap before them, run lengths that run on):
    // holding them would cost more than the pixels themselves.
    const std::uint64_t needed =
        std::max({bitsEnd, std::uint64_t{kFileHeaderSize + std::uint64_t{headerSize}},
                  std::uint64_t{tableStart + 4 * static_cast<std::uint64_t>(entries)}});
    if (needed > static_cast<std::uint64_t>(NeededAtMost(width, height))) return Fault::TooLarge;

    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.topDown = topDown;
    out.bitCount = bits;
    out.compression = compression;
    out.paletteOffset = static_cast<std::uint32_t>(tableStart);
    out.paletteEntries = entries;
    out.bitsOffset = bitsOffset;
    out.bitsEnd = static_cast<std::uint32_t>(bitsEnd);
    out.needed = needed;
    return Fault::None;
}

// Scales a masked colour field to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    explicit Channel(std::uint32_t m) : mask(m) {
        if (m == 0) return;
        while (((m >> shift) & 1u) == 0) ++shift;
        while (shift + bits < 32 && ((m >> (shift + bits)) & 1u) != 0) ++bits;
    }
    int Get(std::uint32_t v) const {
        if (bits == 0) return 0;
        std::uint32_t x = (v & mask) >> shift;
        if (bits >= 8) return static_cast<int>(x >> (bits - 8));
        return static_cast<int>(x * 255 / ((1u << bits) - 1));
    }
};

void PutWord(std::string& s, size_t at, std::uint32_t v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void PutDword(std::string& s, size_t at, std::uint32_t v) {
    PutWord(s, at, v & 0xFFFF);
    PutWord(s, at + 2, v >> 16);
}

int Distance(COLORREF a, COLORREF b) {
    int dr = GetRValue(a) - GetRValue(b), dg = GetGValue(a) - GetGValue(b), db = GetBValue(a) - GetBValue(b);
    return dr * dr + dg * dg + db * db;
}

}  // namespace

std::uint32_t CDIB::U32(std::string_view b, size_t at) {
    if (at > b.size() || b.size() - at < 4) return 0;
    auto u = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) | (u(1) << 8) | (u(2) << 16) | (u(3) << 24);
}

std::uint16_t CDIB::U16(std::string_view b, size_t at) {
    if (at > b.size() || b.size() - at < 2) return 0;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

void CDIB::Clear() {
    m_image.clear();
    m_image.shrink_to_fit();
    m_nImageSize = 0;
    m_nBitCount = 0;
    m_nBitsOffset = 0;
    m_nPaletteOffset = 0;
    m_nPaletteSize = 0;
    m_pixels.reset();
}

bool CDIB::Read(std::string_view fileBytes, std::int64_t maxPixels) {
    return ReadBytes(fileBytes, fileBytes.size(), maxPixels);
}

bool CDIB::Read(const BitmapFileStart& file, std::int64_t maxPixels) {
    return ReadBytes(file.bytes, file.length, maxPixels);
}

bool CDIB::ReadBytes(std::string_view bytes, std::uint64_t fileLength, std::int64_t maxPixels) {
    Clear();
    m_bRefusedForMemory = false;
    const auto noMemory = [this] {
        Clear();
        m_bRefusedForMemory = true;
        msgbox::Show(kMsgDibNoMemory);
        return false;
    };
    Layout layout;
    switch (Parse(bytes, fileLength, layout)) {
    case Fault::NotBitmap: msgbox::Show(kMsgNotBitmap); return false;
    case Fault::Malformed: msgbox::Show(kMsgReadError); return false;
    case Fault::TooLarge: return noMemory();
    case Fault::None: break;
    }
    // A sound bitmap whose pixels have no room left is refused as one without memory would be.
    if (std::int64_t{layout.width} * layout.height > maxPixels) return noMemory();
    // The start of a file that changed since its headers were read may end short of its pixels.
    if (bytes.size() < layout.needed) {
        msgbox::Show(kMsgReadError);
        return false;
    }
    try {
        m_image.assign(bytes);
    } catch (const std::bad_alloc&) {
        return noMemory();
    }
    m_nImageSize = static_cast<std::uint32_t>(m_image.size());
    m_nBitCount = layout.bitCount;
    m_nBitsOffset = layout.bitsOffset;
    m_nPaletteOffset = layout.paletteOffset;
    m_nPaletteSize = layout.paletteEntries;
    return true;
}

namespace {
bool IsOversized(std::string_view bytes, std::uint64_t fileLength, std::int64_t maxPixels) {
    Layout layout;
    switch (Parse(bytes, fileLength, layout)) {
    case Fault::TooLarge: return true;
    case Fault::None: return std::int64_t{layout.width} * layout.height > maxPixels;
    default: return false;
    }
}
}  // namespace

bool CDIB::Oversized(std::string_view fileBytes, std::int64_t maxPixels) {
    return IsOversized(fileBytes, fileBytes.size(), maxPixels);
}

bool CDIB::Oversized(const BitmapFileStart& file, std::int64_t maxPixels) {
    return IsOversized(file.bytes, file.length, maxPixels);
}

bool ReadBitmapFile(const std::string& path, std::int64_t maxPixels, BitmapFileStart& out) {
    out = {};
    // Enough for every field the headers are judged by.
    constexpr std::uint64_t kHead = 4096;
    if (!ReadFileStart(path, kHead, out.bytes, out.length)) return false;
    Layout layout;
    if (Parse(out.bytes, out.length, layout) != Fault::None || std::int64_t{layout.width} * layout.height > maxPixels)
        return true;
    // A sound bitmap within maxPixels: up to the end of its pixels, which Parse has bounded by
    // the pixels themselves.
    if (layout.needed <= out.bytes.size()) {
        out.bytes.resize(static_cast<size_t>(layout.needed));
        return true;
    }
    std::uint64_t length = 0;
    return ReadFileStart(path, layout.needed, out.bytes, length);
}

CDIB::CDIB(const PixelImage& image, int bitCount) {
    const std::int64_t w = image.width, h = image.height;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || w * h > kMaxPixels ||
        image.pixels.size() != static_cast<size_t>(w * h))
        return;
    const int bits = (bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
                      bitCount == 32)
                         ? bitCount
                         : 32;
    const int entries = bits <= 8 ? (1 << bits) : 0;
    const std::int64_t stride = RowStride(w, bits);
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(stride * h);
    const std::uint32_t offset = static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + 4 * entries);
    const std::uint32_t total = offset + pixelBytes;
    try {
        m_image.assign(total, '\0');
    } catch (const std::bad_alloc&) {
        Clear();
        msgbox::Show(kMsgDibNoMemory);
        return;
    }

    // File header and info header.
    m_image[0] = 'B';
    m_image[1] = 'M';
    PutDword(m_image, 2, total);
    PutDword(m_image, 10, offset);
    PutDword(m_image, 14, kInfoHeaderSize);
    PutDword(m_image, 18, static_cast<std::uint32_t>(w));
    PutDword(m_image, 22, static_cast<std::uint32_t>(h));
    PutWord(m_image, 26, 1);
    PutWord(m_image, 28, static_cast<std::uint32_t>(bits));
    PutDword(m_image, 34, pixelBytes);

    // Colour table: the image's colours in order of first appearance.
    std::vector<COLORREF> palette;
    std::unordered_map<COLORREF, int> index;
    auto indexOf = [&](COLORREF c) {
        c &= 0xFFFFFF;
        auto it = index.find(c);
        if (it != index.end()) return it->second;
        int i = 0;
        if (static_cast<int>(palette.size()) < entries) {
            i = static_cast<int>(palette.size());
            palette.push_back(c);
        } else {
            for (int k = 1; k < static_cast<int>(palette.size()); ++k)
                if (Distance(palette[k], c) < Distance(palette[i], c)) i = k;
        }
        index.emplace(c, i);
        return i;
    };
    if (bits <= 8)
        for (COLORREF c : image.pixels) indexOf(c);

    for (std::int64_t r = 0; r < h; ++r) {
        const COLORREF* src = image.pixels.data() + (h - 1 - r) * w;  // bottom row first
        char* row = m_image.data() + offset + r * stride;
        for (std::int64_t x = 0; x < w; ++x) {
            const COLORREF c = src[x];
            const auto R = static_cast<unsigned>(GetRValue(c)), G = static_cast<unsigned>(GetGValue(c)),
                       B = static_cast<unsigned>(GetBValue(c));
            switch (bits) {
            case 1: if (indexOf(c)) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8))); break;
            case 4: row[x / 2] = static_cast<char>(row[x / 2] | (indexOf(c) << (x % 2 ? 0 : 4))); break;
            case 8: row[x] = static_cast<char>(indexOf(c)); break;
            case 16: {
                const unsigned v = ((R >> 3) << 10) | ((G >> 3) << 5) | (B >> 3);
                row[2 * x] = static_cast<char>(v & 0xFF);
                row[2 * x + 1] = static_cast<char>(v >> 8);
                break;
            }
            case 24:
                row[3 * x] = static_cast<char>(B);
                row[3 * x + 1] = static_cast<char>(G);
                row[3 * x + 2] = static_cast<char>(R);
                break;
            default:
                row[4 * x] = static_cast<char>(B);
                row[4 * x + 1] = static_cast<char>(G);
                row[4 * x + 2] = static_cast<char>(R);
                break;
            }
        }
    }
    for (size_t i = 0; i < palette.size(); ++i) {
        const size_t at = kFileHeaderSize + kInfoHeaderSize + 4 * i;
        m_image[at] = static_cast<char>(GetBValue(palette[i]));
        m_image[at + 1] = static_cast<char>(GetGValue(palette[i]));
        m_image[at + 2] = static_cast<char>(GetRValue(palette[i]));
    }

    m_nImageSize = total;
    m_nBitCount = bits;
    m_nBitsOffset = offset;
    m_nPaletteOffset = static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize);
    m_nPaletteSize = entries;
}

bool CDIB::Write(const std::string& path) const {
    if (IsEmpty() || !WriteFileAtomic(path, m_image)) {
        msgbox::Show(kMsgWriteError);
        return false;
    }
    return true;
}

int CDIB::Width() const { return IsEmpty() ? 0 : S32(m_image, 18); }

int CDIB::Height() const { return IsEmpty() ? 0 : static_cast<int>(std::llabs(S32(m_image, 22))); }

bool CDIB::IsTopDown() const { return !IsEmpty() && S32(m_image, 22) < 0; }

COLORREF CDIB::PaletteColour(int i) const {
    if (i < 0 || i >= m_nPaletteSize) return 0;
    const size_t at = m_nPaletteOffset + 4 * static_cast<size_t>(i);
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(m_image[at + k]); };
    return RGB(byte(2), byte(1), byte(0));
}

const PixelImage& CDIB::GetImage() const {
    static const PixelImage kEmpty;
    if (IsEmpty()) return kEmpty;
    if (!m_pixels) Decode();
    return *m_pixels;
}

void CDIB::Decode() const {
    Layout L;
    if (Parse(m_image, m_image.size(), L) != Fault::None) {
        m_pixels = std::make_shared<PixelImage>();
        return;
    }
    std::shared_ptr<PixelImage> img;
    try {
        img = std::make_shared<PixelImage>();
        img->width = L.width;
        img->height = L.height;
        img->pixels.assign(static_cast<size_t>(L.width) * L.height, PaletteColour(0));
    } catch (const std::bad_alloc&) {
        // The picture stays as read (it is saved as before) and draws nothing.
        m_pixels = std::make_shared<PixelImage>();
        msgbox::Show(kMsgDibNoMemory);
        return;
    }
    std::vector<COLORREF> pal(static_cast<size_t>(m_nPaletteSize));
    for (int i = 0; i < m_nPaletteSize; ++i) pal[i] = PaletteColour(i);
    const auto colour = [&](unsigned i) { return i < pal.size() ? pal[i] : COLORREF{0}; };
    const auto* data = reinterpret_cast<const unsigned char*>(m_image.data());
    // File row r (0 = first stored) to image row.
    const auto imageRow = [&](int r) { return L.topDown ? r : L.height - 1 - r; };

    if (L.compression == BI_RLE8 || L.compression == BI_RLE4) {
        const bool four = L.compression == BI_RLE4;
        size_t p = L.bitsOffset;
        const size_t end = L.bitsEnd;
        int x = 0, r = 0;
        const auto put = [&](unsigned index) {
            if (x >= 0 && x < L.width && r >= 0 && r < L.height)
                img->pixels[static_cast<size_t>(imageRow(r)) * L.width + x] = colour(index);
            ++x;
        };
        while (p + 2 <= end && r < L.height) {
            const unsigned count = data[p], value = data[p + 1];
            p += 2;
            if (count > 0) {  // a run of one index (two alternating ones for 4 bits)
                for (unsigned k = 0; k < count; ++k) put(four ? (k % 2 ? value & 0x0F : value >> 4) : value);
            } else if (value == 0) {  // end of line
                x = 0;
                ++r;
            } else if (value == 1) {  // end of picture
                break;
            } else if (value == 2) {  // move by (dx, dy)
                if (p + 2 > end) break;
                x += data[p];
                r += data[p + 1];
                p += 2;
            } else {  // literal indexes, padded to a word
                const size_t bytes = four ? (value + 1) / 2 : value;
                if (p + bytes > end) break;
                for (unsigned k = 0; k < value; ++k)
                    put(four ? (k % 2 ? data[p + k / 2] & 0x0F : data[p + k / 2] >> 4) : data[p + k]);
                p += bytes + (bytes % 2);
            }
        }
        m_pixels = std::move(img);
        return;
    }

    const size_t stride = static_cast<size_t>(RowStride(L.width, L.bitCount));
    const Channel red(L.masks[0]), green(L.masks[1]), blue(L.masks[2]);
    for (int r = 0; r < L.height; ++r) {
        const unsigned char* row = data + L.bitsOffset + static_cast<size_t>(r) * stride;
        COLORREF* out = img->pixels.data() + static_cast<size_t>(imageRow(r)) * L.width;
        for (int x = 0; x < L.width; ++x) {
            switch (L.bitCount) {
            case 1: out[x] = colour((row[x / 8] >> (7 - x % 8)) & 1u); break;
            case 4: out[x] = colour(x % 2 ? row[x / 2] & 0x0Fu : row[x / 2] >> 4); break;
            case 8: out[x] = colour(row[x]); break;
            case 16: {
                const std::uint32_t v = row[2 * x] | (row[2 * x + 1] << 8);
                out[x] = RGB(red.Get(v), green.Get(v), blue.Get(v));
                break;
            }
            case 24: out[x] = RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
            default: {
                const std::uint32_t v = row[4 * x] | (row[4 * x + 1] << 8) | (row[4 * x + 2] << 16) |
                                        (static_cast<std::uint32_t>(row[4 * x + 3]) << 24);
                out[x] = RGB(red.Get(v), green.Get(v), blue.Get(v));
                break;
            }
            }
        }
    }
    m_pixels = std::move(img);
}

bool CDIB::Draw(CDC& dc, CPoint pt) const {
    if (IsEmpty()) return false;
    const PixelImage& img = GetImage();
    dc.StretchImage(pt.x, pt.y, img.width, img.height, img, 0, 0, img.width, img.height);
    return true;
}

bool CDIB::StretchDraw(CDC& dc, CPoint pt, CSize size) const {
    if (IsEmpty()) return false;
    const PixelImage& img = GetImage();
    dc.StretchImage(pt.x, pt.y, size.cx, size.cy, img, 0, 0, img.width, img.height);
    return true;
}

// ---- picture elements, picture import and sheet export ----------------------------------

namespace {
const char* const kMsgCannotRead = "No se puede leer el archivo";
const char* const kMsgTableFull = "No se pueden colocar m\xE1s elementos: el esquema est\xE1 lleno";
const char* const kMsgNoBitmap = "Error al crear el mapa de bits";
const char* const kMsgCannotOpen = "No se puede abrir el archivo";
constexpr int kBitmapEntries = 1000;

// Reads a picture being imported into the document's entry `entry`. A file that is no usable
// picture gets "No se puede leer el archivo" after the picture's own message; one refused for
// want of memory was read, and its own message says all there is to say.
bool ReadImportedPicture(CDIB& dib, const BitmapFileStart& file, const CZentorvikDoc& doc, int entry) {
    if (dib.Read(file, PicturePixelsLeft(doc, entry))) return true;
    if (!dib.RefusedForMemory()) msgbox::Show(kMsgCannotRead);
    return false;
}

// Places the picture of `file` (read for the document's entry `entry`) as a new element at the
// sheet's origin, the file `name` (Windows-1252).
bool PlaceImportedPicture(CZentorvikView& v, CZentorvikDoc& doc, int entry, const BitmapFileStart& file,
                          const std::string& name) {
    auto dib = std::make_shared<CDIB>();
    if (!ReadImportedPicture(*dib, file, doc, entry)) return false;
    const int n = v.m_nCount;
    v.ClearSlot(n);
    v.AppendSlot();
    const double z = doc.m_dZoom > 0 ? doc.m_dZoom : 1.0;
    v.m_nType[n] = CT_PICTURE;
    v.m_nX[n] = 0;
    v.m_nY[n] = 0;
    v.m_nX2[n] = static_cast<int>(dib->Width() / z);
    v.m_nY2[n] = static_cast<int>(dib->Height() / z);
    v.m_strContent[n] = name;
    v.m_nVariant[n] = entry;
    doc.m_pBitmap[static_cast<size_t>(entry)] = std::move(dib);
    g_nBitmapSlot = entry + 1;
    doc.SetModifiedFlag();
    if (WindowHost* w = v.Window()) w->Invalidate(true);
    return true;
}

// The colour of the frame of picture element i, its lines and its file's name alike: black,
// red while the element is picked or selected (or everything is), black on a page printed
// without colours.
COLORREF PictureFrameColour(const CZentorvikView& v, const CZentorvikDoc& doc, int i) {
    if (v.m_bPrinting == 1 && doc.m_bColorPrint == 0) return RGB(0, 0, 0);
    const bool marked =
        (g_bComponentPicked == 1 && v.m_nPicked == i) || v.m_bSelected[i] == 1 || v.m_bSelectAll == 1;
    return marked ? RGB(255, 0, 0) : RGB(0, 0, 0);
}

// A picture element whose picture is not held: its frame, and its file's name inside.
void DrawPictureFrame(const CZentorvikView& v, const CZentorvikDoc& doc, CDC& dc, int i, int x, int y, int x2,
                      int y2) {
    const bool printing = v.m_bPrinting == 1;
    const COLORREF c = PictureFrameColour(v, doc, i);
    const int width = printing ? SaturateInt(2LL * doc.m_nPrintLineWidth + 2) : 1;
    const CPen oldPen = dc.SelectPen(CPen{PenStyle::Solid, width, c});
    dc.MoveTo(x, y);
    dc.LineTo(x2, y);
    dc.LineTo(x2, y2);
    dc.LineTo(x, y2);
    dc.LineTo(x, y);
    dc.SelectPen(oldPen);

    // The file's name without its folder, in the size of the symbols' texts, inside the corner.
    const std::string& path = v.m_strContent[i];
    const size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) return;
    const double z = doc.m_dZoom > 0 ? doc.m_dZoom : 1.0;
    CFontSpec font;
    font.height = std::max(1, ScaleTrunc(3, z));
    const CFontSpec oldFont = dc.SelectFont(font);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(c);
    const int inset = std::max(1, ScaleTrunc(1, z));
    dc.TextOut(SatAdd(std::min(x, x2), inset), SatAdd(std::min(y, y2), inset), name);
    dc.SelectFont(oldFont);
}

}  // namespace

void CZentorvikView::DrawPictureElement(CDC& dc, int i, int x, int y, int x2, int y2) {
    const CZentorvikDoc* doc = GetDocument();
    if (doc == nullptr || i < 0 || i >= kSlotCount) return;
    const int entry = m_nVariant[i];
    if (entry >= 0 && entry < static_cast<int>(doc->m_pBitmap.size())) {
        const std::shared_ptr<CDIB>& dib = doc->m_pBitmap[static_cast<size_t>(entry)];
        if (dib && !dib->GetImage().pixels.empty()) {
            dib->StretchDraw(dc, {x, y}, {SatSub(x2, x), SatSub(y2, y)});
            return;
        }
    }
    DrawPictureFrame(*this, *doc, dc, i, x, y, x2, y2);
}

std::int64_t PicturePixelsLeft(const CZentorvikDoc& doc, int entry) {
    std::int64_t used = 0;
    for (size_t e = 0; e < doc.m_pBitmap.size(); ++e)
        if (doc.m_pBitmap[e] && static_cast<int>(e) != entry) used += doc.m_pBitmap[e]->PixelCount();
    return std::max<std::int64_t>(0, kDocumentPicturePixels - used);
}

int CZentorvikView::NextFreeBitmapEntry() const {
    // Entries that picture elements refer to, removed ones included (redo brings them back).
    std::vector<bool> used(kBitmapEntries, false);
    for (int i = 0; i < kSlotCount; ++i)
        if (m_nType[i] == CT_PICTURE && m_nVariant[i] >= 0 && m_nVariant[i] < kBitmapEntries)
            used[static_cast<size_t>(m_nVariant[i])] = true;
    const int start = g_nBitmapSlot >= 0 && g_nBitmapSlot < kBitmapEntries ? g_nBitmapSlot : 0;
    for (int k = 0; k < kBitmapEntries; ++k) {
        const int e = (start + k) % kBitmapEntries;
        if (!used[static_cast<size_t>(e)]) return e;
    }
    return -1;
}

bool CZentorvikView::ImportPicture(std::string_view fileBytes, const std::string& name) {
    CZentorvikDoc* doc = GetDocument();
    if (doc == nullptr) return false;
    const int entry = NextFreeBitmapEntry();
    if (!CanAppend() || entry < 0) {
        msgbox::Show(kMsgTableFull);
        return false;
    }
    return PlaceImportedPicture(*this, *doc, entry, BitmapFileStart{std::string(fileBytes), fileBytes.size()}, name);
}

bool CZentorvikView::ImportPictureFile(const std::string& path, const std::string& name) {
    CZentorvikDoc* doc = GetDocument();
    if (doc == nullptr) return false;
    const int entry = NextFreeBitmapEntry();
    if (!CanAppend() || entry < 0) {
        msgbox::Show(kMsgTableFull);
        return false;
    }
    // The file is judged against the room its entry has before more than its headers is read.
    BitmapFileStart file;
    if (!ReadBitmapFile(path, PicturePixelsLeft(*doc, entry), file)) {
        msgbox::Show(kMsgCannotRead);
        return false;
    }
    return PlaceImportedPicture(*this, *doc, entry, file, name);
}

bool CZentorvikView::ExportSheetImage(const std::string& path, const PixelImage& shown) {
    CZentorvikDoc* doc = GetDocument();
    if (doc == nullptr) return false;
    // The target is opened for writing first: created when it does not exist, an existing
    // one left as it is. The picture itself is written whole further on.
    if (std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "ab")) {
        std::fclose(f);
    } else {
        msgbox::Show(kMsgCannotOpen);
        return false;
    }
    auto dib = std::make_shared<CDIB>(shown, 0);
    if (dib->IsEmpty()) {
        msgbox::Show(kMsgNoBitmap);
        return false;
    }
    doc->m_pExportDib = dib;
    return dib->Write(path);
}

// ---- the shared bitmap file ---------------------------------------------------------------------

BitmapFile g_fileBitmap;
ZV_PROGRAM_STATE(g_fileBitmap);

bool BitmapFile::Open(const std::string& path) {
    BitmapFileStart file;
    if (!ReadBitmapFile(path, kDocumentPicturePixels, file)) return false;
    m_file = std::move(file);
    m_bOpen = true;
    return true;
}

void BitmapFile::Close() {
    m_bOpen = false;
    m_file = {};
}

bool ReplacePictureFromBitmapFile(CZentorvikView& v, int i, const std::string& path) {
    struct CloseFile {
        ~CloseFile() { g_fileBitmap.Close(); }
    } closeFile;
    CZentorvikDoc* doc = v.GetDocument();
    if (doc == nullptr || i < 0 || i >= kSlotCount) return false;
    int entry = v.m_nVariant[i];
    if (entry >= 0 && entry < kBitmapEntries) {
        for (int j = 0; j < kSlotCount; ++j)
            if (j != i && v.m_nType[j] == CT_PICTURE && v.m_nVariant[j] == entry) {
                entry = -1;
                break;
            }
    } else {
        entry = -1;
    }
    if (entry < 0) entry = v.NextFreeBitmapEntry();
    auto dib = std::make_shared<CDIB>();
    if (entry < 0 || !g_fileBitmap.IsOpen()) {
        msgbox::Show(kMsgCannotRead);
        return false;
    }
    if (!ReadImportedPicture(*dib, g_fileBitmap.Start(), *doc, entry)) return false;
    const double z = doc->m_dZoom > 0 ? doc->m_dZoom : 1.0;
    v.m_nX2[i] = SatAdd(v.m_nX[i], SaturateInt(dib->Width() / z));
    v.m_nY2[i] = SatAdd(v.m_nY[i], SaturateInt(dib->Height() / z));
    v.m_strContent[i] = path;
    v.m_nVariant[i] = entry;
    doc->m_pBitmap[static_cast<size_t>(entry)] = std::move(dib);
    g_nBitmapSlot = (entry + 1) % kBitmapEntries;
    return true;
}
