/*
 * Drives the view's zoom, grid, rotate and mirror commands against a headless window and checks
 * the fields they leave behind. Each fixture test puts values into the document, window or view,
 * calls a command handler and reads the three objects back. The document holds the current zoom
 * and one saved zoom with its scroll position, the window holds the live scroll position and sheet
 * size, and the view holds the elements and the armed modes. The orientation arithmetic is checked
 * apart from them, against a point map written out here.
 */
#include <gtest/gtest.h>

#include <array>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"

namespace zvt_editing_zoom_test {
namespace {

namespace {

constexpr int kRotateLeft = 32904, kRotateRight = 32905, kMirrorHorizontal = 32907, kMirrorVertical = 32908;

class Zoom : public ::testing::Test {
protected:
    // The view needs its document and window before a handler runs. The globals outlive a test, so
    // they are cleared here to keep one test's tool, pick or invalidation from showing up in the
    // next.
    void SetUp() override {
        view_.SetDocument(&doc_);
        view_.SetWindow(&window_);
        g_nCurrentTool = 0;
        g_bComponentPicked = 0;
        g_bViewInvalidated = 0;
    }
    void TearDown() override {
        g_nCurrentTool = 0;
        g_bComponentPicked = 0;
    }
    // Replaces the callable that gives the view its window rectangle. The lambda copies w and h,
    // so it stays valid after this returns, and window_ itself keeps its 800 x 600.
    void WindowRect(int w, int h) {
        view_.m_fnWindowRect = [w, h] { return CRect{0, 0, w, h}; };
    }

    // The view is declared last and so destroyed first, while the document and window whose
    // addresses it was given still exist.
    CZentorvikDoc doc_;
    HeadlessWindow window_{CRect{0, 0, 800, 600}};
    CZentorvikView view_;
};

// The point map of an orientation (x, y) -> drawn offset, as the drawing language applies it.
std::array<int, 2> MapPoint(int o, int x, int y) {
    // Codes 0 to 3 are successive quarter turns (x, y) -> (-y, x), and 4 to 7 are the same turns
    // applied after negating x. The point (2, 3) becomes (-3, 2) under 1 and (-3, -2) under 5. Any
    // other code falls into the map of 7, so callers check the range first.
    switch (o) {
    case 0: return {x, y};
    case 1: return {-y, x};
    case 2: return {-x, -y};
    case 3: return {y, -x};
    case 4: return {-x, y};
    case 5: return {-y, -x};
    case 6: return {x, -y};
    default: return {y, x};
    }
}

}  // namespace

TEST_F(Zoom, ZoomInAndOutKeepWholeZoomsWithinTheirLimitsAndStoreTheTruncatedZoom) {
    // A step truncates the old zoom and then adds or subtracts 1, within 1 to 20: 2.7 goes in to 3
    // and out to 1. The saved zoom is the truncated old one, so 0.7 is stored as 0.
    struct Case {
        double from;
        bool in;
        double zoom;
        double saved;
    } cases[] = {
        {2, true, 3, 2}, {20, true, 20, 20}, {2.7, true, 3, 2}, {0.7, true, 1, 0},
        {2, false, 1, 2}, {1, false, 1, 1}, {2.7, false, 1, 2}, {5, false, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        window_.ScrollToPosition({30, 40});
        doc_.m_dZoom = c.from;
        c.in ? view_.OnViewZoomIn() : view_.OnViewZoomOut();
        EXPECT_EQ(doc_.m_dZoom, c.zoom);
        EXPECT_EQ(doc_.m_dSavedZoom, c.saved);
        EXPECT_EQ(doc_.m_nSavedScrollX, 30);
        EXPECT_EQ(doc_.m_nSavedScrollY, 40);
        EXPECT_EQ(g_bViewInvalidated, 1);
        // Format 1 is 337 x 237 model units.
        EXPECT_EQ(window_.ScrollWidth(), static_cast<int>(337 * c.zoom));
        EXPECT_EQ(window_.ScrollHeight(), static_cast<int>(237 * c.zoom));
    }
    // Zooming changes document fields but does not count as an edit.
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(Zoom, ZoomPreviousAlternatesBetweenTwoStatesAndNeverTakesAZoomOutOfRange) {
    doc_.m_dZoom = 2;
    window_.ScrollToPosition({10, 20});
    view_.OnViewZoomIn();
    window_.ScrollToPosition({100, 200});
    // Going back swaps the current and saved states rather than just restoring one. Here 2 at (10,
    // 20) returns while 3 at (100, 200) is saved, which is why the second call leads forward
    // again.
    view_.OnViewZoomPrevious();
    EXPECT_EQ(doc_.m_dZoom, 2);
    EXPECT_EQ(window_.GetScrollPosition(), (CPoint{10, 20}));
    view_.OnViewZoomPrevious();
    EXPECT_EQ(doc_.m_dZoom, 3);
    EXPECT_EQ(window_.GetScrollPosition(), (CPoint{100, 200}));

    // Zoom in from 0.7 stores 0 as the previous zoom; going back gives the smallest zoom.
    doc_.m_dZoom = 0.7;
    view_.OnViewZoomIn();
    view_.OnViewZoomPrevious();
    EXPECT_EQ(doc_.m_dZoom, 0.4);
    EXPECT_EQ(doc_.m_dSavedZoom, 1);
}

TEST_F(Zoom, ZoomNormalSetsTwoAndKeepsTheScrollPosition) {
    doc_.m_dZoom = 7;
    window_.ScrollToPosition({70, 80});
    view_.OnViewZoomNormal();
    EXPECT_EQ(doc_.m_dZoom, 2);
    EXPECT_EQ(doc_.m_dSavedZoom, 7);
    EXPECT_EQ(window_.GetScrollPosition(), (CPoint{70, 80}));
    EXPECT_EQ(window_.ScrollWidth(), 674);
}

TEST_F(Zoom, ZoomAllTakesTheLargestZoomAtWhichTheSheetFitsTheWindowRectangle) {
    // The zoom is tried downward from 10. Format 1 in 800 x 600 fails at 3, being 1011 wide, and
    // fits at 2 with 674 x 474. Format 4 in 1000 x 1000 fits at 3 with a height of 999. Scroll
    // sizes drop the fraction, so 337 * 0.4 = 134.8 gives 134.
    struct Case {
        int format, w, h;
        double zoom;
        int scrollW, scrollH;
    } cases[] = {
        {1, 5000, 5000, 10, 3370, 2370},   // fits at 10
        {1, 800, 600, 2, 674, 474},        // 337 x 237 steps of 1
        {1, 300, 300, 0.4, 134, 94},       // not even at 1: 0.4, itself untested
        {2, 1000, 800, 2, 952, 674},       // A3 fits 476 x 337 and scrolls it
        {4, 1000, 1000, 3, 702, 999},      // custom 210 x 297 -> 234 x 333
        {0, 93, 134, 0.4, 94, 134},        // just too small for the last 0.1 step
    };
    for (const Case& c : cases) {
        // Several cases share a format, so the width is added to tell them apart: format 1 at
        // width 300 shows as 10300.
        SCOPED_TRACE(c.format * 10000 + c.w);
        doc_.m_nPageFormat = c.format;
        // No case expects 5, so a command that left the zoom alone would fail.
        doc_.m_dZoom = 5;
        window_.ScrollToPosition({11, 12});
        WindowRect(c.w, c.h);
        view_.OnViewZoomAll();
        EXPECT_EQ(doc_.m_dZoom, c.zoom);
        EXPECT_EQ(doc_.m_dSavedZoom, 5);
        EXPECT_EQ(doc_.m_nSavedScrollX, 11);
        EXPECT_EQ(window_.GetScrollPosition(), (CPoint{0, 0}));
        EXPECT_EQ(window_.ScrollWidth(), c.scrollW);
        EXPECT_EQ(window_.ScrollHeight(), c.scrollH);
    }

    // Format 0 steps by 0.1 in double precision; the last value tested is 0.4000000000000188.
    doc_.m_nPageFormat = 0;
    // At about 0.4 the sheet measures 94.8 x 134.8 and still counts as fitting 94 x 134, so the
    // fractions are dropped before the comparison. One unit less in width, as in the last case
    // above, misses this step.
    WindowRect(94, 134);
    view_.OnViewZoomAll();
    EXPECT_GT(doc_.m_dZoom, 0.4);
    EXPECT_NEAR(doc_.m_dZoom, 0.4, 1e-12);
    // The height decides here: 337 * 2.3 is 775, while 2.4 would need 808 of the 800.
    WindowRect(600, 800);
    view_.OnViewZoomAll();
    EXPECT_NEAR(doc_.m_dZoom, 2.3, 1e-9);

    // The next zoom command scrolls the A3 sheet as 470 x 334 again.
    doc_.m_nPageFormat = 2;
    WindowRect(1000, 800);
    view_.OnViewZoomAll();
    // The zoom is 2 before and after this call, so the change from 952 x 674 to 940 x 668 comes
    // from the sheet size alone.
    view_.OnViewZoomNormal();
    EXPECT_EQ(window_.ScrollWidth(), 940);
    EXPECT_EQ(window_.ScrollHeight(), 668);
}

TEST_F(Zoom, ApplySheetScrollSizesByFormat) {
    struct Case {
        int format;
        double zoom;
        int w, h;
    } cases[] = {
        {0, 2, 474, 674}, {1, 3, 1011, 711}, {2, 1, 470, 334}, {3, 2.5, 1175, 835}, {4, 1, 234, 333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        doc_.m_nPageFormat = c.format;
        doc_.m_dZoom = c.zoom;
        view_.ApplySheetScrollSizes();
        EXPECT_EQ(window_.ScrollWidth(), c.w);
        EXPECT_EQ(window_.ScrollHeight(), c.h);
    }
    doc_.m_nPageFormat = 9;  // unknown: unchanged
    view_.ApplySheetScrollSizes();
    // 234 is the width left by the last case, format 4 at zoom 1.
    EXPECT_EQ(window_.ScrollWidth(), 234);
}

TEST_F(Zoom, ZoomWindowArmsTheRectangleAndItsEndSortsTheCorners) {
    g_nCurrentTool = 1000;
    doc_.m_dZoom = 2;
    // A nonzero orientation and tool make the resets below visible.
    view_.m_nToolOrientation = 3;
    view_.OnViewZoomWindow();
    EXPECT_EQ(view_.m_bZoomWindow, 1);
    EXPECT_EQ(g_nCurrentTool, 0);
    EXPECT_EQ(doc_.m_dSavedZoom, 2);
    EXPECT_EQ(view_.m_nToolOrientation, 0);

    // The expected zoom is the old one times the smaller of the two ratios of window to rectangle,
    // capped at 20. For the first case these are 800 / 100 = 8 and 600 / 50 = 12, so 2 becomes 16.
    // In the last case 800 / 900 is below 1 and the zoom is kept.
    struct Case {
        double zoom;
        CPoint a, b;
        double expected;
    } cases[] = {
        {2, {100, 100}, {200, 150}, 16},  // 800 / 100
        {3, {100, 100}, {200, 150}, 20},  // 24 capped
        {1, {100, 100}, {150, 200}, 6},   // 600 / 100
        {2, {200, 150}, {100, 100}, 16},  // dragged up and to the left
        {2, {200, 100}, {100, 150}, 16},
        {2, {0, 0}, {900, 100}, 2},       // wider than the window: the zoom stays
    };
    WindowRect(800, 600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        doc_.m_dZoom = c.zoom;
        // With no scrolling, a window point divided by the zoom is directly a sheet point.
        window_.ScrollToPosition({0, 0});
        view_.m_bZoomWindow = 1;
        view_.m_bZoomDragging = 1;
        EXPECT_TRUE(view_.ZoomToWindowRect(c.a, c.b));
        EXPECT_EQ(doc_.m_dZoom, c.expected);
        const int left = std::min(c.a.x, c.b.x), top = std::min(c.a.y, c.b.y);
        // The upper left corner is taken back to whole model units at the old zoom and then scaled
        // by the new one. In the second case 100 / 3 gives 33, and 33 * 20 scrolls to 660.
        EXPECT_EQ(window_.GetScrollPosition(), (CPoint{static_cast<int>(static_cast<int>(left / c.zoom) * c.expected),
                                                       static_cast<int>(static_cast<int>(top / c.zoom) * c.expected)}));
        EXPECT_EQ(view_.m_bZoomWindow, 0);
        EXPECT_EQ(view_.m_bZoomDragging, 0);
    }
    // A rectangle without width or height is refused, and the mode stays armed with the zoom
    // untouched.
    doc_.m_dZoom = 2;
    view_.m_bZoomWindow = 1;
    EXPECT_FALSE(view_.ZoomToWindowRect({100, 100}, {100, 300}));  // no width
    EXPECT_FALSE(view_.ZoomToWindowRect({100, 100}, {100, 100}));
    EXPECT_EQ(doc_.m_dZoom, 2);
    EXPECT_EQ(view_.m_bZoomWindow, 1);
}

TEST_F(Zoom, GridTogglesWithoutModifyingAndEndsThePickAndSelection) {
    // The starting value is read, not assumed, because the test is about the toggle and not the
    // default.
    const int before = doc_.m_bGrid;
    view_.m_nToolOrientation = 5;
    g_bComponentPicked = 1;
    view_.m_bGroupSelected = 1;
    view_.m_nType[3] = 7000;
    view_.m_bSelected[3] = 1;
    view_.OnViewGrid();
    EXPECT_NE(doc_.m_bGrid, before);
    EXPECT_EQ(view_.m_nToolOrientation, 0);
    EXPECT_EQ(g_bComponentPicked, 0);
    EXPECT_EQ(view_.m_bGroupSelected, 0);
    EXPECT_EQ(view_.m_bSelected[3], 0);
    view_.OnViewGrid();
    EXPECT_EQ(doc_.m_bGrid, before);
    EXPECT_FALSE(doc_.IsModified());
}

// Each command's map is the old point map followed by the map of orientation 3, 1, 6 or 4.
TEST(Orientation, TurnsComposeThePointMaps) {
    const std::pair<int, int> commands[] = {
        {kRotateLeft, 3}, {kRotateRight, 1}, {kMirrorHorizontal, 6}, {kMirrorVertical, 4}};
    for (auto [command, turn] : commands) {
        for (int o = 0; o < 8; ++o) {
            SCOPED_TRACE(command * 10 + o);
            const int n = CZentorvikView::TurnOrientation(command, o);
            // These must stop the test, since MapPoint would quietly treat an outside value as 7.
            ASSERT_GE(n, 0);
            ASSERT_LE(n, 7);
            // The maps are linear, so the two unit points determine them; (2, 3) checks both
            // coordinates together.
            for (auto [x, y] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{2, 3}}) {
                const auto once = MapPoint(o, x, y);
                EXPECT_EQ(MapPoint(n, x, y), MapPoint(turn, once[0], once[1]));
            }
        }
    }
    // Orientation 2 gives (-x, -y), and a right turn of that is (y, -x), the map of 3.
    EXPECT_EQ(CZentorvikView::TurnOrientation(kRotateRight, 2), 3);
    EXPECT_EQ(CZentorvikView::TurnOrientation(kMirrorVertical, 5), 3);
    // Values outside 0..7 (a text's font width) are kept.
    EXPECT_EQ(CZentorvikView::TurnOrientation(kRotateLeft, 12), 12);
    EXPECT_EQ(CZentorvikView::TurnOrientation(kRotateLeft, -1), -1);
}

TEST_F(Zoom, RotateAndMirrorTurnThePickedElementAboutItsPosition) {
    const int p = 4;
    view_.m_nType[p] = 1000;
    view_.m_nX[p] = 100;
    view_.m_nY[p] = 50;
    // The box corners are offsets from the element's position, so a turn changes them and leaves
    // m_nX and m_nY alone.
    view_.m_nBoxX1[p] = -30;
    view_.m_nBoxY1[p] = -10;
    view_.m_nBoxX2[p] = 50;
    view_.m_nBoxY2[p] = 50;
    g_bComponentPicked = 1;
    view_.m_nPicked = p;
    auto box = [&] {
        return std::array<int, 4>{view_.m_nBoxX1[p], view_.m_nBoxY1[p], view_.m_nBoxX2[p], view_.m_nBoxY2[p]};
    };
    const std::array<int, 4> start{-30, -10, 50, 50};

    view_.OnRotateRight();
    EXPECT_EQ(view_.m_nOrientation[p], 1);
    // The corners map to (10, -30) and (-50, 50), and are then sorted again so that the first
    // holds the smaller values.
    EXPECT_EQ(box(), (std::array<int, 4>{-50, -30, 10, 50}));
    EXPECT_EQ(view_.m_nX[p], 100);
    // The highlight is the box moved to the element's position and scaled by 2: x from 50 gives
    // 100, y to 100 gives 200.
    EXPECT_EQ(view_.m_nHiliteX1, (100 - 50) * 2);
    EXPECT_EQ(view_.m_nHiliteY2, (50 + 50) * 2);
    EXPECT_TRUE(doc_.IsModified());
    view_.OnRotateLeft();
    EXPECT_EQ(view_.m_nOrientation[p], 0);
    EXPECT_EQ(box(), start);

    view_.OnMirrorHorizontal();
    EXPECT_EQ(view_.m_nOrientation[p], 6);
    EXPECT_EQ(box(), (std::array<int, 4>{-30, -50, 50, 10}));
    view_.OnMirrorHorizontal();
    EXPECT_EQ(box(), start);
    view_.OnMirrorVertical();
    view_.OnMirrorVertical();
    EXPECT_EQ(box(), start);
    EXPECT_EQ(view_.m_nOrientation[p], 0);
    for (int i = 0; i < 4; ++i) view_.OnRotateLeft();
    EXPECT_EQ(box(), start);
    for (int i = 0; i < 4; ++i) view_.OnRotateRight();
    EXPECT_EQ(box(), start);
    // With an element picked, the orientation for the next element must stay untouched.
    EXPECT_EQ(view_.m_nToolOrientation, 0);

    // An orientation outside 0..7 stays; the box still turns.
    view_.m_nOrientation[p] = 14;
    view_.OnRotateRight();
    EXPECT_EQ(view_.m_nOrientation[p], 14);
    EXPECT_EQ(box(), (std::array<int, 4>{-50, -30, 10, 50}));
}

TEST_F(Zoom, WithNothingPickedTheCommandsTurnTheNextElement) {
    view_.m_nOrientation[0] = 0;
    view_.OnRotateRight();
    EXPECT_EQ(view_.m_nToolOrientation, 1);
    view_.OnMirrorVertical();
    // Orientation 1 gives (-y, x), and negating x turns that into (y, x), the map of 7.
    EXPECT_EQ(view_.m_nToolOrientation, 7);
    EXPECT_EQ(view_.m_nOrientation[0], 0);
    EXPECT_TRUE(window_.EraseRequested());
    EXPECT_TRUE(doc_.IsModified());
}

}  // namespace
}  // namespace zvt_editing_zoom_test
