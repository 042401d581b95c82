// The live speed panels without widgets: a double click on a running drive opens its panel,
// whose moves change that drive's set point, and only that drive's, while the simulation goes
// on; Stop and the view's going close it.
#include "editing/forms/drive_panel_form.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "../families/common/fixture_files.h"
#include "editing/pointer.h"
#include "editing/property_dispatch.h"
#include "model/types.h"

namespace zvt_editing_drive_panel_form_test {
namespace {

namespace {

class DrivePanel : public ::testing::Test {
protected:
    void SetUp() override { ClearPropertyDialogHooks(); }
    void TearDown() override {
        CloseDrivePanel(DrivePanelKind::Ac);
        CloseDrivePanel(DrivePanelKind::Dc);
        SetDrivePanelWindows({});
    }
    void Load(FamilyHarness& h, const char* file) { LoadFixtureFile(h, file, 3.0); }
    static void Click(FamilyHarness& h, const char* name) {
        const int i = h.view.FindByName(name);
        ASSERT_GE(i, 0) << name;
        OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[i] + 1, h.view.m_nY[i] + 5);
    }
    static void Run(FamilyHarness& h, int ticks) {
        for (int t = 0; t < ticks; ++t) h.Tick();
    }
    static int Slot(FamilyHarness& h, int type, int nth = 0) {
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.m_nType[i] == type && nth-- == 0) return i;
        return -1;
    }
    // A double click inside slot i's box, in device units (zoom 3, no scroll).
    static void DoubleClick(FamilyHarness& h, int i) {
        const int x = (h.view.m_nX[i] + h.view.m_nBoxX1[i] + 10) * 3;
        const int y = (h.view.m_nY[i] + h.view.m_nBoxY1[i] + 10) * 3;
        h.view.OnLButtonDblClk(0, CPoint{x, y});
    }
};

// The acceptance path: a.c. drive running forward at its set point of 50 Hz; the panel opens at
// 50, moving it to 45 ramps the drive down to 45 Hz while the simulation goes on.
TEST_F(DrivePanel, MovesTheRunningAcDrivesSetPoint) {
    FamilyHarness h;
    Load(h, "ac_drives_two_wire.cad");
    const int unit = Slot(h, 1056);
    ASSERT_GE(unit, 0);
    Click(h, "-S1");
    Run(h, 50);
    ASSERT_EQ(h.view.m_nValue[unit], 5000);

    int shown = 0;
    SetDrivePanelWindows({[&](DrivePanelKind, const DrivePanelState&) { ++shown; }, nullptr});
    // A pick left from edit mode opens no dialog while simulating.
    g_bComponentPicked = 1;
    h.view.m_nPicked = unit;
    int dialogs = 0;
    PropertyDialogHook(PropertyDialog::AcDrive) = [&] { return ++dialogs, IDOK; };
    DoubleClick(h, unit);
    g_bComponentPicked = 0;
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(shown, 1);
    const DrivePanelState* p = OpenDrivePanelOf(DrivePanelKind::Ac);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->view, &h.view);
    EXPECT_EQ(p->slot, unit);
    EXPECT_EQ(p->minimum, 1);
    EXPECT_EQ(p->maximum, 200);
    EXPECT_EQ(p->value, 50);  // at the drive's set point
    EXPECT_EQ(p->name, h.view.m_strName[unit]);
    EXPECT_EQ(OpenDrivePanelOf(DrivePanelKind::Dc), nullptr);

    EXPECT_EQ(MoveDrivePanel(DrivePanelKind::Ac, p->serial, 45), 45);
    EXPECT_EQ(h.view.m_nVariant[unit], 45);
    Run(h, 1);
    EXPECT_LT(h.view.m_nValue[unit], 5000);  // ramping down at once
    Run(h, 10);
    EXPECT_EQ(h.view.m_nValue[unit], 4500);
    EXPECT_EQ(h.view.m_bSimulating, 1);
    // The value stays within the range, whatever the slider reports.
    EXPECT_EQ(MoveDrivePanel(DrivePanelKind::Ac, p->serial, 500), 200);
    EXPECT_EQ(MoveDrivePanel(DrivePanelKind::Ac, p->serial, -10), 1);
    EXPECT_EQ(h.view.m_nVariant[unit], 1);
    EXPECT_TRUE(h.Messages().empty());
}

// A panel writes into its own drive only: not into another unit, not into a slot that no longer
// holds a unit of its kind, not after it was replaced, not after Stop.
TEST_F(DrivePanel, BelongsToOneDriveUntilStop) {
    FamilyHarness h;
    Load(h, "dc_drives_kinds.cad");
    h.Tick();
    for (const char* sw : {"-S1", "-S2"}) Click(h, sw);
    Run(h, 50);
    const int first = Slot(h, 1061, 0), second = Slot(h, 1061, 1);
    ASSERT_EQ(h.view.m_nValue[first], 5000);
    ASSERT_EQ(h.view.m_nValue[second], 5000);

    int closed = 0;
    SetDrivePanelWindows({nullptr, [&](DrivePanelKind, unsigned) { ++closed; }});
    ASSERT_TRUE(OpenDrivePanel(h.view, first));
    const unsigned serial = OpenDrivePanelOf(DrivePanelKind::Dc)->serial;
    EXPECT_EQ(OpenDrivePanelOf(DrivePanelKind::Dc)->minimum, 50);
    EXPECT_EQ(OpenDrivePanelOf(DrivePanelKind::Dc)->maximum, 230);
    MoveDrivePanel(DrivePanelKind::Dc, serial, 100);
    Run(h, 60);
    EXPECT_EQ(h.view.m_nValue[first], 10000);
    EXPECT_EQ(h.view.m_nValue[second], 5000);

    // An a.c. panel's moves reach no d.c. unit, nor a d.c. panel's an a.c. unit.
    EXPECT_EQ(MoveDrivePanel(DrivePanelKind::Ac, serial, 150), 150);
    EXPECT_EQ(h.view.m_nVariant[first], 100);
    h.view.m_nType[first] = CT_AC_DRIVE_CONTROL;
    MoveDrivePanel(DrivePanelKind::Dc, serial, 120);
    EXPECT_EQ(h.view.m_nVariant[first], 100);
    h.view.m_nType[first] = CT_DC_DRIVE_CONTROL;
    const std::string name = h.view.m_strName[first];
    h.view.m_strName[first] = "-G9";  // another unit in that slot
    MoveDrivePanel(DrivePanelKind::Dc, serial, 120);
    EXPECT_EQ(h.view.m_nVariant[first], 100);
    h.view.m_strName[first] = name;

    // The second unit's panel replaces the first; the old panel's moves are ignored.
    DoubleClick(h, second);
    EXPECT_EQ(closed, 1);
    ASSERT_NE(OpenDrivePanelOf(DrivePanelKind::Dc), nullptr);
    EXPECT_EQ(OpenDrivePanelOf(DrivePanelKind::Dc)->slot, second);
    MoveDrivePanel(DrivePanelKind::Dc, serial, 60);
    EXPECT_EQ(h.view.m_nVariant[first], 100);

    // Stop closes it; the set point stays as the panel left it.
    h.view.OnModeStop();
    EXPECT_EQ(OpenDrivePanelOf(DrivePanelKind::Dc), nullptr);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(h.view.m_nVariant[first], 100);
    // In edit mode a double click opens no panel.
    DoubleClick(h, second);
    EXPECT_EQ(OpenDrivePanelOf(DrivePanelKind::Dc), nullptr);
}

// The panels of a view close with it; a double click beside a unit opens none; other slots
// open nothing.
TEST_F(DrivePanel, ClosesWithItsViewAndOpensOnlyOnAUnit) {
    auto h = std::make_unique<FamilyHarness>();
    Load(*h, "ac_drives_two_wire.cad");
    const int unit = Slot(*h, 1056);
    h->view.OnLButtonDblClk(0, CPoint{(h->view.m_nX[unit] - 40) * 3, (h->view.m_nY[unit] - 40) * 3});
    EXPECT_EQ(OpenDrivePanelOf(DrivePanelKind::Ac), nullptr);
    EXPECT_FALSE(OpenDrivePanel(h->view, Slot(*h, 1055)));
    EXPECT_FALSE(OpenDrivePanel(h->view, 999));
    EXPECT_FALSE(OpenDrivePanel(h->view, -1));
    DoubleClick(*h, unit);
    ASSERT_NE(OpenDrivePanelOf(DrivePanelKind::Ac), nullptr);
    h.reset();
    EXPECT_EQ(OpenDrivePanelOf(DrivePanelKind::Ac), nullptr);
}

// A full table of units at extreme places: the hit test neither overflows nor reads past the
// table, and the last unit under the point keeps the panel.
TEST_F(DrivePanel, HostileSheetStaysInBounds) {
    FamilyHarness h;
    CZentorvikView& v = h.view;
    while (v.CanAppend()) {
        const int i = h.Place(CT_AC_DRIVE_CONTROL, INT_MAX - 5, INT_MIN + 5);
        v.m_nBoxX1[i] = INT_MIN;
        v.m_nBoxX2[i] = INT_MAX;
        v.m_nBoxY1[i] = INT_MIN;
        v.m_nBoxY2[i] = INT_MAX;
        v.m_strContent[i] = "1-0-0--99-999";
        v.m_nVariant[i] = INT_MIN;
    }
    v.m_bSimulating = 1;  // without a run: only the double click is looked at
    v.OnLButtonDblClk(0, CPoint{INT_MAX, INT_MIN});
    const DrivePanelState* p = OpenDrivePanelOf(DrivePanelKind::Ac);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->slot, v.m_nCount - 1);
    EXPECT_EQ(p->minimum, 0);
    EXPECT_EQ(p->maximum, 999);
    EXPECT_EQ(p->value, 0);
    EXPECT_EQ(MoveDrivePanel(DrivePanelKind::Ac, p->serial, INT_MAX), 999);
    EXPECT_EQ(v.m_nVariant[v.m_nCount - 1], 999);
    v.m_bSimulating = 0;
}

TEST(DrivePanelRange, FromTheParameterString) {
    struct Case {
        DrivePanelKind kind;
        const char* text;
        int minimum, maximum;
    };
    const Case cases[] = {
        {DrivePanelKind::Ac, "1-0-0-001-200-010-025-050-05-05-00-0", 1, 200},
        {DrivePanelKind::Ac, "1-0-0- 30- 20", 30, 30},  // inverted: the maximum is raised
        {DrivePanelKind::Ac, "", 0, 0},
        {DrivePanelKind::Dc, "0-050-230-0050-2000-05-05", 50, 230},
        {DrivePanelKind::Dc, "0--50-999", 0, 999},
    };
    for (const Case& c : cases) {
        int lo = -1, hi = -1;
        DrivePanelRange(c.kind, c.text, lo, hi);
        EXPECT_EQ(lo, c.minimum) << c.text;
        EXPECT_EQ(hi, c.maximum) << c.text;
    }
}

TEST(DrivePanelTicks, AtTheMultiplesOfTenBelowTheMaximum) {
    auto tens = [](int from, int to) {
        std::vector<int> v;
        for (int t = from; t <= to; t += 10) v.push_back(t);
        return v;
    };
    struct Case {
        int minimum, maximum;
        std::vector<int> ticks;
    };
    const Case cases[] = {
        {1, 200, tens(10, 190)},    // not counted from the minimum; no mark at the maximum
        {0, 100, tens(10, 90)},     // none at 0
        {5, 95, tens(10, 90)},
        {10, 100, tens(10, 90)},    // a minimum on a multiple is marked
        {11, 21, {20}},
        {50, 230, tens(50, 220)},   // none below the minimum
        {0, 999, tens(10, 990)},
        {0, 11, {10}},
        {0, 10, {}},
        {10, 10, {}},               // a single position
        {0, 0, {}},
        {200, 1, {}},               // inverted
        {-25, 15, {10}},            // below 0: still from 10
        {INT_MAX - 15, INT_MAX, {INT_MAX - 7}},  // no overflow past the last multiple
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrivePanelTicks(c.minimum, c.maximum), c.ticks) << c.minimum << ".." << c.maximum;
}

}  // namespace

}  // namespace
}  // namespace zvt_editing_drive_panel_form_test
