// Starting resistors and the autotransformer starter. A resistor is a series element that is
// always closed: from pass 2 on it hands the letter of its fed side to the net of its unfed
// side, the one-pole resistor turned into the letter of one more series element, the block
// of three unchanged. A resistor (or a pole of the block) that lies across a supply pair is
// shown filled and passes nothing. The autotransformer marks the star point of its windings,
// feeds each tap with the phase of its winding and shows its windings energised once the star
// is closed with the line in cyclic order.
#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "families/starters/starters.h"
#include "model/globals.h"
#include "model/view.h"

namespace starters {

char DropLetter(char fed) {
    switch (fed) {
    case '1': return 'R';
    case '2': return 'S';
    case '3': return 'T';
    case 'R': return 'U';
    case 'S': return 'V';
    case 'T': return 'W';
    case 'U': return 'r';
    case 'V': return 's';
    case 'W': return 't';
    case '+': return 'F';
    case 'F': return 'H';
    case 'H': return 'J';
    case '-': return 'G';
    case 'G': return 'I';
    case 'I': return 'K';
    case 'Y': return 'Y';
    default: return '\0';
    }
}

namespace {
bool IsPhase(char c) { return c == '1' || c == '2' || c == '3'; }
}  // namespace

bool SupplyPair(char a, char b) {
    if (IsPhase(a)) return b == 'N' || (IsPhase(b) && b != a);
    if (a == 'N') return IsPhase(b);
    return (a == '+' && b == '-') || (a == '-' && b == '+');
}

int PhaseOrder(char a, char b, char c) {
    if (!IsPhase(a) || !IsPhase(b) || !IsPhase(c) || a == b || b == c || a == c) return 0;
    return (b - a + 3) % 3 == 1 ? 1 : 2;
}

}  // namespace starters

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kResistorTexts{"-R", {"-020", "+022", '2'}, {"-020", "+037", '2'}};
constexpr FamilyTexts kTransformerTexts{"-T", {"-020", "+022", '2'}, {"-020", "+037", '2'}};

constexpr TerminalDef kTerms1P[] = {{"NUME,+005,+000,", "1"}, {"NUME,+005,+060,", "2"}};
constexpr TerminalDef kTerms3P[] = {{"NUME,+005,+000,", "1"}, {"NUME,+035,+000,", "3"}, {"NUME,+065,+000,", "5"},
                                    {"NUME,+005,+060,", "2"}, {"NUME,+035,+060,", "4"}, {"NUME,+065,+060,", "6"}};
constexpr TerminalDef kTermsTransformer[] = {
    {"NUME,+005,+000,", "1"}, {"NUME,+035,+000,", "4"}, {"NUME,+065,+000,", "7"},
    {"NUME,+005,+075,", "2"}, {"NUME,+035,+075,", "5"}, {"NUME,+065,+075,", "8"},
    {"NUME,+020,+030,", "3"}, {"NUME,+050,+030,", "6"}, {"NUME,+080,+030,", "9"}};

// The poles of the block: labels 1-2, 3-4, 5-6. The star point crosses them onto an end waiting
// for it, as it crosses a conductor, so that an end that received the waiting mark before the
// star point reached the other side does not keep it.
constexpr Pole kPoles3P[] = {{1, 4, true}, {2, 5, true}, {3, 6, true}};
constexpr PoleRule kResistorRule{.clash = false, .fedMark = true};

constexpr Command kBody1P[] = {"LINE,+000,+000,+000,+015", "LINE,+000,+060,+000,+075", "LINE,-007,+015,+007,+015",
                               "LINE,-007,+060,+007,+060", "LINE,-007,+015,-007,+060", "LINE,+007,+015,+007,+060"};
constexpr Command kBody3P[] = {
    "LINE,+000,+000,+000,+015", "LINE,+000,+060,+000,+075", "LINE,-007,+015,+007,+015", "LINE,-007,+060,+007,+060",
    "LINE,-007,+015,-007,+060", "LINE,+007,+015,+007,+060", "LINE,+030,+000,+030,+015", "LINE,+030,+060,+030,+075",
    "LINE,+023,+015,+037,+015", "LINE,+023,+060,+037,+060", "LINE,+023,+015,+023,+060", "LINE,+037,+015,+037,+060",
    "LINE,+060,+000,+060,+015", "LINE,+060,+060,+060,+075", "LINE,+053,+015,+067,+015", "LINE,+053,+060,+067,+060",
    "LINE,+053,+015,+053,+060", "LINE,+067,+015,+067,+060"};
constexpr Command kResistorFill[] = {"POLI,-007,+015,+007,+015,+007,+060,-007,+060",
                                     "POLI,+023,+015,+037,+015,+037,+060,+023,+060",
                                     "POLI,+053,+015,+067,+015,+067,+060,+053,+060"};

constexpr Command kWindings[] = {"POLI,-007,+015,+007,+015,+007,+075,-007,+075",
                                 "POLI,+023,+015,+037,+015,+037,+075,+023,+075",
                                 "POLI,+053,+015,+067,+015,+067,+075,+053,+075"};
constexpr Command kTransformerEdit[] = {
    "LINE,+000,+000,+000,+015", "LINE,+000,+075,+000,+090", "LINE,+007,+045,+015,+045", kWindings[0],
    "LINE,+030,+000,+030,+015", "LINE,+030,+075,+030,+090", "LINE,+037,+045,+045,+045", kWindings[1],
    "LINE,+060,+000,+060,+015", "LINE,+060,+075,+060,+090", "LINE,+067,+045,+075,+045", kWindings[2]};
constexpr Command kTransformerBody[] = {
    "LINE,+000,+000,+000,+015", "LINE,+000,+075,+000,+090", "LINE,+007,+045,+015,+045",
    "LINE,-007,+015,+007,+015", "LINE,+007,+015,+007,+075", "LINE,+007,+075,-007,+075",
    "LINE,-007,+075,-007,+015", "LINE,+030,+000,+030,+015", "LINE,+030,+075,+030,+090",
    "LINE,+037,+045,+045,+045", "LINE,+023,+015,+037,+015", "LINE,+037,+015,+037,+075",
    "LINE,+037,+075,+023,+075", "LINE,+023,+075,+023,+015", "LINE,+060,+000,+060,+015",
    "LINE,+060,+075,+060,+090", "LINE,+067,+045,+075,+045", "LINE,+053,+015,+067,+015",
    "LINE,+067,+015,+067,+075", "LINE,+067,+075,+053,+075", "LINE,+053,+075,+053,+015"};

char LetterAt(CZentorvikView& view, int k) { return TermOf(view, k)[view.m_nCur][0]; }

// Draws `fill` in `colour` (the symbol language fills a polygon in the pen colour).
void FillIn(CZentorvikView& view, CDC& dc, double s, int x, int y, const Command& fill, COLORREF colour) {
    const COLORREF pen = view.m_crPen;
    view.m_crPen = colour;
    Draw(view, dc, s, x, y, fill);
    view.m_crPen = pen;
}

}  // namespace

void PaintResistor1P(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = BeginStatePaint(view, dc, s, x, y, kResistorTexts);
    const COLORREF labelPen = view.m_crPen;
    const int cur = view.m_nCur;
    DrawAndSampleTerminals(view, dc, s, x, y, kTerms1P, ix);

    if (ix && ix->HasTargets()) {
        const char a = LetterAt(view, 1), b = LetterAt(view, 2);
        const bool across = starters::SupplyPair(a, b);
        view.m_nState[cur] = across ? 1 : 0;
        if (!across && a != 'N' && b != 'N' && g_nPass >= 2) {
            if (view.m_bAnyStarVoid != 0) VoidAcross(view, NetOf(view, 1)[cur], a, NetOf(view, 2)[cur], b);
            const char down = starters::DropLetter(a), up = starters::DropLetter(b);
            // (The star point passes unchanged, also onto an end waiting for it.)
            if (down != '\0' && JoinTakesLetter(b, down))
                PassIntoNet(view, NetOf(view, 2)[cur], down, 2);
            else if (up != '\0' && JoinTakesLetter(a, up))
                PassIntoNet(view, NetOf(view, 1)[cur], up, 1);
        }
    }

    if (view.m_bSimulating != 1) {
        DrawCommands(view, dc, s, x, y, kBody1P);
        return;
    }
    if (g_nPass != 7 || view.m_nState[cur] == view.m_nPrevState[cur]) return;
    view.m_nPrevState[cur] = view.m_nState[cur];
    if (dc.DrawsNothing()) return;
    FillIn(view, dc, s, x, y, kResistorFill[0], view.m_nState[cur] == 1 ? kGrey : kWhite);
    view.m_crPen = kBlack;
    DrawCommands(view, dc, s, x, y, kBody1P);
    // The label 2 reaches into the fill's lowest row: drawn again over the fill, as the next
    // paints draw it.
    view.m_crPen = labelPen;
    DrawTerminal(view, dc, s, x, y, 2, kTerms1P[1], nullptr);
    view.m_crPen = kBlack;
}

void PaintResistor3P(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = BeginStatePaint(view, dc, s, x, y, kResistorTexts);
    const int cur = view.m_nCur;
    DrawAndSampleTerminals(view, dc, s, x, y, kTerms3P, ix);

    // A pole across a supply pair blocks all three; so does a neutral at any terminal.
    bool across[3] = {};
    bool neutral = false;
    for (int j = 0; j < 3; ++j) {
        const char a = LetterAt(view, j + 1), b = LetterAt(view, j + 4);
        across[j] = starters::SupplyPair(a, b);
        neutral = neutral || a == 'N' || b == 'N';
    }
    if (ix && ix->HasTargets()) {
        const bool blocked = across[0] || across[1] || across[2];
        view.m_nState[cur] = blocked ? 1 : 0;
        const bool conducts = !blocked && !neutral && g_nPass >= 2;
        ConductPoles(view, *ix, conducts ? std::span<const Pole>(kPoles3P) : std::span<const Pole>{}, kResistorRule);
    }

    if (view.m_bSimulating != 1) {
        DrawCommands(view, dc, s, x, y, kBody3P);
        return;
    }
    if (g_nPass != 7 || dc.DrawsNothing()) return;
    for (int j = 0; j < 3; ++j) FillIn(view, dc, s, x, y, kResistorFill[j], across[j] ? kGrey : kWhite);
    view.m_crPen = kBlack;
    DrawCommands(view, dc, s, x, y, kBody3P);
}

void PaintAutotransformer3P(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kTransformerTexts);
    const int cur = view.m_nCur;
    const COLORREF labelPen = view.m_crPen;
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    const unsigned touched = DrawAndSampleTerminals(view, dc, s, x, y, kTermsTransformer, ix, LinkRecord::WireSlot);

    if (ix) {
        // The letters of this call only: a terminal that no wire touches has none, which
        // matches no rule.
        char t[10] = {};
        int wire[10] = {};
        for (int k = 1; k <= 9; ++k) {
            if (!(touched & (1u << k))) continue;
            wire[k] = NetOf(view, k)[cur];
            if (wire[k] < 0 || wire[k] >= kSlotCount) continue;
            t[k] = view.m_szPotential[wire[k]][0];
        }
        // Star marks that lost their cause are void, and none enters a void net again.
        if (StarMarksLostCause(t[4], t[5], t[6]))
            for (int k = 4; k <= 6; ++k)
                if (t[k] != '\0') view.VoidStarMarks(view.m_nNet1[wire[k]]);
        auto write = [&](int k, char letter) {
            if (t[k] != '\0' && !view.StarMarksVoid(view.m_nNet1[wire[k]])) FeedWire(view, wire[k], letter);
        };
        const int order = starters::PhaseOrder(t[1], t[2], t[3]);
        int state = 0;
        if (order != 0 && t[4] == POT_NONE && t[5] == POT_NONE && t[6] == POT_NONE) write(4, POT_STAR);
        if (order != 0 && t[4] == POT_STAR && t[5] == POT_STAR && t[6] == POT_STAR) state = order;
        // The star ends that have no letter yet wait for the star point, as long as neither
        // of them is fed (one that holds a star mark already, joined to terminal 4 by a wire,
        // keeps it).
        auto unfed = [](char c) { return c == POT_NONE || IsStarMark(c); };
        if (t[4] == POT_STAR && unfed(t[5]) && unfed(t[6]))
            for (int k = 5; k <= 6; ++k)
                if (t[k] == POT_NONE) write(k, POT_STAR_OPEN);
        // Each tap carries the letter of its winding's line terminal; a tap never writes "no
        // letter" over a letter, and joins its wire through the clash check.
        for (int j = 1; j <= 3; ++j) {
            const int tap = j + 6;
            if (t[tap] == '\0' || t[j] == '\0') continue;
            const char line = view.m_szPotential[wire[j]][0];
            const char here = view.m_szPotential[wire[tap]][0];
            if (line == POT_NONE || line == here) continue;
            if (IsStarMark(line) && view.StarMarksVoid(view.m_nNet1[wire[tap]])) continue;
            view.CheckPotentialConflict(here, line);
            if (view.m_bSimulating != 1) return;
            if (!FeedWire(view, wire[tap], line)) return;
        }
        view.m_nState[cur] = state;
    }

    if (view.m_bSimulating != 1) {
        DrawCommands(view, dc, s, x, y, kTransformerEdit);
        return;
    }
    if (g_nPass != 7 || view.m_nState[cur] == view.m_nPrevState[cur]) return;
    view.m_nPrevState[cur] = view.m_nState[cur];
    if (dc.DrawsNothing()) return;
    for (const Command& w : kWindings) FillIn(view, dc, s, x, y, w, view.m_nState[cur] == 1 ? kLightGrey : kWhite);
    view.m_crPen = kBlack;
    DrawCommands(view, dc, s, x, y, kTransformerBody);
    // The tap labels 3 and 6 lie over the windings beside them: drawn again over the fill, as
    // the next paints draw them.
    view.m_crPen = labelPen;
    for (int k = 7; k <= 8; ++k) DrawTerminal(view, dc, s, x, y, k, kTermsTransformer[k - 1], nullptr);
    view.m_crPen = kBlack;
}
