/*
 * Checks that conversions from double, int sums and differences, scaling and box sizes stop at
 * INT_MIN or INT_MAX instead of overflowing, and that fractions are cut toward zero.
 */
#include "platform/saturate.h"
#include "platform/dc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zvt_platform_saturate_test {
namespace {

TEST(Saturate, ConversionsHoldTheEndsOfTheIntRange) {
    const double inf = std::numeric_limits<double>::infinity();
    // NaN lies at neither end and gives 0.
    const struct {
        double in;
        int out;
    } cases[] = {{0.0, 0},           {-0.9, 0},           {2.9, 2},          {-2.9, -2},
                 {2147483646.9, 2147483646}, {2147483647.0, INT_MAX}, {3e9, INT_MAX}, {inf, INT_MAX},
                 {-2147483648.9, INT_MIN},   {-3e9, INT_MIN},         {-inf, INT_MIN}, {std::nan(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(SaturateInt(c.in), c.out) << c.in;
    EXPECT_EQ(SatAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SatAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(SatSub(INT_MIN, 1), INT_MIN);
    // The true result, 2147483648, is one past INT_MAX.
    EXPECT_EQ(SatSub(0, INT_MIN), INT_MAX);
    EXPECT_EQ(SatAdd(-5, 3), -2);
    EXPECT_EQ(ScaleTrunc(-2000000000, 20.0), INT_MIN);
    // 2.8 is cut to 2, not rounded to 3.
    EXPECT_EQ(ScaleTrunc(7, 0.4), 2);
}

TEST(Saturate, BoxesWiderThanTheIntRangeHaveTheLargestWidth) {
    EXPECT_EQ((CRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}.Width()), INT_MAX);
    EXPECT_EQ((CRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}.Height()), INT_MAX);
    // A box with its edges swapped keeps a negative width, held at INT_MIN.
    EXPECT_EQ((CRect{INT_MAX, 0, INT_MIN, 0}.Width()), INT_MIN);
    EXPECT_EQ((CRect{-3, 4, 7, 9}.Width()), 10);
    EXPECT_EQ((CRect{-3, 4, 7, 9}.Height()), 5);
}

}  // namespace
}  // namespace zvt_platform_saturate_test
