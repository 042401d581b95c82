// Contactors, power switches and motors on small circuits built in code.
#include <gtest/gtest.h>

#include <string>

#include "../common/preview_check.h"
#include "engine/simulation.h"
#include "rig.h"

namespace zvt_families_motors_motors_test {
namespace {

namespace {

using motortest::Feed;
using motortest::FedMotor;

constexpr const char* kEarthFault = "Se esta alimentado una conexion de masa";

// ---- contactors and switches -----------------------------------------------------------------

// Every member with its top row fed L1, L2, L3, N (as many as it has poles) and a wire from
// each bottom terminal: open it passes nothing, closed every pole passes its letter with the
// fed mark at the wire, whether the state came from a coil or a click.
TEST(Switching, PolesFollowTheState) {
    struct Case {
        int type, poles;
    };
    for (const Case c : {Case{2006, 1}, Case{2000, 2}, Case{2001, 3}, Case{2008, 3}, Case{2002, 4}, Case{2007, 1},
                         Case{2003, 2}, Case{2004, 3}, Case{2005, 4}}) {
        for (int state : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.type << " state " << state);
            FamilyHarness h;
            const int dev = h.Place(c.type, 60, 100);
            h.view.m_strName[dev] = "-Q";
            std::vector<int> out;
            for (int j = 0; j < c.poles; ++j) {
                Feed(h, "123N"[j], 60 + 6 * j, 100, j);
                out.push_back(h.Wire(60 + 6 * j, 112, 60 + 6 * j, 130));
            }
            h.Simulate();
            h.view.m_nState[dev] = state;
            h.Tick();
            for (int j = 0; j < c.poles; ++j) {
                EXPECT_EQ(h.Letter(out[j]), state ? "123N"[j] : '0') << j;
                EXPECT_EQ(h.Term(out[j], c.poles + j + 1), state ? '*' : '0') << j;
            }
            EXPECT_EQ(h.view.m_nPrevState[dev], state);
            EXPECT_TRUE(h.Messages().empty());
        }
    }
}

// A closed pole fed from below feeds the top; one joining two phases stops the run.
TEST(Switching, FeedsUpwardsAndStopsOnAClash) {
    FamilyHarness h;
    const int km = h.Place(2001, 60, 100);
    const int top = h.Wire(60, 80, 60, 100);
    Feed(h, '1', 60, 112, 0, true);
    h.Simulate();
    h.view.m_nState[km] = 1;
    h.Tick();
    EXPECT_EQ(h.Letter(top), '1');

    FamilyHarness clash;
    const int k2 = clash.Place(2001, 60, 100);
    Feed(clash, '1', 60, 100, 0);
    Feed(clash, '2', 60, 112, 0, true);
    clash.Simulate();
    clash.view.m_nState[k2] = 1;
    clash.Tick();
    EXPECT_EQ(clash.view.m_bSimulating, 0);
    ASSERT_EQ(clash.Messages().size(), 1u);
    EXPECT_EQ(clash.Messages()[0], kShortCircuit);
}

// Stop leaves every terminal of a contactor and of a motor as Simulate starts it: no letter and
// no wire, the letters and net records of the run gone.
TEST(Switching, StopLeavesEveryTerminalWithoutLetterOrWire) {
    FamilyHarness h;
    const int km = h.Place(2001, 60, 100);
    for (int j = 0; j < 3; ++j) {
        Feed(h, "123"[j], 60 + 6 * j, 100, j);
        h.Wire(60 + 6 * j, 112, 60 + 6 * j, 130);
    }
    const int motor = h.Place(1000, 200, 100);
    h.Simulate();
    h.view.m_nState[km] = 1;
    h.Tick();
    ASSERT_NE(h.view.m_nNet4[km], kNoWire);
    h.view.OnModeStop();
    for (int slot : {km, motor}) {
        SCOPED_TRACE(slot);
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(h.view.Net(k)[slot], kNoWire) << k;
            EXPECT_EQ(h.view.Term(k)[slot][0], '0') << k;
        }
    }
}

// ---- motors on the letters at their terminals ------------------------------------------------

// The run state shown after one tick (m_nPrevState holds what was drawn), by the letters
// fed to the terminals in order ('0' an unfed wire, ' ' no wire).
TEST(Motors, RunStateByLetters) {
    struct Case {
        int type;
        const char* letters;
        int run;
    };
    const Case cases[] = {
        // Three-phase: cyclic forward, anticyclic reverse, a d.c. pair, anything else stopped.
        {1000, "123P", 1}, {1000, "231", 1}, {1000, "312", 1}, {1000, "132P", 2}, {1000, "213", 2},
        {1000, "321", 2}, {1000, " +-", 3}, {1000, "++ ", 0}, {1000, "112", 0}, {1000, "12N", 0},
        {1000, "12 ", 0}, {1000, "120", 0},
        // Connected as single-phase: the floating terminal gives the direction.
        {1010, "1N0", 1}, {1010, "10N", 2}, {1010, "0N1", 0}, {1010, "123", 1},
        // Two-speed: one row fed, the other on unfed wires.
        {1005, "123 000", 1}, {1005, "132 000", 2}, {1005, "000 123", 3}, {1005, "000 321", 4},
        {1005, "123 123", 0}, {1005, "123    ", 0},
        // Dahlander, low speed.
        {1003, "123 000", 1}, {1003, "132 000", 2}, {1003, "123    ", 0},
        // Wound rotor: its own rotor star on wires leading nowhere; a rotor terminal without a
        // wire, or a live rotor wire, keeps it stopped.
        {1004, "123 000", 1}, {1004, "321 000", 2}, {1004, "123  00", 0}, {1004, "123 100", 0},
        // Single-phase and capacitor motors.
        {1002, "2N", 1}, {1002, "N2", 1}, {1002, "12", 0}, {1002, "1 ", 0},
        {1008, "1N 1N", 1}, {1008, "1N N1", 2}, {1008, "13 13", 1}, {1008, "1N 00", 0}, {1008, "NN NN", 0},
        // D.c. motors: polarity of the armature, and of the field for 1007.
        {1006, "+-", 1}, {1006, "-+", 2}, {1006, "+N", 0}, {1006, "++", 0}, {1006, "+ ", 0},
        {1007, "+- +-", 1}, {1007, "+- -+", 2}, {1007, "-+ -+", 1}, {1007, "+-   ", 0},
        // Brake: energised by a supply pair.
        {1009, "1N", 1}, {1009, "31", 1}, {1009, "+-", 1}, {1009, "11", 0}, {1009, "+N", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " '" << c.letters << "'");
        FamilyHarness h;
        const int m = FedMotor(h, c.type, c.letters);
        h.Simulate();
        h.Tick();
        EXPECT_TRUE(h.Messages().empty());
        EXPECT_EQ(h.view.m_nPrevState[m], c.run);
        if (c.type == 1003 || c.type == 1005) {
            EXPECT_EQ(h.view.m_nValue[m], c.run);
        }
        if (c.type == 1009) {
            EXPECT_EQ(h.view.m_nState[m], c.run);
        }
    }
}

// A live protective earth stops the run; 'P', an unfed wire or no wire does not.
TEST(Motors, LiveProtectiveEarthStopsTheRun) {
    struct Case {
        int type;
        const char* letters;
        bool fault;
    };
    for (const Case& c : {Case{1000, "123P", false}, Case{1000, "1230", false}, Case{1000, "123 ", false},
                          Case{1000, "1231", true}, Case{1000, "123N", true}, Case{1001, "123P", false},
                          Case{1001, "1231", true}, Case{1006, "+-+", true}, Case{1009, "1NN", true},
                          Case{1003, "123N000", true}}) {
        SCOPED_TRACE(testing::Message() << c.type << " '" << c.letters << "'");
        FamilyHarness h;
        FedMotor(h, c.type, c.letters);
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_bSimulating, c.fault ? 0 : 1);
        EXPECT_EQ(h.Messages(), c.fault ? std::vector<std::string>{kEarthFault} : std::vector<std::string>{});
    }
    // A winding mark carries no supply: the earth wire also ends on U1 of an unfed motor, which
    // marks it 'Z'.
    FamilyHarness h;
    const int m = FedMotor(h, 1000, "1230");
    h.Place(1000, 78, 100);
    h.Simulate();
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.Term(m, 4), 'Z');
    EXPECT_EQ(h.view.m_bSimulating, 1);
    EXPECT_TRUE(h.Messages().empty());
}

// An unfed winding wire is marked 'Z' (a terminal without a wire gets nothing), and the mark
// never holds off a contactor that feeds the same winding later in the tick.
TEST(Motors, UnfedWindingMarkGivesWayToAFeed) {
    FamilyHarness h;
    const int km = h.Place(2001, 60, 60);
    h.view.m_strName[km] = "-KM1";
    for (int j = 0; j < 3; ++j) Feed(h, "123"[j], 60 + 6 * j, 60, j);
    std::vector<int> leads;
    for (int j = 0; j < 3; ++j) leads.push_back(h.Wire(60 + 6 * j, 72, 60 + 6 * j, 100));
    const int m = FedMotor(h, 1000, "");
    h.Simulate();
    h.Tick();
    for (int w : leads) EXPECT_EQ(h.Letter(w), 'Z');
    EXPECT_EQ(h.view.m_nPrevState[m], 0);
    // The contactor closes between ticks: the next tick feeds the windings the last one marked.
    h.view.m_nState[km] = 1;
    h.Tick();
    EXPECT_EQ(std::string({h.Letter(leads[0]), h.Letter(leads[1]), h.Letter(leads[2])}), "123");
    EXPECT_EQ(h.view.m_nPrevState[m], 1);
}

// The unfed mark is settled in the tick it is written: it reaches the far end of a long run of
// wires drawn from the far end, which the wire passes left after pass 4 carry one wire each.
TEST(Motors, UnfedMarkCoversTheWholeNetAtOnce) {
    FamilyHarness h;
    std::vector<int> run;
    for (int k = 11; k >= 0; --k) run.push_back(h.Wire(60, 94 - 6 * k, 60, 100 - 6 * k));
    FedMotor(h, 1000, "");
    h.Simulate();
    h.Tick();
    std::string seen;
    for (int w : run) seen += h.Letter(w);
    EXPECT_EQ(seen, std::string(run.size(), 'Z'));
}

// High speed of the Dahlander motor: fed on its lower row, it marks its upper row for the star
// point ('Y' on U1, 'y' on V1 and W1) and runs fast once a contactor joins the three.
TEST(Motors, DahlanderHighSpeedThroughTheStarContactor) {
    FamilyHarness h;
    const int star = h.Place(2001, 60, 76);
    h.Wire(60, 76, 66, 76);
    h.Wire(66, 76, 72, 76);
    std::vector<int> upper;
    for (int j = 0; j < 3; ++j) upper.push_back(h.Wire(60 + 6 * j, 88, 60 + 6 * j, 100));
    const int m = FedMotor(h, 1003, "    123");
    h.Simulate();
    h.Tick();
    EXPECT_EQ(std::string({h.Letter(upper[0]), h.Letter(upper[1]), h.Letter(upper[2])}), "Yyy");
    EXPECT_EQ(h.view.m_nValue[m], 0);
    h.view.m_nState[star] = 1;
    h.Tick();
    EXPECT_EQ(std::string({h.Letter(upper[0]), h.Letter(upper[1]), h.Letter(upper[2])}), "YYY");
    EXPECT_EQ(h.view.m_nValue[m], 3);
    EXPECT_EQ(h.view.m_nPrevState[m], 3);
}

// The rotor with K and L wired together: K's star point reaches L over the wire, M waits for it
// and takes it from the motor, and the motor runs, whether the rotor wires lie before the motor
// in slot order or after it.
TEST(Motors, WoundRotorWithTwoRotorEndsJoined) {
    for (bool wiresFirst : {false, true}) {
        SCOPED_TRACE(wiresFirst ? "wires first" : "motor first");
        FamilyHarness h;
        std::vector<int> rotor;
        auto wires = [&] {
            for (int j = 0; j < 3; ++j) rotor.push_back(h.Wire(60 + 6 * j, 124, 60 + 6 * j, 132));
            h.Wire(60, 132, 66, 132);
        };
        if (wiresFirst) wires();
        const int m = FedMotor(h, 1004, "123");
        if (!wiresFirst) wires();
        h.Simulate();
        h.Tick();
        h.Tick();
        EXPECT_EQ(std::string({h.Letter(rotor[0]), h.Letter(rotor[1]), h.Letter(rotor[2])}), "YYY");
        EXPECT_EQ(h.view.m_nPrevState[m], 1);
    }
}

// Every code draws its symbol placed, and its palette preview shows the default designation
// and first label.
TEST(Motors, EveryCodeDrawsItsSymbolAndPreview) {
    ExpectPlacedAndPreview({{1000, "-M", "U1"}, {1001, "-M", "W2"}, {1002, "-M", "V1"}, {1003, "-M", "U2"},
                            {1004, "-M", "K"}, {1005, "-M", "W2"}, {1006, "-M", "A1"}, {1007, "-M", "F2"},
                            {1008, "-M", "U2"}, {1009, "-Fr", "PE"}, {1010, "-M", "W1"}, {2000, "-KM", "4"},
                            {2001, "-KM", "5"}, {2002, "-KM", "8"}, {2006, "-KM", "2"}, {2008, "-KM", "6"},
                            {2003, "-S", "3"}, {2004, "-S", "6"}, {2005, "-S", "7"}, {2007, "-S", "1"}},
                           true);
}

}  // namespace

}  // namespace
}  // namespace zvt_families_motors_motors_test
