// The power section of the electronic soft starter (1053): in every pass it takes the run
// state of the last controlled or reversing soft starter of its designation and, while its
// line carries the three phases, passes them to its load terminals, straight in state 1 and
// with the second and third exchanged in state 2. Its protective earth stops the run when it
// carries a live letter.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/terminals.h"
#include "families/starters/starters.h"
#include "model/globals.h"
#include "model/view.h"

namespace starters {

namespace {

constexpr bool IsController(int type) { return type == CT_SOFT_STARTER_CONTROLLED || type == CT_SOFT_STARTER_REVERSING; }

// Per view, kept with the view's lookup tables: the controller of every power section, worked
// out from the types, removal flags and designations of the slots, and made again whenever the
// lookup tables have a new build.
struct ControllerTable {
    std::vector<int> controller;  // per slot: the controller of a power section, or -1

    void Rebuild(const CZentorvikView& v) {
        const int n = v.ScanCount();
        controller.assign(static_cast<size_t>(n), -1);
        // Designation -> last controller in slot order, keyed on the designations in the slot
        // table, which outlive this function.
        std::unordered_map<std::string_view, int> last;
        for (int i = 0; i < n; ++i)
            if (IsController(v.m_nType[i]) && v.m_bDeleted[i] == 0) last[v.m_strName[i]] = i;
        if (!last.empty())
            for (int i = 0; i < n; ++i) {
                if (v.m_nType[i] != CT_SOFT_STARTER) continue;
                const auto c = last.find(v.m_strName[i]);
                if (c != last.end()) controller[static_cast<size_t>(i)] = c->second;
            }
    }
};

// The slot of the controller of power section `slot`, or -1: the table is checked against the
// slot table once per paint, at every call outside a paint.
int ControllerOf(CZentorvikView& view, int slot) {
    const ControllerTable& t = FamilyIndex::Table<ControllerTable>(view);
    if (slot < 0 || static_cast<size_t>(slot) >= t.controller.size()) return -1;
    return t.controller[static_cast<size_t>(slot)];
}

}  // namespace

}  // namespace starters

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kTexts{"-G", {"-020", "+022", '2'}, {"-020", "+037", '2'}};

constexpr TerminalDef kTerms[] = {{"NUME,+005,+000,", "1"}, {"NUME,+035,+000,", "3"}, {"NUME,+065,+000,", "5"},
                                  {"NUME,+005,+105,", "2"}, {"NUME,+035,+105,", "4"}, {"NUME,+065,+105,", "6"}};
// The protective earth joins at the outer end of its lead, (90, 60), where the lead is seen
// to end.
constexpr TerminalDef kEarth{"NUME,+095,+045,", "PE"};
constexpr int kEarthTerminal = 7;

constexpr Command kBox("POLI,-015,+015,+075,+015,+075,+105,-015,+105");
constexpr Command kBody[] = {"LINE,+000,+000,+000,+015",
                             "LINE,+000,+105,+000,+120",
                             "LINE,+030,+000,+030,+015",
                             "LINE,+030,+105,+030,+120",
                             "LINE,+060,+000,+060,+015",
                             "LINE,+060,+105,+060,+120",
                             "LINE,+075,+060,+090,+060",
                             "LINE,-015,+015,+075,+015",
                             "LINE,+075,+015,+075,+105",
                             "LINE,+075,+105,-015,+105",
                             "LINE,-015,+105,-015,+015",
                             "LINE,+030,+030,+030,+090",
                             "LINE,+015,+075,+045,+075",
                             "POLI,+015,+045,+045,+045,+030,+075,+015,+045",
                             "LINE,+000,+060,+030,+060"};

// Draws the protective-earth terminal (its label right-aligned in two places) and answers the
// letter of the last wire touching it in this call, '0' when none does.
char DrawEarth(CZentorvikView& view, CDC& dc, double s, int x, int y, const FamilyIndex* ix) {
    if (ix && dc.DrawsNothing()) {
        DrawTerminal(view, dc, s, x, y, kEarthTerminal, kEarth, ix);
    } else {
        const std::string_view label = LabelText(view, kEarthTerminal, kEarth.ghostLabel);
        char padded[4] = {' ', ' ', '\0', '\0'};
        std::string_view shown = label;
        if (label.size() < 2) {
            if (!label.empty()) padded[1] = label[0];
            shown = std::string_view(padded, 2);
        }
        Command c;
        if (kEarth.command.WithLabel(shown, c))
            DrawTerminalCommand(view, dc, s, x, y, kEarthTerminal, c, ix);
    }
    if (!ix) return POT_NONE;
    const std::span<const int> wires = WiresAtPin(*ix, view.m_nCur, kEarthTerminal);
    return wires.empty() ? static_cast<char>(POT_NONE) : view.m_szPotential[wires.back()][0];
}

// Passes the line letters to the load wires in run state `state` (1 straight, 2 with the
// second and third phases exchanged). Within one tick the load wires carry one phase order
// only: a change of direction in the middle of a tick reaches them in the next tick. Every
// write is checked against the letter the load wire holds. Answers false when a clash stopped
// the simulation.
bool FeedLoad(CZentorvikView& view, unsigned touched, int state) {
    const int cur = view.m_nCur;
    const int written = view.m_nNet8[cur];  // the phase order written in this tick, 0 none
    if (written != 0 && written != state) return true;
    static constexpr int kFrom[3][3] = {{0, 0, 0}, {1, 2, 3}, {1, 3, 2}};
    for (int j = 0; j < 3; ++j) {
        const int load = 4 + j, line = kFrom[state][j];
        if (!(touched & (1u << load)) || !(touched & (1u << line))) continue;
        const int lw = NetOf(view, line)[cur], ow = NetOf(view, load)[cur];
        if (lw < 0 || lw >= kSlotCount || ow < 0 || ow >= kSlotCount) continue;
        const char letter = view.m_szPotential[lw][0];
        const char here = view.m_szPotential[ow][0];
        if (letter == POT_NONE || letter == here) continue;
        view.CheckPotentialConflict(here, letter);
        if (view.m_bSimulating != 1) return false;
        if (!fam::FeedWire(view, ow, letter)) return false;
    }
    view.m_nNet8[cur] = state;
    return true;
}

}  // namespace

void PaintSoftStarter(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kTexts);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    const unsigned touched = DrawAndSampleTerminals(view, dc, s, x, y, kTerms, ix, LinkRecord::WireSlot);
    const char earth = DrawEarth(view, dc, s, x, y, ix);

    const int cur = view.m_nCur;
    if (ix) {
        // A tick starts with no phase order written to the load wires.
        if (g_nPass == 0 || (view.m_nNet8[cur] != 1 && view.m_nNet8[cur] != 2)) view.m_nNet8[cur] = 0;
        const int controller = starters::ControllerOf(view, cur);
        if (controller >= 0) {
            view.m_nState[cur] = view.m_nState[controller];
            view.m_nNet7[cur] = controller;
        }
        if (LiveOnEarth(earth)) {
            view.PoweredEarthFault();
            return;
        }
        if (controller < 0) {
            view.m_nState[cur] = 0;
        } else {
            const char a = TermOf(view, 1)[cur][0], b = TermOf(view, 2)[cur][0], c = TermOf(view, 3)[cur][0];
            const int state = view.m_nState[cur];
            if (starters::PhaseOrder(a, b, c) != 0 && (state == 1 || state == 2) && !FeedLoad(view, touched, state))
                return;
        }
    }

    if (view.m_bSimulating != 1) {
        DrawCommands(view, dc, s, x, y, kBody);
        return;
    }
    if (g_nPass != 7 || view.m_nState[cur] == view.m_nPrevState[cur]) return;
    view.m_nPrevState[cur] = view.m_nState[cur];
    if (dc.DrawsNothing()) return;
    view.m_crPen = view.m_nState[cur] >= 1 ? kLightGrey : kWhite;
    Draw(view, dc, s, x, y, kBox);
    view.m_crPen = kBlack;
    DrawCommands(view, dc, s, x, y, kBody);
}
