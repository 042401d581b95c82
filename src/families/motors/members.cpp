// The motors and the motor brake as tables: terminals, rules on the letters read, run marks
// and bodies.
#include <string_view>

#include "families/motors/motor.h"
#include "families/motors/motors.h"
#include "model/types.h"

namespace {

using namespace motors;
using fam::FamilyTexts;
using fam::TerminalDef;
using symbol::Command;

// ---- letters ------------------------------------------------------------------------------------

constexpr std::string_view kPhaseSets[] = {"123", "RST", "UVW", "rst"};

// 1 when a, b, c are the three letters of one phase set in cyclic order, 2 in anticyclic
// order, else 0; only the plain phases when `plainOnly`.
int PhaseOrder(char a, char b, char c, bool plainOnly = false) {
    for (std::string_view set : kPhaseSets) {
        const auto ia = set.find(a), ib = set.find(b), ic = set.find(c);
        if (ia == std::string_view::npos || ib == std::string_view::npos || ic == std::string_view::npos) {
            if (plainOnly) return 0;
            continue;
        }
        if (ia == ib || ib == ic || ia == ic) return 0;
        return (ib + 3 - ia) % 3 == 1 ? 1 : 2;
    }
    return 0;
}
int Plain(char a, char b, char c) { return PhaseOrder(a, b, c, true); }
bool All(char a, char b, char c, char l) { return a == l && b == l && c == l; }
// An end of a star point in the making that no feed reached: no letter, or a star mark.
bool Unfed(char c) { return c == POT_NONE || IsStarMark(c); }
// The star end k1 holds the star point: the other ends k2, k3 that have no letter yet wait for
// it ('y'), as long as neither of them is fed. (An end that already holds a star mark, such as
// one joined to the star end by a wire, keeps it, and the other end still waits.)
void WaitForStar(const Reading& r, int k1, int k2, int k3) {
    if (r[k1] != POT_STAR || !Unfed(r[k2]) || !Unfed(r[k3])) return;
    for (int k : {k2, k3})
        if (r[k] == POT_NONE) r.Write(k, POT_STAR_OPEN);
}
bool IsPhase(char c) { return c == '1' || c == '2' || c == '3'; }
bool PhaseAndNeutral(char a, char b) { return (IsPhase(a) && b == 'N') || (a == 'N' && IsPhase(b)); }
bool DcPair(char a, char b) { return (a == '+' && b == '-') || (a == '-' && b == '+'); }
bool Positive(char c) { return c == '+' || c == 'F' || c == 'H' || c == 'J'; }
bool Negative(char c) { return c == '-' || c == 'G' || c == 'I' || c == 'K'; }
// A phase against neutral, two different phases, or the two d.c. poles.
bool SupplyPair(char a, char b) {
    return PhaseAndNeutral(a, b) || (IsPhase(a) && IsPhase(b) && a != b) || DcPair(a, b);
}

// ---- rules --------------------------------------------------------------------------------------

int ThreePhase(const Reading& r) {
    int run = PhaseOrder(r[1], r[2], r[3]);
    if (DcPair(r[1], r[2]) || DcPair(r[1], r[3]) || DcPair(r[2], r[3])) run = 3;
    return run;
}

int ThreePhaseAsSingle(const Reading& r) {
    int run = ThreePhase(r);
    if (r[3] == POT_FLOATING && PhaseAndNeutral(r[1], r[2])) run = 1;
    if (r[2] == POT_FLOATING && PhaseAndNeutral(r[1], r[3])) run = 2;
    return run;
}

// Terminals U1 V1 W1 (1..3), W2 U2 V2 (5..7). In star the three lower ends are joined through a
// contactor that passes the star letter from W2 onto the others; in delta each lower end sees
// the phase of the upper terminal it is joined to.
int StarDelta(const Reading& r) {
    r.KeepStarCause(5, 6, 7);
    r.KeepStarCause(1, 2, 3);
    const int up = Plain(r[1], r[2], r[3]), low = Plain(r[5], r[6], r[7]);
    if (up && r[5] == r[1] && r[6] == r[2] && r[7] == r[3]) return up;
    if (up && All(r[5], r[6], r[7], POT_NONE)) r.Write(5, POT_STAR);
    if (up && All(r[5], r[6], r[7], POT_STAR)) return up;
    WaitForStar(r, 5, 6, 7);
    if (All(r[1], r[2], r[3], POT_NONE) && low) r.Write(1, POT_STAR);
    if (All(r[1], r[2], r[3], POT_STAR) && low) return low;
    WaitForStar(r, 1, 2, 3);
    return 0;
}

// Terminals U1 V1 W1 (1..3), U2 V2 W2 (5..7): low speed fed on the upper row, high speed fed
// on the lower row with the upper row joined in star.
int Dahlander(const Reading& r) {
    r.KeepStarCause(1, 2, 3);
    int run = 0;
    const int up = Plain(r[1], r[2], r[3]), low = Plain(r[5], r[6], r[7]);
    if (up && All(r[5], r[6], r[7], POT_NONE)) run = up;
    if (All(r[1], r[2], r[3], POT_NONE) && low) r.Write(1, POT_STAR);
    if (All(r[1], r[2], r[3], POT_STAR) && low) run = low + 2;
    WaitForStar(r, 1, 2, 3);
    return run;
}

int TwoSpeed(const Reading& r) {
    const int up = Plain(r[1], r[2], r[3]), low = Plain(r[5], r[6], r[7]);
    if (up && All(r[5], r[6], r[7], POT_NONE)) return up;
    if (All(r[1], r[2], r[3], POT_NONE) && low) return low + 2;
    return 0;
}

// Stator U1 V1 W1 (1..3), rotor K L M (5..7): the motor joins its own rotor ends in star. An end
// waiting for the star point ('y') takes it once L and M both hold a star mark (one of them may
// hold the star point already, joined to K by a wire).
int WoundRotor(const Reading& r) {
    r.KeepStarCause(5, 6, 7);
    int run = 0;
    const int up = Plain(r[1], r[2], r[3]);
    if (up && All(r[5], r[6], r[7], POT_NONE)) r.Write(5, POT_STAR);
    if (up && All(r[5], r[6], r[7], POT_STAR)) run = up;
    WaitForStar(r, 5, 6, 7);
    if (r[5] == POT_STAR && IsStarMark(r[6]) && IsStarMark(r[7]))
        for (int k : {6, 7})
            if (r[k] == POT_STAR_OPEN) r.Write(k, POT_STAR);
    return run;
}

int SinglePhase(const Reading& r) { return PhaseAndNeutral(r[1], r[2]) ? 1 : 0; }

// U1 V1 (1, 2) a supply pair of '1', '2', '3', 'N'; U2 V2 (4, 5) the same pair, or swapped.
int CapacitorMotor(const Reading& r) {
    auto ac = [](char c) { return IsPhase(c) || c == 'N'; };
    if (!ac(r[1]) || !ac(r[2]) || r[1] == r[2]) return 0;
    if (r[4] == r[1] && r[5] == r[2]) return 1;
    if (r[4] == r[2] && r[5] == r[1]) return 2;
    return 0;
}

int Armature(const Reading& r) {
    if (Positive(r[1]) && Negative(r[2])) return 1;
    if (Negative(r[1]) && Positive(r[2])) return 2;
    return 0;
}
bool FieldFed(const Reading& r) { return DcPair(r[4], r[5]); }
// Reversing the armature or the field reverses the motor.
int SeparateField(const Reading& r) {
    const int arm = Armature(r);
    if (arm == 0 || !FieldFed(r)) return 0;
    const int field = r[4] == '+' ? 1 : 2;
    return arm == field ? 1 : 2;
}
int Brake(const Reading& r) { return SupplyPair(r[1], r[2]) ? 1 : 0; }

// ---- tables -------------------------------------------------------------------------------------

constexpr FamilyTexts kMotorTexts{"-M", {"-020", "+055", '2'}, {"-020", "+070", '2'}};
constexpr FamilyTexts kDcTexts{"-M", {"+030", "+030", '2'}, {"+030", "+055", '2'}};
constexpr FamilyTexts kBrakeTexts{"-Fr", {"-030", "+030", '2'}, {"+030", "+055", '2'}};

constexpr TerminalDef k3Ph[] = {{"NUME,+005,+000,", "U1"}, {"NUME,+035,+000,", "V1"},
                                {"NUME,+065,+000,", "W1"}, {"NUME,+095,+000,", "PE"}};
constexpr TerminalDef kStarDelta[] = {{"NUME,+005,+000,", "U1"}, {"NUME,+035,+000,", "V1"},
                                      {"NUME,+065,+000,", "W1"}, {"NUME,+095,+000,", "PE"},
                                      {"NUME,+005,+105,", "W2"}, {"NUME,+035,+105,", "U2"},
                                      {"NUME,+065,+105,", "V2"}};
constexpr TerminalDef kTwoRows[] = {{"NUME,+005,+000,", "U1"}, {"NUME,+035,+000,", "V1"},
                                    {"NUME,+065,+000,", "W1"}, {"NUME,+095,+000,", "PE"},
                                    {"NUME,+005,+105,", "U2"}, {"NUME,+035,+105,", "V2"},
                                    {"NUME,+065,+105,", "W2"}};
constexpr TerminalDef kRotor[] = {{"NUME,+005,+000,", "U1"}, {"NUME,+035,+000,", "V1"},
                                  {"NUME,+065,+000,", "W1"}, {"NUME,+095,+000,", "PE"},
                                  {"NUME,+005,+105,", "K"},  {"NUME,+035,+105,", "L"},
                                  {"NUME,+065,+105,", "M"}};
constexpr TerminalDef k1Ph[] = {{"NUME,+005,+000,", "U1"}, {"NUME,+065,+000,", "V1"}, {"NUME,+095,+000,", "PE"}};
constexpr TerminalDef kCapacitor[] = {{"NUME,+005,+000,", "U1"}, {"NUME,+065,+000,", "V1"},
                                      {"NUME,+095,+000,", "PE"}, {"NUME,+005,+120,", "U2"},
                                      {"NUME,+065,+120,", "V2"}};
constexpr TerminalDef kDcPm[] = {{"NUME,+005,-000,", "A1"}, {"NUME,+095,-000,", "A2"}, {"NUME,+050,+030,", "PE"}};
constexpr TerminalDef kDcSeparate[] = {{"NUME,+005,-000,", "A1"}, {"NUME,+095,-000,", "A2"},
                                       {"NUME,+050,+030,", "PE"}, {"NUME,+005,-045,", "F1"},
                                       {"NUME,+095,-045,", "F2"}};
constexpr TerminalDef kBrake[] = {{"NUME,+005,-000,", "U1"}, {"NUME,+035,-000,", "V1"}, {"NUME,+065,+000,", "PE"}};

// Run marks of the motors drawn around (30, 60).
constexpr Command kForward[] = {"ARCO,+000,+030,+060,+090,+048,+048,+011,+048",
                                "POLI,+055,+044,+045,+039,+051,+034,+055,+044"};
constexpr Command kReverse[] = {"ARCO,+000,+030,+060,+090,+048,+048,+011,+048",
                                "POLI,+004,+044,+014,+039,+008,+034,+004,+044"};
constexpr Command kDirect[] = {"ELIP,+025,+025,+035,+035", "ARCO,+021,+021,+039,+039,+025,+025,+025,+035",
                               "ARCO,+021,+021,+039,+039,+035,+035,+035,+025"};
constexpr Command kLowForward[] = {kForward[0], kForward[1], "TEXT,+033,+080,    I,2"};
constexpr Command kLowReverse[] = {kReverse[0], kReverse[1], "TEXT,+033,+080,    I,2"};
constexpr Command kHighForward[] = {kForward[0], kForward[1], "TEXT,+034,+080,   II,2"};
constexpr Command kHighReverse[] = {kReverse[0], kReverse[1], "TEXT,+034,+080,   II,2"};
// The same 30 units lower (the motor connected as single-phase).
constexpr Command kForwardLow[] = {"ARCO,+000,+060,+060,+120,+048,+078,+011,+078",
                                   "POLI,+055,+074,+045,+069,+051,+064,+055,+074"};
constexpr Command kReverseLow[] = {"ARCO,+000,+060,+060,+120,+048,+078,+011,+078",
                                   "POLI,+004,+074,+014,+069,+008,+064,+004,+074"};
constexpr Command kDirectLow[] = {"ELIP,+025,+055,+035,+065", "ARCO,+021,+051,+039,+069,+025,+055,+025,+065",
                                  "ARCO,+021,+051,+039,+069,+035,+065,+035,+055"};
constexpr Command kDcForward[] = {"ARCO,+010,-035,+080,+035,+075,-030,+015,-030",
                                  "POLI,+070,-021,+060,-026,+066,-031,+070,-021"};
constexpr Command kDcReverse[] = {"ARCO,+010,-035,+080,+035,+075,-030,+015,-030",
                                  "POLI,+019,-021,+029,-026,+023,-031,+019,-021"};

constexpr Command kBody3Ph[] = {
    "ELIP,-015,+015,+075,+105", "LINE,+000,+000,+000,+027", "LINE,+030,+000,+030,+015",
    "LINE,+060,+000,+060,+027", "LINE,+090,+000,+090,+060", "LINE,+090,+060,+080,+060",
    "ARCO,-020,+010,+080,+110,+075,+070,+075,+050", "TEXT,+026,+040,M    ,0", "TEXT,+012,+062,3    ,0",
    "ARCO,+035,+063,+045,+073,+045,+068,+035,+068", "ARCO,+045,+063,+055,+073,+045,+068,+055,+068"};
// Star-delta, Dahlander and two-speed motors: the leads of a second row.
constexpr Command kBodyTwoRows[] = {
    "ELIP,-015,+015,+075,+105", "LINE,+000,+000,+000,+027", "LINE,+030,+000,+030,+015",
    "LINE,+060,+000,+060,+027", "LINE,+090,+000,+090,+060", "LINE,+090,+060,+080,+060",
    "ARCO,-020,+010,+080,+110,+075,+070,+075,+050", "LINE,+000,+093,+000,+120", "LINE,+030,+105,+030,+120",
    "LINE,+060,+093,+060,+120", "TEXT,+026,+040,M    ,0", "TEXT,+012,+062,3    ,0",
    "ARCO,+035,+063,+045,+073,+045,+068,+035,+068", "ARCO,+045,+063,+055,+073,+045,+068,+055,+068"};
constexpr Command kBodyRotor[] = {
    "ELIP,-015,+015,+075,+105", "ELIP,-005,+025,+065,+095", "LINE,+000,+000,+000,+027",
    "LINE,+030,+000,+030,+015", "LINE,+060,+000,+060,+027", "LINE,+090,+000,+090,+060",
    "LINE,+090,+060,+080,+060", "ARCO,-020,+010,+080,+110,+075,+070,+075,+050", "LINE,+000,+078,+000,+120",
    "LINE,+030,+095,+030,+120", "LINE,+060,+078,+060,+120", "TEXT,+026,+040,M    ,0",
    "TEXT,+012,+062,3    ,0", "ARCO,+035,+063,+045,+073,+045,+068,+035,+068",
    "ARCO,+045,+063,+055,+073,+045,+068,+055,+068"};
constexpr Command kBodyAs1Ph[] = {
    "ELIP,-015,+045,+075,+135", "LINE,+000,+000,+000,+057", "LINE,+030,+000,+030,+045",
    "LINE,+060,+000,+060,+057", "LINE,+090,+000,+090,+090", "LINE,+090,+090,+080,+090",
    "ARCO,-020,+040,+080,+140,+075,+100,+075,+080", "TEXT,+026,+070,M    ,0", "TEXT,+012,+092,3    ,0",
    "ARCO,+035,+093,+045,+103,+045,+098,+035,+098", "ARCO,+045,+093,+055,+103,+045,+098,+055,+098",
    "LINE,+030,+030,+040,+030", "LINE,+050,+030,+060,+030", "LINE,+040,+018,+040,+042",
    "LINE,+050,+018,+050,+042"};
constexpr Command kBody1Ph[] = {
    "ELIP,-015,+015,+075,+105", "LINE,+000,+000,+000,+027", "LINE,+060,+000,+060,+027",
    "LINE,+090,+000,+090,+060", "LINE,+090,+060,+080,+060", "ARCO,-020,+010,+080,+110,+075,+070,+075,+050",
    "TEXT,+026,+040,M    ,0", "TEXT,+012,+062,1    ,0", "ARCO,+035,+063,+045,+073,+045,+068,+035,+068",
    "ARCO,+045,+063,+055,+073,+045,+068,+055,+068"};
constexpr Command kBodyCapacitor[] = {
    "ELIP,-015,+015,+075,+105", "LINE,+000,+000,+000,+027", "LINE,+060,+000,+060,+027",
    "LINE,+090,+000,+090,+060", "LINE,+090,+060,+080,+060", "ARCO,-020,+010,+080,+110,+075,+070,+075,+050",
    "TEXT,+026,+040,M    ,0", "TEXT,+012,+062,1    ,0", "ARCO,+035,+063,+045,+073,+045,+068,+035,+068",
    "ARCO,+045,+063,+055,+073,+045,+068,+055,+068", "LINE,+000,+093,+000,+108", "LINE,+000,+118,+000,+135",
    "LINE,-012,+108,+012,+108", "LINE,-012,+118,+012,+118", "LINE,+060,+092,+060,+135"};
constexpr Command kBodyDc[] = {
    "LINE,+000,+000,+015,+000", "LINE,+075,+000,+090,+000", "LINE,+045,+025,+045,+045",
    "ELIP,+019,-025,+071,+025", "POLI,+015,-005,+020,-005,+020,+005,+015,+005",
    "POLI,+070,-005,+075,-005,+075,+005,+070,+005", "TEXT,+040,-015,M    ,0", "LINE,+039,+005,+052,+005",
    "LINE,+039,+010,+042,+010", "LINE,+044,+010,+047,+010", "LINE,+049,+010,+052,+010",
    "POLI,+028,-047,+032,-047,+032,-039,+028,-039", "POLI,+058,-047,+062,-047,+062,-039,+058,-039",
    "POLI,+032,-047,+058,-047,+058,-043,+032,-043"};
constexpr std::span<const Command> kBodyDcSeparate{kBodyDc, 11};
constexpr Command kField[] = {"LINE,+000,-045,+025,-045", "LINE,+065,-045,+090,-045",
                              "POLI,+025,-050,+065,-050,+065,-040,+025,-040"};
constexpr Command kBodyBrake[] = {"LINE,+000,+000,+000,+030", "LINE,+030,+000,+030,+030",
                                  "LINE,+060,+000,+060,+030", "LINE,-015,+030,+075,+030",
                                  "LINE,-030,+060,+090,+060", "LINE,-015,+030,-030,+060",
                                  "LINE,+075,+030,+090,+060"};

constexpr Command kFill("ELIP,-015,+015,+075,+105");

MotorDef Ac(std::span<const TerminalDef> terms, RuleFn rule, std::span<const Command> body) {
    MotorDef d{kMotorTexts, terms, 4, rule};
    d.fill = kFill;
    d.marks[1] = kForward;
    d.marks[2] = kReverse;
    d.body = body;
    return d;
}

const MotorDef kMotor3Ph = [] {
    MotorDef d = Ac(k3Ph, ThreePhase, kBody3Ph);
    d.floating = true;
    d.marks[3] = kDirect;
    return d;
}();
const MotorDef kMotorStarDelta = [] {
    MotorDef d = Ac(kStarDelta, StarDelta, kBodyTwoRows);
    d.firstPass = 1;
    d.untouched = POT_NONE;
    return d;
}();
const MotorDef kMotorAs1Ph = [] {
    MotorDef d = Ac(k3Ph, ThreePhaseAsSingle, kBodyAs1Ph);
    d.floating = true;
    d.fill = Command("ELIP,-015,+045,+075,+135");
    d.marks[1] = kForwardLow;
    d.marks[2] = kReverseLow;
    d.marks[3] = kDirectLow;
    return d;
}();
MotorDef PoleChanging(RuleFn rule, std::string_view typeText) {
    MotorDef d = Ac(kTwoRows, rule, kBodyTwoRows);
    d.value = true;
    d.marks[1] = kLowForward;
    d.marks[2] = kLowReverse;
    d.marks[3] = kHighForward;
    d.marks[4] = kHighReverse;
    d.typeText = symbol::TextCommandOf("-020", "+015", '2', typeText);
    return d;
}
const MotorDef kMotorDahlander = [] {
    MotorDef d = PoleChanging(Dahlander, "Dah");
    d.firstPass = 2;
    return d;
}();
const MotorDef kMotorTwoSpeed = PoleChanging(TwoSpeed, "I-II");
const MotorDef kMotorWoundRotor = Ac(kRotor, WoundRotor, kBodyRotor);
const MotorDef kMotor1Ph = [] {
    MotorDef d = Ac(k1Ph, SinglePhase, kBody1Ph);
    d.earth = 3;
    return d;
}();
const MotorDef kMotorCapacitor = [] {
    MotorDef d = Ac(kCapacitor, CapacitorMotor, kBodyCapacitor);
    d.earth = 3;
    return d;
}();
MotorDef Dc(std::span<const TerminalDef> terms, RuleFn rule, std::span<const Command> body) {
    MotorDef d{kDcTexts, terms, 3, rule};
    d.fill = Command("ELIP,+019,-025,+071,+025");
    d.marks[1] = kDcForward;
    d.marks[2] = kDcReverse;
    d.body = body;
    return d;
}
const MotorDef kMotorDcPm = Dc(kDcPm, Armature, kBodyDc);
const MotorDef kMotorDcSeparate = [] {
    MotorDef d = Dc(kDcSeparate, SeparateField, kBodyDcSeparate);
    d.editExtra = kField;
    d.indicator = FieldFed;
    d.indicatorLines = kField;
    return d;
}();
const MotorDef kMotorBrake = [] {
    MotorDef d{kBrakeTexts, kBrake, 3, Brake};
    d.show = Show::Shoe;
    d.fill = Command("POLI,-015,+030,+075,+030,+090,+060,-030,+060");
    d.body = kBodyBrake;
    return d;
}();

}  // namespace

#define ZV_MOTOR(fn, def) \
    void fn(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintMotor(v, dc, z, x, y, def); }
ZV_MOTOR(PaintMotor3Ph, kMotor3Ph)
ZV_MOTOR(PaintMotorStarDelta, kMotorStarDelta)
ZV_MOTOR(PaintMotor3PhAs1Ph, kMotorAs1Ph)
ZV_MOTOR(PaintMotorDahlander, kMotorDahlander)
ZV_MOTOR(PaintMotorTwoSpeed, kMotorTwoSpeed)
ZV_MOTOR(PaintMotorWoundRotor, kMotorWoundRotor)
ZV_MOTOR(PaintMotor1Ph, kMotor1Ph)
ZV_MOTOR(PaintMotor1PhCapacitor, kMotorCapacitor)
ZV_MOTOR(PaintMotorDcPm, kMotorDcPm)
ZV_MOTOR(PaintMotorDcSeparate, kMotorDcSeparate)
ZV_MOTOR(PaintMotorBrake, kMotorBrake)
#undef ZV_MOTOR
