// Power circuits whose wires are routed round the sheet in short runs: the Dahlander starter,
// the d.c. motor whose field resistor is bypassed over a long wire, the autotransformer starter
// and the star-delta reversing starter (tests/data/*_in_pieces.cad: every wire in six pieces, the
// slots shuffled). Each is driven with the mouse as a user drives it (buttons held, pulsed and
// clicked within a tick, several rounds) and must show, tick for tick, what the same circuit
// with whole wires shows: drawn with whole wires in the order built, reversed and shuffled, and
// in pieces as saved, reversed and shuffled again.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../dc_drives/fixtures.h"
#include "../motors/fixtures.h"
#include "../starters/fixtures.h"
#include "fixture_files.h"
#include "slot_order.h"

namespace zvt_families_common_runs_in_pieces_test {
namespace {

namespace {

// A pointer event on the device named `name` before tick `tick` (1 = the first).
struct Op {
    int tick;
    DeviceEvent event;
    const char* name;
};

// A button pressed before tick `at` and let go before tick `at + ticks` (0: clicked within
// the tick before `at`).
struct Press {
    const char* name;
    int at, ticks;
};

std::vector<Op> Presses(std::initializer_list<Press> presses) {
    std::vector<Op> ops;
    for (const Press& p : presses) {
        ops.push_back({p.at, DeviceEvent::Press, p.name});
        ops.push_back({p.at + p.ticks, DeviceEvent::Release, p.name});
    }
    return ops;
}

struct Case {
    const char* file;                        // the drawing in pieces, in tests/data
    void (*whole)(FamilyHarness&);           // the circuit with whole wires
    std::vector<Op> ops;                     // what the user does
    std::function<std::string(FamilyHarness&)> seen;  // what the user sees after a tick
    std::string expected;                    // one picture per tick
};

int Named(const FamilyHarness& h, int type, const char* name) {
    for (int i = 0; i < h.view.m_nCount; ++i)
        if (h.view.m_nType[i] == type && h.view.m_strName[i] == name) return i;
    ADD_FAILURE() << name;
    return 0;
}

std::string States(const FamilyHarness& h, int type, std::initializer_list<const char*> names) {
    std::string s;
    for (const char* name : names) s += std::to_string(h.view.m_nState[Named(h, type, name)]);
    return s;
}

// One character per picture of the circuit in `pictures` (the line it stands for, the
// character), the whole line between blanks otherwise.
std::string Picture(const std::string& line, std::initializer_list<std::pair<const char*, char>> pictures) {
    for (const auto& [l, c] : pictures)
        if (line == l) return std::string(1, c);
    return " " + line + " ";
}

// Dahlander: contactors -KM1 -KM2 -KM3, lamps -H1 -H2, the motor's speed (1 low, 3 high) and
// the letters at U1 V1 W1 and U2 V2 W2.
std::string SeenDahlander(FamilyHarness& h) {
    const int m = Named(h, 1003, "-M1");
    std::string s = States(h, 2001, {"-KM1", "-KM2", "-KM3"}) + '/' + States(h, 9008, {"-H1", "-H2"}) + '/' +
                    std::to_string(h.view.m_nValue[m]) + '/';
    for (int k : {1, 2, 3, 5, 6, 7}) s += h.Term(m, k);
    return Picture(s, {{"000/00/0/000000", '-'}, {"100/10/1/123000", 'L'}, {"011/01/3/YYY123", 'H'}});
}

// Field bypass: contactors -KM1 -KM2, the motor's run state and the letters at F1 F2.
std::string SeenFieldBypass(FamilyHarness& h) {
    const int m = Named(h, 1007, "-M");
    const std::string s = States(h, 2000, {"-KM1"}) + States(h, 2006, {"-KM2"}) + '/' +
                          std::to_string(h.view.m_nPrevState[m]) + '/' + h.Term(m, 4) + h.Term(m, 5);
    return Picture(s, {{"00/0/F-", '-'}, {"10/0/F-", 'A'}, {"11/1/+-", 'R'}});
}

// Autotransformer: contactors -KM1 (star) -KM2 (line and taps, its first block) -KM3 (run), the
// windings, the motor's run state and its letters.
std::string SeenAutotransformer(FamilyHarness& h) {
    const int m = Named(h, 1000, "-M1");
    std::string s = States(h, 2001, {"-KM1", "-KM2", "-KM3"}) + '/' + States(h, 1052, {"-T1"}) + '/' +
                    std::to_string(h.view.m_nPrevState[m]) + '/';
    for (int k : {1, 2, 3}) s += h.Term(m, k);
    // ('>' the tick -KM3 has closed and the start contactors have not yet dropped.)
    return Picture(s, {{"000/0/0/ZZZ", '-'}, {"110/1/1/123", 'T'}, {"111/1/1/123", '>'}, {"001/0/1/123", 'L'}});
}

// Star-delta reversing: contactors -KM1 (forward) -KM4 (reverse) -KM3 (star) -KM2 (delta), the
// motor's run state and the letters at U1 V1 W1 and W2 U2 V2.
std::string SeenStarDeltaReversing(FamilyHarness& h) {
    const int m = Named(h, 1001, "-M1");
    std::string s = States(h, 2001, {"-KM1", "-KM4", "-KM3", "-KM2"}) + '/' + std::to_string(h.view.m_nPrevState[m]) + '/';
    for (int k : {1, 2, 3, 5, 6, 7}) s += h.Term(m, k);
    // ('f' and 'r' a line contactor closed before the star contactor, or between star and
    // delta; 'z' the star or delta contactor a tick behind the line contactor as they drop.)
    return Picture(s, {{"0000/0/000000", '-'},
                       {"1000/0/123Yyy", 'f'},
                       {"0100/0/321Yyy", 'r'},
                       {"0010/0/000000", 'z'},
                       {"0001/0/000000", 'z'},
                       {"1010/1/123YYY", 'S'},
                       {"1001/1/123123", 'D'},
                       {"0110/2/321YYY", 's'},
                       {"0101/2/321321", 'd'}});
}

std::vector<Case> Cases() {
    return {
        // Low speed held on -S1; stopped by a one-tick pulse of -S0; high speed; -S1 while high
        // is locked out; stopped; high again by a click within a tick; stopped; low again.
        {"motors_dahlander_in_pieces.cad", BuildDahlanderStarter,
         Presses({{"-S1", 2, 4}, {"-S0", 10, 1}, {"-S2", 14, 3}, {"-S1", 22, 1}, {"-S0", 26, 2}, {"-S2", 32, 0},
                  {"-S0", 38, 1}, {"-S1", 42, 1}}),
         SeenDahlander, "--LLLLLLLL----HHHHHHHHHHHH------HHHHHH----LLLLLLLL"},
        // Started; bypassed; stopped; -S2 alone does nothing; started by a click within a tick
        // and bypassed by a held button; stopped.
        {"dc_drives_field_bypass_in_pieces.cad", BuildFieldBypass,
         Presses({{"-S1", 2, 3}, {"-S2", 8, 1}, {"-S0", 14, 1}, {"-S2", 18, 2}, {"-S1", 23, 0}, {"-S2", 27, 4},
                  {"-S0", 34, 3}}),
         SeenFieldBypass, "--AAAAAARRRRRR---------AAAARRRRRRR----------------"},
        // On the taps, on the line, stopped; again with a click within a tick and a held run
        // button; stopped; on the taps and stopped from there.
        {"starters_autotransformer_in_pieces.cad", BuildAutotransformerStarter,
         Presses({{"-S1", 2, 3}, {"-S2", 9, 1}, {"-S0", 14, 1}, {"-S1", 18, 0}, {"-S2", 23, 4}, {"-S0", 30, 2},
                  {"-S1", 35, 1}, {"-S0", 40, 1}}),
         SeenAutotransformer, "--TTTTTTT>LLLL----TTTTT>LLLLLL-----TTTTT----------"},
        // Forward through star into delta; stopped; reverse (a click within a tick) through star
        // into delta, -S1 locked out meanwhile; stopped; forward, stopped while still in star.
        {"motors_star_delta_reversing_in_pieces.cad", BuildStarDeltaReversingStarter,
         Presses({{"-S1", 2, 2}, {"-S0", 14, 1}, {"-S2", 18, 0}, {"-S1", 28, 1}, {"-S0", 32, 2}, {"-S1", 38, 3},
                  {"-S0", 41, 1}}),
         SeenStarDeltaReversing, "--ffSSSSfDDDDDzz--rrssssrdddddddzz----ffSzz-------"},
    };
}

// Runs `h` (laid out, not yet simulating) through the operations of `c`, one picture per tick.
std::string Drive(FamilyHarness& h, const Case& c, int ticks) {
    h.Simulate();
    std::string seen;
    for (int t = 1; t <= ticks; ++t) {
        for (const Op& o : c.ops) {
            if (o.tick != t) continue;
            const int i = h.view.FindByName(o.name);
            OperateDevicesAt(h.view, o.event, h.view.m_nX[i] + 1, h.view.m_nY[i] + 5);
        }
        h.Tick();
        seen += c.seen(h);
    }
    EXPECT_TRUE(h.Messages().empty()) << c.file;
    EXPECT_EQ(h.view.m_bSimulating, 1) << c.file;
    return seen;
}

class RunsInPieces : public ::testing::TestWithParam<size_t> {};

TEST_P(RunsInPieces, BehaveAsWithWholeWiresInEveryOrder) {
    const Case c = Cases()[GetParam()];
    const int ticks = static_cast<int>(c.expected.size());
    // Whole wires: as built, reversed, shuffled.
    for (int layout = 0; layout < 3; ++layout) {
        FamilyHarness h;
        c.whole(h);
        if (layout == 1) slotorder::Permute(h.view, slotorder::ReversedKeepingContinuations(h.view));
        if (layout == 2) slotorder::Permute(h.view, slotorder::ShuffledKeepingContinuations(h.view, 3));
        EXPECT_EQ(Drive(h, c, ticks), c.expected) << c.file << ", whole wires, layout " << layout;
    }
    // In pieces: as saved, reversed, shuffled again.
    const std::string text = FixtureText(c.file);
    for (int layout = 0; layout < 5; ++layout) {
        FamilyHarness h;
        ASSERT_TRUE(h.view.ParseSchematicText(text));
        if (layout == 1) slotorder::Permute(h.view, slotorder::ReversedKeepingContinuations(h.view));
        if (layout >= 2)
            slotorder::Permute(h.view, slotorder::ShuffledKeepingContinuations(h.view, static_cast<std::uint32_t>(layout)));
        EXPECT_EQ(Drive(h, c, ticks), c.expected) << c.file << ", in pieces, layout " << layout;
    }
}

std::string CaseName(const ::testing::TestParamInfo<size_t>& info) {
    static const char* const kNames[] = {"Dahlander", "FieldBypass", "Autotransformer", "StarDeltaReversing"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Circuits, RunsInPieces, ::testing::Range<size_t>(0, 4), CaseName);

}  // namespace

}  // namespace
}  // namespace zvt_families_common_runs_in_pieces_test
