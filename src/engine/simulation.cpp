// The mode commands (Simulate, Stop, Pause, Step, file or all files) and timer 1, whose ticks
// drive a running simulation.
#include "engine/simulation.h"

#include <map>
#include <vector>

#include "engine/dispatch.h"
#include "engine/run_keeping.h"
#include "model/globals.h"
#include "model/open_views.h"
#include "model/shared_signals.h"
#include "model/view.h"
#include "platform/program_state.h"

namespace {

// Status texts (Windows-1252).
constexpr const char* kPaneEdit = "Edici\xF3n";
constexpr const char* kPaneSimulation = "Simulaci\xF3n";

// Components that keep a net record per terminal in m_nNet1..m_nNet9. Not: the slots whose
// net members the numbering writes (wires, connection points, hoses, inlets, GRAFCET bars and
// links), and the pneumatic components and the electric actuator, whose net members are
// run-time state.
bool HasTerminalRecords(int type) {
    if (type < 1000) return false;
    if (type >= CT_CYLINDER_SINGLE_ACTING && type <= CT_ELECTRIC_ACTUATOR) return false;
    return !(IsWireLikeType(type) || IsConnectionPoint(type) || type == CT_HOSE || IsHoseInlet(type));
}

// Slots whose letter the tick resets: wires, GRAFCET bars, connection points, round terminals,
// hose inlets and signal connectors (not the GRAFCET link lines, which keep their token).
bool IsTickResetType(int type) {
    return IsWireType(type) || IsGrafcetBar(type) || IsConnectionPoint(type) || IsHoseInlet(type) ||
           IsSignalConnector(type);
}

void SetPane(StatusBar* bar, int pane, const char* text) {
    if (bar) bar->SetPaneText(pane, text);
}

// A click that waits for its view's next paint that moves the simulation on.
struct WaitingClick {
    ClickFn fn;
    int slot, type;
    double mx, my;
};
std::map<const CZentorvikView*, std::vector<WaitingClick>>& Waiting() {
    static std::map<const CZentorvikView*, std::vector<WaitingClick>> waiting;
    return waiting;
}
// A closing view drops its waiting clicks: listened for from the first click that waits. Kept
// with the closing listeners, so that the flag and the listener go back together.
bool g_dropsOnClosing = false;
ZV_PROGRAM_STATE(g_dropsOnClosing);

}  // namespace

int ClampSimSpeed(int speed) { return speed < 1 ? 1 : (speed > 100 ? 100 : speed); }

int SimTimerInterval(int speed) {
    const int ms = 1000 - 18 * ClampSimSpeed(speed);
    return ms < 1 ? 1 : ms;
}

bool ClicksWait(const CZentorvikView& view) {
    return view.m_bSimulating == 1 && (!NextTickMovesOn(view) || RunStartDue(view));
}

void WaitClick(CZentorvikView& view, ClickFn fn, int slot, double mx, double my) {
    if (!g_dropsOnClosing) {
        g_dropsOnClosing = true;
        AddViewClosingListener([](CZentorvikView* closing) { DropWaitingClicks(*closing); });
    }
    if (!fn || slot < 0 || slot >= view.ScanCount()) return;
    Waiting()[&view].push_back({fn, slot, view.m_nType[slot], mx, my});
}

void ServeWaitingClicks(CZentorvikView& view) {
    auto it = Waiting().find(&view);
    if (it == Waiting().end()) return;
    const std::vector<WaitingClick> clicks = std::move(it->second);
    Waiting().erase(it);
    for (const WaitingClick& c : clicks) {
        if (view.m_bSimulating != 1) break;
        if (c.slot < view.ScanCount() && view.IsLive(c.slot) && view.m_nType[c.slot] == c.type)
            c.fn(view, c.slot, c.mx, c.my);
    }
}

void DropWaitingClicks(const CZentorvikView& view) { Waiting().erase(&view); }

SimulationHooks& GetSimulationHooks() {
    static SimulationHooks hooks;
    ZV_PROGRAM_STATE(hooks);
    return hooks;
}

void RunBeforeSweep(CZentorvikView& view) {
    const SimulationHooks::SweepStages& stages = GetSimulationHooks().beforeSweep;
    for (const auto* stage : {&stages.heldInputs, &stages.sensors, &stages.rest})
        for (const auto& hook : *stage) hook(view);
}

void CZentorvikView::OnModeSimulate() {
    const SimulationHooks& hooks = GetSimulationHooks();

    const bool resume = m_bSimulating == 1 && m_bPaused == 1;
    m_bSimulating = 1;
    SetPane(m_pStatusBar, 1, kPaneSimulation);
    if (resume) {
        // Resuming keeps states, letters, nets, step mode and the PLC links; a view that was
        // stepping when it paused goes on stepping, and says so.
        SetPane(m_pStatusBar, 2, m_bStepMode == 1 ? "Paso a Paso" : "Run");
        m_bPaused = 0;
        return;
    }
    SetPane(m_pStatusBar, 2, "Run");

    g_bLogoLinkOk = 0;
    g_bS7LinkOk = 0;
    g_nLogoModuleSlot = 0;
    g_nS7ModuleSlot = 0;

    // Reset of every live slot but the texts. Every record of a component's terminals starts
    // from "no wire" and every terminal letter from '0', so a terminal that touches no wire
    // in this run feeds nothing.
    for (m_nCur = 0; m_nCur < ScanCount(); ++m_nCur) {
        const int i = m_nCur;
        const int type = m_nType[i];
        if (type < 1 || m_bDeleted[i] != 0 || type == CT_TEXT) continue;
        m_bSelected[i] = 0;
        SetLetter(m_szPotential[i], POT_NONE);
        m_nState[i] = 0;
        m_nPrevState[i] = 0;
        for (int k = 1; k <= 8; ++k) SetLetter(Term(k)[i], POT_NONE);
        if (HasTerminalRecords(type)) {
            SetLetter(m_szTerm9[i], POT_NONE);
            for (int k = 1; k <= 9; ++k) Net(k)[i] = kNoWire;
        } else {
            if (type != CT_LINE) m_nNet1[i] = 0;  // a line keeps its direction there
            m_nNet2[i] = 0;
            m_nNet7[i] = 0;
            m_nNet8[i] = 0;
            m_nNet9[i] = 0;
        }
        m_nValue[i] = 0;
        if (type >= CT_CYLINDER_SINGLE_ACTING && type <= CT_AIR_MOTOR_REVERSIBLE) m_fPosition[i] = 0.0f;
        if (type == CT_ELECTRIC_ACTUATOR && g_bAllFilesMode == 1) {
            const int start = m_nParam8[i];
            if (start == 0 || start == 1 || start == 2) {
                m_fPosition[i] = start == 1 ? 222.0f : (start == 0 ? 352.0f : 483.0f);
                m_nNet1[i] = 0;
                m_nNet2[i] = 0;
            }
        }
        for (const auto& hook : hooks.resetSlot) hook(*this, i);
    }
    m_nCur = ScanCount();

    for (const auto& hook : hooks.afterReset) hook(*this);
    ForgetKeptRun(*this);
    ForgetTicks(*this);
    DropWaitingClicks(*this);

    m_bPaused = 0;
    m_bStepMode = 0;
    g_bComponentPicked = 0;
    m_bRubberBand = 0;
    m_bGroupSelected = 0;
    g_nSelectedCount = 0;
    g_nCurrentTool = 0;
    m_bSelectAll = 0;
    m_bPastePending = 0;
    g_nLampPass = 0;

    NumberWireNets();
    NumberPipeNets();
    BuildPassPlan();
    ClearStarVoid();

    // The grid dots are set again by the first paint of this simulation. The run's start is the
    // paint asked for here of the window (or of the timer), a tick of its own; a view without a
    // window is asked for no paint and has no start: its run begins with its first tick.
    m_bGridDrawn = 0;
    m_bRunStartDue = m_pWindow ? 1 : 0;
    if (ScanCount() < kDeferredRedrawCount) {
        if (m_pWindow) m_pWindow->Invalidate(true);
    } else {
        m_bFullRedrawPending = 1;
    }

    m_bSimulating = 1;
    for (m_nCur = 0; m_nCur < ScanCount(); ++m_nCur) {
        const int i = m_nCur;
        if (m_nType[i] < 1 || m_bDeleted[i] != 0) continue;
        for (const auto& hook : hooks.startSlot) hook(*this, i);
    }
    m_nCur = ScanCount();

    if (g_bAllFilesMode == 1) {
        ClearSharedSignalsForStart(this);
        g_bAllFilesRunning = 1;
        // The window repaints at once, as every view does to follow the shared run flag: that
        // paint is the run's start on a sheet of any size, so none is left to the timer.
        if (m_pWindow) {
            m_pWindow->Invalidate(true);
            m_bFullRedrawPending = 0;
        }
    }

    for (int k = 0; k < 8; ++k) {
        g_nInByte[k] = 0;
        g_nOutByte[k] = 0;
        for (int b = 0; b < 8; ++b) {
            g_nInBit[k][b] = 0;
            g_nOutBit[k][b] = 0;
        }
    }
}

void CZentorvikView::OnModeStop() {
    SetPane(m_pStatusBar, 1, kPaneEdit);
    SetPane(m_pStatusBar, 2, "Stop");

    for (const auto& hook : GetSimulationHooks().onStop) hook(*this);

    m_bSimulating = 0;
    g_bAllFilesRunning = 0;
    if (g_bAllFilesMode == 1 && m_pWindow) m_pWindow->Invalidate(true);
    // This view's signals leave the shared table with it.
    ReleaseSharedSignals(this);

    m_bPaused = 0;
    m_bStepMode = 0;
    m_bFullRedrawPending = 0;
    m_bRunStartDue = 0;

    ClearStarVoid();
    ForgetKeptRun(*this);
    ForgetTicks(*this);
    DropWaitingClicks(*this);
    for (int i = 0; i < ScanCount(); ++i) {
        SetLetter(m_szPotential[i], POT_NONE);
        m_nState[i] = 0;
        m_nPrevState[i] = 0;
        // Terminal 9 keeps its mark: the drives keep their output mode there.
        for (int k = 1; k <= 8; ++k) SetLetter(Term(k)[i], POT_NONE);
        m_nNet7[i] = 0;
        m_nNet8[i] = 0;
        m_nNet9[i] = 0;
        for (const auto& hook : GetSimulationHooks().stopSlot) hook(*this, i);
    }

    g_nPinX = 0;
    g_nPinY = 0;
    g_nPinModelX = 0;
    g_nPinModelY = 0;
    g_bLogoLinkOk = 0;
    g_bS7LinkOk = 0;
    g_nLogoModuleSlot = 0;
    g_nS7ModuleSlot = 0;

    if (m_pWindow) m_pWindow->Invalidate(true);
}

void CZentorvikView::OnModePause() {
    // Only a simulating view pauses: a pause flag left in edit mode would make the next
    // Simulate a resume without reset.
    if (m_bSimulating != 1) return;
    SetPane(m_pStatusBar, 2, "Pausa");
    m_bPaused = 1;
    m_bStepMode = 0;
    DropAskedTicks(*this);  // a tick or Step no paint has run yet leaves nothing behind
}

// The letters a tick starts from: none on every wire-like slot and point, no net's star marks
// void.
static void ResetTickLetters(CZentorvikView& v) {
    const int n = v.ScanCount();
    for (int i = 0; i < n; ++i) {
        if (v.m_nType[i] == 0 || v.m_bDeleted[i] != 0) continue;
        if (IsTickResetType(v.m_nType[i])) SetLetter(v.m_szPotential[i], POT_NONE);
    }
    v.ClearStarVoid();
}

void CZentorvikView::OnModeStep() {
    if (m_bSimulating != 1) return;
    SetPane(m_pStatusBar, 2, "Paso a Paso");
    // The command only asks for the Step: its paint runs its tick's work (RunAskedTickWork),
    // so that a Step Pause drops before a paint has run it changes nothing.
    m_bStepMode = 1;
    AskStep(*this);
}

void RunAskedTickWork(CZentorvikView& view) {
    if (!TakeTickWork(view)) return;
    // Whatever paints the tick or Step (the timer's, a window uncovered or repainted before the
    // timer's paint came), its letters are taken from nothing.
    ResetTickLetters(view);
    for (const auto& hook : GetSimulationHooks().onTick) hook(view);
}

void CZentorvikView::OnModeSimulateFile() {
    if (m_bSimulating != 0) return;
    g_bAllFilesMode = 0;
    g_bAllFilesRunning = 0;
}

void CZentorvikView::OnModeSimulateAllFiles() {
    if (m_bSimulating != 0) return;
    g_bAllFilesMode = 1;
}

void CZentorvikView::OnTimer(int id) {
    (void)id;  // the view runs timer 1 only

    // 1. The erase that Simulate left to the timer for a large schematic. Where no paint has
    // started the run yet, its paint is the run's start, carried out at once; otherwise it goes
    // with this tick's paint (a view that stands still keeps the picture it has).
    if (m_bFullRedrawPending == 1) {
        m_bFullRedrawPending = 0;
        if (m_pWindow && RunStartDue(*this)) {
            m_pWindow->Invalidate(true);
            m_pWindow->UpdateWindow();
        } else if (m_pWindow && m_bSimulating == 1 && NextTickMovesOn(*this)) {
            m_pWindow->Invalidate(true);
        }
    }

    // 2. Re-armed at every tick, in edit mode too, so a new speed applies at the next tick.
    g_nSimSpeed = ClampSimSpeed(g_nSimSpeed);
    if (m_pWindow) m_pWindow->SetTimer(kSimTimerId, SimTimerInterval(g_nSimSpeed));

    // 3. In all-files mode every view follows the shared run flag: a view whose simulation
    // differs from it repaints to start or stop, and while the flag is set so does every view
    // but a paused one, which stands still as in file mode until it resumes or steps.
    bool invalidated = false;
    if (g_bAllFilesMode == 1 &&
        (m_bSimulating != g_bAllFilesRunning || (g_bAllFilesRunning == 1 && (m_bPaused == 0 || NextTickMovesOn(*this))))) {
        if (m_pWindow) m_pWindow->Invalidate(false);
        invalidated = true;
    }

    // 4. A simulation that is not paused repaints; the next tick is asked for where TimerAsksTick
    // says so, and the paint that moves the run on next does its work (RunAskedTickWork), as a
    // Step's paint does a Step's; ticks asked before that paint are one tick. While the view
    // waits for the next Step no tick is asked: the paint shows the last Step again and the
    // letters stay as that Step left them; with a Step asked for, that paint runs the Step. A tick
    // asked before the run's start is run by the start's paint, after the start.
    if (m_bSimulating == 1 && m_bPaused == 0) {
        if (!invalidated && m_pWindow) m_pWindow->Invalidate(false);
        if (TimerAsksTick(*this)) AskTick(*this);
    }

    // 5. The families redraw only what changed.
    if (m_bSimulating == 1) g_bIncrementalPaint = 1;
}
