// All-files mode: the steps every paint runs to couple the open views through the shared
// signal table (start and stop follow-up and import at the start of a paint, publish at its
// end). Who holds which entry is kept by model/shared_signals.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/run_keeping.h"
#include "engine/simulation.h"
#include "model/globals.h"
#include "model/shared_signals.h"
#include "model/view.h"

namespace {

constexpr const char* kLogoName = "LOGO";

// Types that take their state by designation from the table.
bool IsImporter(int type) {
    if (type >= 7000 && type <= 7015) return true;
    if (type >= 7500 && type <= 7600) return true;
    if (type >= 8000 && type <= 8023) return true;
    switch (type) {
    case 2000: case 2001: case 2002: case 2006: case 2008:  // contactors
    case 2003: case 2004: case 2005: case 2007:             // power switches
    case CT_LOGIC_TEST:
    case CT_CONNECTOR_IN:
        return true;
    default:
        return false;
    }
}

// Types that publish their designation and state.
bool IsPublisher(int type) {
    if (type >= 9000 && type <= 9007) return true;
    if (type >= 6007 && type <= 6012) return true;
    switch (type) {
    case 2003: case 2004: case 2005: case 2007:
    case CT_CONNECTOR_OUT:
    case CT_GRAFCET_ACTION:
        return true;
    default:
        return false;
    }
}

bool IsPneumatic(int type) { return type >= CT_CYLINDER_SINGLE_ACTING && type <= CT_ELECTRIC_ACTUATOR; }

// "I1".."I8" -> 1..8, "Q1".."Q4" -> 1..4 (with the letter given); 0 otherwise.
int PinNumber(const std::string& name, char letter, int last) {
    if (name.size() != 2 || name[0] != letter) return 0;
    const int k = name[1] - '0';
    return k >= 1 && k <= last ? k : 0;
}

// One entry a publishing paint writes.
struct Publication {
    std::string name;
    int state = 0;
    bool logo = false;
    int slot = 0;  // the LOGO! module that takes the entry's output bits
};

}  // namespace

void CZentorvikView::WriteSharedSignal(const std::string& name, int state) {
    // A paint that stands still says nothing to the other views: one that runs the last tick or
    // Step again (and lets held devices go as it did) writes to the copy of the table it reads
    // in the table's place, one that does not writes nothing.
    if (g_bAllFilesMode != 1 || name.empty() || (PaintStandsStill(*this) && !PaintHasItsOwnSharedTable(*this))) return;
    const SharedTable& table = SharedTableOf(*this);
    table.DropLetGo(name);
    // The other views that wrote the name take the state too: the device is one, and its last
    // operation decides in every view.
    table.WriteToWritten(name, state);
    int free = -1;
    for (int j = 0; j < kSharedSignalCount; ++j) {
        if (table.Owner(j) == this && table.Kind(j) == SharedSignalKind::Written &&
            table.names[static_cast<size_t>(j)] == name)
            return;
        if (free < 0 && table.IsFree(j)) free = j;
    }
    if (free < 0) return;  // the table is full: the signal is dropped
    table.names[static_cast<size_t>(free)] = name;
    table.states[static_cast<size_t>(free)] = state;
    table.Hold(free, this, SharedSignalKind::Written);
}

// First step of a paint: a view whose simulation flag differs from the shared run flag
// starts or stops here.
void CZentorvikView::AllFilesFollowUp() {
    if (g_bAllFilesMode != 1) return;
    if (m_bSimulating == 0 && g_bAllFilesRunning == 1) {
        OnModeSimulate();
        m_bSimulating = 1;
    }
    if (m_bSimulating == 1 && g_bAllFilesRunning == 0) {
        OnModeStop();
        m_bSimulating = 0;
    }
}

// Second step of a paint: the importers take the states published under their designations,
// the LOGO! test inputs the bits of the last "LOGO" entry.
void CZentorvikView::AllFilesImport() {
    // The paint calls it only when it moves the simulation on: a paint that stands still takes
    // nothing in.
    if (m_bSimulating != 1 || g_bAllFilesMode != 1) return;
    const SharedTable& table = SharedTableOf(*this);

    // The last entry of each name, in table order.
    std::unordered_map<std::string_view, int> last;
    last.reserve(256);
    int lastLogo = -1;
    for (int j = 0; j < kSharedSignalCount; ++j) {
        const std::string& name = table.names[static_cast<size_t>(j)];
        if (name.empty()) continue;
        last[name] = j;
        if (name == kLogoName) lastLogo = j;
    }
    if (last.empty()) return;

    const int n = ScanCount();
    for (int i = 0; i < n; ++i) {
        const int type = m_nType[i];
        if (type == 0 || m_bDeleted[i] != 0) continue;
        const std::string& name = m_strName[i];
        if (name.empty()) continue;
        if (type == CT_LOGIC_TEST && lastLogo >= 0) {
            if (const int k = PinNumber(name, 'I', 8)) {
                const std::string& bits = table.inBits[static_cast<size_t>(lastLogo)];
                // A bit missing from a short function text counts as off.
                m_nState[i] = static_cast<size_t>(k) <= bits.size() && bits[static_cast<size_t>(k - 1)] == '1';
            }
        }
        if (IsImporter(type)) {
            const auto it = last.find(name);
            if (it != last.end()) m_nState[i] = table.states[static_cast<size_t>(it->second)];
        }
    }
}

// Last step of a paint: the view's driving devices, LOGO! modules and pneumatic sensors go
// into the table. The view's earlier publication is replaced, in the same entries as far as
// they go, so each of its signals keeps its place from paint to paint; other views' entries
// are left alone; what finds no free entry is dropped.
void CZentorvikView::AllFilesPublish() {
    // Nor does it give anything out (the paint of the last tick or Step published what it
    // left).
    if (m_bSimulating != 1 || g_bAllFilesMode != 1) return;
    const SharedTable& table = SharedTableOf(*this);

    std::vector<Publication> out;
    char q[4] = {'0', '0', '0', '0'};
    bool indicators = false;
    const int n = ScanCount();
    for (int i = 0; i < n; ++i) {
        const int type = m_nType[i];
        if (type == 0 || m_bDeleted[i] != 0) continue;
        const std::string& name = m_strName[i];
        if (type == CT_LOGIC_INDICATOR) {
            if (const int k = PinNumber(name, 'Q', 4)) {
                q[k - 1] = m_nState[i] == 1 ? '1' : '0';
                indicators = true;
            }
        }
        if (IsPublisher(type) && !name.empty()) out.push_back({name, m_nState[i], false, i});
    }
    for (int i = 0; i < n; ++i) {
        const int type = m_nType[i];
        if (type == 0 || m_bDeleted[i] != 0) continue;
        if (type == CT_PLC_LOGO) {
            out.push_back({kLogoName, 0, true, i});
        } else if (IsPneumatic(type)) {
            // The electric actuator's sensors are labels 3..7; its label 8 is its parameter
            // text and its flag 8 the start position, label 9 a driver's designation.
            const int last = type == CT_ELECTRIC_ACTUATOR ? 7 : 9;
            for (int k = 3; k <= last; ++k) {
                if (Param(k)[i] != 1 || Text(k)[i].empty()) continue;
                SlotArray<int>* aux[] = {&m_nAux1, &m_nAux2, &m_nAux3, &m_nAux4, &m_nAux5, &m_nAux6, &m_nAux7};
                out.push_back({Text(k)[i], (*aux[k - 3])[i], false, i});
            }
        }
    }

    // The LOGO! output bits go to every "LOGO" entry, wherever its module's view published it.
    if (indicators) {
        const std::string bits(q, 4);
        for (int j = 0; j < kSharedSignalCount; ++j)
            if (table.names[static_cast<size_t>(j)] == kLogoName) table.outBits[static_cast<size_t>(j)] = bits;
    }

    // This view's earlier entries, in table order: published ones are taken again first; a
    // device written under a name the view now publishes gives its entry up.
    std::vector<int> mine;
    for (int j = 0; j < kSharedSignalCount; ++j) {
        if (table.Owner(j) != this) continue;
        const SharedSignalKind kind = table.Kind(j);
        if (kind == SharedSignalKind::Published) {
            mine.push_back(j);
        } else if (kind == SharedSignalKind::Written) {
            const std::string& name = table.names[static_cast<size_t>(j)];
            if (std::any_of(out.begin(), out.end(), [&](const Publication& p) { return p.name == name; }))
                table.Clear(j);
        }
    }
    size_t nextMine = 0;
    int nextFree = 0;
    auto take = [&]() -> int {
        if (nextMine < mine.size()) return mine[nextMine++];
        while (nextFree < kSharedSignalCount && !table.IsFree(nextFree)) ++nextFree;
        return nextFree < kSharedSignalCount ? nextFree++ : -1;
    };
    for (const Publication& p : out) {
        table.DropLetGo(p.name);
        const int j = take();
        if (j < 0) break;  // the table is full
        const auto e = static_cast<size_t>(j);
        table.names[e] = p.name;
        table.Hold(j, this, SharedSignalKind::Published);
        if (p.logo) {
            table.states[e] = 0;
            table.inBits[e] = m_strText9[p.slot];  // the input levels the module keeps at pass 7
            m_strLogoOutBits[p.slot] = table.outBits[e];
        } else {
            table.states[e] = p.state;
        }
    }
    // Entries of the earlier publication that this one no longer needs.
    for (; nextMine < mine.size(); ++nextMine) table.Clear(mine[nextMine]);
}
