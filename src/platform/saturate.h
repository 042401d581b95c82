// Conversions to int that hold the result at the ends of the int range instead of
// overflowing: every coordinate that is scaled, offset or summed on its way to the screen
// goes through these.
#pragma once

#include <climits>

// trunc(d) held within the int range; NaN gives 0.
constexpr int SaturateInt(double d) {
    if (!(d == d)) return 0;
    if (d >= 2147483647.0) return INT_MAX;
    if (d <= -2147483648.0) return INT_MIN;
    return static_cast<int>(d);
}

constexpr int SaturateInt(long long v) {
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}

// a + b and a - b, held within the int range.
constexpr int SatAdd(int a, int b) { return SaturateInt(static_cast<long long>(a) + b); }
constexpr int SatSub(int a, int b) { return SaturateInt(static_cast<long long>(a) - b); }

// trunc(v * z) held within the int range.
constexpr int ScaleTrunc(double v, double z) { return SaturateInt(v * z); }
