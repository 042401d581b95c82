/*
 * Checks the named pictures in three stages: the table rows, the pixels behind them, and what
 * drawing them sends to a device context. A name leads to a row holding a resource number, sizes
 * and stretch mode, and the resource number leads to a bitmap. The expected values are written out
 * by hand, so a changed row or bitmap size fails here until the list is changed with it. Drawing
 * goes to a recording context, whose text lines and remaining stretch mode are compared.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/pictures.h"
#include "platform/recording_dc.h"

namespace zvt_engine_pictures_test {
namespace {

namespace {

// The bitmap size is that of the whole image, the source size is the part copied from its top left
// corner, and the drawn size is the target at zoom 1. Bitmap and source differ only for
// S7_1200_FOT, 554 rows against 544.
struct Expected {
    const char* name;
    int resource;
    int bitmapWidth, bitmapHeight;
    int sourceWidth, sourceHeight;
    int drawnWidth, drawnHeight;
    int mode;
};

// The pictures, their resource numbers, bitmap sizes, copied rectangles and drawn sizes.
const Expected kExpected[] = {
    {"HUSILLO_2", 273, 1312, 242, 1312, 242, 656, 121, STRETCH_DELETESCANS},
    {"HUSILLO_3", 274, 293, 242, 293, 242, 141, 121, STRETCH_DELETESCANS},
    {"HUSILLO_4", 277, 293, 242, 293, 242, 141, 121, STRETCH_DELETESCANS},
    {"HUSILLO_5", 278, 1312, 242, 1312, 242, 656, 121, STRETCH_DELETESCANS},
    {"FINAL_CARRERA_1", 279, 97, 293, 97, 293, 25, 73, STRETCH_DELETESCANS},
    {"FINAL_CARRERA_2", 280, 97, 293, 97, 293, 25, 73, STRETCH_DELETESCANS},
    {"DET_IND_1", 281, 94, 225, 94, 225, 25, 73, STRETCH_DELETESCANS},
    {"DET_IND_2", 282, 94, 225, 94, 225, 25, 73, STRETCH_DELETESCANS},
    {"DET_CAP_1", 283, 94, 225, 94, 225, 25, 73, STRETCH_DELETESCANS},
    {"DET_CAP_2", 284, 94, 225, 94, 225, 25, 73, STRETCH_DELETESCANS},
    {"DET_MAG_1", 285, 167, 94, 167, 94, 41, 24, STRETCH_DELETESCANS},
    {"DET_MAG_2", 286, 167, 94, 167, 94, 41, 24, STRETCH_DELETESCANS},
    {"FOTO_REFLEX_1", 287, 223, 346, 223, 346, 40, 75, STRETCH_DELETESCANS},
    {"FOTO_REFLEX_2", 288, 223, 346, 223, 346, 40, 75, STRETCH_DELETESCANS},
    {"FOTO_EMI_1", 289, 80, 289, 80, 289, 25, 72, STRETCH_DELETESCANS},
    {"FOTO_EMI_2", 290, 80, 289, 80, 289, 25, 72, STRETCH_DELETESCANS},
    {"S7_1200_FOT", 262, 644, 554, 644, 544, 809, 690, STRETCH_DELETESCANS},
    {"S7_1200_SIM", 263, 612, 557, 612, 557, 809, 690, STRETCH_ANDSCANS},
    {"S7_1200_3D", 266, 770, 700, 770, 700, 770, 700, STRETCH_DELETESCANS},
    {"LOGO_8_FOT", 258, 342, 435, 342, 435, 422, 512, STRETCH_DELETESCANS},
    {"LOGO_8_SIM", 259, 475, 599, 475, 599, 422, 512, STRETCH_ANDSCANS},
    {"LOGO_8_3D_FOT", 265, 522, 566, 522, 566, 422, 466, STRETCH_DELETESCANS},
};

// An image with no pixels counts as blank too, since the loop then finds nothing that isn't white.
bool IsBlank(const PixelImage& img) {
    for (COLORREF c : img.pixels)
        if (c != RGB(255, 255, 255)) return false;
    return true;
}

TEST(NamedPictures, EveryPictureExistsWithItsSizes) {
    // With equal counts and each distinct expected name found below, the table can't hold an extra
    // row unnoticed.
    ASSERT_EQ(NamedPictureTable().size(), std::size(kExpected));
    std::set<int> resources;
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        const NamedPicture* p = FindNamedPicture(e.name);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->resource, e.resource);
        EXPECT_EQ(p->sourceWidth, e.sourceWidth);
        EXPECT_EQ(p->sourceHeight, e.sourceHeight);
        EXPECT_EQ(p->drawnWidth, e.drawnWidth);
        EXPECT_EQ(p->drawnHeight, e.drawnHeight);
        EXPECT_EQ(p->stretchMode, e.mode);
        resources.insert(e.resource);
        const PixelImage* img = LoadBitmapResource(e.resource);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->width, e.bitmapWidth);
        EXPECT_EQ(img->height, e.bitmapHeight);
        EXPECT_EQ(img->pixels.size(), static_cast<size_t>(e.bitmapWidth) * e.bitmapHeight);
        EXPECT_FALSE(IsBlank(*img));
        EXPECT_EQ(LoadBitmapResource(e.resource), img);  // drawn once
    }
    // A set drops duplicates, so a full count means no two pictures share a resource number.
    EXPECT_EQ(resources.size(), std::size(kExpected));
    EXPECT_EQ(LoadBitmapResource(1), nullptr);
    EXPECT_EQ(FindNamedPicture("det_ind_1"), nullptr);  // names match exactly
}

TEST(NamedPictures, ActivePicturesDifferFromIdleOnesAndLineDrawingsAreBlackOnWhite) {
    for (auto [idle, active] : {std::pair{279, 280}, {281, 282}, {283, 284}, {285, 286}, {287, 288}, {289, 290}}) {
        SCOPED_TRACE(idle);
        EXPECT_NE(LoadBitmapResource(idle)->pixels, LoadBitmapResource(active)->pixels);
    }
    EXPECT_NE(LoadBitmapResource(273)->pixels, LoadBitmapResource(278)->pixels);  // threaded, smooth
    EXPECT_NE(LoadBitmapResource(274)->pixels, LoadBitmapResource(277)->pixels);
    // Shrinking by AND keeps black lines only when the drawing holds nothing but black and white.
    for (int id : {259, 263}) {
        SCOPED_TRACE(id);
        // The assertion ends the test at the first grey or coloured pixel; an EXPECT could report
        // hundreds of thousands, as 259 alone has 475 x 599 = 284525.
        for (COLORREF c : LoadBitmapResource(id)->pixels) ASSERT_TRUE(c == 0 || c == RGB(255, 255, 255));
    }
}

TEST(NamedPictures, DrawsScaledToTheDrawnSizeInTheRowsStretchMode) {
    RecordingDC dc;
    DrawNamedBitmap(dc, "DET_IND_2", 20, 30, 0.4);  // 25 x 0.4 = 10, 73 x 0.4 = 29.2
    // The sizes show that fractions are cut off, not rounded: 422 x 0.4 = 168.8 gives 168. The 30
    // unit shift is scaled as well, 100 + 30 x 0.4 = 112, while the position passed in is not.
    DrawNamedBitmap(dc, "LOGO_8_3D_FOT", 7, 100, 0.4);  // 30 units lower: 112
    DrawNamedBitmap(dc, "S7_1200_FOT", 0, 0, 1.0);  // bottom 10 rows not copied
    DrawNamedBitmap(dc, "LOGO_8_SIM", 5, 5, 2.0);
    // Each line reads: target position and size, bitmap size, source position and size, stretch
    // mode. Mode 3 is STRETCH_DELETESCANS and mode 1 is STRETCH_ANDSCANS.
    EXPECT_EQ(dc.Lines(), (std::vector<std::string>{"image 20 30 10 29 from 94 225 0 0 94 225 mode 3",
                                                    "image 7 112 168 186 from 522 566 0 0 522 566 mode 3",
                                                    "image 0 0 809 690 from 644 554 0 0 644 544 mode 3",
                                                    "image 5 5 844 1024 from 475 599 0 0 475 599 mode 1"}));
    // The black-on-white mode stays set; an unknown name draws nothing and leaves it.
    DrawNamedBitmap(dc, "NO_SUCH_PICTURE", 0, 0, 1.0);
    EXPECT_EQ(dc.StretchMode(), STRETCH_ANDSCANS);
    EXPECT_EQ(dc.Records().size(), 4u);
    // Starts with the AND mode still set, so the mode 3 recorded here shows that the draw sets its
    // own row's mode. Negative positions pass through unchanged, and 141 x 0.2 = 28.2 becomes 28.
    DrawNamedBitmap(dc, "HUSILLO_3", -3, -4, 0.2);
    EXPECT_EQ(dc.Lines().back(), "image -3 -4 28 24 from 293 242 0 0 293 242 mode 3");
    EXPECT_EQ(dc.StretchMode(), STRETCH_DELETESCANS);
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_pictures_test
