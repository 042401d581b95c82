#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/ghost_boxes.h"
#include "editing/type_defaults.h"
#include "model/view.h"

namespace zvt_editing_type_defaults_test {
namespace {

namespace {

constexpr int kSentinelParam = 77;
const char* const kSentinelText = "keep";

// A slot whose members all hold values the defaults must overwrite or leave alone.
void Prefill(CZentorvikView& v, int slot) {
    v.m_strName[slot] = "old";
    v.m_bShowName[slot] = 7;
    v.m_bShowFunction[slot] = 7;
    v.m_nVariant[slot] = 42;
    v.m_strContent[slot] = "old content";
    for (int k = 1; k <= 9; ++k) {
        v.Text(k)[slot] = kSentinelText;
        v.Param(k)[slot] = kSentinelParam;
    }
}

struct Case {
    int type;
    std::string name;
    int showName;
    // Expected labels 1..9: text and flag; nullptr text = left alone; flag -1 = left alone.
    std::vector<std::pair<const char*, int>> labels;
    int variant;            // -1: left alone
    const char* content;    // nullptr: left alone
    int showFunction = 0;   // -1: left alone
};

}  // namespace

TEST(TypeDefaults, RowsWriteDesignationLabelsFlagsAndFurtherValues) {
    const Case cases[] = {
        // A plain row: four shown labels, the fifth and later left alone.
        {1000, "-M", 1, {{"U1", 1}, {"V1", 1}, {"W1", 1}, {"PE", 1}}, -1, nullptr},
        // The two trailing blanks of the solenoid-valve coil.
        {9003, "-EV  ", 1, {{"A1", 1}, {"A2", 1}}, -1, nullptr},
        // (0) and (-) entries: the third flag is not written.
        {8023, "-S", 1, {{"", 0}, {"", 0}, {"0", -1}}, -1, nullptr},
        {10064, "-U", 1, {{"S", 0}, {"R", 0}, {"Q", -1}}, -1, nullptr},
        // The time switch: six "0" times with the weekday flags at 0, the ninth flag too.
        {9014, "-K", 1,
         {{"A1", 1}, {"A2", 1}, {"0", 0}, {"0", 0}, {"0", 0}, {"0", 0}, {"0", 0}, {"0", 0}, {nullptr, 0}}, -1, nullptr},
        // A flag without a label and an empty parameter text.
        {10103, "", 1,
         {{"0", -1}, {"0", -1}, {"0", -1}, {"0", -1}, {"0", -1}, {"0", -1}, {"0", -1}, {nullptr, -1}, {nullptr, 0}},
         -1, ""},
        // Name hidden, no labels.
        {3015, "", 0, {}, -1, nullptr},
        // Parameter texts of the drives.
        {1056, "-G", 1, {{"RA", 1}, {"RC", 1}, {"I1", 1}, {"I2", 1}, {"I3", 1}, {"I4", 1}, {"+", 1}}, -1,
         "1-0-0-001-200-010-025-050-05-05-00-0"},
        {1062, "-G", 1, {{"IN", 1}, {"A1", 1}, {"A2", 1}}, -1, "000/030/000/400"},
        // The continuation slot of the drive.
        {-1, "", 0, {{"R+", 1}, {"R-", 1}, {"+", 1}, {"AI", 1}, {"0V", 1}, {"AO", 1}}, -1, nullptr},
        // Exchange blocks: eight empty labels whose flags are not written, variant 0.
        {10200, "", 0,
         {{"", -1}, {"", -1}, {"", -1}, {"", -1}, {"", -1}, {"", -1}, {"", -1}, {"", -1}}, 0, nullptr},
        // PLC modules.
        {10202, "LOGO", 1, {}, 1, "192.128.000.001"},
        {10204, "I0.0", 1, {{"", 1}, {"", 1}, {"", 1}}, 1, nullptr},
        {10206, "-CPU", 1, {{"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}}, -1, "192.128.000.001"},
        {10207, "1M", 1, {{"", 1}, {"", 1}, {"", 1}}, 1, nullptr, -1},
        {10208, "1L", 1, {{"", 1}, {"", 1}, {"", 1}}, 0, nullptr, -1},
        // Pneumatics: all nine texts, the ninth flag left alone; the actuator writes it.
        {10500, "-A", 1,
         {{"50", 1}, {"50", 1}, {"-a0", 1}, {"", 0}, {"-a1", 1}, {"-a0", 0}, {"", 0}, {"-a1", 0}, {"-A+", -1}}, 5,
         "-A-"},
        {10509, "-M", 0,
         {{"50", 1}, {"50", 1}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"-MD", -1}}, 2, "-MI"},
        {10550, "-M", 0,
         {{"50", 1}, {"50", 1}, {"-FC2", 1}, {"", 0}, {"", 0}, {"", 0}, {"-FC1", 1},
          {"000.025.050.075.100.-G   .0.-M   .0", 0}, {"-MD", 0}},
         0, "-MI"},
        // GRAFCET and logic.
        {10100, "0", 1, {}, -1, nullptr},
        {10102, "", 0, {}, -1, ""},
        {10075, "-C", 1, {{"+", 0}, {"-", 0}, {"R", 0}, {"Q", 0}, {"0", -1}, {"0", -1}, {"L", 0}}, -1, nullptr},
        // Joined rows: the sensors share one.
        {7588, "-B", 1, {{"1", 1}, {"2", 1}}, -1, nullptr},
        {6008, "-Q", 1, {{"1", 1}, {"3", 1}, {"2", 1}, {"4", 1}}, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CZentorvikView v;
        Prefill(v, 5);
        ASSERT_TRUE(ApplyTypeDefaults(v, 5, c.type));
        EXPECT_EQ(v.m_strName[5], c.name);
        EXPECT_EQ(DefaultDesignation(c.type), c.name);
        EXPECT_EQ(v.m_bShowName[5], c.showName);
        EXPECT_EQ(v.m_bShowFunction[5], c.showFunction == -1 ? 7 : 0);
        EXPECT_EQ(v.m_nVariant[5], c.variant == -1 ? 42 : c.variant);
        EXPECT_EQ(v.m_strContent[5], c.content ? c.content : "old content");
        for (int k = 1; k <= 9; ++k) {
            SCOPED_TRACE(k);
            const size_t i = static_cast<size_t>(k - 1);
            const char* text = i < c.labels.size() ? c.labels[i].first : nullptr;
            const int flag = i < c.labels.size() ? c.labels[i].second : -1;
            EXPECT_EQ(v.Text(k)[5], text ? text : kSentinelText);
            EXPECT_EQ(v.Param(k)[5], flag == -1 ? kSentinelParam : flag);
        }
        // Nothing else of the slot, and no other slot, is touched.
        EXPECT_EQ(v.m_nType[5], 0);
        EXPECT_EQ(v.m_nBoxX1[5], 0);
        EXPECT_TRUE(v.m_strName[4].empty());
        EXPECT_TRUE(v.m_strName[6].empty());
    }
}

TEST(TypeDefaults, CodesWithoutARowAreRefusedAndBoxOnlyCodesWriteNothing) {
    CZentorvikView v;
    for (int type : {0, 1, 7, 8, 9, 4000, 4002, 4005, 10106, 10109, 7501, 10001, 12345}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(ApplyTypeDefaults(v, 3, type));
        EXPECT_EQ(DefaultDesignation(type), "");
    }
    for (int type : {4001, 4003, 4004}) {
        SCOPED_TRACE(type);
        Prefill(v, 3);
        EXPECT_TRUE(ApplyTypeDefaults(v, 3, type));
        EXPECT_EQ(v.m_strName[3], "old");
        EXPECT_EQ(v.m_nParam1[3], kSentinelParam);
    }
    // A slot outside the table is never written.
    EXPECT_FALSE(ApplyTypeDefaults(v, 1000, 1000));
    EXPECT_FALSE(ApplyTypeDefaults(v, -1, 1000));
}

TEST(TypeDefaults, DefaultLabelsServeThePreviews) {
    EXPECT_EQ(DefaultLabelCount(1001), 7);
    EXPECT_EQ(DefaultLabel(1001, 5), "W2");
    EXPECT_EQ(DefaultLabel(1001, 8), "");
    EXPECT_EQ(DefaultLabelCount(3000), 0);
    EXPECT_EQ(DefaultLabel(10073, 9), ".");
}

// The boxes of the table are the ghost boxes of the tools divided by 5, for every code.
TEST(TypeDefaults, BoxesAgreeWithTheGhostBoxesOfTheTools) {
    int compared = 0;
    for (int type = 1000; type < 11000; ++type) {
        SCOPED_TRACE(type);
        const GhostBox g = ToolBoxUnits(type, 1);
        int box[4] = {};
        const bool has = DefaultBox(type, box);
        const bool ghost = !(g == GhostBox{});
        EXPECT_EQ(has, ghost);
        if (!has || !ghost) continue;
        EXPECT_EQ(box[0], g.x1 / 5);
        EXPECT_EQ(box[1], g.y1 / 5);
        EXPECT_EQ(box[2], g.x2 / 5);
        EXPECT_EQ(box[3], g.y2 / 5);
        ++compared;
    }
    EXPECT_GT(compared, 0);
    int box[4] = {};
    ASSERT_TRUE(DefaultBox(1000, box));
    EXPECT_EQ((std::vector<int>{box[0], box[1], box[2], box[3]}), (std::vector<int>{-12, -6, 24, 24}));
}

}  // namespace
}  // namespace zvt_editing_type_defaults_test
