// A circuit run in two slot orders: a driving block (what changes a state) and a driven block
// (what reads it, or what the driver writes by designation) built one before the other and the
// other way round, inputs held and pulsed tick by tick, and per tick a line of what the user
// sees (states, the letters passed on, positions). The two runs must give the same lines.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "family_harness.h"

namespace ordertest {

// What a case built: the slots whose state the test sets before each tick (switches, sensors,
// logic contacts), the slots whose state it watches, the wires whose letter it watches and
// the slots whose position (m_fPosition) it watches.
struct Rig {
    std::vector<int> inputs;
    std::vector<int> watched;
    std::vector<int> outs;
    std::vector<int> positions;
};

struct OrderCase {
    const char* what;
    std::function<void(FamilyHarness&, Rig&)> driver;
    std::function<void(FamilyHarness&, Rig&)> driven;
    std::vector<std::vector<int>> steps;  // per tick, the state of each input
    // When set, sets the inputs of one tick instead of writing the step into their states
    // (an input that is not a slot, such as the hour of the clock).
    std::function<void(FamilyHarness&, const Rig&, const std::vector<int>& step)> apply = {};
};

// One run with the driven block built after the driver's or before it: per tick the watched
// states, a slash, the watched letters, and the positions rounded to a tenth.
inline std::vector<std::string> Trace(const OrderCase& c, bool drivenFirst, std::vector<std::string>* messages = nullptr) {
    FamilyHarness h;
    Rig rig;
    if (drivenFirst) c.driven(h, rig);
    c.driver(h, rig);
    if (!drivenFirst) c.driven(h, rig);
    h.Simulate();
    std::vector<std::string> trace;
    for (const std::vector<int>& step : c.steps) {
        if (c.apply)
            c.apply(h, rig, step);
        else
            for (size_t k = 0; k < step.size() && k < rig.inputs.size(); ++k) h.view.m_nState[rig.inputs[k]] = step[k];
        h.Tick();
        std::string line;
        for (int w : rig.watched) line += std::to_string(h.view.m_nState[w]);
        line += '/';
        for (int o : rig.outs) line += h.Letter(o);
        for (int p : rig.positions) {
            char buf[32];
            std::snprintf(buf, sizeof buf, " %.1f", static_cast<double>(h.view.m_fPosition[p]));
            line += buf;
        }
        trace.push_back(line);
    }
    if (messages) *messages = h.Messages();
    return trace;
}

// Both orders of a case: the same lines, no message, and lines that change in the run (what
// the case watches is switched).
inline void ExpectSameInBothOrders(const OrderCase& c) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> m1, m2;
    const std::vector<std::string> after = Trace(c, false, &m1);
    const std::vector<std::string> before = Trace(c, true, &m2);
    EXPECT_TRUE(m1.empty() && m2.empty());
    EXPECT_EQ(before, after);
    bool changes = false;
    for (const std::string& line : after) changes = changes || line != after.front();
    EXPECT_TRUE(changes) << "what the case watches never changes";
}

}  // namespace ordertest
