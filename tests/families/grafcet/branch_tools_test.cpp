// The palette's branch tools make charts that run: the AND divergence and convergence tools a
// parallel, the OR divergence and convergence tools a choice. Each tool is placed as the user
// places it (the palette command, a drag through the view's pointer handlers) at several zooms,
// the chart is completed around what it placed, and the chart is driven over several rounds.
#include <gtest/gtest.h>

#include <vector>

#include "drawings.h"
#include "drive.h"

namespace {

using namespace grafcettest;

// The zooms the tools are placed at: 2, 3 and 4, and the whole sheet's (a portrait sheet in
// a window of 800 by 600: a zoom with a fraction).
std::vector<double> Zooms() {
    FamilyHarness h;
    HeadlessWindow window(CRect{0, 0, 800, 600});
    h.view.SetWindow(&window);
    h.doc.m_nPageFormat = 0;
    h.view.OnViewZoomAll();
    h.view.SetWindow(nullptr);
    EXPECT_NE(h.doc.m_dZoom, static_cast<int>(h.doc.m_dZoom));
    return {2.0, 3.0, 4.0, h.doc.m_dZoom};
}

// A chart placed at `zoom`, then driven (at zoom 3, as Drive draws it) through `ticks`.
void PlaceAndDrive(double zoom, const Builder& build, const std::vector<Tick>& ticks) {
    FamilyHarness h(zoom);
    build(h);
    if (testing::Test::HasFailure()) return;
    h.doc.m_dZoom = 3.0;
    Drive(h, ticks);
}

TEST(GrafcetBranchTools, AndToolsMakeAParallel) {
    struct Case {
        const char* name;
        bool divergence, convergence;
    };
    const Case cases[] = {
        {"both AND tools", true, true}, {"AND divergence tool", true, false}, {"AND convergence tool", false, true}};
    for (const double zoom : Zooms())
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at zoom " << zoom);
            const Builder build = [&c](FamilyHarness& h) { BuildToolParallel(h, c.divergence, c.convergence); };
            // Clicked: both branches start, the convergence waits for the branch behind.
            PlaceAndDrive(zoom, build, Rounds({{"-S1", "12"}, {"-S2", "23"}, {"", "23"}, {"-S3", "34"}, {"", "0"}, {"", "0"}}));
            // Held: each button down over several ticks.
            PlaceAndDrive(zoom, build,
                          Rounds({{"v-S1", "12"}, {"", "12"}, {"^-S1 v-S3", "14"}, {"^-S3 v-S2", "34"}, {"", "0"}, {"^-S2", "0"}}));
            if (testing::Test::HasFailure()) return;
        }
}

TEST(GrafcetBranchTools, OrToolsMakeAChoice) {
    for (const double zoom : Zooms()) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        PlaceAndDrive(zoom, BuildToolChoice,
                      Rounds({{"-S0", "1"}, {"-SA", "2"}, {"-SB", "2"}, {"-SC", "4"}, {"-SE", "0"}, {"-S0", "1"},
                              {"-SB", "3"}, {"-SC", "3"}, {"-SD", "4"}, {"-SE", "0"}}));
        PlaceAndDrive(zoom, BuildToolChoice,
                      Rounds({{"v-S0", "1"}, {"", "1"}, {"^-S0 v-SB", "3"}, {"^-SB v-SD", "4"}, {"^-SD v-SE", "0"}, {"^-SE", "0"}}));
        if (testing::Test::HasFailure()) return;
    }
}

}  // namespace
