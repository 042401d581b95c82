// The autotransformer starters with a tap wired where it should not be (onto the star, onto the
// motor's side of -Q2): once the switches are set the sheet settles, and it settles on the same
// letters, not only the same states, whatever the slot order and however many pieces each wire
// was drawn in, at 20 ticks as at 80.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../common/family_harness.h"
#include "../common/fixture_files.h"
#include "../common/slot_order.h"
#include "../common/wire_segments.h"
#include "editing/pointer.h"

namespace {

// Clicks the device `name` in the middle of its hit box.
void Click(FamilyHarness& h, const char* name) {
    const int i = h.view.FindByName(name);
    ASSERT_GE(i, 0) << name;
    const CZentorvikView& v = h.view;
    const DeviceRule press = FindDeviceRule(DeviceEvent::Press, v.m_nType[i]);
    const double x = (v.m_nX[i] + v.m_nBoxX1[i] + 3 + v.m_nX[i] + v.m_nBoxX2[i] - 1) / 2.0;
    const double y = (v.m_nY[i] + v.m_nBoxY1[i] + press.topMargin + v.m_nY[i] + v.m_nBoxY2[i] - 1) / 2.0;
    OperateDevicesAt(h.view, DeviceEvent::Press, x, y);
    OperateDevicesAt(h.view, DeviceEvent::Release, x, y);
}

// The sheet after `ticks` ticks with the switches set one after the other: per slot of the file,
// a wire's letters (every piece's) or a component's state and letter.
std::string Settled(const std::string& text, int pieces, std::uint32_t seed, const std::vector<const char*>& clicks,
                    int ticks) {
    FamilyHarness h;
    EXPECT_TRUE(h.view.ParseSchematicText(text));
    const int n = h.view.ScanCount();
    const std::vector<std::vector<int>> more =
        pieces > 1 ? wiresegments::CutWires(h.view, wiresegments::PlanCuts(text, pieces))
                   : std::vector<std::vector<int>>(static_cast<size_t>(n));
    msgbox::SetBackend(&h.boxes);
    const std::vector<int> order = slotorder::ShuffledKeepingContinuations(h.view, seed);
    slotorder::Permute(h.view, order);
    std::vector<int> at(order.size());
    for (size_t k = 0; k < order.size(); ++k) at[static_cast<size_t>(order[k])] = static_cast<int>(k);
    h.Simulate();
    for (const char* name : clicks) {
        Click(h, name);
        for (int t = 0; t < 6; ++t) h.Tick();
    }
    for (int t = 0; t < ticks; ++t) h.Tick();
    std::string out = h.view.m_bSimulating == 1 ? "" : "stopped ";
    for (int k = 0; k < n; ++k) {
        const int s = at[static_cast<size_t>(k)];
        // A wire's letter, or every piece's where they disagree.
        std::string letters(1, h.view.m_szPotential[s][0]);
        for (int p : more[static_cast<size_t>(k)]) letters += h.view.m_szPotential[at[static_cast<size_t>(p)]][0];
        out += letters.find_first_not_of(letters[0]) == std::string::npos ? letters.substr(0, 1) : "[" + letters + "]";
        if (!wiresegments::IsLine(h.view.m_nType[s])) out += std::to_string(h.view.m_nState[s]);
        out += ' ';
    }
    return out;
}

TEST(SettledLetters, TheSameInEveryOrderAndCut) {
    struct Case {
        const char* file;
        std::vector<const char*> clicks;
    };
    const Case cases[] = {
        {"starters_autotransformer_tap_on_motor.cad", {"-Q1", "-Q3"}},
        {"starters_autotransformer_tap_on_motor.cad", {"-Q1", "-Q3", "-Q2"}},
        {"starters_autotransformer_tap_on_motor.cad", {"-Q2", "-Q1"}},
        {"starters_autotransformer_tap_on_star.cad", {"-Q1", "-Q3"}},
        {"starters_autotransformer_tap_on_star.cad", {"-Q1", "-Q2"}},
    };
    for (const Case& c : cases) {
        const std::string text = FixtureText(c.file);
        for (int ticks : {20, 80}) {
            std::string clicks;
            for (const char* name : c.clicks) clicks += std::string(name) + " ";
            SCOPED_TRACE(std::string(c.file) + ", " + clicks + "then " + std::to_string(ticks) + " ticks");
            // Pieces of a wire must agree with one another, and every layout with the first.
            const std::string first = Settled(text, 1, 1, c.clicks, ticks);
            for (int pieces : {1, 2, 3, 4, 6})
                for (std::uint32_t seed = 1; seed <= 6; ++seed)
                    EXPECT_EQ(Settled(text, pieces, seed, c.clicks, ticks), first)
                        << pieces << " pieces, seed " << seed;
        }
    }
}

}  // namespace
