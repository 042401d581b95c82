/*
 * Checks that PixelsOf keeps red, green and blue apart when it turns a QImage into COLORREF
 * values, which hold red and blue in the opposite order to QRgb.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "dialogs/picture_import.h"

namespace zvt_qt_picture_import_test {
namespace {

TEST(PictureDialogs, SurfacePixelsKeepTheirColourChannels) {
    QImage surface(2, 1, QImage::Format_RGB32);
    surface.setPixel(0, 0, qRgb(10, 20, 30));
    surface.setPixel(1, 0, qRgb(255, 0, 128));
    const PixelImage px = picture_dialogs::PixelsOf(surface);
    EXPECT_EQ(px.width, 2);
    EXPECT_EQ(px.height, 1);
    EXPECT_EQ(px.pixels, (std::vector<COLORREF>{RGB(10, 20, 30), RGB(255, 0, 128)}));
}

}  // namespace
}  // namespace zvt_qt_picture_import_test
