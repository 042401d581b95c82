// The four coils. Each reads its supply letters for the current call only, couples its state
// into the slots of its designation before evaluating (so the contacts follow one pass after
// a change), and shows its supply by the fill of its body.
//
// Edge memory: m_nValue is the supply result of the coil's last evaluation (0/1; for the
// bistable coil 0 none, 1 set pair, 2 reset pair), and m_nPrevState what the body shows
// (-1 after an erase: redraw; for the bistable coil the supply result, plus 4 for a red
// outline and 8 for a grey fill). An erase therefore redraws the body and never toggles a step
// relay held energised, nor counts as a new pick-up.
#include <span>
#include <vector>

#include "engine/pass_plan.h"
#include "engine/simulation.h"

#include "families/coils/coils.h"
#include "families/coils/load.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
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
    bool wasOn = false;  // the state the labels were drawn in
};

bool Begin(CZentorvikView& view, CDC& dc, double s, int x, int y, const FamilyTexts& texts, bool couples,
           Supply& supply) {
    const FamilyIndex* ix = coils::BeginLoad(view, dc, s, x, y, texts);
    const int cur = view.m_nCur;
    supply.wasOn = view.m_nState[cur] == 1;
    supply.a = DrawAndReadTerminal(view, dc, s, x, y, 1, kA1, ix);
    supply.b = DrawAndReadTerminal(view, dc, s, x, y, 2, kA2, ix);
    if (ix && couples) coils::CoupleState(view, view.m_nState[cur] == 1);
    return ix != nullptr;
}

// The bistable relays read their terminals as each sweep began, as the logic blocks do: a set
// pair and a reset pair that reach the relay in one sweep, whatever the slot order, meet in
// its next one, and the reset wins without the relay setting for a pass in between. A beforeSweep
// hook keeps the letters of the wires each relay's terminals met in its terminal members
// m_szTerm1 (A1), m_szTerm2 (B1) and m_szTerm3 (A2); the first sweep of a tick keeps those the
// last sweep of the tick before began with (the tick's reset left no letter to read).
struct BistableLetters {
    struct Relay {
        int slot;
        int wire[3];    // the wires its terminals met at its last call (-1: none yet)
        bool taken;     // its members hold letters the hook took
    };
    std::vector<Relay> relays;
    std::vector<int> entry;  // per slot: its relay, -1
    unsigned paint = 0;      // the sweep the hook ran for last
    int pass = -1;

    void Rebuild(const CZentorvikView& v) {
        relays.clear();
        const int n = v.ScanCount();
        entry.assign(static_cast<size_t>(n), -1);
        for (int i = 0; i < n; ++i) {
            if (v.m_nType[i] != CT_COIL_BISTABLE || v.m_bDeleted[i] != 0) continue;
            entry[static_cast<size_t>(i)] = static_cast<int>(relays.size());
            relays.push_back({i, {-1, -1, -1}, false});
        }
        paint = 0;
        pass = -1;
    }

    // The hook, before every sweep of a simulating paint.
    static void Take(CZentorvikView& v) {
        BistableLetters& t = FamilyIndex::Table<BistableLetters>(v);
        if (t.relays.empty()) return;
        t.paint = PaintSerial();
        t.pass = g_nPass;
        if (g_nPass == 0) return;
        SlotArray<Letter2>* const terms[3] = {&v.m_szTerm1, &v.m_szTerm2, &v.m_szTerm3};
        for (Relay& r : t.relays) {
            r.taken = r.wire[0] >= 0 || r.wire[1] >= 0 || r.wire[2] >= 0;
            if (!r.taken) continue;
            for (int k = 0; k < 3; ++k)
                SetLetter((*terms[k])[r.slot], r.wire[k] >= 0 ? v.m_szPotential[r.wire[k]][0] : coils::kNoLetter);
        }
    }

    // Called by the relay in `slot`, whose terminals met `wires` now: whether its terminal
    // members hold the letters of this sweep's beginning.
    static bool Taken(CZentorvikView& v, int slot, const int (&wires)[3]) {
        BistableLetters& t = FamilyIndex::Table<BistableLetters>(v);
        if (slot < 0 || static_cast<size_t>(slot) >= t.entry.size() || t.entry[static_cast<size_t>(slot)] < 0) return false;
        Relay& r = t.relays[static_cast<size_t>(t.entry[static_cast<size_t>(slot)])];
        const bool same = r.wire[0] == wires[0] && r.wire[1] == wires[1] && r.wire[2] == wires[2];
        for (int k = 0; k < 3; ++k) r.wire[k] = wires[k];
        return same && r.taken && t.paint == PaintSerial() && PaintSerial() != 0 && t.pass == g_nPass;
    }
};

// Fills the listed parts light grey (energised, pen red after) or white (pen grey after).
void FillBody(CZentorvikView& view, CDC& dc, double s, int x, int y, bool energised,
              std::span<const Command> parts) {
    view.m_crPen = energised ? kLightGrey : kWhite;
    DrawCommands(view, dc, s, x, y, parts);
    view.m_crPen = StatePen(energised);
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
        fam::ShowLabelsInState(view, dc, s, x, y, supply.wasOn, {{1, kA1}, {2, kA2}});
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
            fam::ShowLabelsInState(view, dc, s, x, y, supply.wasOn, {{1, kA1}, {2, kA2}});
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

void TakeBistableLetters(CZentorvikView& view) { BistableLetters::Take(view); }

// Set through A1-A2, reset through B1-A2 (the reset wins), latched when neither pair is fed;
// evaluated in every pass, on the letters its terminals met as the sweep began.
void PaintCoilBistable(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    static constexpr Command kFill[] = {kBody};
    static constexpr TerminalDef kCommon{"NUME,+005,+045,", "A2"};
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = coils::BeginLoad(view, dc, s, x, y, kCoilTexts);
    const int cur = view.m_nCur;
    int wires[3];
    char a1 = DrawAndReadTerminal(view, dc, s, x, y, 1, kBistableA1, ix, &wires[0]);
    char b1 = DrawAndReadTerminal(view, dc, s, x, y, 2, kBistableB1, ix, &wires[1]);
    if (ix) coils::CoupleState(view, view.m_nState[cur] == 1);
    char a2 = DrawAndReadTerminal(view, dc, s, x, y, 3, kCommon, ix, &wires[2]);
    if (ix) {
        if (BistableLetters::Taken(view, cur, wires)) {
            a1 = view.m_szTerm1[cur][0];
            b1 = view.m_szTerm2[cur][0];
            a2 = view.m_szTerm3[cur][0];
        }
        int v = 0;
        if (Energises(a1, a2)) v = 1;
        if (Energises(b1, a2)) v = 2;
        // The outline is drawn in the pen of the state the call began with, the fill in the
        // state it leaves; either may change without the supply changing (a GRAFCET action
        // drives the relay of its name), so what is shown holds both with the supply.
        const bool outlineOn = view.m_nState[cur] == 1;
        if (v != view.m_nValue[cur]) {
            if (v == 1) view.m_nState[cur] = 1;
            if (v == 2) view.m_nState[cur] = 0;
            view.m_nValue[cur] = v;
        }
        const int shown = v + (outlineOn ? 4 : 0) + (view.m_nState[cur] == 1 ? 8 : 0);
        if (view.m_nPrevState[cur] == shown) return;
        view.m_nPrevState[cur] = shown;
        const COLORREF pen = view.m_crPen;
        view.m_crPen = view.m_nState[cur] == 1 ? kLightGrey : kWhite;
        DrawCommands(view, dc, s, x, y, kFill);
        view.m_crPen = pen;
    }
    DrawCommands(view, dc, s, x, y, kBistableOutline);
}
