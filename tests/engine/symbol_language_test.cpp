/*
 * Checks the text commands that draw component symbols by running one command at a time into a
 * recording device context and comparing the recorded calls, the device state and the published
 * terminal point with literal values. The fixture sets up either a placed slot or a tool preview,
 * and its Draw helper then runs the command through the view. Terminal points come back through
 * the four g_nPin globals, so the order matters: preset them, draw, then read. Later tests hold
 * other routes to the same result: a view without a document, records built without a line, and a
 * context that draws nothing.
 */
#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/doc.h"
#include "model/globals.h"
#include "model/types.h"
#include "model/view.h"
#include "engine/symbol_language.h"
#include "platform/null_dc.h"
#include "platform/recording_dc.h"
#include "platform/services.h"

namespace zvt_engine_symbol_language_test {
namespace {

namespace {

using Lines = std::vector<std::string>;

// No case here expects this number as a coordinate, so a global that still holds it was not
// written. That separates "nothing published" from "published as 0", which are different outcomes
// in the tests below.
constexpr int kUnset = -12345;

// Keeps one document, view and recorder for the length of a test. Flags such as m_bSelected or
// m_bPrinting stay as set from one Draw to the next, so a test that changes them mid-way also
// changes what follows.
class SymbolLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        view.SetDocument(&doc);
        // These globals outlive the fixture, so they are preset here; otherwise a point left by an
        // earlier test could satisfy an expectation.
        g_nPinX = g_nPinY = g_nPinModelX = g_nPinModelY = kUnset;
        g_bComponentPicked = 0;
        g_nCurrentTool = 0;
    }

    // One placed slot of the type at the model point, current and drawn as placed.
    void Place(int type, int orientation, int mx = 0, int my = 0) {
        // The first call appends slot 0 and later calls overwrite it, so loops over many cases
        // never fill the table. Only type, orientation and position are rewritten; a selection
        // made on the slot stays.
        const int i = view.m_nCount < 1 ? view.AppendSlot() : 0;
        view.m_nType[i] = type;
        view.m_nOrientation[i] = orientation;
        view.m_nX[i] = mx;
        view.m_nY[i] = my;
        view.m_nCur = i;
        // Together with a valid m_nCur this makes the command take the slot's own orientation
        // instead of the tool's.
        view.m_bDrawPlaced = 1;
    }

    // The preview of the current tool.
    void Preview(int tool, int orientation) {
        // One past the last slot, so the current index names no placed component. A slot placed
        // earlier stays in the table and must not influence the preview.
        view.m_nCur = view.m_nCount;
        view.m_bDrawPlaced = 0;
        g_nCurrentTool = tool;
        view.m_nToolOrientation = orientation;
    }

    // Returns the calls recorded for this command alone. With the default scale 1 and origin 0,
    // the recorded numbers are the turned symbol units themselves, which keeps most expectations
    // readable by hand.
    Lines Draw(std::string_view line, double s = 1.0, int x0 = 0, int y0 = 0) {
        // Drops the earlier records but not the selected pen, brush and font; the restore test
        // selects those before calling Draw and expects them back afterwards.
        dc.Clear();
        view.DrawSymbolCommand(dc, line, s, x0, y0);
        return dc.Lines();
    }

    // The pen, brush, colours and font in force at one recorded call. Colours print as blue,
    // green, red in hex, so RGB(255, 0, 0) reads 0000FF. Using at() makes a missing record fail
    // the test instead of reading past the end.
    std::string StateOf(size_t record) const { return dc.Records().at(record).state; }

    CZentorvikDoc doc;
    CZentorvikView view;
    RecordingDC dc;
};

// ---- geometry: commands x orientations x scales ---------------------------------------

struct GeometryCase {
    // Verb in columns 0 to 3, then fields of four characters from columns 5, 10, 15 and so on,
    // with one separator column between them whose character does not matter.
    const char* line;
    int orientation;
    // Device units per symbol unit: with 0.4, ten symbol units become 4 device units.
    double s;
    // Device position of the symbol's origin; the scaled and turned offsets are added to it.
    int x0, y0;
    Lines expected;
};

// For (x, y), orientations 0 to 3 give (x, y), (-y, x), (-x, -y) and (y, -x); 4 to 7 are the
// mirrored set (-x, y), (-y, -x), (x, -y) and (y, x). So (10, -20) becomes (20, 10) in orientation
// 1 and (-20, 10) in 7.
TEST_F(SymbolLanguage, GeometryOfTheDrawingCommands) {
    // Truncation comes after the origin is added: ELIP at scale 0.3 from 50 gives 50 - 1.5 = 48.5,
    // hence 48, where truncating the offset first would give 49. Mirroring reverses the sense in
    // which an arc is swept, so orientations 4, 5 and 6 swap start and end to keep the same piece
    // of the curve.
    const GeometryCase cases[] = {
        // Orientation map on an asymmetric line.
        {"LINE,+010,-020,+030,+005", 0, 1.0, 0, 0, {"line 10 -20 30 5"}},
        {"LINE,+010,-020,+030,+005", 1, 1.0, 0, 0, {"line 20 10 -5 30"}},
        {"LINE,+010,-020,+030,+005", 2, 1.0, 0, 0, {"line -10 20 -30 -5"}},
        {"LINE,+010,-020,+030,+005", 3, 1.0, 0, 0, {"line -20 -10 5 -30"}},
        {"LINE,+010,-020,+030,+005", 4, 1.0, 0, 0, {"line -10 -20 -30 5"}},
        {"LINE,+010,-020,+030,+005", 5, 1.0, 0, 0, {"line 20 -10 -5 -30"}},
        {"LINE,+010,-020,+030,+005", 6, 1.0, 0, 0, {"line 10 20 30 -5"}},
        {"LINE,+010,-020,+030,+005", 7, 1.0, 0, 0, {"line -20 10 5 30"}},
        // Outside 0..7 the drawing primitives are not turned.
        {"LINE,+010,-020,+030,+005", 9, 1.0, 0, 0, {"line 10 -20 30 5"}},
        {"LINE,+010,-020,+030,+005", -1, 1.0, 0, 0, {"line 10 -20 30 5"}},
        // Scale and origin.
        {"LINE,+000,-010,+000,+000", 0, 0.4, 100, 200, {"line 100 196 100 200"}},
        {"LINE,+000,-010,+000,+000", 1, 0.4, 100, 200, {"line 104 200 100 200"}},
        // Truncation toward zero: -2.4 -> -2, 1.2 -> 1, -7.9 -> -7.
        {"PUNT,-006,+003", 0, 0.4, 0, 0, {"pixel -2 1"}},
        {"LINE,+010,-020,-007,+005", 0, 0.7, -3, -3, {"line 4 -17 -7 0"}},
        {"ELIP,-005,-020,+005,-010", 0, 0.3, 50, 50, {"ellipse 48 44 51 47"}},
        // Arcs: mirrored orientations draw from the mapped end to the mapped start.
        {"ARCO,-010,-010,+010,+010,+010,-005,-005,-010", 0, 1.0, 0, 0, {"arc -10 -10 10 10 10 -5 -5 -10"}},
        {"ARCO,-010,-010,+010,+010,+010,-005,-005,-010", 2, 1.0, 0, 0, {"arc 10 10 -10 -10 -10 5 5 10"}},
        {"ARCO,-010,-010,+010,+010,+010,-005,-005,-010", 4, 1.0, 0, 0, {"arc 10 -10 -10 10 5 -10 -10 -5"}},
        {"ARCO,-010,-010,+010,+010,+010,-005,-005,-010", 6, 1.0, 0, 0, {"arc -10 10 10 -10 -5 10 10 5"}},
        {"CUER,-010,-010,+010,+010,+010,-005,-005,-010", 5, 1.0, 0, 0, {"chord 10 10 -10 -10 10 5 5 -10"}},
        {"CUER,-010,-010,+010,+010,+010,-005,-005,-010", 1, 1.0, 0, 0, {"chord 10 -10 -10 10 5 10 10 -5"}},
        {"POLI,+000,+000,+010,+000,+010,+010,+000,+010", 3, 0.5, 20, 20,
         {"polygon 20 20 20 15 25 15 25 20"}},
        {"RELL,+004,-004", 1, 1.0, 10, 10, {"fill 14 14"}},
        // Fixed columns: short lines and fields read as decimal conversions.
        {"LINE,+010,+020", 0, 1.0, 0, 0, {"line 10 20 0 0"}},
        {"LINE,+01", 0, 1.0, 0, 0, {"line 1 0 0 0"}},
        {"LINE, -5 ,+1x3,  +7,abcd", 0, 1.0, 0, 0, {"line -5 1 7 0"}},
        {"LINE;-010;+020;+030;-040", 0, 1.0, 0, 0, {"line -10 20 30 -40"}},
        // Words that are none of the nine draw nothing.
        {"line,+010,+020,+030,+040", 0, 1.0, 0, 0, {}},
        {"LIN", 0, 1.0, 0, 0, {}},
        {"", 0, 1.0, 0, 0, {}},
        {"XLINE,+010,+020,+030,+040", 0, 1.0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        // Slot 0 is rewritten for each row, so only the orientation differs between rows; the
        // model position stays 0 because the origin is passed to Draw directly.
        Place(7000, c.orientation);
        EXPECT_EQ(Draw(c.line, c.s, c.x0, c.y0), c.expected) << c.line << " o=" << c.orientation << " s=" << c.s;
    }
}

TEST_F(SymbolLanguage, LineEndsAtItsFirstNul) {
    Place(7000, 0);
    // The explicit length 25 keeps the text behind the NUL (14 characters, the NUL, then 10 more).
    // Without it the string would already end at the NUL and the case would not test the command
    // reader.
    const std::string line("LINE,+010,+020\0,+030,+040", 25);
    EXPECT_EQ(Draw(line), Lines{"line 10 20 0 0"});
    // A default string_view has a null data pointer and size 0; it must draw nothing, just as an
    // empty line does.
    EXPECT_EQ(Draw(std::string_view{}), Lines{});
}

TEST_F(SymbolLanguage, PreviewUsesToolOrientationAndPlacedUsesSlotOrientation) {
    Place(7000, 1);
    // The tool orientation differs from the slot's on purpose: (10, 0) goes to (0, 10) under the
    // slot's 1 and to (-10, 0) under the tool's 2, so a mix-up shows in the numbers.
    view.m_nToolOrientation = 2;
    EXPECT_EQ(Draw("LINE,+010,+000,+000,+000"), Lines{"line 0 10 0 0"});
    Preview(7000, 2);
    view.m_nOrientation[0] = 1;
    EXPECT_EQ(Draw("LINE,+010,+000,+000,+000"), Lines{"line -10 0 0 0"});
}

TEST_F(SymbolLanguage, FloodFillFillsTheColourReadAtThePoint) {
    Place(7000, 0);
    view.m_crPen = RGB(0, 128, 0);
    // Sets the colour the context reports when a pixel is read. The fill must pass that colour on
    // as the surface to replace, while the brush carries the view's pen colour.
    dc.SetReadColour(RGB(1, 2, 3));
    EXPECT_EQ(Draw("RELL,+002,+003"), Lines{"fill 2 3"});
    EXPECT_NE(StateOf(0).find("surface=030201"), std::string::npos) << StateOf(0);
    EXPECT_NE(StateOf(0).find("brush=solid,008000"), std::string::npos) << StateOf(0);
}

// ---- pens, brushes and restoring the device context ------------------------------------

TEST_F(SymbolLanguage, PensOnScreenAndWhenPrinting) {
    Place(7000, 0);
    view.m_crPen = RGB(255, 0, 0);
    // Has no effect until m_bPrinting is set: on screen the pen is 1 wide, while in print this
    // setting of 3 comes out as 6.
    doc.m_nPrintLineWidth = 3;

    Draw("LINE,+000,+000,+010,+000");
    EXPECT_NE(StateOf(0).find("pen=solid,1,0000FF"), std::string::npos) << StateOf(0);
    EXPECT_EQ(view.m_nPenWidth, 1);

    view.m_bPrinting = 1;
    Draw("LINE,+000,+000,+010,+000");
    EXPECT_NE(StateOf(0).find("pen=solid,6,0000FF"), std::string::npos) << StateOf(0);
    EXPECT_EQ(view.m_nPenWidth, 6);

    // Printing without colour blackens the pens only: fills, points and texts keep m_crPen.
    doc.m_bColorPrint = 0;
    // The same red pen turns black here, but the POLI case below shows a black outline around a
    // red fill within one command, so pen colour and fill colour have to be kept apart.
    Draw("LINE,+000,+000,+010,+000");
    EXPECT_NE(StateOf(0).find("pen=solid,6,000000"), std::string::npos) << StateOf(0);
    Draw("POLI,+000,+000,+010,+000,+010,+010,+000,+010");
    EXPECT_NE(StateOf(0).find("pen=solid,6,000000 brush=solid,0000FF"), std::string::npos) << StateOf(0);
    Draw("PUNT,+001,+001");
    EXPECT_NE(StateOf(0).find("colour=0000FF"), std::string::npos) << StateOf(0);
    Draw("TEXT,+000,+000,-K1  ,0");
    EXPECT_NE(StateOf(0).find("textcolor=0000FF"), std::string::npos) << StateOf(0);
    Draw("RELL,+001,+001");
    EXPECT_NE(StateOf(0).find("brush=solid,0000FF"), std::string::npos) << StateOf(0);
}

TEST_F(SymbolLanguage, RestoresPenBrushAndFontButLeavesTextSettings) {
    Place(7000, 6);
    view.m_crPen = RGB(0, 0, 255);
    // Makes NUME draw its terminal marker as well, so the restore check also covers the marker's
    // own pen and brush.
    doc.m_bShowConnections = 1;
    // Unusual values for pen, brush and font, so that a command leaving its own or a stock object
    // selected cannot pass by coincidence.
    const CPen pen{PenStyle::Dot, 3, RGB(9, 9, 9)};
    const CBrush brush = CBrush::Hollow();
    CFontSpec font;
    font.height = 33;
    font.face = "Courier";
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
    dc.SelectFont(font);
    dc.SetTextColor(RGB(7, 7, 7));
    for (const char* line : {"LINE,+000,+000,+010,+000", "POLI,+000,+000,+010,+000,+010,+010,+000,+010",
                             "RELL,+001,+001", "NUME,+005,+000,A1", "TEXT,+000,+000,-K1  ,3", "FOO"}) {
        // The list holds one command for each kind of selection plus the unknown word FOO, which
        // must leave the context alone too.
        Draw(line);
        EXPECT_EQ(dc.GetPen(), pen) << line;
        EXPECT_EQ(dc.GetBrush(), brush) << line;
        EXPECT_EQ(dc.Font(), font) << line;
    }
    // NUME and TEXT leave alignment, background mode and text colour as they set them.
    Draw("NUME,+005,+000,A1");
    // Orientation 6 turns the label upside down, and it is then right-aligned at its anchor. A
    // caller that draws text after a NUME or TEXT must set its own alignment, background mode and
    // colour.
    EXPECT_EQ(dc.TextAlign(), unsigned{TA_RIGHT | TA_TOP});
    EXPECT_EQ(dc.BkMode(), TRANSPARENT);
    EXPECT_EQ(dc.TextColor(), RGB(0, 0, 255));
    Place(7000, 0);
    // Put back to opaque so that the check below proves TEXT sets transparent itself rather than
    // inheriting it from the NUME before.
    dc.SetBkMode(OPAQUE);
    Draw("TEXT,+000,+000,-K1  ,3");
    EXPECT_EQ(dc.TextAlign(), unsigned{TA_CENTER | TA_TOP});
    EXPECT_EQ(dc.BkMode(), TRANSPARENT);
    EXPECT_EQ(dc.TextColor(), RGB(0, 0, 255));
}

// A device context that keeps the font every text was drawn with.
class FontCaptureDC final : public CDCState {
public:
    // Moves the current point as a real context would, so a chain of lines keeps its start; the
    // other drawing calls have nothing to remember.
    void LineTo(int x, int y) override { cur_ = {x, y}; }
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    void Chord(int, int, int, int, int, int, int, int) override {}
    void Polygon(const CPoint*, int) override {}
    void FillSolidRect(int, int, int, int, COLORREF) override {}
    COLORREF SetPixel(int, int, COLORREF c) override { return c; }
    COLORREF GetPixel(int, int) const override { return 0xFFFFFF; }
    void FloodFillSurface(int, int, COLORREF) override {}
    // Takes the font at the moment of the text call. Reading it after the command would be too
    // late, because the command puts the previous font back before it returns.
    void TextOut(int, int, std::string_view) override { fonts.push_back(font_); }
    void StretchImage(int, int, int, int, const PixelImage&, int, int, int, int) override {}
    CRect GetClipBox() const override { return {0, 0, 1000, 1000}; }
    std::vector<CFontSpec> fonts;
};

// The height is 15 times the scale, cut to a whole number: 0.7 gives 10.5, so 10, and 0.3 gives
// 4.5, so 4. The escapement is in tenths of a degree and repeats after four orientations, so 1 and
// 5 both give 2700, and 3 and 7 both give 900.
TEST_F(SymbolLanguage, TextFontsFollowScaleAndOrientation) {
    FontCaptureDC fdc;
    const struct {
        const char* line;
        int orientation;
        double s;
        int escapement;
        int height;
    } cases[] = {
        {"TEXT,+000,+000,-K1  ,0", 0, 0.4, 0, 6},    {"TEXT,+000,+000,-K1  ,0", 1, 1.0, 2700, 15},
        {"TEXT,+000,+000,-K1  ,0", 6, 0.7, 1800, 10}, {"TEXT,+000,+000,-K1  ,0", 7, 0.4, 900, 6},
        {"NUME,+005,+000,13", 3, 2.0, 900, 30},        {"NUME,+005,+000,13", 5, 0.3, 2700, 4},
    };
    for (const auto& c : cases) {
        Place(7000, c.orientation);
        fdc.fonts.clear();
        view.DrawSymbolCommand(fdc, c.line, c.s, 0, 0);
        // An assertion rather than an expectation, since the comparison below indexes the first
        // font and must not run on an empty list.
        ASSERT_EQ(fdc.fonts.size(), 1u) << c.line;
        CFontSpec expected;
        expected.height = c.height;
        expected.escapement = c.escapement;
        expected.face = "Arial";
        EXPECT_EQ(fdc.fonts[0], expected) << c.line << " o=" << c.orientation;
    }
}

// ---- NUME: labels ----------------------------------------------------------------------

struct LabelCase {
    // Both label tests use the offset +005,+010, so the rows differ in orientation and label
    // alone.
    int orientation;
    const char* label;
    const char* expected;  // the text record
};

// Orientations 0 to 3 put the text at the turned anchor. In the mirrored 4 and 5 it has to end
// there: 13 and 5 stay left-aligned and move back by about 7.5 units a digit, so from -5 to -20
// and to -12, whereas A1 is right-aligned at -5.
TEST_F(SymbolLanguage, HorizontalLabelPlacement) {
    const LabelCase cases[] = {
        {0, "13", "text 5 10 left 0 \"13\""},      {1, "13", "text -10 5 left 2700 \"13\""},
        {2, "13", "text -5 -10 left 1800 \"13\""}, {3, "13", "text 10 -5 left 900 \"13\""},
        {4, "13", "text -20 10 left 0 \"13\""},    {4, "5", "text -12 10 left 0 \"5\""},
        {4, "A1", "text -5 10 right 0 \"A1\""},    {5, "13", "text -10 -20 left 2700 \"13\""},
        {5, "5", "text -10 -12 left 2700 \"5\""},  {5, "A1", "text -10 -5 right 2700 \"A1\""},
        {6, "13", "text 5 -10 right 1800 \"13\""}, {7, "13", "text 10 -5 left 900 \"13\""},
    };
    for (const auto& c : cases) {
        Place(7000, c.orientation);
        EXPECT_EQ(Draw(std::string("NUME,+005,+010,") + c.label), Lines{c.expected})
            << "o=" << c.orientation << " " << c.label;
    }
}

TEST_F(SymbolLanguage, VerticalLabelPlacement) {
    // Switches the labels to run across their usual direction. For 13 in orientation 0 the anchor
    // (5, 10) moves by (-20, +15) to (-15, 25), and orientations 1 to 3 turn that shift along with
    // the symbol. The labels 5 and PE move by 10 instead of 15 along the text.
    doc.m_nRefOrientation = 1;
    const LabelCase cases[] = {
        {0, "13", "text -15 25 left 900 \"13\""},   {0, "5", "text -15 20 left 900 \"5\""},
        {0, "PE", "text -15 20 left 900 \"PE\""},   {1, "13", "text -25 -15 left 0 \"13\""},
        {2, "13", "text 15 -25 left 2700 \"13\""},  {3, "13", "text 25 15 left 1800 \"13\""},
        {4, "13", "text -15 25 left 900 \"13\""},   {5, "5", "text -20 -15 left 0 \"5\""},
        {6, "13", "text 15 -25 left 2700 \"13\""},  {7, "13", "text 25 0 left 1800 \"13\""},
    };
    for (const auto& c : cases) {
        Place(7000, c.orientation);
        EXPECT_EQ(Draw(std::string("NUME,+005,+010,") + c.label), Lines{c.expected})
            << "o=" << c.orientation << " " << c.label;
    }
}

// "NUME,+005,+010," fills columns 0 to 14, so the label starts at column 15. Blanks in it are
// kept, a fourth character is cut off, and a line that ends early gives an empty label that is
// still recorded as a text.
TEST_F(SymbolLanguage, LabelIsColumnsFifteenToSeventeen) {
    Place(7000, 0);
    EXPECT_EQ(Draw("NUME,+005,+010,L  "), Lines{"text 5 10 left 0 \"L  \""});
    EXPECT_EQ(Draw("NUME,+005,+010,A1B2"), Lines{"text 5 10 left 0 \"A1B\""});
    EXPECT_EQ(Draw("NUME,+005,+010,"), Lines{"text 5 10 left 0 \"\""});
    EXPECT_EQ(Draw("NUME,+005"), Lines{"text 5 0 left 0 \"\""});
    // Hides the label completely: there is no record at all, unlike the empty label, which leaves
    // one.
    doc.m_bShowRefs = 0;
    EXPECT_EQ(Draw("NUME,+005,+010,13"), Lines{});
}

// ---- NUME: terminal points and markers --------------------------------------------------

TEST_F(SymbolLanguage, ContactTerminalPointsAndMarkers) {
    doc.m_bShowConnections = 1;
    Place(7000, 0);
    EXPECT_EQ(Draw("NUME,+005,+000,13", 0.4, 100, 200),
              (Lines{"text 102 200 left 0 \"13\"", "ellipse 98 198 102 202"}));
    EXPECT_EQ(g_nPinX, 100);
    EXPECT_EQ(g_nPinY, 200);

    EXPECT_EQ(Draw("NUME,+005,+045,14", 0.4, 100, 200),
              (Lines{"text 102 218 left 0 \"14\"", "ellipse 98 222 102 226"}));
    EXPECT_EQ(g_nPinX, 100);
    EXPECT_EQ(g_nPinY, 224);

    // The 5 and 15 unit shifts are applied before turning: (0, 60) becomes (-60, 0), so the point
    // is at 100 - 24 = 76. The marker's corners are turned too, which is why its left edge is
    // recorded larger than its right.
    Place(7000, 1);
    EXPECT_EQ(Draw("NUME,+005,+045,14", 0.4, 100, 200),
              (Lines{"text 82 202 left 2700 \"14\"", "ellipse 78 198 74 202"}));
    EXPECT_EQ(g_nPinX, 76);
    EXPECT_EQ(g_nPinY, 200);
}

TEST_F(SymbolLanguage, TerminalPointRules) {
    // Simulation alone is enough to have the points published, since the engine needs them; the
    // markers of placed components depend on m_bShowConnections, so the label is the single
    // record.
    view.m_bSimulating = 1;
    const struct {
        // For supplies, a blank second label character shifts the point by 4 to the right, another
        // character by 8, and both by 35 down: L2 at (12, -35) gives (20, 0). The neighbouring
        // pairs, such as 10041 beside 10042, mark where the list of side-connected types ends.
        int type;
        int orientation;
        const char* line;
        int pinX, pinY;
    } cases[] = {
        // Supplies: the label's second character decides the x shift; both reach the origin.
        {CT_SUPPLY_L, 0, "NUME,-004,-035,L  ", 50, 60},
        {CT_SUPPLY_L1_L2_L3, 0, "NUME,-008,-035,L1  ", 50, 60},
        {CT_SUPPLY_L_N_PE, 2, "NUME,-008,-035,PE", 50, 60},
        {CT_SUPPLY_L1_L2_L3, 0, "NUME,+012,-035,L2", 70, 60},
        // A supply's point below the origin takes the extra 15 units as any other.
        {CT_SUPPLY_DC_PLUS, 0, "NUME,-004,+000,+ ", 50, 110},
        // Other types: 5 units left of the anchor, 15 more below when below the origin.
        {7000, 0, "NUME,+005,-010,11", 50, 50},
        {7000, 0, "NUME,+005,+001,11", 50, 76},
        // Side-connected sensors and logic blocks take no extra 15.
        {7503, 0, "NUME,+020,+030,13", 65, 90},
        {7537, 3, "NUME,+020,+030,13", 80, 45},
        {7506, 0, "NUME,+020,+030,13", 65, 105},
        {7523, 0, "NUME,+020,+030,13", 65, 90},
        {7518, 0, "NUME,+020,+030,13", 65, 105},
        {7552, 0, "NUME,+020,+030,13", 65, 90},
        {10000, 0, "NUME,+020,+030,13", 65, 90},
        {10041, 0, "NUME,+020,+030,13", 65, 90},
        {10042, 0, "NUME,+020,+030,13", 65, 105},
        {10075, 0, "NUME,+020,+030,13", 65, 90},
    };
    for (const auto& c : cases) {
        Place(c.type, c.orientation);
        // Preset again for each row, so a row that publishes nothing cannot pass on the point of
        // the row before.
        g_nPinX = g_nPinY = kUnset;
        const Lines lines = Draw(c.line, 1.0, 50, 60);
        EXPECT_EQ(lines.size(), 1u) << "no marker while only simulating: " << c.line;
        EXPECT_EQ(g_nPinX, c.pinX) << c.type << " " << c.line;
        EXPECT_EQ(g_nPinY, c.pinY) << c.type << " " << c.line;
    }
}

TEST_F(SymbolLanguage, ToolPreviewDrawsMarkerAndPublishesNothing) {
    view.m_bSimulating = 1;
    Preview(7503, 0);
    // The preview ignores the side-connection list.
    EXPECT_EQ(Draw("NUME,+020,+030,13"), (Lines{"text 20 30 left 0 \"13\"", "ellipse 10 40 20 50"}));
    // Zero, not kUnset: a preview clears the globals, so wiring code cannot pick up the terminal
    // of the component drawn before it.
    EXPECT_EQ(g_nPinX, 0);
    EXPECT_EQ(g_nPinY, 0);
    EXPECT_EQ(g_nPinModelX, 0);
    EXPECT_EQ(g_nPinModelY, 0);

    // A supply preview turned by the tool orientation.
    Preview(CT_SUPPLY_L, 1);
    // The supply shift brings the point to the origin, (-4 + 4, -35 + 35), so turning leaves it
    // there and only the order of the marker's corners changes.
    EXPECT_EQ(Draw("NUME,-004,-035,L  "), (Lines{"text 35 -4 left 2700 \"L  \"", "ellipse 5 -5 -5 5"}));
}

TEST_F(SymbolLanguage, NoPointWithoutMarkersOrSimulation) {
    Place(7000, 0);
    EXPECT_EQ(Draw("NUME,+005,+045,13"), Lines{"text 5 45 left 0 \"13\""});
    // With neither markers nor simulation the point is not worked out and the globals keep their
    // old values. A reader must therefore not take them as fresh in this state.
    EXPECT_EQ(g_nPinX, kUnset);
    EXPECT_EQ(g_nPinY, kUnset);
    EXPECT_EQ(g_nPinModelX, kUnset);
    EXPECT_EQ(g_nPinModelY, kUnset);
    Preview(7000, 0);
    EXPECT_EQ(Draw("NUME,+005,+045,13"), Lines{"text 5 45 left 0 \"13\""});
    EXPECT_EQ(g_nPinX, kUnset);
}

TEST_F(SymbolLanguage, MarkerPenColour) {
    doc.m_bShowConnections = 1;
    view.m_crPen = RGB(0, 128, 0);
    Place(7000, 0);
    // Draws a label with its marker and returns the pen part of the marker's state, the text up to
    // the first blank. The label is record 0 and the marker record 1, so the count is checked
    // first.
    auto markerPen = [&] {
        Draw("NUME,+005,+000,13");
        EXPECT_EQ(dc.Records().size(), 2u);
        const std::string st = StateOf(1);
        return st.substr(0, st.find(' '));
    };
    EXPECT_EQ(markerPen(), "pen=solid,1,FF0000");  // blue
    view.m_bSelected[0] = 1;
    EXPECT_EQ(markerPen(), "pen=solid,1,0000FF");  // red
    view.m_bSelected[0] = 0;
    // Selecting all must colour the marker even though the slot's own selection flag is off.
    view.m_bSelectAll = 1;
    EXPECT_EQ(markerPen(), "pen=solid,1,0000FF");
    view.m_bSelectAll = 0;
    g_bComponentPicked = 1;
    view.m_nPicked = 0;
    EXPECT_EQ(markerPen(), "pen=solid,1,0000FF");
    // The picked flag is still set but names another slot, so the marker goes back to blue: flag
    // and index have to agree.
    view.m_nPicked = 5;
    EXPECT_EQ(markerPen(), "pen=solid,1,FF0000");
    view.m_bPrinting = 1;
    EXPECT_EQ(markerPen(), "pen=solid,4,FF0000");
    doc.m_bColorPrint = 0;
    EXPECT_EQ(markerPen(), "pen=solid,4,000000");
    // The label keeps the pen colour.
    EXPECT_NE(StateOf(0).find("textcolor=008000"), std::string::npos) << StateOf(0);
}

// Lines and other shapes still draw unturned for such an orientation, as the geometry table shows
// with 9 and -1, but labels and texts are left out and the point is cleared to 0.
TEST_F(SymbolLanguage, OrientationOutsideRangeDrawsNoLabelNoPointNoMarker) {
    doc.m_bShowConnections = 1;
    Place(7000, 8);
    EXPECT_EQ(Draw("NUME,+005,+045,13", 1.0, 10, 10), Lines{});
    EXPECT_EQ(g_nPinX, 0);
    EXPECT_EQ(g_nPinY, 0);
    EXPECT_EQ(g_nPinModelX, 0);
    Place(7000, -3);
    EXPECT_EQ(Draw("TEXT,+000,+000,-K1  ,0"), Lines{});
    Preview(7000, 12);
    EXPECT_EQ(Draw("NUME,+005,+045,13"), Lines{});
}

TEST_F(SymbolLanguage, SweepIndexOutsideTheTableReadsNoSlot) {
    doc.m_bShowConnections = 1;
    // The first index past the slots, one far beyond them, and a negative one. m_bDrawPlaced is
    // set, so the index itself has to be checked before the slot's type or orientation is read.
    for (int cur : {1000, 5000, -1}) {
        view.m_nCount = 1000;
        view.m_nCur = cur;
        view.m_bDrawPlaced = 1;
        g_nCurrentTool = 7000;
        // Would turn the line to (0, 10) if it were used; the expected (10, 0) shows that neither
        // the tool's nor a slot's orientation is taken.
        view.m_nToolOrientation = 1;
        g_nPinX = g_nPinY = kUnset;
        // Drawn unturned, treated as the preview: nothing published.
        EXPECT_EQ(Draw("LINE,+010,+000,+000,+000"), Lines{"line 10 0 0 0"}) << cur;
        Draw("NUME,+005,+045,13");
        EXPECT_EQ(g_nPinX, 0) << cur;
        EXPECT_EQ(g_nPinY, 0) << cur;
    }
}

// A terminal of a slot at the edge of the coordinates a file holds: its model point stays at
// the edge instead of wrapping round.
TEST_F(SymbolLanguage, TerminalModelPointAtTheEdgeOfTheCoordinates) {
    doc.m_bShowConnections = 1;
    // Five symbol units make one model unit, so the 60 units down are 12: INT_MIN + 2 + 12 is
    // INT_MIN + 14 and needs no limit.
    Place(7000, 0, INT_MAX - 5, INT_MIN + 2);
    Draw("NUME,+005,+045,14");
    EXPECT_EQ(g_nPinModelX, INT_MAX - 5);
    EXPECT_EQ(g_nPinModelY, INT_MIN + 14);
    Place(7000, 2, INT_MAX - 5, INT_MIN + 2);
    Draw("NUME,+005,+045,14");
    // Orientation 2 turns the offset to -12, which from INT_MIN + 2 would pass the lower end;
    // signed overflow is undefined in C++, so the sum has to be limited to INT_MIN.
    EXPECT_EQ(g_nPinModelY, INT_MIN);
    Place(7000, 0, INT_MAX - 5, INT_MAX - 5);
    Draw("NUME,+005,+045,14");
    EXPECT_EQ(g_nPinModelY, INT_MAX);
}

// The terminal point in model units: at a fractional zoom the screen point is no whole
// multiple of the slot's position, so wires are joined by model coordinates.
TEST_F(SymbolLanguage, TerminalPointInModelUnitsAtFractionalZoom) {
    doc.m_bShowConnections = 1;
    const double zoom = 2.5;
    const double s = zoom / 5;
    const int mx = 7, my = 3;
    // The origin is cut to whole device units, 17.5 to 17 and 7.5 to 7, so dividing the screen
    // point by the zoom cannot give the model point back exactly.
    const int x0 = static_cast<int>(mx * zoom), y0 = static_cast<int>(my * zoom);  // 17, 7

    Place(7000, 0, mx, my);
    Draw("NUME,+005,+045,14", s, x0, y0);
    EXPECT_EQ(g_nPinX, 17);
    EXPECT_EQ(g_nPinY, 37);
    EXPECT_EQ(g_nPinModelX, 7);
    // 60 symbol units are 12 model units, so 3 + 12 = 15. On screen the same offset is 60 * 0.5 =
    // 30, giving 37.
    EXPECT_EQ(g_nPinModelY, 15);
    // The screen rule (wire end times the whole zoom) misses the point here.
    EXPECT_NE(g_nPinX, 7 * 2);

    Place(7000, 1, mx, my);
    Draw("NUME,+005,+045,14", s, x0, y0);
    EXPECT_EQ(g_nPinModelX, -5);
    EXPECT_EQ(g_nPinModelY, 3);

    Place(CT_SUPPLY_L1_L2_L3, 3, mx, my);
    Draw("NUME,-008,-035,L1  ", s, x0, y0);
    EXPECT_EQ(g_nPinModelX, 7);
    EXPECT_EQ(g_nPinModelY, 3);

    // Offsets that are no multiple of 5 round down: -3 -> -1, +3 -> 0.
    Place(7000, 0, mx, my);
    Draw("NUME,+002,-003,14", s, x0, y0);
    // The x offset is 2 - 5 = -3. Plain integer division would give 0 and the point 7; rounding
    // down gives -1 and the point 6, the same direction of rounding on both sides of the slot.
    EXPECT_EQ(g_nPinModelX, 6);
    EXPECT_EQ(g_nPinModelY, 2);
    Draw("NUME,+008,-035,14", s, x0, y0);
    EXPECT_EQ(g_nPinModelX, 7);
    EXPECT_EQ(g_nPinModelY, -4);
}

// After the terminal shifts the offsets are multiples of 5, so nothing is rounded and both routes
// must meet. For -015,+020 the offset is (-20, 35), or (-4, 7) in model units; times 3 that is
// (-12, 21), the same as (-20, 35) times 0.6.
TEST_F(SymbolLanguage, ModelPointAgreesWithScreenPointAtWholeZoom) {
    view.m_bSimulating = 1;
    const int zoom = 3;
    for (int o = 0; o < 8; ++o) {
        for (const char* line : {"NUME,+005,+000,13", "NUME,+005,+045,14", "NUME,-015,+020,A1"}) {
            Place(7000, o, 11, -4);
            Draw(line, zoom / 5.0, 11 * zoom, -4 * zoom);
            // A negative slot position and all eight orientations are included, so a wrong sign in
            // either route shows as a mismatch.
            EXPECT_EQ(g_nPinModelX * zoom, g_nPinX) << line << " o=" << o;
            EXPECT_EQ(g_nPinModelY * zoom, g_nPinY) << line << " o=" << o;
        }
    }
}

// ---- TEXT ------------------------------------------------------------------------------

TEST_F(SymbolLanguage, TextAlignmentAndDesignation) {
    // The text fills columns 15 to 19 and the alignment digit sits in column 21: 0 is left, 2
    // right, 3 centred, and 1 and 9 draw nothing. Mirroring turns right into left in orientations
    // 4 and 5. A column that is no digit, or is missing, reads as 0.
    const struct {
        const char* line;
        int orientation;
        Lines expected;
    } cases[] = {
        // "TEXT,%3s,%3s,%5s,2" with -010, -023 and -K1.
        {"TEXT,-010,-023,  -K1,2", 0, {"text 90 77 right 0 \"  -K1\""}},
        {"TEXT,-010,-023,  -K1,2", 4, {"text 110 77 left 0 \"  -K1\""}},
        {"TEXT,-010,-023,  -K1,2", 1, {"text 123 90 right 2700 \"  -K1\""}},
        {"TEXT,-010,-023,  -K1,2", 5, {"text 123 110 left 2700 \"  -K1\""}},
        {"TEXT,-010,-023,  -K1,3", 0, {"text 90 77 center 0 \"  -K1\""}},
        {"TEXT,-010,-023,  -K1,3", 7, {"text 77 90 left 900 \"  -K1\""}},
        {"TEXT,-010,-023,  -K1,0", 2, {"text 110 123 left 1800 \"  -K1\""}},
        {"TEXT,-010,-023,  -K1,1", 0, {}},
        {"TEXT,-010,-023,  -K1,9", 4, {}},
        {"TEXT,-010,-023,  -K1,x", 0, {"text 90 77 left 0 \"  -K1\""}},
        {"TEXT,-010,-023,ABC", 0, {"text 90 77 left 0 \"ABC\""}},
        // A six-character name moves the separator into the digit column: left.
        {"TEXT,-010,-023,-K1234,2", 0, {"text 90 77 left 0 \"-K123\""}},
        // A seven-character name puts its last character there.
        {"TEXT,-010,-023,-K12345,2", 0, {}},
        {"TEXT,-010,-023,-K12342,2", 0, {"text 90 77 right 0 \"-K123\""}},
    };
    for (const auto& c : cases) {
        Place(7000, c.orientation);
        EXPECT_EQ(Draw(c.line, 1.0, 100, 100), c.expected) << c.line << " o=" << c.orientation;
    }
}

// ---- without a document -----------------------------------------------------------------

TEST_F(SymbolLanguage, ViewWithoutDocumentDrawsAsWithAFreshDocument) {
    CZentorvikDoc fresh;
    CZentorvikView lone;
    RecordingDC loneDc;
    view.SetDocument(&fresh);
    const char* lines[] = {"LINE,+000,+000,+010,+000", "NUME,+005,+045,13", "TEXT,-010,-023,  -K1,2",
                           "POLI,+000,+000,+010,+000,+010,+010,+000,+010"};
    for (int printing : {0, 1}) {
        for (int simulating : {0, 1}) {
            for (CZentorvikView* v : {&view, &lone}) {
                if (v->m_nCount < 1) v->AppendSlot();
                v->m_nType[0] = 7000;
                v->m_nOrientation[0] = 4;
                v->m_nCur = 0;
                v->m_bDrawPlaced = 1;
                v->m_bPrinting = printing;
                v->m_bSimulating = simulating;
                v->m_crPen = RGB(255, 0, 0);
            }
            for (const char* line : lines) {
                dc.Clear();
                loneDc.Clear();
                view.DrawSymbolCommand(dc, line, 0.4, 30, 40);
                // Saved before the second view draws, because both views publish into the same
                // globals.
                const int px = g_nPinX, py = g_nPinY;
                lone.DrawSymbolCommand(loneDc, line, 0.4, 30, 40);
                EXPECT_EQ(dc.FullLines(), loneDc.FullLines()) << line;
                EXPECT_EQ(g_nPinX, px);
                EXPECT_EQ(g_nPinY, py);
                // The pen width is stored in the view as a side effect of drawing, so it is
                // compared apart from the recorded lines.
                EXPECT_EQ(view.m_nPenWidth, lone.m_nPenWidth);
            }
        }
    }
}

}  // namespace

// ---- records built without a line -------------------------------------------------------

namespace {

std::vector<std::string> FullLinesOf(const RecordingDC& dc) { return dc.FullLines(); }

}  // namespace

// A NUME prefix completed by a label, a TEXT command of offsets and a text, and a command of
// numeric fields draw exactly as the lines they stand for.
TEST_F(SymbolLanguage, RecordsBuiltWithoutALineDrawAsTheLine) {
    // Checked while compiling, which requires the constructor to be usable in constant
    // expressions; symbol code can then hold ready-made commands instead of reading text at run
    // time.
    static_assert(symbol::Command("LINE,+010,-020,+030,+005").f[1] == -20);
    static_assert(symbol::Command("NUME,+005,+000,13").label == 13);
    doc.m_bShowConnections = 1;
    // Draws the line through the view first and keeps its records and its point, then draws the
    // record with the same scale and origin. The globals are preset before both runs, so the
    // second cannot pass on the values of the first.
    auto same = [&](const symbol::Command& record, std::string_view line, const std::string& what) {
        dc.Clear();
        g_nPinX = g_nPinY = g_nPinModelX = g_nPinModelY = kUnset;
        view.DrawSymbolCommand(dc, line, 0.6, 31, 47);
        const auto expected = FullLinesOf(dc);
        const int pins[4] = {g_nPinX, g_nPinY, g_nPinModelX, g_nPinModelY};
        dc.Clear();
        g_nPinX = g_nPinY = g_nPinModelX = g_nPinModelY = kUnset;
        symbol::Draw(view, dc, record, 0.6, 31, 47);
        EXPECT_EQ(FullLinesOf(dc), expected) << what;
        EXPECT_EQ((std::vector<int>{g_nPinX, g_nPinY, g_nPinModelX, g_nPinModelY}),
                  (std::vector<int>(pins, pins + 4)))
            << what;
    };
    const symbol::Command prefix("NUME,+005,-045,");
    // The literal is split after \0 because "\02" would be read as a single octal escape. The
    // length 3 keeps the NUL inside the label, which must then end after the 1.
    const std::string labels[] = {"", " ", "7", "13", "L1 ", "PE  ", "12345", std::string("1\0" "2", 3), "-X"};
    for (int type : {7000, int{CT_SUPPLY_L}}) {
        for (int o : {0, 5, 6}) {
            Place(type, o, 12, -7);
            for (const std::string& label : labels) {
                symbol::Command c;
                // Fills c from the prefix and reports whether that worked; an assertion stops the
                // test so that an unfilled record is not drawn.
                ASSERT_TRUE(prefix.WithLabel(label, c));
                // Counts the characters to put into the comparison line: at most four, one more
                // than a label shows, and none from a NUL on. "12345" is thus compared with a line
                // ending in 1234.
                size_t n = 0;
                while (n < 4 && n < label.size() && label[n] != '\0') ++n;
                same(c, "NUME,+005,-045," + label.substr(0, n), "label '" + label + "' type " + std::to_string(type));
            }
        }
    }
    for (const char* text : {"", "-F1", "-KM123", "ABCDE", "+1234", " 12"}) {
        for (char align : {'0', '2', '3'}) {
            Place(7000, 4);
            std::string padded(text);
            // Cut to five before padding; a longer text would push the alignment digit out of its
            // column, and the unsigned subtraction in the next line would wrap round.
            if (padded.size() > 5) padded.resize(5);
            // Short texts are filled with blanks on the left, so "-F1" becomes "  -F1".
            padded.insert(0, 5 - padded.size(), ' ');
            const std::string line = std::string("TEXT,-020,+022,") + padded + "," + align;
            EXPECT_TRUE(symbol::TextCommandOf("-020", "+022", align, text) == symbol::Command(line)) << line;
            same(symbol::TextCommandOf("-020", "+022", align, text), line, text);
        }
    }
    // A field has a sign and three digits, so -1200 and 1200 are limited to -999 and 999. A record
    // must not hold a value that no line could express.
    same(symbol::MakeCommand(symbol::Verb::Line, {3, -1200, 45, 1200}), "LINE,+003,-999,+045,+999", "clamped fields");
}

// On a context that draws nothing a NUME command publishes the same point, and sets the same
// pen width, as on one that draws.
TEST_F(SymbolLanguage, ContextThatDrawsNothingPublishesTheSamePoint) {
    NullDC nothing;
    for (int printing : {0, 1}) {
        for (int type : {7000, int{CT_SUPPLY_L1_L2_L3}, 7503}) {
            for (int o = 0; o < 8; ++o) {
                Place(type, o, 40, 25);
                view.m_bPrinting = printing;
                view.m_bSimulating = 1;
                view.DrawSymbolCommand(dc, "NUME,-008,+035,L2 ", 0.7, 28, 17);
                const std::vector<int> drawn{g_nPinX, g_nPinY, g_nPinModelX, g_nPinModelY, view.m_nPenWidth};
                // Cleared between the two runs, point and pen width alike, since otherwise values
                // left by the drawing run would hide a shortcut that skips too much.
                g_nPinX = g_nPinY = g_nPinModelX = g_nPinModelY = kUnset;
                view.m_nPenWidth = kUnset;
                view.DrawSymbolCommand(nothing, "NUME,-008,+035,L2 ", 0.7, 28, 17);
                EXPECT_EQ((std::vector<int>{g_nPinX, g_nPinY, g_nPinModelX, g_nPinModelY, view.m_nPenWidth}), drawn)
                    << "type " << type << " o " << o;
            }
        }
    }
    view.m_bSimulating = 0;
    view.m_bPrinting = 0;
}

// A text fitted again under another measure gets that measure's fit, not the last answer of the
// one before; each measure's fit is what it gives fitted afresh (after another text).
TEST(FitText, EachMeasureGetsItsOwnFit) {
    // Builds a measure that ignores the font and gives each character the same width. "10:30" has
    // five characters, so it measures 5, 45 or 5000 against the width of 40 asked for: well
    // inside, just over, and far over.
    auto perChar = [](int cx) {
        return [cx](const CFontSpec&, std::string_view t) { return TextSize{cx * static_cast<int>(t.size()), 10}; };
    };
    const std::vector<std::pair<const char*, TextMeasure>> measures = {
        {"narrow", perChar(1)}, {"estimate", nullptr}, {"wide", perChar(1000)}, {"narrow again", perChar(1)},
        {"a little wide", perChar(9)}, {"estimate again", nullptr},
    };
    const double s = 1.25;
    const int width = 40;
    // The second round starts with the first measure straight after the last one, which adds the
    // one change of measure a single pass would miss.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, measure] : measures) {
            services::SetTextMeasure(measure);
            // The call just before this one, under the previous measure, had the same text, scale
            // and width. Only the measure differs, so an answer remembered without regard to it
            // would be returned here.
            const symbol::TextFit got = symbol::FitText("10:30", s, width);
            // A different text pushes out a remembered last answer, so the next fit has to be
            // worked out anew.
            symbol::FitText("another text", s, width);
            const symbol::TextFit afresh = symbol::FitText("10:30", s, width);
            EXPECT_EQ(got.height, afresh.height) << name;
            EXPECT_EQ(got.charWidth, afresh.charWidth) << name;
        }
    }
    // The measures fit differently, so that a fit kept from another measure shows.
    services::SetTextMeasure(perChar(1));
    const symbol::TextFit narrow = symbol::FitText("10:30", s, width);
    services::SetTextMeasure(perChar(1000));
    const symbol::TextFit wide = symbol::FitText("10:30", s, width);
    EXPECT_NE(narrow.charWidth, wide.charWidth);
    // The measure is shared by the whole program, so it is put back to the built-in estimate for
    // the tests that run afterwards.
    services::SetTextMeasure(nullptr);
}

}  // namespace
}  // namespace zvt_engine_symbol_language_test
