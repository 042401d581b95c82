// Fuses (5000-5004): one to four poles that conduct while the fuse is intact (state 0). A click
// in simulation blows the fuse (state 1) or replaces it; the symbol then shows the element
// broken and red, or whole and grey. Only the parts that show the state are redrawn, and only
// when the state changed.
#include <span>
#include <string_view>

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "families/power/power.h"
#include "model/view.h"

namespace {

using namespace fam;

// Affects the drawing alone: a NeutralLink gets two short cross lines where a Fuse gets a box.
// Both conduct alike, since PaintFuse opens and closes all poles of a component together.
enum class PoleKind { Fuse, NeutralLink };

struct PoleLine {
    int x;  // x of the pole line, symbol units
    PoleKind kind;
};

// The numbers in a Pole count the rows of terminals from 1 and are not the printed labels, so
// terminals and poles have to be changed together.
struct FuseDef {
    std::span<const TerminalDef> terminals;
    std::span<const Pole> poles;
    std::span<const PoleLine> lines;  // one per pole, in pole order
};

constexpr FamilyTexts kFuseTexts{"-F", {"-020", "+022", '2'}, {"-020", "+037", '2'}};

constexpr TerminalDef kTerminals1P[] = {{"NUME,+005,+000,", "1"}, {"NUME,+005,+045,", "2"}};
// The upper terminals are listed first, then the lower ones, so with n poles the pole that starts
// at row i ends at row i + n. The labels run down each pole instead: pole {2, 4} joins the
// terminals labelled "3" and "4".
constexpr TerminalDef kTerminals2P[] = {{"NUME,+005,+000,", "1"}, {"NUME,+035,+000,", "3"},
                                        {"NUME,+005,+045,", "2"}, {"NUME,+035,+045,", "4"}};
constexpr TerminalDef kTerminals3P[] = {{"NUME,+005,+000,", "1"}, {"NUME,+035,+000,", "3"},
                                        {"NUME,+065,+000,", "5"}, {"NUME,+005,+045,", "2"},
                                        {"NUME,+035,+045,", "4"}, {"NUME,+065,+045,", "6"}};
constexpr TerminalDef kTerminals4P[] = {{"NUME,+005,+000,", "1"}, {"NUME,+035,+000,", "3"},
                                        {"NUME,+065,+000,", "5"}, {"NUME,+095,+000,", "7"},
                                        {"NUME,+005,+045,", "2"}, {"NUME,+035,+045,", "4"},
                                        {"NUME,+065,+045,", "6"}, {"NUME,+095,+045,", "8"}};

constexpr Pole kPoles1[] = {{1, 2}};
constexpr Pole kPoles2[] = {{1, 3}, {2, 4}};
constexpr Pole kPoles3[] = {{1, 4}, {2, 5}, {3, 6}};
constexpr Pole kPoles4[] = {{1, 5}, {2, 6}, {3, 7}, {4, 8}};

constexpr PoleLine kLines1P[] = {{0, PoleKind::Fuse}};
// Each x lies 5 units left of the terminal labels of its pole: the lines at 0 and 30 belong to the
// labels at 5 and 35.
constexpr PoleLine kLines1PN[] = {{0, PoleKind::Fuse}, {30, PoleKind::NeutralLink}};
constexpr PoleLine kLines2P[] = {{0, PoleKind::Fuse}, {30, PoleKind::Fuse}};
constexpr PoleLine kLines3P[] = {{0, PoleKind::Fuse}, {30, PoleKind::Fuse}, {60, PoleKind::Fuse}};
constexpr PoleLine kLines3PN[] = {{0, PoleKind::Fuse}, {30, PoleKind::Fuse}, {60, PoleKind::Fuse},
                                  {90, PoleKind::NeutralLink}};

constexpr FuseDef kFuse1P{kTerminals1P, kPoles1, kLines1P};
// Shares its terminals and poles with kFuse2P; only the kind of the second line differs.
constexpr FuseDef kFuse1PN{kTerminals2P, kPoles2, kLines1PN};
constexpr FuseDef kFuse2P{kTerminals2P, kPoles2, kLines2P};
constexpr FuseDef kFuse3P{kTerminals3P, kPoles3, kLines3P};
constexpr FuseDef kFuse3PN{kTerminals4P, kPoles4, kLines3PN};

void Line(CZentorvikView& view, CDC& dc, double s, int x, int y, int x1, int y1, int x2, int y2) {
    Draw(view, dc, s, x, y, symbol::MakeCommand(symbol::Verb::Line, {x1, y1, x2, y2}));
}

void PoleLineOf(CZentorvikView& v, CDC& dc, double s, int x, int y, const PoleLine& p) {
    Line(v, dc, s, x, y, p.x, 0, p.x, 60);
}
// The same line as in PoleLineOf with the stretch from y 25 to 35 left open, so the gap falls
// inside the body, which spans 15 to 45.
void StubsOf(CZentorvikView& v, CDC& dc, double s, int x, int y, const PoleLine& p) {
    Line(v, dc, s, x, y, p.x, 0, p.x, 25);
    Line(v, dc, s, x, y, p.x, 35, p.x, 60);
}
// For a pole at x 30 the box runs from 23 to 37, and the cross lines of a link from 25 to 35.
void BodyOf(CZentorvikView& v, CDC& dc, double s, int x, int y, const PoleLine& p) {
    const int X = p.x;
    if (p.kind == PoleKind::Fuse) {
        Line(v, dc, s, x, y, X - 7, 15, X + 7, 15);
        Line(v, dc, s, x, y, X - 7, 45, X + 7, 45);
        Line(v, dc, s, x, y, X - 7, 15, X - 7, 45);
        Line(v, dc, s, x, y, X + 7, 15, X + 7, 45);
    } else {
        Line(v, dc, s, x, y, X - 5, 15, X + 5, 15);
        Line(v, dc, s, x, y, X - 5, 45, X + 5, 45);
    }
}

void PaintFuse(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const FuseDef& def) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = BeginStatePaint(view, dc, s, x, y, kFuseTexts);
    const int cur = view.m_nCur;
    const bool simulating = view.m_bSimulating == 1;

    DrawAndSampleTerminals(view, dc, s, x, y, def.terminals, ix);
    // An intact fuse conducts on every pole.
    if (ix && !ConductPoles(view, *ix, view.m_nState[cur] == 0 ? def.poles : std::span<const Pole>{})) return;

    if (!simulating) {
        for (const PoleLine& p : def.lines) {
            PoleLineOf(view, dc, s, x, y, p);
            BodyOf(view, dc, s, x, y, p);
        }
        return;
    }
    const int state = view.m_nState[cur];
    if (state == view.m_nPrevState[cur]) return;
    view.m_nPrevState[cur] = state;
    // Drawn before the pen is changed below, so the body takes neither the white nor the state
    // colour.
    for (const PoleLine& p : def.lines) BodyOf(view, dc, s, x, y, p);
    if (state == 1) {
        // White wipes the whole line first; without it the old stroke would still show in the gap.
        // It also crosses the body at y 15 and 45, and the red stubs cover both points again.
        view.m_crPen = kWhite;
        for (const PoleLine& p : def.lines) PoleLineOf(view, dc, s, x, y, p);
        view.m_crPen = kRed;
        for (const PoleLine& p : def.lines) StubsOf(view, dc, s, x, y, p);
    } else {
        view.m_crPen = kWhite;
        for (const PoleLine& p : def.lines) StubsOf(view, dc, s, x, y, p);
        view.m_crPen = kGrey;
        for (const PoleLine& p : def.lines) PoleLineOf(view, dc, s, x, y, p);
    }
}

}  // namespace

void PaintFuse1P(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintFuse(v, dc, z, x, y, kFuse1P); }
void PaintFuse1PN(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintFuse(v, dc, z, x, y, kFuse1PN); }
void PaintFuse2P(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintFuse(v, dc, z, x, y, kFuse2P); }
void PaintFuse3P(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintFuse(v, dc, z, x, y, kFuse3P); }
void PaintFuse3PN(CZentorvikView& v, CDC& dc, double z, int x, int y) { PaintFuse(v, dc, z, x, y, kFuse3PN); }
