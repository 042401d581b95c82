#include "families/grafcet/chart.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "families/grafcet/receptivity.h"
#include "families/grafcet/sequence_index.h"
#include "model/globals.h"
#include "model/view.h"

namespace grafcet {

namespace {

// The pass at whose start a tick's evolution runs: the passes before it still see the marking
// the last tick left (so that the actions of a step left now act once more, as they do at the
// start of every paint their step is active in), and the circuit has settled from the states
// the tick began with, whatever the slot order. Receptivities are read there as the last pass
// of a paint reads them.
constexpr int kEvolvingPass = 4;
constexpr int kLastPass = 7;
// Hand-overs without a transition (an output link to its input link, a step to the output link
// under it, a macro step to its entry step) that one evolution follows in a row at most: a
// chart of links that pass the token round among themselves stops there.
constexpr int kMaxHandOvers = 16;

// What a run keeps per view beside the slot table.
struct Run {
    const CZentorvikView* view = nullptr;
    bool tickPending = false;
    std::vector<unsigned char> held;   // per slot: an input link holds a token for the junction under it
    std::vector<unsigned char> latch;  // per slot: a transition's edge, risen as its steps arrived
    unsigned char& Held(int slot) { return At(held, slot); }
    unsigned char& Latch(int slot) { return At(latch, slot); }
    static unsigned char& At(std::vector<unsigned char>& list, int slot) {
        if (list.size() <= static_cast<size_t>(slot)) list.resize(static_cast<size_t>(slot) + 1, 0);
        return list[static_cast<size_t>(slot)];
    }
};

std::vector<std::unique_ptr<Run>> g_runs;

Run& RunOf(const CZentorvikView& v) {
    for (auto& r : g_runs)
        if (r->view == &v) return *r;
    g_runs.push_back(std::make_unique<Run>());
    g_runs.back()->view = &v;
    return *g_runs.back();
}

bool InTable(const CZentorvikView& v, int slot) { return slot >= 0 && slot < v.ScanCount() && slot < kSlotCount; }

// Whether place `p` holds a token: an active step, a macro step whose expansion has finished,
// an input link holding one.
bool Holds(const CZentorvikView& v, Run& run, int p) {
    if (!InTable(v, p)) return false;
    switch (v.m_nType[p]) {
    case kInitialStep:
    case kStep: return v.m_nState[p] == 1;
    case kMacroStep: return v.m_nState[p] == 3;
    case kInputLink: return run.Held(p) != 0;
    default: return false;
    }
}

void Leave(CZentorvikView& v, Run& run, int p) {
    if (!InTable(v, p)) return;
    switch (v.m_nType[p]) {
    case kInitialStep:
    case kStep: v.m_nState[p] = 0; break;
    case kMacroStep:
        v.m_nState[p] = 0;
        v.m_nValue[p] = 0;
        break;
    case kInputLink: run.Held(p) = 0; break;
    default: break;
    }
}

void Enter(CZentorvikView& v, int p) {
    if (!InTable(v, p)) return;
    switch (v.m_nType[p]) {
    case kInitialStep:
    case kStep:
    case kOutputLink: v.m_nState[p] = 1; break;
    case kMacroStep:
        if (v.m_nState[p] == 0) v.m_nState[p] = 1;
        break;
    default: break;
    }
}

bool GroupHolds(const CZentorvikView& v, Run& run, const Group& g) {
    int held = 0;
    for (int p : g.places) {
        if (Holds(v, run, p))
            ++held;
        else if (g.all)
            return false;
    }
    return held > 0;
}
bool Enabled(const CZentorvikView& v, Run& run, const TransitionInfo& t) {
    if (t.above.empty()) return false;
    for (const Group& g : t.above)
        if (!GroupHolds(v, run, g)) return false;
    return true;
}

// A model row `d` units from y, or nothing past the coordinates a sheet holds.
bool TransitionAt(const SequenceIndex& ix, int x, int y, int d) { return ix.TransitionOrigin(x, static_cast<long long>(y) + d); }
bool LinkFrom(const SequenceIndex& ix, int x, int y, int d) { return ix.LinkFirstPoint(x, static_cast<long long>(y) + d); }

// A macro step just activated starts the entry step of its expansion (a step with nothing
// above it and something below).
bool EnterExpansion(CZentorvikView& v, const SequenceIndex& ix, int m) {
    if (v.m_nState[m] != 1) return false;
    for (int s : ix.Expansion(m)) {
        const int sx = v.m_nX[s], sy = v.m_nY[s];
        const bool above = TransitionAt(ix, sx, sy, -kStepHeight);
        const bool below = TransitionAt(ix, sx, sy, kMacroHeight) || LinkFrom(ix, sx, sy, kMacroHeight);
        if (!above && below) {
            v.m_nState[s] = 1;
            v.m_nState[m] = 2;
            return true;
        }
    }
    return false;
}

// A running expansion whose exit step (something above it, no transition below) has been
// active for a tick ends: the exit step is left and the macro step has finished.
void LeaveExpansion(CZentorvikView& v, const SequenceIndex& ix, int m) {
    if (v.m_nState[m] != 2) return;
    for (int s : ix.Expansion(m)) {
        const int sx = v.m_nX[s], sy = v.m_nY[s];
        const bool fed = TransitionAt(ix, sx, sy, -kStepHeight) || LinkFrom(ix, sx, sy, -kStepHeight);
        const bool onward = TransitionAt(ix, sx, sy, kMacroHeight);
        if (fed && !onward && v.m_nState[s] == 1) {
            v.m_nState[s] = 0;
            v.m_nValue[m] = 1;
        }
    }
    if (v.m_nValue[m] == 1) v.m_nState[m] = 3;
}

// The hand-overs that need no transition, followed until nothing changes.
void HandOver(CZentorvikView& v, const SequenceIndex& ix, Run& run) {
    for (int round = 0; round < kMaxHandOvers; ++round) {
        bool changed = false;
        for (const auto& [s, o] : ix.StepOutputs()) {
            if (v.m_nState[s] != 1) continue;
            v.m_nState[o] = 1;
            v.m_nState[s] = 0;
            changed = true;
        }
        for (const InputLinkInfo& in : ix.InputLinks()) {
            if (in.steps.empty() && in.junction < 0) continue;
            bool any = false;
            for (int o : ix.OutputLinksNamed(in.slot)) {
                if (v.m_nState[o] != 1) continue;
                v.m_nState[o] = 0;
                any = true;
            }
            if (!any) continue;
            changed = true;
            if (!in.steps.empty())
                for (int s : in.steps) v.m_nState[s] = 1;
            else
                run.Held(in.slot) = 1;
        }
        for (int m : ix.Macros()) changed = EnterExpansion(v, ix, m) || changed;
        if (!changed) return;
    }
}

bool HasEdgeOperand(const std::string& text) { return text.find("[FP]") != std::string::npos || text.find("[FN]") != std::string::npos; }

// One tick's evolution of every chart of the sheet.
void Evolve(CZentorvikView& v, const SequenceIndex& ix, Run& run) {
    for (int m : ix.Macros()) LeaveExpansion(v, ix, m);

    // Every receptivity read once, on the states as the last paint left them.
    const std::vector<TransitionInfo>& ts = ix.Transitions();
    std::vector<unsigned char> res(ts.size(), 0), enabled(ts.size(), 0);
    const int pass = g_nPass;
    g_nPass = kLastPass;
    for (size_t k = 0; k < ts.size(); ++k) {
        const int t = ts[k].slot;
        res[k] = EvaluateReceptivity(v, t) == 1 ? 1 : 0;
        enabled[k] = Enabled(v, run, ts[k]) ? 1 : 0;
    }
    g_nPass = pass;

    // The transitions that clear, in slot order; a place taken by one is not there for the next.
    std::vector<size_t> cleared;
    std::vector<int> taken;
    for (size_t k = 0; k < ts.size(); ++k) {
        const int t = ts[k].slot;
        const bool latched = run.Latch(t) != 0;
        run.Latch(t) = 0;
        if (!enabled[k] || !(res[k] || latched)) continue;
        std::vector<int> mine;
        bool free = true;
        for (const Group& g : ts[k].above)
            for (int p : g.places) {
                if (!Holds(v, run, p)) continue;
                if (std::find(taken.begin(), taken.end(), p) != taken.end()) free = false;
                mine.push_back(p);
            }
        if (!free) continue;
        taken.insert(taken.end(), mine.begin(), mine.end());
        cleared.push_back(k);
    }
    // Every place above a cleared transition is left, then every place below one is entered.
    for (size_t k : cleared)
        for (const Group& g : ts[k].above)
            for (int p : g.places)
                if (std::find(taken.begin(), taken.end(), p) != taken.end()) Leave(v, run, p);
    for (size_t k : cleared)
        for (int p : ts[k].below) Enter(v, p);
    HandOver(v, ix, run);

    // An edge that rose as the steps above its transition arrived is not lost: the transition
    // clears at the next tick.
    for (size_t k = 0; k < ts.size(); ++k) {
        const int t = ts[k].slot;
        if (!enabled[k] && res[k] && HasEdgeOperand(v.m_strContent[t]) && Enabled(v, run, ts[k])) run.Latch(t) = 1;
    }
}

// The letters of the lines and bars, and the transitions' states, from the marking. A line's
// state names the step (or input link) whose token it carries, 0 for none or for the token of
// an AND bar's steps.
void Show(CZentorvikView& v, const SequenceIndex& ix, Run& run) {
    const std::vector<Junction>& js = ix.Junctions();
    std::vector<unsigned char> origin(js.size(), 0);  // per junction: its sources hold a token
    for (size_t j = 0; j < js.size(); ++j) {
        const Junction& J = js[j];
        int held = 0;
        for (int s : J.sources) held += Holds(v, run, s) ? 1 : 0;
        origin[j] = held > 0 && (!J.bar || held == static_cast<int>(J.sources.size())) ? 1 : 0;
    }
    for (const Piece& k : ix.Pieces()) {
        int state = 0;
        bool token = false;
        if (!k.sources.empty()) {
            int held = 0, first = -1;
            for (int s : k.sources)
                if (Holds(v, run, s)) {
                    ++held;
                    if (first < 0) first = s;
                }
            token = js[static_cast<size_t>(k.junction)].bar ? held == static_cast<int>(k.sources.size()) : held > 0;
            state = token ? first : 0;
        } else {
            // Under an AND bar: the token of all the bar's steps, which no one of them names.
            token = origin[static_cast<size_t>(k.junction)] > 0;
        }
        for (int L : k.lines) {
            SetLetter(v.m_szPotential[L], token ? kToken : static_cast<char>(POT_NONE));
            v.m_nState[L] = state;
        }
    }
    for (const auto& [b, j] : ix.Bars()) {
        SetLetter(v.m_szPotential[b], origin[static_cast<size_t>(j)] != 0 ? kToken : static_cast<char>(POT_NONE));
        v.m_nState[b] = 0;
    }
    for (const TransitionInfo& t : ix.Transitions()) v.m_nState[t.slot] = Enabled(v, run, t) ? 1 : 0;
}

}  // namespace

void ChartTick(CZentorvikView& view) { RunOf(view).tickPending = true; }

void ChartBeforeSweep(CZentorvikView& view) {
    if (view.m_bSimulating != 1 || (g_nPass != 0 && g_nPass != kEvolvingPass)) return;
    SequenceIndex& ix = SequenceIndex::Of(view);
    if (ix.Empty() && ix.Pieces().empty() && ix.Bars().empty()) return;  // no chart on the sheet
    Run& run = RunOf(view);
    // Only a paint that runs every pass reaches the evolving pass (in step mode, the paint a
    // step asks for).
    if (g_nPass == kEvolvingPass && run.tickPending) {
        run.tickPending = false;
        if (!ix.Empty()) Evolve(view, ix, run);
    }
    Show(view, ix, run);
}

void ForgetChartRun(CZentorvikView& view) {
    std::erase_if(g_runs, [&view](const auto& r) { return r->view == &view; });
}

}  // namespace grafcet
