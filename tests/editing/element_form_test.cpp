#include "editing/forms/element_form.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "model/dib.h"
#include "model/globals.h"

namespace zvt_editing_element_form_test {
namespace {

namespace fs = std::filesystem;

namespace {

void FillBuffer(int type, int variant, int lineSize) {
    g_nEditType = type;
    g_nEditVariant = variant;
    g_nEditLineSize = lineSize;
    g_strEditName = "W1";
    g_strEditFunction = "F";
    g_bEditShowName = 1;
    g_bEditShowFunction = 0;
}

}  // namespace

TEST(WireShapeForm, TitlesAndVisibleChecksByType) {
    struct Case {
        int type;
        const char* title;
        bool checks;
    } cases[] = {{1, "L\xEDnea", false},       {2, "Rect\xE1ngulo", false}, {3, "Elipse", false},
                 {4, "Rect\xE1ngulo relleno", false}, {5, "Elipse rellena", false}, {6, "", true},
                 {4000, "Cable fase", true},   {4009, "Cable neutro", true}, {4010, "Cable PE", true},
                 {4018, "Cable +", true},      {4019, "Cable -", true}};
    for (const Case& c : cases) {
        FillBuffer(c.type, 0, 0);
        WireShapeForm f;
        f.Load();
        EXPECT_EQ(f.title, c.title) << c.type;
        EXPECT_EQ(f.checksShown, c.checks) << c.type;
    }
}

// A wire with line size 2 opens on the third size; choosing the first stores 0, with the
// colour, the texts and the flags.
TEST(WireShapeForm, WireRoundTrip) {
    FillBuffer(4000, 0x00FF00, 2);
    WireShapeForm f;
    f.Load();
    EXPECT_EQ(f.SelectedSize(), 2);
    EXPECT_EQ(f.size[0], -1);
    EXPECT_EQ(g_crWireColourWork, 0x00FF00u);
    EXPECT_EQ(f.name, "W1");
    EXPECT_EQ(f.showName, 1);
    f.SelectSize(0);
    EXPECT_EQ(f.SelectedSize(), 0);
    EXPECT_EQ(f.size[2], -1);
    f.showFunction = 1;
    g_crWireColourWork = 0;  // pure black: the element's default colour
    EXPECT_EQ(f.Store("W12", "Bomba"), "");
    EXPECT_EQ(g_nEditLineSize, 0);
    EXPECT_EQ(g_nEditVariant, 0);
    EXPECT_EQ(g_strEditName, "W12");
    EXPECT_EQ(g_strEditFunction, "Bomba");
    EXPECT_EQ(g_bEditShowFunction, 1);
}

// Shapes keep the visible flags of the buffer untouched; several selected sizes store the
// highest, none leaves the size.
TEST(WireShapeForm, ShapesAndSizeSelections) {
    FillBuffer(2, 0x0000FF, 3);
    g_bEditShowName = 7;
    WireShapeForm f;
    f.Load();
    f.showName = 0;
    f.size[1] = 0;  // 1 and 3 selected
    EXPECT_EQ(f.Store("", ""), "");
    EXPECT_EQ(g_bEditShowName, 7);
    EXPECT_EQ(g_nEditLineSize, 3);
    EXPECT_EQ(g_nEditVariant, 0x0000FF);
    for (int& s : f.size) s = -1;
    g_nEditLineSize = 2;
    EXPECT_EQ(f.Store("", ""), "");
    EXPECT_EQ(g_nEditLineSize, 2);
    // A line size outside 0..3 in the buffer selects nothing.
    FillBuffer(1, 0, 99);
    f.Load();
    EXPECT_EQ(f.SelectedSize(), -1);
}

// Texts the file cannot hold and texts longer than 5 characters write nothing.
TEST(WireShapeForm, RefusalsWriteNothing) {
    for (const auto& [name, function] : {std::pair{"A#B", ""}, {"", "50*2"}, {"W$", ""}, {"\xE2\x86\x92", ""},
                                         {"ABCDEF", ""}, {"", "123456"}}) {
        FillBuffer(4000, 5, 1);
        WireShapeForm f;
        f.Load();
        f.SelectSize(3);
        g_crWireColourWork = 9;
        EXPECT_NE(f.Store(name, function), "") << name << function;
        EXPECT_EQ(g_strEditName, "W1");
        EXPECT_EQ(g_strEditFunction, "F");
        EXPECT_EQ(g_nEditLineSize, 1);
        EXPECT_EQ(g_nEditVariant, 5);
    }
}

TEST(TextForm, FontFieldsAsTheElementStoresThem) {
    EXPECT_EQ(FontByteText(0), " 0");
    EXPECT_EQ(FontByteText(1), " 1");
    EXPECT_EQ(FontByteText(49), "49");
    EXPECT_EQ(FontByteText(255), "255");
    EXPECT_EQ(FontByteText(300), "255");
    EXPECT_EQ(FontByteText(-4), " 0");
}

// An existing element: its text and font come from the buffer, the flag is cleared, OK writes
// the same fields back with the confirmed text.
TEST(TextForm, ExistingElementRoundTrip) {
    g_bEditTextExisting = 1;
    g_strEditContent = "Motor 1";
    g_nEditNet1 = -24;
    g_nEditOrientation = 3;
    g_nEditLineSize = 900;
    g_bEditShowName = 900;
    g_bEditShowFunction = 700;
    g_strEditText1 = " 1";
    g_strEditText2 = " 1";
    g_strEditText3 = " 0";
    g_strEditText4 = "255";
    g_strEditText5 = " 3";
    g_strEditText6 = " 2";
    g_strEditText7 = " 1";
    g_strEditText8 = "34";
    g_strEditText9 = "Liberation Serif";
    TextForm f;
    f.Load();
    EXPECT_EQ(g_bEditTextExisting, 0);
    EXPECT_EQ(f.text, "Motor 1");
    EXPECT_EQ(g_lfTextWork.height, -24);
    EXPECT_TRUE(g_lfTextWork.italic);
    EXPECT_FALSE(g_lfTextWork.strikeOut);
    EXPECT_EQ(g_lfTextWork.charSet, 255);
    EXPECT_EQ(g_lfTextWork.face, "Liberation Serif");

    g_strEditText1 = g_strEditText4 = g_strEditText9 = "changed";
    g_nEditNet1 = 0;
    EXPECT_EQ(f.Store("Motor 2"), "");
    EXPECT_EQ(g_strNewText, "Motor 2");
    EXPECT_EQ(g_strEditContent, "Motor 2");
    EXPECT_EQ(g_nEditNet1, -24);
    EXPECT_EQ(g_nEditLineSize, 900);
    EXPECT_EQ(g_bEditShowFunction, 700);
    EXPECT_EQ(g_strEditText1, " 1");
    EXPECT_EQ(g_strEditText3, " 0");
    EXPECT_EQ(g_strEditText4, "255");
    EXPECT_EQ(g_strEditText8, "34");
    EXPECT_EQ(g_strEditText9, "Liberation Serif");
}

// A new text starts empty with the font the last use left; refused texts write nothing.
TEST(TextForm, NewTextKeepsTheWorkingFontAndRefusals) {
    g_lfTextWork.height = -13;
    g_lfTextWork.face = "Arial";
    g_bEditTextExisting = 0;
    g_strEditContent = "old";
    TextForm f;
    f.Load();
    EXPECT_EQ(f.text, "");
    EXPECT_EQ(g_lfTextWork.height, -13);
    g_strNewText = "kept";
    for (const char* bad : {"A#B", "50*2", "$", "\xE2\x86\x92", "0123456789012345678901234567890"}) {
        EXPECT_NE(f.Store(bad), "") << bad;
        EXPECT_EQ(g_strNewText, "kept");
        EXPECT_EQ(g_strEditContent, "old");
    }
    EXPECT_EQ(f.Store("012345678901234567890123456789"), "");  // 30 characters
}

class PictureFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zv_picform_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        g_fileBitmap.Close();
    }
    void TearDown() override {
        g_fileBitmap.Close();
        fs::remove_all(dir_);
    }
    std::string Make(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    fs::path dir_;
};

TEST_F(PictureFormTest, BrowseOpensTheFileAndOkStoresItsPath) {
    g_strEditContent = "0";
    PictureForm f;
    f.Load();
    EXPECT_EQ(f.shown, "*.bmp");
    const std::string path = Make("placa.bmp", "BM-bytes");
    EXPECT_EQ(f.Browse(path), "");
    EXPECT_EQ(f.shown, "placa.bmp");
    ASSERT_TRUE(g_fileBitmap.IsOpen());
    EXPECT_EQ(g_fileBitmap.Bytes(), "BM-bytes");
    EXPECT_EQ(g_strEditContent, "0");  // only OK writes
    f.Store();
    EXPECT_EQ(g_strEditContent, path);
}

// A file that cannot be opened, or a path a schematic cannot hold, changes nothing.
TEST_F(PictureFormTest, RefusedChoicesChangeNothing) {
    g_strEditContent = "/old/pic.bmp";
    PictureForm f;
    f.Load();
    EXPECT_EQ(f.shown, "/old/pic.bmp");
    const std::string first = Make("a.bmp", "BMa");
    ASSERT_EQ(f.Browse(first), "");
    const std::string longName = std::string(260, 'x') + ".bmp";
    EXPECT_EQ(f.Browse((dir_ / "missing.bmp").string()), kMsgCannotOpenBitmap);
    EXPECT_EQ(f.Browse(dir_.string()), kMsgCannotOpenBitmap);  // a folder
    EXPECT_EQ(f.Browse(Make("b#1.bmp", "BMb")), kMsgBadPicturePath);
    EXPECT_EQ(f.Browse((dir_ / "\xE2\x86\x92.bmp").string()), kMsgBadPicturePath);
    EXPECT_EQ(f.Browse("/tmp/" + longName), kMsgLongPicturePath);
    EXPECT_EQ(f.shown, "a.bmp");
    EXPECT_EQ(f.path, first);
    EXPECT_EQ(g_fileBitmap.Bytes(), "BMa");
}

}  // namespace
}  // namespace zvt_editing_element_form_test
