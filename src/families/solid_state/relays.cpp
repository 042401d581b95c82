// Solid-state relays: control input A1, A2 on the top row, load terminals 1, 2 on the bottom
// row. The a.c. relay closes one pole between its load terminals while its control input sees
// a supply, decided after the pole acted, so the pole follows one call later. The d.c. relay
// drives load terminal 2 itself: '+' into the wires there while A1 is '+', A2 '-' and load 1
// '+', through the clash check like any source; off, it writes nothing. Running, the d.c. relay
// is drawn in the state it settles on in a tick (ShownState).
#include <span>

#include "engine/symbol_language.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "families/solid_state/solid_state.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kTexts{"-K", {"-020", "+022", '2'}, {"-020", "+037", '2'}};

// A1, A2, load 1, load 2.
constexpr TerminalDef kTerms[] = {{"NUME,+005,+000,", "A1"},
                                  {"NUME,+035,+000,", "A2"},
                                  {"NUME,+005,+045,", "1"},
                                  {"NUME,+035,+045,", "2"}};
constexpr int kLoadOut = 4;

// Control leads, box, load leads.
constexpr Command kFrame[] = {"LINE,+000,+000,+000,+015", "LINE,+030,+000,+030,+015", "LINE,-015,+015,+045,+015",
                              "LINE,+045,+015,+045,+045", "LINE,+045,+045,-015,+045", "LINE,-015,+045,-015,+015",
                              "LINE,+000,+045,+000,+060", "LINE,+030,+045,+030,+060"};
constexpr Command kDcBody[] = {"TEXT,-003,+012,+    ,0", "TEXT,+028,+012,-    ,0", "TEXT,+002,+022,SSR  ,0",
                               "TEXT,-003,+034,+    ,0"};
constexpr Command kAcName[] = {"TEXT,+002,+022,SSR  ,0"};
// Two tildes above the load leads, drawn at half the symbol scale.
constexpr Command kAcTildes[] = {"ARCO,-010,+075,+000,+085,+000,+080,-010,+080",
                                 "ARCO,+000,+075,+010,+085,+000,+080,+010,+080",
                                 "ARCO,+050,+075,+060,+085,+060,+080,+050,+080",
                                 "ARCO,+060,+075,+070,+085,+060,+080,+070,+080"};

constexpr Pole kLoadPole[] = {{3, 4, true}};
constexpr PoleRule kRule{.clash = true, .fedMark = true};

// The d.c. output: with a wire at load terminal 2 the relay decides its state from the letters
// read in this call and, when on, feeds '+' into every such wire. False when a clash stopped
// the simulation.
bool DriveDcOutput(CZentorvikView& view, const FamilyIndex& ix) {
    const int cur = view.m_nCur;
    const std::span<const int> wires = WiresAtPin(ix, cur, kLoadOut);
    if (wires.empty()) return true;
    const bool on = view.m_szTerm1[cur][0] == '+' && view.m_szTerm2[cur][0] == '-' && view.m_szTerm3[cur][0] == '+';
    view.m_nState[cur] = on ? 1 : 0;
    if (!on) return true;
    for (int w : wires) {
        view.CheckPotentialConflict(view.m_szPotential[w][0], '+');
        if (view.m_bSimulating != 1) return false;
        if (!FeedWire(view, w, '+')) return false;
    }
    return true;
}

// The state a running d.c. relay is drawn in. Its letters settle over the passes of a tick (a
// supply after it in slot order reaches it a pass later) while it decides in each: it shows the
// state decided in the pass before the last, taken as the last pass begins, until the next
// tick's last pass. m_nValue holds the state shown plus one, 0 before its first call of a run.
int ShownState(const CZentorvikView& view) {
    const int cur = view.m_nCur;
    if (g_nPass == kLastPass || view.m_nValue[cur] == 0) return view.m_nState[cur] == 1 ? 1 : 0;
    return view.m_nValue[cur] - 1;
}

// The box of what is drawn while it is the context's extent sink.
class ReachedBox final : public ExtentSink {
public:
    void Reached(const PixelBox& b) override { box.Take(b); }
    PixelBox box;
};

// The d.c. relay's frame and texts, drawn after its terminals.
void DrawDcBody(CZentorvikView& view, CDC& dc, double s, int x, int y) {
    DrawCommands(view, dc, s, x, y, kFrame);
    DrawCommands(view, dc, s, x, y, kDcBody);
}

}  // namespace

void PaintSsrDc(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const COLORREF namePen = view.m_crPen;
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = BeginStatePaint(view, dc, s, x, y, kTexts);
    // Whether this call draws the relay in another colour than the window shows it in.
    bool recolours = false;
    if (ix) {
        const int cur = view.m_nCur;
        const int shown = ShownState(view);
        recolours = view.m_nValue[cur] != shown + 1 && !dc.DrawsNothing();
        view.m_nValue[cur] = shown + 1;
        view.m_crPen = StatePen(shown == 1);
    }
    // Its labels and texts lie over one another: drawn over those of the other colour, each
    // takes the new colour only where the others do not meet it. Where they are drawn in the new
    // colour is gathered, wiped and drawn again, as on a cleared window.
    ReachedBox reached;
    ExtentSink* const sink = recolours ? dc.SetExtentSink(&reached) : nullptr;
    DrawAndSampleTerminals(view, dc, s, x, y, std::span(kTerms).first(3), ix);
    // The output terminal is drawn and publishes its point, but is not read.
    DrawTerminal(view, dc, s, x, y, kLoadOut, kTerms[kLoadOut - 1], ix);
    const bool running = !ix || DriveDcOutput(view, *ix);
    if (running) DrawDcBody(view, dc, s, x, y);
    if (!recolours) return;
    dc.SetExtentSink(sink);
    const PixelBox& b = reached.box;
    if (!running || b.Empty()) return;
    dc.FillSolidRect(b.left, b.top, b.right - b.left + 1, b.bottom - b.top + 1, kWhite);
    const COLORREF statePen = view.m_crPen;
    view.m_crPen = namePen;
    DrawTexts(view, dc, s, x, y, kTexts);
    view.m_crPen = statePen;
    for (int k = 1; k <= kLoadOut; ++k) DrawTerminal(view, dc, s, x, y, k, kTerms[k - 1], nullptr);
    DrawDcBody(view, dc, s, x, y);
}

void PaintSsrAc(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = BeginStatePaint(view, dc, s, x, y, kTexts);
    DrawAndSampleTerminals(view, dc, s, x, y, kTerms, ix);
    if (ix) {
        const int cur = view.m_nCur;
        if (!ConductPoles(view, *ix, view.m_nState[cur] == 1 ? std::span<const Pole>(kLoadPole) : std::span<const Pole>{}, kRule))
            return;
        view.m_nState[cur] = solid_state::SupplyPair(view.m_szTerm1[cur][0], view.m_szTerm2[cur][0]) ? 1 : 0;
    }
    DrawCommands(view, dc, s, x, y, kFrame);
    DrawCommands(view, dc, s, x, y, kAcName);
    DrawCommands(view, dc, s / 2.0, x, y, kAcTildes);
}
