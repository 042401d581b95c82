// The pneumatic clamps: a body whose piston drives two jaws with V-shaped profiles. The jaw
// stroke runs from 0.0 (open) to 15.0 (closed): the piston moves by the stroke, each jaw by
// half of it towards the other. The double-acting clamp (10506) has two working ports and two
// air lines from its four- or five-port valve; the single-acting clamp (10505) one line from a
// three-port valve and a return spring that opens it. Open and closed sensors sit above the
// body.
#include <cmath>

#include "families/pneumatic_linear/pneumatic.h"
#include "families/pneumatic_rotary/headless.h"
#include "families/pneumatic_rotary/rotary.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace pneumatic;
using fam::kBlack;
using fam::kWhite;
using symbol::Command;

constexpr float kStroke = kJawRange;
constexpr float kFullStep = 100.0f;
constexpr float kCreep = 0.1f;

constexpr fam::FamilyTexts kTexts{"-M", {"-020", "+055", '2'}, {"-020", "+070", '2'}};

// ---- the figure ----------------------------------------------------------------------------------

constexpr Command kBody[] = {"LINE,+045,+000,+135,+000", "LINE,+135,+000,+135,+045", "LINE,+135,+045,+045,+045",
                             "LINE,+045,+045,+045,+000"};
constexpr Command kPortA[] = {"LINE,+055,+045,+060,+035", "LINE,+060,+035,+065,+045"};
constexpr Command kPortB[] = {"LINE,+115,+045,+120,+035", "LINE,+120,+035,+125,+045"};
// The vent of the spring chamber of the single-acting clamp.
constexpr Command kVent[] = {"LINE,+120,+045,+120,+055", "LINE,+115,+055,+120,+065", "LINE,+120,+065,+125,+055",
                             "LINE,+115,+055,+125,+055"};

constexpr Command kPiston[] = {"LINE,+075,+000,+075,+045", "LINE,+090,+000,+090,+045"};
constexpr Command kUpperJaw[] = {"LINE,+135,+000,+195,+000", "LINE,+195,+000,+195,+015", "LINE,+195,+015,+180,+015",
                                 "LINE,+180,+015,+165,+010", "LINE,+165,+010,+150,+015", "LINE,+150,+015,+135,+015"};
constexpr Command kLowerJaw[] = {"LINE,+135,+045,+195,+045", "LINE,+195,+045,+195,+030", "LINE,+195,+030,+180,+030",
                                 "LINE,+180,+030,+165,+035", "LINE,+165,+035,+150,+030", "LINE,+150,+030,+135,+030"};

// Lines a and b of the double-acting clamp from the valve ports up to their bends, then the
// stubs into the ports.
constexpr Command kLineA[] = {"LINE,+015,+060,+015,+165", "LINE,+015,+165,+080,+165", "LINE,+080,+165,+080,+195",
                              "LINE,+015,+060,+060,+060", "LINE,+060,+060,+060,+045"};
constexpr Command kLineB[] = {"LINE,+165,+060,+165,+165", "LINE,+165,+165,+100,+165", "LINE,+100,+165,+100,+195",
                              "LINE,+165,+060,+120,+060", "LINE,+120,+060,+120,+045"};
// The single-acting clamp's one line, from its port down to the valve's port 2.
constexpr Command kSingleLine = "LINE,+060,+045,+060,+195";

// The return spring of the single-acting clamp: five strokes from the piston to the body's
// right wall, alternately from the lower edge to the upper one and back, their pitch
// shrinking with the stroke.
void DrawSpring(const Call& c, int ox, int oy, float position) {
    const float pitch = 9.0f - position / 5.0f;
    auto r = [](float v) { return static_cast<int>(std::nearbyint(static_cast<double>(v))); };
    float u = 90.0f;
    c.Draw(ox, oy, symbol::MakeCommand(symbol::Verb::Line, {90, 45, r(u + pitch), 0}));
    for (int i = 1; i <= 4; ++i) {
        u += pitch;
        const bool up = i % 2 == 0;  // the 2nd and 4th strokes run from the lower edge up
        c.Draw(ox, oy, symbol::MakeCommand(symbol::Verb::Line, {r(u), up ? 45 : 0, r(u + pitch), up ? 0 : 45}));
    }
}

// Piston, jaws (and spring) at stroke `position`, in `colour`.
void Parts(const Call& c, bool spring, float position, COLORREF colour) {
    if (!c.draws) return;
    c.view.m_crPen = colour;
    const double half = static_cast<double>(position) / 2.0;
    int px = c.x, py = c.y;
    ShiftSymbolOrigin(c.orientation, c.s, px, py, static_cast<double>(position), 0.0);
    int ux = c.x, uy = c.y;
    ShiftSymbolOrigin(c.orientation, c.s, ux, uy, 0.0, half);
    int lx = c.x, ly = c.y;
    ShiftSymbolOrigin(c.orientation, c.s, lx, ly, 0.0, -half);
    c.Draw(px, py, kPiston);
    c.Draw(ux, uy, kUpperJaw);
    c.Draw(lx, ly, kLowerJaw);
    if (spring) DrawSpring(c, px, py, position);
}

void Step(const Call& c, bool spring, float& position, float delta) {
    Parts(c, spring, position, kWhite);
    position = Clamp(position + delta, kStroke);
    Parts(c, spring, position, kBlack);
}

// The stroke while simulating: the valve rule, a closing step while side a is active, an
// opening step while side b is, and with the valve centred the creep of the closed and the
// pressure centre (the exhaust centre only redraws the parts on full repaints).
void Run(const Call& c, bool spring) {
    CZentorvikView& v = c.view;
    const int cur = c.cur;
    ApplyValveRule(v, cur, c.coils);
    float& pos = v.m_fPosition[cur];
    pos = Clamp(pos, kStroke);
    const int n1 = v.m_nNet1[cur], n2 = v.m_nNet2[cur];
    if ((pos == 0.0f || pos == kStroke) && g_bIncrementalPaint == 0) Parts(c, spring, pos, kBlack);
    if (n1 == 1 && pos < kStroke) {
        v.m_nNet3[cur] = 1;
        v.m_nNet4[cur] = 1;
        v.m_nNet5[cur] = 0;
        Step(c, spring, pos, StepSize(v.m_nParam1[cur], v.m_strText1[cur], kFullStep));
    }
    if (n2 == 1 && pos > 0.0f) {
        v.m_nNet4[cur] = 0;
        v.m_nNet5[cur] = 1;
        Step(c, spring, pos, -StepSize(v.m_nParam2[cur], v.m_strText2[cur], kFullStep));
    }
    if (n1 != 0 || n2 != 0) return;
    const int variant = v.m_nVariant[cur];
    const bool runs = (variant == kClosedCentre && v.m_nNet3[cur] == 1) || variant == kPressureCentre ||
                      (variant == kExhaustCentre && g_bIncrementalPaint == 0);
    if (!runs) return;
    // The closed centre creeps on in the direction of the last step, the pressure centre
    // creeps closed.
    float delta = 0.0f;
    if ((variant == kClosedCentre && v.m_nNet4[cur] == 1) || variant == kPressureCentre) delta += kCreep;
    if (variant == kClosedCentre && v.m_nNet5[cur] == 1) delta -= kCreep;
    Step(c, spring, pos, delta);
}

// Run on a context that draws nothing: the same rule with the coils and steps of the plan,
// then the fitted open and closed sensors; the pen is left black as the full call leaves it.
void RunHeadless(CZentorvikView& v, const headless::Plan& p) {
    const int cur = v.m_nCur;
    symbol::Discard(v);  // what the designation texts leave on such a context
    ApplyValveRule(v, cur, headless::CoilsOf(v, p));
    float& pos = v.m_fPosition[cur];
    pos = Clamp(pos, kStroke);
    const int n1 = v.m_nNet1[cur], n2 = v.m_nNet2[cur];
    if (n1 == 1 && pos < kStroke) {
        v.m_nNet3[cur] = 1;
        v.m_nNet4[cur] = 1;
        v.m_nNet5[cur] = 0;
        pos = Clamp(pos + p.slot->stepA, kStroke);
    }
    if (n2 == 1 && pos > 0.0f) {
        v.m_nNet4[cur] = 0;
        v.m_nNet5[cur] = 1;
        pos = Clamp(pos + -p.slot->stepB, kStroke);
    }
    if (n1 == 0 && n2 == 0) {
        const int variant = v.m_nVariant[cur];
        if ((variant == kClosedCentre && v.m_nNet3[cur] == 1) || variant == kPressureCentre ||
            (variant == kExhaustCentre && g_bIncrementalPaint == 0)) {
            float delta = 0.0f;
            if ((variant == kClosedCentre && v.m_nNet4[cur] == 1) || variant == kPressureCentre) delta += kCreep;
            if (variant == kClosedCentre && v.m_nNet5[cur] == 1) delta -= kCreep;
            pos = Clamp(pos + delta, kStroke);
        }
    }
    v.m_crPen = kBlack;
    if (InSweep(v)) return;  // its sensors stay as the paint began switched them
    const float at = pos;
    for (std::uint8_t i = 0; i < p.slot->sensors; ++i) {
        const headless::SlotPlan::Sensor& s = p.slot->sensor[i];
        headless::Couple(v, p, cur, s, InClampSensorWindow(s.k, at));
    }
}

// The start of a call: texts, then the stroke (simulating) or the reset and the open clamp.
void Moving(const Call& c, bool spring) {
    CZentorvikView& v = c.view;
    fam::DrawTexts(v, c.dc, c.s, c.x, c.y, kTexts);
    if (c.simulating) {
        Run(c, spring);
        return;
    }
    if (c.placed) ResetMotion(v, c.cur);
    Parts(c, spring, 0.0f, c.pen);
}

// The sensor groups above the body, each drawn at an origin moved on from the previous one:
// the open and the closed magnetic sensor, the open and the closed limit switch.
struct SensorGroup {
    int k;
    double dx, dy;
};
constexpr SensorGroup kSensorGroups[] = {{3, 30, -15}, {5, -60, 0}, {6, -105, -10}, {8, -60, 0}};

void Sensors(const Call& c, int x, int y) {
    CZentorvikView& v = c.view;
    const int cur = c.cur;
    const float pos = c.simulating ? v.m_fPosition[cur] : 0.0f;
    for (const SensorGroup& g : kSensorGroups) {
        if (c.draws) ShiftSymbolOrigin(c.orientation, c.s, x, y, g.dx, g.dy);
        if (!c.placed || (v.*fam::detail::kParam[g.k - 1])[cur] != 1) continue;
        bool active = c.simulating && InClampSensorWindow(g.k, pos);
        if (c.simulating) active = CoupleSensor(c, g.k, active);
        if (c.draws) DrawSensorMark(c, g.k, active, false, x, y, {.closedHousing = true});
    }
}

// The valve's origin on a context that draws: moved from the symbol origin (x, y) through the
// sensor groups' origins, then by (dx, dy), so that it lies back at the symbol origin up to the
// truncations of the moves.
void ValveOrigin(const Call& c, int& x, int& y, double dx, double dy) {
    for (const SensorGroup& g : kSensorGroups) ShiftSymbolOrigin(c.orientation, c.s, x, y, g.dx, g.dy);
    ShiftSymbolOrigin(c.orientation, c.s, x, y, dx, dy);
}

// ---- the single-acting clamp's regulators ----------------------------------------------------------

// The opening regulator (upper, frame y 75..120) and the closing one (lower, 60 units down,
// its check valve turned over) across the one line at x 60.
constexpr Command kOpenThrottle[] = {"ARCO,-005,+050,+059,+140,+053,+110,+053,+085",
                                     "ARCO,+062,+050,+126,+140,+068,+085,+068,+110", "LINE,+050,+110,+070,+085",
                                     "POLI,+064,+088,+071,+080,+069,+092,+064,+088"};
constexpr Command kOpenDots[] = {"ELIP,+058,+078,+062,+082", "ELIP,+058,+114,+062,+118"};
constexpr Command kOpenRest[] = {"LINE,+080,+105,+073,+095", "LINE,+080,+105,+087,+095", "ELIP,+076,+094,+085,+103",
                                 "LINE,+060,+080,+080,+080", "LINE,+080,+080,+080,+095", "LINE,+060,+116,+080,+116",
                                 "LINE,+080,+102,+080,+116", "LINE,+045,+075,+090,+075", "LINE,+090,+075,+090,+120",
                                 "LINE,+090,+120,+045,+120", "LINE,+045,+120,+045,+075"};
constexpr Command kCloseThrottle[] = {"ARCO,-005,+110,+059,+200,+053,+170,+053,+145",
                                      "ARCO,+062,+110,+126,+200,+068,+145,+068,+170", "LINE,+050,+170,+070,+145",
                                      "POLI,+064,+148,+071,+140,+069,+152,+064,+148"};
constexpr Command kCloseDots[] = {"ELIP,+058,+138,+062,+142", "ELIP,+058,+174,+062,+178"};
constexpr Command kCloseRest[] = {"LINE,+080,+151,+073,+161", "LINE,+080,+151,+087,+161", "ELIP,+076,+154,+085,+163",
                                  "LINE,+060,+140,+080,+140", "LINE,+080,+140,+080,+155", "LINE,+060,+176,+080,+176",
                                  "LINE,+080,+162,+080,+176", "LINE,+045,+135,+090,+135", "LINE,+090,+135,+090,+180",
                                  "LINE,+090,+180,+045,+180", "LINE,+045,+180,+045,+135"};

// In the mirrored orientations the left-aligned label moves to stay beside its regulator
// (device offsets: orientation 4 +105 in x, 5 +60 in y, 6 -105 in x, 7 -60 in y).
constexpr FlowRegulator kOpenRegulator{kOpenThrottle, kOpenDots, kOpenRest, 0, "+095", "+090", -105.0, -60.0};
constexpr FlowRegulator kCloseRegulator{kCloseThrottle, kCloseDots, kCloseRest, 0, "+095", "+150", -105.0, -60.0};

// The whole calls of the double- and the single-acting clamp.
[[gnu::noinline]] void PaintDoubleWhole(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const Call c(view, dc, zoom, x, y);
    Moving(c, false);
    c.Pen(kBlack);
    c.Draw(x, y, kBody);
    c.Draw(x, y, kPortA);
    c.Draw(x, y, kPortB);
    DrawValve(
        c, Ports::FourFive,
        [&] {
            CPoint at{x, y};
            ValveOrigin(c, at.x, at.y, 195, 25);
            return at;
        },
        [&] { DrawTwoAirLines(c, x, y, kLineA, kLineB); }, [&] { Sensors(c, x, y); });
}

[[gnu::noinline]] void PaintSingleWhole(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const Call c(view, dc, zoom, x, y);
    Moving(c, true);
    c.Pen(kBlack);
    c.Draw(x, y, kBody);
    c.Draw(x, y, kPortA);
    c.Draw(x, y, kVent);
    // The three-port valve stands 20 units left of the symbol origin, its port 2 under the line.
    DrawValve(
        c, Ports::Three,
        [&] {
            CPoint at{x, y};
            ValveOrigin(c, at.x, at.y, 175, 25);
            return at;
        },
        [&] {
            // The one line is line a: under pressure while side a feeds it (and while a closed
            // centre after a closing step or a pressure centre holds the air).
            SelectAirLineColour(c, false);
            c.Draw(x, y, kSingleLine);
            c.Pen(kBlack);
            const int cur = c.cur;
            if (c.draws && c.placed && view.m_nParam2[cur] == 1)
                DrawFlowRegulator(c, x, y, kOpenRegulator, view.m_strText2[cur]);
            if (c.draws && c.placed && view.m_nParam1[cur] == 1)
                DrawFlowRegulator(c, x, y, kCloseRegulator, view.m_strText1[cur]);
        },
        [&] { Sensors(c, x, y); });
}

}  // namespace

void PaintClampDoubleActing(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    if (const headless::Plan p = headless::PlanFor(view, dc, 10506)) RunHeadless(view, p);
    else PaintDoubleWhole(view, dc, zoom, x, y);
}

void PaintClampSingleActing(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    if (const headless::Plan p = headless::PlanFor(view, dc, 10505)) RunHeadless(view, p);
    else PaintSingleWhole(view, dc, zoom, x, y);
}
