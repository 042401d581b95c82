// The gates and the logic contacts settling at the run's start (logic::SettleGates, see
// startup.h): before each sweep of the start but the first, every gate samples its pins as
// the letters stand, evaluates and drives its output, and every contact samples its pins and
// drives as at its visit, in the order the joins between them give, until nothing changes.
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "engine/symbol_language.h"
#include "families/common/terminals.h"
#include "families/logic/drive.h"
#include "families/logic/logic.h"
#include "families/logic/pins.h"
#include "families/logic/startup.h"
#include "model/globals.h"

namespace {

using fam::TerminalDef;
using fam::TermOf;

// Pins sampled by the settling: the letters and the direct joins as they stand, a falling
// edge's pulse left for the sweeps.
constexpr logic::PinJoin kSettleInput{logic::PinRecord::Input, false, logic::kNoSources, false, false};
constexpr logic::PinJoin kSettleOutput{logic::PinRecord::Output, false, logic::kNoSources, false, false};
constexpr logic::PinJoin kSettleContactOutput{logic::PinRecord::Input, true, logic::kNoSources, false, false};

constexpr int kMaxInputs = 5;

// A gate or a logic contact of the settling, with the wires its pins meet.
struct SettleGate {
    int slot;
    bool contact;
    logic::GateShape shape;      // a gate's
    logic::ContactPins pins;     // a contact's
    int in[kMaxInputs];
    int out;     // -1: no wire at the output
    int source;  // a contact's: the direct-join source its input meets last (-1: none)
};

int Inputs(const SettleGate& g) { return g.contact ? 1 : g.shape.inputs; }

// Samples pin k of the current slot at the point its command gives (nothing is drawn).
// Answers the last slot that joins it (a wire or a direct-join source), or -1; `wire`
// receives the last wire that joins it, or -1.
int SampleAt(CZentorvikView& view, const FamilyIndex& ix, int k, const TerminalDef& pin, const logic::PinJoin& join,
             int& wire) {
    wire = -1;
    int x = 0, y = 0;
    if (!symbol::TerminalModelPoint(view, view.m_nCur, pin.command, x, y)) return -1;
    g_nPinModelX = x;
    g_nPinModelY = y;
    return logic::SamplePin(view, ix, k, join, &wire);
}

logic::PinJoin ContactInput(const SettleGate& g) {
    return {logic::PinRecord::Input, true, g.pins.sources, false, false};
}

// One evaluation of a gate on its input wires' letters as they stand; it drives its output
// where the wire holds '0' (for a 1) or '+' (for a 0), so no other letter is overwritten. A
// contact samples its pins as they stand and drives as at its visit. Answers whether its state
// changed or it wrote a letter.
bool Evaluate(CZentorvikView& view, const FamilyIndex& ix, const SettleGate& g) {
    if (g.contact) {
        view.m_nCur = g.slot;
        int wire = -1;
        SampleAt(view, ix, 1, *g.pins.in, ContactInput(g), wire);
        SampleAt(view, ix, 2, *g.pins.out, kSettleContactOutput, wire);
        const bool feeds = logic::ContactFeedsOutput(view, g.slot);
        const int powered = view.m_nNet3[g.slot];
        const char held = g.out >= 0 ? view.m_szPotential[g.out][0] : '\0';
        if (!logic::DriveLogicContact(view, ix)) return false;
        return feeds != logic::ContactFeedsOutput(view, g.slot) || powered != view.m_nNet3[g.slot] ||
               (g.out >= 0 && held != view.m_szPotential[g.out][0]);
    }
    const int n = g.shape.inputs;
    char letters[kMaxInputs] = {};
    for (int k = 1; k <= n; ++k) {
        Letter2& term = TermOf(view, k)[g.slot];
        if (g.in[k - 1] >= 0) SetLetter(term, view.m_szPotential[g.in[k - 1]][0]);
        letters[k - 1] = term[0];
    }
    const int one = logic::GateOutput(g.shape.rule, letters, n) ? 1 : 0;
    bool changed = view.m_nState[g.slot] != one;
    view.m_nState[g.slot] = one;
    if (g.out >= 0) {
        const char held = view.m_szPotential[g.out][0];
        if (one == 1 ? held == '0' : held == '+') {
            view.m_nCur = g.slot;
            logic::DriveOutputNet(view, ix, n + 1, one == 1);
            changed = true;
        }
    }
    return changed;
}

// What a gate or contact gives: a gate's state, whether a contact feeds its output net.
int ValueOf(const CZentorvikView& view, const SettleGate& g) {
    return g.contact ? (logic::ContactFeedsOutput(view, g.slot) ? 1 : 0) : view.m_nState[g.slot];
}

// The gates and contacts in the order they settle in: each after those that feed it, through
// the net at one of its inputs or (a contact) by a direct join; a loop of them as a group; all
// else by place on the sheet (left to right, then top to bottom), so the order does not depend
// on the slot order.
class SettleOrder {
public:
    // A group: gates and contacts that feed one another in a loop, in the order a walk along
    // their joins met them, or one alone.
    struct Group {
        std::size_t begin, end;  // in Members()
        bool loop;
    };

    // `gates` ordered by place.
    SettleOrder(const CZentorvikView& view, const std::vector<SettleGate>& gates) : n_(static_cast<int>(gates.size())) {
        // The gates and contacts driving each net, then for each input on such a net a join
        // from each of them; a contact joined directly to another is fed by it.
        std::vector<std::pair<int, int>> drivers;  // (net, gate)
        for (int g = 0; g < n_; ++g) {
            const int out = gates[g].out;
            if (out >= 0 && view.m_nNet1[out] > 0) drivers.emplace_back(view.m_nNet1[out], g);
        }
        std::sort(drivers.begin(), drivers.end());
        std::vector<std::pair<int, int>> joins;  // (feeding gate, fed gate)
        std::vector<int> ofSlot(static_cast<std::size_t>(kSlotCount), -1);
        for (int g = 0; g < n_; ++g) ofSlot[static_cast<std::size_t>(gates[g].slot)] = g;
        for (int g = 0; g < n_; ++g) {
            const int source = gates[g].source;
            if (source >= 0 && ofSlot[static_cast<std::size_t>(source)] >= 0)
                joins.emplace_back(ofSlot[static_cast<std::size_t>(source)], g);
        }
        for (int g = 0; g < n_; ++g)
            for (int k = 0; k < Inputs(gates[g]); ++k) {
                const int wire = gates[g].in[k];
                const int net = wire >= 0 ? view.m_nNet1[wire] : 0;
                if (net <= 0) continue;
                for (auto it = std::lower_bound(drivers.begin(), drivers.end(), std::pair<int, int>{net, -1});
                     it != drivers.end() && it->first == net; ++it)
                    joins.emplace_back(it->second, g);
            }
        std::sort(joins.begin(), joins.end());
        joins.erase(std::unique(joins.begin(), joins.end()), joins.end());
        first_.assign(n_ + 1, 0);
        for (const auto& j : joins) ++first_[j.first + 1];
        for (int g = 0; g < n_; ++g) first_[g + 1] += first_[g];
        for (const auto& j : joins) fed_.push_back(j.second);
        FindGroups();
    }

    // The groups, feeding groups first.
    const std::vector<Group>& Groups() const { return groups_; }
    const std::vector<int>& Members() const { return members_; }

private:
    std::span<const int> Fed(int g) const { return {fed_.data() + first_[g], first_[g + 1] - first_[g]}; }

    // The strongly connected groups of the joins: Tarjan's walk, kept on a list of its own
    // instead of the call stack.
    void FindGroups() {
        std::vector<int> index(n_, -1), low(n_, 0), stack;
        std::vector<char> onStack(n_, 0);
        std::vector<std::pair<int, std::size_t>> walk;  // (gate, the next of those it feeds)
        std::vector<Group> closed;                      // in the order the walk closed them
        std::vector<int> order;
        int met = 0;
        auto enter = [&](int g) {
            index[g] = low[g] = met++;
            stack.push_back(g);
            onStack[g] = 1;
            walk.emplace_back(g, 0);
        };
        for (int root = 0; root < n_; ++root) {
            if (index[root] >= 0) continue;
            enter(root);
            while (!walk.empty()) {
                const int g = walk.back().first;
                const std::span<const int> fed = Fed(g);
                if (walk.back().second < fed.size()) {
                    const int f = fed[walk.back().second++];
                    if (index[f] < 0)
                        enter(f);
                    else if (onStack[f])
                        low[g] = std::min(low[g], index[f]);
                    continue;
                }
                walk.pop_back();
                if (!walk.empty()) low[walk.back().first] = std::min(low[walk.back().first], low[g]);
                if (low[g] != index[g]) continue;
                const std::size_t begin = order.size();
                int m;
                do {
                    m = stack.back();
                    stack.pop_back();
                    onStack[m] = 0;
                    order.push_back(m);
                } while (m != g);
                std::sort(order.begin() + static_cast<std::ptrdiff_t>(begin), order.end(),
                          [&index](int a, int b) { return index[a] < index[b]; });
                const bool loop = order.size() - begin > 1 || std::ranges::find(fed, g) != fed.end();
                closed.push_back({begin, order.size(), loop});
            }
        }
        // The walk closes a group after every group it feeds.
        for (auto it = closed.rbegin(); it != closed.rend(); ++it) {
            const std::size_t begin = members_.size();
            members_.insert(members_.end(), order.begin() + static_cast<std::ptrdiff_t>(it->begin),
                            order.begin() + static_cast<std::ptrdiff_t>(it->end));
            groups_.push_back({begin, members_.size(), it->loop});
        }
    }

    int n_;
    std::vector<std::size_t> first_;
    std::vector<int> fed_;
    std::vector<Group> groups_;
    std::vector<int> members_;
};

}  // namespace

bool logic::SettleGates(CZentorvikView& view) {
    if (view.m_bSimulating != 1) return false;
    FamilyIndex& ix = FamilyIndex::Checked(view);
    const int cur = view.m_nCur;
    const int pinX = g_nPinModelX, pinY = g_nPinModelY;

    // The gates and contacts and what their pins meet, sampled as they sample them.
    std::vector<SettleGate> gates;
    const int count = std::min(view.ScanCount(), kSlotCount);
    for (int i = 0; i < count; ++i) {
        if (view.m_nType[i] < 1 || view.m_bDeleted[i] != 0) continue;
        SettleGate sg{i, false, {}, {}, {-1, -1, -1, -1, -1}, -1, -1};
        view.m_nCur = i;
        if (logic::ContactPinsOf(view.m_nType[i], sg.pins)) {
            sg.contact = true;
            const int joined = SampleAt(view, ix, 1, *sg.pins.in, ContactInput(sg), sg.in[0]);
            if (joined >= 0 && joined != sg.in[0]) sg.source = joined;
            SampleAt(view, ix, 2, *sg.pins.out, kSettleContactOutput, sg.out);
            gates.push_back(sg);
            continue;
        }
        if (!logic::GateShapeOf(view.m_nType[i], sg.shape)) continue;
        const int n = sg.shape.inputs;
        for (int k = 1; k <= n; ++k) SampleAt(view, ix, k, sg.shape.in[k - 1], kSettleInput, sg.in[k - 1]);
        SampleAt(view, ix, n + 1, *sg.shape.out, kSettleOutput, sg.out);
        gates.push_back(sg);
    }
    std::sort(gates.begin(), gates.end(), [&view](const SettleGate& a, const SettleGate& b) {
        const int ax = view.m_nX[a.slot], bx = view.m_nX[b.slot];
        if (ax != bx) return ax < bx;
        const int ay = view.m_nY[a.slot], by = view.m_nY[b.slot];
        return ay != by ? ay < by : a.slot < b.slot;
    });
    const SettleOrder order(view, gates);
    const std::vector<int>& members = order.Members();

    // The bounds of the settling, stated here only. A loop of n members gets at most n + 1
    // rounds (n for a change to go round it, one more to find it still), fewer when a round
    // brings back the states of the round before the last (it swings back and forth); then all
    // members but those of a loop left unsettled get at most as many rounds as there are members.
    auto loopRounds = [](std::size_t members) { return members + 1; };
    const std::size_t finalRounds = gates.size();

    // Each group once, feeding groups first; a loop in rounds until it holds still. A loop that
    // swings back and forth, or has not settled in its rounds, is left as it stands, and those
    // it feeds take it as it was left.
    bool running = true;
    std::vector<char> unsettled(gates.size(), 0);
    auto evaluate = [&](int g) {
        const bool changed = Evaluate(view, ix, gates[g]);
        running = view.m_bSimulating == 1;
        return changed;
    };
    for (const SettleOrder::Group& group : order.Groups()) {
        if (!running) break;
        const std::span<const int> loop(members.data() + group.begin, group.end - group.begin);
        if (!group.loop) {
            evaluate(loop[0]);
            continue;
        }
        std::vector<int> before, twoBefore;  // the loop's states after the last two rounds
        bool still = false;
        for (std::size_t round = 0; round < loopRounds(loop.size()) && running && !still; ++round) {
            still = true;
            for (int g : loop)
                if (running && evaluate(g)) still = false;
            std::vector<int> now;
            for (int g : loop) now.push_back(ValueOf(view, gates[g]));
            if (!still && now == twoBefore) break;  // it swings back and forth
            twoBefore = std::move(before);
            before = std::move(now);
        }
        if (!still)
            for (int g : loop) unsettled[g] = 1;
    }
    // Then all but those of a loop left unsettled, until none changes: joins the order does not
    // see (a run that holds several nets, a closed path between two nets) settle here.
    for (std::size_t round = 0; round < finalRounds && running; ++round) {
        bool still = true;
        for (int g : members)
            if (running && !unsettled[g] && evaluate(g)) still = false;
        if (still) break;
    }

    // A stop left the sweep index where it ends every sweep.
    if (running) view.m_nCur = cur;
    g_nPinModelX = pinX;
    g_nPinModelY = pinY;
    return running;
}

