// All set and reset outputs of one designation are one latch, whatever their number and slot
// order: a set energised alone gives 1 until a reset, a reset alone 0 until a set, and where a set
// and a reset are energised in the same tick the one last in slot order decides what stays.
//
// The sheet: set outputs of M1 fed by the test input -I5, reset outputs of M1 fed by -I3, and a
// NO logic contact of M1, the outputs and the contact in every slot order.
//
// The contacts and contactors of the designation read what the latch holds, at every sweep, and
// through a contact drawn before, between or after the outputs.
//
// One table of feeder pairs for the set and the reset and schedules of their switches: the
// latch changes once a tick, and the memories, dividers and chart behind its name meet what it
// ends each tick with, one tick later, in every order drawn.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "../common/every_order.h"
#include "../common/slot_order.h"
#include "../grafcet/rig.h"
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
// contactor -M beside them. Per tick: the latch (the state of the output last in slot order),
// the contact and the indicator; then the sweeps at whose end the contact or the contactor
// differed from the latch, if any.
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

    // At every sweep, wherever the probe lies: the contact and the contactor hold the latch.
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


// ---- feeder pairs and schedules: every reader of the name meets one value a tick ---------------

// What feeds a set or a reset output of -M1 from its switch (-A for the set, -R for the reset, a
// latching switch turned before a tick):
//   'W' a wire from a NO contact of the switch on a steady 1;
//   'T' a wire from a test input of the switch's name (the switch writes its state);
//   'K' a NO contact of the switch joined directly to the output's input;
//   'A' an AND gate behind that contact (it turns at pass 3), 'O' an OR gate (at pass 4);
//   'I' two inverters in a chain (each turns in the sweep after the one before it);
//   'E' a rising edge of the switch's name on a steady 1: a pulse in the tick after it is turned
//       on, none when it is turned off;
//   'D' two AND gates in a chain: the output meets every turn one tick later.
constexpr char kFeeds[] = "WTKAOIED";

// The switches per tick, ticks 1 .. 12 ('1': on in that tick). Every schedule sets -M1 in tick 2
// (-A alone), then closes -C, which feeds -M1's NO and NC contacts, for tick 4 on; what follows
// from tick 5 is the schedule's own.
struct LatchSchedule {
    const char* name;
    const char* a;
    const char* r;
};
constexpr LatchSchedule kSchedules[] = {
    // Pressed together in tick 5, held, let go together in tick 8.
    {"pressed and let go together", "010011100000", "000011100000"},
    // -A on in ticks 5-6; -R starts in tick 7 as -A is let go, -A again in tick 9 as -R is.
    {"one let go as the other starts", "010011001100", "000000110000"},
    // A tick apart: -R on, then -A, -R let go, -A let go; -A on, then -R, -A let go, -R let go.
    {"a tick apart", "010001101100", "000011000110"},
};
constexpr int kScheduleTicks = 12;
// The tick -C's contact closes in.
constexpr int kGateTick = 4;

// Whether the output fed by `feed` is energised in tick t (1-based) by switch states `on`.
bool FeedEnergises(char feed, const char* on, int t) {
    auto at = [on](int tick) { return tick >= 1 && on[tick - 1] == '1'; };
    if (feed == 'E') return at(t) && !at(t - 1);
    if (feed == 'D') return at(t - 1);
    return at(t);
}

// What the row must show after each tick: -M1, then behind -M1's NO contact (through -C's) the
// set output -M3 and the divider -F3, behind its NC contact -M4 and -F4, and the chart's step 1
// (its transitions read -M1 and _-M1). -M1 changes once in a tick, from the outputs energised
// then (both: the last in slot order, `setLast`); everything behind it meets it in the next
// tick: the memories at their decision, the dividers at pass 3, the chart at pass 4.
std::string LatchModel(char setFeed, char resetFeed, const LatchSchedule& sch, bool setLast) {
    int m = 0, m3 = 0, m4 = 0, f3 = 0, f3memory = 0, f4 = 0, f4memory = 0, x1 = 0;
    std::string want;
    for (int t = 1; t <= kScheduleTicks; ++t) {
        const bool gate = t >= kGateTick;
        const int before = m;
        const bool s = FeedEnergises(setFeed, sch.a, t), r = FeedEnergises(resetFeed, sch.r, t);
        if (s && r) m = setLast ? 1 : 0;
        else if (s) m = 1;
        else if (r) m = 0;
        const bool no = gate && before == 1, nc = gate && before == 0;
        m3 = m3 || no;
        m4 = m4 || nc;
        auto divide = [](bool in, int& q, int& memory) {
            if (in) q = memory != 1 ? 1 : 0;
            else memory = q;
        };
        divide(no, f3, f3memory);
        divide(nc, f4, f4memory);
        if (x1 == 0 && before == 1) x1 = 1;
        else if (x1 == 1 && before == 0) x1 = 0;
        for (int v : {m, m3, f3, m4, f4, x1}) want += static_cast<char>('0' + v);
        want += ' ';
    }
    return want;
}

// The sheet of one row: the units the orders permute, by what they are.
struct LatchPairSheet {
    FamilyHarness h;
    int set = -1, reset = -1;
    int m3 = -1, m4 = -1, f3 = -1, f4 = -1, x1 = -1;
    int a = -1, r = -1, c = -1;  // the switches
    std::vector<int> units;
};

// One side's feeder of kind `feed` from the switch named `name`, ending on an output of `type`
// of -M1 at x = 200, from y0 down.
int BuildFeed(LatchPairSheet& g, char feed, const char* name, int y0, int type) {
    FamilyHarness& h = g.h;
    int outY = y0;
    if (feed == 'K') {
        logictest::FeedPlus(h, 188, y0);
        g.units.push_back(Named(h, 10050, 188, y0, name));  // output (200, y0): joined directly
    } else if (feed == 'T') {
        g.units.push_back(Named(h, 10070, 100, y0, name));  // output (100, y0)
        h.Wire(100, y0, 200, y0);
    } else {
        logictest::FeedPlus(h, 88, y0);
        g.units.push_back(Named(h, feed == 'E' ? 10052 : 10050, 88, y0, name));  // output (100, y0)
        if (feed == 'W' || feed == 'E') {
            h.Wire(100, y0, 200, y0);
        } else if (feed == 'I') {
            h.Wire(100, y0, 110, y0);
            g.units.push_back(h.Place(10040, 110, y0));  // output (125, y0)
            h.Wire(125, y0, 140, y0);
            g.units.push_back(h.Place(10040, 140, y0));  // output (155, y0)
            h.Wire(155, y0, 200, y0);
        } else {
            // The first gate's inputs (120, y0) and (120, y0 + 6) both on the source.
            h.Wire(100, y0, 120, y0);
            h.Wire(120, y0, 120, y0 + 6);
            g.units.push_back(h.Place(feed == 'O' ? 10010 : 10000, 120, y0));  // output (135, y0 + 6)
            outY = y0 + 6;
            if (feed == 'D') {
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
    }
    const int out = Named(h, type, 200, outY, "-M1");
    g.units.push_back(out);
    return out;
}

// Builds the row's sheet: the chart, the switches, the two feeders with -M1's outputs, -C's
// contact, -M1's NO and NC contacts and what lies behind them.
void BuildLatchPair(LatchPairSheet& g, char setFeed, char resetFeed) {
    FamilyHarness& h = g.h;
    grafcettest::Seq q{h};
    const int x0 = q.Step(30, 10, "0", true);
    q.Link(30, 22, 30, 28);
    q.Transition(30, 28, "-M1");
    q.Link(30, 34, 30, 40);
    g.x1 = q.Step(30, 40, "1");
    q.Link(30, 52, 30, 58);
    q.Transition(30, 58, "_-M1");
    q.Link(30, 64, 30, 70);
    q.Link(10, 70, 30, 70);
    q.Link(10, 4, 10, 70);
    q.Link(10, 4, 30, 4);
    q.Link(30, 4, 30, 10);
    (void)x0;
    g.a = Named(h, 8008, 500, 300, "-A");
    g.r = Named(h, 8008, 600, 300, "-R");
    g.c = Named(h, 8008, 700, 300, "-C");
    g.set = BuildFeed(g, setFeed, "-A", 100, 10061);
    g.reset = BuildFeed(g, resetFeed, "-R", 160, 10062);
    logictest::FeedPlus(h, 300, 200);
    g.units.push_back(Named(h, 10050, 300, 200, "-C"));  // output (312, 200)
    h.Wire(312, 200, 320, 200);
    h.Wire(320, 200, 320, 230);
    g.units.push_back(Named(h, 10050, 320, 200, "-M1"));  // output (332, 200)
    g.units.push_back(Named(h, 10051, 320, 230, "-M1"));  // output (332, 230)
    h.Wire(332, 200, 350, 200);
    h.Wire(350, 200, 350, 260);
    h.Wire(332, 230, 420, 230);
    h.Wire(420, 230, 420, 290);
    g.m3 = Named(h, 10061, 350, 200, "-M3");
    g.f3 = Named(h, 10065, 350, 260, "-F3");
    g.m4 = Named(h, 10061, 420, 230, "-M4");
    g.f4 = Named(h, 10065, 420, 290, "-F4");
    for (int u : {g.m3, g.f3, g.m4, g.f4}) g.units.push_back(u);
}

// Runs the row in `order` (indices into the units as built), the set output after the reset
// output where `setLast`, else before it (the two trade places where the order has them
// otherwise): "" where every reader shows what the model says, else what ran.
std::string RunLatchPair(char setFeed, char resetFeed, const LatchSchedule& sch, std::vector<int> order, bool setLast) {
    LatchPairSheet g;
    FamilyHarness& h = g.h;
    BuildLatchPair(g, setFeed, resetFeed);
    if (order.size() != g.units.size()) return "the order has " + std::to_string(order.size()) + " units";
    const auto at = [&](int slot) {
        const int u = static_cast<int>(std::find(g.units.begin(), g.units.end(), slot) - g.units.begin());
        return std::find(order.begin(), order.end(), u) - order.begin();
    };
    const auto s = at(g.set), r = at(g.reset);
    if ((s > r) != setLast) std::swap(order[static_cast<std::size_t>(s)], order[static_cast<std::size_t>(r)]);
    // Everything but the units keeps its place, before them.
    std::vector<int> layout;
    for (int i = 0; i < h.view.m_nCount; ++i)
        if (std::find(g.units.begin(), g.units.end(), i) == g.units.end()) layout.push_back(i);
    for (int u : order) layout.push_back(g.units[static_cast<std::size_t>(u)]);
    slotorder::Permute(h.view, layout);
    for (int* slot : {&g.set, &g.reset, &g.m3, &g.m4, &g.f3, &g.f4, &g.x1, &g.a, &g.r, &g.c})
        *slot = slotorder::NewPlace(layout, *slot);

    auto turn = [&](int slot) {
        logictest::Press(h, h.view.m_nX[slot] - 6, h.view.m_nY[slot] + 6);
        logictest::Release(h, h.view.m_nX[slot] - 6, h.view.m_nY[slot] + 6);
    };
    h.Simulate();
    std::string trace;
    for (int t = 1; t <= kScheduleTicks; ++t) {
        const auto k = static_cast<std::size_t>(t - 1);
        const bool wasA = t > 1 && sch.a[k - 1] == '1', wasR = t > 1 && sch.r[k - 1] == '1';
        if ((sch.a[k] == '1') != wasA) turn(g.a);
        if ((sch.r[k] == '1') != wasR) turn(g.r);
        if (t == kGateTick) turn(g.c);
        h.Tick();
        const CZentorvikView& v = h.view;
        for (int slot : {g.set, g.m3, g.f3, g.m4, g.f4, g.x1}) trace += static_cast<char>('0' + v.m_nState[slot]);
        trace += ' ';
        if (v.m_nState[g.set] != v.m_nState[g.reset]) trace += "(the outputs differ) ";
    }
    if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
    const std::string want = LatchModel(setFeed, resetFeed, sch, setLast);
    return trace == want ? "" : "\n " + trace + "\nwant (-M1 -M3 -F3 -M4 -F4 step 1)\n " + want;
}

// Every pair of feeders for the set and the reset of -M1, in every schedule: -M1 changes once in
// a tick, from what its outputs meet together (pressed together the last in slot order decides,
// one let go as the other starts the starting one, let go together it stays, a pulse sets or
// resets), and the memories, the dividers and the chart behind its name meet only the values it
// ends a tick with, each one tick later, in every order drawn of the feeders, the outputs, the
// contacts and what lies behind them, with the set last and with the reset last.
TEST(LogicSetResetLatch, EveryFeederPairMeetsTheLatchAsTheModelSaysInEveryOrder) {
    std::uint32_t seed = 1;
    for (const char setFeed : std::string_view(kFeeds))
        for (const char resetFeed : std::string_view(kFeeds))
            for (const LatchSchedule& sch : kSchedules) {
                SCOPED_TRACE(std::string("set fed by ") + setFeed + ", reset by " + resetFeed + ", " + sch.name);
                LatchPairSheet probe;
                BuildLatchPair(probe, setFeed, resetFeed);
                const int units = static_cast<int>(probe.units.size());
                slotorder::ExpectDrawnOrders(
                    units, 8, seed++,
                    [&](const std::vector<int>& order) {
                        const std::string setLast = RunLatchPair(setFeed, resetFeed, sch, order, true);
                        const std::string resetLast = RunLatchPair(setFeed, resetFeed, sch, order, false);
                        return setLast.empty() && resetLast.empty() ? "" : "set last:" + setLast + "\nreset last:" + resetLast;
                    },
                    "orders whose readers of -M1 meet it otherwise");
            }
}

// A falling edge joined directly to an output: the output takes the edge's pulse as it meets it
// and the edge gives it again at its next drive, so which sweeps the output meets it in depends
// on the order of the two, and the pulse may be off at the output's last visit before the
// decision. The set
// of -M1 fed so by -A's edge, its reset by -R's: each pulse sets or resets -M1 in the tick after
// the switch is turned off, and the NO contact of -M1 holds the same, in every order of the
// edges, the outputs and the contact.
TEST(LogicSetResetLatch, AnEdgesPulseTakenByTheOutputSetsAndResetsInEveryOrder) {
    slotorder::ExpectEveryOrder(
        5,
        [](const std::vector<int>& order) -> std::string {
            FamilyHarness h;
            const int a = Named(h, 8008, 500, 300, "-A");
            const int r = Named(h, 8008, 600, 300, "-R");
            logictest::FeedPlus(h, 88, 100);
            logictest::FeedPlus(h, 88, 160);
            const int first = h.view.m_nCount;
            std::vector<int> units = {Named(h, 10053, 88, 100, "-A"), Named(h, 10061, 100, 100, "-M1"),
                                      Named(h, 10053, 88, 160, "-R"), Named(h, 10062, 100, 160, "-M1"),
                                      Named(h, 10050, 300, 100, "-M1")};
            std::vector<int> layout(static_cast<std::size_t>(first));
            std::iota(layout.begin(), layout.end(), 0);
            for (int u : order) layout.push_back(units[static_cast<std::size_t>(u)]);
            slotorder::Permute(h.view, layout);
            for (int& u : units) u = slotorder::NewPlace(layout, u);
            auto turn = [&](int slot) {
                logictest::Press(h, h.view.m_nX[slot] - 6, h.view.m_nY[slot] + 6);
                logictest::Release(h, h.view.m_nX[slot] - 6, h.view.m_nY[slot] + 6);
            };
            h.Simulate();
            std::string trace;
            for (int t = 1; t <= 9; ++t) {
                if (t == 1 || t == 3) turn(a);
                if (t == 5 || t == 7) turn(r);
                h.Tick();
                trace += std::to_string(h.view.m_nState[units[1]]) + std::to_string(h.view.m_nState[units[4]]) + " ";
            }
            const std::string want = "00 00 11 11 11 11 00 00 00 ";
            return trace == want ? "" : trace + ", want " + want;
        },
        "orders that lose a pulse");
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

}  // namespace
}  // namespace zvt_families_logic_set_reset_latch_test
