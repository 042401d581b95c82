/*
 * Checks what one OnDraw does: its drawing order, the passes it runs in each mode, the pens and
 * brushes it hands on and the state it puts back. A probe function stands in for several families
 * and notes in g_calls what it finds at each call, while a recording context keeps the drawing
 * calls as text. The fixture resets the globals that a paint reads and registers the former family
 * functions again afterwards, because both outlive a test. A test that needs a probe to change the
 * view, or to throw, sets g_onProbe before it paints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "model/dib.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"
#include "platform/recording_dc.h"
#include "platform/window.h"

namespace zvt_engine_paint_test {
namespace {

namespace {

// A spare type code that no family uses.
constexpr int kProbeType = 10990;

// One call of a probe family, with what the paint had set up for it.
struct Call {
    // The type stored in the slot, not the code the probe was registered for: a preview on a blank
    // slot gives 0, and ProbePicture overwrites it with -CT_LOGO.
    int type;
    int cur;
    int pass;
    int lampPass;
    // 1 while placed slots are drawn, 0 for the preview of the current tool.
    int drawPlaced;
    COLORREF pen;
    int x, y;
    int offsetX, offsetY;
    // Tells what was drawn before the call: a record with index k came earlier exactly when k is
    // below this count. It is 0 as well when the context is not a RecordingDC.
    size_t record;  // number of device-context records made before the call
    // The brush found on entry, read before the probe selects its own.
    BrushStyle brush;
    int style;      // CurrentPictureStyle()
};
// Probe is a free function without access to the fixture, so its notes go into this global, which
// SetUp empties.
std::vector<Call> g_calls;
// Runs last in Probe, after the call is noted, so the note stands even when the hook stops the run
// or throws.
std::function<void(CZentorvikView&)> g_onProbe;

void Probe(CZentorvikView& v, CDC& dc, double, int x, int y) {
    auto* rec = dynamic_cast<RecordingDC*>(&dc);
    g_calls.push_back({v.m_nType[v.m_nCur], v.m_nCur, g_nPass, g_nLampPass, v.m_bDrawPlaced, v.m_crPen, x, y,
                       v.GetDocument()->m_nOffsetX, v.GetDocument()->m_nOffsetY,
                       rec ? rec->Records().size() : 0, dc.GetBrush().style, v.CurrentPictureStyle()});
    // Leaves a fill brush behind, as a careless family could.
    dc.SelectBrush(CBrush::Solid(RGB(1, 2, 3)));
    if (g_onProbe) g_onProbe(v);
}
void ProbePicture(CZentorvikView& v, CDC& dc, double z, int x, int y) {
    Probe(v, dc, z, x, y);
    // Probe has just appended the entry, so back() is this call. The negative code keeps the
    // picture apart from the module's line drawing, which goes through Probe.
    g_calls.back().type = -CT_LOGO;  // marks the picture family of the LOGO! module
}

// Keeps the font of every text drawn.
class FontCaptureDC final : public CDCState {
public:
    std::vector<CFontSpec> fonts;
    // The font has to be read at the moment of drawing, because the paint puts the previous font
    // back after a text.
    void TextOut(int, int, std::string_view) override { fonts.push_back(Font()); }
    void LineTo(int x, int y) override { cur_ = {x, y}; }
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    void Chord(int, int, int, int, int, int, int, int) override {}
    void Polygon(const CPoint*, int) override {}
    void FillSolidRect(int, int, int, int, COLORREF) override {}
    COLORREF SetPixel(int, int, COLORREF c) override { return c; }
    COLORREF GetPixel(int, int) const override { return 0xFFFFFF; }
    void FloodFillSurface(int, int, COLORREF) override {}
    void StretchImage(int, int, int, int, const PixelImage&, int, int, int, int) override {}
    CRect GetClipBox() const override { return {0, 0, 1600, 1000}; }
};

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.SetDocument(&doc);
        // Grid, title block and frame are switched off so that the records hold what a test places
        // itself; a test that wants one of them turns it on again.
        doc.m_bGrid = 0;
        doc.m_nTitleBlock = 0;
        doc.m_bFrameRefs = 0;
        doc.m_bFrameOutline = 0;
        g_bComponentPicked = 0;
        g_nSelectedCount = 0;
        g_nCurrentTool = 0;
        g_nPass = 0;
        g_nLampPass = 0;
        // Marks the splash as already shown, so an ordinary test does not trigger the request that
        // the first paint of the process makes.
        g_bSplashShown = 1;
        g_bViewInvalidated = 0;
        g_calls.clear();
        g_onProbe = nullptr;
        for (int code : {kProbeType, CT_PILOT_LIGHT, CT_TERMINAL_ROUND, CT_TERMINAL_ROUND3, CT_LOGO, CT_S7_1200})
            saved.push_back({code, Families().Add(code, Probe)});
        // The LOGO! module has a picture function besides its ordinary one, kept in a registration
        // of its own, so it is replaced and restored separately.
        savedPicture = Families().AddPicture(CT_LOGO, ProbePicture);
    }
    void TearDown() override {
        // Puts back what Add returned in SetUp. Without this the probes would still be registered
        // for tests that run later in the same process.
        for (auto& [code, fn] : saved) Families().Add(code, fn);
        Families().AddPicture(CT_LOGO, savedPicture);
        g_onProbe = nullptr;
        // The hook may hold a reference to a local variable of the test that set it, and that
        // variable is gone by now.
        g_fnRequestSplash = nullptr;
        g_bSplashShown = 1;
    }

    // Coordinates are sheet units, which the paint multiplies by the zoom. With the zoom of 2 that
    // most expected texts rest on, a slot at (50, 60) is drawn at (100, 120).
    int Add(int type, int x = 0, int y = 0, int x2 = 0, int y2 = 0) {
        int i = view.AppendSlot();
        view.m_nType[i] = type;
        view.m_nX[i] = x;
        view.m_nY[i] = y;
        view.m_nX2[i] = x2;
        view.m_nY2[i] = y2;
        return i;
    }
    std::vector<Call> CallsOf(int type) const {
        std::vector<Call> out;
        for (const Call& c : g_calls)
            if (c.type == type) out.push_back(c);
        return out;
    }
    // First record whose full text contains every part; records.size() when none.
    size_t Find(const std::vector<std::string>& parts, size_t from = 0) const {
        // Taken once for the whole search, so the returned index refers to the records as they
        // stood at this call.
        const auto lines = dc.FullLines();
        for (size_t k = from; k < lines.size(); ++k)
            if (std::all_of(parts.begin(), parts.end(),
                            [&](const std::string& p) { return lines[k].find(p) != std::string::npos; }))
                return k;
        return lines.size();
    }

    CZentorvikDoc doc;
    CZentorvikView view;
    RecordingDC dc;
    std::vector<std::pair<int, FamilyFn>> saved;
    FamilyFn savedPicture = nullptr;
};

TEST_F(PaintTest, DrawsInTheOrderOfThePaint) {
    HeadlessWindow window({0, 0, 800, 600});
    // With the scroll position (30, 40) and a client area of 800 x 600 the cross-hair runs from x
    // = 30 to 830 and from y = 40 to 640, through the cursor at (100, 120).
    window.ScrollToPosition({30, 40});
    view.SetWindow(&window);
    doc.m_bFrameOutline = 1;
    doc.m_bCrossHair = 1;
    g_nCurrentTool = kProbeType;
    view.m_nCursorX = 100;
    view.m_nCursorY = 120;
    view.m_nGhostPosX = 300;
    view.m_nGhostPosY = 310;

    const int line = Add(CT_LINE, 10, 10, 20, 10);
    // For a line element this field is the drawing direction; left at 0 the line would not be
    // drawn at all.
    view.m_nNet1[line] = 1;
    const int probe = Add(kProbeType, 50, 60);
    const int terminal = Add(CT_TERMINAL_ROUND, 70, 80);
    const int removed = Add(kProbeType, 5, 5);
    // A live type in a removed slot: it must add no call, which the count of three below confirms.
    view.RemoveSlot(removed);
    Add(CT_RECTANGLE, 1, 2, 3, 4);
    g_bComponentPicked = 1;
    view.m_nPicked = probe;
    // The box is relative to the slot's origin. The probe at (50, 60) with zoom 2 lies at (100,
    // 120), so the box gives 100 - 4, 120 - 6, 100 + 8 and 120 + 10, the rectangle 96 114 108 130.
    view.m_nBoxX1[probe] = -2;
    view.m_nBoxY1[probe] = -3;
    view.m_nBoxX2[probe] = 4;
    view.m_nBoxY2[probe] = 5;

    view.OnDraw(dc);

    const auto lines = dc.Lines();
    // Cross-hair across the visible client area, from the scroll position.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "line 30 120 830 120");
    EXPECT_EQ(lines[1], "line 100 40 100 640");
    EXPECT_NE(dc.FullLines()[0].find("pen=solid,1,808000"), std::string::npos);
    // Pick rectangle: dotted red, white inside, at the box times the zoom.
    EXPECT_EQ(lines[2], "rectangle 96 114 108 130");
    // Colours are written with blue first, so 0000FF is red.
    EXPECT_NE(dc.FullLines()[2].find("pen=dot,1,0000FF brush=solid,FFFFFF"), std::string::npos);
    // Sheet, then the elements and components in slot order, then terminals, then preview.
    const size_t frame = Find({"pen=solid,1,008000"});
    const size_t lineRec = Find({"line 20 20 40 20"});
    const size_t rectRec = Find({"line 2 4 6 4"});
    // Index 2 is the pick rectangle, so the sheet's frame is drawn after it.
    EXPECT_LT(2u, frame);
    EXPECT_LT(frame, lineRec);
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[0].cur, probe);
    EXPECT_EQ(g_calls[0].pen, RGB(255, 0, 0));  // picked
    EXPECT_EQ(g_calls[0].x, 100);
    EXPECT_EQ(g_calls[0].y, 120);
    // More records than the line's index means that the line was already drawn; at most the
    // rectangle's index means that the rectangle was not. Together they place the probe between
    // its two neighbours in slot order.
    EXPECT_GT(g_calls[0].record, lineRec);
    EXPECT_LE(g_calls[0].record, rectRec);
    EXPECT_EQ(g_calls[1].cur, terminal);
    EXPECT_EQ(g_calls[1].drawPlaced, 1);
    EXPECT_GT(g_calls[1].record, rectRec);
    // The preview: current tool at the ghost position, on the blank slot after the count.
    EXPECT_EQ(g_calls[2].type, 0);
    // The tool is previewed on the slot just past the last placed one, without its code being
    // written there, hence the type 0 above.
    EXPECT_EQ(g_calls[2].cur, view.m_nCount);
    EXPECT_EQ(g_calls[2].drawPlaced, 0);
    EXPECT_EQ(g_calls[2].pen, RGB(255, 0, 0));
    EXPECT_EQ(g_calls[2].x, 300);
    EXPECT_EQ(g_calls[2].y, 310);
    EXPECT_EQ(view.m_bDrawPlaced, 0);
}

TEST_F(PaintTest, NoSlotLeavesAFillBrushForTheNext) {
    Add(kProbeType);
    // A removed slot between two live ones: passing over it must not let the first probe's brush
    // through to the next.
    const int gap = Add(CT_FILLED_RECTANGLE);
    view.RemoveSlot(gap);
    Add(kProbeType);
    Add(kProbeType);
    view.OnDraw(dc);
    ASSERT_EQ(g_calls.size(), 3u);
    // Starts at 1 because the first probe has no probe before it that could have left a brush.
    for (size_t k = 1; k < g_calls.size(); ++k) EXPECT_EQ(g_calls[k].brush, BrushStyle::Null) << k;
}

// Sweeps, terminal loop and lamp passes per state of the view.
struct ModeCase {
    const char* name;
    int simulating, paused, stepMode, stepPending, tickDue;
    std::vector<int> passes;  // g_nPass of each sweep call of the probe component
    int pilotInSweeps;        // pilot-light calls in the sweeps
    int lampCalls;            // pilot-light calls in the lamp passes
    // The last pass that ran, not the number of passes: 7 after a full tick and 0 after a single
    // sweep.
    int passAfter;            // g_nPass after the sweeps (terminals, lamps, after the paint)
};

class PaintModes : public PaintTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PaintModes, RunsThePassesOfTheMode) {
    const ModeCase& m = GetParam();
    const int probe = Add(kProbeType, 1, 1);
    const int lamp = Add(CT_PILOT_LIGHT, 2, 2);
    const int terminal = Add(CT_TERMINAL_ROUND3, 3, 3);
    view.m_bSimulating = m.simulating;
    view.m_bPaused = m.paused;
    view.m_bStepMode = m.stepMode;
    view.m_bStepPending = m.stepPending;
    view.m_bTickDue = m.tickDue;
    // A value that the lamp loop does not leave behind. It shows below whether the loop ran: 5
    // after the lamp passes 0 to 4, and still 42 in edit mode.
    g_nLampPass = 42;
    g_bViewInvalidated = 1;

    view.OnDraw(dc);

    std::vector<int> passes;
    for (const Call& c : CallsOf(kProbeType)) {
        EXPECT_EQ(c.cur, probe);
        EXPECT_EQ(c.drawPlaced, 1);
        passes.push_back(c.pass);
    }
    EXPECT_EQ(passes, m.passes);

    int inSweeps = 0, lampCalls = 0;
    for (const Call& c : CallsOf(CT_PILOT_LIGHT)) {
        EXPECT_EQ(c.cur, lamp);
        EXPECT_EQ(c.drawPlaced, 1);
        // Where the pilot light is drawn depends on the mode: with the other components in the
        // sweep while editing, and in five passes of its own while simulating. Those come after
        // the sweeps, so g_nPass already holds its final value.
        if (m.simulating) {
            EXPECT_EQ(c.lampPass, lampCalls);
            EXPECT_EQ(c.pass, m.passAfter);
            ++lampCalls;
        } else {
            ++inSweeps;
        }
    }
    EXPECT_EQ(inSweeps, m.pilotInSweeps);
    EXPECT_EQ(lampCalls, m.lampCalls);

    const auto terminals = CallsOf(CT_TERMINAL_ROUND3);
    // Terminals have a loop of their own that runs once per paint, even when the components are
    // swept eight times.
    ASSERT_EQ(terminals.size(), 1u);
    EXPECT_EQ(terminals[0].cur, terminal);
    EXPECT_EQ(terminals[0].pass, m.passAfter);
    EXPECT_EQ(terminals[0].drawPlaced, 1);

    EXPECT_EQ(g_nPass, m.passAfter);
    EXPECT_EQ(g_nLampPass, m.simulating ? 5 : 42);
    // A tick or Step asked for is taken by the paint that runs it; a view that does not simulate
    // runs none.
    EXPECT_EQ(view.m_bStepPending, m.simulating ? 0 : m.stepPending);
    EXPECT_EQ(view.m_bTickDue, m.simulating ? 0 : m.tickDue);
    EXPECT_EQ(view.m_bDrawPlaced, 0);
    EXPECT_EQ(g_bViewInvalidated, 0);
    EXPECT_EQ(view.m_nCur, view.m_nCount);
}

// A tick is eight sweeps over the slots, pass 0 to pass 7, whether the timer or a Step asked for
// it.
const std::vector<int> kFullTick{0, 1, 2, 3, 4, 5, 6, 7};
// The five numbers after the name are simulating, paused, stepMode, stepPending and tickDue.
// PausedStepPending, with 1, 1, 1, 1, 0, runs the full tick: a Step that was asked for goes ahead
// even when the view is paused. The names become part of the test names, so they must be plain
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Modes, PaintModes,
    ::testing::Values(ModeCase{"Edit", 0, 0, 0, 0, 0, {0}, 1, 0, 0},
                      ModeCase{"EditWithStaleStepFlags", 0, 0, 1, 1, 1, {0}, 1, 0, 0},
                      // The timer asked for a tick.
                      ModeCase{"Running", 1, 0, 0, 0, 1, kFullTick, 0, 5, 7},
                      // Nothing asked for, and no tick run before to run again: pass 0 alone.
                      ModeCase{"RunningUnasked", 1, 0, 0, 0, 0, {0}, 0, 5, 0},
                      // Paused with no tick run before to run again: pass 0 alone.
                      ModeCase{"Paused", 1, 1, 0, 0, 0, {0}, 0, 5, 0},
                      ModeCase{"StepPending", 1, 0, 1, 1, 0, kFullTick, 0, 5, 7},
                      // Waiting with no Step run before to run again: pass 0 alone.
                      ModeCase{"StepWaiting", 1, 0, 1, 0, 0, {0}, 0, 5, 0},
                      ModeCase{"PausedStepPending", 1, 1, 1, 1, 0, kFullTick, 0, 5, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// A Step is consumed by the paint that runs it. A paint after it runs that Step again, from the
// states each of its sweeps began with (the first drawing nothing), and puts back what it
// changed.
TEST_F(PaintTest, StepIsConsumedByOnePaintAndRunAgainByThePaintsAfterIt) {
    const int probe = Add(kProbeType);
    view.m_bSimulating = 1;
    view.m_bStepMode = 1;
    view.m_bStepPending = 1;
    std::vector<int> seen;  // the probe's state at each call; each call adds one
    // Notes the state and then adds one, so the Step sees 0 to 7 and leaves 8. A repaint that did
    // not go back to the saved states would see 8 to 15 and leave 16.
    g_onProbe = [&seen, probe](CZentorvikView& v) { seen.push_back(v.m_nState[probe]++); };
    view.OnDraw(dc);
    EXPECT_EQ(CallsOf(kProbeType).size(), 8u);
    EXPECT_EQ(view.m_bStepPending, 0);
    EXPECT_EQ(view.m_nState[probe], 8);
    const std::vector<int> stepped = seen;
    // Two repaints, because the second shows that the first one left the saved states fit to be
    // used again.
    for (int paint = 0; paint < 2; ++paint) {
        g_calls.clear();
        seen.clear();
        const size_t before = dc.Records().size();
        view.OnDraw(dc);
        const auto calls = CallsOf(kProbeType);
        ASSERT_EQ(calls.size(), 8u);
        for (size_t k = 0; k < calls.size(); ++k) EXPECT_EQ(calls[k].pass, static_cast<int>(k));
        // The first sweep of a repeated Step draws on another context, for which the probe notes 0
        // records.
        EXPECT_EQ(calls[0].record, 0u);  // not the paint's context
        EXPECT_GE(calls[1].record, before);
        EXPECT_EQ(seen, stepped);
        EXPECT_EQ(view.m_nState[probe], 8);
    }
}

TEST_F(PaintTest, FaultStopInASweepEndsThePasses) {
    const int first = Add(kProbeType);
    Add(kProbeType);
    Add(CT_PILOT_LIGHT);
    view.m_bSimulating = 1;
    AskTick(view);
    // A fault stop raised by the first slot in pass 2 leaves the sweep index at the table size.
    g_onProbe = [&](CZentorvikView& v) {
        // The flag and the index do different work: the index at the table size ends the current
        // sweep before the second slot, and the cleared flag keeps the remaining passes from
        // starting.
        if (v.m_nCur == first && g_nPass == 2 && v.m_bDrawPlaced == 1 && v.m_bSimulating == 1) {
            v.m_bSimulating = 0;
            v.m_nCur = kSlotCount;
        }
    };
    view.OnDraw(dc);
    std::vector<std::pair<int, int>> seen;  // (pass, slot)
    for (const Call& c : CallsOf(kProbeType)) seen.push_back({c.pass, c.cur});
    // Two full sweeps and the first slot of pass 2; the pair {2, 1} is missing because the stop
    // came before it.
    const std::vector<std::pair<int, int>> expected{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(CallsOf(CT_PILOT_LIGHT).empty());  // no lamp passes after the stop
    EXPECT_EQ(g_nPass, 2);
}

// A family that runs the wire pass inside a sweep (the GRAFCET transition does at pass 7)
// gets its slot back, and the sweep goes on with the next slot, on a context that draws and
// on one that draws nothing.
TEST_F(PaintTest, WirePassRunInASweepGoesOnWithTheNextSlot) {
    const int first = Add(kProbeType);
    const int second = Add(kProbeType);
    Add(4000, 0, 0, 10, 0);
    view.m_bSimulating = 1;
    for (bool draws : {true, false}) {
        SCOPED_TRACE(draws);
        NullDC none;
        // The two contexts have different types, so both sides are cast to their common base to
        // give the conditional a single type.
        CDC& target = draws ? static_cast<CDC&>(dc) : static_cast<CDC&>(none);
        g_calls.clear();
        // Starts at a value that is no slot, so a hook that was not reached fails the check too.
        int returnedTo = -1;
        g_onProbe = [&](CZentorvikView& v) {
            // Lets the hook act at one call of the tick: the first slot in pass 2, while placed
            // slots are drawn.
            if (v.m_nCur != first || g_nPass != 2 || v.m_bDrawPlaced != 1) return;
            v.RunWirePass(target);
            returnedTo = v.m_nCur;
        };
        // Asked for again in each round, because the paint before it has used up its tick.
        AskTick(view);
        view.OnDraw(target);
        EXPECT_EQ(returnedTo, first);
        std::vector<int> passTwo;
        for (const Call& c : CallsOf(kProbeType))
            if (c.pass == 2 && c.drawPlaced == 1) passTwo.push_back(c.cur);
        // If the wire pass left its own index in m_nCur, the sweep would skip the second slot or
        // visit a slot twice.
        EXPECT_EQ(passTwo, (std::vector<int>{first, second}));
        EXPECT_EQ(g_nPass, 7);
    }
    g_onProbe = nullptr;
}

// Pen colour handed to the families and colours of drawing elements.
struct ColourCase {
    const char* name;
    int picked, selected, selectAll, printing, colorPrint;
    // The colours expected for the pen handed to a component, the pen handed to a terminal, the
    // outline of a line or filled form, and the text.
    COLORREF sweepPen, terminalPen, lineColour, textColour;
};

class PaintColours : public PaintTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(PaintColours, FollowTheColourRules) {
    const ColourCase& c = GetParam();
    const COLORREF own = RGB(0, 0, 200);
    for (int type : std::initializer_list<int>{kProbeType, CT_TERMINAL_ROUND, CT_LINE, CT_TEXT, CT_FILLED_RECTANGLE}) {
        const int i = Add(type, 10, 10, 20, 20);
        // The drawing elements take their own colour from m_nVariant; the cast is needed because
        // the field is an int.
        view.m_nVariant[i] = static_cast<int>(own);
        // Direction 1 makes the line visible; the other types keep 0 here.
        view.m_nNet1[i] = type == CT_LINE ? 1 : 0;
        view.m_strContent[i] = "T";
        view.m_bSelected[i] = c.selected;
    }
    view.m_bSelectAll = c.selectAll;
    view.m_bPrinting = c.printing;
    doc.m_bColorPrint = c.colorPrint;
    g_bComponentPicked = c.picked;

    // One paint per slot, picking that slot when the case picks.
    std::vector<Call> sweep, terminal;
    std::string lineState, textState, filledState;
    for (int p = 0; p < view.m_nCount; ++p) {
        // With p as the picked slot, that paint shows slot p in its picked colours and the others
        // in their plain ones, so the switch below keeps the result of slot p alone.
        view.m_nPicked = c.picked ? p : 999;
        g_calls.clear();
        // Emptied before each paint, so that Find cannot hit a record of an earlier one.
        dc.Clear();
        view.OnDraw(dc);
        const auto full = dc.FullLines();
        switch (view.m_nType[p]) {
        case kProbeType: sweep = CallsOf(kProbeType); break;
        case CT_TERMINAL_ROUND: terminal = CallsOf(CT_TERMINAL_ROUND); break;
        case CT_LINE: lineState = full[Find({"line 20 20 40 40"})]; break;
        case CT_TEXT: textState = full[Find({"text 20 20"})]; break;
        case CT_FILLED_RECTANGLE: filledState = full[Find({"rectangle 20 20 40 40"})]; break;
        }
    }
    ASSERT_EQ(sweep.size(), 1u);
    ASSERT_EQ(terminal.size(), 1u);
    EXPECT_EQ(sweep[0].pen, c.sweepPen);
    EXPECT_EQ(terminal[0].pen, c.terminalPen);
    // The expected pen width is 1 on screen and 2 x 2 + 2 = 6 in print, the same 6 that is checked
    // for the filled form below.
    EXPECT_NE(lineState.find("pen=solid," + std::to_string(c.printing ? 2 * 2 + 2 : 1) + "," +
                             RecordingDC::ColourText(c.lineColour)),
              std::string::npos)
        << lineState;
    EXPECT_NE(textState.find("textcolor=" + RecordingDC::ColourText(c.textColour)), std::string::npos) << textState;
    // A filled form keeps its own fill colour whatever the rules do to its outline.
    EXPECT_NE(filledState.find("pen=solid," + std::to_string(c.printing ? 6 : 1) + "," +
                               RecordingDC::ColourText(c.lineColour) + " brush=solid," +
                               RecordingDC::ColourText(own)),
              std::string::npos)
        << filledState;
}

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kOwn = RGB(0, 0, 200);
// The numbers are picked, selected, selectAll, printing and colorPrint, followed by the four
// expected colours. Printing without colour blackens terminals and outlines but not everything: in
// PrintedBlackPicked the component pen and the text stay red, and in PrintedBlackPlain the text
// keeps its own colour.
INSTANTIATE_TEST_SUITE_P(
    Rules, PaintColours,
    ::testing::Values(ColourCase{"Plain", 0, 0, 0, 0, 1, 0, 0, kOwn, kOwn},
                      ColourCase{"Picked", 1, 0, 0, 0, 1, kRed, kRed, kRed, kRed},
                      ColourCase{"Selected", 0, 1, 0, 0, 1, kRed, kRed, kRed, kRed},
                      ColourCase{"SelectAll", 0, 0, 1, 0, 1, kRed, kRed, kRed, kRed},
                      ColourCase{"PrintedInColour", 1, 0, 0, 1, 1, kRed, kRed, kRed, kRed},
                      ColourCase{"PrintedBlackPicked", 1, 0, 0, 1, 0, kRed, 0, 0, kRed},
                      ColourCase{"PrintedBlackPlain", 0, 0, 0, 1, 0, 0, 0, 0, kOwn}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaintTest, PrintOffsetsShiftTheSlotsAndAreRestored) {
    // A fractional zoom makes the rounding visible: 3 x 2.5 = 7.5 becomes 7 and -3 x 2.5 becomes
    // -7, so coordinates are cut towards zero, where rounding down would give -8.
    doc.m_dZoom = 2.5;
    doc.m_nOffsetX = 10;
    doc.m_nOffsetY = 21;
    view.m_bPrinting = 1;
    doc.m_nPrintLineWidth = 3;
    // An unusual pen, so that finding it again after the paint shows it was put back and not just
    // left at a default.
    const CPen before{PenStyle::Dot, 7, RGB(9, 9, 9)};
    dc.SelectPen(before);
    const int probe = Add(kProbeType, 3, -3);
    const int line = Add(CT_LINE, 3, 4, 5, 4);
    view.m_nNet1[line] = 1;
    g_bComponentPicked = 1;
    view.m_nPicked = probe;
    view.m_nBoxX2[probe] = 2;
    view.m_nBoxY2[probe] = 2;

    view.OnDraw(dc);

    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].offsetX, 25);  // trunc(10 x 2.5)
    EXPECT_EQ(g_calls[0].offsetY, 52);  // trunc(21 x 2.5)
    EXPECT_EQ(g_calls[0].x, 7 + 25);
    EXPECT_EQ(g_calls[0].y, -7 + 52);
    // The line's ends are 7 + 25 = 32 and 12 + 25 = 37 in x, and 10 + 52 = 62 in y. The pen width
    // of 8 fits 2 x 3 + 2, with the print line width of 3 set above.
    EXPECT_LT(Find({"line 32 62 37 62", "pen=solid,8,"}), dc.Records().size());
    // The pick rectangle is not shifted.
    EXPECT_LT(Find({"rectangle 7 -7 12 -2"}), dc.Records().size());
    // During the call the document held the scaled offsets 25 and 52; if they stayed, the next
    // print would scale them once more.
    EXPECT_EQ(doc.m_nOffsetX, 10);
    EXPECT_EQ(doc.m_nOffsetY, 21);
    EXPECT_EQ(dc.GetPen(), before);

    // On screen the offsets are 0 during the paint and kept afterwards.
    view.m_bPrinting = 0;
    g_calls.clear();
    view.OnDraw(dc);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].offsetX, 0);
    EXPECT_EQ(g_calls[0].offsetY, 0);
    EXPECT_EQ(doc.m_nOffsetX, 10);
    EXPECT_EQ(doc.m_nOffsetY, 21);
}

TEST_F(PaintTest, PrintOffsetsAreRestoredWhenAFamilyThrows) {
    doc.m_nOffsetX = 4;
    doc.m_nOffsetY = 5;
    view.m_bPrinting = 1;
    const CPen before{PenStyle::Solid, 3, RGB(1, 1, 1)};
    dc.SelectPen(before);
    Add(kProbeType);
    // The exception leaves OnDraw halfway through a sweep, so the offsets and the pen have to be
    // restored on that way out as well as at the normal end.
    g_onProbe = [](CZentorvikView&) { throw std::runtime_error("family failed"); };
    EXPECT_THROW(view.OnDraw(dc), std::runtime_error);
    EXPECT_EQ(doc.m_nOffsetX, 4);
    EXPECT_EQ(doc.m_nOffsetY, 5);
    EXPECT_EQ(dc.GetPen(), before);
}

TEST_F(PaintTest, DrawsTheDrawingElements) {
    doc.m_dZoom = 2;
    struct Line {
        int direction;
        const char* expected;  // "" draws nothing
    };
    // The slot spans (1, 2) to (5, 6), doubled by the zoom. Direction 1 draws from the first
    // corner to the second and 3 draws it backwards; 2 and 4 do the same on the other diagonal,
    // and values outside 1 to 4 draw nothing.
    for (const Line& l : {Line{1, "line 2 4 10 12"}, Line{2, "line 2 12 10 4"}, Line{3, "line 10 12 2 4"},
                          Line{4, "line 10 4 2 12"}, Line{0, ""}, Line{5, ""}}) {
        view.ClearSlotTable();
        dc.Clear();
        const int i = Add(CT_LINE, 1, 2, 5, 6);
        view.m_nNet1[i] = l.direction;
        view.OnDraw(dc);
        const auto lines = dc.Lines();
        if (*l.expected)
            EXPECT_EQ(lines, std::vector<std::string>{l.expected}) << l.direction;
        else
            EXPECT_TRUE(lines.empty()) << l.direction;
    }

    view.ClearSlotTable();
    dc.Clear();
    // The colour the context reports for the surface. The fill element reads it at its starting
    // point, and it appears in the record as surface=1E140A, that is 30, 20, 10 with blue first.
    dc.SetReadColour(RGB(10, 20, 30));
    const COLORREF green = RGB(0, 255, 0);
    int i = Add(CT_RECTANGLE, 1, 2, 5, 6);
    // Line size 2 gives a pen 3 wide, while the ellipse with its size left alone gets width 1.
    view.m_nLineSize[i] = 2;
    i = Add(CT_ELLIPSE, 1, 2, 5, 6);
    i = Add(CT_FILLED_ELLIPSE, 1, 2, 5, 6);
    view.m_nVariant[i] = static_cast<int>(green);
    i = Add(CT_FILL, 7, 8);
    view.m_nVariant[i] = static_cast<int>(green);
    view.OnDraw(dc);
    // A plain rectangle is recorded as four lines and not as a rectangle call. The filled ellipse
    // takes its outline and its fill from the slot's colour, and the fill starts at (7 x 2, 8 x 2)
    // = (14, 16).
    const std::vector<std::string> expected{
        "line 2 4 10 4 | pen=solid,3,000000",  "line 10 4 10 12 | pen=solid,3,000000",
        "line 10 12 2 12 | pen=solid,3,000000", "line 2 12 2 4 | pen=solid,3,000000",
        "ellipse 2 4 10 12 | pen=solid,1,000000 brush=null",
        "ellipse 2 4 10 12 | pen=solid,1,00FF00 brush=solid,00FF00",
        "fill 14 16 | surface=1E140A pen=solid,1,000000 brush=solid,00FF00"};
    const auto full = dc.FullLines();
    // The loop indexes both lists together, so a differing length has to end the test first.
    ASSERT_EQ(full.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(full[k].substr(0, expected[k].size()), expected[k]) << full[k];
}

TEST_F(PaintTest, TextElementTakesItsFontFromTheSlot) {
    doc.m_dZoom = 3;
    const int plain = Add(CT_TEXT, 10, 20);
    view.m_strContent[plain] = "Motor";
    view.m_nVariant[plain] = static_cast<int>(RGB(0, 0, 255));
    const int styled = Add(CT_TEXT, 1, 2);
    view.m_strContent[styled] = "Bomba";
    // A height other than 0 marks the styled text. Sizes, angle and weight are multiplied by the
    // zoom of 3 and divided by 5 as whole numbers, so 36 / 5 gives 7.
    view.m_nNet1[styled] = 12;         // height 36 / 5
    view.m_nOrientation[styled] = 4;   // width 12 / 5
    view.m_nLineSize[styled] = 900;    // escapement 2700 / 5
    view.m_bShowName[styled] = 900;
    view.m_bShowFunction[styled] = 700;  // weight 2100 / 5
    // The font's remaining settings are stored as text: "1" and "255" switch italic and strike-out
    // on, "0" leaves underline off, and "x", which is no number, gives 0 for the clip precision.
    view.m_strText1[styled] = "1";
    view.m_strText2[styled] = "0";
    view.m_strText3[styled] = "255";
    view.m_strText4[styled] = "2";
    view.m_strText5[styled] = "3";
    view.m_strText6[styled] = "x";
    view.m_strText7[styled] = "-4";
    view.m_strText8[styled] = "34";
    view.m_strText9[styled] = "Courier New";

    view.OnDraw(dc);
    const auto full = dc.FullLines();
    ASSERT_EQ(full.size(), 2u);
    // Default: an Arial point font of trunc(zoom x 20) tenths, at the screen's resolution.
    EXPECT_EQ(full[0].substr(0, full[0].find(" bk=")),
              "text 30 60 left 0 \"Motor\" | pen=solid,1,000000 brush=solid,FFFFFF font=-8,0,Arial "
              "textcolor=FF0000");
    EXPECT_NE(full[0].find("bk=transparent"), std::string::npos);
    EXPECT_EQ(full[1].substr(0, full[1].find(" textcolor")),
              "text 3 6 left 540 \"Bomba\" | pen=solid,1,000000 brush=null font=7,540,Courier New");
    EXPECT_EQ(dc.Font(), CFontSpec{});  // the previous font is put back

    // The recorded text shows just a few parts of a font, so a second paint on this context
    // captures the whole specification.
    FontCaptureDC fonts;
    view.OnDraw(fonts);
    ASSERT_EQ(fonts.fonts.size(), 2u);
    CFontSpec want;
    want.height = 7;
    want.width = 2;
    want.escapement = 540;
    want.orientation = 540;
    want.weight = 420;
    want.italic = true;
    want.underline = false;
    want.strikeOut = true;
    want.charSet = 2;
    want.outPrecision = 3;
    want.clipPrecision = 0;
    want.quality = -4;
    want.pitchAndFamily = 34;
    want.face = "Courier New";
    EXPECT_EQ(fonts.fonts[1], want);
    // 3 x 20 = 60 tenths make 6 points, which is 8 pixels at 96 dots per inch; the minus sign asks
    // for character height, as in a Windows font.
    EXPECT_EQ(fonts.fonts[0].height, -8);
    EXPECT_EQ(fonts.fonts[0].face, "Arial");
}

// A picture element without a picture of the table (an entry outside it, or one that holds
// none) draws its frame.
TEST_F(PaintTest, PictureElementOutsideThePictureTableDrawsItsFrame) {
    PixelImage img{2, 2, {0, 0xFFFFFF, 0xFFFFFF, 0}};
    doc.m_pBitmap[3] = std::make_shared<CDIB>(img, 24);
    // Entry 3 holds the picture, 4 lies next to it but is empty, and -1 is below the table. The
    // picture is stretched to 20 x 10, the slot's 10 x 5 doubled, and the frame follows the same
    // edges.
    for (int entry : {3, -1, 1000, 5000, 4}) {
        view.ClearSlotTable();
        dc.Clear();
        const int i = Add(CT_PICTURE, 1, 2, 11, 7);
        view.m_nVariant[i] = entry;
        view.OnDraw(dc);
        if (entry == 3)
            EXPECT_EQ(dc.Lines(), std::vector<std::string>{"image 2 4 20 10 from 2 2 0 0 2 2 mode 1"});
        else
            EXPECT_EQ(dc.Lines(), (std::vector<std::string>{"line 2 4 22 4", "line 22 4 22 14", "line 22 14 2 14",
                                                            "line 2 14 2 4"}))
                << entry;
    }
}

TEST_F(PaintTest, PreviewNeverWritesASlot) {
    // An undone picture element sits at the count: the LOGO! preview must leave it alone.
    const int kept = Add(CT_PICTURE);
    view.m_nVariant[kept] = 5;
    // The slot's own values are 5 and 0, so the style 1 that the previews must show is not a value
    // it already held.
    view.m_nState[kept] = 0;
    view.RemoveSlot(kept);
    // Set back by hand, so the slot that the preview uses is one still holding an element's data,
    // not an empty one.
    view.m_nCount = 0;
    g_nCurrentTool = CT_LOGO;

    view.OnDraw(dc);
    // The first LOGO! preview draws the line drawing and the picture over it, both in the
    // style placement gives; later previews draw the picture only.
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_NE(g_calls[0].type, -CT_LOGO);
    EXPECT_EQ(g_calls[1].type, -CT_LOGO);
    for (const Call& c : g_calls) {
        // The style has to reach the family without being written into the slot, which the checks
        // at the end confirm.
        EXPECT_EQ(c.style, 1);
        EXPECT_EQ(c.cur, 0);
    }
    g_calls.clear();
    view.OnDraw(dc);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].type, -CT_LOGO);

    // For this module the first preview already makes a single call, unlike the LOGO! module
    // above.
    g_nCurrentTool = CT_S7_1200;
    g_calls.clear();
    view.OnDraw(dc);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].style, 1);

    EXPECT_EQ(view.m_nVariant[kept], 5);
    EXPECT_EQ(view.m_nType[kept], CT_PICTURE);
    EXPECT_EQ(view.m_bDeleted[kept], 1);
}

TEST_F(PaintTest, PreviewOnlyWhereItBelongs) {
    view.m_nGhostPosX = 11;
    view.m_nGhostPosY = 12;
    struct PreviewCase {
        const char* name;
        int tool, simulating, count, hide, exchange;
        size_t calls;
    };
    // The numbers are tool, simulating, count, hide, exchange and the expected calls. The preview
    // needs a blank slot past the count: kSlotCount - 1 still leaves one, and kSlotCount leaves
    // none.
    for (const PreviewCase& p : {PreviewCase{"terminal tool", CT_TERMINAL_ROUND, 0, 0, 0, 0, 1},
                                 PreviewCase{"pilot light", CT_PILOT_LIGHT, 0, 0, 0, 0, 1},
                                 PreviewCase{"wire tool", CT_WIRE, 0, 0, 0, 0, 0},
                                 PreviewCase{"no tool", 0, 0, 0, 0, 0, 0},
                                 PreviewCase{"simulating", kProbeType, 1, 0, 0, 0, 0},
                                 PreviewCase{"ghost hidden", kProbeType, 0, 0, 1, 0, 0},
                                 PreviewCase{"exchange flag", kProbeType, 0, 0, 0, 1, 0},
                                 PreviewCase{"full table", kProbeType, 0, kSlotCount, 0, 0, 0},
                                 PreviewCase{"last blank slot", kProbeType, 0, kSlotCount - 1, 0, 0, 1}}) {
        g_calls.clear();
        g_nCurrentTool = p.tool;
        view.m_bSimulating = p.simulating;
        // Set without adding slots: those below the count are blank, so a call noted here can come
        // from the preview alone.
        view.m_nCount = p.count;
        view.m_bHideGhost = p.hide;
        view.m_nExchangeFlag = p.exchange;
        view.OnDraw(dc);
        ASSERT_EQ(g_calls.size(), p.calls) << p.name;
        if (p.calls) {
            EXPECT_EQ(g_calls[0].cur, p.count) << p.name;
            EXPECT_EQ(g_calls[0].drawPlaced, 0) << p.name;
            EXPECT_EQ(g_calls[0].x, 11) << p.name;
            EXPECT_EQ(g_calls[0].y, 12) << p.name;
        }
    }
}

TEST_F(PaintTest, FirstPaintOfTheProcessRequestsTheSplashOnce) {
    MemoryStatusBar bar;
    view.m_pStatusBar = &bar;
    int requests = 0;
    g_fnRequestSplash = [&] { ++requests; };
    // Undoes SetUp's setting, so this paint counts as the first of the process.
    g_bSplashShown = 0;
    view.OnDraw(dc);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(bar.GetPaneText(0), "Zentorvik");
    EXPECT_EQ(bar.GetPaneText(1), "Edici\xF3n");
    EXPECT_EQ(bar.GetPaneText(2), "Stop");
    // The flag belongs to the process and not to a view, so neither a second view nor a second
    // paint of the first one may ask again.
    CZentorvikView other;
    other.SetDocument(&doc);
    other.OnDraw(dc);
    view.OnDraw(dc);
    EXPECT_EQ(requests, 1);
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_paint_test
