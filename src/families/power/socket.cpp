// Socket outlet (3020): a load that shows red while a supply pair reaches its two terminals.
// It writes no letter and keeps the letters it reads only for the call.
#include <string_view>

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/terminals.h"
#include "families/power/power.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;

constexpr FamilyTexts kSocketTexts{"-TC", {"-010", "-003", '2'}, {"-010", "+012", '2'}};
constexpr TerminalDef kSocketTerminals[] = {{"NUME,+005,+000,", ""}, {"NUME,+005,+045,", ""}};
constexpr symbol::Command kSocketSymbol[] = {"LINE,+000,+000,+000,+015", "LINE,+000,+045,+000,+060",
                                         "LINE,+015,+030,+030,+030", "ELIP,-015,+015,+015,+045",
                                         "ELIP,-005,+020,+000,+025", "ELIP,-005,+035,+000,+040",
                                         "ELIP,+005,+028,+010,+033"};

}  // namespace

namespace power {

bool IsSupplyPair(char a, char b) {
    const bool phaseA = a == '1' || a == '2' || a == '3';
    const bool phaseB = b == '1' || b == '2' || b == '3';
    if (phaseA && phaseB) return a != b;
    if ((phaseA && b == 'N') || (a == 'N' && phaseB)) return true;
    return (a == '+' && b == '-') || (a == '-' && b == '+');
}

}  // namespace power

void PaintSocket(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kSocketTexts);
    // A connection mark beside the socket; nothing is joined there.
    DrawTerminal(view, dc, s, x, y, Terminal("NUME,+000,+000,"), " ");

    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    char letters[2] = {0, 0};  // 0: no wire at the terminal in this call
    for (int k = 1; k <= 2; ++k) {
        DrawTerminal(view, dc, s, x, y, k, kSocketTerminals[k - 1], ix);
        if (!ix) continue;
        const std::span<const int> wires = WiresAtPin(*ix, view.m_nCur, k);
        if (!wires.empty()) letters[k - 1] = view.m_szPotential[wires.back()][0];
    }

    const int cur = view.m_nCur;
    if (ix && g_nPass == 7) {
        const bool supplied = power::IsSupplyPair(letters[0], letters[1]);
        const int prev = view.m_nPrevState[cur];
        if (supplied && (prev == 0 || prev == -1)) view.m_nState[cur] = 1;
        if (!supplied && prev != 0) view.m_nState[cur] = 0;
        view.m_nPrevState[cur] = supplied ? 1 : 0;
    }
    if (view.m_bSimulating == 1) view.m_crPen = view.m_nState[cur] == 1 ? kRed : kBlack;
    DrawCommands(view, dc, s, x, y, kSocketSymbol);
}
