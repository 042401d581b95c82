// The rotary actuator and the clamps on hostile slots (any orientation, valve code, zoom and
// origin, endless texts, a full table) and as the palette's preview.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../common/preview_check.h"
#include "editing/property_dispatch.h"
#include "rig.h"

namespace zvt_families_pneumatic_rotary_hostile_test {
namespace {

namespace {

using rotarytest::Pass;

TEST(RotaryAndClampsHostile, ExtremeSlotsStayInRange) {
    struct Kind {
        int type;
        float limit;
    };
    for (const Kind& kind : {Kind{10504, 105.0f}, Kind{10505, 15.0f}, Kind{10506, 15.0f}}) {
        SCOPED_TRACE(kind.type);
        FamilyHarness h;
        const int c = h.Place(kind.type, INT_MAX / 2, INT_MIN / 2);
        h.view.m_nOrientation[c] = 77;
        h.view.m_nVariant[c] = INT_MIN;
        const int d = h.Place(kind.type, -5, -5);
        h.view.m_nOrientation[d] = 5;
        h.view.m_nVariant[d] = INT_MAX;
        h.view.m_strText1[d] = std::string(5000, '9');
        h.view.m_strText2[d] = "-1e30";
        h.view.m_strText9[d] = std::string(300, 'x');
        for (int k = 3; k <= 8; ++k) h.view.Param(k)[d] = 1;
        const int e = h.Place(kind.type, 0, 0);
        h.view.m_fPosition[e] = 1.0e30f;
        while (h.view.CanAppend()) h.Place(kind.type, 40, 40);
        RecordingDC edit;
        for (const int s : {c, d, e, 998}) Pass(h, s, edit, 20.0);
        h.Simulate();
        h.view.m_fPosition[e] = -1.0e30f;
        for (int t = 0; t < 3; ++t) h.Tick();
        RecordingDC sim;
        g_bIncrementalPaint = 0;
        for (const int s : {c, d, e, 998}) Pass(h, s, sim, 1.0e6);
        for (const int s : {c, d, e, 998}) {
            const float p = h.view.m_fPosition[s];
            EXPECT_TRUE(p >= 0.0f && p <= kind.limit) << s;
        }
        EXPECT_TRUE(h.Messages().empty());
        h.view.OnModeStop();
        EditElementProperties(h.view, d);
        h.view.m_nCur = h.view.m_nCount;
        EXPECT_TRUE(h.DrawPreview(kind.type, edit));
    }
}

// The palette's preview: the symbol in the tool's red with the designation "-M"; the rotary
// actuator's arm stands upright.
TEST(RotaryAndClampsPreview, DrawnInRedWithTheDefaultDesignation) {
    for (const int type : {10504, 10505, 10506}) {
        SCOPED_TRACE(type);
        FamilyHarness h;
        RecordingDC preview;
        h.view.m_crPen = fam::kRed;
        ASSERT_TRUE(h.DrawPreview(type, preview));
        bool named = false, upright = false;
        size_t red = 0;
        for (const DrawRecord& r : preview.Records()) {
            named = named || r.geometry.find(" -M\"") != std::string::npos;
            upright = upright || r.geometry == "line 111 51 111 60";  // (85, -15)..(85, 0) at scale 0.6
            if (r.state.find(rotarytest::Colour(fam::kRed)) != std::string::npos) ++red;
        }
        EXPECT_TRUE(named);
        EXPECT_EQ(upright, type == 10504);
        EXPECT_GT(red, 20u);
        // Placed in edit mode it draws a whole symbol too.
        EXPECT_GT(DrawPlacedAndPreview(type, "-M", "").placedLines, 40u);
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_pneumatic_rotary_hostile_test
