// The pick box of a text element, measured with the installed fonts, covers the text as the
// paint draws it.
#include <gtest/gtest.h>

#include "engine/text_element.h"
#include "model/doc.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_services.h"
#include "qt_test_util.h"

namespace zvt_qt_text_extent_test {
namespace {

TEST(TextExtent, BoxCoversTheDrawnTextForSmallAndLargeFonts) {
    platform::InstallQtServices();
    struct Case {
        int height;  // stored font height (0: the default font)
        double zoom;
        const char* face;
    } cases[] = {{-8, 1, "Arial"}, {-8, 4, "Arial"}, {-12, 2, "Times New Roman"}, {0, 3, ""}, {-60, 5, "Arial"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        CZentorvikDoc doc;
        CZentorvikView v;
        v.SetDocument(&doc);
        v.m_nType[0] = CT_TEXT;
        v.m_nX[0] = 10;
        v.m_nY[0] = 10;
        v.m_nNet1[0] = c.height;
        v.m_bShowFunction[0] = 400;
        v.m_strText9[0] = c.face;
        v.m_strContent[0] = "Marcha WWW";
        SetTextElementExtent(v, 0, c.zoom);
        ASSERT_GT(v.m_nX2[0], v.m_nX[0]);
        ASSERT_GT(v.m_nY2[0], v.m_nY[0]);

        QImage im = qttest::WhiteImage(1200, 400);
        {
            QtDC dc(im);
            dc.SelectPen(CPen{});
            v.DrawDrawingElement(dc, 0, c.zoom);
        }
        const QRect ink = qttest::NonWhiteBox(im);
        ASSERT_FALSE(ink.isEmpty());
        const QRect box(QPoint(static_cast<int>(v.m_nX[0] * c.zoom), static_cast<int>(v.m_nY[0] * c.zoom)),
                        QPoint(static_cast<int>(v.m_nX2[0] * c.zoom), static_cast<int>(v.m_nY2[0] * c.zoom)));
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink)) << "box " << box.x() << "," << box.y() << " "
                                                             << box.width() << "x" << box.height() << " ink "
                                                             << ink.x() << "," << ink.y() << " " << ink.width()
                                                             << "x" << ink.height();
    }
    qttest::ForgetAppServices();
}

}  // namespace
}  // namespace zvt_qt_text_extent_test
