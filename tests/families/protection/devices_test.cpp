// Protective devices: their command lists, conduction pole by pole by state, the click and
// what it gives to namesakes, and the redraw on a change of state only.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "../common/family_harness.h"
#include "editing/pointer.h"
#include "families/protection/device.h"
#include "platform/recording_dc.h"

namespace zvt_families_protection_devices_test {
namespace {

namespace {

using protection::CommandList;
using protection::MemberOf;

// Checks the protective devices on three levels: the command lists of their definitions, their
// behaviour in a simulated drawing, and the shapes they paint. The list tests pin exact lines or
// list sizes. The simulation tests place a device between a supply and wires, call Simulate, click
// with OperateDevicesAt and read the wire letters after the next Tick, while the state itself is
// checked right after the click. The redraw tests take their expected counts from the same
// definitions, so a change to a list moves their expectations with it.
std::vector<std::string> Texts(const CommandList& l) { return {l.Lines().begin(), l.Lines().end()}; }

// The commands of a list that draw a shape (all but texts).
int ShapeCount(const CommandList& l) {
    // Each comparison adds 1 or 0, so the result is the number of lines that do not start with
    // TEXT. It can be compared with SymbolShapes only while every such command paints exactly one
    // record.
    int n = 0;
    for (std::string_view line : l.Lines()) n += line.rfind("TEXT", 0) != 0;
    return n;
}

// An unknown type records a failure and yields an empty definition, so the calling test goes on
// instead of dereferencing null. That definition is static because the returned reference must
// outlive the call.
const protection::DeviceDef& Member(int type) {
    const protection::DeviceDef* d = MemberOf(type);
    EXPECT_NE(d, nullptr) << type;
    static const protection::DeviceDef none{};
    return d ? *d : none;
}

// ---- the tables ---------------------------------------------------------------------------------

TEST(ProtectionLists, BreakerThreePolesAndNeutral) {
    // List coordinates are five to the model unit: poles stand 30 apart here and 6 units apart in
    // the drawing, and the lower lead ends at 60, which is the 12 units given as lowerY for this
    // type. The fourth pole, at x 90, has a blade but no POLI handle.
    const auto& d = Member(6004);
    EXPECT_EQ(Texts(d.edit),
              (std::vector<std::string>{
                  "LINE,+000,+000,+000,+015", "LINE,+000,+045,+000,+060", "LINE,-015,+015,+000,+045",
                  "POLI,-020,+024,-012,+020,-008,+028,-016,+032", "LINE,+030,+000,+030,+015",
                  "LINE,+030,+045,+030,+060", "LINE,+015,+015,+030,+045", "POLI,+010,+024,+018,+020,+022,+028,+014,+032",
                  "LINE,+060,+000,+060,+015", "LINE,+060,+045,+060,+060", "LINE,+045,+015,+060,+045",
                  "POLI,+040,+024,+048,+020,+052,+028,+044,+032", "LINE,+090,+000,+090,+015", "LINE,+090,+045,+090,+060",
                  "LINE,+075,+015,+090,+045", "LINE,-007,+030,+003,+030", "LINE,+018,+030,+028,+030",
                  "LINE,+048,+030,+058,+030", "LINE,+073,+030,+083,+030"}));
    // The closed blades, handles and link dashes are the open ones shifted: a blade's top goes
    // from -15 to -5, the first dash from -7..3 to 3..13. Each blade also gains a short line from
    // its shifted top back to the lead, such as -5 to 0 at y 15.
    EXPECT_EQ(Texts(d.closed),
              (std::vector<std::string>{
                  "LINE,-005,+015,+000,+045", "LINE,+025,+015,+030,+045", "LINE,+055,+015,+060,+045",
                  "LINE,+085,+015,+090,+045", "LINE,-005,+015,+000,+015", "LINE,+025,+015,+030,+015",
                  "LINE,+055,+015,+060,+015", "LINE,+085,+015,+090,+015", "LINE,+003,+030,+013,+030",
                  "LINE,+028,+030,+038,+030", "LINE,+058,+030,+068,+030", "LINE,+083,+030,+093,+030",
                  "POLI,-010,+024,-002,+020,+002,+028,-006,+032", "POLI,+020,+024,+028,+020,+032,+028,+024,+032",
                  "POLI,+050,+024,+058,+020,+062,+028,+054,+032"}));
    // The one-pole member: lead, lead, blade, handle; the closed blade, its jog and handle.
    EXPECT_EQ(Texts(Member(6000).fixed), (std::vector<std::string>{"LINE,+000,+000,+000,+015", "LINE,+000,+045,+000,+060"}));
    EXPECT_EQ(Texts(Member(6000).closed),
              (std::vector<std::string>{"LINE,-005,+015,+000,+045", "LINE,-005,+015,+000,+015",
                                        "POLI,-010,+024,-002,+020,+002,+028,-006,+032"}));
}

TEST(ProtectionLists, ResidualCurrentBreaker) {
    const auto& d = Member(6005);
    const std::vector<std::string> edit = {
        "LINE,+000,+000,+000,+015", "LINE,+000,+045,+000,+090", "LINE,-015,+015,+000,+045",
        "LINE,+030,+000,+030,+015", "LINE,+030,+045,+030,+090", "LINE,+015,+015,+030,+045",
        "LINE,+000,+060,+030,+060", "LINE,+000,+075,+030,+075", "ARCO,-008,+060,+008,+075,+000,+060,+000,+075",
        "ARCO,+022,+060,+038,+075,+030,+075,+030,+060", "LINE,-050,+020,-050,+040", "LINE,-050,+030,-040,+030",
        "LINE,-040,+020,-040,+040", "LINE,-030,+020,-030,+040", "LINE,-020,+020,-020,+040",
        "LINE,-040,+040,-020,+040", "LINE,-040,+030,-020,+030", "LINE,-040,+020,-020,+020", "PUNT,-020,+040",
        "LINE,-020,+030,-010,+030", "LINE,+010,+030,+020,+030", "LINE,-030,+040,-030,+050",
        "LINE,-030,+062,-030,+067", "LINE,-030,+067,-025,+067", "LINE,-015,+067,-007,+067"};
    EXPECT_EQ(Texts(d.edit), edit);
    std::vector<std::string> fixed = edit;
    // The higher index goes first; erasing index 2 before it would move the second blade from 5 to
    // 4.
    fixed.erase(fixed.begin() + 5);  // the open blades
    fixed.erase(fixed.begin() + 2);
    EXPECT_EQ(Texts(d.fixed), fixed);
    // The open list holds more than the two blades taken out of the edit list: its two link
    // dashes, at -7..3 and 14..24, do not occur there. Closing moves both by 10, to 3..13 and
    // 24..34.
    EXPECT_EQ(Texts(d.open), (std::vector<std::string>{"LINE,-015,+015,+000,+045", "LINE,+015,+015,+030,+045",
                                                        "LINE,-007,+030,+003,+030", "LINE,+014,+030,+024,+030"}));
    EXPECT_EQ(Texts(d.closed), (std::vector<std::string>{"LINE,-005,+015,+000,+045", "LINE,+025,+015,+030,+045",
                                                          "LINE,-005,+015,+000,+015", "LINE,+025,+015,+030,+015",
                                                          "LINE,+003,+030,+013,+030", "LINE,+024,+030,+034,+030"}));
    // The four-pole member keeps the open link in its fixed lines.
    EXPECT_EQ(Member(6006).edit.Size(), 34u);
    // Four entries fewer than the edit list, the same as the number of poles.
    EXPECT_EQ(Member(6006).fixed.Size(), 30u);
    EXPECT_EQ(Texts(Member(6006).fixed)[25], "LINE,+073,+030,+083,+030");
}

TEST(ProtectionLists, MotorBreakerOnePole) {
    // The lower lead ends at 105 here, which is 21 model units, the lowerY used for the motor
    // breakers in the conduction table.
    const auto& d = Member(6010);
    const std::vector<std::string> edit = {
        "LINE,-015,+015,+000,+045", "LINE,+000,+000,+000,+015", "LINE,+000,+045,+000,+060",
        "LINE,+000,+090,+000,+105", "LINE,+000,+060,+000,+064", "LINE,+000,+064,+007,+064",
        "LINE,+007,+064,+007,+071", "LINE,+007,+071,+000,+071", "LINE,+000,+071,+000,+075",
        "TEXT,-000,+075,I>    ,0", "LINE,-015,+060,+015,+060", "LINE,-015,+075,+015,+075",
        "LINE,-015,+090,+015,+090", "LINE,-015,+060,-015,+090", "LINE,+015,+060,+015,+090",
        "LINE,-050,+020,-050,+040", "LINE,-050,+030,-040,+030", "LINE,-040,+020,-040,+040",
        "LINE,-030,+020,-030,+040", "LINE,-020,+020,-020,+040", "LINE,-040,+040,-020,+040",
        "LINE,-040,+030,-020,+030", "LINE,-040,+020,-020,+020", "PUNT,-020,+040", "LINE,-020,+030,-010,+030",
        "LINE,-030,+040,-030,+045", "LINE,-030,+050,-030,+057", "LINE,-030,+062,-030,+072",
        "LINE,-030,+067,-025,+067", "LINE,-020,+067,-015,+067", "LINE,-030,+077,-030,+082",
        "LINE,-030,+082,-025,+082", "LINE,-020,+082,-015,+082"};
    EXPECT_EQ(Texts(d.edit), edit);
    // This member lists its single blade first, so the fixed lines are simply everything after it;
    // in 6005 the blades sit at 2 and 5 instead.
    EXPECT_EQ(Texts(d.fixed), std::vector<std::string>(edit.begin() + 1, edit.end()));
    EXPECT_EQ(Texts(d.closed), (std::vector<std::string>{"LINE,-005,+015,+000,+045", "LINE,-005,+015,+000,+015"}));
    // The neutral pole of the three-pole member has no trip element: three marks only; the
    // second pole of the two-pole member keeps its mark's own x field.
    int marks = 0;
    for (const std::string& l : Texts(Member(6012).edit)) marks += l.rfind("TEXT", 0) == 0;
    EXPECT_EQ(marks, 3);
    EXPECT_EQ(Texts(Member(6008).fixed)[17], "TEXT,0030,+075,I>    ,0");
}

TEST(ProtectionLists, SizesOfTheOtherMembers) {
    struct Sizes {
        int type;
        size_t edit, open, closed;
    };
    // In 5005 to 5009 the open list is as long as the edit list, whereas 6001 has 5 open lines
    // against 9. The zeros of 6007, 6013 and 6014 mean that they have no lines that differ between
    // the two states.
    for (const Sizes& s : {Sizes{5005, 8, 8, 5}, Sizes{5006, 11, 11, 8}, Sizes{5007, 16, 16, 10},
                           Sizes{5008, 24, 24, 15}, Sizes{5009, 27, 27, 18}, Sizes{6001, 9, 5, 7},
                           Sizes{6002, 10, 6, 8}, Sizes{6003, 15, 9, 12}, Sizes{6007, 19, 0, 0},
                           Sizes{6013, 26, 0, 0}, Sizes{6014, 48, 0, 0}}) {
        const auto& d = Member(s.type);
        EXPECT_EQ(d.edit.Size(), s.edit) << s.type;
        EXPECT_EQ(d.open.Size(), s.open) << s.type;
        EXPECT_EQ(d.closed.Size(), s.closed) << s.type;
    }
    // Index 15 is the last of 16 entries, and index 47 below the last of 48, so these also pin the
    // order at the end of each list.
    EXPECT_EQ(Texts(Member(5007).open)[15], "PUNT,+035,+040");
    EXPECT_EQ(Texts(Member(6014).edit)[47], "LINE,+105,+065,+105,+075");
    // This outline ends on its starting point, (85, 30), unlike the breaker handles, which stop at
    // their fourth corner.
    EXPECT_EQ(Texts(Member(6014).edit)[12], "POLI,+085,+030,+095,+030,+090,+040,+085,+030");
}

TEST(ProtectionLists, SecondFunctionTextStartsByLength) {
    // The start moves 7 further left per letter: two letters give -49 and four give -63. Seven
    // letters are cut to five, which gives -70, and the line then ends in ",0". An empty text also
    // starts at -70.
    for (auto [text, line] : {std::pair{"", "TEXT,-070,+037,"}, {"ab", "TEXT,-049,+037,ab"},
                              {"abcd", "TEXT,-063,+037,abcd"}, {"abcdefg", "TEXT,-070,+037,abcde,0"}}) {
        fam::CommandLine l;
        protection::SecondFunctionCommand(l, text);
        EXPECT_EQ(l.View(), line);
    }
}

// ---- conduction -----------------------------------------------------------------------------------

struct PoleCase {
    int type;
    int supply;       // feeds the top terminals, one column of 6 units per pole
    // The lower lead's end in the lists divided by 5: 60, 90 and 105 give 12, 18 and 21.
    int lowerY;       // model units from the device to its lower terminals
    // Its length also sets how many poles get wires, so a one-letter row checks the first pole
    // only, even under a supply with more terminals.
    std::string fed;  // what the lower wires carry while the device conducts
    // The click still flips m_nState for such a device; only the conduction does not follow.
    bool always;      // conducts whatever its state
    bool never;       // never conducts
};

class ProtectionPoles : public ::testing::TestWithParam<PoleCase> {};

// Open at the start, closed by a click, open by the next; every pole alike.
TEST_P(ProtectionPoles, ConductByStateAndClick) {
    const PoleCase& c = GetParam();
    FamilyHarness h;
    h.Place(c.supply, 30, 20);
    std::vector<int> below;
    // Wires above end at y 40, where the device is placed, and wires below start at its lower
    // terminals. With lowerY 21 the lower wire runs from 61 to 90, and the gap between is bridged
    // by the device alone.
    for (size_t k = 0; k < c.fed.size(); ++k) {
        const int x = 30 + 6 * static_cast<int>(k);
        h.Wire(x, 20, x, 40);
        below.push_back(h.Wire(x, 40 + c.lowerY, x, 90));
    }
    const int dev = h.Place(c.type, 30, 40);
    const std::string none(c.fed.size(), '0');
    // Reads the wires afresh at each call, so the same lambda serves after every tick.
    auto letters = [&] {
        std::string s;
        for (int w : below) s += h.Letter(w);
        return s;
    };
    h.Simulate();
    h.Tick();
    EXPECT_EQ(letters(), c.always ? c.fed : none);
    // One unit right of the origin and five below it, which hits the device. The state changes at
    // once, but the letters are compared only after the following Tick.
    OperateDevicesAt(h.view, DeviceEvent::Press, 31, 45);
    EXPECT_EQ(h.view.m_nState[dev], 1);
    h.Tick();
    EXPECT_EQ(letters(), c.never ? none : c.fed);
    OperateDevicesAt(h.view, DeviceEvent::Press, 31, 45);
    EXPECT_EQ(h.view.m_nState[dev], 0);
    h.Tick();
    EXPECT_EQ(letters(), c.always ? c.fed : none);
    EXPECT_TRUE(h.Messages().empty());
}

// Each type may appear once only, because the number becomes the test's name and GoogleTest needs
// unique names within a suite. 6007 conducts in both states; 6013 and 6014 in neither.
INSTANTIATE_TEST_SUITE_P(
    All, ProtectionPoles,
    ::testing::Values(PoleCase{5005, 3000, 12, "1", false, false}, PoleCase{5006, 3003, 12, "1N", false, false}, PoleCase{5007, 3003, 12, "1N", false, false},
                      PoleCase{5008, 3004, 12, "123", false, false}, PoleCase{5009, 3006, 12, "123N", false, false},
                      PoleCase{6000, 3000, 12, "1", false, false}, PoleCase{6001, 3003, 12, "1N", false, false}, PoleCase{6002, 3003, 12, "1N", false, false},
                      PoleCase{6003, 3004, 12, "123", false, false}, PoleCase{6004, 3006, 12, "123N", false, false},
                      PoleCase{6005, 3003, 18, "1N", false, false}, PoleCase{6006, 3006, 18, "123N", false, false},
                      PoleCase{6007, 3004, 12, "123", true, false}, PoleCase{6010, 3000, 21, "1", false, false},
                      PoleCase{6008, 3003, 21, "1N", false, false}, PoleCase{6011, 3003, 21, "1N", false, false},
                      PoleCase{6009, 3004, 21, "123", false, false}, PoleCase{6012, 3006, 21, "123N", false, false},
                      PoleCase{6013, 3003, 18, "1", false, true}, PoleCase{6014, 3006, 18, "1", false, true}),
    [](const auto& info) { return std::to_string(info.param.type); });

TEST(ProtectionTest, ClosedPoleFeedsUpwardsAndChecksClashes) {
    // Neutral from below reaches the wire above a closed breaker.
    {
        FamilyHarness h;
        const int above = h.Wire(30, 20, 30, 40);
        const int b = h.Place(6000, 30, 40);
        h.Wire(30, 52, 30, 70);
        h.Place(3001, 30, 70);
        h.Simulate();
        // Set directly, without a click, so this case does not depend on how a press finds its
        // device.
        h.view.m_nState[b] = 1;
        h.Tick();
        EXPECT_EQ(h.Letter(above), 'N');
    }
    // L1 above, L2 below: a short circuit through a closed motor-protection breaker only;
    // a limiter between a phase and protective earth never stops the run.
    for (int state : {0, 1}) {
        FamilyHarness h;
        h.Place(3000, 30, 20);
        h.Wire(30, 20, 30, 40);
        const int b = h.Place(6010, 30, 40);
        // 61 is the device's y of 40 plus its lowerY of 21; a wire starting elsewhere would not
        // meet the lower terminal.
        h.Wire(30, 61, 30, 70);
        h.Place(3004, 24, 70);  // its L2 terminal at (30, 70)
        h.Simulate();
        h.view.m_nState[b] = state;
        h.Tick();
        // The state doubles as the expected count: no message while open, exactly one when closed.
        EXPECT_EQ(h.Messages().size(), static_cast<size_t>(state)) << state;
    }
}

// A terminal whose wire went away between two runs starts the next run touching nothing: its
// net record from the first run must not feed the net that now has that number.
TEST(ProtectionTest, RecordsOfAnEarlierRunFeedNothing) {
    FamilyHarness h;
    h.Place(3004, 30, 20);
    for (int k = 0; k < 3; ++k) h.Wire(30 + 6 * k, 20, 30 + 6 * k, 40);
    const int b = h.Place(6003, 30, 40);
    std::vector<int> out;
    for (int k = 0; k < 3; ++k) out.push_back(h.Wire(30 + 6 * k, 52, 30 + 6 * k, 90));
    // Ends at no terminal, so it can carry a letter only if a leftover record feeds its net.
    const int stranger = h.Wire(200, 200, 210, 200);
    h.Simulate();
    h.view.m_nState[b] = 1;
    h.Tick();
    // Shows that the first run really fed all three poles; without that, the second run would have
    // no earlier records to go wrong with.
    ASSERT_EQ(std::string({h.Letter(out[0]), h.Letter(out[1]), h.Letter(out[2])}), "123");
    h.view.OnModeStop();

    // The wire is only flagged, not taken out of the arrays, so the indices in out and stranger
    // stay valid. Its pole now has a free lower terminal, while poles 2 and 3 must still carry
    // their letters.
    h.view.m_bDeleted[out[0]] = 1;
    h.Simulate();
    h.view.m_nState[b] = 1;
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.Letter(out[1]), '2');
    EXPECT_EQ(h.Letter(out[2]), '3');
    EXPECT_EQ(h.Letter(stranger), '0');
    EXPECT_TRUE(h.Messages().empty());
}

// ---- the click ------------------------------------------------------------------------------------

TEST(ProtectionClick, BreakersShareTheirStateWithEveryNamesake) {
    FamilyHarness h;
    const int breaker = h.Place(6000, 30, 40);
    // The namesakes come from several families and have no name set here; they follow the click
    // through the default name they share. The motor breaker below differs by its own default,
    // "-Q", and must stay at 0.
    const std::vector<int> namesakes = {h.Place(5000, 60, 40), h.Place(5005, 90, 40), h.Place(6005, 130, 40),
                                        h.Place(6007, 170, 40), h.Place(6013, 210, 40), h.Place(8016, 250, 40)};
    const int motor = h.Place(6010, 30, 100);  // "-Q"
    const int removed = h.Place(6003, 60, 100);
    // The flag does not take a device out of the name match: its state is expected to follow both
    // clicks as well.
    h.view.m_bDeleted[removed] = 1;
    h.Simulate();
    // Two clicks on the same spot, the first switching to 1 and the second back to 0, so namesakes
    // must follow in both directions.
    for (int expected : {1, 0}) {
        OperateDevicesAt(h.view, DeviceEvent::Press, 31, 45);
        EXPECT_EQ(h.view.m_nState[breaker], expected);
        for (int n : namesakes) EXPECT_EQ(h.view.m_nState[n], expected) << "type " << h.view.m_nType[n];
        EXPECT_EQ(h.view.m_nState[removed], expected);
        EXPECT_EQ(h.view.m_nState[motor], 0);
    }
}

TEST(ProtectionClick, UnnamedDeviceSwitchesOnlyItself) {
    FamilyHarness h;
    const int a = h.Place(6009, 30, 40);
    const int b = h.Place(6009, 80, 40);
    const int lamp = h.Place(6013, 130, 40);
    // Three devices now share an empty name. An empty name must match nothing, or one click on a
    // would switch b and the third device too.
    for (int i : {a, b, lamp}) h.view.m_strName[i].clear();
    h.Simulate();
    OperateDevicesAt(h.view, DeviceEvent::Press, 31, 45);
    EXPECT_EQ(h.view.m_nState[a], 1);
    EXPECT_EQ(h.view.m_nState[b], 0);
    EXPECT_EQ(h.view.m_nState[lamp], 0);
}

// The sharing is one-sided: a click on a breaker also sets a 6007 of the same name, as the
// namesake test shows, but a click on the 6007 reaches only contacts 8016 to 8019 of its name.
TEST(ProtectionClick, ThermalRelayDrivesOnlyItsAuxiliaryContacts) {
    FamilyHarness h;
    const int relay = h.Place(6007, 30, 40);
    std::vector<int> contacts;
    // Spaced 20 units apart, from x 50 for 8016 to x 110 for 8019.
    for (int t = 8016; t <= 8019; ++t) contacts.push_back(h.Place(t, 30 + 20 * (t - 8015), 100));
    const int otherRelay = h.Place(6007, 30, 150);
    const int fuse = h.Place(5000, 80, 150);
    const int stranger = h.Place(8016, 120, 150);
    // Of a type the relay does drive, but under another name, so this one tests the name
    // condition; otherRelay and fuse test the type condition.
    h.view.m_strName[stranger] = "-F9";
    h.Simulate();
    for (int expected : {1, 0}) {
        OperateDevicesAt(h.view, DeviceEvent::Press, 31, 45);
        EXPECT_EQ(h.view.m_nState[relay], expected);
        for (int c : contacts) EXPECT_EQ(h.view.m_nState[c], expected) << "type " << h.view.m_nType[c];
        EXPECT_EQ(h.view.m_nState[otherRelay], 0);
        EXPECT_EQ(h.view.m_nState[fuse], 0);
        EXPECT_EQ(h.view.m_nState[stranger], 0);
    }
}

// ---- redraw ---------------------------------------------------------------------------------------

struct Shapes {
    // The last counter takes shapes in any pen but the three colours, so a wrong colour shows up
    // instead of being lost from the total.
    int red = 0, grey = 0, white = 0, other = 0;
    int Total() const { return red + grey + white + other; }
};

// The symbol primitives (everything but texts) of a recorded paint, by pen colour.
Shapes SymbolShapes(const RecordingDC& rec) {
    const std::string red = "pen=solid,1," + RecordingDC::ColourText(RGB(255, 0, 0));
    const std::string grey = "pen=solid,1," + RecordingDC::ColourText(RGB(128, 128, 128));
    const std::string white = "pen=solid,1," + RecordingDC::ColourText(RGB(255, 255, 255));
    Shapes s;
    for (const DrawRecord& r : rec.Records()) {
        // Texts are painted on quiet ticks too, as the label test below relies on, so counting
        // them would hide whether the symbol itself was redrawn.
        if (r.geometry.rfind("text", 0) == 0) continue;
        // The reference is bound to the first colour found in the record's pen state, so each
        // shape is counted exactly once.
        int& n = r.state.find(red) != std::string::npos     ? s.red
                 : r.state.find(grey) != std::string::npos  ? s.grey
                 : r.state.find(white) != std::string::npos ? s.white
                                                            : s.other;
        ++n;
    }
    return s;
}

class ProtectionRedraw : public ::testing::TestWithParam<int> {};

// A quiet tick draws no symbol; the tick after a click draws it once in the new state.
TEST_P(ProtectionRedraw, OnlyOnAChangeOfState) {
    const int type = GetParam();
    const auto& d = Member(type);
    // Recolour members paint their whole edit list again in the new colour. The others erase the
    // lines of the old state in white and draw the fixed lines together with those of the new
    // state.
    const bool recolour = d.redraw == protection::Redraw::Recolour;
    FamilyHarness h;
    h.Place(type, 30, 40);
    h.Simulate();
    // Takes whatever drawing the start of the run calls for, so that none of it lands in quiet.
    h.Tick();
    RecordingDC quiet, close, after, open;
    // OnTimer followed by Paint makes one tick whose output goes to a recorder of its own; each
    // click comes before the tick that should show it.
    h.view.OnTimer(1);
    h.Paint(quiet);
    OperateDevicesAt(h.view, DeviceEvent::Press, 31, 45);
    h.view.OnTimer(1);
    h.Paint(close);
    h.view.OnTimer(1);
    h.Paint(after);
    OperateDevicesAt(h.view, DeviceEvent::Press, 31, 45);
    h.view.OnTimer(1);
    h.Paint(open);

    EXPECT_EQ(SymbolShapes(quiet).Total(), 0);
    EXPECT_EQ(SymbolShapes(after).Total(), 0);
    const Shapes c = SymbolShapes(close), o = SymbolShapes(open);
    if (recolour) {
        EXPECT_EQ(c.red, ShapeCount(d.edit));
        EXPECT_EQ(o.grey, ShapeCount(d.edit));
        // Leaves no room for white or any other pen: a recoloured symbol is drawn over, never
        // erased.
        EXPECT_EQ(c.Total() + o.Total(), c.red + o.grey);
    } else {
        EXPECT_EQ(c.white, ShapeCount(d.open));
        // For 6000, two fixed and three closed lines give five red shapes on closing, and the
        // three closed lines turn white on opening.
        EXPECT_EQ(c.red, ShapeCount(d.fixed) + ShapeCount(d.closed));
        EXPECT_EQ(o.white, ShapeCount(d.closed));
        EXPECT_EQ(o.grey, ShapeCount(d.fixed) + ShapeCount(d.open));
        // Every shape painted after either click must be in one of the three colours.
        EXPECT_EQ(c.other + o.other, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(All, ProtectionRedraw,
                         ::testing::Values(5005, 5006, 5007, 5008, 5009, 6000, 6001, 6002, 6003, 6004, 6005, 6006,
                                           6007, 6008, 6009, 6010, 6011, 6012, 6013, 6014));

TEST(ProtectionTest, LabelsTakeTheStateColourButThoseOfTheFourPoleFuseDisconnector) {
    for (int type : {5008, 5009}) {
        FamilyHarness h;
        h.Place(type, 30, 40);
        h.Simulate();
        h.Tick();
        RecordingDC rec;
        h.view.OnTimer(1);
        h.Paint(rec);
        int grey = 0, labels = 0;
        for (const DrawRecord& r : rec.Records()) {
            // The device's own name, "-F", is a text as well and is left out, so only the symbol's
            // labels are counted.
            if (r.geometry.rfind("text", 0) != 0 || r.geometry.find("-F") != std::string::npos) continue;
            ++labels;
            grey += r.state.find("textcolor=" + RecordingDC::ColourText(RGB(128, 128, 128))) != std::string::npos;
        }
        // Without this, a run that painted no labels would pass for 5008, since 0 equals 0.
        EXPECT_GT(labels, 0);
        // The device is open, so its state colour is grey: all labels of 5008 must have it, and
        // none of 5009.
        EXPECT_EQ(grey, type == 5008 ? labels : 0) << type;
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_protection_devices_test
