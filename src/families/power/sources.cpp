// Sources: the supplies 3000-3011, the earth 3015 and the battery 3019. Each terminal owns a
// fixed letter that it writes, in every pass, into every wire ending on it, after checking
// that the wire carries no other live letter; the letter reaches the wire's whole run and the
// closed paths behind it at once.
#include <span>
#include <string_view>

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/terminals.h"
#include "families/power/power.h"
#include "model/view.h"

namespace {

using namespace fam;

// Sign marks of the d.c. supply terminals.
enum class Sign { None, Plus, Minus };

struct SupplyTerminal {
    int column;        // x of the terminal's stroke, symbol units
    symbol::Command nume;  // the literal NUME command
    char letter;
    COLORREF pen;      // pen while simulating
    Sign sign = Sign::None;
};

constexpr FamilyTexts kSupplyTexts{"-X", {"-010", "-023", '2'}, {"-010", "-008", '2'}};
constexpr FamilyTexts kEarthTexts{"", {"-000", "-013", '2'}, {"-000", "+002", '2'}};
constexpr FamilyTexts kBatteryTexts{"-V", {"-010", "-003", '2'}, {"-010", "+012", '2'}};

constexpr SupplyTerminal kL{0, "NUME,-004,-035,L  ", '1', kDarkRed};
constexpr SupplyTerminal kN{0, "NUME,-004,-035,N  ", 'N', kBlue};
constexpr SupplyTerminal kPE{0, "NUME,-008,-035,PE  ", 'P', kGreen};
constexpr SupplyTerminal kL1{0, "NUME,-008,-035,L1  ", '1', kDarkRed};
constexpr SupplyTerminal kL2{30, "NUME,+022,-035,L2  ", '2', kDarkRed};
constexpr SupplyTerminal kL3{60, "NUME,+052,-035,L3  ", '3', kDarkRed};

constexpr SupplyTerminal kSupplyL[] = {kL};
constexpr SupplyTerminal kSupplyN[] = {kN};
constexpr SupplyTerminal kSupplyPE[] = {kPE};
constexpr SupplyTerminal kSupplyLN[] = {kL, {30, "NUME,+026,-035,N  ", 'N', kBlue}};
constexpr SupplyTerminal kSupplyLNPE[] = {kL, {30, "NUME,+026,-035,N  ", 'N', kBlue},
                                          {60, "NUME,+052,-035,PE  ", 'P', kGreen}};
constexpr SupplyTerminal kSupply3[] = {kL1, kL2, kL3};
constexpr SupplyTerminal kSupply3PE[] = {kL1, kL2, kL3, {90, "NUME,+082,-035,PE  ", 'P', kGreen}};
constexpr SupplyTerminal kSupply3N[] = {kL1, kL2, kL3, {90, "NUME,+086,-035,N  ", 'N', kBlue}};
constexpr SupplyTerminal kSupply3NPE[] = {kL1, kL2, kL3, {90, "NUME,+086,-035,N  ", 'N', kBlue},
                                          {120, "NUME,+112,-035,PE  ", 'P', kGreen}};
constexpr SupplyTerminal kSupplyDcPlus[] = {{0, "NUME,-004,-035,   ", '+', kRed, Sign::Plus}};
constexpr SupplyTerminal kSupplyDcMinus[] = {{0, "NUME,-004,-035,   ", '-', kBlack, Sign::Minus}};
constexpr SupplyTerminal kSupplyDcPlusMinus[] = {{0, "NUME,-004,-035,   ", '+', kRed, Sign::Plus},
                                                 {30, "NUME,+026,-035,   ", '-', kBlack, Sign::Minus}};

bool IsLiveLetter(char c) {
    return c == '1' || c == '2' || c == '3' || c == 'N' || c == 'P' || c == '+' || c == '-';
}

// Writes letter t into every wire ending on the published terminal point, in slot order,
// after the source's clash test on the wire's present letter; a wire that takes the letter
// now carries it over its whole run and on across the closed paths behind it. Answers false
// when a clash stopped the simulation.
bool FeedWires(CZentorvikView& view, std::span<const int> wires, char t) {
    for (int w : wires) {
        const char c = view.m_szPotential[w][0];
        if (IsLiveLetter(c) && c != t) {
            if (t == 'P' || c == 'P')
                view.EarthLeakageFault();
            else
                view.ShortCircuitFault();
            return false;
        }
        if (!FeedWire(view, w, t)) return false;
    }
    return true;
}

bool FeedTerminal(CZentorvikView& view, const FamilyIndex& ix, int k, char t) {
    return FeedWires(view, WiresAtPin(ix, view.m_nCur, k), t);
}

// The circle and stroke of a supply terminal at column 0, 30, 60, 90, 120.
constexpr symbol::Command kCircle[] = {"ELIP,-005,-020,+005,-010", "ELIP,+025,-020,+035,-010", "ELIP,+055,-020,+065,-010",
                                   "ELIP,+085,-020,+095,-010", "ELIP,+115,-020,+125,-010"};
constexpr symbol::Command kStroke[] = {"LINE,+000,-010,+000,+000", "LINE,+030,-010,+030,+000", "LINE,+060,-010,+060,+000",
                                   "LINE,+090,-010,+090,+000", "LINE,+120,-010,+120,+000"};
constexpr symbol::Command kMinusBar[] = {"LINE,-005,-030,+005,-030", "LINE,+025,-030,+035,-030"};

void PaintSupply(CZentorvikView& view, CDC& dc, double zoom, int x, int y, std::span<const SupplyTerminal> terminals) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kSupplyTexts);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    // On a context that draws nothing the strokes would only set the pen width, which the
    // terminal command after them sets the same way.
    const bool draws = !dc.DrawsNothing();
    int k = 0;
    for (const SupplyTerminal& t : terminals) {
        ++k;
        if (view.m_bSimulating == 1) view.m_crPen = t.pen;
        const int c = t.column / 30;
        if (draws) {
            Draw(view, dc, s, x, y, kCircle[c]);
            Draw(view, dc, s, x, y, kStroke[c]);
            if (t.sign == Sign::Plus) {
                static constexpr symbol::Command kPlus[] = {"LINE,-005,-030,+005,-030", "LINE,+000,-035,+000,-025"};
                DrawCommands(view, dc, s, x, y, kPlus);
            } else if (t.sign == Sign::Minus) {
                Draw(view, dc, s, x, y, kMinusBar[c]);
            }
        }
        if (!ix) {
            DrawTerminalCommand(view, dc, s, x, y, k, t.nume, nullptr);
        } else if (!FeedWires(view, DrawTerminalWires(view, dc, s, x, y, k, t.nume, *ix), t.letter)) {
            return;
        }
    }
}

}  // namespace

void PaintSupplyL(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSupply(v, dc, z, x, y, kSupplyL); }
void PaintSupplyN(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSupply(v, dc, z, x, y, kSupplyN); }
void PaintSupplyPE(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSupply(v, dc, z, x, y, kSupplyPE); }
void PaintSupplyLN(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSupply(v, dc, z, x, y, kSupplyLN); }
void PaintSupplyLNPE(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSupply(v, dc, z, x, y, kSupplyLNPE); }
void PaintSupplyL1L2L3(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintSupply(v, dc, z, x, y, kSupply3); }
void PaintSupplyL1L2L3PE(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintSupply(v, dc, z, x, y, kSupply3PE);
}
void PaintSupplyL1L2L3N(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintSupply(v, dc, z, x, y, kSupply3N);
}
void PaintSupplyL1L2L3NPE(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintSupply(v, dc, z, x, y, kSupply3NPE);
}
void PaintSupplyDcPlus(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintSupply(v, dc, z, x, y, kSupplyDcPlus);
}
void PaintSupplyDcMinus(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintSupply(v, dc, z, x, y, kSupplyDcMinus);
}
void PaintSupplyDcPlusMinus(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    PaintSupply(v, dc, z, x, y, kSupplyDcPlusMinus);
}

void PaintEarth(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kEarthTexts);
    if (view.m_bSimulating == 1) view.m_crPen = kGreen;
    static constexpr symbol::Command kSymbol[] = {"LINE,+015,+000,+015,+015", "LINE,+000,+015,+030,+015",
                                              "LINE,+005,+022,+025,+022", "LINE,+010,+029,+020,+029"};
    DrawCommands(view, dc, s, x, y, kSymbol);
    static constexpr symbol::Command kTerminal{"NUME,+020,+000,    "};
    Draw(view, dc, s, x, y, kTerminal);
    if (Evaluates(view)) FeedTerminal(view, FamilyIndex::Of(view), 1, 'P');
}

void PaintBattery(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kBatteryTexts);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    // The battery draws blank labels whatever its label members hold.
    DrawTerminal(view, dc, s, x, y, Terminal("NUME,+020,+000,"), " ");
    if (ix && !FeedTerminal(view, *ix, 1, '+')) return;
    DrawTerminal(view, dc, s, x, y, Terminal("NUME,+020,+030,"), " ");
    if (ix && !FeedTerminal(view, *ix, 2, '-')) return;
    if (view.m_bSimulating == 1) view.m_crPen = kBlack;
    static constexpr symbol::Command kSymbol[] = {"LINE,+015,+000,+015,+018", "LINE,+015,+027,+015,+045",
                                              "LINE,+000,+018,+030,+018", "LINE,+005,+027,+025,+027"};
    DrawCommands(view, dc, s, x, y, kSymbol);
}
