// The control unit's parameter string and its ramp arithmetic.
#include <cstddef>

#include "families/ac_drives/ac_drives.h"

namespace acdrive {

namespace {

char At(std::string_view t, std::size_t i) { return i < t.size() ? t[i] : ' '; }

// The number in columns [from, from + width): leading blanks, an optional sign, digits up to
// the first other character. At most three digits, so no value overflows.
int Number(std::string_view t, std::size_t from, std::size_t width) {
    // The usual form: digits only (leading zeros), within the string.
    if (from + width <= t.size()) {
        int v = 0;
        std::size_t i = from;
        for (; i < from + width && t[i] >= '0' && t[i] <= '9'; ++i) v = v * 10 + (t[i] - '0');
        if (i == from + width) return v;
    }
    std::size_t i = from;
    const std::size_t end = from + width;
    while (i < end && At(t, i) == ' ') ++i;
    bool negative = false;
    if (i < end && (At(t, i) == '+' || At(t, i) == '-')) {
        negative = At(t, i) == '-';
        ++i;
    }
    int v = 0;
    for (; i < end && At(t, i) >= '0' && At(t, i) <= '9'; ++i) v = v * 10 + (At(t, i) - '0');
    return negative ? -v : v;
}

}  // namespace

Parameters ReadParameters(std::string_view t) {
    Parameters p;
    p.poleClass = At(t, 0);
    p.analogIn = At(t, 2);
    p.control = At(t, 4);
    p.minFreq = Number(t, 6, 3);
    p.maxFreq = Number(t, 10, 3);
    p.preset[2] = Number(t, 14, 3);
    p.preset[3] = Number(t, 18, 3);
    p.preset[4] = Number(t, 22, 3);
    p.accel = Number(t, 26, 2);
    p.decel = Number(t, 29, 2);
    p.injection = Number(t, 32, 2);
    p.injectionMode = At(t, 35);
    return p;
}

int PolePairs(char poleClass) { return poleClass >= '1' && poleClass <= '4' ? poleClass - '0' : 0; }

void RampToward(int& value, int& fraction, long long target, int reference, int rampTime) {
    constexpr long long kUnit = 10000;  // fraction units per hundredth
    const long long now = static_cast<long long>(value) * kUnit + fraction;
    const long long goal = target * kUnit;
    long long next = goal;
    if (rampTime > 0 && reference > 0) {
        // reference / rampTime Hz per second, a tenth of that per tick, in fraction units:
        // reference x 100 x kUnit / (10 x rampTime).
        const long long step = static_cast<long long>(reference) * 10 * kUnit / rampTime;
        if (now < goal)
            next = now + step < goal ? now + step : goal;
        else if (now > goal)
            next = now - step > goal ? now - step : goal;
    }
    value = static_cast<int>(next / kUnit);
    fraction = static_cast<int>(next % kUnit);
}

}  // namespace acdrive
