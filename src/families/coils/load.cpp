#include "families/coils/load.h"

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/simulation.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "model/view.h"
#include "platform/program_state.h"

namespace coils {

namespace {

// Logic outputs (assign, set, reset) and the logic counters and timers.
constexpr bool IsLogicDriver(int type) {
    return IsLogicOutput(type) || IsLogicCounterOrTimer(type);
}

constexpr bool IsDriver(int type) {
    return (type >= 9000 && type <= 9002) || (type >= 9004 && type <= 9007) || (type >= 9014 && type <= 9016) ||
           (type >= 9040 && type <= 9043) || IsLogicDriver(type);
}
constexpr bool IsContactor(int type) {
    return type == 2000 || type == 2001 || type == 2002 || type == 2006 || type == 2008;
}
constexpr bool IsTarget(int type) {
    return IsContactor(type) || (type >= 7000 && type <= 7015) || IsLogicNoNcContact(type) || IsLogicOutput(type);
}

// Whether a driver writes its state into a target of its designation: the time switch, the
// pulse counter and the phase relays write auxiliary contacts only; the logic outputs write
// contactors and NO and NC logic contacts, the logic counters and timers those contacts only.
constexpr bool CouplesInstant(int driver, int target) {
    if (IsLogicDriver(driver)) return IsLogicNoNcContact(target) || (IsLogicOutput(driver) && IsContactor(target));
    if (target >= 7000 && target <= 7003) return true;
    return IsContactor(target) && driver != 9014 && driver != 9016 && !(driver >= 9040 && driver <= 9043);
}
// Whether a driver writes its delayed output into a timed contact: each delay timer its own
// kind's four, the flasher and the pulse generator all twelve.
constexpr bool CouplesDelayed(int driver, int target) {
    if (target < 7004 || target > 7015) return false;
    if (driver >= 9004 && driver <= 9006) return (target - 7004) / 4 == driver - 9004;
    return driver == 9007 || driver == 9015;
}
// Whether a set or reset output shares its state with a logic output of its designation
// (itself included).
constexpr bool CouplesPeer(int driver, int target) {
    return (driver == 10061 || driver == 10062) && IsLogicOutput(target);
}

constexpr int kKinds = 3;

// The registered couplers by driver type (coils 9000.., logic outputs 10060..).
struct CouplerEntry {
    int type;
    Coupler coupler;
};
std::vector<CouplerEntry> g_couplers;
ZV_PROGRAM_STATE(g_couplers);

Coupler CouplerOf(int type) {
    if (!IsDriver(type)) return nullptr;
    for (const CouplerEntry& e : g_couplers)
        if (e.type == type) return e.coupler;
    return nullptr;
}

// Per view, kept with the view's lookup tables: the targets of every driver, worked out from
// the types, removal flags and designations of the slots, and made again whenever the lookup
// tables have a new build.
struct CouplingTable {
    // Driver i's targets of each kind are items[k][begin[k][i] .. begin[k][i + 1]).
    std::vector<int> begin[kKinds];
    std::vector<int> items[kKinds];
    // The live drivers with a coupler and at least one target, in slot order.
    std::vector<std::pair<int, Coupler>> drivers;

    void Rebuild(const CZentorvikView& v) {
        const int n = v.ScanCount();
        // Keyed on the designations in the slot table, which outlive this function.
        std::unordered_map<std::string_view, std::vector<int>> targets;
        for (int i = 0; i < n; ++i)
            if (IsTarget(v.m_nType[i]) && v.m_bDeleted[i] == 0) targets[v.m_strName[i]].push_back(i);
        for (int k = 0; k < kKinds; ++k) {
            begin[k].assign(static_cast<size_t>(n) + 1, 0);
            items[k].clear();
        }
        drivers.clear();
        for (int i = 0; i < n; ++i) {
            const auto u = static_cast<size_t>(i);
            const int type = v.m_nType[i];
            if (IsDriver(type) && v.m_bDeleted[i] == 0) {
                auto t = targets.find(v.m_strName[i]);
                if (t != targets.end())
                    for (int j : t->second) {
                        const int tt = v.m_nType[j];
                        if (CouplesInstant(type, tt)) items[0].push_back(j);
                        if (CouplesDelayed(type, tt)) items[1].push_back(j);
                        if (CouplesPeer(type, tt)) items[2].push_back(j);
                    }
            }
            bool drives = false;
            for (int k = 0; k < kKinds; ++k) {
                begin[k][u + 1] = static_cast<int>(items[k].size());
                drives = drives || begin[k][u + 1] != begin[k][u];
            }
            if (Coupler c = drives ? CouplerOf(type) : nullptr) drivers.emplace_back(i, c);
        }
    }
};

}  // namespace

const FamilyIndex* BeginLoad(CZentorvikView& view, CDC& dc, double s, int x, int y, const fam::FamilyTexts& texts) {
    return fam::BeginStatePaint(view, dc, s, x, y, texts);
}

char DrawAndReadTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const fam::TerminalDef& t,
                         const FamilyIndex* ix, int* wire) {
    fam::DrawTerminal(view, dc, s, x, y, k, t, ix);
    if (wire) *wire = -1;
    if (!ix) return kNoLetter;
    const std::span<const int> wires = fam::WiresAtPin(*ix, view.m_nCur, k);
    if (wires.empty()) return kNoLetter;
    if (wire) *wire = wires.back();
    return view.m_szPotential[wires.back()][0];
}

namespace {

// The view's table for the lookup tables as they are (checked against the slot table once
// per paint, at every call outside a paint).
CouplingTable& CheckedTable(CZentorvikView& view) {
    return FamilyIndex::Table<CouplingTable>(view);
}

}  // namespace

std::span<const int> CouplingTargets(CZentorvikView& view, int slot, Coupling kind) {
    const CouplingTable& t = CheckedTable(view);
    const int k = kind == Coupling::Delayed ? 1 : (kind == Coupling::Peers ? 2 : 0);
    const std::vector<int>& begin = t.begin[k];
    if (slot < 0 || static_cast<size_t>(slot) + 1 >= begin.size()) return {};
    const auto u = static_cast<size_t>(slot);
    return {t.items[k].data() + begin[u], static_cast<size_t>(begin[u + 1] - begin[u])};
}

void CoupleState(CZentorvikView& view, bool on) { CoupleStateOf(view, view.m_nCur, on); }

void CoupleStateOf(CZentorvikView& view, int slot, bool on) {
    for (int j : CouplingTargets(view, slot)) view.m_nState[j] = on ? 1 : 0;
}

void CoupleOwnState(CZentorvikView& view, int slot) { CoupleStateOf(view, slot, view.m_nState[slot] == 1); }

void RegisterCoupler(int type, Coupler coupler) {
    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (!hooked) {
        hooked = true;
        GetSimulationHooks().beforeSweep.rest.push_back(CoupleAll);
    }
    for (CouplerEntry& e : g_couplers)
        if (e.type == type) {
            e.coupler = coupler;
            return;
        }
    g_couplers.push_back({type, coupler});
}

void CoupleAll(CZentorvikView& view) {
    const CouplingTable& t = CheckedTable(view);
    const std::vector<int>& begin = t.begin[0];
    const std::vector<int>& items = t.items[0];
    for (const auto& [slot, coupler] : t.drivers) {
        if (coupler != CoupleOwnState) {
            // The other couplers ask for their targets again; that finds the table as it is.
            coupler(view, slot);
            continue;
        }
        const int on = view.m_nState[slot] == 1 ? 1 : 0;
        const auto u = static_cast<size_t>(slot);
        for (int k = begin[u]; k < begin[u + 1]; ++k) view.m_nState[items[static_cast<size_t>(k)]] = on;
    }
}

void DrawFilled(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& c, COLORREF fill) {
    if (dc.DrawsNothing()) return;
    const CBrush old = dc.SelectBrush(CBrush::Solid(fill));
    fam::Draw(view, dc, s, x, y, c);
    dc.SelectBrush(old);
}

}  // namespace coils
