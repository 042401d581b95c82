// The circuits of the rotary actuator and clamp fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../coils/circuit.h"

namespace zvt_families_pneumatic_rotary_fixtures {
namespace {

using coiltest::FedBelow;
using coiltest::Supply;

// A column at x: L at (x, 12), wire, a two-terminal device of `top` named `topName` at (x, 20),
// wire down to (x, 44), a load of `load` named `loadName` at (x, 44) and a wire down to N:
// 7 slots, the device the third, the load the fifth.
void Column(FamilyHarness& h, int x, int top, const char* topName, int load, const char* loadName) {
    Supply(h, '1', x, 12);
    h.Wire(x, 12, x, 20);
    h.view.m_strName[h.Place(top, x, 20)] = topName;
    h.Wire(x, 32, x, 44);
    h.view.m_strName[h.Place(load, x, 44)] = loadName;
    FedBelow(h, 'N', x, 56);
}

// A valve coil `coil` fed through the latching control switch `sw`.
void CoilColumn(FamilyHarness& h, int x, const char* sw, const char* coil) { Column(h, x, 8008, sw, 9003, coil); }

int Actuator(FamilyHarness& h, int type, int x, int y, const char* name) {
    const int i = h.Place(type, x, y);
    h.view.m_strName[i] = name;
    return i;
}

// Sensor k (3..8) of `slot` fitted and named.
void Fit(FamilyHarness& h, int slot, int k, const char* name) {
    h.view.Param(k)[slot] = 1;
    h.view.Text(k)[slot] = name;
}

void Sensor(FamilyHarness& h, int type, const char* name, int x, int y) { h.view.m_strName[h.Place(type, x, y)] = name; }

// Rotary actuators. -A1 (21, 5/2 bistable, 50 % both ways) turned by -A+ (coil 4, switch -S1
// at 2) and back by -A- (11, -S2 at 9), with all six sensors: magnetic -a0 (23), -am (24),
// -a1 (25, NC form) and limit switches -b0 (26), -bm (27) and -b1 (33), which lights -H1 (35).
// -A2 (22, 5/3 exhaust centre) turned by -B+ (18, -S3 at 16), with magnetic sensors -c0 (28),
// -cm (29), -c1 (30); it stops where it is when its coil drops.
void BuildRotary(FamilyHarness& h) {
    CoilColumn(h, 20, "-S1", "-A+");
    CoilColumn(h, 50, "-S2", "-A-");
    CoilColumn(h, 80, "-S3", "-B+");
    const int a1 = Actuator(h, 10504, 140, 100, "-A1");
    const char* names[] = {"-a0", "-am", "-a1", "-b0", "-bm", "-b1"};
    for (int k = 3; k <= 8; ++k) Fit(h, a1, k, names[k - 3]);
    const int a2 = Actuator(h, 10504, 240, 100, "-A2");
    h.view.m_nVariant[a2] = 3;
    h.view.m_strText9[a2] = "-B+";
    h.view.m_strContent[a2] = "-B-";
    Fit(h, a2, 3, "-c0");
    Fit(h, a2, 4, "-cm");
    Fit(h, a2, 5, "-c1");
    Sensor(h, 7512, "-a0", 120, 200);
    Sensor(h, 7512, "-am", 150, 200);
    Sensor(h, 7532, "-a1", 180, 200);
    Sensor(h, 8012, "-b0", 210, 200);
    Sensor(h, 8014, "-bm", 240, 200);
    Sensor(h, 7512, "-c0", 270, 200);
    Sensor(h, 7512, "-cm", 300, 200);
    Sensor(h, 7512, "-c1", 330, 200);
    Column(h, 380, 8012, "-b1", 9008, "-H1");
}

// Double-acting clamps. -A1 (21, 5/2 bistable, closing at 10 %, opening at 50 %) closed by -A+
// (coil 4, -S1 at 2) and opened by -A- (11, -S2 at 9), with the magnetic sensors -a0 (23) and
// -a1 (24, NC form) and the limit switches -b0 (25) and -b1 (26). -A2 (22, 5/3 closed centre,
// closing at 10 %) closed by -C+ (18, -S3 at 16), with the magnetic sensors -c0 (27), -c1 (28):
// when its coil drops it creeps on closing.
void BuildClampDouble(FamilyHarness& h) {
    CoilColumn(h, 20, "-S1", "-A+");
    CoilColumn(h, 50, "-S2", "-A-");
    CoilColumn(h, 80, "-S3", "-C+");
    const int a1 = Actuator(h, 10506, 140, 100, "-A1");
    h.view.m_strText1[a1] = "10";
    Fit(h, a1, 6, "-b0");
    Fit(h, a1, 8, "-b1");
    const int a2 = Actuator(h, 10506, 240, 100, "-A2");
    h.view.m_nVariant[a2] = 2;
    h.view.m_strText1[a2] = "10";
    h.view.m_strText9[a2] = "-C+";
    h.view.m_strContent[a2] = "-C-";
    Fit(h, a2, 3, "-c0");
    Fit(h, a2, 5, "-c1");
    Sensor(h, 7512, "-a0", 120, 200);
    Sensor(h, 7532, "-a1", 150, 200);
    Sensor(h, 8012, "-b0", 180, 200);
    Sensor(h, 8013, "-b1", 210, 200);
    Sensor(h, 7512, "-c0", 240, 200);
    Sensor(h, 7512, "-c1", 270, 200);
}

// Single-acting clamps. -A1 (14, 3/2 monostable, 50 % both ways) closed by -A+ (coil 4, -S1 at
// 2) and opened by its spring when the coil drops, with the magnetic sensors -a0 (16) and -a1
// (17). -A2 (15, 3/2 bistable) closed by -A+ too and opened by -A- (11, -S2 at 9).
void BuildClampSingle(FamilyHarness& h) {
    CoilColumn(h, 20, "-S1", "-A+");
    CoilColumn(h, 50, "-S2", "-A-");
    const int a1 = Actuator(h, 10505, 140, 100, "-A1");
    h.view.m_nVariant[a1] = 0;
    Actuator(h, 10505, 240, 100, "-A2");
    Sensor(h, 7512, "-a0", 120, 200);
    Sensor(h, 7532, "-a1", 150, 200);
}

// A clamp, rotate, rotate back, unclamp sequence that cycles while the latching switch -S1 is
// on. The normally closed stop button -S0 and -S1 feed a bus at y 40 from which five columns
// go down to N:
//   x  20  -a0 (magnetic, NO), -b0 (limit switch, NO), -K1 (NC)   valve coil -A+ (close)
//   x  60  -a1 (magnetic, NO), -K1 (NC)                           valve coil -B+ (rotate)
//   x 100  -b1 (limit switch, NO) with -K1 (NO) across it, then
//          -a0 (magnetic, NC)                                     relay coil -K1
//   x 140  -K1 (NO)                                               valve coil -B- (rotate back)
//   x 180  -K1 (NO), -b0 (limit switch, NO)                       valve coil -A- (open)
// -K1 remembers that the rotation has reached its end, from -b1 until the clamp is open again.
// The clamp -A1 (5/2 bistable, 20 % both ways) reports open (-a0) and closed (-a1); the rotary
// actuator -B1 (5/2 bistable, 30 % both ways) its start (-b0) and end (-b1).
void BuildClampRotateSequence(FamilyHarness& h) {
    Supply(h, '1', 20, 0);
    h.Wire(20, 0, 20, 8);
    h.view.m_strName[h.Place(8001, 20, 8)] = "-S0";
    h.Wire(20, 20, 20, 24);
    h.view.m_strName[h.Place(8008, 20, 24)] = "-S1";
    h.Wire(20, 36, 20, 40);
    for (int x = 20; x < 180; x += 40) h.Wire(x, 40, x + 40, 40);
    // A column at x from the bus down: the devices, 12 units each with a wire of 4 between
    // them, a wire down to the coil at y 92 and N below it.
    struct Device {
        int type;
        const char* name;
    };
    auto column = [&h](int x, std::initializer_list<Device> devices, int coilType, const char* coil) {
        int y = 44;
        h.Wire(x, 40, x, y);
        for (const Device& d : devices) {
            h.view.m_strName[h.Place(d.type, x, y)] = d.name;
            h.Wire(x, y + 12, x, y + 16);
            y += 16;
        }
        if (y < 92) h.Wire(x, y, x, 92);
        h.view.m_strName[h.Place(coilType, x, 92)] = coil;
        FedBelow(h, 'N', x, 104);
    };
    column(20, {{7512, "-a0"}, {8012, "-b0"}, {7001, "-K1"}}, 9003, "-A+");
    column(60, {{7512, "-a1"}, {7001, "-K1"}}, 9003, "-B+");
    // The hold of -K1: its NO contact at x 116 across -b1, joined at y 44 and y 60.
    h.Wire(100, 40, 100, 44);
    h.Wire(100, 44, 116, 44);
    h.Wire(116, 44, 116, 48);
    h.Wire(100, 44, 100, 48);
    h.view.m_strName[h.Place(8012, 100, 48)] = "-b1";
    h.view.m_strName[h.Place(7000, 116, 48)] = "-K1";
    h.Wire(116, 60, 116, 64);
    h.Wire(116, 64, 100, 64);
    h.Wire(100, 60, 100, 64);
    h.Wire(100, 64, 100, 68);
    h.view.m_strName[h.Place(7532, 100, 68)] = "-a0";
    h.Wire(100, 80, 100, 92);
    h.view.m_strName[h.Place(9000, 100, 92)] = "-K1";
    FedBelow(h, 'N', 100, 104);
    column(140, {{7000, "-K1"}}, 9003, "-B-");
    column(180, {{7000, "-K1"}, {8012, "-b0"}}, 9003, "-A-");

    auto only = [&h](int slot, std::initializer_list<std::pair<int, const char*>> sensors) {
        for (int k = 3; k <= 8; ++k) h.view.Param(k)[slot] = 0;
        for (const auto& [k, name] : sensors) Fit(h, slot, k, name);
    };
    const int clamp = Actuator(h, 10506, 260, 20, "-A1");
    h.view.m_nVariant[clamp] = 6;
    h.view.m_strText9[clamp] = "-A+";
    h.view.m_strContent[clamp] = "-A-";
    for (int side = 1; side <= 2; ++side) {
        h.view.Param(side)[clamp] = 1;
        h.view.Text(side)[clamp] = "20";
    }
    only(clamp, {{3, "-a0"}, {5, "-a1"}});
    const int rotary = Actuator(h, 10504, 260, 110, "-B1");
    h.view.m_nVariant[rotary] = 6;
    h.view.m_strText9[rotary] = "-B+";
    h.view.m_strContent[rotary] = "-B-";
    for (int side = 1; side <= 2; ++side) {
        h.view.Param(side)[rotary] = 1;
        h.view.Text(side)[rotary] = "30";
    }
    only(rotary, {{6, "-b0"}, {8, "-b1"}});
}

// 999 slots for the timing of ticks (zvsim bench): the coil -A+ fed straight from L and N, so
// that every valve switches to side a at the start, the coil -A- with its switch -S2, then
// cells of an actuator (rotary, double-acting, single-acting in turn) with a magnetic sensor
// and a limit switch of its own names and a wire at the sensor; wires fill the last slots.
void BuildBenchSheet(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    Supply(h, '1', 6, 32);
    h.Wire(6, 32, 6, 44);
    h.view.m_strName[h.Place(9003, 6, 44)] = "-A+";
    FedBelow(h, 'N', 6, 56);
    CoilColumn(h, 26, "-S2", "-A-");
    const int types[] = {10504, 10506, 10505};
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 60 + (cell % 16) * 80;
        const int y = 20 + (cell / 16) * 100;
        if (CZentorvikView::kMaxCount - v.m_nCount < 4) {
            h.Wire(x, y + 90, x + 3, y + 90);
            continue;
        }
        const int a = Actuator(h, types[cell % 3], x, y, "-A");
        const std::string open = "s" + std::to_string(cell), closed = "e" + std::to_string(cell);
        for (int k = 3; k <= 8; ++k) v.Param(k)[a] = 0;
        Fit(h, a, 3, open.c_str());
        Fit(h, a, 8, closed.c_str());
        Sensor(h, 7512, open.c_str(), x, y + 70);
        Sensor(h, 8012, closed.c_str(), x + 30, y + 70);
        h.Wire(x, y + 82, x, y + 90);
    }
}

}  // namespace
}  // namespace zvt_families_pneumatic_rotary_fixtures

const std::vector<FixtureFile>& PneumaticRotaryFixtureFiles() {
    using namespace zvt_families_pneumatic_rotary_fixtures;
    static const std::vector<FixtureFile> f = {
        {"pneumatic_rotary_swing.cad", BuildRotary},
        {"clamp_double.cad", BuildClampDouble},
        {"clamp_single.cad", BuildClampSingle},
        {"clamp_rotate_sequence.cad", BuildClampRotateSequence},
        {"pneumatic_rotary_bench_999.cad", BuildBenchSheet},
    };
    return f;
}
