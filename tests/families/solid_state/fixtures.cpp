// The circuits of the solid-state fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <vector>

#include "rig.h"

namespace zvt_families_solid_state_fixtures {
namespace {

using coiltest::Supply;
using coiltest::Switched;

// A latching control switch `name` from a supply of `letter` at (x, y), its outgoing wire ending
// at (x, y + 20).
void SwitchedFrom(FamilyHarness& h, char letter, int x, int y, const char* name) {
    Supply(h, letter, x, y);
    h.Wire(x, y, x, y + 8);
    h.view.m_strName[h.Place(8008, x, y + 8)] = name;
    h.Wire(x, y + 20, x, y + 28);
}

// A letter fed to the point (x, y) from a supply `dx` units beside it.
void Beside(FamilyHarness& h, char letter, int x, int y, int dx) {
    Supply(h, letter, x + dx, y);
    h.Wire(x + dx, y, x, y);
}

// A three-phase motor -M at (x, y), its protective earth on a PE supply.
void EarthedMotor(FamilyHarness& h, int x, int y, const char* name) {
    h.view.m_strName[h.Place(1000, x, y)] = name;
    Supply(h, 'P', x + 18, y - 8);
    h.Wire(x + 18, y - 8, x + 18, y);
}

// D.c. relay -K1 at (100, 40): A1 '+' through -S1, A2 '-', load 1 '+', load 2 to the armature
// of the d.c. motor -M1, whose other end is '-'. A.c. relay -K2 at (180, 40): A1 L1 through
// -S2, A2 N, load 1 L1, load 2 to the single-phase motor -M2, whose other end is N.
void BuildRelays(FamilyHarness& h) {
    SwitchedFrom(h, '+', 100, 12, "-S1");
    h.view.m_strName[h.Place(1070, 100, 40)] = "-K1";
    Beside(h, '-', 106, 40, 12);
    Beside(h, '+', 100, 52, -12);
    h.Wire(106, 52, 106, 70);
    h.view.m_strName[h.Place(1006, 106, 70)] = "-M1";
    Beside(h, '-', 124, 70, 12);

    SwitchedFrom(h, '1', 180, 12, "-S2");
    h.view.m_strName[h.Place(1071, 180, 40)] = "-K2";
    Beside(h, 'N', 186, 40, 12);
    Beside(h, '1', 180, 52, -12);
    h.Wire(186, 52, 186, 70);
    h.view.m_strName[h.Place(1002, 186, 70)] = "-M2";
    Supply(h, 'N', 198, 82);
    h.Wire(198, 82, 198, 70);
}

// Contactor -KM1 at (100, 44) fed through the fuses -F1, switched on by -S1 (A1 L1, A2 N), and
// its motor -M1. Reversing contactor -KM2 at (200, 44) straight from a second supply, forward
// by -S2 on A1, reverse by -S3 on A3, A2 N, and its motor -M2.
void BuildContactors(FamilyHarness& h) {
    h.Place(3004, 100, 4);
    for (int j = 0; j < 3; ++j) h.Wire(100 + 6 * j, 4, 100 + 6 * j, 20);
    h.view.m_strName[h.Place(5003, 100, 20)] = "-F1";
    for (int j = 0; j < 3; ++j) h.Wire(100 + 6 * j, 32, 100 + 6 * j, 44);
    SwitchedFrom(h, '1', 130, 8, "-S1");
    h.Wire(130, 36, 118, 36);
    h.Wire(118, 36, 118, 44);
    h.view.m_strName[h.Place(1072, 100, 44)] = "-KM1";
    Beside(h, 'N', 118, 56, 12);
    for (int j = 0; j < 3; ++j) h.Wire(100 + 6 * j, 56, 100 + 6 * j, 80);
    EarthedMotor(h, 100, 80, "-M1");

    h.Place(3004, 200, 4);
    for (int j = 0; j < 3; ++j) h.Wire(200 + 6 * j, 4, 200 + 6 * j, 44);
    SwitchedFrom(h, '1', 236, 0, "-S2");
    h.Wire(236, 28, 218, 28);
    h.Wire(218, 28, 218, 44);
    SwitchedFrom(h, '1', 250, 8, "-S3");
    h.Wire(250, 36, 224, 36);
    h.Wire(224, 36, 224, 44);
    h.view.m_strName[h.Place(1073, 200, 44)] = "-KM2";
    Beside(h, 'N', 218, 56, 18);
    for (int j = 0; j < 3; ++j) h.Wire(200 + 6 * j, 56, 200 + 6 * j, 80);
    EarthedMotor(h, 200, 80, "-M2");
}

// 999 slots for the timing of ticks (zvsim bench): cells of a three-phase supply, a contactor
// (1072, 1073 forward, 1073 reverse) and its motor, and cells of an a.c. and a d.c. relay, each
// device fed at its control terminals; wires fill the last slots.
void BuildBenchSheet(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    auto fedFrom = [&](char letter, int x, int y) {  // a supply at (x, y) and a wire down 10
        Supply(h, letter, x, y);
        h.Wire(x, y, x, y + 10);
    };
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 30 + (cell % 16) * 36;
        const int y = 10 + (cell / 16) * 64;
        const int kind = cell % 4;
        if (CZentorvikView::kMaxCount - v.m_nCount < 16) {
            h.Wire(x, y + 60, x + 3, y + 60);
            continue;
        }
        if (kind == 3) {
            v.m_strName[h.Place(1071, x, y + 10)] = "-K";
            fedFrom('1', x, y);
            fedFrom('N', x + 6, y);
            Beside(h, '1', x, y + 22, -4);
            h.Wire(x + 6, y + 22, x + 6, y + 30);
            v.m_strName[h.Place(1070, x + 16, y + 10)] = "-K";
            fedFrom('+', x + 16, y);
            fedFrom('-', x + 22, y);
            h.Wire(x + 16, y + 22, x + 16, y + 30);
            Supply(h, '+', x + 16, y + 30);
            h.Wire(x + 22, y + 22, x + 22, y + 30);
            continue;
        }
        h.Place(3004, x, y);
        for (int j = 0; j < 3; ++j) h.Wire(x + 6 * j, y, x + 6 * j, y + 10);
        v.m_strName[h.Place(kind == 0 ? 1072 : 1073, x, y + 10)] = "-KM";
        // A1 for the contactor and forward, A3 for reverse.
        fedFrom('1', kind == 2 ? x + 24 : x + 18, y);
        Beside(h, 'N', x + 18, y + 22, 6);
        for (int j = 0; j < 3; ++j) h.Wire(x + 6 * j, y + 22, x + 6 * j, y + 30);
        v.m_strName[h.Place(1000, x, y + 30)] = "-M";
    }
}

// Every type code of the folder, unwired.
void BuildKinds(FamilyHarness& h) {
    h.Place(1070, 30, 30);
    h.Place(1071, 60, 30);
    h.Place(1072, 90, 30);
    h.Place(1073, 130, 30);
}

}  // namespace
}  // namespace zvt_families_solid_state_fixtures

const std::vector<FixtureFile>& SolidStateFixtureFiles() {
    using namespace zvt_families_solid_state_fixtures;
    static const std::vector<FixtureFile> f = {
        {"solid_state_relays.cad", BuildRelays},
        {"solid_state_contactors.cad", BuildContactors},
        {"solid_state_bench_999.cad", BuildBenchSheet},
        {"solid_state_kinds.cad", BuildKinds},
    };
    return f;
}
