#include "engine/step_replay.h"

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// What the last Step or tick kept, per view.
struct StepRecording {
    bool complete = false;  // the Step's paint ran to its end, and no tick came after it
    bool waiting = false;   // a paint that waits for the next Step, or a paused one, is in progress
    bool replaying = false;  // and runs the Step again
    bool rerunning = false;  // or runs the last tick again
    int count = -1;                // the slot table the Step ran on: its count and the fingerprint
    std::uint64_t fingerprint = 0;  // of the wire pass's joins
    std::array<RunState, kLastPass + 1> beforeHooks, afterHooks;
    RunState drawingWirePass;
    RunState held;  // what a waiting paint found
    // The last tick of a running view: the run state as its first sweep began, and the slot
    // table it ran on. Kept by every tick, in buffers that live from tick to tick.
    RunState tickStart;
    bool tickKept = false;  // the tick's paint ran to its end, and no Step came after it
    int tickCount = -1;
    std::uint64_t tickFingerprint = 0;
    // A Step asked for and not yet run: the paint that runs it runs its tick's work first.
    bool stepDue = false;
    bool stepFromNothing = false;  // the Step takes the letters from nothing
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
    // Every buffer is sized to the slot count and kept from one save to the next: a tick's
    // save allocates nothing once the sheet's size has been met (strings too, up to the
    // longest each slot held).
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

#ifdef ZV_VERIFY_SHORTCUTS
// Built with the checks: a paint that ran the last tick again must end where the tick ended,
// every run member as the paint found it and every slot the window still showed marked as the
// tick left it; the program stops where one differs.
void CheckRerunEndsAsTheTick(const V& v, const RunState& held) {
    RunState now;
    Save(v, now, kShown);
    const char* what = nullptr;
    if (now.count != held.count) what = "the slot count";
    else if (now.ints != held.ints) what = "a state, value or net record";
    else if (now.letters != held.letters) what = "a letter";
    else if (now.terms != held.terms) what = "a terminal letter";
    else if (now.texts != held.texts) what = "a run text";
    else if (now.positions != held.positions) what = "a position";
    else if (now.starVoid != held.starVoid || now.anyStarVoid != held.anyStarVoid) what = "a void star mark";
    else if (std::memcmp(now.inByte, held.inByte, sizeof now.inByte) != 0 ||
             std::memcmp(now.outByte, held.outByte, sizeof now.outByte) != 0 ||
             std::memcmp(now.inBit, held.inBit, sizeof now.inBit) != 0 ||
             std::memcmp(now.outBit, held.outBit, sizeof now.outBit) != 0)
        what = "an I/O image";
    for (int i = 0; !what && i < now.count; ++i) {
        const int shown = held.shown[static_cast<size_t>(i)];
        if (shown != -1 && now.shown[static_cast<size_t>(i)] != shown) what = "what a slot shows";
    }
    if (!what) return;
    // The first slot that differs, for the message.
    int slot = -1;
    const size_t n = static_cast<size_t>(std::max(now.count, 1));
    for (size_t k = 0; slot < 0 && k < std::min(now.ints.size(), held.ints.size()); ++k)
        if (now.ints[k] != held.ints[k]) slot = static_cast<int>(k % n);
    for (size_t k = 0; slot < 0 && k < std::min(now.letters.size(), held.letters.size()); ++k)
        if (now.letters[k] != held.letters[k]) slot = static_cast<int>(k);
    for (size_t k = 0; slot < 0 && k < std::min(now.terms.size(), held.terms.size()); ++k)
        if (now.terms[k] != held.terms[k]) slot = static_cast<int>(k % n);
    std::fprintf(stderr, "the last tick run again ended elsewhere than the tick: %s (slot %d)\n", what, slot);
    std::abort();
}
#endif

StepRecording& RecordingOf(V& v) {
    if (!v.m_pStepRecording) v.m_pStepRecording = std::make_shared<StepRecording>();
    return *v.m_pStepRecording;
}

}  // namespace

void KeepRunState(RunStateKeeper keeper) { Keepers().push_back(std::move(keeper)); }

StepPaint::StepPaint(CZentorvikView& view) : view_(view) {
    if (view.m_bSimulating != 1) return;
    if (SimulationMovesOn(view)) {
        // The paint of a Step keeps what it runs on, and leaves what the last tick kept
        // behind; the paint of a tick keeps its start, and leaves what a Step kept behind.
        StepRecording& rec = RecordingOf(view);
        rec.tickKept = false;
        rec.complete = false;
        if (view.m_bStepMode == 1)
            records_ = true;
        else
            ticks_ = true;
        return;
    }
    StepRecording& rec = RecordingOf(view);
    Save(view, rec.held, kAll);
    waits_ = true;
    if (rec.complete || rec.tickKept) {
        const PassPlan& plan = CurrentPassPlan(view, true);
        if (rec.complete)
            replays_ = plan.count == rec.count && plan.fingerprint == rec.fingerprint;
        else
            reruns_ = plan.count == rec.tickCount && plan.fingerprint == rec.tickFingerprint;
    }
    rec.waiting = true;
    rec.replaying = replays_;
    rec.rerunning = reruns_;
}

StepPaint::~StepPaint() {
    // A paint left by an exception still puts back what it found.
    if (!waits_) return;
    try {
        End();
    } catch (...) {
        StepRecording& rec = *view_.m_pStepRecording;
        rec.waiting = rec.replaying = rec.rerunning = false;
    }
}

bool StepPaint::RunsEveryPass() const { return replays_ || reruns_ || SimulationMovesOn(view_); }

void StepPaint::BeforeHooks() {
    if (records_ || replays_) Take(view_.m_pStepRecording->beforeHooks[static_cast<size_t>(std::clamp(g_nPass, 0, kLastPass))]);
    if (g_nPass != 0) return;
    // A tick keeps the run state its first sweep begins with; a paint that runs it again
    // starts from there. What a slot shows is taken as the tick found it where the window
    // still shows the tick's picture (the run again redraws what the tick redrew), and drawn
    // whole where it was erased meanwhile.
    if (ticks_)
        Save(view_, view_.m_pStepRecording->tickStart, kShown);
    else if (reruns_)
        Load(view_, view_.m_pStepRecording->tickStart, kRun, &view_.m_pStepRecording->held, true);
}

void StepPaint::AfterHooks() {
    if (records_ || replays_) Take(view_.m_pStepRecording->afterHooks[static_cast<size_t>(std::clamp(g_nPass, 0, kLastPass))]);
}

void StepPaint::BeforeDrawingWirePass() {
    StepRecording* rec = view_.m_pStepRecording.get();
    if (records_ || replays_)
        Take(rec->drawingWirePass);
    else if (waits_ && !reruns_)
        Load(view_, rec->held, kAll);  // pass 0 alone: wires and lamps in the letters held
}

void StepPaint::End() {
    StepRecording* rec = view_.m_pStepRecording.get();
    if (records_ && view_.m_bSimulating == 1 && view_.m_pPassPlan) {
        rec->count = view_.m_pPassPlan->count;
        rec->fingerprint = view_.m_pPassPlan->fingerprint;
        rec->complete = true;
    }
    if (ticks_ && view_.m_bSimulating == 1 && view_.m_pPassPlan) {
        rec->tickCount = view_.m_pPassPlan->count;
        rec->tickFingerprint = view_.m_pPassPlan->fingerprint;
        rec->tickKept = true;
    }
    records_ = ticks_ = false;
    if (waits_) {
#ifdef ZV_VERIFY_SHORTCUTS
        if (reruns_ && view_.m_bSimulating == 1) CheckRerunEndsAsTheTick(view_, rec->held);
#endif
        // A paint that ran the last tick again leaves each slot marked with what it drew:
        // the tick's picture, drawn as the tick left it.
        Load(view_, rec->held, reruns_ ? kRun | kFlags : kAll);
        rec->waiting = rec->replaying = rec->rerunning = false;
    }
    waits_ = replays_ = reruns_ = false;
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
    return rec && (rec->replaying || rec->rerunning);
}

bool RerunsTick(const CZentorvikView& view) { return view.m_pStepRecording && view.m_pStepRecording->rerunning; }

bool RunsATick(const CZentorvikView& view) { return SimulationMovesOn(view) || RerunsTick(view); }

void AskStep(CZentorvikView& view, bool fromNothing) {
    StepRecording& rec = RecordingOf(view);
    rec.stepFromNothing = rec.stepFromNothing || fromNothing;
    rec.stepDue = true;
}

void DropStep(CZentorvikView& view) {
    if (!view.m_pStepRecording) return;
    view.m_pStepRecording->stepDue = false;
    view.m_pStepRecording->stepFromNothing = false;
}

StepWork TakeStepWork(CZentorvikView& view) {
    StepRecording* rec = view.m_pStepRecording.get();
    if (!rec || !rec->stepDue || view.m_bStepPending != 1 || !SimulationMovesOn(view)) return StepWork::None;
    const bool fromNothing = rec->stepFromNothing;
    rec->stepDue = rec->stepFromNothing = false;
    return fromNothing ? StepWork::FromNothing : StepWork::Tick;
}

bool PaintWaitsForStep(const CZentorvikView& view) {
    return view.m_pStepRecording && view.m_pStepRecording->waiting;
}

void ForgetStep(CZentorvikView& view) { view.m_pStepRecording.reset(); }
