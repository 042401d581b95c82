// The circuits of the starters fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <string>
#include <vector>

#include "../common/wire_segments.h"
#include "rig.h"

namespace zvt_families_starters_fixtures {
namespace {

using coiltest::Column;
using coiltest::FedBelow;
using coiltest::Supply;

// Three vertical runs from y1 to y2 at x, x + 6, x + 12, run j branching at its own height
// at + step * j to (bx + 6 * j, at + step * j) and from there to (bx + 6 * j, by): no branch
// meets another run at an end.
void Branches(FamilyHarness& h, int x, int y1, int y2, int at, int step, int bx, int by) {
    for (int j = 0; j < 3; ++j) {
        const int rx = x + 6 * j, ry = at + step * j, bj = bx + 6 * j;
        h.Wire(rx, y1, rx, ry);
        h.Wire(rx, ry, rx, y2);
        h.Wire(rx, ry, bj, ry);
        h.Wire(bj, ry, bj, by);
    }
}

// A three-phase supply at (x, y) and its three wires down to y + 10.
void SupplyDown(FamilyHarness& h, int x, int y) {
    h.Place(3004, x, y);
    for (int j = 0; j < 3; ++j) h.Wire(x + 6 * j, y, x + 6 * j, y + 10);
}

// A motor of `type` at (x, y) named `name` with its protective earth on a PE supply.
void EarthedMotor(FamilyHarness& h, int x, int y, const char* name) {
    h.view.m_strName[h.Place(1000, x, y)] = name;
    h.Place(3002, x + 18, y - 8);
    h.Wire(x + 18, y - 8, x + 18, y);
}

// Stator-resistance starter: the line switch -Q1 feeds the motor -M1 through three starting
// resistors -R1; the bypass switch -Q2 joins the line straight to the motor.
void BuildResistors(FamilyHarness& h) {
    SupplyDown(h, 100, 10);
    h.view.m_strName[h.Place(2004, 100, 20)] = "-Q1";
    Branches(h, 100, 32, 44, 38, -2, 160, 44);
    for (int j = 0; j < 3; ++j) h.view.m_strName[h.Place(1050, 100 + 6 * j, 44)] = "-R1";
    h.view.m_strName[h.Place(2004, 160, 44)] = "-Q2";
    for (int j = 0; j < 3; ++j) {
        const int x = 100 + 6 * j, at = 64 + 2 * j, bx = 160 + 6 * j;
        h.Wire(x, 59, x, at);
        h.Wire(x, at, x, 80);
        h.Wire(bx, 56, bx, at);
        h.Wire(bx, at, x, at);
    }
    EarthedMotor(h, 100, 80, "-M1");
}

// Autotransformer starter: -Q1 feeds the line of -T1, -Q3 joins its star ends, -Q2 takes the
// taps to the motor -M1.
void BuildAutotransformer(FamilyHarness& h) {
    SupplyDown(h, 100, 10);
    h.view.m_strName[h.Place(2004, 100, 20)] = "-Q1";
    for (int j = 0; j < 3; ++j) h.Wire(100 + 6 * j, 32, 100 + 6 * j, 44);
    h.view.m_strName[h.Place(1052, 100, 44)] = "-T1";
    for (int j = 0; j < 3; ++j) h.Wire(100 + 6 * j, 62, 100 + 6 * j, 70);
    h.view.m_strName[h.Place(2004, 100, 70)] = "-Q3";
    h.Wire(100, 82, 106, 82);
    h.Wire(106, 82, 112, 82);
    for (int j = 0; j < 3; ++j) {
        const int tx = 103 + 6 * j, ty = 90 + 4 * j, bx = 140 + 6 * j;
        h.Wire(tx, 53, tx, ty);
        h.Wire(tx, ty, bx, ty);
        h.Wire(bx, ty, bx, 100);
    }
    h.view.m_strName[h.Place(2004, 140, 100)] = "-Q2";
    for (int j = 0; j < 3; ++j) h.Wire(140 + 6 * j, 112, 140 + 6 * j, 124);
    EarthedMotor(h, 140, 124, "-M1");
}

// The resistor starter with the far ends of the first two resistors joined by a wire (a wiring
// mistake): with -Q1 closed both resistors feed the joined net, each with the phase it carries
// behind one resistor, and the net carries the same one of the two in every slot order. -Q2
// then joins two phases: a short circuit.
void BuildResistorsJoined(FamilyHarness& h) {
    BuildResistors(h);
    h.Wire(100, 59, 106, 59);
}

// The autotransformer starter with the star end of the first winding wired to the tap of the
// same winding (a wiring mistake): the wire runs from the star end's wire at -Q3 left, down and
// right onto the corner of the tap's wire. With -Q1 closed the first star end carries L1, so the
// autotransformer has no star point to mark: the other star ends carry nothing while -Q3 is
// open, whichever the phase reaches first.
void BuildAutotransformerTapOnStar(FamilyHarness& h) {
    BuildAutotransformer(h);
    h.Wire(100, 70, 94, 70);
    h.Wire(94, 70, 94, 90);
    h.Wire(94, 90, 103, 90);
}

// The autotransformer starter with the middle tap also wired to the motor's side of -Q2 (a
// wiring mistake): from the corner of the tap's wire down and right onto a connection point on
// the second phase's wire between -Q2 and the motor.
void BuildAutotransformerTapOnMotor(FamilyHarness& h) {
    BuildAutotransformer(h);
    h.Wire(109, 94, 109, 118);
    h.Wire(109, 118, 146, 118);
    h.Place(4001, 146, 118);
}

// A latching control switch `name` between a supply of '1' and the point (x, y).
void Latching(FamilyHarness& h, int x, int y, const char* name) {
    Supply(h, '1', x, y - 28);
    h.Wire(x, y - 28, x, y - 20);
    h.view.m_strName[h.Place(8008, x, y - 20)] = name;
    h.Wire(x, y - 8, x, y);
}

// Soft starters: the controlled unit -G1 (start and stop ramps of 2 s) run by -S1 drives the
// power section -G1 and the motor -M1; the reversing unit -G2 (start 1 s, stop 0 s) run
// forward by -S2 and in reverse by -S3 drives -G2 and -M2.
void BuildSoftStarters(FamilyHarness& h) {
    Latching(h, 20, 100, "-S1");
    Supply(h, '1', 29, 80);
    h.Wire(29, 80, 29, 100);
    const int g1 = h.Place(1062, 20, 100);
    h.view.m_strName[g1] = "-G1";
    h.view.m_strContent[g1] = "002/030/002/400";
    FedBelow(h, 'N', 29, 124);
    SupplyDown(h, 60, 80);
    for (int j = 0; j < 3; ++j) h.Wire(60 + 6 * j, 90, 60 + 6 * j, 100);
    h.view.m_strName[h.Place(1053, 60, 100)] = "-G1";
    h.Place(3002, 78, 92);
    h.Wire(78, 92, 78, 112);
    for (int j = 0; j < 3; ++j) h.Wire(60 + 6 * j, 124, 60 + 6 * j, 140);
    EarthedMotor(h, 60, 140, "-M1");

    Latching(h, 120, 100, "-S2");
    // -S3 stands apart, so that a click on one switch does not reach the other.
    Latching(h, 150, 96, "-S3");
    h.Wire(150, 96, 129, 96);
    h.Wire(129, 96, 129, 100);
    Supply(h, '1', 138, 80);
    h.Wire(138, 80, 138, 100);
    const int g2 = h.Place(1063, 120, 100);
    h.view.m_strName[g2] = "-G2";
    h.view.m_strContent[g2] = "001/030/000/400";
    FedBelow(h, 'N', 138, 124);
    SupplyDown(h, 170, 80);
    for (int j = 0; j < 3; ++j) h.Wire(170 + 6 * j, 90, 170 + 6 * j, 100);
    h.view.m_strName[h.Place(1053, 170, 100)] = "-G2";
    for (int j = 0; j < 3; ++j) h.Wire(170 + 6 * j, 124, 170 + 6 * j, 140);
    EarthedMotor(h, 170, 140, "-M2");
}

// The autotransformer starter with every wire cut into six pieces in a shuffled slot order.
void BuildAutotransformerInPieces(FamilyHarness& h) {
    BuildAutotransformerStarter(h);
    wiresegments::DrawInPieces(h, 6, kInPiecesSeed);
}

// 999 slots for the timing of ticks (zvsim bench): cells of a three-pole resistor block and
// three one-pole resistors feeding a motor, of an autotransformer with its star joined and
// its taps wired, and of a soft starter with its controller (running, each cell its own
// designation); wires fill the last slots.
void BuildBenchSheet(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 20 + (cell % 8) * 60;
        const int y = 10 + (cell / 8) * 70;
        if (CZentorvikView::kMaxCount - v.m_nCount < 24) {
            h.Wire(x, y + 60, x + 3, y + 60);
            continue;
        }
        SupplyDown(h, x, y);
        switch (cell % 3) {
        case 0:
            h.Place(1051, x, y + 10);
            for (int j = 0; j < 3; ++j) h.Wire(x + 6 * j, y + 25, x + 6 * j, y + 30);
            for (int j = 0; j < 3; ++j) h.Place(1050, x + 6 * j, y + 30);
            for (int j = 0; j < 3; ++j) h.Wire(x + 6 * j, y + 45, x + 6 * j, y + 50);
            h.Place(1000, x, y + 50);
            break;
        case 1:
            h.Place(1052, x, y + 10);
            for (int j = 0; j < 3; ++j) h.Wire(x + 6 * j, y + 28, x + 6 * j, y + 32);
            h.Wire(x, y + 32, x + 6, y + 32);
            h.Wire(x + 6, y + 32, x + 12, y + 32);
            for (int j = 0; j < 3; ++j) h.Wire(x + 3 + 6 * j, y + 19, x + 3 + 6 * j, y + 24);
            break;
        default: {
            // A controlled unit fed on IN (0, 0) and A1 (9, 0), or a reversing one on I1 (0, 0)
            // and A1 (18, 0); neutral on A2 below A1.
            const std::string name = "-G" + std::to_string(cell);
            v.m_strName[h.Place(1053, x, y + 10)] = name;
            for (int j = 0; j < 3; ++j) h.Wire(x + 6 * j, y + 34, x + 6 * j, y + 40);
            h.Place(1000, x, y + 40);
            const bool reversing = cell % 2 == 1;
            const int a1 = x + (reversing ? 48 : 39);
            for (int fx : {x + 30, a1}) {
                Supply(h, '1', fx, y + 2);
                h.Wire(fx, y + 2, fx, y + 10);
            }
            const int u = h.Place(reversing ? 1063 : 1062, x + 30, y + 10);
            v.m_strName[u] = name;
            v.m_strContent[u] = "001/030/001/400";
            h.Wire(a1, y + 34, a1, y + 40);
            Supply(h, 'N', a1, y + 40);
            break;
        }
        }
    }
}

// Every type code of the folder, unwired.
void BuildKinds(FamilyHarness& h) {
    int x = 20;
    for (int type : {1050, 1051, 1052, 1053, 1062, 1063}) {
        h.Place(type, x, 40);
        x += 40;
    }
}

}  // namespace
}  // namespace zvt_families_starters_fixtures

const std::vector<FixtureFile>& StartersFixtureFiles() {
    using namespace zvt_families_starters_fixtures;
    static const std::vector<FixtureFile> f = {
        {"starters_resistors.cad", BuildResistors},
        {"starters_autotransformer.cad", BuildAutotransformer},
        {"starters_resistors_joined.cad", BuildResistorsJoined},
        {"starters_autotransformer_tap_on_star.cad", BuildAutotransformerTapOnStar},
        {"starters_autotransformer_in_pieces.cad", BuildAutotransformerInPieces},
        {"starters_autotransformer_tap_on_motor.cad", BuildAutotransformerTapOnMotor},
        {"starters_soft.cad", BuildSoftStarters},
        {"starters_bench_999.cad", BuildBenchSheet},
        {"starters_kinds.cad", BuildKinds},
    };
    return f;
}

// Autotransformer starter with contactors: -KM2 feeds the line of -T1 and, with a second
// three-pole block of the same name, takes its taps to the motor -M1; -KM1 joins the star ends;
// the run contactor -KM3 (on branches of the line to the right) feeds the motor straight from
// the line. Push buttons: -S1 starts on the taps (-KM1 and -KM2, held by -KM2, dropped by a
// normally closed contact of -KM3), -S2 runs on the line (-KM3, held by itself); -S0 (normally
// closed, one in each column) stops.
void BuildAutotransformerStarter(FamilyHarness& h) {
    using namespace zvt_families_starters_fixtures;
    SupplyDown(h, 100, 10);
    h.view.m_strName[h.Place(5003, 100, 20)] = "-F1";
    Branches(h, 100, 32, 44, 38, -2, 170, 110);
    h.view.m_strName[h.Place(2001, 100, 44)] = "-KM2";
    for (int j = 0; j < 3; ++j) h.Wire(100 + 6 * j, 56, 100 + 6 * j, 70);
    h.view.m_strName[h.Place(1052, 100, 70)] = "-T1";
    for (int j = 0; j < 3; ++j) h.Wire(100 + 6 * j, 88, 100 + 6 * j, 96);
    h.view.m_strName[h.Place(2001, 100, 96)] = "-KM1";
    h.Wire(100, 108, 106, 108);
    h.Wire(106, 108, 112, 108);
    for (int j = 0; j < 3; ++j) {
        const int tx = 103 + 6 * j, ty = 116 + 4 * j, bx = 140 + 6 * j;
        h.Wire(tx, 79, tx, ty);
        h.Wire(tx, ty, bx, ty);
        h.Wire(bx, ty, bx, 130);
    }
    h.view.m_strName[h.Place(2001, 140, 130)] = "-KM2";
    h.view.m_strName[h.Place(2001, 170, 110)] = "-KM3";
    for (int j = 0; j < 3; ++j) {
        const int x = 140 + 6 * j, at = 148 + 2 * j, rx = 170 + 6 * j;
        h.Wire(x, 142, x, at);
        h.Wire(x, at, x, 160);
        h.Wire(rx, 122, rx, at);
        h.Wire(rx, at, x, at);
    }
    EarthedMotor(h, 140, 160, "-M1");

    Column(h, 240, 10, {{8001, "-S0"}, {8000, "-S1", "-KM2"}, {7001, "-KM3"}}, {{9000, "-KM1"}, {9000, "-KM2"}});
    Column(h, 280, 10, {{8001, "-S0"}, {8000, "-S2", "-KM3"}}, {{9000, "-KM3"}});
}
