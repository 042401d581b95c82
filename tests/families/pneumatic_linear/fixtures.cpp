// The circuits of the pneumatic cylinder fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../coils/circuit.h"
#include "../grafcet/rig.h"

namespace zvt_families_pneumatic_linear_fixtures {
namespace {

using coiltest::FedBelow;
using coiltest::Switched;

// A solenoid-valve coil named `coil` at (x, 70), fed from L1 through the control switch `sw`,
// N below.
void CoilColumn(FamilyHarness& h, int x, const char* sw, const char* coil) {
    Switched(h, '1', x, 70, sw);
    h.view.m_strName[h.Place(9003, x, 70)] = coil;
    FedBelow(h, 'N', x, 82);
}

int Named(FamilyHarness& h, int type, const char* name, int x, int y) {
    const int i = h.Place(type, x, y);
    h.view.m_strName[i] = name;
    return i;
}

// The sensors a cylinder with the palette's values names: magnetic -a0 (normally open) and
// -a1 (normally closed), and the limit switch -a1, fitted on the cylinder.
void Sensors(FamilyHarness& h, int cylinder, int y) {
    h.view.m_nParam8[cylinder] = 1;
    Named(h, 7512, "-a0", 40, y);
    Named(h, 7532, "-a1", 70, y);
    Named(h, 8012, "-a1", 100, y);
}

// Coils -A+ (switch -S1) and -A- (switch -S2), then the cylinder -A of `type` with valve
// `variant` and its sensors.
void BuildCylinder(FamilyHarness& h, int type, int variant) {
    CoilColumn(h, 20, "-S1", "-A+");
    CoilColumn(h, 50, "-S2", "-A-");
    const int c = Named(h, type, "-A", 130, 60);
    h.view.m_nVariant[c] = variant;
    Sensors(h, c, 150);
}

void BuildDoubleActing(FamilyHarness& h) { BuildCylinder(h, 10501, 6); }
void BuildSingleActing(FamilyHarness& h) { BuildCylinder(h, 10500, 0); }
void BuildRodless(FamilyHarness& h) { BuildCylinder(h, 10502, 2); }
void BuildRodlessMagnetic(FamilyHarness& h) { BuildCylinder(h, 10503, 4); }

// The three-step GRAFCET loop: step 1 drives -A+ and step 2 -A- (continuous actions), and a
// double-acting cylinder -A with the palette's values follows them.
void BuildGrafcet(FamilyHarness& h) {
    const grafcettest::Loop l = grafcettest::BuildLoop(h);
    CZentorvikView& v = h.view;
    const int plus = Named(h, 10103, "-A+", v.m_nX[l.s1] + 9, v.m_nY[l.s1] + 6);
    v.m_strText5[plus] = "0";
    const int minus = Named(h, 10103, "-A-", v.m_nX[l.s2] + 9, v.m_nY[l.s2] + 6);
    v.m_strText5[minus] = "0";
    const int c = Named(h, 10501, "-A", 140, 120);
    Sensors(h, c, 200);
}

// 999 slots for the timing of ticks (zvsim bench): cells of a coil column (switch -S1, coil
// -Yn) driving a cylinder of each type with the valves in turn, each cylinder with a magnetic
// sensor of its own at the retracted end and a middle limit switch; the rest magnetic sensors
// that nothing names.
void BuildBenchSheet(FamilyHarness& h) {
    constexpr int kSingleActingValves[] = {0, 2, 5};
    for (int n = 0; h.view.m_nCount + 15 <= CZentorvikView::kMaxCount; ++n) {
        const int x = 20 + 200 * (n % 8), y = 20 + 160 * (n / 8);
        const std::string coil = "-Y" + std::to_string(n);
        Switched(h, '1', x, y + 50, "-S1");
        h.view.m_strName[h.Place(9003, x, y + 50)] = coil;
        FedBelow(h, 'N', x, y + 62);
        for (int t = 0; t < 4; ++t) {
            const std::string id = std::to_string(4 * n + t);
            const int c = Named(h, 10500 + t, ("-A" + id).c_str(), x + 30 + 40 * t, y + 20 + 20 * t);
            h.view.m_nVariant[c] = t == 0 ? kSingleActingValves[n % 3] : (n + t) % 7;
            h.view.m_strText9[c] = coil;
            h.view.m_strContent[c] = "";
            h.view.m_strText3[c] = "-a" + id;
            h.view.m_strText5[c] = "";
            h.view.m_nParam7[c] = 1;
            h.view.m_strText7[c] = "-b" + std::to_string(n);
            Named(h, 7512, ("-a" + id).c_str(), x + 40 + 20 * t, y + 120);
        }
        Named(h, 8013, ("-b" + std::to_string(n)).c_str(), x + 130, y + 120);
    }
    while (h.view.CanAppend()) Named(h, 7512, "-F", 5, 5);
}

// A solenoid-valve coil fed through a hose: the latching switch -S<k> feeds an inlet named
// -X<k> on the hose, a second inlet of that name on it feeds the coil -Y<k> (N above it), and
// the single-acting cylinder -C<k> strokes while the coil is on. A horizontal hose lies at
// y0 + 60 between x0 - 10 and x0 + 70 with the inlets 3 units above it at x0 and x0 + 60; a
// vertical one at x0 + 80 between y0 + 10 and y0 + 110 with the inlets 3 units left of it at
// y0 + 50 and y0 + 90. `hose` draws the hose (and answers nothing).
struct HoseCase {
    int x0, y0;
    bool vertical;
    int inlet;  // 4003 or 4004
};
void HoseCircuit(FamilyHarness& h, int k, const HoseCase& c, const std::function<void(int, int, int, int)>& hose) {
    const std::string n = std::to_string(k);
    const int x0 = c.x0, y0 = c.y0;
    Switched(h, '1', x0, y0 + 40, ("-S" + n).c_str());
    int fed[2], coil[2];  // the inlets' points
    if (!c.vertical) {
        fed[0] = x0, fed[1] = y0 + 57;
        coil[0] = x0 + 60, coil[1] = y0 + 57;
        h.Wire(x0, y0 + 40, fed[0], fed[1]);
        coiltest::Supply(h, 'N', x0 + 60, y0 + 20);
        h.Wire(x0 + 60, y0 + 20, x0 + 60, y0 + 28);
        Named(h, 9003, ("-Y" + n).c_str(), x0 + 60, y0 + 28);
        h.Wire(x0 + 60, y0 + 40, coil[0], coil[1]);
        hose(x0 - 10, y0 + 60, x0 + 70, y0 + 60);
    } else {
        fed[0] = x0 + 77, fed[1] = y0 + 50;
        coil[0] = x0 + 77, coil[1] = y0 + 90;
        h.Wire(x0, y0 + 40, x0, y0 + 50);
        h.Wire(x0, y0 + 50, fed[0], fed[1]);
        coiltest::Supply(h, 'N', x0 + 30, y0 + 62);
        h.Wire(x0 + 30, y0 + 62, x0 + 30, y0 + 70);
        Named(h, 9003, ("-Y" + n).c_str(), x0 + 30, y0 + 70);
        h.Wire(x0 + 30, y0 + 82, x0 + 30, y0 + 90);
        h.Wire(x0 + 30, y0 + 90, coil[0], coil[1]);
        hose(x0 + 80, y0 + 10, x0 + 80, y0 + 110);
    }
    Named(h, c.inlet, ("-X" + n).c_str(), fed[0], fed[1]);
    Named(h, c.inlet, ("-X" + n).c_str(), coil[0], coil[1]);
    const int cylinder = Named(h, 10500, ("-C" + n).c_str(), 40 + 100 * (k - 1), 330);
    h.view.m_strText9[cylinder] = "-Y" + n;
    h.view.m_nVariant[cylinder] = 0;  // three-port valve, spring return
    h.view.m_strContent[cylinder] = "";
}

// Hoses dragged in the four directions (stored from the press point to the release point), with
// inlets of either kind: -S1..-S4 right, left, down and up with inlets 4003, -S5..-S8 the same
// with inlets 4004.
void BuildHosesDragged(FamilyHarness& h) {
    for (int k = 1; k <= 8; ++k) {
        const int dir = (k - 1) % 4;
        const HoseCase c{40 + 130 * dir, 20 + 140 * ((k - 1) / 4), dir >= 2, k <= 4 ? 4003 : 4004};
        HoseCircuit(h, k, c, [&](int x1, int y1, int x2, int y2) {
            if (dir % 2 == 1) std::swap(x1, x2), std::swap(y1, y2);
            h.Wire(x1, y1, x2, y2, 4002);
        });
    }
}

// A horizontal hose drawn in four pieces A B C D joined end to end, the inlets over A and D,
// the pieces in the slot orders ABCD (-S1), DCBA (-S2), CADB (-S3) and BADC (-S4).
void BuildHoseInPieces(FamilyHarness& h) {
    const char* const orders[] = {"ABCD", "DCBA", "CADB", "BADC"};
    for (int k = 1; k <= 4; ++k) {
        const HoseCase c{40 + 130 * (k - 1), 20, false, 4003};
        HoseCircuit(h, k, c, [&](int x1, int y1, int x2, int) {
            const int piece = (x2 - x1) / 4;
            for (const char* p = orders[k - 1]; *p; ++p) {
                const int from = x1 + piece * (*p - 'A');
                h.Wire(from, y1, from + piece, y1, 4002);
            }
        });
    }
}

// A double-acting cylinder -A, a rotary actuator -B and a one-way air motor -M, each on a
// monostable valve (4/2, 4/2 and 3/2, spring return) whose coil -Y<k> the latching switch
// -S<k> feeds through a hose with a bend: the switch's inlet -X<k> over a horizontal piece at
// y 60, the coil's inlet 3 units left of a vertical piece down from its right end (dragged up),
// the coil fed from below, N above it.
void BuildActuatorsOnHoses(FamilyHarness& h) {
    const int types[] = {10501, 10504, 10508};
    const char* const names[] = {"-A", "-B", "-M"};
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        const int x = 20 + 100 * (k - 1);
        Switched(h, '1', x, 40, ("-S" + n).c_str());
        h.Wire(x, 40, x, 57);
        Named(h, 4003, ("-X" + n).c_str(), x, 57);
        h.Wire(x - 10, 60, x + 60, 60, 4002);
        h.Wire(x + 60, 110, x + 60, 60, 4002);
        coiltest::Supply(h, 'N', x + 30, 72);
        h.Wire(x + 30, 72, x + 30, 80);
        Named(h, 9003, ("-Y" + n).c_str(), x + 30, 80);
        h.Wire(x + 30, 92, x + 30, 100);
        h.Wire(x + 30, 100, x + 57, 100);
        Named(h, 4003, ("-X" + n).c_str(), x + 57, 100);
        const int a = Named(h, types[k - 1], names[k - 1], x + 10, 160);
        h.view.m_nVariant[a] = 0;
        h.view.m_strText9[a] = "-Y" + n;
        h.view.m_strContent[a] = "";
    }
}

}  // namespace
}  // namespace zvt_families_pneumatic_linear_fixtures

const std::vector<FixtureFile>& PneumaticLinearFixtureFiles() {
    using namespace zvt_families_pneumatic_linear_fixtures;
    static const std::vector<FixtureFile> f = {{"pneumatic_double_acting.cad", BuildDoubleActing},
            {"pneumatic_single_acting.cad", BuildSingleActing},
            {"pneumatic_rodless.cad", BuildRodless},
            {"pneumatic_rodless_magnetic.cad", BuildRodlessMagnetic},
            {"pneumatic_grafcet.cad", BuildGrafcet},
            {"pneumatic_bench_999.cad", BuildBenchSheet},
            {"pneumatic_hoses_dragged.cad", BuildHosesDragged},
            {"pneumatic_hose_in_pieces.cad", BuildHoseInPieces},
            {"pneumatic_actuators_on_hoses.cad", BuildActuatorsOnHoses}};
    return f;
}
