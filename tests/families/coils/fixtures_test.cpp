// The coils fixtures of tests/data: schematics saved by the program's own writer, loaded and
// simulated headless at zoom 3 and at zoom 2.7 (zvsim_fixtures.cmake runs the circuits through
// the probe and checks what they do).
//
// To write the fixtures again after a change of the circuits below:
//   ZV_WRITE_COILS_FIXTURES=<folder> zv_core_tests --gtest_filter='CoilsFixtures.Write'
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/fixture_files.h"
#include "circuit.h"

namespace {

using coiltest::FedBelow;
using coiltest::Supply;

// The relay circuit: L (0), wire (1), push button -S1 (2), wire (3), coil -K1 (4), wire to N
// (5, 6); L (7), wire (8), NO contact -K1 (9), wire (10), pilot light -H1 (11), wire to N
// (12, 13).
void BuildRelayCircuit(FamilyHarness& h) {
    Supply(h, '1', 40, 12);
    h.Wire(40, 12, 40, 20);
    h.view.m_strName[h.Place(8000, 40, 20)] = "-S1";
    h.Wire(40, 32, 40, 44);
    h.view.m_strName[h.Place(9000, 40, 44)] = "-K1";
    FedBelow(h, 'N', 40, 56);
    Supply(h, '1', 90, 12);
    h.Wire(90, 12, 90, 20);
    h.view.m_strName[h.Place(7000, 90, 20)] = "-K1";
    h.Wire(90, 32, 90, 44);
    h.view.m_strName[h.Place(9008, 90, 44)] = "-H1";
    FedBelow(h, 'N', 90, 56);
}

// A load of `type` at (x, 44) fed from a push button named `button` above and N below:
// L, wire, button, wire, load, wire, N (7 slots, the load at the fifth).
void ButtonLoad(FamilyHarness& h, int type, const char* button, const char* name, int x) {
    Supply(h, '1', x, 12);
    h.Wire(x, 12, x, 20);
    h.view.m_strName[h.Place(8000, x, 20)] = button;
    h.Wire(x, 32, x, 44);
    h.view.m_strName[h.Place(type, x, 44)] = name;
    FedBelow(h, 'N', x, 56);
}

// Step relay -K2 (4) fed by -S1, bistable coil -K3 (15) set by -S2 and reset by -S3, valve
// coil -Y1 (22) fed by -S4, NO contacts -K2 (27) and -K3 (31) with their outputs (28, 32).
void BuildCoilKinds(FamilyHarness& h) {
    ButtonLoad(h, 9002, "-S1", "-K2", 40);  // 0-6
    Supply(h, '1', 77, 12);                 // 7
    h.Wire(77, 12, 77, 20);
    h.view.m_strName[h.Place(8000, 77, 20)] = "-S2";  // 9
    h.Wire(77, 32, 77, 44);
    Supply(h, '1', 83, 0);  // 11
    h.Wire(83, 0, 83, 8);
    h.view.m_strName[h.Place(8000, 83, 8)] = "-S3";  // 13
    h.Wire(83, 20, 83, 44);
    h.view.m_strName[h.Place(9001, 80, 44)] = "-K3";  // 15
    FedBelow(h, 'N', 80, 56);
    ButtonLoad(h, 9003, "-S4", "-Y1", 120);  // 18-24
    for (const char* name : {"-K2", "-K3"}) {
        const int x = name[2] == '2' ? 160 : 200;
        Supply(h, '1', x, 12);
        h.Wire(x, 12, x, 20);
        h.view.m_strName[h.Place(7000, x, 20)] = name;
        h.Wire(x, 32, x, 44);
    }
}

// Flashing lamp -H1 (4), and lamps in series: L (7), wire, -H2 (9), joint (10), -H3 (11),
// wire to N (12, 13); bell, buzzer, siren and horn -H4..-H7 fed by -S2 (loads at 18, 25, 32, 39).
void BuildSignals(FamilyHarness& h) {
    ButtonLoad(h, 9009, "-S1", "-H1", 40);
    Supply(h, '1', 80, 12);
    h.Wire(80, 12, 80, 20);
    h.view.m_strName[h.Place(9008, 80, 20)] = "-H2";
    h.Wire(80, 32, 80, 44);
    h.view.m_strName[h.Place(9008, 80, 44)] = "-H3";
    FedBelow(h, 'N', 80, 56);
    const char* names[] = {"-H4", "-H5", "-H6", "-H7"};
    for (int k = 0; k < 4; ++k) ButtonLoad(h, 9010 + k, "-S2", names[k], 120 + 40 * k);
}

// 999 slots for the timing of ticks (zvsim bench): cells of each load kind in turn, fed
// straight or through a push button, with contacts of the coils' designations feeding steady lamps; wires fill the
// rest.
void BuildBenchSheet(FamilyHarness& h) {
    const int loads[] = {9000, 9001, 9002, 9003, 9008, 9009, 9010, 9011, 9012, 9013};
    CZentorvikView& v = h.view;
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 30 + (cell % 20) * 20;
        const int y = 80 * (cell / 20);
        if (CZentorvikView::kMaxCount - v.m_nCount < 7) {
            h.Wire(x, y + 70, x + 3, y + 70);
            continue;
        }
        const int type = loads[cell % 10];
        const std::string name = "-K" + std::to_string(cell % 10);
        // Odd rows: contacts of the coils' names feeding steady lamps.
        const bool contactRow = (cell / 20) % 2 == 1;
        Supply(h, '1', x, y + 12);
        h.Wire(x, y + 12, x, y + 20);
        if (!contactRow && cell % 2 == 1) {
            h.Wire(x, y + 20, x, y + 32);  // fed straight
        } else {
            const int sw = h.Place(contactRow ? 7000 : 8000, x, y + 20);
            v.m_strName[sw] = contactRow ? "-K" + std::to_string(cell % 3) : "-S" + std::to_string(cell % 4);
        }
        h.Wire(x, y + 32, x, y + 44);
        v.m_strName[h.Place(contactRow ? 9008 : type, x, y + 44)] = name;
        FedBelow(h, 'N', x, y + 56);
    }
}

const std::vector<FixtureFile>& Fixtures() {
    static const std::vector<FixtureFile> f = {
        {"coils_relay_circuit.cad", BuildRelayCircuit},
        {"coils_kinds.cad", BuildCoilKinds},
        {"coils_signals.cad", BuildSignals},
        {"coils_bench_999.cad", BuildBenchSheet},
    };
    return f;
}

TEST(CoilsFixtures, Write) { WriteFixtureFiles("ZV_WRITE_COILS_FIXTURES", Fixtures()); }

// Every fixture loads and runs at both zooms without a fault, with every button held.
class CoilsFixtureRun : public ::testing::TestWithParam<double> {};

TEST_P(CoilsFixtureRun, FixturesRunWithoutFault) {
    for (const FixtureFile& f : Fixtures()) {
        SCOPED_TRACE(f.file);
        FamilyHarness h;
        LoadFixtureFile(h, f.file, GetParam());
        h.Tick();
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.m_nType[i] == 8000) h.view.m_nState[i] = 1;
        for (int t = 0; t < 9; ++t) h.Tick();
        EXPECT_TRUE(h.Messages().empty());
        EXPECT_EQ(h.view.m_bSimulating, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Zoom, CoilsFixtureRun, ::testing::Values(3.0, 2.7), [](const auto& info) {
    return info.param == 3.0 ? std::string("zoom3") : std::string("zoom2_7");
});

}  // namespace
