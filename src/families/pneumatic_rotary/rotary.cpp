// The rotary actuator: a semicircular body on a flat base whose lever arm swings over the
// dome through half a turn, from pointing left (swing 0) over straight up (52.5) to pointing
// right (105). Valve side a turns it towards the end, side b back; magnetic sensors and
// roller limit switches at the start, the middle and the end report the arm's position.
//
// The arm is drawn straight on the device context with a pen of its own, black to draw and
// white to erase, never in the paint routine's pen; it is erased and drawn again in every
// call that turns it, and drawn where it stands on every full repaint.
#include <algorithm>
#include <cmath>

#include "families/pneumatic_linear/pneumatic.h"
#include "families/pneumatic_rotary/headless.h"
#include "families/pneumatic_rotary/rotary.h"
#include "model/globals.h"
#include "model/view.h"

namespace pneumatic {

ArmSegment ArmAt(int orientation, double zoom, int x, int y, float position) {
    // The pivot (90, 45) in model units and the arm's angle, carried through the orientation;
    // the mirrored orientations turn the swing the other way.
    struct Turn {
        int dx, dy;
        float offset;
        float sign;
    };
    static constexpr Turn kTurns[8] = {{18, 9, -180.0f, 1.0f},  {-9, 18, -90.0f, 1.0f}, {-18, -9, 0.0f, 1.0f},
                                       {9, -18, 90.0f, 1.0f},   {-18, 9, 0.0f, -1.0f},  {-9, -18, -90.0f, -1.0f},
                                       {18, -9, -180.0f, -1.0f}, {9, 18, 90.0f, -1.0f}};
    const Turn& t = kTurns[orientation >= 0 && orientation < 8 ? orientation : 0];
    const double px = x + t.dx * zoom;
    const double py = y + t.dy * zoom;
    const float a = position * 1.7142f + t.offset;
    const double w = static_cast<double>(t.sign * a) * 0.017453277777777776;
    const float outer = static_cast<float>(60.0 * zoom / 5.0);
    const float inner = outer - static_cast<float>(15.0 * zoom / 5.0);
    const float c = static_cast<float>(std::cos(w));
    const float s = static_cast<float>(std::sin(w));
    auto at = [](double origin, float offset) {
        const double v = origin + static_cast<double>(offset);
        return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -2.0e9, 2.0e9));
    };
    return {at(px, outer * c), at(py, outer * s), at(px, inner * c), at(py, inner * s)};
}

}  // namespace pneumatic

namespace {

using namespace pneumatic;
using fam::kBlack;
using fam::kRed;
using fam::kWhite;
using symbol::Command;

constexpr float kSwing = kStrokeRange;

constexpr fam::FamilyTexts kTexts{"-M", {"-020", "+055", '2'}, {"-020", "+070", '2'}};

// The arm in the editor and the preview: upright, at the middle of its swing.
constexpr Command kArmUpright[] = {"LINE,+085,-015,+085,+000", "LINE,+095,-015,+095,+000"};
// Base, dome and the ports a (x 60) and b (x 120).
constexpr Command kBody[] = {"LINE,+045,+045,+135,+045", "ARCO,+045,-001,+135,+105,+135,+045,+045,+045",
                             "LINE,+055,+045,+060,+035", "LINE,+060,+035,+065,+045",
                             "LINE,+115,+045,+120,+035", "LINE,+120,+035,+125,+045"};
// Line a from its bend down to valve port 4, then its joint to port a; line b likewise.
constexpr Command kLineA[] = {"LINE,+015,+060,+015,+165", "LINE,+015,+165,+080,+165", "LINE,+080,+165,+080,+195",
                              "LINE,+015,+060,+060,+060", "LINE,+060,+060,+060,+045"};
constexpr Command kLineB[] = {"LINE,+165,+060,+165,+165", "LINE,+165,+165,+100,+165", "LINE,+100,+165,+100,+195",
                              "LINE,+120,+060,+165,+060", "LINE,+120,+060,+120,+045"};

// ---- the limit switches --------------------------------------------------------------------------

// The switches of sensors 6 and 8 share the square at x 195..210 of their groups, the middle
// one (7) stands at 247..262; the start switch has its roller to the right, the end switch to
// the left, the middle switch below.
constexpr Command kSquare[2][4] = {
    {"LINE,+195,-015,+210,-015", "LINE,+210,-015,+210,+000", "LINE,+210,+000,+195,+000", "LINE,+195,+000,+195,-015"},
    {"LINE,+247,-015,+262,-015", "LINE,+262,-015,+262,+000", "LINE,+262,+000,+247,+000", "LINE,+247,+000,+247,-015"}};
constexpr Command kRollerReleased[3][4] = {
    {"ELIP,+223,-014,+236,-001", "ELIP,+226,-011,+233,-004", "LINE,+210,-011,+224,-011", "LINE,+210,-005,+224,-005"},
    {"ELIP,+249,+009,+262,+022", "ELIP,+252,+012,+259,+019", "LINE,+252,+000,+252,+010", "LINE,+258,+000,+258,+010"},
    {"ELIP,+172,-014,+185,-001", "ELIP,+175,-011,+182,-004", "LINE,+195,-011,+183,-011", "LINE,+195,-005,+183,-005"}};
constexpr Command kRollerPressed[3][4] = {
    {"ELIP,+217,-014,+230,-001", "ELIP,+220,-011,+227,-004", "LINE,+210,-011,+218,-011", "LINE,+210,-005,+218,-005"},
    {"ELIP,+249,+005,+262,+018", "ELIP,+252,+008,+259,+015", "LINE,+252,+000,+252,+006", "LINE,+258,+000,+258,+006"},
    {"ELIP,+178,-014,+191,-001", "ELIP,+181,-011,+188,-004", "LINE,+195,-011,+189,-011", "LINE,+195,-005,+189,-005"}};
// The arm's tip under the middle roller.
constexpr Command kMiddleStroke = "LINE,+252,+020,+258,+020";

// The origins of the sensor groups, moved from the symbol origin: the magnetic sensors 3, 4, 5
// and the limit switches 6, 7, 8.
struct GroupOffset {
    double dx, dy;
};
constexpr GroupOffset kGroups[6] = {{-30, 45}, {0, -30}, {30, 45}, {-200, 53}, {-165, -36}, {-25, 53}};

// Limit switch k (6..8) at the group origin (x, y): square, roller and label. In the editor the
// arm stands upright, so only the middle roller is pressed.
void LimitSwitch(const Call& c, int k, bool active, float position, int x, int y) {
    if (!c.draws) return;
    CZentorvikView& v = c.view;
    const int m = k - 6;
    const auto& square = kSquare[m == 1 ? 1 : 0];
    if (!c.simulating) {
        v.m_crPen = c.pen;
        c.Draw(x, y, square);
        c.Draw(x, y, m == 1 ? kRollerPressed[m] : kRollerReleased[m]);
    } else {
        v.m_crPen = active ? kRed : kBlack;
        c.Draw(x, y, square);
        if (active) {
            v.m_crPen = kWhite;
            c.Draw(x, y, kRollerReleased[m]);
            v.m_crPen = kRed;
            c.Draw(x, y, kRollerPressed[m]);
            v.m_crPen = kBlack;
            if (m == 1 && position >= 45.0f && position <= 60.0f) c.Draw(x, y, kMiddleStroke);
        } else {
            v.m_crPen = kWhite;
            c.Draw(x, y, kRollerPressed[m]);
            if (m == 1) c.Draw(x, y, kMiddleStroke);
            v.m_crPen = kBlack;
            c.Draw(x, y, kRollerReleased[m]);
        }
        v.m_crPen = kBlack;
    }
    // The label, left-aligned; in the mirrored orientations its origin moves to stay beside
    // the mark.
    int lx = x, ly = y;
    if (c.orientation >= 4 && c.orientation <= 7) ShiftSymbolOrigin(c.orientation, c.s, lx, ly, 30, 0);
    c.Text(lx, ly, m == 1 ? "+240" : "+188", "-032", '0', v.Text(k)[c.cur]);
}

// ---- the arm -------------------------------------------------------------------------------------

void Arm(const Call& c, double zoom, float position, COLORREF colour) {
    if (!c.draws) return;
    const ArmSegment a = ArmAt(c.orientation, zoom, c.x, c.y, position);
    const CPen old = c.dc.SelectPen(CPen{PenStyle::Solid, c.view.m_nPenWidth, colour});
    c.dc.MoveTo(a.x1, a.y1);
    c.dc.LineTo(a.x2, a.y2);
    c.dc.SelectPen(old);
}

// One turning step: the arm erased where it stands and drawn at the new position.
void Turn(const Call& c, double zoom, float& position, float delta) {
    Arm(c, zoom, position, kWhite);
    position = Clamp(position + delta, kSwing);
    Arm(c, zoom, position, kBlack);
}

// The swing while simulating: the valve rule, then a step per call while a side is active,
// also at the end stops, where the arm stays and is drawn again in place.
void Swing(const Call& c, double zoom) {
    CZentorvikView& v = c.view;
    const int cur = c.cur;
    ApplyValveRule(v, cur, c.coils);
    float& pos = v.m_fPosition[cur];
    pos = Clamp(pos, kSwing);
    // Every full repaint shows the arm where it stands, wherever that is: at an end, held by a
    // centred valve, or just off the start.
    if (g_bIncrementalPaint == 0) Arm(c, zoom, pos, kBlack);
    if (v.m_nNet1[cur] == 1) {
        v.m_nNet4[cur] = 1;
        v.m_nNet5[cur] = 0;
        Turn(c, zoom, pos, StepSize(v.m_nParam1[cur], v.m_strText1[cur], kSwing));
    }
    if (v.m_nNet2[cur] == 1) {
        v.m_nNet4[cur] = 0;
        v.m_nNet5[cur] = 1;
        Turn(c, zoom, pos, -StepSize(v.m_nParam2[cur], v.m_strText2[cur], kSwing));
    }
}

// Swing on a context that draws nothing: the same steps and sensors, with the coils, steps
// and sensor slots of the plan; the pen is left black as the full call leaves it.
void SwingHeadless(CZentorvikView& v, const headless::Plan& p) {
    const int cur = v.m_nCur;
    symbol::Discard(v);  // what the designation texts leave on such a context
    ApplyValveRule(v, cur, headless::CoilsOf(v, p));
    float& pos = v.m_fPosition[cur];
    pos = Clamp(pos, kSwing);
    if (v.m_nNet1[cur] == 1) {
        v.m_nNet4[cur] = 1;
        v.m_nNet5[cur] = 0;
        pos = Clamp(pos + p.slot->stepA, kSwing);
    }
    if (v.m_nNet2[cur] == 1) {
        v.m_nNet4[cur] = 0;
        v.m_nNet5[cur] = 1;
        pos = Clamp(pos + -p.slot->stepB, kSwing);
    }
    v.m_crPen = kBlack;
    if (InSweep(v)) return;  // its sensors stay as the paint began switched them
    const float at = pos;
    for (std::uint8_t i = 0; i < p.slot->sensors; ++i) {
        const headless::SlotPlan::Sensor& s = p.slot->sensor[i];
        headless::Couple(v, p, cur, s, InSensorWindow(s.k, at));
    }
}

// The whole call: texts, the swing or the editor's rest, the figure, the sensors, the valve.
[[gnu::noinline]] void PaintWhole(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const Call c(view, dc, zoom, x, y);
    const int cur = c.cur;
    fam::DrawTexts(view, dc, c.s, x, y, kTexts);
    if (c.simulating) {
        Swing(c, zoom);
    } else {
        if (c.placed) ResetMotion(view, cur);
        view.m_crPen = c.pen;
        c.Draw(x, y, kArmUpright);
    }
    c.Pen(kBlack);
    c.Draw(x, y, kBody);
    // The valve stands under the symbol.
    DrawValve(
        c, Ports::FourFive, [&] { return CPoint{x, y}; }, [&] { DrawTwoAirLines(c, x, y, kLineA, kLineB); },
        [&] {
            const float pos = c.simulating ? view.m_fPosition[cur] : 0.0f;
            for (int k = 3; k <= 8; ++k) {
                if (!c.placed || (view.*fam::detail::kParam[k - 1])[cur] != 1) continue;
                bool active = c.simulating && InSensorWindow(k, pos);
                if (c.simulating) active = CoupleSensor(c, k, active);
                if (!c.draws) continue;
                int ox = x, oy = y;
                const GroupOffset& g = kGroups[k - 3];
                ShiftSymbolOrigin(c.orientation, c.s, ox, oy, g.dx, g.dy);
                if (k <= 5) DrawSensorMark(c, k, active, false, ox, oy, {.closedHousing = true});
                else LimitSwitch(c, k, active, pos, ox, oy);
            }
        });
}

}  // namespace

void PaintRotaryActuator(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    if (const headless::Plan p = headless::PlanFor(view, dc, 10504)) SwingHeadless(view, p);
    else PaintWhole(view, dc, zoom, x, y);
}
