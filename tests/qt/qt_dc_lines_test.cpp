// Thin and wide lines that reach far beyond the surface: the part on the surface is drawn
// pixel for pixel as the plain walk along the whole line draws it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>

#include "platform/qt/qt_dc.h"
#include "qt_test_util.h"

namespace zvt_qt_qt_dc_lines_test {
namespace {

using qttest::WhiteImage;

namespace {

// The pixels of a one-pixel line from a up to, not including, b, walked step by step over
// its whole length (three on, three off when dotted), on a white image.
QImage WalkedLine(int w, int h, long long ax, long long ay, long long bx, long long by, bool dotted) {
    QImage im = WhiteImage(w, h);
    const long long dx = std::llabs(bx - ax), dy = std::llabs(by - ay);
    const long long sx = bx > ax ? 1 : -1, sy = by > ay ? 1 : -1;
    long long x = ax, y = ay, err = dx - dy;
    for (long long i = 0; i < std::max(dx, dy); ++i) {
        if ((!dotted || i % 6 < 3) && x >= 0 && y >= 0 && x < w && y < h) im.setPixel(int(x), int(y), qRgb(0, 0, 0));
        const long long e2 = 2 * err;
        if (e2 > -dy) err -= dy, x += sx;
        if (e2 < dx) err += dx, y += sy;
    }
    return im;
}

QImage DrawnLine(int w, int h, int ax, int ay, int bx, int by, bool dotted, int width = 1) {
    QImage im = WhiteImage(w, h);
    QtDC dc(im);
    dc.SelectPen({dotted ? PenStyle::Dot : PenStyle::Solid, width, RGB(0, 0, 0)});
    dc.MoveTo(ax, ay);
    dc.LineTo(bx, by);
    return im;
}

}  // namespace

TEST(QtDCLines, ThinLinesMatchTheWholeWalkInEveryDirection) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> near(-60, 120), far(-200000, 200000);
    for (int k = 0; k < 400; ++k) {
        const bool dotted = k % 3 == 0;
        auto pick = [&] { return k % 2 ? far(rng) : near(rng); };
        // One end near or on the surface and the other anywhere, or both far off on either
        // side of a point of the surface.
        int ax = near(rng), ay = near(rng), bx = pick(), by = pick();
        if (k % 4 == 3) {
            const int ddx = near(rng) - 30, ddy = near(rng) - 30;
            bx = ax + 170 * ddx, by = ay + 170 * ddy;
            ax -= 150 * ddx, ay -= 150 * ddy;
        }
        SCOPED_TRACE(::testing::Message() << ax << "," << ay << " -> " << bx << "," << by << (dotted ? " dotted" : ""));
        ASSERT_EQ(DrawnLine(64, 48, ax, ay, bx, by, dotted), WalkedLine(64, 48, ax, ay, bx, by, dotted));
        ASSERT_EQ(DrawnLine(64, 48, bx, by, ax, ay, dotted), WalkedLine(64, 48, bx, by, ax, ay, dotted));
    }
}

TEST(QtDCLines, LinesAcrossTheWholeIntRangeDrawTheirVisiblePart) {
    // A wire to x = 2,000,000,000 covers its row up to the edge.
    QImage im = DrawnLine(64, 48, 10, 20, 2000000000, 20, false);
    for (int x = 0; x < 64; ++x) EXPECT_EQ(QtDC::FromQRgb(im.pixel(x, 20)), x >= 10 ? RGB(0, 0, 0) : RGB(255, 255, 255)) << x;
    // From one end of the int range to the other, and diagonally out of it.
    im = DrawnLine(64, 48, INT_MIN, 30, 30, 30, false);
    for (int x = 0; x < 64; ++x) EXPECT_EQ(QtDC::FromQRgb(im.pixel(x, 30)), x < 30 ? RGB(0, 0, 0) : RGB(255, 255, 255)) << x;
    im = DrawnLine(64, 48, INT_MIN, INT_MIN, INT_MAX, INT_MAX, false);
    for (int k = 0; k < 48; ++k) EXPECT_EQ(QtDC::FromQRgb(im.pixel(k, k)), RGB(0, 0, 0)) << k;
    EXPECT_EQ(QtDC::FromQRgb(im.pixel(40, 2)), RGB(255, 255, 255));
    // A wide pen: the visible part is the same as for a short line through the surface.
    EXPECT_EQ(DrawnLine(64, 48, -2000000000, 24, 2000000000, 24, false, 5),
              DrawnLine(64, 48, -100, 24, 200, 24, false, 5));
    im = DrawnLine(64, 48, 32, INT_MIN, 32, INT_MAX, false, INT_MAX);
    EXPECT_EQ(QtDC::FromQRgb(im.pixel(32, 24)), RGB(0, 0, 0));
}

}  // namespace
}  // namespace zvt_qt_qt_dc_lines_test
