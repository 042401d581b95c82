// Edits between two ticks of a running schematic that change which controller a soft
// starter's power section takes its run state from: a power section renamed away or to the
// controller's designation, the controller cut, a controller and a power section pasted and
// the paste undone. From the next tick on, the power sections follow the schematic as edited,
// with the controller before and after them in slot order, its switch held and pulsed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../common/table_edits.h"
#include "model/globals.h"
#include "rig.h"

namespace zvt_families_starters_controller_edits_test {
namespace {

namespace {

using startertest::Fed;
using startertest::WiresDown;

// A controlled soft starter -G with no ramps, its IN fed from L through switch -S; the power
// sections -G and -G2 on the three phases, each with three load wires. The controller comes
// first in slot order or last.
struct StarterRig {
    explicit StarterRig(bool controllerFirst) {
        if (controllerFirst) AddController();
        section = Fed(h, 1053, "123", 60, 100, "-G");
        load = WiresDown(h, section, {4, 5, 6}, 16).front();
        other = Fed(h, 1053, "123", 120, 100, "-G2");
        otherLoad = WiresDown(h, other, {4, 5, 6}, 16).front();
        if (!controllerFirst) AddController();
    }
    void AddController() {
        sw = coiltest::Switched(h, '1', 20, 100, "-S");
        unit = Fed(h, 1062, " 1N", 20, 100, "-G");
        h.view.m_strContent[unit] = "000/030/000/400";
    }

    FamilyHarness h;
    int sw = -1, unit = -1, section = -1, load = -1, other = -1, otherLoad = -1;
};

// The switch after the edit, tick by tick: held on, released, pulsed, held again; before the
// edit it is held on.
const std::vector<int> kSwitch = {1, 1, 0, 0, 1, 0, 0, 1, 1, 0};

// The run states of a power section whose controller follows kSwitch: with no ramps the
// controller runs in the tick its IN is fed and stops in the first tick without; a power
// section ahead of it in slot order ends a tick with the state it had before that tick's last
// pass, one tick later.
std::string Follows(bool late) {
    std::string s;
    for (size_t t = 0; t < kSwitch.size(); ++t) s += (late ? (t == 0 ? 1 : kSwitch[t - 1]) : kSwitch[t]) == 1 ? '1' : '0';
    return s;
}
std::string Stopped() { return std::string(kSwitch.size(), '0'); }

TEST(ControllerEdits, PowerSectionsFollowTheEditedSchematicFromTheNextTick) {
    struct Watch {
        int section;
        std::string states;  // after each tick
        int load = -1;       // its first load wire, when it carries L1 exactly while it runs
    };
    struct Case {
        const char* edit;
        // Makes the edit; answers what to watch. `late`: the controller comes last.
        std::function<std::vector<Watch>(StarterRig&, bool late)> make;
    };
    const std::vector<Case> cases = {
        {"the power section renamed away",
         [](StarterRig& r, bool) {
             tableedit::Rename(r.h, r.section, "-G9");
             return std::vector<Watch>{{r.section, Stopped(), r.load}, {r.other, Stopped(), r.otherLoad}};
         }},
        {"a dialog's OK gives the other power section the controller's designation",
         [](StarterRig& r, bool late) {
             tableedit::DialogOk(r.h, r.other, [] { g_strEditName = "-G"; });
             return std::vector<Watch>{{r.section, Follows(late)}, {r.other, Follows(late)}};
         }},
        {"the controller cut",
         [](StarterRig& r, bool) {
             tableedit::Delete(r.h, {r.unit});
             return std::vector<Watch>{{r.section, Stopped(), r.load}};
         }},
        // The copied controller, not fed, is the last of the designation: it stops both power
        // sections -G, the first one although its controller runs.
        {"a controller and a power section pasted",
         [](StarterRig& r, bool) {
             const int first = tableedit::Paste(r.h, {r.unit, r.section});
             const int copy = r.h.view.m_nType[first] == 1053 ? first : first + 1;
             return std::vector<Watch>{{r.section, Stopped(), r.load}, {copy, Stopped()}};
         }},
        {"the paste undone",
         [](StarterRig& r, bool late) {
             tableedit::Paste(r.h, {r.unit, r.section});
             r.h.Tick();
             EXPECT_EQ(r.h.view.m_nState[r.section], 0);
             tableedit::Undo(r.h);
             tableedit::Undo(r.h);
             return std::vector<Watch>{{r.section, Follows(late)}};
         }},
    };
    for (const Case& c : cases) {
        for (bool late : {false, true}) {
            SCOPED_TRACE(std::string(c.edit) + (late ? ", controller last" : ", controller first"));
            StarterRig r(!late);
            r.h.Simulate();
            r.h.view.m_nState[r.sw] = 1;
            for (int t = 0; t < 3; ++t) r.h.Tick();
            EXPECT_EQ(r.h.view.m_nState[r.section], 1);
            EXPECT_EQ(r.h.Letter(r.load), '1');
            const std::vector<Watch> watched = c.make(r, late);
            std::vector<std::string> states(watched.size()), letters(watched.size());
            for (int on : kSwitch) {
                r.h.view.m_nState[r.sw] = on;
                r.h.Tick();
                for (size_t w = 0; w < watched.size(); ++w) {
                    states[w] += r.h.view.m_nState[watched[w].section] == 1 ? '1' : '0';
                    if (watched[w].load >= 0) letters[w] += r.h.Letter(watched[w].load) == '1' ? '1' : '0';
                }
            }
            for (size_t w = 0; w < watched.size(); ++w) {
                EXPECT_EQ(states[w], watched[w].states) << "power section " << watched[w].section;
                if (watched[w].load >= 0) {
                    EXPECT_EQ(letters[w], watched[w].states) << "load wire " << watched[w].load;
                }
            }
            EXPECT_EQ(r.h.view.m_bSimulating, 1);
            EXPECT_TRUE(r.h.Messages().empty());
        }
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_starters_controller_edits_test
