// What the passes of a simulating paint act on, in four parts (PassPlan):
// - the joins (WireJoins): which slots exchange letters in the wire pass, the runs of
//   conductors, and the slots the pass walks;
// - the closed-path records of the tick in progress (ClosedPathRecords), which the conducting
//   elements write at their visits and the wire pass settles across;
// - the pass cache (PassCache): what the last wire pass left, which decides whether the next
//   one on a context that draws nothing is left out or settles only the runs due;
// - the sweep plan (SweepPlan): the slots each evaluation sweep visits and the family it calls.
//
// The joins and the sweep plan are a pure function of the slot table (types, removal flags,
// end points, numbers, inlet designations, styles of codes with a picture form). The plan is
// checked against the slot table once per paint, the first time the paint asks for it
// (CurrentPassPlan), and made again, records and cache empty, when anything the joins or sweeps
// depend on changed; within a paint only letters and states change.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/dispatch.h"

class CZentorvikView;

// Moves `stamp` on to a value no entry of `marks` holds, so that every entry counts as unmarked
// again; answers it.
inline unsigned NextStamp(std::vector<unsigned>& marks, unsigned& stamp) {
    if (++stamp == 0) {
        std::fill(marks.begin(), marks.end(), 0u);
        stamp = 1;
    }
    return stamp;
}

// Adds k (a run, say) to `list` once: unless k is negative or `marks` holds `stamp` for it
// already, which it then does. Answers whether it was added.
inline bool MarkOnce(std::vector<unsigned>& marks, unsigned stamp, std::vector<int>& list, int k) {
    if (k < 0 || marks[static_cast<size_t>(k)] == stamp) return false;
    marks[static_cast<size_t>(k)] = stamp;
    list.push_back(k);
    return true;
}

// A list per index: index i's entries are items[begin[i] .. begin[i + 1]).
struct IndexLists {
    std::vector<int> begin;
    std::vector<int> items;
    void Start(int n) {
        begin.assign(static_cast<size_t>(n) + 1, 0);
        items.clear();
    }
    void Close(int i) { begin[static_cast<size_t>(i) + 1] = static_cast<int>(items.size()); }
    const int* First(int i) const { return items.data() + begin[static_cast<size_t>(i)]; }
    const int* Last(int i) const { return items.data() + begin[static_cast<size_t>(i) + 1]; }
};

// The joins of one schematic: which slots exchange letters, the runs of conductors, and the
// slots the wire pass walks. Made with the plan, never changed after.
struct WireJoins {
    int count = 0;             // the slot count they were made for
    IndexLists wires;          // wire-like slot: the other wire-like slots whose ends touch its ends
    IndexLists point;          // connection point, round terminal: wire-like slots through or ending at it
    IndexLists inletNet;       // hose inlet: wire-like slots of its net
    IndexLists inletPeers;     // hose inlet: the other inlets of its designation on its hose
    // Runs of conductors: the wires joined end to end and the connection points and round
    // terminals on them, whatever their number, lengths and slot order; a wire or point joined
    // to nothing is a run of its own. node[i] is the run of slot i (-1 for every other slot);
    // run k's members, in slot order, are runs.First(k) .. runs.Last(k); nodeOfNet[net] is
    // the run of the wires and points of that net number (a net lies in one run).
    std::vector<int> node;
    IndexLists runs;
    std::vector<int> nodeOfNet;
    IndexLists runInlets;   // per run: the hose inlets on the wires of its nets
    IndexLists inletLinks;  // per run: the runs that same-named inlets on one hose join it to
    // Per slot: 1 for the first member of a run of two or more, 2 for a run's only member, 0 for
    // any other slot.
    std::vector<std::uint8_t> runStart;
    int NodeOf(int slot) const { return slot >= 0 && slot < count ? node[static_cast<size_t>(slot)] : -1; }
    int NodeOfNet(int net) const {
        return net > 0 && static_cast<size_t>(net) < nodeOfNet.size() ? nodeOfNet[static_cast<size_t>(net)] : -1;
    }
    int RunCount() const { return static_cast<int>(runs.begin.size()) - 1; }

    // The walk of the wire pass. next[i]: the first slot at or after i that the pass acts on (a
    // live wire-like slot, point, hose or inlet), or the count; the pass skips the others.
    std::vector<int> next;
    int NextFrom(int i) const { return i >= 0 && i < count ? next[static_cast<size_t>(i)] : i; }
    // The slots a pass that draws nothing acts on, slot order: the first members of runs and
    // the hose inlets (passInlets: those inlets alone); and the last wire-like slot or hose,
    // whose pen width such a pass leaves (-1 for none).
    std::vector<int> passSlots;
    std::vector<int> passInlets;
    int lastPenSlot = -1;
    bool setsPenWidth = false;  // some slot the pass visits sets the pen width
    // The slots whose letters the pass reads and writes (wires, connection points, hose
    // inlets), slot order.
    std::vector<int> letterSlots;
};

// The closed paths of the conducting elements, recorded at their visits in the tick in
// progress (engine/conduction.h): per slot the paths, per run the paths that meet it. Entries
// of an earlier tick count as none; a new tick (NewTick) makes every entry an earlier tick's.
struct ClosedPathRecords {
    struct Path {
        int nodeA = -1, nodeB = -1;
        int netA = 0, netB = 0;
        std::uint8_t termA = 0, termB = 0;  // terminals whose member takes the fed mark at a wire fed
        bool star = false;
        bool clash = true;
        std::uint8_t fed = 0;  // the side a letter last crossed into: 1 A, 2 B, 0 none yet
    };
    static constexpr int kMaxPaths = 4;
    struct SlotPaths {
        unsigned tick = 0;
        int count = 0;
        Path path[kMaxPaths];
    };
    // Per slot, what a visit compares its paths with, in one place: the tick of its record and
    // the shape it named the paths by (0 for none closed, 1 for paths named by no shape).
    struct RecordKey {
        unsigned tick = 0;
        std::uint64_t shape = 0;
    };
    struct PathRef {
        int slot;
        int index;
    };
    struct RunPaths {
        unsigned tick = 0;
        std::vector<PathRef> refs;
    };
    unsigned tick = 1;
    std::vector<int> pathsOf;           // per slot below the count: its entry of `paths`, -1 for none yet
    std::vector<RecordKey> recordKeys;  // per slot below the count
    std::vector<SlotPaths> paths;       // the entries of the slots that recorded paths
    std::vector<RunPaths> runPaths;     // per run
    // Whether paths recorded in this tick meet run k.
    bool HasPaths(int k) const {
        const RunPaths& r = runPaths[static_cast<size_t>(k)];
        return r.tick == tick && !r.refs.empty();
    }
    void NewTick() { ++tick; }
};

// The scratch of a carry across the closed paths (engine/conduction.cpp): per run the top letter
// while `stamp` is the run's stamp, the runs still to visit, and those reached.
struct CarryScratch {
    std::vector<unsigned> runStamp;
    std::vector<char> runTop;
    unsigned stamp = 0;
    std::vector<int> work;
    std::vector<int> reached;
};

// What decides whether a wire pass on a context that draws nothing can be left out, or settle
// only some runs: what the last pass left and whether it changed anything. A pass tells it when
// it begins (PassBegins), gathers the letters it begins with into LettersAtStart (all of them,
// or while it marks the due runs), takes the paths linked since (LinksTaken), and tells it how
// it ended (PassEndedAsItBegan, or PassEnded once it gathered the letters it left into
// LettersLeft).
class PassCache {
public:
    // After a pass that changed none, the next settles only the runs where a letter differs from
    // what it left and the runs across a closed path from them, and the runs a path was linked
    // to since the last pass began (a path new to them, or recorded again in a new tick).
    // The plan has `runs` runs, none due.
    void SetRunCount(std::size_t runs) { runDue_.assign(runs, 0); }
    // The pass in progress begins marking its due runs, none yet.
    void BeginDueRuns() {
        NextStamp(runDue_, dueStamp_);
        dueRuns_.clear();
    }
    // Run k (none for a negative k) is due at the pass in progress.
    void MarkDue(int k) { MarkOnce(runDue_, dueStamp_, dueRuns_, k); }
    // How many runs are marked due so far, and the j-th of them (in the order marked).
    std::size_t DueCount() const { return dueRuns_.size(); }
    int DueRun(std::size_t j) const { return dueRuns_[j]; }
    // The runs linked to are due too; the due runs are then taken in the order of their first
    // slots.
    void EndDueRuns() {
        for (const int k : linkedRuns_) MarkDue(k);
        std::sort(dueRuns_.begin(), dueRuns_.end());
    }
    // The runs due at the pass in progress, in the order of their first slots.
    const std::vector<int>& DueRuns() const { return dueRuns_; }

    // A letter written by settling or carrying; a run a path was linked to.
    void LetterWritten() { ++letterWrites_; }
    unsigned long LetterWrites() const { return letterWrites_; }
    void Linked(int run) { linkedRuns_.push_back(run); }
    // Whether the last pass changed no letter and no path was linked since: a pass that finds
    // the letters it left can be left out.
    bool QuietSinceLastPass() const { return lastQuiet_ && linkedRuns_.empty(); }
    // Whether the last pass changed no letter (lettersAfter then holds the letters it left).
    bool LastQuiet() const { return lastQuiet_; }
    // The letters (both bytes) of the joins' letterSlots when the last pass ended.
    const std::vector<std::uint16_t>& LettersAfter() const { return lettersAfter_; }
    // The pen width the last pass left, where the pass sets it.
    int PenWidth() const { return penWidth_; }

    // A pass begins; one on a context that draws something leaves nothing for the next to trust.
    void PassBegins(bool drawsNothing) { lastQuiet_ = lastQuiet_ && drawsNothing; }
    // Where the pass in progress gathers the letters it begins with.
    std::vector<std::uint16_t>& LettersAtStart() { return lettersAtStart_; }
    const std::vector<std::uint16_t>& LettersAtStart() const { return lettersAtStart_; }
    // The paths linked before the pass in progress are in its due runs.
    void LinksTaken() { linkedRuns_.clear(); }
    // Where the pass that draws nothing gathers the letters it left, before PassEnded.
    std::vector<std::uint16_t>& LettersLeft() { return lettersAfter_; }

    // Where a pass that settled only the due runs and wrote no letter ended: the letters it began
    // with are those it left. `running` whether the run goes on (a pass that ended the run is
    // never quiet), `penWidthLeft` the pen width it left.
    void PassEndedAsItBegan(bool running, int penWidthLeft, bool setsPenWidth) {
        std::swap(lettersAfter_, lettersAtStart_);
        Ended(true, running, penWidthLeft, setsPenWidth);
    }
    // Where any other pass that draws nothing ended, the letters it left gathered into
    // LettersLeft: it is quiet where they are those it began with.
    void PassEnded(bool running, int penWidthLeft, bool setsPenWidth) {
        Ended(lettersAfter_ == lettersAtStart_, running, penWidthLeft, setsPenWidth);
    }

private:
    void Ended(bool quiet, bool running, int penWidthLeft, bool setsPenWidth) {
        lastQuiet_ = running && quiet;
        if (setsPenWidth) penWidth_ = penWidthLeft;
    }
    // Per run the stamp of the pass that must settle it; the due runs of the pass in progress;
    // the runs a path was linked to since the last pass began.
    std::vector<unsigned> runDue_;
    unsigned dueStamp_ = 0;
    std::vector<int> dueRuns_;
    std::vector<int> linkedRuns_;
    std::vector<std::uint16_t> lettersAfter_;
    std::vector<std::uint16_t> lettersAtStart_;
    bool lastQuiet_ = false;
    int penWidth_ = 0;
    // Counts the letters that settling and carrying changed, so that a pass that settled only
    // the due runs knows whether it changed any.
    unsigned long letterWrites_ = 0;
};

// The sweeps of the evaluation passes and the drawing after them.
struct SweepPlan {
    // sweepNext[i] is the first live slot at or after i that is a drawing element or has a
    // family the dispatch calls (the pilot light, evaluated in the lamp passes, and the
    // terminal-loop types have none), or the count.
    int count = 0;
    std::vector<int> sweepNext;
    int SweepFrom(int i) const { return i >= 0 && i < count ? sweepNext[static_cast<size_t>(i)] : i; }
    std::vector<FamilyFn> sweepFamily;  // per slot: the family the dispatch calls, or nullptr
    // The slots a sweep visits (those sweepNext leads to), in order, each with its family.
    struct SweepStep {
        int slot;
        FamilyFn family;
        int x = 0, y = 0;  // where the slot is drawn in the paint `placedInPaint`
    };
    std::vector<SweepStep> sweepSteps;
    unsigned placedInPaint = 0;
    FamilyFn SweepFamily(int i) const {
        return i >= 0 && i < count ? sweepFamily[static_cast<size_t>(i)] : nullptr;
    }
    // The terminal drawing after the sweeps: terminalNext[i] is the first live slot at or after
    // i of a type drawn there (IsTerminalLoopType), or the count.
    std::vector<int> terminalNext;
    int TerminalFrom(int i) const { return i >= 0 && i < count ? terminalNext[static_cast<size_t>(i)] : i; }
    int lastLive = -1;                 // the last live slot below the count, -1 for none
    bool pilotLights = false;          // a live pilot light exists
    std::vector<int> pilotLightSlots;  // the live pilot lights, slot order
};

// The plan of the view's passes: its four parts, and what it was made from.
struct PassPlan {
    std::uint64_t fingerprint = 0;
    int count = -1;
    unsigned checkedInPaint = 0;  // the paint (PaintSerial) in which it was last checked
    WireJoins joins;
    ClosedPathRecords records;
    CarryScratch carry;
    PassCache cache;
    SweepPlan sweeps;
};


// The plan of the view's slot table, made again when missing or when the count differs, and,
// asked with verify (the paint's first pass asks so), also when the schematic has changed;
// checked so once per paint.
const PassPlan& CurrentPassPlan(CZentorvikView& v, bool verify);

namespace paint_detail {
extern unsigned g_serial;  // the number of the paint in progress (PaintSerial)
}

// A number for the paint in progress, new for every paint; 0 outside a paint. A check
// against the slot table is made once per paint: within a paint only letters and states
// change.
inline unsigned PaintSerial() { return paint_detail::g_serial; }
