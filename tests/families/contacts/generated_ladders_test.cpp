// Relay ladders generated from seeds, each drawn as built (top-down, rung by rung), in the
// reverse slot order, and with its wires cut into pieces and its slots shuffled, driven with
// clicks, presses held over several ticks and latching switches through the pointer, and
// compared tick by tick with their boolean model (ladder_model.h): every coil, contact, lamp,
// button and switch. A button drawn as several elements is one button: it goes down on any of
// them and comes up over any of them. Each drawing runs in a window as the program runs it, and
// one drawing of each seed (by turns) with paints that move nothing: now and then the window is
// repainted, uncovered or zoomed between the clicks and the tick, the clicks are given while the
// view is paused (with a paused paint), or the tick is a Step.
//
// A ladder has 2-6 relays, each coil on a rung of normally open and normally closed contacts of
// the relays (its own as a self-hold, the others' as interlocks and sequences), push buttons
// and latching switches, in series and in parallel nested three deep; lamps on rungs of their
// own or beside a coil; now and then an on-delay timer relay with its instant and timed
// contacts. In about half the ladders one relay hangs behind a chain of 7 to 15 elements in
// series (closed contacts of a relay without a coil, stop buttons, switches). A ladder whose
// model races (a single input change leaves it more than one stable state, or none) is left
// out. A failing seed prints the ladder and the first tick that differs; ZV_LADDER_SEED=n runs
// seed n alone.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../../engine/pause_step_rig.h"
#include "../../seed_share.h"
#include "../common/slot_order.h"
#include "../common/wire_segments.h"
#include "ladder_drawing.h"

namespace zvt_families_contacts_generated_ladders_test {
namespace {

namespace {

using namespace laddertest;

// ---- the ladders --------------------------------------------------------------------------------

constexpr size_t kMaxInputs = 7;

Net Element(Leaf f) { return Net{Net::Element, f, {}}; }

// `n` with a part of its own kind taken into it and a single part standing for its group.
Net Normalised(Net n) {
    if (n.kind == Net::Element) return n;
    std::vector<Net> parts;
    for (Net& p : n.parts) {
        Net q = Normalised(std::move(p));
        if (q.kind == n.kind)
            parts.insert(parts.end(), q.parts.begin(), q.parts.end());
        else
            parts.push_back(std::move(q));
    }
    if (parts.size() == 1) return parts[0];
    n.parts = std::move(parts);
    return n;
}

class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    Ladder Make() {
        Ladder l;
        l_ = &l;
        l.relays = 2 + Pick(5);
        l.timer = Chance(45);
        l.preset = 2 + Pick(3);
        const int chain = Chance(55) ? Pick(l.relays) : -1;
        for (int i = 0; i < l.relays; ++i) {
            Rung r{i == chain ? ChainNet(i) : RelayNet(i), {{Load::Coil, i}}};
            if (Chance(15)) r.loads.push_back({Load::Lamp, l.lamps++});
            l.rungs.push_back(std::move(r));
        }
        if (l.timer) l.rungs.push_back({Normalised(Expr(1)), {{Load::Timer, 0}}});
        for (int k = 1 + Pick(2); k > 0; --k) {
            Net n = Chance(50) ? Element(AnyLeaf()) : Normalised(Expr(1));
            l.rungs.push_back({std::move(n), {{Load::Lamp, l.lamps++}}});
        }
        std::shuffle(l.rungs.begin(), l.rungs.end(), rng_);
        return l;
    }

private:
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    // A button or switch: a new input while there are fewer than kMaxInputs, else one there is.
    Leaf InputLeaf(bool latching, bool nc) {
        std::vector<int> same;
        for (size_t k = 0; k < l_->inputs.size(); ++k)
            if (l_->inputs[k].latching == latching) same.push_back(static_cast<int>(k));
        if (l_->inputs.size() >= kMaxInputs && same.empty()) return InputLeaf(!latching, nc);
        if (l_->inputs.size() < kMaxInputs && (same.empty() || Chance(60))) {
            l_->inputs.push_back({InputName(static_cast<int>(l_->inputs.size())), latching});
            return {Leaf::Input, static_cast<int>(l_->inputs.size()) - 1, nc};
        }
        return {Leaf::Input, same[static_cast<size_t>(Pick(static_cast<int>(same.size())))], nc};
    }
    Leaf RelayLeaf(bool nc, int other = -1) {
        int i = Pick(l_->relays);
        if (other >= 0 && i == other) i = (i + 1) % l_->relays;
        return {Leaf::Relay, i, nc};
    }
    Leaf AnyLeaf() {
        const int r = Pick(100);
        if (r < 30) return InputLeaf(false, false);
        if (r < 38) return InputLeaf(false, true);
        if (r < 46) return InputLeaf(true, Chance(30));
        if (r < 86 || !l_->timer) return RelayLeaf(Chance(35));
        return {Chance(70) ? Leaf::TimerOut : Leaf::TimerCoil, 0, Chance(40)};
    }

    Net Expr(int depth) {
        const int r = Pick(100);
        if (depth < 3 && r < 50) {
            Net n{r < 25 ? Net::Series : Net::Parallel, {}, {}};
            for (int k = 2 + Pick(2); k > 0; --k) n.parts.push_back(Expr(depth + 1));
            return n;
        }
        return Element(AnyLeaf());
    }

    // A relay's rung: a stop button, an interlock, the start (held by the relay's own contact)
    // and a condition, in some order.
    Net RelayNet(int i) {
        std::vector<Net> series;
        if (Chance(45)) series.push_back(Element(InputLeaf(false, true)));
        if (Chance(30)) series.push_back(Element(RelayLeaf(true, i)));
        Net start = Expr(1);
        if (Chance(60)) start = Net{Net::Parallel, {}, {start, Element({Leaf::Relay, i, false})}};
        series.push_back(std::move(start));
        if (Chance(20)) series.push_back(Element(AnyLeaf()));
        std::shuffle(series.begin(), series.end(), rng_);
        return Normalised(Net{Net::Series, {}, std::move(series)});
    }

    // A safety chain: 7 to 15 elements in series, most of them closed at rest, and now and then
    // a start held by the relay's own contact.
    Net ChainNet(int i) {
        std::vector<Net> series;
        for (int k = 7 + Pick(9); k > 0; --k) {
            const int r = Pick(100);
            if (r < 40) series.push_back(Element({Leaf::Dead, 0, true}));
            else if (r < 62) series.push_back(Element(InputLeaf(false, true)));
            else if (r < 72) series.push_back(Element(InputLeaf(true, true)));
            else if (r < 80) series.push_back(Element(InputLeaf(true, false)));
            else series.push_back(Element(RelayLeaf(r < 90, i)));
        }
        if (Chance(50)) {
            Net start{Net::Parallel, {}, {Element(InputLeaf(false, false)), Element({Leaf::Relay, i, false})}};
            series.insert(series.begin() + Pick(static_cast<int>(series.size()) + 1), std::move(start));
        }
        return Normalised(Net{Net::Series, {}, std::move(series)});
    }

    std::mt19937 rng_;
    Ladder* l_ = nullptr;
};

// ---- the drive ------------------------------------------------------------------------------------

constexpr int kSeeds = 250;
constexpr int kTicks = 40;

// The pointer before a tick: down (or up) over an input's device, over its symbol number
// `symbol` (modulo the number drawn).
struct Op {
    int input;
    bool down;
    unsigned symbol = 0;
};

// How the window goes around a tick's clicks: paints that move nothing after them (a repaint,
// an erase, a zoom in and out; bits 1, 2, 4), one after the first click, the clicks given while
// the view is paused, and the tick a Step.
struct Around {
    unsigned paints = 0;
    bool betweenClicks = false;
    bool paused = false;
    bool step = false;
};

// What the user does before each tick and the model's state after it (after[0] the start).
struct Script {
    std::vector<std::vector<Op>> ops;
    std::vector<Around> around;
    std::vector<State> after;
};

// The clicks before a tick and how the window went around them; `drawn[i]` symbols of input i.
std::string Say(const Ladder& l, const std::vector<Op>& ops, const Around& a, const std::vector<std::vector<int>>& drawn) {
    std::string s = a.paused ? "paused, " : "";
    for (size_t k = 0; k < ops.size(); ++k) {
        const Op& o = ops[k];
        const size_t symbols = drawn[static_cast<size_t>(o.input)].size();
        s += std::string(k == 0 ? "" : ", ") + (o.down ? "down on " : "up on ") + l.inputs[static_cast<size_t>(o.input)].name;
        if (symbols > 1) s += " (symbol " + std::to_string(o.symbol % symbols + 1) + " of " + std::to_string(symbols) + ")";
        if (k == 0 && a.betweenClicks) s += ", an erase";
    }
    if (ops.empty()) s += "no click";
    if (a.paints & 1u) s += ", a repaint";
    if (a.paints & 2u) s += ", an erase";
    if (a.paints & 4u) s += ", a zoom";
    return s + (a.step ? ", a Step" : ", a tick");
}

// The user's one pointer: before a tick it lets go of the button it holds, or keeps holding
// it; with none held it may click a button or a switch, press a button and hold it, or click a
// second one too (when the model says the two changes at once leave it one stable state).
Script Drive(const Ladder& l, std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    Script run;
    // The run's start, which the window paints as Simulate asks, is a tick of its own with
    // nothing pressed.
    run.after.push_back(Tick(l, State(l), std::vector<int>(l.inputs.size(), 0)));
    std::vector<int> latched(l.inputs.size(), 0);
    int held = -1;
    for (int t = 1; t <= kTicks; ++t) {
        std::vector<Op> ops;
        std::vector<int> in = latched;
        if (held >= 0) {
            if (pick(100) < 40) {
                ops.push_back({held, false});
                held = -1;
            } else {
                in[static_cast<size_t>(held)] = 1;
            }
        } else if (pick(100) < 55) {
            for (int clicks = pick(100) < 20 ? 2 : 1, k = 0; k < clicks; ++k) {
                const int x = pick(static_cast<int>(l.inputs.size()));
                std::vector<int> tried = in;
                std::vector<Op> more;
                const bool hold = !l.inputs[static_cast<size_t>(x)].latching && k == 0 && pick(100) < 30;
                more.push_back({x, true});
                if (!hold) more.push_back({x, false});
                tried[static_cast<size_t>(x)] = l.inputs[static_cast<size_t>(x)].latching ? 1 - latched[static_cast<size_t>(x)] : 1;
                if (k > 0 && !SettlesOnce(l, WordOf(l, run.after.back()), tried)) break;
                in = tried;
                ops.insert(ops.end(), more.begin(), more.end());
                if (l.inputs[static_cast<size_t>(x)].latching) latched[static_cast<size_t>(x)] = in[static_cast<size_t>(x)];
                if (hold) {
                    held = x;
                    break;
                }
            }
        }
        for (Op& o : ops) o.symbol = static_cast<unsigned>(rng());
        Around a;
        if (pick(100) < 12) a.paints = 1u << pick(3);
        a.betweenClicks = ops.size() > 1 && pick(100) < 10;
        a.paused = pick(100) < 5;
        a.step = pick(100) < 10;
        run.ops.push_back(ops);
        run.around.push_back(a);
        run.after.push_back(Tick(l, run.after.back(), in));
    }
    return run;
}

// ---- the drawings -----------------------------------------------------------------------------------

enum class Layout { AsBuilt, Reversed, InPieces };

const char* LayoutName(Layout k) {
    return k == Layout::AsBuilt ? "as built" : k == Layout::Reversed ? "reversed" : "in pieces, shuffled";
}

// Drives one drawing; answers where it first differs from the model (empty when it never does).
// `still`: the window goes around the clicks as the script says (else each tick is a timer
// tick after the clicks alone).
std::string RunDrawing(unsigned seed, const Ladder& l, const Script& run, Layout layout, bool still) {
    pausestep::Sheet sheet(false);
    FamilyHarness& h = sheet.h;
    CZentorvikView& v = h.view;
    const Drawing d = LadderDrawer(h, l).Draw();
    const std::string header = "seed " + std::to_string(seed) + ", " + LayoutName(layout);
    if (const std::string o = ClicksOverlap(h.view); !o.empty())
        return header + ": not well drawn: " + o + "\nladder:\n" + Describe(l);
    const int built = h.view.ScanCount();
    std::vector<int> order(static_cast<size_t>(built));
    std::iota(order.begin(), order.end(), 0);
    int pieces = 1;
    if (layout == Layout::Reversed) order = slotorder::Reversed(built);
    if (layout == Layout::InPieces) {
        pieces = 2 + static_cast<int>(seed % 3);
        wiresegments::CutWires(h.view, wiresegments::PlanCuts(h.view.BuildSchematicText(), pieces));
        msgbox::SetBackend(&h.boxes);
        order = slotorder::ShuffledKeepingContinuations(h.view, seed * 2654435761u);
    }
    slotorder::Permute(h.view, order);
    std::vector<int> at(order.size());
    for (size_t k = 0; k < order.size(); ++k) at[static_cast<size_t>(order[k])] = static_cast<int>(k);
    auto slot = [&](int asBuilt) { return at[static_cast<size_t>(asBuilt)]; };

    sheet.Simulate();
    bool stepping = false;
    auto stillPaints = [&](unsigned paints) {
        if (paints & 1u) sheet.Repaint(false);
        if (paints & 2u) sheet.Repaint(true);
        if (paints & 4u) {
            sheet.Zoom(true);
            sheet.Zoom(false);
        }
    };
    for (int t = 1; t <= kTicks; ++t) {
        const Around a = still ? run.around[static_cast<size_t>(t - 1)] : Around{};
        if (a.paused) {
            v.OnModePause();
            stepping = false;
        }
        const std::vector<Op>& ops = run.ops[static_cast<size_t>(t - 1)];
        for (size_t k = 0; k < ops.size(); ++k) {
            // The button goes down on any element of its input and comes up over any.
            const Op& o = ops[k];
            const std::vector<int>& symbols = d.inputSymbols[static_cast<size_t>(o.input)];
            Pointer(h, slot(symbols[o.symbol % symbols.size()]), o.down);
            sheet.Flush();
            if (k == 0 && a.betweenClicks) sheet.Repaint(true);
        }
        stillPaints(a.paints);
        if (a.paused) {
            sheet.Repaint(true);  // the paused view uncovered
            v.OnModeSimulate();
            sheet.Flush();
        }
        if (a.step) {
            v.OnModeStep();
            sheet.Repaint(false);
            stepping = true;
        } else {
            if (stepping) {
                v.OnModePause();
                v.OnModeSimulate();
                stepping = false;
            }
            sheet.Tick();
        }
        std::ostringstream diff;
        if (h.view.m_bSimulating != 1) diff << " the simulation stopped (" << (h.Messages().empty() ? "" : h.Messages()[0]) << ")";
        const State& before = run.after[static_cast<size_t>(t - 1)];
        const State& after = run.after[static_cast<size_t>(t)];
        for (int s = 0; s < built && h.view.m_bSimulating == 1; ++s) {
            const Probe& p = d.probes[static_cast<size_t>(s)];
            const int want = Expected(p, before, after);
            const int got = h.view.m_nState[slot(s)];
            if (want >= 0 && got != want) diff << " " << ProbeName(l, p) << " (slot " << slot(s) << ") is " << got << ", model " << want << ";";
        }
        if (diff.str().empty()) continue;
        std::ostringstream out;
        out << header << (pieces > 1 ? " (" + std::to_string(pieces) + " pieces)" : "") << ", tick " << t << " after "
            << Say(l, run.ops[static_cast<size_t>(t - 1)], still ? run.around[static_cast<size_t>(t - 1)] : Around{}, d.inputSymbols) << ":" << diff.str() << "\nladder ('/' normally closed, '*' push button, '^' latching switch, '~' timed contact):\n"
            << Describe(l);
        return out.str();
    }
    return {};
}

TEST(GeneratedLadders, EveryDrawingFollowsTheModelTickByTick) {
    const char* only = std::getenv("ZV_LADDER_SEED");
    int tried = 0, kept = 0;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        if (!seedshare::Runs(seed, only)) continue;
        ++tried;
        const Ladder l = Generator(seed).Make();
        if (Races(l)) continue;
        ++kept;
        std::mt19937 rng(seed);
        const Script run = Drive(l, rng);
        for (Layout layout : {Layout::AsBuilt, Layout::Reversed, Layout::InPieces}) {
            // The paints, Pause and Steps go with one drawing of each seed, by turns.
            const bool still = static_cast<unsigned>(layout) == seed % 3;
            const std::string first = RunDrawing(seed, l, run, layout, still);
            EXPECT_TRUE(first.empty()) << first;
        }
    }
    // Races leave out some ladders, not most.
    if (!only) {
        EXPECT_GT(kept, tried / 2);
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_contacts_generated_ladders_test
