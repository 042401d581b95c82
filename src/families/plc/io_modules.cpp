// The PLC's digital input (10204) and output (10205) modules and its I/O supply blocks 1M
// (10207) and 1L (10208): one-terminal boxes. An input senses the letter at its terminal and
// hands its state, by designation, to the ladder inputs and to the input image bit its
// designation names; an output follows the ladder outputs of its designation and feeds its
// net while on. A module whose "supplied through its group" flag (m_bShowFunction) is set is
// powered only while the last supply block of its group (equal function texts) is on.
#include <span>

#include "families/plc/plc.h"
#include "families/plc/plc_common.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/saturate.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr Command kPinTop = symbol::Literal("NUME,+005,+000,");
constexpr Command kPinBottom = symbol::Literal("NUME,+005,+120,");

constexpr Command kBox[] = {"LINE,-045,+000,+045,+000", "LINE,+045,+000,+045,+120", "LINE,+045,+120,-045,+120",
                            "LINE,-045,+120,-045,+000"};

// Input module and 1M: lead at the top, divider under the terminal strip.
constexpr Command kTopLead = symbol::Literal("LINE,+000,-005,+000,+000");
constexpr Command kTopDivider = symbol::Literal("LINE,-045,+030,+045,+030");
// Output module and 1L: lead at the bottom (the second field written without its sign).
constexpr Command kBottomLead = symbol::Literal("LINE,+000,120,+000,+125");
constexpr Command kBottomDivider = symbol::Literal("LINE,-045,+090,+045,+090");

constexpr Command kInputSquare[] = {"LINE,-008,+035,+008,+035", "LINE,+008,+035,+008,+051",
                                    "LINE,+008,+051,-008,+051", "LINE,-008,+051,-008,+035"};
constexpr Command kInputFill = symbol::Literal("POLI,-008,+035,+008,+035,+008,+051,-008,+051");
constexpr Command kOutputSquare[] = {"LINE,-008,+065,+008,+065", "LINE,+008,+065,+008,+081",
                                     "LINE,+008,+081,-008,+081", "LINE,-008,+081,-008,+065"};
constexpr Command kOutputFill = symbol::Literal("POLI,-008,+065,+008,+065,+008,+081,-008,+081");
constexpr Command kDiLabel = symbol::Literal("TEXT,+006,+040,DI   ,3");
constexpr Command kDoLabel = symbol::Literal("TEXT,+006,+030,DO   ,3");

// The designation only: the function text is the group's name and never printed.
constexpr FamilyTexts kInputTexts{"I0.0", {"-002", "+008", '3'}, {"-002", "+008", '3'}};
constexpr FamilyTexts kOutputTexts{"Q0.0", {"-002", "+098", '3'}, {"-002", "+098", '3'}};
constexpr FamilyTexts kSupplyMTexts{"1M", {"-002", "+008", '3'}, {"-002", "+008", '3'}};
constexpr FamilyTexts kSupplyLTexts{"1L", {"-002", "+098", '3'}, {"-002", "+098", '3'}};

// Model offsets (Y + k) of the three free texts of the top-fed and bottom-fed boxes.
constexpr int kTopTextRows[3] = {15, 18, 21};
constexpr int kBottomTextRows[3] = {0, 3, 6};

void DrawName(CZentorvikView& view, CDC& dc, double s, int x, int y, const FamilyTexts& texts) {
    if (dc.DrawsNothing()) {
        symbol::Discard(view);
        return;
    }
    const TextSpot& n = texts.name;
    Draw(view, dc, s, x, y, symbol::TextCommandOf(n.x, n.y, n.align, detail::NameText(view, texts)));
}

void DrawBox(CZentorvikView& view, CDC& dc, double s, int x, int y, bool top) {
    if (dc.DrawsNothing()) {
        symbol::Discard(view);
        return;
    }
    Draw(view, dc, s, x, y, top ? kTopLead : kBottomLead);
    DrawCommands(view, dc, s, x, y, kBox);
    Draw(view, dc, s, x, y, top ? kTopDivider : kBottomDivider);
}

// The terminal at the bottom of the output module and of 1L: the NUME command, then the
// point 120 symbol units straight below the origin whatever the orientation, published in
// place of the command's. Answers the wires ending there (none when the call does not
// evaluate).
std::span<const int> BottomTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, double zoom,
                                    const FamilyIndex* ix) {
    DrawTerminalCommand(view, dc, s, x, y, 1, kPinBottom, ix);
    if (!ix) return {};
    const int cur = view.m_nCur;
    const long long z = SaturateInt(zoom);
    return plc::WiresAtPoint(view, *ix, view.m_nX[cur], SatAdd(view.m_nY[cur], 24), SaturateInt(z * view.m_nX[cur]),
                             SaturateInt(static_cast<double>(z * view.m_nY[cur]) + 120 * s));
}

// The terminal at the top of the input module and of 1M: the letter of the last wire
// ending on it in this call, or kNoLetter; its slot goes to m_nNet1 and its letter to
// m_szTerm1.
char TopTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, const FamilyIndex* ix) {
    DrawTerminalCommand(view, dc, s, x, y, 1, kPinTop, ix);
    if (!ix) return plc::kNoLetter;
    return SampleTerminal(view, *ix, 1, LinkRecord::WireSlot) < 0 ? plc::kNoLetter : view.m_szTerm1[view.m_nCur][0];
}

// The powered flag of an I/O module (m_nAux1).
void UpdatePowered(CZentorvikView& view, const plc::Reach* reach) {
    const int cur = view.m_nCur;
    if (view.m_bShowFunction[cur] == 0) {
        view.m_nAux1[cur] = 1;
    } else if (view.m_bSimulating == 1 && reach) {
        view.m_nAux1[cur] = reach->supply >= 0 && view.m_nState[reach->supply] == 1 ? 1 : 0;
    }
}

// The square of an I/O module: filled green while on, white while off, drawn when the state
// changed since it was last drawn and on every full repaint. The fill's edge lies on the
// square's outline, which the call drew before in `pen`: it is drawn again over the fill.
void DrawSquare(CZentorvikView& view, CDC& dc, double s, int x, int y, const Command& fill,
                std::span<const Command> outline, COLORREF pen) {
    const int cur = view.m_nCur;
    const int state = view.m_nState[cur];
    if (state != view.m_nPrevState[cur] || g_bIncrementalPaint == 0) {
        if (!dc.DrawsNothing()) {
            const COLORREF colour = state == 1 ? kGreen : kWhite;
            view.m_crPen = colour;
            Draw(view, dc, s, x, y, fill);
            view.m_crPen = pen;
            DrawCommands(view, dc, s, x, y, outline);
            view.m_crPen = colour;
        }
    }
    view.m_nPrevState[cur] = state;
}

bool IsPhase(char c) { return c == '1' || c == '2' || c == '3'; }

}  // namespace

void PaintPlcDigitalInput(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const bool eval = Evaluates(view);
    const FamilyIndex* ix = eval ? &FamilyIndex::Of(view) : nullptr;
    const int cur = view.m_nCur;
    const char letter = TopTerminal(view, dc, s, x, y, ix);
    const plc::Reach* reach = eval ? &plc::ReachOf(view, cur) : nullptr;
    UpdatePowered(view, reach);
    if (eval) {
        const bool on = view.m_nVariant[cur] == 0 ? IsPhase(letter) : letter == '+';
        view.m_nState[cur] = on && view.m_nAux1[cur] == 1 ? 1 : 0;
    }
    DrawBox(view, dc, s, x, y, true);
    const COLORREF pen = view.m_crPen;
    if (!dc.DrawsNothing()) DrawCommands(view, dc, s, x, y, kInputSquare);
    DrawName(view, dc, s, x, y, kInputTexts);
    if (!dc.DrawsNothing()) Draw(view, dc, s * 1.4, x, y, kDiLabel);
    plc::DrawFreeTexts(view, dc, zoom, kTopTextRows);
    if (!eval || g_nPass != 7) return;
    // At pass 7 the input takes its state for the tick (m_nAux2): the image bit follows a
    // change at once, the ladder inputs before the next sweep (plc::HandOverInputs).
    const int state = view.m_nState[cur];
    if (state != view.m_nAux2[cur]) {
        if (reach->bit >= 0) g_nInBit[reach->bit / 8][reach->bit % 8] = state;
        view.m_nAux2[cur] = state;
    }
    DrawSquare(view, dc, s, x, y, kInputFill, kInputSquare, pen);
}

void PaintPlcDigitalOutput(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const bool eval = Evaluates(view);
    const FamilyIndex* ix = eval ? &FamilyIndex::Of(view) : nullptr;
    const int cur = view.m_nCur;
    const std::span<const int> wires = BottomTerminal(view, dc, s, x, y, zoom, ix);
    if (!wires.empty()) view.m_nNet1[cur] = view.m_nNet1[wires.back()];
    const plc::Reach* reach = eval ? &plc::ReachOf(view, cur) : nullptr;
    if (eval)
        for (int j : reach->ladder) view.m_nState[cur] = view.m_nState[j];
    UpdatePowered(view, reach);
    DrawBox(view, dc, s, x, y, false);
    const COLORREF pen = view.m_crPen;
    if (!dc.DrawsNothing()) DrawCommands(view, dc, s, x, y, kOutputSquare);
    DrawName(view, dc, s, x, y, kOutputTexts);
    if (!dc.DrawsNothing()) Draw(view, dc, s * 1.4, x, y, kDoLabel);
    plc::DrawFreeTexts(view, dc, zoom, kBottomTextRows);
    if (!eval) return;
    DrawSquare(view, dc, s, x, y, kOutputFill, kOutputSquare, pen);
    // The drive: an output that is on and powered feeds the net of the wire joined in this
    // call, through the clash check; an output that is off writes nothing.
    if (view.m_nState[cur] == 1 && view.m_nAux1[cur] == 1 && !wires.empty())
        plc::FeedNetChecked(view, *ix, view.m_nNet1[cur], view.m_nVariant[cur] == 0 ? '1' : '+');
}

void PaintPlcIoSupplyM(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const bool eval = Evaluates(view);
    const FamilyIndex* ix = eval ? &FamilyIndex::Of(view) : nullptr;
    const int cur = view.m_nCur;
    const char letter = TopTerminal(view, dc, s, x, y, ix);
    if (eval) view.m_nState[cur] = letter == (view.m_nVariant[cur] == 0 ? 'N' : '-') ? 1 : 0;
    DrawBox(view, dc, s, x, y, true);
    DrawName(view, dc, s, x, y, kSupplyMTexts);
    plc::DrawFreeTexts(view, dc, zoom, kTopTextRows);
}

void PaintPlcIoSupplyL(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const bool eval = Evaluates(view);
    const FamilyIndex* ix = eval ? &FamilyIndex::Of(view) : nullptr;
    const int cur = view.m_nCur;
    const std::span<const int> wires = BottomTerminal(view, dc, s, x, y, zoom, ix);
    if (!wires.empty()) {
        SetLetter(view.m_szTerm1[cur], view.m_szPotential[wires.back()][0]);
        view.m_nNet1[cur] = wires.back();
    }
    if (eval) {
        const char letter = wires.empty() ? plc::kNoLetter : view.m_szPotential[wires.back()][0];
        view.m_nState[cur] = (view.m_nVariant[cur] == 0 ? IsPhase(letter) : letter == '+') ? 1 : 0;
    }
    DrawBox(view, dc, s, x, y, false);
    DrawName(view, dc, s, x, y, kSupplyLTexts);
    plc::DrawFreeTexts(view, dc, zoom, kBottomTextRows);
}

void plc::HandOverInputs(CZentorvikView& view) {
    for (int m : InputTakers(view)) {
        const Reach& reach = ReachOf(view, m);
        if (view.m_nType[m] == kS7) {
            if (view.m_nAux3[m] != 1) continue;
            const int levels = view.m_nAux2[m];
            for (int i = 0; i < kS7Inputs; ++i)
                for (int j : reach.s7Inputs[i]) view.m_nState[j] = (levels >> i) & 1;
            view.m_nAux3[m] = 0;
            continue;
        }
        const int state = view.m_nAux2[m];
        if (state == view.m_nValue[m]) continue;
        for (int j : reach.ladder) view.m_nState[j] = state;
        view.m_nValue[m] = state;
    }
}
