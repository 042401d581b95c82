#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../under_asan.h"
#include "model/dib.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/file_io.h"
#include "platform/recording_dc.h"
#include "platform/services.h"
#include "platform/window.h"

namespace zvt_model_dib_test {
namespace {

namespace {

const std::string kNotBitmap = "Tipo del fichero no v\xE1lido. Debe ser BM";
const std::string kReadError = "Error al leer el fichero .bmp";
const std::string kCannotRead = "No se puede leer el archivo";
const std::string kTableFull = "No se pueden colocar m\xE1s elementos: el esquema est\xE1 lleno";

constexpr COLORREF W = RGB(255, 255, 255), K = RGB(0, 0, 0), R = RGB(255, 0, 0), G = RGB(0, 255, 0),
                   B = RGB(0, 0, 255);

void Put16(std::string& s, size_t at, unsigned v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, size_t at, unsigned v) {
    Put16(s, at, v & 0xFFFF);
    Put16(s, at + 2, v >> 16);
}
std::string Bytes(std::initializer_list<int> v) {
    std::string s;
    for (int b : v) s += static_cast<char>(b);
    return s;
}

// File header and 40-byte info header, written field by field.
std::string Headers(unsigned total, unsigned offset, int w, int h, int bits, unsigned compression = 0,
                    unsigned imageSize = 0, unsigned colorsUsed = 0) {
    std::string s(54, '\0');
    s[0] = 'B';
    s[1] = 'M';
    Put32(s, 2, total);
    Put32(s, 10, offset);
    Put32(s, 14, 40);
    Put32(s, 18, static_cast<unsigned>(w));
    Put32(s, 22, static_cast<unsigned>(h));
    Put16(s, 26, 1);
    Put16(s, 28, static_cast<unsigned>(bits));
    Put32(s, 30, compression);
    Put32(s, 34, imageSize);
    Put32(s, 46, colorsUsed);
    return s;
}

std::string PaletteBytes(const std::vector<COLORREF>& colours, int entries) {
    std::string s(static_cast<size_t>(entries) * 4, '\0');
    for (size_t i = 0; i < colours.size(); ++i) {
        s[4 * i] = static_cast<char>(GetBValue(colours[i]));
        s[4 * i + 1] = static_cast<char>(GetGValue(colours[i]));
        s[4 * i + 2] = static_cast<char>(GetRValue(colours[i]));
    }
    return s;
}

PixelImage Image(int w, int h, std::vector<COLORREF> pixels) { return {w, h, std::move(pixels)}; }

// The same picture stored top row first (negative height).
std::string ToTopDown(const std::string& file) {
    std::string out = file;
    const int w = static_cast<int>(CDIB::U32(file, 18)), h = static_cast<int>(CDIB::U32(file, 22));
    const int bits = CDIB::U16(file, 28);
    const size_t offset = CDIB::U32(file, 10), stride = static_cast<size_t>(((w * bits + 31) / 32) * 4);
    Put32(out, 22, static_cast<unsigned>(-h));
    for (int r = 0; r < h; ++r) out.replace(offset + r * stride, stride, file, offset + (h - 1 - r) * stride, stride);
    return out;
}

class DibTest : public ::testing::Test {
protected:
    void SetUp() override {
        msgbox::SetBackend(&boxes_);
        dir_ = std::filesystem::temp_directory_path() /
               ("zv_dib_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        g_nBitmapSlot = 0;
    }
    void TearDown() override {
        msgbox::SetBackend(nullptr);
        std::filesystem::remove_all(dir_);
        g_nBitmapSlot = 0;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& b : boxes_.Boxes()) t.push_back(b.text);
        return t;
    }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

    RecordingMessageBox boxes_;
    std::filesystem::path dir_;
};

// ---- reading and writing bitmap files --------------------------------------------------------

struct KnownFile {
    const char* what;
    int bits;
    std::string file;
    PixelImage image;
};

std::vector<KnownFile> KnownFiles() {
    std::vector<KnownFile> files;
    // 3 x 2, top row W K W, bottom row K K W; colour table in order of first appearance.
    files.push_back({"1 bit", 1,
                     Headers(70, 62, 3, 2, 1, 0, 8) + PaletteBytes({W, K}, 2) +
                         Bytes({0xC0, 0, 0, 0, 0x40, 0, 0, 0}),
                     Image(3, 2, {W, K, W, K, K, W})});
    files.push_back({"4 bits", 4,
                     Headers(126, 118, 3, 2, 4, 0, 8) + PaletteBytes({R, G, B, W}, 16) +
                         Bytes({0x23, 0x00, 0, 0, 0x01, 0x20, 0, 0}),
                     Image(3, 2, {R, G, B, B, W, R})});
    files.push_back({"8 bits", 8,
                     Headers(1086, 1078, 3, 2, 8, 0, 8) + PaletteBytes({R, G, B, W}, 256) +
                         Bytes({2, 3, 0, 0, 0, 1, 2, 0}),
                     Image(3, 2, {R, G, B, B, W, R})});
    files.push_back({"24 bits", 24,
                     Headers(78, 54, 3, 2, 24, 0, 24) +
                         Bytes({255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 0,    // bottom row B W R + padding
                                0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}),  // top row R G B + padding
                     Image(3, 2, {R, G, B, B, W, R})});
    return files;
}

TEST_F(DibTest, KnownFilesDecodeAndAreWrittenByteForByte) {
    for (const KnownFile& k : KnownFiles()) {
        SCOPED_TRACE(k.what);
        CDIB dib;
        ASSERT_TRUE(dib.Read(k.file));
        EXPECT_EQ(dib.BitCount(), k.bits);
        EXPECT_EQ(dib.GetSize(), (CSize{3, 2}));
        EXPECT_EQ(dib.ImageSize(), k.file.size());
        EXPECT_EQ(dib.GetImage().pixels, k.image.pixels);
        // Made from the same pixels, the picture has exactly these bytes.
        EXPECT_EQ(CDIB(k.image, k.bits).Bytes(), k.file);
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(DibTest, RoundTripsEveryDepthBothRowOrdersAndOddWidths) {
    for (int bits : {1, 4, 8, 24}) {
        const int colours = bits == 1 ? 2 : (bits == 4 ? 16 : 200);
        for (int w : {1, 3, 5, 7, 13, 33}) {
            const int h = 3;
            PixelImage img{w, h, {}};
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int c = (x * 7 + y * 3) % colours;
                    img.pixels.push_back(RGB(c * 37 % 256, c * 11 % 256, c));
                }
            const std::string bottomUp = CDIB(img, bits).Bytes();
            for (bool topDown : {false, true}) {
                SCOPED_TRACE(::testing::Message() << bits << " bits, width " << w << (topDown ? " top-down" : ""));
                const std::string file = topDown ? ToTopDown(bottomUp) : bottomUp;
                CDIB dib;
                ASSERT_TRUE(dib.Read(file));
                EXPECT_EQ(dib.IsTopDown(), topDown);
                EXPECT_EQ(dib.Width(), w);
                EXPECT_EQ(dib.Height(), h);
                EXPECT_EQ(dib.GetImage().pixels, img.pixels);
                const std::string path = Path("copy.bmp");
                ASSERT_TRUE(dib.Write(path));
                std::string back;
                ASSERT_TRUE(ReadWholeFile(path, back));
                EXPECT_EQ(back, file);  // the file's bytes are kept as they came
            }
        }
    }
}

TEST_F(DibTest, DecodesSixteenAndThirtyTwoBitMasksAndRunLengthCoding) {
    // 16 bits, 5-5-5: white, red, blue (one row, padded to 8 bytes).
    CDIB rgb16;
    ASSERT_TRUE(rgb16.Read(Headers(62, 54, 3, 1, 16) + Bytes({0xFF, 0x7F, 0x00, 0x7C, 0x1F, 0x00, 0, 0})));
    EXPECT_EQ(rgb16.GetImage().pixels, (std::vector<COLORREF>{W, R, B}));

    // 16 bits with 5-6-5 masks.
    std::string f = Headers(70, 66, 2, 1, 16, 3) + Bytes({0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}) +
                    Bytes({0xE0, 0x07, 0x1F, 0x00});
    CDIB masked;
    ASSERT_TRUE(masked.Read(f));
    EXPECT_EQ(masked.GetImage().pixels, (std::vector<COLORREF>{G, B}));

    // 32 bits without masks: blue, green, red, unused.
    CDIB rgb32;
    ASSERT_TRUE(rgb32.Read(Headers(62, 54, 2, 1, 32) + Bytes({0x10, 0x20, 0x30, 0xFF, 0, 0, 0xFF, 0})));
    EXPECT_EQ(rgb32.GetImage().pixels, (std::vector<COLORREF>{RGB(0x30, 0x20, 0x10), R}));

    // 8-bit run-length coding, 4 x 2: bottom row a run of 4 x index 1; top row index 2 then a
    // literal run 0, 1, 0 (padded to a word), end of picture.
    const std::string rle8 = Bytes({4, 1, 0, 0, 1, 2, 0, 3, 0, 1, 0, 0, 0, 1});
    CDIB r8;
    ASSERT_TRUE(r8.Read(Headers(54 + 8 + static_cast<unsigned>(rle8.size()), 62, 4, 2, 8, 1,
                                static_cast<unsigned>(rle8.size()), 2) +
                        PaletteBytes({W, K}, 2) + rle8));
    EXPECT_EQ(r8.GetImage().pixels, (std::vector<COLORREF>{K /*index 2: none*/, W, K, W, K, K, K, K}));

    // 4-bit run-length coding, 3 x 1: a run of 3 alternating indexes 1, 2.
    const std::string rle4 = Bytes({3, 0x12, 0, 1});
    CDIB r4;
    ASSERT_TRUE(r4.Read(Headers(54 + 12 + 4, 66, 3, 1, 4, 2, 4, 3) + PaletteBytes({W, R, B}, 3) + rle4));
    EXPECT_EQ(r4.GetImage().pixels, (std::vector<COLORREF>{R, B, R}));
}

TEST_F(DibTest, RefusesMalformedFilesWithoutReadingPastTheirEnd) {
    // A good 8-bit 3 x 2 file: headers, 256-entry colour table at 54, pixels at 1078, 1086 bytes.
    const std::string good = KnownFiles()[2].file;
    ASSERT_EQ(good.size(), 1086u);
    struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
        const std::string& message;
    };
    const Case cases[] = {
        {"empty file", [](std::string& s) { s.clear(); }, kNotBitmap},
        {"bad magic", [](std::string& s) { s[1] = 'A'; }, kNotBitmap},
        {"only the file header", [](std::string& s) { s.resize(14); }, kReadError},
        {"info header cut", [](std::string& s) { s.resize(53); }, kReadError},
        {"old core header", [](std::string& s) { Put32(s, 14, 12); }, kReadError},
        {"header size past the end", [](std::string& s) { Put32(s, 14, 0x7FFFFFF0); }, kReadError},
        {"zero width", [](std::string& s) { Put32(s, 18, 0); }, kReadError},
        {"negative width", [](std::string& s) { Put32(s, 18, static_cast<unsigned>(-3)); }, kReadError},
        {"zero height", [](std::string& s) { Put32(s, 22, 0); }, kReadError},
        {"smallest height", [](std::string& s) { Put32(s, 22, 0x80000000u); }, kReadError},
        {"absurd width", [](std::string& s) { Put32(s, 18, 1000000); }, kReadError},
        {"absurd area", [](std::string& s) { Put32(s, 18, 30000); Put32(s, 22, 30000); }, kReadError},
        {"two planes", [](std::string& s) { Put16(s, 26, 2); }, kReadError},
        {"unknown bit count", [](std::string& s) { Put16(s, 28, 7); }, kReadError},
        {"embedded picture format", [](std::string& s) { Put16(s, 28, 0); Put32(s, 30, 4); }, kReadError},
        {"unknown compression", [](std::string& s) { Put32(s, 30, 9); }, kReadError},
        {"8-bit runs on 24 bits", [](std::string& s) { Put16(s, 28, 24); Put32(s, 30, 1); }, kReadError},
        {"top-down run lengths", [](std::string& s) { Put32(s, 30, 1); Put32(s, 22, static_cast<unsigned>(-2)); },
         kReadError},
        {"colour table past the end", [](std::string& s) { s.resize(600); Put32(s, 2, 600); }, kReadError},
        {"pixels past the end", [](std::string& s) { s.pop_back(); Put32(s, 2, 1085); }, kReadError},
        {"pixel offset past the end", [](std::string& s) { Put32(s, 10, 5000); }, kReadError},
        {"pixel offset inside the header", [](std::string& s) { Put32(s, 10, 20); }, kReadError},
        {"run-length data past the end", [](std::string& s) { Put32(s, 30, 1); Put32(s, 34, 100); }, kReadError},
        {"masks past the end", [](std::string& s) { Put16(s, 28, 32); Put32(s, 30, 3); s.resize(60); Put32(s, 2, 60); },
         kReadError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes_.Clear();
        std::string bad = good;
        c.spoil(bad);
        CDIB dib;
        EXPECT_FALSE(dib.Read(bad));
        EXPECT_TRUE(dib.IsEmpty());
        EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
        RecordingDC dc;
        EXPECT_FALSE(dib.StretchDraw(dc, {0, 0}, {10, 10}));
        EXPECT_TRUE(dc.Records().empty());
    }
}

// Too large to hold is not unreadable: Oversized tells a sound bitmap refused only for its
// pixels from a broken one, and Read refuses it as a picture without memory.
TEST_F(DibTest, OversizedTellsTooLargeFromUnreadable) {
    const std::string good = KnownFiles()[2].file;  // 3 x 2, 8 bits
    std::string huge = good;                         // 30000 x 30000 in a few bytes of run lengths
    Put32(huge, 30, 1);
    Put32(huge, 34, 8);
    Put32(huge, 18, 30000);
    Put32(huge, 22, 30000);
    const std::string broken = good.substr(0, good.size() - 1);
    const std::string gif = "GIF89a", noMemory = kMsgDibNoMemory;
    const struct {
        const char* what;
        const std::string& file;
        std::int64_t room;
        bool oversized;
        const std::string* message;  // of Read; none when it reads the picture
    } cases[] = {
        {"fits exactly", good, 6, false, nullptr},
        {"one pixel too many", good, 5, true, &noMemory},
        {"beyond any one picture", huge, std::int64_t{1} << 40, true, &noMemory},
        {"pixels past the end", broken, 1, false, &kReadError},
        {"no bitmap", gif, 1, false, &kNotBitmap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes_.Clear();
        EXPECT_EQ(CDIB::Oversized(c.file, c.room), c.oversized);
        EXPECT_TRUE(Texts().empty());
        CDIB dib;
        EXPECT_EQ(dib.Read(c.file, c.room), c.message == nullptr);
        EXPECT_EQ(dib.IsEmpty(), c.message != nullptr);
        EXPECT_EQ(Texts(), c.message ? std::vector<std::string>{*c.message} : std::vector<std::string>{});
    }
}

// The file header's size field is often wrong in files other programs wrote; what counts is
// that the pixels lie inside the file.
TEST_F(DibTest, ReadsAFileWhoseSizeFieldIsWrong) {
    const KnownFile k = KnownFiles()[2];
    for (std::uint32_t size : {0u, 5000u, 0xFFFFFFFFu}) {
        std::string file = k.file;
        Put32(file, 2, size);
        CDIB dib;
        ASSERT_TRUE(dib.Read(file)) << size;
        EXPECT_EQ(dib.GetImage().pixels, k.image.pixels);
    }
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DibTest, ReadsTheHeadersPictureWhenOldBytesFollowIt) {
    // What an export over a longer file left behind in the past: the headers tell the size.
    const KnownFile k = KnownFiles()[3];
    CDIB dib;
    ASSERT_TRUE(dib.Read(k.file + std::string(500, '\x55')));
    EXPECT_EQ(dib.GetImage().pixels, k.image.pixels);
    EXPECT_EQ(dib.BitsOffset(), 54u);  // 24 bits: no colour table
    EXPECT_EQ(dib.PaletteSize(), 0);
}

TEST_F(DibTest, WriteFailureIsReportedAndLeavesNoFile) {
    CDIB dib(Image(1, 1, {R}), 24);
    EXPECT_FALSE(dib.Write(Path("missing/dir/x.bmp")));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error al escribir el fichero en el disco"});
    EXPECT_FALSE(std::filesystem::exists(Path("missing")));
}

// ---- drawing -----------------------------------------------------------------------------

TEST_F(DibTest, StretchDrawCopiesTheWholePictureInTheContextsStretchMode) {
    CDIB dib;
    ASSERT_TRUE(dib.Read(KnownFiles()[0].file));
    RecordingDC dc;
    dc.SetStretchBltMode(STRETCH_DELETESCANS);
    EXPECT_TRUE(dib.StretchDraw(dc, {10, 20}, {30, 40}));
    dc.SetStretchBltMode(STRETCH_ANDSCANS);
    EXPECT_TRUE(dib.StretchDraw(dc, {-5, 7}, {3, 2}));
    EXPECT_TRUE(dib.Draw(dc, {1, 2}));
    EXPECT_EQ(dc.Lines(), (std::vector<std::string>{"image 10 20 30 40 from 3 2 0 0 3 2 mode 3",
                                                    "image -5 7 3 2 from 3 2 0 0 3 2 mode 1",
                                                    "image 1 2 3 2 from 3 2 0 0 3 2 mode 1"}));
    CDIB empty;
    EXPECT_FALSE(empty.StretchDraw(dc, {0, 0}, {5, 5}));
    EXPECT_FALSE(empty.Draw(dc, {0, 0}));
    EXPECT_EQ(dc.Records().size(), 3u);
}

// A picture element draws its picture stretched; one whose picture is not held (no entry of the
// table, an entry whose file could not be read, one over the pixel budget) draws its frame and
// its file's name, in the colours a rectangle takes.
TEST_F(DibTest, PictureElementDrawsItsPictureOrItsFrame) {
    CZentorvikDoc doc;
    CZentorvikView view;
    view.SetDocument(&doc);
    doc.m_dZoom = 3.0;
    doc.m_pBitmap[4] = std::make_shared<CDIB>(Image(2, 2, {R, G, B, W}), 24);
    doc.m_pBitmap[6] = std::make_shared<CDIB>();  // a picture over the budget: no pixels
    view.m_nType[0] = CT_PICTURE;
    view.m_strContent[0] = "../fotos/vieja.bmp";
    const std::vector<std::string> frame = {"line 10 20 110 20 | pen=solid,1,000000",
                                            "line 110 20 110 70 | pen=solid,1,000000",
                                            "line 110 70 10 70 | pen=solid,1,000000",
                                            "line 10 70 10 20 | pen=solid,1,000000",
                                            "text 13 23 left 0 \"vieja.bmp\" | font=9,0,Arial textcolor=000000"};
    // The geometry and the part of the state that tells the frame.
    auto drawn = [&] {
        RecordingDC dc;
        view.DrawPictureElement(dc, 0, 10, 20, 110, 70);
        std::vector<std::string> lines;
        for (const DrawRecord& r : dc.Records()) {
            const bool text = r.geometry.rfind("text", 0) == 0;
            std::string state;
            if (text) {
                const size_t font = r.state.find("font="), bk = r.state.find(" bk=");
                state = r.state.substr(font, bk - font);
            } else {
                state = r.state.substr(0, r.state.find(" brush="));
            }
            lines.push_back(r.geometry + (r.geometry.rfind("image", 0) == 0 ? "" : " | " + state));
        }
        return lines;
    };
    for (int entry : {-1, 1000, 123456, 5, 6}) {
        SCOPED_TRACE(entry);
        view.m_nVariant[0] = entry;
        EXPECT_EQ(drawn(), frame);
    }
    view.m_nVariant[0] = 4;
    EXPECT_EQ(drawn(), std::vector<std::string>{"image 10 20 100 50 from 2 2 0 0 2 2 mode 1"});

    // Selected, picked: red; printed without colour: black, with the print pen's width.
    view.m_nVariant[0] = 5;
    auto recoloured = [&](const std::string& from, const std::string& to) {
        std::vector<std::string> lines = frame;
        for (std::string& l : lines)
            for (size_t at = l.find(from); at != std::string::npos; at = l.find(from, at + to.size()))
                l.replace(at, from.size(), to);
        return lines;
    };
    view.m_bSelected[0] = 1;
    EXPECT_EQ(drawn(), recoloured("000000", "0000FF"));
    view.m_bSelected[0] = 0;
    g_bComponentPicked = 1;
    view.m_nPicked = 0;
    EXPECT_EQ(drawn(), recoloured("000000", "0000FF"));
    view.m_bPrinting = 1;
    doc.m_bColorPrint = 0;
    EXPECT_EQ(drawn(), recoloured("solid,1,", "solid,6,"));
    g_bComponentPicked = 0;
    view.m_bPrinting = 0;

    // A name without a folder is drawn whole; no name, no text.
    view.m_strContent[0] = "vieja.bmp";
    EXPECT_EQ(drawn(), frame);
    view.m_strContent[0].clear();
    EXPECT_EQ(drawn(), std::vector<std::string>(frame.begin(), frame.end() - 1));
}

// ---- picture import -------------------------------------------------------------------------

class ImportTest : public DibTest {
protected:
    void SetUp() override {
        DibTest::SetUp();
        view_.SetDocument(&doc_);
        view_.SetWindow(&window_);
    }
    static std::string Bitmap(int w, int h) {
        return CDIB(PixelImage{w, h, std::vector<COLORREF>(static_cast<size_t>(w) * h, G)}, 24).Bytes();
    }
    CZentorvikDoc doc_;
    CZentorvikView view_;
    HeadlessWindow window_;
};

TEST_F(ImportTest, PlacesThePictureAtTheOriginOnePixelPerDeviceUnit) {
    view_.m_nCount = 2;
    view_.m_bDeleted[2] = 1;  // left over from an undone element
    view_.m_strName[2] = "-K1";
    g_nBitmapSlot = 7;
    ASSERT_TRUE(view_.ImportPicture(Bitmap(200, 101), "foto.bmp"));
    EXPECT_EQ(view_.m_nCount, 3);
    EXPECT_EQ(view_.m_nId[2], 2);
    EXPECT_EQ(view_.m_nType[2], CT_PICTURE);
    EXPECT_EQ(view_.m_nX[2], 0);
    EXPECT_EQ(view_.m_nY[2], 0);
    EXPECT_EQ(view_.m_nX2[2], 100);  // 200 / 2
    EXPECT_EQ(view_.m_nY2[2], 50);   // 101 / 2 truncated
    EXPECT_EQ(view_.m_strContent[2], "foto.bmp");
    EXPECT_EQ(view_.m_nVariant[2], 7);
    EXPECT_EQ(view_.m_bDeleted[2], 0);
    EXPECT_EQ(view_.m_strName[2], "");
    ASSERT_TRUE(doc_.m_pBitmap[7]);
    EXPECT_EQ(doc_.m_pBitmap[7]->GetSize(), (CSize{200, 101}));
    EXPECT_EQ(g_nBitmapSlot, 8);
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_TRUE(window_.PaintPending());
    EXPECT_TRUE(window_.EraseRequested());
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ImportTest, UnreadableFileChangesNothing) {
    g_nBitmapSlot = 3;
    std::string notBitmap = Bitmap(4, 4);
    notBitmap[0] = 'X';
    EXPECT_FALSE(view_.ImportPicture(notBitmap, "x.bmp"));
    EXPECT_EQ(Texts(), (std::vector<std::string>{kNotBitmap, kCannotRead}));
    boxes_.Clear();
    EXPECT_FALSE(view_.ImportPictureFile(Path("absent.bmp"), "absent.bmp"));
    EXPECT_EQ(Texts(), std::vector<std::string>{kCannotRead});
    EXPECT_EQ(view_.m_nCount, 0);
    EXPECT_EQ(view_.m_nType[0], 0);
    EXPECT_EQ(g_nBitmapSlot, 3);
    EXPECT_FALSE(doc_.m_pBitmap[3]);
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_FALSE(window_.PaintPending());

    // The next good picture takes the same entry, here from a file.
    ASSERT_TRUE(WriteFileAtomic(Path("good.bmp"), Bitmap(4, 4)));
    ASSERT_TRUE(view_.ImportPictureFile(Path("good.bmp"), "good.bmp"));
    EXPECT_EQ(view_.m_nVariant[0], 3);
    EXPECT_EQ(g_nBitmapSlot, 4);
}

TEST_F(ImportTest, FullTableRefusesTheImport) {
    view_.m_nCount = CZentorvikView::kMaxCount;
    view_.m_nType[998] = CT_LINE;
    EXPECT_FALSE(view_.ImportPicture(Bitmap(2, 2), "a.bmp"));
    EXPECT_FALSE(view_.ImportPictureFile(Path("never-read.bmp"), "b.bmp"));
    EXPECT_EQ(Texts(), (std::vector<std::string>{kTableFull, kTableFull}));
    EXPECT_EQ(view_.m_nCount, CZentorvikView::kMaxCount);
    EXPECT_EQ(view_.m_nType[999], 0);
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_EQ(g_nBitmapSlot, 0);
}

TEST_F(ImportTest, NeverTakesAnEntryThatAnotherPictureShows) {
    // The entry counter is shared by all documents: here it points at an entry this view uses,
    // by a removed element too (redo brings it back).
    view_.m_nCount = 2;
    view_.m_nType[0] = CT_PICTURE;
    view_.m_nVariant[0] = 5;
    view_.m_nType[1] = CT_PICTURE;
    view_.m_nVariant[1] = 6;
    view_.m_bDeleted[1] = 1;
    g_nBitmapSlot = 5;
    ASSERT_TRUE(view_.ImportPicture(Bitmap(2, 2), "a.bmp"));
    EXPECT_EQ(view_.m_nVariant[2], 7);
    EXPECT_EQ(g_nBitmapSlot, 8);

    // At the end of the table the search goes round to the first free entry.
    g_nBitmapSlot = 1000;
    ASSERT_TRUE(view_.ImportPicture(Bitmap(2, 2), "b.bmp"));
    EXPECT_EQ(view_.m_nVariant[3], 0);
    EXPECT_EQ(g_nBitmapSlot, 1);
}

// ---- sheet export -------------------------------------------------------------------------

TEST_F(ImportTest, ExportWritesTheShownPixelsExactly) {
    // 3 x 2 pixels of the window, top row first.
    const PixelImage shown = Image(3, 2, {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9),  //
                                          RGB(10, 11, 12), RGB(13, 14, 15), RGB(16, 17, 18)});
    const std::string expected =
        Bytes({'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                      // file header
               40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0,      // size, bits, no compression
               24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,       // image size, rest 0
               12, 11, 10, 0, 15, 14, 13, 0, 18, 17, 16, 0,                       // bottom row first
               3, 2, 1, 0, 6, 5, 4, 0, 9, 8, 7, 0});
    // An older, longer file is replaced whole.
    ASSERT_TRUE(WriteFileAtomic(Path("sheet.bmp"), std::string(4000, 'x')));
    ASSERT_TRUE(view_.ExportSheetImage(Path("sheet.bmp"), shown));
    std::string written;
    ASSERT_TRUE(ReadWholeFile(Path("sheet.bmp"), written));
    EXPECT_EQ(written, expected);
    ASSERT_TRUE(doc_.m_pExportDib);
    EXPECT_EQ(doc_.m_pExportDib->Bytes(), expected);
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(ImportTest, ExportWithoutPixelsOrTargetReportsAndKeepsTheOldFile) {
    ASSERT_TRUE(WriteFileAtomic(Path("old.bmp"), "old"));
    EXPECT_FALSE(view_.ExportSheetImage(Path("old.bmp"), PixelImage{}));
    EXPECT_FALSE(view_.ExportSheetImage(Path("old.bmp"), PixelImage{2, 2, {R}}));  // pixels missing
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Error al crear el mapa de bits", "Error al crear el mapa de bits"}));
    std::string kept;
    ASSERT_TRUE(ReadWholeFile(Path("old.bmp"), kept));
    EXPECT_EQ(kept, "old");
    EXPECT_FALSE(doc_.m_pExportDib);

    // A new file is created before the pixels are looked at, and stays empty when they fail.
    boxes_.Clear();
    EXPECT_FALSE(view_.ExportSheetImage(Path("new.bmp"), PixelImage{}));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error al crear el mapa de bits"});
    ASSERT_TRUE(ReadWholeFile(Path("new.bmp"), kept));
    EXPECT_EQ(kept, "");
}

TEST_F(ImportTest, ExportToATargetThatCannotBeOpenedWritesNothing) {
    const std::string cannotOpen = "No se puede abrir el archivo";
    std::filesystem::create_directories(Path("folder.bmp"));
    for (const std::string& target : {Path("no/such/dir.bmp"), Path("folder.bmp"), std::string()}) {
        SCOPED_TRACE(target);
        boxes_.Clear();
        // The target is opened before the pixels are looked at.
        EXPECT_FALSE(view_.ExportSheetImage(target, PixelImage{}));
        EXPECT_FALSE(view_.ExportSheetImage(target, Image(1, 1, {W})));
        EXPECT_EQ(Texts(), (std::vector<std::string>{cannotOpen, cannotOpen}));
    }
    EXPECT_FALSE(std::filesystem::exists(Path("no")));
    EXPECT_FALSE(doc_.m_pExportDib);
}

}  // namespace

#ifndef ZV_UNDER_ASAN
// A picture whose pixels cannot be had: the decoding reports it and draws nothing, and the
// picture keeps its bytes. Run in a child process whose address space leaves no room for it.
int DecodeWithoutRoom(const std::string& bytes) {
    RecordingMessageBox boxes;
    msgbox::SetBackend(&boxes);
    CDIB dib;
    if (!dib.Read(bytes)) return 2;
    long vm = 0;
    std::FILE* f = std::fopen("/proc/self/status", "r");
    char line[256];
    while (f && std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmSize: %ld kB", &vm) == 1) break;
    if (f) std::fclose(f);
    const rlim_t room = static_cast<rlim_t>(vm + 16 * 1024) * 1024;
    const rlimit lim{room, room};
    setrlimit(RLIMIT_AS, &lim);
    const PixelImage& img = dib.GetImage();
    RecordingDC dc;
    dib.Draw(dc, {0, 0});
    const bool reported = boxes.Boxes().size() == 1 && boxes.Boxes()[0].text == "Insuficiente memoria para el DIB";
    return img.pixels.empty() && reported && dib.Bytes() == bytes ? 0 : 3;
}

TEST(DIBMemory, PixelsThatCannotBeAllocatedAreReportedNotThrown) {
    // 4096 x 4096 in RLE: a few bytes in the file, 64 MiB of pixels.
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(std::string(ZV_TEST_DATA) + "/hostile/F13_big_rle.bmp", bytes));
    for (size_t at : {size_t{18}, size_t{22}})
        for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>((4096u >> (8 * k)) & 0xFF);
    EXPECT_EXIT(std::exit(DecodeWithoutRoom(bytes)), ::testing::ExitedWithCode(0), "");
}
#endif

// ---- replacing an element's picture from the shared bitmap file ------------------------------

// The element keeps its own table entry when no other shows it; a shared entry is left to the
// other element and the new picture takes a free one; the file is closed either way.
TEST_F(ImportTest, ReplacedPictureReusesItsOwnEntryUnlessShared) {
    view_.m_nCount = 2;
    for (int i : {0, 1}) {
        view_.m_nType[i] = CT_PICTURE;
        view_.m_nVariant[i] = 4;  // a pasted copy shares the entry
        view_.m_nX[i] = 10;
        view_.m_nY[i] = 20;
    }
    doc_.m_pBitmap[4] = std::make_shared<CDIB>();
    const auto shared = doc_.m_pBitmap[4];
    ASSERT_TRUE(WriteFileAtomic(Path("new.bmp"), Bitmap(400, 300)));
    ASSERT_TRUE(g_fileBitmap.Open(Path("new.bmp")));
    g_nBitmapSlot = 4;
    ASSERT_TRUE(ReplacePictureFromBitmapFile(view_, 0, "/fotos/new.bmp"));
    EXPECT_FALSE(g_fileBitmap.IsOpen());
    EXPECT_EQ(view_.m_nVariant[0], 5);
    EXPECT_EQ(doc_.m_pBitmap[4], shared);
    ASSERT_TRUE(doc_.m_pBitmap[5]);
    EXPECT_EQ(view_.m_nX2[0], 10 + 200);  // 400 × 300 pixels at zoom 2
    EXPECT_EQ(view_.m_nY2[0], 20 + 150);
    EXPECT_EQ(view_.m_strContent[0], "/fotos/new.bmp");
    EXPECT_EQ(g_nBitmapSlot, 6);

    // Edited again many times, the element stays in its entry: the table never runs out.
    for (int k = 0; k < 1200; ++k) {
        ASSERT_TRUE(g_fileBitmap.Open(Path("new.bmp")));
        ASSERT_TRUE(ReplacePictureFromBitmapFile(view_, 0, "/fotos/new.bmp"));
    }
    EXPECT_EQ(view_.m_nVariant[0], 5);
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// No file open (OK without choosing one), or bytes that are no bitmap: the message, and the
// element and the table as they were.
TEST_F(ImportTest, FailedReplacementChangesNothing) {
    view_.m_nCount = 1;
    view_.m_nType[0] = CT_PICTURE;
    view_.m_nVariant[0] = 2;
    view_.m_nX2[0] = 33;
    view_.m_strContent[0] = "old.bmp";
    doc_.m_pBitmap[2] = std::make_shared<CDIB>(PixelImage{1, 1, {G}}, 24);
    const auto old = doc_.m_pBitmap[2];
    g_fileBitmap.Close();
    EXPECT_FALSE(ReplacePictureFromBitmapFile(view_, 0, "new.bmp"));
    EXPECT_EQ(Texts(), std::vector<std::string>{kCannotRead});
    ASSERT_TRUE(WriteFileAtomic(Path("bad.bmp"), "XM not a bitmap"));
    ASSERT_TRUE(g_fileBitmap.Open(Path("bad.bmp")));
    EXPECT_FALSE(ReplacePictureFromBitmapFile(view_, 0, "bad.bmp"));
    EXPECT_EQ(Texts().back(), kCannotRead);
    EXPECT_FALSE(g_fileBitmap.IsOpen());
    EXPECT_EQ(doc_.m_pBitmap[2], old);
    EXPECT_EQ(view_.m_nVariant[0], 2);
    EXPECT_EQ(view_.m_nX2[0], 33);
    EXPECT_EQ(view_.m_strContent[0], "old.bmp");
}

// A picture over the document's pixel budget was read: the shortage of memory is all that is
// said, by the import and by the replacement of an element's picture alike, and nothing changes.
TEST_F(ImportTest, PictureOverThePixelBudgetShowsOneMessage) {
    // Pictures of any size in a few bytes of run lengths (decoded only when drawn).
    const auto sized = [](int w, int h) {
        std::string file = KnownFiles()[2].file;
        Put32(file, 30, 1);
        Put32(file, 34, 8);
        Put32(file, 18, static_cast<unsigned>(w));
        Put32(file, 22, static_cast<unsigned>(h));
        return file;
    };
    // Two elements' pictures hold the whole budget.
    view_.m_nCount = 2;
    for (int i : {0, 1}) {
        doc_.m_pBitmap[static_cast<size_t>(i)] = std::make_shared<CDIB>();
        ASSERT_TRUE(doc_.m_pBitmap[static_cast<size_t>(i)]->Read(sized(4096, 2048)));
        view_.m_nType[i] = CT_PICTURE;
        view_.m_nVariant[i] = i;
    }
    g_nBitmapSlot = 2;
    const std::vector<std::string> once{kMsgDibNoMemory};

    EXPECT_FALSE(view_.ImportPicture(sized(16, 16), "small.bmp"));
    EXPECT_EQ(Texts(), once);
    boxes_.Clear();
    ASSERT_TRUE(WriteFileAtomic(Path("small.bmp"), sized(16, 16)));
    EXPECT_FALSE(view_.ImportPictureFile(Path("small.bmp"), "small.bmp"));
    EXPECT_EQ(Texts(), once);
    EXPECT_EQ(view_.m_nCount, 2);
    EXPECT_EQ(g_nBitmapSlot, 2);
    EXPECT_FALSE(doc_.m_pBitmap[2]);

    // Element 1's picture replaced by one a row larger than what it frees.
    boxes_.Clear();
    ASSERT_TRUE(WriteFileAtomic(Path("larger.bmp"), sized(4096, 2049)));
    ASSERT_TRUE(g_fileBitmap.Open(Path("larger.bmp")));
    const auto old = doc_.m_pBitmap[1];
    EXPECT_FALSE(ReplacePictureFromBitmapFile(view_, 1, "larger.bmp"));
    EXPECT_EQ(Texts(), once);
    EXPECT_EQ(doc_.m_pBitmap[1], old);
    EXPECT_FALSE(g_fileBitmap.IsOpen());
    // What it frees is enough for a picture its size.
    ASSERT_TRUE(WriteFileAtomic(Path("same.bmp"), sized(2048, 4096)));
    ASSERT_TRUE(g_fileBitmap.Open(Path("same.bmp")));
    EXPECT_TRUE(ReplacePictureFromBitmapFile(view_, 1, "same.bmp"));
    EXPECT_EQ(Texts(), once);
}

}  // namespace
}  // namespace zvt_model_dib_test
