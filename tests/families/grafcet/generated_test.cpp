// Charts generated from seeds, each drawn in several styles and slot orders and driven with a
// push button per transition, compared tick by tick with the marking the chart's net gives.
//
// A chart is initial step 0 and a sequence back to it. Sequences hold steps, macro steps (an
// expansion of one to four steps drawn apart), transitions (also two in series), choices
// (alternatives side by side under a horizontal line and over another; an alternative may end
// in a jump back or forward to a step of the sequence around the choice, also to the first step
// of a parallel branch, drawn as lines round the left or as an output and input link pair) and
// parallels (branches side by side between two AND bars, plain or double, each beginning and
// ending with a step or a transition), nested three deep. The net: steps, macro steps and the places where a
// transition's token waits (under it, for a transition in series, a choice, or a convergence);
// a transition takes every place above it and fills every place under it, a convergence of
// waiting tokens into a step does so at once. Under the project's timing: every transition
// enabled as the tick begins whose button is down clears, in slot order, the first taking a
// shared place; a macro step's exit step, active for a tick, ends its expansion as the next
// tick begins. A button is down at a tick while the pointer holds it, and at the tick after a
// click; the pointer holds one button at most, and lets it go wherever it comes up.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../../seed_share.h"
#include "../common/slot_order.h"
#include "drive.h"
#include "platform/null_dc.h"

namespace zvt_families_grafcet_generated_test {
namespace {

namespace {

using namespace grafcettest;

// ---- the chart ------------------------------------------------------------------------------------

struct El;
using Sequence = std::vector<El>;
struct El {
    enum Kind { Step, Trans, Macro, Choice, Parallel } kind = Step;
    int id = -1;                // a step's, transition's or macro step's number
    std::vector<Sequence> parts;  // alternatives or branches
    std::vector<int> jumpTo;      // per alternative: the step it jumps to (-1: none)
    int expansion = 0;            // a macro step's expansion steps
};

bool TLike(const El& e) { return e.kind == El::Trans || e.kind == El::Choice; }

struct Chart {
    int steps = 1, transitions = 0, macros = 0;
    Sequence main;  // after step 0
    std::vector<int> macroFirstStep;  // per macro: its expansion's first step number
};

class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    Chart Make() {
        Chart c;
        chart_ = &c;
        c.main = Seq(0, false, 2 + Pick(3));
        // The last element hands its token back to step 0.
        if (!TLike(c.main.back())) c.main.push_back(Transition());
        AddJump(c.main, 0, true);
        return c;
    }

private:
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    El Transition() { return {El::Trans, chart_->transitions++, {}, {}, 0}; }
    El NewStep() { return {El::Step, chart_->steps++, {}, {}, 0}; }

    // A sequence of about `len` elements, alternating, beginning with a step-like element when
    // `startX` (a transition may follow a transition).
    Sequence Seq(int depth, bool startX, int len) {
        Sequence s;
        bool x = startX;
        for (int k = 0; k < len; ++k) {
            if (x) {
                s.push_back(XLike(depth));
                x = false;
                // A parallel whose branches all end in transitions may lead straight into a step.
                if (s.back().kind == El::Parallel && EndsInTransitions(s.back()) && k + 1 < len && Chance(50)) {
                    s.push_back(NewStep());
                    ++k;
                }
            } else {
                s.push_back(TLikeEl(depth));
                if (s.back().kind == El::Trans && Chance(12)) s.push_back(Transition());
                x = true;
            }
        }
        return s;
    }
    static bool EndsInTransitions(const El& p) {
        return std::all_of(p.parts.begin(), p.parts.end(), [](const Sequence& b) { return TLike(b.back()); });
    }
    El XLike(int depth) {
        const int r = Pick(100);
        if (depth < 3 && r < 22) {
            El p{El::Parallel, -1, {}, {}, 0};
            const int branches = 2 + Pick(depth == 0 ? 2 : 1);
            for (int b = 0; b < branches; ++b) {
                Sequence br = Seq(depth + 1, Chance(70), 1 + Pick(3));
                AddJump(br, depth + 1, false);
                p.parts.push_back(br);
            }
            return p;
        }
        if (r < 32) {
            El m{El::Macro, chart_->macros++, {}, {}, 1 + Pick(4)};
            chart_->macroFirstStep.push_back(-1);
            return m;
        }
        return NewStep();
    }
    El TLikeEl(int depth) {
        if (depth < 3 && Chance(25)) {
            El c{El::Choice, -1, {}, {}, 0};
            const int alternatives = 2 + Pick(2);
            for (int a = 0; a < alternatives; ++a) {
                Sequence alt = Seq(depth + 1, false, 1 + 2 * Pick(2));
                if (!TLike(alt.back())) alt.push_back(Transition());
                c.parts.push_back(alt);
                c.jumpTo.push_back(-1);
            }
            return c;
        }
        return Transition();
    }
    // Now and then one alternative of a choice of the sequence jumps to a step of it: back, or
    // forward to a step after a transition. At most one jump a sequence. `main` sequences
    // have step 0 before them.
    void AddJump(Sequence& s, int, bool main) {
        if (!Chance(45)) return;
        std::vector<int> choices;
        for (size_t k = 0; k < s.size(); ++k)
            if (s[k].kind == El::Choice) choices.push_back(static_cast<int>(k));
        if (choices.empty()) return;
        const int c = choices[static_cast<size_t>(Pick(static_cast<int>(choices.size())))];
        std::vector<int> targets;
        if (main) targets.push_back(0);
        for (size_t k = 0; k < s.size(); ++k) {
            if (s[k].kind != El::Step || static_cast<int>(k) == c) continue;
            if (static_cast<int>(k) < c || (k > 0 && TLike(s[k - 1]))) targets.push_back(s[k].id);
        }
        if (targets.empty()) return;
        El& choice = s[static_cast<size_t>(c)];
        choice.jumpTo[static_cast<size_t>(Pick(static_cast<int>(choice.parts.size())))] =
            targets[static_cast<size_t>(Pick(static_cast<int>(targets.size())))];
        // Keep one alternative leading on.
        if (std::all_of(choice.jumpTo.begin(), choice.jumpTo.end(), [](int t) { return t >= 0; })) choice.jumpTo[0] = -1;
    }

    std::mt19937 rng_;
    Chart* chart_ = nullptr;
};

std::string Describe(const Sequence& s);
std::string Describe(const El& e) {
    switch (e.kind) {
    case El::Step: return "S" + std::to_string(e.id);
    case El::Trans: return "T" + std::to_string(e.id);
    case El::Macro: return "M" + std::to_string(e.id) + "[" + std::to_string(e.expansion) + "]";
    default: break;
    }
    std::string out = e.kind == El::Choice ? "choice(" : "parallel(";
    for (size_t k = 0; k < e.parts.size(); ++k) {
        if (k) out += " | ";
        out += Describe(e.parts[k]);
        if (e.kind == El::Choice && e.jumpTo[k] >= 0) out += " -> S" + std::to_string(e.jumpTo[k]);
    }
    return out + ")";
}
std::string Describe(const Sequence& s) {
    std::string out;
    for (const El& e : s) out += (out.empty() ? "" : " ") + Describe(e);
    return out;
}

// ---- the net ---------------------------------------------------------------------------------------

// Places: steps (their numbers), then macro steps, expansion steps and waiting places.
struct Net {
    enum Kind { StepPlace, MacroPlace, Waiting };
    std::vector<Kind> kind;
    struct T {
        std::vector<int> pre, post;
        int transition = -1;  // -1: a convergence into a step, at once
    };
    std::vector<T> ts;
    std::vector<int> transitionOf;  // per transition number: its index in ts
    std::vector<int> macroPlace;    // per macro
    std::vector<std::vector<int>> expansion;  // per macro: its steps' places, entry first
    std::vector<int> stepPlace;     // per step number
    int Add(Kind k) {
        kind.push_back(k);
        return static_cast<int>(kind.size()) - 1;
    }
};

// What an element hands on: the places that must all hold for the transitions after it, or
// the transitions (net indices) whose token goes into whatever follows.
struct Out {
    bool moving = false;
    std::vector<int> places;
    std::vector<int> emitters;
};

class NetBuilder {
public:
    explicit NetBuilder(const Chart& c) : c_(c) {
        for (int s = 0; s < c.steps; ++s) net_.stepPlace.push_back(net_.Add(Net::StepPlace));
        net_.transitionOf.assign(static_cast<size_t>(c.transitions), -1);
        net_.macroPlace.assign(static_cast<size_t>(c.macros), -1);
        net_.expansion.assign(static_cast<size_t>(c.macros), {});
    }
    Net Build() {
        Out out{false, {net_.stepPlace[0]}, {}};
        out = SequenceFrom(c_.main, out);
        for (int e : out.emitters) Post(e, net_.stepPlace[0]);
        for (const auto& [t, step] : jumps_) Post(t, net_.stepPlace[static_cast<size_t>(step)]);
        // The transitions between the steps of each expansion, numbered on after the chart's.
        int id = c_.transitions;
        for (const std::vector<int>& steps : net_.expansion)
            for (size_t k = 0; k + 1 < steps.size(); ++k) {
                const int t = NewT(-1, {steps[k]});
                net_.ts[static_cast<size_t>(t)].transition = id++;
                Post(t, steps[k + 1]);
            }
        return net_;
    }

private:
    void Post(int t, int place) { net_.ts[static_cast<size_t>(t)].post.push_back(place); }
    int NewT(int transition, std::vector<int> pre) {
        net_.ts.push_back({std::move(pre), {}, transition});
        if (transition >= 0 && transition < c_.transitions)
            net_.transitionOf[static_cast<size_t>(transition)] = static_cast<int>(net_.ts.size()) - 1;
        return static_cast<int>(net_.ts.size()) - 1;
    }
    // The places a token handed on by `in` (moving) enters for element e, or the places the
    // transitions of e wait for (`in` holding places).
    Out Element(const El& e, const Out& in) {
        switch (e.kind) {
        case El::Step:
        case El::Macro: {
            int place;
            if (e.kind == El::Step) {
                place = net_.stepPlace[static_cast<size_t>(e.id)];
            } else {
                place = net_.Add(Net::MacroPlace);
                net_.macroPlace[static_cast<size_t>(e.id)] = place;
                std::vector<int>& steps = net_.expansion[static_cast<size_t>(e.id)];
                for (int k = 0; k < e.expansion; ++k) steps.push_back(net_.Add(Net::StepPlace));
            }
            Enter(in, {place});
            return {false, {place}, {}};
        }
        case El::Trans: {
            const std::vector<int> pre = Waits(in);
            return {true, {}, {NewT(e.id, pre)}};
        }
        case El::Choice: {
            const std::vector<int> pre = Waits(in);
            Out out{true, {}, {}};
            for (size_t a = 0; a < e.parts.size(); ++a) {
                const Out o = SequenceFrom(e.parts[a], {false, pre, {}});
                if (e.jumpTo[a] >= 0) {
                    for (int t : o.emitters) jumps_.push_back({t, e.jumpTo[a]});
                } else {
                    out.emitters.insert(out.emitters.end(), o.emitters.begin(), o.emitters.end());
                }
            }
            return out;
        }
        case El::Parallel: {
            Out out{false, {}, {}};
            for (const Sequence& b : e.parts) {
                const Out o = SequenceFrom(b, in);
                if (o.moving) {
                    const int w = net_.Add(Net::Waiting);
                    for (int t : o.emitters) Post(t, w);
                    out.places.push_back(w);
                } else {
                    out.places.insert(out.places.end(), o.places.begin(), o.places.end());
                }
            }
            return out;
        }
        }
        return {};
    }
    // The places the transition after `in` waits for: `in`'s own, or a waiting place under
    // the transitions that hand on.
    std::vector<int> Waits(const Out& in) {
        if (!in.moving) return in.places;
        const int w = net_.Add(Net::Waiting);
        for (int t : in.emitters) Post(t, w);
        return {w};
    }
    void Enter(const Out& in, const std::vector<int>& places) {
        if (in.moving) {
            for (int t : in.emitters)
                for (int p : places) Post(t, p);
        } else {
            // A convergence of waiting places straight into a step.
            const int t = NewT(-1, in.places);
            for (int p : places) Post(t, p);
        }
    }
    Out SequenceFrom(const Sequence& s, Out in) {
        for (const El& e : s) in = Element(e, in);
        return in;
    }

    const Chart& c_;
    Net net_;
    std::vector<std::pair<int, int>> jumps_;

};

// The reference marking under the project's timing.
struct Reference {
    const Net& net;
    std::vector<int> hold;         // per place: 1 (a macro step: its state 0, 2 or 3)

    bool Holds(int p) const {
        return net.kind[static_cast<size_t>(p)] == Net::MacroPlace ? hold[static_cast<size_t>(p)] == 3
                                                                    : hold[static_cast<size_t>(p)] == 1;
    }
    bool Enabled(int t) const {
        const auto& pre = net.ts[static_cast<size_t>(t)].pre;
        return !pre.empty() && std::all_of(pre.begin(), pre.end(), [this](int p) { return Holds(p); });
    }
    void EnterPlace(int p) {
        int& h = hold[static_cast<size_t>(p)];
        if (net.kind[static_cast<size_t>(p)] != Net::MacroPlace) {
            h = 1;
            return;
        }
        if (h != 0) return;
        h = 2;
        for (size_t m = 0; m < net.macroPlace.size(); ++m)
            if (net.macroPlace[m] == p) hold[static_cast<size_t>(net.expansion[m].front())] = 1;
    }
    // One tick: `receptive[t]` says whether net transition t's receptivity holds; `order`
    // lists the net transitions with a slot, in slot order.
    void Tick(const std::vector<int>& order, const std::vector<bool>& receptive) {
        for (size_t m = 0; m < net.macroPlace.size(); ++m) {
            const int place = net.macroPlace[m];
            if (place < 0 || hold[static_cast<size_t>(place)] != 2) continue;
            const int exit = net.expansion[m].back();
            if (hold[static_cast<size_t>(exit)] != 1) continue;
            hold[static_cast<size_t>(exit)] = 0;
            hold[static_cast<size_t>(place)] = 3;
        }
        std::vector<int> taken, cleared;
        for (int t : order) {
            if (!Enabled(t) || !receptive[static_cast<size_t>(t)]) continue;
            const auto& pre = net.ts[static_cast<size_t>(t)].pre;
            if (std::any_of(pre.begin(), pre.end(),
                            [&](int p) { return std::find(taken.begin(), taken.end(), p) != taken.end(); }))
                continue;
            taken.insert(taken.end(), pre.begin(), pre.end());
            cleared.push_back(t);
        }
        for (int p : taken) hold[static_cast<size_t>(p)] = 0;
        for (int t : cleared)
            for (int p : net.ts[static_cast<size_t>(t)].post) EnterPlace(p);
        // Convergences into a step, at once.
        for (bool again = true; again;) {
            again = false;
            for (size_t t = 0; t < net.ts.size(); ++t) {
                if (net.ts[t].transition >= 0 || !Enabled(static_cast<int>(t))) continue;
                for (int p : net.ts[t].pre) hold[static_cast<size_t>(p)] = 0;
                for (int p : net.ts[t].post) EnterPlace(p);
                again = true;
            }
        }
    }
};

// ---- the drawing -----------------------------------------------------------------------------------

struct Style {
    bool standing;  // elements standing on their neighbours (or joined by short lines)
    bool cut;       // every link line in two pieces
    bool barPast;   // bars drawn past their outermost lines
    const char* name;
};
const Style kStyles[] = {
    {true, false, false, "standing"},
    {false, false, false, "short lines"},
    {false, true, true, "lines in pieces, bars past"},
    {true, true, true, "standing, lines in pieces, bars past"},
};

constexpr int kColumn = 10;
constexpr int kBarTypes[] = {kBar, 10104, 10105};
bool IsBar(int type) { return std::find(std::begin(kBarTypes), std::end(kBarTypes), type) != std::end(kBarTypes); }

int Width(const Sequence& s, bool withChannel);
int Width(const El& e) {
    int w = 0;
    switch (e.kind) {
    case El::Choice:
    case El::Parallel:
        for (const Sequence& p : e.parts) w += Width(p, true);
        return w;
    default: return 1;
    }
}
bool HasJump(const Sequence& s) {
    for (const El& e : s)
        if (e.kind == El::Choice && std::any_of(e.jumpTo.begin(), e.jumpTo.end(), [](int t) { return t >= 0; })) return true;
    return false;
}
int Width(const Sequence& s, bool withChannel) {
    int w = 1;
    for (const El& e : s) w = std::max(w, Width(e));
    return w + (withChannel && HasJump(s) ? 1 : 0);
}

// The length of an element's body, from its top terminal to its bottom one (0: none).
int Height(int type) { return type == kInitial || type == kStep ? 12 : type == kMacro ? 18 : type == kTransition ? 6 : 0; }

// Lays a chart out on the sheet: every element at a column (multiples of kColumn) and a row
// (multiples of 6); jumps run round their sequence's left side at rows and columns between
// those, so that they cross other lines without touching them.
class Drawer {
public:
    Drawer(FamilyHarness& h, const Style& style, std::mt19937& rng) : h_(h), q_{h}, style_(style), rng_(rng) {}

    void Draw(const Chart& c) {
        chart_ = &c;
        const int x0 = 20 + kColumn;  // room for the main sequence's jump channel
        Store(stepSlot, 0, q_.Step(x0, 10, "0", true));
        stepAt_[0] = {x0, 10};
        auto [x, y] = Sequence_(c.main, x0, 22, x0 - kColumn / 2);
        // The return line to step 0, round the right side.
        const int side = 20 + kColumn * (Width(c.main, true) + 1) + 5;
        Line(x, y, x, y + 6);
        Line(x, y + 6, side, y + 6);
        Line(side, 4, side, y + 6);
        Line(x0, 4, side, 4);
        Line(x0, 4, x0, 10);
        for (const auto& j : jumps_) DrawJump(j);
        // The macro steps' expansions, far to the right.
        for (int m = 0; m < c.macros; ++m) DrawExpansion(m);
        // The buttons.
        for (int t = 0; t < c.transitions; ++t) {
            const int b = h_.Place(kButton, 900, 20 + 30 * t);
            h_.view.m_strName[b] = "-B" + std::to_string(t);
        }
        if (style_.cut) Cut();
    }

    std::vector<int> transitionSlot, stepSlot, macroSlot;
    std::vector<std::vector<int>> expansionSlots;

private:
    struct Jump {
        int transitionX, transitionBottom;  // the jumping alternative's last transition
        int channel;                        // the sequence's channel column
        int step;                           // target step number
        bool links;
    };
    struct P {
        int x, y;
    };

    int Line(int x1, int y1, int x2, int y2) {
        if (x1 == x2 && y1 == y2) return -1;
        if (x1 > x2 || (x1 == x2 && y1 > y2)) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        return dry_ ? -1 : q_.Link(x1, y1, x2, y2);
    }
    int Transition(int x, int y, int id) {
        if (dry_) return -1;
        const int t = q_.Transition(x, y, ("-B" + std::to_string(id)).c_str());
        Store(transitionSlot, id, t);
        return t;
    }
    static void Store(std::vector<int>& list, int id, int slot) {
        if (list.size() <= static_cast<size_t>(id)) list.resize(static_cast<size_t>(id) + 1, -1);
        list[static_cast<size_t>(id)] = slot;
    }
    // The entry of the next element after an exit at (x, y): the same point, or a short line
    // further down.
    P Join(P at, bool forceLine = false) {
        if (style_.standing && !forceLine) return at;
        Line(at.x, at.y, at.x, at.y + 6);
        return {at.x, at.y + 6};
    }

    // Draws sequence s with its main column at x from (x, y); answers its exit. Jumps of the
    // sequence run down its channel column; a last choice's convergence line lies at `lastRow`
    // when that is given.
    std::pair<int, int> Sequence_(const Sequence& s, int x, int y, int channel, int lastRow = -1) {
        P at{x, y};
        for (size_t k = 0; k < s.size(); ++k) {
            const El& e = s[k];
            if (k > 0) {
                // A horizontal line never lies on another's row.
                const bool wide = s[k - 1].kind == El::Choice || s[k - 1].kind == El::Parallel;
                at = Join(at, wide && (e.kind == El::Choice || e.kind == El::Parallel));
            }
            if (e.kind == El::Choice && k + 1 == s.size() && lastRow >= 0)
                at = Choice(e, at, channel, lastRow);
            else
                at = Element(e, at, channel, k + 1 == s.size());
        }
        return {at.x, at.y};
    }

    P Element(const El& e, P at, int channel, bool endsSequence) {
        switch (e.kind) {
        case El::Step: {
            if (!dry_) {
                const int s = q_.Step(at.x, at.y, ("s" + std::to_string(e.id)).c_str());
                Store(stepSlot, e.id, s);
            }
            stepAt_[e.id] = {at.x, at.y};
            return {at.x, at.y + 12};
        }
        case El::Macro: {
            if (!dry_) Store(macroSlot, e.id, q_.Jump(kMacro, at.x, at.y, ("M" + std::to_string(e.id)).c_str()));
            macroExpansion_[e.id] = e.expansion;
            return {at.x, at.y + 18};
        }
        case El::Trans: Transition(at.x, at.y, e.id); return {at.x, at.y + 6};
        case El::Choice: return Choice(e, at, channel, -1);
        case El::Parallel: return Parallel(e, at, endsSequence);
        }
        return at;
    }

    // The alternatives side by side from column at.x under the divergence line through `at`;
    // the convergence line at row `row` (or under the lowest alternative).
    P Choice(const El& e, P at, int channel, int row) {
        std::vector<int> xs;
        int x = at.x;
        for (const Sequence& a : e.parts) {
            const int w = Width(a, true);
            xs.push_back(x + (HasJump(a) ? kColumn : 0));
            x += w * kColumn;
        }
        Line(at.x, at.y, xs.back(), at.y);
        std::vector<P> exits;
        int lowest = at.y;
        for (size_t a = 0; a < e.parts.size(); ++a) {
            const P start = Join({xs[a], at.y}, !style_.standing || e.parts[a].front().kind == El::Choice);
            const auto [ex, ey] = Sequence_(e.parts[a], start.x, start.y, xs[a] - kColumn / 2);
            exits.push_back({ex, ey});
            lowest = std::max(lowest, ey);
        }
        const int conv = row >= 0 ? row : lowest + 6;
        int right = at.x;
        for (size_t a = 0; a < e.parts.size(); ++a) {
            if (e.jumpTo[a] >= 0) {
                jumps_.push_back({exits[a].x, exits[a].y, channel, e.jumpTo[a], !dry_ && Coin()});
                continue;
            }
            Line(exits[a].x, exits[a].y, exits[a].x, conv);
            right = std::max(right, exits[a].x);
        }
        Line(at.x, conv, right, conv);
        lastChoiceRight_ = right;
        return {at.x, conv};
    }

    // The branches side by side from column at.x between a divergence bar at the entry's row
    // (or under a short line) and a convergence bar under the lowest branch; the exit is at
    // column at.x on that bar. Standing, a first branch ending in a choice as low as any other
    // has that choice's convergence line run straight onto the bar, which begins where the
    // line ends, when nothing follows the parallel in its sequence: the exit is then at the
    // second branch's column, further right than the sequence's width allows for what follows.
    P Parallel(const El& e, P at, bool endsSequence) {
        const P bar = style_.standing ? at : Join(at, true);
        std::vector<int> xs;
        int x = at.x;
        for (const Sequence& b : e.parts) {
            xs.push_back(x + (HasJump(b) ? kColumn : 0));
            x += Width(b, true) * kColumn;
        }
        const int past = style_.barPast ? 4 : 0;
        Bar(std::min(bar.x, xs.front()) - past, bar.y, xs.back() + past);
        auto branches = [&](int lastRow, std::vector<P>& exits, int& choiceRight) {
            for (size_t b = 0; b < e.parts.size(); ++b) {
                const Sequence& br = e.parts[b];
                // A branch beginning with a choice or a parallel hangs from the bar by a line.
                P start = Join({xs[b], bar.y}, !style_.standing || br.front().kind == El::Choice || br.front().kind == El::Parallel);
                const auto [ex, ey] = Sequence_(br, start.x, start.y, xs[b] - kColumn / 2, b == 0 ? lastRow : -1);
                exits[b] = {ex, ey};
                if (b == 0) choiceRight = lastChoiceRight_;
            }
        };
        std::vector<P> exits(e.parts.size());
        int choiceRight = 0;
        const bool wasDry = dry_;
        const size_t jumpsBefore = jumps_.size();
        dry_ = true;
        branches(-1, exits, choiceRight);
        dry_ = wasDry;
        jumps_.resize(jumpsBefore);
        int row = bar.y;
        for (const P& p : exits) row = std::max(row, p.y);
        bool onto = false;
        if (style_.standing) {
            for (size_t b = 0; b < e.parts.size(); ++b) {
                const El& last = e.parts[b].back();
                if (exits[b].y != row) continue;
                if (b == 0 && last.kind == El::Choice && endsSequence) onto = true;
                else if (last.kind == El::Choice || last.kind == El::Parallel) onto = false, row += 6, b = e.parts.size();
            }
            if (row != std::max_element(exits.begin(), exits.end(), [](P a, P b) { return a.y < b.y; })->y) onto = false;
        } else {
            row += 6;
        }
        branches(onto ? row : -1, exits, choiceRight);
        int left = std::min(bar.x, xs.front()) - past;
        P exit{at.x, row};
        if (onto) {
            left = choiceRight;
            exit.x = xs[1];
        }
        for (size_t b = 0; b < e.parts.size(); ++b)
            if (!(onto && b == 0)) Line(exits[b].x, exits[b].y, exits[b].x, row);
        Bar(left, row, xs.back() + past);
        return exit;
    }

    // A bar of any of the three types (the plain bar, the divergence and convergence tools'
    // double bars), picked by where it lies so that the choice draws nothing from the seed.
    void Bar(int x1, int y, int x2) {
        if (!dry_) h_.Wire(x1, y, x2, y, kBarTypes[static_cast<size_t>(x1 + y) % std::size(kBarTypes)]);
    }
    bool Coin() { return rng_() % 3 == 0; }

    // A jump leaves its transition by a short line down, runs to the sequence's channel and
    // along it, and comes in to the target step: onto the line already above the step, over
    // a transition the step stands on along the step's own row, or else by a short line down
    // onto its top. A jump to the row it leaves at runs straight across.
    void DrawJump(const Jump& j) {
        const auto [sx, sy] = stepAt_.at(j.step);
        if (j.links) {
            const std::string name = "J" + std::to_string(links_++);
            q_.Jump(kOutputLink, j.transitionX, j.transitionBottom, name.c_str());
            q_.Jump(kInputLink, sx, sy, name.c_str());
            return;
        }
        const int from = j.transitionBottom + 3;
        const Above above = WhatIsAbove(sx, sy);
        const int to = above == Above::Element ? sy : sy - 3;
        Line(j.transitionX, j.transitionBottom, j.transitionX, from);
        if (from == to) {
            Line(sx, from, j.transitionX, from);
        } else {
            Line(j.channel, from, j.transitionX, from);
            Line(j.channel, std::min(from, to), j.channel, std::max(from, to));
            Line(j.channel, to, sx, to);
        }
        if (above == Above::Nothing) Line(sx, to, sx, sy);
    }
    // What lies in the column right above the top of the step at (x, y): a line, an element
    // it stands on, or nothing (it stands on a horizontal line, a bar or nothing).
    enum class Above { Nothing, Line, Element };
    Above WhatIsAbove(int x, int y) const {
        const CZentorvikView& v = h_.view;
        for (int i = 0; i < v.m_nCount; ++i) {
            const int t = v.m_nType[i];
            if (t == kLink && v.m_nX[i] == x && v.m_nX2[i] == x && std::min(v.m_nY[i], v.m_nY2[i]) < y &&
                std::max(v.m_nY[i], v.m_nY2[i]) == y)
                return Above::Line;
            if (v.m_nX[i] == x && v.m_nY[i] < y && v.m_nY[i] + Height(t) == y) return Above::Element;
        }
        return Above::Nothing;
    }

    void DrawExpansion(int m) {
        const int x = 600 + 20 * m;
        const std::string name = "M" + std::to_string(m);
        std::vector<int> steps;
        int y = 10;
        const int n = macroExpansion_.at(m);
        for (int k = 0; k < n; ++k) {
            steps.push_back(q_.Step(x, y, name.c_str()));
            y += 12;
            if (k + 1 == n) break;
            P at = Join({x, y});
            const int id = expansionTransition_++;
            const int t = q_.Transition(at.x, at.y, ("-X" + std::to_string(id)).c_str());
            expansionTransitionSlots.push_back(t);
            at = Join({at.x, at.y + 6});
            y = at.y;
        }
        if (expansionSlots.size() <= static_cast<size_t>(m)) expansionSlots.resize(static_cast<size_t>(m) + 1);
        expansionSlots[static_cast<size_t>(m)] = steps;
        for (int k = 0; k + 1 < n; ++k) {
            const int b = h_.Place(kButton, 1100, 20 + 30 * (expansionTransition_ - n + 1 + k));
            h_.view.m_strName[b] = "-X" + std::to_string(expansionTransition_ - n + 1 + k);
        }
    }

    // Every link line in two pieces, 2 units from its first end.
    void Cut() {
        CZentorvikView& v = h_.view;
        const int n = v.m_nCount;
        for (int i = 0; i < n; ++i) {
            if (v.m_nType[i] != kLink) continue;
            const int len = std::abs(v.m_nX2[i] - v.m_nX[i]) + std::abs(v.m_nY2[i] - v.m_nY[i]);
            if (len <= 2) continue;
            const int mx = v.m_nX[i] + (v.m_nX2[i] > v.m_nX[i] ? 2 : 0), my = v.m_nY[i] + (v.m_nY2[i] > v.m_nY[i] ? 2 : 0);
            h_.Wire(mx, my, v.m_nX2[i], v.m_nY2[i], kLink);
            v.m_nX2[i] = mx;
            v.m_nY2[i] = my;
        }
    }

public:
    std::vector<int> expansionTransitionSlots;

private:
    FamilyHarness& h_;
    Seq q_;
    Style style_;
    std::mt19937& rng_;
    const Chart* chart_ = nullptr;
    bool dry_ = false;
    int lastChoiceRight_ = 0, links_ = 0, expansionTransition_ = 0;
    std::vector<Jump> jumps_;
    std::map<int, std::pair<int, int>> stepAt_;
    std::map<int, int> macroExpansion_;
};

// ---- the runs -----------------------------------------------------------------------------------------

constexpr int kSeeds = 300;
constexpr int kTicks = 36;

// The marking seen on the sheet and the one the net gives, place by place: "step 3 1" for an
// active step, and each macro step's state and every transition's (1 while it is enabled).
struct Seen {
    std::vector<std::string> names;
    std::vector<int> sheet, net;
};



// Where two pieces of the drawing lie on one another: lines, bars and the elements' bodies
// (from the top terminal to the bottom one) that share a stretch of a row or a column. A
// drawing without any is well formed; empty then.
std::string Where(const CZentorvikView& v, int i) {
    const int t = v.m_nType[i];
    std::string out = t == kLink ? "line" : IsBar(t) ? "bar" : t == kTransition ? "transition " + v.m_strContent[i] : "step " + v.m_strName[i];
    out += " at " + std::to_string(v.m_nX[i]) + "," + std::to_string(v.m_nY[i]);
    if (t == kLink || IsBar(t)) out += " to " + std::to_string(v.m_nX2[i]) + "," + std::to_string(v.m_nY2[i]);
    return out;
}
std::string Overlaps(const FamilyHarness& h) {
    const CZentorvikView& v = h.view;
    struct Stretch {
        int slot;
        bool vertical;
        int at, lo, hi;
    };
    std::vector<Stretch> all;
    for (int i = 0; i < v.m_nCount; ++i) {
        const int t = v.m_nType[i];
        const int height = Height(t);
        if (height > 0) all.push_back({i, true, v.m_nX[i], v.m_nY[i], v.m_nY[i] + height});
        if (t != kLink && !IsBar(t)) continue;
        if (v.m_nX[i] == v.m_nX2[i])
            all.push_back({i, true, v.m_nX[i], std::min(v.m_nY[i], v.m_nY2[i]), std::max(v.m_nY[i], v.m_nY2[i])});
        else
            all.push_back({i, false, v.m_nY[i], std::min(v.m_nX[i], v.m_nX2[i]), std::max(v.m_nX[i], v.m_nX2[i])});
    }
    std::sort(all.begin(), all.end(), [](const Stretch& a, const Stretch& b) {
        return std::tie(a.vertical, a.at, a.lo) < std::tie(b.vertical, b.at, b.lo);
    });
    for (size_t a = 0; a < all.size(); ++a)
        for (size_t b = a + 1; b < all.size() && all[b].vertical == all[a].vertical && all[b].at == all[a].at; ++b)
            if (all[b].lo < all[a].hi)
                return Where(v, all[a].slot) + " and " + Where(v, all[b].slot) + " lie on one another";
    return {};
}

// Drives one drawing; answers where it first differs from the net (empty when it never does).
std::string RunDrawing(unsigned seed, const Chart& chart, const Net& net, const Style& style, int orderKind) {
    std::mt19937 rng(seed * 31u + static_cast<unsigned>(orderKind) * 7u + static_cast<unsigned>(style.standing) * 3u +
                     static_cast<unsigned>(style.cut));
    FamilyHarness h;
    Drawer d(h, style, rng);
    d.Draw(chart);
    const int count = h.view.m_nCount;
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    if (orderKind == 1) order = slotorder::Reversed(count);
    if (orderKind == 2) std::shuffle(order.begin(), order.end(), rng);
    slotorder::Permute(h.view, order);
    auto slot = [&order](int built) { return built < 0 ? -1 : slotorder::NewPlace(order, built); };

    // The slot of every net transition that has one, and the net transitions in slot order.
    std::vector<int> tSlot(net.ts.size(), -1), bySlot;
    for (size_t t = 0; t < net.ts.size(); ++t) {
        const int id = net.ts[t].transition;
        if (id < 0) continue;
        tSlot[t] = slot(id < chart.transitions ? d.transitionSlot.at(static_cast<size_t>(id))
                                               : d.expansionTransitionSlots.at(static_cast<size_t>(id - chart.transitions)));
        bySlot.push_back(static_cast<int>(t));
    }
    std::sort(bySlot.begin(), bySlot.end(), [&](int a, int b) { return tSlot[static_cast<size_t>(a)] < tSlot[static_cast<size_t>(b)]; });
    auto button = [&](size_t t) {
        const int id = net.ts[t].transition;
        return id < chart.transitions ? "-B" + std::to_string(id) : "-X" + std::to_string(id - chart.transitions);
    };

    Reference ref{net, std::vector<int>(net.kind.size(), 0)};
    ref.hold[static_cast<size_t>(net.stepPlace[0])] = 1;
    auto compare = [&](int tick) -> std::string {
        std::ostringstream diff;
        const CZentorvikView& v = h.view;
        for (int s = 0; s < chart.steps; ++s) {
            const int got = v.m_nState[slot(d.stepSlot.at(static_cast<size_t>(s)))];
            const int want = ref.hold[static_cast<size_t>(net.stepPlace[static_cast<size_t>(s)])];
            if (got != want) diff << " step " << s << " is " << got << " (net " << want << ")";
        }
        for (int m = 0; m < chart.macros; ++m) {
            const int got = v.m_nState[slot(d.macroSlot.at(static_cast<size_t>(m)))];
            const int want = ref.hold[static_cast<size_t>(net.macroPlace[static_cast<size_t>(m)])];
            if (got != want) diff << " macro step M" << m << " is " << got << " (net " << want << ")";
            const std::vector<int>& steps = net.expansion[static_cast<size_t>(m)];
            for (size_t k = 0; k < steps.size(); ++k) {
                const int g = v.m_nState[slot(d.expansionSlots.at(static_cast<size_t>(m)).at(k))];
                if (g != ref.hold[static_cast<size_t>(steps[k])])
                    diff << " expansion step " << k << " of M" << m << " is " << g << " (net " << ref.hold[static_cast<size_t>(steps[k])] << ")";
            }
        }
        for (size_t t = 0; t < net.ts.size(); ++t) {
            if (tSlot[t] < 0) continue;
            const int got = v.m_nState[tSlot[t]], want = ref.Enabled(static_cast<int>(t)) ? 1 : 0;
            if (got != want) diff << " transition " << button(t) << " is " << (got ? "enabled" : "not enabled") << " (net " << want << ")";
        }
        if (diff.str().empty()) return std::string();
        std::ostringstream out;
        out << "seed " << seed << ", " << style.name << ", order " << orderKind << ", tick " << tick << ":" << diff.str()
            << "\nchart: S0 " << Describe(chart.main);
        return out.str();
    };

    h.Simulate();
    NullDC dc;
    h.Tick();
    if (std::string o = Overlaps(h); !o.empty())
        return "seed " + std::to_string(seed) + ", " + style.name + ": the drawing is not well formed: " + o + "\nchart: S0 " + Describe(chart.main);
    if (std::string d0 = compare(0); !d0.empty()) return d0;
    // The user's one pointer: before a tick it lets go of the button it holds, or keeps holding
    // it; with none held it clicks some buttons (a click counts for the next tick) and may press
    // one more and hold it. A button comes up with the pointer wherever that is.
    int held = -1;
    std::vector<bool> down(net.ts.size(), false);
    for (int tick = 1; tick <= kTicks; ++tick) {
        std::fill(down.begin(), down.end(), false);
        if (held >= 0 && rng() % 100 < 40) {
            Pointer(h, button(static_cast<size_t>(held)), false);
            held = -1;
        }
        if (held < 0) {
            for (int t : bySlot) {
                if (rng() % 100 >= 30) continue;
                const auto k = static_cast<size_t>(t);
                Pointer(h, button(k), true);
                down[k] = true;
                if (rng() % 4 == 0) {
                    held = t;
                    break;
                }
                Pointer(h, button(k), false);
            }
        }
        if (held >= 0) down[static_cast<size_t>(held)] = true;
        h.view.OnTimer(1);
        h.Paint(dc);
        ref.Tick(bySlot, down);
        if (std::string d = compare(tick); !d.empty()) return d;
    }
    return {};
}

TEST(GrafcetGenerated, ChartsFollowTheirNetsHoweverDrawn) {
    const char* only = std::getenv("ZV_GEN_SEED");
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        if (!seedshare::Runs(seed, only)) continue;
        const Chart chart = Generator(seed).Make();
        const Net net = NetBuilder(chart).Build();
        std::string first;
        for (size_t s = 0; s < std::size(kStyles) && first.empty(); ++s)
            for (int orderKind : {static_cast<int>((seed + s) % 3), 2}) {
                first = RunDrawing(seed, chart, net, kStyles[s], orderKind);
                if (!first.empty()) break;
            }
        EXPECT_TRUE(first.empty()) << first;
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_grafcet_generated_test
