// The ladder-style logic contacts: NO (10050), NC (10051), rising edge (10052) and falling
// edge (10053). A contact passes '+' from its input pin to its output net while its operand
// (its own state, written by same-named devices and outputs) lets it conduct, and marks itself
// powered (m_nNet3 = -1) for the blocks that join its output directly. The falling edge's
// memory (operand seen at 1 and not fallen since) is m_nValue, never the redraw memory.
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

bool IsEdge(Kind k) { return k == Kind::Rising || k == Kind::Falling; }

bool Conducts(const CZentorvikView& view, int cur, Kind kind) {
    const int state = view.m_nState[cur];
    switch (kind) {
    case Kind::No: case Kind::Rising: return state == 1;
    case Kind::Nc: return state == 0;
    case Kind::Falling: return state == 0 && view.m_nValue[cur] == 1;
    }
    return false;
}

// The drive: a wired '+' at the input goes into the output net after the clash test, a direct
// join's 1 without it. Answers false when a clash stopped the simulation.
bool Drive(CZentorvikView& view, const FamilyIndex& ix, int cur, Kind kind) {
    if (!Conducts(view, cur, kind)) return true;
    const int outNet = view.m_nNet2[cur];
    if (view.m_nNet1[cur] != logic::kDirectOne) {
        const char in = view.m_szTerm1[cur][0];
        const char out = view.m_szTerm2[cur][0];
        if (!logic::Clash(view, in, out)) return false;
        if (logic::IsOne(in) && out == '0') {
            if (outNet > 0) FeedNet(view, ix, outNet, '+');
            view.m_nNet3[cur] = logic::kDirectOne;
        } else {
            view.m_nNet3[cur] = 0;
        }
        return true;
    }
    if (outNet > 0) FeedNet(view, ix, outNet, '+');
    // An edge takes a joined 1 once per sampling; it still passes it on as powered.
    if (IsEdge(kind)) view.m_nNet1[cur] = 0;
    view.m_nNet3[cur] = logic::kDirectOne;
    return true;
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
    // The NO and NC contacts also take the counters, bistable, divider and timers as sources.
    const unsigned sources = IsEdge(kind) ? logic::kFromContacts : (logic::kFromContacts | logic::kFromBlocks);
    logic::SlotPins pins(view, dc, s, x, y, ix);
    pins.DrawAndSample(1, kIn, true, {logic::PinRecord::Input, true, sources});
    pins.DrawAndSample(2, kOut, true, {logic::PinRecord::Input, true});

    if (view.m_bSimulating != 1) {
        DrawEdit(view, dc, s, x, y, kind);
        return;
    }
    if (ix && !Drive(view, *ix, cur, kind)) return;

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
