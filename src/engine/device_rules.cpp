#include "engine/device_rules.h"

#include <map>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "engine/simulation.h"
#include "model/open_views.h"
#include "model/view.h"

namespace {

struct RuleSet {
    DeviceRule press, release, rightPress;
    DeviceRule& For(DeviceEvent e) {
        return e == DeviceEvent::Press ? press : e == DeviceEvent::Release ? release : rightPress;
    }
};

std::vector<RuleSet>& Rules() {
    static std::vector<RuleSet> table(static_cast<size_t>(kFamilyCodeLimit));
    return table;
}

bool IsLive(const CZentorvikView& v, int i) { return v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0; }

// A click that waits for its view's next paint that moves the simulation on.
struct WaitingClick {
    DeviceRuleFn fn;
    int slot, type;
    double mx, my;
};
std::map<const CZentorvikView*, std::vector<WaitingClick>>& Waiting() {
    static std::map<const CZentorvikView*, std::vector<WaitingClick>> waiting;
    return waiting;
}

}  // namespace

bool InPickBox(const CZentorvikView& v, int i, double mx, double my, int topMargin) {
    return v.m_nX[i] + v.m_nBoxX1[i] + 3 <= mx && mx <= v.m_nX[i] + v.m_nBoxX2[i] - 1 &&
           v.m_nY[i] + v.m_nBoxY1[i] + topMargin <= my && my <= v.m_nY[i] + v.m_nBoxY2[i] - 1;
}

DeviceRule RegisterDeviceRule(DeviceEvent event, int type, DeviceRuleFn fn, int topMargin) {
    if (type < 0 || type >= kFamilyCodeLimit) return {};
    DeviceRule& r = Rules()[static_cast<size_t>(type)].For(event);
    const DeviceRule old = r;
    r = DeviceRule{fn, topMargin};
    return old;
}

DeviceRule RegisterReleaseAnywhereRule(int type, DeviceRuleFn fn) {
    const DeviceRule old = RegisterDeviceRule(DeviceEvent::Release, type, fn);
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
        if (r.fn && (r.anywhere || InPickBox(v, i, mx, my, r.topMargin))) RunDeviceRule(v, r, i, mx, my);
    }
}

void RunDeviceRule(CZentorvikView& v, const DeviceRule& rule, int slot, double mx, double my) {
    if (!rule.fn) return;
    if (v.m_bSimulating != 1 || SimulationMovesOn(v)) {
        // Clicks that waited while the view stood still came first.
        ServeWaitingClicks(v);
        rule.fn(v, slot, mx, my);
        return;
    }
    static const bool listening = [] {
        AddViewClosingListener([](CZentorvikView* view) { DropWaitingClicks(*view); });
        return true;
    }();
    (void)listening;
    Waiting()[&v].push_back({rule.fn, slot, v.m_nType[slot], mx, my});
}

void ServeWaitingClicks(CZentorvikView& v) {
    auto it = Waiting().find(&v);
    if (it == Waiting().end()) return;
    const std::vector<WaitingClick> clicks = std::move(it->second);
    Waiting().erase(it);
    for (const WaitingClick& c : clicks) {
        // A slot an edit took away or changed meanwhile is no longer clicked.
        if (v.m_bSimulating != 1) break;
        if (c.slot < v.ScanCount() && IsLive(v, c.slot) && v.m_nType[c.slot] == c.type) c.fn(v, c.slot, c.mx, c.my);
    }
}

void DropWaitingClicks(const CZentorvikView& v) { Waiting().erase(&v); }

bool HasWaitingClicks(const CZentorvikView& v) { return Waiting().count(&v) != 0; }

void CopyStateToNamesakes(CZentorvikView& v, int i, int state, bool skipRemoved) {
    v.m_nState[i] = state;
    const std::string name = v.m_strName[i];
    if (name.empty()) return;  // an unnamed device couples nothing
    const int n = v.ScanCount();
    for (int j = 0; j < n; ++j)
        if (v.m_strName[j] == name && !(skipRemoved && v.m_bDeleted[j] != 0)) v.m_nState[j] = state;
}

void PublishOperatedDevice(CZentorvikView& v, int i) { v.WriteSharedSignal(v.m_strName[i], v.m_nState[i]); }
