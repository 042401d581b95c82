// The circuits of the fixtures of the suction cup, the air motors and the electric actuator in tests/data (fixtures.h).
#include "fixtures.h"

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "../motors/rig.h"
#include "model/actuator_params.h"
#include "rig.h"

namespace zvt_families_pneumatic_motion_fixtures {
namespace {

using motiontest::SwitchedCoil;

// Coil V+ (4) fed by -S1 (2), coil V- (11) by -S2 (9); the bistable cup -V (14) with its NO and
// NC vacuum switches -v (15, 16); the monostable cup -V2 (17) on the same V+ with its switch
// -v2 (18).
void BuildSuctionCups(FamilyHarness& h) {
    SwitchedCoil(h, 40, "-S1", "V+");
    SwitchedCoil(h, 80, "-S2", "V-");
    h.Place(10507, 150, 40);
    h.view.m_strName[h.Place(7576, 300, 20)] = "-v";
    h.view.m_strName[h.Place(7588, 330, 20)] = "-v";
    const int mono = h.Place(10507, 150, 120);
    h.view.m_strName[mono] = "-V2";
    h.view.m_nVariant[mono] = 0;
    h.view.m_strText3[mono] = "-v2";
    h.view.m_strName[h.Place(7577, 360, 20)] = "-v2";
}

// The one-way motor -M (14) on -M+ (4, by -S1) and -M- (11, by -S2), at 50 %; the reversible
// motor -M2 (15) on -MD (20, by -S3) and -MI (27, by -S4), at 50 % both ways, closed centre.
void BuildAirMotors(FamilyHarness& h) {
    SwitchedCoil(h, 40, "-S1", "-M+");
    SwitchedCoil(h, 80, "-S2", "-M-");
    h.Place(10508, 150, 40);
    h.view.m_strName[h.Place(10509, 150, 140)] = "-M2";
    SwitchedCoil(h, 260, "-S3", "-MD");
    SwitchedCoil(h, 300, "-S4", "-MI");
}

// Relay coils -MD (4, by -S1) and -MI (11, by -S2) drive the actuator -M (14) in coil mode at
// 50 %, starting in the centre; its sensors are limit switches: sensor 1 -FC2 at 0 % and
// sensor 5 -FC1 at 100 % switch the limit switches -FC1 (15) and -FC2 (16) and the logic
// contact -FC1 (17).
void BuildActuatorCoils(FamilyHarness& h) {
    SwitchedCoil(h, 40, "-S1", "-MD", 9000);
    SwitchedCoil(h, 80, "-S2", "-MI", 9000);
    h.Place(10550, 120, 100);
    h.view.m_strName[h.Place(8012, 300, 20)] = "-FC1";
    h.view.m_strName[h.Place(8012, 330, 20)] = "-FC2";
    h.view.m_strName[h.Place(10050, 360, 20)] = "-FC1";
}

// Two-speed motors fed from supplies: -M2, two windings, high speed forward (0), and -M3,
// Dahlander, low speed reverse (its feeds follow it); the actuators -A1 on -M2 and -A2 on -M3
// without regulation, -A2 with inductive sensors, sensor 3 -B3 at 33 % switching the inductive
// sensor -B3 (last slot).
void BuildActuatorMotors(FamilyHarness& h) {
    h.view.m_strName[motortest::FedMotor(h, 1005, "000P123", 40, 80)] = "-M2";
    h.view.m_strName[motortest::FedMotor(h, 1003, "132P000", 120, 80)] = "-M3";
    for (const auto& [name, motor, y] : {std::tuple{"-A1", "-M2", 200}, std::tuple{"-A2", "-M3", 300}}) {
        const int a = h.Place(10550, 100, y);
        h.view.m_strName[a] = name;
        ActuatorParams p;
        p.motor = motor;
        p.motorFlag = 1;
        p.position[2] = 33;
        h.view.m_strText8[a] = FormatActuatorParams(p);
        h.view.m_nParam1[a] = 0;
        h.view.m_nParam2[a] = 0;
        h.view.m_nParam5[a] = 1;
        h.view.m_strText5[a] = "-B3";
        h.view.m_nVariant[a] = std::string(name) == "-A2" ? 1 : 0;
    }
    h.view.m_strName[h.Place(7500, 400, 20)] = "-B3";
}

// The magnetic sensor -B1 named by a double-acting cylinder and by the electric actuator, with
// the lamp -H1 on it. The cylinder -A (5/2 bistable, 20 % both ways) names -B1 as its sensor at
// the start end, -A+ (4, switch -S1 at 2) strokes it out, -A- (11, -S3 at 9) back; the actuator
// -M (magnetic sensors, starting at the left end) names it as sensor 1, at 0 %, -MD (19, -S2 at
// 17) drives it right, -MI (26, -S4 at 24) back. -B1 is slot 31, -H1 33; the cylinder is slot 14
// and the actuator the last (36), or the other way round.
void BuildSharedSensor(FamilyHarness& h, bool cylinderFirst) {
    CZentorvikView& v = h.view;
    const auto cylinder = [&] {
        const int c = h.Place(10501, 200, 120);
        v.m_strName[c] = "-A";
        v.m_nVariant[c] = 6;
        v.m_strText9[c] = "-A+";
        v.m_strContent[c] = "-A-";
        for (int side = 1; side <= 2; ++side) {
            v.Param(side)[c] = 1;
            v.Text(side)[c] = "20";
        }
        for (int k = 3; k <= 8; ++k) v.Param(k)[c] = 0;
        v.m_nParam3[c] = 1;
        v.m_strText3[c] = "-B1";
    };
    const auto actuator = [&] {
        const int a = h.Place(10550, 100, 220);
        v.m_nVariant[a] = 3;  // magnetic proximity sensors
        v.m_nParam8[a] = 1;   // from the left end
        for (int k = 3; k <= 7; ++k) v.Param(k)[a] = 0;
        v.m_nParam3[a] = 1;
        v.m_strText3[a] = "-B1";
    };
    SwitchedCoil(h, 40, "-S1", "-A+");
    SwitchedCoil(h, 70, "-S3", "-A-");
    if (cylinderFirst) cylinder();
    else actuator();
    SwitchedCoil(h, 100, "-S2", "-MD", 9000);
    SwitchedCoil(h, 130, "-S4", "-MI", 9000);
    coiltest::Supply(h, '1', 160, 12);
    h.Wire(160, 12, 160, 20);
    v.m_strName[h.Place(7512, 160, 20)] = "-B1";
    h.Wire(160, 32, 160, 44);
    v.m_strName[h.Place(9008, 160, 44)] = "-H1";
    coiltest::FedBelow(h, 'N', 160, 56);
    if (cylinderFirst) actuator();
    else cylinder();
}
void BuildSharedSensorCylinderFirst(FamilyHarness& h) { BuildSharedSensor(h, true); }
void BuildSharedSensorActuatorFirst(FamilyHarness& h) { BuildSharedSensor(h, false); }

// 999 slots for the timing of ticks (zvsim bench): cells of a coil fed from L to N (always
// energised) and a component driven by it: bistable suction cups with their vacuum switches,
// one-way and reversible air motors, electric actuators with a limit switch; every fourth
// cell's coil is fed through a control switch -S (open), so those components stand. Wires
// fill the last slots.
void BuildBenchSheet(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 20 + (cell % 12) * 40;
        const int y = 10 + (cell / 12) * 80;
        if (CZentorvikView::kMaxCount - v.m_nCount < 10) {
            h.Wire(x, y + 70, x + 3, y + 70);
            continue;
        }
        const std::string coil = "Y" + std::to_string(cell);
        const std::string sensor = "-B" + std::to_string(cell);
        if (cell % 4 == 3) {
            coiltest::Switched(h, '1', x, y + 36, "-S");
        } else {
            coiltest::Supply(h, '1', x, y + 28);
            h.Wire(x, y + 28, x, y + 36);
        }
        v.m_strName[h.Place(cell % 4 == 2 ? 9000 : 9003, x, y + 36)] = coil;
        coiltest::FedBelow(h, 'N', x, y + 48);
        const int kind = cell % 4;
        const int c = h.Place(kind == 0 ? 10507 : (kind == 1 ? 10508 : (kind == 2 ? 10550 : 10509)), x + 12, y + 20);
        v.m_strText9[c] = coil;
        if (kind == 0) {
            v.m_strText3[c] = sensor;
            v.m_strName[h.Place(7576, x + 24, y)] = sensor;
        } else if (kind == 2) {
            v.m_strText7[c] = sensor;
            v.m_nParam8[c] = 1;  // from the left end
            v.m_strName[h.Place(8012, x + 24, y)] = sensor;
        }
    }
}

// For tests/data/hostile: every type of the folder at the ends of the coordinates, in every
// orientation, with damaged parameter texts, odd variants, speeds and start codes, and the
// coils and sensors they name.
void BuildExtremes(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    SwitchedCoil(h, 40, "-S1", "-MD");
    v.m_nState[2] = 1;
    const int places[][2] = {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {INT_MAX - 7, INT_MIN + 3}, {-1, 1}};
    int n = 0;
    for (int type : {10507, 10508, 10509, 10550})
        for (const auto& p : places) {
            const int i = h.Place(type, p[0], p[1]);
            v.m_nOrientation[i] = n % 8;
            v.m_nVariant[i] = n % 2 ? INT_MAX : -n;
            v.m_strText1[i] = n % 2 ? "99999" : "-999";
            v.m_strText2[i] = "1e308";
            v.m_strText3[i] = "-v";
            v.m_strText8[i] = n % 3 == 0 ? "" : (n % 3 == 1 ? "100.100.100.100.100.-MD  .1.-MD  .1" : "999.");
            v.m_strText9[i] = "-MD";
            v.m_nParam8[i] = n % 2 ? INT_MIN : 2;
            v.m_bShowFunction[i] = 1;
            v.m_strFunction[i] = "abcdefghijkl";
            ++n;
        }
    v.m_strName[h.Place(7576, INT_MAX, 0)] = "-v";
    v.m_strName[h.Place(8012, 0, INT_MIN)] = "-FC1";
}

}  // namespace
}  // namespace zvt_families_pneumatic_motion_fixtures

const std::vector<FixtureFile>& PneumaticMotionFixtureFiles() {
    using namespace zvt_families_pneumatic_motion_fixtures;
    static const std::vector<FixtureFile> fixtures = {
        {"suction_cups.cad", BuildSuctionCups},
        {"airmotor_turning.cad", BuildAirMotors},
        {"eactuator_coils.cad", BuildActuatorCoils},
        {"eactuator_motors.cad", BuildActuatorMotors},
        {"shared_sensor_cylinder_first.cad", BuildSharedSensorCylinderFirst},
        {"shared_sensor_actuator_first.cad", BuildSharedSensorActuatorFirst},
        {"pneumatic_motion_bench_999.cad", BuildBenchSheet},
    };
    return fixtures;
}

const std::vector<FixtureFile>& PneumaticMotionHostileFixtureFiles() {
    using namespace zvt_families_pneumatic_motion_fixtures;
    static const std::vector<FixtureFile> fixtures = {{"hostile/pneumatic_motion_extremes.cad", BuildExtremes}};
    return fixtures;
}
