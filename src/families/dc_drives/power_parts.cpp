// The d.c. power parts: a supply check (three phases, or a phase and neutral), a protective
// earth that must not be live, and the armature (and field) outputs that carry '+' and '-'
// while the part is fed and its control unit has set the forward mode. A stopped or unfed
// part writes nothing into its output wires; what it writes is checked against the letter
// the wire already carries.
#include <span>

#include "engine/symbol_language.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/terminals.h"
#include "families/dc_drives/dc_drives.h"
#include "families/dc_drives/drive.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kTexts{"-G", {"-020", "+022", '2'}, {"-020", "+037", '2'}};

// ---- terminals ----------------------------------------------------------------------------------

constexpr TerminalDef kTerms3PhField[] = {
    {"NUME,+005,+000,", "L1"}, {"NUME,+035,+000,", "L2"}, {"NUME,+065,+000,", "L3"}, {"NUME,+095,+000,", "PE"},
    {"NUME,+005,+135,", "M1"}, {"NUME,+035,+135,", "M2"}, {"NUME,+065,+135,", "F1"}, {"NUME,+095,+135,", "F2"}};
constexpr TerminalDef kTerms3Ph[] = {{"NUME,+005,+000,", "L1"}, {"NUME,+035,+000,", "L2"},
                                     {"NUME,+065,+000,", "L3"}, {"NUME,+095,+000,", "PE"},
                                     {"NUME,+020,+135,", "M1"}, {"NUME,+080,+135,", "M2"}};
constexpr TerminalDef kTerms1PhField[] = {{"NUME,+005,+000,", "L1"}, {"NUME,+035,+000,", "N"},
                                          {"NUME,+065,+000,", "PE"}, {"NUME,+005,+135,", "M1"},
                                          {"NUME,+035,+135,", "M2"}, {"NUME,+065,+135,", "F1"},
                                          {"NUME,+095,+135,", "F2"}};
constexpr TerminalDef kTerms1Ph[] = {{"NUME,+005,+000,", "L1"}, {"NUME,+035,+000,", "N"}, {"NUME,+065,+000,", "PE"},
                                     {"NUME,+005,+135,", "M1"}, {"NUME,+065,+135,", "M2"}};

// ---- bodies -------------------------------------------------------------------------------------

constexpr Command kFillWide = "POLI,-015,+015,+105,+015,+105,+135,-015,+135";
constexpr Command kFillNarrow = "POLI,-015,+015,+075,+015,+075,+135,-015,+135";

// Three phases with field outputs: housing and a six-thyristor bridge on three rails.
constexpr Command kBody3PhField[] = {
    "LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+060,+000,+060,+015",
    "LINE,+090,+000,+090,+015", "LINE,+000,+135,+000,+150", "LINE,+030,+135,+030,+150",
    "LINE,+060,+135,+060,+150", "LINE,+090,+135,+090,+150",
    "LINE,-015,+015,+105,+015", "LINE,+105,+015,+105,+135", "LINE,+105,+135,-015,+135",
    "LINE,-015,+135,-015,+015",
    "LINE,+015,+060,+075,+060", "LINE,+015,+075,+075,+075", "LINE,+015,+090,+075,+090",
    "LINE,+038,+045,+038,+060", "LINE,+045,+045,+045,+075", "LINE,+052,+045,+052,+090",
    "LINE,+015,+060,+015,+105", "LINE,+075,+060,+075,+105",
    "POLI,+022,+055,+031,+060,+022,+065,+022,+065", "LINE,+031,+055,+031,+065",
    "POLI,+059,+055,+068,+060,+059,+065,+059,+065", "LINE,+068,+055,+068,+065",
    "POLI,+022,+070,+031,+075,+022,+080,+022,+080", "LINE,+031,+070,+031,+080",
    "POLI,+059,+070,+068,+075,+059,+080,+059,+080", "LINE,+068,+070,+068,+080",
    "POLI,+022,+085,+031,+090,+022,+095,+022,+095", "LINE,+031,+085,+031,+095",
    "POLI,+059,+085,+068,+090,+059,+095,+059,+095", "LINE,+068,+085,+068,+095"};

// Three phases, armature only: the outputs sit under the output bars.
constexpr Command kBody3Ph[] = {
    "LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+060,+000,+060,+015",
    "LINE,+090,+000,+090,+015", "LINE,+015,+135,+015,+150", "LINE,+075,+135,+075,+150",
    "LINE,-015,+015,+105,+015", "LINE,+105,+015,+105,+135", "LINE,+105,+135,-015,+135",
    "LINE,-015,+135,-015,+015",
    "LINE,+015,+060,+075,+060", "LINE,+015,+075,+075,+075", "LINE,+015,+090,+075,+090",
    "LINE,+038,+045,+038,+060", "LINE,+045,+045,+045,+075", "LINE,+052,+045,+052,+090",
    "LINE,+015,+060,+015,+105", "LINE,+075,+060,+075,+105",
    "POLI,+022,+055,+031,+060,+022,+065,+022,+065", "LINE,+031,+055,+031,+065",
    "POLI,+059,+055,+068,+060,+059,+065,+059,+065", "LINE,+068,+055,+068,+065",
    "POLI,+022,+070,+031,+075,+022,+080,+022,+080", "LINE,+031,+070,+031,+080",
    "POLI,+059,+070,+068,+075,+059,+080,+059,+080", "LINE,+068,+070,+068,+080",
    "POLI,+022,+085,+031,+090,+022,+095,+022,+095", "LINE,+031,+085,+031,+095",
    "POLI,+059,+085,+068,+090,+059,+095,+059,+095", "LINE,+068,+085,+068,+095"};

// One phase with field outputs: the four-thyristor bridge in the wide housing.
constexpr Command kBody1PhField[] = {
    "LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+060,+000,+060,+015",
    "LINE,+000,+135,+000,+150", "LINE,+030,+135,+030,+150", "LINE,+060,+135,+060,+150",
    "LINE,+090,+135,+090,+150",
    "LINE,-015,+015,+105,+015", "LINE,+105,+015,+105,+135", "LINE,+105,+135,-015,+135",
    "LINE,-015,+135,-015,+015",
    "LINE,+015,+060,+075,+060", "LINE,+015,+090,+075,+090",
    "LINE,+038,+045,+038,+060", "LINE,+052,+045,+052,+090",
    "LINE,+015,+060,+015,+105", "LINE,+075,+060,+075,+105",
    "POLI,+022,+055,+031,+060,+022,+065,+022,+065", "LINE,+031,+055,+031,+065",
    "POLI,+059,+055,+068,+060,+059,+065,+059,+065", "LINE,+068,+055,+068,+065",
    "POLI,+022,+085,+031,+090,+022,+095,+022,+095", "LINE,+031,+085,+031,+095",
    "POLI,+059,+085,+068,+090,+059,+095,+059,+095", "LINE,+068,+085,+068,+095"};

// One phase, armature only: the narrow housing.
constexpr Command kBody1Ph[] = {
    "LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+060,+000,+060,+015",
    "LINE,+000,+135,+000,+150", "LINE,+060,+135,+060,+150",
    "LINE,-015,+015,+075,+015", "LINE,+075,+015,+075,+135", "LINE,+075,+135,-015,+135",
    "LINE,-015,+135,-015,+015",
    "LINE,+000,+060,+060,+060", "LINE,+000,+090,+060,+090",
    "LINE,+023,+045,+023,+060", "LINE,+037,+045,+037,+090",
    "LINE,+000,+060,+000,+105", "LINE,+060,+060,+060,+105",
    "POLI,+007,+055,+016,+060,+007,+065,+007,+065", "LINE,+016,+055,+016,+065",
    "POLI,+044,+055,+053,+060,+044,+065,+044,+065", "LINE,+053,+055,+053,+065",
    "POLI,+007,+085,+016,+090,+007,+095,+007,+095", "LINE,+016,+085,+016,+095",
    "POLI,+044,+085,+053,+090,+044,+095,+044,+095", "LINE,+053,+085,+053,+095"};

// ---- members ------------------------------------------------------------------------------------

struct PowerPart {
    std::span<const TerminalDef> terminals;
    bool threePhase;   // supplied from L1, L2, L3; else from L1 and N
    int earth;         // terminal number of the protective earth
    int firstOutput;   // terminal number of M1; M2, F1, F2 follow
    int outputs;       // 2 (armature) or 4 (armature and field)
    const Command* fill;
    std::span<const Command> body;
};

constexpr PowerPart k1Ph{kTerms1Ph, false, 3, 4, 2, &kFillNarrow, kBody1Ph};
constexpr PowerPart k1PhField{kTerms1PhField, false, 3, 4, 4, &kFillWide, kBody1PhField};
constexpr PowerPart k3Ph{kTerms3Ph, true, 4, 5, 2, &kFillWide, kBody3Ph};
constexpr PowerPart k3PhField{kTerms3PhField, true, 4, 5, 4, &kFillWide, kBody3PhField};

bool IsPhase(char c) { return c == POT_L1 || c == POT_L2 || c == POT_L3; }

// Whether the supply letters read at the part's own slot form its supply.
bool Fed(const CZentorvikView& view, int cur, bool threePhase) {
    const char a = view.m_szTerm1[cur][0], b = view.m_szTerm2[cur][0];
    if (!threePhase) return (IsPhase(a) && b == POT_N) || (a == POT_N && IsPhase(b));
    const char c = view.m_szTerm3[cur][0];
    return IsPhase(a) && IsPhase(b) && IsPhase(c) && a != b && b != c && a != c;
}

// Writes the letters of the forward mode into the output wires found in this call, each after
// the clash check against the wire's letter. False when a check stopped the simulation.
bool WriteOutputs(CZentorvikView& view, const PowerPart& p, unsigned touched) {
    const int cur = view.m_nCur;
    const int count = view.ScanCount();
    for (int j = 0; j < p.outputs; ++j) {
        const int k = p.firstOutput + j;
        if (!(touched & (1u << k))) continue;
        const int w = NetOf(view, k)[cur];
        if (w < 0 || w >= count) continue;
        const char out = j % 2 == 0 ? POT_DC_POS : POT_DC_NEG;
        view.CheckPotentialConflict(view.m_szPotential[w][0], out);
        if (view.m_bSimulating != 1) return false;
        if (!fam::FeedWire(view, w, out)) return false;
    }
    return true;
}

void PaintPowerPart(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const PowerPart& p) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kTexts);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    const unsigned touched = DrawAndSampleTerminals(view, dc, s, x, y, p.terminals, ix, LinkRecord::WireSlot);
    if (ix) {
        const int cur = view.m_nCur;
        const char earth = (touched & (1u << p.earth)) ? TermOf(view, p.earth)[cur][0] : static_cast<char>(POT_NONE);
        if (earth != POT_PE && earth != POT_NONE) {
            view.PoweredEarthFault();
            return;
        }
        const int fed = Fed(view, cur, p.threePhase) ? 1 : 0;
        view.m_nState[cur] = fed;
        if (fed == 1 && view.m_szTerm9[cur][0] == dcdrive::kModeForward && !WriteOutputs(view, p, touched)) return;
        if (g_nPass == 7) {
            if (fed == view.m_nPrevState[cur]) return;
            view.m_nPrevState[cur] = fed;
            view.m_crPen = fed == 1 ? kLightGrey : kWhite;
            Draw(view, dc, s, x, y, *p.fill);
            view.m_crPen = kBlack;
        }
    }
    DrawCommands(view, dc, s, x, y, p.body);
}

}  // namespace

void PaintDcDrive1Ph(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintPowerPart(v, dc, z, x, y, k1Ph); }
void PaintDcDrive1PhField(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintPowerPart(v, dc, z, x, y, k1PhField);
}
void PaintDcDrive3Ph(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintPowerPart(v, dc, z, x, y, k3Ph); }
void PaintDcDrive3PhField(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintPowerPart(v, dc, z, x, y, k3PhField);
}
