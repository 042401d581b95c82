// Edits between two ticks of a running schematic that change which slots a coil drives: a
// contact renamed away or to the coil's designation, the coil renamed or cut, a coil and a
// contact pasted and the paste undone. From the next tick on, the contacts follow the
// schematic as edited, with the coil before and after the contacts in slot order, its switch
// held and pulsed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../common/table_edits.h"
#include "circuit.h"
#include "model/globals.h"

namespace zvt_families_coils_coupling_edits_test {
namespace {

namespace {

using coiltest::FedBelow;
using coiltest::Supply;
using coiltest::Switched;

// A coil -K1 fed from L through switch -S, A2 on N; an NO contact -K1 and an NO contact -K2,
// each between L and a wire of its own. The contacts come first in slot order or last.
struct CoilRig {
    explicit CoilRig(bool coilFirst) {
        if (coilFirst) AddCoil();
        contact = AddContact(80, "-K1", out);
        other = AddContact(120, "-K2", otherOut);
        if (!coilFirst) AddCoil();
    }
    void AddCoil() {
        sw = Switched(h, '1', 40, 40);
        coil = h.Place(9000, 40, 40);
        h.view.m_strName[coil] = "-K1";
        FedBelow(h, 'N', 40, 52);
    }
    int AddContact(int x, const char* name, int& wire) {
        h.Wire(x, 40, x, 32);
        Supply(h, '1', x, 32);
        const int c = h.Place(7000, x, 40);
        h.view.m_strName[c] = name;
        wire = h.Wire(x, 52, x, 60);
        return c;
    }

    FamilyHarness h;
    int sw = -1, coil = -1, contact = -1, out = -1, other = -1, otherOut = -1;
};

// The switch after the edit, tick by tick: held on, released, pulsed, held again.
const std::vector<int> kSwitch = {1, 1, 0, 0, 1, 0, 0, 1, 1, 0};

// The positions (1 closed) of a contact that follows the coil, its switch `before` until the
// edit and kSwitch after it: the coil picks up or drops at the end of a tick, its contacts in
// the next.
std::string Follows(int before) {
    std::string s;
    for (size_t t = 0; t < kSwitch.size(); ++t) s += (t == 0 ? before : kSwitch[t - 1]) == 1 ? '1' : '0';
    return s;
}
std::string Open() { return std::string(kSwitch.size(), '0'); }

TEST(CouplingEdits, ContactsFollowTheEditedSchematicFromTheNextTick) {
    struct Watch {
        int contact;
        std::string states;  // after each tick
        int wire = -1;       // the wire behind it, when it carries L exactly while it is closed
    };
    struct Case {
        const char* edit;
        int before;  // the switch, held for two ticks before the edit
        std::function<std::vector<Watch>(CoilRig&)> make;  // makes the edit, answers what to watch
    };
    const std::vector<Case> cases = {
        {"the contact renamed away", 0,
         [](CoilRig& r) {
             tableedit::Rename(r.h, r.contact, "-K9");
             return std::vector<Watch>{{r.contact, Open(), r.out}, {r.other, Open(), r.otherOut}};
         }},
        {"a dialog's OK gives the other contact the coil's designation", 1,
         [](CoilRig& r) {
             tableedit::DialogOk(r.h, r.other, [] { g_strEditName = "-K1"; });
             return std::vector<Watch>{{r.contact, Follows(1), r.out}, {r.other, Follows(1), r.otherOut}};
         }},
        {"a dialog's OK gives the coil the other contact's designation", 0,
         [](CoilRig& r) {
             tableedit::DialogOk(r.h, r.coil, [] { g_strEditName = "-K2"; });
             return std::vector<Watch>{{r.contact, Open(), r.out}, {r.other, Follows(0), r.otherOut}};
         }},
        // The contact keeps the position the coil left it in, here open, whatever the switch does.
        {"the coil cut", 0,
         [](CoilRig& r) {
             tableedit::Delete(r.h, {r.coil});
             return std::vector<Watch>{{r.contact, Open(), r.out}};
         }},
        // The copied coil, not fed, is the last of the designation: it keeps both -K1 contacts
        // open, the first one although its coil is held on.
        {"a coil and its contact pasted", 1,
         [](CoilRig& r) {
             const int first = tableedit::Paste(r.h, {r.coil, r.contact});
             const int copy = r.h.view.m_nType[first] == 7000 ? first : first + 1;
             return std::vector<Watch>{{r.contact, Open()}, {copy, Open()}};
         }},
        {"the paste undone", 1,
         [](CoilRig& r) {
             tableedit::Paste(r.h, {r.coil, r.contact});
             r.h.Tick();
             EXPECT_EQ(r.h.view.m_nState[r.contact], 0);
             tableedit::Undo(r.h);
             tableedit::Undo(r.h);
             return std::vector<Watch>{{r.contact, Follows(1), r.out}};
         }},
    };
    for (const Case& c : cases) {
        for (bool coilFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.edit) + (coilFirst ? ", coil first" : ", contacts first"));
            CoilRig r(coilFirst);
            r.h.Simulate();
            for (int on : {1, 1, 0, 0, c.before, c.before}) {
                r.h.view.m_nState[r.sw] = on;
                r.h.Tick();
            }
            EXPECT_EQ(r.h.Letter(r.out), c.before == 1 ? '1' : '0');
            const std::vector<Watch> watched = c.make(r);
            std::vector<std::string> states(watched.size()), letters(watched.size());
            for (int on : kSwitch) {
                r.h.view.m_nState[r.sw] = on;
                r.h.Tick();
                for (size_t w = 0; w < watched.size(); ++w) {
                    states[w] += r.h.view.m_nState[watched[w].contact] == 1 ? '1' : '0';
                    if (watched[w].wire >= 0) letters[w] += r.h.Letter(watched[w].wire);
                }
            }
            for (size_t w = 0; w < watched.size(); ++w) {
                EXPECT_EQ(states[w], watched[w].states) << "contact " << watched[w].contact;
                if (watched[w].wire >= 0) {
                    EXPECT_EQ(letters[w], watched[w].states) << "wire " << watched[w].wire;
                }
            }
            EXPECT_EQ(r.h.view.m_bSimulating, 1);
            EXPECT_TRUE(r.h.Messages().empty());
        }
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_coils_coupling_edits_test
