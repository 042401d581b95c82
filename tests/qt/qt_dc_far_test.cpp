// Boxes, points and texts at the ends of the int range, and viewport origins that carry them
// past it: every primitive draws the part that lies on the surface, as the same shape drawn
// near it does, and the recording context records the coordinates as given.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_dc.h"
#include "platform/recording_dc.h"
#include "qt_test_util.h"

namespace zvt_qt_qt_dc_far_test {
namespace {

using qttest::DarkBox;
using qttest::NonWhiteBox;
using qttest::WhiteImage;

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr int kW = 64, kH = 48;

QImage Drawn(const std::function<void(CDC&)>& draw, CPoint org = {}, int rop = R2_COPYPEN,
             CPen pen = {PenStyle::Solid, 1, kBlue}) {
    QImage im = WhiteImage(kW, kH);
    QtDC dc(im);
    dc.SetViewportOrg(org.x, org.y);
    dc.SetROP2(rop);
    dc.SelectPen(pen);
    dc.SelectBrush(CBrush::Solid(kGreen));
    draw(dc);
    return im;
}

// The pixels of colour c.
int Count(const QImage& im, COLORREF c) {
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) n += QtDC::FromQRgb(im.pixel(x, y)) == c;
    return n;
}

// The value nearest to `near`, on its side, that lies a whole number of dash periods (6 pixels
// for both the thin and the three-pixel dotted pen) from `far`: a box with that edge shows its
// dashes where the box with the far edge does.
int SamePhase(long long far, int near) {
    return static_cast<int>(near - (((near - far) % 6) + 6) % 6);
}

}  // namespace

// A box from one end of the int range to the other is as wide as a box can be: its visible
// band is the band of a box whose far edges lie just off the surface, in every pen, in the copy
// and the not-xor modes.
TEST(QtDCFar, BoxesAcrossTheIntRangeDrawTheirVisibleBand) {
    const int left = SamePhase(INT_MIN, -100), right = SamePhase(INT_MAX, 200);
    const int top = SamePhase(INT_MIN, -100), bottom = SamePhase(INT_MAX, 200);
    const CPen pens[] = {{PenStyle::Solid, 1, kBlue}, {PenStyle::Dot, 1, kBlue}, {PenStyle::Solid, 3, kBlue},
                         {PenStyle::Dot, 3, kBlue}, {PenStyle::Null, 1, kBlue}};
    for (const CPen& pen : pens)
        for (int rop : {R2_COPYPEN, R2_NOTXORPEN}) {
            SCOPED_TRACE(::testing::Message() << "pen " << static_cast<int>(pen.style) << "," << pen.width << " rop " << rop);
            EXPECT_EQ(Drawn([](CDC& dc) { dc.Rectangle(INT_MIN, 10, INT_MAX, 30); }, {}, rop, pen),
                      Drawn([&](CDC& dc) { dc.Rectangle(left, 10, right, 30); }, {}, rop, pen));
            EXPECT_EQ(Drawn([](CDC& dc) { dc.Rectangle(20, INT_MAX, 40, INT_MIN); }, {}, rop, pen),
                      Drawn([&](CDC& dc) { dc.Rectangle(20, bottom, 40, top); }, {}, rop, pen));
        }
    // Wholly around the surface: the brush alone shows; wholly beside it, nothing.
    const auto whole = [](CDC& dc) { dc.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); };
    EXPECT_EQ(Count(Drawn(whole), kGreen), kW * kH);
    EXPECT_EQ(Count(Drawn(whole, {INT_MAX, INT_MIN}), RGB(255, 255, 255)), kW * kH);
}

TEST(QtDCFar, EllipsesArcsChordsAndPolygonsReachingPastTheIntRange) {
    // The surface lies inside an ellipse as large as the int range holds, around its centre.
    const auto ellipse = [](CDC& dc) { dc.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); };
    EXPECT_EQ(Count(Drawn(ellipse), kGreen), kW * kH);
    // Its arc runs far off the surface; its upper half as a chord fills the rows above the
    // centre, which the origin puts in the middle of the surface.
    const auto arc = [](CDC& dc) { dc.Arc(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, 0, INT_MIN, 0); };
    EXPECT_TRUE(NonWhiteBox(Drawn(arc, {32, 24})).isEmpty());
    const QImage chord =
        Drawn([](CDC& dc) { dc.Chord(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, 0, INT_MIN, 0); }, {32, 24});
    EXPECT_EQ(QtDC::FromQRgb(chord.pixel(10, 5)), kGreen);
    EXPECT_EQ(QtDC::FromQRgb(chord.pixel(50, 20)), kGreen);
    EXPECT_EQ(QtDC::FromQRgb(chord.pixel(10, 40)), RGB(255, 255, 255));
    // A triangle over the whole range covers the surface.
    const QImage triangle = Drawn([](CDC& dc) {
        const CPoint p[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {0, INT_MAX}};
        dc.Polygon(p, 3);
    });
    EXPECT_EQ(Count(triangle, kGreen), kW * kH);
}

TEST(QtDCFar, FillsPixelsAndTextsWhoseDevicePointsLeaveTheIntRange) {
    // A fill as wide as the int range from (5, 5); one with negative sizes from the far corner.
    QImage fill = Drawn([](CDC& dc) { dc.FillSolidRect(0, 0, INT_MAX, INT_MAX, kGreen); }, {5, 5});
    EXPECT_EQ(Count(fill, kGreen), (kW - 5) * (kH - 5));
    EXPECT_EQ(QtDC::FromQRgb(fill.pixel(4, 20)), RGB(255, 255, 255));
    fill = Drawn([](CDC& dc) { dc.FillSolidRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN, kGreen); });
    EXPECT_EQ(Count(fill, kGreen), kW * kH);

    // Points carried past the range by the origin are off the surface; a far point that the
    // origin brings back onto it is drawn there.
    QImage im = WhiteImage(kW, kH);
    {
        QtDC dc(im);
        dc.SetViewportOrg(10, -10);
        EXPECT_EQ(dc.SetPixel(INT_MAX, 20, kBlue), CLR_INVALID);
        EXPECT_EQ(dc.GetPixel(INT_MAX, 20), CLR_INVALID);
        EXPECT_EQ(dc.SetPixel(20, INT_MIN, kBlue), CLR_INVALID);
        dc.SetViewportOrg(5 - INT_MAX, 0);
        EXPECT_EQ(dc.SetPixel(INT_MAX, 3, kBlue), kBlue);
        EXPECT_EQ(dc.GetPixel(INT_MAX, 3), kBlue);
        dc.SetViewportOrg(INT_MIN, INT_MIN);
        EXPECT_EQ(dc.GetClipBox(), (CRect{INT_MAX, INT_MAX, INT_MAX, INT_MAX}));
        dc.FloodFillSurface(INT_MAX, INT_MAX, RGB(255, 255, 255));
    }
    EXPECT_EQ(Count(im, kBlue), 1);
    EXPECT_EQ(QtDC::FromQRgb(im.pixel(5, 3)), kBlue);

    // Texts anchored at the ends of the range, opaque and transparent, turned or not: only the
    // one the origin brings onto the surface shows.
    im = WhiteImage(kW, kH);
    {
        QtDC dc(im);
        CFontSpec f;
        f.height = 16;
        for (int escapement : {0, 900}) {
            f.escapement = escapement;
            dc.SelectFont(f);
            for (int bk : {TRANSPARENT, OPAQUE}) {
                dc.SetBkMode(bk);
                dc.SetBkColor(kGreen);
                dc.SetViewportOrg(10, 10);
                dc.TextOut(INT_MAX, INT_MAX, "WWW");
                dc.SetViewportOrg(-10, -10);
                dc.TextOut(INT_MIN, INT_MIN, "WWW");
            }
        }
        EXPECT_TRUE(NonWhiteBox(im).isEmpty());
        f.escapement = 0;
        dc.SelectFont(f);
        dc.SetBkMode(TRANSPARENT);
        dc.SetViewportOrg(20 - INT_MAX, 0);
        dc.TextOut(INT_MAX, 10, "W");
    }
    const QRect ink = DarkBox(im);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.right(), 40);
}

// The recording context keeps the coordinates as they were given.
TEST(QtDCFar, RecordingContextRecordsTheEndsOfTheRange) {
    RecordingDC dc;
    dc.SetViewportOrg(INT_MAX, INT_MIN);
    dc.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    dc.Ellipse(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    dc.Arc(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, 0, INT_MIN, 0);
    dc.SetPixel(INT_MAX, INT_MIN, kBlue);
    dc.FillSolidRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN, kGreen);
    const std::vector<std::string> expected = {
        "rectangle -2147483648 -2147483648 2147483647 2147483647",
        "ellipse 2147483647 2147483647 -2147483648 -2147483648",
        "arc -2147483648 -2147483648 2147483647 2147483647 2147483647 0 -2147483648 0",
        "pixel 2147483647 -2147483648",
        "fillrect 2147483647 2147483647 -2147483648 -2147483648",
    };
    EXPECT_EQ(dc.Lines(), expected);
}

}  // namespace
}  // namespace zvt_qt_qt_dc_far_test
