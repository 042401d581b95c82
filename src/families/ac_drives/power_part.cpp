// The power parts of the a.c. drives: a load on their supply, whose fed state the control
// unit of the same designation reads, and a source on U, V, W of the letters of the output
// mode that unit wrote into m_szTerm9 (as it stood when the tick began, kept in m_nAux2). They
// write those letters only while fed, each after the clash check against what the wire
// carries from elsewhere.
#include <span>

#include "engine/symbol_language.h"
#include "families/ac_drives/ac_drives.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/terminals.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kTexts{"-G", {"-020", "+022", '2'}, {"-020", "+037", '2'}};

constexpr TerminalDef k3PhTerminals[] = {{"NUME,+005,+000,", "L1"}, {"NUME,+035,+000,", "L2"},
                                         {"NUME,+065,+000,", "L3"}, {"NUME,+095,+000,", "PE"},
                                         {"NUME,+005,+135,", "U"},  {"NUME,+035,+135,", "V"},
                                         {"NUME,+065,+135,", "W"}};
constexpr TerminalDef k1PhTerminals[] = {{"NUME,+005,+000,", "L1"}, {"NUME,+035,+000,", "N"},
                                         {"NUME,+065,+000,", "PE"}, {"NUME,+005,+135,", "U"},
                                         {"NUME,+035,+135,", "V"},  {"NUME,+065,+135,", "W"}};
// The output earth, last of both: its label is right-aligned in two places.
constexpr TerminalDef kOutputEarth{"NUME,+095,+135,", "PE"};

constexpr Command kFill{"POLI,-015,+015,+105,+015,+105,+135,-015,+135"};

#define ZV_AC_HOUSING                                                                                   \
    "LINE,-015,+015,+105,+015", "LINE,+105,+015,+105,+135", "LINE,+105,+135,-015,+135",                 \
        "LINE,-015,+135,-015,+015", "LINE,+015,+030,+075,+030", "LINE,+075,+030,+075,+120",             \
        "LINE,+075,+120,+015,+120", "LINE,+015,+120,+015,+030", "LINE,+015,+060,+075,+060",             \
        "LINE,+015,+090,+075,+090", "LINE,+045,+037,+045,+053", "LINE,+041,+049,+049,+049",             \
        "POLI,+041,+041,+049,+041,+045,+049,+041,+041", "LINE,+041,+067,+041,+083",                     \
        "LINE,+049,+067,+049,+083", "LINE,+030,+075,+041,+075", "LINE,+049,+075,+060,+075",             \
        "LINE,+044,+097,+044,+113", "LINE,+044,+105,+052,+097", "LINE,+044,+105,+052,+113",             \
        "POLI,+052,+109,+048,+113,+052,+113,+052,+109"

constexpr Command k3PhBody[] = {"LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+060,+000,+060,+015",
                                "LINE,+090,+000,+090,+015", "LINE,+000,+135,+000,+150", "LINE,+030,+135,+030,+150",
                                "LINE,+060,+135,+060,+150", "LINE,+090,+135,+090,+150", ZV_AC_HOUSING};
constexpr Command k1PhBody[] = {"LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,+000,+135,+000,+150",
                                "LINE,+060,+000,+060,+015", "LINE,+030,+135,+030,+150", "LINE,+060,+135,+060,+150",
                                "LINE,+090,+135,+090,+150", ZV_AC_HOUSING};
#undef ZV_AC_HOUSING

bool IsPhase(char c) { return c == '1' || c == '2' || c == '3'; }

// L1, L2, L3 carry the three phases, in any order.
bool ThreePhaseFed(const char* l) {
    return IsPhase(l[0]) && IsPhase(l[1]) && IsPhase(l[2]) && l[0] != l[1] && l[1] != l[2] && l[0] != l[2];
}
// L1 and N carry a phase and neutral, in either order.
bool SinglePhaseFed(const char* l) { return (IsPhase(l[0]) && l[1] == 'N') || (l[0] == 'N' && IsPhase(l[1])); }

struct PowerDef {
    std::span<const TerminalDef> terminals;  // all but the output earth
    int inEarth, outEarth;                   // terminal numbers
    int output;                              // terminal number of U (V, W follow)
    bool (*fed)(const char* supplyLetters);
    std::span<const Command> body;
};

constexpr PowerDef k3Ph{k3PhTerminals, 4, 8, 5, ThreePhaseFed, k3PhBody};
constexpr PowerDef k1Ph{k1PhTerminals, 3, 7, 4, SinglePhaseFed, k1PhBody};

// The letters U, V, W carry in each output mode ('\0': nothing is written).
bool ModeLetters(char mode, char out[3]) {
    switch (mode) {
    case acdrive::kForward: out[0] = '1', out[1] = '2', out[2] = '3'; return true;
    case acdrive::kReverse: out[0] = '2', out[1] = '1', out[2] = '3'; return true;
    case acdrive::kDcInjection: out[0] = '+', out[1] = '\0', out[2] = '-'; return true;
    default: return false;
    }
}

// The letter this power part wrote into output j (0..2) in this tick, kept in m_nAux1 one byte
// per output, so that a change of mode within a tick does not clash with its own letter.
char WrittenBefore(const CZentorvikView& view, int cur, int j) {
    return static_cast<char>((static_cast<unsigned>(view.m_nAux1[cur]) >> (8 * j)) & 0xFFu);
}
void RememberWritten(CZentorvikView& view, int cur, int j, char letter) {
    unsigned v = static_cast<unsigned>(view.m_nAux1[cur]);
    v &= ~(0xFFu << (8 * j));
    v |= static_cast<unsigned>(static_cast<unsigned char>(letter)) << (8 * j);
    view.m_nAux1[cur] = static_cast<int>(v);
}

// The output terminal's label: the slot's label, right-aligned in two places, when shown.
void DrawOutputEarth(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const FamilyIndex* ix) {
    Command c = kOutputEarth.command;
    if (!dc.DrawsNothing()) {
        const std::string_view text = LabelText(view, k, kOutputEarth.ghostLabel);
        char padded[2] = {' ', ' '};
        if (text.size() == 1) padded[1] = text[0];
        kOutputEarth.command.WithLabel(text.size() < 2 ? std::string_view(padded, 2) : text, c);
    }
    DrawTerminalCommand(view, dc, s, x, y, k, c, ix);
}

void PaintPowerPart(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const PowerDef& d) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kTexts);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    unsigned touched = DrawAndSampleTerminals(view, dc, s, x, y, d.terminals, ix, LinkRecord::WireSlot);
    DrawOutputEarth(view, dc, s, x, y, d.outEarth, ix);
    if (ix && SampleTerminal(view, *ix, d.outEarth, LinkRecord::WireSlot) >= 0) touched |= 1u << d.outEarth;

    if (ix) {
        const int cur = view.m_nCur;
        auto touches = [&](int k) { return (touched & (1u << k)) != 0; };
        auto wireAt = [&](int k) { return NetOf(view, k)[cur]; };
        const char inEarth = touches(d.inEarth) ? TermOf(view, d.inEarth)[cur][0] : static_cast<char>(POT_NONE);
        const char outEarth = touches(d.outEarth) ? TermOf(view, d.outEarth)[cur][0] : static_cast<char>(POT_NONE);
        if ((inEarth != POT_PE && inEarth != POT_NONE) || (outEarth != POT_PE && outEarth != POT_NONE)) {
            view.PoweredEarthFault();
            return;
        }
        if (inEarth == POT_PE && outEarth == POT_NONE && touches(d.outEarth))
            fam::FeedWire(view, wireAt(d.outEarth), POT_PE);
        else if (inEarth == POT_NONE && outEarth == POT_PE && touches(d.inEarth))
            fam::FeedWire(view, wireAt(d.inEarth), POT_PE);

        const char supply[3] = {view.m_szTerm1[cur][0], view.m_szTerm2[cur][0], view.m_szTerm3[cur][0]};
        const int state = d.fed(supply) ? 1 : 0;
        view.m_nState[cur] = state;

        // The letters of this tick start at pass 0: the tick has just cleared every wire. They
        // are those of the output mode the tick began with: the control unit changes the mode
        // at pass 7, and a part that took the new mode in the same tick (lying after the unit
        // in slot order) would put other letters on its outputs than the ones already spread
        // from them, and lead by a tick a part lying before the unit.
        if (g_nPass == 0) {
            view.m_nAux1[cur] = 0;
            view.m_nAux2[cur] = static_cast<unsigned char>(view.m_szTerm9[cur][0]);
        }
        char letters[3];
        if (state == 1 && ModeLetters(static_cast<char>(view.m_nAux2[cur]), letters)) {
            for (int j = 0; j < 3; ++j) {
                const int k = d.output + j;
                if (letters[j] == '\0' || !touches(k)) continue;
                const int w = wireAt(k);
                const char present = view.m_szPotential[w][0];
                if (present != WrittenBefore(view, cur, j)) {
                    view.CheckPotentialConflict(present, letters[j]);
                    if (view.m_bSimulating != 1) return;
                }
                if (!fam::FeedWire(view, w, letters[j])) return;
                RememberWritten(view, cur, j, letters[j]);
            }
        }

        if (g_nPass == 7) {
            if (state == view.m_nPrevState[cur]) return;
            view.m_nPrevState[cur] = state;
            view.m_crPen = state == 1 ? kLightGrey : kWhite;
            Draw(view, dc, s, x, y, kFill);
            view.m_crPen = kBlack;
        }
    }
    DrawCommands(view, dc, s, x, y, d.body);
}

}  // namespace

void PaintAcDrive3Ph(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintPowerPart(view, dc, zoom, x, y, k3Ph);
}
void PaintAcDrive1Ph(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintPowerPart(view, dc, zoom, x, y, k1Ph);
}
