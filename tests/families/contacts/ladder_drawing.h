// A ladder of the model (ladder_model.h) drawn on a sheet as a user draws one: an L rail along
// the top from a supply at its left, each rung a column hanging from it (its elements one
// under the other, parallel branches side by side between short horizontal wires, the loads
// at its foot side by side) and an N rail along the bottom. Built top-down, rung by rung, the
// slot order is the order a letter crosses the rung in. The buttons and switches are operated
// through the view's own pointer handlers, as a user's clicks are.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../common/family_harness.h"
#include "editing/pointer.h"
#include "platform/window.h"
#include "ladder_model.h"

namespace laddertest {

// What a slot shows of the model: an element's contact, a load, or nothing (wires, supplies).
struct Probe {
    enum What { Nothing, Contact, Load } what = Nothing;
    Leaf leaf;        // a contact's, a button's or a switch's
    laddertest::Load load;
};

struct Drawing {
    std::vector<Probe> probes;    // per slot, as drawn
    std::vector<int> inputSlots;  // per input: the slot a click goes to (its first element)
    std::vector<std::vector<int>> inputSymbols;  // per input: every element of it, as drawn
};

// The state slot `slot` of a drawing must hold after a tick that took the ladder from `before`
// to `after`; -1 for a slot the model says nothing of.
inline int Expected(const Probe& p, const State& before, const State& after) {
    if (p.what == Probe::Contact) {
        if (p.leaf.source == Leaf::Input) return after.in[static_cast<size_t>(p.leaf.index)];
        return SourceState(p.leaf, after.in, before);
    }
    if (p.what == Probe::Load) {
        const int i = p.load.index;
        if (p.load.kind == Load::Coil) return after.coils[static_cast<size_t>(i)];
        if (p.load.kind == Load::Lamp) return after.lamps[static_cast<size_t>(i)];
        return after.timerCoil;
    }
    return -1;
}

inline std::string ProbeName(const Ladder& l, const Probe& p) {
    if (p.what == Probe::Contact) return Describe(l, p.leaf);
    if (p.load.kind == Load::Coil) return "coil " + RelayName(p.load.index);
    if (p.load.kind == Load::Lamp) return "lamp " + LampName(p.load.index);
    return std::string("timer ") + kTimerName;
}

class LadderDrawer {
public:
    static constexpr int kColumn = 24;  // between the columns of a rung (a button's box is 24 wide)
    static constexpr int kRail = 10;    // the row of the L rail
    static constexpr int kLeft = 60;    // the first rung's column

    LadderDrawer(FamilyHarness& h, const Ladder& l) : h_(h), l_(l) {}

    Drawing Draw() {
        d_.inputSlots.assign(l_.inputs.size(), -1);
        d_.inputSymbols.assign(l_.inputs.size(), {});
        int bottom = 0;
        for (const Rung& r : l_.rungs) bottom = std::max(bottom, kRail + 6 + Height(r.net) + 6 + 12);
        const int nRail = bottom + 6;
        std::vector<int> rungX, loadX;
        int x = kLeft;
        for (const Rung& r : l_.rungs) {
            rungX.push_back(x);
            for (size_t k = 0; k < r.loads.size(); ++k) loadX.push_back(x + static_cast<int>(k) * kColumn);
            x += std::max(Width(r.net), static_cast<int>(r.loads.size())) * kColumn;
        }
        Add(h_.Place(3000, kLeft - kColumn, kRail));
        int railEnd = kLeft - kColumn;
        for (size_t k = 0; k < l_.rungs.size(); ++k) {
            const Rung& r = l_.rungs[k];
            const int rx = rungX[k];
            Add(h_.Wire(railEnd, kRail, rx, kRail));
            railEnd = rx;
            Add(h_.Wire(rx, kRail, rx, kRail + 6));
            const int y = kRail + 6 + Height(r.net);
            Place(r.net, rx, kRail + 6);
            Add(h_.Wire(rx, y, rx, y + 6));
            for (size_t j = 0; j < r.loads.size(); ++j) {
                const int lx = rx + static_cast<int>(j) * kColumn;
                if (j > 0) Add(h_.Wire(lx - kColumn, y + 6, lx, y + 6));
                PlaceLoad(r.loads[j], lx, y + 6);
                Add(h_.Wire(lx, y + 18, lx, nRail));
            }
        }
        Add(h_.Place(3001, kLeft - kColumn, nRail));
        int end = kLeft - kColumn;
        for (int lx : loadX) {
            Add(h_.Wire(end, nRail, lx, nRail));
            end = lx;
        }
        return d_;
    }

    static int Width(const Net& n) {
        int w = n.kind == Net::Element ? 1 : 0;
        for (const Net& p : n.parts) w = n.kind == Net::Series ? std::max(w, Width(p)) : w + Width(p);
        return w;
    }
    static int Height(const Net& n) {
        if (n.kind == Net::Element) return 12;
        int h = 0;
        for (const Net& p : n.parts) h = n.kind == Net::Series ? h + Height(p) : std::max(h, Height(p));
        return n.kind == Net::Series ? h + 6 * (static_cast<int>(n.parts.size()) - 1) : h + 12;
    }

private:
    void Add(int slot, Probe p = {}) {
        if (d_.probes.size() <= static_cast<size_t>(slot)) d_.probes.resize(static_cast<size_t>(slot) + 1);
        d_.probes[static_cast<size_t>(slot)] = p;
    }

    // The net `n` with its top at (x, y).
    void Place(const Net& n, int x, int y) {
        if (n.kind == Net::Element) {
            const int s = h_.Place(TypeOf(l_, n.leaf), x, y);
            h_.view.m_strName[s] = NameOf(l_, n.leaf);
            Add(s, {Probe::Contact, n.leaf, {}});
            if (n.leaf.source == Leaf::Input) {
                if (d_.inputSlots[static_cast<size_t>(n.leaf.index)] < 0) d_.inputSlots[static_cast<size_t>(n.leaf.index)] = s;
                d_.inputSymbols[static_cast<size_t>(n.leaf.index)].push_back(s);
            }
            return;
        }
        if (n.kind == Net::Series) {
            for (size_t k = 0; k < n.parts.size(); ++k) {
                if (k > 0) {
                    Add(h_.Wire(x, y, x, y + 6));
                    y += 6;
                }
                Place(n.parts[k], x, y);
                y += Height(n.parts[k]);
            }
            return;
        }
        const int foot = y + Height(n);
        int cx = x, prev = x;
        for (size_t k = 0; k < n.parts.size(); ++k) {
            const Net& p = n.parts[k];
            if (k > 0) Add(h_.Wire(prev, y, cx, y));
            Add(h_.Wire(cx, y, cx, y + 6));
            Place(p, cx, y + 6);
            Add(h_.Wire(cx, y + 6 + Height(p), cx, foot));
            if (k > 0) Add(h_.Wire(prev, foot, cx, foot));
            prev = cx;
            cx += Width(p) * kColumn;
        }
    }

    void PlaceLoad(const laddertest::Load& d, int x, int y) {
        const int type = d.kind == Load::Coil ? 9000 : d.kind == Load::Timer ? 9004 : 9008;
        const int s = h_.Place(type, x, y);
        h_.view.m_strName[s] = d.kind == Load::Coil ? RelayName(d.index) : d.kind == Load::Timer ? kTimerName : LampName(d.index);
        if (d.kind == Load::Timer) {
            h_.view.m_strText3[s] = "3";  // in ticks
            h_.view.m_strText4[s] = std::to_string(l_.preset);
        }
        Add(s, {Probe::Load, {}, d});
    }

    FamilyHarness& h_;
    const Ladder& l_;
    Drawing d_;
};

// The point of the sheet (model units) a click on the device in `slot` goes to: the middle of
// its hit box.
// A push button -S1, drawn once, lighting the lamp -H1, at zoom 3.
inline void DrawLoneButton(FamilyHarness& h) {
    h.doc.m_dZoom = 3.0;
    Ladder l;
    l.lamps = 1;
    l.inputs = {{"-S1", false}};
    l.rungs = {{Net{Net::Element, {Leaf::Input, 0, false}, {}}, {{Load::Lamp, 0}}}};
    LadderDrawer(h, l).Draw();
}

inline std::pair<int, int> ClickPoint(const CZentorvikView& v, int slot) {
    const DeviceRule press = FindDeviceRule(DeviceEvent::Press, v.m_nType[slot]);
    const int x1 = v.m_nX[slot] + v.m_nBoxX1[slot] + 3, x2 = v.m_nX[slot] + v.m_nBoxX2[slot] - 1;
    const int y1 = v.m_nY[slot] + v.m_nBoxY1[slot] + press.topMargin, y2 = v.m_nY[slot] + v.m_nBoxY2[slot] - 1;
    return {(x1 + x2) / 2, (y1 + y2) / 2};
}

// A press and a release at the first device named `name` that the pointer operates, straight
// to the device rules.
inline void ClickOn(CZentorvikView& v, const std::string& name) {
    for (int i = 0; i < v.m_nCount; ++i) {
        if (!v.IsLive(i) || v.m_strName[i] != name || !FindDeviceRule(DeviceEvent::Press, v.m_nType[i]).fn) continue;
        const auto [x, y] = ClickPoint(v, i);
        OperateDevicesAt(v, DeviceEvent::Press, x, y);
        OperateDevicesAt(v, DeviceEvent::Release, x, y);
        return;
    }
    ADD_FAILURE() << "no device " << name;
}

// The mouse button goes down (or up) over the device in `slot`, at a whole zoom, wherever the
// view's window is scrolled.
inline void Pointer(FamilyHarness& h, int slot, bool down) {
    const auto [mx, my] = ClickPoint(h.view, slot);
    const int z = static_cast<int>(h.doc.m_dZoom);
    const CPoint scroll = h.view.Window() ? h.view.Window()->GetScrollPosition() : CPoint{};
    const CPoint at{mx * z - scroll.x, my * z - scroll.y};
    if (down)
        h.view.OnLButtonDown(MK_LBUTTON, at);
    else
        h.view.OnLButtonUp(0, at);
}

// Where a click on some device would operate a device of another name as well: empty for a
// drawing whose devices the pointer reaches one name at a time.
inline std::string ClicksOverlap(const CZentorvikView& v) {
    for (int i = 0; i < v.ScanCount(); ++i) {
        if (!v.IsLive(i) || !FindDeviceRule(DeviceEvent::Press, v.m_nType[i]).fn) continue;
        const auto [mx, my] = ClickPoint(v, i);
        for (int j = 0; j < v.ScanCount(); ++j) {
            if (!v.IsLive(j) || v.m_strName[j] == v.m_strName[i]) continue;
            const DeviceRule r = FindDeviceRule(DeviceEvent::Press, v.m_nType[j]);
            if (r.fn && InPickBox(v, j, mx, my, r.topMargin))
                return "a click on " + v.m_strName[i] + " reaches " + v.m_strName[j];
        }
    }
    return {};
}

}  // namespace laddertest
