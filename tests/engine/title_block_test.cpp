// The title block in its tall and flat layouts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/doc.h"
#include "model/view.h"
#include "platform/recording_dc.h"

namespace zvt_engine_title_block_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Listed in the order in which both layouts draw them, right after the lines, so
// HiddenRowsLeaveLinesAndLabels can match label i with record 13 + i. The accented letters are
// written as single bytes; each hex escape ends there because the next letter, t or m, is no hex
// digit.
const char* const kLabels[] = {"Fecha", "Nombre", "Firmas", "Entidad", "Dibujado",
                               "Comprobado", "T\xEDtulo", "Fecha:", "N\xFAm:", "Archivo:"};

// Draws into a RecordingDC, so a test compares text records instead of pixels. Tall and Flat
// replace the recording on each call, and RecordOf and the direct reads of dc then look at the
// latest drawing only.
class TitleBlockTest : public ::testing::Test {
protected:
    // Zoom 1 lets expected coordinates be read as model units plus the origin. Each field gets a
    // different text, so a record can be traced to its field by the text alone.
    TitleBlockTest() {
        view.SetDocument(&doc);
        doc.m_dZoom = 1.0;
        doc.m_strDrawnDate = "01-02-24";
        doc.m_strDrawnName = "Ana";
        doc.m_strCheckedDate = "03-04-24";
        doc.m_strCheckedName = "Luis";
        doc.m_strDesigner = "Talleres";
        doc.m_strTitle = "Arranque";
        doc.m_strDate = "05-Jun-2024";
        doc.m_strSheetNo = "2";
        doc.m_strSheetCount = "5";
        doc.m_strFile = "a.cad";
    }

    void SetAllAlign(int a) {
        doc.m_nTitleAlign1 = doc.m_nTitleAlign2 = doc.m_nTitleAlign3 = doc.m_nTitleAlign4 = a;
        doc.m_nTitleAlign5 = doc.m_nTitleAlign6 = doc.m_nTitleAlign7 = a;
    }
    // Only 1 shows a row, so tests pass 0 or 2 here to hide all seven.
    void SetAllShow(int s) {
        doc.m_bTitleShow1 = doc.m_bTitleShow2 = doc.m_bTitleShow3 = doc.m_bTitleShow4 = s;
        doc.m_bTitleShow5 = doc.m_bTitleShow6 = doc.m_bTitleShow7 = s;
    }

    // Clears first, so the returned lines hold this one drawing and can be checked by index and
    // count.
    std::vector<std::string> Tall(int x = 10, int y = 20) {
        dc.Clear();
        view.DrawTitleBlockTall(dc, doc.m_dZoom, x, y);
        return dc.Lines();
    }
    std::vector<std::string> Flat(int x = 10, int y = 20) {
        dc.Clear();
        view.DrawTitleBlockFlat(dc, doc.m_dZoom, x, y);
        return dc.Lines();
    }
    // The full record of the first text record drawing exactly t.
    std::string RecordOf(const std::string& t) const {
        // The quotes are part of the match: without them a search for Fecha could also end on a
        // longer text. Full() adds the pen, font and colour state that Lines() leaves out.
        for (const auto& r : dc.Records())
            if (r.geometry.starts_with("text") && r.geometry.ends_with('"' + t + '"')) return r.Full();
        // Contains none of the expected fragments, so a text that was not drawn fails the matcher
        // with a readable value.
        return "(none)";
    }

    // Declared before view, so it is destroyed after it and the address handed over in the
    // constructor outlives the view.
    CZentorvikDoc doc;
    CZentorvikView view;
    RecordingDC dc;
};

// The tall block at (10, 20), zoom 1, every row centred (the default).
TEST_F(TitleBlockTest, TallGolden) {
    // Order and count matter here: 13 lines, 10 labels, then 9 values. The sheet number and count
    // merge into one text, and the five characters of a.cad get 15 spaces in front to reach 20.
    const std::vector<std::string> expected = {
        "line 10 20 217 20", "line 10 26 100 26", "line 10 32 100 32", "line 10 38 217 38",
        "line 166 47 217 47", "line 40 20 40 56", "line 70 20 70 38", "line 100 20 100 38",
        "line 130 20 130 38", "line 166 38 166 56", "line 10 20 10 56", "line 10 56 217 56",
        "line 217 20 217 56",
        "text 43 22 left 0 \"Fecha\"", "text 73 22 left 0 \"Nombre\"", "text 103 22 left 0 \"Firmas\"",
        "text 133 22 left 0 \"Entidad\"", "text 13 28 left 0 \"Dibujado\"", "text 13 34 left 0 \"Comprobado\"",
        "text 43 40 left 0 \"T\xEDtulo\"", "text 13 40 left 0 \"Fecha:\"", "text 169 41 left 0 \"N\xFAm:\"",
        "text 169 50 left 0 \"Archivo:\"",
        "text 55 28 center 0 \"01-02-24\"", "text 86 28 center 0 \"Ana\"",
        "text 55 34 center 0 \"03-04-24\"", "text 86 34 center 0 \"Luis\"",
        "text 25 46 center 0 \"05-Jun-2024\"",
        "text 195 41 center 0 \"2 de 5\"",
        "text 195 50 center 0 \"               a.cad\"",
        "text 174 28 center 0 \"Talleres\"",
        "text 103 46 center 0 \"Arranque\"",
    };
    EXPECT_THAT(Tall(), ElementsAreArray(expected));
}

TEST_F(TitleBlockTest, FlatLinesAndLabels) {
    const std::vector<std::string> expected = {
        "line 10 20 340 20", "line 10 26 100 26", "line 10 32 100 32", "line 274 29 340 29",
        "line 40 20 40 38", "line 70 20 70 38", "line 100 20 100 38", "line 130 20 130 38",
        "line 202 20 202 38", "line 274 20 274 38", "line 310 20 310 29", "line 10 20 10 38",
        "line 10 38 340 38", "line 340 20 340 38",
        "text 43 22 left 0 \"Fecha\"", "text 73 22 left 0 \"Nombre\"", "text 103 22 left 0 \"Firmas\"",
        "text 133 22 left 0 \"Entidad\"", "text 13 28 left 0 \"Dibujado\"", "text 13 34 left 0 \"Comprobado\"",
        "text 205 22 left 0 \"T\xEDtulo\"", "text 277 23 left 0 \"Fecha:\"", "text 313 23 left 0 \"N\xFAm:\"",
        "text 277 32 left 0 \"Archivo:\"",
    };
    // With the values hidden, only the 14 lines and 10 labels remain to compare.
    SetAllShow(0);
    EXPECT_THAT(Flat(), ElementsAreArray(expected));
}

// Each alignment picks its own anchor of every value field; the top of the text stays put.
struct AlignCase {
    bool flat;
    int align;
    const char* name;
    // drawnDate and drawnName serve two rows each, drawn and checked, because those share their
    // columns and differ only in height (8 and 14).
    int drawnDate, drawnName, date, number, file, designer, title;  // model u of the anchor
};

// Adds only the parameter interface, since TitleBlockTest already brings in ::testing::Test and a
// second copy of that base would be ambiguous.
class TitleBlockAlignTest : public TitleBlockTest, public ::testing::WithParamInterface<AlignCase> {};

// Drawn at the origin with zoom 1, so the recorded coordinates are the model anchors themselves.
TEST_P(TitleBlockAlignTest, AnchorsPerAlignment) {
    const AlignCase& c = GetParam();
    SetAllAlign(c.align);
    if (c.flat) Flat(0, 0); else Tall(0, 0);
    const std::string n = c.name;
    // Builds the record expected for one value: at(76, 8, "Ana") with centre alignment gives text
    // 76 8 center 0 "Ana".
    auto at = [&](int u, int v, const std::string& t) {
        return "text " + std::to_string(u) + ' ' + std::to_string(v) + ' ' + n + " 0 \"" + t + '"';
    };
    const auto lines = dc.Lines();
    EXPECT_THAT(lines, Contains(at(c.drawnDate, 8, "01-02-24")));
    EXPECT_THAT(lines, Contains(at(c.drawnName, 8, "Ana")));
    EXPECT_THAT(lines, Contains(at(c.drawnDate, 14, "03-04-24")));
    EXPECT_THAT(lines, Contains(at(c.drawnName, 14, "Luis")));
    EXPECT_THAT(lines, Contains(at(c.date, c.flat ? 3 : 26, "05-Jun-2024")));
    EXPECT_THAT(lines, Contains(at(c.number, c.flat ? 3 : 21, "2 de 5")));
    EXPECT_THAT(lines, Contains(at(c.file, c.flat ? 12 : 30, "               a.cad")));
    EXPECT_THAT(lines, Contains(at(c.designer, 8, "Talleres")));
    EXPECT_THAT(lines, Contains(at(c.title, c.flat ? 8 : 26, "Arranque")));
}

// The centre anchor is not always the midpoint: drawnName has 63, 76 and 87, where the midpoint
// would be 75.
INSTANTIATE_TEST_SUITE_P(
    LeftCentreRight, TitleBlockAlignTest,
    ::testing::Values(AlignCase{false, 0, "left", 33, 63, 3, 170, 170, 124, 33},
                      AlignCase{false, 1, "center", 45, 76, 15, 185, 185, 164, 93},
                      AlignCase{false, 2, "right", 57, 87, 27, 200, 200, 204, 153},
                      AlignCase{true, 0, "left", 33, 63, 279, 308, 279, 125, 197},
                      AlignCase{true, 1, "center", 45, 76, 289, 318, 302, 156, 228},
                      AlignCase{true, 2, "right", 57, 87, 299, 328, 325, 187, 259},
                      // Not offered by the dialog (a damaged file): drawn left-aligned.
                      AlignCase{false, 7, "left", 33, 63, 3, 170, 170, 124, 33},
                      AlignCase{true, -1, "left", 33, 63, 279, 308, 279, 125, 197}));

TEST_F(TitleBlockTest, HiddenRowsLeaveLinesAndLabels) {
    SetAllShow(0);
    auto lines = Tall();
    // Must stop the test on failure, because the loop below indexes up to record 22.
    ASSERT_EQ(lines.size(), 13u + 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_THAT(lines[13 + i], HasSubstr(std::string("\"") + kLabels[i] + '"'));

    // Only rows 3 and 6 shown; any flag other than 1 hides a row.
    SetAllShow(2);
    doc.m_bTitleShow3 = 1;
    doc.m_bTitleShow6 = 1;
    lines = Tall();
    ASSERT_EQ(lines.size(), 13u + 10u + 2u);
    // Index 23 is the first record after the 13 lines and 10 labels, so the shown values follow
    // there in drawing order.
    EXPECT_EQ(lines[23], "text 195 41 center 0 \"2 de 5\"");
    EXPECT_EQ(lines[24], "text 174 28 center 0 \"Talleres\"");

    // Flag 6 is still 1 at this point, yet the flat layout must not draw the designer, which the
    // tall layout has just drawn with both flags at 1.
    doc.m_bTitleShow3 = 0;
    EXPECT_THAT(Flat(), Not(Contains(HasSubstr("Talleres"))));
}

TEST_F(TitleBlockTest, FontsSmallAndLarge) {
    doc.m_dZoom = 2.0;
    Tall(0, 0);
    // 4 points and 7 points at 96 dpi.
    EXPECT_THAT(RecordOf("Fecha"), HasSubstr("font=-5,0,Arial"));
    EXPECT_THAT(RecordOf("2 de 5"), HasSubstr("font=-5,0,Arial"));
    // 7 points are 7 * 96 / 72 = 9.33 pixels, cut to 9; 4 points are 5.33, cut to 5. A negative
    // height asks for character height, not cell height.
    EXPECT_THAT(RecordOf("Talleres"), HasSubstr("font=-9,0,Arial"));
    EXPECT_THAT(RecordOf("Arranque"), HasSubstr("font=-9,0,Arial"));
    // The centred anchor (164, 8) times zoom 2.
    EXPECT_THAT(RecordOf("Talleres"), HasSubstr("text 328 16 center"));
}

TEST_F(TitleBlockTest, FollowsDocumentZoomNotArgument) {
    doc.m_dZoom = 3.0;
    dc.Clear();
    // The argument says 1.0 but the document's 3 wins: (2, 1) becomes (6, 3) and the right edge (2
    // + 330) * 3 = 996. Zoom 1 would give 2 1 332 1.
    view.DrawTitleBlockFlat(dc, 1.0, 2, 1);
    EXPECT_EQ(dc.Lines().front(), "line 6 3 996 3");
}

TEST_F(TitleBlockTest, ColoursAndPenWidth) {
    // Has no effect on screen, where the pen stays 1 wide; it counts only once m_bPrinting is set.
    doc.m_nPrintLineWidth = 4;

    Tall();
    EXPECT_EQ(view.m_nPenWidth, 1);
    EXPECT_THAT(RecordOf("Ana"), HasSubstr("pen=solid,1,008000"));
    EXPECT_THAT(RecordOf("Ana"), HasSubstr("textcolor=008000 bk=transparent"));

    view.m_bPrinting = 1;
    doc.m_bColorPrint = 1;
    Flat();
    EXPECT_EQ(view.m_nPenWidth, 8);
    for (const auto& r : dc.Records()) {
        EXPECT_THAT(r.state, HasSubstr("pen=solid,8,008000"));
        EXPECT_THAT(r.state, HasSubstr("textcolor=008000"));
    }

    // m_bPrinting is still 1, so this is the black-only print: the width stays 8 and both lines
    // and texts lose their green.
    doc.m_bColorPrint = 0;
    Tall();
    for (const auto& r : dc.Records()) {
        EXPECT_THAT(r.state, HasSubstr("pen=solid,8,000000"));
        EXPECT_THAT(r.state, HasSubstr("textcolor=000000"));
    }
}

// Offsets are added after zooming, in device units. The title anchor gives (5 + 93) * 3 = 294,
// then 294 + 11 = 305; an offset scaled by the zoom would add 33 instead.
TEST_F(TitleBlockTest, OffsetsShiftTheWholeBlock) {
    doc.m_dZoom = 3.0;
    const auto plain = Tall(5, 7);
    doc.m_nOffsetX = 11;
    doc.m_nOffsetY = 13;
    const auto shifted = Tall(5, 7);
    ASSERT_EQ(plain.size(), shifted.size());
    EXPECT_EQ(shifted.front(), "line 26 34 647 34");  // (15, 21) and (636, 21) moved by (11, 13)
    EXPECT_EQ(shifted.back(), "text 305 112 center 0 \"Arranque\"");
    EXPECT_EQ(plain.back(), "text 294 99 center 0 \"Arranque\"");
}

TEST_F(TitleBlockTest, LongTextsAreCutToTheWorkBuffer) {
    std::string path = "C:\\";
    while (path.size() < 290) path += "carpeta\\";
    // The loop stops at 3 + 36 * 8 = 291 characters, and these nine make 300, well over the 251
    // that get drawn.
    path += "motor.cad";
    doc.m_strFile = path;
    doc.m_strTitle = std::string(300, 'x');
    SetAllAlign(0);
    Tall(0, 0);
    // A long path loses its beginning, here 49 characters, so the file name at its end stays
    // visible.
    const std::string fileText = path.substr(path.size() - 251);
    EXPECT_THAT(dc.Lines(), Contains("text 170 30 left 0 \"" + fileText + '"'));
    EXPECT_THAT(dc.Lines(), Contains("text 33 26 left 0 \"" + std::string(251, 'x') + '"'));

    // A file name of 20 characters or more is not padded.
    doc.m_strFile = "abcdefghijklmnopqrstuvwxyz.cad";
    Tall(0, 0);
    EXPECT_THAT(dc.Lines(), Contains("text 170 30 left 0 \"abcdefghijklmnopqrstuvwxyz.cad\""));
}

TEST_F(TitleBlockTest, RestoresPenAndFont) {
    // Differs from the solid pens and the fonts the block selects, so a restore left out would
    // show in the comparison.
    const CPen pen{PenStyle::Dot, 3, RGB(9, 8, 7)};
    CFontSpec font;
    font.height = 22;
    dc.SelectPen(pen);
    dc.SelectFont(font);
    // Calls the view directly instead of through Tall and Flat, so no Clear comes between
    // selecting the pen and font and comparing them.
    view.DrawTitleBlockTall(dc, 1.0, 0, 0);
    view.DrawTitleBlockFlat(dc, 1.0, 0, 0);
    EXPECT_EQ(dc.GetPen(), pen);
    EXPECT_EQ(dc.Font(), font);
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_title_block_test
