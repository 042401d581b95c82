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
#include <random>
#include <string>
#include <vector>

#include "../common/slot_order.h"
#include "model/globals.h"
#include "rig.h"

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
            std::vector<int> order(static_cast<std::size_t>(outputs + 1));
            std::iota(order.begin(), order.end(), 0);
            int wrong = 0;
            do {
                char last = 0;
                const std::string trace = RunLatch(sets, resets, order, last);
                std::string want;
                for (const Round& r : kRounds) want += r.want == 'L' ? last : r.want;
                bool ok = trace.size() == want.size();
                for (std::size_t t = 0; ok && t < want.size(); ++t) ok = want[t] == '?' || trace[t] == want[t];
                if (!ok && wrong++ < 3) {
                    std::string o;
                    for (int u : order) o += std::to_string(u);
                    ADD_FAILURE() << "order " << o << ": " << trace << ", want " << want;
                }
            } while (std::next_permutation(order.begin(), order.end()));
            EXPECT_EQ(wrong, 0) << "orders that lose a set or a reset";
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

// One set and one reset, and two to four outputs in all, in every slot order with the contact:
// set and reset on together, each alone, let go in either order and together.
TEST(LogicSetResetLatch, TheContactsReadWhatTheLatchHoldsInEveryOrder) {
    for (int outputs = 2; outputs <= 4; ++outputs)
        for (int sets = 1; sets < outputs; ++sets) {
            const int resets = outputs - sets;
            SCOPED_TRACE(std::to_string(sets) + " set and " + std::to_string(resets) + " reset outputs");
            std::vector<int> order(static_cast<std::size_t>(outputs + 1));
            std::iota(order.begin(), order.end(), 0);
            int wrong = 0;
            do {
                char last = 0;
                const std::string trace = RunLatchContacts(sets, resets, order, last);
                std::string want;
                for (const Turn& t : kTurns) want += std::string(3, t.want == 'L' ? last : t.want) + " ";
                if (trace != want && wrong++ < 3) {
                    std::string o;
                    for (int u : order) o += std::to_string(u);
                    ADD_FAILURE() << "order " << o << ":\n " << trace << "\nwant\n " << want;
                }
            } while (std::next_permutation(order.begin(), order.end()));
            EXPECT_EQ(wrong, 0) << "orders whose contacts read otherwise";
        }
}

// Two to four set and two to four reset outputs with the contact: too many orders to walk them
// all, so each count runs in orders drawn from fixed seeds.
TEST(LogicSetResetLatch, TheContactsOfSeveralSetsAndResetsReadTheLatchInDrawnOrders) {
    for (int sets = 2; sets <= 4; ++sets)
        for (int resets = 2; resets <= 4; ++resets) {
            SCOPED_TRACE(std::to_string(sets) + " set and " + std::to_string(resets) + " reset outputs");
            std::vector<int> order(static_cast<std::size_t>(sets + resets + 1));
            std::iota(order.begin(), order.end(), 0);
            std::mt19937 random(static_cast<std::uint32_t>(97 * sets + resets));
            int wrong = 0;
            for (int round = 0; round < 40; ++round) {
                std::shuffle(order.begin(), order.end(), random);
                char last = 0;
                const std::string trace = RunLatchContacts(sets, resets, order, last);
                std::string want;
                for (const Turn& t : kTurns) want += std::string(3, t.want == 'L' ? last : t.want) + " ";
                if (trace != want && wrong++ < 3) {
                    std::string o;
                    for (int u : order) o += std::to_string(u) + " ";
                    ADD_FAILURE() << "order " << o << ":\n " << trace << "\nwant\n " << want;
                }
            }
            EXPECT_EQ(wrong, 0) << "orders whose contacts read otherwise";
        }
}

}  // namespace
