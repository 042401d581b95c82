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
// Hand-overs without a transition (a token reaching the places of a junction, an output link
// to its input link, a step to an output link under it, a macro step to its entry step) that
// one evolution follows in a row at most: a chart of links that pass the token round among
// themselves stops there.
constexpr int kMaxHandOvers = 16;

// What a run keeps per view beside the slot table.
struct Run {
    const CZentorvikView* view = nullptr;
    bool tickPending = false;
    // Per slot: an input link holds a token for the junction under it, or a transition left
    // one in the junction under it, that no place has taken yet.
    std::vector<unsigned char> token;
    std::vector<unsigned char> latch;  // per slot: a transition's edge, risen as its steps arrived
    unsigned char& Token(int slot) { return At(token, slot); }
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

// Whether source `p` of a junction holds a token: an active step, a macro step whose expansion
// has finished, an input link or a transition holding one.
bool Holds(const CZentorvikView& v, Run& run, int p) {
    if (!InTable(v, p)) return false;
    switch (v.m_nType[p]) {
    case kInitialStep:
    case kStep: return v.m_nState[p] == 1;
    case kMacroStep: return v.m_nState[p] == 3;
    case kInputLink:
    case kTransition: return run.Token(p) != 0;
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
    case kInputLink:
    case kTransition: run.Token(p) = 0; break;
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

// Whether a junction passes a token on: every source holds one under an AND bar, any does
// otherwise.
bool JunctionHolds(const CZentorvikView& v, Run& run, const Junction& J) {
    int held = 0;
    for (int p : J.sources) {
        if (Holds(v, run, p))
            ++held;
        else if (J.bar)
            return false;
    }
    return held > 0;
}
bool Enabled(const CZentorvikView& v, const SequenceIndex& ix, Run& run, int t) {
    const int j = ix.Top(t);
    return j >= 0 && JunctionHolds(v, run, ix.Junctions()[static_cast<size_t>(j)]);
}

// A step of a macro step's expansion that nothing leads into, and one that nothing leads on
// from.
bool EntryStep(const SequenceIndex& ix, int s) {
    const int j = ix.Top(s);
    return j >= 0 && ix.Junctions()[static_cast<size_t>(j)].sources.empty();
}
bool ExitStep(const SequenceIndex& ix, int s) {
    const int j = ix.Bottom(s);
    if (j < 0) return false;
    const Junction& J = ix.Junctions()[static_cast<size_t>(j)];
    return J.places.empty() && J.transitions.empty();
}

// A macro step just activated starts the first entry step of its expansion.
bool EnterExpansion(CZentorvikView& v, const SequenceIndex& ix, int m) {
    if (v.m_nState[m] != 1) return false;
    for (int s : ix.Expansion(m)) {
        if (!EntryStep(ix, s)) continue;
        v.m_nState[s] = 1;
        v.m_nState[m] = 2;
        return true;
    }
    return false;
}

// A running expansion whose exit step has been active for a tick ends: the exit step is left
// and the macro step has finished.
void LeaveExpansion(CZentorvikView& v, const SequenceIndex& ix, int m) {
    if (v.m_nState[m] != 2) return;
    for (int s : ix.Expansion(m)) {
        if (!ExitStep(ix, s) || v.m_nState[s] != 1) continue;
        v.m_nState[s] = 0;
        v.m_nValue[m] = 1;
    }
    if (v.m_nValue[m] == 1) v.m_nState[m] = 3;
}

// Whether source `p` of junction J moves its token into J's places: a transition's or an input
// link's token always, a step's activity only into an output link.
bool Moves(const CZentorvikView& v, const Junction& J, int p) {
    const int type = v.m_nType[p];
    return type == kTransition || type == kInputLink || (IsStepType(type) && J.outputLink);
}

// The hand-overs that need no transition, followed until nothing changes.
void HandOver(CZentorvikView& v, const SequenceIndex& ix, Run& run) {
    const std::vector<Junction>& js = ix.Junctions();
    for (int round = 0; round < kMaxHandOvers; ++round) {
        bool changed = false;
        // A token reaching a junction with places goes on into all of them (under an AND bar
        // once every source holds).
        for (const Junction& J : js) {
            if (J.places.empty()) continue;
            bool moving = false, all = true;
            for (int p : J.sources) {
                const bool held = Holds(v, run, p);
                all = all && held;
                moving = moving || (held && Moves(v, J, p));
            }
            if (!moving || (J.bar && !all)) continue;
            for (int p : J.sources)
                if (Moves(v, J, p) && Holds(v, run, p)) Leave(v, run, p);
            for (int p : J.places) Enter(v, p);
            changed = true;
        }
        // An active output link passes its token to the input links of its name that lead on.
        for (int in : ix.InputLinks()) {
            const int j = ix.Bottom(in);
            if (j < 0) continue;
            const Junction& J = js[static_cast<size_t>(j)];
            if (J.places.empty() && J.transitions.empty() && !J.lines) continue;
            bool any = false;
            for (int o : ix.OutputLinksNamed(in)) {
                if (v.m_nState[o] != 1) continue;
                v.m_nState[o] = 0;
                any = true;
            }
            if (!any) continue;
            run.Token(in) = 1;
            changed = true;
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
    const std::vector<int>& ts = ix.Transitions();
    std::vector<unsigned char> res(ts.size(), 0), enabled(ts.size(), 0);
    const int pass = g_nPass;
    g_nPass = kLastPass;
    for (size_t k = 0; k < ts.size(); ++k) {
        res[k] = EvaluateReceptivity(v, ts[k]) == 1 ? 1 : 0;
        enabled[k] = Enabled(v, ix, run, ts[k]) ? 1 : 0;
    }
    g_nPass = pass;

    // The transitions that clear, in slot order; a token taken by one is not there for the
    // next.
    std::vector<int> cleared, taken;
    for (size_t k = 0; k < ts.size(); ++k) {
        const int t = ts[k];
        const bool latched = run.Latch(t) != 0;
        run.Latch(t) = 0;
        if (!enabled[k] || !(res[k] || latched)) continue;
        std::vector<int> mine;
        bool free = true;
        for (int p : ix.Junctions()[static_cast<size_t>(ix.Top(t))].sources) {
            if (!Holds(v, run, p)) continue;
            if (std::find(taken.begin(), taken.end(), p) != taken.end()) free = false;
            mine.push_back(p);
        }
        if (!free) continue;
        taken.insert(taken.end(), mine.begin(), mine.end());
        cleared.push_back(t);
    }
    // Every token above a cleared transition is taken, then every cleared transition leaves
    // its own in the junction under it.
    for (int p : taken) Leave(v, run, p);
    for (int t : cleared) run.Token(t) = 1;
    HandOver(v, ix, run);

    // An edge that rose as the steps above its transition arrived is not lost: the transition
    // clears at the next tick.
    for (size_t k = 0; k < ts.size(); ++k) {
        const int t = ts[k];
        if (!enabled[k] && res[k] && HasEdgeOperand(v.m_strContent[t]) && Enabled(v, ix, run, t)) run.Latch(t) = 1;
    }
}

// The letters of the lines and bars, and the transitions' states, from the marking. A line's
// state names the step, macro step, input link or transition whose token it carries, 0 for
// none or for the token of an AND bar's sources, which no one of them names.
void Show(CZentorvikView& v, const SequenceIndex& ix, Run& run) {
    const std::vector<Junction>& js = ix.Junctions();
    std::vector<unsigned char> origin(js.size(), 0);  // per junction: it passes a token on
    for (size_t j = 0; j < js.size(); ++j) origin[j] = JunctionHolds(v, run, js[j]) ? 1 : 0;
    for (const Piece& k : ix.Pieces()) {
        int state = 0;
        bool token = false;
        if (!k.sources.empty()) {
            int held = 0;
            for (int s : k.sources) {
                if (!Holds(v, run, s)) continue;
                ++held;
                if (state == 0) state = s;
            }
            token = js[static_cast<size_t>(k.junction)].bar ? held == static_cast<int>(k.sources.size()) : held > 0;
            if (!token) state = 0;
        } else {
            // Under an AND bar: the token of all the bar's sources, which no one of them names.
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
    for (int t : ix.Transitions()) v.m_nState[t] = Enabled(v, ix, run, t) ? 1 : 0;
    // An input link holding a token for the transitions under it is drawn active.
    for (int in : ix.InputLinks()) v.m_nState[in] = run.Token(in) != 0 ? 1 : 0;
}

}  // namespace

// Stepping, a Step moves the charts and the timer's ticks do not.
void ChartTick(CZentorvikView& view) { RunOf(view).tickPending = view.m_bStepMode != 1; }

void ChartBeforeSweep(CZentorvikView& view) {
    if (view.m_bSimulating != 1 || (g_nPass != 0 && g_nPass != kEvolvingPass)) return;
    SequenceIndex& ix = SequenceIndex::Of(view);
    if (ix.Empty()) return;  // no chart on the sheet
    Run& run = RunOf(view);
    // Only a paint that runs every pass reaches the evolving pass. Running, the paint a timer
    // tick asked for evolves the charts (not one made while paused); stepping, the paint a
    // Step asked for, whatever made it (the timer, an uncovered window, a zoom).
    if (g_nPass == kEvolvingPass) {
        const bool due = view.m_bStepMode == 1 ? view.m_bStepPending == 1 : run.tickPending && view.m_bPaused != 1;
        run.tickPending = false;
        if (due) Evolve(view, ix, run);
    }
    Show(view, ix, run);
}

void ForgetChartRun(CZentorvikView& view) {
    std::erase_if(g_runs, [&view](const auto& r) { return r->view == &view; });
}

}  // namespace grafcet
