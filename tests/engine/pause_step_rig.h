// A simulated view in a window whose paints are recorded, driven as the program's event loop
// drives it: a command or a timer tick, then the paint the window has pending. What the
// window shows is kept primitive by primitive, so that a paint can be compared with what the
// window showed before it; what the run holds is kept as text, so that two runs can be
// compared member by member.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../families/common/family_harness.h"
#include "../families/common/slot_order.h"
#include "../families/common/window_screen.h"
#include "engine/device_rules.h"
#include "model/shared_signals.h"
#include "platform/recording_dc.h"
#include "platform/window.h"

namespace pausestep {

// What the window shows (testwindow::Screen).
using Screen = testwindow::Screen;

// Everything a run holds in the slots, the marks of what each slot drew included, one line per
// member (the marks last).
inline std::string RunMembers(CZentorvikView& v) {
    std::string s = slotorder::SlotMembers(v);
    for (int i = 0; i < v.m_nCount; ++i) s += std::to_string(v.m_nPrevState[i]) + ',';
    return s + '\n';
}

// The name of line `k` of RunMembers (slotorder::SlotMembers' lines, m_nPrevState last).
inline std::string MemberName(size_t k) {
    static const std::vector<std::string> names = slotorder::SlotMemberNames();
    return k < names.size() ? names[k] : "drawn mark";
}

// Where two RunMembers texts of one view differ first: the member, the slot and both values;
// "" when they agree.
inline std::string RunDifference(const std::string& got, const std::string& want, const CZentorvikView& v) {
    std::istringstream g(got), w(want);
    std::string a, b;
    for (size_t k = 0; std::getline(w, b); ++k) {
        if (!std::getline(g, a)) return "fewer members";
        if (a == b) continue;
        std::istringstream ga(a), wb(b);
        std::string x, y;
        for (int i = 0; std::getline(wb, y, ','); ++i) {
            if (!std::getline(ga, x, ',')) x = "(none)";
            if (x == y) continue;
            std::string slot = "slot " + std::to_string(i);
            if (i < v.m_nCount) slot += " (" + std::to_string(v.m_nType[i]) + " " + v.m_strName[i] + ")";
            return MemberName(k) + " of " + slot + ": " + x + ", was " + y;
        }
        return MemberName(k) + ": more slots";
    }
    return std::getline(g, a) ? "more members" : "";
}

// A held device: one the pointer holds down until the button comes up.
inline bool IsHeldDevice(int type) {
    return FindDeviceRule(DeviceEvent::Press, type).fn != nullptr && FindDeviceRule(DeviceEvent::Release, type).anywhere;
}

// The designations of the held devices on the sheet, in slot order.
inline std::vector<std::string> HeldDeviceNames(const CZentorvikView& v) {
    std::vector<std::string> names;
    for (int i = 0; i < v.m_nCount; ++i)
        if (v.IsLive(i) && IsHeldDevice(v.m_nType[i]) && !v.m_strName[i].empty() &&
            std::find(names.begin(), names.end(), v.m_strName[i]) == names.end())
            names.push_back(v.m_strName[i]);
    return names;
}

// A press or release of the held device named `name`, at the middle of its hit box.
inline void Operate(CZentorvikView& v, const std::string& name, DeviceEvent event) {
    for (int i = 0; i < v.m_nCount; ++i) {
        if (!v.IsLive(i) || v.m_strName[i] != name || !IsHeldDevice(v.m_nType[i])) continue;
        const DeviceRule press = FindDeviceRule(DeviceEvent::Press, v.m_nType[i]);
        const double x1 = v.m_nX[i] + v.m_nBoxX1[i] + 3, x2 = v.m_nX[i] + v.m_nBoxX2[i] - 1;
        const double y1 = v.m_nY[i] + v.m_nBoxY1[i] + press.topMargin, y2 = v.m_nY[i] + v.m_nBoxY2[i] - 1;
        OperateDevicesAt(v, event, (x1 + x2) / 2, (y1 + y2) / 2);
        return;
    }
    ADD_FAILURE() << "no held device " << name;
}

// One open schematic: a view in a window that paints on a recording context, as the screen
// does: the paint a window carries out at once (UpdateWindow) is recorded as well.
struct Sheet : WindowClient {
    FamilyHarness h;
    HeadlessWindow window;
    RecordingDC rec;
    Screen screen;
    int paints = 0;  // paints carried out
    bool stopWhenClosed = true;  // a test that closes a running view as the user does clears this

    // `record`: the paints are recorded (else they go to a context that draws nothing, as the
    // twin's of a run compared member by member).
    explicit Sheet(bool record = true) : record_(record) {
        h.view.SetWindow(&window);
        window.SetPainter(this, record ? static_cast<CDC*>(&rec) : &h.dc, [this] {
            Collect();
            screen.Clear();
        });
    }
    ~Sheet() override {
        if (stopWhenClosed && h.view.m_bSimulating == 1) h.view.OnModeStop();
        window.SetPainter(nullptr, nullptr);
    }
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    void OnDraw(CDC& dc) override {
        ++paints;
        h.view.OnDraw(dc);
    }
    void OnEraseBkgnd(CDC& dc) override { h.view.OnEraseBkgnd(dc); }

    // What the event loop does between commands: the pending paint, if any. True when it painted.
    bool Flush() {
        Collect();
        if (!window.PaintPending()) return false;
        if (window.EraseRequested()) screen.Clear();
        window.PaintNow(*this, record_ ? static_cast<CDC&>(rec) : h.dc);
        Collect();
        return true;
    }
    // Simulate and the paint it asks for.
    void Simulate() {
        h.view.OnModeSimulate();
        Flush();
    }
    // The timer's tick and the paints it causes. True when the view painted.
    bool Tick() {
        const int before = paints;
        h.view.OnTimer(1);
        Flush();
        return paints != before;
    }
    // The window uncovered (`erase`) or a part of it repainted.
    void Repaint(bool erase) {
        window.Invalidate(erase);
        Flush();
    }
    void Zoom(bool in) {
        if (in)
            h.view.OnViewZoomIn();
        else
            h.view.OnViewZoomOut();
        Repaint(true);
    }
    int StateOf(int type, const std::string& name) const {
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.IsLive(i) && h.view.m_nType[i] == type && h.view.m_strName[i] == name) return h.view.m_nState[i];
        return -9;
    }

private:
    bool record_;
    void Collect() {
        screen.Take(rec);
        rec.Clear();
    }
};

// The all-files mode's globals as a run leaves them, cleared.
inline void ClearAllFiles() {
    g_bAllFilesMode = 0;
    g_bAllFilesRunning = 0;
    for (int j = 0; j < kSharedSignalCount; ++j) ClearSharedSignal(j);
}

}  // namespace pausestep
