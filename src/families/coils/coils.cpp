// The four coils. Each reads its supply letters for the current call only, couples its state
// into the slots of its designation before evaluating (so the contacts follow one pass after
// a change), and shows its supply by the fill of its body.
//
// Edge memory: m_nValue is the supply result of the coil's last evaluation (0/1; for the
// bistable coil 0 none, 1 set pair, 2 reset pair), and m_nPrevState what the body shows
// (-1 after an erase: redraw). An erase therefore redraws the body and never toggles a step
// relay held energised, nor counts as a new pick-up.
#include <span>

#include "families/coils/coils.h"
#include "families/coils/load.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;
using coils::DrawAndReadTerminal;
using coils::Energises;
using symbol::Command;

constexpr TerminalDef kA1{"NUME,+005,+000,", "A1"};
constexpr TerminalDef kA2{"NUME,+005,+045,", "A2"};
constexpr TerminalDef kBistableA1{"NUME,-010,+000,", "A1"};
constexpr TerminalDef kBistableB1{"NUME,+020,+000,", "B1"};

constexpr TextSpot kName{"-030", "+022", '2'};
constexpr TextSpot kFunction{"-030", "+037", '2'};
constexpr FamilyTexts kCoilTexts{"-K", kName, kFunction};
constexpr FamilyTexts kStepTexts{"-KA", kName, kFunction};
constexpr FamilyTexts kValveTexts{"-EV", kName, kFunction};

using coils::kCoilOutline;
constexpr Command kBody = coils::kCoilBody;
constexpr Command kValveMark = symbol::Literal("POLI,+025,+015,+035,+045,+025,+045,+035,+015");

constexpr Command kValveExtra[] = {"LINE,-010,+040,+010,+020", "LINE,+020,+030,+030,+030",
                                   "LINE,+025,+015,+035,+045", "LINE,+025,+045,+035,+015",
                                   "LINE,+025,+015,+035,+015", "LINE,+025,+045,+035,+045"};
constexpr Command kStepExtra[] = {"LINE,-005,+020,-005,+040", "LINE,-020,+030,-005,+020",
                                  "LINE,-020,+030,-005,+040"};
constexpr Command kBistableOutline[] = {
    "LINE,-015,+000,-015,+015", "LINE,+015,+000,+015,+015", "LINE,+000,+045,+000,+060",
    "LINE,-015,+015,-015,+020", "LINE,+015,+015,+015,+020", "LINE,+000,+040,+000,+045",
    "LINE,-020,+020,+020,+020", "LINE,-020,+040,+020,+040", "LINE,-020,+020,-020,+040",
    "LINE,+020,+020,+020,+040", "LINE,-005,+020,-015,+040", "LINE,+005,+020,+015,+040"};

// Texts, the state colour, and the two supply letters (the coupling after the second
// terminal). Answers false when the call does not evaluate.
struct Supply {
    char a = coils::kNoLetter, b = coils::kNoLetter;
};

bool Begin(CZentorvikView& view, CDC& dc, double s, int x, int y, const FamilyTexts& texts, bool couples,
           Supply& supply) {
    const FamilyIndex* ix = coils::BeginLoad(view, dc, s, x, y, texts);
    const int cur = view.m_nCur;
    supply.a = DrawAndReadTerminal(view, dc, s, x, y, 1, kA1, ix);
    supply.b = DrawAndReadTerminal(view, dc, s, x, y, 2, kA2, ix);
    if (ix && couples) coils::CoupleState(view, view.m_nState[cur] == 1);
    return ix != nullptr;
}

// Fills the listed parts light grey (energised, pen red after) or white (pen grey after).
void FillBody(CZentorvikView& view, CDC& dc, double s, int x, int y, bool energised,
              std::span<const Command> parts) {
    view.m_crPen = energised ? kLightGrey : kWhite;
    DrawCommands(view, dc, s, x, y, parts);
    view.m_crPen = energised ? kRed : kGrey;
}

// Coil and solenoid-valve coil: the state follows the supply at pass 7.
void PaintPickUpCoil(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const FamilyTexts& texts,
                     bool couples, std::span<const Command> fill, std::span<const Command> extra) {
    const double s = BeginSymbol(dc, zoom);
    Supply supply;
    if (Begin(view, dc, s, x, y, texts, couples, supply) && g_nPass == 7) {
        const int cur = view.m_nCur;
        const int energised = Energises(supply.a, supply.b) ? 1 : 0;
        if (energised != view.m_nValue[cur]) view.m_nState[cur] = energised;
        view.m_nValue[cur] = energised;
        if (view.m_nPrevState[cur] != energised) FillBody(view, dc, s, x, y, energised == 1, fill);
        view.m_nPrevState[cur] = energised;
    }
    DrawCommands(view, dc, s, x, y, kCoilOutline);
    DrawCommands(view, dc, s, x, y, extra);
}

}  // namespace

void PaintCoil(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    static constexpr Command kFill[] = {kBody};
    PaintPickUpCoil(view, dc, zoom, x, y, kCoilTexts, true, kFill, {});
}

void PaintSolenoidValveCoil(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    static constexpr Command kFill[] = {kBody, kValveMark};
    PaintPickUpCoil(view, dc, zoom, x, y, kValveTexts, false, kFill, kValveExtra);
}

// Toggles on each rising edge of its supply at pass 7; the fill shows the supply, the outline
// colour the relay's output. In a run the outline is drawn when the fill changes.
void PaintStepRelay(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    static constexpr Command kFill[] = {kBody};
    const double s = BeginSymbol(dc, zoom);
    Supply supply;
    if (Begin(view, dc, s, x, y, kStepTexts, true, supply)) {
        const int cur = view.m_nCur;
        const int energised = Energises(supply.a, supply.b) ? 1 : 0;
        if (g_nPass == 7) {
            if (energised == 1 && view.m_nValue[cur] == 0) view.m_nState[cur] = view.m_nState[cur] == 1 ? 0 : 1;
            view.m_nValue[cur] = energised;
        }
        if (view.m_nPrevState[cur] == energised) return;
        if (g_nPass == 7) {
            FillBody(view, dc, s, x, y, energised == 1, kFill);
            view.m_nPrevState[cur] = energised;
        }
    }
    DrawCommands(view, dc, s, x, y, kCoilOutline);
    DrawCommands(view, dc, s, x, y, kStepExtra);
}

// Set through A1-A2, reset through B1-A2 (the reset wins), latched when neither pair is fed;
// evaluated in every pass.
void PaintCoilBistable(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    static constexpr Command kFill[] = {kBody};
    static constexpr TerminalDef kCommon{"NUME,+005,+045,", "A2"};
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = coils::BeginLoad(view, dc, s, x, y, kCoilTexts);
    const int cur = view.m_nCur;
    const char a1 = DrawAndReadTerminal(view, dc, s, x, y, 1, kBistableA1, ix);
    const char b1 = DrawAndReadTerminal(view, dc, s, x, y, 2, kBistableB1, ix);
    if (ix) coils::CoupleState(view, view.m_nState[cur] == 1);
    const char a2 = DrawAndReadTerminal(view, dc, s, x, y, 3, kCommon, ix);
    if (ix) {
        int v = 0;
        if (Energises(a1, a2)) v = 1;
        if (Energises(b1, a2)) v = 2;
        const bool redraw = view.m_nPrevState[cur] != v;
        if (v != view.m_nValue[cur]) {
            if (v == 1) view.m_nState[cur] = 1;
            if (v == 2) view.m_nState[cur] = 0;
            view.m_nValue[cur] = v;
        } else if (!redraw) {
            return;
        }
        view.m_nPrevState[cur] = v;
        const COLORREF pen = view.m_crPen;
        view.m_crPen = view.m_nState[cur] == 1 ? kLightGrey : kWhite;
        DrawCommands(view, dc, s, x, y, kFill);
        view.m_crPen = pen;
    }
    DrawCommands(view, dc, s, x, y, kBistableOutline);
}
