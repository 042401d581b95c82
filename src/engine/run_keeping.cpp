#include "engine/run_keeping.h"

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/pass_plan.h"
#include "engine/tick_asking.h"
#include "model/globals.h"
#include "model/shared_signals.h"
#include "model/slot_members.h"
#include "model/view.h"
#include "platform/program_state.h"
#include "platform/services.h"

template <class T>
using SlotColumns = std::vector<T>;

// Members of the first `count` slots, kept member by member, by type (a list of members of each
// type, model/slot_members.h, each `count` entries long).
struct SlotMemberCopy {
    int count = 0;
    SlotMemberTypes::Each<SlotColumns> columns;
    template <class T>
    std::vector<T>& Of() {
        return std::get<std::vector<T>>(columns);
    }
    template <class T>
    const std::vector<T>& Of() const {
        return std::get<std::vector<T>>(columns);
    }
};

// The run state of a view at one moment: every member of its slots that a tick writes, the
// void star marks, the I/O images the PLC modules and exchange blocks share, and (for what a
// paint that stands still puts back) what each slot shows, the view's mode flags and what is
// asked of its next paint.
struct RunState : SlotMemberCopy {
    std::vector<int> shown;
    std::array<unsigned char, kSlotCount> starVoid{};
    int anyStarVoid = 0;
    int inByte[8]{}, outByte[8]{}, inBit[8][8]{}, outBit[8][8]{};
    std::vector<std::any> families;  // what each keeper saved, in the order they registered
    int simulating = 0, paused = 0, stepMode = 0;
    int runStartDue = 0, tickDue = 0, stepPending = 0;
};

// What the last Step and the last tick kept of the run state, per view: the states each sweep of
// the Step began with, the start of the tick (`tickStart`), and what a paint that stands still
// found. What says whether a paint runs either again, and on which slot table, is their record
// (engine/tick_asking.cpp).
struct KeptRun {
    std::array<RunState, kLastPass + 1> beforeHooks, afterHooks;
    RunState drawingWirePass;
    RunState held;  // what a paint that stands still found
    // The last tick of a running view: the run state as its first sweep began. Kept by every
    // tick, in buffers that live from tick to tick.
    RunState tickStart;
    // What each slot showed as the paint of the last tick or Step ended.
    std::vector<int> shownAfter;
#ifdef ZV_VERIFY_SHORTCUTS
    RunState tickEnd;  // built with the checks: where the last tick ended,
    SlotMemberCopy tickEndMembers;  // every member of its slots
#endif
    // In all-files mode, the shared table as the last tick or Step began (`sharedAtStart`, kept
    // where `sharedKept`), and the table a paint that runs that tick or Step again reads and
    // writes (`sharedPaint`, taken from it as the paint's first sweep begins), while `sharedOwn`
    // says so (SharedTableOf). The live table stays where it is.
    std::unique_ptr<SharedTableCopy> sharedAtStart, sharedPaint;
    bool sharedKept = false;
    bool sharedOwn = false;
};

namespace {

using V = CZentorvikView;

std::vector<RunStateKeeper>& Keepers() {
    static std::vector<RunStateKeeper> keepers;
    ZV_PROGRAM_STATE(keepers);
    return keepers;
}

// Which parts a state carries besides the run members.
enum Parts : unsigned { kRun = 0, kShown = 1, kFlags = 2, kAll = kShown | kFlags };

// The first n elements of a member, copied at once where they are plain values (the slots of
// a SlotArray lie in one array); a text is assigned only where it differs, and two empty texts
// are told equal by their lengths alone, which spares the empty texts of most slots any further
// work.
template <class T>
void CopySlots(T* to, const T* from, int n) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        if (n > 0) std::memcpy(to, from, sizeof(T) * static_cast<size_t>(n));
    } else {
        static_assert(std::is_same_v<T, std::string>, "a member type the copy does not know");
        for (int i = 0; i < n; ++i) {
            if ((to[i].size() | from[i].size()) == 0 || to[i] == from[i]) continue;
            to[i] = from[i];
        }
    }
}

template <class T, size_t N>
void SaveMembers(const V& v, const std::array<SlotArray<T> V::*, N>& members, int n, std::vector<T>& out) {
    out.resize(N * static_cast<size_t>(n));
    T* at = out.data();
    for (const auto m : members) {
        CopySlots(at, &(v.*m)[0], n);
        at += n;
    }
}

// Loads the first n slots of members saved `stride` slots each.
template <class T, size_t N>
void LoadMembers(V& v, const std::array<SlotArray<T> V::*, N>& members, int n, int stride, const std::vector<T>& in) {
    const T* at = in.data();
    for (const auto m : members) {
        CopySlots(&(v.*m)[0], at, n);
        at += stride;
    }
}

// The members of the first n slots whose uses meet `Uses`, every type alike: numbers, positions,
// letters and texts.
template <unsigned Uses>
void SaveCopy(const V& v, int n, SlotMemberCopy& c) {
    c.count = n;
    SlotMemberTypes::ForEach([&](auto type) {
        using T = typename decltype(type)::type;
        SaveMembers(v, kSlotMembersOf<T, Uses>, n, c.template Of<T>());
    });
}

void Save(const V& v, RunState& s, unsigned parts) {
    // Every buffer is sized to the slot count and kept from one save to the next: a tick's
    // save allocates nothing once the sheet's size has been met (strings too, up to the
    // longest each slot held).
    const int n = std::clamp(v.ScanCount(), 0, kSlotCount);
    SaveCopy<kSlotRun>(v, n, s);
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
        s.runStartDue = v.m_bRunStartDue;
        s.tickDue = v.m_bTickDue;
        s.stepPending = v.m_bStepPending;
    }
}

// Loads state `s`; `shownAsHeld`, when given, says per slot whether what the slot shows is
// loaded too (where the state held says it shows something); the others are marked for a
// redraw when `redrawErased`.
void Load(V& v, const RunState& s, unsigned parts, const RunState* shownAsHeld = nullptr, bool redrawErased = false) {
    const int n = std::clamp(std::min(s.count, v.ScanCount()), 0, kSlotCount);
    SlotMemberTypes::ForEach([&](auto type) {
        using T = typename decltype(type)::type;
        LoadMembers(v, kSlotMembersOf<T, kSlotRun>, n, s.count, s.template Of<T>());
    });
    v.m_bStarVoid = s.starVoid;
    v.m_bAnyStarVoid = s.anyStarVoid;
    std::memcpy(g_nInByte, s.inByte, sizeof s.inByte);
    std::memcpy(g_nOutByte, s.outByte, sizeof s.outByte);
    std::memcpy(g_nInBit, s.inBit, sizeof s.inBit);
    std::memcpy(g_nOutBit, s.outBit, sizeof s.outBit);
    const std::vector<RunStateKeeper>& keepers = Keepers();
    for (size_t k = 0; k < keepers.size() && k < s.families.size(); ++k) keepers[k].load(v, s.families[k]);
    if (parts & kShown) {
        CopySlots(&v.m_nPrevState[0], s.shown.data(), n);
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
        v.m_bRunStartDue = s.runStartDue;
        v.m_bTickDue = s.tickDue;
        v.m_bStepPending = s.stepPending;
    }
}

#ifdef ZV_VERIFY_SHORTCUTS
// Built with the checks: every member is compared, whatever the table says a run writes, so
// that a member a run writes and the tick's copy leaves out is caught as well.
constexpr unsigned kEvery = kSlotDrawn | kSlotRun;

// Every member of every slot (the index and what a slot shows aside).
void SaveEvery(const V& v, SlotMemberCopy& e) {
    const int n = std::clamp(v.ScanCount(), 0, kSlotCount);
    SaveCopy<kEvery>(v, n, e);
}

std::string Shown(int value) { return std::to_string(value); }
std::string Shown(float value) { return std::to_string(value); }
std::string Shown(const std::string& value) { return '"' + value + '"'; }
template <size_t N>
std::string Shown(const std::array<char, N>& value) {
    return std::string(value.data(), strnlen(value.data(), N));
}

// Where two saves of one list of members differ first: the member's name, the slot and both
// values; false where they agree.
template <class T, size_t N>
bool FirstDifference(const std::array<SlotArray<T> V::*, N>& members, const std::vector<T>& now,
                     const std::vector<T>& was, int n, std::string& where) {
    for (size_t k = 0; k < now.size() && k < was.size(); ++k) {
        if (now[k] == was[k]) continue;
        const size_t slot = n > 0 ? k % static_cast<size_t>(n) : 0;
        // Appended piece by piece: g++ 12 takes the temporaries of one long concatenation here for
        // out-of-bounds copies (a false report).
        where = SlotMemberName(members[n > 0 ? k / static_cast<size_t>(n) : 0]);
        where += " of slot " + std::to_string(slot);
        where += ": " + Shown(now[k]);
        where += ", was " + Shown(was[k]);
        return true;
    }
    return false;
}

// Built with the checks: a paint that ran the last tick again must end where the tick ended:
// every member of every slot as the tick left it (`tickEnd`), the void star marks and the I/O
// images too, and every slot the window still showed as the paint began (`found`) marked as the
// tick left it (`held`); the program stops where one differs.
void CheckRerunEndsAsTheTick(const V& v, const SlotMemberCopy& tickEnd, const RunState& held, const RunState& found) {
    SlotMemberCopy every;
    SaveEvery(v, every);
    RunState now;
    Save(v, now, kShown);
    std::string what;
    const int n = every.count;
    if (every.count != tickEnd.count || now.count != held.count)
        what = "the slot count";
    else
        SlotMemberTypes::ForEach([&](auto type) {
            using T = typename decltype(type)::type;
            if (what.empty())
                FirstDifference(kSlotMembersOf<T, kEvery>, every.Of<T>(), tickEnd.Of<T>(), n, what);
        });
    if (what.empty() && (now.starVoid != held.starVoid || now.anyStarVoid != held.anyStarVoid))
        what = "a void star mark";
    if (what.empty() && (std::memcmp(now.inByte, held.inByte, sizeof now.inByte) != 0 ||
                         std::memcmp(now.outByte, held.outByte, sizeof now.outByte) != 0 ||
                         std::memcmp(now.inBit, held.inBit, sizeof now.inBit) != 0 ||
                         std::memcmp(now.outBit, held.outBit, sizeof now.outBit) != 0))
        what = "an I/O image";
    for (int i = 0; what.empty() && i < now.count && i < found.count; ++i) {
        if (found.shown[static_cast<size_t>(i)] == -1) continue;  // erased meanwhile: drawn whole
        if (now.shown[static_cast<size_t>(i)] != held.shown[static_cast<size_t>(i)])
            what = "what slot " + std::to_string(i) + " shows: " + Shown(now.shown[static_cast<size_t>(i)]) +
                   ", was " + Shown(held.shown[static_cast<size_t>(i)]);
    }
    if (what.empty()) return;
    std::fprintf(stderr, "the last tick run again ended elsewhere than the tick: %s\n", what.c_str());
    std::abort();
}
#endif

KeptRun& KeptRunOf(V& v) {
    if (!v.m_pKeptRun) v.m_pKeptRun = std::make_shared<KeptRun>();
    return *v.m_pKeptRun;
}

}  // namespace

void KeepRunState(RunStateKeeper keeper) { Keepers().push_back(std::move(keeper)); }

RunKeeping::RunKeeping(CZentorvikView& view, const SheetCover& /*cover: made before*/) : view_(view), ended_(view.m_bSimulating != 1) {
    const PaintRun run = Run();
    if (run == PaintRun::None) return;
    KeptRun& kept = KeptRunOf(view);
    // A paint that stands still keeps what it finds, to put it back as it ends.
    if (StandsStill(run)) Save(view, kept.held, kAll);
}

PaintRun RunKeeping::Run() const { return ended_ ? PaintRun::None : PaintRunOf(view_); }

RunKeeping::~RunKeeping() {
    // A paint left by an exception still puts back what it found.
    if (!StandsStill(Run())) return;
    try {
        End();
    } catch (...) {
        // End gave the paint's shared table up first thing: the views read the live one.
    }
}

void RunKeeping::BeforeHooks() {
    const PaintRun run = Run();
    const size_t pass = static_cast<size_t>(std::clamp(g_nPass, 0, kLastPass));
    if (run == PaintRun::Step || run == PaintRun::StepAgain) Take(view_.m_pKeptRun->beforeHooks[pass]);
    if (g_nPass != 0 || run == PaintRun::None || run == PaintRun::Still) return;
    // The shared table of all-files mode: a tick or Step keeps it as its first sweep begins; a
    // paint that runs it again reads a copy of that through its own handle (SharedTableOf) and
    // writes to it alone, whatever was published since; the live table stays in its place.
    KeptRun& kept = *view_.m_pKeptRun;
    if (MovesOn(run)) {
        kept.sharedKept = g_bAllFilesMode == 1;
        if (kept.sharedKept) {
            if (!kept.sharedAtStart) kept.sharedAtStart = std::make_unique<SharedTableCopy>();
            kept.sharedAtStart->Take(LiveSharedTable());
        }
    } else if (kept.sharedKept && g_bAllFilesMode == 1 && !kept.sharedOwn) {
        if (!kept.sharedPaint) kept.sharedPaint = std::make_unique<SharedTableCopy>();
        kept.sharedPaint->Take(kept.sharedAtStart->Table());
        kept.sharedOwn = true;
    }
    // A tick (or the run's start) keeps the run state its first sweep begins with; a paint that
    // runs it again starts from there. What a slot shows is taken as the tick found it where the
    // window still shows the tick's picture (the run again redraws what the tick redrew), and
    // drawn whole where it was erased meanwhile.
    if (run == PaintRun::Start || run == PaintRun::Tick)
        Save(view_, kept.tickStart, kShown);
    else if (run == PaintRun::TickAgain)
        Load(view_, kept.tickStart, kRun, &kept.held, true);
}

void RunKeeping::AfterHooks() {
    const PaintRun run = Run();
    if (run == PaintRun::Step || run == PaintRun::StepAgain)
        Take(view_.m_pKeptRun->afterHooks[static_cast<size_t>(std::clamp(g_nPass, 0, kLastPass))]);
}

void RunKeeping::BeforeDrawingWirePass() {
    const PaintRun run = Run();
    KeptRun* kept = view_.m_pKeptRun.get();
    if (run == PaintRun::Step || run == PaintRun::StepAgain)
        Take(kept->drawingWirePass);
    else if (run == PaintRun::Still)
        Load(view_, kept->held, kAll);  // pass 0 alone: wires and lamps in the letters held
}

void RunKeeping::End() {
    const PaintRun run = Run();
    KeptRun* kept = view_.m_pKeptRun.get();
    // The paint reads the live shared table again, whatever follows.
    if (StandsStill(run)) kept->sharedOwn = false;
    if (MovesOn(run) && view_.m_bSimulating == 1) {
        KeepRunRecord(view_);
#ifdef ZV_VERIFY_SHORTCUTS
        if (run != PaintRun::Step) {
            Save(view_, kept->tickEnd, kShown);
            SaveEvery(view_, kept->tickEndMembers);
        }
#endif
        const int n = view_.ScanCount();
        kept->shownAfter.resize(static_cast<size_t>(n));
        CopySlots(kept->shownAfter.data(), &view_.m_nPrevState[0], n);
    }
    if (StandsStill(run)) {
#ifdef ZV_VERIFY_SHORTCUTS
        if (run == PaintRun::TickAgain && view_.m_bSimulating == 1)
            CheckRerunEndsAsTheTick(view_, kept->tickEndMembers, kept->tickEnd, kept->held);
#endif
        // A paint that ran the last tick or Step again has drawn its picture, over what the
        // window still showed of it or whole where it was erased: it leaves every slot marked
        // as that paint left it.
        const bool again = run != PaintRun::Still;
        Load(view_, kept->held, again ? kRun | kFlags : kAll);
        if (again) {
            const int n = std::min(view_.ScanCount(), static_cast<int>(kept->shownAfter.size()));
            CopySlots(&view_.m_nPrevState[0], kept->shownAfter.data(), n);
        }
    }
    ended_ = true;
}

void RunKeeping::Take(RunState& s) {
    // The Step keeps what each slot showed too. Its run again draws what the Step drew, as the
    // Step changed it, over a window that shows it; a slot whose picture was erased meanwhile
    // is drawn whole, from its states, from the first sweep that draws.
    if (Run() == PaintRun::Step)
        Save(view_, s, kShown);
    else
        Load(view_, s, kRun, &view_.m_pKeptRun->held, g_nPass <= 1);
}

bool PaintHasItsOwnSharedTable(const CZentorvikView& view) {
    return view.m_pKeptRun && view.m_pKeptRun->sharedOwn;
}

const SharedTable& SharedTableOf(const CZentorvikView& view) {
    const KeptRun* kept = view.m_pKeptRun.get();
    return kept && kept->sharedOwn ? kept->sharedPaint->Table() : LiveSharedTable();
}

void ForgetKeptRun(CZentorvikView& view) { view.m_pKeptRun.reset(); }
