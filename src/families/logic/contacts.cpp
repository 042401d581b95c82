// The ladder-style logic contacts: NO (10050), NC (10051), rising edge (10052) and falling
// edge (10053). A contact passes '+' from its input pin to its output net while its operand
// (its own state, written by same-named devices and outputs) lets it conduct, and marks itself
// powered (m_nNet3 = -1) for the blocks that join its output directly. The falling edge's
// memory (operand seen at 1 and not fallen since) is m_nValue, never the redraw memory.
//
// A contact drives its output net as a gate drives its own, in one direction only: at each
// visit it feeds '+' there when it passes a 1 (it conducts and its input holds '+' or a touching
// block passes it a 1), and when it no longer does it takes back what it fed: its output net
// goes to '0' unless another contact still feeds the net, so the blocks and contacts behind it
// read what remains. It keeps in m_nNet4 whether it fed its output net at its last visit. In
// the last pass, where the set and reset outputs latch in slot order, a contact that stops
// passing leaves the letters as they are and takes them back at its next visit, as a closed
// path that opens then does.
#include "families/common/terminals.h"
#include "families/common/poles.h"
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

[[gnu::always_inline]] inline bool Conducts(const CZentorvikView& view, int cur, Kind kind) {
    const int state = view.m_nState[cur];
    switch (kind) {
    case Kind::No: case Kind::Rising: return state == 1;
    case Kind::Nc: return state == 0;
    case Kind::Falling: return state == 0 && view.m_nValue[cur] == 1;
    }
    return false;
}

// Whether the contact in `slot` fed its output net at its last visit: m_nNet4 holds kFeeds
// then (Simulate and Stop leave the no-wire record there).
constexpr int kFeeds = 1;

// Another logic contact than `slot` that feeds net `net`.
bool AnotherFeeds(const CZentorvikView& view, int slot, int net) {
    const int n = view.ScanCount() < kSlotCount ? view.ScanCount() : kSlotCount;
    for (int i = 0; i < n; ++i)
        if (i != slot && view.m_nNet4[i] == kFeeds && view.m_nNet2[i] == net && IsLogicContact(view.m_nType[i]) &&
            view.m_bDeleted[i] == 0)
            return true;
    return false;
}

// The drive: a wired '+' at the input (or, `wasOne`, a wire at the input that held '+' as
// the sweep began) goes into the output net after the clash test, a direct join's 1 without
// it; a contact that no longer passes a 1 takes back what it fed (but in the last pass,
// `lastPass`). Answers false when a clash stopped the simulation.
[[gnu::always_inline]] inline bool Drive(CZentorvikView& view, const FamilyIndex& ix, int cur, Kind kind, bool lastPass,
                                         bool wasOne) {
    const int outNet = view.m_nNet2[cur];
    bool passes = false;
    if (Conducts(view, cur, kind)) {
        passes = true;
        if (view.m_nNet1[cur] != logic::kDirectOne) {
            const char in = view.m_szTerm1[cur][0];
            const char out = view.m_szTerm2[cur][0];
            if (!logic::Clash(view, in, out)) return false;
            passes = logic::IsOne(in) || wasOne;
            if (passes && out == '0') {
                if (outNet > 0) FeedNet(view, ix, outNet, '+');
                view.m_nNet3[cur] = logic::kDirectOne;
            } else {
                view.m_nNet3[cur] = 0;
            }
        } else {
            if (outNet > 0) FeedNet(view, ix, outNet, '+');
            // An edge takes a joined 1 once per sampling; it still passes it on as powered.
            if (IsEdge(kind)) view.m_nNet1[cur] = 0;
            view.m_nNet3[cur] = logic::kDirectOne;
        }
    }
    int& feeds = view.m_nNet4[cur];
    if (passes) {
        feeds = kFeeds;
    } else if (feeds == kFeeds && !lastPass) {
        feeds = 0;
        if (outNet > 0 && view.m_szTerm2[cur][0] == '+' && !AnotherFeeds(view, cur, outNet))
            return FeedNet(view, ix, outNet, '0');
    }
    return true;
}

Kind KindOf(int type) {
    return type == 10050 ? Kind::No : type == 10051 ? Kind::Nc : type == 10052 ? Kind::Rising : Kind::Falling;
}

// The NO and NC contacts also take the counters, bistable, divider and timers as sources.
unsigned SourcesOf(Kind kind) {
    return IsEdge(kind) ? logic::kFromContacts : (logic::kFromContacts | logic::kFromBlocks);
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

void PaintContact(CZentorvikView& view, CDC& dc, double zoom, int x, int y, Kind kind) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = logic::Begin(view, dc, s, x, y, kTexts);
    const int cur = view.m_nCur;
    const bool wasOn = view.m_nState[cur] == 1;
    const unsigned sources = SourcesOf(kind);
    logic::SlotPins pins(view, dc, s, x, y, ix);
    int wire = -1;
    pins.DrawThenSample(1, kIn, {logic::PinRecord::Input, true, sources}, &wire);
    pins.DrawAndSample(2, kOut, true, {logic::PinRecord::Input, true});

    if (view.m_bSimulating != 1) {
        DrawEdit(view, dc, s, x, y, kind);
        return;
    }
    // After the tick's reset a wire holds '0' until what feeds it writes again, which may come
    // after the contact in slot order: in pass 0 its input is 1 too where the wire held '+' as
    // sweep 7 of the last tick began, as a gate takes its inputs in that pass.
    const bool wasOne = ix && g_nPass == 0 && wire >= 0 && logic::IsOne(logic::SweepLetter(view, wire));
    if (ix && !Drive(view, *ix, cur, kind, g_nPass >= kLastPass, wasOne)) return;

    switch (kind) {
    case Kind::No:
    case Kind::Nc:
        if (view.m_nState[cur] != view.m_nPrevState[cur]) {
            view.m_nPrevState[cur] = view.m_nState[cur];
            DrawState(view, dc, s, x, y, kind, view.m_nState[cur] == 1, Conducts(view, cur, kind));
        }
        break;
    case Kind::Rising:
        if (ix && g_nPass >= 7) view.m_nState[cur] = 0;
        DrawState(view, dc, s, x, y, kind, view.m_nState[cur] == 1, view.m_nState[cur] == 1);
        break;
    case Kind::Falling: {
        if (ix) {
            int& memory = view.m_nValue[cur];
            if (view.m_nState[cur] == 1) memory = 1;
            else if (memory == 1 && g_nPass >= 7) memory = 0;
        }
        const bool fired = Conducts(view, cur, kind);
        DrawState(view, dc, s, x, y, kind, fired, fired);
        break;
    }
    }
    fam::ShowLabelsInState(view, dc, s, x, y, wasOn, {{1, kIn}, {2, kOut}});
}

}  // namespace

void PaintLogicContactNo(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintContact(view, dc, zoom, x, y, Kind::No);
}
void PaintLogicContactNc(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintContact(view, dc, zoom, x, y, Kind::Nc);
}
void PaintLogicRisingEdge(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintContact(view, dc, zoom, x, y, Kind::Rising);
}
void PaintLogicFallingEdge(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintContact(view, dc, zoom, x, y, Kind::Falling);
}

bool logic::ContactPinsOf(int type, ContactPins& pins) {
    if (!IsLogicContact(type)) return false;
    pins = {&kIn, &kOut, SourcesOf(KindOf(type))};
    return true;
}

bool logic::DriveLogicContact(CZentorvikView& view, const FamilyIndex& ix, bool lastPass) {
    const int cur = view.m_nCur;
    return Drive(view, ix, cur, KindOf(view.m_nType[cur]), lastPass, false);
}
