// A hose joins its same-named inlets whichever way it was dragged (left, right, up, down, as
// the editor stores it from press to release), with inlets of either kind, and however many
// pieces it was drawn in, in any slot order: the switch -S<k> feeds the coil -Y<k> through the
// hose and the cylinder -C<k> strokes, as with a hose dragged rightwards in one piece.
// (tests/data/pneumatic_hoses_dragged.cad, pneumatic_hose_in_pieces.cad.)
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../common/fixture_files.h"
#include "../common/slot_order.h"
#include "editing/pointer.h"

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

}  // namespace
