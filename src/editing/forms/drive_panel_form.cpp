/*
 * Holds one optional panel record per drive kind and carries slider moves into the m_nVariant of
 * the unit being simulated. A double click enters at OpenDrivePanelsAt, which finds the slots
 * under the point and hands them to OpenDrivePanel; that fills a record, gives it a new serial and
 * calls the show callback. Moves come back with that serial, so one sent for an earlier opening is
 * told apart from the current one. Reopening, a stop and the end of a view all close through
 * CloseDrivePanel.
 */
#include "editing/forms/drive_panel_form.h"

#include <algorithm>
#include <array>
#include <optional>

#include "editing/forms/drive_forms.h"
#include "engine/simulation.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/open_views.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/program_state.h"

namespace {

constexpr int kRangeLimit = 999;  // three digits in the parameter string

// Addressed through Index(kind): entry 0 is a.c., entry 1 is d.c. An empty optional means that no
// panel of that kind is open.
std::array<std::optional<DrivePanelState>, 2> g_panels;
unsigned g_nextSerial = 0;
DrivePanelWindows g_windows;
// Stop and the view's going close the panels: hooked once, at the first opening.
bool g_closingsHooked = false;
// Kept with the simulation hooks and the closing listeners it adds to; not the serial, which
// only counts up.
ZV_PROGRAM_STATE(g_panels, g_windows, g_closingsHooked);

size_t Index(DrivePanelKind kind) { return kind == DrivePanelKind::Dc ? 1 : 0; }

void HookClosings() {
    if (g_closingsHooked) return;
    g_closingsHooked = true;
    GetSimulationHooks().onStop.push_back([](CZentorvikView& v) { CloseDrivePanelsOf(&v); });
    AddViewClosingListener([](CZentorvikView* v) { CloseDrivePanelsOf(v); });
}

std::optional<DrivePanelKind> KindOf(int type) {
    if (type == CT_AC_DRIVE_CONTROL) return DrivePanelKind::Ac;
    if (type == CT_DC_DRIVE_CONTROL) return DrivePanelKind::Dc;
    return std::nullopt;
}

// Whether the panel's drive is still in its slot: a unit of the panel's kind bearing the
// designation it had (a schematic read into the view meanwhile may hold another one there).
bool DriveThere(const DrivePanelState& p, DrivePanelKind kind) {
    // The slot was recorded at opening and the view may have been refilled since, so its bounds
    // are tested before the arrays are indexed.
    const CZentorvikView* v = p.view;
    if (!v || p.slot < 0 || p.slot >= v->ScanCount()) return false;
    return v->m_nType[p.slot] == DrivePanelDriveType(kind) && v->m_bDeleted[p.slot] == 0 &&
           v->m_strName[p.slot] == p.name && v->m_bSimulating == 1;
}

}  // namespace

int DrivePanelDriveType(DrivePanelKind kind) {
    return kind == DrivePanelKind::Dc ? CT_DC_DRIVE_CONTROL : CT_AC_DRIVE_CONTROL;
}

std::vector<int> DrivePanelTicks(int minimum, int maximum) {
    std::vector<int> ticks;
    if (minimum > maximum) return ticks;
    // The first multiple of the step not below the minimum, and not below the step itself.
    const long long step = kDrivePanelTickStep;
    // Integer division rounds up to a multiple of 10: a minimum of 25 gives 34 / 10 * 10 = 30, 20
    // stays 20, and 0 gives 10. The long long arithmetic keeps the sums from overflowing near the
    // top of int.
    const long long first = minimum > step ? (minimum + step - 1) / step * step : step;
    for (long long tick = first; tick < maximum; tick += step) ticks.push_back(static_cast<int>(tick));
    return ticks;
}

void DrivePanelRange(DrivePanelKind kind, const std::string& parameters, int& minimum, int& maximum) {
    // Both fields are three columns wide with one separator between them, hence the + 4. The
    // default a.c. string has 001 at column 6 and 200 at column 10, giving 1..200; the default
    // d.c. string has 050 at column 2 and 230 at column 6, giving 50..230.
    const size_t from = kind == DrivePanelKind::Ac ? 6 : 2;
    minimum = std::clamp(ParameterField(parameters, from, 3), 0, kRangeLimit);
    // The minimum is the lower bound here, so it must already be limited to 999: std::clamp needs
    // its bounds in order. Fields of 300 and 200 give 300..300.
    maximum = std::clamp(ParameterField(parameters, from + 4, 3), minimum, kRangeLimit);
}

bool OpenDrivePanel(CZentorvikView& view, int slot) {
    if (slot < 0 || slot >= view.ScanCount() || view.m_bDeleted[slot] != 0 || view.m_bSimulating != 1) return false;
    const std::optional<DrivePanelKind> kind = KindOf(view.m_nType[slot]);
    if (!kind) return false;
    HookClosings();
    // Runs after every refusal, so a failed opening leaves the current panel alone, and before the
    // new record is stored, so the close callback gets the old serial. Reopening the same unit
    // also goes this way.
    CloseDrivePanel(*kind);

    DrivePanelState p;
    p.view = &view;
    p.slot = slot;
    DrivePanelRange(*kind, view.m_strContent[slot], p.minimum, p.maximum);
    // The panel may start apart from the unit: a set point of 0 with the range 1..200 shows 1,
    // while m_nVariant stays 0 until the slider moves.
    p.value = std::clamp(view.m_nVariant[slot], p.minimum, p.maximum);
    p.name = view.m_strName[slot];
    p.serial = ++g_nextSerial;
    if (p.serial == 0) p.serial = ++g_nextSerial;  // 0 stands for any panel
    g_panels[Index(*kind)] = p;
    g_strEditName = p.name;
    if (g_windows.show) g_windows.show(*kind, *g_panels[Index(*kind)]);
    return true;
}

const DrivePanelState* OpenDrivePanelOf(DrivePanelKind kind) {
    const auto& p = g_panels[Index(kind)];
    return p ? &*p : nullptr;
}

int MoveDrivePanel(DrivePanelKind kind, unsigned serial, int position) {
    auto& p = g_panels[Index(kind)];
    // A move from a replaced panel gets its position back as it came, not brought into the range.
    if (!p || p->serial != serial) return position;
    p->value = std::clamp(position, p->minimum, p->maximum);
    // If the drive is gone from its slot, only this write is withheld; the panel's own value still
    // follows the slider.
    if (DriveThere(*p, kind)) p->view->m_nVariant[p->slot] = p->value;
    return p->value;
}

void CloseDrivePanel(DrivePanelKind kind, unsigned serial) {
    auto& p = g_panels[Index(kind)];
    if (!p || (serial != 0 && p->serial != serial)) return;
    // The serial is copied and the record emptied before the callback runs. A window that calls
    // CloseDrivePanel again from inside it then finds no panel and returns, which ends the
    // recursion.
    const unsigned closed = p->serial;
    p.reset();
    if (g_windows.close) g_windows.close(kind, closed);
}

// The view is only compared by address, never read, so this can run while the view is being
// closed.
void CloseDrivePanelsOf(const CZentorvikView* view) {
    for (DrivePanelKind kind : {DrivePanelKind::Ac, DrivePanelKind::Dc}) {
        const DrivePanelState* p = OpenDrivePanelOf(kind);
        if (p && p->view == view) CloseDrivePanel(kind);
    }
}

void SetDrivePanelWindows(DrivePanelWindows windows) { g_windows = std::move(windows); }

int OpenDrivePanelsAt(CZentorvikView& view, int deviceX, int deviceY) {
    if (view.m_bSimulating != 1) return 0;
    const CZentorvikDoc* doc = view.GetDocument();
    // Without a document or a positive zoom the scale is 1, which also avoids a division by zero.
    const double z = doc && doc->m_dZoom > 0 ? doc->m_dZoom : 1.0;
    const double px = deviceX / z, py = deviceY / z;
    // Hits are gathered first and opened after the scan, so overlapping units of one kind do not
    // open and close panels in turn.
    int hit[2] = {-1, -1};
    for (int i = 0, n = view.ScanCount(); i < n; ++i) {
        const std::optional<DrivePanelKind> kind = KindOf(view.m_nType[i]);
        if (!kind || view.m_bDeleted[i] != 0) continue;
        const long long x = view.m_nX[i], y = view.m_nY[i];
        // The box is inset by 3 on the left and by 1 on the other sides. With x = 100 and a box
        // from -10 to 10, px must lie in 93..109.
        if (px >= x + view.m_nBoxX1[i] + 3LL && px <= x + view.m_nBoxX2[i] - 1LL && py >= y + view.m_nBoxY1[i] + 1LL &&
            py <= y + view.m_nBoxY2[i] - 1LL)
            hit[Index(*kind)] = i;
    }
    int opened = 0;
    for (int i : hit)
        if (i >= 0 && OpenDrivePanel(view, i)) ++opened;
    return opened;
}
