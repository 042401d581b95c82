// The pneumatic model and the linear cylinders, called pass by pass on small set-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../common/preview_check.h"
#include "editing/property_dispatch.h"
#include "engine/dispatch.h"
#include "families/pneumatic_linear/pneumatic.h"
#include "model/globals.h"
#include "platform/recording_dc.h"
#include "rig.h"

namespace zvt_families_pneumatic_linear_pneumatic_test {
namespace {

namespace {

using pneutest::Cylinder;
using pneutest::Named;
using pneutest::Pass;
using pneutest::Passes;

// Colours as the recording context writes them (COLORREF in hex: 0xBBGGRR).
constexpr const char* kRedPen = "0000FF";
constexpr const char* kBluePen = "FF0000";
constexpr const char* kLightBluePen = "FFD096";
constexpr const char* kWhitePen = "FFFFFF";

// The recorded line (or shape) `geometry` drawn last with a pen of `colour`.
bool Drawn(const RecordingDC& dc, const std::string& geometry, const char* colour) {
    const auto lines = dc.FullLines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->rfind(geometry + " ", 0) == 0) return it->find(std::string(",") + colour + " ") != std::string::npos;
    return false;
}
bool DrawnAtAll(const RecordingDC& dc, const std::string& geometry) {
    for (const std::string& l : dc.Lines())
        if (l == geometry) return true;
    return false;
}

// ---- the valve rule ---------------------------------------------------------------------------------

// Every rule set from every stored side with every coil pair: the new side and whether the
// change asks for the valve to be drawn again.
TEST(PneumaticModel, ValveRuleByVariantAndCoils) {
    struct Case {
        int variant;
        int n1, n2;
        bool a, b;
        int e1, e2;
        bool redraw;
    };
    const Case cases[] = {
        // monostable: coil a decides
        {0, 0, 0, false, false, 0, 1, false}, {1, 0, 0, true, false, 1, 0, false},
        {0, 0, 1, true, false, 1, 0, true},   {0, 1, 0, false, true, 0, 1, true},
        {1, 1, 0, true, true, 1, 0, false},   {0, 0, 1, false, false, 0, 1, false},
        {-7, 1, 0, false, false, 0, 1, true},
        // three-position: centre without coils, held with both
        {2, 0, 0, true, false, 1, 0, true},   {3, 1, 0, true, true, 1, 0, false},
        {4, 0, 0, true, true, 0, 0, false},   {2, 1, 0, false, true, 0, 1, true},
        {3, 0, 1, false, false, 0, 0, true},  {4, 0, 0, false, false, 0, 0, false},
        {2, 0, 1, false, true, 0, 1, false},
        // bistable: keeps its side
        {5, 0, 0, false, false, 0, 0, false}, {6, 0, 0, true, false, 1, 0, true},
        {5, 1, 0, false, false, 1, 0, false}, {6, 1, 0, false, true, 0, 1, true},
        {5, 0, 1, true, true, 0, 1, false},   {99, 0, 1, true, false, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " from " << c.n1 << c.n2 << " coils " << c.a
                                        << c.b);
        FamilyHarness h;
        const int cyl = Cylinder(h, 10501, c.variant);
        h.view.m_nNet1[cyl] = c.n1;
        h.view.m_nNet2[cyl] = c.n2;
        g_bIncrementalPaint = 1;
        pneumatic::ApplyValveRule(h.view, cyl, {c.a, c.b});
        EXPECT_EQ(h.view.m_nNet1[cyl], c.e1);
        EXPECT_EQ(h.view.m_nNet2[cyl], c.e2);
        EXPECT_EQ(g_bIncrementalPaint == 0, c.redraw);
    }
    g_bIncrementalPaint = 0;
}

// Solenoid-valve coils and GRAFCET actions drive the sides by name; removed, released and
// unnamed ones do not; in all-files mode the shared table counts too.
TEST(PneumaticModel, CoilsAreFoundByName) {
    FamilyHarness h;
    const int cyl = Cylinder(h, 10501, 6);
    const int coil = Named(h, 9003, "-A+");
    const int action = Named(h, 10103, "-A-");
    const int other = Named(h, 9000, "-A+");  // a relay coil of the same name drives nothing
    h.Simulate();
    h.view.m_nState[other] = 1;
    auto flags = [&] { return pneumatic::LookupCoils(h.view, cyl); };
    EXPECT_FALSE(flags().a || flags().b);
    h.view.m_nState[coil] = 1;
    EXPECT_TRUE(flags().a);
    EXPECT_FALSE(flags().b);
    h.view.m_nState[action] = 1;
    EXPECT_TRUE(flags().b);
    h.view.m_bDeleted[coil] = 1;
    EXPECT_FALSE(flags().a);
    h.view.m_bDeleted[coil] = 0;

    // Empty names match nothing, not even an unnamed coil.
    h.view.m_strText9[cyl] = "";
    h.view.m_strName[coil] = "";
    EXPECT_FALSE(flags().a);

    h.view.m_strText9[cyl] = "-Y1";
    g_bAllFilesMode = 1;
    g_strSharedName[17] = "-Y1";
    g_nSharedState[17] = 1;
    EXPECT_TRUE(flags().a);
    g_nSharedState[17] = 0;
    EXPECT_FALSE(flags().a);
    g_strSharedName[17].clear();
    g_bAllFilesMode = 0;
}

// The step of one call per regulation flag and speed text; speeds are held to 1..100 %.
TEST(PneumaticModel, StepSizes) {
    struct Case {
        int flag;
        const char* text;
        float step;
    };
    for (const Case c : {Case{1, "50", 5.0f}, Case{1, "1", 0.1f}, Case{1, "0", 0.1f}, Case{1, "abc", 0.1f},
                         Case{1, "", 0.1f}, Case{1, " 30x", 3.0f}, Case{1, "99", 9.9f}, Case{1, "100", 105.0f},
                         Case{0, "50", 105.0f}, Case{1, "150", 105.0f}, Case{1, "-20", 0.1f}, Case{1, "1e9", 105.0f},
                         Case{1, "nan", 0.1f}, Case{1, "2.5", 0.25f}}) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(pneumatic::StepSize(c.flag, c.text, 105.0f), c.step);
    }
}

// Labels of the texts the family tables leave out: a number as stored keeps its blanks and
// sign, anything else, or a text too long for the five columns, shows the percentage moved at;
// with a slowest speed of 0 (the air motors) 0 is its own label.
TEST(PneumaticModel, SpeedLabels) {
    struct Case {
        const char* text;
        float lowest;
        const char* label;
    };
    for (const Case c : {Case{" 50", 1.0f, " 50%"}, Case{"+50", 1.0f, "+50%"}, Case{"50 ", 1.0f, "50%"},
                         Case{"0.5", 1.0f, "1%"}, Case{"99.9999999", 1.0f, "100%"}, Case{"nan", 1.0f, "1%"},
                         Case{"0", 0.0f, "0%"}, Case{"abc", 0.0f, "0%"}, Case{"-5", 0.0f, "0%"},
                         Case{"150", 0.0f, "100%"}}) {
        SCOPED_TRACE(c.text);
        const std::string label = pneumatic::SpeedLabel(c.text, c.lowest);
        EXPECT_EQ(label, c.label);
        EXPECT_FLOAT_EQ(pneumatic::EffectiveSpeedPercent(c.text, c.lowest), pneutest::LabelPercent(label));
    }
}

// The extension regulator's label and the first extension step of each cylinder type agree
// for any stored speed text: a text outside 1..100, or not a number, shows the percentage it
// moves at (100 % crosses the stroke in one call, p % moves p / 10); the stored text stays.
TEST(CylinderSpeedLabels, LabelShowsTheSpeedTheCylinderMovesAt) {
    struct Case {
        const char* text;
        const char* label;
    };
    const Case cases[] = {{"150", "100%"}, {"100", "100%"}, {"99", "99%"},   {"1", "1%"},
                          {"0", "1%"},     {"-5", "1%"},    {"abc", "1%"},   {"", "1%"},
                          {"2.5", "2.5%"}, {"50x", "50%"},  {"1e9", "100%"}, {" 30", "30%"}};
    for (const int type : {10500, 10501, 10502}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(type) + " \"" + c.text + "\"");
            FamilyHarness h;
            const int cyl = Cylinder(h, type, type == 10500 ? 0 : 6);
            const int plus = Named(h, 9003, "-A+");
            h.view.m_nParam2[cyl] = 0;
            h.view.m_strText1[cyl] = c.text;
            h.Simulate();
            Pass(h, cyl);
            h.view.m_nState[plus] = 1;
            RecordingDC dc;
            Pass(h, cyl, dc);
            const auto labels = pneutest::PercentLabels(dc);
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(labels[0], c.label);
            const float shown = pneutest::LabelPercent(labels[0]);
            EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], shown == 100.0f ? 105.0f : shown / 10.0f);
            EXPECT_EQ(h.view.m_strText1[cyl], c.text);
        }
    }
}

// ---- motion -----------------------------------------------------------------------------------------

// A bistable double-acting cylinder at 50 % both ways: 5.0 per call, 21 calls for the stroke,
// still extended after the pulse, and back at 5.0 per call.
TEST(DoubleActing, StrokeCallByCall) {
    FamilyHarness h;
    const int cyl = Cylinder(h, 10501, 6);
    const int plus = Named(h, 9003, "-A+");
    const int minus = Named(h, 9003, "-A-");
    h.Simulate();
    Pass(h, cyl);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 0.0f);
    h.view.m_nState[plus] = 1;
    for (int call = 1; call <= 20; ++call) {
        Pass(h, cyl);
        ASSERT_FLOAT_EQ(h.view.m_fPosition[cyl], 5.0f * call) << call;
    }
    Pass(h, cyl);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 105.0f);
    EXPECT_EQ(h.view.m_nNet3[cyl], 1);
    EXPECT_EQ(h.view.m_nNet4[cyl], 1);
    h.view.m_nState[plus] = 0;
    Passes(h, cyl, 3);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 105.0f);
    h.view.m_nState[minus] = 1;
    Passes(h, cyl, 2);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 95.0f);
    EXPECT_EQ(h.view.m_nNet5[cyl], 1);
    EXPECT_EQ(h.view.m_nNet4[cyl], 0);
    // Back in edit mode everything starts again retracted.
    h.view.OnModeStop();
    Pass(h, cyl);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 0.0f);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(h.view.Net(k)[cyl], 0) << k;
}

// Extension regulated at 30 %, retraction unregulated: 3.0 per call out, the whole stroke back
// in one call; regulation off both ways: one call each way.
TEST(DoubleActing, SpeedsPerDirection) {
    FamilyHarness h;
    const int cyl = Cylinder(h, 10501, 0);  // 4/2 monostable: coil a out, released back
    const int plus = Named(h, 9003, "-A+");
    h.view.m_strText1[cyl] = "30";
    h.view.m_strText2[cyl] = "70";
    h.view.m_nParam2[cyl] = 0;
    h.Simulate();
    h.view.m_nState[plus] = 1;
    Passes(h, cyl, 3);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 9.0f);
    h.view.m_nState[plus] = 0;
    Pass(h, cyl);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 0.0f);
    h.view.m_nParam1[cyl] = 0;
    h.view.m_nState[plus] = 1;
    Pass(h, cyl);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 105.0f);
}

// Whatever stroke a slot holds, one call leaves it inside 0..105.
TEST(DoubleActing, StrokeStaysInItsRange) {
    for (const float start : {500.0f, -50.0f, std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity()}) {
        for (const int variant : {0, 2, 4, 6}) {
            SCOPED_TRACE(testing::Message() << start << " variant " << variant);
            FamilyHarness h;
            const int cyl = Cylinder(h, 10501, variant);
            h.Simulate();
            h.view.m_fPosition[cyl] = start;
            h.view.m_nNet3[cyl] = 1;
            h.view.m_nNet4[cyl] = 1;
            Passes(h, cyl, 2);
            const float p = h.view.m_fPosition[cyl];
            EXPECT_TRUE(p >= 0.0f && p <= 105.0f) << p;
        }
    }
}

// The centres with both coils released in mid-stroke: the closed centre creeps on in its last
// direction (never before a first extension), the pressure centre creeps out, the exhaust
// centre stays; both lines show the centre's pressure.
TEST(DoubleActing, CentrePositions) {
    struct Case {
        int variant;
        bool extendFirst;  // else: extend to 50, then retract to 40
        float after10;     // stroke after ten released calls
        const char* lineA;
        const char* lineB;
    };
    for (const Case c : {Case{2, true, 51.0f, kBluePen, kLightBluePen}, Case{2, false, 39.0f, kLightBluePen, kBluePen},
                         Case{3, true, 50.0f, kLightBluePen, kLightBluePen}, Case{4, true, 51.0f, kBluePen, kBluePen},
                         Case{4, false, 41.0f, kBluePen, kBluePen}}) {
        SCOPED_TRACE(testing::Message() << c.variant << (c.extendFirst ? " out" : " out and back"));
        FamilyHarness h;
        const int cyl = Cylinder(h, 10501, c.variant);
        const int plus = Named(h, 9003, "-A+");
        const int minus = Named(h, 9003, "-A-");
        h.Simulate();
        h.view.m_nState[plus] = 1;
        Passes(h, cyl, 10);
        h.view.m_nState[plus] = 0;
        if (!c.extendFirst) {
            h.view.m_nState[minus] = 1;
            Passes(h, cyl, 2);
            h.view.m_nState[minus] = 0;
        }
        Passes(h, cyl, 9);
        RecordingDC dc;
        g_bIncrementalPaint = 1;
        Pass(h, cyl, dc);
        EXPECT_NEAR(h.view.m_fPosition[cyl], c.after10, 1e-3);
        EXPECT_TRUE(Drawn(dc, "line 115 160 115 265", c.lineA));
        EXPECT_TRUE(Drawn(dc, "line 265 160 265 265", c.lineB));
    }
    g_bIncrementalPaint = 0;

    // A closed centre that never extended since the last edit-mode paint stays.
    FamilyHarness h;
    const int cyl = Cylinder(h, 10501, 2);
    h.Simulate();
    h.view.m_fPosition[cyl] = 30.0f;
    Passes(h, cyl, 5);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 30.0f);
}

// The rodless cylinders hold the carriage in every centre and never record an extension.
TEST(Rodless, CentreHoldsTheCarriage) {
    for (const int type : {10502, 10503}) {
        for (const int variant : {2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << type << " variant " << variant);
            FamilyHarness h;
            const int cyl = Cylinder(h, type, variant);
            const int plus = Named(h, 9003, "-A+");
            h.Simulate();
            h.view.m_nState[plus] = 1;
            Passes(h, cyl, 8);
            EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 40.0f);
            EXPECT_EQ(h.view.m_nNet3[cyl], 0);
            h.view.m_nState[plus] = 0;
            Passes(h, cyl, 8);
            EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 40.0f);
        }
    }
}

// Single-acting: the monostable valve extends under its coil and the spring brings the rod back
// at the retraction speed; the bistable one holds after a pulse; the 3/3 valve lets a rod in
// mid-stroke creep out, but not one at 1.0 or below.
TEST(SingleActing, SpringReturnAndCentre) {
    {
        FamilyHarness h;
        const int cyl = Cylinder(h, 10500, 0);
        const int plus = Named(h, 9003, "-A+");
        h.view.m_strText2[cyl] = "20";
        h.Simulate();
        h.view.m_nState[plus] = 1;
        Passes(h, cyl, 4);
        EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 20.0f);
        h.view.m_nState[plus] = 0;
        Passes(h, cyl, 3);
        EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 14.0f);
        EXPECT_EQ(h.view.m_nNet2[cyl], 1);
        EXPECT_EQ(h.view.m_nNet4[cyl], 0);  // the single-acting motion writes only the stroke
    }
    {
        FamilyHarness h;
        const int cyl = Cylinder(h, 10500, 5);
        const int plus = Named(h, 9003, "-A+");
        const int minus = Named(h, 9003, "-A-");
        h.Simulate();
        Passes(h, cyl, 3);
        EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 0.0f);
        h.view.m_nState[plus] = 1;
        Pass(h, cyl);
        h.view.m_nState[plus] = 0;
        Passes(h, cyl, 30);
        EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 105.0f);
        h.view.m_nState[minus] = 1;
        Pass(h, cyl);
        h.view.m_nState[minus] = 0;
        Passes(h, cyl, 30);
        EXPECT_FLOAT_EQ(h.view.m_fPosition[cyl], 0.0f);
    }
    struct Case {
        float start, after;
        const char* line;
    };
    for (const Case c : {Case{50.0f, 51.0f, kBluePen}, Case{0.0f, 0.0f, kLightBluePen}, Case{1.0f, 1.0f, kBluePen}}) {
        SCOPED_TRACE(c.start);
        FamilyHarness h;
        const int cyl = Cylinder(h, 10500, 2);
        h.Simulate();
        h.view.m_fPosition[cyl] = c.start;
        Passes(h, cyl, 9);
        RecordingDC dc;
        Pass(h, cyl, dc);
        EXPECT_NEAR(h.view.m_fPosition[cyl], c.after, 1e-3);
        EXPECT_TRUE(Drawn(dc, "line 115 160 115 295", c.line));
    }
}

// The return spring's nine lines always end at the tube's end wall: at stroke 52.5 the pitch is
// 9.17 and the spring runs from x 45 to 127.5 of the moving origin.
TEST(SingleActing, SpringFollowsTheStroke) {
    FamilyHarness h;
    const int cyl = Cylinder(h, 10500, 5);
    h.view.m_strText1[cyl] = "25";
    h.Simulate();
    h.view.m_nNet1[cyl] = 1;  // the bistable valve holds side a
    h.view.m_fPosition[cyl] = 50.0f;
    RecordingDC dc;
    Pass(h, cyl, dc);
    ASSERT_FLOAT_EQ(h.view.m_fPosition[cyl], 52.5f);
    // Drawn at the moving origin x 152: the first line from the piston face (45) to 54.
    EXPECT_TRUE(Drawn(dc, "line 197 100 206 160", "000000"));
    // Fully extended the spring is 30 units long, from x 150 to 180 of the tube.
    h.view.m_strText1[cyl] = "100";
    RecordingDC end;
    Pass(h, cyl, end);
    EXPECT_TRUE(Drawn(end, "line 250 100 253 160", "000000"));
    EXPECT_TRUE(Drawn(end, "line 277 100 280 160", "000000"));
}

// ---- sensors --------------------------------------------------------------------------------------

// Every window edge for the six sensors: NO and NC magnetic sensors and limit switches of the
// names typed into the cylinder get its state, the indicators follow even without a sensor,
// and other sensor types are left alone.
TEST(CylinderSensors, WindowsAndNames) {
    struct Case {
        float stroke;
        const char* aux;  // m_nAux1..m_nAux6
    };
    for (const Case c : {Case{0.0f, "100100"}, Case{20.0f, "100100"}, Case{20.1f, "000000"}, Case{41.9f, "000000"},
                         Case{42.0f, "010010"}, Case{62.0f, "010010"}, Case{62.1f, "000000"},
                         Case{84.9f, "000000"}, Case{85.0f, "001001"}, Case{105.0f, "001001"}}) {
        SCOPED_TRACE(c.stroke);
        FamilyHarness h;
        const int cyl = Cylinder(h, 10501, 6);
        const char* names[] = {"-B0", "-B1", "-B2", "-S0", "-S1", "-S2"};
        for (int k = 3; k <= 8; ++k) {
            h.view.Param(k)[cyl] = 1;
            h.view.Text(k)[cyl] = names[k - 3];
        }
        const int no = Named(h, 7512, "-B0");
        const int nc = Named(h, 7532, "-B0");
        const int twin = Named(h, 7515, "-B0");
        const int inductive = Named(h, 7500, "-B0");
        const int limit = Named(h, 8013, "-S0");
        const int mid = Named(h, 7537, "-B1");
        h.Simulate();
        h.view.m_nState[inductive] = 5;
        h.view.m_fPosition[cyl] = c.stroke;
        Pass(h, cyl);
        std::string aux;
        for (const SlotArray<int>* a : {&h.view.m_nAux1, &h.view.m_nAux2, &h.view.m_nAux3, &h.view.m_nAux4,
                                        &h.view.m_nAux5, &h.view.m_nAux6})
            aux += static_cast<char>('0' + (*a)[cyl]);
        EXPECT_EQ(aux, c.aux);
        EXPECT_EQ(h.view.m_nState[no], c.aux[0] - '0');
        EXPECT_EQ(h.view.m_nState[nc], c.aux[0] - '0');
        EXPECT_EQ(h.view.m_nState[twin], c.aux[0] - '0');
        EXPECT_EQ(h.view.m_nState[limit], c.aux[3] - '0');
        EXPECT_EQ(h.view.m_nState[mid], c.aux[1] - '0');
        EXPECT_EQ(h.view.m_nState[inductive], 5);
    }
}

// A sensor that is not fitted, or has no name, leaves the slots alone; the cylinder never
// writes the shared signal table at a sensor's slot (the paint routine publishes by name).
TEST(CylinderSensors, UnfittedAndUnnamedSensorsAndTheSharedTable) {
    FamilyHarness h;
    const int cyl = Cylinder(h, 10501, 6);  // -a0 and -a1 fitted, middle sensor fitted unnamed
    h.view.m_nParam4[cyl] = 1;
    h.view.m_nParam6[cyl] = 0;                 // limit switch -a0 not fitted
    const int unnamed = Named(h, 7512, "");
    const int limit = Named(h, 8012, "-a0");
    const int sensor = Named(h, 7512, "-a0");
    h.Simulate();
    g_bAllFilesMode = 1;
    g_strSharedName[static_cast<size_t>(sensor)] = "other";
    g_nSharedState[static_cast<size_t>(sensor)] = 7;
    h.view.m_nState[unnamed] = 3;
    h.view.m_nState[limit] = 4;
    h.view.m_fPosition[cyl] = 50.0f;
    Pass(h, cyl);
    g_bAllFilesMode = 0;
    EXPECT_EQ(h.view.m_nState[unnamed], 3);
    EXPECT_EQ(h.view.m_nAux2[cyl], 1);
    EXPECT_EQ(h.view.m_nState[limit], 4);
    EXPECT_EQ(h.view.m_nState[sensor], 0);
    EXPECT_EQ(g_strSharedName[static_cast<size_t>(sensor)], "other");
    EXPECT_EQ(g_nSharedState[static_cast<size_t>(sensor)], 7);
    g_strSharedName[static_cast<size_t>(sensor)].clear();
    g_nSharedState[static_cast<size_t>(sensor)] = 0;
}

// ---- drawing ------------------------------------------------------------------------------------

// A valve's port numbers stand on its valve alike in every family, wherever the family places
// the valve (under the symbol, 65 units left of a one-line symbol, back through a clamp's
// sensor groups, beside a rodless cylinder's carriage path), though a family draws them ahead
// of the valve, before its air lines: in a full simulating call, in every orientation, at zoom
// 3 and 2.7, every type with a valve of a kind draws one number per port, each at the same
// place from the valve's band (drawn white) as every other type with that kind of valve, and
// every family draws them in the one order: the numbers, then its air lines (blue or light
// blue), then the valve's band.
TEST(CylinderDrawing, PortNumbersStandOnTheValveAlikeInEveryFamily) {
    struct Kind {
        const char* name;
        int ports, variant;
        std::vector<int> types;
    };
    const Kind kinds[] = {{"3/2", 3, 0, {10500, 10505, 10507, 10508}},
                          {"3/3", 3, 2, {10500, 10505, 10507, 10508}},
                          {"4/2", 4, 0, {10501, 10502, 10503, 10504, 10506}},
                          {"5/2", 5, 6, {10501, 10502, 10503, 10504, 10506}},
                          {"5/3", 5, 3, {10501, 10502, 10503, 10504, 10506, 10509}}};
    for (const Kind& k : kinds) {
        for (const double zoom : {3.0, 2.7}) {
            for (int o = 0; o < 8; ++o) {
                // The numbers each type draws: text and anchor from the band's top left corner.
                std::vector<std::string> first;
                for (const int type : k.types) {
                    SCOPED_TRACE(::testing::Message() << k.name << " on " << type << ", zoom " << zoom
                                                      << ", orientation " << o);
                    FamilyHarness h(zoom);
                    const int slot = h.Place(type, 400, 400);
                    h.view.m_nVariant[slot] = k.variant;
                    h.view.m_nOrientation[slot] = o;
                    h.Simulate();
                    g_bIncrementalPaint = 0;
                    h.view.m_nCur = slot;
                    h.view.m_bDrawPlaced = 1;
                    RecordingDC dc;
                    // (Far from the origin, so that every point the call draws at is positive.)
                    Families().ForSlot(type, k.variant)(h.view, dc, zoom, 400, 400);
                    // The band: the largest shape drawn white (a suction cup's arrows are white
                    // while it lets go).
                    int left = 0, top = 0;
                    long long band = 0;
                    std::vector<std::pair<std::string, std::pair<int, int>>> numbers;
                    // Where in the paint the last number, the first air line and the band lie.
                    size_t lastNumber = 0, firstLine = SIZE_MAX, bandAt = 0, at = 0;
                    for (const DrawRecord& r : dc.Records()) {
                        ++at;
                        std::istringstream in(r.geometry);
                        std::string verb;
                        in >> verb;
                        if (verb == "polygon" && r.state.find(std::string(",") + kWhitePen + " ") != std::string::npos) {
                            int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
                            for (int x, y; in >> x >> y;) {
                                x0 = std::min(x0, x);
                                y0 = std::min(y0, y);
                                x1 = std::max(x1, x);
                                y1 = std::max(y1, y);
                            }
                            const long long area = static_cast<long long>(x1 - x0) * (y1 - y0);
                            if (area > band) {
                                band = area;
                                left = x0;
                                top = y0;
                                bandAt = at;
                            }
                        }
                        if (verb == "line" && (r.state.find(std::string(",") + kBluePen + " ") != std::string::npos ||
                                               r.state.find(std::string(",") + kLightBluePen + " ") != std::string::npos))
                            firstLine = std::min(firstLine, at);
                        const size_t quote = r.geometry.find('"');
                        const std::string text = quote == std::string::npos ? "" : r.geometry.substr(quote);
                        int x = 0, y = 0;
                        if (verb == "text" && text.size() == 7 && text.compare(0, 5, "\"    ") == 0 && text[5] >= '1' &&
                            text[5] <= '5' && in >> x >> y) {
                            numbers.push_back({text, {x, y}});
                            lastNumber = at;
                        }
                    }
                    ASSERT_GT(band, 0);
                    EXPECT_LT(lastNumber, firstLine) << "a port number drawn after an air line";
                    EXPECT_LT(firstLine, bandAt) << "an air line drawn after the valve's band";
                    ASSERT_EQ(numbers.size(), static_cast<size_t>(k.ports));
                    std::vector<std::string> seen;
                    for (const auto& [text, at] : numbers)
                        seen.push_back(text + " at " + std::to_string(at.first - left) + "," + std::to_string(at.second - top));
                    std::sort(seen.begin(), seen.end());
                    if (first.empty()) first = seen;
                    EXPECT_EQ(seen, first);
                }
            }
        }
    }
    g_bIncrementalPaint = 0;
}

// Each type draws placed and as the red preview, with its designation "-M" and port numbers.
TEST(CylinderDrawing, PlacedAndPreview) {
    ExpectPlacedAndPreview({{10500, "-M", "1"}, {10501, "-M", "4"}, {10502, "-M", "4"}, {10503, "-M", "4"}}, false);
}

// A monostable valve whose coil picks up: the band is erased, the boxes move 30 units, the
// solenoid and its name are red at 55..75, the spring is compressed; line a blue, line b light
// blue. In edit mode nothing is blue or red.
TEST(CylinderDrawing, ValveFollowsItsCoil) {
    FamilyHarness h;
    const int cyl = Cylinder(h, 10501, 0);
    const int plus = Named(h, 9003, "-A+");
    {
        RecordingDC dc;
        Pass(h, cyl, dc);
        for (const std::string& l : dc.FullLines()) {
            EXPECT_EQ(l.find(std::string(",") + kBluePen + " "), std::string::npos) << l;
            EXPECT_EQ(l.find(std::string(",") + kRedPen + " "), std::string::npos) << l;
        }
        EXPECT_TRUE(DrawnAtAll(dc, "line 125 304 145 304"));  // solenoid a at rest
    }
    h.Simulate();
    Pass(h, cyl);
    h.view.m_nState[plus] = 1;
    g_bIncrementalPaint = 1;
    RecordingDC dc;
    Pass(h, cyl, dc);
    EXPECT_EQ(g_bIncrementalPaint, 0);
    EXPECT_TRUE(Drawn(dc, "polygon 95 295 285 295 285 325 95 325", kWhitePen));
    EXPECT_TRUE(Drawn(dc, "line 155 304 175 304", kRedPen));
    EXPECT_TRUE(Drawn(dc, "line 235 310 236 302", "000000"));  // compressed spring
    EXPECT_TRUE(Drawn(dc, "line 210 325 230 295", "000000"));  // box b moved to 105..135
    EXPECT_TRUE(Drawn(dc, "line 115 160 115 265", kBluePen));
    EXPECT_TRUE(Drawn(dc, "line 265 160 265 265", kLightBluePen));
    g_bIncrementalPaint = 0;
}

// A 5/3 valve thrown from side a to side b: boxes at -30, the left spring compressed at 5..15,
// the right one at 105..125, both solenoids moved with the boxes.
TEST(CylinderDrawing, ThreePositionValveOnSideB) {
    FamilyHarness h;
    const int cyl = Cylinder(h, 10501, 3);
    const int minus = Named(h, 9003, "-A-");
    h.Simulate();
    h.view.m_nNet1[cyl] = 1;
    h.view.m_nState[minus] = 1;
    g_bIncrementalPaint = 1;
    RecordingDC dc;
    Pass(h, cyl, dc);
    EXPECT_TRUE(Drawn(dc, "line 105 304 106 296", "000000"));  // left spring compressed
    EXPECT_TRUE(Drawn(dc, "line 205 304 207 296", "000000"));  // right spring at 105..125
    EXPECT_TRUE(Drawn(dc, "line 95 313 115 313", "000000"));   // solenoid a at -5..15
    EXPECT_TRUE(Drawn(dc, "line 205 313 225 313", kRedPen));   // solenoid b at 105..125
    g_bIncrementalPaint = 0;
}

// The rodless cylinders in edit mode at scale 1: the carriage (or the magnetic carriage's box)
// at the port-a end, the sensor boxes lifted 15 units off the tube, the limit switches over the
// carriage's path, and the valve where the double-acting cylinder has it.
TEST(CylinderDrawing, RodlessGeometry) {
    for (const int type : {10502, 10503}) {
        SCOPED_TRACE(type);
        FamilyHarness h;
        const int cyl = Cylinder(h, type, 6);
        h.view.m_nParam6[cyl] = 1;
        RecordingDC dc;
        Pass(h, cyl, dc);
        EXPECT_TRUE(DrawnAtAll(dc, type == 10502 ? "line 110 90 165 90" : "line 123 90 152 90"));
        EXPECT_TRUE(DrawnAtAll(dc, "line 128 67 147 67"));   // retracted-end sensor housing, top
        EXPECT_TRUE(DrawnAtAll(dc, "line 128 85 147 85"));   // ... and its closed floor
        EXPECT_TRUE(DrawnAtAll(dc, "line 130 55 145 55"));   // retracted-end limit switch body
        EXPECT_TRUE(DrawnAtAll(dc, "line 175 295 205 295"));  // the valve's connected box
    }
}

// Long coil names keep the text columns: the first five characters.
TEST(CylinderDrawing, LongNamesAreCut) {
    FamilyHarness h;
    const int cyl = Cylinder(h, 10501, 6);
    h.view.m_strText9[cyl] = "-Y1234567";
    RecordingDC dc;
    Pass(h, cyl, dc);
    bool seen = false;
    for (const std::string& l : dc.Lines()) seen = seen || l.find("\"-Y123\"") != std::string::npos;
    EXPECT_TRUE(seen);
}

// ---- hostile input and the dialog -----------------------------------------------------------------

// Any orientation, variant, zoom and origin; a full table; a double click: no fault, no crash,
// strokes in range.
TEST(CylinderHostile, ExtremeSlots) {
    for (const int type : {10500, 10501, 10502, 10503}) {
        SCOPED_TRACE(type);
        FamilyHarness h;
        const int c = h.Place(type, INT_MAX / 2, INT_MIN / 2);
        h.view.m_nOrientation[c] = 77;
        h.view.m_nVariant[c] = INT_MIN;
        const int d = h.Place(type, -5, -5);
        h.view.m_nOrientation[d] = 6;
        h.view.m_nVariant[d] = INT_MAX;
        h.view.m_strText1[d] = std::string(5000, '9');
        h.view.m_strText9[d] = std::string(300, 'x');
        for (int k = 3; k <= 8; ++k) h.view.Param(k)[d] = 1;
        while (h.view.CanAppend()) h.Place(type, 40, 40);
        RecordingDC edit;
        for (const int s : {c, d, 998}) Pass(h, s, edit, 20.0);
        h.Simulate();
        for (int t = 0; t < 3; ++t) h.Tick();
        RecordingDC sim;
        for (const int s : {c, d, 998}) Pass(h, s, sim, 20.0);
        for (const int s : {c, d, 998}) {
            const float p = h.view.m_fPosition[s];
            EXPECT_TRUE(p >= 0.0f && p <= 105.0f) << s;
        }
        EXPECT_TRUE(h.Messages().empty());
        h.view.OnModeStop();
        EditElementProperties(h.view, d);
        h.view.m_nCur = h.view.m_nCount;
        EXPECT_TRUE(h.DrawPreview(type, edit));
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_pneumatic_linear_pneumatic_test
