// A 1 that crosses a logic contact in a tick's last sweep reaches a set output in the next tick,
// whatever the contact's operand does then and wherever the output is drawn: the carry chain
// (carry_chain.h) in every order of its slots. The contact's square is drawn in the
// conducting colour after every tick exactly where the contact conducts as the tick leaves it, as
// a whole repaint draws it.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/every_order.h"
#include "carry_chain.h"
#include "engine/dispatch.h"
#include "families/logic/contact_rule.h"
#include "platform/recording_dc.h"

namespace zvt_families_logic_contact_carry_test {
namespace {

namespace {

using carrychain::NameOf;
using carrychain::Operand;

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

// Per tick: M1. `order` orders the chain's slots. `drawn` gets per tick the colour of the
// contact's square as the ticks drew it ('1': conducting), and, where that differs from whether
// it conducts as the tick leaves it, '!' after it.
std::string RunCarry(int contact, Operand operand, bool wired, const std::vector<int>& order, std::string& drawn) {
    const ContactDrawing watch(contact);
    FamilyHarness h;
    const carrychain::Chain c = carrychain::Draw(h, contact, operand, wired, order);
    h.Simulate();
    std::string trace;
    char shown = '0';
    for (int tick = 1; tick <= carrychain::kTicks; ++tick) {
        carrychain::ActBefore(h.view, c, tick);
        h.Tick();
        trace += std::to_string(h.view.m_nState[c.set]);
        const char square = ContactDrawing::LastSquare();
        if (square != ' ') shown = square;
        // What a whole repaint draws: a NO or NC contact conducts by its operand once the tick's
        // sweeps are over, an edge as its memory closes it.
        const bool conducts = IsLogicEdge(contact) ? logic::EdgeCloses(h.view, c.contact, contact)
                                                   : logic::OperandCloses(contact, h.view.m_nState[c.contact]);
        drawn += shown;
        if ((shown == '1') != conducts) drawn += '!';
    }
    if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
    return trace;
}

// M1 is set in the tick after the one the 1 crosses in, in every order (a set output meets a
// change of the tick's last sweep in the next tick, drawn before or after -F and the contact),
// never later, never not at all; the contact's square shows after every tick whether it
// conducts then, the carried 1 included.
TEST(LogicContactCarry, AOneThatCrossedInTheLastSweepSetsTheMemoryOneTickLateAtMost) {
    const std::string aTickLate = "000111";
    for (int contact : {10050, 10051, 10052, 10053})
        for (Operand operand : {Operand::OneTick, Operand::AgainNextTick, Operand::Held})
            for (bool wired : {true, false}) {
                SCOPED_TRACE(std::string(NameOf(contact)) + ", " + NameOf(operand) +
                             (wired ? ", M1 by a wire" : ", M1 touching the contact"));
                slotorder::ExpectEveryOrder(
                    wired ? 5 : 4,
                    [&](const std::vector<int>& chain) -> std::string {
                        std::string drawn;
                        const std::string trace = RunCarry(contact, operand, wired, chain, drawn);
                        if (trace == aTickLate && drawn.find('!') == std::string::npos)
                            return "";
                        return trace + ", the square drawn " + drawn;
                    },
                    "orders that set M1 otherwise");
            }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_logic_contact_carry_test
