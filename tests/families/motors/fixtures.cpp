// The circuits of the motors fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <iterator>
#include <utility>
#include <vector>

#include "../common/slot_order.h"
#include "../common/wire_segments.h"
#include "rig.h"

namespace zvt_families_motors_fixtures {
namespace {

using coiltest::Column;
using coiltest::FedBelow;
using coiltest::Supply;
using coiltest::Switched;

// Three-phase supply at (100, 10), three-pole fuses at (100, 20) and their outgoing wires down
// to y 44.
void FusedSupply(FamilyHarness& h) {
    h.Place(3004, 100, 10);
    for (int j = 0; j < 3; ++j) h.Wire(100 + 6 * j, 10, 100 + 6 * j, 20);
    h.view.m_strName[h.Place(5003, 100, 20)] = "-F1";
}

// A coil (or timer relay) named `coil` at (x, 70) fed from L through the control switch `sw`
// and, when `contact` is set, the contact of that name (normally closed unless told); N below.
void CoilColumn(FamilyHarness& h, int x, const char* sw, const char* coil, const char* contact = nullptr,
                int contactType = 7001, int coilType = 9000) {
    if (contact) {
        Switched(h, '1', x, 44, sw);
        h.view.m_strName[h.Place(contactType, x, 44)] = contact;
        h.Wire(x, 56, x, 70);
    } else {
        Switched(h, '1', x, 70, sw);
    }
    h.view.m_strName[h.Place(coilType, x, 70)] = coil;
    FedBelow(h, 'N', x, 82);
}

// A motor of `type` at (100, y) named -M1 with its protective earth on a PE supply.
int EarthedMotor(FamilyHarness& h, int type, int y) {
    const int m = h.Place(type, 100, y);
    h.view.m_strName[m] = "-M1";
    h.Place(3002, 118, y - 8);
    h.Wire(118, y - 8, 118, y);
    return m;
}

// Direct-on-line starter: stop button -S0 (normally closed), start button -S1 with the hold
// contact -KM1 across it, coil -KM1; in the power circuit supply, fuses, contactor -KM1 and
// the motor -M1.
void BuildDirectOnLine(FamilyHarness& h) {
    FusedSupply(h);
    for (int j = 0; j < 3; ++j) h.Wire(100 + 6 * j, 32, 100 + 6 * j, 44);
    h.view.m_strName[h.Place(2001, 100, 44)] = "-KM1";
    for (int j = 0; j < 3; ++j) h.Wire(100 + 6 * j, 56, 100 + 6 * j, 70);
    EarthedMotor(h, 1000, 70);

    Supply(h, '1', 40, 10);
    h.Wire(40, 10, 40, 20);
    h.view.m_strName[h.Place(8001, 40, 20)] = "-S0";
    h.Wire(40, 32, 40, 38);
    h.Wire(40, 38, 40, 44);
    h.Wire(40, 38, 60, 38);
    h.Wire(60, 38, 60, 44);
    h.view.m_strName[h.Place(8000, 40, 44)] = "-S1";
    h.view.m_strName[h.Place(7000, 60, 44)] = "-KM1";
    h.Wire(40, 56, 40, 62);
    h.Wire(60, 56, 60, 62);
    h.Wire(60, 62, 40, 62);
    h.Wire(40, 62, 40, 70);
    h.view.m_strName[h.Place(9000, 40, 70)] = "-KM1";
    FedBelow(h, 'N', 40, 82);
}

// Three vertical runs from y1 to y2 at x, x + 6, x + 12, run j branching at its own height
// at + step * j to (bx + 6 * j, at + step * j) and from there to (bx + 6 * j, by): no branch
// crosses another run at an end.
void Branches(FamilyHarness& h, int x, int y1, int y2, int at, int step, int bx, int by) {
    for (int j = 0; j < 3; ++j) {
        const int rx = x + 6 * j, ry = at + step * j, bj = bx + 6 * j;
        h.Wire(rx, y1, rx, ry);
        h.Wire(rx, ry, rx, y2);
        h.Wire(rx, ry, bj, ry);
        h.Wire(bj, ry, bj, by);
    }
}

// Reversing starter: -KM1 forward and -KM2 reverse (L1 and L3 exchanged), each coil switched by
// -S1 or -S2 through the other's normally closed contact.
void BuildReversing(FamilyHarness& h) {
    FusedSupply(h);
    // Each phase branches at its own height to the reverse contactor at x 140.
    Branches(h, 100, 32, 44, 38, -2, 140, 44);
    h.view.m_strName[h.Place(2001, 100, 44)] = "-KM1";
    h.view.m_strName[h.Place(2001, 140, 44)] = "-KM2";
    // The reverse contactor's pole j joins the motor terminal 2 - j at its own height.
    for (int j = 0; j < 3; ++j) {
        const int x = 100 + 6 * j, at = 62 + 2 * j;
        h.Wire(x, 56, x, at);
        h.Wire(x, at, x, 80);
        const int rx = 152 - 6 * j;
        h.Wire(rx, 56, rx, at);
        h.Wire(rx, at, x, at);
    }
    EarthedMotor(h, 1000, 80);
    CoilColumn(h, 20, "-S1", "-KM1", "-KM2");
    CoilColumn(h, 50, "-S2", "-KM2", "-KM1");
}

// Star-delta starter: line contactor -KM1 on U1 V1 W1, star contactor -KM3 joining W2 U2 V2,
// delta contactor -KM2 feeding W2 U2 V2 with the phases of U1 V1 W1 from the same supply
// (slot 1 of the fused supply); the on-delay timer -KT1 switched on with -KM1 by -S1 changes
// from star (its normally closed contact feeds -KM3) to delta (its normally open one feeds
// -KM2). Answers the number of slots of the power circuit, which come first.
int BuildStarDelta(FamilyHarness& h) {
    FusedSupply(h);
    Branches(h, 100, 32, 44, 38, -2, 160, 80);
    h.view.m_strName[h.Place(2001, 100, 44)] = "-KM1";
    for (int j = 0; j < 3; ++j) h.Wire(100 + 6 * j, 56, 100 + 6 * j, 70);
    EarthedMotor(h, 1001, 70);
    // Lower row W2 U2 V2 down to the star contactor, branching at its own height to the delta
    // contactor at x 160, whose line side carries L1 L2 L3.
    Branches(h, 100, 94, 110, 98, 2, 160, 92);
    h.view.m_strName[h.Place(2001, 160, 80)] = "-KM2";
    h.view.m_strName[h.Place(2001, 100, 110)] = "-KM3";
    h.Wire(100, 122, 106, 122);
    h.Wire(106, 122, 112, 122);
    const int power = h.view.m_nCount;

    CoilColumn(h, 10, "-S1", "-KM1");
    CoilColumn(h, 30, "-S1", "-KT1", nullptr, 0, 9004);
    const int timer = h.view.m_nCount - 3;
    h.view.m_strText3[timer] = "3";  // five ticks
    h.view.m_strText4[timer] = "5";
    CoilColumn(h, 50, "-S1", "-KM3", "-KT1", 7005);
    CoilColumn(h, 70, "-S1", "-KM2", "-KT1", 7004);
    return power;
}

// The star-delta starter in the slot orders of other ways of drawing it: the power circuit from
// the motor up to the supply (the control circuit as before), every slot reversed, and a seeded
// shuffle.
void BuildStarDeltaReversedPower(FamilyHarness& h) {
    const int power = BuildStarDelta(h);
    slotorder::Permute(h.view, slotorder::ReversedRange(h.view.m_nCount, 0, power - 1));
}
void BuildStarDeltaReversed(FamilyHarness& h) {
    BuildStarDelta(h);
    slotorder::Permute(h.view, slotorder::Reversed(h.view.m_nCount));
}
void BuildStarDeltaShuffled(FamilyHarness& h) {
    BuildStarDelta(h);
    slotorder::Permute(h.view, slotorder::ShuffledKeepingContinuations(h.view, kStarDeltaSeed));
}

// Wound-rotor motor -M1 behind the line switch -Q1 with its rotor terminal K wired to L1 ahead
// of the switch (a wiring mistake): the wire from the supply's L1 to -Q1 is cut in two where a
// run branches off to the left, down past the motor and right and up onto K. L and M lead
// nowhere. K always carries L1; with -Q1 closed the stator carries 1 2 3 as well, and the motor
// writes no star point: L and M carry nothing, whichever of U1 and K the phase reaches first.
void BuildWoundRotorOwnPhase(FamilyHarness& h) {
    h.Place(3004, 100, 10);
    h.Wire(100, 10, 100, 15);
    h.Wire(100, 15, 100, 20);
    for (int j = 1; j < 3; ++j) h.Wire(100 + 6 * j, 10, 100 + 6 * j, 20);
    h.view.m_strName[h.Place(2004, 100, 20)] = "-Q1";
    for (int j = 0; j < 3; ++j) h.Wire(100 + 6 * j, 32, 100 + 6 * j, 44);
    EarthedMotor(h, 1004, 44);
    h.Wire(100, 15, 90, 15);
    h.Wire(90, 15, 90, 76);
    h.Wire(90, 76, 100, 76);
    h.Wire(100, 76, 100, 68);
    h.Wire(106, 68, 106, 76);
    h.Wire(112, 68, 112, 76);
}

// A motor started through a long power path, drawn from the motor back: supply, main switch
// -Q1, fuses -F1, circuit breaker -Q2, the poles of the contactors -KM1 and -KM2 in series, the
// thermal relay -F2 and the motor -M1. The start button -S1, held by a contact of -KM1, picks up
// both coils through the stop button -S0 and the thermal relay's normally closed contact -F2.
// Built from the supply down, then laid out in the reverse slot order.
void BuildLongPowerPathMotorFirst(FamilyHarness& h) {
    h.Place(3004, 100, 10);
    int y = 10;
    auto wires = [&](int to) {
        for (int j = 0; j < 3; ++j) h.Wire(100 + 6 * j, y, 100 + 6 * j, to);
        y = to;
    };
    const std::pair<int, const char*> path[] = {{2004, "-Q1"}, {5003, "-F1"}, {6003, "-Q2"},
                                                {2001, "-KM1"}, {2001, "-KM2"}, {6007, "-F2"}};
    for (const auto& [type, name] : path) {
        wires(y + 8);
        h.view.m_strName[h.Place(type, 100, y)] = name;
        y += 12;
    }
    wires(y + 8);
    EarthedMotor(h, 1000, y);
    Column(h, 40, 10, {{8001, "-S0"}, {8017, "-F2"}, {8000, "-S1", "-KM1"}}, {{9000, "-KM1"}, {9000, "-KM2"}});
    slotorder::Permute(h.view, slotorder::Reversed(h.view.ScanCount()));
}

// The sheets drawn with every wire cut into six pieces in a shuffled slot order.
void BuildDahlanderInPieces(FamilyHarness& h) {
    BuildDahlanderStarter(h);
    wiresegments::DrawInPieces(h, 6, kInPiecesSeed);
}
void BuildStarDeltaReversingInPieces(FamilyHarness& h) {
    BuildStarDeltaReversingStarter(h);
    wiresegments::DrawInPieces(h, 6, kInPiecesSeed + 2);
}

// 999 slots for the timing of ticks (zvsim bench): a control column that energises -KM1, then
// cells of a three-phase supply, a contactor -KM1 or a switch -Q1 and a motor, fed through
// the device; wires fill the last slots.
void BuildBenchSheet(FamilyHarness& h) {
    struct Cell {
        int device;
        const char* name;
        int motor;
    };
    static const Cell kCells[] = {{2001, "-KM1", 1000}, {2004, "-Q1", 1010}, {2008, "-KM1", 1003},
                                  {2005, "-Q1", 1005},  {2002, "-KM1", 1004}, {2003, "-Q1", 1000}};
    CZentorvikView& v = h.view;
    Switched(h, '1', 6, 40, "-S1");
    v.m_strName[h.Place(9000, 6, 40)] = "-KM1";
    FedBelow(h, 'N', 6, 52);
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const Cell& c = kCells[cell % std::size(kCells)];
        const int x = 30 + (cell % 16) * 30;
        const int y = 10 + (cell / 16) * 64;
        if (CZentorvikView::kMaxCount - v.m_nCount < 12) {
            h.Wire(x, y + 60, x + 3, y + 60);
            continue;
        }
        h.Place(3004, x, y);
        for (int j = 0; j < 3; ++j) h.Wire(x + 6 * j, y, x + 6 * j, y + 10);
        v.m_strName[h.Place(c.device, x, y + 10)] = c.name;
        for (int j = 0; j < 3; ++j) h.Wire(x + 6 * j, y + 22, x + 6 * j, y + 30);
        v.m_strName[h.Place(c.motor, x, y + 30)] = "-M";
        h.Wire(x + 18, y + 22, x + 18, y + 30);  // protective earth, unfed
    }
}

// Every type code of the folder: each motor fed straight from supplies so that it runs (slots
// in the order of the list below, each motor followed by its feeds), then the contactors and
// switches unwired.
void BuildKinds(FamilyHarness& h) {
    struct Fed {
        int type;
        const char* letters;
        int x, y;
    };
    static const Fed kMotors[] = {
        {1000, "123P", 20, 80},    {1010, "1N0P", 60, 80},    {1001, "123P123", 100, 80},
        {1003, "132P000", 140, 80}, {1005, "000P123", 180, 80}, {1004, "123P000", 220, 80},
        {1002, "1NP", 20, 220},    {1008, "1NPN1", 60, 220},  {1006, "+-P", 110, 200},
        {1007, "+-P+-", 160, 200}, {1009, "1NP", 250, 200},
    };
    for (const Fed& m : kMotors) motortest::FedMotor(h, m.type, m.letters, m.x, m.y);
    int x = 30;
    for (int type : {2006, 2000, 2001, 2008, 2002, 2007, 2003, 2004, 2005}) {
        h.Place(type, x, 290);
        x += type == 2002 || type == 2005 ? 40 : 30;
    }
}

}  // namespace
}  // namespace zvt_families_motors_fixtures

const std::vector<FixtureFile>& MotorsFixtureFiles() {
    using namespace zvt_families_motors_fixtures;
    static const std::vector<FixtureFile> f = {
        {"motors_direct_on_line.cad", BuildDirectOnLine},
        {"motors_reversing.cad", BuildReversing},
        {"motors_star_delta.cad", BuildStarDelta},
        {"motors_star_delta_reversed_power.cad", BuildStarDeltaReversedPower},
        {"motors_star_delta_reversed.cad", BuildStarDeltaReversed},
        {"motors_star_delta_shuffled.cad", BuildStarDeltaShuffled},
        {"motors_bench_999.cad", BuildBenchSheet},
        {"motors_kinds.cad", BuildKinds},
        {"motors_wound_rotor_own_phase.cad", BuildWoundRotorOwnPhase},
        {"motors_dahlander_in_pieces.cad", BuildDahlanderInPieces},
        {"motors_star_delta_reversing_in_pieces.cad", BuildStarDeltaReversingInPieces},
        {"motors_long_power_path_motor_first.cad", BuildLongPowerPathMotorFirst},
    };
    return f;
}

// Dahlander starter: the low-speed contactor -KM1 feeds U1 V1 W1; the high-speed contactor -KM2
// feeds U2 V2 W2 while the star contactor -KM3 joins U1 V1 W1 (branched off their wires to the
// right) into the star point. Push buttons -S1 low and -S2 high, each held by a contact of its
// contactor and locked out by a normally closed contact of the other speed; -S0 (normally
// closed, one in each column) stops. The lamps -H1 and -H2 show low and high speed.
void BuildDahlanderStarter(FamilyHarness& h) {
    using namespace zvt_families_motors_fixtures;
    FusedSupply(h);
    Branches(h, 100, 32, 44, 38, -2, 160, 100);
    h.view.m_strName[h.Place(2001, 100, 44)] = "-KM1";
    Branches(h, 100, 56, 80, 62, 2, 200, 70);
    h.view.m_strName[h.Place(2001, 200, 70)] = "-KM3";
    h.Wire(200, 82, 206, 82);
    h.Wire(206, 82, 212, 82);
    EarthedMotor(h, 1003, 80);
    h.view.m_strName[h.Place(2001, 160, 100)] = "-KM2";
    for (int j = 0; j < 3; ++j) {
        const int x = 100 + 6 * j, bx = 160 + 6 * j, at = 118 + 2 * j;
        h.Wire(x, 104, x, at);
        h.Wire(x, at, bx, at);
        h.Wire(bx, at, bx, 112);
    }
    Column(h, 240, 10, {{8001, "-S0"}, {8000, "-S1", "-KM1"}, {7001, "-KM2"}}, {{9000, "-KM1"}});
    Column(h, 270, 10, {{8001, "-S0"}, {8000, "-S2", "-KM2"}, {7001, "-KM1"}}, {{9000, "-KM2"}, {9000, "-KM3"}});
    Column(h, 310, 10, {{7000, "-KM1"}}, {{9008, "-H1"}});
    Column(h, 330, 10, {{7000, "-KM2"}}, {{9008, "-H2"}});
}

// Star-delta reversing starter: -KM1 forward and -KM4 reverse (L1 and L3 exchanged) feed U1 V1
// W1; the delta contactor -KM2 takes their phases from the motor's wires (branched off to the
// right) onto W2 U2 V2, the star contactor -KM3 joins those. Push buttons -S1 forward and -S2
// reverse, each held by its contactor and locked out by the other direction; -S0 stops. Either
// direction energises the relay -KA1 and the on-delay timer -KT1 (five ticks), which change from
// star (-KT1 normally closed, -KM2 open) to delta (-KT1 normally open, -KM3 open).
void BuildStarDeltaReversingStarter(FamilyHarness& h) {
    using namespace zvt_families_motors_fixtures;
    FusedSupply(h);
    Branches(h, 100, 32, 44, 38, -2, 140, 44);
    h.view.m_strName[h.Place(2001, 100, 44)] = "-KM1";
    h.view.m_strName[h.Place(2001, 140, 44)] = "-KM4";
    for (int j = 0; j < 3; ++j) {
        const int x = 100 + 6 * j, at = 62 + 2 * j, rx = 152 - 6 * j, dy = 70 + 2 * j, dx = 200 + 6 * j;
        h.Wire(x, 56, x, at);
        h.Wire(x, at, x, dy);
        h.Wire(x, dy, x, 80);
        h.Wire(rx, 56, rx, at);
        h.Wire(rx, at, x, at);
        h.Wire(x, dy, dx, dy);
        h.Wire(dx, dy, dx, 86);
    }
    h.view.m_strName[h.Place(2001, 200, 86)] = "-KM2";
    EarthedMotor(h, 1001, 80);
    Branches(h, 100, 104, 120, 108, 2, 200, 98);
    h.view.m_strName[h.Place(2001, 100, 120)] = "-KM3";
    h.Wire(100, 132, 106, 132);
    h.Wire(106, 132, 112, 132);

    Column(h, 240, 10, {{8001, "-S0"}, {8000, "-S1", "-KM1"}, {7001, "-KM4"}}, {{9000, "-KM1"}});
    Column(h, 270, 10, {{8001, "-S0"}, {8000, "-S2", "-KM4"}, {7001, "-KM1"}}, {{9000, "-KM4"}});
    Column(h, 300, 10, {{7000, "-KM1", "-KM4"}}, {{9000, "-KA1"}, {9004, "-KT1"}});
    const int timer = h.view.FindByName("-KT1");
    h.view.m_strText3[timer] = "3";  // five ticks
    h.view.m_strText4[timer] = "5";
    Column(h, 340, 10, {{7000, "-KA1"}, {7005, "-KT1"}, {7001, "-KM2"}}, {{9000, "-KM3"}});
    Column(h, 360, 10, {{7000, "-KA1"}, {7004, "-KT1"}, {7001, "-KM3"}}, {{9000, "-KM2"}});
}
