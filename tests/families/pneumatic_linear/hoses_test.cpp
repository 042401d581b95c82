// A hose joins its same-named inlets whichever way it was dragged (left, right, up, down, as
// the editor stores it from press to release), with inlets of either kind, and however many
// pieces it was drawn in, in any slot order: the switch -S<k> feeds the coil -Y<k> through the
// hose and the cylinder -C<k> strokes, as with a hose dragged rightwards in one piece.
// (tests/data/pneumatic_hoses_dragged.cad, pneumatic_hose_in_pieces.cad.) Hoses generated from
// seeds, cut at random points into pieces each dragged either way, the inlets anywhere along
// them, follow the same rule: the coil is on in every tick its switch is.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../coils/circuit.h"
#include "../common/fixture_files.h"
#include "../common/slot_order.h"
#include "editing/pointer.h"

namespace zvt_families_pneumatic_linear_hoses_test {
namespace {

namespace {

int Named(const CZentorvikView& v, int type, const std::string& name) {
    for (int i = 0; i < v.ScanCount(); ++i)
        if (v.IsLive(i) && v.m_nType[i] == type && v.m_strName[i] == name) return i;
    return -1;
}

// Clicks the switch `name` in the middle of its hit box through the view's pointer handlers.
void Click(FamilyHarness& h, const std::string& name) {
    const CZentorvikView& v = h.view;
    const int i = Named(v, 8008, name);
    ASSERT_GE(i, 0) << name;
    const DeviceRule press = FindDeviceRule(DeviceEvent::Press, v.m_nType[i]);
    const int x = (2 * v.m_nX[i] + v.m_nBoxX1[i] + 3 + v.m_nBoxX2[i] - 1) / 2;
    const int y = (2 * v.m_nY[i] + v.m_nBoxY1[i] + press.topMargin + v.m_nBoxY2[i] - 1) / 2;
    const int z = static_cast<int>(h.doc.m_dZoom);
    h.view.OnLButtonDown(MK_LBUTTON, CPoint{x * z, y * z});
    h.view.OnLButtonUp(0, CPoint{x * z, y * z});
}

// Per tick, the coil -Y<k> and the cylinder -C<k>: '0' retracted, '>' on its way, '1' out.
// -S<k> on before tick 2, off before tick 8, on before tick 12.
std::string Run(FamilyHarness& h, int k) {
    const std::string n = std::to_string(k);
    h.Simulate();
    std::string seen;
    for (int t = 1; t <= 14; ++t) {
        if (t == 2 || t == 8 || t == 12) Click(h, "-S" + n);
        h.Tick();
        if (h.view.m_bSimulating != 1) return seen + "stopped";
        const int coil = Named(h.view, 9003, "-Y" + n), cylinder = Named(h.view, 10500, "-C" + n);
        if (coil < 0 || cylinder < 0) return seen + "missing";
        const float at = h.view.m_fPosition[cylinder];
        seen += (seen.empty() ? "" : " ") + std::to_string(h.view.m_nState[coil]) + (at <= 0.0f ? '0' : at >= 100.0f ? '1' : '>');
    }
    return seen;
}

// What a hose dragged rightwards in one piece shows: the coil picks up in the tick of the
// click, the cylinder leaves at the next tick and is out two ticks later; it drops in the tick
// of the second click and the cylinder is back two ticks later.
const char* const kThroughTheHose = "00 10 1> 1> 11 11 11 01 0> 0> 00 10 1> 1>";

// Each case in the sheet's own slot order, reversed and shuffled.
void ExpectEveryCase(const char* file, int cases) {
    const std::string text = FixtureText(file);
    ASSERT_FALSE(text.empty()) << file;
    for (int order = 0; order < 4; ++order) {
        for (int k = 1; k <= cases; ++k) {
            FamilyHarness h;
            ASSERT_TRUE(h.view.ParseSchematicText(text));
            const int n = h.view.ScanCount();
            if (order == 1) slotorder::Permute(h.view, slotorder::Reversed(n));
            if (order >= 2) slotorder::Permute(h.view, slotorder::ShuffledKeepingContinuations(h.view, static_cast<std::uint32_t>(order)));
            EXPECT_EQ(Run(h, k), kThroughTheHose) << file << ", -S" << k << ", order " << order;
            EXPECT_TRUE(h.Messages().empty());
        }
    }
}

// -S1 .. -S4: dragged right, left, down, up with inlets of the first kind; -S5 .. -S8 the same
// with the second kind.
TEST(Hoses, AHoseJoinsItsInletsWhicheverWayItWasDragged) { ExpectEveryCase("pneumatic_hoses_dragged.cad", 8); }

// -S1 .. -S4: the pieces in the slot orders ABCD, DCBA, CADB, BADC.
TEST(Hoses, AHoseInFourPiecesJoinsItsInletsInEverySlotOrder) { ExpectEveryCase("pneumatic_hose_in_pieces.cad", 4); }

// ---- hoses generated from seeds ---------------------------------------------------------------

// A circuit of its own cell at (x0, y0): the latching switch -S<k> feeds the inlet -X<k> at
// `fed` along the hose, the second inlet at `coil` feeds the coil -Y<k>. A horizontal hose runs
// from x0 - 10 to x0 + 80 at y0 + 60 with the inlets 3 above it; a vertical one from y0 + 10 to
// y0 + 130 at x0 + 90 with the inlets 3 left of it. The hose is cut at `cuts` (along it), each
// piece dragged forwards or backwards as `backwards` says, the pieces drawn in `order`.
struct HoseDrawing {
    bool vertical = false;
    int fed = 0, coil = 0;  // the inlets' distances along the hose from its start
    int inlet = 4003;
    std::vector<int> cuts;
    std::vector<int> order;
    std::vector<bool> backwards;
};

std::string Describe(const HoseDrawing& d) {
    std::ostringstream s;
    s << (d.vertical ? "vertical" : "horizontal") << " hose, inlets " << d.inlet << " at " << d.fed << " (fed) and " << d.coil
      << " (coil) along it, pieces in the order";
    for (size_t k = 0; k < d.order.size(); ++k) {
        const size_t p = static_cast<size_t>(d.order[k]);
        const int from = p == 0 ? 0 : d.cuts[p - 1], to = p == d.cuts.size() ? (d.vertical ? 120 : 90) : d.cuts[p];
        s << ' ' << (d.backwards[p] ? std::to_string(to) + "<-" + std::to_string(from) : std::to_string(from) + "->" + std::to_string(to));
    }
    return s.str();
}

HoseDrawing RandomHose(std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    HoseDrawing d;
    d.vertical = pick(2) == 1;
    d.inlet = pick(2) == 0 ? 4003 : 4004;
    const int length = d.vertical ? 120 : 90, lo = 10, hi = length - 10;
    do {
        d.fed = lo + 5 * pick((hi - lo) / 5 + 1);
        d.coil = lo + 5 * pick((hi - lo) / 5 + 1);
    } while (std::abs(d.fed - d.coil) < 30);
    std::vector<int> points;
    for (int p = 5; p < length; p += 5) points.push_back(p);
    std::shuffle(points.begin(), points.end(), rng);
    d.cuts.assign(points.begin(), points.begin() + pick(5));
    std::sort(d.cuts.begin(), d.cuts.end());
    for (size_t k = 0; k <= d.cuts.size(); ++k) {
        d.order.push_back(static_cast<int>(k));
        d.backwards.push_back(pick(2) == 1);
    }
    std::shuffle(d.order.begin(), d.order.end(), rng);
    return d;
}

void DrawHoseCircuit(FamilyHarness& h, int k, int x0, int y0, const HoseDrawing& d) {
    const std::string n = std::to_string(k);
    const int length = d.vertical ? 120 : 90;
    // A point `at` along the hose, and an inlet's point beside it.
    auto along = [&](int at) { return d.vertical ? std::pair{x0 + 90, y0 + 10 + at} : std::pair{x0 - 10 + at, y0 + 60}; };
    auto inletAt = [&](int at) {
        const auto [x, y] = along(at);
        return d.vertical ? std::pair{x - 3, y} : std::pair{x, y - 3};
    };
    const auto [fx, fy] = inletAt(d.fed);
    const auto [cx, cy] = inletAt(d.coil);
    if (!d.vertical) {
        coiltest::Switched(h, '1', fx, y0 + 40, ("-S" + n).c_str());
        h.Wire(fx, y0 + 40, fx, fy);
        coiltest::Supply(h, 'N', cx, y0 + 20);
        h.Wire(cx, y0 + 20, cx, y0 + 28);
        h.view.m_strName[h.Place(9003, cx, y0 + 28)] = "-Y" + n;
        h.Wire(cx, y0 + 40, cx, cy);
    } else {
        coiltest::Switched(h, '1', x0, y0 + 10, ("-S" + n).c_str());
        h.Wire(x0, y0 + 10, x0, fy);
        h.Wire(x0, fy, fx, fy);
        coiltest::Supply(h, 'N', x0 + 40, y0 - 10);
        h.Wire(x0 + 40, y0 - 10, x0 + 40, y0 - 2);
        h.view.m_strName[h.Place(9003, x0 + 40, y0 - 2)] = "-Y" + n;
        h.Wire(x0 + 40, y0 + 10, x0 + 40, cy);
        h.Wire(x0 + 40, cy, cx, cy);
    }
    h.view.m_strName[h.Place(d.inlet, fx, fy)] = "-X" + n;
    h.view.m_strName[h.Place(d.inlet, cx, cy)] = "-X" + n;
    for (int p : d.order) {
        const size_t u = static_cast<size_t>(p);
        auto [ax, ay] = along(u == 0 ? 0 : d.cuts[u - 1]);
        auto [bx, by] = along(u == d.cuts.size() ? length : d.cuts[u]);
        if (d.backwards[u]) std::swap(ax, bx), std::swap(ay, by);
        h.Wire(ax, ay, bx, by, 4002);
    }
}

// Four hose circuits a sheet, the slots shuffled; the switches clicked at random. In every tick
// each coil is on exactly while its switch is.
TEST(Hoses, GeneratedHosesJoinTheirInletsHoweverCutAndDragged) {
    constexpr int kCircuits = 4, kTicks = 12;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 rng(seed);
        FamilyHarness h;
        std::vector<HoseDrawing> drawings;
        for (int k = 1; k <= kCircuits; ++k) {
            drawings.push_back(RandomHose(rng));
            DrawHoseCircuit(h, k, 40 + 160 * (k - 1), 40, drawings.back());
        }
        slotorder::Permute(h.view, slotorder::ShuffledKeepingContinuations(h.view, seed));
        h.Simulate();
        std::vector<int> on(kCircuits, 0);
        std::string first;
        for (int t = 1; t <= kTicks && first.empty(); ++t) {
            for (int k = 1; k <= kCircuits; ++k)
                if (rng() % 100 < 35) {
                    Click(h, "-S" + std::to_string(k));
                    on[static_cast<size_t>(k - 1)] ^= 1;
                }
            h.Tick();
            for (int k = 1; k <= kCircuits && first.empty(); ++k) {
                const int coil = Named(h.view, 9003, "-Y" + std::to_string(k));
                if (h.view.m_bSimulating != 1 || h.view.m_nState[coil] != on[static_cast<size_t>(k - 1)])
                    first = "tick " + std::to_string(t) + ": -Y" + std::to_string(k) + " is " + std::to_string(h.view.m_nState[coil]) +
                            " with -S" + std::to_string(k) + " " + (on[static_cast<size_t>(k - 1)] ? "on" : "off") +
                            (h.view.m_bSimulating != 1 ? " (stopped)" : "") + "; " + Describe(drawings[static_cast<size_t>(k - 1)]);
            }
        }
        EXPECT_TRUE(first.empty()) << "seed " << seed << ", " << first;
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_pneumatic_linear_hoses_test
