#include "families/dc_drives/drive.h"

#include <cmath>
#include <cstddef>

namespace dcdrive {

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The characters [from, from + count) that the string holds, ending at a NUL.
std::string_view FieldText(std::string_view content, std::size_t from, std::size_t count) {
    if (from >= content.size()) return {};
    std::string_view t = content.substr(from, count);
    const std::size_t nul = t.find('\0');
    return nul == std::string_view::npos ? t : t.substr(0, nul);
}

// A decimal number as the C library reads one, independent of the locale: leading blanks, a
// sign, digits with a decimal point, an exponent; 0 when no digit leads. The exponent is read
// to three digits at most; the caller bounds the result (an infinite one reads 0).
double DecimalNumber(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && IsSpace(t[i])) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    double v = 0;
    bool digits = false;
    for (; i < t.size() && IsDigit(t[i]); ++i, digits = true) v = v * 10 + (t[i] - '0');
    if (i < t.size() && t[i] == '.') {
        double scale = 0.1;
        for (++i; i < t.size() && IsDigit(t[i]); ++i, digits = true, scale /= 10) v += (t[i] - '0') * scale;
    }
    if (!digits) return 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) expNegative = t[j++] == '-';
        int e = 0;
        for (int n = 0; j < t.size() && IsDigit(t[j]) && n < 3; ++j, ++n) e = e * 10 + (t[j] - '0');
        v *= std::pow(10.0, expNegative ? -e : e);
    }
    return negative ? -v : v;
}

// Whole number as atoi reads one: blanks, a sign, digits.
int WholeNumber(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && IsSpace(t[i])) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    int v = 0;
    for (int n = 0; i < t.size() && IsDigit(t[i]) && n < 9; ++i, ++n) v = v * 10 + (t[i] - '0');
    return negative ? -v : v;
}

double Bounded(double v, double low, double high) {
    if (!std::isfinite(v)) return 0;
    return v < low ? low : (v > high ? high : v);
}

// The step, in hundredths of a volt per tick, of a ramp from 0 to `volts` in `seconds` (ten
// ticks a second at the default speed).
double Step(double volts, double seconds) { return volts * 10.0 / seconds; }

// The step down towards a lower set voltage or towards 0. A set voltage of 0 gives no step of
// its own: the ramp then comes down at the rate of the maximum voltage, and without one at once.
double StepDown(double setVolts, double seconds, const Parameters& p, double exact) {
    if (setVolts > 0) return Step(setVolts, seconds);
    if (p.maxVolts > 0) return Step(p.maxVolts, seconds);
    return exact;
}

}  // namespace

Parameters ReadParameters(std::string_view content) {
    Parameters p;
    p.potentiometer = !content.empty() && content[0] == '1';
    p.minVolts = Bounded(DecimalNumber(FieldText(content, 2, 3)), -kMaxSetVolts, kMaxSetVolts);
    p.maxVolts = Bounded(DecimalNumber(FieldText(content, 6, 3)), -kMaxSetVolts, kMaxSetVolts);
    p.maxSpeed = WholeNumber(FieldText(content, 15, 4));
    // A ramp time is kept within a day; a negative one counts as none.
    p.accelSeconds = Bounded(DecimalNumber(FieldText(content, 20, 2)), 0, 86400);
    p.decelSeconds = Bounded(DecimalNumber(FieldText(content, 23, 2)), 0, 86400);
    return p;
}

void StepRamp(RampState& ramp, bool run, double setVolts, const Parameters& p) {
    const double set = Bounded(setVolts, 0, kMaxSetVolts);
    const double target = set * 100.0;
    const double fraction = ramp.fraction >= 0 && ramp.fraction < 1 ? ramp.fraction : 0;
    double exact = Bounded(static_cast<double>(ramp.value) + fraction, 0, kMaxSetVolts * 100.0);
    if (run) {
        if (p.accelSeconds <= 0) {
            exact = target;
        } else if (exact <= target) {
            exact += Step(set, p.accelSeconds);
            if (exact > target) exact = target;
        } else {
            // Above a lowered set voltage: one step down; the next tick below it rises again.
            exact -= StepDown(set, p.accelSeconds, p, exact);
        }
    } else if (p.decelSeconds <= 0) {
        exact = 0;
    } else if (exact > 0) {
        exact -= StepDown(set, p.decelSeconds, p, exact);
    }
    if (!(exact > 0)) exact = 0;
    // A sum of steps that lands a rounding error below a whole hundredth counts as that hundredth.
    const double whole = std::floor(exact + 1e-7);
    ramp.value = static_cast<int>(whole);
    ramp.fraction = exact > whole ? exact - whole : 0;
}

}  // namespace dcdrive
