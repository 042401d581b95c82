// A picture held as the bytes of a Windows bitmap file (.bmp): file header, info header,
// colour table and pixel rows (read from a file, up to the end of its pixels). The bytes are
// kept as they came; the pixels are decoded on first use for drawing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dc.h"

// Width and height, as the framework's size type.
struct CSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const CSize&, const CSize&) = default;
};

class CZentorvikDoc;
class CZentorvikView;

// The most characters a picture element's path may have, as a schematic file stores it.
inline constexpr std::size_t kPicturePathMax = 255;

// The pixels all pictures of a document may decode to together: 2^24, 64 MiB of pixels.
inline constexpr std::int64_t kDocumentPicturePixels = std::int64_t{1} << 24;
// Shown when a picture gets no memory for its pixels, or its pixels have no room in that budget.
inline const char* const kMsgDibNoMemory = "Insuficiente memoria para el DIB";
// What is left of that for a picture going into the document's entry `entry` (the picture
// held there now is being replaced and does not count).
std::int64_t PicturePixelsLeft(const CZentorvikDoc& doc, int entry);

// The start of a bitmap file as ReadBitmapFile leaves it, and the file's whole length.
struct BitmapFileStart {
    std::string bytes;
    std::uint64_t length = 0;
};

class CDIB {
public:
    // An empty picture.
    CDIB() = default;
    // A picture made from the pixels of a surface, with bitCount bits per pixel: 1, 4, 8, 16,
    // 24 or 32; any other value takes the surface's own depth, 32. Up to 8 bits the colour
    // table holds the image's colours in order of first appearance; further colours take the
    // nearest entry. Rows are stored bottom row first. An empty image gives an empty picture.
    CDIB(const PixelImage& image, int bitCount);

    // Takes the whole content of a bitmap file. Shows its own message and answers false when
    // the bytes are not a bitmap it can use, or (kMsgDibNoMemory) when they are one whose
    // pixels would number more than maxPixels or 2^25; the picture is then empty.
    bool Read(std::string_view fileBytes, std::int64_t maxPixels = std::int64_t{1} << 25);
    // The same for the start of a file that ReadBitmapFile read: judged by the file's whole
    // length, as the whole file would be.
    bool Read(const BitmapFileStart& file, std::int64_t maxPixels);
    // True when the last Read refused the bytes for want of memory (kMsgDibNoMemory): a sound
    // bitmap over maxPixels or 2^25 pixels, or no memory for its bytes.
    bool RefusedForMemory() const { return m_bRefusedForMemory; }
    // True when the bytes are a sound bitmap that Read refuses only for its size: more pixels
    // than maxPixels or 2^25, or far more bytes before or among its pixels than pixels so many
    // need. Shows nothing.
    static bool Oversized(std::string_view fileBytes, std::int64_t maxPixels);
    static bool Oversized(const BitmapFileStart& file, std::int64_t maxPixels);
    // Writes the file's bytes to path (whole, through a temporary file). Shows
    // "Error al escribir el fichero en el disco" and answers false when that fails or the
    // picture is empty.
    bool Write(const std::string& path) const;

    // Draws the picture unscaled with its top-left corner at pt; false for an empty picture.
    bool Draw(CDC& dc, CPoint pt) const;
    // Draws the whole picture stretched into the rectangle at pt of the given size, in the
    // stretch mode the device context has; false for an empty picture.
    bool StretchDraw(CDC& dc, CPoint pt, CSize size) const;

    bool IsEmpty() const { return m_nImageSize == 0; }
    // Width times height: what the picture decodes to; 0 when empty.
    std::int64_t PixelCount() const { return std::int64_t{Width()} * Height(); }
    // The file's bytes.
    const std::string& Bytes() const { return m_image; }
    std::uint32_t ImageSize() const { return m_nImageSize; }
    int BitCount() const { return m_nBitCount; }
    // Size in pixels (height positive for top-down pictures as well); 0 when empty.
    int Width() const;
    int Height() const;
    CSize GetSize() const { return {Width(), Height()}; }
    bool IsTopDown() const;
    // Offset of the first pixel row in the file.
    std::uint32_t BitsOffset() const { return m_nBitsOffset; }
    // Colour-table entries the pixels index (0 above 8 bits per pixel), and entry i.
    int PaletteSize() const { return m_nPaletteSize; }
    COLORREF PaletteColour(int i) const;
    // The pixels, top row first; an empty image for an empty picture.
    const PixelImage& GetImage() const;

    // Reads a little-endian field of a bitmap file; 0 past the end.
    static std::uint32_t U32(std::string_view b, size_t at);
    static std::uint16_t U16(std::string_view b, size_t at);

private:
    bool ReadBytes(std::string_view bytes, std::uint64_t fileLength, std::int64_t maxPixels);
    void Clear();
    void Decode() const;

    std::string m_image;            // the whole file
    std::uint32_t m_nImageSize = 0; // its length; 0 means empty
    int m_nBitCount = 0;
    std::uint32_t m_nBitsOffset = 0;
    std::uint32_t m_nPaletteOffset = 0;
    int m_nPaletteSize = 0;
    mutable std::shared_ptr<const PixelImage> m_pixels;  // decoded on first use
    bool m_bRefusedForMemory = false;
};

// Reads the bitmap file at path (as the file system spells it) as far as a picture of at most
// maxPixels pixels needs it, judged from its headers and its length before the rest is read:
// a sound bitmap within maxPixels up to the end of its pixels, any other file no further than
// its headers (a few kilobytes), whatever its length. What was read, with the file's length,
// is what CDIB::Read and CDIB::Oversized take to tell a picture from a file they refuse and
// why. False, showing nothing, when the file cannot be opened or read.
bool ReadBitmapFile(const std::string& path, std::int64_t maxPixels, BitmapFileStart& out);

// The shared bitmap file: the .bmp file that the picture dialog opened for reading, held as far
// as it was read until the caller that reads the picture from it closes it. One for the whole
// program.
class BitmapFile {
public:
    // Opens the regular file at path (as the file system spells it) and reads it as far as a
    // picture within the document's pixel budget needs it (ReadBitmapFile), whatever its
    // length, as loading and importing a picture do; what it holds is judged when the picture
    // is read from it. False when it cannot be opened or read; the file held before stays
    // open then.
    bool Open(const std::string& path);
    bool IsOpen() const { return m_bOpen; }
    // The bytes read; empty while no file is open.
    const std::string& Bytes() const { return m_file.bytes; }
    // Those bytes and the file's length, as CDIB::Read takes them.
    const BitmapFileStart& Start() const { return m_file; }
    void Close();

private:
    bool m_bOpen = false;
    BitmapFileStart m_file;
};
extern BitmapFile g_fileBitmap;

// Gives picture element i of the view the picture held in g_fileBitmap, and path (Windows-1252)
// as its file: the picture goes into the element's own table entry when no other element
// shares it, else into the next free entry, so the table neither fills up with pictures nobody
// shows nor is written past its end. Its second corner becomes its first plus the picture's
// size at the document's zoom. When no file is open, the bytes are no usable picture or no
// entry is free, "No se puede leer el archivo" is shown (after the picture's own message,
// where it has one); a picture refused for want of memory shows only kMsgDibNoMemory. The
// element and the table then stay as they were. Closes g_fileBitmap either way.
bool ReplacePictureFromBitmapFile(CZentorvikView& v, int i, const std::string& path);
