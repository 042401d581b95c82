#include "engine/conduction.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/pass_plan.h"
#include "model/globals.h"
#include "model/view.h"

namespace conduction {

namespace {

using RecordedPath = ClosedPathRecords::Path;

// The view's table, checked against the slot table once per paint (and at every call outside
// a paint).
PassPlan& Table(CZentorvikView& v) {
    const unsigned paint = PaintSerial();
    PassPlan* t = v.m_pPassPlan.get();
    if (t != nullptr && paint != 0 && t->checkedInPaint == paint && t->count == v.ScanCount()) [[likely]]
        return *t;
    CurrentPassPlan(v, true);
    return *v.m_pPassPlan;
}

// Whether a run holding `to` takes `from` across a path (`star`: one that carries the star
// point).
constexpr bool PathTakes(char to, char from, bool star) {
    return TakesLetter(to, from) || (star && to == POT_STAR_OPEN && from == POT_STAR);
}

// The paths recorded this tick that meet run k.
std::span<const ClosedPathRecords::PathRef> PathsOf(const PassPlan& t, int k) {
    const ClosedPathRecords::RunPaths& r = t.records.runPaths[static_cast<size_t>(k)];
    if (r.tick != t.records.tick) return {};
    return r.refs;
}

RecordedPath& PathAt(PassPlan& t, ClosedPathRecords::PathRef ref) {
    return t.records.paths[static_cast<size_t>(t.records.pathsOf[static_cast<size_t>(ref.slot)])].path[ref.index];
}

// Settles run k as one conductor: every member that takes it gets the run's strongest letter
// (the highest rank, LetterRank; the first in slot order among letters that carry a supply
// outright), and every two different letters that give way to none meet in the clash check. A
// star mark in a run that touches a net whose star marks are void is void too. Answers the
// run's letter, or '\0' when the clash check stopped the simulation; `changed` tells whether
// a member took a letter or lost a void mark.
char SettleRun(CZentorvikView& v, const PassPlan& t, int k, bool& changed) {
    const int* const begin = t.joins.runs.First(k);
    const int* const end = t.joins.runs.Last(k);
    if (v.m_bAnyStarVoid != 0) {
        bool touchesVoid = false;
        for (const int* m = begin; m != end && !touchesVoid; ++m) touchesVoid = v.StarMarksVoid(v.m_nNet1[*m]);
        if (touchesVoid) {
            for (const int* m = begin; m != end; ++m) {
                if (!IsStarMark(v.m_szPotential[*m][0])) continue;
                v.VoidStarMarks(v.m_nNet1[*m]);
                SetLetter(v.m_szPotential[*m], POT_NONE);
                changed = true;
            }
        }
    }
    // Most runs hold one letter throughout.
    const char first = v.m_szPotential[*begin][0];
    const int* m = begin + 1;
    while (m != end && v.m_szPotential[*m][0] == first) ++m;
    if (m == end) return first;
    char top = POT_NONE;
    int topRank = 0;
    // The letters that give way to none, each once, in the order first met.
    std::array<char, 256> outright;
    int outrightCount = 0;
    for (const int* m = begin; m != end; ++m) {
        const char l = v.m_szPotential[*m][0];
        const int rank = LetterRank(l);
        if (rank > topRank) {
            top = l;
            topRank = rank;
        }
        if (rank >= letter_rank::kOutright &&
            std::find(outright.begin(), outright.begin() + outrightCount, l) == outright.begin() + outrightCount)
            outright[static_cast<size_t>(outrightCount++)] = l;
    }
    if (top == POT_NONE) return top;
    for (int a = 0; a < outrightCount; ++a) {
        for (int b = a + 1; b < outrightCount; ++b) {
            v.CheckPotentialConflict(outright[static_cast<size_t>(a)], outright[static_cast<size_t>(b)]);
            if (v.m_bSimulating != 1) return '\0';
        }
    }
    for (const int* m = begin; m != end; ++m) {
        Letter15& l = v.m_szPotential[*m];
        if (!JoinTakesLetter(l[0], top)) continue;
        SetLetter(l, top);
        changed = true;
    }
    return top;
}

// A stamp no run holds: every run's letter is unknown again.
void NewStamp(PassPlan& t) { NextStamp(t.carry.runStamp, t.carry.stamp); }

// The letters of one carry: each run's letter, settled once while nothing else writes.
class Carry {
public:
    Carry(CZentorvikView& v, PassPlan& t) : v_(v), t_(t) {
        NewStamp(t_);
        t_.carry.work.clear();
    }

    void Push(int k) { t_.carry.work.push_back(k); }

    // Writes `letter` into the members of run k that take it (or hold it already, for the fed
    // mark in terminal `term`'s member), a star mark into none of a void net, then carries on.
    void Write(int k, char letter, int term) {
        SlotArray<Letter2>* mark = term >= 1 && term <= 9 ? &TermMember(term) : nullptr;
        const bool star = IsStarMark(letter);
        // The run holds `letter` throughout afterwards unless a member keeps another.
        bool whole = v_.m_bAnyStarVoid == 0;
        for (const int* m = t_.joins.runs.First(k); m != t_.joins.runs.Last(k); ++m) {
            char& held = v_.m_szPotential[*m][0];
            if ((held != letter && !JoinTakesLetter(held, letter)) || (star && v_.StarMarksVoid(v_.m_nNet1[*m]))) {
                whole = whole && held == letter;
                continue;
            }
            if (held != letter) t_.cache.LetterWritten();
            held = letter;
            if (mark) (*mark)[*m][0] = '*';
        }
        if (whole)
            Known(k, letter);
        else
            Forget(k);
        Push(k);
    }

    // Run k holds `letter` throughout, settled.
    void Known(int k, char letter) {
        t_.carry.runStamp[static_cast<size_t>(k)] = t_.carry.stamp;
        t_.carry.runTop[static_cast<size_t>(k)] = letter;
    }

    // Runs the work list down. False when the clash check stopped the simulation.
    bool Run() {
        while (!t_.carry.work.empty()) {
            const int n = t_.carry.work.back();
            t_.carry.work.pop_back();
            if (!Spread(n)) return false;
        }
        return true;
    }

private:
    SlotArray<Letter2>& TermMember(int k) { return v_.*kTermMembers[k - 1]; }

    void Forget(int k) { t_.carry.runStamp[static_cast<size_t>(k)] = 0; }
    void ForgetAll() { NewStamp(t_); }

    // Run k's letter, the run settled first when it is not known in this carry; '\0' when
    // the clash check stopped the simulation.
    char Top(int k) {
        const auto u = static_cast<size_t>(k);
        if (t_.carry.runStamp[u] == t_.carry.stamp) return t_.carry.runTop[u];
        bool changed = false;
        const char top = SettleRun(v_, t_, k, changed);
        if (changed) t_.cache.LetterWritten();
        if (top == '\0') return top;
        t_.carry.runStamp[u] = t_.carry.stamp;
        t_.carry.runTop[u] = top;
        return top;
    }

    // Run n's letter across every path recorded at it into the runs that take it; a run whose
    // letter n takes is carried on from in its turn.
    bool Spread(int n) {
        if (Top(n) == '\0') return false;
        for (const ClosedPathRecords::PathRef& ref : PathsOf(t_, n)) {
            RecordedPath& p = PathAt(t_, ref);
            const bool nIsA = p.nodeA == n;
            const int m = nIsA ? p.nodeB : p.nodeA;
            if (m < 0 || m == n) continue;
            char here = Top(n);
            if (here == '\0') return false;
            if (here == POT_NONE) return true;
            char there = Top(m);
            if (there == '\0') return false;
            if (here == there) continue;
            if (p.clash) {
                v_.CheckPotentialConflict(here, there);
                if (v_.m_bSimulating != 1) return false;
            }
            const int netHere = nIsA ? p.netA : p.netB, netThere = nIsA ? p.netB : p.netA;
            if (v_.m_bAnyStarVoid != 0 && (IsStarMark(here) || IsStarMark(there))) {
                // A star mark meeting a void net is void too.
                const bool voidHere = v_.StarMarksVoid(netHere), voidThere = v_.StarMarksVoid(netThere);
                if ((IsStarMark(here) && voidThere && !voidHere) || (IsStarMark(there) && voidHere && !voidThere)) {
                    if (IsStarMark(here) && voidThere) v_.VoidStarMarks(netHere);
                    if (IsStarMark(there) && voidHere) v_.VoidStarMarks(netThere);
                    ForgetAll();
                    here = Top(n);
                    there = Top(m);
                    if (here == '\0' || there == '\0') return false;
                    if (here == POT_NONE) return true;
                }
                if (IsStarMark(here) && v_.StarMarksVoid(netThere)) continue;
            }
            if (PathTakes(there, here, p.star)) {
                p.fed = nIsA ? 2 : 1;
                Write(m, here, nIsA ? p.termB : p.termA);
            } else if (PathTakes(here, there, p.star)) {
                Push(m);  // m's letter crosses into n in m's turn
            }
        }
        return true;
    }

    CZentorvikView& v_;
    PassPlan& t_;
};

void Unlink(PassPlan& t, int k, int slot) {
    if (k < 0) return;
    ClosedPathRecords::RunPaths& r = t.records.runPaths[static_cast<size_t>(k)];
    if (r.tick != t.records.tick) return;
    std::erase_if(r.refs, [slot](const ClosedPathRecords::PathRef& ref) { return ref.slot == slot; });
}

// A slot's paths are linked only after its links of this tick were undone (Unlink), so a path
// is never listed twice at a run. A path the wire pass has not met at the run (`anew`) makes
// the run due at the next pass.
void Link(PassPlan& t, int k, int slot, int index, bool anew) {
    if (k < 0) return;
    ClosedPathRecords::RunPaths& r = t.records.runPaths[static_cast<size_t>(k)];
    if (r.tick != t.records.tick) {
        r.tick = t.records.tick;
        r.refs.clear();
    }
    r.refs.push_back({slot, index});
    if (anew) t.cache.Linked(k);
}

// A path that opened: when the runs on the side it fed are cut off from the other side, their
// letters (and those of the hose inlets on them) are cleared.
void TakeBack(CZentorvikView& v, PassPlan& t, const RecordedPath& p) {
    if (p.fed == 0 || p.nodeA < 0 || p.nodeB < 0 || p.nodeA == p.nodeB) return;
    const int fed = p.fed == 1 ? p.nodeA : p.nodeB;
    const int other = p.fed == 1 ? p.nodeB : p.nodeA;
    // The runs still joined to the fed side, through recorded paths and hose inlets, marked
    // with a stamp of their own.
    NewStamp(t);
    const unsigned stamp = t.carry.stamp;
    std::vector<int>& reached = t.carry.reached;
    reached.clear();
    auto reach = [&](int k) { MarkOnce(t.carry.runStamp, stamp, reached, k); };
    reach(fed);
    for (size_t i = 0; i < reached.size(); ++i) {
        const int k = reached[i];
        if (k == other) {
            NewStamp(t);
            return;  // still joined another way
        }
        for (const ClosedPathRecords::PathRef& ref : PathsOf(t, k)) {
            const RecordedPath& q = PathAt(t, ref);
            reach(q.nodeA == k ? q.nodeB : q.nodeA);
        }
        for (const int* l = t.joins.inletLinks.First(k); l != t.joins.inletLinks.Last(k); ++l) reach(*l);
    }
    NewStamp(t);
    for (int k : reached) {
        for (const int* m = t.joins.runs.First(k); m != t.joins.runs.Last(k); ++m) SetLetter(v.m_szPotential[*m], POT_NONE);
        for (const int* i = t.joins.runInlets.First(k); i != t.joins.runInlets.Last(k); ++i) SetLetter(v.m_szPotential[*i], POT_NONE);
    }
}

// The recorded form of path q: its runs found, nothing crossed yet.
RecordedPath NewPath(const PassPlan& t, const Path& q) {
    RecordedPath p;
    p.netA = q.netA;
    p.netB = q.netB;
    p.nodeA = t.joins.NodeOfNet(q.netA);
    p.nodeB = t.joins.NodeOfNet(q.netB);
    p.termA = q.termA;
    p.termB = q.termB;
    p.star = q.star;
    p.clash = q.clash;
    return p;
}

bool CarryFrom(CZentorvikView& v, PassPlan& t, int k) {
    if (k < 0) return true;
    Carry c(v, t);
    c.Push(k);
    return c.Run();
}

#ifdef ZV_VERIFY_SHORTCUTS
// Built with the checks: a run that settled without a change and found every run across its
// paths holding its letter at their first members is carried on all the same, and the program
// stops where that changes a letter or a fed mark, or stops the run (a clash the run left
// alone would not have met).
void CheckNothingToCarry(CZentorvikView& v, PassPlan& t, int k, char top) {
    if (v.m_bSimulating != 1) return;
    const int n = v.ScanCount();
    // The letters of every slot's wire and terminals, each member's n slots copied at once (a
    // member's slots lie in one array); the first character of each is the letter.
    const size_t count = static_cast<size_t>(n);
    struct Letters {
        std::unique_ptr<Letter15[]> wire;
        std::unique_ptr<Letter2[]> terms;
    };
    auto look = [&v, count] {
        Letters s{std::make_unique_for_overwrite<Letter15[]>(count), std::make_unique_for_overwrite<Letter2[]>(count * 9)};
        if (count == 0) return s;
        std::memcpy(s.wire.get(), &v.m_szPotential[0], sizeof(Letter15) * count);
        for (size_t m = 0; m < 9; ++m) std::memcpy(s.terms.get() + m * count, &(v.*kTermMembers[m])[0], sizeof(Letter2) * count);
        return s;
    };
    auto same = [](const auto* a, const auto* b, size_t size) {
        if (size == 0 || std::memcmp(a, b, sizeof(*a) * size) == 0) return true;
        for (size_t i = 0; i < size; ++i)
            if (a[i][0] != b[i][0]) return false;
        return true;
    };
    const Letters before = look();
    Carry c(v, t);
    c.Known(k, top);
    c.Push(k);
    if (!c.Run() || v.m_bSimulating != 1) {
        std::fprintf(stderr, "a run found nothing to carry where the carry stops the run (run %d, pass %d)\n", k, g_nPass);
        std::abort();
    }
    const Letters after = look();
    if (!same(before.wire.get(), after.wire.get(), count) || !same(before.terms.get(), after.terms.get(), count * 9)) {
        std::fprintf(stderr, "a run found nothing to carry that the carry changes (run %d, pass %d)\n", k, g_nPass);
        std::abort();
    }
}
#endif

}  // namespace

void BeginTick(CZentorvikView& v) {
    if (PassPlan* t = v.m_pPassPlan.get()) ++t->records.tick;
}

namespace detail {

// Whether the record of `slot` for this tick is `paths` already.
bool Stands(const PassPlan& t, int slot, std::span<const Path> paths) {
    const int e = t.records.pathsOf[static_cast<size_t>(slot)];
    const ClosedPathRecords::SlotPaths* sp = e >= 0 ? &t.records.paths[static_cast<size_t>(e)] : nullptr;
    if (sp == nullptr || sp->tick != t.records.tick) return paths.empty();
    if (static_cast<size_t>(sp->count) != paths.size()) return false;
    for (int i = 0; i < sp->count; ++i)
        if (!SamePath(sp->path[i], paths[static_cast<size_t>(i)])) return false;
    return true;
}

void RecordAnew(CZentorvikView& v, int slot, std::span<const Path> paths, std::uint64_t shape) {
    PassPlan& t = Table(v);
    if (slot < 0 || slot >= t.count) return;
    const int n = std::min(static_cast<int>(paths.size()), ClosedPathRecords::kMaxPaths);
    int& e = t.records.pathsOf[static_cast<size_t>(slot)];
    if (e < 0) {
        if (n == 0) return;  // nothing recorded, nothing to record
        e = static_cast<int>(t.records.paths.size());
        t.records.paths.emplace_back();
    }
    ClosedPathRecords::SlotPaths& sp = t.records.paths[static_cast<size_t>(e)];
    t.records.recordKeys[static_cast<size_t>(slot)] = {t.records.tick, n == 0 ? 0 : shape > 1 ? shape : 1};
    if (sp.tick != t.records.tick) {
        // The first record of the tick: no link of this slot stands and nothing crossed yet. A
        // path recorded in an earlier tick keeps its runs (the table is built anew whenever
        // they could change).
        // A path the slot closed at the end of the last tick, too, stood at the last pass of
        // that tick.
        const int stale = sp.count;
        const bool lastTick = sp.tick + 1 == t.records.tick;
        sp.tick = t.records.tick;
        sp.count = n;
        for (int i = 0; i < n; ++i) {
            const Path& q = paths[static_cast<size_t>(i)];
            RecordedPath& p = sp.path[i];
            const bool same = i < stale && SamePath(p, q);
            if (!same) p = NewPath(t, q);
            p.fed = 0;
            if (p.nodeA >= 0 && p.nodeB >= 0 && p.nodeA != p.nodeB) {
                Link(t, p.nodeA, slot, i, !(same && lastTick));
                Link(t, p.nodeB, slot, i, !(same && lastTick));
            }
        }
        return;
    }
    if (Stands(t, slot, paths)) return;
    const ClosedPathRecords::SlotPaths old = sp;
    for (int i = 0; i < old.count; ++i) {
        Unlink(t, old.path[i].nodeA, slot);
        Unlink(t, old.path[i].nodeB, slot);
    }
    sp.count = n;
    for (int i = 0; i < n; ++i) {
        const Path& q = paths[static_cast<size_t>(i)];
        RecordedPath& p = sp.path[i];
        p = NewPath(t, q);
        for (int j = 0; j < old.count; ++j)
            if (SamePath(old.path[j], q)) p.fed = old.path[j].fed;
        if (p.nodeA >= 0 && p.nodeB >= 0 && p.nodeA != p.nodeB) {
            Link(t, p.nodeA, slot, i, true);
            Link(t, p.nodeB, slot, i, true);
        }
    }
    // What crossed a path that is open now goes back, while a pass of the tick is left to
    // settle the letters again; a path that opens in the last pass, where the loads decide in
    // slot order, is open from the next tick on.
    if (g_nPass >= kLastPass) return;
    for (int j = 0; j < old.count; ++j) {
        bool kept = false;
        for (int i = 0; i < n && !kept; ++i) kept = SamePath(old.path[j], paths[static_cast<size_t>(i)]);
        if (!kept) TakeBack(v, t, old.path[j]);
    }
}

}  // namespace detail

bool PassAcross(CZentorvikView& v, int slot, int index, bool intoB, char letter) {
    PassPlan& t = Table(v);
    if (slot < 0 || slot >= t.count || t.records.pathsOf[static_cast<size_t>(slot)] < 0) return true;
    ClosedPathRecords::SlotPaths& sp = t.records.paths[static_cast<size_t>(t.records.pathsOf[static_cast<size_t>(slot)])];
    if (sp.tick != t.records.tick || index < 0 || index >= sp.count) return true;
    RecordedPath& p = sp.path[index];
    const int k = intoB ? p.nodeB : p.nodeA;
    const int net = intoB ? p.netB : p.netA;
    if (net == 0 || k < 0 || (IsStarMark(letter) && v.StarMarksVoid(net))) return true;
    p.fed = intoB ? 2 : 1;
    Carry c(v, t);
    c.Write(k, letter, intoB ? p.termB : p.termA);
    return c.Run();
}

bool PassIntoNet(CZentorvikView& v, int net, char letter, int fedTerminal) {
    if (net == 0 || (IsStarMark(letter) && v.StarMarksVoid(net))) return true;
    PassPlan& t = Table(v);
    const int k = t.joins.NodeOfNet(net);
    if (k < 0) return true;
    Carry c(v, t);
    c.Write(k, letter, fedTerminal);
    return c.Run();
}

bool Settle(CZentorvikView& v, int slot) {
    PassPlan& t = Table(v);
    const int k = t.joins.NodeOf(slot);
    // A wire joined to nothing and met by no closed path has nothing to settle.
    if (k < 0 || (t.joins.runStart[static_cast<size_t>(slot)] == 2 && !t.records.HasPaths(k))) return true;
    return CarryFrom(v, t, k);
}

bool SettleRunAt(CZentorvikView& v, PassPlan& t, int k) {
    if (k < 0) return true;
    const std::span<const ClosedPathRecords::PathRef> paths = PathsOf(t, k);
    const bool single = t.joins.runs.Last(k) - t.joins.runs.First(k) == 1;
    if (single && paths.empty()) return true;
    bool changed = false;
    const char top = SettleRun(v, t, k, changed);
    if (changed) t.cache.LetterWritten();
    if (top == '\0') return false;
    if (paths.empty()) return true;
    if (!changed) {
        // Nothing new in the run: it is carried on only where a run across a path holds
        // another letter.
        bool differs = false;
        for (const ClosedPathRecords::PathRef& ref : paths) {
            const RecordedPath& p = PathAt(t, ref);
            const int m = p.nodeA == k ? p.nodeB : p.nodeA;
            if (m >= 0 && m != k && v.m_szPotential[*t.joins.runs.First(m)][0] != top) {
                differs = true;
                break;
            }
        }
        if (!differs) {
#ifdef ZV_VERIFY_SHORTCUTS
            CheckNothingToCarry(v, t, k, top);
#endif
            return true;
        }
    }
    Carry c(v, t);
    c.Known(k, top);
    c.Push(k);
    return c.Run();
}

bool SettleNet(CZentorvikView& v, int net) {
    if (net == 0) return true;
    PassPlan& t = Table(v);
    return CarryFrom(v, t, t.joins.NodeOfNet(net));
}

}  // namespace conduction
