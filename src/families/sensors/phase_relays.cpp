// Phase monitoring relays: they read the letters at L1, L2, L3 (and N) for the current call
// only, decide at pass 7 whether the supply is accepted, and write their state into the
// auxiliary contacts of their designation in every pass, before deciding, so the contacts
// follow one tick later. The F relays accept the three phases in any cyclic order, the S
// relays only in the order 1, 2, 3. They write no letter and never stop a run.
#include <span>

#include "families/coils/load.h"
#include "families/sensors/sensors.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kTexts{"-C", {"-030", "+022", '2'}, {"-030", "+037", '2'}};
constexpr TerminalDef kL1{"NUME,+005,+000,", "L1"};
constexpr TerminalDef kL2{"NUME,+035,+000,", "L2"};
constexpr TerminalDef kL3{"NUME,+065,+000,", "L3"};
constexpr TerminalDef kN{"NUME,+005,+045,", "N"};

constexpr Command kLeads[] = {"LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+060,+000,+060,+015"};
constexpr Command kNeutralLead[] = {"LINE,+000,+045,+000,+060"};
constexpr Command kBox[] = {"LINE,-015,+015,+075,+015", "LINE,+075,+015,+075,+045", "LINE,+075,+045,-015,+045",
                            "LINE,-015,+045,-015,+015"};
constexpr Command kMarkF[] = {"TEXT,+030,+022,F    ,0"};
constexpr Command kMarkS[] = {"TEXT,+030,+022,S    ,0"};

struct RelayDef {
    bool neutral;      // has the N terminal, which must show 'N'
    bool anyRotation;  // accepts 2-3-1 and 3-1-2 as well as 1-2-3
};

bool Accepts(const RelayDef& d, char l1, char l2, char l3, char n) {
    if (d.neutral && n != 'N') return false;
    if (l1 == '1' && l2 == '2' && l3 == '3') return true;
    if (!d.anyRotation) return false;
    return (l1 == '3' && l2 == '1' && l3 == '2') || (l1 == '2' && l2 == '3' && l3 == '1');
}

void PaintPhaseRelay(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const RelayDef& d) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = coils::BeginLoad(view, dc, s, x, y, kTexts);
    const char l1 = coils::DrawAndReadTerminal(view, dc, s, x, y, 1, kL1, ix);
    const char l2 = coils::DrawAndReadTerminal(view, dc, s, x, y, 2, kL2, ix);
    const char l3 = coils::DrawAndReadTerminal(view, dc, s, x, y, 3, kL3, ix);
    const char n = d.neutral ? coils::DrawAndReadTerminal(view, dc, s, x, y, 4, kN, ix) : coils::kNoLetter;
    if (ix) {
        const int cur = view.m_nCur;
        coils::CoupleState(view, view.m_nState[cur] == 1);
        if (g_nPass == 7) view.m_nState[cur] = Accepts(d, l1, l2, l3, n) ? 1 : 0;
    }
    if (dc.DrawsNothing()) return;
    DrawCommands(view, dc, s, x, y, kLeads);
    if (d.neutral) DrawCommands(view, dc, s, x, y, kNeutralLead);
    DrawCommands(view, dc, s, x, y, kBox);
    DrawCommands(view, dc, s, x, y, d.anyRotation ? kMarkF : kMarkS);
}

}  // namespace

void PaintPhaseFailureRelayN(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintPhaseRelay(v, dc, z, x, y, {true, true});
}
void PaintPhaseLossRelay(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintPhaseRelay(v, dc, z, x, y, {false, true});
}
void PaintPhaseSequenceRelayN(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintPhaseRelay(v, dc, z, x, y, {true, false});
}
void PaintPhaseSequenceRelay(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintPhaseRelay(v, dc, z, x, y, {false, false});
}
