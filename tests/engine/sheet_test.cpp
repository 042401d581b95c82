// The sheet: frame, zone marks, grid dots and the choice and place of the title block.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sheet.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/recording_dc.h"

namespace zvt_engine_sheet_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

namespace {

std::vector<std::string> WithPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

std::string Line(int x1, int y1, int x2, int y2) {
    return "line " + std::to_string(x1) + ' ' + std::to_string(y1) + ' ' + std::to_string(x2) + ' ' +
           std::to_string(y2);
}

std::string Text(int x, int y, const std::string& t) {
    return "text " + std::to_string(x) + ' ' + std::to_string(y) + " left 0 \"" + t + '"';
}

class SheetTest : public ::testing::Test {
protected:
    SheetTest() {
        view.SetDocument(&doc);
        doc.m_dZoom = 1.0;
        doc.m_bGrid = 0;
        doc.m_nTitleBlock = 0;
        view.m_bGridDrawn = 0;
    }

    std::vector<std::string> Draw() {
        dc.Clear();
        view.DrawSheet(dc);
        return dc.Lines();
    }

    CZentorvikDoc doc;
    CZentorvikView view;
    RecordingDC dc;
};

// The default landscape sheet at zoom 1: double frame, letters A..H, numbers 1..5 and the ticks
// between the zones, in drawing order.
TEST_F(SheetTest, LandscapeFrameAndZoneMarksGolden) {
    const std::vector<std::string> expected = {
        "line 0 21 336 21", "line 336 21 336 234", "line 336 234 0 234", "line 0 234 0 21",
        "line 3 24 333 24", "line 333 24 333 231", "line 333 231 3 231", "line 3 231 3 24",
        "line 41 21 41 24", "text 21 21 left 0 \"A\"", "line 41 231 41 234", "text 21 231 left 0 \"A\"",
        "line 82 21 82 24", "text 62 21 left 0 \"B\"", "line 82 231 82 234", "text 62 231 left 0 \"B\"",
        "line 123 21 123 24", "text 103 21 left 0 \"C\"", "line 123 231 123 234", "text 103 231 left 0 \"C\"",
        "line 164 21 164 24", "text 144 21 left 0 \"D\"", "line 164 231 164 234", "text 144 231 left 0 \"D\"",
        "line 205 21 205 24", "text 185 21 left 0 \"E\"", "line 205 231 205 234", "text 185 231 left 0 \"E\"",
        "line 246 21 246 24", "text 226 21 left 0 \"F\"", "line 246 231 246 234", "text 226 231 left 0 \"F\"",
        "line 287 21 287 24", "text 267 21 left 0 \"G\"", "line 287 231 287 234", "text 267 231 left 0 \"G\"",
        "text 308 21 left 0 \"H\"", "text 308 231 left 0 \"H\"",
        "line 0 63 3 63", "text 1 42 left 0 \"1\"", "line 333 63 336 63", "text 334 42 left 0 \"1\"",
        "line 0 105 3 105", "text 1 84 left 0 \"2\"", "line 333 105 336 105", "text 334 84 left 0 \"2\"",
        "line 0 147 3 147", "text 1 126 left 0 \"3\"", "line 333 147 336 147", "text 334 126 left 0 \"3\"",
        "line 0 189 3 189", "text 1 168 left 0 \"4\"", "line 333 189 336 189", "text 334 168 left 0 \"4\"",
        "text 1 210 left 0 \"5\"", "text 334 210 left 0 \"5\"",
    };
    EXPECT_THAT(Draw(), ElementsAreArray(expected));

    // Frame and marks in dark green; the marks in a 2-point Arial font (3 pixels at 96 dpi).
    const auto& r = dc.Records();
    EXPECT_EQ(r.front().state.substr(0, 18), "pen=solid,1,008000");
    EXPECT_NE(r[9].state.find("font=-3,0,Arial textcolor=008000 bk=transparent"), std::string::npos);
}

struct FormatCase {
    int format;
    int left, top, right, bottom;     // outer frame, model units
    int letters, firstLetterX, lastLetterX;
    int numbers, firstNumberY, lastNumberY;
    int tallX, tallY, flatX, flatY;   // flatX < -1000: the flat option draws the tall block
};

class SheetFormatTest : public SheetTest, public ::testing::WithParamInterface<FormatCase> {};

// Every format at zoom 2: frame corners, the outermost zone marks, their counts, and where each
// title-block option lands.
TEST_P(SheetFormatTest, FrameZoneMarksAndTitleBlockPlace) {
    const FormatCase& c = GetParam();
    doc.m_nPageFormat = c.format;
    doc.m_dZoom = 2.0;
    const auto lines = Draw();
    const int z = 2;

    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], Line(c.left * z, c.top * z, c.right * z, c.top * z));
    EXPECT_EQ(lines[2], Line(c.right * z, c.bottom * z, c.left * z, c.bottom * z));
    EXPECT_EQ(lines[4], Line((c.left + 3) * z, (c.top + 3) * z, (c.right - 3) * z, (c.top + 3) * z));
    EXPECT_EQ(lines[6], Line((c.right - 3) * z, (c.bottom - 3) * z, (c.left + 3) * z, (c.bottom - 3) * z));

    const std::string last(1, static_cast<char>('A' + c.letters - 1));
    EXPECT_THAT(lines, Contains(Text(c.firstLetterX * z, c.top * z, "A")));
    EXPECT_THAT(lines, Contains(Text(c.firstLetterX * z, (c.bottom - 3) * z, "A")));
    EXPECT_THAT(lines, Contains(Text(c.lastLetterX * z, (c.bottom - 3) * z, last)));
    EXPECT_THAT(lines, Contains(Text((c.left + 1) * z, c.firstNumberY * z, "1")));
    EXPECT_THAT(lines, Contains(Text((c.right - 2) * z, c.lastNumberY * z, std::to_string(c.numbers))));
    EXPECT_EQ(WithPrefix(lines, "text").size(), static_cast<size_t>(2 * (c.letters + c.numbers)));
    EXPECT_EQ(WithPrefix(lines, "line").size(), static_cast<size_t>(8 + 2 * (c.letters - 1) + 2 * (c.numbers - 1)));

    // Title block: the top line of the block shows its place and its width.
    doc.m_nTitleBlock = 1;
    EXPECT_THAT(Draw(), Contains(Line(c.tallX * z, c.tallY * z, (c.tallX + 207) * z, c.tallY * z)));
    doc.m_nTitleBlock = 2;
    const auto flat = Draw();
    if (c.flatX < -1000) {
        EXPECT_THAT(flat, Contains(Line(c.tallX * z, c.tallY * z, (c.tallX + 207) * z, c.tallY * z)));
        EXPECT_THAT(flat, Contains(Text((c.tallX + 33) * z, (c.tallY + 20) * z, "T\xEDtulo")));
    } else {
        EXPECT_THAT(flat, Contains(Line(c.flatX * z, c.flatY * z, (c.flatX + 330) * z, c.flatY * z)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllFormats, SheetFormatTest,
    ::testing::Values(
        // A4 portrait: the flat block does not fit, the tall one is drawn in its place.
        FormatCase{0, 21, 0, 234, 336, 5, 42, 210, 8, 21, 308, 24, 297, -9999, 0},
        FormatCase{1, 0, 21, 336, 234, 8, 21, 308, 5, 42, 210, 126, 195, 3, 213},
        FormatCase{2, 21, 0, 468, 333, 10, 43, 439, 8, 21, 308, 258, 294, 135, 312},
        FormatCase{3, 0, 21, 468, 333, 10, 23, 437, 8, 40, 306, 258, 294, 135, 312},
        // Custom 210 x 297 gives a 234 x 333 sheet; the flat block sticks out at the left.
        FormatCase{4, 0, 0, 234, 333, 5, 23, 207, 8, 21, 308, 24, 294, -99, 312}));

TEST_F(SheetTest, CustomSizeFromMillimetres) {
    doc.m_nPageFormat = 4;
    doc.m_nCustomWidth = 210;
    doc.m_nCustomHeight = 279;  // 312 model units high, zones of 39
    const auto lines = Draw();
    EXPECT_EQ(lines[0], Line(0, 0, 234, 0));
    EXPECT_EQ(lines[1], Line(234, 0, 234, 312));
    EXPECT_THAT(lines, Contains(Line(0, 39, 3, 39)));
    EXPECT_THAT(lines, Contains(Text(1, 20, "1")));  // 39 - 39 / 2
    doc.m_nTitleBlock = 1;
    EXPECT_THAT(Draw(), Contains(Line(24, 273, 231, 273)));
}

TEST_F(SheetTest, OutlineAndZoneMarkSwitches) {
    doc.m_nTitleBlock = 2;
    doc.m_bGrid = 1;

    // Without the outline there are no zone marks either, but grid and title block remain.
    doc.m_bFrameOutline = 0;
    doc.m_bFrameRefs = 1;
    auto lines = Draw();
    EXPECT_THAT(lines, Not(Contains(Line(0, 21, 336, 21))));
    EXPECT_THAT(lines, Not(Contains(Text(21, 21, "A"))));
    EXPECT_FALSE(WithPrefix(lines, "pixel").empty());
    EXPECT_THAT(lines, Contains(Line(3, 213, 333, 213)));

    // Outline without zone marks: just the two closed frames before the grid.
    doc.m_bFrameOutline = 1;
    doc.m_bFrameRefs = 0;
    doc.m_bGrid = 0;
    doc.m_nTitleBlock = 0;
    lines = Draw();
    EXPECT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[7], Line(3, 231, 3, 24));
}

TEST_F(SheetTest, UnknownFormatDrawsNothing) {
    doc.m_nPageFormat = 5;
    doc.m_bGrid = 1;
    doc.m_nTitleBlock = 1;
    EXPECT_TRUE(Draw().empty());
    doc.m_nPageFormat = -1;
    EXPECT_TRUE(Draw().empty());
}

TEST_F(SheetTest, TitleBlockOptionZeroOrUnknownDrawsNone) {
    doc.m_bFrameOutline = 0;
    doc.m_nTitleBlock = 3;
    EXPECT_TRUE(Draw().empty());
    doc.m_nTitleBlock = 1;
    EXPECT_FALSE(Draw().empty());
}

TEST_F(SheetTest, GridDotsInDeviceUnitsWithoutOffsets) {
    doc.m_bFrameOutline = 0;
    doc.m_bGrid = 1;
    doc.m_dZoom = 2.0;
    doc.m_nOffsetX = 50;  // print offsets do not move the dots
    doc.m_nOffsetY = 70;
    const auto pixels = WithPrefix(Draw(), "pixel");
    // Step 6 up to 676 x 474.
    ASSERT_EQ(pixels.size(), 112u * 79u);
    EXPECT_EQ(pixels.front(), "pixel 6 6");
    EXPECT_EQ(pixels[1], "pixel 6 12");
    EXPECT_EQ(pixels.back(), "pixel 672 474");
    EXPECT_EQ(dc.Records().front().state.substr(0, 13), "colour=C0C0C0");

    // A3 at zoom 1: 157 x 112 dots.
    doc.m_nPageFormat = 2;
    doc.m_dZoom = 1.0;
    EXPECT_EQ(WithPrefix(Draw(), "pixel").size(), 157u * 112u);

    doc.m_bGrid = 0;
    EXPECT_TRUE(Draw().empty());
}

TEST_F(SheetTest, GridSetOncePerSimulation) {
    doc.m_bFrameOutline = 0;
    doc.m_bGrid = 1;

    // Edit mode: dots on every paint, the flag untouched.
    EXPECT_FALSE(Draw().empty());
    EXPECT_FALSE(Draw().empty());
    EXPECT_EQ(view.m_bGridDrawn, 0);

    view.m_bSimulating = 1;
    EXPECT_FALSE(Draw().empty());
    EXPECT_EQ(view.m_bGridDrawn, 1);
    EXPECT_TRUE(Draw().empty());  // the timer's paints leave the dots as they are
    view.m_bGridDrawn = 0;        // an erase of the background
    EXPECT_FALSE(Draw().empty());

    // A sheet without grid does not mark the dots as set.
    view.m_bGridDrawn = 0;
    doc.m_bGrid = 0;
    Draw();
    EXPECT_EQ(view.m_bGridDrawn, 0);
}

TEST_F(SheetTest, GridAtTinyZoomEndsWithoutDots) {
    doc.m_bFrameOutline = 0;
    doc.m_bGrid = 1;
    doc.m_dZoom = 0.25;  // a step of 0 device units
    EXPECT_TRUE(Draw().empty());
}

TEST_F(SheetTest, PrintColourWidthAndOffsets) {
    doc.m_dZoom = 2.0;
    doc.m_nPrintLineWidth = 3;
    doc.m_nOffsetX = 30;  // the paint's offsets, already in device units
    doc.m_nOffsetY = 40;
    view.m_bPrinting = 1;

    doc.m_bColorPrint = 0;
    auto lines = Draw();
    EXPECT_EQ(lines[0], Line(30, 82, 702, 82));
    EXPECT_THAT(lines, Contains(Text(42 + 30, 42 + 40, "A")));
    EXPECT_EQ(view.m_nPenWidth, 6);
    for (const auto& r : dc.Records()) {
        EXPECT_EQ(r.state.substr(0, 18), "pen=solid,6,000000") << r.geometry;
        if (r.geometry.rfind("text", 0) == 0) {
            EXPECT_NE(r.state.find("textcolor=000000"), std::string::npos);
        }
    }

    doc.m_bColorPrint = 1;
    Draw();
    for (const auto& r : dc.Records()) EXPECT_EQ(r.state.substr(0, 18), "pen=solid,6,008000") << r.geometry;

    view.m_bPrinting = 0;
    Draw();
    EXPECT_EQ(view.m_nPenWidth, 1);
    EXPECT_EQ(dc.Records().front().state.substr(0, 18), "pen=solid,1,008000");
}

TEST_F(SheetTest, RestoresPenAndFont) {
    doc.m_nTitleBlock = 1;
    doc.m_bGrid = 1;
    const CPen pen{PenStyle::Dot, 4, RGB(1, 2, 3)};
    CFontSpec font;
    font.height = 17;
    font.face = "Courier";
    dc.SelectPen(pen);
    dc.SelectFont(font);
    view.DrawSheet(dc);
    EXPECT_EQ(dc.GetPen(), pen);
    EXPECT_EQ(dc.Font(), font);
}

TEST(SheetFont, PointSizeAtScreenResolution) {
    // Tenths of a point at 96 dpi, rounded, as a character height.
    EXPECT_EQ(ArialPointFont(20).height, -3);
    EXPECT_EQ(ArialPointFont(40).height, -5);
    EXPECT_EQ(ArialPointFont(70).height, -9);
    EXPECT_EQ(ArialPointFont(200).height, -27);
    EXPECT_EQ(ArialPointFont(0).height, 0);
    EXPECT_EQ(ArialPointFont(20).face, "Arial");
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_sheet_test
