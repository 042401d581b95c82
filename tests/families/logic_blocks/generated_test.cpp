// Logic networks generated from seeds, each drawn as built, in reversed slot order and with its
// wires cut into pieces and its slots shuffled, driven through the view's pointer calls (a test
// input pressed on its body and let go over it, held for one tick or longer) and compared tick
// by tick with a model of the project's timing: every gate, memory and indicator.
//
// A network: 2-5 test inputs, 3-12 gates of the eighteen kinds (inputs on earlier signals, with
// fan-out, now and then an input left open; at most six gates deep; from seed 301 on a deep
// network: 12-30 gates, mostly each on the one before, up to 30 deep; the networks with
// contacts between their stages also take seeds 351 to 1350, at most six gates deep), about half
// of them with an RS bistable or a binary divider whose Q feeds later gates, some with rising or
// falling edges (named like a test input, fed from a '+' supply) feeding later gates, and 1-4
// indicators. Every net has one driver.
//
// The model, pass by pass: each tick the letters start at '0', then eight sweeps. A block that
// reads "as the sweep began" reads the nets as the sweep before left them (sweep 0: as sweep 7
// of the last tick began; in the run's first paint, every net '0'). A gate samples its pins at
// its kind's passes (the table below), in the run's first paint in every pass, evaluates in
// every pass and drives its net once its output was sampled; in the run's first sweep it
// evaluates and drives nothing, and before each of the first paint's other sweeps the gates
// settle on the nets as they stand (each gate evaluated on them, drivers first, and its net
// set to its value) before the sweep's look is taken. A test input drives '+' while
// pressed. The bistable steps at pass 7 (reset wins) and drives Q in every pass. The divider
// steps at pass 3 (in the run's first paint at pass 7) and drives Q in every pass once it has
// stepped. An edge drives '+' while it conducts: the rising edge from the press to its pass 7,
// the falling edge in the tick after the release. An indicator shows its net. A net keeps what
// its driver last wrote in the tick.
//
// An edge's output reaches the nets only in the sweep it conducts in, which depends on where its
// supply lies in slot order (sweep 0 or 1); so only gate inputs sampled at fixed passes (not the
// inverter's, nor the second input of the two-input NOR, both sampled in every pass) read it.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../seed_share.h"
#include "../common/family_harness.h"
#include "../common/slot_order.h"
#include "../common/wire_segments.h"

namespace zvt_families_logic_blocks_generated_test {
namespace {

namespace {

// ---- the gate kinds ---------------------------------------------------------------------------

enum class Rule { And, Or, Nand, Nor, Inv, Xor };
constexpr int kEvery = -1;

struct GateKind {
    int type;
    const char* name;
    int inputs;
    Rule rule;
    int pass;   // the pass its inputs are sampled at
    int pass2;  // input 2's pass
};

// Sampling passes: AND, NAND, NOR3-5 and XOR at pass 3, OR at pass 4, the two-input NOR's
// input 1 at pass 3 and input 2 in every pass, the inverter in every pass; the output pin at
// pass 3 (the inverter's in every pass).
const GateKind kGates[] = {
    {10000, "AND2", 2, Rule::And, 3, 3},   {10001, "AND3", 3, Rule::And, 3, 3},
    {10002, "AND4", 4, Rule::And, 3, 3},   {10003, "AND5", 5, Rule::And, 3, 3},
    {10010, "OR2", 2, Rule::Or, 4, 4},     {10011, "OR3", 3, Rule::Or, 4, 4},
    {10012, "OR4", 4, Rule::Or, 4, 4},     {10013, "OR5", 5, Rule::Or, 4, 4},
    {10020, "NAND2", 2, Rule::Nand, 3, 3}, {10021, "NAND3", 3, Rule::Nand, 3, 3},
    {10022, "NAND4", 4, Rule::Nand, 3, 3}, {10023, "NAND5", 5, Rule::Nand, 3, 3},
    {10030, "NOR2", 2, Rule::Nor, 3, kEvery}, {10031, "NOR3", 3, Rule::Nor, 3, 3},
    {10032, "NOR4", 4, Rule::Nor, 3, 3},   {10033, "NOR5", 5, Rule::Nor, 3, 3},
    {10040, "INV", 1, Rule::Inv, kEvery, kEvery}, {10041, "XOR", 2, Rule::Xor, 3, 3},
};
constexpr int kGateKinds = static_cast<int>(std::size(kGates));

bool Evaluate(Rule rule, const int* in, int n) {
    int ones = 0;
    for (int k = 0; k < n; ++k) ones += in[k];
    switch (rule) {
    case Rule::And: return ones == n;
    case Rule::Or: return ones > 0;
    case Rule::Nand: return ones != n;
    case Rule::Nor: return ones == 0;
    case Rule::Inv: return ones == 0;
    case Rule::Xor: return ones == 1;
    }
    return false;
}

// Whether input k (0 = the first) of a gate kind is sampled in every pass.
bool SampledEveryPass(const GateKind& g, int k) { return (k == 1 ? g.pass2 : g.pass) == kEvery; }

// ---- the network ------------------------------------------------------------------------------

enum class Kind { Test, Gate, Bistable, Divider, Rising, Falling, Indicator, Contact };

struct Block {
    explicit Block(Kind k) : kind(k) {}
    Kind kind;
    int gate = -1;        // the gate kind
    std::vector<int> in;  // per input pin: its net (-1: open); none for a contact joined directly
    int out = -1;         // the net it drives
    int test = -1;        // a test input's number, or the test input an edge or contact is named after
    int depth = 0;        // of its output: gates above it on the longest path from a source
    std::string name;
    // A logic contact: NO (10050) or NC (10051), its number, the contact whose output touches
    // its input (-1: its input is wired), and whether its own output touches another contact's
    // input instead of a wire.
    int contact = 0;
    int number = -1;
    int source = -1;
    bool directOut = false;
};

struct Network {
    std::vector<Block> blocks;  // in the order they were built, drivers before their readers
    std::vector<int> driver;    // per net: its block
    int tests = 0;
};

int Type(const Block& b) {
    switch (b.kind) {
    case Kind::Test: return 10070;
    case Kind::Gate: return kGates[b.gate].type;
    case Kind::Bistable: return 10064;
    case Kind::Divider: return 10065;
    case Kind::Rising: return 10052;
    case Kind::Falling: return 10053;
    case Kind::Indicator: return 10071;
    case Kind::Contact: return b.contact;
    }
    return 0;
}

// An edge is known by its test input's name and its kind, a contact by its number.
std::string Label(const Block& b) {
    if (b.kind == Kind::Contact) return "K" + std::to_string(b.number);
    return b.name + (b.kind == Kind::Rising ? " rise" : b.kind == Kind::Falling ? " fall" : "");
}

std::string Describe(const Network& n) {
    std::ostringstream out;
    auto net = [&](int x) {
        return x < 0 ? std::string("open") : Label(n.blocks[static_cast<size_t>(n.driver[static_cast<size_t>(x)])]);
    };
    for (const Block& b : n.blocks) {
        out << "\n  " << Label(b);
        switch (b.kind) {
        case Kind::Test: out << " test input"; break;
        case Kind::Gate: out << " " << kGates[b.gate].name; break;
        case Kind::Bistable: out << " RS bistable (S, R)"; break;
        case Kind::Divider: out << " binary divider (input, reset)"; break;
        case Kind::Rising: out << " (rising edge of '+')"; continue;
        case Kind::Falling: out << " (falling edge of '+')"; continue;
        case Kind::Indicator: out << " indicator"; break;
        case Kind::Contact:
            out << (b.contact == 10050 ? " NO contact" : " NC contact");
            if (b.test >= 0) out << " named " << b.name;
            if (b.source >= 0) out << " joined to " << Label(n.blocks[static_cast<size_t>(b.source)]);
            break;
        }
        if (!b.in.empty()) {
            out << " of";
            for (int x : b.in) out << " " << net(x);
        }
    }
    return out.str();
}

class Generator {
public:
    Generator(unsigned seed, bool deep) : rng_(seed), deep_(deep) {}

    Network Make() {
        n_.tests = 2 + Pick(4);
        for (int t = 0; t < n_.tests; ++t) {
            Block b(Kind::Test);
            b.test = t;
            b.name = "-I" + std::to_string(t + 1);
            Add(b);
        }
        const int gates = deep_ ? 12 + Pick(19) : 3 + Pick(10);
        // About half of the networks hold a memory or two, placed among the gates.
        std::vector<int> memoryAfter;  // the number of gates built before each memory
        if (Chance(50)) {
            const int memories = 1 + Pick(2);
            for (int m = 0; m < memories; ++m) memoryAfter.push_back(1 + Pick(gates - memories));
            std::sort(memoryAfter.begin(), memoryAfter.end());
        }
        if (Chance(40)) {
            const int edges = 1 + Pick(2);
            for (int e = 0; e < edges; ++e) {
                Block b(Chance(50) ? Kind::Rising : Kind::Falling);
                b.test = Pick(n_.tests);
                b.name = "-I" + std::to_string(b.test + 1);
                edgeNets_.push_back(Add(b));
            }
        }
        // Each memory's Q feeds the next gate that no other memory's feeds.
        size_t memory = 0;
        std::vector<int> unread;  // Qs waiting for a gate
        for (int g = 0; g < gates; ++g) {
            for (; memory < memoryAfter.size() && memoryAfter[memory] <= g; ++memory) unread.push_back(AddMemory());
            AddGate(g, unread.empty() ? -1 : unread.front());
            if (!unread.empty()) unread.erase(unread.begin());
        }
        const int indicators = 1 + Pick(4);
        for (int k = 0; k < indicators; ++k) {
            Block b(Kind::Indicator);
            b.name = "-Q" + std::to_string(k + 1);
            // Mostly a gate's or a memory's output.
            b.in = {Chance(80) && !readable_.empty() ? readable_[static_cast<size_t>(Pick(static_cast<int>(readable_.size())))]
                                                      : Pick(static_cast<int>(n_.driver.size()))};
            n_.blocks.push_back(b);
        }
        return n_;
    }

private:
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    // Adds a driving block and its net; answers the net.
    int Add(Block b) {
        b.out = static_cast<int>(n_.driver.size());
        n_.driver.push_back(static_cast<int>(n_.blocks.size()));
        n_.blocks.push_back(b);
        return b.out;
    }
    int DepthOf(int net) const { return n_.blocks[static_cast<size_t>(n_.driver[static_cast<size_t>(net)])].depth; }
    bool IsEdgeNet(int net) const { return std::find(edgeNets_.begin(), edgeNets_.end(), net) != edgeNets_.end(); }

    // A net for a gate input: mostly a recent one, at most five gates deep (in a deep network
    // mostly the last gate's or memory's, up to 29 deep), an edge's only where the pin is
    // sampled at a fixed pass.
    int Source(bool everyPass) {
        const int deepest = deep_ ? 29 : 5;
        if (deep_ && !readable_.empty() && DepthOf(readable_.back()) <= deepest && Chance(75)) return readable_.back();
        std::vector<int> ok;
        for (int x = 0; x < static_cast<int>(n_.driver.size()); ++x)
            if (DepthOf(x) <= deepest && !(everyPass && IsEdgeNet(x))) ok.push_back(x);
        if (Chance(50)) {
            const size_t keep = std::min<size_t>(ok.size(), 4);
            ok.erase(ok.begin(), ok.end() - static_cast<std::ptrdiff_t>(keep));
        }
        return ok[static_cast<size_t>(Pick(static_cast<int>(ok.size())))];
    }

    void AddGate(int number, int mustRead) {
        Block b(Kind::Gate);
        b.gate = Pick(kGateKinds);
        const GateKind& g = kGates[b.gate];
        b.name = "-U" + std::to_string(number + 1);
        for (int k = 0; k < g.inputs; ++k) b.in.push_back(Chance(7) ? -1 : Source(SampledEveryPass(g, k)));
        // Now and then two pins on one net.
        if (g.inputs > 1 && Chance(20) && b.in[0] >= 0 && !(IsEdgeNet(b.in[0]) && SampledEveryPass(g, 1)))
            b.in[1] = b.in[0];
        if (mustRead >= 0) b.in[static_cast<size_t>(Pick(g.inputs))] = mustRead;
        for (int x : b.in)
            if (x >= 0) b.depth = std::max(b.depth, DepthOf(x) + 1);
        readable_.push_back(Add(b));
    }

    // A bistable (S on a gate or any net, R on a test input, a net or open) or a divider
    // (input on a gate or any net, reset on a test input or open). Answers its Q's net.
    int AddMemory() {
        Block b(Chance(50) ? Kind::Bistable : Kind::Divider);
        b.name = "-F" + std::to_string(++memories_);
        const int first = !readable_.empty() && Chance(80) ? readable_[static_cast<size_t>(Pick(static_cast<int>(readable_.size())))]
                                                             : Pick(static_cast<int>(n_.driver.size()));
        int second = -1;
        if (Chance(60)) second = Chance(50) ? Pick(n_.tests) : Pick(static_cast<int>(n_.driver.size()));
        if (b.kind == Kind::Divider && second >= 0) second = Pick(n_.tests);
        b.in = {first, second};
        const int q = Add(b);
        readable_.push_back(q);
        return q;
    }

    std::mt19937 rng_;
    bool deep_;
    Network n_;
    std::vector<int> readable_;  // nets of gates and memories
    std::vector<int> edgeNets_;
    int memories_ = 0;
};

// The same network with logic contacts between its stages: behind about half of the gates and
// memories one contact, now and then two in series (the second on a wire or joined directly to
// the first), each a NO or an NC contact named like a test input (so the input opens or closes
// it) or an NC contact of a name of its own (always closed). The readers of the stage read the
// last contact's output instead.
Network WithContacts(const Network& n, unsigned seed) {
    std::mt19937 rng(seed * 2654435761u + 17u);
    auto chance = [&rng](int percent) { return static_cast<int>(rng() % 100u) < percent; };
    Network m;
    m.tests = n.tests;
    std::vector<int> readNet(n.driver.size(), -1);  // per net of n: the net its readers read in m
    auto add = [&m](Block b) {
        b.out = static_cast<int>(m.driver.size());
        m.driver.push_back(static_cast<int>(m.blocks.size()));
        m.blocks.push_back(b);
        return b.out;
    };
    int contacts = 0;
    for (const Block& old : n.blocks) {
        Block b = old;
        for (int& x : b.in)
            if (x >= 0) x = readNet[static_cast<size_t>(x)];
        if (old.kind == Kind::Indicator) {
            m.blocks.push_back(b);
            continue;
        }
        readNet[static_cast<size_t>(old.out)] = add(b);
        const bool stage = old.kind == Kind::Gate || old.kind == Kind::Bistable || old.kind == Kind::Divider;
        if (!stage || !chance(50)) continue;
        const int count = chance(30) ? 2 : 1;
        int last = -1;
        for (int k = 0; k < count; ++k) {
            Block c(Kind::Contact);
            c.number = ++contacts;
            const int kind = static_cast<int>(rng() % 100u);
            c.contact = kind < 35 ? 10050 : 10051;
            if (kind < 70) {
                c.test = static_cast<int>(rng() % static_cast<unsigned>(n.tests));
                c.name = "-I" + std::to_string(c.test + 1);
            } else {
                c.name = "-K" + std::to_string(c.number);
            }
            if (k > 0 && chance(50)) {
                c.source = last;
                m.blocks[static_cast<size_t>(last)].directOut = true;
            } else {
                c.in = {readNet[static_cast<size_t>(old.out)]};
            }
            readNet[static_cast<size_t>(old.out)] = add(c);
            last = static_cast<int>(m.blocks.size()) - 1;
        }
    }
    return m;
}

// Whether contact b is closed with its operand at `state`.
bool Closed(const Block& b, int state) { return (b.contact == 10050) == (state == 1); }

// ---- the model ---------------------------------------------------------------------------------

class Model {
public:
    explicit Model(const Network& n)
        : n_(n), value_(n.driver.size(), 0), look7_(n.driver.size(), 0), state_(n.blocks.size(), 0),
          memory_(n.blocks.size(), 0), passes_(n.blocks.size(), 0), joined_(n.blocks.size(), false),
          held_(n.blocks.size(), std::vector<int>(5, 0)), pressed_(static_cast<size_t>(n.tests), 0) {}

    void Press(int test, bool down) {
        pressed_[static_cast<size_t>(test)] = down ? 1 : 0;
        // The press and the release reach every slot of the name: the edges too.
        for (size_t b = 0; b < n_.blocks.size(); ++b) {
            const Block& k = n_.blocks[b];
            if ((k.kind == Kind::Rising || k.kind == Kind::Falling || k.kind == Kind::Contact) && k.test == test)
                state_[b] = down ? 1 : 0;
        }
    }

    // One paint: the run's first, or a tick's.
    void Paint() {
        const bool first = paints_++ == 0;
        std::fill(value_.begin(), value_.end(), 0);
        std::vector<int> look(value_.size()), drive(value_.size());
        for (int pass = 0; pass <= 7; ++pass) {
            if (first && pass > 0) Settle();
            look = pass > 0 ? value_ : (first ? std::vector<int>(value_.size(), 0) : look7_);
            if (pass == 7) look7_ = look;
            std::fill(drive.begin(), drive.end(), -1);
            for (size_t b = 0; b < n_.blocks.size(); ++b) Act(b, pass, first, look, drive);
            for (size_t x = 0; x < drive.size(); ++x)
                if (drive[x] >= 0) value_[x] = drive[x];
        }
    }

    // The gates and contacts settled on the nets as they stand, drivers before their readers.
    void Settle() {
        for (size_t b = 0; b < n_.blocks.size(); ++b) {
            const Block& k = n_.blocks[b];
            if (k.kind == Kind::Contact) {
                const int in = k.source >= 0 ? passes_[static_cast<size_t>(k.source)] : At(value_, k.in[0]);
                passes_[b] = Closed(k, state_[b]) && in ? 1 : 0;
                value_[static_cast<size_t>(k.out)] = passes_[b];
                continue;
            }
            if (k.kind != Kind::Gate) continue;
            const GateKind& g = kGates[k.gate];
            std::vector<int>& held = held_[b];
            for (int p = 0; p < g.inputs; ++p) held[static_cast<size_t>(p)] = At(value_, k.in[static_cast<size_t>(p)]);
            state_[b] = Evaluate(g.rule, held.data(), g.inputs) ? 1 : 0;
            value_[static_cast<size_t>(k.out)] = state_[b];
        }
    }

    int State(size_t b) const { return state_[b]; }
    int Memory(size_t b) const { return memory_[b]; }
    bool Pressed(int test) const { return pressed_[static_cast<size_t>(test)] == 1; }
    const std::vector<int>& PressedInputs() const { return pressed_; }
    // Everything the model holds, to tell when it stands still.
    std::vector<int> Snapshot() const {
        std::vector<int> all = value_;
        all.insert(all.end(), state_.begin(), state_.end());
        all.insert(all.end(), memory_.begin(), memory_.end());
        all.insert(all.end(), passes_.begin(), passes_.end());
        return all;
    }

private:
    static int At(const std::vector<int>& look, int net) { return net >= 0 ? look[static_cast<size_t>(net)] : 0; }

    void Act(size_t b, int pass, bool first, const std::vector<int>& look, std::vector<int>& drive) {
        const Block& k = n_.blocks[b];
        int& state = state_[b];
        auto out = [&](int v) { drive[static_cast<size_t>(k.out)] = v; };
        switch (k.kind) {
        case Kind::Test:
            if (pressed_[static_cast<size_t>(k.test)]) out(1);
            break;
        case Kind::Gate: {
            const GateKind& g = kGates[k.gate];
            std::vector<int>& held = held_[b];
            for (int p = 0; p < g.inputs; ++p) {
                const int at = p == 1 ? g.pass2 : g.pass;
                if (first || at == kEvery || at == pass) held[static_cast<size_t>(p)] = At(look, k.in[static_cast<size_t>(p)]);
            }
            if (first || pass == 3 || g.rule == Rule::Inv) joined_[b] = true;
            if (first && pass == 0) break;  // the run's first sweep: nothing driven yet
            state = Evaluate(g.rule, held.data(), g.inputs) ? 1 : 0;
            if (joined_[b]) out(state);
            break;
        }
        case Kind::Bistable:
            if (pass == 7) {
                if (At(look, k.in[0]) && !At(look, k.in[1])) state = 1;
                if (At(look, k.in[1])) state = 0;
            }
            out(state);
            break;
        case Kind::Divider:
            if (pass == (first ? 7 : 3)) {
                joined_[b] = true;
                const bool reset = At(look, k.in[1]);
                if (!reset) {
                    if (At(look, k.in[0])) state = memory_[b] != 1 ? 1 : 0;
                    else memory_[b] = state;
                } else {
                    state = 0;
                    memory_[b] = 0;
                }
            }
            if (joined_[b]) out(state);
            break;
        case Kind::Rising:
            if (state == 1) out(1);
            if (pass == 7) state = 0;
            break;
        case Kind::Falling:
            if (state == 0 && memory_[b] == 1) out(1);
            if (state == 1) memory_[b] = 1;
            else if (memory_[b] == 1 && pass == 7) memory_[b] = 0;
            break;
        case Kind::Indicator: state = At(look, k.in[0]); break;
        case Kind::Contact: {
            // It passes what its input holds as it stands (in pass 0, while its feeder has not
            // driven it yet, also what it held as the sweep began, where it passed a 1 at the
            // end of the last tick), or what the contact joined to it passes; it takes back what
            // it fed when it no longer passes, but in the last pass. Whatever the slot order, it
            // passes its feeder's drive in the same pass.
            int in = 0;
            if (k.source >= 0) {
                in = passes_[static_cast<size_t>(k.source)];
            } else {
                const auto x = static_cast<size_t>(k.in[0]);
                in = drive[x] >= 0 ? drive[x] : value_[x] || (pass == 0 && look[x] && passes_[b]);
            }
            passes_[b] = Closed(k, state) && in ? 1 : 0;
            if (passes_[b] || pass < 7) out(passes_[b]);
            break;
        }
        }
    }

    const Network& n_;
    std::vector<int> value_, look7_, state_, memory_, passes_;
    std::vector<bool> joined_;
    std::vector<std::vector<int>> held_;
    std::vector<int> pressed_;
    int paints_ = 0;
};

// What the network gives once settled with its inputs released and its memories as they start
// (or with the test inputs held as `pressed` says, per test input, and the memories at `q`, per
// block): per net, its value. The edges pass nothing.
std::vector<int> Settled(const Network& n, const std::vector<int>& q = {}, const std::vector<int>& pressed = {}) {
    std::vector<int> v(n.driver.size(), 0);
    std::vector<int> passes(n.blocks.size(), 0);
    auto at = [&v](int x) { return x >= 0 ? v[static_cast<size_t>(x)] : 0; };
    for (size_t i = 0; i < n.blocks.size(); ++i) {
        const Block& b = n.blocks[i];
        switch (b.kind) {
        case Kind::Test: v[static_cast<size_t>(b.out)] = pressed.empty() ? 0 : pressed[static_cast<size_t>(b.test)]; break;
        case Kind::Gate: {
            int in[5] = {};
            for (size_t p = 0; p < b.in.size(); ++p) in[p] = at(b.in[p]);
            v[static_cast<size_t>(b.out)] = Evaluate(kGates[b.gate].rule, in, kGates[b.gate].inputs) ? 1 : 0;
            break;
        }
        case Kind::Bistable:
        case Kind::Divider: v[static_cast<size_t>(b.out)] = q.empty() ? 0 : q[i]; break;
        case Kind::Contact: {
            const int state = b.test >= 0 && !pressed.empty() ? pressed[static_cast<size_t>(b.test)] : 0;
            const int in = b.source >= 0 ? passes[static_cast<size_t>(b.source)] : at(b.in[0]);
            passes[i] = Closed(b, state) && in ? 1 : 0;
            v[static_cast<size_t>(b.out)] = passes[i];
            break;
        }
        default: break;
        }
    }
    return v;
}

// ---- the drawing --------------------------------------------------------------------------------

// Every block stands in a column of its own on one row; every net has a track of its own below
// them. A driver's output goes 3 units right and drops to its track; each input pin k has a
// drop 4 + 3k units left of it; a track runs in pieces between the drops on it, so they meet
// it at ends.
constexpr int kRow = 40;
constexpr int kColumn = 60;
int ColumnX(size_t b) { return 60 + kColumn * static_cast<int>(b); }
int TrackY(int net) { return 120 + 6 * net; }

// Pin points of a block at (x, kRow): inputs, then the output (x < 0: none).
struct Pins {
    std::vector<std::pair<int, int>> in;
    std::pair<int, int> out{-1, -1};
};
Pins PinsOf(const Block& b, int x) {
    Pins p;
    switch (b.kind) {
    case Kind::Test: p.out = {x, kRow}; break;
    case Kind::Gate: {
        const int n = kGates[b.gate].inputs;
        for (int k = 0; k < n; ++k) p.in.push_back({x, kRow + 6 * k});
        p.out = {x + 15, kRow + 6 * (n - 1)};
        break;
    }
    case Kind::Bistable:
    case Kind::Divider:
        p.in = {{x, kRow}, {x, kRow + 6}};
        p.out = {x + 15, kRow + 6};
        break;
    case Kind::Rising:
    case Kind::Falling: p.out = {x + 12, kRow}; break;
    case Kind::Indicator: p.in = {{x, kRow}}; break;
    case Kind::Contact:
        if (b.source < 0) p.in = {{x, kRow}};
        if (!b.directOut) p.out = {x + 12, kRow};
        break;
    }
    return p;
}

// Builds the network on the harness's sheet. Answers the slot of every block.
std::vector<int> Draw(FamilyHarness& h, const Network& n) {
    std::vector<int> slots, placedX;
    std::vector<std::vector<int>> drops(n.driver.size());  // per net: the x of its drops
    for (size_t b = 0; b < n.blocks.size(); ++b) {
        const Block& k = n.blocks[b];
        // A contact joined directly stands where the output of the one before it lies.
        const int x =
            k.kind == Kind::Contact && k.source >= 0 ? placedX[static_cast<size_t>(k.source)] + 12 : ColumnX(b);
        placedX.push_back(x);
        const int i = h.Place(Type(k), x, kRow);
        h.view.m_strName[i] = k.name;
        slots.push_back(i);
        const Pins p = PinsOf(k, x);
        if (k.kind == Kind::Rising || k.kind == Kind::Falling) {
            h.Place(3008, x - 6, kRow);
            h.Wire(x - 6, kRow, x, kRow);
        }
        for (size_t pin = 0; pin < p.in.size(); ++pin) {
            const int net = k.in[pin];
            if (net < 0) continue;
            const auto [px, py] = p.in[pin];
            const int dx = px - 4 - 3 * static_cast<int>(pin);
            h.Wire(dx, py, px, py);
            h.Wire(dx, py, dx, TrackY(net));
            drops[static_cast<size_t>(net)].push_back(dx);
        }
        if (p.out.first >= 0) {
            const auto [ox, oy] = p.out;
            h.Wire(ox, oy, ox + 3, oy);
            h.Wire(ox + 3, oy, ox + 3, TrackY(k.out));
            drops[static_cast<size_t>(k.out)].push_back(ox + 3);
        }
    }
    for (size_t net = 0; net < drops.size(); ++net) {
        std::vector<int>& xs = drops[net];
        std::sort(xs.begin(), xs.end());
        for (size_t k = 1; k < xs.size(); ++k) h.Wire(xs[k - 1], TrackY(static_cast<int>(net)), xs[k], TrackY(static_cast<int>(net)));
    }
    return slots;
}

// Where to cut every wire into three pieces: near a third and two thirds of its length, at
// points where no other wire ends or is cut (no terminal lies inside a wire of these drawings;
// two wires crossing are never both cut where they cross). A wire too short keeps fewer
// pieces.
std::vector<wiresegments::Cut> CutsInThree(const CZentorvikView& v) {
    std::set<std::pair<int, int>> ends;
    for (int i = 0; i < v.ScanCount(); ++i)
        if (v.IsLive(i) && wiresegments::IsWire(v.m_nType[i])) {
            ends.insert({v.m_nX[i], v.m_nY[i]});
            ends.insert({v.m_nX2[i], v.m_nY2[i]});
        }
    std::vector<wiresegments::Cut> cuts;
    for (int i = 0; i < v.ScanCount(); ++i) {
        if (!v.IsLive(i) || !wiresegments::IsWire(v.m_nType[i])) continue;
        const int dx = (v.m_nX2[i] > v.m_nX[i]) - (v.m_nX2[i] < v.m_nX[i]);
        const int dy = (v.m_nY2[i] > v.m_nY[i]) - (v.m_nY2[i] < v.m_nY[i]);
        const int length = std::abs(v.m_nX2[i] - v.m_nX[i]) + std::abs(v.m_nY2[i] - v.m_nY[i]);
        int last = 0;
        for (int k = 1; k <= 2; ++k)
            for (int at = std::max(last + 1, k * length / 3); at < length; ++at) {
                const std::pair<int, int> p{v.m_nX[i] + at * dx, v.m_nY[i] + at * dy};
                if (ends.count(p)) continue;
                ends.insert(p);
                cuts.push_back({i, p.first, p.second});
                last = at;
                break;
            }
    }
    return cuts;
}

// ---- the runs -------------------------------------------------------------------------------------

constexpr int kSeeds = 300;      // seeds 1..300: networks at most six gates deep
constexpr int kDeepSeeds = 50;   // seeds 301..350: deep networks
// Seeds 351..350 + kMoreSeeds: more networks at most six gates deep, with contacts between their
// stages (a contact drawn before its feeder shows in few of them).
constexpr int kMoreSeeds = 1000;
constexpr bool Deep(unsigned seed) { return seed > kSeeds && seed <= kSeeds + kDeepSeeds; }
constexpr int kTicks = 30;

enum class Layout { AsBuilt, Reversed, InPieces, Shuffled };
const char* NameOf(Layout l) {
    switch (l) {
    case Layout::AsBuilt: return "as built";
    case Layout::Reversed: return "reversed";
    case Layout::InPieces: return "in pieces, shuffled";
    case Layout::Shuffled: return "shuffled";
    }
    return "";
}

// Draws the network on the harness's sheet in `layout`. Answers the slot of every block.
std::vector<int> DrawLaidOut(FamilyHarness& h, const Network& n, Layout layout, unsigned seed) {
    std::vector<int> slots = Draw(h, n);
    std::vector<int> order = slotorder::Flatten(slotorder::Units(h.view));
    if (layout == Layout::Reversed) order = slotorder::ReversedKeepingContinuations(h.view);
    if (layout == Layout::InPieces) {
        wiresegments::CutWires(h.view, CutsInThree(h.view));
        order = slotorder::ShuffledKeepingContinuations(h.view, seed);
    }
    if (layout == Layout::Shuffled) order = slotorder::ShuffledKeepingContinuations(h.view, seed * 31u + 5u);
    slotorder::Permute(h.view, order);
    for (int& s : slots) s = slotorder::NewPlace(order, s);
    return slots;
}

// Where the run's first paint left a gate or memory other than the network settled with the
// inputs released and the memories at their start ("" when nowhere).
std::string FirstPaintDifference(const CZentorvikView& v, const Network& n, const std::vector<int>& slots) {
    const std::vector<int> settled = Settled(n);
    std::ostringstream diff;
    for (size_t b = 0; b < n.blocks.size(); ++b) {
        const Block& k = n.blocks[b];
        auto in = [&](size_t p) { return k.in[p] >= 0 ? settled[static_cast<size_t>(k.in[p])] : 0; };
        int want = -1;
        if (k.kind == Kind::Gate) want = settled[static_cast<size_t>(k.out)];
        if (k.kind == Kind::Bistable || k.kind == Kind::Divider) want = in(0) && !in(1) ? 1 : 0;
        if (want >= 0 && v.m_nState[slots[b]] != want)
            diff << " " << k.name << " is " << v.m_nState[slots[b]] << " (settled " << want << ")";
    }
    return diff.str();
}

// The pointer on the body of the test input in `slot`: pressed, or let go.
void Pointer(FamilyHarness& h, int slot, bool press) {
    const double z = h.doc.m_dZoom;
    const CPoint at{static_cast<int>(std::lround((h.view.m_nX[slot] - 5) * z)), static_cast<int>(std::lround(h.view.m_nY[slot] * z))};
    if (press)
        h.view.OnLButtonDown(MK_LBUTTON, at);
    else
        h.view.OnLButtonUp(0, at);
}

// Drives one drawing; answers where it first differs from the model (empty when it never does).
std::string RunDrawing(unsigned seed, const Network& n, Layout layout) {
    FamilyHarness h;
    const std::vector<int> slots = DrawLaidOut(h, n, layout, seed);

    std::ostringstream where;
    where << "seed " << seed << ", " << NameOf(layout);
    auto report = [&](int tick, const std::string& what) {
        return where.str() + ", tick " + std::to_string(tick) + ":" + what + "\nnetwork:" + Describe(n);
    };
    Model model(n);
    auto compare = [&](int tick) -> std::string {
        std::ostringstream diff;
        const CZentorvikView& v = h.view;
        for (size_t b = 0; b < n.blocks.size(); ++b) {
            const Block& k = n.blocks[b];
            if (k.kind == Kind::Test || k.kind == Kind::Rising || k.kind == Kind::Falling || k.kind == Kind::Contact)
                continue;
            const int slot = slots[b];
            if (v.m_nState[slot] != model.State(b))
                diff << " " << k.name << " is " << v.m_nState[slot] << " (model " << model.State(b) << ")";
            if (k.kind == Kind::Divider && v.m_nValue[slot] != model.Memory(b))
                diff << " " << k.name << "'s memory is " << v.m_nValue[slot] << " (model " << model.Memory(b) << ")";
        }
        if (!h.Messages().empty()) diff << " a message: " << h.Messages().front();
        return diff.str().empty() ? std::string() : report(tick, diff.str());
    };

    h.Simulate();
    h.Tick();
    model.Paint();
    if (std::string d = compare(0); !d.empty()) return d;
    // The run's first paint leaves the network settled: every gate and memory as the network
    // gives it with the inputs released and the memories at their start.
    if (const std::string d = FirstPaintDifference(h.view, n, slots); !d.empty())
        return report(0, d + " after the first paint");

    // One pointer: before a tick it lets go of the test input it holds, or keeps holding it;
    // with none held it may press one (held for one tick at least).
    std::mt19937 rng(seed * 7919u + static_cast<unsigned>(layout));
    std::vector<int> testSlot(static_cast<size_t>(n.tests));
    for (size_t b = 0; b < n.blocks.size(); ++b)
        if (n.blocks[b].kind == Kind::Test) testSlot[static_cast<size_t>(n.blocks[b].test)] = slots[b];
    int held = -1;
    for (int tick = 1; tick <= kTicks; ++tick) {
        if (held >= 0 && rng() % 100 < 40) {
            Pointer(h, testSlot[static_cast<size_t>(held)], false);
            model.Press(held, false);
            held = -1;
        } else if (held < 0 && rng() % 100 < 55) {
            held = static_cast<int>(rng() % static_cast<unsigned>(n.tests));
            Pointer(h, testSlot[static_cast<size_t>(held)], true);
            model.Press(held, true);
        }
        h.Tick();
        model.Paint();
        if (std::string d = compare(tick); !d.empty()) return d;
    }
    return {};
}

TEST(LogicGenerated, NetworksFollowTheModelHoweverDrawn) {
    const char* only = std::getenv("ZV_GEN_SEED");
    for (unsigned seed = 1; seed <= kSeeds + kDeepSeeds; ++seed) {
        if (!seedshare::Runs(seed, only)) continue;
        const Network n = Generator(seed, seed > kSeeds).Make();
        std::string first;
        for (Layout l : {Layout::AsBuilt, Layout::Reversed, Layout::InPieces}) {
            first = RunDrawing(seed, n, l);
            if (!first.empty()) break;
        }
        EXPECT_TRUE(first.empty()) << first;
    }
}

// ---- networks with contacts between their stages ---------------------------------------------------

// What the pointer does before a tick: presses test input `test` and holds it, lets go of the
// one it holds (test -1), or presses it and lets go after one tick (pulse). Then the inputs hold
// still until the network has settled.
struct Step {
    int test;
    bool pulse;
};

std::vector<Step> Program(const Network& n, unsigned seed) {
    std::mt19937 rng(seed * 40503u + 11u);
    std::vector<Step> steps;
    bool holding = false;
    for (int k = 0; k < 6; ++k) {
        if (holding) {
            steps.push_back({-1, false});
            holding = false;
            continue;
        }
        const int test = static_cast<int>(rng() % static_cast<unsigned>(n.tests));
        const bool pulse = rng() % 100 < 40;
        steps.push_back({test, pulse});
        holding = !pulse;
    }
    return steps;
}

// What a drawing showed: the states of its gates, memories and indicators at the end of each
// hold, and how often each memory changed; `fault` says where it went wrong on its own terms.
struct Shown {
    std::vector<std::string> holdEnds;
    std::vector<int> changes;
    std::string fault;
};

bool Watched(const Block& b) {
    return b.kind == Kind::Gate || b.kind == Kind::Bistable || b.kind == Kind::Divider || b.kind == Kind::Indicator;
}
bool IsMemory(const Block& b) { return b.kind == Kind::Bistable || b.kind == Kind::Divider; }

// Drives one drawing through `program`. In every layout a contact passes what feeds it in the
// sweep it is written, whether it comes before or after its feeder in slot order, so the model
// (which passes a contact's input on in the sweep it is written) holds tick by tick, at the end
// of each hold, and every memory changes as often as in the model.
Shown RunWithContacts(unsigned seed, const Network& n, Layout layout, const std::vector<Step>& program) {
    FamilyHarness h;
    const std::vector<int> slots = DrawLaidOut(h, n, layout, seed);
    Shown shown;
    shown.changes.assign(n.blocks.size(), 0);
    std::vector<int> modelChanges(n.blocks.size(), 0);
    Model model(n);
    std::vector<int> testSlot(static_cast<size_t>(n.tests));
    for (size_t b = 0; b < n.blocks.size(); ++b)
        if (n.blocks[b].kind == Kind::Test) testSlot[static_cast<size_t>(n.blocks[b].test)] = slots[b];
    auto states = [&](bool ofModel) {
        std::string line;
        for (size_t b = 0; b < n.blocks.size(); ++b)
            if (Watched(n.blocks[b])) line += static_cast<char>('0' + (ofModel ? model.State(b) : h.view.m_nState[slots[b]]));
        return line;
    };
    auto fail = [&](int tick, const std::string& what) {
        if (shown.fault.empty()) shown.fault = std::string(NameOf(layout)) + ", tick " + std::to_string(tick) + ": " + what;
    };
    auto count = [&](const std::string& before, const std::string& after, std::vector<int>& changes) {
        size_t at = 0;
        for (size_t b = 0; b < n.blocks.size(); ++b) {
            if (!Watched(n.blocks[b])) continue;
            if (IsMemory(n.blocks[b]) && before[at] != after[at]) ++changes[b];
            ++at;
        }
    };
    int tick = 0;
    std::string seen = states(false), modelSeen = states(true);
    auto step = [&] {
        h.Tick();
        model.Paint();
        ++tick;
        const std::string now = states(false), modelNow = states(true);
        count(seen, now, shown.changes);
        count(modelSeen, modelNow, modelChanges);
        seen = now;
        modelSeen = modelNow;
        if (now != modelNow) fail(tick, "shows " + now + ", the model " + modelNow);
        if (!h.Messages().empty()) fail(tick, "a message: " + h.Messages().front());
    };

    h.Simulate();
    h.Tick();
    model.Paint();
    seen = states(false);
    modelSeen = states(true);
    if (const std::string d = FirstPaintDifference(h.view, n, slots); !d.empty()) fail(0, d + " after the first paint");
    int held = -1;
    for (const Step& s : program) {
        if (s.test < 0) {
            Pointer(h, testSlot[static_cast<size_t>(held)], false);
            model.Press(held, false);
            held = -1;
        } else {
            Pointer(h, testSlot[static_cast<size_t>(s.test)], true);
            model.Press(s.test, true);
            held = s.test;
        }
        step();
        if (s.test >= 0 && s.pulse) {
            Pointer(h, testSlot[static_cast<size_t>(held)], false);
            model.Press(held, false);
            held = -1;
            step();
        }
        // Held still until the model has stood still for two ticks, and two more.
        int still = 0;
        for (int k = 0; k < 200 && still < 4; ++k) {
            const std::vector<int> before = model.Snapshot();
            step();
            still = model.Snapshot() == before ? still + 1 : 0;
        }
        const std::string end = states(false), modelEnd = states(true);
        shown.holdEnds.push_back(end);
        if (end != modelEnd) fail(tick, "settles at " + end + ", the model at " + modelEnd);
        // The model stands where the settled network with its memories and inputs stands.
        std::vector<int> q(n.blocks.size(), 0);
        for (size_t b = 0; b < n.blocks.size(); ++b)
            if (IsMemory(n.blocks[b])) q[b] = model.State(b);
        const std::vector<int> settled = Settled(n, q, model.PressedInputs());
        for (size_t b = 0; b < n.blocks.size(); ++b) {
            const Block& k = n.blocks[b];
            const int want = k.kind == Kind::Gate ? settled[static_cast<size_t>(k.out)]
                           : k.kind == Kind::Indicator && k.in[0] >= 0 ? settled[static_cast<size_t>(k.in[0])]
                                                                       : model.State(b);
            if (model.State(b) != want) fail(tick, "the model has not settled at " + Label(k));
        }
    }
    for (size_t b = 0; b < n.blocks.size(); ++b)
        if (shown.changes[b] != modelChanges[b])
            fail(tick, Label(n.blocks[b]) + " changed " + std::to_string(shown.changes[b]) + " times, in the model " +
                           std::to_string(modelChanges[b]));
    return shown;
}

TEST(LogicGenerated, NetworksWithContactsBetweenStagesSettleAlikeHoweverDrawn) {
    const char* only = std::getenv("ZV_GEN_SEED");
    for (unsigned seed = 1; seed <= kSeeds + kDeepSeeds + kMoreSeeds; ++seed) {
        if (!seedshare::Runs(seed, only)) continue;
        const Network n = WithContacts(Generator(seed, Deep(seed)).Make(), seed);
        const std::vector<Step> program = Program(n, seed);
        std::string first;
        std::vector<Shown> shown;
        for (Layout l : {Layout::AsBuilt, Layout::Reversed, Layout::InPieces, Layout::Shuffled}) {
            shown.push_back(RunWithContacts(seed, n, l, program));
            first = shown.back().fault;
            if (first.empty() && shown.back().holdEnds != shown.front().holdEnds) first = std::string(NameOf(l)) + " settles otherwise than as built";
            if (first.empty() && shown.back().changes != shown.front().changes) first = std::string(NameOf(l)) + ": a memory changes otherwise than as built";
            if (!first.empty()) break;
        }
        EXPECT_TRUE(first.empty()) << "seed " << seed << ", " << first << "\nnetwork:" << Describe(n);
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_logic_blocks_generated_test
