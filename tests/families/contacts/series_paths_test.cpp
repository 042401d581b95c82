// A letter crosses every closed element of a path in the tick it reaches the path, however many
// elements stand in series and in whatever slot order they were drawn: safety chains of closed
// contacts, switches and stop buttons feeding a coil, drawn top-down, coil first, shuffled,
// with the wires in pieces and with the supply's wire alone in two pieces; a long power path
// through switch, fuses, breaker, contactor poles and thermal relay; and a bistable relay fed
// at set and reset at once, whose open contact passes nothing. Each is driven through the
// pointer over several rounds, with clicks, switches and a button held, and every tick is
// compared with what the user must see, written out by hand.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../coils/circuit.h"
#include "../common/fixture_files.h"
#include "../common/slot_order.h"
#include "../common/wire_segments.h"
#include "ladder_drawing.h"

namespace zvt_families_contacts_series_paths_test {
namespace {

namespace {

using namespace laddertest;
using Builder = std::function<void(FamilyHarness&)>;

// ---- driving --------------------------------------------------------------------------------------

// The first live slot named `name` that the pointer operates.
int DeviceNamed(const CZentorvikView& v, const std::string& name) {
    for (int i = 0; i < v.ScanCount(); ++i)
        if (v.IsLive(i) && v.m_strName[i] == name && FindDeviceRule(DeviceEvent::Press, v.m_nType[i]).fn) return i;
    return -1;
}

// The first live slot of `type` named `name`.
int SlotOf(const CZentorvikView& v, int type, const std::string& name) {
    for (int i = 0; i < v.ScanCount(); ++i)
        if (v.IsLive(i) && v.m_nType[i] == type && v.m_strName[i] == name) return i;
    return -1;
}

// What the user does before a tick: names clicked (down and up), "v" before a name to press and
// hold, "^" to let go; and what the user must see after the tick.
struct Step {
    const char* hand;
    const char* seen;
};

// A look at the sheet after a tick: one character per thing watched.
using Look = std::function<std::string(const FamilyHarness&)>;

// The states of the slots of `type` and name, one digit each ('?' for a missing one).
Look States(std::vector<std::pair<int, std::string>> watched) {
    return [watched](const FamilyHarness& h) {
        std::string s;
        for (const auto& [type, name] : watched) {
            const int i = SlotOf(h.view, type, name);
            s += i < 0 ? '?' : static_cast<char>('0' + h.view.m_nState[i]);
        }
        return s;
    };
}

// Runs `steps` on the sheet of `h` (laid out already) and answers what was seen, tick by tick,
// separated by blanks; a fault stop shows as "stopped", a device missing as "no <name>".
std::string Drive(FamilyHarness& h, const std::vector<Step>& steps, const Look& look) {
    h.Simulate();
    std::string seen;
    for (const Step& s : steps) {
        std::istringstream hand(s.hand);
        for (std::string word; hand >> word;) {
            const bool hold = word[0] == 'v', let = word[0] == '^';
            const int d = DeviceNamed(h.view, hold || let ? word.substr(1) : word);
            if (d < 0) return seen + "no " + word;
            if (!let) Pointer(h, d, true);
            if (!hold) Pointer(h, d, false);
        }
        h.Tick();
        seen += (seen.empty() ? "" : " ") + (h.view.m_bSimulating == 1 ? look(h) : std::string("stopped"));
    }
    return seen;
}

std::string Expected(const std::vector<Step>& steps) {
    std::string s;
    for (const Step& t : steps) s += (s.empty() ? "" : " ") + std::string(t.seen);
    return s;
}

// ---- layouts ----------------------------------------------------------------------------------------

struct Layout {
    std::string name;
    std::function<void(FamilyHarness&)> apply;  // lays the built sheet out again
};

// Slot `w` cut in two at its middle, the second piece in a slot of its own after every other.
void CutInTwo(FamilyHarness& h, int w) {
    const CZentorvikView& v = h.view;
    wiresegments::CutWires(h.view, {{w, (v.m_nX[w] + v.m_nX2[w]) / 2, (v.m_nY[w] + v.m_nY2[w]) / 2}});
}

// The wire whose end lies on the terminal of the first supply of `type`.
int SupplyWire(const CZentorvikView& v, int type) {
    for (int s = 0; s < v.ScanCount(); ++s) {
        if (!v.IsLive(s) || v.m_nType[s] != type) continue;
        for (int w = 0; w < v.ScanCount(); ++w)
            if (v.IsLive(w) && v.m_nType[w] == 4000 &&
                ((v.m_nX[w] == v.m_nX[s] && v.m_nY[w] == v.m_nY[s]) || (v.m_nX2[w] == v.m_nX[s] && v.m_nY2[w] == v.m_nY[s])))
                return w;
    }
    return -1;
}

std::vector<Layout> Layouts() {
    std::vector<Layout> l = {
        {"as built", [](FamilyHarness&) {}},
        {"reversed", [](FamilyHarness& h) { slotorder::Permute(h.view, slotorder::Reversed(h.view.ScanCount())); }},
        {"reversed, the supply's wire in two pieces",
         [](FamilyHarness& h) {
             slotorder::Permute(h.view, slotorder::Reversed(h.view.ScanCount()));
             CutInTwo(h, SupplyWire(h.view, 3000));
         }},
    };
    for (std::uint32_t seed : {1u, 2u, 3u})
        l.push_back({"shuffled " + std::to_string(seed), [seed](FamilyHarness& h) {
                         slotorder::Permute(h.view, slotorder::ShuffledKeepingContinuations(h.view, seed));
                     }});
    for (int pieces : {2, 3, 6})
        l.push_back({"in " + std::to_string(pieces) + " pieces, shuffled",
                     [pieces](FamilyHarness& h) { wiresegments::DrawInPieces(h, pieces, 100u + static_cast<unsigned>(pieces)); }});
    return l;
}

// Runs the sheet `build` makes in every layout; each must show `steps`.
void ExpectInEveryLayout(const Builder& build, const std::vector<Step>& steps, const Look& look) {
    for (const Layout& layout : Layouts()) {
        FamilyHarness h;
        build(h);
        layout.apply(h);
        EXPECT_EQ(Drive(h, steps, look), Expected(steps)) << layout.name;
        EXPECT_TRUE(h.Messages().empty()) << layout.name;
    }
}

// ---- safety chains ------------------------------------------------------------------------------------

Net E(Leaf f) { return Net{Net::Element, f, {}}; }

// A safety chain: the latching switch -S1, then `closed` elements closed at rest (normally
// closed contacts of -K9, a relay without a coil, and in the middle the stop button -S2), in
// series feeding the coil -K1 with the lamp -H1 beside it; a contact of -K1 feeds the lamp -H2.
Ladder SafetyChain(int closed) {
    Ladder l;
    l.relays = 1;
    l.lamps = 2;
    l.inputs = {{"-S1", true}, {"-S2", false}};
    Net chain{Net::Series, {}, {E({Leaf::Input, 0, false})}};
    for (int k = 0; k < closed; ++k) chain.parts.push_back(E(k == closed / 2 ? Leaf{Leaf::Input, 1, true} : Leaf{Leaf::Dead, 0, true}));
    l.rungs = {{chain, {{Load::Coil, 0}, {Load::Lamp, 0}}}, {E({Leaf::Relay, 0, false}), {{Load::Lamp, 1}}}};
    return l;
}

// -K1, -H1, -H2 tick by tick: -K1 and -H1 in the tick -S1 closes the chain, -H2 in the next;
// the stop button held drops -K1 (-H2 follows a tick later) and let go picks it up again.
const std::vector<Step> kSafetyChainRounds = {
    {"", "000"},    {"-S1", "110"}, {"", "111"}, {"v-S2", "001"}, {"", "000"}, {"^-S2", "110"},
    {"", "111"},    {"-S1", "001"}, {"", "000"}, {"-S1", "110"},  {"-S2", "001"}, {"", "110"},
    {"", "111"},
};

const Look kSafetyChainLook = States({{9000, "-K1"}, {9008, "-H1"}, {9008, "-H2"}});

TEST(SeriesPaths, ASafetyChainPassesTheLetterInTheTickItClosesWhateverItsLengthAndDrawing) {
    for (int closed : {5, 6, 7, 10, 13, 15}) {
        SCOPED_TRACE(std::to_string(closed) + " closed elements after the switch");
        const Ladder l = SafetyChain(closed);
        ExpectInEveryLayout([&](FamilyHarness& h) { LadderDrawer(h, l).Draw(); }, kSafetyChainRounds, kSafetyChainLook);
    }
}

// Stop buttons -S1 .. -Sn (normally closed) in series feed the coil -K1 from the first tick;
// a contact of -K1 feeds the lamp -H1.
Ladder StopButtons(int n) {
    Ladder l;
    l.relays = 1;
    l.lamps = 1;
    Net chain{Net::Series, {}, {}};
    for (int k = 0; k < n; ++k) {
        l.inputs.push_back({InputName(k), false});
        chain.parts.push_back(E({Leaf::Input, k, true}));
    }
    l.rungs = {{chain, {{Load::Coil, 0}}}, {E({Leaf::Relay, 0, false}), {{Load::Lamp, 0}}}};
    return l;
}

// -K1 and -H1: -K1 in the first tick, -H1 in the second; a stop button held drops -K1, a click
// on another drops it for one tick.
const std::vector<Step> kStopButtonRounds = {
    {"", "10"}, {"", "11"}, {"v-S5", "01"}, {"", "00"}, {"^-S5", "10"}, {"", "11"},
    {"-S1", "01"}, {"", "10"}, {"", "11"}, {"-S8", "01"}, {"", "10"}, {"", "11"},
};

const Look kStopButtonLook = States({{9000, "-K1"}, {9008, "-H1"}});

TEST(SeriesPaths, StopButtonsInSeriesFeedTheCoilFromTheFirstTickWhateverTheDrawing) {
    for (int n : {8, 9, 12}) {
        SCOPED_TRACE(std::to_string(n) + " stop buttons");
        const Ladder l = StopButtons(n);
        ExpectInEveryLayout([&](FamilyHarness& h) { LadderDrawer(h, l).Draw(); }, kStopButtonRounds, kStopButtonLook);
    }
}

// A relay behind seven contacts in series: -S3 picks up -K1; -K4 hangs behind a contact of -K1
// and six closed contacts of -K9, and its contact lights -H1. -K4 follows -K1 a tick later,
// -H1 -K4 a tick later.
TEST(SeriesPaths, ARelayBehindSevenContactsFollowsOneTickAfterTheRelayBeforeIt) {
    Ladder l;
    l.relays = 4;
    l.lamps = 1;
    l.inputs = {{"-S3", true}};
    Net seven{Net::Series, {}, {E({Leaf::Relay, 0, false})}};
    for (int k = 0; k < 6; ++k) seven.parts.push_back(E({Leaf::Dead, 0, true}));
    l.rungs = {{E({Leaf::Input, 0, false}), {{Load::Coil, 0}}},
               {seven, {{Load::Coil, 3}}},
               {E({Leaf::Relay, 3, false}), {{Load::Lamp, 0}}}};
    // -K1, -K4, -H1.
    const std::vector<Step> rounds = {{"", "000"}, {"-S3", "100"}, {"", "110"}, {"", "111"}, {"-S3", "011"},
                                      {"", "001"}, {"", "000"}, {"-S3", "100"}, {"", "110"}, {"", "111"}};
    ExpectInEveryLayout([&](FamilyHarness& h) { LadderDrawer(h, l).Draw(); }, rounds,
                        States({{9000, "-K1"}, {9000, "-K4"}, {9008, "-H1"}}));
}

// ---- the fixtures ---------------------------------------------------------------------------------------

Builder Fixture(const char* file) {
    return [file](FamilyHarness& h) {
        const std::string text = FixtureText(file);
        ASSERT_FALSE(text.empty()) << file;
        ASSERT_TRUE(h.view.ParseSchematicText(text)) << file;
    };
}

// The safety chain of ten contacts drawn coil first, as saved: -S1 closes it.
TEST(SeriesPaths, TheSafetyChainDrawnCoilFirstPicksUpInTheTickOfTheSwitch) {
    // -K1, -H1, -H2; -S1 on, off, on again.
    const std::vector<Step> rounds = {{"", "000"}, {"-S1", "110"}, {"", "111"}, {"-S1", "001"}, {"", "000"},
                                      {"-S1", "110"}, {"", "111"}};
    FamilyHarness h;
    Fixture("contacts_safety_chain_coil_first.cad")(h);
    EXPECT_EQ(Drive(h, rounds, kSafetyChainLook), Expected(rounds));
}

// Eight stop buttons from the coil end up with the supply's wire in two pieces, as saved.
TEST(SeriesPaths, EightStopButtonsWithTheSupplyWireInTwoPiecesFeedTheCoilFromTheFirstTick) {
    FamilyHarness h;
    Fixture("contacts_stop_buttons_supply_in_pieces.cad")(h);
    EXPECT_EQ(Drive(h, kStopButtonRounds, kStopButtonLook), Expected(kStopButtonRounds));
}

// The motor behind main switch, fuses, breaker, two contactors' poles and thermal relay, drawn
// from the motor back, as saved and in the other layouts: -Q1 and -Q2 closed, -S1 starts it
// (both contactors pick up in the tick of the click, the motor runs on L1 L2 L3 from the next),
// -S0 held stops it, -S1 again, the thermal relay tripped stops it.
TEST(SeriesPaths, AMotorBehindALongPowerPathDrawnFromTheMotorBackRuns) {
    const Look look = [](const FamilyHarness& h) {
        std::string s = States({{9000, "-KM1"}, {9000, "-KM2"}})(h) + "/";
        const int m = SlotOf(h.view, 1000, "-M1");
        for (const auto* term : {&h.view.m_szTerm1, &h.view.m_szTerm2, &h.view.m_szTerm3}) s += m < 0 ? '?' : (*term)[m][0];
        return s;
    };
    // ('ZZZ': the motor's unfed windings.)
    const std::vector<Step> rounds = {
        {"", "00/ZZZ"},     {"-Q1", "00/ZZZ"}, {"-Q2", "00/ZZZ"},  {"-S1", "11/ZZZ"}, {"", "11/123"}, {"", "11/123"},
        {"v-S0", "00/123"}, {"", "00/ZZZ"},    {"^-S0", "00/ZZZ"}, {"-S1", "11/ZZZ"}, {"", "11/123"},
        {"-F2", "00/123"},  {"", "00/ZZZ"},
    };
    for (const Layout& layout : Layouts()) {
        FamilyHarness h;
        Fixture("motors_long_power_path_motor_first.cad")(h);
        layout.apply(h);
        EXPECT_EQ(Drive(h, rounds, look), Expected(rounds)) << layout.name;
        EXPECT_TRUE(h.Messages().empty()) << layout.name;
    }
}

// ---- a bistable relay fed at set and reset ------------------------------------------------------------

// A rung at x: a supply above, a normally open contact of `relay` and the lamp `lamp` on N.
void ContactRung(FamilyHarness& h, int x, const char* relay, const char* lamp) {
    coiltest::Supply(h, '1', x, 0);
    h.Wire(x, 0, x, 8);
    h.view.m_strName[h.Place(7000, x, 8)] = relay;
    h.Wire(x, 20, x, 28);
    h.view.m_strName[h.Place(9008, x, 28)] = lamp;
    coiltest::FedBelow(h, 'N', x, 40);
}

// The latching switch -S1 feeds the set terminal A1 of the bistable relay -K3, -S2 its reset B1
// (A2 on N); a normally open contact of -K3 feeds the lamp -H1.
void BuildBistable(FamilyHarness& h) {
    // A switch at x from a supply above, its wire down to `row`, across to `terminal` and down
    // onto the relay's top at y 40.
    auto feed = [&h](int x, const char* name, int row, int terminal) {
        coiltest::Supply(h, '1', x, 0);
        h.Wire(x, 0, x, 8);
        h.view.m_strName[h.Place(8008, x, 8)] = name;
        h.Wire(x, 20, x, row);
        h.Wire(x, row, terminal, row);
        h.Wire(terminal, row, terminal, 40);
    };
    feed(40, "-S1", 30, 77);
    feed(110, "-S2", 34, 83);
    h.view.m_strName[h.Place(9001, 80, 40)] = "-K3";
    coiltest::FedBelow(h, 'N', 80, 52);
    ContactRung(h, 150, "-K3", "-H1");
}

// BuildBistable with a second bistable relay -K4 behind the contact of -K3: the contact feeds
// the set terminal of -K4 (A2 on N) where -H1 stood, and a contact of -K4 feeds the lamp -H2.
void BuildBistableBehindBistable(FamilyHarness& h) {
    BuildBistable(h);
    const int lamp = SlotOf(h.view, 9008, "-H1");
    h.view.RemoveSlot(lamp);
    h.Wire(150, 28, 150, 30);
    h.view.m_strName[h.Place(9001, 153, 30)] = "-K4";
    coiltest::FedBelow(h, 'N', 153, 42);
    ContactRung(h, 200, "-K4", "-H2");
}

// The sheet `build` makes in 41 slot orders (as built, reversed, 39 shuffles), driven by
// `rounds`, each looked at by `look`.
void ExpectInEveryOrder(const Builder& build, const std::vector<Step>& rounds, const Look& look) {
    for (int order = 0; order < 41; ++order) {
        FamilyHarness h;
        build(h);
        const int n = h.view.ScanCount();
        if (order == 1) slotorder::Permute(h.view, slotorder::Reversed(n));
        if (order >= 2) slotorder::Permute(h.view, slotorder::ShuffledKeepingContinuations(h.view, static_cast<std::uint32_t>(order)));
        EXPECT_EQ(Drive(h, rounds, look), Expected(rounds)) << "order " << order;
    }
}

// The bistable relay of BuildBistable in 41 slot orders, driven by `rounds`: -K3, its contact
// and -H1.
void ExpectBistableInEveryOrder(const std::vector<Step>& rounds) {
    ExpectInEveryOrder(BuildBistable, rounds, States({{9001, "-K3"}, {7000, "-K3"}, {9008, "-H1"}}));
}

// Set and reset switched on together from rest, and off and on again: the reset wins, the
// contact stays open and -H1 dark in every tick.
TEST(SeriesPaths, ABistableRelayFedAtSetAndResetFromRestLightsNothingBehindItsContact) {
    ExpectBistableInEveryOrder({{"", "000"}, {"-S1 -S2", "000"}, {"", "000"}, {"", "000"}, {"-S1 -S2", "000"},
                                {"", "000"}, {"-S1 -S2", "000"}, {"", "000"}});
}

// -S1 set, -S2 reset, one at a time: set alone sets -K3 and -H1 lights in the same tick (the
// relay switches in the pass that sees its set pair, its contact from the next); reset alone
// or with the set resets it, and -H1 is dark in that same tick: the contact is open once its
// relay has decided, so the lamp behind it takes no letter in that tick.
TEST(SeriesPaths, ABistableRelayResetOpensItsContactForTheWholeTick) {
    // Reset on with the set on (both), set off (reset alone), reset off (neither), set on, set
    // off (latched), reset on, set on (both), reset off (set alone).
    ExpectBistableInEveryOrder({
        {"", "000"},    {"-S1", "111"}, {"", "111"},    {"-S2", "000"}, {"", "000"},    {"-S1", "000"},
        {"-S2", "000"}, {"-S1", "111"}, {"-S1", "111"}, {"-S2", "000"}, {"-S1", "000"}, {"-S2", "111"},
    });
}

// -K3 fed at set and reset together never closes its contact, not even for a pass: the relay
// -K4 behind it, which would latch a set that came and went, stays reset in every order. Set
// alone, -K3 sets -K4 in the same tick (each decides on what its terminals met as a sweep
// began) and -H2 lights in the next; -K4 stays set when -K3 is reset.
TEST(SeriesPaths, ABistableRelayFedAtSetAndResetSetsNoLatchBehindItsContact) {
    // -K3, -K4, -H2.
    ExpectInEveryOrder(BuildBistableBehindBistable,
                       {{"", "000"}, {"-S1 -S2", "000"}, {"", "000"}, {"-S1 -S2", "000"}, {"-S1", "111"},
                        {"", "111"}, {"-S2", "011"}, {"-S1", "011"}, {"-S2", "011"}},
                       States({{9001, "-K3"}, {9001, "-K4"}, {9008, "-H2"}}));
}

// The coil kinds sheet as saved, with whole wires, in 41 slot orders: the bistable relay -K3
// (set by -S2, reset by -S3) and the wire behind its contact. Both buttons clicked in one tick
// leave it reset and the wire unfed; -S2 held sets it and feeds the wire; both again reset it.
TEST(SeriesPaths, TheCoilKindsBistableRelayFedAtSetAndResetLeavesItsContactsWireUnfed) {
    const std::vector<Step> rounds = {
        {"", "00/0"}, {"-S2 -S3", "00/0"}, {"", "00/0"}, {"v-S2", "11/1"}, {"", "11/1"}, {"^-S2", "11/1"},
        {"-S2 -S3", "00/0"}, {"", "00/0"}, {"-S2", "11/1"}, {"-S3", "00/0"},
    };
    const std::string text = FixtureText("coils_kinds.cad");
    for (int order = 0; order < 41; ++order) {
        FamilyHarness h;
        ASSERT_TRUE(h.view.ParseSchematicText(text));
        const int n = h.view.ScanCount();
        std::vector<int> permutation(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) permutation[static_cast<size_t>(k)] = k;
        if (order == 1) permutation = slotorder::Reversed(n);
        if (order >= 2) permutation = slotorder::ShuffledKeepingContinuations(h.view, static_cast<std::uint32_t>(order));
        slotorder::Permute(h.view, permutation);
        // The wire from the contact's terminal 14 (slot 32 as saved).
        const int wire = slotorder::NewPlace(permutation, 32);
        const Look look = [wire](const FamilyHarness& f) {
            return States({{9001, "-K3"}, {7000, "-K3"}})(f) + "/" + std::string(1, f.Letter(wire));
        };
        EXPECT_EQ(Drive(h, rounds, look), Expected(rounds)) << "order " << order;
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_contacts_series_paths_test
