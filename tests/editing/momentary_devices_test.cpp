// Momentary devices driven with the mouse as a user drives them: placed from the palette in
// every quarter turn, pressed by a click on their drawn body, let go wherever the button comes
// up, a click within a tick held for one tick; latching devices still latch.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "editing/pointer.h"
#include "editing/property_dispatch.h"
#include "engine/dispatch.h"
#include "platform/null_dc.h"
#include "platform/recording_dc.h"
#include "pointer_fixture.h"

namespace zvt_editing_momentary_devices_test {
namespace {

namespace {

// A momentary code and the palette tool it is placed with: sensor codes of another wiring
// are made from their block's tool in the sensor dialog.
struct Momentary {
    int tool;
    int type;
};

int SensorTool(int type) {
    int tool = 0;
    for (int base : {7500, 7506, 7512, 7520, 7526, 7532, 7550, 7551, 7553, 7559, 7570, 7576, 7582, 7588})
        if (base <= type) tool = base;
    return tool;
}

// Push buttons, mushroom buttons, limit switches, the panel button, every sensor and barrier
// code the dispatch draws, and the logic test input.
std::vector<Momentary> MomentaryDevices() {
    std::vector<Momentary> list;
    for (int t : {8000, 8001, 8002, 8003, 8004, 8005, 8006, 8007, 8012, 8013, 8014, 8015, 8023, 10070})
        list.push_back({t, t});
    for (int t = 7500; t <= 7600; ++t)
        if (Families().ForSlot(t, 0) && (t < 9040 || t > 9043)) list.push_back({SensorTool(t), t});
    return list;
}

struct Rect {
    int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
    void Add(int x, int y) {
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x);
        y2 = std::max(y2, y);
    }
    bool Empty() const { return x1 > x2; }
};

// A wire from (x, y) to the right.
int Wire(CZentorvikView& view, int x, int y) {
    const int w = view.AppendSlot();
    view.m_nType[w] = CT_WIRE;
    view.m_nX[w] = x;
    view.m_nY[w] = y;
    view.m_nX2[w] = x + 60;
    view.m_nY2[w] = y;
    return w;
}

class MomentaryDevicesTest : public pointertest::PointerFixture {
protected:
    void TearDown() override {
        PropertyDialogHook(PropertyDialog::Sensor) = nullptr;
        if (view.m_bSimulating == 1) view.OnModeStop();
        PointerFixture::TearDown();
    }

    // The device placed with the palette at model point (150, 150), the sheet turned
    // `quarters` quarter turns to the right first; sensor codes of another wiring are chosen in
    // the sensor dialog.
    int PlaceTurned(const Momentary& m, int quarters) {
        for (int k = 0; k < quarters; ++k) view.OnRotateRight();
        PlaceModel(m.tool, 150, 150);
        view.OnKeyDown(VK_ESCAPE, 1, 0);
        const int slot = view.m_nCount - 1;
        if (m.type != m.tool) {
            PropertyDialogHook(PropertyDialog::Sensor) = [&] {
                g_nEditType = m.type;
                return 1;
            };
            EXPECT_TRUE(EditElementProperties(view, slot));
        }
        EXPECT_EQ(view.m_nType[slot], m.type);
        view.m_strName[slot] = "-X1";
        return slot;
    }

    // The area the symbol of slot i covers on the window, in client points: its drawn lines
    // and shapes, not its texts.
    Rect DrawnBody(int i) {
        RecordingDC dc;
        const double z = doc.m_dZoom;
        view.m_nCur = i;
        view.m_bDrawPlaced = 1;
        Families().ForSlot(view.m_nType[i], view.m_nVariant[i])(view, dc, z, ScaleTrunc(view.m_nX[i], z),
                                                                 ScaleTrunc(view.m_nY[i], z));
        view.m_bDrawPlaced = 0;
        Rect r;
        for (const std::string& g : dc.Lines()) {
            std::istringstream in(g);
            std::string shape;
            in >> shape;
            if (shape == "text") continue;
            std::vector<int> v;
            for (int n; in >> n;) v.push_back(n);
            const size_t points = shape == "arc" || shape == "chord" ? 2 : v.size() / 2;
            for (size_t k = 0; k < points; ++k) r.Add(v[2 * k], v[2 * k + 1]);
        }
        return r;
    }

    void Tick() {
        view.OnTimer(1);
        view.OnDraw(dc_);
    }

    NullDC dc_;
};

// Every momentary code in every quarter turn of the sheet, at a zoom whose snap step spans
// several pixels: a press on any part of its drawn body presses it and every slot of its
// designation; the button coming up far away lets it go; a click within a tick holds it for
// that tick, three quick clicks likewise, and clicks in a row each hold one tick.
TEST_F(MomentaryDevicesTest, PressedOnTheBodyLetGoAnywhereAndQuickClicksHoldOneTick) {
    for (const double zoom : {2.0, 5.0}) {
        doc.m_dZoom = zoom;
        for (const Momentary& m : MomentaryDevices())
            for (int quarters = 0; quarters < 4; ++quarters) {
                SCOPED_TRACE(testing::Message() << "code " << m.type << ", " << quarters << " quarter turns, zoom " << zoom);
                if (view.m_bSimulating == 1) view.OnModeStop();
                view.ClearSlotTable();
                view.m_nToolOrientation = 0;
                const int i = PlaceTurned(m, quarters);
                // A namesake elsewhere follows it.
                view.m_nToolOrientation = 0;
                const int twin = PlaceTurned(m, 0);
                view.m_nX[twin] = 400;
                const Rect body = DrawnBody(i);
                ASSERT_FALSE(body.Empty());
                // The test input drives the wire at its pin, which lies on its origin however
                // it is turned.
                const int pin = m.type == CT_LOGIC_TEST ? Wire(view, view.m_nX[i], view.m_nY[i]) : -1;
                view.OnModeSimulate();
                Tick();
                // What a tick saw: the device's state, which nothing changes within a paint,
                // and what the test input put on its wire.
                auto heldInTick = [&] {
                    if (pin >= 0) {
                        EXPECT_EQ(view.m_szPotential[pin][0], view.m_nState[i] == 1 ? '+' : '0');
                    }
                    return view.m_nState[i] == 1;
                };
                // The corners of the body, one pixel in, and its middle.
                const int mx = (body.x1 + body.x2) / 2, my = (body.y1 + body.y2) / 2;
                const std::vector<CPoint> points = {{body.x1 + 1, body.y1 + 1}, {body.x2 - 1, body.y1 + 1},
                                                    {body.x1 + 1, body.y2 - 1}, {body.x2 - 1, body.y2 - 1},
                                                    {mx, my}};
                const CPoint away{5, 5};
                int missed = 0;
                for (const CPoint& p : points) {
                    Move(p.x, p.y);
                    Press(p.x, p.y);
                    if (view.m_nState[i] != 1) {
                        ++missed;
                        ADD_FAILURE() << "no press at (" << p.x << ", " << p.y << ") on the body " << body.x1 << " "
                                      << body.y1 << " " << body.x2 << " " << body.y2;
                        Release(away.x, away.y);
                        continue;
                    }
                    EXPECT_EQ(view.m_nState[twin], 1);
                    Tick();
                    Tick();
                    EXPECT_TRUE(heldInTick());  // held as long as the button is down
                    Move(away.x, away.y, MK_LBUTTON);
                    Release(away.x, away.y);
                    EXPECT_EQ(view.m_nState[i], 0);
                    EXPECT_EQ(view.m_nState[twin], 0);
                    Tick();
                    EXPECT_FALSE(heldInTick());
                }
                if (missed > 0) continue;

                // One, then three quick clicks within a tick: pressed for the next tick, then let go.
                for (const int clicks : {1, 3}) {
                    for (int k = 0; k < clicks; ++k) {
                        Press(mx, my);
                        Release(away.x, away.y);
                    }
                    Tick();
                    EXPECT_TRUE(heldInTick()) << clicks << " click(s)";
                    Tick();
                    EXPECT_FALSE(heldInTick()) << clicks << " click(s)";
                    EXPECT_EQ(view.m_nState[twin], 0) << clicks << " click(s)";
                }
                // Quick clicks in a row, one per tick: each holds its tick.
                for (int round = 0; round < 3; ++round) {
                    Press(mx, my);
                    Release(away.x, away.y);
                    Tick();
                    EXPECT_TRUE(heldInTick()) << round;
                }
                Tick();
                EXPECT_FALSE(heldInTick());
            }
    }
}

// Latching devices (control switches, the crossover switch, a power switch, fuses, breakers)
// turned as well: a click toggles them and they keep their state whatever the button does
// afterwards, through any number of ticks, until the next click.
TEST_F(MomentaryDevicesTest, LatchingDevicesStillLatch) {
    for (const int type : {8008, 8011, 8022, 2003, 5000, 6000})
        for (int quarters = 0; quarters < 4; ++quarters) {
            SCOPED_TRACE(testing::Message() << "code " << type << ", " << quarters << " quarter turns");
            if (view.m_bSimulating == 1) view.OnModeStop();
            view.ClearSlotTable();
            view.m_nToolOrientation = 0;
            const int i = PlaceTurned({type, type}, quarters);
            const Rect body = DrawnBody(i);
            view.OnModeSimulate();
            const CPoint at{(body.x1 + body.x2) / 2, (body.y1 + body.y2) / 2}, away{5, 5};
            for (const int expected : {1, 0, 1}) {
                Press(at.x, at.y);
                Tick();
                Release(away.x, away.y);
                for (int k = 0; k < 3; ++k) {
                    Tick();
                    EXPECT_EQ(view.m_nState[i], expected);
                }
                // A quick click on it elsewhere on the sheet changes nothing.
                Press(away.x, away.y);
                Release(at.x, at.y);
                Tick();
                EXPECT_EQ(view.m_nState[i], expected);
            }
        }
}

}  // namespace

}  // namespace
}  // namespace zvt_editing_momentary_devices_test
