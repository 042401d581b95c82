// The air motors: the one-way motor with its 3/2 valve (10508) and the reversible motor with
// its 5/3 valve (10509). While the valve feeds the motor it turns: a rotation arrow above it
// points the way and a ring of eight grey dots shows a dark spot running round. The phase
// (m_fPosition, 0 <= phase < 80, eight sectors of 10) advances once per tick, at pass 7, by
// the step its speed gives, and wraps with the remainder kept; the arrow and the ring are
// drawn in every call over the standing picture, and erased on the full repaint in which the
// motor stops.
#include <charconv>
#include <cmath>

#include "families/pneumatic_linear/pneumatic.h"
#include "families/pneumatic_motion/pneumatic_motion.h"
#include "model/globals.h"
#include "model/view.h"

namespace airmotor {

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    std::string_view rest = text.substr(i);
    if (!rest.empty() && rest[0] == '+') rest.remove_prefix(1);
    // Only a digit, a point or a minus sign starts a number (not "inf" or "nan").
    if (rest.empty() || !((rest[0] >= '0' && rest[0] <= '9') || rest[0] == '.' || rest[0] == '-')) return 0.0;
    double v = 0.0;
    const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), v, std::chars_format::fixed);
    if (r.ec != std::errc() || !std::isfinite(v)) return 0.0;
    return v;
}

float PhaseStep(int regulated, std::string_view percent) {
    if (regulated != 1) return 10.0f;
    return pneumatic::EffectiveSpeedPercent(percent, kLowestSpeed) / 10.0f;
}

float Turn(float phase, float step, bool clockwise) {
    double p = std::isfinite(phase) ? phase : 0.0;
    p = std::fmod(clockwise ? p + step : p - step, static_cast<double>(kTurn));
    if (!std::isfinite(p)) return 0.0f;
    if (p < 0.0) p += kTurn;
    const float f = static_cast<float>(p);
    return f >= kTurn || f < 0.0f ? 0.0f : f;
}

int Sector(float phase) {
    if (!(phase >= 0.0f)) return 0;
    const int s = static_cast<int>(phase / 10.0f);
    return s > 7 ? 7 : s;
}

int GreyIndex(int dot, int sector, bool clockwise) {
    const int d = clockwise ? sector - dot : dot - sector - 1;
    return ((d % 8) + 8) % 8;
}

}  // namespace airmotor

namespace {

using namespace pneumatic;
using fam::kBlack;
using fam::kWhite;
using symbol::Command;

constexpr fam::FamilyTexts kTexts{"-M", {"-020", "+055", '2'}, {"-020", "+070", '2'}};

constexpr Command kBody[] = {"ELIP,+060,+000,+120,+060", "LINE,+085,+000,+085,-015", "LINE,+095,+000,+095,-015",
                             "LINE,+061,+025,+070,+030", "LINE,+061,+035,+070,+030"};
constexpr Command kExhaustMark[] = {"LINE,+150,+025,+160,+030", "LINE,+150,+035,+160,+030",
                                    "LINE,+150,+025,+150,+035"};
constexpr Command kRightInlet[] = {"LINE,+119,+025,+110,+030", "LINE,+119,+035,+110,+030"};
constexpr Command kArc = "ARCO,+040,-020,+140,+080,+115,-010,+065,-010";
constexpr Command kClockwiseHead[] = {"LINE,+108,-021,+117,-012", "LINE,+105,-013,+117,-012"};
constexpr Command kCounterClockwiseHead[] = {"LINE,+072,-021,+063,-012", "LINE,+075,-013,+063,-012"};
constexpr Command kDots[8] = {"ELIP,+085,+010,+095,+020", "ELIP,+095,+015,+105,+025", "ELIP,+100,+025,+110,+035",
                              "ELIP,+095,+035,+105,+045", "ELIP,+085,+040,+095,+050", "ELIP,+075,+035,+085,+045",
                              "ELIP,+070,+025,+080,+035", "ELIP,+075,+015,+085,+025"};

constexpr Command kOneWayLines[] = {"LINE,+015,+030,+015,+195", "LINE,+015,+030,+060,+030", "LINE,+120,+030,+150,+030"};
constexpr Command kLineA[] = {"LINE,+015,+030,+015,+165", "LINE,+015,+165,+080,+165", "LINE,+080,+165,+080,+195",
                              "LINE,+015,+030,+060,+030"};
constexpr Command kLineB[] = {"LINE,+165,+030,+165,+165", "LINE,+165,+165,+100,+165", "LINE,+100,+165,+100,+195",
                              "LINE,+165,+030,+120,+030"};

// The one-way motor's regulator on its supply line, the check valve in a bypass to the right.
constexpr Command kThrottle[] = {"ARCO,-050,+050,+014,+140,+008,+110,+008,+085",
                                 "ARCO,+017,+050,+081,+140,+023,+085,+023,+110", "LINE,+005,+110,+025,+085",
                                 "POLI,+019,+088,+026,+080,+024,+092,+019,+088"};
constexpr Command kJunctions[] = {"ELIP,+013,+078,+017,+082", "ELIP,+013,+114,+017,+118"};
constexpr Command kCheckAndFrame[] = {"LINE,+035,+091,+028,+102", "LINE,+035,+091,+042,+102", "ELIP,+031,+094,+040,+103",
                                      "LINE,+015,+080,+035,+080", "LINE,+035,+080,+035,+095", "LINE,+015,+116,+035,+116",
                                      "LINE,+035,+102,+035,+116", "LINE,+000,+075,+045,+075", "LINE,+045,+075,+045,+120",
                                      "LINE,+045,+120,+000,+120", "LINE,+000,+120,+000,+075"};
constexpr FlowRegulator kRegulator{kThrottle, kJunctions, kCheckAndFrame, 0, "+050", "+090"};

// The ring with the greys of sector s (the dark dot leading the way of rotation).
void Ring(const Call& c, float phase, bool clockwise) {
    if (!c.draws) return;
    const int s = airmotor::Sector(phase);
    for (int k = 0; k < 8; ++k) {
        const int g = 0x20 * airmotor::GreyIndex(k, s, clockwise);
        const COLORREF grey = RGB(g, g, g);
        c.dc.SelectBrush(CBrush::Solid(grey));
        c.view.m_crPen = grey;
        c.Draw(c.x, c.y, kDots[k]);
        c.dc.SelectBrush(CBrush::Hollow());
        c.view.m_crPen = kBlack;
    }
}

// Arrow and ring erased in white (with the heads of both ways on the reversible motor).
void EraseRotation(const Call& c, bool reversible) {
    if (!c.draws) return;
    c.dc.SelectBrush(CBrush::Solid(kWhite));
    c.view.m_crPen = kWhite;
    c.Draw(c.x, c.y, kArc);
    c.Draw(c.x, c.y, kClockwiseHead);
    if (reversible) c.Draw(c.x, c.y, kCounterClockwiseHead);
    c.Draw(c.x, c.y, kDots);
    c.dc.SelectBrush(CBrush::Hollow());
    c.view.m_crPen = kBlack;
}

// One running call: the motion flags, the phase step at pass 7, the arrow (the other way's
// head erased first) and the ring.
void Run(const Call& c, bool clockwise, bool reversible) {
    CZentorvikView& v = c.view;
    const int cur = c.cur;
    if (clockwise) {
        v.m_nNet3[cur] = 1;
        v.m_nNet4[cur] = 1;
        v.m_nNet5[cur] = 0;
    } else {
        v.m_nNet4[cur] = 0;
        v.m_nNet5[cur] = 1;
    }
    if (g_nPass == 7) {
        const float step = clockwise ? airmotor::PhaseStep(v.m_nParam1[cur], v.m_strText1[cur])
                                     : airmotor::PhaseStep(v.m_nParam2[cur], v.m_strText2[cur]);
        v.m_fPosition[cur] = airmotor::Turn(v.m_fPosition[cur], step, clockwise);
    }
    if (!c.draws) return;
    if (reversible) {
        v.m_crPen = kWhite;
        c.Draw(c.x, c.y, clockwise ? kCounterClockwiseHead : kClockwiseHead);
    }
    v.m_crPen = kBlack;
    c.Draw(c.x, c.y, kArc);
    c.Draw(c.x, c.y, clockwise ? kClockwiseHead : kCounterClockwiseHead);
    Ring(c, v.m_fPosition[cur], clockwise);
}

}  // namespace

void PaintAirMotor(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const Call c(view, dc, zoom, x, y);
    const int cur = c.cur;
    CZentorvikView& v = view;
    fam::DrawTexts(v, dc, c.s, x, y, kTexts);
    if (c.simulating) {
        // Only the two-position valves switch this motor; a centre code leaves it at rest.
        if (ClassOf(v.m_nVariant[cur]) != ValveClass::Centre) ApplyValveRule(v, cur, c.coils);
        if (v.m_nNet1[cur] == 1) Run(c, true, false);
        else if (g_bIncrementalPaint == 0) EraseRotation(c, false);
    } else if (c.placed) {
        ResetMotion(v, cur);
    }
    c.Pen(kBlack);
    c.Draw(x, y, kBody);
    c.Draw(x, y, kExhaustMark);
    // The valve stands 65 units left of the symbol origin.
    DrawValve(c, Ports::Three, [&] { return ValveAt(c, -65, 0); }, [&] {
        SelectAirLineColour(c, false);
        c.Draw(x, y, kOneWayLines);
        c.Pen(kBlack);
        if (c.placed && v.m_nParam1[cur] == 1)
            DrawFlowRegulator(c, x, y, kRegulator, v.m_strText1[cur], airmotor::kLowestSpeed);
    });
}

void PaintAirMotorReversible(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const Call c(view, dc, zoom, x, y);
    const int cur = c.cur;
    CZentorvikView& v = view;
    fam::DrawTexts(v, dc, c.s, x, y, kTexts);
    if (c.simulating) {
        ApplyValveRule(v, cur, c.coils);
        if (v.m_nNet1[cur] == 1) Run(c, true, true);
        else if (v.m_nNet2[cur] == 1) Run(c, false, true);
        else if (g_bIncrementalPaint == 0) EraseRotation(c, true);
    } else if (c.placed) {
        ResetMotion(v, cur);
    }
    c.Pen(kBlack);
    c.Draw(x, y, kBody);
    c.Draw(x, y, kRightInlet);
    // Only the three-position valves are drawn for this motor, under the symbol.
    const int variant = c.placed ? v.m_nVariant[cur] : 0;
    const auto lines = [&] { DrawTwoAirLines(c, x, y, kLineA, kLineB, airmotor::kLowestSpeed); };
    if (variant >= 2 && variant <= 4)
        DrawValve(c, Ports::FourFive, [&] { return CPoint{x, y}; }, lines);
    else
        lines();
}
