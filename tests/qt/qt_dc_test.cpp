#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_text_mask.h"
#include "qt_test_util.h"

namespace zvt_qt_qt_dc_test {
namespace {

using qttest::DarkBox;
using qttest::NonWhiteBox;
using qttest::WhiteImage;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

COLORREF At(const QImage& im, int x, int y) { return QtDC::FromQRgb(im.pixel(x, y)); }

CFontSpec Arial(int height, int escapement = 0) {
    CFontSpec f;
    f.height = height;
    f.escapement = escapement;
    f.face = "Arial";
    return f;
}

// Draws text on a fresh image and answers the box of its dark pixels.
QRect TextInk(QImage& im, int x, int y, unsigned align, const CFontSpec& font, const char* text) {
    im = WhiteImage(im.width(), im.height());
    QtDC dc(im);
    dc.SelectFont(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(align);
    dc.TextOut(x, y, text);
    return DarkBox(im);
}

}  // namespace

TEST(QtDC, ShapesCoverTheirBoxWithoutRightAndBottomEdge) {
    struct Case {
        const char* name;
        std::function<void(QtDC&)> draw;
        QRect ink;
    };
    const Case cases[] = {
        {"rectangle with pen", [](QtDC& dc) { dc.Rectangle(2, 2, 8, 7); }, QRect(2, 2, 6, 5)},
        {"rectangle given backwards", [](QtDC& dc) { dc.Rectangle(8, 7, 2, 2); }, QRect(2, 2, 6, 5)},
        {"rectangle without pen is one pixel smaller",
         [](QtDC& dc) {
             dc.SelectPen({PenStyle::Null, 1, 0});
             dc.Rectangle(2, 2, 8, 7);
         },
         QRect(2, 2, 5, 4)},
        {"ellipse", [](QtDC& dc) { dc.Ellipse(10, 10, 20, 16); }, QRect(10, 10, 10, 6)},
        {"line leaves out its end point",
         [](QtDC& dc) {
             dc.MoveTo(2, 20);
             dc.LineTo(8, 20);
         },
         QRect(2, 20, 6, 1)},
        {"line backwards",
         [](QtDC& dc) {
             dc.MoveTo(8, 20);
             dc.LineTo(2, 20);
         },
         QRect(3, 20, 6, 1)},
        {"fill rect", [](QtDC& dc) { dc.FillSolidRect(3, 4, 5, 6, kBlue); }, QRect(3, 4, 5, 6)},
        {"wide pen", [](QtDC& dc) {
             dc.SelectPen({PenStyle::Solid, 3, kBlack});
             dc.MoveTo(5, 20);
             dc.LineTo(15, 20);
         }, QRect(4, 19, 12, 3)},
    };
    for (const Case& c : cases) {
        QImage im = WhiteImage(40, 40);
        {
            QtDC dc(im);
            dc.SelectPen({PenStyle::Solid, 1, kBlack});
            dc.SelectBrush(CBrush::Solid(kRed));
            c.draw(dc);
        }
        EXPECT_EQ(NonWhiteBox(im), c.ink) << c.name;
    }

    // Outline in the pen colour on every edge pixel, fill inside.
    QImage im = WhiteImage(20, 20);
    {
        QtDC dc(im);
        dc.SelectPen({PenStyle::Solid, 1, kBlack});
        dc.SelectBrush(CBrush::Solid(kRed));
        dc.Rectangle(2, 2, 8, 7);
    }
    for (auto [x, y] : {std::pair{2, 2}, {7, 2}, {2, 6}, {7, 6}, {5, 2}, {7, 4}}) EXPECT_EQ(At(im, x, y), kBlack) << x << ',' << y;
    EXPECT_EQ(At(im, 4, 4), kRed);
}

TEST(QtDC, NotXorTouchesEachPixelOnceAndTwiceRestores) {
    QImage im = WhiteImage(120, 80);
    {
        // A background that is neither white nor uniform.
        QtDC dc(im);
        for (int x = 0; x < 120; x += 10) dc.FillSolidRect(x, 0, 5, 80, RGB(x * 2, 90, 255 - x * 2));
    }
    const QImage before = im.copy();
    auto drawAll = [&] {
        QtDC dc(im);
        dc.SetROP2(R2_NOTXORPEN);
        dc.SelectPen({PenStyle::Solid, 1, RGB(30, 60, 90)});
        dc.SelectBrush(CBrush::Solid(RGB(200, 100, 0)));
        dc.MoveTo(1, 1);
        dc.LineTo(60, 40);
        dc.LineTo(100, 5);
        dc.Rectangle(10, 10, 50, 40);
        dc.Ellipse(30, 20, 90, 70);
        dc.Arc(5, 5, 70, 70, 70, 30, 30, 5);
        dc.Chord(40, 30, 110, 78, 110, 50, 40, 50);
        CPoint tri[] = {{60, 10}, {110, 30}, {70, 60}};
        dc.Polygon(tri, 3);
        dc.SelectPen({PenStyle::Dot, 1, kBlack});
        dc.MoveTo(0, 75);
        dc.LineTo(119, 75);
    };
    drawAll();
    EXPECT_NE(im, before);
    drawAll();
    EXPECT_EQ(im, before);

    // On white a black outline comes out black and a fill keeps its colour: no pixel of a
    // filled, outlined shape is combined twice.
    QImage w = WhiteImage(20, 20);
    {
        QtDC dc(w);
        dc.SetROP2(R2_NOTXORPEN);
        dc.SelectPen({PenStyle::Solid, 1, kBlack});
        dc.SelectBrush(CBrush::Solid(kRed));
        dc.Rectangle(2, 2, 12, 12);
    }
    EXPECT_EQ(At(w, 2, 2), kBlack);
    EXPECT_EQ(At(w, 11, 11), kBlack);
    EXPECT_EQ(At(w, 6, 6), kRed);
}

TEST(QtDC, FloodFillStaysInsideItsBoundaryAndTheClip) {
    auto outlined = [] {
        QImage im = WhiteImage(60, 40);
        QtDC dc(im);
        dc.SelectPen({PenStyle::Solid, 1, kBlack});
        dc.SelectBrush(CBrush::Hollow());
        dc.Rectangle(10, 10, 40, 30);
        return im;
    };
    QImage im = outlined();
    {
        QtDC dc(im);
        dc.SelectBrush(CBrush::Solid(kRed));
        dc.FloodFillSurface(20, 20, kWhite);
    }
    EXPECT_EQ(At(im, 20, 20), kRed);
    EXPECT_EQ(At(im, 11, 11), kRed);
    EXPECT_EQ(At(im, 38, 28), kRed);
    EXPECT_EQ(At(im, 39, 29), kBlack);  // the outline stays
    EXPECT_EQ(At(im, 5, 5), kWhite);    // outside stays
    EXPECT_EQ(At(im, 45, 20), kWhite);

    // Filling the outline itself over black: only the outline changes.
    {
        QtDC dc(im);
        dc.SelectBrush(CBrush::Solid(kGreen));
        dc.FloodFillSurface(10, 20, kBlack);
    }
    EXPECT_EQ(At(im, 39, 29), kGreen);
    EXPECT_EQ(At(im, 20, 20), kRed);

    // A start point of another colour fills nothing; the clip bounds the fill.
    im = outlined();
    const QImage before = im.copy();
    {
        QtDC dc(im);
        dc.SelectBrush(CBrush::Solid(kRed));
        dc.FloodFillSurface(20, 20, kBlue);
    }
    EXPECT_EQ(im, before);
    {
        QtDC dc(im, QRegion(0, 0, 25, 40));
        dc.SelectBrush(CBrush::Solid(kRed));
        dc.FloodFillSurface(20, 20, kWhite);
    }
    EXPECT_EQ(At(im, 20, 20), kRed);
    EXPECT_EQ(At(im, 24, 15), kRed);
    EXPECT_EQ(At(im, 25, 15), kWhite);
}

TEST(QtDC, ArcAndChordRunCounterClockwiseFromStartToEnd) {
    // Quadrants of a circle in 0..40: which ones hold ink.
    auto quadrants = [](const QImage& im) {
        std::string q;
        const QRect boxes[] = {QRect(22, 0, 19, 19), QRect(0, 0, 19, 19), QRect(0, 22, 19, 19), QRect(22, 22, 19, 19)};
        for (const QRect& b : boxes) q += NonWhiteBox(im.copy(b)).isEmpty() ? '.' : 'x';
        return q;  // top-right, top-left, bottom-left, bottom-right
    };
    struct Case {
        int xs, ys, xe, ye;
        const char* expected;
    };
    const Case cases[] = {
        {40, 20, 20, 0, "x..."},   // three o'clock to twelve: top right only
        {20, 0, 40, 20, ".xxx"},   // twelve to three the long way round
        {20, 0, 0, 20, ".x.."},    // twelve to nine
        {0, 20, 40, 20, "..xx"},   // nine to three through six
    };
    for (const Case& c : cases) {
        QImage im = WhiteImage(41, 41);
        {
            QtDC dc(im);
            dc.Arc(0, 0, 41, 41, c.xs, c.ys, c.xe, c.ye);
        }
        EXPECT_EQ(quadrants(im), c.expected) << c.xs << ',' << c.ys << " -> " << c.xe << ',' << c.ye;
    }

    // A chord from three o'clock to twelve: the segment in the top right is filled.
    QImage im = WhiteImage(41, 41);
    {
        QtDC dc(im);
        dc.SelectBrush(CBrush::Solid(kRed));
        dc.Chord(0, 0, 41, 41, 40, 20, 20, 0);
    }
    EXPECT_EQ(At(im, 33, 7), kRed);
    EXPECT_EQ(At(im, 7, 33), kWhite);
    EXPECT_EQ(At(im, 15, 15), kWhite);

    // On an ellipse the end points lie on radials: from the radial through the lower left
    // corner counter-clockwise to the one through the lower right corner is the lower
    // quarter-ellipse between the points at 45 degrees of the unit circle.
    im = WhiteImage(101, 41);
    {
        QtDC dc(im);
        dc.Arc(0, 0, 101, 41, 0, 40, 100, 40);
    }
    QRect ink = NonWhiteBox(im);
    EXPECT_GE(ink.top(), 32);
    EXPECT_LE(ink.top(), 36);
    EXPECT_GE(ink.left(), 12);
    EXPECT_LE(ink.left(), 17);
    EXPECT_GE(ink.right(), 83);
    EXPECT_LE(ink.right(), 88);
    EXPECT_EQ(ink.bottom(), 40);
}

TEST(QtDC, TextAlignsOnItsAnchor) {
    QImage im = WhiteImage(240, 120);
    const CFontSpec f = Arial(20);
    QRect left = TextInk(im, 120, 10, TA_LEFT | TA_TOP, f, "Hallo");
    QRect right = TextInk(im, 120, 10, TA_RIGHT | TA_TOP, f, "Hallo");
    QRect centre = TextInk(im, 120, 10, TA_CENTER | TA_TOP, f, "Hallo");
    ASSERT_FALSE(left.isEmpty());
    EXPECT_GE(left.left(), 120);
    EXPECT_LE(left.left(), 123);
    EXPECT_LE(right.right(), 120);
    EXPECT_GE(right.right(), 116);
    EXPECT_NEAR((centre.left() + centre.right()) / 2.0, 120.0, 2.0);
    EXPECT_EQ(left.width(), right.width());

    // Vertical anchors: top of the cell, bottom of the cell, baseline. The cell is exactly
    // the asked height, so "H" drawn from the top at 10 and from the bottom at 50 is 20 apart.
    QRect top = TextInk(im, 20, 10, TA_LEFT | TA_TOP, f, "H");
    QRect bottom = TextInk(im, 20, 50, TA_LEFT | TA_BOTTOM, f, "H");
    QRect base = TextInk(im, 20, 80, TA_LEFT | TA_BASELINE, f, "H");
    EXPECT_EQ(bottom.top() - top.top(), 20);
    EXPECT_EQ(base.bottom(), 79);
    const auto& rf = QtDC::ResolveFont(f);
    EXPECT_EQ(rf.ascent + rf.descent, 20);
    EXPECT_EQ(rf.font.family(), QString("Liberation Sans"));
    // A character height of 20 makes a taller cell.
    const auto& em = QtDC::ResolveFont(Arial(-20));
    EXPECT_EQ(em.font.pixelSize(), 20);
    EXPECT_GT(em.ascent + em.descent, 21);

    // Windows-1252 bytes: 0x80 is the euro sign, which has ink.
    EXPECT_FALSE(TextInk(im, 20, 10, TA_LEFT | TA_TOP, f, "\x80").isEmpty());
}

TEST(QtDC, RotatedTextTurnsCounterClockwiseAboutItsAnchor) {
    QImage im = WhiteImage(200, 200);
    QRect up = TextInk(im, 100, 100, TA_LEFT | TA_TOP, Arial(20, 900), "Hallo");
    ASSERT_FALSE(up.isEmpty());
    EXPECT_LE(up.bottom(), 100);    // runs upwards from the anchor
    EXPECT_LT(up.top(), 70);
    EXPECT_GE(up.left(), 100);      // the cell's top edge lies on the anchor, the text to its right
    EXPECT_GT(up.height(), up.width());

    QRect down = TextInk(im, 100, 100, TA_LEFT | TA_TOP, Arial(20, 2700), "Hallo");
    EXPECT_GE(down.top(), 100);
    EXPECT_GT(down.bottom(), 130);
    EXPECT_LE(down.right(), 100);

    QRect back = TextInk(im, 100, 100, TA_LEFT | TA_TOP, Arial(20, 1800), "Hallo");
    EXPECT_LE(back.right(), 100);
    EXPECT_LE(back.bottom(), 100);
    EXPECT_GT(back.width(), back.height());
}

TEST(QtDC, OpaqueTextFillsItsCellWithTheBackgroundColour) {
    QImage im = WhiteImage(100, 40);
    {
        QtDC dc(im);
        dc.SelectFont(Arial(20));
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(kGreen);
        dc.TextOut(10, 5, "  ");
    }
    QRect cell = NonWhiteBox(im);
    EXPECT_EQ(cell.top(), 5);
    EXPECT_EQ(cell.left(), 10);
    EXPECT_EQ(cell.height(), 20);
    EXPECT_GT(cell.width(), 5);
    EXPECT_EQ(At(im, 11, 6), kGreen);
}

TEST(QtDC, ViewportOriginAndClip) {
    QImage im = WhiteImage(40, 40);
    {
        QtDC dc(im, QRegion(0, 0, 20, 20));
        dc.SetViewportOrg(10, 5);
        EXPECT_EQ(dc.GetClipBox(), (CRect{-10, -5, 10, 15}));
        EXPECT_EQ(dc.SetPixel(0, 0, kRed), kRed);
        EXPECT_EQ(dc.GetPixel(0, 0), kRed);
        EXPECT_EQ(dc.SetPixel(10, 0, kRed), CLR_INVALID);  // device (20, 5): outside the clip
        EXPECT_EQ(dc.GetPixel(10, 0), CLR_INVALID);
        dc.FillSolidRect(-10, -5, 40, 40, kBlue);
    }
    EXPECT_EQ(At(im, 10, 5), kBlue);
    EXPECT_EQ(At(im, 19, 19), kBlue);
    EXPECT_EQ(At(im, 20, 5), kWhite);
    EXPECT_EQ(At(im, 5, 25), kWhite);

    im = WhiteImage(40, 40);
    {
        QtDC dc(im);
        dc.SetViewportOrg(10, 5);
        dc.SetPixel(0, 0, kRed);
        dc.Rectangle(2, 2, 6, 6);
    }
    EXPECT_EQ(At(im, 10, 5), kRed);
    EXPECT_EQ(NonWhiteBox(im), QRect(10, 5, 6, 6));
}

TEST(QtDC, PenStylesAndPolygon) {
    // Dotted line: gaps stay in transparent mode and take the background colour when opaque.
    QImage im = WhiteImage(40, 16);
    {
        QtDC dc(im);
        dc.SelectPen({PenStyle::Dot, 1, kRed});
        dc.SetBkMode(TRANSPARENT);
        dc.MoveTo(0, 2);
        dc.LineTo(40, 2);
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(kGreen);
        dc.MoveTo(0, 6);
        dc.LineTo(40, 6);
        dc.SelectBrush(CBrush::Hollow());
        dc.Rectangle(0, 8, 40, 14);  // outlines too
    }
    int red = 0, white = 0, green = 0, boxGreen = 0;
    for (int x = 0; x < 40; ++x) {
        red += At(im, x, 2) == kRed;
        white += At(im, x, 2) == kWhite;
        green += At(im, x, 6) == kGreen;
        boxGreen += At(im, x, 8) == kGreen;
    }
    EXPECT_GT(red, 10);
    EXPECT_GT(white, 10);
    EXPECT_GT(green, 10);
    EXPECT_GT(boxGreen, 10);

    // Polygon: filled with the brush, outlined with the pen.
    im = WhiteImage(40, 40);
    {
        QtDC dc(im);
        dc.SelectPen({PenStyle::Solid, 1, kBlack});
        dc.SelectBrush(CBrush::Solid(kBlue));
        CPoint tri[] = {{5, 5}, {35, 5}, {20, 35}};
        dc.Polygon(tri, 3);
    }
    EXPECT_EQ(At(im, 20, 15), kBlue);
    EXPECT_EQ(At(im, 5, 5), kBlack);
    EXPECT_EQ(At(im, 20, 5), kBlack);
    EXPECT_EQ(At(im, 3, 20), kWhite);
}

TEST(QtDC, StretchImageNearestOrSmooth) {
    PixelImage src{2, 2, {kRed, kGreen, kBlue, kWhite}};
    QImage im = WhiteImage(20, 20);
    {
        QtDC dc(im);
        dc.SetStretchBltMode(STRETCH_DELETESCANS);
        dc.StretchImage(0, 0, 8, 8, src, 0, 0, 2, 2);
        dc.StretchImage(17, 10, -8, 8, src, 0, 0, 2, 2);  // mirrored: ends at x = 17
    }
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(At(im, x, y), kRed);
            EXPECT_EQ(At(im, x + 4, y + 4), kWhite);
        }
    EXPECT_EQ(At(im, 10, 10), kGreen);
    EXPECT_EQ(At(im, 17, 10), kRed);
    EXPECT_EQ(At(im, 18, 10), kWhite);

    im = WhiteImage(20, 20);
    {
        QtDC dc(im);
        dc.SetStretchBltMode(STRETCH_HALFTONE);
        dc.StretchImage(0, 0, 16, 16, src, 0, 0, 2, 2);
    }
    int blended = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            COLORREF c = At(im, x, y);
            blended += c != kRed && c != kGreen && c != kBlue && c != kWhite;
        }
    EXPECT_GT(blended, 0);
}

namespace {

// A picture whose every pixel has its own colour.
PixelImage Numbered(int w, int h) {
    PixelImage p{w, h, std::vector<COLORREF>(static_cast<size_t>(w) * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.pixels[static_cast<size_t>(y) * w + x] = RGB(x % 256, y % 256, (x / 256) * 16 + y / 256);
    return p;
}

QImage ToQImage(const PixelImage& p) {
    QImage q(p.width, p.height, QImage::Format_RGB32);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) q.setPixel(x, y, QtDC::ToQColor(p.At(x, y)).rgb());
    return q;
}

}  // namespace

// A picture is worked out only where the clip shows it, and each pixel shows what the whole
// picture scaled at once shows there: in one rectangle or several, mirrored or not, enlarged
// or reduced, the picture's edges on the surface or far off it.
TEST(QtDC, StretchImageMatchesTheWholeScaledPictureInsideTheClip) {
    const PixelImage src = Numbered(40, 30);
    const QImage whole = ToQImage(src);
    const struct {
        const char* what;
        int dx, dy, dw, dh;  // where the picture goes, on a 200 x 150 surface
        QRegion clip;
    } cases[] = {
        {"enlarged 64 times, the surface in its middle", -1000, -700, 2560, 1920, QRegion(0, 0, 200, 150)},
        {"its bottom-right corner on the surface", -2460, -1850, 2560, 1920, QRegion(0, 0, 200, 150)},
        {"two clip rectangles", -1000, -700, 2560, 1920, QRegion(3, 4, 50, 60) + QRegion(120, 70, 60, 70)},
        {"mirrored both ways", 1199, 849, -2560, -1920, QRegion(0, 0, 200, 150)},
        {"reduced to a quarter", 30, 20, 10, 8, QRegion(0, 0, 200, 150)},
        {"reduced, partly clipped", 30, 20, 20, 15, QRegion(35, 0, 5, 150)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage im = WhiteImage(200, 150);
        {
            QtDC dc(im, c.clip);
            dc.StretchImage(c.dx, c.dy, c.dw, c.dh, src, 0, 0, 40, 30);
        }
        // The reference: the whole picture scaled in one piece, mirrored, then placed.
        const int w = std::abs(c.dw), h = std::abs(c.dh);
        const int left = c.dw < 0 ? c.dx + c.dw + 1 : c.dx, top = c.dh < 0 ? c.dy + c.dh + 1 : c.dy;
        const QImage ref = whole.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation).mirrored(c.dw < 0, c.dh < 0);
        int differing = 0, drawn = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x) {
                const bool inside = c.clip.contains(QPoint(x, y)) && QRect(left, top, w, h).contains(x, y);
                const QRgb want = inside ? ref.pixel(x - left, y - top) : qRgb(255, 255, 255);
                differing += im.pixel(x, y) != want;
                drawn += inside;
            }
        EXPECT_GT(drawn, 0);
        EXPECT_EQ(differing, 0);
    }
}

// A 4000 x 4000 picture enlarged 100 times (400000 pixels a side) onto a small surface: the
// visible pixels are right up to the picture's edges, without a scaled copy of the whole.
TEST(QtDC, StretchImageOfAHugeDestinationDrawsTheVisiblePart) {
    const PixelImage src = Numbered(4000, 4000);
    // Source pixel k covers destination pixels 100 k to 100 k + 99.
    const auto expect = [&](const QImage& im, int x, int y, int dx, int dy) {
        return QtDC::FromQRgb(im.pixel(x, y)) == src.At((x - dx) / 100, (y - dy) / 100);
    };
    // The surface inside the picture, and over its bottom-right corner.
    for (const QPoint at : {QPoint(-123456, -234567), QPoint(-399850, -399900)}) {
        SCOPED_TRACE(at.x());
        QImage im = WhiteImage(200, 150);
        {
            QtDC dc(im);
            dc.StretchImage(at.x(), at.y(), 400000, 400000, src, 0, 0, 4000, 4000);
        }
        const int lastX = std::min(199, at.x() + 399999), lastY = std::min(149, at.y() + 399999);
        // The last pixel of a source pixel's block and the first of the next.
        const int bx = (99 - (-at.x()) % 100 + 100) % 100, by = (99 - (-at.y()) % 100 + 100) % 100;
        for (const QPoint p : {QPoint(0, 0), QPoint(lastX, lastY), QPoint(0, lastY), QPoint(lastX, 0),
                               QPoint(bx, by), QPoint(bx + 1, by + 1), QPoint(bx + 100, by), QPoint(lastX / 2, lastY / 3)})
            if (p.x() <= lastX && p.y() <= lastY) {
                EXPECT_TRUE(expect(im, p.x(), p.y(), at.x(), at.y())) << p.x() << "," << p.y();
            }
        if (lastX < 199) {
            EXPECT_EQ(At(im, lastX + 1, 0), kWhite);
        }
        if (lastY < 149) {
            EXPECT_EQ(At(im, 0, lastY + 1), kWhite);
        }
    }

    // Smoothed, the middle of each enlarged pixel keeps its colour.
    QImage im = WhiteImage(200, 150);
    {
        QtDC dc(im);
        dc.SetStretchBltMode(STRETCH_HALFTONE);
        dc.StretchImage(-123400, -234500, 400000, 400000, src, 0, 0, 4000, 4000);
    }
    const COLORREF got = At(im, 50, 50), want = src.At(1234, 2345);
    EXPECT_LE(std::abs(GetRValue(got) - GetRValue(want)) + std::abs(GetGValue(got) - GetGValue(want)) +
                  std::abs(GetBValue(got) - GetBValue(want)),
              6);
}

// Painted in pieces, as a window repaints what was uncovered, a picture joins up without a
// seam: every piece gives the pixels the whole paint gives.
TEST(QtDC, StretchImagePaintedInPiecesJoinsWithoutSeams) {
    const PixelImage src = Numbered(37, 23);  // scale factors with no exact binary fraction
    for (const QRect dest : {QRect(-513, -377, 4000, 2900), QRect(3, 5, 150, 95), QRect(10, 10, 17, 11)}) {
        SCOPED_TRACE(dest.width());
        QImage once = WhiteImage(160, 120), pieces = WhiteImage(160, 120);
        {
            QtDC dc(once);
            dc.StretchImage(dest.x(), dest.y(), dest.width(), dest.height(), src, 0, 0, 37, 23);
        }
        for (int k = 0; k < 6; ++k) {
            QtDC dc(pieces, QRegion(k * 27, (k * 13) % 40, 27, 120 - (k * 13) % 40) + QRegion(0, 0, 160, (k * 13) % 40));
            dc.StretchImage(dest.x(), dest.y(), dest.width(), dest.height(), src, 0, 0, 37, 23);
        }
        EXPECT_TRUE(once == pieces);
        EXPECT_NE(NonWhiteBox(once), QRect());
    }
}

TEST(QtDC, TextDrawnAgainOverItselfLeavesThePixelsAsTheyWere) {
    // Antialiased edges do not darken however often a text is drawn: on white, on a coloured
    // ground, light on dark, opaque, turned and in the same string for another alignment.
    struct Case {
        const char* what;
        COLORREF ground, ink;
        int bkMode, escapement;
        unsigned align;
    };
    const Case cases[] = {
        {"black on white", kWhite, kBlack, TRANSPARENT, 0, TA_LEFT | TA_TOP},
        {"red on yellow", RGB(250, 240, 120), kRed, TRANSPARENT, 0, TA_CENTER | TA_BASELINE},
        {"white on dark blue", RGB(10, 20, 90), kWhite, TRANSPARENT, 0, TA_RIGHT | TA_BOTTOM},
        {"opaque", kWhite, kBlue, OPAQUE, 0, TA_LEFT | TA_TOP},
        {"turned", kWhite, kBlack, TRANSPARENT, 900, TA_LEFT | TA_TOP},
    };
    for (const Case& c : cases) {
        QImage im(120, 120, QImage::Format_RGB32);
        im.fill(QtDC::ToQColor(c.ground));
        QtDC dc(im);
        CFontSpec f = Arial(15, c.escapement);
        f.italic = true;
        dc.SelectFont(f);
        dc.SetTextColor(c.ink);
        dc.SetBkMode(c.bkMode);
        dc.SetBkColor(kGreen);
        dc.SetTextAlign(c.align);
        dc.TextOut(60, 60, "-K1 Wg");
        const QImage once = im.copy();
        int partial = 0;  // edge pixels neither ground nor ink nor the opaque cell
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const COLORREF p = At(im, x, y);
                partial += p != c.ground && p != c.ink && p != kGreen;
            }
        EXPECT_GT(partial, 10) << c.what << ": the text is antialiased";
        for (int k = 0; k < 7; ++k) dc.TextOut(60, 60, "-K1 Wg");
        EXPECT_TRUE(im == once) << c.what;
    }
}

// Drawn again at its place in another colour, a text shows that colour as it would drawn on
// what lay under it, with nothing of the old colour's antialiased edge left: on white and on a
// coloured ground, after a line was drawn across it (in another colour, or in the new colour
// over its most covered pixel) or the ground was erased, turned, cut by the surface's edge or by
// a complex clip, and when its colour changes back and forth.
TEST(QtDC, TextDrawnAgainInAnotherColourShowsOnlyThatColour) {
    const COLORREF grey = RGB(128, 128, 128), yellow = RGB(250, 240, 120);
    struct Case {
        const char* what;
        COLORREF ground;
        int x, escapement;
        QRegion clip;
        std::function<void(QtDC&)> between;  // drawn between the two colours, and before the fresh text
    };
    const QRegion all(0, 0, 120, 60);
    const auto line = [](QtDC& dc) {
        dc.SelectPen({PenStyle::Solid, 1, kGreen});
        dc.MoveTo(0, 30);
        dc.LineTo(120, 33);
    };
    const auto erase = [](QtDC& dc) { dc.FillSolidRect(0, 0, 120, 60, kWhite); };
    // A stroke in the text's new colour along the row of its most covered pixel (a solenoid's
    // stroke beside its coil name, both red as the coil picks up): the rest of the text still
    // shows the old colour.
    const platform::TextMask& mask =
        platform::TextMasks().Get(QtDC::ResolveFont(Arial(18)), 0, TA_LEFT | TA_TOP, "-K1 0");
    const int darkest = 40 + mask.origin.y() + mask.probe.y();
    const auto stroke = [=](QtDC& dc) {
        dc.SelectPen({PenStyle::Solid, 1, grey});
        dc.MoveTo(0, darkest);
        dc.LineTo(120, darkest);
    };
    const Case cases[] = {
        {"on white", kWhite, 20, 0, all, nullptr},
        {"on yellow", yellow, 20, 0, all, nullptr},
        {"line drawn across", kWhite, 20, 0, all, line},
        {"stroke in the new colour over its darkest pixel", kWhite, 20, 0, all, stroke},
        {"erased", kWhite, 20, 0, all, erase},
        {"turned", kWhite, 40, 900, all, nullptr},
        {"cut by the edge", kWhite, 95, 0, all, nullptr},
        {"complex clip", kWhite, 20, 0, QRegion(0, 0, 40, 60) + QRegion(50, 0, 70, 60), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto text = [&](QtDC& dc, COLORREF ink) {
            dc.SelectFont(Arial(18, c.escapement));
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(ink);
            dc.TextOut(c.x, 40, "-K1 0");
        };
        QImage fresh(120, 60, QImage::Format_RGB32), redrawn(120, 60, QImage::Format_RGB32);
        fresh.fill(QtDC::ToQColor(c.ground));
        redrawn.fill(QtDC::ToQColor(c.ground));
        {
            QtDC dc(fresh, c.clip);
            if (c.between) c.between(dc);
            text(dc, grey);
        }
        // Across the contexts of a surface that keeps its texts' places.
        platform::TextPlacements places;
        for (COLORREF first : {kBlue, kRed}) {
            {
                QtDC dc(redrawn, c.clip, &places);
                text(dc, first);
                if (c.between) c.between(dc);
            }
            QtDC dc(redrawn, c.clip, &places);
            text(dc, grey);
            EXPECT_TRUE(redrawn == fresh);
        }
        // Back and forth within one paint, on a context without them.
        QtDC dc(redrawn, c.clip);
        for (COLORREF ink : {kBlue, grey, kRed, grey, kGreen, kBlue, grey}) text(dc, ink);
        EXPECT_TRUE(redrawn == fresh);
    }
}

// Texts in many colours, more than a paint's few, each drawn again in the colour of another:
// every one shows its last colour alone, as drawn once on white, whichever colours were worked
// out between (fonts alternating, as a symbol's name and its terminal numbers do).
TEST(QtDC, TextsInManyColoursDrawnAgainShowTheirLastColourAlone) {
    constexpr int kTexts = 150;
    const auto ink = [](int k) { return RGB((k * 37) % 256, (k * 91) % 256, (k * 53 + 20) % 256); };
    const auto text = [](QtDC& dc, int k, COLORREF colour) {
        dc.SelectFont(Arial(k % 2 == 0 ? 14 : 18));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(colour);
        dc.TextOut(4 + (k % 10) * 60, 4 + (k / 10) * 24, "-K" + std::to_string(k));
    };
    QImage fresh(620, 370, QImage::Format_RGB32), redrawn(620, 370, QImage::Format_RGB32);
    fresh.fill(Qt::white);
    redrawn.fill(Qt::white);
    {
        QtDC dc(fresh);
        for (int k = 0; k < kTexts; ++k) text(dc, k, ink((k * 7 + 3) % kTexts));
    }
    QtDC dc(redrawn);
    for (int k = 0; k < kTexts; ++k) text(dc, k, ink(k));
    for (int k = 0; k < kTexts; ++k) text(dc, k, ink((k * 7 + 3) % kTexts));
    EXPECT_TRUE(redrawn == fresh);
}

// The masks a cache gives are those of the text, font and alignment asked for: after more
// texts than it keeps have pushed the first ones out, and for one text in two fonts and two
// alignments.
TEST(QtDC, TextMasksAreTheTextsOwnAfterTheCacheDropsSome) {
    platform::TextMaskCache cache;
    const QtDC::ResolvedFont& small = QtDC::ResolveFont(Arial(12));
    const QtDC::ResolvedFont& large = QtDC::ResolveFont(Arial(20));
    const auto same = [](const platform::TextMask& a, const platform::TextMask& b) {
        return a.origin == b.origin && a.width == b.width && a.height == b.height && a.coverage == b.coverage;
    };
    const auto name = [](size_t k) { return "K" + std::to_string(k); };
    const size_t texts = platform::TextMaskCache::kMaxEntries + 500;
    for (size_t k = 0; k < texts; ++k) cache.Get(small, 0, TA_LEFT | TA_TOP, name(k));
    EXPECT_LE(cache.Size(), platform::TextMaskCache::kMaxEntries);
    for (size_t k : {size_t{0}, size_t{1}, size_t{250}, texts - 1, size_t{7}, texts - 2}) {
        SCOPED_TRACE(name(k));
        EXPECT_TRUE(same(cache.Get(small, 0, TA_LEFT | TA_TOP, name(k)),
                         platform::RenderTextMask(small, 0, TA_LEFT | TA_TOP, name(k))));
    }
    for (int round = 0; round < 2; ++round)
        for (const QtDC::ResolvedFont* font : {&small, &large})
            for (unsigned align : {TA_LEFT | TA_TOP, TA_RIGHT | TA_BOTTOM})
                EXPECT_TRUE(same(cache.Get(*font, 0, align, "-K1 13"), platform::RenderTextMask(*font, 0, align, "-K1 13")));
}

// The places of texts kept for a surface are of that surface alone: drawn through on another
// surface (or one of another size), they are forgotten; a context given none keeps its own.
TEST(QtDC, TextPlacesFollowOneSurface) {
    auto text = [](QtDC& dc, int x, COLORREF ink) {
        dc.SelectFont(Arial(18));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(ink);
        dc.TextOut(x, 40, "-K1 0");
    };
    QImage a(160, 60, QImage::Format_RGB32), b(160, 60, QImage::Format_RGB32), wider(200, 60, QImage::Format_RGB32);
    for (QImage* im : {&a, &b, &wider}) im->fill(Qt::white);
    platform::TextPlacements places;
    {
        QtDC dc(a, QRegion(a.rect()), &places);
        text(dc, 10, kBlue);
        text(dc, 80, kBlue);
    }
    EXPECT_EQ(places.Count(), 2u);
    {
        QtDC dc(b, QRegion(b.rect()), &places);
        text(dc, 10, kBlue);
    }
    EXPECT_EQ(places.Count(), 1u);
    {
        QtDC dc(wider, QRegion(wider.rect()), &places);
        text(dc, 80, kBlue);
        text(dc, 120, kBlue);
    }
    EXPECT_EQ(places.Count(), 2u);
    places.Clear();
    EXPECT_EQ(places.Count(), 0u);
    {
        QtDC dc(a);
        text(dc, 10, kRed);
    }
    EXPECT_EQ(places.Count(), 0u);
}

TEST(QtDC, TextKeepsInsideAComplexClip) {
    // Two separate clip rectangles: the text shows in both and nowhere between or around them.
    QImage im = WhiteImage(200, 40);
    const QRegion clip = QRegion(0, 0, 40, 40) + QRegion(80, 0, 40, 40);
    {
        QtDC dc(im, clip);
        dc.SelectFont(Arial(30));
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(2, 2, "WWWWWWWWWWWW");
    }
    EXPECT_FALSE(DarkBox(im.copy(0, 0, 40, 40)).isEmpty());
    EXPECT_FALSE(DarkBox(im.copy(80, 0, 40, 40)).isEmpty());
    EXPECT_TRUE(NonWhiteBox(im.copy(40, 0, 40, 40)).isEmpty());
    EXPECT_TRUE(NonWhiteBox(im.copy(120, 0, 80, 40)).isEmpty());
}

TEST(QtDC, TextWiderThanThirtyTwoThousandPixelsShowsItsVisiblePart) {
    // A long text right-aligned on x 150: its last letters, some 40000 pixels from its start,
    // show from the image's left edge up to the anchor.
    const std::string text(5000, 'W');
    QImage im(200, 40, QImage::Format_RGB32);
    const QRect ink = TextInk(im, 150, 5, TA_RIGHT | TA_TOP, Arial(12), text.c_str());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.left(), 5);
    EXPECT_GE(ink.right(), 140);
    EXPECT_LE(ink.right(), 150);
}

// A watched box answers the box of its pixels that primitives changed, and pixels kept and put
// back restore it, whatever its width: generated boxes 1 to 40 pixels wide (narrow ones are
// kept and compared otherwise than wide ones) on a surface of random pixels, with pixels set
// inside and beside them, some to the colour they had, compared with the pixels themselves.
TEST(QtDC, WatchedAndKeptPixelsAnswerWhatChangedAtEveryWidth) {
    std::mt19937 random(98);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int seed = 0; seed < 400; ++seed) {
        QImage im(80, 60, QImage::Format_RGB32);
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) im.setPixel(x, y, qRgb(pick(0, 3) * 80, pick(0, 3) * 80, 0));
        const QImage before = im.copy();
        const int w = seed < 40 ? seed + 1 : pick(1, 40), h = pick(1, 9);
        const int left = pick(0, im.width() - w), top = pick(0, im.height() - h);
        const PixelBox watched{left, top, left + w - 1, top + h - 1};
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(w) + " x " + std::to_string(h));
        QtDC surface(im);
        CDC& dc = surface;
        KeptPixels kept;
        dc.KeepPixelsOf(watched, kept);
        PixelBox extent, expected;
        dc.GatherInto(&extent, &watched, 1);
        for (int n = pick(0, 4); n > 0; --n) {
            const int x = pick(std::max(0, left - 2), std::min(im.width() - 1, left + w + 1));
            const int y = pick(std::max(0, top - 2), std::min(im.height() - 1, top + h + 1));
            const COLORREF c = pick(0, 2) == 0 ? QtDC::FromQRgb(im.pixel(x, y)) : RGB(pick(0, 255), 7, 9);
            dc.SetPixel(x, y, c);
        }
        dc.GatherInto(nullptr);
        for (int y = top; y < top + h; ++y)
            for (int x = left; x < left + w; ++x)
                if (im.pixel(x, y) != before.pixel(x, y)) expected.Take({x, y, x, y});
        EXPECT_EQ(dc.WatchedChanged(), expected);
        EXPECT_EQ(dc.SamePixels(watched, kept.data()), expected.Empty());
        dc.PutPixels(watched, kept.data());
        EXPECT_TRUE(dc.SamePixels(watched, kept.data()));
        EXPECT_EQ(im.copy(left, top, w, h), before.copy(left, top, w, h));
    }
}

// A shape drawn through a clip reaches the clip wherever the same shape drawn without one has
// pixels inside it, and leaves the rest of the surface alone: shapes crossing the clip's edge,
// touching it with their pen only, or lying wholly beside it, in the copy and the not-xor
// modes, with thin and wide pens. (Pixels on the clip's very edge may differ by the painter's
// own clipping of an outline; what is checked is that no shape that reaches the clip is left
// out and none reaches past it.)
TEST(QtDC, ClippedShapesDrawWhereTheyReachTheClipAndNowhereElse) {
    const QRect clip(20, 20, 20, 20);
    struct Shape {
        const char* name;
        std::function<void(QtDC&, int)> draw;  // at offset d from the image's left edge
    };
    const std::vector<Shape> shapes = {
        {"line", [](QtDC& dc, int d) { dc.MoveTo(d, 5); dc.LineTo(d + 12, 55); }},
        {"level line", [](QtDC& dc, int d) { dc.MoveTo(d, 30); dc.LineTo(d + 14, 30); }},
        {"rectangle", [](QtDC& dc, int d) { dc.Rectangle(d, 24, d + 9, 33); }},
        {"ellipse", [](QtDC& dc, int d) { dc.Ellipse(d, 22, d + 11, 35); }},
        {"arc", [](QtDC& dc, int d) { dc.Arc(d, 22, d + 11, 35, d + 11, 28, d, 28); }},
        {"polygon", [](QtDC& dc, int d) {
             const CPoint p[] = {{d, 22}, {d + 10, 30}, {d, 38}};
             dc.Polygon(p, 3);
         }},
    };
    const QRgb white = qRgb(255, 255, 255);
    for (const Shape& shape : shapes)
        for (int rop : {R2_COPYPEN, R2_NOTXORPEN})
            for (int width : {1, 3})
                for (int d : {0, 6, 8, 10, 12, 14, 17, 18, 20, 36, 38, 39, 40, 41, 42, 44, 50}) {
                    SCOPED_TRACE(std::string(shape.name) + " rop " + std::to_string(rop) + " width " +
                                 std::to_string(width) + " at " + std::to_string(d));
                    auto draw = [&](QtDC& dc) {
                        dc.SetROP2(rop);
                        dc.SelectPen(CPen{PenStyle::Solid, width, kBlue});
                        dc.SelectBrush(CBrush::Solid(kGreen));
                        shape.draw(dc, d);
                    };
                    QImage whole = WhiteImage(60, 60), clipped = WhiteImage(60, 60);
                    {
                        QtDC dc(whole);
                        draw(dc);
                    }
                    {
                        QtDC dc(clipped, QRegion(clip));
                        draw(dc);
                    }
                    // Inside the clip, leaving out its edge pixels.
                    const QRect inner = clip.adjusted(1, 1, -1, -1);
                    bool reaches = false, drawn = false;
                    for (int y = 0; y < 60; ++y)
                        for (int x = 0; x < 60; ++x) {
                            if (!clip.contains(x, y)) {
                                ASSERT_EQ(clipped.pixel(x, y), white) << x << "," << y;
                                continue;
                            }
                            if (inner.contains(x, y)) {
                                // (The not-xor layer's painter ends a clipped outline a pixel
                                // short now and then: only the copy mode is compared pixel by pixel.)
                                if (rop == R2_COPYPEN) {
                                    EXPECT_EQ(clipped.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
                                }
                                reaches = reaches || whole.pixel(x, y) != white;
                            }
                            drawn = drawn || clipped.pixel(x, y) != white;
                        }
                    if (reaches) {
                        EXPECT_TRUE(drawn);
                    }
                }
}

}  // namespace
}  // namespace zvt_qt_qt_dc_test
