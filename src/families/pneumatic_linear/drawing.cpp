// The drawing every pneumatic family shares: the directional valve in its frame (y 195..225,
// working ports on top, supply and exhaust below), the one-way flow regulators of the
// two-line layout and the sensor marks with their labels.
#include <string>

#include "families/pneumatic_linear/pneumatic.h"
#include "model/globals.h"
#include "model/view.h"

namespace pneumatic {

namespace {

using symbol::Command;
using fam::kBlack;
using fam::kRed;
using fam::kWhite;

// ---- valve: port numbers, supply and exhaust --------------------------------------------------

constexpr Command kNumbers42[] = {"TEXT,+112,+180,    2,2", "TEXT,+088,+225,    1,2", "TEXT,+089,+180,    4,2",
                                  "TEXT,+114,+225,    3,2"};
constexpr Command kNumbers5[] = {"TEXT,+100,+225,    1,2", "TEXT,+112,+180,    2,2", "TEXT,+088,+225,    3,2",
                                 "TEXT,+089,+180,    4,2", "TEXT,+114,+225,    5,2"};
constexpr Command kNumbers32[] = {"TEXT,+088,+225,    1,2", "TEXT,+089,+180,    2,2", "TEXT,+114,+225,    3,2"};
constexpr Command kNumbers33[] = {"TEXT,+080,+225,    1,2", "TEXT,+089,+180,    2,2", "TEXT,+114,+225,    3,2"};

constexpr Command kSupply80Line = "LINE,+080,+225,+080,+255";
constexpr Command kSupply80Mark[] = {"LINE,+080,+255,+090,+270", "LINE,+090,+270,+070,+270", "LINE,+070,+270,+080,+255"};
constexpr Command kSupply90Line = "LINE,+090,+225,+090,+255";
constexpr Command kSupply90Mark[] = {"LINE,+090,+255,+100,+270", "LINE,+100,+270,+080,+270", "LINE,+080,+270,+090,+255"};
constexpr Command kExhaust80Line = "LINE,+080,+225,+080,+240";
constexpr Command kExhaust80Mark[] = {"LINE,+075,+240,+085,+240", "LINE,+085,+240,+080,+250", "LINE,+080,+250,+075,+240"};
constexpr Command kExhaust100Line = "LINE,+100,+225,+100,+240";
constexpr Command kExhaust100Mark[] = {"LINE,+095,+240,+105,+240", "LINE,+105,+240,+100,+250",
                                       "LINE,+100,+250,+095,+240"};

constexpr Command kBand = "POLI,-005,+195,+185,+195,+185,+225,-005,+225";

// ---- valve: boxes ---------------------------------------------------------------------------------

constexpr Command kTwoBoxes[] = {"LINE,+075,+195,+105,+195", "LINE,+105,+195,+105,+225", "LINE,+105,+225,+075,+225",
                                 "LINE,+075,+225,+075,+195", "LINE,+045,+195,+075,+195", "LINE,+075,+225,+045,+225",
                                 "LINE,+045,+225,+045,+195"};
constexpr Command kThreeBoxes[] = {"LINE,+075,+195,+105,+195", "LINE,+105,+195,+105,+225", "LINE,+105,+225,+075,+225",
                                   "LINE,+075,+225,+075,+195", "LINE,+045,+195,+075,+195", "LINE,+075,+225,+045,+225",
                                   "LINE,+045,+225,+045,+195", "LINE,+105,+195,+135,+195", "LINE,+135,+195,+135,+225",
                                   "LINE,+135,+225,+105,+225"};

// 4/2: box b (1 to 2, 4 to 3), box a (1 to 4, 2 to 3).
constexpr Command k42[] = {"LINE,+080,+225,+100,+195", "POLI,+100,+195,+094,+200,+099,+203,+099,+203",
                           "LINE,+100,+225,+080,+195", "POLI,+100,+225,+094,+220,+099,+217,+099,+217",
                           "LINE,+050,+225,+050,+195", "POLI,+050,+195,+047,+200,+053,+200,+053,+200",
                           "LINE,+070,+225,+070,+195", "POLI,+070,+225,+067,+220,+073,+220,+073,+220"};
// 5/2: box b (1 to 2, 4 to 3, 5 blocked), box a (1 to 4, 2 to 5, 3 blocked).
constexpr Command k52[] = {"LINE,+090,+225,+100,+195", "POLI,+100,+195,+096,+200,+101,+202,+101,+202",
                           "LINE,+080,+225,+080,+195", "POLI,+080,+225,+077,+220,+083,+220,+083,+220",
                           "LINE,+100,+225,+100,+220", "LINE,+097,+220,+104,+220",
                           "LINE,+060,+225,+050,+195", "POLI,+050,+195,+054,+200,+049,+202,+049,+202",
                           "LINE,+070,+225,+070,+195", "POLI,+070,+225,+067,+220,+073,+220,+073,+220",
                           "LINE,+050,+225,+050,+220", "LINE,+047,+220,+054,+220"};
// 5/3: box b, box a, then the centre of each variant.
constexpr Command k53Sides[] = {"LINE,+120,+225,+130,+195", "POLI,+130,+195,+126,+200,+131,+202,+131,+202",
                                "LINE,+110,+225,+110,+195", "POLI,+110,+225,+107,+220,+113,+220,+113,+220",
                                "LINE,+130,+225,+130,+220", "LINE,+127,+220,+134,+220",
                                "LINE,+060,+225,+050,+195", "POLI,+050,+195,+054,+200,+049,+202,+049,+202",
                                "LINE,+070,+225,+070,+195", "POLI,+070,+225,+067,+220,+073,+220,+073,+220",
                                "LINE,+050,+225,+050,+220", "LINE,+047,+220,+054,+220"};
constexpr Command kClosedCentreBox[] = {"LINE,+080,+195,+080,+200", "LINE,+077,+200,+084,+200", "LINE,+100,+195,+100,+200",
                                        "LINE,+097,+200,+104,+200", "LINE,+080,+225,+080,+220", "LINE,+077,+220,+084,+220",
                                        "LINE,+090,+225,+090,+220", "LINE,+087,+220,+094,+220", "LINE,+100,+225,+100,+220",
                                        "LINE,+097,+220,+104,+220"};
constexpr Command kExhaustCentreBox[] = {"LINE,+080,+225,+080,+195", "POLI,+080,+225,+077,+220,+083,+220,+083,+220",
                                         "LINE,+100,+225,+100,+195", "POLI,+100,+225,+097,+220,+103,+220,+103,+220",
                                         "LINE,+090,+225,+090,+220", "LINE,+087,+220,+094,+220"};
constexpr Command kPressureCentreBox[] = {"LINE,+080,+210,+080,+195", "POLI,+080,+195,+077,+200,+083,+200,+083,+200",
                                          "LINE,+100,+210,+100,+195", "POLI,+100,+195,+097,+200,+103,+200,+103,+200",
                                          "LINE,+080,+210,+100,+210", "LINE,+090,+210,+090,+225",
                                          "LINE,+080,+225,+080,+220", "LINE,+077,+220,+084,+220",
                                          "LINE,+100,+225,+100,+220", "LINE,+097,+220,+104,+220"};
// 3/2: box b (2 to 3, 1 closed), box a (1 to 2, 3 closed).
constexpr Command k32[] = {"LINE,+100,+225,+080,+195", "POLI,+100,+225,+094,+220,+099,+217,+099,+217",
                           "LINE,+080,+220,+080,+225", "LINE,+077,+220,+084,+220",
                           "LINE,+050,+225,+050,+195", "POLI,+050,+195,+047,+200,+053,+200,+053,+200",
                           "LINE,+070,+225,+070,+220", "LINE,+067,+220,+074,+220"};
// 3/3: box b, box a, the closed centre.
constexpr Command k33[] = {"LINE,+130,+225,+110,+195", "POLI,+130,+225,+124,+220,+129,+217,+129,+217",
                           "LINE,+110,+220,+110,+225", "LINE,+107,+220,+114,+220",
                           "LINE,+050,+225,+050,+195", "POLI,+050,+195,+047,+200,+053,+200,+053,+200",
                           "LINE,+070,+225,+070,+220", "LINE,+067,+220,+074,+220",
                           "LINE,+080,+195,+080,+200", "LINE,+077,+200,+084,+200", "LINE,+080,+225,+080,+220",
                           "LINE,+077,+220,+084,+220", "LINE,+100,+225,+100,+220", "LINE,+097,+220,+104,+220"};

// ---- valve: operators ---------------------------------------------------------------------------

constexpr Command kSolenoid2A[] = {"LINE,+025,+204,+045,+204", "LINE,+025,+216,+045,+216", "LINE,+025,+204,+025,+216",
                                   "LINE,+030,+216,+040,+204"};
constexpr Command kSolenoid2B[] = {"LINE,+105,+204,+125,+204", "LINE,+105,+216,+125,+216", "LINE,+125,+204,+125,+216",
                                   "LINE,+110,+216,+120,+204"};
constexpr Command kSolenoid3A[] = {"LINE,+025,+213,+045,+213", "LINE,+025,+225,+045,+225", "LINE,+025,+213,+025,+225",
                                   "LINE,+030,+225,+040,+213"};
constexpr Command kSolenoid3B[] = {"LINE,+135,+213,+155,+213", "LINE,+135,+225,+155,+225", "LINE,+155,+213,+155,+225",
                                   "LINE,+140,+225,+150,+213"};
constexpr Command kReturnSpring[] = {"LINE,+105,+210,+107,+202", "LINE,+107,+202,+111,+218", "LINE,+111,+218,+115,+202",
                                     "LINE,+115,+202,+119,+218", "LINE,+119,+218,+123,+202", "LINE,+123,+202,+125,+210"};
constexpr Command kReturnSpringPressed[] = {"LINE,+135,+210,+136,+202", "LINE,+136,+202,+138,+218",
                                            "LINE,+138,+218,+140,+202", "LINE,+140,+202,+142,+218",
                                            "LINE,+142,+218,+144,+202", "LINE,+144,+202,+145,+210"};
constexpr Command kLeftSpring[] = {"LINE,+025,+204,+027,+196", "LINE,+027,+196,+031,+211", "LINE,+031,+211,+035,+196",
                                   "LINE,+035,+196,+039,+211", "LINE,+039,+211,+043,+196", "LINE,+043,+196,+045,+204"};
// The compressed left spring ends on its centre line like every other zigzag.
constexpr Command kLeftSpringPressed[] = {"LINE,+005,+204,+006,+196", "LINE,+006,+196,+008,+211",
                                          "LINE,+008,+211,+010,+196", "LINE,+010,+196,+012,+211",
                                          "LINE,+012,+211,+014,+196", "LINE,+014,+196,+015,+204"};
constexpr Command kRightSpring[] = {"LINE,+135,+204,+137,+196", "LINE,+137,+196,+141,+211", "LINE,+141,+211,+145,+196",
                                    "LINE,+145,+196,+149,+211", "LINE,+149,+211,+153,+196", "LINE,+153,+196,+155,+204"};
constexpr Command kRightSpringPressed[] = {"LINE,+165,+204,+166,+196", "LINE,+166,+196,+168,+211",
                                           "LINE,+168,+211,+170,+196", "LINE,+170,+196,+172,+211",
                                           "LINE,+172,+211,+174,+196", "LINE,+174,+196,+175,+204"};

// What a valve picture is made of.
struct ValvePicture {
    std::span<const Command> numbers;
    const Command* supplyLine;
    std::span<const Command> supplyMark;
    bool exhaust80;  // a second exhaust at x 80 (five-port valves)
    std::span<const Command> boxes;
    std::span<const Command> contents;
    std::span<const Command> centre;
};

// The picture of a variant, or nullptr where the family has none (the operators are drawn
// all the same, by the variant's rule set).
const ValvePicture* PictureOf(Ports ports, int variant) {
    static const ValvePicture k42Picture{kNumbers42, &kSupply80Line, kSupply80Mark, false, kTwoBoxes, k42, {}};
    static const ValvePicture k52Picture{kNumbers5, &kSupply90Line, kSupply90Mark, true, kTwoBoxes, k52, {}};
    static const ValvePicture k53Closed{kNumbers5, &kSupply90Line, kSupply90Mark, true, kThreeBoxes, k53Sides, kClosedCentreBox};
    static const ValvePicture k53Exhaust{kNumbers5, &kSupply90Line, kSupply90Mark, true, kThreeBoxes, k53Sides, kExhaustCentreBox};
    static const ValvePicture k53Pressure{kNumbers5, &kSupply90Line, kSupply90Mark, true, kThreeBoxes, k53Sides, kPressureCentreBox};
    static const ValvePicture k32Picture{kNumbers32, &kSupply80Line, kSupply80Mark, false, kTwoBoxes, k32, {}};
    static const ValvePicture k33Picture{kNumbers33, &kSupply80Line, kSupply80Mark, false, kThreeBoxes, k33, {}};
    if (ports == Ports::Three) {
        if (variant == 0 || variant == 5) return &k32Picture;
        if (variant == 2) return &k33Picture;
        return nullptr;
    }
    switch (variant) {
    case 0:
    case 5: return &k42Picture;
    case 1:
    case 6: return &k52Picture;
    case 2: return &k53Closed;
    case 3: return &k53Exhaust;
    case 4: return &k53Pressure;
    default: return nullptr;
    }
}

// A coil designation under its solenoid: side a at (20, 230), side b at (180, 230).
void CoilName(const Call& c, int x, int y, bool sideB) {
    const std::string& name = sideB ? c.view.m_strContent[c.cur] : c.view.m_strText9[c.cur];
    c.Text(x, y, sideB ? "+180" : "+020", "+230", '2', c.placed ? std::string_view(name) : std::string_view());
}

// A solenoid at box offset `shift` with its coil name, red while `lit` in a simulation.
void Solenoid(const Call& c, int x, int y, std::span<const Command> form, int shift, bool sideB, bool lit) {
    c.Pen(lit ? kRed : kBlack);
    c.DrawShifted(x, y, form, shift);
    CoilName(c, x, y, sideB);
}

}  // namespace

// The port numbers are drawn when the valve's boxes are (edit mode and full repaints).
void detail::DrawPortNumbers(const Call& c, Ports ports, int x, int y) {
    if (!c.draws || (c.simulating && g_bIncrementalPaint != 0)) return;
    const ValvePicture* picture = PictureOf(ports, c.placed ? c.view.m_nVariant[c.cur] : 0);
    if (!picture) return;
    c.Pen(kBlack);
    c.Draw(x, y, picture->numbers);
}

void detail::DrawValveBlock(const Call& c, Ports ports, int x, int y) {
    if (!c.draws) return;
    CZentorvikView& v = c.view;
    const int cur = c.cur;
    const int variant = c.placed ? v.m_nVariant[cur] : 0;
    const ValveClass cls = ClassOf(variant);
    const ValvePicture* picture = PictureOf(ports, variant);
    const int n1 = c.simulating ? v.m_nNet1[cur] : 0;
    const int n2 = c.simulating ? v.m_nNet2[cur] : 0;
    const bool twoPosition = cls != ValveClass::Centre;
    const int shift = n1 == 1 ? 30 : (!twoPosition && n2 == 1 ? -30 : 0);
    const bool full = !c.simulating || g_bIncrementalPaint == 0;

    if (full && picture) {
        c.Pen(kPressure);
        c.Draw(x, y, *picture->supplyLine);
        c.Pen(kBlack);
        c.Draw(x, y, picture->supplyMark);
        if (picture->exhaust80) {
            c.Pen(kExhaust);
            c.Draw(x, y, kExhaust80Line);
            c.Pen(kBlack);
            c.Draw(x, y, kExhaust80Mark);
        }
        c.Pen(kExhaust);
        c.Draw(x, y, kExhaust100Line);
        c.Pen(kBlack);
        c.Draw(x, y, kExhaust100Mark);
        if (c.simulating) {
            v.m_crPen = kWhite;
            c.Draw(x, y, kBand);
            v.m_crPen = kBlack;
        }
        c.DrawShifted(x, y, picture->boxes, shift);
        c.DrawShifted(x, y, picture->contents, shift);
        c.DrawShifted(x, y, picture->centre, shift);
    }

    if (twoPosition) {
        const bool bistable = cls == ValveClass::Bistable;
        if (n1 == 1 || n2 == 1) {
            Solenoid(c, x, y, kSolenoid2A, shift, false, c.coils.a);
            if (bistable) Solenoid(c, x, y, kSolenoid2B, shift, true, c.coils.b);
        } else if (full) {
            // At rest (edit mode, or a bistable valve that has not switched yet): black.
            Solenoid(c, x, y, kSolenoid2A, 0, false, false);
            if (bistable) Solenoid(c, x, y, kSolenoid2B, 0, true, false);
        }
        if (!bistable && full) {
            c.Pen(kBlack);
            c.Draw(x, y, n1 == 1 ? std::span<const Command>(kReturnSpringPressed) : std::span<const Command>(kReturnSpring));
        }
    } else {
        Solenoid(c, x, y, kSolenoid3A, shift, false, c.coils.a);
        Solenoid(c, x, y, kSolenoid3B, shift, true, c.coils.b);
        c.Pen(kBlack);
        if (shift == -30) c.Draw(x, y, kLeftSpringPressed);
        else c.DrawShifted(x, y, kLeftSpring, shift);
        if (shift == 30) c.Draw(x, y, kRightSpringPressed);
        else c.DrawShifted(x, y, kRightSpring, shift);
    }
    c.Pen(kBlack);
}

// ---- flow regulators ------------------------------------------------------------------------------

namespace {

constexpr Command kThrottle[] = {"ARCO,-050,+070,+014,+155,+008,+125,+008,+100",
                                 "ARCO,+017,+070,+081,+155,+023,+100,+023,+125", "LINE,+005,+125,+025,+100",
                                 "POLI,+019,+103,+026,+100,+024,+107,+019,+103"};
constexpr Command kDots[] = {"ELIP,+013,+093,+017,+097", "ELIP,+013,+129,+017,+133"};
constexpr Command kCheckAndBox[] = {"LINE,+035,+120,+028,+110", "LINE,+035,+120,+042,+110", "ELIP,+031,+109,+040,+118",
                                    "LINE,+015,+095,+035,+095", "LINE,+035,+095,+035,+110", "LINE,+015,+131,+035,+131",
                                    "LINE,+035,+117,+035,+131", "LINE,+000,+090,+045,+090", "LINE,+045,+090,+045,+135",
                                    "LINE,+045,+135,+000,+135", "LINE,+000,+135,+000,+090"};

// Line a's regulator and line b's, 150 units to the right.
constexpr FlowRegulator kRegulatorA{kThrottle, kDots, kCheckAndBox, 0, "+050", "+105"};
constexpr FlowRegulator kRegulatorB{kThrottle, kDots, kCheckAndBox, 150, "+200", "+105"};

}  // namespace

void DrawFlowRegulator(const Call& c, int x, int y, const FlowRegulator& r, std::string_view percent, float lowest) {
    if (!c.draws) {
        c.dc.SelectBrush(CBrush::Hollow());  // the brush the drawing leaves selected
        return;
    }
    auto draw = [&](std::span<const Command> lines) {
        if (r.dx == 0) c.Draw(x, y, lines);
        else c.DrawShifted(x, y, lines, r.dx);
    };
    draw(r.throttle);
    c.dc.SelectBrush(CBrush::Solid(kBlack));
    draw(r.dots);
    c.dc.SelectBrush(CBrush::Hollow());
    draw(r.rest);
    // The percentage of the regulator's own direction.
    const std::string label = SpeedLabel(percent, lowest);
    int lx = x, ly = y;
    if (c.orientation >= 4 && c.orientation <= 7)
        ShiftSymbolOrigin(c.orientation, c.s, lx, ly, c.orientation % 2 == 0 ? r.mirroredShiftEven : r.mirroredShiftOdd,
                          0.0);
    c.Text(lx, ly, r.labelX, r.labelY, '0', label);
}

void DrawFlowRegulators(const Call& c, int x, int y, float lowest) {
    if (!c.draws) return;
    const CZentorvikView& v = c.view;
    const int cur = c.cur;
    const bool placed = c.placed;
    if (placed ? v.m_nParam1[cur] == 1 : false) DrawFlowRegulator(c, x, y, kRegulatorA, v.m_strText1[cur], lowest);
    if (placed ? v.m_nParam2[cur] == 1 : false) DrawFlowRegulator(c, x, y, kRegulatorB, v.m_strText2[cur], lowest);
}

// ---- sensor marks ---------------------------------------------------------------------------------

namespace {

constexpr Command kMagnetic[] = {"LINE,+028,-018,+047,-018", "LINE,+047,-018,+047,+000", "LINE,+028,-018,+028,+000",
                                 "LINE,+030,-009,+038,-017", "LINE,+038,-017,+046,-009", "LINE,+046,-009,+038,-001",
                                 "LINE,+038,-001,+030,-009", "LINE,+034,-013,+034,-005", "LINE,+042,-013,+042,-005"};
constexpr Command kMagneticFloor = "LINE,+028,+000,+047,+000";

constexpr Command kSwitchBody[] = {"LINE,+195,-015,+210,-015", "LINE,+210,-015,+210,+000", "LINE,+210,+000,+195,+000",
                                   "LINE,+195,+000,+195,-015"};
constexpr Command kRollerPushed[] = {"ELIP,+197,+005,+210,+018", "ELIP,+200,+008,+207,+015", "LINE,+200,+000,+200,+006",
                                     "LINE,+206,+000,+206,+006"};
// The resting roller of each switch (the middle and far ones a unit taller) and its fork.
constexpr Command kRollerOut[3][4] = {
    {"ELIP,+197,+009,+210,+021", "ELIP,+200,+012,+207,+019", "LINE,+200,+000,+200,+010", "LINE,+206,+000,+206,+010"},
    {"ELIP,+249,+009,+262,+022", "ELIP,+252,+012,+259,+019", "LINE,+252,+000,+252,+010", "LINE,+258,+000,+258,+010"},
    {"ELIP,+302,+009,+315,+022", "ELIP,+305,+012,+312,+019", "LINE,+305,+000,+305,+010", "LINE,+311,+000,+311,+010"}};
constexpr Command kEdge[3] = {"LINE,+197,+020,+210,+020", "LINE,+252,+020,+258,+020", "LINE,+302,+020,+315,+020"};

constexpr int kMarkShift[3] = {0, 52, 105};
constexpr std::string_view kMagneticLabelX[3] = {"+021", "+073", "+126"};
constexpr std::string_view kSwitchLabelX[3] = {"+188", "+240", "+293"};

void SensorLabel(const Call& c, int k, int x, int y, std::string_view fx, std::string_view fy) {
    int lx = x, ly = y;
    if (c.orientation >= 4 && c.orientation <= 7) ShiftSymbolOrigin(c.orientation, c.s, lx, ly, 30, 0);
    const std::string_view name = c.placed ? std::string_view(c.view.Text(k)[c.cur]) : std::string_view();
    c.Text(lx, ly, fx, fy, '0', name);
}

}  // namespace

void DrawSensorMark(const Call& c, int k, bool active, bool underRoller, int x, int y, MarkStyle style) {
    if (!c.draws || k < 3 || k > 8) return;
    CZentorvikView& v = c.view;
    const bool lit = c.simulating && active;
    if (k <= 5) {
        const int m = k - 3;
        c.Pen(lit ? kRed : kBlack);
        c.DrawShifted(x, y, kMagnetic, kMarkShift[m]);
        if (style.closedHousing) c.DrawShifted(x, y, std::span<const Command>(&kMagneticFloor, 1), kMarkShift[m]);
        SensorLabel(c, k, x, y, kMagneticLabelX[m], "-035");
        c.Pen(kBlack);
        return;
    }
    const int m = k - 6;
    const int dx = kMarkShift[m];
    if (!c.simulating) {
        v.m_crPen = c.pen;
        c.DrawShifted(x, y, kSwitchBody, dx);
        // In edit mode the part stands retracted: under the first switch only.
        if (m == 0) c.DrawShifted(x, y, kRollerPushed, dx);
        else c.Draw(x, y, kRollerOut[m]);
        SensorLabel(c, k, x, y, kSwitchLabelX[m], "-032");
        return;
    }
    v.m_crPen = active ? kRed : kBlack;
    c.DrawShifted(x, y, kSwitchBody, dx);
    if (!active) {
        v.m_crPen = kWhite;
        c.DrawShifted(x, y, kRollerPushed, dx);
        c.Draw(x, y, kEdge[m]);
        v.m_crPen = kBlack;
        c.Draw(x, y, kRollerOut[m]);
    } else {
        v.m_crPen = kWhite;
        c.Draw(x, y, kRollerOut[m]);
        v.m_crPen = kRed;
        c.DrawShifted(x, y, kRollerPushed, dx);
        v.m_crPen = kBlack;
        if (underRoller) c.Draw(x, y, kEdge[m]);
    }
    v.m_crPen = kBlack;
    SensorLabel(c, k, x, y, kSwitchLabelX[m], "-032");
}

}  // namespace pneumatic
