// The ladder-style logic contacts: NO, NC, rising edge and falling edge. A contact passes '+'
// from its input pin to its output net while it conducts (logic::ContactConducts,
// contact_rule.h: by its operand, its own state written by same-named devices and outputs),
// and marks itself powered (m_nNet3 = -1) for the blocks that join its output directly. The
// falling edge's memory (operand seen at 1 and not fallen since), either edge's pulse served in
// the last pass and a 1 a NO or NC contact carries from the last pass into the next tick are
// m_nValue, never the redraw memory.
//
// A contact drives its output net as a gate drives its own, in one direction only: at each
// visit it feeds '+' there when it passes a 1 (it conducts and its input holds '+' or a touching
// block passes it a 1), and when it no longer does it takes back what it fed: its output net
// goes to '0' unless another contact still feeds the net, so the blocks and contacts behind it
// read what remains. It keeps in m_nNet4 whether it fed its output net at its last visit. In
// the last pass, where the set and reset outputs latch in slot order, a contact that stops
// passing leaves the letters as they are and takes them back at its next visit, as a closed
// path that opens then does.
//
// A contact passes what feeds it in the sweep it is fed, wherever it lies in slot order: a block
// that drives (a gate, memory, counter, timer, test input or contact) makes the contacts it
// feeds that the sweep has passed drive again at once, and those behind them
// (logic::PassOnThroughContacts, contact_walk.h, walked here); a contact the sweep has yet to
// visit reads it at its visit. An edge whose pulse goes on after its visit in the last pass
// (contact_rule.h) drives again so too.
//
// What a contact takes from the last tick, in pass 0 (after the tick's reset of the letters,
// before what feeds it writes again): a wire at its input that held '+' as sweep 7 of the last
// tick began counts as 1 until a logic block drives that wire's net in the pass, where the
// contact passed a 1 in the last tick (an edge on a pulse carried from it), so it combines that
// input with what closed it then, and unless a logic contact feeds that net (see WasOne); a
// contact joined directly to its input passes nothing until the sweep reaches it (see
// TakeNothingOld). So a path of contacts holds nothing that no source feeds in the tick, and a
// memory behind a contact meets no input of one tick with an operand of the next.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/symbol_language.h"
#include "families/common/poles.h"
#include "families/common/terminals.h"
#include "families/logic/contact_rule.h"
#include "families/logic/contact_walk.h"
#include "families/logic/logic.h"
#include "families/logic/logic_common.h"
#include "model/globals.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr TerminalDef kIn{"NUME,+005,+000,", " "};
constexpr TerminalDef kOut{"NUME,+065,+000,", " "};
constexpr FamilyTexts kTexts{"-U", {"+010", "-032", '0'}, {"+010", "+016", '0'}};

constexpr Command kBars[] = {"LINE,+000,+000,+022,+000", "LINE,+039,+000,+060,+000", "LINE,+022,-015,+022,+015",
                             "LINE,+039,-015,+039,+015"};
constexpr Command kSquare = symbol::Literal("POLI,+025,-010,+035,-010,+035,+010,+025,+010");
constexpr Command kStroke = symbol::Literal("LINE,+015,+015,+045,-015");
constexpr Command kRise[] = {"LINE,+030,-010,+030,+010", "POLI,+030,-010,+035,-005,+025,-005,+030,-010"};
constexpr Command kFall[] = {"LINE,+030,-010,+030,+010", "POLI,+030,+010,+035,+005,+025,+005,+030,+010"};

enum class Kind { No, Nc, Rising, Falling };

constexpr bool IsEdge(Kind k) { return k == Kind::Rising || k == Kind::Falling; }

constexpr Kind KindOf(int type) {
    switch (type) {
    case CT_LOGIC_CONTACT_NO: return Kind::No;
    case CT_LOGIC_CONTACT_NC: return Kind::Nc;
    case CT_LOGIC_RISING_EDGE: return Kind::Rising;
    default: return Kind::Falling;
    }
}

constexpr int TypeOf(Kind kind) {
    switch (kind) {
    case Kind::No: return CT_LOGIC_CONTACT_NO;
    case Kind::Nc: return CT_LOGIC_CONTACT_NC;
    case Kind::Rising: return CT_LOGIC_RISING_EDGE;
    case Kind::Falling: return CT_LOGIC_FALLING_EDGE;
    }
    return CT_LOGIC_FALLING_EDGE;
}

// Whether the contact in `slot` fed its output net at its last evaluation: m_nNet4 holds kFeeds
// then (Simulate and Stop leave the no-wire record there). Read through Feeds (and outside this
// file logic::ContactFeedsOutput) only.
constexpr int kFeeds = 1;

inline bool Feeds(const CZentorvikView& view, int slot) { return view.m_nNet4[slot] == kFeeds; }

// Another logic contact than `slot` that feeds net `net` (below, by the view's contacts).
bool AnotherFeeds(const CZentorvikView& view, const FamilyIndex& ix, int slot, int net);

// Where a contact drives: at its visit (or driving again as at it, outside it), or in the
// start-up settle, whose drives are never the last pass's.
enum class DriveAt { Visit, Settle };

// The drive of the contact in `cur`, of `type`: a wired '+' at the input (or, `wasOne`, a wire at
// the input that held '+' as the sweep began) goes into the output net after the clash test, a
// direct join's 1 without it; a contact that no longer passes a 1 takes back what it fed (but at
// a visit in the last pass). Its powered flag, an edge's joined 1 and a 1 carried into the next
// tick step by the contact rule (contact_rule.h); the settle carries nothing. Answers false when
// a clash stopped the simulation.
[[gnu::always_inline]] inline bool Drive(CZentorvikView& view, const FamilyIndex& ix, int cur, int type, DriveAt at,
                                         bool wasOne) {
    const bool lastPass = at == DriveAt::Visit && g_nPass >= kLastPass;
    const int outNet = view.m_nNet2[cur];
    bool passes = false;
    // The only test of whether it conducts: the last tick's input (wasOne, TakesLastTicksInput)
    // counts in this branch alone.
    if (logic::ContactConducts(view, cur, type)) {
        const bool joined = view.m_nNet1[cur] == logic::kDirectOne;
        bool fedOut = false;
        if (!joined) {
            const char in = view.m_szTerm1[cur][0];
            const char out = view.m_szTerm2[cur][0];
            if (!logic::Clash(view, in, out)) return false;
            passes = logic::IsOne(in) || wasOne;
            fedOut = passes && out == '0';
        } else {
            passes = true;
        }
        if ((joined || fedOut) && outNet > 0) FeedNet(view, ix, outNet, '+');
        logic::Conducted(view, cur, type, joined, fedOut);
    } else {
        logic::StopsConducting(view, cur, type);
    }
    if (at == DriveAt::Visit) logic::CarryOnePassed(view, cur, type, passes, Feeds(view, cur));
    if (passes) {
        view.m_nNet4[cur] = kFeeds;
    } else if (Feeds(view, cur) && !lastPass) {
        view.m_nNet4[cur] = 0;
        if (outNet > 0 && view.m_szTerm2[cur][0] == '+' && !AnotherFeeds(view, ix, cur, outNet))
            return FeedNet(view, ix, outNet, '0');
    }
    return true;
}

// The NO and NC contacts also take the counters, bistable, divider and timers as sources.
unsigned SourcesOf(Kind kind) {
    return IsEdge(kind) ? logic::kFromContacts : (logic::kFromContacts | logic::kFromBlocks);
}

// The pins of a contact as its visit samples them: the input takes the vertical wires through
// its point and the direct joins of its kind's sources, the output the vertical wires.
logic::PinJoin InputJoin(Kind kind) { return {logic::PinRecord::Input, true, SourcesOf(kind)}; }
constexpr logic::PinJoin kOutputJoin{logic::PinRecord::Input, true};

// ---- passing on what a feeder drove (logic::PassOnThroughContacts) ----------------------------

// The logic contacts of one build of the tables, by what feeds them: per net, those whose input
// wire lies on it; per slot, those whose input touches the output of the block in it (of a kind
// the contact takes); where each contact's pins lie; and the nets a contact's output lies on.
// The first of them per net and per feeding slot, and the nets driven in pass 0, are the part
// every drive asks first (contact_walk.h).
struct ContactFeeds {
    struct Points {
        int inX = 0, inY = 0, outX = 0, outY = 0;
    };
    unsigned build = 0;  // the build of the tables it was made for (0: none)
    std::vector<std::uint32_t> netFirst;   // per net, into byNet (one more entry than nets)
    std::vector<int> byNet;
    std::vector<std::uint32_t> slotFirst;  // per slot below the count, into bySlot
    std::vector<int> bySlot;
    std::vector<Points> points;  // per slot (the contacts' only)
    std::vector<char> onPath;    // per slot: on the walk's path now (a loop of contacts ends there)
    std::vector<std::uint32_t> outFirst;  // per net, into byOut (one more entry than nets)
    std::vector<int> byOut;               // the contacts whose output lies on each net
    logic::ContactsFedBy first;

    // The logic contacts whose output lies on `net` (they may feed it).
    std::span<const int> OutputsOn(int net) const {
        if (net <= 0 || static_cast<std::size_t>(net) + 1 >= outFirst.size()) return {};
        return {byOut.data() + outFirst[static_cast<std::size_t>(net)],
                outFirst[static_cast<std::size_t>(net) + 1] - outFirst[static_cast<std::size_t>(net)]};
    }
    // Whether a logic contact's output lies on `net`.
    bool FedByContact(int net) const { return !OutputsOn(net).empty(); }

    std::span<const int> OnNet(int net) const {
        if (net <= 0 || static_cast<std::size_t>(net) + 1 >= netFirst.size()) return {};
        return {byNet.data() + netFirst[static_cast<std::size_t>(net)],
                netFirst[static_cast<std::size_t>(net) + 1] - netFirst[static_cast<std::size_t>(net)]};
    }
    std::span<const int> JoinedTo(int slot) const {
        if (slot < 0 || static_cast<std::size_t>(slot) + 1 >= slotFirst.size()) return {};
        return {bySlot.data() + slotFirst[static_cast<std::size_t>(slot)],
                slotFirst[static_cast<std::size_t>(slot) + 1] - slotFirst[static_cast<std::size_t>(slot)]};
    }

    [[gnu::cold]] void Make(const CZentorvikView& view, const FamilyIndex& ix) {
        build = ix.Generation();
        const int n = std::min(view.ScanCount(), kSlotCount);
        std::vector<std::pair<int, int>> nets, slots, outs;  // (net or feeding slot, contact)
        points.assign(static_cast<std::size_t>(n), Points{});
        onPath.assign(static_cast<std::size_t>(n), 0);
        std::vector<int> joined;
        int maxNet = 0;
        for (int i = 0; i < n; ++i) {
            logic::ContactPins pins{};
            if (view.m_bDeleted[i] != 0 || !logic::ContactPinsOf(view.m_nType[i], pins)) continue;
            Points& p = points[static_cast<std::size_t>(i)];
            if (!symbol::TerminalModelPoint(view, i, pins.in->command, p.inX, p.inY) ||
                !symbol::TerminalModelPoint(view, i, pins.out->command, p.outX, p.outY))
                continue;
            int wire = -1;
            logic::FeedersAt(view, ix, p.inX, p.inY, true, pins.sources, wire, joined);
            const int net = wire >= 0 ? view.m_nNet1[wire] : 0;
            if (net > 0) {
                nets.emplace_back(net, i);
                maxNet = std::max(maxNet, net);
            }
            for (int j : joined)
                if (j != i && j < n) slots.emplace_back(j, i);
            // The net its output lies on, as its visit samples it.
            logic::FeedersAt(view, ix, p.outX, p.outY, true, logic::kNoSources, wire, joined);
            if (wire >= 0 && view.m_nNet1[wire] > 0) {
                outs.emplace_back(view.m_nNet1[wire], i);
                maxNet = std::max(maxNet, view.m_nNet1[wire]);
            }
        }
        using Firsts = std::array<logic::ContactsFedBy::Slot, logic::ContactsFedBy::kEntries>;
        auto lists = [](std::vector<std::pair<int, int>>& pairs, std::size_t keys, std::vector<std::uint32_t>& starts,
                        std::vector<int>& fed, Firsts& firsts) {
            std::sort(pairs.begin(), pairs.end());
            starts.assign(keys + 1, 0);
            firsts.fill(kSlotCount);
            fed.clear();
            for (const auto& [key, contact] : pairs) {
                ++starts[static_cast<std::size_t>(key) + 1];
                fed.push_back(contact);
                if (logic::ContactsFedBy::InTable(key)) {
                    logic::ContactsFedBy::Slot& lowest = firsts[static_cast<std::size_t>(key)];
                    lowest = static_cast<logic::ContactsFedBy::Slot>(std::min<int>(lowest, contact));
                }
            }
            for (std::size_t k = 0; k < keys; ++k) starts[k + 1] += starts[k];
        };
        lists(nets, static_cast<std::size_t>(maxNet) + 1, netFirst, byNet, first.firstOnNet);
        lists(slots, static_cast<std::size_t>(n), slotFirst, bySlot, first.firstJoined);
        Firsts lowestOut{};  // not asked for
        lists(outs, static_cast<std::size_t>(maxNet) + 1, outFirst, byOut, lowestOut);
        first.drivenInPass0.fill(0);
    }
};

// FeedsOf for other tables or another build than the last answered.
[[gnu::noinline, gnu::cold]] ContactFeeds& FeedsOfSlow(CZentorvikView& view, const FamilyIndex& ix);

// The contacts FeedsOf answered last: taken again while the same tables answer with the same
// build (no other build of any view's tables has that number), as logic::g_contactsFedBy is.
ContactFeeds* g_lastFeeds = nullptr;

// The view's contacts by what feeds them, for the tables' current build.
inline ContactFeeds& FeedsOf(CZentorvikView& view, const FamilyIndex& ix) {
    if (logic::g_contactsFedBy.tables == &ix && logic::g_contactsFedBy.build == ix.Generation()) [[likely]]
        return *g_lastFeeds;
    return FeedsOfSlow(view, ix);
}

ContactFeeds& FeedsOfSlow(CZentorvikView& view, const FamilyIndex& ix) {
    ContactFeeds& feeds = const_cast<FamilyIndex&>(ix).Derived<ContactFeeds>();
    if (feeds.build != ix.Generation()) feeds.Make(view, ix);
    g_lastFeeds = &feeds;
    logic::g_contactsFedBy = {&ix, ix.Generation(), &feeds.first};
    return feeds;
}

bool AnotherFeeds(const CZentorvikView& view, const FamilyIndex& ix, int slot, int net) {
    // A contact's output net (m_nNet2) is the one its output lies on in the tables' build.
    for (int i : FeedsOf(const_cast<CZentorvikView&>(view), ix).OutputsOn(net))
        if (i != slot && Feeds(view, i) && view.m_nNet2[i] == net) return true;
    return false;
}

// The input of the contact in `cur`, of `type`, as its visit takes it, once its pins are sampled
// (`wire`: the wire at its input, or -1). After the tick's reset a wire holds '0' until what
// feeds it writes again, which may come after the contact in slot order: in pass 0 its input is
// 1 too where the wire held '+' as sweep 7 of the last tick began (as a gate takes its inputs in
// that pass), until a logic block drives the wire's net in that pass; from then on it holds what
// that block gave. Only where the contact combines that '+' with what closed it in the last tick
// (logic::TakesLastTicksInput: it passed a 1 at its last drive, an edge on a carried pulse).
// Not where a logic contact's output lies on that net: what the contacts feeding it give in this
// tick reaches it in the sweep they give it (each passes on at its drive), and a '+' that only
// contacts left there would hold for ever through a loop of them.
[[gnu::always_inline]] inline bool WasOne(CZentorvikView& view, const FamilyIndex& ix, int cur, int type, int wire) {
    if (g_nPass != 0 || wire < 0) [[likely]]
        return false;
    if (!logic::TakesLastTicksInput(view, cur, type, Feeds(view, cur))) return false;
    if (!logic::IsOne(logic::SweepLetter(view, wire))) return false;
    const ContactFeeds& feeds = FeedsOf(view, ix);
    const int net = view.m_nNet1[wire];
    return !feeds.first.DrivenInPass0(net) && !feeds.FedByContact(net);
}

// In pass 0 a logic contact joined directly to the input of the contact in `cur` (`joined`: the
// slot that decided the input) passes nothing while the sweep, standing at `at`, has yet to reach
// it: what it passed was the last tick's, and it passes on at its visit.
[[gnu::always_inline]] inline void TakeNothingOld(CZentorvikView& view, int cur, int joined, int at) {
    if (g_nPass != 0 || joined <= at || view.m_nNet1[cur] != logic::kDirectOne) [[likely]]
        return;
    if (IsLogicContact(view.m_nType[joined])) view.m_nNet1[cur] = 0;
}

// The contact in `slot` drives again as at its visit, outside it, while the sweep stands at
// `at`: its pins sampled at their points, its input taken as the visit takes it. False when a
// clash stopped the simulation.
[[gnu::cold]] bool DriveAgain(CZentorvikView& view, const FamilyIndex& ix, const ContactFeeds& feeds, int slot,
                              int at) {
    const ContactFeeds::Points& p = feeds.points[static_cast<std::size_t>(slot)];
    const int type = view.m_nType[slot];
    const Kind kind = KindOf(type);
    view.m_nCur = slot;
    int wire = -1;
    g_nPinModelX = p.inX;
    g_nPinModelY = p.inY;
    const int joined = logic::SamplePin(view, ix, 1, InputJoin(kind), &wire);
    TakeNothingOld(view, slot, joined, at);
    g_nPinModelX = p.outX;
    g_nPinModelY = p.outY;
    logic::SamplePin(view, ix, 2, kOutputJoin);
    return Drive(view, ix, slot, type, DriveAt::Visit, WasOne(view, ix, slot, type, wire));
}

// The walk behind the block in `from` (its output net `net`) while the sweep stands at slot
// `at`: each contact it feeds that the sweep has passed drives again, then those behind it.
// False when a clash stopped the simulation.
[[gnu::cold]] bool PassOn(CZentorvikView& view, const FamilyIndex& ix, ContactFeeds& feeds, int from, int net, int at) {
    for (int pass = 0; pass < 2; ++pass) {
        const std::span<const int> fed = pass == 0 ? feeds.OnNet(net) : feeds.JoinedTo(from);
        for (int c : fed) {
            // A contact the sweep has yet to visit reads its feeder at its visit.
            if (c >= at || c == from || feeds.onPath[static_cast<std::size_t>(c)]) continue;
            if (!DriveAgain(view, ix, feeds, c, at)) return false;
            feeds.onPath[static_cast<std::size_t>(c)] = 1;
            const int out = view.m_nNet2[c] > 0 ? view.m_nNet2[c] : 0;
            feeds.first.Driven(out);
            const bool running = PassOn(view, ix, feeds, c, out, at);
            feeds.onPath[static_cast<std::size_t>(c)] = 0;
            if (!running) return false;
        }
    }
    return true;
}

// The walk behind the block in `from` (its output net `net`) once its drive is marked, where it
// feeds a contact the sweep has passed.
[[gnu::noinline, gnu::cold]] void WalkFrom(CZentorvikView& view, const FamilyIndex& ix, ContactFeeds& feeds, int from,
                                           int net) {
    const int at = view.m_nCur;
    if (!feeds.first.FeedsBefore(from, net, at)) return;
    const int pinX = g_nPinModelX, pinY = g_nPinModelY;
    // A stop leaves the sweep index where it ends every sweep.
    if (PassOn(view, ix, feeds, from, net, at)) view.m_nCur = at;
    g_nPinModelX = pinX;
    g_nPinModelY = pinY;
}

void DrawEdit(CZentorvikView& view, CDC& dc, double s, int x, int y, Kind kind) {
    DrawCommands(view, dc, s, x, y, kBars);
    switch (kind) {
    case Kind::No: break;
    case Kind::Nc: Draw(view, dc, s, x, y, kStroke); break;
    case Kind::Rising: DrawCommands(view, dc, s, x, y, kRise); break;
    case Kind::Falling: DrawCommands(view, dc, s, x, y, kFall); break;
    }
}

// The simulating look: lines red while the operand (or the fired edge) is 1, the square blue
// while the contact conducts.
void DrawState(CZentorvikView& view, CDC& dc, double s, int x, int y, Kind kind, bool lit, bool conducting) {
    if (dc.DrawsNothing()) return;
    if (lit) view.m_crPen = kRed;
    DrawCommands(view, dc, s, x, y, kBars);
    if (kind == Kind::Nc) Draw(view, dc, s, x, y, kStroke);
    const COLORREF pen = view.m_crPen;
    view.m_crPen = conducting ? kBlue : kWhite;
    Draw(view, dc, s, x, y, kSquare);
    view.m_crPen = pen;
    switch (kind) {
    case Kind::No: break;
    case Kind::Nc: Draw(view, dc, s, x, y, kStroke); break;
    case Kind::Rising: DrawCommands(view, dc, s, x, y, kRise); break;
    case Kind::Falling: DrawCommands(view, dc, s, x, y, kFall); break;
    }
}

// What a NO or NC contact shows, its drawn mark (m_nPrevState), on which it is drawn again: its
// operand, and whether a 1 carried from the last tick keeps it conducting though its operand
// opens it (an NO contact at 0, an NC contact at 1). The engine's erase marks it -1, which no
// mark equals.
constexpr int kShownOff = 0;          // operand 0, conducting as its operand has it
constexpr int kShownOn = 1;           // operand 1, conducting as its operand has it
constexpr int kShownOffCarried = 2;   // operand 0, conducting by a carried 1 (an NO contact)
constexpr int kShownOnCarried = 3;    // operand 1, conducting by a carried 1 (an NC contact)

// The mark of operand 1 is that of operand 0 plus the operand (0 or 1).
static_assert(kShownOn == kShownOff + 1 && kShownOnCarried == kShownOffCarried + 1);
constexpr int ShownAs(int state, int type, bool conducts) {
    return (conducts && !logic::OperandCloses(type, state) ? kShownOffCarried : kShownOff) + state;
}

template <Kind kind>
void PaintContact(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    constexpr int type = TypeOf(kind);
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = logic::Begin(view, dc, s, x, y, kTexts);
    const int cur = view.m_nCur;
    const bool wasOn = view.m_nState[cur] == 1;
    logic::SlotPins pins(view, dc, s, x, y, ix);
    int wire = -1;
    const int joined = pins.DrawThenSample(1, kIn, InputJoin(kind), &wire);
    pins.DrawAndSample(2, kOut, true, kOutputJoin);

    if (view.m_bSimulating != 1) {
        DrawEdit(view, dc, s, x, y, kind);
        return;
    }
    // An edge's memory steps from what it conducted by its operand as the visit began and
    // whether it fed its output before it.
    bool conducted = false;
    const bool fedBefore = Feeds(view, cur);
    if (ix) {
        // What the last tick left (pass 0 only).
        bool wasOne = false;
        if (g_nPass == 0) [[unlikely]] {
            TakeNothingOld(view, cur, joined, cur);
            wasOne = WasOne(view, *ix, cur, type, wire);
        }
        logic::ContactVisitBegins(view, cur, type, fedBefore);
        if constexpr (IsEdge(kind)) conducted = logic::EdgeCloses(view, cur, type);
        if (!Drive(view, *ix, cur, type, DriveAt::Visit, wasOne)) return;
        // The contacts behind it that the sweep has passed take what it drove.
        logic::PassOnThroughContacts(view, *ix, cur, view.m_nNet2[cur] > 0 ? view.m_nNet2[cur] : 0);
        if (view.m_bSimulating != 1) return;
    }

    switch (kind) {
    case Kind::No:
    case Kind::Nc: {
        // Drawn again whenever what it shows changes: its operand, or whether it conducts.
        const bool conducts = logic::ContactConducts(view, cur, type);
        const int shown = ShownAs(view.m_nState[cur], type, conducts);
        if (shown != view.m_nPrevState[cur]) {
            view.m_nPrevState[cur] = shown;
            DrawState(view, dc, s, x, y, kind, view.m_nState[cur] == 1, conducts);
        }
        break;
    }
    case Kind::Rising:
    case Kind::Falling: {
        if (ix) logic::StepEdge(view, cur, type, conducted, fedBefore);
        // Drawn lit while it closes by its operand and memory as its visit leaves them (not
        // after the visit that ends the pulse).
        const bool closes = logic::EdgeCloses(view, cur, type);
        DrawState(view, dc, s, x, y, kind, closes, closes);
        break;
    }
    }
    fam::ShowLabelsInState(view, dc, s, x, y, wasOn, {{1, kIn}, {2, kOut}});
}

}  // namespace

void PaintLogicContactNo(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintContact<Kind::No>(view, dc, zoom, x, y);
}
void PaintLogicContactNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintContact<Kind::Nc>(view, dc, zoom, x, y);
}
void PaintLogicRisingEdge(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintContact<Kind::Rising>(view, dc, zoom, x, y);
}
void PaintLogicFallingEdge(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintContact<Kind::Falling>(view, dc, zoom, x, y);
}

bool logic::ContactPinsOf(int type, ContactPins& pins) {
    if (!IsLogicContact(type)) return false;
    pins = {&kIn, &kOut, SourcesOf(KindOf(type))};
    return true;
}

bool logic::ContactFeedsOutput(const CZentorvikView& view, int slot) { return Feeds(view, slot); }

void logic::PassOnThroughContactsFrom(CZentorvikView& view, const FamilyIndex& ix, int from, int net) {
    if (view.m_bSimulating != 1) return;
    ContactFeeds& feeds = FeedsOf(view, ix);
    feeds.first.Driven(net);
    WalkFrom(view, ix, feeds, from, net);
}

bool logic::DriveLogicContact(CZentorvikView& view, const FamilyIndex& ix) {
    const int cur = view.m_nCur;
    return Drive(view, ix, cur, view.m_nType[cur], DriveAt::Settle, false);
}
