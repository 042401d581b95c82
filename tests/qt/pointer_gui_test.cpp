// The pointer handlers in the real window: synthetic mouse events on the surface widget place
// a component and draw a wire, with the rubber line drawn on the surface while dragging.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <array>
#include <tuple>

#include "dialogs/grafcet_dialogs.h"
#include "dialog_test_util.h"
#include "editing/property_dispatch.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/surface_widget.h"
#include "platform/services.h"
#include "qt_test_util.h"

namespace zvt_qt_pointer_gui_test {
namespace {

using qttest::SpinUntil;

namespace {

class PointerGuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_nCurrentTool = 0;
        g_bComponentPicked = 0;
        g_nSelectedCount = 0;
        g_bSplashShown = 1;  // no splash request from the first paint
        msgbox::SetBackend(&boxes);
        doc.m_bGrid = 0;
        doc.m_nTitleBlock = 0;
        doc.m_bFrameOutline = 0;
        doc.m_bFrameRefs = 0;
        view.SetDocument(&doc);
        view.SetWindow(&widget);
        view.m_pStatusBar = &bar;
        widget.SetClient(&view);
        widget.resize(420, 320);
        widget.show();
        ASSERT_TRUE(SpinUntil([&] { return !widget.PaintPending(); }));
    }
    void TearDown() override {
        widget.SetClient(nullptr);
        view.SetWindow(nullptr);
        g_nCurrentTool = 0;
        msgbox::SetBackend(nullptr);
    }

    void Mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(p), widget.viewport()->mapToGlobal(QPointF(p)), button, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(widget.viewport(), &e);
    }
    void MoveTo(QPoint p, Qt::MouseButtons held = Qt::NoButton) {
        Mouse(QEvent::MouseMove, p, Qt::NoButton, held);
    }
    void Down(QPoint p) { Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void Up(QPoint p) { Mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    COLORREF At(int x, int y) const { return QtDC::FromQRgb(widget.Surface().pixel(x, y)); }
    std::pair<double, double> DragZoomWindow(QPoint press, QPoint via, QPoint to);

    CZentorvikDoc doc;
    CZentorvikView view;
    SurfaceWidget widget;
    MemoryStatusBar bar;
    RecordingMessageBox boxes;
};

TEST_F(PointerGuiTest, PlaceAComponentAndDrawAWireWithTheMouse) {
    // A motor where the pointer is (zoom 2: model = device / 2).
    g_nCurrentTool = 1000;
    MoveTo({98, 121});  // snaps to (96, 120)
    EXPECT_EQ(bar.GetPaneText(0), "X=160, Y=200 (0) 2");
    Down({98, 121});
    Up({98, 121});
    ASSERT_EQ(view.m_nCount, 1);
    EXPECT_EQ(view.m_nType[0], 1000);
    EXPECT_EQ(view.m_nX[0], 48);
    EXPECT_EQ(view.m_nY[0], 60);
    EXPECT_EQ(view.m_strName[0], "-M");
    EXPECT_TRUE(doc.IsModified());

    // A wire: while the button is held the rubber line is drawn on the surface in
    // exclusive-or; the release places the wire.
    g_nCurrentTool = CT_WIRE;
    MoveTo({60, 240});
    ASSERT_TRUE(SpinUntil([&] { return !widget.PaintPending(); }));
    Down({60, 240});
    EXPECT_EQ(At(120, 240), RGB(255, 255, 255));
    MoveTo({180, 243}, Qt::LeftButton);  // constrained to the horizontal
    EXPECT_EQ(At(120, 240), RGB(128, 0, 0));
    Up({180, 243});
    ASSERT_EQ(view.m_nCount, 2);
    EXPECT_EQ(view.m_nType[1], CT_WIRE);
    EXPECT_EQ(view.m_nX[1], 30);
    EXPECT_EQ(view.m_nY[1], 120);
    EXPECT_EQ(view.m_nX2[1], 90);
    EXPECT_EQ(view.m_nY2[1], 120);

    // Undo takes the wire back, redo restores it.
    view.OnEditUndo();
    EXPECT_EQ(view.m_nCount, 1);
    view.OnEditRedo();
    EXPECT_EQ(view.m_nCount, 2);
    EXPECT_EQ(view.m_bDeleted[1], 0);

    // The right button ends the tool.
    Mouse(QEvent::MouseButtonPress, {200, 200}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(g_nCurrentTool, 0);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Drags a zoom window from press through via to to and answers how much of the top and left
// edges of the dotted rectangle (near the pointer positions, which snap to the grid) are on
// the surface after the paints of each step.
std::pair<double, double> PointerGuiTest::DragZoomWindow(QPoint press, QPoint via, QPoint to) {
    view.OnViewZoomWindow();
    MoveTo(press);
    Down(press);
    for (QPoint p : {via, to}) {
        MoveTo(p, Qt::LeftButton);
        EXPECT_TRUE(SpinUntil([&] { return !widget.PaintPending(); }));
    }
    const QRect band = QRect(press, to).normalized();
    int top = 0, left = 0;
    for (int d = -6; d <= 6; ++d) {
        int t = 0, l = 0;
        for (int x = band.left() + 10; x < band.right() - 10; ++x) t += At(x, band.top() + d) == RGB(0, 0, 0);
        for (int y = band.top() + 10; y < band.bottom() - 10; ++y) l += At(band.left() + d, y) == RGB(0, 0, 0);
        top = std::max(top, t);
        left = std::max(left, l);
    }
    Up(to);
    return {double(top) / (band.width() - 20), double(left) / (band.height() - 20)};
}

using ZoomDrag = std::tuple<bool, std::array<QPoint, 3>>;  // zoomed in first; press, via, release
class ZoomWindowGuiTest : public PointerGuiTest, public ::testing::WithParamInterface<ZoomDrag> {};

TEST_P(ZoomWindowGuiTest, RectangleShowsWhicheverWayItIsDraggedAndTheReleaseZooms) {
    const auto [zoomIn, points] = GetParam();
    if (zoomIn) view.OnViewZoomIn();
    const double zoom = doc.m_dZoom;
    doc.m_bGrid = 1;
    doc.m_nTitleBlock = 1;
    doc.m_bFrameOutline = 1;
    widget.Invalidate(true);
    ASSERT_TRUE(SpinUntil([&] { return !widget.PaintPending(); }));
    const auto [press, via, to] = points;
    const auto [top, left] = DragZoomWindow(press, via, to);
    EXPECT_GT(top, 0.3);  // dotted: half the pixels
    EXPECT_GT(left, 0.3);
    EXPECT_GT(doc.m_dZoom, zoom);
}

INSTANTIATE_TEST_SUITE_P(Directions, ZoomWindowGuiTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(std::array<QPoint, 3>{{{100, 110}, {200, 160}, {300, 250}}},
                                                              std::array<QPoint, 3>{{{300, 250}, {200, 160}, {100, 110}}},
                                                              std::array<QPoint, 3>{{{300, 110}, {200, 160}, {100, 250}}},
                                                              std::array<QPoint, 3>{{{100, 250}, {200, 160}, {300, 110}}},
                                                              std::array<QPoint, 3>{{{300, 250}, {320, 260}, {100, 110}}})));

// The AND convergence tool drawn with the mouse puts its transition's mark in the box of the
// step beside it; a double click on the mark opens the transition's own dialog, and the
// receptivity typed there is the transition's.
TEST_F(PointerGuiTest, DoubleClickOnTheMarkSetsTheTransitionsReceptivity) {
    InstallGrafcetDialogs();
    g_nCurrentTool = CT_GRAFCET_AND_CONVERGENCE;
    g_nToolVariant = 0;
    MoveTo({120, 120});
    Down({120, 120});
    MoveTo({192, 120}, Qt::LeftButton);
    Up({192, 120});
    g_nCurrentTool = 0;
    ASSERT_EQ(view.m_nCount, 4);
    ASSERT_EQ(view.m_nType[1], CT_GRAFCET_TRANSITION);
    const QPoint mark{view.m_nX[1] * 2, view.m_nY[1] * 2 + 6};
    qttest::RunWithDialog<CTRANSICION_GRAFCET>(
        [&] {
            MoveTo(mark);
            Down(mark);
            Up(mark);
            Mouse(QEvent::MouseButtonDblClick, mark, Qt::LeftButton, Qt::LeftButton);
            Up(mark);
            return true;
        },
        [](QDialog* d) {
            qttest::Type(qttest::Field(d, 1115), QStringLiteral("S1"));
            qttest::Button(d, 1)->click();
        });
    ClearPropertyDialogHooks();
    EXPECT_EQ(view.m_strContent[1], "S1");
    for (int i : {2, 3}) EXPECT_EQ(view.m_strContent[i], "") << i;
    EXPECT_EQ(view.m_nPicked, 1);
}

TEST_F(PointerGuiTest, CtrlWheelZoomsTheView) {
    QWheelEvent e(QPointF(50, 50), widget.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                  Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget.viewport(), &e);
    EXPECT_EQ(doc.m_dZoom, 3.0);
}

}  // namespace

}  // namespace
}  // namespace zvt_qt_pointer_gui_test
