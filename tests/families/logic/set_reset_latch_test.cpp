// All set and reset outputs of one designation are one latch, whatever their number and slot
// order: a set energised alone gives 1 until a reset, a reset alone 0 until a set, and where a set
// and a reset are energised in the same tick the one last in slot order decides what stays.
//
// The sheet: set outputs of M1 fed by the test input -I5, reset outputs of M1 fed by -I3, and a
// NO logic contact of M1, the outputs and the contact in every slot order.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "../common/slot_order.h"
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

}  // namespace
