// All set and reset outputs of one designation are one latch, whatever their number and slot
// order: a set energised alone gives 1 until a reset, a reset alone 0 until a set, and where a set
// and a reset are energised in the same tick the one last in slot order decides what stays.
//
// The sheet: set outputs of M1 fed by the test input -I5, reset outputs of M1 fed by -I3, and a
// NO logic contact of M1, the outputs and the contact in every slot order.
//
// The contacts and contactors of the designation read what the latch holds: after the outputs'
// visits in every sweep, and through a contact drawn before, between or after the outputs.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "../common/every_order.h"
#include "../common/slot_order.h"
#include "model/globals.h"
#include "rig.h"

namespace zvt_families_logic_set_reset_latch_test {
namespace {

namespace {

using logictest::Named;

// Before each tick: what is clicked (S: -I5, R: -I3, B: both, one after the other, ' ':
// nothing), and what M1 must show after it ('1', '0', or 'L': the value of the energised
// output last in slot order).
struct Round {
    char click;
    char want;
};
// A set alone, held by the latch; a reset alone, held; a set again; then both in one tick.
const Round kRounds[] = {{' ', '0'}, {'S', '1'}, {' ', '1'}, {' ', '1'}, {'R', '0'}, {' ', '0'}, {' ', '0'},
                         {'S', '1'}, {' ', '1'}, {'B', '?'}, {' ', 'L'}, {' ', 'L'}, {'R', '0'}, {'B', '?'},
                         {' ', 'L'}};

// `sets` set and `resets` reset outputs, then the contact, laid out in `order` (indices into
// those units as built); the wires come first. Per tick: M1 as every output and the contact
// show it, or '*' where they differ; then a failure message, if any.
std::string RunLatch(int sets, int resets, const std::vector<int>& order, char& last) {
    FamilyHarness h;
    const int i5 = Named(h, 10070, 20, 40, "-I5");
    const int i3 = Named(h, 10070, 20, 200, "-I3");
    h.Wire(20, 40, 40, 40);
    h.Wire(20, 200, 50, 200);
    std::vector<int> rows;  // per output: its y
    for (int k = 0; k < sets; ++k) {
        const int y = 40 + 12 * k;
        if (k > 0) h.Wire(40, y - 12, 40, y);
        h.Wire(40, y, 90, y);
        rows.push_back(y);
    }
    for (int k = 0; k < resets; ++k) {
        const int y = 200 + 12 * k;
        if (k > 0) h.Wire(50, y - 12, 50, y);
        h.Wire(50, y, 90, y);
        rows.push_back(y);
    }
    coiltest::Supply(h, '+', 144, 300);
    h.Wire(144, 300, 150, 300);
    h.Wire(162, 300, 180, 300);
    const int first = h.view.m_nCount;
    std::vector<int> units;
    for (int k = 0; k < sets + resets; ++k)
        units.push_back(Named(h, k < sets ? 10061 : 10062, 90, rows[static_cast<std::size_t>(k)], "M1"));
    units.push_back(Named(h, 10050, 150, 300, "M1"));
    std::vector<int> layout(static_cast<std::size_t>(first));
    std::iota(layout.begin(), layout.end(), 0);
    for (int u : order) layout.push_back(first + u);
    slotorder::Permute(h.view, layout);
    for (int& u : units) u = slotorder::NewPlace(layout, u);
    // The output last in slot order decides where a set and a reset come together.
    int lastOutput = -1;
    for (int k = 0; k < sets + resets; ++k) lastOutput = std::max(lastOutput, units[static_cast<std::size_t>(k)]);
    last = h.view.m_nType[lastOutput] == 10061 ? '1' : '0';

    auto click = [&](int slot) {
        const double x = logictest::TestInputX(h.view.m_nX[slot]), y = h.view.m_nY[slot];
        logictest::Press(h, x, y);
        logictest::Release(h, x, y);
    };
    h.Simulate();
    std::string trace;
    for (const Round& r : kRounds) {
        if (r.click == 'S' || r.click == 'B') click(i5);
        if (r.click == 'R' || r.click == 'B') click(i3);
        h.Tick();
        char shown = static_cast<char>('0' + h.view.m_nState[units.back()]);
        for (int u : units)
            if (h.view.m_nState[u] != shown - '0') shown = '*';
        trace += shown;
    }
    if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
    return trace;
}

// Two to four outputs, at least a set and a reset among them, in every order with the contact.
TEST(LogicSetResetLatch, EveryOutputOfADesignationIsOneLatchInEveryOrder) {
    for (int outputs = 2; outputs <= 4; ++outputs)
        for (int sets = 1; sets < outputs; ++sets) {
            const int resets = outputs - sets;
            SCOPED_TRACE(std::to_string(sets) + " set and " + std::to_string(resets) + " reset outputs");
            slotorder::ExpectEveryOrder(
                outputs + 1,
                [&](const std::vector<int>& order) -> std::string {
                    char last = 0;
                    const std::string trace = RunLatch(sets, resets, order, last);
                    std::string want;
                    for (const Round& r : kRounds) want += r.want == 'L' ? last : r.want;
                    bool ok = trace.size() == want.size();
                    for (std::size_t t = 0; ok && t < want.size(); ++t) ok = want[t] == '?' || trace[t] == want[t];
                    return ok ? "" : trace + ", want " + want;
                },
                "orders that lose a set or a reset");
        }
}

// ---- the contacts of the latch ---------------------------------------------------------------

// Latching switches -A and -R, each turned before a tick ("A", "R", both, or none), operate the
// logic contacts of their names in front of each set (-A) and reset (-R) output of -M. Where
// both are on, the output last in slot order decides ('L').
struct Turn {
    const char* turn;
    char want;  // the latch, -M's NO contact and the indicator -Q1 behind it after the tick
};
const Turn kTurns[] = {
    {"", '0'},   {"A", '1'},  {"", '1'},  {"R", 'L'},  {"", 'L'},  {"R", '1'},  // reset let go first
    {"A", '1'},  {"R", '0'},  {"A", 'L'}, {"", 'L'},   {"A", '0'},              // set let go first
    {"R", '0'},  {"AR", 'L'}, {"R", '1'}, {"A", '1'},                           // on together
    {"AR", 'L'}, {"AR", 'L'}, {"", 'L'},                                        // off together
};

// `sets` set and `resets` reset outputs of -M and the NO contact of -M feeding the indicator
// -Q1, laid out in `order` (indices into them as built: the outputs, then the contact), a
// contactor -M beside them. Per tick: the latch (the output last in slot order: while a set and
// a reset are both energised each shows its own value), the contact and the indicator; then the
// sweeps at whose end the contact or the contactor differed from the latch, if any.
std::string RunLatchContacts(int sets, int resets, const std::vector<int>& order, char& last) {
    FamilyHarness h;
    const int a = Named(h, 8008, 300, 200, "-A");
    const int r = Named(h, 8008, 400, 200, "-R");
    const int contactor = Named(h, 2000, 500, 100, "-M");
    for (int k = 0; k < sets + resets; ++k) logictest::FeedPlus(h, 60, 40 + 12 * k);
    logictest::FeedPlus(h, 60, 300);
    h.Wire(72, 300, 80, 300);
    const int q1 = Named(h, 10071, 80, 300, "-Q1");
    const int first = h.view.m_nCount;
    std::vector<int> units;
    for (int k = 0; k < sets + resets; ++k) {
        const bool set = k < sets;
        Named(h, 10050, 60, 40 + 12 * k, set ? "-A" : "-R");  // output (72, y)
    }
    const int feeders = h.view.m_nCount - first;
    for (int k = 0; k < sets + resets; ++k) units.push_back(Named(h, k < sets ? 10061 : 10062, 72, 40 + 12 * k, "-M"));
    units.push_back(Named(h, 10050, 60, 300, "-M"));
    std::vector<int> layout(static_cast<std::size_t>(first + feeders));
    std::iota(layout.begin(), layout.end(), 0);
    for (int u : order) layout.push_back(first + feeders + u);
    slotorder::Permute(h.view, layout);
    for (int& u : units) u = slotorder::NewPlace(layout, u);
    const int contact = units.back();
    units.pop_back();
    const int decider = *std::max_element(units.begin(), units.end());
    last = h.view.m_nType[decider] == 10061 ? '1' : '0';

    // After the outputs' visits, every sweep: the contact and the contactor hold the latch.
    std::string differed;
    int tick = 0;
    logictest::Probe probe([&](CZentorvikView& v) {
        const int latch = v.m_nState[decider];
        if ((v.m_nState[contact] != latch || v.m_nState[contactor] != latch) && differed.size() < 40)
            differed += " " + std::to_string(tick) + "." + std::to_string(g_nPass);
    });
    logictest::Probe::Place(h);

    auto turn = [&](int slot) {
        logictest::Press(h, h.view.m_nX[slot] - 6, h.view.m_nY[slot] + 6);
        logictest::Release(h, h.view.m_nX[slot] - 6, h.view.m_nY[slot] + 6);
    };
    h.Simulate();
    std::string trace;
    for (const Turn& t : kTurns) {
        ++tick;
        const std::string what = t.turn;
        if (what.find('A') != std::string::npos) turn(a);
        if (what.find('R') != std::string::npos) turn(r);
        h.Tick();
        trace += std::to_string(h.view.m_nState[decider]) + std::to_string(h.view.m_nState[contact]) +
                 std::to_string(h.view.m_nState[q1]) + " ";
    }
    if (!differed.empty()) trace += "contact or contactor apart from the latch at" + differed;
    if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
    return trace;
}

// What RunLatchContacts must give in `order`: "" where it does.
std::string LatchContactsWrong(int sets, int resets, const std::vector<int>& order) {
    char last = 0;
    const std::string trace = RunLatchContacts(sets, resets, order, last);
    std::string want;
    for (const Turn& t : kTurns) want += std::string(3, t.want == 'L' ? last : t.want) + " ";
    return trace == want ? "" : "\n " + trace + "\nwant\n " + want;
}

// One set and one reset, and two to four outputs in all, in every slot order with the contact:
// set and reset on together, each alone, let go in either order and together.
TEST(LogicSetResetLatch, TheContactsReadWhatTheLatchHoldsInEveryOrder) {
    for (int outputs = 2; outputs <= 4; ++outputs)
        for (int sets = 1; sets < outputs; ++sets) {
            const int resets = outputs - sets;
            SCOPED_TRACE(std::to_string(sets) + " set and " + std::to_string(resets) + " reset outputs");
            slotorder::ExpectEveryOrder(
                outputs + 1, [&](const std::vector<int>& order) { return LatchContactsWrong(sets, resets, order); },
                "orders whose contacts read otherwise");
        }
}

// Two to four set and two to four reset outputs with the contact: too many orders to walk them
// all, so each count runs in orders drawn from fixed seeds.
TEST(LogicSetResetLatch, TheContactsOfSeveralSetsAndResetsReadTheLatchInDrawnOrders) {
    for (int sets = 2; sets <= 4; ++sets)
        for (int resets = 2; resets <= 4; ++resets) {
            SCOPED_TRACE(std::to_string(sets) + " set and " + std::to_string(resets) + " reset outputs");
            slotorder::ExpectDrawnOrders(
                sets + resets + 1, 40, static_cast<std::uint32_t>(97 * sets + resets),
                [&](const std::vector<int>& order) { return LatchContactsWrong(sets, resets, order); },
                "orders whose contacts read otherwise");
        }
}

// ---- memories behind the contacts of a set and a reset on together -------------------------

// A row of the schedule below: how the set and reset outputs of -M1 are fed ('H': NO contacts of
// the latching switches -A and -R, held together and let go one after the other; 'G': the same
// through an AND gate each, which turns at pass 3; 'C': the test inputs -J1 and -J2, clicked for
// the same tick), -M1 set in tick 1 first or not, which of its
// set and reset outputs is last in slot order, which feeder is let go first ('1': the set's);
// then, after ticks 1..8, -M1 and the set outputs -M3 behind -M1's NO contact and -M4 behind its
// NC contact ('?': 0 or 1, the tick in which the latch turned, where the memory may meet it one
// tick late).
struct OnTogether {
    char fed;
    bool setFirst;
    char lastPeer;
    char letGoFirst;
    const char* latch;
    const char* m3;
    const char* m4;
};
// Tick 1: the set's feeder on for that tick where setFirst; tick 2: the NO contact of the
// latching switch -C, feeding both of -M1's contacts, closed from then on; tick 3: both feeders
// on (held, or clicked); ticks 5 and 7: the held ones let go.
const OnTogether kOnTogether[] = {
    {'H', false, 'R', '1', "00000000", "00000000", "01111111"},
    {'H', false, 'R', '2', "00001111", "0000?111", "01111111"},
    {'H', false, 'S', '1', "00110000", "00?11111", "01111111"},
    {'H', false, 'S', '2', "00111111", "00?11111", "01111111"},
    {'H', true, 'R', '1', "11000000", "01111111", "00?11111"},
    {'H', true, 'R', '2', "11001111", "01111111", "00?11111"},
    {'H', true, 'S', '1', "11110000", "01111111", "0000?111"},
    {'H', true, 'S', '2', "11111111", "01111111", "00000000"},
    {'C', false, 'R', ' ', "00000000", "00000000", "01111111"},
    {'C', false, 'S', ' ', "00111111", "00?11111", "01111111"},
    {'C', true, 'R', ' ', "11000000", "01111111", "00?11111"},
    {'C', true, 'S', ' ', "11111111", "01111111", "00000000"},
    {'G', false, 'R', '1', "00000000", "00000000", "01111111"},
    {'G', false, 'R', '2', "00001111", "0000?111", "01111111"},
    {'G', false, 'S', '1', "00110000", "00?11111", "01111111"},
    {'G', false, 'S', '2', "00111111", "00?11111", "01111111"},
    {'G', true, 'R', '1', "11000000", "01111111", "00?11111"},
    {'G', true, 'R', '2', "11001111", "01111111", "00?11111"},
    {'G', true, 'S', '1', "11110000", "01111111", "0000?111"},
    {'G', true, 'S', '2', "11111111", "01111111", "00000000"},
};

// Whether `trace` is `want` but where it says '?'.
bool Matches(const std::string& trace, const std::string& want) {
    if (trace.size() != want.size()) return false;
    for (std::size_t t = 0; t < want.size(); ++t)
        if (want[t] != '?' && want[t] != trace[t]) return false;
    return true;
}

// The units laid out in `order`: 0 the set output of -M1, 1 its reset output, 2 and 3 what feeds
// them (NO contacts of -A and -R behind a steady 1, AND gates behind them, or the test inputs
// -J1 and -J2), 4 and 5
// -M1's NO and NC contacts, behind -C's NO contact; -M3 and -M4 behind them before all units or
// after them (`memoriesLast`). Answers "" where the row's schedule holds, else what ran.
std::string RunOnTogether(const OnTogether& row, bool memoriesLast, const std::vector<int>& order) {
    const bool setLast = std::find(order.begin(), order.end(), 0) > std::find(order.begin(), order.end(), 1);
    if (setLast != (row.lastPeer == 'S')) return "";  // another row's order
    const bool gates = row.fed == 'G';
    const bool held = row.fed == 'H' || gates;
    FamilyHarness h;
    const int a = Named(h, 8008, 300, 200, "-A");
    const int r = Named(h, 8008, 400, 200, "-R");
    const int c = Named(h, 8008, 500, 200, "-C");
    h.Place(10020, 20, 60);  // a steady 1 at (35, 66), onto the wires at x = 40
    h.Wire(35, 66, 40, 66);
    h.Wire(40, 66, 40, 40);
    h.Wire(40, 66, 40, 100);
    h.Wire(40, 100, 40, 200);
    Named(h, 10050, 40, 200, "-C");  // output (52, 200)
    h.Wire(52, 200, 150, 200);
    h.Wire(150, 200, 150, 230);
    // The set's feeder's output at (52, 40), the reset's at (52, 100); through the gates the
    // outputs lie 6 lower.
    const int setY = gates ? 46 : 40, resetY = gates ? 106 : 100;
    if (gates) {
        Named(h, 10050, 40, 40, "-A");
        Named(h, 10050, 40, 100, "-R");
        for (int y : {40, 100}) {
            h.Wire(52, y, 60, y);              // into the AND at (60, y)
            logictest::FeedPlus(h, 60, y + 6);  // its other input
            h.Wire(75, y + 6, 90, y + 6);      // its output
        }
    } else {
        h.Wire(52, 40, 90, 40);
        h.Wire(52, 100, 90, 100);
    }
    h.Wire(162, 200, 180, 200);
    h.Wire(162, 230, 180, 230);
    const int first = h.view.m_nCount;
    auto feeder = [&](int y, const char* contact, const char* test) {
        if (gates) return h.Place(10000, 60, y);
        return held ? Named(h, 10050, 40, y, contact) : Named(h, 10070, 52, y, test);
    };
    std::vector<int> units = {Named(h, 10061, 90, setY, "-M1"), Named(h, 10062, 90, resetY, "-M1"),
                              feeder(40, "-A", "-J1"),          feeder(100, "-R", "-J2"),
                              Named(h, 10050, 150, 200, "-M1"),
                              Named(h, 10051, 150, 230, "-M1")};
    int m3 = Named(h, 10061, 180, 200, "-M3");
    int m4 = Named(h, 10061, 180, 230, "-M4");
    std::vector<int> layout(static_cast<std::size_t>(first));
    std::iota(layout.begin(), layout.end(), 0);
    if (!memoriesLast) layout.insert(layout.end(), {m3, m4});
    for (int u : order) layout.push_back(units[static_cast<std::size_t>(u)]);
    if (memoriesLast) layout.insert(layout.end(), {m3, m4});
    slotorder::Permute(h.view, layout);
    for (int& u : units) u = slotorder::NewPlace(layout, u);
    m3 = slotorder::NewPlace(layout, m3);
    m4 = slotorder::NewPlace(layout, m4);

    // A latching switch turns at each click; a test input is 1 for the tick after its click.
    auto turn = [&](int slot) {
        logictest::Press(h, h.view.m_nX[slot] - 6, h.view.m_nY[slot] + 6);
        logictest::Release(h, h.view.m_nX[slot] - 6, h.view.m_nY[slot] + 6);
    };
    auto click = [&](int slot) {
        logictest::Press(h, logictest::TestInputX(h.view.m_nX[slot]), h.view.m_nY[slot]);
        logictest::Release(h, logictest::TestInputX(h.view.m_nX[slot]), h.view.m_nY[slot]);
    };
    auto on = [&](bool set) {
        if (held) turn(set ? a : r);
        else click(set ? units[2] : units[3]);
    };
    h.Simulate();
    std::string latch, behindNo, behindNc;
    for (int tick = 1; tick <= 8; ++tick) {
        if (tick == 1 && row.setFirst) on(true);
        if (tick == 2 && row.setFirst && held) turn(a);
        if (tick == 2) turn(c);
        if (tick == 3) {
            on(true);
            on(false);
        }
        if (held && (tick == 5 || tick == 7)) turn((tick == 5) == (row.letGoFirst == '1') ? a : r);
        h.Tick();
        // The output last in slot order holds the latch (while both are energised each output
        // shows its own value).
        latch += std::to_string(h.view.m_nState[std::max(units[0], units[1])]);
        behindNo += std::to_string(h.view.m_nState[m3]);
        behindNc += std::to_string(h.view.m_nState[m4]);
    }
    const std::string message = h.Messages().empty() ? "" : " a message: " + h.Messages().front();
    if (Matches(latch, row.latch) && Matches(behindNo, row.m3) && Matches(behindNc, row.m4) && message.empty())
        return "";
    return "-M1 " + latch + ", -M3 " + behindNo + ", -M4 " + behindNc + message + "; want " + row.latch + ", " +
           row.m3 + ", " + row.m4;
}

// A set and a reset of -M1 on together (held and let go in either order, directly or through a
// gate each, or clicked for one tick), -M1 at 0 or 1 before: -M1 follows the output last in slot order while both are on, and
// a memory behind its NO contact is set only in a tick that ended with -M1 at 1, or in the tick
// after it, one behind its NC contact only after a tick that ended with -M1 at 0; in every order
// of the outputs, their feeders and -M1's contacts, the memories drawn before all of them or
// after.
TEST(LogicSetResetLatch, ASetAndAResetOnTogetherSetNothingBehindTheContactsOnASweepTheOrderMade) {
    for (const OnTogether& row : kOnTogether)
        for (bool memoriesLast : {false, true}) {
            SCOPED_TRACE(std::string(row.fed == 'C' ? "clicked" : row.fed == 'G' ? "through gates, let go first: " : "held, let go first: ") + row.letGoFirst +
                         (row.setFirst ? ", -M1 set before, " : ", -M1 at 0 before, ") + row.lastPeer + " last" +
                         (memoriesLast ? ", the memories last" : ", the memories first"));
            slotorder::ExpectEveryOrder(
                6, [&](const std::vector<int>& order) { return RunOnTogether(row, memoriesLast, order); },
                "orders that set a memory behind -M1's contacts otherwise");
        }
}

// The sheet in the slot order it was found in: a NAND with open inputs (a steady 1), -M1's NO
// contact fed by it, a set output of -M3 behind it, -M1's NC contact fed by it, a set output of
// -M4 behind it, the test input -J1, the set output of -M1 wired from it, the reset output of -M1
// wired from -J2, then -J2. Both clicked for the same tick: the reset, last, keeps -M1 at 0, and
// -M3 is never set.
TEST(LogicSetResetLatch, TheResetDrawnBeforeItsTestInputKeepsTheMemoryBehindTheNoContactAtZero) {
    FamilyHarness h;
    h.Wire(35, 66, 50, 66);
    h.Wire(50, 66, 50, 96);
    h.Wire(62, 66, 80, 66);
    h.Wire(62, 96, 80, 96);
    h.Wire(20, 140, 90, 140);
    h.Wire(20, 170, 90, 170);
    const int nand = h.Place(10020, 20, 60);  // output (35, 66)
    const int no = Named(h, 10050, 50, 66, "-M1");
    const int m3 = Named(h, 10061, 80, 66, "-M3");
    const int nc = Named(h, 10051, 50, 96, "-M1");
    const int m4 = Named(h, 10061, 80, 96, "-M4");
    const int j1 = Named(h, 10070, 20, 140, "-J1");
    const int set = Named(h, 10061, 90, 140, "-M1");
    const int reset = Named(h, 10062, 90, 170, "-M1");
    const int j2 = Named(h, 10070, 20, 170, "-J2");
    ASSERT_TRUE(nand < no && no < m3 && m3 < nc && nc < m4 && m4 < j1 && j1 < set && set < reset && reset < j2);
    auto click = [&](int slot) {
        logictest::Press(h, logictest::TestInputX(h.view.m_nX[slot]), h.view.m_nY[slot]);
        logictest::Release(h, logictest::TestInputX(h.view.m_nX[slot]), h.view.m_nY[slot]);
    };
    h.Simulate();
    std::string trace;
    for (int tick = 1; tick <= 5; ++tick) {
        if (tick == 2) {
            click(j1);
            click(j2);
        }
        h.Tick();
        trace += std::to_string(h.view.m_nState[reset]) + std::to_string(h.view.m_nState[m3]) +
                 std::to_string(h.view.m_nState[m4]) + " ";
    }
    EXPECT_EQ(trace, "001 001 001 001 001 ") << "-M1, -M3, -M4 per tick";
    EXPECT_TRUE(h.Messages().empty());
}

}  // namespace

// ---- a set and a reset fed through gates, held together and let go ------------------------

// A row of the schedule below: what feeds the set output and the reset output of -M1 ('J': the
// source wired to it; 'A': an AND gate with both inputs on the source, which turns at pass 3;
// 'O': the same through an OR gate, which turns at pass 4; 'C': the source through two AND gates
// in a chain, which reaches the output one tick after one gate; 'K': as 'J', the source always a
// switch's contact), which of the two is last in slot order, and how they are let go ('T':
// together, before tick 5; 'S': the set's source before tick 5, the reset's before tick 6; 'R':
// the other way round). The sources are test inputs where they are let go together, else NO
// logic contacts of latching switches on a steady 1. Both are taken on before tick 2; -C's NO
// contact feeds -M1's NO and NC contacts from tick 4, the set outputs -M3 behind the NO and -M4
// behind the NC. Then -M1, -M3 and -M4 after ticks 1..8 ('?': 0 or 1, the tick in which -M1
// turned, where a memory may meet it one tick late).
struct GatedRow {
    char setFeed;
    char resetFeed;
    char last;
    char letGo;
    const char* m1;
    const char* m3;
    const char* m4;
};
const GatedRow kGated[] = {
    // Two gates of one pass (the order found: J1 S1 U1 J2 U2 R2 ended at 1), of different
    // passes either way round, a test input beside a gate either way round, a contact beside a
    // gate: the outputs are let go in the tick their feeders are.
    {'A', 'A', 'S', 'T', "01111111", "00011111", "00000000"},
    {'A', 'A', 'R', 'T', "00000000", "00000000", "00011111"},
    {'A', 'A', 'S', 'S', "01110000", "00011111", "0000?111"},
    {'A', 'A', 'R', 'S', "00000000", "00000000", "00011111"},
    {'A', 'A', 'S', 'R', "01111111", "00011111", "00000000"},
    {'A', 'A', 'R', 'R', "00001111", "0000?111", "00011111"},
    {'A', 'O', 'S', 'T', "01111111", "00011111", "00000000"},
    {'A', 'O', 'R', 'T', "00000000", "00000000", "00011111"},
    {'A', 'O', 'S', 'S', "01110000", "00011111", "0000?111"},
    {'A', 'O', 'R', 'R', "00001111", "0000?111", "00011111"},
    {'O', 'A', 'S', 'T', "01111111", "00011111", "00000000"},
    {'O', 'A', 'R', 'T', "00000000", "00000000", "00011111"},
    {'O', 'A', 'S', 'S', "01110000", "00011111", "0000?111"},
    {'O', 'A', 'R', 'R', "00001111", "0000?111", "00011111"},
    {'J', 'A', 'S', 'T', "01111111", "00011111", "00000000"},
    {'J', 'A', 'R', 'T', "00000000", "00000000", "00011111"},
    {'J', 'A', 'S', 'S', "01110000", "00011111", "0000?111"},
    {'J', 'A', 'R', 'R', "00001111", "0000?111", "00011111"},
    {'A', 'J', 'S', 'T', "01111111", "00011111", "00000000"},
    {'A', 'J', 'R', 'T', "00000000", "00000000", "00011111"},
    {'A', 'J', 'S', 'S', "01110000", "00011111", "0000?111"},
    {'A', 'J', 'R', 'R', "00001111", "0000?111", "00011111"},
    {'K', 'O', 'S', 'T', "01111111", "00011111", "00000000"},
    {'K', 'O', 'R', 'T', "00000000", "00000000", "00011111"},
    {'K', 'O', 'S', 'S', "01110000", "00011111", "0000?111"},
    {'K', 'O', 'R', 'R', "00001111", "0000?111", "00011111"},
    // A chain of two gates on one side: that output meets each change a tick after the other,
    // so taken on it is the other alone for tick 2; let go together, it is still energised in
    // tick 5 and decides; its feeder let go first, both are let go in tick 6.
    {'C', 'A', 'S', 'T', "00111111", "00011111", "00000000"},
    {'C', 'A', 'R', 'T', "00001111", "0000?111", "00011111"},
    {'C', 'A', 'S', 'S', "00111111", "00011111", "00000000"},
    {'C', 'A', 'R', 'S', "00000000", "00000000", "00011111"},
    {'C', 'A', 'S', 'R', "00111111", "00011111", "00000000"},
    {'C', 'A', 'R', 'R', "00001111", "0000?111", "00011111"},
    {'A', 'C', 'S', 'T', "01110000", "00011111", "0000?111"},
    {'A', 'C', 'R', 'T', "01000000", "00000000", "00011111"},
    {'A', 'C', 'S', 'S', "01110000", "00011111", "0000?111"},
    {'A', 'C', 'R', 'S', "01000000", "00000000", "00011111"},
    {'A', 'C', 'S', 'R', "01111111", "00011111", "00000000"},
    {'A', 'C', 'R', 'R', "01000000", "00000000", "00011111"},
};

// The units of the sheet RunGated permutes, by what they are.
struct GatedSheet {
    FamilyHarness h;
    int set = -1, reset = -1;        // -M1's outputs
    int m3 = -1, m4 = -1;            // the memories behind its NO and NC contacts
    std::vector<int> units;          // in the order built: what the slot orders permute
    int source[2] = {-1, -1};        // per side the test input or the switch that holds it
    bool isSwitch[2] = {false, false};
    int c = -1;                      // -C
};

// One side's feeder of `kind` with the output of `type` at its end, at (200, y0 ..). Its source
// is a test input where `switched` is false, else a NO contact of a latching switch on a steady
// 1 (the source of a 'K' side always).
void BuildSide(GatedSheet& g, int side, char kind, bool switched, int y0, int type) {
    FamilyHarness& h = g.h;
    const char* name = side == 0 ? "-J1" : "-J2";
    if (switched || kind == 'K') {
        g.source[side] = Named(h, 8008, 400 + 100 * side, 300, name);
        g.isSwitch[side] = true;
        logictest::FeedPlus(h, 88, y0);
        g.units.push_back(Named(h, 10050, 88, y0, name));  // output (100, y0)
    } else {
        g.source[side] = Named(h, 10070, 100, y0, name);  // output (100, y0)
        g.units.push_back(g.source[side]);
    }
    int outY = y0;
    if (kind == 'J' || kind == 'K') {
        h.Wire(100, y0, 200, y0);
    } else {
        // The first gate's inputs (120, y0) and (120, y0 + 6) both on the source.
        h.Wire(100, y0, 120, y0);
        h.Wire(120, y0, 120, y0 + 6);
        g.units.push_back(h.Place(kind == 'O' ? 10010 : 10000, 120, y0));  // output (135, y0 + 6)
        outY = y0 + 6;
        if (kind == 'C') {
            h.Wire(135, outY, 150, outY);
            h.Wire(150, outY, 150, outY + 6);
            g.units.push_back(h.Place(10000, 150, outY));  // output (165, y0 + 12)
            h.Wire(165, outY + 6, 180, outY + 6);
            outY += 6;
            h.Wire(180, outY, 200, outY);
        } else {
            h.Wire(135, outY, 200, outY);
        }
    }
    const int out = Named(h, type, 200, outY, "-M1");
    g.units.push_back(out);
    (side == 0 ? g.set : g.reset) = out;
}

// Runs `row` in `order` (indices into the units as built, with the set output and the reset
// output swapped where the order has them otherwise than the row): "" where the row's schedule
// holds, else what ran.
std::string RunGated(const GatedRow& row, std::vector<int> order) {
    GatedSheet g;
    FamilyHarness& h = g.h;
    // A test input is let go wherever the pointer comes up: let go one after the other, the
    // sides are held by latching switches.
    const bool switched = row.letGo != 'T';
    BuildSide(g, 0, row.setFeed, switched, 40, 10061);
    BuildSide(g, 1, row.resetFeed, switched, 140, 10062);
    g.c = Named(h, 8008, 600, 300, "-C");
    logictest::FeedPlus(h, 300, 200);
    g.units.push_back(Named(h, 10050, 300, 200, "-C"));  // output (312, 200)
    h.Wire(312, 200, 320, 200);
    h.Wire(320, 200, 320, 230);
    g.units.push_back(Named(h, 10050, 320, 200, "-M1"));  // output (332, 200)
    g.units.push_back(Named(h, 10051, 320, 230, "-M1"));  // output (332, 230)
    h.Wire(332, 200, 350, 200);
    h.Wire(332, 230, 350, 230);
    g.m3 = Named(h, 10061, 350, 200, "-M3");
    g.m4 = Named(h, 10061, 350, 230, "-M4");
    g.units.push_back(g.m3);
    g.units.push_back(g.m4);
    if (order.size() != g.units.size()) return "the order has " + std::to_string(order.size()) + " units";

    // The row's last output: the set and reset outputs trade places where the order has it
    // otherwise.
    const auto at = [&](int slot) {
        const int u = static_cast<int>(std::find(g.units.begin(), g.units.end(), slot) - g.units.begin());
        return std::find(order.begin(), order.end(), u) - order.begin();
    };
    const auto s = at(g.set), r = at(g.reset);
    if ((s > r) != (row.last == 'S')) std::swap(order[static_cast<std::size_t>(s)], order[static_cast<std::size_t>(r)]);

    // Everything but the units keeps its place, before them.
    std::vector<int> layout;
    for (int i = 0; i < h.view.m_nCount; ++i)
        if (std::find(g.units.begin(), g.units.end(), i) == g.units.end()) layout.push_back(i);
    for (int u : order) layout.push_back(g.units[static_cast<std::size_t>(u)]);
    slotorder::Permute(h.view, layout);
    for (int* slot : {&g.set, &g.reset, &g.m3, &g.m4, &g.source[0], &g.source[1], &g.c})
        *slot = slotorder::NewPlace(layout, *slot);

    // A latching switch turns at each press, which lets go no test input held meanwhile; a test
    // input is held while pressed, and every one held is let go as the pointer comes up.
    auto turn = [&](int slot) { logictest::Press(h, h.view.m_nX[slot] - 6, h.view.m_nY[slot] + 6); };
    auto hold = [&](int side, bool on) {
        const int slot = g.source[side];
        if (g.isSwitch[side])
            turn(slot);
        else if (on)
            logictest::Press(h, logictest::TestInputX(h.view.m_nX[slot]), h.view.m_nY[slot]);
        else
            logictest::Release(h, logictest::TestInputX(h.view.m_nX[slot]), h.view.m_nY[slot]);
    };
    h.Simulate();
    std::string m1, behindNo, behindNc;
    for (int tick = 1; tick <= 8; ++tick) {
        if (tick == 2) {
            hold(0, true);
            hold(1, true);
        }
        if (tick == 4) turn(g.c);
        if (tick == 5 && row.letGo != 'R') hold(0, false);
        if (tick == 5 && row.letGo != 'S') hold(1, false);
        if (tick == 6 && row.letGo == 'S') hold(1, false);
        if (tick == 6 && row.letGo == 'R') hold(0, false);
        h.Tick();
        // The output last in slot order holds the latch.
        m1 += std::to_string(h.view.m_nState[std::max(g.set, g.reset)]);
        behindNo += std::to_string(h.view.m_nState[g.m3]);
        behindNc += std::to_string(h.view.m_nState[g.m4]);
    }
    const std::string message = h.Messages().empty() ? "" : " a message: " + h.Messages().front();
    if (Matches(m1, row.m1) && Matches(behindNo, row.m3) && Matches(behindNc, row.m4) && message.empty()) return "";
    return "-M1 " + m1 + ", -M3 " + behindNo + ", -M4 " + behindNc + message + "; want " + row.m1 + ", " + row.m3 +
           ", " + row.m4;
}

// The units RunGated permutes for a row: the feeders' slots and the output of each side, -C's
// and -M1's contacts, -M3 and -M4.
int GatedUnits(const GatedRow& row) {
    auto side = [](char kind) { return kind == 'J' || kind == 'K' ? 2 : kind == 'C' ? 4 : 3; };
    return side(row.setFeed) + side(row.resetFeed) + 5;
}

// A set and a reset of -M1 fed through gates, test inputs or a contact, held together, then let
// go together or one tick apart: while both are held the one last in slot order decides; let go
// in one tick, whatever the sweep each feeder falls in, they leave -M1 as that one left it; let
// go a tick apart, the one still energised decides; and the memories behind -M1's NO and NC
// contacts meet only what -M1 ends a tick with. In orders of every unit drawn from fixed seeds.
TEST(LogicSetResetLatch, ASetAndAResetLetGoTogetherLeaveTheLatchAsTheLastLeftIt) {
    std::uint32_t seed = 1;
    for (const GatedRow& row : kGated) {
        SCOPED_TRACE(std::string("set fed by ") + row.setFeed + ", reset by " + row.resetFeed + ", " + row.last +
                     " last, let go " + row.letGo);
        if (row.setFeed == 'A' && row.resetFeed == 'A') {
            // The orders found: J1 S1 U1 J2 U2 R2 and J2 R2 U2 J1 U1 S1, the contacts and
            // memories after them.
            slotorder::WrongOrders found("the orders found");
            auto check = [&](const std::vector<int>& order) { return RunGated(row, order); };
            found.Run({0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10}, check);
            found.Run({3, 5, 4, 0, 1, 2, 6, 7, 8, 9, 10}, check);
        }
        slotorder::ExpectDrawnOrders(
            GatedUnits(row), 60, seed++, [&](const std::vector<int>& order) { return RunGated(row, order); },
            "orders that leave -M1 or a memory behind its contacts otherwise");
    }
}

}  // namespace
}  // namespace zvt_families_logic_set_reset_latch_test
