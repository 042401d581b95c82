// The palette's branch tools make charts that run: the AND divergence and convergence tools a
// parallel, the OR divergence and convergence tools a choice. Each tool is placed as the user
// places it (the palette command, a drag through the view's pointer handlers) at several zooms,
// the chart is completed around what it placed, and the chart is driven over several rounds.
// Every tool is also dragged along many pointer rows at zooms with a fraction, where its
// elements must stand on its line as they do at a whole zoom.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <tuple>
#include <vector>

#include "drawings.h"
#include "drive.h"

namespace zvt_families_grafcet_branch_tools_test {
namespace {

namespace {

using namespace grafcettest;

// The zooms the tools are placed at: 2, 3 and 4, the whole sheet's (a portrait sheet in a
// window of 800 by 600: a zoom with a fraction) and one below 1 with a fraction.
std::vector<double> Zooms() {
    FamilyHarness h;
    HeadlessWindow window(CRect{0, 0, 800, 600});
    h.view.SetWindow(&window);
    h.doc.m_nPageFormat = 0;
    h.view.OnViewZoomAll();
    h.view.SetWindow(nullptr);
    EXPECT_NE(h.doc.m_dZoom, static_cast<int>(h.doc.m_dZoom));
    return {2.0, 3.0, 4.0, h.doc.m_dZoom, 0.6};
}

// A chart placed at `zoom`, then driven (at zoom 3, as Drive draws it) through `ticks`.
void PlaceAndDrive(double zoom, const Builder& build, const std::vector<Tick>& ticks) {
    FamilyHarness h(zoom);
    build(h);
    if (testing::Test::HasFailure()) return;
    h.doc.m_dZoom = 3.0;
    Drive(h, ticks);
}

// Where each tool puts its elements: the element at the middle of the line and the two near
// its ends, their types and their rows below the line (above it when negative). A step stands
// 12 high, a transition 6, so each stands on its line or hangs from it.
struct Shape {
    const char* name;
    int command;
    int middleType, middleRow;
    int endType, endRow;
};
constexpr Shape kShapes[] = {
    {"OR divergence", kOrDivergenceTool, kStep, -12, kTransition, 0},
    {"OR convergence", kOrConvergenceTool, kStep, 0, kTransition, -6},
    {"AND divergence", kAndDivergenceTool, kTransition, -6, kStep, 0},
    {"AND convergence", kAndConvergenceTool, kTransition, 0, kStep, -12},
};

// Every tool dragged along pointer rows from the top of the sheet down, from columns and to
// lengths drawn from a seed, at zooms with and without a fraction: each placement is its line
// and three elements that stand on it (or hang from it) within its ends, in the rows the table
// gives.
TEST(GrafcetBranchTools, ElementsStandOnTheirLineAtAnyZoom) {
    std::vector<double> zooms = Zooms();
    for (const double z : {2.5, 1.3}) zooms.push_back(z);
    std::mt19937 seed(50);
    for (const double zoom : zooms)
        for (const Shape& shape : kShapes) {
            FamilyHarness h(zoom);
            CZentorvikView& v = h.view;
            for (int row = 0; row < 300; ++row) {
                const int x1 = 10 + static_cast<int>(seed() % 200);
                const int x2 = x1 + static_cast<int>(std::ceil(30 * zoom)) + static_cast<int>(seed() % 150);
                SCOPED_TRACE(testing::Message() << shape.name << " at zoom " << zoom << " dragged from (" << x1 << ", "
                                                << row << ") to x " << x2);
                v.m_nCount = 0;
                const Branch b = PlaceBranch(h, shape.command, CPoint{x1, row}, CPoint{x2, row});
                if (testing::Test::HasFailure()) return;
                const int y = v.m_nY[b.line], left = v.m_nX[b.line], right = v.m_nX2[b.line];
                EXPECT_EQ(v.m_nY2[b.line], y);
                for (const auto& [slot, type, below] : {std::tuple{b.middle, shape.middleType, shape.middleRow},
                                                       std::tuple{b.left, shape.endType, shape.endRow},
                                                       std::tuple{b.right, shape.endType, shape.endRow}}) {
                    EXPECT_EQ(v.m_nType[slot], type);
                    EXPECT_EQ(v.m_nY[slot], y + below) << "slot " << slot << ", line at row " << y;
                    EXPECT_GE(v.m_nX[slot], left);
                    EXPECT_LE(v.m_nX[slot], right);
                }
                EXPECT_LT(v.m_nX[b.left], v.m_nX[b.middle]);
                EXPECT_LT(v.m_nX[b.middle], v.m_nX[b.right]);
                if (testing::Test::HasFailure()) return;
            }
        }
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

}  // namespace
}  // namespace zvt_families_grafcet_branch_tools_test
