// Contactors and power switches: one to four poles 30 units apart that close together. A
// contactor reads the state its coil, timer relay or logic output wrote; a switch the state
// the user's click wrote. A closed pole feeds its dead side with the fed mark, passes the
// star point onto a waiting winding end (every pole but the fourth) and checks its two live
// letters for a clash.
#include <vector>

#include "engine/symbol_language.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "families/motors/motors.h"
#include "model/doc.h"
#include "model/view.h"

namespace {

using namespace fam;
using symbol::Command;
using symbol::Verb;
using Lines = std::vector<Command>;
// A horizontal piece of the linkage between the poles, from one x to the other in symbol units;
// Build places it at y 30, halfway down the blades.
struct Dash {
    int from, to;
};

constexpr FamilyTexts kContactorTexts{"-KM", {"-020", "+022", '2'}, {"-020", "+037", '2'}};
constexpr FamilyTexts kSwitchTexts{"-S", {"-055", "+022", '2'}, {"-055", "+037", '2'}};

// Terminals of each pole count: the top row (1, 3, 5, 7), then the bottom row (2, 4, 6, 8).
constexpr TerminalDef kTerms1[] = {{"NUME,+005,+000,", "1"}, {"NUME,+005,+045,", "2"}};
// A terminal's number is its place in this array plus one, not its label: here number 2 carries
// the label "3" and number 3 the label "2". The pole tables count by these numbers, so reordering
// a row here means changing them too.
constexpr TerminalDef kTerms2[] = {{"NUME,+005,+000,", "1"}, {"NUME,+035,+000,", "3"},
                                   {"NUME,+005,+045,", "2"}, {"NUME,+035,+045,", "4"}};
constexpr TerminalDef kTerms3[] = {{"NUME,+005,+000,", "1"}, {"NUME,+035,+000,", "3"}, {"NUME,+065,+000,", "5"},
                                   {"NUME,+005,+045,", "2"}, {"NUME,+035,+045,", "4"}, {"NUME,+065,+045,", "6"}};
constexpr TerminalDef kTerms4[] = {{"NUME,+005,+000,", "1"}, {"NUME,+035,+000,", "3"}, {"NUME,+065,+000,", "5"},
                                   {"NUME,+095,+000,", "7"}, {"NUME,+005,+045,", "2"}, {"NUME,+035,+045,", "4"},
                                   {"NUME,+065,+045,", "6"}, {"NUME,+095,+045,", "8"}};
constexpr std::span<const TerminalDef> kTerms[] = {{}, kTerms1, kTerms2, kTerms3, kTerms4};

// Pole j joins terminals j and P + j; the star point crosses every pole but the fourth.
constexpr Pole kPoles1[] = {{1, 2, true}};
// With two poles the bottom row starts at number 3, so {1, 3} joins the terminals labelled "1" and
// "2", and {2, 4} those labelled "3" and "4".
constexpr Pole kPoles2[] = {{1, 3, true}, {2, 4, true}};
constexpr Pole kPoles3[] = {{1, 4, true}, {2, 5, true}, {3, 6, true}};
constexpr Pole kPoles4[] = {{1, 5, true}, {2, 6, true}, {3, 7, true}, {4, 8, false}};
constexpr std::span<const Pole> kPoles[] = {{}, kPoles1, kPoles2, kPoles3, kPoles4};

constexpr PoleRule kRule{.clash = true, .fedMark = true};

// The two arc sets differ only in the last x of each arc, for example +002 here against +001 in
// kArcsHigh for the first pole. Paint picks one by the document's zoom.
constexpr Command kArcsLow[] = {"ARCO,-004,+007,+003,+015,+000,+007,+002,+015",
                                "ARCO,+026,+007,+033,+015,+030,+007,+032,+015",
                                "ARCO,+056,+007,+063,+015,+060,+007,+062,+015"};
constexpr Command kArcsHigh[] = {"ARCO,-004,+007,+003,+015,+000,+007,+001,+015",
                                 "ARCO,+026,+007,+033,+015,+030,+007,+031,+015",
                                 "ARCO,+056,+007,+063,+015,+060,+007,+061,+015"};

// The prepared drawing of one component, in unscaled symbol units. The stubs are the same in both
// positions, while open and closed hold just the parts that move, so that Paint can erase one set
// and draw the other.
struct Member {
    const FamilyTexts* texts;
    int poles;
    bool arcs = false;
    Lines stubs, open, closed, edit;
};

void AddLine(Lines& l, int x1, int y1, int x2, int y2) { l.push_back(symbol::MakeCommand(Verb::Line, {x1, y1, x2, y2})); }

// The lines of a member with `poles` poles, its linkage dashes open and closed, and for a switch
// the operating handle left of the first pole (10 units further right when closed).
Member Build(const FamilyTexts& texts, int poles, std::vector<Dash> openLink, std::vector<Dash> closedLink,
             bool handle, bool arcs = false) {
    // The initialisers follow the field order of Member; the four line lists start empty and are
    // filled below.
    Member m{&texts, poles, arcs, {}, {}, {}, {}};
    for (int p = 0; p < poles; ++p) AddLine(m.stubs, 30 * p, 0, 30 * p, 15);
    for (int p = 0; p < poles; ++p) AddLine(m.stubs, 30 * p, 45, 30 * p, 60);
    // The open blade keeps its foot on the lower stub and leans 15 units left at the top: for the
    // second pole (p = 1) it runs from 15,15 to 30,45.
    for (int p = 0; p < poles; ++p) AddLine(m.open, 30 * p - 15, 15, 30 * p, 45);
    for (const Dash& d : openLink) AddLine(m.open, d.from, 30, d.to, 30);
    // The closed blade leans only 5 units, from 25,15 to 30,45 for the second pole, and the next
    // loop adds the short line from its tip to the upper stub.
    for (int p = 0; p < poles; ++p) AddLine(m.closed, 30 * p - 5, 15, 30 * p, 45);
    for (int p = 0; p < poles; ++p) AddLine(m.closed, 30 * p - 5, 15, 30 * p, 15);
    for (const Dash& d : closedLink) AddLine(m.closed, d.from, 30, d.to, 30);
    if (handle) {
        // Shift 0 fills the open list and shift 10 the closed one, so the handle's bar stands at x
        // -45 when open and at -35 when closed.
        for (int shift : {0, 10}) {
            Lines& l = shift == 0 ? m.open : m.closed;
            AddLine(l, -45 + shift, 20, -45 + shift, 40);
            AddLine(l, -45 + shift, 30, -40 + shift, 30);
            AddLine(l, -35 + shift, 30, -30 + shift, 30);
            AddLine(l, -30 + shift, 30, -25 + shift, 45);
            AddLine(l, -25 + shift, 45, -20 + shift, 30);
            AddLine(l, -20 + shift, 30, -15 + shift, 30);
        }
    }
    // Edit mode shows the open position. The copy has to come after the handle has been added, or
    // switches would lack it there.
    m.edit = m.stubs;
    m.edit.insert(m.edit.end(), m.open.begin(), m.open.end());
    return m;
}

void Paint(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const Member& m) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, *m.texts);
    const int cur = view.m_nCur;
    const bool simulating = view.m_bSimulating == 1;
    // Outside simulation the component counts as open, whatever m_nState holds; while simulating,
    // any value other than 1 does too.
    const int state = simulating && view.m_nState[cur] == 1 ? 1 : 0;
    const COLORREF stateColour = StatePen(state == 1);
    if (simulating) view.m_crPen = stateColour;

    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    DrawAndSampleTerminals(view, dc, s, x, y, kTerms[m.poles], ix);
    // An open device still makes this call, with an empty pole list. When the call answers false,
    // the paint ends before m_nPrevState is updated, so a change of position is still pending at
    // the next paint.
    if (ix && !ConductPoles(view, *ix, state == 1 ? std::span<const Pole>(kPoles[m.poles]) : std::span<const Pole>{}, kRule))
        return;

    const CZentorvikDoc* doc = view.GetDocument();
    // The choice rests on the zoom stored in the document, not on the zoom argument; without a
    // document the low set is used.
    const std::span<const Command> arcs =
        !m.arcs ? std::span<const Command>() : (doc && doc->m_dZoom > 4.0 ? std::span(kArcsHigh) : std::span(kArcsLow));
    if (!simulating) {
        DrawCommands(view, dc, s, x, y, m.edit);
        DrawCommands(view, dc, s, x, y, arcs);
        return;
    }
    // Position lines are drawn only on a change. A remembered value that is neither 0 nor 1
    // matches no state and so forces a full drawing.
    if (state == view.m_nPrevState[cur]) return;
    view.m_nPrevState[cur] = state;
    if (dc.DrawsNothing()) return;
    DrawCommands(view, dc, s, x, y, m.stubs);
    // The old position goes in white before the new one is drawn, because both blades end at the
    // same point on the lower stub and the white would otherwise cut into the new blade.
    view.m_crPen = kWhite;
    DrawCommands(view, dc, s, x, y, state == 1 ? m.open : m.closed);
    view.m_crPen = stateColour;
    DrawCommands(view, dc, s, x, y, state == 1 ? m.closed : m.open);
    DrawCommands(view, dc, s, x, y, arcs);
}

// Each function builds its Member once, on its first call, and reuses it for every component of
// that kind, so nothing specific to one slot may be kept in it. The commas in the dash lists are
// shielded by Build's parentheses, which lets the macro see two arguments.
#define ZV_SWITCHING(fn, build)                                     \
    void fn(CZentorvikView& v, CDC& dc, double z, int x, int y) {   \
        static const Member m = build;                              \
        Paint(v, dc, z, x, y, m);                                   \
    }

}  // namespace

// A single pole has nothing to link, so both dash lists are empty.
ZV_SWITCHING(PaintContactor1P, Build(kContactorTexts, 1, {}, {}, false))
ZV_SWITCHING(PaintContactor2P, Build(kContactorTexts, 2, {{-7, 3}, {14, 24}}, {{-1, 9}, {20, 28}}, false))
ZV_SWITCHING(PaintContactor3P,
             Build(kContactorTexts, 3, {{-7, 3}, {18, 28}, {42, 52}}, {{3, 13}, {28, 38}, {52, 62}}, false))
ZV_SWITCHING(PaintContactor3PArcs,
             Build(kContactorTexts, 3, {{-7, 3}, {18, 28}, {42, 52}}, {{3, 13}, {28, 38}, {52, 62}}, false, true))
ZV_SWITCHING(PaintContactor4P, Build(kContactorTexts, 4, {{-7, 3}, {18, 28}, {48, 58}, {73, 83}},
                                     {{3, 13}, {28, 38}, {58, 68}, {83, 93}}, false))

ZV_SWITCHING(PaintSwitch1P, Build(kSwitchTexts, 1, {}, {}, true))
ZV_SWITCHING(PaintSwitch2P, Build(kSwitchTexts, 2, {{-7, 3}, {14, 24}}, {{3, 13}, {24, 34}}, true))
ZV_SWITCHING(PaintSwitch3P, Build(kSwitchTexts, 3, {{-7, 3}, {18, 28}, {42, 52}}, {{3, 13}, {28, 38}, {52, 62}}, true))
ZV_SWITCHING(PaintSwitch4P, Build(kSwitchTexts, 4, {{-7, 3}, {18, 28}, {48, 58}, {73, 83}},
                                  {{3, 13}, {28, 38}, {58, 68}, {83, 93}}, true))
