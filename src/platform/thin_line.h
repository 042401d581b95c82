// The pixels a pen one pixel wide lights on a line: every pixel from a up to, not including, b,
// each once, one a step along the longer axis and along the shorter the pixel nearest the
// exact line, a tie going back towards a. The device context draws them (QtDC::LineTo) and the
// pick finds what is drawn under the pointer (editing/pick.cpp) by this one rule.
#pragma once

#include <algorithm>
#include <cstdlib>

class ThinLinePixels {
public:
    using I = long long;

    ThinLinePixels(I ax, I ay, I bx, I by)
        : ax_(ax), ay_(ay), dx_(std::llabs(bx - ax)), dy_(std::llabs(by - ay)), sx_(bx > ax ? 1 : -1),
          sy_(by > ay ? 1 : -1) {}

    // The number of pixels (steps): 0 for a line that ends where it starts.
    I Steps() const { return std::max(dx_, dy_); }

    // The pixel of step i (0 <= i <= Steps()), in closed form: steps along the longer axis are
    // taken every time; the shorter axis has moved ceil((2 i minor - major) / (2 major)) steps
    // after i of them. (The products need more than 64 bits for lines across the int range.)
    I X(I i) const { return ax_ + sx_ * MovedX(i); }
    I Y(I i) const { return ay_ + sy_ * MovedY(i); }

    // The steps [begin, end) whose pixels lie in the box left..right, top..bottom (inclusive):
    // the line moves one way along each axis, so they are one run; begin >= end when none.
    struct Run {
        I begin, end;
    };
    Run StepsIn(I left, I top, I right, I bottom) const {
        const I n = Steps();
        const I reachX = First([&](I i) { return sx_ > 0 ? X(i) >= left : X(i) <= right; });
        const I reachY = First([&](I i) { return sy_ > 0 ? Y(i) >= top : Y(i) <= bottom; });
        const I pastX = First([&](I i) { return sx_ > 0 ? X(i) > right : X(i) < left; });
        const I pastY = First([&](I i) { return sy_ > 0 ? Y(i) > bottom : Y(i) < top; });
        return {std::max(reachX, reachY), std::min({pastX, pastY, n})};
    }

    // Calls fn(i, x, y) for the steps begin..end - 1 in order, walking from one pixel to the
    // next without a division (the pixels are those of X and Y).
    template <class Fn>
    void Walk(I begin, I end, Fn&& fn) const {
        const I u = begin == 0 ? 0 : MovedX(begin), v = begin == 0 ? 0 : MovedY(begin);
        I x = ax_ + sx_ * u, y = ay_ + sy_ * v;
        I err = static_cast<I>(W{dx_} - dy_ - W{u} * dy_ + W{v} * dx_);
        for (I i = begin; i < end; ++i) {
            fn(i, x, y);
            const I e2 = 2 * err;
            if (e2 > -dy_) {
                err -= dy_;
                x += sx_;
            }
            if (e2 < dx_) {
                err += dx_;
                y += sy_;
            }
        }
    }

private:
    using W = __int128;

    I MovedX(I i) const { return dx_ >= dy_ ? i : static_cast<I>((2 * W{i} * dx_ + dy_ - 1) / (2 * dy_)); }
    I MovedY(I i) const {
        if (dx_ < dy_) return i;
        return dx_ == 0 ? 0 : static_cast<I>((2 * W{i} * dy_ + dx_ - 1) / (2 * dx_));
    }

    // The first step in 0..Steps() at which pred holds (pred false, then true along the line),
    // Steps() when none.
    template <class Pred>
    I First(Pred pred) const {
        const I n = Steps();
        I lo = 0, hi = n;
        while (lo < hi) {
            const I mid = lo + (hi - lo) / 2;
            if (pred(mid)) hi = mid;
            else lo = mid + 1;
        }
        return pred(lo) ? lo : n;
    }

    I ax_, ay_, dx_, dy_, sx_, sy_;
};
