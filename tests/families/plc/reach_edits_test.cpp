// The slots a PLC module reaches by designation and function text follow every edit made
// between two ticks of a simulating view: renames, a dialog's OK on a function text, a cut, a
// pasted rung and its undo, each seen at the next tick with the inputs held and then pulsed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../common/table_edits.h"
#include "../logic/rig.h"
#include "rig.h"

namespace zvt_families_plc_reach_edits_test {
namespace {

namespace {

using plctest::Feed;
using plctest::FedS7;
namespace s7 = plctest::s7;

constexpr int kX = 100, kY = 100;

// An S7-1200 "PLC" whose I0.0 a switch feeds with '+', with the common wired; a contact I0.0
// of the module (function text "PLC"); an assign Q0.0 fed through a switch, whose output
// passes the '1' at 1L to the wire at Q0.0 (a wire waits at Q0.1 too); an input module of
// group "G" fed with '+' and supplied by the 1M block of its group.
struct ReachSheet {
    FamilyHarness h;
    int module = -1, inSwitch = -1, outSwitch = -1, contact = -1, assign = -1, q0 = -1, q1 = -1;
    int ioModule = -1, supply = -1;
    int copy = -1;  // a pasted copy of the contact

    explicit ReachSheet(bool ladderFirst) {
        if (ladderFirst) {
            Ladder();
            Plc();
        } else {
            Plc();
            Ladder();
        }
        ioModule = logictest::Named(h, 10204, 200, 400, "I3");
        h.view.m_nVariant[ioModule] = 1;
        h.view.m_bShowFunction[ioModule] = 1;
        h.view.m_strFunction[ioModule] = "G";
        Feed(h, '+', 200, 400);
        supply = h.Place(10207, 260, 400);
        h.view.m_nVariant[supply] = 0;
        h.view.m_strFunction[supply] = "G";
        Feed(h, 'N', 260, 400);
        h.Simulate();
    }
    void Plc() {
        module = FedS7(h, '1', 'N', kX, kY);
        h.view.m_strName[module] = "PLC";
        plctest::Bridge(h, kX + s7::kM, kX + s7::k1M, kY, 35);
        inSwitch = coiltest::Switched(h, '+', kX + s7::Input(0), kY, "-S1");
        const int bottom = kY + s7::kBottom;
        Feed(h, '1', kX + s7::k1L, bottom, 0, true);
        q0 = h.Wire(kX + s7::Output(0), bottom, kX + s7::Output(0), bottom + 20);
        q1 = h.Wire(kX + s7::Output(1), bottom, kX + s7::Output(1), bottom + 20);
    }
    void Ladder() {
        contact = logictest::Named(h, 10050, 20, 200, "I0.0");
        h.view.m_strFunction[contact] = "PLC";
        outSwitch = coiltest::Switched(h, '+', 54, 300, "-S2");
        h.Wire(54, 300, 60, 300);
        assign = logictest::Named(h, 10060, 60, 300, "Q0.0");
    }
    // Both switches held closed or open.
    void Hold(bool on) {
        h.view.m_nState[inSwitch] = on ? 1 : 0;
        h.view.m_nState[outSwitch] = on ? 1 : 0;
    }
};

// What the sheet shows with the switches held closed or open.
struct Shows {
    // The contact: 'f' takes I0.0, '0' is kept off (another input of the module, not wired,
    // reaches it), 'k' keeps the state it had (no input reaches it).
    char contact = 'f';
    bool q0 = true, q1 = false;  // the outputs pass their feed while the switches are closed
    bool powered = true;         // the input module is supplied
};

void Expect(const ReachSheet& s, const Shows& e, bool on) {
    SCOPED_TRACE(on ? "held closed" : "held open");
    EXPECT_EQ(s.h.view.m_bSimulating, 1);
    EXPECT_EQ(s.h.view.m_nState[s.contact], e.contact == 'k' ? 1 : (on && e.contact == 'f' ? 1 : 0));
    if (s.copy >= 0) {
        EXPECT_EQ(s.h.view.m_nState[s.copy], on ? 1 : 0) << "the pasted contact";
    }
    EXPECT_EQ(s.h.Letter(s.q0), on && e.q0 ? '1' : '0');
    EXPECT_EQ(s.h.Letter(s.q1), on && e.q1 ? '1' : '0');
    EXPECT_EQ(s.h.view.m_nState[s.ioModule], e.powered ? 1 : 0);
}

TEST(PlcReachEdits, TheModulesFollowEachEditAtTheNextTick) {
    struct Case {
        const char* edit;
        std::function<void(ReachSheet&)> make;
        Shows after;
    };
    // The contact and the assign pasted: the copies come last in slot order, the assign's
    // copy (no wire at its input) deciding Q0.0.
    const auto paste = [](ReachSheet& s) { s.copy = tableedit::Paste(s.h, {s.contact, s.assign}); };
    const std::vector<Case> cases = {
        {"rename the assign", [](ReachSheet& s) { tableedit::Rename(s.h, s.assign, "Q0.1"); },
         {.q0 = false, .q1 = true}},
        {"rename the contact", [](ReachSheet& s) { tableedit::Rename(s.h, s.contact, "I0.1"); }, {.contact = '0'}},
        // The contact names the module by its function text.
        {"rename the module", [](ReachSheet& s) { tableedit::Rename(s.h, s.module, "PLC2"); }, {.contact = 'k'}},
        {"dialog's OK: the assign names another module",
         [](ReachSheet& s) { tableedit::DialogOk(s.h, s.assign, [] { g_strEditFunction = "PLC2"; }); },
         {.q0 = false}},
        {"dialog's OK: the contact names another module",
         [](ReachSheet& s) { tableedit::DialogOk(s.h, s.contact, [] { g_strEditFunction = "PLC2"; }); },
         {.contact = 'k'}},
        {"dialog's OK: the supply block of another group",
         [](ReachSheet& s) { tableedit::DialogOk(s.h, s.supply, [] { g_strEditFunction = "G2"; }); },
         {.powered = false}},
        {"cut the assign", [](ReachSheet& s) { tableedit::Delete(s.h, {s.assign}); }, {.q0 = false}},
        {"paste the contact and the assign", paste, {.q0 = false}},
        {"undo the pasted assign",
         [&paste](ReachSheet& s) {
             paste(s);
             s.h.Tick();
             EXPECT_EQ(s.h.Letter(s.q0), '0') << "the pasted assign did not decide";
             tableedit::Undo(s.h);
             EXPECT_EQ(s.h.view.m_bDeleted[s.copy + 1], 1);
         },
         {}},
    };
    for (bool ladderFirst : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.edit) + (ladderFirst ? ", ladder first" : ", module first"));
            ReachSheet s(ladderFirst);
            s.Hold(true);
            s.h.Tick();
            s.h.Tick();
            Expect(s, Shows{}, true);
            c.make(s);
            // Held: the next tick shows the edit.
            s.h.Tick();
            Expect(s, c.after, true);
            // Pulsed.
            for (bool on : {false, true}) {
                s.Hold(on);
                s.h.Tick();
                s.h.Tick();
                Expect(s, c.after, on);
            }
        }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_plc_reach_edits_test
