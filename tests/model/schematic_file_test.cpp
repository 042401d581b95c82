#include "model/schematic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../test_clock.h"
#include "editing/forms/element_form.h"
#include "model/dib.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/file_io.h"
#include "platform/recording_dc.h"
#include "platform/services.h"

namespace zvt_model_schematic_file_test {
namespace {

namespace fs = std::filesystem;

namespace {

// The one-wire schematic with the document defaults, dated 10-Dec-2026, saved as motor.cad.
const std::string kWorkedExample =
    "Zentorvik*0*4000##########*0*0*0*0*0*0*0*0*30*60*90*60*0*0*0*0*0*0*0*0*0*0*0#$$$"
    "*1*1*1*2*2*0*1*0*0*297*210&&&"
    "*           *           *           *           *                         "
    "*                         *10-Dec-2026*1          *1          *motor.cad            "
    "*1*1*1*1*1*1*1*1*1*1*1*1*1*1***$$$&&&";

std::string DataFile(const std::string& name) { return std::string(ZV_TEST_DATA) + "/" + name; }

std::string Slurp(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    return bytes;
}

void Put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A 1 x 1 24-bit bitmap file.
std::string TinyBitmap() {
    std::string b(58, '\0');
    auto dword = [&](size_t at, unsigned v) {
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    dword(2, 58);
    dword(10, 54);
    dword(14, 40);
    dword(18, 1);
    dword(22, 1);
    b[26] = 1;
    b[28] = 24;
    dword(34, 4);
    b[54] = '\x10';
    b[55] = '\x20';
    b[56] = '\x30';
    return b;
}

// Every test runs in its own empty current directory with a recording message box.
class SchematicFile : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zv_schematic_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        oldCwd_ = fs::current_path();
        fs::current_path(dir_);
        msgbox::SetBackend(&boxes_);
        SetSchematicLoadHooks({});
        g_bOpenWithoutDialog = 0;
        g_nBitmapSlot = 0;
        view_.SetDocument(&doc_);
    }
    void TearDown() override {
        msgbox::SetBackend(nullptr);
        SetSchematicLoadHooks({});
        testclock::Restore();
        g_bOpenWithoutDialog = 0;
        fs::current_path(oldCwd_);
        fs::remove_all(dir_);
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& b : boxes_.Boxes()) {
            EXPECT_EQ(b.caption, "Zentorvik");
            texts.push_back(b.text);
        }
        return texts;
    }

    // Loads the file name into a fresh view and document.
    CZentorvikView::LoadOutcome Load(CZentorvikView& v, const std::string& name) {
        v.m_strPath = name;
        g_bOpenWithoutDialog = 1;
        return v.LoadSchematic();
    }

    fs::path dir_, oldCwd_;
    RecordingMessageBox boxes_;
    CZentorvikDoc doc_;
    CZentorvikView view_;
};

void MakeWorkedExample(CZentorvikView& v, CZentorvikDoc& d) {
    v.m_nType[0] = CT_WIRE;
    v.m_nX[0] = 30;
    v.m_nY[0] = 60;
    v.m_nX2[0] = 90;
    v.m_nY2[0] = 60;
    v.m_nCount = 1;
    d.m_strDate = TodaySheetDate();
    d.m_strSheetNo = "1";
    d.m_strSheetCount = "1";
    d.m_strFile = "motor.cad";
}

// A schematic with one slot of most kinds the file distinguishes.
void MakeRichSchematic(CZentorvikView& v, CZentorvikDoc& d) {
    int i = 0;
    // A contact with every short-record field set, negative numbers and Windows-1252 text.
    v.m_nId[i] = 17;
    v.m_nType[i] = 7000;
    v.m_strName[i] = "-K1";
    v.m_strFunction[i] = "Marcha r\xE1pida";
    for (int k = 1; k <= 8; ++k) v.Text(k)[i] = std::to_string(10 + k);
    for (int k = 1; k <= 8; ++k) v.Param(k)[i] = k % 2;
    v.m_nX[i] = 120, v.m_nY[i] = -40, v.m_nX2[i] = 7, v.m_nY2[i] = 8;
    v.m_nBoxX1[i] = -3, v.m_nBoxY1[i] = -1, v.m_nBoxX2[i] = 12, v.m_nBoxY2[i] = 30;
    v.m_nVariant[i] = 2, v.m_nOrientation[i] = 5, v.m_nLineSize[i] = 0;
    v.m_bShowName[i] = 1, v.m_bShowFunction[i] = 1;
    v.m_nNet1[i] = 4, v.m_nNet2[i] = -9;
    v.m_nNet3[i] = 55;  // run-time state: not stored
    v.m_nState[i] = 1;
    v.m_bSelected[i] = 1;
    SetLetter(v.m_szPotential[i], '1');
    ++i;
    // A removed wire: not written.
    v.m_nType[i] = CT_WIRE;
    v.m_nX2[i] = 99;
    v.m_bDeleted[i] = 1;
    ++i;
    // A text element: font values in the texts, face name in m_strText9 (stored in the
    // designation field).
    v.m_nType[i] = CT_TEXT;
    for (int k = 1; k <= 8; ++k) v.Text(k)[i] = std::to_string(k * 3);
    v.m_strText9[i] = "Arial";
    v.m_nNet1[i] = 20;
    v.m_nOrientation[i] = 8;
    v.m_strContent[i] = "Se\xF1" "al de la v\xE1lvula";
    ++i;
    // A drive and its continuation slot.
    v.m_nType[i] = 1056;
    v.m_strName[i] = "-U1";
    v.m_strContent[i] = "50.0 10 10";
    v.m_nVariant[i] = 35;
    ++i;
    v.m_nType[i] = CT_CONTINUATION;
    v.m_strText1[i] = "DI1";
    v.m_strText6[i] = "AO";
    v.m_nParam6[i] = 1;
    ++i;
    // A pneumatic cylinder: a long record with m_strText9 and m_nParam9.
    v.m_nType[i] = 10501;
    v.m_strName[i] = "-A1";
    v.m_strText1[i] = "80";
    v.m_strText9[i] = "-Y1";
    v.m_nParam9[i] = 1;
    v.m_nParam8[i] = 1;
    v.m_strContent[i] = "-Y2";
    v.m_nX2[i] = 300;
    ++i;
    // A free slot inside the count: not written.
    ++i;
    // A coloured line.
    v.m_nType[i] = CT_LINE;
    v.m_nVariant[i] = 0x00FF00;
    v.m_nLineSize[i] = 3;
    v.m_nNet1[i] = 2;
    ++i;
    v.m_nCount = i;
    // A live element beyond the count (taken back by undo) is still written.
    v.m_nType[i + 2] = 9008;
    v.m_strName[i + 2] = "-H1";
    for (int j = 1; j < kSlotCount; ++j) v.m_nId[j] = j;

    d.m_nPageFormat = 4;
    d.m_bFrameOutline = 0;
    d.m_bShowRefs = 0;
    d.m_nTitleBlock = 1;
    d.m_dZoom = 12.0;
    d.m_nRefOrientation = 1;
    d.m_bGrid = 0;
    d.m_bShowConnections = 1;
    d.m_bShowWireNumbers = 1;
    d.m_nCustomHeight = 95;
    d.m_nCustomWidth = 800;
    d.m_strDrawnDate = "01-Jan-2027";
    d.m_strDrawnName = "A. P\xE9rez";
    d.m_strCheckedDate = "";
    d.m_strCheckedName = "Ingeniero1";   // 10 of 11: one trailing blank comes back
    d.m_strDesigner = "Taller  Norte";   // two blanks: read back cut before them
    d.m_strTitle = "Arranque estrella-tri\xE1ngulo";  // 27 characters: written whole
    d.m_strDate = "10-Dec-2026";
    d.m_strSheetNo = "2";
    d.m_strSheetCount = "12";
    d.m_strFile = "rich.cad";
    d.m_bTitleShow2 = 0, d.m_bTitleShow4 = 0, d.m_bTitleShow7 = 0;
    d.m_nTitleAlign1 = 0, d.m_nTitleAlign3 = 2, d.m_nTitleAlign6 = 2, d.m_nTitleAlign7 = 0;
}

// Compares the stored members of slot a of one view with slot b of another.
void ExpectSameStored(const CZentorvikView& x, int a, const CZentorvikView& y, int b) {
    SCOPED_TRACE("slot " + std::to_string(a) + " vs " + std::to_string(b));
    EXPECT_EQ(x.m_nType[a], y.m_nType[b]);
    EXPECT_EQ(x.m_strName[a], y.m_strName[b]);
    EXPECT_EQ(x.m_strFunction[a], y.m_strFunction[b]);
    auto& xv = const_cast<CZentorvikView&>(x);
    auto& yv = const_cast<CZentorvikView&>(y);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(xv.Text(k)[a], yv.Text(k)[b]) << k;
        EXPECT_EQ(xv.Param(k)[a], yv.Param(k)[b]) << k;
    }
    EXPECT_EQ(x.m_nX[a], y.m_nX[b]);
    EXPECT_EQ(x.m_nY[a], y.m_nY[b]);
    EXPECT_EQ(x.m_nX2[a], y.m_nX2[b]);
    EXPECT_EQ(x.m_nY2[a], y.m_nY2[b]);
    EXPECT_EQ(x.m_nBoxX1[a], y.m_nBoxX1[b]);
    EXPECT_EQ(x.m_nBoxY1[a], y.m_nBoxY1[b]);
    EXPECT_EQ(x.m_nBoxX2[a], y.m_nBoxX2[b]);
    EXPECT_EQ(x.m_nBoxY2[a], y.m_nBoxY2[b]);
    EXPECT_EQ(x.m_nVariant[a], y.m_nVariant[b]);
    EXPECT_EQ(x.m_nOrientation[a], y.m_nOrientation[b]);
    EXPECT_EQ(x.m_nLineSize[a], y.m_nLineSize[b]);
    EXPECT_EQ(x.m_bShowName[a], y.m_bShowName[b]);
    EXPECT_EQ(x.m_bShowFunction[a], y.m_bShowFunction[b]);
    EXPECT_EQ(x.m_nNet1[a], y.m_nNet1[b]);
    EXPECT_EQ(x.m_nNet2[a], y.m_nNet2[b]);
    EXPECT_EQ(x.m_strContent[a], y.m_strContent[b]);
}

}  // namespace

TEST(SheetDate, EnglishMonthsAndTwoDigitDays) {
    EXPECT_EQ(FormatSheetDate({2026, 12, 10}), "10-Dec-2026");
    EXPECT_EQ(FormatSheetDate({2027, 1, 5}), "05-Jan-2027");
    EXPECT_EQ(FormatSheetDate({2030, 5, 31}), "31-May-2030");
    SetTodayForTesting(SheetDate{2026, 12, 10});
    EXPECT_EQ(TodaySheetDate(), "10-Dec-2026");
    // The computer's date, whichever day it is.
    SetTodayForTesting(std::nullopt);
    EXPECT_EQ(TodaySheetDate().size(), 11u);
    testclock::Restore();
}

TEST_F(SchematicFile, WorkedExampleIsWrittenByteExactAndReadBack) {
    SetTodayForTesting(SheetDate{2026, 12, 10});
    MakeWorkedExample(view_, doc_);
    ASSERT_EQ(kWorkedExample.size(), 304u);
    EXPECT_EQ(view_.BuildSchematicText(), kWorkedExample);

    doc_.SetModifiedFlag(true);
    view_.m_strPath = "motor.cad";
    ASSERT_TRUE(view_.WriteSchematic());
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_EQ(Slurp("motor.cad"), kWorkedExample);
    EXPECT_EQ(Slurp(DataFile("motor.cad")), kWorkedExample);  // the fixture

    CZentorvikDoc d2;
    CZentorvikView v2;
    v2.SetDocument(&d2);
    d2.SetModifiedFlag(true);
    d2.m_dZoom = 5;
    Load(v2, DataFile("motor.cad"));
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(d2.IsModified());  // loading leaves the modified flag alone
    EXPECT_EQ(v2.m_nCount, 1);
    ExpectSameStored(view_, 0, v2, 0);
    EXPECT_EQ(v2.m_nType[1], 0);
    EXPECT_EQ(d2.m_dZoom, 2.0);
    EXPECT_EQ(d2.m_strDate, "10-Dec-2026");
    EXPECT_EQ(d2.m_strSheetNo, "1");
    // The title block's file row and the title name the file without its folder.
    EXPECT_EQ(d2.m_strFile, "motor.cad");
    EXPECT_EQ(d2.GetTitle(), "motor.cad");
    EXPECT_EQ(g_bOpenWithoutDialog, 0);

    // The loaded schematic, saved under its own name, is the same text.
    EXPECT_EQ(v2.BuildSchematicText(), kWorkedExample);
}

TEST_F(SchematicFile, RichSchematicRoundTrip) {
    MakeRichSchematic(view_, doc_);
    view_.m_strPath = "rich.cad";
    ASSERT_TRUE(view_.WriteSchematic());
    const std::string text = Slurp("rich.cad");
    EXPECT_EQ(text, Slurp(DataFile("rich.cad")));  // the fixture
    // Ids are written as held; the long record carries 11 texts and 24 numbers.
    EXPECT_NE(text.find("*17*7000#-K1#Marcha r\xE1pida#11#12"), std::string::npos);
    EXPECT_NE(text.find("*5*10501#-A1##80########-Y1*0*0*0*0*0*0*0*1*1*0*0*300*"), std::string::npos);
    EXPECT_NE(text.find("*Arranque estrella-tri\xE1ngulo*10-Dec-2026*"), std::string::npos);
    EXPECT_NE(text.find("*12*1*0*1*1* 95*800&&&"), std::string::npos);

    CZentorvikDoc d2;
    CZentorvikView v2;
    v2.SetDocument(&d2);
    Load(v2, "rich.cad");
    EXPECT_TRUE(Messages().empty());

    // Removed and free slots are dropped, the rest packed from slot 0, renumbered.
    const int from[] = {0, 2, 3, 4, 5, 7, 10};
    ASSERT_EQ(v2.m_nCount, 7);
    for (int k = 0; k < 7; ++k) {
        ExpectSameStored(view_, from[k], v2, k);
        EXPECT_EQ(v2.m_nId[k], k);
    }
    EXPECT_EQ(v2.m_nType[7], 0);
    EXPECT_EQ(v2.m_strText9[1], "Arial");  // the text element's face, in its designation field
    EXPECT_EQ(v2.m_strText9[4], "-Y1");  // long record
    EXPECT_EQ(v2.m_nParam9[4], 1);
    EXPECT_EQ(v2.m_nNet3[0], 0);  // run-time members come back cleared
    EXPECT_EQ(v2.m_nState[0], 0);
    EXPECT_EQ(v2.m_bSelected[0], 0);
    EXPECT_EQ(std::string(v2.m_szPotential[0].data()), "0");

    EXPECT_EQ(d2.m_nPageFormat, 4);
    EXPECT_EQ(d2.m_bFrameOutline, 0);
    EXPECT_EQ(d2.m_bShowRefs, 0);
    EXPECT_EQ(d2.m_nTitleBlock, 1);
    EXPECT_EQ(d2.m_dZoom, 12.0);
    EXPECT_EQ(d2.m_nRefOrientation, 1);
    EXPECT_EQ(d2.m_bGrid, 0);
    EXPECT_EQ(d2.m_bShowConnections, 1);
    EXPECT_EQ(d2.m_bShowWireNumbers, 1);
    EXPECT_EQ(d2.m_nCustomHeight, 95);
    EXPECT_EQ(d2.m_nCustomWidth, 800);
    EXPECT_EQ(d2.m_strDrawnDate, "01-Jan-2027");
    EXPECT_EQ(d2.m_strDrawnName, "A. P\xE9rez");
    EXPECT_EQ(d2.m_strCheckedDate, "");
    EXPECT_EQ(d2.m_strCheckedName, "Ingeniero1 ");
    EXPECT_EQ(d2.m_strDesigner, "Taller");
    EXPECT_EQ(d2.m_strTitle, doc_.m_strTitle.substr(0, 25));  // read for its width
    EXPECT_EQ(d2.m_strDate, "10-Dec-2026");
    EXPECT_EQ(d2.m_strSheetNo, "2");
    EXPECT_EQ(d2.m_strSheetCount, "12");
    EXPECT_EQ(d2.m_strFile, "rich.cad");
    const int show[] = {d2.m_bTitleShow1, d2.m_bTitleShow2, d2.m_bTitleShow3, d2.m_bTitleShow4,
                        d2.m_bTitleShow5, d2.m_bTitleShow6, d2.m_bTitleShow7};
    const int align[] = {d2.m_nTitleAlign1, d2.m_nTitleAlign2, d2.m_nTitleAlign3, d2.m_nTitleAlign4,
                         d2.m_nTitleAlign5, d2.m_nTitleAlign6, d2.m_nTitleAlign7};
    EXPECT_EQ(std::vector<int>(show, show + 7), (std::vector<int>{1, 0, 1, 0, 1, 1, 0}));
    EXPECT_EQ(std::vector<int>(align, align + 7), (std::vector<int>{0, 1, 2, 1, 1, 2, 0}));

    // Saving what was loaded and loading it again changes nothing more.
    v2.m_strPath = "again.cad";
    ASSERT_TRUE(v2.WriteSchematic());
    CZentorvikDoc d3;
    CZentorvikView v3;
    v3.SetDocument(&d3);
    Load(v3, "again.cad");
    d3.m_strFile = d2.m_strFile;
    EXPECT_EQ(v3.BuildSchematicText(), v2.BuildSchematicText());
}

// Texts holding the file's separators, control characters or bytes Windows-1252 leaves
// undefined (set by other means than the dialogs, which refuse them) are written with '_' in
// their place, so that the file always reads back whole.
TEST_F(SchematicFile, WriterNeverWritesSeparatorsInsideTexts) {
    const int i = view_.AppendSlot();
    view_.m_nType[i] = 7000;
    view_.m_strName[i] = "-K#1";
    view_.m_strFunction[i] = "a*b$c\nd";
    view_.m_strText1[i] = std::string("1\x81") + '\0';
    const int j = view_.AppendSlot();
    view_.m_nType[j] = CT_TEXT;
    view_.m_strContent[j] = "$$$ 50% *";
    doc_.m_strTitle = "Bomba #2*";
    view_.m_strPath = "guard.cad";
    ASSERT_TRUE(view_.WriteSchematic());

    CZentorvikDoc d2;
    CZentorvikView v2;
    v2.SetDocument(&d2);
    Load(v2, "guard.cad");
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(v2.m_nCount, 2);
    EXPECT_EQ(v2.m_strName[0], "-K_1");
    EXPECT_EQ(v2.m_strFunction[0], "a_b_c_d");
    EXPECT_EQ(v2.m_strText1[0], "1__");
    EXPECT_EQ(v2.m_nType[1], CT_TEXT);
    EXPECT_EQ(v2.m_strContent[1], "___ 50% _");
    EXPECT_EQ(d2.m_strTitle, "Bomba _2_");
}

// The flags are found right before the trailer, whatever the title block before them holds:
// a file field longer than its width (a full path) or a stray separator in a text.
TEST_F(SchematicFile, FlagsAreFoundBeforeTheTrailer) {
    const std::string path = "/home/usuario/proyectos/planta norte/cuadro general motor.cad";
    std::string text = kWorkedExample;
    const size_t file = text.find("motor.cad            ");
    ASSERT_NE(file, std::string::npos);
    text.replace(file, 21, path);
    const size_t flags = text.find("*1*1*1*1*1*1*1*1*1*1*1*1*1*1***$$$&&&");
    ASSERT_NE(flags, std::string::npos);
    text.replace(flags, 28, "*0*1*0*1*0*1*0*2*0*1*2*0*1*0");
    const size_t title = text.find("*                         *10-Dec");
    ASSERT_NE(title, std::string::npos);
    text.replace(title + 1, 8, "Bomba*2 ");  // a separator inside the title, written by hand

    CZentorvikDoc d;
    CZentorvikView v;
    v.SetDocument(&d);
    ASSERT_TRUE(v.ParseSchematicText(text));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(v.m_nCount, 1);
    EXPECT_EQ(d.m_bTitleShow1, 0);
    EXPECT_EQ(d.m_bTitleShow2, 1);
    EXPECT_EQ(d.m_bTitleShow7, 0);
    EXPECT_EQ(d.m_nTitleAlign1, 2);
    EXPECT_EQ(d.m_nTitleAlign4, 2);
    EXPECT_EQ(d.m_nTitleAlign6, 1);
    EXPECT_EQ(d.m_nTitleAlign7, 0);
    EXPECT_EQ(d.m_strFile.substr(0, 20), path.substr(0, 20));
}

TEST_F(SchematicFile, EmptySchematicAndZoomAndCustomSizeLimits) {
    const std::string empty = view_.BuildSchematicText();
    EXPECT_EQ(empty.substr(0, 12), "Zentorvik$$$");
    view_.m_strPath = "empty.cad";
    ASSERT_TRUE(view_.WriteSchematic());

    // A zoom below 1 (after zooming to the whole sheet) is written as 0 and read as 1; a
    // custom size wider than its three columns keeps the fields behind it in place.
    doc_.m_dZoom = 0.5;
    doc_.m_nCustomWidth = 1200;
    doc_.m_bTitleShow3 = 0;
    doc_.m_nTitleAlign7 = 2;
    view_.m_strPath = "limits.cad";
    ASSERT_TRUE(view_.WriteSchematic());
    doc_.m_dZoom = 25;
    view_.m_strPath = "big.cad";
    ASSERT_TRUE(view_.WriteSchematic());

    struct Case {
        const char* file;
        double zoom;
        int width;
    } cases[] = {{"empty.cad", 2, 210}, {"limits.cad", 1, 999}, {"big.cad", 20, 999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CZentorvikDoc d;
        CZentorvikView v;
        v.SetDocument(&d);
        Load(v, c.file);
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(v.m_nCount, 0);
        EXPECT_EQ(d.m_dZoom, c.zoom);
        EXPECT_EQ(d.m_nCustomWidth, c.width);
        EXPECT_EQ(d.m_nTitleAlign7, std::string(c.file) == "empty.cad" ? 1 : 2);
    }
}

TEST_F(SchematicFile, ThousandRecordsFillTheTableAndNoMore) {
    for (int i = 0; i < kSlotCount; ++i) {
        view_.m_nId[i] = i;
        view_.m_nType[i] = CT_LINE;
        view_.m_nX[i] = i;
    }
    view_.m_nCount = CZentorvikView::kMaxCount;
    doc_.m_dZoom = 7;
    std::string text = view_.BuildSchematicText();
    // One record more than the table holds, just before the separator.
    const size_t sep = text.find("$$$");
    text.insert(sep, "*1000*1##########*0*0*0*0*0*0*0*0*5000*0*0*0*0*0*0*0*0*0*0*0*0*0*0#");

    CZentorvikView v;
    CZentorvikDoc d;
    v.SetDocument(&d);
    EXPECT_TRUE(v.ParseSchematicText(text));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(v.m_nCount, 999);
    EXPECT_EQ(v.m_nX[998], 998);
    EXPECT_EQ(v.m_nX[999], 999);  // the 1000th record lands in slot 999, outside the count
    EXPECT_EQ(v.m_nId[999], 999);
    EXPECT_EQ(d.m_dZoom, 7.0);  // the header behind the extra record is still read
}

// A picture whose file is missing or no usable bitmap is said once a file and stays as it
// was read; only the records naming no entry of the picture table are dropped.
TEST_F(SchematicFile, PictureRecordsLoadTheirPictures) {
    Put("pic.bmp", TinyBitmap());
    Put("broken.bmp", "BM no bitmap");
    const struct {
        int variant;
        const char* file;
    } pics[] = {{3, "pic.bmp"},  {4, "missing.bmp"}, {5, "broken.bmp"}, {1000, "pic.bmp"},
                {-1, "pic.bmp"}, {6, "missing.bmp"}, {7, "broken.bmp"}};
    int i = 0;
    for (const auto& p : pics) {
        view_.m_nType[i] = CT_PICTURE;
        view_.m_nVariant[i] = p.variant;
        view_.m_strContent[i] = p.file;
        ++i;
    }
    view_.m_nType[i] = CT_LINE;
    view_.m_nCount = ++i;
    view_.m_strPath = "pics.cad";
    ASSERT_TRUE(view_.WriteSchematic());

    CZentorvikDoc d;
    CZentorvikView v;
    v.SetDocument(&d);
    d.m_pBitmap[4] = std::make_shared<CDIB>();  // left over from the schematic shown before
    g_nBitmapSlot = 0;
    Load(v, "pics.cad");
    // Missing file, unreadable picture (after the picture's own message), the two picture
    // entries outside the table; the second records of the two files say nothing more.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"No se puede abrir el archivo", "Error al leer el fichero .bmp",
                                                    "No se puede leer el archivo", "El archivo no es valido",
                                                    "El archivo no es valido"}));

    EXPECT_EQ(v.m_nCount, 8);
    ASSERT_TRUE(d.m_pBitmap[3]);
    EXPECT_EQ(d.m_pBitmap[3]->Width(), 1);
    EXPECT_EQ(v.m_strContent[0], (dir_ / "pic.bmp").string());
    EXPECT_EQ(g_nBitmapSlot, 4);
    for (int k : {1, 2, 5, 6}) {
        EXPECT_EQ(v.m_nType[k], CT_PICTURE) << k;
        EXPECT_EQ(v.m_strContent[k], pics[k].file) << k;
        EXPECT_FALSE(d.m_pBitmap[static_cast<size_t>(pics[k].variant)]) << k;
    }
    for (int k : {3, 4}) EXPECT_EQ(v.m_nType[k], 0) << k;  // no entry of the table: free slots
    EXPECT_EQ(v.m_nType[7], CT_LINE);
}

TEST_F(SchematicFile, LoadFlowDialogMessagesAndHooks) {
    int afterLoads = 0;
    std::string offered;
    bool answer = false;
    SetSchematicLoadHooks({[&](CZentorvikView&, std::string& name) {
                               offered = name;
                               if (answer) name = "motor.cad";
                               return answer;
                           },
                           [&](CZentorvikView&) { ++afterLoads; }});
    Put("motor.cad", kWorkedExample);
    Put("wrong.cad", "Zentorvix" + kWorkedExample.substr(9));

    // Dialog cancelled: nothing read, the table stays, step 9 still runs.
    view_.m_nType[0] = CT_LINE;
    view_.m_nCount = 1;
    view_.m_strPath = "*.cad";
    g_nCurrentTool = 4000;
    view_.m_bSelectAll = 1;
    using Outcome = CZentorvikView::LoadOutcome;
    EXPECT_EQ(view_.LoadSchematic(), Outcome::Cancelled);
    EXPECT_EQ(offered, "*.cad");
    EXPECT_EQ(view_.m_nCount, 1);
    EXPECT_EQ(afterLoads, 1);
    EXPECT_EQ(g_nCurrentTool, 0);
    EXPECT_EQ(view_.m_bSelectAll, 0);

    // Dialog confirmed: its name is loaded, and the view keeps the file whole.
    answer = true;
    EXPECT_EQ(view_.LoadSchematic(), Outcome::Read);
    EXPECT_EQ(view_.m_strPath, (fs::current_path() / "motor.cad").string());
    EXPECT_EQ(view_.m_nType[0], CT_WIRE);
    EXPECT_EQ(doc_.GetTitle(), "motor.cad");
    EXPECT_EQ(g_bOpenWithoutDialog, 0);
    EXPECT_EQ(afterLoads, 2);

    // A file that cannot be opened: message, empty table, title and file field unchanged,
    // and nothing after.
    EXPECT_EQ(Load(view_, "missing.cad"), Outcome::Failed);
    EXPECT_EQ(Messages(), std::vector<std::string>{"No se puede abrir el archivo"});
    EXPECT_EQ(view_.m_nCount, 0);
    EXPECT_EQ(view_.m_nType[0], 0);
    EXPECT_EQ(doc_.GetTitle(), "motor.cad");
    EXPECT_EQ(afterLoads, 2);
    boxes_.Clear();
    fs::create_directory("folder.cad");
    Load(view_, "folder.cad");
    EXPECT_EQ(Messages(), std::vector<std::string>{"No se puede abrir el archivo"});
    boxes_.Clear();

    // A wrong tag: message, empty table, but the title and file field take the name.
    EXPECT_EQ(Load(view_, "wrong.cad"), Outcome::Failed);
    EXPECT_EQ(Messages(), std::vector<std::string>{"El archivo no es valido"});
    EXPECT_EQ(view_.m_nCount, 0);
    EXPECT_EQ(doc_.GetTitle(), "wrong.cad");
    EXPECT_EQ(doc_.m_strFile, "wrong.cad");
    EXPECT_EQ(afterLoads, 3);
}

// Malformed files: each is read without reading past its end, keeps what was complete
// and shows the file's message where it is not a complete schematic.
TEST_F(SchematicFile, MalformedInputs) {
    const std::string W = kWorkedExample;
    const size_t sep = W.find("$$$");
    const std::string head = W.substr(0, sep);  // tag and the one record
    const std::string tail = W.substr(sep);
    auto withRecordNumbers = [&](const std::string& xField, const std::string& typeField) {
        return "Zentorvik*0*" + typeField + "##########*0*0*0*0*0*0*0*0*" + xField +
               "*60*90*60*0*0*0*0*0*0*0*0*0*0*0#" + tail;
    };
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = W;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const struct Case {
        const char* name;
        std::string text;
        bool valid;
        int count;
        int x;        // m_nX of slot 0 when count > 0
        int type;     // m_nType of slot 0 when count > 0
        double zoom;  // document zoom afterwards (2 when the header is not taken)
    } cases[] = {
        {"empty file", "", false, 0, 0, 0, 2},
        {"too short for the tag", "Zent", false, 0, 0, 0, 2},
        {"only the tag", "Zentorvik", false, 0, 0, 0, 2},
        {"wrong tag", "zentorvik" + W.substr(9), false, 0, 0, 0, 2},
        {"record cut short", W.substr(0, 40), false, 0, 0, 0, 2},
        {"record without content end", head, false, 0, 0, 0, 2},
        {"no separator", replaced("#$$$*1", "#*1"), false, 1, 30, 4000, 2},
        {"header cut", head + "$$$*1*1*1*2*9", false, 1, 30, 4000, 2},
        {"header without its end", replaced("&&&", "&&"), false, 1, 30, 4000, 2},
        {"title block cut", W.substr(0, W.find("10-Dec")), false, 1, 30, 4000, 3},
        {"flags cut", W.substr(0, W.size() - 12), false, 1, 30, 4000, 3},
        {"only stars", "Zentorvik**********", false, 0, 0, 0, 2},
        {"garbage numbers", withRecordNumbers("3x0", "40q0"), true, 1, 3, 40, 3},
        {"empty number fields", withRecordNumbers("", ""), true, 1, 0, 0, 3},
        {"huge numbers", withRecordNumbers("99999999999999999999", "-99999999999999999999"), true, 1,
         kCoordinateLimit, -2147483647 - 1, 3},
        {"no trailer", W.substr(0, W.size() - 9), true, 1, 30, 4000, 3},
        {"old text behind the trailer", W + "*1*1#x#y*$$$&&&garbage", true, 1, 30, 4000, 3},
        {"zoom zero", replaced("*2*2*0*1", "*2*0*0*1"), true, 1, 30, 4000, 1},
        {"zoom huge", replaced("*2*2*0*1", "*2*99999*0*1"), true, 1, 30, 4000, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes_.Clear();
        CZentorvikDoc d;
        d.m_dZoom = 2;
        CZentorvikView v;
        v.SetDocument(&d);
        // The file's zoom is 2; the cases that take the header see 3 after this change.
        std::string text = c.text;
        if (c.zoom == 3) {
            size_t h = text.find("$$$*1*1*1*2*2*");
            ASSERT_NE(h, std::string::npos);
            text[h + 12] = '3';
        }
        // A buffer of exactly the file's length: reading past it is caught by the sanitizers.
        const std::vector<char> exact(text.begin(), text.end());
        EXPECT_EQ(v.ParseSchematicText(std::string_view(exact.data(), exact.size())), c.valid);
        if (c.valid) {
            EXPECT_TRUE(Messages().empty());
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{"El archivo no es valido"});
        }
        EXPECT_EQ(v.m_nCount, c.count);
        if (c.count > 0) {
            EXPECT_EQ(v.m_nX[0], c.x);
            EXPECT_EQ(v.m_nType[0], c.type);
        }
        EXPECT_EQ(d.m_dZoom, c.zoom);
    }
}

// Positions, pick boxes and line sizes are held within the coordinate limit as they are read;
// the other numbers of a record are kept as they stand.
TEST_F(SchematicFile, ExtremeNumbersAreHeldWithinTheCoordinateLimit) {
    const int L = kCoordinateLimit;
    const struct {
        const char* number;
        int held;
    } cases[] = {{"2147483647", L}, {"-2147483648", -L}, {"99999999999", L}, {"1000001", L},
                 {"-1000000", -L}, {"999999", 999999}, {"-30", -30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        std::string record = "Zentorvik*0*4000##########";
        for (int k = 0; k < 23; ++k) record += std::string("*") + c.number;
        const std::string W = kWorkedExample;
        CZentorvikDoc d;
        CZentorvikView v;
        v.SetDocument(&d);
        ASSERT_TRUE(v.ParseSchematicText(record + "#" + W.substr(W.find("$$$"))));
        for (int* f : {&v.m_nX[0], &v.m_nY[0], &v.m_nX2[0], &v.m_nY2[0], &v.m_nBoxX1[0], &v.m_nBoxY1[0],
                       &v.m_nBoxX2[0], &v.m_nBoxY2[0], &v.m_nLineSize[0]})
            EXPECT_EQ(*f, c.held);
        const int raw = std::string(c.number) == "99999999999" ? 2147483647 : std::stoi(c.number);
        for (int* f : {&v.m_nParam1[0], &v.m_nParam8[0], &v.m_nVariant[0], &v.m_nOrientation[0], &v.m_bShowName[0],
                       &v.m_nNet1[0], &v.m_nNet2[0]})
            EXPECT_EQ(*f, raw);
    }
}

// An RLE bitmap of the given size in a few bytes: its pixels are decoded only when drawn.
std::string RleBitmap(unsigned width, unsigned height) {
    std::string big = Slurp(DataFile("hostile/F13_big_rle.bmp"));
    EXPECT_GT(big.size(), 26u);
    for (size_t at : {size_t{18}, size_t{22}})
        for (int k = 0; k < 4; ++k)
            big[at + k] = static_cast<char>(((at == 18 ? width : height) >> (8 * k)) & 0xFF);
    return big;
}

// The pictures of a document decode to at most kDocumentPicturePixels together: an import
// that would pass it is refused, as a picture without memory is.
TEST_F(SchematicFile, PicturesOfADocumentShareOnePixelBudget) {
    // 4096 x 1536 (6.3 million pixels): two fit, a third not.
    const std::string big = RleBitmap(4096, 1536);
    for (int k = 0; k < 3; ++k) {
        boxes_.Clear();
        EXPECT_EQ(view_.ImportPicture(big, "big.bmp"), k < 2) << k;
    }
    // The picture was read: the shortage is all there is to say.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Insuficiente memoria para el DIB"});
    EXPECT_EQ(view_.m_nCount, 2);
    EXPECT_EQ(PicturePixelsLeft(doc_, -1), kDocumentPicturePixels - 2 * 4096 * 1536);
    // A picture that replaces another one does not count that one.
    EXPECT_EQ(PicturePixelsLeft(doc_, view_.m_nVariant[0]), kDocumentPicturePixels - 4096 * 1536);

    // A schematic read into the view in their place has the whole budget: the pictures of the
    // slots it replaces go with them.
    Put("big.bmp", big);
    view_.m_nVariant[0] = 5;
    view_.m_nVariant[1] = 6;
    view_.m_strPath = "two.cad";
    ASSERT_TRUE(view_.WriteSchematic());
    boxes_.Clear();
    ASSERT_EQ(Load(view_, "two.cad"), CZentorvikView::LoadOutcome::Read);
    EXPECT_TRUE(Messages().empty());
    for (size_t e = 0; e < doc_.m_pBitmap.size(); ++e) EXPECT_EQ(doc_.m_pBitmap[e] != nullptr, e == 5 || e == 6) << e;
    EXPECT_EQ(PicturePixelsLeft(doc_, -1), kDocumentPicturePixels - 2 * 4096 * 1536);

    // Forty records of a picture larger than the whole budget: every element is kept, none
    // holds pixels, and one message says so for the whole file.
    fs::copy_file(DataFile("hostile/F13_big_rle.bmp"), "F13_big_rle.bmp");
    fs::copy_file(DataFile("hostile/F13_forty_pictures.cad"), "forty.cad");
    CZentorvikDoc d;
    CZentorvikView v;
    v.SetDocument(&d);
    boxes_.Clear();
    Load(v, "forty.cad");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Insuficiente memoria para el DIB"});
    for (int i = 0; i < 40; ++i) EXPECT_EQ(v.m_nType[i], CT_PICTURE) << i;
    EXPECT_EQ(PicturePixelsLeft(d, -1), kDocumentPicturePixels);
}

// A stored picture the budget has no room for is still the user's, as one whose file cannot be
// opened or read: its element stays, is drawn as its frame with its file's name and takes no
// pixels, and the next save writes its record as it was read. One message says it, once.
TEST_F(SchematicFile, PictureBeyondThePixelBudgetKeepsItsRecord) {
    Put("a.bmp", RleBitmap(3000, 3000));
    Put("b.bmp", RleBitmap(3000, 3000));
    Put("c.bmp", TinyBitmap());
    Put("huge.bmp", RleBitmap(32767, 32767));  // beyond what any one picture may decode to
    Put("broken.bmp", "BM no bitmap");
    const struct {
        const char* file;
        int type;  // after loading
        bool held;
    } pics[] = {{"a.bmp", CT_PICTURE, true},      {"b.bmp", CT_PICTURE, false},      {"c.bmp", CT_PICTURE, true},
                {"huge.bmp", CT_PICTURE, false}, {"missing.bmp", CT_PICTURE, false}, {"broken.bmp", CT_PICTURE, false},
                {"b.bmp", CT_PICTURE, false}};
    const int n = static_cast<int>(std::size(pics));
    for (int i = 0; i < n; ++i) {
        view_.m_nId[i] = i;
        view_.m_nType[i] = CT_PICTURE;
        view_.m_nVariant[i] = 10 + i;
        view_.m_strContent[i] = pics[i].file;
        view_.m_nX[i] = 5 * i;
        view_.m_nY[i] = 7;
        view_.m_nX2[i] = 5 * i + 40;
        view_.m_nY2[i] = 47;
    }
    view_.m_nCount = n;
    view_.m_strPath = (dir_ / "pics.cad").string();
    ASSERT_TRUE(view_.WriteSchematic());
    const std::string saved = Slurp(view_.m_strPath);

    CZentorvikDoc d;
    CZentorvikView v;
    v.SetDocument(&d);
    g_nBitmapSlot = 0;
    ASSERT_EQ(Load(v, view_.m_strPath), CZentorvikView::LoadOutcome::Read);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Insuficiente memoria para el DIB", "No se puede abrir el archivo",
                                                    "Error al leer el fichero .bmp",
                                                    "No se puede leer el archivo"}));
    std::int64_t held = 0;
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(pics[i].file);
        EXPECT_EQ(v.m_nType[i], pics[i].type);
        const auto& dib = d.m_pBitmap[static_cast<size_t>(10 + i)];
        EXPECT_EQ(dib && !dib->IsEmpty(), pics[i].held);
        if (dib) held += dib->PixelCount();
    }
    EXPECT_EQ(held, 3000 * 3000 + 1);
    EXPECT_EQ(g_nBitmapSlot, 10 + n);  // the last record's picture is kept

    // Drawn: the two pictures held are stretched, the others are frames with their names and
    // decode nothing.
    RecordingDC dc;
    for (int i = 0; i < n; ++i) v.DrawPictureElement(dc, i, v.m_nX[i], v.m_nY[i], v.m_nX2[i], v.m_nY2[i]);
    std::vector<std::string> expected;
    for (int i = 0; i < n; ++i) {
        const int x = 5 * i;
        if (pics[i].held) {
            expected.push_back("image " + std::to_string(x) + " 7 40 40 from " +
                               (i == 0 ? "3000 3000 0 0 3000 3000" : "1 1 0 0 1 1") + " mode 1");
            continue;
        }
        const std::string l = std::to_string(x), r = std::to_string(x + 40);
        for (const std::string& line : {"line " + l + " 7 " + r + " 7", "line " + r + " 7 " + r + " 47",
                                        "line " + r + " 47 " + l + " 47", "line " + l + " 47 " + l + " 7"})
            expected.push_back(line);
        expected.push_back("text " + std::to_string(x + 2) + " 9 left 0 \"" + pics[i].file + "\"");
    }
    EXPECT_EQ(dc.Lines(), expected);
    for (int i : {1, 3, 6}) EXPECT_TRUE(d.m_pBitmap[static_cast<size_t>(10 + i)]->GetImage().pixels.empty()) << i;

    // Saved again: every record kept, byte for byte.
    ASSERT_TRUE(v.WriteSchematic());
    const std::string again = Slurp(v.m_strPath);
    EXPECT_EQ(again.substr(0, again.find("$$$")), saved.substr(0, saved.find("$$$")));
}

// The headers of a w x h bitmap of `bits` bits a pixel, its pixels right after them.
std::string BitmapHeaders(unsigned w, unsigned h, int bits, unsigned compression = 0) {
    std::string b = TinyBitmap().substr(0, 54);
    const auto dword = [&](size_t at, unsigned v) {
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    dword(18, w);
    dword(22, h);
    b[28] = static_cast<char>(bits);
    dword(30, compression);
    dword(34, 0);
    return b;
}

// The bytes this process has read from files so far.
std::uint64_t BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

// Picture files of one and sixty-four gigabytes (sparse: they take no room on the disk, and
// nothing of them is held in memory) are judged from their headers and length before their
// pixels are read: zeros are no bitmap, the headers of a picture beyond the budget or of pixels
// run on to the end of the file are a picture without memory, and the headers of a small picture
// are that picture, read from the file's first bytes. Each is said once as any picture file is;
// the rest of the schematic loads, every element stays and is saved as it was. The load, the
// import of each file and its choice in the picture dialog read a few kilobytes of them.
TEST_F(SchematicFile, PictureFilesOfGigabytesAreJudgedBeforeTheyAreRead) {
    constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
    const struct {
        const char* file;
        std::uint64_t size;
        std::string head;
        bool held;  // its picture is shown
    } huge[] = {
        {"zeros1.bmp", kGiB, "", false},
        {"wide1.bmp", kGiB, BitmapHeaders(16384, 16383, 32), false},
        {"small64.bmp", 64 * kGiB, TinyBitmap(), true},
        {"zeros64.bmp", 64 * kGiB, "", false},
        {"wide64.bmp", 64 * kGiB, BitmapHeaders(32767, 32767, 32), false},
        {"runs64.bmp", 64 * kGiB, BitmapHeaders(4, 4, 8, 1) + std::string(1024, '\0'), false},
    };
    view_.m_nType[0] = CT_WIRE;
    view_.m_nX2[0] = 60;
    int n = 1;
    for (const auto& f : huge) {
        Put(f.file, f.head);
        fs::resize_file(f.file, f.size);  // sparse: nothing written out
        view_.m_nId[n] = n;
        view_.m_nType[n] = CT_PICTURE;
        view_.m_nVariant[n] = n;
        view_.m_strContent[n] = f.file;
        view_.m_nX[n] = 10 * n, view_.m_nY[n] = 5, view_.m_nX2[n] = 10 * n + 8, view_.m_nY2[n] = 20;
        ++n;
    }
    view_.m_nId[n] = n;
    view_.m_nType[n] = CT_LINE;
    view_.m_nX2[n] = 30;
    view_.m_nCount = ++n;
    view_.m_strPath = (dir_ / "huge.cad").string();
    ASSERT_TRUE(view_.WriteSchematic());
    const std::string saved = Slurp(view_.m_strPath);

    const std::vector<std::string> noBitmap{"Tipo del fichero no v\xE1lido. Debe ser BM", "No se puede leer el archivo"};
    const std::string noMemory = "Insuficiente memoria para el DIB";
    CZentorvikDoc d;
    CZentorvikView v;
    v.SetDocument(&d);
    std::uint64_t before = BytesReadSoFar();
    ASSERT_EQ(Load(v, view_.m_strPath), CZentorvikView::LoadOutcome::Read);
    EXPECT_LT(BytesReadSoFar() - before, std::uint64_t{1} << 20);
    std::vector<std::string> said = noBitmap;
    said.push_back(noMemory);
    said.insert(said.end(), noBitmap.begin(), noBitmap.end());
    EXPECT_EQ(Messages(), said);
    EXPECT_EQ(v.m_nCount, n);
    EXPECT_EQ(v.m_nType[0], CT_WIRE);
    EXPECT_EQ(v.m_nType[n - 1], CT_LINE);
    for (int i = 1; i < n - 1; ++i) {
        SCOPED_TRACE(huge[i - 1].file);
        EXPECT_EQ(v.m_nType[i], CT_PICTURE);
        const auto& dib = d.m_pBitmap[static_cast<size_t>(i)];
        EXPECT_EQ(dib && !dib->GetImage().pixels.empty(), huge[i - 1].held);  // else drawn as its frame
    }
    EXPECT_EQ(d.m_pBitmap[3]->Bytes(), TinyBitmap());
    EXPECT_EQ(PicturePixelsLeft(d, -1), kDocumentPicturePixels - 1);
    ASSERT_TRUE(v.WriteSchematic());
    const std::string again = Slurp(v.m_strPath);
    EXPECT_EQ(again.substr(0, again.find("$$$")), saved.substr(0, saved.find("$$$")));

    // Imported, each is said as it is on loading (the picture beyond the budget by its own
    // message alone), and only the small picture is placed. Chosen in the picture dialog of a
    // picture element, each is taken and said as the import says it, and only the small
    // picture replaces the element's.
    for (const auto& f : huge) {
        SCOPED_TRACE(f.file);
        boxes_.Clear();
        const int count = view_.m_nCount;
        before = BytesReadSoFar();
        EXPECT_EQ(view_.ImportPictureFile((dir_ / f.file).string(), f.file), f.held);
        EXPECT_LT(BytesReadSoFar() - before, std::uint64_t{1} << 20);
        EXPECT_EQ(view_.m_nCount, count + (f.held ? 1 : 0));
        const std::vector<std::string> imported = Messages();
        if (f.held) EXPECT_TRUE(imported.empty());
        else if (f.head.empty()) EXPECT_EQ(imported, noBitmap);
        else EXPECT_EQ(imported, std::vector<std::string>{noMemory});

        boxes_.Clear();
        before = BytesReadSoFar();
        PictureForm dialog;
        EXPECT_EQ(dialog.Browse((dir_ / f.file).string()), "");
        EXPECT_EQ(dialog.shown, f.file);
        const int element = view_.m_nCount;
        view_.ClearSlot(element);
        view_.AppendSlot();
        view_.m_nType[element] = CT_PICTURE;
        view_.m_nVariant[element] = -1;
        EXPECT_EQ(ReplacePictureFromBitmapFile(view_, element, dialog.path), f.held);
        EXPECT_LT(BytesReadSoFar() - before, std::uint64_t{1} << 20);
        EXPECT_EQ(Messages(), imported);
        EXPECT_EQ(view_.m_strContent[element], f.held ? dialog.path : "");
        EXPECT_FALSE(g_fileBitmap.IsOpen());
    }
}

// Every prefix of a saved file, and many damaged copies, are read without a fault.
TEST_F(SchematicFile, EveryPrefixAndRandomDamage) {
    MakeRichSchematic(view_, doc_);
    const std::string text = view_.BuildSchematicText();
    for (size_t len = 0; len <= text.size(); ++len) {
        boxes_.Clear();
        CZentorvikDoc d;
        CZentorvikView v;
        v.SetDocument(&d);
        const std::vector<char> prefix(text.begin(), text.begin() + static_cast<long>(len));
        const bool complete = len >= text.size() - 9;  // only the trailer may be missing
        ASSERT_EQ(v.ParseSchematicText(std::string_view(prefix.data(), prefix.size())), complete) << len;
        ASSERT_EQ(Messages().size(), complete ? 0u : 1u) << len;
        ASSERT_LE(v.m_nCount, 7) << len;
    }

    std::mt19937 rng(1234);
    const char alphabet[] = "*#$& -+09aZ\xF3";
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = text;
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            size_t at = rng() % damaged.size();
            switch (rng() % 3) {
            case 0: damaged[at] = alphabet[rng() % (sizeof alphabet - 1)]; break;
            case 1: damaged.erase(at, 1 + rng() % 8); break;
            default: damaged.insert(at, 1, alphabet[rng() % (sizeof alphabet - 1)]); break;
            }
            if (damaged.empty()) damaged = "Z";
        }
        CZentorvikDoc d;
        CZentorvikView v;
        v.SetDocument(&d);
        const std::vector<char> exact(damaged.begin(), damaged.end());
        v.ParseSchematicText(std::string_view(exact.data(), exact.size()));
        ASSERT_LE(v.m_nCount, CZentorvikView::kMaxCount);
        ASSERT_GE(d.m_dZoom, 1.0);
        ASSERT_LE(d.m_dZoom, 20.0);
    }
}

TEST_F(SchematicFile, SaveReplacesTheWholeFileAndFailedSaveKeepsTheOld) {
    MakeWorkedExample(view_, doc_);
    // Saving over a longer file leaves nothing of it behind the trailer.
    Put("motor.cad", std::string(1000, 'x'));
    view_.m_strPath = "motor.cad";
    ASSERT_TRUE(view_.WriteSchematic());
    EXPECT_EQ(Slurp("motor.cad").size(), view_.BuildSchematicText().size());

    // A save that fails half-way (disk full) keeps the old file and the modified flag.
    Put("motor.cad", "old text");
    doc_.SetModifiedFlag(true);
    {
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old;
        lim.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &lim);
        const bool saved = view_.WriteSchematic();
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(saved);
    }
    EXPECT_EQ(Slurp("motor.cad"), "old text");
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_EQ(Messages(), std::vector<std::string>{"No se puede guardar el archivo"});

    // A folder that does not exist, and no name at all.
    boxes_.Clear();
    view_.m_strPath = "no/such/folder/motor.cad";
    EXPECT_FALSE(view_.WriteSchematic());
    view_.m_strPath = "";
    EXPECT_FALSE(view_.WriteSchematic());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"No se puede guardar el archivo",
                                                    "No se puede guardar el archivo"}));
    EXPECT_TRUE(doc_.IsModified());
    // No temporary file is left behind.
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"motor.cad"});
}

// The text element carries its face name in the designation field of its short record; a
// file of an older version, with that field empty, reads as the default face.
TEST_F(SchematicFile, TextElementKeepsItsFaceAcrossSaveAndLoad) {
    view_.m_nType[0] = CT_TEXT;
    view_.m_strContent[0] = "Bomba";
    view_.m_nNet1[0] = -16;
    view_.m_bShowFunction[0] = 700;
    view_.m_strText1[0] = " 1";
    view_.m_strText4[0] = "255";
    view_.m_strText9[0] = "Liberation Serif";
    view_.m_nType[1] = CT_TEXT;
    view_.m_nId[1] = 1;
    view_.m_strContent[1] = "Sin fuente";  // a new text before any font was chosen
    view_.m_nCount = 2;
    view_.m_strPath = "text.cad";
    ASSERT_TRUE(view_.WriteSchematic());
    const std::string text = Slurp("text.cad");
    EXPECT_NE(text.find("*0*8#Liberation Serif##"), std::string::npos);
    EXPECT_NE(text.find("*1*8###"), std::string::npos);

    CZentorvikDoc d;
    CZentorvikView v;
    v.SetDocument(&d);
    ASSERT_EQ(Load(v, "text.cad"), CZentorvikView::LoadOutcome::Read);
    EXPECT_EQ(v.m_nType[0], CT_TEXT);
    EXPECT_EQ(v.m_strText9[0], "Liberation Serif");
    EXPECT_EQ(v.m_strName[0], "");
    EXPECT_EQ(v.m_strContent[0], "Bomba");
    EXPECT_EQ(v.m_nNet1[0], -16);
    EXPECT_EQ(v.m_bShowFunction[0], 700);
    EXPECT_EQ(v.m_strText1[0], " 1");
    EXPECT_EQ(v.m_strText4[0], "255");
    EXPECT_EQ(v.m_strText9[1], "");
    const std::string again = v.BuildSchematicText();
    EXPECT_EQ(again.substr(0, again.find("$$$")), text.substr(0, text.find("$$$")));

    // A text record of an older version: designation field empty, then a face too long for a
    // font in a hostile file.
    std::string old = kWorkedExample;
    old.replace(old.find("*0*4000#"), 8, "*0*8#");
    old.replace(old.find("0#$$$"), 5, "-16#Hola$$$");
    ASSERT_TRUE(v.ParseSchematicText(old));
    EXPECT_EQ(v.m_strContent[0], "Hola");
    EXPECT_EQ(v.m_strText9[0], "");  // the default face
    old.replace(old.find("*0*8#"), 5, "*0*8#" + std::string(300, 'F'));
    ASSERT_TRUE(v.ParseSchematicText(old));
    EXPECT_EQ(v.m_strText9[0], std::string(31, 'F'));
}

// The content field of the last picture record of a schematic's text.
std::string LastPictureField(const std::string& text) {
    const size_t end = text.find("$$$");
    const size_t start = text.rfind('#', end);
    return text.substr(start + 1, end - start - 1);
}

// A picture's file is looked for in the schematic's folder, then in the folder the program
// started in, never in the current directory. Pictures are stored relative to the schematic's
// folder, outside it with ".." steps; an older file's name relative to the start folder
// becomes one relative to the schematic once the picture was found.
TEST_F(SchematicFile, PicturesAreFoundBesideTheSchematicThenInTheStartFolder) {
    fs::create_directories(dir_ / "sheet" / "pics");
    fs::create_directories(dir_ / "elsewhere");
    const std::string inside = (dir_ / "sheet" / "pics" / "in.bmp").string();
    const std::string outside = (dir_ / "elsewhere" / "out.bmp").string();
    Put(inside, TinyBitmap());
    Put(outside, TinyBitmap());
    Put((dir_ / "old.bmp").string(), TinyBitmap());
    // The same name beside the schematic and in the start folder: the schematic's is taken.
    Put((dir_ / "sheet" / "twin.bmp").string(), RleBitmap(2, 2));
    Put((dir_ / "twin.bmp").string(), TinyBitmap());
    ASSERT_TRUE(view_.ImportPictureFile(inside, inside));
    ASSERT_TRUE(view_.ImportPictureFile(outside, outside));
    for (const char* older : {"old.bmp", "twin.bmp"}) {  // records of an older file
        const int i = view_.AppendSlot();
        view_.m_nType[i] = CT_PICTURE;
        view_.m_nVariant[i] = i;
        view_.m_strContent[i] = older;
    }
    view_.m_strPath = (dir_ / "sheet" / "plano.cad").string();
    ASSERT_TRUE(view_.WriteSchematic());
    const std::string text = Slurp(view_.m_strPath);
    EXPECT_NE(text.find("#pics/in.bmp*"), std::string::npos);
    EXPECT_NE(text.find("#../elsewhere/out.bmp*"), std::string::npos);
    EXPECT_NE(text.find("#old.bmp*"), std::string::npos);
    EXPECT_NE(text.find("#twin.bmp$$$"), std::string::npos);

    for (const bool startedThere : {true, false}) {
        SetStartDirectoryForTesting(startedThere ? dir_.string() : (dir_ / "elsewhere").string());
        for (const fs::path& cwd : {dir_, dir_ / "elsewhere", dir_ / "sheet", fs::path("/")}) {
            SCOPED_TRACE(cwd.string() + (startedThere ? " started beside old.bmp" : " started elsewhere"));
            fs::current_path(cwd);
            boxes_.Clear();
            CZentorvikDoc d;
            CZentorvikView v;
            v.SetDocument(&d);
            ASSERT_EQ(Load(v, (dir_ / "sheet" / "plano.cad").string()), CZentorvikView::LoadOutcome::Read);
            EXPECT_EQ(v.m_strContent[0], inside);
            EXPECT_EQ(v.m_strContent[1], outside);
            EXPECT_EQ(v.m_strContent[3], (dir_ / "sheet" / "twin.bmp").string());
            ASSERT_TRUE(d.m_pBitmap[3]);
            EXPECT_EQ(d.m_pBitmap[3]->Width(), 2);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(v.m_nType[i], CT_PICTURE) << i;
            if (startedThere) {
                EXPECT_TRUE(Messages().empty());
                EXPECT_EQ(v.m_strContent[2], (dir_ / "old.bmp").string());
            } else {
                EXPECT_EQ(Messages(), std::vector<std::string>{"No se puede abrir el archivo"});
                EXPECT_EQ(v.m_strContent[2], "old.bmp");
                EXPECT_FALSE(d.m_pBitmap[2]);
            }
            // Saved in another folder, every picture that was found is stored relative to it;
            // the one that was not stays as the record held it.
            v.m_strPath = (dir_ / "elsewhere" / "copia.cad").string();
            ASSERT_TRUE(v.WriteSchematic());
            const std::string copy = Slurp(v.m_strPath);
            EXPECT_NE(copy.find("#../sheet/pics/in.bmp*"), std::string::npos);
            EXPECT_NE(copy.find("#out.bmp*"), std::string::npos);
            EXPECT_NE(copy.find(startedThere ? "#../old.bmp*" : "#old.bmp*"), std::string::npos);
            EXPECT_NE(copy.find("#../sheet/twin.bmp$$$"), std::string::npos);
        }
    }
    SetStartDirectoryForTesting(std::nullopt);
    fs::current_path(dir_);
}

// Where the path relative to the schematic's folder is longer than a picture's path may be,
// the whole path is stored: for a picture that was read, as the schematic is written, and for
// one whose file was not found, as Save As re-bases its record on another folder.
TEST_F(SchematicFile, APictureTooFarUpForARelativePathIsStoredWhole) {
    // The way up from the folder `depth` steps below dir_, made into `folder`.
    const auto below = [this](int depth, fs::path& folder) {
        folder = dir_;
        std::string up;
        for (int k = 0; k < depth; ++k) {
            folder /= "d";
            up += "../";
        }
        fs::create_directories(folder);
        return up;
    };
    const std::string picture = (dir_ / "p.bmp").string();
    Put(picture, TinyBitmap());
    ASSERT_TRUE(view_.ImportPictureFile(picture, picture));
    // 83 steps up make a relative path of 254 characters, 84 one of 257.
    for (const int depth : {83, 84}) {
        SCOPED_TRACE(depth);
        fs::path folder;
        const std::string relative = below(depth, folder) + "p.bmp";
        view_.m_strPath = (folder / "s.cad").string();
        EXPECT_EQ(LastPictureField(view_.BuildSchematicText()), depth == 83 ? relative : picture);
    }

    // A record beside a schematic in dir_/sheet, its file missing: 81 steps up make a relative
    // path of 255 characters, 82 one of 258.
    CZentorvikDoc d;
    CZentorvikView v;
    v.SetDocument(&d);
    for (const int depth : {81, 82}) {
        SCOPED_TRACE(depth);
        fs::path folder;
        const std::string relative = below(depth, folder) + "sheet/mm.bmp";
        ASSERT_EQ(relative.size(), depth == 81 ? 255u : 258u);
        v.ClearSlotTable();
        const int i = v.AppendSlot();
        v.m_nType[i] = CT_PICTURE;
        v.m_nVariant[i] = i;
        v.m_strContent[i] = "mm.bmp";
        v.m_strPath = (folder / "s.cad").string();
        RebaseUnreadPictures(v, (dir_ / "sheet" / "s.cad").string());
        EXPECT_EQ(v.m_strContent[i], depth == 81 ? relative : (dir_ / "sheet" / "mm.bmp").string());
        EXPECT_EQ(LastPictureField(v.BuildSchematicText()), v.m_strContent[i]);
    }
}

// Schematics and pictures in folders drawn from seeds: the picture is stored by the path
// from the schematic's folder to it, and after the whole tree moved it is found again and
// saved byte for byte as before.
TEST_F(SchematicFile, PicturesMovedWithTheirSchematicAreFoundAgainFromSeeds) {
    const char* const names[] = {"a", "b", "c"};
    SetStartDirectoryForTesting((dir_ / "start").string());
    fs::create_directories(dir_ / "start");
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        auto folders = [&] {
            std::vector<std::string> f(rng() % 4);
            for (std::string& n : f) n = names[rng() % 3];
            return f;
        };
        const std::vector<std::string> sheet = folders(), pics = folders();
        fs::path sheetDir = dir_ / "tree", picDir = dir_ / "tree";
        for (const std::string& n : sheet) sheetDir /= n;
        for (const std::string& n : pics) picDir /= n;
        fs::create_directories(sheetDir);
        fs::create_directories(picDir);
        // The model: up from the schematic's folder to the folders both share, down to the picture.
        size_t shared = 0;
        while (shared < sheet.size() && shared < pics.size() && sheet[shared] == pics[shared]) ++shared;
        std::string expected;
        for (size_t k = shared; k < sheet.size(); ++k) expected += "../";
        for (size_t k = shared; k < pics.size(); ++k) expected += pics[k] + "/";
        expected += "p.bmp";

        const std::string picture = (picDir / "p.bmp").string();
        Put(picture, TinyBitmap());
        CZentorvikDoc d;
        CZentorvikView v;
        v.SetDocument(&d);
        ASSERT_TRUE(v.ImportPictureFile(picture, picture));
        v.m_strPath = (sheetDir / "s.cad").string();
        ASSERT_TRUE(v.WriteSchematic());
        const std::string saved = Slurp(v.m_strPath);
        EXPECT_EQ(LastPictureField(saved), expected);

        fs::rename(dir_ / "tree", dir_ / "moved");
        fs::path moved = dir_ / "moved";
        for (const std::string& n : sheet) moved /= n;
        CZentorvikDoc d2;
        CZentorvikView again;
        again.SetDocument(&d2);
        boxes_.Clear();
        ASSERT_EQ(Load(again, (moved / "s.cad").string()), CZentorvikView::LoadOutcome::Read);
        EXPECT_TRUE(Messages().empty());
        ASSERT_TRUE(d2.m_pBitmap[static_cast<size_t>(again.m_nVariant[0])]);
        ASSERT_TRUE(again.WriteSchematic());
        const std::string resaved = Slurp(again.m_strPath);
        EXPECT_EQ(resaved.substr(0, resaved.find("$$$")), saved.substr(0, saved.find("$$$")));
        fs::remove_all(dir_ / "moved");
    }
    SetStartDirectoryForTesting(std::nullopt);
}

}  // namespace
}  // namespace zvt_model_schematic_file_test
