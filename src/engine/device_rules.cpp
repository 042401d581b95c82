/*
 * Looks up, by a slot's type code and the pointer event, the function that operates it, and runs
 * it for the slots hit. Registration fills the table; a pointer event then scans the live slots in
 * order, tests the box and hands each match to RunDeviceRule, which runs it at once or leaves it
 * waiting. The last two functions pass on the state a rule has set.
 */
#include "engine/device_rules.h"

#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "engine/simulation.h"
#include "model/view.h"
#include "platform/program_state.h"

namespace {

struct RuleSet {
    DeviceRule press, release, rightPress;
    DeviceRule& For(DeviceEvent e) {
        return e == DeviceEvent::Press ? press : e == DeviceEvent::Release ? release : rightPress;
    }
};

std::vector<RuleSet>& Rules() {
    // Indexed directly by type code without a bounds check, so callers must test the range first.
    static std::vector<RuleSet> table(static_cast<size_t>(kFamilyCodeLimit));
    ZV_PROGRAM_STATE(table);
    return table;
}

bool IsLive(const CZentorvikView& v, int i) { return v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0; }

}  // namespace

bool InPickBox(const CZentorvikView& v, int i, double mx, double my, int topMargin) {
    // Both ends count: with m_nX 100 and box -10 to 10, mx hits from 93 to 109.
    return v.m_nX[i] + v.m_nBoxX1[i] + 3 <= mx && mx <= v.m_nX[i] + v.m_nBoxX2[i] - 1 &&
           v.m_nY[i] + v.m_nBoxY1[i] + topMargin <= my && my <= v.m_nY[i] + v.m_nBoxY2[i] - 1;
}

DeviceRule RegisterDeviceRule(DeviceEvent event, int type, DeviceRuleFn fn, int topMargin) {
    if (type < 0 || type >= kFamilyCodeLimit) return {};
    DeviceRule& r = Rules()[static_cast<size_t>(type)].For(event);
    const DeviceRule old = r;
    // Replaces the whole entry, so `anywhere` falls back to false.
    r = DeviceRule{fn, topMargin};
    return old;
}

DeviceRule RegisterReleaseAnywhereRule(int type, DeviceRuleFn fn) {
    const DeviceRule old = RegisterDeviceRule(DeviceEvent::Release, type, fn);
    // Must follow the registration, which clears the flag; a refused code would index past the
    // table.
    if (type >= 0 && type < kFamilyCodeLimit) Rules()[static_cast<size_t>(type)].release.anywhere = true;
    return old;
}

DeviceRule FindDeviceRule(DeviceEvent event, int type) {
    if (type < 0 || type >= kFamilyCodeLimit) return {};
    return Rules()[static_cast<size_t>(type)].For(event);
}

void OperateDevicesAt(CZentorvikView& v, DeviceEvent event, double mx, double my) {
    const int n = v.ScanCount();
    for (int i = 0; i < n; ++i) {
        if (!IsLive(v, i)) continue;
        const DeviceRule r = FindDeviceRule(event, v.m_nType[i]);
        // No stop at the first hit: overlapping devices all operate.
        if (r.fn && (r.anywhere || InPickBox(v, i, mx, my, r.topMargin))) RunDeviceRule(v, r, i, mx, my);
    }
}

void RunDeviceRule(CZentorvikView& v, const DeviceRule& rule, int slot, double mx, double my) {
    if (!rule.fn) return;
    if (ClicksWait(v)) {
        WaitClick(v, rule.fn, slot, mx, my);
        return;
    }
    // Clicks that waited while the view stood still came first.
    ServeWaitingClicks(v);
    rule.fn(v, slot, mx, my);
}

void CopyStateToNamesakes(CZentorvikView& v, int i, int state, bool skipRemoved) {
    // Set before the name test, so an unnamed slot still gets its state.
    v.m_nState[i] = state;
    const std::string name = v.m_strName[i];
    if (name.empty()) return;  // an unnamed device couples nothing
    const int n = v.ScanCount();
    for (int j = 0; j < n; ++j)
        if (v.m_strName[j] == name && !(skipRemoved && v.m_bDeleted[j] != 0)) v.m_nState[j] = state;
}

void PublishOperatedDevice(CZentorvikView& v, int i) { v.WriteSharedSignal(v.m_strName[i], v.m_nState[i]); }
