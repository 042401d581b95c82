#include "families/contacts/momentary.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/device_rules.h"
#include "engine/dispatch.h"
#include "engine/pass_plan.h"
#include "engine/simulation.h"
#include "engine/run_keeping.h"
#include "engine/tick_asking.h"
#include "model/open_views.h"
#include "model/shared_signals.h"
#include "model/view.h"
#include "platform/program_state.h"

namespace contacts {

namespace {

struct Held {
    int slot;
    bool seen;     // a tick has evaluated the press
    bool release;  // the button came up before that tick
};

struct Memory {
    std::vector<Held> held;
    unsigned servedPaint = 0;
};

// Views with presses held; a view leaves the map once nothing of it is held. These are the
// presses held now, whatever paint is in progress: what another view asks of them (a view
// closing, another view's tick) reads them.
std::map<const CZentorvikView*, Memory> g_memories;
// The presses a paint that runs a view's last tick or Step again works on: what that tick or
// Step began with (run state, KeepRunState), in place of the view's presses held now, which that
// paint leaves as they are.
std::map<const CZentorvikView*, Memory> g_replayed;
ZV_PROGRAM_STATE(g_memories, g_replayed);

// The presses the view's own steps work on: those of its paint that stands still, else those
// held now.
std::map<const CZentorvikView*, Memory>& MemoriesOf(const CZentorvikView& view) {
    return PaintStandsStill(view) ? g_replayed : g_memories;
}

// Per type code: whether a press reaches removed namesakes too.
std::array<bool, kFamilyCodeLimit> g_pressesRemoved{};
ZV_PROGRAM_STATE(g_pressesRemoved);

// The designations a press in another simulating view kept pressed as each view's last paint
// that moved the run on let go of its presses (ServeHeldDevices). A paint that runs that tick
// again lets go as the tick did: what the other views pressed or let go since reaches no
// picture of a view that stands still.
std::map<const CZentorvikView*, std::vector<std::string>> g_heldElsewhereAtTick;
ZV_PROGRAM_STATE(g_heldElsewhereAtTick);

void Forget(CZentorvikView& view) { MemoriesOf(view).erase(&view); }

// A run's start and stop drop what the view held and what the others held as it let go.
void ForgetAll(CZentorvikView& view) {
    g_memories.erase(&view);
    g_replayed.erase(&view);
    g_heldElsewhereAtTick.erase(&view);
}

// A run ended by a fault lets go of every device the view holds, and of their namesakes (its
// entries in the shared table go with the run).
void LetGoOfAll(CZentorvikView& view) {
    auto& memories = MemoriesOf(view);
    const auto m = memories.find(&view);
    if (m == memories.end()) return;
    const std::vector<Held> held = std::move(m->second.held);
    memories.erase(m);
    for (const Held& h : held)
        if (h.slot >= 0 && h.slot < view.ScanCount()) CopyStateToNamesakes(view, h.slot, 0, true);
}

bool SameDesignation(const CZentorvikView& view, int slot, const std::string& name) {
    return slot >= 0 && slot < view.ScanCount() && view.m_strName[slot] == name;
}

// Whether a press of the designation `name` is held or waits for its tick in another open file:
// in all-files mode a designation is one device in every open file, pressed while a simulating
// view holds it. The presses held now, whatever paint of that view is in progress.
bool PressedInOtherView(const CZentorvikView& view, const std::string& name) {
    if (g_bAllFilesMode != 1 || name.empty()) return false;
    for (const auto& [v, memory] : g_memories) {
        if (v == &view || v->m_bSimulating != 1) continue;
        for (const Held& h : memory.held)
            if (SameDesignation(*v, h.slot, name)) return true;
    }
    return false;
}

// Whether a press of the designation of `slot` other than the one on `slot` is held or waits
// for its tick: on another of its symbols, or in another open file (PressedInOtherView; where
// `otherViews` is given, what they held as the tick ran). An empty designation couples nothing
// (CopyStateToNamesakes).
bool PressedElsewhere(const CZentorvikView& view, int slot, const std::vector<std::string>* otherViews) {
    const std::string& name = view.m_strName[slot];
    if (name.empty()) return false;
    const auto& memories = MemoriesOf(view);
    if (const auto m = memories.find(&view); m != memories.end())
        for (const Held& h : m->second.held)
            if (h.slot != slot && SameDesignation(view, h.slot, name)) return true;
    if (!otherViews) return PressedInOtherView(view, name);
    return std::find(otherViews->begin(), otherViews->end(), name) != otherViews->end();
}

// Lets go of the press on `slot`, whose entry has left the memory. A designation drawn several
// times is one device: it stays pressed while another press of it is held or waits for its tick
// (PressedElsewhere), and that press lets it go in its own time.
void Let(CZentorvikView& view, int slot, const std::vector<std::string>* otherViews = nullptr) {
    if (PressedElsewhere(view, slot, otherViews)) return;
    CopyStateToNamesakes(view, slot, 0, true);
    PublishOperatedDevice(view, slot);
}

void PressHeld(CZentorvikView& view, int slot, double, double) {
    const int type = view.m_nType[slot];
    const bool removedToo = type >= 0 && type < kFamilyCodeLimit && g_pressesRemoved[static_cast<size_t>(type)];
    CopyStateToNamesakes(view, slot, 1, !removedToo);
    PublishOperatedDevice(view, slot);
    // A designation drawn several times is one device: a press on any of its symbols takes the
    // place of the view's earlier press of it, as a press on the same symbol does (a quick click
    // that waits to be let go goes with it).
    std::vector<Held>& held = MemoriesOf(view)[&view].held;
    const std::string& name = view.m_strName[slot];
    std::erase_if(held, [&](const Held& h) {
        return h.slot == slot || (!name.empty() && SameDesignation(view, h.slot, name));
    });
    held.push_back({slot, false, false});
}

// Called for every live slot of the held types at the release, wherever the point lies.
void ReleaseHeld(CZentorvikView& view, int slot, double mx, double my) {
    auto& memories = MemoriesOf(view);
    auto m = memories.find(&view);
    if (m != memories.end()) {
        std::vector<Held>& held = m->second.held;
        auto h = std::find_if(held.begin(), held.end(), [slot](const Held& e) { return e.slot == slot; });
        if (h != held.end()) {
            // A press that came up before its tick is let go after that tick, never by a later
            // release of the pointer over another device.
            if (h->release) return;
            if (!h->seen) {
                h->release = true;  // let go once a tick has seen the press
                return;
            }
            held.erase(h);
            if (held.empty()) memories.erase(m);
            Let(view, slot);
            return;
        }
    }
    // A device the mouse did not press goes only under the pointer, and not while a namesake
    // is still held (Let): that press lets the whole designation go at its own release, and a
    // quick click on it waits for its tick.
    const DeviceRule press = FindDeviceRule(DeviceEvent::Press, view.m_nType[slot]);
    if (InPickBox(view, slot, mx, my, press.topMargin)) Let(view, slot);
}

bool IsHeldDevice(int type) { return FindDeviceRule(DeviceEvent::Release, type).fn == ReleaseHeld; }

bool DrawsHeldDevice(const CZentorvikView& view, const std::string& name) {
    for (int i = 0; i < view.ScanCount(); ++i)
        if (view.m_strName[i] == name && IsHeldDevice(view.m_nType[i])) return true;
    return false;
}

// A view closed with the run going on lets go of the held devices it wrote into the shared
// table, whether it holds them still (pressed, or a quick click waiting for its tick) or let them
// go since the other views last read the table: its entries under their names keep the name with
// state 0, held by no view, and the other views' entries under them read 0 too, so every other
// view takes the 0 in at its next tick. A designation that another simulating view still holds
// stays pressed through that view's entry.
void LetGoAsTheViewCloses(CZentorvikView* v) {
    g_heldElsewhereAtTick.erase(v);
    g_memories.erase(v);
    g_replayed.erase(v);
    std::vector<std::string> written;
    for (int j = 0; j < kSharedSignalCount; ++j)
        if (SharedSignalOwner(j) == v && SharedSignalKindOf(j) == SharedSignalKind::Written)
            written.push_back(g_strSharedName[static_cast<size_t>(j)]);
    for (const std::string& name : written)
        if (DrawsHeldDevice(*v, name) && !PressedInOtherView(*v, name)) LetGoOfSharedSignal(v, name);
}

}  // namespace

void ServeHeldDevices(CZentorvikView& view) {
    // A paint while the view waits for the next Step is no tick: a click then is the next
    // Step's. A paint while paused that runs the last tick again serves the presses as the
    // tick did, from what the tick began with (the memory is run state, put back after). A
    // press is seen by the next paint that runs a tick's work (a timer tick or a Step), not by
    // a repaint of the running view before it: a press that came up before then is held for
    // the whole of that tick and let go by the paint after it.
    auto& memories = MemoriesOf(view);
    if (memories.empty() || !RunsATick(view)) return;
    auto m = memories.find(&view);
    if (m == memories.end()) return;
    Memory& memory = m->second;
    const unsigned paint = PaintSerial();
    if (paint == 0 || memory.servedPaint == paint) return;
    memory.servedPaint = paint;
    const bool tick = PaintDoesTickWork(view);
    std::vector<int> let;
    std::erase_if(memory.held, [&](Held& h) {
        if (h.seen && h.release) {
            let.push_back(h.slot);
            return true;
        }
        if (tick) h.seen = true;
        return false;
    });
    if (memory.held.empty()) memories.erase(m);
    if (let.empty()) return;
    // What the other open files press is read as the tick let go, and a paint that runs the tick
    // again reads what the tick read.
    std::vector<std::string>& otherViews = g_heldElsewhereAtTick[&view];
    if (!PaintStandsStill(view)) {
        otherViews.clear();
        for (int slot : let)
            if (slot >= 0 && slot < view.ScanCount() && PressedInOtherView(view, view.m_strName[slot]))
                otherViews.push_back(view.m_strName[slot]);
    }
    for (int slot : let)
        if (slot >= 0 && slot < view.ScanCount()) Let(view, slot, &otherViews);
}

void RegisterHeldDevice(int type, HeldNamesakes namesakes, int topMargin) {
    if (type < 0 || type >= kFamilyCodeLimit) return;
    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (!hooked) {
        hooked = true;
        SimulationHooks& hooks = GetSimulationHooks();
        hooks.afterReset.push_back(ForgetAll);
        hooks.onStop.push_back(ForgetAll);
        hooks.onFaultStop.push_back(LetGoOfAll);
        hooks.beforeSweep.heldInputs.push_back(ServeHeldDevices);
        // What is held is run state: a tick keeps it as its first sweep begins, and a paint
        // that runs the tick again serves it as the tick did, in presses of its own
        // (MemoriesOf), which it drops as it ends.
        KeepRunStateOf<Memory>(
            [](const CZentorvikView& v) -> const Memory* {
                const auto& memories = MemoriesOf(v);
                const auto m = memories.find(&v);
                return m == memories.end() ? nullptr : &m->second;
            },
            [](CZentorvikView& v, const Memory& kept) { MemoriesOf(v)[&v] = kept; }, Forget);
        AddViewClosingListener(LetGoAsTheViewCloses);
    }
    g_pressesRemoved[static_cast<size_t>(type)] = namesakes == HeldNamesakes::AlsoRemoved;
    RegisterPressRule(type, PressHeld, topMargin);
    RegisterReleaseAnywhereRule(type, ReleaseHeld);
}

void RegisterMomentaryRules() {
    for (int type : {CT_PUSHBUTTON_NO, CT_PUSHBUTTON_NC, CT_PUSHBUTTON_NO_NC, CT_PUSHBUTTON_CHANGEOVER,
                     CT_MUSHROOM_BUTTON_NO, CT_MUSHROOM_BUTTON_NC, CT_MUSHROOM_BUTTON_NO_NC,
                     CT_MUSHROOM_BUTTON_CHANGEOVER, CT_LIMIT_SWITCH_NO, CT_LIMIT_SWITCH_NC, CT_LIMIT_SWITCH_NO_NC,
                     CT_LIMIT_SWITCH_CHANGEOVER, CT_PUSHBUTTON_PANEL})
        RegisterHeldDevice(type);
}

}  // namespace contacts
