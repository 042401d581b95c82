// The circuits of the protection fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <iterator>
#include <vector>

namespace zvt_families_protection_fixtures {
namespace {

// A supply named -X1 at (30, 20) with one feed wire per terminal down to the device named
// `device` at (30, 40), and one outgoing wire per lower terminal (`lowerY` model units below
// the device) down to y 100. Slots: supply 0, feed wires 1..n, device n + 1, outgoing wires
// n + 2 .. 2n + 1.
void BuildFedDevice(FamilyHarness& h, int supply, int feeds, int type, const char* device, int lowerY, int outs) {
    h.view.m_strName[h.Place(supply, 30, 20)] = "-X1";
    for (int k = 0; k < feeds; ++k) h.Wire(30 + 6 * k, 20, 30 + 6 * k, 40);
    h.view.m_strName[h.Place(type, 30, 40)] = device;
    for (int k = 0; k < outs; ++k) h.Wire(30 + 6 * k, 40 + lowerY, 30 + 6 * k, 100);
}

// Supply L1 L2 L3 N (3006), fuse-disconnector 3P+N (5009) in slot 5, outgoing wires 6..9.
void BuildFuseDisconnector(FamilyHarness& h) { BuildFedDevice(h, 3006, 4, 5009, "-F1", 12, 4); }
// Supply L1 L2 L3 N, circuit breaker 3P+N (6004) in slot 5, outgoing wires 6..9.
void BuildBreaker(FamilyHarness& h) { BuildFedDevice(h, 3006, 4, 6004, "-F1", 12, 4); }
// Supply L N (3003), residual-current breaker 1P+N (6005) in slot 3, outgoing wires 4, 5.
void BuildRcd(FamilyHarness& h) { BuildFedDevice(h, 3003, 2, 6005, "-F1", 18, 2); }
// Supply L1 L2 L3 (3004), thermal relay (6007) in slot 4, outgoing wires 5..7.
void BuildThermalRelay(FamilyHarness& h) { BuildFedDevice(h, 3004, 3, 6007, "-F1", 12, 3); }
// Supply L1 L2 L3, motor-protection breaker 3P (6009) in slot 4, outgoing wires 5..7.
void BuildMotorBreaker(FamilyHarness& h) { BuildFedDevice(h, 3004, 3, 6009, "-Q1", 21, 3); }
// Supply L N (wires 1, 2) on the line terminals of a limiter 1P+N (6013, slot 3) and a
// protective-earth supply (slot 5) on its common terminal through wire 4.
void BuildSurgeLimiter(FamilyHarness& h) {
    BuildFedDevice(h, 3003, 2, 6013, "-F1", 18, 1);
    h.Place(3002, 30, 100);
}

// 999 slots for the timing of ticks (zvsim bench): cells of a supply, its feed wires, one of
// the protective devices, its outgoing wires and a connection dot on the first of them, the
// devices in turn; wires fill the last slots. Every device is closed by a click at the run's
// start (the designations are shared per type).
void BuildBenchSheet(FamilyHarness& h) {
    struct Cell {
        int supply, feeds, type, lowerY, outs;
        const char* name;
    };
    static const Cell kCells[] = {
        {3004, 3, 5008, 12, 3, "-F1"}, {3006, 4, 6004, 12, 4, "-F2"}, {3003, 2, 6005, 18, 2, "-F3"},
        {3004, 3, 6007, 12, 3, "-F4"}, {3004, 3, 6009, 21, 3, "-Q1"}, {3003, 2, 6013, 18, 1, "-F5"},
        {3000, 1, 6000, 12, 1, "-F6"}, {3006, 4, 6012, 21, 4, "-Q2"},
    };
    CZentorvikView& v = h.view;
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const Cell& c = kCells[cell % std::size(kCells)];
        const int x = 20 + (cell % 16) * 30;
        const int y = 10 + (cell / 16) * 50;
        const int left = CZentorvikView::kMaxCount - v.m_nCount;
        if (left < 2 + c.feeds + c.outs + 2) {
            h.Wire(x, y + 45, x + 3, y + 45);
            continue;
        }
        v.m_strName[h.Place(c.supply, x, y)] = "-X";
        for (int k = 0; k < c.feeds; ++k) h.Wire(x + 6 * k, y, x + 6 * k, y + 10);
        v.m_strName[h.Place(c.type, x, y + 10)] = c.name;
        for (int k = 0; k < c.outs; ++k) h.Wire(x + 6 * k, y + 10 + c.lowerY, x + 6 * k, y + 40);
        h.Place(4001, x, y + 35);
        h.Wire(x, y + 35, x + 3, y + 35);
    }
}

}  // namespace
}  // namespace zvt_families_protection_fixtures

const std::vector<FixtureFile>& ProtectionFixtureFiles() {
    using namespace zvt_families_protection_fixtures;
    static const std::vector<FixtureFile> f = {
        {"protection_fuse_disconnector.cad", BuildFuseDisconnector},
        {"protection_breaker.cad", BuildBreaker},
        {"protection_rcd.cad", BuildRcd},
        {"protection_thermal_relay.cad", BuildThermalRelay},
        {"protection_motor_breaker.cad", BuildMotorBreaker},
        {"protection_surge_limiter.cad", BuildSurgeLimiter},
        {"protection_bench_999.cad", BuildBenchSheet},
    };
    return f;
}
