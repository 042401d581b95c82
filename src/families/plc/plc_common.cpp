#include "families/plc/plc_common.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sheet.h"
#include "families/common/poles.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/saturate.h"

namespace plc {

int BitOfName(std::string_view name, char prefix) {
    if (name.size() < 2 || name[0] != prefix) return -1;
    // "I1".."I8": bits 0..7 of byte 0.
    if (name.size() == 2 && name[1] >= '1' && name[1] <= '8') return name[1] - '1';
    // "I[b][k]" with b and k 0..7, one digit each (the format writes no leading zero).
    if (name.size() == 7 && name[1] == '[' && name[3] == ']' && name[4] == '[' && name[6] == ']' && name[2] >= '0' &&
        name[2] <= '7' && name[5] >= '0' && name[5] <= '7')
        return (name[2] - '0') * 8 + (name[5] - '0');
    return -1;
}

namespace {

constexpr std::string_view kInputNames[kS7Inputs] = {"I0.0", "I0.1", "I0.2", "I0.3", "I0.4", "I0.5", "I0.6",
                                                    "I0.7", "I1.0", "I1.1", "I1.2", "I1.3", "I1.4", "I1.5"};
constexpr std::string_view kOutputNames[kS7Outputs] = {"Q0.0", "Q0.1", "Q0.2", "Q0.3", "Q0.4",
                                                      "Q0.5", "Q0.6", "Q0.7", "Q1.0", "Q1.1"};

// The slots each module reaches, worked out from the slot table of one build of the view's
// shared tables (their check covers the designations and, through the registration, the
// function texts these lists read).
struct ReachTable {
    std::vector<int> items;
    // Per slot, where its lists start in `items` (lists are stored one after another).
    struct SlotLists {
        int s7In[kS7Inputs][2];
        int s7Out[kS7Outputs][2];
        int s7Act[kS7Outputs][2];
        int ladder[2];
        int supply = -1;
        int bit = -1;
    };
    std::vector<SlotLists> lists;
    std::vector<Reach> reach;
    std::vector<int> bitInputs, bitOutputs, inputs;

    void Rebuild(const CZentorvikView& v) {
        const int n = v.ScanCount();
        const auto live = [&v](int i) { return v.m_bDeleted[i] == 0; };
        std::unordered_map<std::string, std::vector<int>> ladderIn, ladderOut, actions;
        std::unordered_map<std::string, int> lastSupply;
        for (int i = 0; i < n; ++i) {
            const int t = v.m_nType[i];
            if (!live(i)) continue;
            if (IsLadderInput(t)) ladderIn[v.m_strName[i]].push_back(i);
            if (IsLadderOutput(t)) ladderOut[v.m_strName[i]].push_back(i);
            if (t == kGrafcetAction) actions[v.m_strName[i]].push_back(i);
            if (t == kSupplyM || t == kSupplyL) lastSupply[v.m_strFunction[i]] = i;
        }
        items.clear();
        lists.assign(static_cast<size_t>(n), SlotLists{});
        bitInputs.clear();
        bitOutputs.clear();
        inputs.clear();
        const auto add = [this, &v](int (&range)[2], const std::vector<int>* from, const std::string* module) {
            range[0] = static_cast<int>(items.size());
            if (from)
                for (int j : *from) {
                    // An element belongs to a module when its function text is empty or
                    // names the module.
                    const std::string& f = v.m_strFunction[j];
                    if (!module || f.empty() || f == *module) items.push_back(j);
                }
            range[1] = static_cast<int>(items.size());
        };
        const auto find = [](const std::unordered_map<std::string, std::vector<int>>& m, std::string_view key) {
            const auto it = m.find(std::string(key));
            return it == m.end() ? nullptr : &it->second;
        };
        for (int i = 0; i < n; ++i) {
            SlotLists& l = lists[static_cast<size_t>(i)];
            for (auto& r : l.s7In) r[0] = r[1] = 0;
            for (auto& r : l.s7Out) r[0] = r[1] = 0;
            for (auto& r : l.s7Act) r[0] = r[1] = 0;
            l.ladder[0] = l.ladder[1] = 0;
            if (!live(i)) continue;
            const int t = v.m_nType[i];
            const std::string& name = v.m_strName[i];
            if (t == kS7) {
                inputs.push_back(i);
                for (int k = 0; k < kS7Inputs; ++k) add(l.s7In[k], find(ladderIn, kInputNames[k]), &name);
                for (int k = 0; k < kS7Outputs; ++k) {
                    add(l.s7Out[k], find(ladderOut, kOutputNames[k]), &name);
                    add(l.s7Act[k], find(actions, kOutputNames[k]), &name);
                }
            } else if (t == kInputModule || t == kOutputModule) {
                add(l.ladder, find(t == kInputModule ? ladderIn : ladderOut, name), nullptr);
                const auto s = lastSupply.find(v.m_strFunction[i]);
                l.supply = s == lastSupply.end() ? -1 : s->second;
                l.bit = BitOfName(name, t == kInputModule ? 'I' : 'Q');
                if (l.bit >= 0) (t == kInputModule ? bitInputs : bitOutputs).push_back(i);
                if (t == kInputModule) inputs.push_back(i);
            }
        }
        // The spans point into `items`, which no longer grows.
        reach.assign(static_cast<size_t>(n), Reach{});
        const auto span = [this](const int (&r)[2]) {
            return std::span<const int>(items.data() + r[0], static_cast<size_t>(r[1] - r[0]));
        };
        for (int i = 0; i < n; ++i) {
            const auto u = static_cast<size_t>(i);
            const SlotLists& l = lists[u];
            Reach& r = reach[u];
            for (int k = 0; k < kS7Inputs; ++k) r.s7Inputs[k] = span(l.s7In[k]);
            for (int k = 0; k < kS7Outputs; ++k) {
                r.s7Outputs[k] = span(l.s7Out[k]);
                r.s7Actions[k] = span(l.s7Act[k]);
            }
            r.ladder = span(l.ladder);
            r.supply = l.supply;
            r.bit = l.bit;
        }
    }
};

// The view's table as its slot table stands: the shared tables are checked once per paint
// (every call outside one), and the table is made again when they were built again.
ReachTable& TableOf(CZentorvikView& view) {
    return FamilyIndex::Table<ReachTable>(view);
}

bool IsLive(char c) {
    return c == '1' || c == '2' || c == '3' || c == 'N' || c == 'P' || c == '+' || c == '-';
}

}  // namespace

std::string_view S7InputName(int i) { return kInputNames[std::clamp(i, 0, kS7Inputs - 1)]; }
std::string_view S7OutputName(int q) { return kOutputNames[std::clamp(q, 0, kS7Outputs - 1)]; }

const Reach& ReachOf(CZentorvikView& view, int slot) {
    static const Reach kNone{};
    const ReachTable& t = TableOf(view);
    if (slot < 0 || static_cast<size_t>(slot) >= t.reach.size()) return kNone;
    return t.reach[static_cast<size_t>(slot)];
}

std::span<const int> BitInputModules(CZentorvikView& view) { return TableOf(view).bitInputs; }
std::span<const int> BitOutputModules(CZentorvikView& view) { return TableOf(view).bitOutputs; }
std::span<const int> InputTakers(CZentorvikView& view) { return TableOf(view).inputs; }

std::span<const int> WiresAtPoint(CZentorvikView& view, const FamilyIndex& ix, int mx, int my, int devX, int devY) {
    (void)view;
    g_nPinX = devX;
    g_nPinY = devY;
    g_nPinModelX = mx;
    g_nPinModelY = my;
    return ix.WiresAt(mx, my);
}

char LastLetter(const CZentorvikView& view, std::span<const int> wires) {
    return wires.empty() ? kNoLetter : view.m_szPotential[wires.back()][0];
}

bool FeedWires(CZentorvikView& view, std::span<const int> wires, char letter) {
    for (int w : wires) {
        const char c = view.m_szPotential[w][0];
        if (IsLive(c) && c != letter) {
            view.CheckPotentialConflict(c, letter);
            if (view.m_bSimulating != 1) return false;
        }
        if (!fam::FeedWire(view, w, letter)) return false;
    }
    return true;
}

bool FeedNetChecked(CZentorvikView& view, const FamilyIndex& ix, int net, char letter) {
    if (net < 1) return true;
    const std::span<const int> targets = ix.NetTargets(net);
    // The whole net is checked before any of it is written.
    for (int w : targets) {
        const char c = view.m_szPotential[w][0];
        if (IsLive(c) && c != letter) {
            view.CheckPotentialConflict(c, letter);
            if (view.m_bSimulating != 1) return false;
        }
    }
    fam::FeedNet(view, ix, net, letter);
    return true;
}

void DrawFreeTexts(CZentorvikView& view, CDC& dc, double zoom, const int (&dy)[3]) {
    if (dc.DrawsNothing() || view.m_bDrawPlaced != 1) return;
    const int cur = view.m_nCur;
    if (cur < 0 || cur >= kSlotCount) return;
    const CZentorvikDoc* doc = view.GetDocument();
    const int ox = doc ? doc->m_nOffsetX : 0;
    const int oy = doc ? doc->m_nOffsetY : 0;
    CFontSpec font = ArialPointFont(SaturateInt(20 * zoom));
    font.face = "Courier New";
    const CFontSpec old = dc.SelectFont(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.SetTextColor(view.m_crPen);
    const std::string* texts[3] = {&view.m_strText1[cur], &view.m_strText2[cur], &view.m_strText3[cur]};
    const int x = SatAdd(ScaleTrunc(view.m_nX[cur], zoom), ox);
    for (int k = 0; k < 3; ++k) {
        if (texts[k]->empty()) continue;
        const int y = SatAdd(ScaleTrunc(static_cast<double>(view.m_nY[cur]) + dy[k], zoom), oy);
        dc.TextOut(x, y, *texts[k]);
    }
    dc.SelectFont(old);
}

}  // namespace plc
