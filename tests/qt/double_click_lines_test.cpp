// Where the double click reaches a line, against what the view's paint lights on a surface:
// every grid cell about each line of a table is tried, and the line is reached there exactly
// where its paint lit a pixel of the cell.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "editing/pick.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/qt/qt_dc.h"
#include "platform/saturate.h"
#include "qt_test_util.h"

namespace zvt_qt_double_click_lines_test {
namespace {

namespace {

struct Line {
    const char* name;
    int type, x, y, x2, y2;
    int corners = 1;   // a drawing line's m_nNet1: which diagonal, from which end
    int lineSize = 0;  // the pen is one pixel wider
};

// Drawing lines at 45 degrees falling and rising, level, upright, shallow and steep, each drawn
// from either end; short ones whose ends share cells; wider pens; and the other lines the
// double click reaches: wires, a hose, a GRAFCET link and a bar.
const Line kLines[] = {
    {"45 falling", CT_LINE, 27, 36, 51, 60, 1},       {"45 falling back", CT_LINE, 27, 36, 51, 60, 3},
    {"45 rising", CT_LINE, 27, 36, 51, 60, 2},        {"45 rising back", CT_LINE, 27, 36, 51, 60, 4},
    {"level", CT_LINE, 20, 40, 71, 40, 1},            {"level back", CT_LINE, 20, 40, 71, 40, 3},
    {"upright", CT_LINE, 40, 19, 40, 70, 1},          {"upright back", CT_LINE, 40, 19, 40, 70, 3},
    {"shallow", CT_LINE, 20, 31, 76, 47, 1},          {"shallow rising back", CT_LINE, 20, 31, 76, 47, 4},
    {"steep", CT_LINE, 31, 20, 44, 76, 3},            {"steep rising", CT_LINE, 31, 20, 44, 76, 2},
    {"short", CT_LINE, 40, 40, 43, 41, 1},            {"short back", CT_LINE, 40, 40, 41, 43, 3},
    {"45 falling, wide", CT_LINE, 27, 36, 51, 60, 1, 1}, {"shallow, wider", CT_LINE, 20, 31, 76, 47, 2, 2},
    {"wire", CT_WIRE, 30, 60, 90, 60},                {"slanted wire", CT_WIRE, 30, 30, 66, 57},
    {"hose", CT_HOSE, 30, 30, 66, 57},                {"link", CT_GRAFCET_LINK, 45, 20, 45, 80},
    {"bar", CT_GRAFCET_AND_BAR, 30, 45, 75, 45},
};

class DoubleClickLines : public ::testing::Test {
protected:
    void SetUp() override {
        g_bComponentPicked = 0;
        doc.m_bGrid = 0;
        doc.m_nTitleBlock = 0;
        doc.m_bFrameOutline = 0;
        doc.m_bFrameRefs = 0;
        doc.m_bShowWireNumbers = 0;
        view.SetDocument(&doc);
    }

    // What the view's paint draws at the zoom.
    QImage Painted() {
        QImage im = qttest::WhiteImage(kSide, kSide);
        QtDC dc(im);
        view.OnDraw(dc);
        return im;
    }

    static constexpr int kSide = 280;
    CZentorvikDoc doc;
    CZentorvikView view;
};

// Every cell of the grid at whole zooms and one with a fraction, and every pixel with the snap
// off: a line drawn one pixel wide is reached in a cell exactly where its paint lit a pixel of
// it (not where it only grazes the cell's corner, nor past its last pixel); a wider one, and a
// bar's double line, only where its paint lit one.
TEST_F(DoubleClickLines, ALineIsReachedExactlyWhereItLightsAPixelOfTheCell) {
    struct Zoom {
        double z;
        int snap;
    };
    for (const Zoom zoom : {Zoom{2, 1}, Zoom{1, 1}, Zoom{3, 1}, Zoom{1.7, 1}, Zoom{2, 0}}) {
        doc.m_dZoom = zoom.z;
        view.m_bSnap = zoom.snap;
        view.ClearSlotTable();
        const QImage blank = Painted();
        for (const Line& line : kLines) {
            SCOPED_TRACE(std::string(line.name) + " at zoom " + std::to_string(zoom.z) + (zoom.snap ? "" : " unsnapped"));
            // With the snap off the pointer reaches a bar on the line between its two.
            if (IsGrafcetBar(line.type) && !zoom.snap) continue;
            view.ClearSlotTable();
            const int i = view.AppendSlot();
            view.m_nType[i] = line.type;
            view.m_nX[i] = line.x, view.m_nY[i] = line.y, view.m_nX2[i] = line.x2, view.m_nY2[i] = line.y2;
            view.m_nNet1[i] = line.corners;
            view.m_nLineSize[i] = line.lineSize;
            const QImage drawn = Painted();
            ASSERT_NE(drawn, blank);
            const int step = zoom.snap ? ScaleTrunc(3.0, zoom.z) : 1;
            // A bar is reached along the middle of its double line, the others wherever they light.
            const bool exact = line.lineSize == 0 && line.type != CT_HOSE && !IsGrafcetBar(line.type);
            int reached = 0, mismatched = 0;
            for (int cy = 0; cy + step <= kSide; cy += step)
                for (int cx = 0; cx + step <= kSide; cx += step) {
                    bool lit = false;
                    for (int y = cy; y < cy + step; ++y)
                        for (int x = cx; x < cx + step; ++x) lit = lit || drawn.pixel(x, y) != blank.pixel(x, y);
                    // The pointer anywhere in the cell: its far corner.
                    const bool hit = ElementDrawnAt(view, CPoint{cx + step - 1, cy + step - 1}, zoom.z) == i;
                    reached += hit ? 1 : 0;
                    const bool wrong = exact ? hit != lit : hit && !lit;
                    if (wrong && ++mismatched <= 5)
                        ADD_FAILURE() << "cell at " << cx << "," << cy << (lit ? " lit, not reached" : " reached, not lit");
                }
            EXPECT_GT(reached, 0);
        }
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_qt_double_click_lines_test
