#include "engine/step_replay.h"

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/pass_plan.h"
#include "engine/simulation.h"
#include "model/globals.h"
#include "model/view.h"

// The run state of a view at one moment: every member of its slots that a tick writes, the
// void star marks, the I/O images the PLC modules and exchange blocks share, and (for what a
// waiting paint puts back) what each slot shows and the view's mode flags.
struct RunState {
    int count = 0;
    std::vector<int> ints;
    std::vector<float> positions;
    std::vector<Letter15> letters;
    std::vector<Letter2> terms;
    std::vector<std::string> texts;
    std::vector<int> shown;
    std::array<unsigned char, kSlotCount> starVoid{};
    int anyStarVoid = 0;
    int inByte[8]{}, outByte[8]{}, inBit[8][8]{}, outBit[8][8]{};
    std::vector<std::any> families;  // what each keeper saved, in the order they registered
    int simulating = 0, paused = 0, stepMode = 0, stepPending = 0;
};

// What the last Step kept, per view.
struct StepRecording {
    bool complete = false;  // the Step's paint ran to its end, and no tick came after it
    bool waiting = false;   // a paint that waits for the next Step, or a paused one, is in progress
    bool replaying = false;  // and runs the Step again
    bool standing = false;   // or, paused, runs its passes on the states it holds
    int count = -1;                // the slot table the Step ran on: its count and the fingerprint
    std::uint64_t fingerprint = 0;  // of the wire pass's joins
    std::array<RunState, kLastPass + 1> beforeHooks, afterHooks;
    RunState drawingWirePass;
    RunState held;  // what a waiting paint found
};

namespace {

using V = CZentorvikView;
constexpr SlotArray<int> V::*kInts[] = {
    &V::m_nState, &V::m_nValue, &V::m_nVariant, &V::m_nHoldCount, &V::m_nNet1, &V::m_nNet2, &V::m_nNet3,
    &V::m_nNet4,  &V::m_nNet5,  &V::m_nNet6,    &V::m_nNet7,      &V::m_nNet8, &V::m_nNet9, &V::m_nAux1,
    &V::m_nAux2,  &V::m_nAux3,  &V::m_nAux4,    &V::m_nAux5,      &V::m_nAux6, &V::m_nAux7, &V::m_nAux8};
constexpr const auto& kTerms = kTermMembers;
constexpr SlotArray<std::string> V::*kTexts[] = {&V::m_strText9, &V::m_strLogoOutBits};

std::vector<RunStateKeeper>& Keepers() {
    static std::vector<RunStateKeeper> keepers;
    return keepers;
}

// Which parts a state carries besides the run members.
enum Parts : unsigned { kRun = 0, kShown = 1, kFlags = 2, kAll = kShown | kFlags };

template <class T, size_t N>
void SaveMembers(const V& v, SlotArray<T> V::* const (&members)[N], int n, std::vector<T>& out) {
    out.resize(N * static_cast<size_t>(n));
    T* at = out.data();
    for (const auto m : members) {
        const SlotArray<T>& a = v.*m;
        for (int i = 0; i < n; ++i) *at++ = a[i];
    }
}

template <class T, size_t N>
void LoadMembers(V& v, SlotArray<T> V::* const (&members)[N], int n, const std::vector<T>& in) {
    const T* at = in.data();
    for (const auto m : members) {
        SlotArray<T>& a = v.*m;
        for (int i = 0; i < n; ++i) a[i] = *at++;
    }
}

void Save(const V& v, RunState& s, unsigned parts) {
    const int n = v.ScanCount();
    s.count = n;
    SaveMembers(v, kInts, n, s.ints);
    SaveMembers(v, kTerms, n, s.terms);
    SaveMembers(v, kTexts, n, s.texts);
    s.positions.resize(static_cast<size_t>(n));
    s.letters.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        s.positions[static_cast<size_t>(i)] = v.m_fPosition[i];
        s.letters[static_cast<size_t>(i)] = v.m_szPotential[i];
    }
    s.starVoid = v.m_bStarVoid;
    s.anyStarVoid = v.m_bAnyStarVoid;
    std::memcpy(s.inByte, g_nInByte, sizeof s.inByte);
    std::memcpy(s.outByte, g_nOutByte, sizeof s.outByte);
    std::memcpy(s.inBit, g_nInBit, sizeof s.inBit);
    std::memcpy(s.outBit, g_nOutBit, sizeof s.outBit);
    const std::vector<RunStateKeeper>& keepers = Keepers();
    s.families.resize(keepers.size());
    for (size_t k = 0; k < keepers.size(); ++k) s.families[k] = keepers[k].save(v);
    if (parts & kShown) {
        s.shown.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) s.shown[static_cast<size_t>(i)] = v.m_nPrevState[i];
    }
    if (parts & kFlags) {
        s.simulating = v.m_bSimulating;
        s.paused = v.m_bPaused;
        s.stepMode = v.m_bStepMode;
        s.stepPending = v.m_bStepPending;
    }
}

// Loads state `s`; `shownAsHeld`, when given, says per slot whether what the slot shows is
// loaded too (where the state held says it shows something); the others are marked for a
// redraw when `redrawErased`.
void Load(V& v, const RunState& s, unsigned parts, const RunState* shownAsHeld = nullptr, bool redrawErased = false) {
    const int n = std::min(s.count, v.ScanCount());
    LoadMembers(v, kInts, n, s.ints);
    LoadMembers(v, kTerms, n, s.terms);
    LoadMembers(v, kTexts, n, s.texts);
    for (int i = 0; i < n; ++i) {
        v.m_fPosition[i] = s.positions[static_cast<size_t>(i)];
        v.m_szPotential[i] = s.letters[static_cast<size_t>(i)];
    }
    v.m_bStarVoid = s.starVoid;
    v.m_bAnyStarVoid = s.anyStarVoid;
    std::memcpy(g_nInByte, s.inByte, sizeof s.inByte);
    std::memcpy(g_nOutByte, s.outByte, sizeof s.outByte);
    std::memcpy(g_nInBit, s.inBit, sizeof s.inBit);
    std::memcpy(g_nOutBit, s.outBit, sizeof s.outBit);
    const std::vector<RunStateKeeper>& keepers = Keepers();
    for (size_t k = 0; k < keepers.size() && k < s.families.size(); ++k)
        if (s.families[k].has_value()) keepers[k].load(v, s.families[k]);
    if (parts & kShown) {
        for (int i = 0; i < n; ++i) v.m_nPrevState[i] = s.shown[static_cast<size_t>(i)];
    } else if (shownAsHeld) {
        const int m = std::min(n, shownAsHeld->count);
        for (int i = 0; i < m; ++i) {
            if (shownAsHeld->shown[static_cast<size_t>(i)] != -1)
                v.m_nPrevState[i] = s.shown[static_cast<size_t>(i)];
            else if (redrawErased)
                v.m_nPrevState[i] = -1;
        }
    }
    if (parts & kFlags) {
        v.m_bSimulating = s.simulating;
        v.m_bPaused = s.paused;
        v.m_bStepMode = s.stepMode;
        v.m_bStepPending = s.stepPending;
    }
}

StepRecording& RecordingOf(V& v) {
    if (!v.m_pStepRecording) v.m_pStepRecording = std::make_shared<StepRecording>();
    return *v.m_pStepRecording;
}

}  // namespace

void KeepRunState(RunStateKeeper keeper) { Keepers().push_back(std::move(keeper)); }

StepPaint::StepPaint(CZentorvikView& view) : view_(view) {
    if (view.m_bSimulating != 1) return;
    if (SimulationMovesOn(view)) {
        // The paint of a Step keeps what it runs on; a tick leaves what a Step kept behind.
        if (view.m_bStepMode == 1) {
            records_ = true;
            RecordingOf(view).complete = false;
        } else if (view.m_pStepRecording) {
            view.m_pStepRecording->complete = false;
        }
        return;
    }
    StepRecording& rec = RecordingOf(view);
    Save(view, rec.held, kAll);
    waits_ = true;
    if (rec.complete) {
        const PassPlan& plan = CurrentPassPlan(view, true);
        replays_ = plan.count == rec.count && plan.fingerprint == rec.fingerprint;
    }
    // A paused view with no Step to run again (it was paused while running) runs its passes on
    // the states the last tick left, as that tick's paint would draw them, and puts them back.
    stands_ = !replays_ && view.m_bPaused == 1;
    rec.waiting = true;
    rec.replaying = replays_;
    rec.standing = stands_;
}

StepPaint::~StepPaint() {
    // A paint left by an exception still puts back what it found.
    if (!waits_) return;
    try {
        End();
    } catch (...) {
        StepRecording& rec = *view_.m_pStepRecording;
        rec.waiting = rec.replaying = rec.standing = false;
    }
}

bool StepPaint::RunsEveryPass() const { return replays_ || stands_ || SimulationMovesOn(view_); }

void StepPaint::BeforeHooks() {
    if (records_ || replays_) Take(view_.m_pStepRecording->beforeHooks[static_cast<size_t>(std::clamp(g_nPass, 0, kLastPass))]);
}

void StepPaint::AfterHooks() {
    if (records_ || replays_) Take(view_.m_pStepRecording->afterHooks[static_cast<size_t>(std::clamp(g_nPass, 0, kLastPass))]);
}

void StepPaint::BeforeDrawingWirePass() {
    StepRecording* rec = view_.m_pStepRecording.get();
    if (records_ || replays_)
        Take(rec->drawingWirePass);
    else if (waits_ && !stands_)
        Load(view_, rec->held, kAll);  // pass 0 alone: wires and lamps in the letters held
}

void StepPaint::End() {
    StepRecording* rec = view_.m_pStepRecording.get();
    if (records_ && view_.m_bSimulating == 1 && view_.m_pPassPlan) {
        rec->count = view_.m_pPassPlan->count;
        rec->fingerprint = view_.m_pPassPlan->fingerprint;
        rec->complete = true;
    }
    records_ = false;
    if (waits_) {
        // A paused view's paint leaves each slot marked with what it drew, so the tick after
        // the pause redraws whatever differs from it.
        Load(view_, rec->held, stands_ ? kRun | kFlags : kAll);
        rec->waiting = rec->replaying = rec->standing = false;
    }
    waits_ = replays_ = stands_ = false;
}

void StepPaint::Take(RunState& s) {
    // The Step keeps what each slot showed too. Its run again draws what the Step drew, as the
    // Step changed it, over a window that shows it; a slot whose picture was erased meanwhile
    // is drawn whole, from its states, from the first sweep that draws.
    if (records_)
        Save(view_, s, kShown);
    else
        Load(view_, s, kRun, &view_.m_pStepRecording->held, g_nPass <= 1);
}

bool ReplaysStep(const CZentorvikView& view) { return view.m_pStepRecording && view.m_pStepRecording->replaying; }

bool LettersMoveInPaint(const CZentorvikView& view) {
    if (SimulationMovesOn(view)) return true;
    const StepRecording* rec = view.m_pStepRecording.get();
    return rec && (rec->replaying || rec->standing);
}

bool PaintWaitsForStep(const CZentorvikView& view) {
    return view.m_pStepRecording && view.m_pStepRecording->waiting;
}

void ForgetStep(CZentorvikView& view) { view.m_pStepRecording.reset(); }
