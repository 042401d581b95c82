// Conduction: how a letter spreads, for the wire pass and for every family alike.
//
// The conductors of a schematic form runs (wires joined end to end and the connection points
// and round terminals on them; PassPlan). A conducting element (a closed contact, button,
// switch or pole, a fuse, a breaker, a resistor block from its third pass ...) records at each
// visit the paths it closes, each joining the runs of its two terminals' nets; the records
// start empty at every tick and an element that opened drops its paths at its next visit. The
// runs joined by the recorded paths form the conduction groups of the moment.
//
// One rule settles a group: a letter written into a run reaches every member of the run that
// takes it (JoinTakesLetter) and crosses every recorded path into a run that takes it there
// (TakesLetter; a path that carries the star point also takes 'Y' onto 'y'), at once and on and
// on, whatever the slot order; letters that give way to none meeting in a run, or across a path
// that checks them, go to the clash check. So a letter that reaches one terminal of a closed
// path reaches everything behind it in the same pass, however many elements stand in series.
//
// A path that opens during the tick takes back what crossed it: the letters of the runs on the
// side it last fed, now cut off from the other side, are cleared, and whatever feeds those
// runs on its own writes them again at its next visit. A path that opens in the last pass, where
// the loads decide in slot order, takes nothing back: it is open from the next tick on.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>
#ifdef ZV_VERIFY_SHORTCUTS
#include <cstdio>
#endif

#include "engine/pass_plan.h"
#include "model/view.h"

namespace conduction {

// One closed path of an element, by the net records of its two terminals.
struct Path {
    int netA, netB;
    // The terminals whose letter member takes the fed mark '*' at every wire and connection dot
    // this path feeds on that side (0: none).
    std::uint8_t termA, termB;
    bool star;   // carries the star point: 'Y' onto 'y'
    bool clash;  // letters that give way to none meeting across it are checked
};

// Whether the recorded path `p` is path `q`.
inline bool SamePath(const ClosedPathRecords::Path& p, const Path& q) {
    return p.netA == q.netA && p.netB == q.netB && p.termA == q.termA && p.termB == q.termB && p.star == q.star &&
           p.clash == q.clash;
}

// A new tick: every recorded path is forgotten.
void BeginTick(CZentorvikView& v);

// The element in `slot` closes the `n` paths pathOf(0) .. pathOf(n - 1) now (none when it is
// open): its record for this tick. A path it recorded before and no longer closes takes back
// what crossed it. `shape` (above 1) names the list exactly for this slot while its terminals'
// nets stand (within a paint): a visit of the tick that names the shape recorded last finds
// its record as it stands without asking pathOf.
template <class PathOf>
void Record(CZentorvikView& v, int slot, int n, std::uint64_t shape, const PathOf& pathOf);

namespace detail {
void RecordAnew(CZentorvikView& v, int slot, std::span<const Path> paths, std::uint64_t shape);
}  // namespace detail

template <class PathOf>
inline void Record(CZentorvikView& v, int slot, int n, std::uint64_t shape, const PathOf& pathOf) {
    n = n < ClosedPathRecords::kMaxPaths ? n : ClosedPathRecords::kMaxPaths;
    // Most visits find the record as it stands.
    const PassPlan* t = v.m_pPassPlan.get();
    const unsigned paint = PaintSerial();
    if (t != nullptr && paint != 0 && t->checkedInPaint == paint && t->count == v.ScanCount() && slot >= 0 &&
        slot < t->count) [[likely]] {
        const ClosedPathRecords::RecordKey& key = t->records.recordKeys[static_cast<size_t>(slot)];
        // No record in this tick stands for none closed.
        if (key.tick != t->records.tick ? n == 0 : (n == 0 ? key.shape == 0 : shape > 1 && key.shape == shape)) {
#ifdef ZV_VERIFY_SHORTCUTS
            // Built with this, the shape is checked against the paths it stands for.
            const int e = t->records.pathsOf[static_cast<size_t>(slot)];
            const ClosedPathRecords::SlotPaths* sp = e >= 0 ? &t->records.paths[static_cast<size_t>(e)] : nullptr;
            bool same = (sp != nullptr && sp->tick == t->records.tick ? sp->count : 0) == n;
            for (int i = 0; i < n && same; ++i) same = SamePath(sp->path[i], pathOf(i));
            if (!same) {
                std::fprintf(stderr, "a standing record of slot %d does not hold the paths its shape names\n", slot);
                std::abort();
            }
#endif
            return;
        }
    }
    Path paths[ClosedPathRecords::kMaxPaths];
    for (int i = 0; i < n; ++i) paths[i] = pathOf(i);
    detail::RecordAnew(v, slot, std::span<const Path>(paths, static_cast<size_t>(n)), shape);
}

// Passes `letter` through the recorded path `index` of `slot` into the run of its side B (or
// A): every member that takes it gets it, with the path's fed mark, and it goes on across the
// group. False when the clash check stopped the simulation.
bool PassAcross(CZentorvikView& v, int slot, int index, bool intoB, char letter);

// Writes `letter` into every member of the run of net `net` that takes it (JoinTakesLetter),
// with the fed mark in terminal `fedTerminal`'s member (0: none), and carries it across the
// group. Nothing for net 0, nor a star mark into a net whose star marks are void. False when
// the clash check stopped the simulation.
bool PassIntoNet(CZentorvikView& v, int net, char letter, int fedTerminal = 0);

// After something wrote into the wire or connection point `slot` (or into net `net`): its run
// settles and the letter is carried across the group. False when the clash check stopped the
// simulation.
bool Settle(CZentorvikView& v, int slot);
bool SettleNet(CZentorvikView& v, int net);

// The wire pass at the first member of run `k` of table `t`: the run settles as one conductor,
// and its letter is carried across the paths recorded at it. False when the clash check stopped
// the simulation.
bool SettleRunAt(CZentorvikView& v, PassPlan& t, int k);

}  // namespace conduction
