// The potential clash check and the three fault stops that end a simulation.
#include "engine/simulation.h"
#include "model/globals.h"
#include "model/shared_signals.h"
#include "model/view.h"
#include "platform/services.h"

namespace {

// Letters that take part in the clash check: phases, neutral, d.c. poles, protective earth.
bool IsCheckedLetter(char c) {
    switch (c) {
    case POT_L1: case POT_L2: case POT_L3: case POT_N: case POT_DC_POS: case POT_DC_NEG: case POT_PE:
        return true;
    default:
        return false;
    }
}

constexpr const char* kMsgShortCircuit = "Se ha producido un cortocircuito";
constexpr const char* kMsgEarthLeakage = "Se ha producido una derivaci\xF3n a tierra";
constexpr const char* kMsgPoweredEarth = "Se esta alimentado una conexion de masa";
constexpr const char* kFaultCaption = "Error";

}  // namespace

void CZentorvikView::CheckPotentialConflict(char a, char b) {
    if (a == b || !IsCheckedLetter(a) || !IsCheckedLetter(b)) return;
    if (a == POT_PE || b == POT_PE)
        EarthLeakageFault();
    else
        ShortCircuitFault();
}

// What the three stops share. A view that no longer simulates has already stopped for an
// earlier fault of the same paint: a further one neither stops again nor adds a message.
static void StopForFault(CZentorvikView& v, const char* message) {
    if (v.m_bSimulating != 1) return;
    // A paint that stands still (a repaint, an erase, a zoom of a running view, any paint of a
    // paused view or of one between Steps) moves nothing: a fault it meets (the tick or Step it
    // runs again met none, so only something changed since can make one, an edit or the world
    // outside the view) ends that paint, which puts the run state back, not the run. The next
    // tick or Step meets it if it is still there.
    if (PaintStandsStill(v)) {
        v.m_bSimulating = 0;
        v.m_nCur = kSlotCount;
        return;
    }
    v.m_bSimulating = 0;
    v.m_bPaused = 0;
    v.m_bStepMode = 0;
    v.m_bRunStartDue = 0;
    DropAskedTicks(v);
    DropWaitingClicks(v);
    // In all-files mode the fault ends the run of every view: with the shared run flag still
    // set, a view would start again into the fault it has just reported.
    if (g_bAllFilesMode == 1) {
        g_bAllFilesRunning = 0;
        ReleaseSharedSignals(&v);
    }

    for (const auto& hook : GetSimulationHooks().onFaultStop) hook(v);

    // The sweep leaves m_nCur at the table size, which ends every loop that the stop was
    // raised from; no slot at or above it is read.
    for (v.m_nCur = 0; v.m_nCur < kSlotCount; ++v.m_nCur) {
        const int i = v.m_nCur;
        if (v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0) SetLetter(v.m_szPotential[i], POT_NONE);
    }

    if (WindowHost* window = v.Window()) window->Invalidate(true);
    // Inside a paint the box is queued and shown once the paint has returned.
    msgbox::Show(message, kFaultCaption, MB_OK | MB_ICONSTOP);
    if (v.m_pStatusBar) {
        v.m_pStatusBar->SetPaneText(1, "Edici\xF3n");
        v.m_pStatusBar->SetPaneText(2, "Stop");
    }
}

void CZentorvikView::ShortCircuitFault() { StopForFault(*this, kMsgShortCircuit); }
void CZentorvikView::EarthLeakageFault() { StopForFault(*this, kMsgEarthLeakage); }
void CZentorvikView::PoweredEarthFault() { StopForFault(*this, kMsgPoweredEarth); }
