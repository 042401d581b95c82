#include "families/grafcet/chart.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/simulation.h"
#include "engine/run_keeping.h"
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
// Hand-overs without a transition (a token reaching the places of a junction, an output link
// to its input link, a step to an output link under it, a macro step to its entry step) that
// one evolution follows in a row at most: a chart of links that pass the token round among
// themselves stops there.
constexpr int kMaxHandOvers = 16;

bool InTable(const CZentorvikView& v, int slot) { return slot >= 0 && slot < v.ScanCount() && slot < kSlotCount; }

// What a run keeps per view beside the slot table. Every mark lies on the elements it belongs
// to, by slot and type, never by a number of the sequence index: an edit during the run (a cut,
// an undo, a redo) may number the junctions afresh, and the marking stays where it was whether
// the index was made again after each edit or once after all of them.
struct Run {
    const CZentorvikView* view = nullptr;
    bool tickPending = false;
    // Per slot, the type of the element a mark belongs to (0 for none; a slot holding an
    // element of another type now holds none of it):
    //   token:  an input link holds a token for the junction under it, or a transition left
    //           one in the junction under it, that no place has taken yet;
    //   latch:  a transition's edge, risen as its steps arrived;
    //   handed: a step or macro step whose activity a bar has passed on with the tokens of
    //           other branches; it stays active until that token is taken.
    std::vector<int> token, latch, handed;
    static bool Marked(const std::vector<int>& list, const CZentorvikView& v, int slot) {
        return InTable(v, slot) && static_cast<size_t>(slot) < list.size() && list[static_cast<size_t>(slot)] != 0 &&
               list[static_cast<size_t>(slot)] == v.m_nType[slot];
    }
    static void Mark(std::vector<int>& list, const CZentorvikView& v, int slot, bool on) {
        if (!InTable(v, slot)) return;
        if (list.size() <= static_cast<size_t>(slot)) {
            if (!on) return;
            list.resize(static_cast<size_t>(slot) + 1, 0);
        }
        list[static_cast<size_t>(slot)] = on ? v.m_nType[slot] : 0;
    }

    // The tokens bars gave their branches below that no place has taken yet, each on the link
    // lines of its branch (on its terminals where it has none), with the steps handed on with
    // it. A token whose lines are all cut away lies nowhere; a redo of them brings it back.
    struct Given {
        struct On {
            int slot, type;
            bool top;
        };
        std::vector<On> on;
        std::vector<int> pending;
        int junction = -1;  // of the index fitted to; -1: nowhere
    };
    std::vector<Given> given;
    unsigned fitted = 0;              // the build of that index
    std::vector<unsigned char> held;  // per junction: a given token lies there

    // Finds the junctions of the given tokens in a new index.
    void Fit(const CZentorvikView& v, const SequenceIndex& ix) {
        if (fitted == ix.Build()) return;
        fitted = ix.Build();
        held.assign(ix.Junctions().size(), 0);
        for (Given& g : given) {
            g.junction = -1;
            for (size_t k = 0; k < g.on.size() && g.junction < 0; ++k) {
                const Given::On& o = g.on[k];
                if (!InTable(v, o.slot) || v.m_nType[o.slot] != o.type) continue;
                g.junction = o.type == CT_GRAFCET_LINK ? ix.LineJunction(o.slot)
                                                       : (o.top ? ix.Top(o.slot) : ix.Bottom(o.slot));
            }
            if (g.junction >= 0) held[static_cast<size_t>(g.junction)] = 1;
        }
    }
    bool Held(int j) const { return held[static_cast<size_t>(j)] != 0; }
    // Junction j takes a token from a bar, with the steps handed on with it.
    void Give(const CZentorvikView& v, const SequenceIndex& ix, int j, const std::vector<int>& steps) {
        Given* g = nullptr;
        for (Given& e : given)
            if (e.junction == j) g = &e;
        if (!g) {
            g = &given.emplace_back();
            g->junction = j;
            const Junction& J = ix.Junctions()[static_cast<size_t>(j)];
            for (int l : J.lines) g->on.push_back({l, v.m_nType[l], false});
            if (J.lines.empty()) {
                for (const std::vector<int>* tops : {&J.places, &J.transitions})
                    for (int t : *tops) g->on.push_back({t, v.m_nType[t], true});
                for (int b : J.sources) g->on.push_back({b, v.m_nType[b], false});
            }
        }
        g->pending.insert(g->pending.end(), steps.begin(), steps.end());
        held[static_cast<size_t>(j)] = 1;
    }
    // The steps handed on with the tokens of junction j.
    void Pending(int j, std::vector<int>& ids) const {
        for (const Given& g : given)
            if (g.junction == j) ids.insert(ids.end(), g.pending.begin(), g.pending.end());
    }
    void Take(int j) {
        std::erase_if(given, [j](const Given& g) { return g.junction == j; });
        held[static_cast<size_t>(j)] = 0;
    }
    // A step left is pending with no token any more.
    void Unhand(const CZentorvikView& v, int step) {
        if (!Marked(handed, v, step)) return;
        Mark(handed, v, step, false);
        for (Given& g : given) std::erase(g.pending, step);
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

// What holds a token: a slot (a source of a junction), or a junction a bar gave one to (its
// index from kJunctionToken on).
constexpr int kJunctionToken = 1 << 20;

// Whether a step's or macro step's activity is its token (it stays active until a transition
// takes it), rather than a token that moves on.
bool IsActivity(int type) { return IsStepType(type) || type == CT_GRAFCET_MACRO_STEP; }

// Whether source `p` of a junction holds a token: an active step, a macro step whose expansion
// has finished (neither passed on by a bar already), an input link or a transition holding one.
bool Holds(const CZentorvikView& v, Run& run, int p) {
    if (!InTable(v, p)) return false;
    switch (v.m_nType[p]) {
    case CT_GRAFCET_INITIAL_STEP:
    case CT_GRAFCET_STEP: return v.m_nState[p] == 1 && !Run::Marked(run.handed, v, p);
    case CT_GRAFCET_MACRO_STEP: return v.m_nState[p] == 3 && !Run::Marked(run.handed, v, p);
    case CT_GRAFCET_INPUT_LINK:
    case CT_GRAFCET_TRANSITION: return Run::Marked(run.token, v, p);
    default: return false;
    }
}

void Leave(CZentorvikView& v, Run& run, int id) {
    if (id >= kJunctionToken) {
        run.Take(id - kJunctionToken);
        return;
    }
    const int p = id;
    if (!InTable(v, p)) return;
    switch (v.m_nType[p]) {
    case CT_GRAFCET_INITIAL_STEP:
    case CT_GRAFCET_STEP: v.m_nState[p] = 0; break;
    case CT_GRAFCET_MACRO_STEP:
        v.m_nState[p] = 0;
        v.m_nValue[p] = 0;
        break;
    case CT_GRAFCET_INPUT_LINK:
    case CT_GRAFCET_TRANSITION: Run::Mark(run.token, v, p, false); break;
    default: break;
    }
    run.Unhand(v, p);
}

void Enter(CZentorvikView& v, Run& run, int p) {
    if (!InTable(v, p)) return;
    // A step entered afresh holds its own activity (a mark left in its slot by an element
    // undone there is not its own).
    if (v.m_nState[p] == 0) run.Unhand(v, p);
    switch (v.m_nType[p]) {
    case CT_GRAFCET_INITIAL_STEP:
    case CT_GRAFCET_STEP:
    case CT_GRAFCET_OUTPUT_LINK: v.m_nState[p] = 1; break;
    case CT_GRAFCET_MACRO_STEP:
        if (v.m_nState[p] == 0) v.m_nState[p] = 1;
        break;
    default: break;
    }
}

// Whether a bar passes the tokens of its branches above on itself (PassBar): it has places or
// more than one branch under it. Under any other bar, the transitions clear on the tokens
// above it.
bool PassesItself(const Bar& B) { return B.places || B.below.size() >= 2; }

// The marking as it stands, worked out once per junction and bar as asked: a junction holds a
// token when one of its sources holds one, a bar gave it one, or it hangs under a bar every
// branch above which holds one and that does not pass them on itself (the transitions under
// it take them when they clear; Through).
class Marking {
public:
    Marking(const CZentorvikView& v, const SequenceIndex& ix, Run& run)
        : v_(v),
          ix_(ix),
          run_(run),
          junction_(ix.Junctions().size(), kUnknown),
          bar_(ix.Bars().size(), kUnknown),
          through_(ix.Bars().size(), kUnknown) {}

    bool Junction(int j) {
        signed char& m = junction_[static_cast<size_t>(j)];
        if (m != kUnknown) return m == kYes;
        m = kNo;  // while it is worked out: a ring of bars and lines holds nothing of itself
        const grafcet::Junction& J = ix_.Junctions()[static_cast<size_t>(j)];
        bool holds = run_.Held(j);
        for (size_t k = 0; k < J.sources.size() && !holds; ++k) holds = Holds(v_, run_, J.sources[k]);
        for (size_t k = 0; k < J.fedBy.size() && !holds; ++k) holds = Through(J.fedBy[k]);
        m = holds ? kYes : kNo;
        return holds;
    }
    // Every branch above the bar holds a token.
    bool Bar(int b) {
        signed char& m = bar_[static_cast<size_t>(b)];
        if (m != kUnknown) return m == kYes;
        m = kNo;
        const grafcet::Bar& B = ix_.Bars()[static_cast<size_t>(b)];
        bool all = !B.above.empty();
        for (size_t k = 0; k < B.above.size() && all; ++k) all = Junction(B.above[k]);
        m = all ? kYes : kNo;
        return all;
    }
    // Whether the tokens of the bar's branches above are there for its branches below
    // without the bar passing them (PassBar): every branch above holds one and the bar is no
    // bar that passes them itself, or it would pass none of them (only steps' activity, no
    // output link under it). A bar that passes its tokens itself gives each branch below its
    // own (Run::Give), and until it has, those branches hold nothing through it.
    bool Through(int b) {
        signed char& m = through_[static_cast<size_t>(b)];
        if (m != kUnknown) return m == kYes;
        m = kNo;
        bool through = Bar(b);
        const grafcet::Bar& B = ix_.Bars()[static_cast<size_t>(b)];
        if (through && PassesItself(B)) {
            std::vector<int> ids;
            std::vector<unsigned char> seen(ix_.Junctions().size(), 0);
            for (int a : B.above) Collect(a, ids, seen);
            through = !B.outputLink && std::all_of(ids.begin(), ids.end(), [this](int id) {
                return id < kJunctionToken && IsActivity(v_.m_nType[id]);
            });
        }
        m = through ? kYes : kNo;
        return through;
    }
    // The holders whose tokens junction j passes on, through the bars over it that hold.
    void Take(int j, std::vector<int>& ids) {
        std::vector<unsigned char> seen(ix_.Junctions().size(), 0);
        Collect(j, ids, seen);
    }

private:
    static constexpr signed char kUnknown = -1, kNo = 0, kYes = 1;
    void Collect(int j, std::vector<int>& ids, std::vector<unsigned char>& seen) {
        if (seen[static_cast<size_t>(j)] != 0) return;
        seen[static_cast<size_t>(j)] = 1;
        const grafcet::Junction& J = ix_.Junctions()[static_cast<size_t>(j)];
        for (int p : J.sources)
            if (Holds(v_, run_, p)) ids.push_back(p);
        if (run_.Held(j)) {
            ids.push_back(kJunctionToken + j);
            run_.Pending(j, ids);
        }
        for (int b : J.fedBy)
            if (Through(b))
                for (int a : ix_.Bars()[static_cast<size_t>(b)].above) Collect(a, ids, seen);
    }

    const CZentorvikView& v_;
    const SequenceIndex& ix_;
    Run& run_;
    std::vector<signed char> junction_, bar_, through_;
};

// A step of a macro step's expansion that nothing leads into, and one that nothing leads on
// from.
bool EntryStep(const SequenceIndex& ix, int s) {
    const int j = ix.Top(s);
    if (j < 0) return false;
    const Junction& J = ix.Junctions()[static_cast<size_t>(j)];
    return J.sources.empty() && J.fedBy.empty();
}
bool ExitStep(const SequenceIndex& ix, int s) {
    const int j = ix.Bottom(s);
    if (j < 0) return false;
    const Junction& J = ix.Junctions()[static_cast<size_t>(j)];
    return J.places.empty() && J.transitions.empty() && J.feeds.empty();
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
    return type == CT_GRAFCET_TRANSITION || type == CT_GRAFCET_INPUT_LINK || (IsStepType(type) && J.outputLink);
}

// A bar passes the tokens of its branches above on to its branches below, each its own, once
// every branch above holds one and one of them is a token that moves (a transition's, an input
// link's, or one a bar gave). It takes the moving tokens; a step's activity (the steps of a
// convergence above it) stays until the token passed on with it is taken, as over a
// transition, but goes into an output link under the bar at once. Bars with one branch below
// and no places under them pass nothing themselves: the transitions under them clear on the
// tokens above (Marking).
bool PassBar(CZentorvikView& v, const SequenceIndex& ix, Run& run, int b) {
    const Bar& B = ix.Bars()[static_cast<size_t>(b)];
    if (B.above.empty() || !PassesItself(B)) return false;
    Marking marking(v, ix, run);
    if (!marking.Bar(b)) return false;
    std::vector<int> ids;
    for (int a : B.above) marking.Take(a, ids);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    const auto activity = [&v](int id) { return id < kJunctionToken && IsActivity(v.m_nType[id]); };
    if (!B.outputLink && std::all_of(ids.begin(), ids.end(), activity)) return false;
    std::vector<int> handed;
    for (int id : ids) {
        if (activity(id) && !B.outputLink) {
            Run::Mark(run.handed, v, id, true);
            handed.push_back(id);
        } else {
            Leave(v, run, id);
        }
    }
    for (int j : B.below) run.Give(v, ix, j, handed);
    return true;
}

// The hand-overs that need no transition, followed until nothing changes.
void HandOver(CZentorvikView& v, const SequenceIndex& ix, Run& run) {
    const std::vector<Junction>& js = ix.Junctions();
    std::vector<int> movers;
    for (int round = 0; round < kMaxHandOvers; ++round) {
        bool changed = false;
        // A token reaching a junction with places goes on into all of them.
        for (size_t j = 0; j < js.size(); ++j) {
            const Junction& J = js[j];
            if (J.places.empty()) continue;
            movers.clear();
            for (int p : J.sources)
                if (Moves(v, J, p) && Holds(v, run, p)) movers.push_back(p);
            if (run.Held(static_cast<int>(j))) {
                movers.push_back(kJunctionToken + static_cast<int>(j));
                run.Pending(static_cast<int>(j), movers);
            }
            if (movers.empty()) continue;
            for (int id : movers) Leave(v, run, id);
            for (int p : J.places) Enter(v, run, p);
            changed = true;
        }
        // A bar passes the tokens of its branches above on.
        for (size_t b = 0; b < ix.Bars().size(); ++b) changed = PassBar(v, ix, run, static_cast<int>(b)) || changed;
        // An active output link passes its token to the input links of its name that lead on.
        for (int in : ix.InputLinks()) {
            const int j = ix.Bottom(in);
            if (j < 0) continue;
            const Junction& J = js[static_cast<size_t>(j)];
            if (J.places.empty() && J.transitions.empty() && J.lines.empty() && J.feeds.empty()) continue;
            bool any = false;
            for (int o : ix.OutputLinksNamed(in)) {
                if (v.m_nState[o] != 1) continue;
                v.m_nState[o] = 0;
                any = true;
            }
            if (!any) continue;
            Run::Mark(run.token, v, in, true);
            changed = true;
        }
        for (int m : ix.Macros()) changed = EnterExpansion(v, ix, m) || changed;
        if (!changed) return;
    }
}

bool HasEdgeOperand(const std::string& text) { return text.find("[FP]") != std::string::npos || text.find("[FN]") != std::string::npos; }

bool Enabled(Marking& marking, const SequenceIndex& ix, int t) {
    const int j = ix.Top(t);
    return j >= 0 && marking.Junction(j);
}

// One tick's evolution of every chart of the sheet.
void Evolve(CZentorvikView& v, const SequenceIndex& ix, Run& run) {
    for (int m : ix.Macros()) LeaveExpansion(v, ix, m);

    // Every receptivity read once, on the states as the last paint left them.
    const std::vector<int>& ts = ix.Transitions();
    std::vector<unsigned char> res(ts.size(), 0), enabled(ts.size(), 0);
    Marking before(v, ix, run);
    const int pass = g_nPass;
    g_nPass = kLastPass;
    for (size_t k = 0; k < ts.size(); ++k) {
        res[k] = EvaluateReceptivity(v, ts[k]) == 1 ? 1 : 0;
        enabled[k] = Enabled(before, ix, ts[k]) ? 1 : 0;
    }
    g_nPass = pass;

    // The transitions that clear, in slot order; a token taken by one is not there for the
    // next.
    std::vector<int> cleared, taken, mine;
    for (size_t k = 0; k < ts.size(); ++k) {
        const int t = ts[k];
        const bool latched = Run::Marked(run.latch, v, t);
        Run::Mark(run.latch, v, t, false);
        if (!enabled[k] || !(res[k] || latched)) continue;
        mine.clear();
        before.Take(ix.Top(t), mine);
        bool free = true;
        for (int p : mine)
            if (std::find(taken.begin(), taken.end(), p) != taken.end()) free = false;
        if (!free) continue;
        taken.insert(taken.end(), mine.begin(), mine.end());
        cleared.push_back(t);
    }
    // Every token above a cleared transition is taken, then every cleared transition leaves
    // its own in the junction under it.
    for (int p : taken) Leave(v, run, p);
    for (int t : cleared) Run::Mark(run.token, v, t, true);
    HandOver(v, ix, run);

    // An edge that rose as the steps above its transition arrived is not lost: the transition
    // clears at the next tick.
    Marking after(v, ix, run);
    for (size_t k = 0; k < ts.size(); ++k) {
        const int t = ts[k];
        if (!enabled[k] && res[k] && HasEdgeOperand(v.m_strContent[t]) && Enabled(after, ix, t)) Run::Mark(run.latch, v, t, true);
    }
}

// The letters of the lines and bars, and the transitions' states, from the marking. A line's
// state names the step, macro step, input link or transition whose token it carries, 0 for
// none or for a token a bar passed on, which no one of them names. A transition's value is 1
// while a token waits at it where no line or bar shows it: under it after it cleared, or over
// it where a bar gave it one (it is drawn blue then).
void Show(CZentorvikView& v, const SequenceIndex& ix, Run& run) {
    const std::vector<Junction>& js = ix.Junctions();
    Marking marking(v, ix, run);
    for (size_t j = 0; j < js.size(); ++j) {
        const Junction& J = js[j];
        if (J.lines.empty()) continue;
        const bool token = marking.Junction(static_cast<int>(j));
        int state = 0;
        if (token)
            for (int s : J.sources)
                if (Holds(v, run, s)) {
                    state = s;
                    break;
                }
        for (int L : J.lines) {
            SetLetter(v.m_szPotential[L], token ? kToken : static_cast<char>(POT_NONE));
            v.m_nState[L] = state;
        }
    }
    std::vector<unsigned char> marked(ix.Bars().size(), 0);
    for (size_t b = 0; b < ix.Bars().size(); ++b) {
        marked[b] = marking.Bar(static_cast<int>(b)) ? 1 : 0;
        for (int slot : ix.Bars()[b].slots) {
            SetLetter(v.m_szPotential[slot], marked[b] != 0 ? kToken : static_cast<char>(POT_NONE));
            v.m_nState[slot] = 0;
        }
    }
    const auto anyMarked = [&marked](const std::vector<int>& bars) {
        return std::any_of(bars.begin(), bars.end(), [&marked](int b) { return marked[static_cast<size_t>(b)] != 0; });
    };
    for (int t : ix.Transitions()) {
        const int top = ix.Top(t), bottom = ix.Bottom(t);
        v.m_nState[t] = top >= 0 && marking.Junction(top) ? 1 : 0;
        bool hidden = false;
        if (bottom >= 0 && Run::Marked(run.token, v, t)) {
            const Junction& J = js[static_cast<size_t>(bottom)];
            hidden = J.lines.empty() && !anyMarked(J.feeds);
        }
        if (top >= 0 && run.Held(top)) {
            const Junction& J = js[static_cast<size_t>(top)];
            hidden = hidden || (J.lines.empty() && !anyMarked(J.fedBy));
        }
        v.m_nValue[t] = hidden ? 1 : 0;
    }
    // An input link holding a token for the transitions under it is drawn active.
    for (int in : ix.InputLinks()) v.m_nState[in] = Run::Marked(run.token, v, in) ? 1 : 0;
}

}  // namespace

// A tick of the simulation's own (a timer tick while it moves on, a Step): the next paint that
// moves it on evolves the charts.
void ChartTick(CZentorvikView& view) { RunOf(view).tickPending = SimulationMovesOn(view); }

void ChartBeforeSweep(CZentorvikView& view) {
    if (view.m_bSimulating != 1 || (g_nPass != 0 && g_nPass != kEvolvingPass)) return;
    SequenceIndex& ix = SequenceIndex::Of(view);
    if (ix.Empty()) return;  // no chart on the sheet
    Run& run = RunOf(view);
    run.Fit(view, ix);
    // Only a paint that runs every pass reaches the evolving pass. The paint a timer tick or a
    // Step asked for evolves the charts, whatever made it (the timer, an uncovered window, a
    // zoom); a paint nothing asked for does not, nor one made while the view waits for the
    // next Step. A paint while paused runs the last tick again from the marking it began with,
    // and evolves the charts as the tick did (the marking is run state: it is put back after).
    if (g_nPass == kEvolvingPass) {
        const bool due = run.tickPending && RunsATick(view);
        run.tickPending = false;
        if (due) Evolve(view, ix, run);
    }
    Show(view, ix, run);
}

void KeepChartMarking() {
    // The marking, the tokens waiting and whether a tick asked for the evolution are run
    // state: a tick or Step keeps them as its sweeps begin, and a paint that runs it again
    // starts from them and puts back what it found.
    KeepRunStateOf<Run>(
        [](const CZentorvikView& v) -> const Run* {
            for (const auto& r : g_runs)
                if (r->view == &v) return r.get();
            return nullptr;
        },
        [](CZentorvikView& v, const Run& kept) {
            Run& run = RunOf(v);
            run = kept;
            run.view = &v;
        },
        ForgetChartRun);
}

void ForgetChartRun(CZentorvikView& view) {
    std::erase_if(g_runs, [&view](const auto& r) { return r->view == &view; });
}

}  // namespace grafcet
