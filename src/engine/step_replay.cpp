#include "engine/step_replay.h"

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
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
    // What each slot showed as the paint of the last tick or Step ended.
    std::vector<int> shownAfter;
#ifdef ZV_VERIFY_SHORTCUTS
    RunState tickEnd;  // built with the checks: where the last tick ended
#endif
    int tickCount = -1;
    std::uint64_t tickFingerprint = 0;
    // A Step asked for and not yet run: the paint that runs it runs its tick's work first.
    bool stepDue = false;
};

namespace {

using V = CZentorvikView;
// The numbers a tick writes (not the hold count or the eighth auxiliary state, which no part
// of a run writes).
constexpr SlotArray<int> V::*kInts[] = {
    &V::m_nState, &V::m_nValue, &V::m_nVariant, &V::m_nNet1, &V::m_nNet2, &V::m_nNet3, &V::m_nNet4,
    &V::m_nNet5,  &V::m_nNet6,  &V::m_nNet7,    &V::m_nNet8, &V::m_nNet9, &V::m_nAux1, &V::m_nAux2,
    &V::m_nAux3,  &V::m_nAux4,  &V::m_nAux5,    &V::m_nAux6, &V::m_nAux7};
constexpr const auto& kTerms = kTermMembers;
// The texts a tick writes: only a LOGO! module's (the input levels it keeps at pass 7, the
// output bits the shared table gives it); every other slot's texts are its drawing's.
constexpr SlotArray<std::string> V::*kTexts[] = {&V::m_strText9, &V::m_strLogoOutBits};
constexpr bool WritesTextsInATick(int type) { return type == CT_PLC_LOGO; }

std::vector<RunStateKeeper>& Keepers() {
    static std::vector<RunStateKeeper> keepers;
    return keepers;
}

// Which parts a state carries besides the run members.
enum Parts : unsigned { kRun = 0, kShown = 1, kFlags = 2, kAll = kShown | kFlags };

// The first n elements of a member, copied at once where they are plain values (the slots of
// a SlotArray lie in one array); a text is assigned only where it differs, which spares the
// empty texts of most slots any work.
template <class T>
void CopySlots(T* to, const T* from, int n) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        if (n > 0) std::memcpy(to, from, sizeof(T) * static_cast<size_t>(n));
    } else {
        for (int i = 0; i < n; ++i)
            if (to[i] != from[i]) to[i] = from[i];
    }
}

template <class T, size_t N>
void SaveMembers(const V& v, SlotArray<T> V::* const (&members)[N], int n, std::vector<T>& out) {
    out.resize(N * static_cast<size_t>(n));
    T* at = out.data();
    for (const auto m : members) {
        CopySlots(at, &(v.*m)[0], n);
        at += n;
    }
}

// Loads the first n slots of members saved `stride` slots each.
template <class T, size_t N>
void LoadMembers(V& v, SlotArray<T> V::* const (&members)[N], int n, int stride, const std::vector<T>& in) {
    const T* at = in.data();
    for (const auto m : members) {
        CopySlots(&(v.*m)[0], at, n);
        at += stride;
    }
}

// The texts of the slots that write texts in a tick, kept as SaveMembers keeps members (the
// other slots' entries stay empty).
void SaveTexts(const V& v, int n, std::vector<std::string>& out) {
    out.resize(std::size(kTexts) * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (!WritesTextsInATick(v.m_nType[i])) continue;
        for (size_t k = 0; k < std::size(kTexts); ++k) {
            std::string& to = out[k * static_cast<size_t>(n) + static_cast<size_t>(i)];
            const std::string& from = (v.*kTexts[k])[i];
            if (to != from) to = from;
        }
    }
}

void LoadTexts(V& v, int n, int stride, const std::vector<std::string>& in) {
    for (int i = 0; i < n; ++i) {
        if (!WritesTextsInATick(v.m_nType[i])) continue;
        for (size_t k = 0; k < std::size(kTexts); ++k) {
            std::string& to = (v.*kTexts[k])[i];
            const std::string& from = in[k * static_cast<size_t>(stride) + static_cast<size_t>(i)];
            if (to != from) to = from;
        }
    }
}

void Save(const V& v, RunState& s, unsigned parts) {
    // Every buffer is sized to the slot count and kept from one save to the next: a tick's
    // save allocates nothing once the sheet's size has been met (strings too, up to the
    // longest each slot held).
    const int n = std::clamp(v.ScanCount(), 0, kSlotCount);
    s.count = n;
    SaveMembers(v, kInts, n, s.ints);
    SaveMembers(v, kTerms, n, s.terms);
    SaveTexts(v, n, s.texts);
    s.positions.resize(static_cast<size_t>(n));
    s.letters.resize(static_cast<size_t>(n));
    CopySlots(s.positions.data(), &v.m_fPosition[0], n);
    CopySlots(s.letters.data(), &v.m_szPotential[0], n);
    s.starVoid = v.m_bStarVoid;
    s.anyStarVoid = v.m_bAnyStarVoid;
    std::memcpy(s.inByte, g_nInByte, sizeof s.inByte);
    std::memcpy(s.outByte, g_nOutByte, sizeof s.outByte);
    std::memcpy(s.inBit, g_nInBit, sizeof s.inBit);
    std::memcpy(s.outBit, g_nOutBit, sizeof s.outBit);
    const std::vector<RunStateKeeper>& keepers = Keepers();
    s.families.resize(keepers.size());
    for (size_t k = 0; k < keepers.size(); ++k) keepers[k].save(v, s.families[k]);
    if (parts & kShown) {
        s.shown.resize(static_cast<size_t>(n));
        CopySlots(s.shown.data(), &v.m_nPrevState[0], n);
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
    const int n = std::clamp(std::min(s.count, v.ScanCount()), 0, kSlotCount);
    LoadMembers(v, kInts, n, s.count, s.ints);
    LoadMembers(v, kTerms, n, s.count, s.terms);
    LoadTexts(v, n, s.count, s.texts);
    CopySlots(&v.m_fPosition[0], s.positions.data(), n);
    CopySlots(&v.m_szPotential[0], s.letters.data(), n);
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
// every run member as the tick left it and every slot the window still showed as the paint
// began (`found`) marked as the tick left it; the program stops where one differs.
void CheckRerunEndsAsTheTick(const V& v, const RunState& held, const RunState& found) {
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
    for (int i = 0; !what && i < now.count && i < found.count; ++i) {
        if (found.shown[static_cast<size_t>(i)] == -1) continue;  // erased meanwhile: drawn whole
        if (now.shown[static_cast<size_t>(i)] != held.shown[static_cast<size_t>(i)]) what = "what a slot shows";
    }
    if (!what) return;
    // The first slot that differs, for the message: the member's place in its list, the
    // slot, its type, and the value the run again left against the tick's.
    int slot = -1, member = -1, got = 0, was = 0;
    const size_t n = static_cast<size_t>(std::max(now.count, 1));
    for (size_t k = 0; slot < 0 && k < std::min(now.ints.size(), held.ints.size()); ++k)
        if (now.ints[k] != held.ints[k]) {
            slot = static_cast<int>(k % n);
            member = static_cast<int>(k / n);
            got = now.ints[k];
            was = held.ints[k];
        }
    for (size_t k = 0; slot < 0 && k < std::min(now.letters.size(), held.letters.size()); ++k)
        if (now.letters[k] != held.letters[k]) {
            slot = static_cast<int>(k);
            got = now.letters[k][0];
            was = held.letters[k][0];
        }
    for (size_t k = 0; slot < 0 && k < std::min(now.terms.size(), held.terms.size()); ++k)
        if (now.terms[k] != held.terms[k]) {
            slot = static_cast<int>(k % n);
            member = static_cast<int>(k / n);
            got = now.terms[k][0];
            was = held.terms[k][0];
        }
    std::fprintf(stderr, "the last tick run again ended elsewhere than the tick: %s (member %d, slot %d, type %d: %d, was %d)\n",
                 what, member, slot, slot >= 0 ? v.m_nType[slot] : 0, got, was);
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
#ifdef ZV_VERIFY_SHORTCUTS
        Save(view_, rec->tickEnd, kShown);
#endif
    }
    if ((records_ || ticks_) && view_.m_bSimulating == 1) {
        const int n = view_.ScanCount();
        rec->shownAfter.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) rec->shownAfter[static_cast<size_t>(i)] = view_.m_nPrevState[i];
    }
    records_ = ticks_ = false;
    if (waits_) {
#ifdef ZV_VERIFY_SHORTCUTS
        if (reruns_ && view_.m_bSimulating == 1) CheckRerunEndsAsTheTick(view_, rec->tickEnd, rec->held);
#endif
        // A paint that ran the last tick or Step again has drawn its picture, over what the
        // window still showed of it or whole where it was erased: it leaves every slot marked
        // as that paint left it.
        const bool again = reruns_ || replays_;
        Load(view_, rec->held, again ? kRun | kFlags : kAll);
        if (again) {
            const int n = std::min(view_.ScanCount(), static_cast<int>(rec->shownAfter.size()));
            for (int i = 0; i < n; ++i) view_.m_nPrevState[i] = rec->shownAfter[static_cast<size_t>(i)];
        }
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

void AskStep(CZentorvikView& view) { RecordingOf(view).stepDue = true; }

void DropStep(CZentorvikView& view) {
    if (view.m_pStepRecording) view.m_pStepRecording->stepDue = false;
}

bool TakeStepWork(CZentorvikView& view) {
    StepRecording* rec = view.m_pStepRecording.get();
    if (!rec || !rec->stepDue || view.m_bStepPending != 1 || !SimulationMovesOn(view)) return false;
    rec->stepDue = false;
    return true;
}

bool PaintWaitsForStep(const CZentorvikView& view) {
    return view.m_pStepRecording && view.m_pStepRecording->waiting;
}

void ForgetStep(CZentorvikView& view) { view.m_pStepRecording.reset(); }
