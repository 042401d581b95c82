// The linear cylinders: single-acting with its spring return and three-port valve (10500),
// double-acting (10501), rodless (10502) and magnetically coupled rodless (10503), each with
// its own directional valve, air lines, flow regulators and sensors. The stroke runs from 0.0
// (retracted) to 105.0 (extended) symbol units; the moving figure is drawn at the symbol
// origin displaced by the stroke and redrawn by erase and redraw only when it moves (and at
// rest on full repaints).
#include <cmath>

#include "families/pneumatic_linear/cylinders.h"
#include "families/pneumatic_linear/pneumatic.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace pneumatic;
using fam::kBlack;
using fam::kWhite;
using symbol::Command;

constexpr float kStroke = kStrokeRange;
constexpr float kCreep = 0.1f;

constexpr fam::FamilyTexts kTexts{"-M", {"-020", "+055", '2'}, {"-020", "+070", '2'}};

// ---- figures and tubes ----------------------------------------------------------------------------

// Piston, rod and rod end.
constexpr Command kRodFigure[] = {
    "LINE,+030,+000,+030,+060", "LINE,+045,+000,+045,+060", "LINE,+045,+023,+185,+023", "LINE,+185,+023,+185,+037",
    "LINE,+185,+037,+045,+037", "LINE,+195,+020,+195,+040", "LINE,+210,+020,+210,+040", "LINE,+185,+023,+195,+020",
    "LINE,+195,+020,+210,+020", "LINE,+210,+020,+220,+023", "LINE,+220,+023,+220,+037", "LINE,+220,+037,+210,+040",
    "LINE,+210,+040,+195,+040", "LINE,+195,+040,+185,+037"};
// Piston and the carriage on the upper wall.
constexpr Command kCarriageFigure[] = {"LINE,+030,+000,+030,+060", "LINE,+045,+000,+045,+060", "LINE,+010,-010,+065,-010",
                                       "LINE,+010,-010,+010,+000", "LINE,+065,-010,+065,+000"};
// The magnetic carriage: a box across both walls, magnets facing each other through them.
constexpr Command kMagneticFigure[] = {
    "LINE,+023,-010,+052,-010", "LINE,+052,-010,+052,+070", "LINE,+052,+070,+023,+070", "LINE,+023,+070,+023,-010",
    "POLI,+030,-006,+045,-006,+045,-004,+030,-004", "POLI,+030,-004,+032,-004,+032,-002,+030,-002",
    "POLI,+043,-004,+045,-004,+045,-002,+043,-002", "POLI,+030,+006,+045,+006,+045,+004,+030,+004",
    "POLI,+030,+004,+032,+004,+032,+002,+030,+002", "POLI,+043,+004,+045,+004,+045,+002,+043,+002",
    "POLI,+030,+056,+045,+056,+045,+054,+030,+054", "POLI,+030,+056,+032,+056,+032,+058,+030,+058",
    "POLI,+043,+056,+045,+056,+045,+058,+043,+058", "POLI,+030,+066,+045,+066,+045,+064,+030,+064",
    "POLI,+030,+064,+032,+064,+032,+062,+030,+062", "POLI,+043,+064,+045,+064,+045,+062,+043,+062"};

// The tube with the rod's gap in its end wall, and the two ports.
constexpr Command kRodTube[] = {"LINE,+000,+000,+180,+000", "LINE,+180,+000,+180,+023", "LINE,+180,+037,+180,+060",
                                "LINE,+180,+060,+000,+060", "LINE,+000,+060,+000,+000", "LINE,+010,+060,+015,+050",
                                "LINE,+015,+050,+020,+060", "LINE,+160,+060,+165,+050", "LINE,+165,+050,+170,+060"};
// The tube closed at both ends, and the two ports.
constexpr Command kClosedTube[] = {"LINE,+000,+000,+180,+000", "LINE,+180,+000,+180,+060", "LINE,+180,+060,+000,+060",
                                   "LINE,+000,+060,+000,+000", "LINE,+010,+060,+015,+050", "LINE,+015,+050,+020,+060",
                                   "LINE,+160,+060,+165,+050", "LINE,+165,+050,+170,+060"};
// The single-acting tube: the cap-end port and the vent of the spring chamber.
constexpr Command kSpringTube[] = {"LINE,+000,+000,+180,+000", "LINE,+180,+000,+180,+023", "LINE,+180,+037,+180,+060",
                                   "LINE,+180,+060,+000,+060", "LINE,+000,+060,+000,+000", "LINE,+010,+060,+015,+050",
                                   "LINE,+015,+050,+020,+060", "LINE,+165,+060,+165,+070", "LINE,+160,+070,+165,+080",
                                   "LINE,+165,+080,+170,+070", "LINE,+160,+070,+170,+070"};

constexpr Command kLineA[] = {"LINE,+015,+060,+015,+165", "LINE,+015,+165,+080,+165", "LINE,+080,+165,+080,+195"};
constexpr Command kLineB[] = {"LINE,+165,+060,+165,+165", "LINE,+165,+165,+100,+165", "LINE,+100,+165,+100,+195"};
constexpr Command kSingleLine = "LINE,+015,+060,+015,+195";

// ---- the single-acting cylinder's regulators --------------------------------------------------------

// The retraction regulator throttles the air leaving the cylinder (the arrow's head drawn on
// the throttle like the two-line regulators').
constexpr Command kBackThrottle[] = {"ARCO,-050,+050,+014,+140,+008,+110,+008,+085",
                                     "ARCO,+017,+050,+081,+140,+023,+085,+023,+110", "LINE,+005,+110,+025,+085",
                                     "POLI,+019,+088,+026,+085,+024,+092,+019,+088"};
constexpr Command kBackDots[] = {"ELIP,+013,+078,+017,+082", "ELIP,+013,+114,+017,+118"};
constexpr Command kBackRest[] = {"LINE,+035,+105,+028,+095", "LINE,+035,+105,+042,+095", "ELIP,+031,+094,+040,+103",
                                 "LINE,+015,+080,+035,+080", "LINE,+035,+080,+035,+095", "LINE,+015,+116,+035,+116",
                                 "LINE,+035,+102,+035,+116", "LINE,+000,+075,+045,+075", "LINE,+045,+075,+045,+120",
                                 "LINE,+045,+120,+000,+120", "LINE,+000,+120,+000,+075"};
// The extension regulator, 60 units lower, its check valve turned over.
constexpr Command kOutThrottle[] = {"ARCO,-050,+110,+014,+200,+008,+170,+008,+145",
                                    "ARCO,+017,+110,+081,+200,+023,+145,+023,+170", "LINE,+005,+170,+025,+145",
                                    "POLI,+019,+148,+026,+145,+024,+152,+019,+148"};
constexpr Command kOutDots[] = {"ELIP,+013,+138,+017,+142", "ELIP,+013,+174,+017,+178"};
constexpr Command kOutRest[] = {"LINE,+035,+151,+028,+161", "LINE,+035,+151,+042,+161", "ELIP,+031,+154,+040,+163",
                                "LINE,+015,+140,+035,+140", "LINE,+035,+140,+035,+155", "LINE,+015,+176,+035,+176",
                                "LINE,+035,+162,+035,+176", "LINE,+000,+135,+045,+135", "LINE,+045,+135,+045,+180",
                                "LINE,+045,+180,+000,+180", "LINE,+000,+180,+000,+135"};

constexpr FlowRegulator kBackRegulator{kBackThrottle, kBackDots, kBackRest, 0, "+050", "+090"};
constexpr FlowRegulator kOutRegulator{kOutThrottle, kOutDots, kOutRest, 0, "+050", "+150"};

// ---- the moving figure ------------------------------------------------------------------------------

enum class Shape { Rod, Carriage, MagneticCarriage, SpringRod };

// The single-acting cylinder's return spring: nine lines from the piston face to the tube's
// end, their pitch shrinking with the stroke.
void DrawSpring(const Call& c, int ox, int oy, float position) {
    const float w = 15.0f - position / 9.0f;
    auto r = [](float v) { return static_cast<int>(std::nearbyint(static_cast<double>(v))); };
    c.Draw(ox, oy, symbol::MakeCommand(symbol::Verb::Line, {45, 0, r(45.0f + w), 60}));
    float u = 45.0f;
    for (int i = 2; i <= 9; ++i) {
        u += w;
        const bool down = i % 2 == 0;  // the 2nd, 4th, ... line runs from the lower wall up
        c.Draw(ox, oy, symbol::MakeCommand(symbol::Verb::Line, {r(u), down ? 60 : 0, r(u + w), down ? 0 : 60}));
    }
}

void DrawFigure(const Call& c, Shape shape, float position, int ox, int oy) {
    switch (shape) {
    case Shape::Rod: c.Draw(ox, oy, kRodFigure); break;
    case Shape::Carriage: c.Draw(ox, oy, kCarriageFigure); break;
    case Shape::MagneticCarriage: c.Draw(ox, oy, kMagneticFigure); break;
    case Shape::SpringRod:
        c.Draw(ox, oy, kRodFigure);
        DrawSpring(c, ox, oy, position);
        break;
    }
}

// The figure at the stroke, in `colour`.
void Figure(const Call& c, Shape shape, float position, COLORREF colour) {
    if (!c.draws) return;
    c.view.m_crPen = colour;
    int mx, my;
    MovingOrigin(c.orientation, c.s, position, c.x, c.y, mx, my);
    DrawFigure(c, shape, position, mx, my);
}

// One step of `step` units towards `target` (0 or the full stroke): the figure erased at the
// old stroke and drawn at the new one, the stroke held inside its range.
void Step(const Call& c, Shape shape, float& position, float delta) {
    Figure(c, shape, position, kWhite);
    position = Clamp(position + delta, kStroke);
    Figure(c, shape, position, kBlack);
}

// ---- the double-acting and rodless cylinders ---------------------------------------------------------

struct Kind {
    Shape shape;
    std::span<const Command> tube;
    bool rodless;
};

// The stroke model of the double-acting and rodless cylinders, while simulating.
void Run(const Call& c, const Kind& kind) {
    CZentorvikView& v = c.view;
    const int cur = c.cur;
    ApplyValveRule(v, cur, c.coils);
    float& pos = v.m_fPosition[cur];
    pos = Clamp(pos, kStroke);
    const int n1 = v.m_nNet1[cur], n2 = v.m_nNet2[cur];
    if ((pos == 0.0f || pos == kStroke) && g_bIncrementalPaint == 0) Figure(c, kind.shape, pos, kBlack);
    if (n1 == 1 && pos < kStroke) {
        if (!kind.rodless) v.m_nNet3[cur] = 1;
        v.m_nNet4[cur] = 1;
        v.m_nNet5[cur] = 0;
        Step(c, kind.shape, pos, StepSize(v.m_nParam1[cur], v.m_strText1[cur], kStroke));
    }
    if (n2 == 1 && pos > 0.0f) {
        v.m_nNet4[cur] = 0;
        v.m_nNet5[cur] = 1;
        Step(c, kind.shape, pos, -StepSize(v.m_nParam2[cur], v.m_strText2[cur], kStroke));
    }
    if (n1 != 0 || n2 != 0) return;
    const int variant = v.m_nVariant[cur];
    if (kind.rodless) {
        // A centred valve holds the carriage where it stands; a full repaint redraws it there.
        if (variant >= 2 && variant <= 4 && g_bIncrementalPaint == 0 && pos > 0.0f && pos < kStroke) {
            Figure(c, kind.shape, pos, kWhite);
            Figure(c, kind.shape, pos, kBlack);
        }
        return;
    }
    const bool inRange = pos >= 0.0f && pos <= kStroke;
    const bool runs = (variant == kClosedCentre && v.m_nNet3[cur] == 1) || (variant == kPressureCentre && inRange) ||
                      (variant == kExhaustCentre && g_bIncrementalPaint == 0 && inRange);
    if (!runs) return;
    // The closed centre creeps on in the direction of the last step, the pressure centre
    // creeps outward, the exhaust centre stays (and is redrawn on full repaints).
    float delta = 0.0f;
    if ((variant == kClosedCentre && v.m_nNet4[cur] == 1) || variant == kPressureCentre) delta += kCreep;
    if (variant == kClosedCentre && v.m_nNet5[cur] == 1) delta -= kCreep;
    Step(c, kind.shape, pos, delta);
}

// Limit switch k has the moving part's edge right under its roller.
bool UnderRoller(int k, float pos) {
    if (k == 6) return pos <= 1.0f;
    if (k == 7) return pos >= 45.0f && pos <= 60.0f;
    return pos >= kStroke;
}

// Sensors k = first..last: each fitted one switched by the stroke (while simulating) and drawn.
void Sensors(const Call& c, int first, int last, int x, int y, MarkStyle style) {
    if (!c.placed || (!c.simulating && !c.draws)) return;
    CZentorvikView& v = c.view;
    const int cur = c.cur;
    if (c.simulating) {
        // The fitted sensors as the name lists have them for this paint.
        const float pos = v.m_fPosition[cur];
        for (const int k : FittedSensors(c)) {
            if (k < first || k > last) continue;
            const bool active = CoupleSensor(c, k, InSensorWindow(k, pos));
            if (c.draws) DrawSensorMark(c, k, active, UnderRoller(k, pos), x, y, style);
        }
        return;
    }
    for (int k = first; k <= last; ++k)
        if ((v.*fam::detail::kParam[k - 1])[cur] == 1) DrawSensorMark(c, k, false, UnderRoller(k, 0.0f), x, y, style);
}

// Where a rodless cylinder on a context that draws has its sensor boxes (above the tube), its
// limit switches (over the carriage's path) and its valve, each origin moved on from the one
// before, from the symbol origin.
struct RodlessPlaces {
    int bx, by, lx, ly, vx, vy;
};
RodlessPlaces RodlessPlacesOf(const Call& c) {
    RodlessPlaces p{c.x, c.y, 0, 0, 0, 0};
    ShiftSymbolOrigin(c.orientation, c.s, p.bx, p.by, 0, -15);
    p.lx = p.bx;
    p.ly = p.by;
    ShiftSymbolOrigin(c.orientation, c.s, p.lx, p.ly, -165, -15);
    p.vx = p.lx;
    p.vy = p.ly;
    ShiftSymbolOrigin(c.orientation, c.s, p.vx, p.vy, 165, 30);
    return p;
}

void PaintTwoLineCylinder(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const Kind& kind) {
    const Call c(view, dc, zoom, x, y);
    fam::DrawTexts(view, dc, c.s, x, y, kTexts);
    if (c.simulating) {
        Run(c, kind);
    } else {
        if (c.placed) ResetMotion(view, c.cur);
        Figure(c, kind.shape, 0.0f, c.pen);
    }
    if (c.draws) {
        c.Pen(kBlack);
        c.Draw(x, y, kind.tube);
    }
    // The four- and five-port valve, alike for the three types: under the symbol, or beside a
    // rodless cylinder's carriage path after its sensor boxes and limit switches. The valve's
    // origin and the sensors beside it both ask `places` where those stand (which matters only on
    // a context that draws).
    const auto places = [&] { return kind.rodless && c.draws ? RodlessPlacesOf(c) : RodlessPlaces{x, y, x, y, x, y}; };
    DrawValve(
        c, Ports::FourFive,
        [&] {
            const RodlessPlaces at = places();
            return CPoint{at.vx, at.vy};
        },
        [&] {
            if (c.draws) DrawTwoAirLines(c, x, y, kLineA, kLineB);
        },
        [&] {
            if (!kind.rodless) {
                Sensors(c, 3, 8, x, y, {});
                return;
            }
            const RodlessPlaces at = places();
            Sensors(c, 3, 5, at.bx, at.by, {.closedHousing = true});
            Sensors(c, 6, 8, at.lx, at.ly, {.closedHousing = true});
        });
}

constexpr Kind kDoubleActing{Shape::Rod, kRodTube, false};

void DrawSingleActingLine(const Call& c);
constexpr Kind kRodless{Shape::Carriage, kClosedTube, true};
constexpr Kind kRodlessMagnetic{Shape::MagneticCarriage, kClosedTube, true};

}  // namespace

void PaintCylinderDoubleActing(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintTwoLineCylinder(view, dc, zoom, x, y, kDoubleActing);
}

void PaintRodlessCylinder(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintTwoLineCylinder(view, dc, zoom, x, y, kRodless);
}

void PaintRodlessCylinderMagnetic(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintTwoLineCylinder(view, dc, zoom, x, y, kRodlessMagnetic);
}

void PaintCylinderSingleActing(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const Call c(view, dc, zoom, x, y);
    const int cur = c.cur;
    fam::DrawTexts(view, dc, c.s, x, y, kTexts);
    CZentorvikView& v = view;
    if (c.simulating) {
        ApplyValveRule(v, cur, c.coils);
        float& pos = v.m_fPosition[cur];
        pos = Clamp(pos, kStroke);
        const int n1 = v.m_nNet1[cur], n2 = v.m_nNet2[cur];
        if ((pos == 0.0f || pos == kStroke) && g_bIncrementalPaint == 0) Figure(c, Shape::SpringRod, pos, kBlack);
        // Side a feeds the cap end; side b exhausts it and the spring drives the rod back.
        if (n1 == 1 && pos < kStroke) Step(c, Shape::SpringRod, pos, StepSize(v.m_nParam1[cur], v.m_strText1[cur], kStroke));
        if (n2 == 1 && pos > 0.0f)
            Step(c, Shape::SpringRod, pos, -StepSize(v.m_nParam2[cur], v.m_strText2[cur], kStroke));
        const int variant = v.m_nVariant[cur];
        const bool mid = pos > 1.0f && pos < kStroke;
        if (n1 == 0 && n2 == 0 &&
            (((variant == kClosedCentre || variant == kPressureCentre) && mid) ||
             (variant == kExhaustCentre && g_bIncrementalPaint == 0 && mid))) {
            // The closed line holds the air: the rod creeps outward.
            Step(c, Shape::SpringRod, pos, variant == kExhaustCentre ? 0.0f : kCreep);
        }
    } else {
        if (c.placed) {
            v.m_fPosition[cur] = 0.0f;
            v.m_nNet1[cur] = 0;
            v.m_nNet2[cur] = 0;
            // The single-acting cylinder also clears its sensor indicators while editing.
            for (SlotArray<int>* aux : {&v.m_nAux1, &v.m_nAux2, &v.m_nAux3, &v.m_nAux4, &v.m_nAux5, &v.m_nAux6, &v.m_nAux7})
                (*aux)[cur] = 0;
        }
        Figure(c, Shape::SpringRod, 0.0f, c.pen);
    }
    if (c.draws) {
        c.Pen(kBlack);
        c.Draw(x, y, kSpringTube);
    }
    // The three-port valve stands 65 units left of the symbol origin.
    DrawValve(
        c, Ports::Three, [&] { return ValveAt(c, -65, 0); },
        [&] {
            if (c.draws) DrawSingleActingLine(c);
        },
        [&] { Sensors(c, 3, 8, x, y, {}); });
}

namespace {

// The air line and the regulators of the single-acting cylinder.
void DrawSingleActingLine(const Call& c) {
    CZentorvikView& v = c.view;
    const int cur = c.cur, x = c.x, y = c.y;

    // The one air line: under pressure while side a feeds it, and while a closed or pressure
    // centre holds the air in a cylinder that is not retracted.
    bool line = false;
    if (c.simulating) {
        const float pos = v.m_fPosition[cur];
        const int variant = v.m_nVariant[cur];
        line = v.m_nNet1[cur] == 1;
        if (v.m_nNet1[cur] == 0 && v.m_nNet2[cur] == 0 && pos >= 1.0f && pos <= kStroke)
            line = variant == kClosedCentre || variant == kPressureCentre ||
                   (variant == kExhaustCentre && g_bIncrementalPaint == 0);
    }
    c.Pen(line ? kPressure : kExhaust);
    c.Draw(x, y, kSingleLine);
    c.Pen(kBlack);

    if (c.placed && v.m_nParam2[cur] == 1) DrawFlowRegulator(c, x, y, kBackRegulator, v.m_strText2[cur]);
    if (c.placed && v.m_nParam1[cur] == 1) DrawFlowRegulator(c, x, y, kOutRegulator, v.m_strText1[cur]);
}

}  // namespace
