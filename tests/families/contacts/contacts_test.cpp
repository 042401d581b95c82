// Contacts and manual controls: conduction per state and per path, the mouse operation of
// buttons, latching switches and selectors in ticks, the thermal relay's contacts, coupling by
// designation, and the redraw of the symbol from the current state.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../common/family_harness.h"
#include "editing/pointer.h"
#include "engine/dispatch.h"
#include "engine/simulation.h"
#include "platform/recording_dc.h"

namespace zvt_families_contacts_contacts_test {
namespace {

namespace {

struct Point {
    int sx, sy;  // symbol units from the device's origin
};

// Terminal points of the contact sets, in terminal order.
const std::vector<Point> kMakeOrBreak = {{0, 0}, {0, 60}};
const std::vector<Point> kNoNc = {{0, 0}, {45, 0}, {0, 60}, {45, 60}};
const std::vector<Point> kChangeover = {{15, 0}, {0, 60}, {30, 60}};
const std::vector<Point> kSelectorIIIII = {{30, 0}, {0, 60}, {30, 60}, {60, 60}};
const std::vector<Point> kCross = {{0, 0}, {30, 0}, {0, 60}, {30, 60}};

constexpr int kX = 60, kY = 40;

// A device at (kX, kY) with a short wire on every terminal (upper terminals upwards, lower
// ones downwards) and a supply L at the free end of terminal `fed`'s wire. Answers the
// device's slot; wires[k - 1] is terminal k's wire.
int BuildDevice(FamilyHarness& h, int type, const std::vector<Point>& points, int fed, std::vector<int>& wires) {
    const int device = h.Place(type, kX, kY);
    wires.clear();
    for (std::size_t k = 0; k < points.size(); ++k) {
        const int px = kX + points[k].sx / 5, py = kY + points[k].sy / 5;
        const int end = py + (points[k].sy == 0 ? -10 : 10);
        wires.push_back(h.Wire(px, py, px, end));
        if (static_cast<int>(k) + 1 == fed) h.Place(3000, px, end);
    }
    return device;
}

// The terminals (as digits) whose wire carries '1', the fed one left out.
std::string LitTerminals(FamilyHarness& h, const std::vector<int>& wires, int fed) {
    std::string lit;
    for (std::size_t k = 0; k < wires.size(); ++k)
        if (static_cast<int>(k) + 1 != fed && h.Letter(wires[k]) == '1') lit += static_cast<char>('1' + k);
    return lit;
}

struct ConductionCase {
    std::vector<int> types;
    const std::vector<Point>* points;
    int fed;
    // Terminals reached in states 0, 1, 2 and 3.
    const char* reached[4];
};

TEST(ContactConduction, EachStateClosesItsPathsOnly) {
    const std::vector<ConductionCase> cases = {
        {{7000, 8000, 8004, 8008, 8012, 8016}, &kMakeOrBreak, 1, {"", "2", "", ""}},
        {{7000, 8000, 8016}, &kMakeOrBreak, 2, {"", "1", "", ""}},
        {{7001, 8001, 8005, 8009, 8013, 8017}, &kMakeOrBreak, 1, {"2", "", "", ""}},
        {{7002, 8002, 8006, 8010, 8014, 8018}, &kNoNc, 1, {"3", "", "", ""}},
        {{7002, 8002, 8006, 8010, 8014, 8018}, &kNoNc, 2, {"", "4", "", ""}},
        {{7003, 8003, 8007, 8011, 8015, 8019}, &kChangeover, 1, {"2", "3", "", ""}},
        {{7003, 8019}, &kChangeover, 3, {"", "1", "", ""}},
        {{8020}, &kChangeover, 1, {"", "2", "3", ""}},
        {{8021}, &kSelectorIIIII, 1, {"2", "3", "4", ""}},
        {{8022}, &kCross, 1, {"4", "3", "", ""}},
        {{8022}, &kCross, 2, {"3", "4", "", ""}},
    };
    for (const ConductionCase& c : cases) {
        for (int type : c.types) {
            for (int state = 0; state < 4; ++state) {
                SCOPED_TRACE("type " + std::to_string(type) + " fed " + std::to_string(c.fed) + " state " +
                             std::to_string(state));
                FamilyHarness h;
                std::vector<int> wires;
                const int device = BuildDevice(h, type, *c.points, c.fed, wires);
                h.Simulate();
                h.view.m_nState[device] = state;
                h.Tick();
                EXPECT_EQ(LitTerminals(h, wires, c.fed), c.reached[state]);
                EXPECT_EQ(h.Term(device, c.fed), '1');
                EXPECT_TRUE(h.Messages().empty());
            }
        }
    }
}

TEST(ContactConduction, TwoLiveSidesOnlyMeetTheClashCheck) {
    struct Case {
        int second;  // supply on terminal 2
        const char* fault;
    };
    for (const Case& c : {Case{3000, nullptr}, Case{3001, kShortCircuit}, Case{3002, kEarthLeakage}}) {
        FamilyHarness h;
        std::vector<int> wires;
        const int device = BuildDevice(h, 7000, kMakeOrBreak, 1, wires);
        h.Place(c.second, kX, kY + 22);
        h.Simulate();
        h.view.m_nState[device] = 1;
        h.Tick();
        if (c.fault) {
            ASSERT_EQ(h.Messages().size(), 1u);
            EXPECT_EQ(h.Messages()[0], c.fault);
            EXPECT_EQ(h.view.m_bSimulating, 0);
        } else {
            EXPECT_TRUE(h.Messages().empty());
            EXPECT_EQ(h.Letter(wires[1]), '1');
        }
    }
}

// A terminal 3 or 4 that touched a wire in an earlier run and touches none now feeds nothing.
TEST(ContactConduction, ATerminalWithoutWireFeedsNothingInALaterRun) {
    FamilyHarness h;
    std::vector<int> wires;
    const int device = BuildDevice(h, 7003, kChangeover, 1, wires);
    const int other = h.Wire(100, 100, 110, 100);
    h.Simulate();
    h.Tick();
    ASSERT_NE(h.view.m_nNet3[device], 0);
    h.view.OnModeStop();
    // The wire of terminal 3 goes; the one left gets terminal 3's old net number.
    h.view.m_bDeleted[wires[2]] = 1;
    h.Simulate();
    h.view.m_nState[device] = 1;
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.Letter(other), '0');
    EXPECT_EQ(h.view.m_nNet3[device], kNoWire);
}

// ---- operation with the mouse, in ticks ---------------------------------------------------------------

class Operated : public ::testing::Test {
protected:
    // Supply, device of `type` named `name` and the wires of its terminals.
    int Build(int type, const char* name, const std::vector<Point>& points = kMakeOrBreak) {
        const int d = BuildDevice(h, type, points, 1, wires);
        h.view.m_strName[d] = name;
        return d;
    }
    void Press(int slot, DeviceEvent e = DeviceEvent::Press) {
        OperateDevicesAt(h.view, e, h.view.m_nX[slot] - 5, h.view.m_nY[slot] + 5);
    }
    void ReleaseElsewhere() { OperateDevicesAt(h.view, DeviceEvent::Release, 500, 500); }
    char Out() { return h.Letter(wires[1]); }

    FamilyHarness h;
    std::vector<int> wires;
};

TEST_F(Operated, PushButtonLightsItsCircuitWhileHeld) {
    const int b = Build(8000, "-S1");
    h.Simulate();
    h.Tick();
    EXPECT_EQ(Out(), '0');
    Press(b);
    h.Tick();
    EXPECT_EQ(Out(), '1');
    h.Tick();
    EXPECT_EQ(Out(), '1');
    // Let go away from the button: released all the same.
    ReleaseElsewhere();
    EXPECT_EQ(h.view.m_nState[b], 0);
    h.Tick();
    EXPECT_EQ(Out(), '0');
}

TEST_F(Operated, AClickBetweenTwoTicksHoldsForOneTick) {
    const int b = Build(8012, "-S1");  // a limit switch is held the same way
    h.Simulate();
    h.Tick();
    Press(b);
    ReleaseElsewhere();
    h.Tick();
    EXPECT_EQ(Out(), '1');
    EXPECT_EQ(h.view.m_nPrevState[b], 1);
    h.Tick();
    EXPECT_EQ(Out(), '0');
    EXPECT_EQ(h.view.m_nState[b], 0);
    EXPECT_EQ(h.view.m_nPrevState[b], 0);
}

TEST_F(Operated, ControlSwitchLatchesAcrossClicks) {
    const int s = Build(8008, "-S1");
    h.Simulate();
    Press(s);
    ReleaseElsewhere();  // the release does not touch a latching switch
    h.Tick();
    h.Tick();
    EXPECT_EQ(Out(), '1');
    // Two clicks between two ticks leave it as it was, and nothing is redrawn.
    Press(s);
    Press(s);
    RecordingDC rec;
    h.view.OnTimer(1);
    h.Paint(rec);
    EXPECT_EQ(Out(), '1');
    Press(s);
    h.Tick();
    EXPECT_EQ(Out(), '0');
    EXPECT_EQ(h.view.m_nState[s], 0);
}

TEST_F(Operated, SelectorsStepThroughTheirPositions) {
    // I-0-II: left toggles 0 and I, right toggles 0 and II; from the other side back to 0.
    int s = Build(8020, "-S1", kChangeover);
    h.Simulate();
    const std::vector<std::pair<DeviceEvent, int>> steps = {
        {DeviceEvent::Press, 1},      {DeviceEvent::Press, 0},      {DeviceEvent::RightPress, 2},
        {DeviceEvent::Press, 0},      {DeviceEvent::Press, 1},      {DeviceEvent::RightPress, 0}};
    for (const auto& [event, position] : steps) {
        Press(s, event);
        h.Tick();
        EXPECT_EQ(h.view.m_nState[s], position);
        EXPECT_EQ(h.Letter(wires[1]), position == 1 ? '1' : '0');
        EXPECT_EQ(h.Letter(wires[2]), position == 2 ? '1' : '0');
    }
    // I-II-III: each click moves the closed contact on, three bring it back.
    h.view.OnModeStop();
    h.view.ClearSlotTable();
    s = Build(8021, "-S2", kSelectorIIIII);
    h.Simulate();
    for (const char* lit : {"3", "4", "2", "3"}) {
        Press(s);
        h.Tick();
        EXPECT_EQ(LitTerminals(h, wires, 1), lit);
    }
}

TEST_F(Operated, ThermalContactsFollowTheirRelay) {
    const int nc = Build(8017, "-F1");
    const std::vector<int> ncWires = wires;
    const int no = h.Place(8016, 100, 40);
    h.view.m_strName[no] = "-F1";
    const int relay = h.Place(6007, 200, 100);
    h.view.m_strName[relay] = "-F1";
    const int stranger = h.Place(8016, 150, 40);
    h.view.m_strName[stranger] = "-F2";
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(ncWires[1]), '1');
    OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[relay] + 1, h.view.m_nY[relay] + 5);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[relay], 1);
    EXPECT_EQ(h.view.m_nState[nc], 1);
    EXPECT_EQ(h.view.m_nState[no], 1);
    EXPECT_EQ(h.view.m_nState[stranger], 0);
    EXPECT_EQ(h.Letter(ncWires[1]), '0');
    OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[relay] + 1, h.view.m_nY[relay] + 5);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[nc], 0);
    EXPECT_EQ(h.Letter(ncWires[1]), '1');
}

TEST_F(Operated, NamesakesFollowAndUnnamedDevicesCoupleNothing) {
    const int button = Build(8000, "-S1");
    const int panel = h.Place(8023, 150, 100);
    h.view.m_strName[panel] = "-S1";
    const int unnamedA = h.Place(8000, 200, 40);
    const int unnamedB = h.Place(8008, 250, 40);
    h.view.m_strName[unnamedA] = "";
    h.view.m_strName[unnamedB] = "";
    h.Simulate();
    OperateDevicesAt(h.view, DeviceEvent::Press, 150, 100);  // the panel button
    h.Tick();
    EXPECT_EQ(h.view.m_nState[button], 1);
    EXPECT_EQ(h.view.m_nPrevState[panel], 1);
    EXPECT_EQ(Out(), '1');
    ReleaseElsewhere();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[button], 0);
    EXPECT_EQ(Out(), '0');
    Press(unnamedA);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[unnamedA], 1);
    EXPECT_EQ(h.view.m_nState[unnamedB], 0);
    EXPECT_EQ(h.view.m_nState[button], 0);
}

// ---- drawing ----------------------------------------------------------------------------------------

bool DrewInColour(const RecordingDC& rec, const std::string& geometry, const char* colour) {
    for (const auto& r : rec.Records())
        if (r.geometry == geometry && r.state.find(std::string(",") + colour) != std::string::npos) return true;
    return false;
}

// The drawing state of the first primitive with this geometry ("" when none).
std::string StateOf(const RecordingDC& rec, const std::string& geometry) {
    for (const auto& r : rec.Records())
        if (r.geometry == geometry) return r.state;
    return "";
}

// A change of state redraws the picture of the new state: the actuated NC contact loses its
// hook and keeps its blade red; the pressed panel button becomes a disc of its colour with a
// red rim, and goes back to a ring around the disc.
TEST(ContactDrawing, AChangeOfStateRedrawsItsPicture) {
    FamilyHarness h(5.0);  // scale 1: symbol units are pixels
    const int nc = h.Place(7001, 20, 20);
    const int panel = h.Place(8023, 60, 20);
    h.view.m_strText3[panel] = "2";  // yellow
    h.Simulate();
    h.Tick();
    h.view.m_nState[nc] = 1;
    h.view.m_nState[panel] = 1;
    RecordingDC pressed;
    h.view.OnTimer(1);
    h.Paint(pressed);
    EXPECT_TRUE(DrewInColour(pressed, "line 100 118 118 118", "FFFFFF"));
    EXPECT_TRUE(DrewInColour(pressed, "line 115 115 100 145", "0000FF"));
    EXPECT_NE(StateOf(pressed, "ellipse 280 80 320 120").find("0000FF brush=solid,00FFFF"), std::string::npos);
    h.view.m_nState[panel] = 0;
    RecordingDC released;
    h.view.OnTimer(1);
    h.Paint(released);
    EXPECT_NE(StateOf(released, "ellipse 280 80 320 120").find("808080 brush=solid,FFFFFF"), std::string::npos);
    EXPECT_NE(StateOf(released, "ellipse 285 85 315 115").find("808080 brush=solid,00FFFF"), std::string::npos);
    // An unchanged state draws no part of the symbols.
    RecordingDC unchanged;
    h.view.OnTimer(1);
    h.Paint(unchanged);
    EXPECT_EQ(StateOf(unchanged, "ellipse 280 80 320 120"), "");
    EXPECT_EQ(StateOf(unchanged, "line 115 115 100 145"), "");
}

// A position reached outside the click cycle (here I-II-III from III straight to I, as a
// namesake sets it) erases every other blade.
TEST(ContactDrawing, AJumpOverPositionsLeavesOneBlade) {
    FamilyHarness h(5.0);
    const int s = h.Place(8021, 20, 20);
    h.Simulate();
    h.view.m_nState[s] = 2;
    h.Tick();
    h.view.m_nState[s] = 0;
    RecordingDC rec;
    h.view.OnTimer(1);
    h.Paint(rec);
    // Blade III (57,45)-(30,15) and blade II (30,45)-(30,15) white, blade I red; scale 1.
    EXPECT_TRUE(DrewInColour(rec, "line 157 145 130 115", "FFFFFF"));
    EXPECT_TRUE(DrewInColour(rec, "line 130 145 130 115", "FFFFFF"));
    EXPECT_TRUE(DrewInColour(rec, "line 103 145 130 115", "0000FF"));
}

// Every code of the folder draws in edit mode and as the preview, with the preview's texts.
TEST(ContactDrawing, EditModeAndPreviewDrawTheRestPicture) {
    for (int type = 8000; type <= 8023; ++type) {
        for (int t : {type, type - 1000}) {
            if (t > 7003 && t < 8000) continue;
            SCOPED_TRACE(t);
            FamilyHarness h;
            const int slot = h.Place(t, 20, 20);
            h.view.m_nState[slot] = 1;  // edit mode ignores the state
            RecordingDC placed;
            h.Paint(placed);
            EXPECT_GE(placed.Lines().size(), 3u);
            RecordingDC preview;
            g_nCurrentTool = t;
            h.view.m_nCur = h.view.m_nCount;
            h.view.m_bDrawPlaced = 0;
            const FamilyFn fn = Families().ForSlot(t, 0);
            ASSERT_NE(fn, nullptr);
            fn(h.view, preview, 3.0, 60, 60);
            g_nCurrentTool = 0;
            const std::string ghost = t < 8000 ? "-K" : t >= 8016 && t <= 8019 ? "-F" : "-S";
            bool named = false;
            for (const std::string& l : preview.Lines()) named = named || l.find(ghost + "\"") != std::string::npos;
            EXPECT_TRUE(named);
        }
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_contacts_contacts_test
