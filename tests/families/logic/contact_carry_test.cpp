// A 1 that crosses a logic contact in a tick's last sweep reaches a set output drawn before it
// or before its feeder in the next tick, whatever the contact's operand does then.
//
// The chain: an RS bistable -F set by the test input -IS (its Q changes at pass 7), its wire to a
// logic contact of -I1 (NO, NC, rising or falling edge), the contact's wire to a set output of
// M1 (or the set output touching the contact). -F sets in tick 3, and the operand closes the
// contact (or fires the edge) in tick 3: for that tick only, again in the next tick, or held.
// Every order of the chain's slots is run. The contact's square is drawn in the conducting colour
// after every tick exactly where the contact conducts as the tick leaves it, as a whole repaint
// draws it.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "../common/every_order.h"
#include "../common/slot_order.h"
#include "engine/dispatch.h"
#include "families/logic/contact_rule.h"
#include "platform/recording_dc.h"
#include "rig.h"

namespace {

using logictest::Named;

enum class Operand { OneTick, AgainNextTick, Held };

// While it lives, the contacts of one type draw into a recording context of their own, whatever
// the paint draws on, so a test sees what the contact drew at each visit.
class ContactDrawing {
public:
    explicit ContactDrawing(int type) : type_(type) {
        Recording().Clear();
        Original() = Families().Add(type, [](CZentorvikView& v, CDC&, double zoom, int x, int y) {
            Original()(v, Recording(), zoom, x, y);
        });
    }
    ~ContactDrawing() {
        Families().Add(type_, Original());
        Original() = nullptr;
    }
    ContactDrawing(const ContactDrawing&) = delete;
    ContactDrawing& operator=(const ContactDrawing&) = delete;

    // Whether the square the contact drew last, since the last call, is in the conducting colour:
    // '1' or '0', or ' ' where it drew none.
    static char LastSquare() {
        char shown = ' ';
        for (const DrawRecord& r : Recording().Records())
            if (r.geometry.rfind("polygon", 0) == 0)
                shown = r.state.find(RecordingDC::ColourText(RGB(0, 0, 255))) != std::string::npos ? '1' : '0';
        Recording().Clear();
        return shown;
    }

private:
    static RecordingDC& Recording() {
        static RecordingDC dc;
        return dc;
    }
    static FamilyFn& Original() {
        static FamilyFn fn = nullptr;
        return fn;
    }
    int type_;
};

const char* NameOf(Operand o) {
    switch (o) {
    case Operand::OneTick: return "closed for one tick";
    case Operand::AgainNextTick: return "closed again the next tick";
    case Operand::Held: return "held";
    }
    return "";
}

const char* NameOf(int contact) {
    switch (contact) {
    case 10050: return "NO contact";
    case 10051: return "NC contact";
    case 10052: return "rising edge";
    default: return "falling edge";
    }
}

constexpr int kTicks = 6;
constexpr int kTick = 3;  // -F sets at its pass 7; the operand closes the contact

// The ticks before which the latching switch -I1 (NC contact, falling edge) is turned: on in
// tick 1, so the NC contact opens and the falling edge sees a 1, then off in tick 3.
std::vector<int> SwitchTurns(int contact, Operand o) {
    const bool nc = contact == 10051;
    switch (o) {
    case Operand::OneTick: return nc ? std::vector<int>{1, 3, 4} : std::vector<int>{1, 3, 5};
    case Operand::AgainNextTick: return nc ? std::vector<int>{1, 3, 5} : std::vector<int>{1, 3, 4};
    case Operand::Held: return {1, 3};
    }
    return {};
}

// Per tick: M1. `chain` orders the chain's slots (-F, its wire, the contact, its wire where
// `wired`, the set output). `drawn` gets per tick the colour of the contact's square as the
// ticks drew it ('1': conducting), and, where that differs from whether it conducts as the tick
// leaves it, '!' after it.
std::string RunCarry(int contact, Operand operand, bool wired, const std::vector<int>& chain, bool& setLast,
                     std::string& drawn) {
    const ContactDrawing watch(contact);
    FamilyHarness h;
    const bool make = IsLogicMakeContact(contact);
    // The operand: a test input (NO contact, rising edge) or a latching switch.
    const int i1 = make ? Named(h, 10070, 30, 200, "-I1") : Named(h, 8008, 200, 200, "-I1");
    const int is = Named(h, 10070, 20, 60, "-IS");
    h.Wire(20, 60, 50, 60);
    const int first = h.view.m_nCount;
    const int f = Named(h, 10064, 50, 60, "-F");  // S (50, 60), R (50, 66), Q (65, 66)
    h.Wire(65, 66, 70, 66);
    int k = Named(h, contact, 70, 66, "-I1");  // output (82, 66)
    if (wired) h.Wire(82, 66, 90, 66);
    int set = Named(h, 10061, wired ? 90 : 82, 66, "M1");
    EXPECT_EQ(h.view.m_nCount - first, static_cast<int>(chain.size()));
    std::vector<int> order(static_cast<std::size_t>(first));
    std::iota(order.begin(), order.end(), 0);
    for (int c : chain) order.push_back(first + c);
    slotorder::Permute(h.view, order);
    set = slotorder::NewPlace(order, set);
    k = slotorder::NewPlace(order, k);
    setLast = set > slotorder::NewPlace(order, f) && set > k;

    auto click = [&](int slot, bool release = true) {
        const bool test = h.view.m_nType[slot] == 10070;
        const double x = test ? logictest::TestInputX(h.view.m_nX[slot]) : h.view.m_nX[slot] - 6;
        const double y = test ? h.view.m_nY[slot] : h.view.m_nY[slot] + 6;
        logictest::Press(h, x, y);
        if (release) logictest::Release(h, x, y);
    };
    const std::vector<int> turns = make ? std::vector<int>{} : SwitchTurns(contact, operand);
    h.Simulate();
    std::string trace;
    char shown = '0';
    for (int tick = 1; tick <= kTicks; ++tick) {
        if (tick == kTick) click(is);
        if (make && tick == kTick) click(i1, operand != Operand::Held);
        if (make && tick == kTick + 1 && operand == Operand::AgainNextTick) click(i1);
        if (std::find(turns.begin(), turns.end(), tick) != turns.end()) click(i1);
        h.Tick();
        trace += std::to_string(h.view.m_nState[set]);
        const char square = ContactDrawing::LastSquare();
        if (square != ' ') shown = square;
        // What a whole repaint draws: a NO or NC contact conducts by its operand once the tick's
        // sweeps are over, an edge as its memory closes it.
        const bool conducts = IsLogicEdge(contact) ? logic::EdgeCloses(h.view, k, contact)
                                                   : logic::OperandCloses(contact, h.view.m_nState[k]);
        drawn += shown;
        if ((shown == '1') != conducts) drawn += '!';
    }
    if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
    return trace;
}

// M1 is set in the tick the 1 crosses where the set output is drawn after -F and the contact,
// and one tick later in every other order, never later, never not at all; the contact's square
// shows after every tick whether it conducts then, the carried 1 included.
TEST(LogicContactCarry, AOneThatCrossedInTheLastSweepSetsTheMemoryOneTickLateAtMost) {
    const std::string inTheTick = "001111", aTickLate = "000111";
    for (int contact : {10050, 10051, 10052, 10053})
        for (Operand operand : {Operand::OneTick, Operand::AgainNextTick, Operand::Held})
            for (bool wired : {true, false}) {
                SCOPED_TRACE(std::string(NameOf(contact)) + ", " + NameOf(operand) +
                             (wired ? ", M1 by a wire" : ", M1 touching the contact"));
                slotorder::ExpectEveryOrder(
                    wired ? 5 : 4,
                    [&](const std::vector<int>& chain) -> std::string {
                        bool setLast = false;
                        std::string drawn;
                        const std::string trace = RunCarry(contact, operand, wired, chain, setLast, drawn);
                        if (trace == (setLast ? inTheTick : aTickLate) && drawn.find('!') == std::string::npos)
                            return "";
                        return trace + ", the square drawn " + drawn;
                    },
                    "orders that set M1 otherwise");
            }
}

}  // namespace
