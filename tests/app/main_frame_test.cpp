#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>

#include "../qt/qt_test_util.h"
#include "app/app.h"
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/qt/qt_status_bar.h"
#include "platform/qt/surface_widget.h"
#include "platform/services.h"

namespace zvt_app_main_frame_test {
namespace {

TEST(MainFrame, StartsWithOneEmptyDocumentAndTheStartTextsInTheStatusBar) {
    {
        g_bSplashShown = 1;  // the splash has its own test
        CZentorvikApp app;
        ASSERT_TRUE(app.InitInstance());
        CMainFrame* frame = app.MainFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        // The main window adds the active document's title to its own.
        EXPECT_EQ(frame->windowTitle(), QString("Zentorvik - Zentor1"));

        // The three panes, as the view wrote them and as the user reads them.
        StatusBar* bar = frame->GetStatusBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetPaneText(0), "Zentorvik");
        EXPECT_EQ(bar->GetPaneText(1), "Edici\xF3n");
        EXPECT_EQ(bar->GetPaneText(2), "Stop");
        QtStatusBar* widget = frame->StatusBarWidget();
        EXPECT_EQ(widget->Pane(1)->text(), QString::fromUtf8("Edici\u00F3n"));
        EXPECT_TRUE(widget->Pane(2)->isVisible());

        // One document window whose surface hosts the view of its document.
        ASSERT_EQ(frame->MdiArea()->subWindowList().size(), 1);
        CChildFrame* child = frame->ActiveChild();
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->windowTitle(), QString("Zentor1"));
        CZentorvikView& view = child->View();
        EXPECT_EQ(view.GetDocument(), &child->Document());
        EXPECT_EQ(view.Window(), static_cast<WindowHost*>(child->Surface()));
        EXPECT_EQ(view.m_pMainFrame, static_cast<FrameHost*>(frame));
        EXPECT_EQ(view.m_pStatusBar, bar);
        EXPECT_EQ(child->Surface()->Client(), &view);

        // The document window has been painted on a surface of its size.
        ASSERT_TRUE(qttest::SpinUntil([&] { return !child->Surface()->PaintPending(); }));
        CRect client = child->Surface()->GetClientRect();
        EXPECT_GT(client.Width(), 200);
        EXPECT_EQ(child->Surface()->Surface().size(), QSize(client.Width(), client.Height()));
    }
    msgbox::SetBackend(nullptr);
    services::SetProfile(nullptr);
    services::SetClipboard(nullptr);
    services::SetBeep(nullptr);
}

TEST(MainFrame, NewDocumentWindowsCascadeInsideTheAreaAndWrapToTheTopLeft) {
    {
        g_bSplashShown = 1;
        CZentorvikApp app;
        ASSERT_TRUE(app.InitInstance());
        CMainFrame* frame = app.MainFrame();
        QWidget* viewport = frame->MdiArea()->viewport();
        // A large work area, a smaller one, and one so small that every window fills it.
        for (const QSize& frameSize : {QSize(1000, 760), QSize(560, 440), QSize(400, 320)}) {
            frame->resize(frameSize);
            qttest::SpinUntilIdle();
            const QRect area = viewport->rect();
            QRect previous;
            int wraps = 0;
            for (int k = 0; k < 14; ++k) {
                const QRect r = frame->NewDocument()->geometry();
                SCOPED_TRACE(testing::Message() << "area " << area.width() << "x" << area.height() << ", window " << k);
                // Inside the area, title bar and buttons included.
                EXPECT_TRUE(area.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
                if (area.width() > 320 && area.height() > 240) {
                    EXPECT_EQ(r.size(), QSize(area.width() * 3 / 4, area.height() * 3 / 4));
                }
                if (!previous.isNull()) {
                    const QPoint step = r.topLeft() - previous.topLeft();
                    if (r.topLeft() == QPoint(0, 0)) {
                        ++wraps;
                    } else {
                        // One title bar lower and further right.
                        EXPECT_EQ(step.x(), step.y());
                        EXPECT_GE(step.x(), 16);
                        EXPECT_LE(step.x(), 40);
                    }
                }
                previous = r;
            }
            EXPECT_GE(wraps, 1);
        }
    }
    qttest::ForgetAppServices();
}

}  // namespace
}  // namespace zvt_app_main_frame_test
