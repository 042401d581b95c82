// Sheets stepped on the real surface, the window sized to the sheet: after every Step the
// window shows, pixel for pixel, what a twin driven by ticks shows after the same tick, what the
// timer's paints between Steps show, and what a repaint with erase (an uncovered window) shows,
// in the slot order saved and reversed. Every fixture sheet of tests/data is driven so (the
// 999-slot bench sheets aside), its devices pressed and released one after another, or as a
// script of its own gives where a picture shows only after a longer run. A running sheet shows,
// after a zoom, a scroll or a resize between its ticks, the tick's picture; with the grid and
// the frame on (a logic contact that carried a 1 into the next tick among them), with each kind
// of title block, with parts across the sheet's lines and texts and symbols laid over each other,
// it shows at every tick what an uncover shows, but for the grid dots the uncover's erase draws
// again.
#include <gtest/gtest.h>

#include <QImage>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../families/common/every_order.h"
#include "../families/common/slot_order.h"
#include "../families/logic/carry_chain.h"
#include "../seed_share.h"
#include "../test_clock.h"
#include "device_clicks.h"
#include "engine/device_rules.h"
#include "engine/sheet.h"
#include "engine/simulation.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/slot_members.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/dc.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text_mask.h"
#include "platform/qt/surface_widget.h"
#include "platform/services.h"
#include "qt_test_util.h"

namespace zvt_qt_step_pixels_test {
namespace {

using qttest::SpinUntil;

namespace {

// Above this many pixels at the file's zoom a sheet is stepped at zoom 2.
constexpr long long kLargestWindow = 2'500'000;

// A view of a fixture on the surface widget, sized to show the whole sheet. The simulation's
// own timer is stopped after every tick: the test gives the ticks.
struct Window {
    Window(const std::string& file, bool reversed) {
        Attach();
        view.m_strPath = std::string(ZV_TEST_DATA) + "/" + file;
        g_bOpenWithoutDialog = 1;
        loaded = view.LoadSchematic() == CZentorvikView::LoadOutcome::Read;
        if (reversed) slotorder::Permute(view, slotorder::Reversed(view.m_nCount));
        Show();
    }
    // A sheet drawn in code (the slots of `drawn`), on a new document as a new sheet has it.
    explicit Window(const CZentorvikView& drawn) {
        Attach();
        for (int i = 0; i < drawn.m_nCount; ++i) {
            const int slot = view.AppendSlot();
            ::ForEachSlotMember(view, kSlotAll & ~kSlotIndex,
                                [&](auto& member, const auto& entry) { member[slot] = (drawn.*entry.member)[i]; });
        }
        loaded = true;
        Show();
    }
    ~Window() {
        widget.SetClient(nullptr);
        view.SetWindow(nullptr);
    }
    void Attach() {
        view.SetDocument(&doc);
        view.SetWindow(&widget);
        view.m_pStatusBar = &bar;
    }
    void Show() {
        int right = 0, bottom = 0;
        for (int i = 0; i < view.m_nCount; ++i) {
            if (!view.IsLive(i)) continue;
            right = std::max({right, view.m_nX[i] + view.m_nBoxX2[i], view.m_nX2[i]});
            bottom = std::max({bottom, view.m_nY[i] + view.m_nBoxY2[i], view.m_nY2[i]});
        }
        auto size = [&](double z, int units, int most) { return std::clamp(static_cast<int>((units + 20) * z), 100, most); };
        if (static_cast<long long>(size(doc.m_dZoom, right, 4000)) * size(doc.m_dZoom, bottom, 3000) > kLargestWindow)
            doc.m_dZoom = 2.0;
        widget.SetClient(&view);
        widget.resize(size(doc.m_dZoom, right, 4000), size(doc.m_dZoom, bottom, 3000));
        widget.show();
        Repaint();
    }
    bool Settle() { return SpinUntil([&] { return !widget.PaintPending(); }); }
    // An erased paint of the whole view, as after uncovering the window.
    bool Repaint() {
        widget.Invalidate(true);
        return Settle();
    }
    bool Simulate() {
        view.OnModeSimulate();
        widget.KillTimer(kSimTimerId);
        return Settle();
    }
    bool Tick() {
        view.OnTimer(kSimTimerId);
        widget.KillTimer(kSimTimerId);
        return Settle();
    }
    // "+name" presses the device and holds it, "^name" lets it go, a bare name clicks it.
    void Act(const std::string& actions) {
        std::istringstream in(actions);
        for (std::string a; in >> a;) {
            const std::string name = a[0] == '+' || a[0] == '^' ? a.substr(1) : a;
            const bool press = a[0] != '^', release = a[0] != '+';
            EXPECT_TRUE(!press || qttest::OperateDevice(view, doc.m_dZoom, name, true)) << name;
            EXPECT_TRUE(!release || qttest::OperateDevice(view, doc.m_dZoom, name, false)) << name;
        }
    }

    CZentorvikDoc doc;
    CZentorvikView view;
    SurfaceWidget widget;
    MemoryStatusBar bar;
    bool loaded = false;
};

// The primitives of a paint, in the order drawn: the pass and the slot drawing, what the
// primitive is, the colour it leaves (a filled shape's fill, a line's pen, a text's colour) and
// the box it may touch; a text with its ink, as the surface draws it (an opaque text's cell is a
// filled box before it).
class PaintTrace final : public CDCState {
public:
    enum class Kind { Line, Filled, Text, Pixel, Other };
    struct Primitive {
        int pass, slot;
        Kind kind;
        COLORREF colour;
        QRect box;
        // A text: its string, and its mask with the anchor in device units (no mask for a text
        // too large to keep).
        std::string text;
        std::shared_ptr<const platform::TextMask> mask;
        QPoint anchor;
        // The same primitive (in another paint of the same sheet).
        bool operator==(const Primitive& o) const {
            return slot == o.slot && kind == o.kind && colour == o.colour && box == o.box && text == o.text;
        }
        // Whether the primitive may leave pixel p: a text only where its mask holds ink.
        bool Reaches(QPoint p) const {
            if (!box.contains(p)) return false;
            if (kind != Kind::Text) return true;
            if (!mask || mask->direct) return false;
            const QPoint q = p - anchor - mask->origin;
            return q.x() >= 0 && q.y() >= 0 && q.x() < mask->width && q.y() < mask->height &&
                   mask->coverage[static_cast<size_t>(q.y()) * mask->width + q.x()] != 0;
        }
    };
    explicit PaintTrace(const CZentorvikView& view) : view_(view) {}
    const std::vector<Primitive>& Primitives() const { return primitives_; }

    void LineTo(int x, int y) override {
        const int m = pen_.width > 1 ? pen_.width : 0;
        Add(Kind::Line, pen_.color, Box(cur_.x, cur_.y, x, y).adjusted(-m, -m, m, m));
        cur_ = {x, y};
    }
    void Rectangle(int x1, int y1, int x2, int y2) override { Shape(Box(x1, y1, x2, y2)); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Shape(Box(x1, y1, x2, y2)); }
    void Arc(int x1, int y1, int x2, int y2, int, int, int, int) override {
        Add(Kind::Line, pen_.color, Box(x1, y1, x2, y2));
    }
    void Chord(int x1, int y1, int x2, int y2, int, int, int, int) override { Shape(Box(x1, y1, x2, y2)); }
    void Polygon(const CPoint* pts, int count) override {
        QRect box;
        for (int i = 0; i < count; ++i) box |= QRect(pts[i].x, pts[i].y, 1, 1);
        Shape(box);
    }
    void FillSolidRect(int x, int y, int w, int h, COLORREF c) override { Add(Kind::Filled, c, QRect(x, y, w, h)); }
    COLORREF SetPixel(int x, int y, COLORREF c) override {
        Add(Kind::Pixel, c, QRect(x, y, 1, 1));
        return c;
    }
    COLORREF GetPixel(int, int) const override { return RGB(255, 255, 255); }
    void FloodFillSurface(int, int, COLORREF) override {}
    void TextOut(int x, int y, std::string_view text) override {
        if (text.empty()) return;
        const platform::TextMask& m =
            platform::TextMasks().Get(QtDC::ResolveFont(font_), font_.escapement, align_, text);
        const QPoint anchor(x, y);
        if (bkMode_ == OPAQUE && m.cell.width() > 0) {
            QTransform turn;
            turn.rotate(-m.escapement / 10.0);
            const QRect cell =
                m.escapement == 0 ? m.cell : turn.mapRect(QRectF(m.cell)).toAlignedRect().adjusted(-1, -1, 1, 1);
            Add(Kind::Filled, bkColor_, cell.translated(anchor));
        }
        // (A text too large to keep as a mask has its turned cell's box, and no ink known.)
        Add(Kind::Text, textColor_, m.Box().translated(anchor));
        Primitive& t = primitives_.back();
        t.text = text;
        t.anchor = t.box.topLeft() - m.Box().topLeft();
        auto& kept = masks_[m.serial];
        if (!kept) kept = std::make_shared<const platform::TextMask>(m);
        t.mask = kept;
    }
    void StretchImage(int dx, int dy, int dw, int dh, const PixelImage&, int, int, int, int) override {
        Add(Kind::Other, 0, QRect(dx, dy, dw, dh));
    }
    CRect GetClipBox() const override { return {0, 0, 1 << 20, 1 << 20}; }

private:
    static QRect Box(int x1, int y1, int x2, int y2) {
        return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    }
    void Shape(const QRect& box) {
        const bool filled = brush_.style == BrushStyle::Solid;
        Add(filled ? Kind::Filled : Kind::Line, filled ? brush_.color : pen_.color, box.adjusted(-1, -1, 1, 1));
    }
    void Add(Kind kind, COLORREF colour, const QRect& box) {
        primitives_.push_back({g_nPass, view_.m_nCur, kind, colour, box.translated(org_.x, org_.y), {}, nullptr, {}});
    }

    const CZentorvikView& view_;
    std::vector<Primitive> primitives_;
    std::map<std::uint64_t, std::shared_ptr<const platform::TextMask>> masks_;
};

// A paint of a view waiting for the next Step, traced: with erase (`whole`, as an uncovered
// window) or as the timer's. The window is left as it is.
std::vector<PaintTrace::Primitive> TracePaint(Window& w, bool whole) {
    PaintTrace trace(w.view);
    if (whole)
        w.view.OnEraseBkgnd(trace);
    else
        g_bIncrementalPaint = 1;  // as the timer leaves it
    w.view.OnDraw(trace);
    return trace.Primitives();
}

// Why a pixel where a repaint with erase differs from the Step's picture is no fault, "" when
// it is one. A whole paint draws parts that the Step's picture holds from an earlier paint
// (a state's fill drawn when the state changed; a terminal's circle and the sheet's grid dots,
// drawn by whole paints only) after parts that every paint draws, which the paints since drew
// again over them. (A valve's port numbers, drawn by whole paints only too, lie under the air
// lines beside them in every paint: none of their pixels is excused.) `whole` is the repaint's paint, `timer` a timer's paint
// between the same Steps (what every paint draws), `erased` the pixel the repaint left. The
// part of the whole paint only must reach the pixel, and the part under it, of every paint,
// must be one that covers what lay there: a shape, a line or a pixel, or a text where it leaves
// ink (never the rest of a text's box, where a stale fill or display box would show):
//  - a part of one slot over a part of another: two symbols that overlap, one filled or drawn
//    where the other draws (a designation, a label, a line); the pixel shows the part, or a
//    text drawn over it in every paint;
//  - a grid dot over the frame: the pixel shows the dot.
// The name says which, and the types of the two slots (the sheet's own parts have none).
std::string WhyNoFault(const CZentorvikView& view, const std::vector<PaintTrace::Primitive>& whole,
                       const std::vector<PaintTrace::Primitive>& timer, QPoint p, QRgb erased) {
    using Kind = PaintTrace::Kind;
    auto rgb = [](COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); };
    auto between = [](QRgb v, QRgb a, QRgb b) {
        auto in = [](int c, int x, int y) { return c >= std::min(x, y) && c <= std::max(x, y); };
        return in(qRed(v), qRed(a), qRed(b)) && in(qGreen(v), qGreen(a), qGreen(b)) && in(qBlue(v), qBlue(a), qBlue(b));
    };
    auto inEveryPaint = [&](const PaintTrace::Primitive& q) { return std::find(timer.begin(), timer.end(), q) != timer.end(); };
    // The pixel shows `colour`, or the ink of a text of every paint drawn after primitive k over it.
    auto shows = [&](size_t k, QRgb colour) {
        if ((erased & 0xFFFFFFu) == (colour & 0xFFFFFFu)) return true;
        for (size_t t = k + 1; t < whole.size(); ++t)
            if (whole[t].kind == Kind::Text && whole[t].Reaches(p) && inEveryPaint(whole[t]) &&
                between(erased, colour, rgb(whole[t].colour)))
                return true;
        return false;
    };
    auto type = [&](int slot) { return slot >= 0 && slot < view.m_nCount ? std::to_string(view.m_nType[slot]) : "sheet"; };
    auto named = [&](const char* why, const PaintTrace::Primitive& over, const PaintTrace::Primitive& under) {
        return std::string(why) + ": " + type(over.slot) + " over " + type(under.slot);
    };
    for (size_t k = whole.size(); k-- > 0;) {
        const auto& over = whole[k];
        if (!over.Reaches(p) || inEveryPaint(over)) continue;
        for (size_t j = 0; j < k; ++j) {
            const auto& under = whole[j];
            if (!under.Reaches(p) || !inEveryPaint(under)) continue;
            const QRgb colour = rgb(over.colour);
            if (over.kind == Kind::Pixel && under.kind == Kind::Line && shows(k, colour))
                return named("a grid dot over the frame", over, under);
            if (over.kind != Kind::Text && under.slot != over.slot && under.slot >= 0 && shows(k, colour))
                return named("a part of one slot over another's", over, under);
        }
    }
    return "";
}

// Where two pictures differ: the count of pixels and their bounding box, "" when they agree.
// With `whole` and `timer` (WhyNoFault) the pixels they explain are counted apart, by reason.
std::string Difference(const QImage& a, const QImage& b, const CZentorvikView* view = nullptr,
                       const std::vector<PaintTrace::Primitive>* whole = nullptr,
                       const std::vector<PaintTrace::Primitive>* timer = nullptr,
                       std::map<std::string, int>* explained = nullptr) {
    bool same = a.size() == b.size();
    for (int y = 0; y < a.height() && same; ++y)
        same = std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<size_t>(a.width()) * 4) == 0;
    if (same) return "";
    int n = 0;
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            if (whole) {
                const std::string why = WhyNoFault(*view, *whole, *timer, QPoint(x, y), b.pixel(x, y));
                if (!why.empty()) {
                    ++(*explained)[why];
                    continue;
                }
            }
            ++n;
            box |= QRect(x, y, 1, 1);
        }
    if (n == 0) return "";
    std::ostringstream out;
    out << n << " pixels in " << box.width() << " x " << box.height() << " at " << box.x() << "," << box.y();
    return out.str();
}

class StepPixels : public ::testing::Test {
protected:
    // Texts measure as the program measures them, in the fonts the surface draws them with.
    void SetUp() override {
        g_bSplashShown = 1;
        msgbox::SetBackend(&boxes_);
        platform::InstallQtTextMeasure();
    }
    void TearDown() override {
        services::SetTextMeasure(nullptr);
        msgbox::SetBackend(nullptr);
    }
    RecordingMessageBox boxes_;
};

// What a test adds to a run of StepBothOrders: a change to each view once it is loaded, what
// happens before the user's actions of each Step (step k from 0) and a check of each view after
// it.
struct StepHooks {
    std::function<void(CZentorvikView&)> loaded;
    std::function<void(size_t)> beforeStep;
    std::function<void(size_t, const CZentorvikView&)> afterStep;
};

// Drives a sheet by Steps beside a twin driven by ticks and a second stepped view that a
// repaint with erase follows after every Step, in the slot order saved and reversed; `script`
// holds what the user does before each Step. The first Step comes after a tick or, in reversed
// order (`stepFirst`), right after Simulate, as the run's first paint. Adds what the whole paints
// explained, by name, to `explained`.
void StepBothOrders(const std::string& file, const std::vector<std::string>& script, bool stepFirst,
                    std::map<std::string, int>& explained, const StepHooks& hooks = {}) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(file + (reversed ? ", reversed" : ", as saved"));
        Window w(file, reversed);      // stepped, repainted by the timer between Steps
        Window erased(file, reversed);  // stepped, repainted with erase after every Step
        Window run(file, reversed);    // driven by ticks
        ASSERT_TRUE(w.loaded && erased.loaded && run.loaded);
        if (hooks.loaded)
            for (Window* x : {&w, &erased, &run}) hooks.loaded(x->view);
        // A sheet of many slots leaves Simulate's erase to its first tick, which paints it as
        // one more paint of the run: its first Step comes after a tick.
        const bool first = stepFirst && reversed && w.view.ScanCount() < kDeferredRedrawCount;
        for (Window* x : {&w, &erased, &run}) {
            ASSERT_TRUE(x->Simulate());
            if (!first) {
                ASSERT_TRUE(x->Tick());
            }
        }
        for (size_t k = 0; k < script.size() && w.view.m_bSimulating == 1; ++k) {
            SCOPED_TRACE("step " + std::to_string(k + 1) + " after \"" + script[k] + "\"");
            if (hooks.beforeStep) hooks.beforeStep(k);
            for (Window* x : {&w, &erased, &run}) x->Act(script[k]);
            for (Window* x : {&w, &erased}) {
                x->view.OnModeStep();
                ASSERT_TRUE(x->Tick());  // the Step, painted by the timer
            }
            ASSERT_TRUE(run.Tick());
            ASSERT_EQ(erased.view.m_bSimulating, w.view.m_bSimulating);
            ASSERT_EQ(run.view.m_bSimulating, w.view.m_bSimulating);
            if (hooks.afterStep)
                for (Window* x : {&w, &erased, &run}) hooks.afterStep(k, x->view);
            const QImage stepped = w.widget.Surface().copy();
            EXPECT_EQ(Difference(stepped, run.widget.Surface()), "") << "the Step shows no tick";
            ASSERT_TRUE(w.Tick());
            EXPECT_EQ(Difference(stepped, w.widget.Surface()), "") << "a timer tick between Steps";
            ASSERT_TRUE(erased.Repaint());
            if (Difference(stepped, erased.widget.Surface()).empty()) continue;
            const auto whole = TracePaint(erased, true), timer = TracePaint(w, false);
            EXPECT_EQ(Difference(stepped, erased.widget.Surface(), &erased.view, &whole, &timer, &explained), "")
                << "an erase between Steps";
        }
    }
}

// The pixels a repaint with erase may show otherwise than the Step's picture (WhyNoFault), by
// sheet: each excuse by its name (the types of its two slots, model/types.h), with the most
// pixels it may explain in a sheet's run (both slot orders, every Step, each script that steps
// the sheet). A sheet not named here, and an excuse not named for its sheet, explain none.
const std::map<std::string, std::map<std::string, int>>& ExcusedPixels() {
    static const std::map<std::string, std::map<std::string, int>> excused = {
        // A d.c. motor over the earth supply.
        {"dc_drives_field_bypass_in_pieces.cad", {{"a part of one slot over another's: 1007 over 3002", 265}}},
        // Resistors that overlap, a valve coil over a suction cup.
        {"mixed_all_bench_250.cad",
         {{"a part of one slot over another's: 1050 over 1050", 96},
          {"a part of one slot over another's: 9003 over 10507", 144}}},
        // The grid dots over the sheet's frame.
        {"motor.cad", {{"a grid dot over the frame: sheet over sheet", 360}}},
        // Coils over coils and timers.
        {"motors_dahlander_in_pieces.cad", {{"a part of one slot over another's: 9000 over 9000", 263}}},
        {"motors_long_power_path_motor_first.cad", {{"a part of one slot over another's: 9000 over 9000", 257}}},
        {"motors_star_delta_reversing_in_pieces.cad", {{"a part of one slot over another's: 9000 over 9004", 215}}},
        // The grid dots, a round terminal over an earth wire.
        {"nets.cad",
         {{"a grid dot over the frame: sheet over sheet", 836},
          {"a part of one slot over another's: 4012 over 4010", 4}}},
        // An a.c. drive's control and a pilot light over a cylinder, a text and each other.
        {"rich.cad",
         {{"a part of one slot over another's: 1056 over 10501", 1764},
          {"a part of one slot over another's: 1056 over 8", 1854},
          {"a part of one slot over another's: 9008 over 10501", 204},
          {"a part of one slot over another's: 9008 over 1056", 198},
          {"a part of one slot over another's: 9008 over 8", 416}}},
        // A motor over the neutral supply.
        {"solid_state_relays.cad", {{"a part of one slot over another's: 1002 over 3001", 257}}},
        // Coils over coils, resistors that overlap.
        {"starters_autotransformer_in_pieces.cad", {{"a part of one slot over another's: 9000 over 9000", 289}}},
        {"starters_resistors.cad", {{"a part of one slot over another's: 1050 over 1050", 384}}},
        {"starters_resistors_joined.cad", {{"a part of one slot over another's: 1050 over 1050", 192}}},
    };
    return excused;
}

// StepBothOrders, then what the whole paints explained checked against the sheet's list.
void StepThrough(const std::string& file, const std::vector<std::string>& script, bool stepFirst = false,
                 const StepHooks& hooks = {}) {
    std::map<std::string, int> explained;
    StepBothOrders(file, script, stepFirst, explained, hooks);
    static const std::map<std::string, int> none;
    const auto listed = ExcusedPixels().find(file);
    const std::map<std::string, int>& allowed = listed != ExcusedPixels().end() ? listed->second : none;
    for (const auto& [why, pixels] : explained) {
        const auto it = allowed.find(why);
        if (it == allowed.end())
            ADD_FAILURE() << pixels << " pixels excused as \"" << why << "\", which the list of " << file
                          << " does not name";
        else
            EXPECT_LE(pixels, it->second) << "pixels excused as \"" << why << "\"";
    }
}

// The start buttons -S1 and -S2 and the stop button -S0 of two relays that hold themselves
// and lock each other out, an on-delay timer behind -K1 and the lamps, held over Steps and
// clicked between them. The Step after the stop button's release drops the timer after its
// delay ran out (twice), and once in the middle of it.
TEST_F(StepPixels, ARelaySheetShowsAfterEachStepWhatARepaintShows) {
    StepThrough("timers_relay_sheet.cad", {"", "+-S1", "^-S1", "", "", "", "+-S2", "^-S2", "+-S0", "^-S0", "",
                                          "-S1", "", "", "-S0", "", "", "-S2", "", "-S1", "-S0", ""});
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// Every timer kind (presets of 3 ticks) switched on and off by its control switch: its
// delays run out fed and unfed, and a delay is cut short.
TEST_F(StepPixels, EveryTimerKindShowsAfterEachStepWhatARepaintShows) {
    StepThrough("timers_relays.cad", {"-S1 -S2 -S3 -S4 -S5", "", "", "", "", "-S2 -S3", "", "", "", "", "",
                                      "-S1 -S2 -S3", "", "-S2 -S3 -S4 -S5", "", "", "-S1 -S2 -S3", "", "", ""});
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// The time switch -T1 of the clock sheet, set to switch on at 07:30 and off at 18:00, walked
// through times of day that put every digit in every place of its display (the hours' tens 0 to
// 2, the minutes' tens 0 to 5, the units 0 to 9; "20:16", "00:04" and "09:34", whose first digit
// reaches furthest over the coil's outline, "21:11" the least far), the clock set before each
// Step: it is fed by -S1 at the first Step, unfed over two Steps and fed again. After every
// Step the window shows what the ticks and a repaint show (no pixel excused), and the switch is
// on inside its window while fed and keeps its state while unfed.
TEST_F(StepPixels, TheTimeSwitchShowsEveryTimeOfDayAsTicksAndRepaintsDo) {
    struct Row {
        int hour, minute;
        const char* act;  // what the user does before the Step
        int state;        // the switch's output after it
    };
    static const Row kWalk[] = {
        {0, 0, "-S1", 0},  {11, 11, "", 1}, {22, 22, "", 0}, {3, 33, "", 0},    {14, 44, "", 1},
        {5, 55, "", 0},    {16, 6, "", 1},  {7, 17, "", 0},  {7, 30, "", 1},    {18, 28, "", 0},
        {9, 39, "", 1},    {19, 49, "-S1", 1}, {20, 16, "", 1}, {0, 4, "-S1", 0}, {9, 34, "", 1},
        {17, 59, "", 1},   {18, 0, "", 0},  {23, 59, "", 0}, {12, 0, "", 1},    {21, 11, "", 0},
    };
    std::vector<std::string> script;
    for (const Row& r : kWalk) script.push_back(r.act);
    // (Its contact bears its designation too.)
    static constexpr auto timeSwitch = [](const CZentorvikView& v) {
        for (int i = 0; i < v.m_nCount; ++i)
            if (v.IsLive(i) && v.m_nType[i] == CT_TIME_SWITCH) return i;
        return -1;
    };
    StepHooks hooks;
    hooks.loaded = [](CZentorvikView& v) {
        const int t = timeSwitch(v);
        ASSERT_GE(t, 0);
        v.m_strText3[t] = "7";
        v.m_strText4[t] = "30";
        v.m_strText5[t] = "0";
        v.m_strText6[t] = "18";
        v.m_strText7[t] = "0";
        v.m_strText8[t] = "0";
    };
    hooks.beforeStep = [](size_t k) {
        const ClockTime now{kWalk[k].hour, kWalk[k].minute, testclock::kTime.weekday};
        services::SetClock([now] { return now; });
    };
    hooks.afterStep = [](size_t k, const CZentorvikView& v) {
        char at[8];
        std::snprintf(at, sizeof at, "%02d:%02d", kWalk[k].hour, kWalk[k].minute);
        EXPECT_EQ(v.m_nState[timeSwitch(v)], kWalk[k].state) << at;
    };
    StepThrough("timers_clock_counter.cad", script, false, hooks);
    testclock::Restore();
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// The time switch's clock at zooms from 1 to 8, at times whose first digits are the widest
// ("20:18", "09:34", "23:59", "00:04") and the narrowest ("11:11"): every pixel of the time's
// ink lies in its display box, and nothing drawn after it in the paint (the coil's outline,
// the clock face) reaches one of them, so no line crosses a digit.
TEST_F(StepPixels, TheTimeSwitchsClockStaysInsideItsDisplayBoxAtEveryZoom) {
    Window w("timers_clock_counter.cad", false);
    ASSERT_TRUE(w.loaded);
    int slot = -1;
    for (int i = 0; i < w.view.m_nCount; ++i)
        if (w.view.IsLive(i) && w.view.m_nType[i] == CT_TIME_SWITCH) slot = i;
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(w.Simulate());
    for (const double zoom : {1.0, 2.0, 3.0, 4.0, 5.0, 6.5, 8.0}) {
        for (const ClockTime now : {ClockTime{20, 18, 4}, ClockTime{9, 34, 4}, ClockTime{23, 59, 4}, ClockTime{0, 4, 4},
                                    ClockTime{11, 11, 4}}) {
            char at[16];
            std::snprintf(at, sizeof at, "%02d:%02d", now.hour, now.minute);
            SCOPED_TRACE(::testing::Message() << "zoom " << zoom << ", " << at);
            services::SetClock([now] { return now; });
            w.doc.m_dZoom = zoom;
            AskTick(w.view);  // a tick's paint reads the clock; a repaint shows the last tick's time
            const std::vector<PaintTrace::Primitive> paint = TracePaint(w, true);
            // The time, and the display box filled before it.
            size_t text = paint.size();
            for (size_t k = 0; k < paint.size(); ++k)
                if (paint[k].slot == slot && paint[k].kind == PaintTrace::Kind::Text && paint[k].text == at) text = k;
            ASSERT_LT(text, paint.size());
            ASSERT_TRUE(paint[text].mask && !paint[text].mask->direct);
            size_t box = text;
            while (box > 0 && !(paint[box].slot == slot && paint[box].kind == PaintTrace::Kind::Filled)) --box;
            ASSERT_EQ(paint[box].kind, PaintTrace::Kind::Filled);
            // (The trace widens a shape's box by the pen's pixel on every side.)
            const QRect inside = paint[box].box.adjusted(1, 1, -1, -1);
            int ink = 0;
            for (int y = paint[text].box.top(); y <= paint[text].box.bottom(); ++y) {
                for (int x = paint[text].box.left(); x <= paint[text].box.right(); ++x) {
                    const QPoint p(x, y);
                    if (!paint[text].Reaches(p)) continue;
                    ++ink;
                    ASSERT_TRUE(inside.contains(p)) << "ink at " << x << "," << y << " outside the box " << inside.left()
                                                    << "," << inside.top() << " - " << inside.right() << ","
                                                    << inside.bottom();
                    for (size_t k = text + 1; k < paint.size(); ++k)
                        ASSERT_FALSE(paint[k].Reaches(p)) << "ink at " << x << "," << y << " under a part of slot "
                                                          << paint[k].slot << " drawn after it";
                }
            }
            EXPECT_GT(ink, 0);
        }
    }
    testclock::Restore();
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// A running sheet at the slowest speed (the test gives the timer's ticks) with a double-acting
// cylinder, a rotary actuator and an air motor whose valve coils are fed through hoses with a
// bend, in the slot order saved and reversed, at zoom 3 and 2: between ticks the window is
// zoomed in and out, scrolled and back, and resized and back, and after each it shows the
// tick's picture pixel for pixel, while the valves switch over (the air lines beside the port
// numbers changing colour), the parts move, stand at their ends and come back.
TEST_F(StepPixels, ARunningPneumaticSheetShowsTheTicksPictureAfterAZoomAScrollAndAResize) {
    const std::vector<std::string> script = {"", "-S1 -S2 -S3", "", "", "", "-S1", "", "-S2 -S3", "", "-S1", "", ""};
    for (const double zoom : {3.0, 2.0}) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "zoom " << zoom << (reversed ? ", reversed" : ", as saved"));
            Window w("pneumatic_actuators_on_hoses.cad", reversed);
            ASSERT_TRUE(w.loaded);
            // The window shows the switches, the hoses and the actuators (which reach x 284 and
            // y 217) in the sheet's scroll area, short of the sheet's lower margin.
            w.doc.m_dZoom = zoom;
            w.view.ApplySheetScrollSizes();
            const QSize size(static_cast<int>(304 * zoom), static_cast<int>(217 * zoom));
            const CPoint at{0, 0}, away{30, 30};
            w.widget.resize(size);
            ASSERT_TRUE(w.Settle());
            ASSERT_TRUE(w.Simulate());
            const std::vector<std::pair<const char*, std::function<void()>>> moves = {
                {"a zoom in and out",
                 [&] {
                     w.view.OnViewZoomIn();
                     ASSERT_TRUE(w.Settle());
                     w.view.OnViewZoomOut();
                 }},
                {"a scroll and back",
                 [&] {
                     w.widget.ScrollToPosition(away);
                     ASSERT_TRUE(w.Settle());
                     ASSERT_EQ(w.widget.GetScrollPosition(), away);
                     w.widget.ScrollToPosition(at);
                 }},
                {"a resize and back",
                 [&] {
                     w.widget.resize(size + QSize(37, 23));
                     ASSERT_TRUE(w.Settle());
                     w.widget.resize(size);
                 }},
            };
            // The valve sides each actuator showed, by its type.
            std::map<int, std::set<int>> sides;
            for (size_t k = 0; k < script.size(); ++k) {
                SCOPED_TRACE("tick " + std::to_string(k + 1) + " after \"" + script[k] + "\"");
                w.Act(script[k]);
                ASSERT_TRUE(w.Tick());
                for (int i = 0; i < w.view.m_nCount; ++i)
                    if (w.view.IsLive(i) && w.view.m_nType[i] >= CT_CYLINDER_SINGLE_ACTING)
                        sides[w.view.m_nType[i]].insert(w.view.m_nNet1[i]);
                const QImage ticked = w.widget.Surface().copy();
                for (const auto& [name, move] : moves) {
                    move();
                    ASSERT_TRUE(w.Settle());
                    ASSERT_EQ(w.doc.m_dZoom, zoom);
                    ASSERT_EQ(w.widget.GetScrollPosition(), at);
                    EXPECT_EQ(Difference(ticked, w.widget.Surface()), "") << name;
                }
            }
            EXPECT_EQ(w.view.m_bSimulating, 1);
            const std::map<int, std::set<int>> both = {
                {CT_CYLINDER_DOUBLE_ACTING, {0, 1}}, {CT_ROTARY_ACTUATOR, {0, 1}}, {CT_AIR_MOTOR, {0, 1}}};
            EXPECT_EQ(sides, both);
        }
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// A page a running sheet is shown on: its format (CZentorvikDoc::m_nPageFormat; 4, a custom
// page of `width` x `height` mm) and, in model units, the room for a drawing inside the frame's
// inner line and above the title block, and the whole sheet with its frame.
struct Page {
    const char* name;
    int format, width, height;
    QRect room;
    QSize sheet;
};
// The A4 sheet across: the frame's inner line at x 3..333 and y 24, the title block from y 213.
const Page kA4Across{"A4 across", 1, 0, 0, QRect(4, 25, 328, 187), QSize(337, 237)};
// 400 x 250 mm: the frame's inner line at 3..442 and 3..277, the title block from y 259.
const Page kCustomPage{"400 x 250 mm", 4, 400, 250, QRect(4, 4, 437, 254), QSize(446, 281)};
// The A4 sheet upright: the frame's inner line at x 24..231 and y 3..333, the title block from
// y 297.
const Page kA4Upright{"A4 upright", 0, 0, 0, QRect(25, 4, 205, 292), QSize(237, 337)};

// The title block a running sheet shows: none, the tall one or the flat one
// (CZentorvikDoc::m_nTitleBlock).
const char* TitleBlockName(int kind) { return kind == 0 ? "no title block" : kind == 1 ? "the tall title block" : "the flat title block"; }

// Moves every slot of the view's drawing by (dx, dy) model units, second points included.
void ShiftDrawing(CZentorvikView& v, int dx, int dy) {
    for (int i = 0; i < v.m_nCount; ++i) {
        v.m_nX[i] += dx;
        v.m_nY[i] += dy;
        // (A symbol has no second point.)
        if (v.m_nX2[i] != 0 || v.m_nY2[i] != 0) {
            v.m_nX2[i] += dx;
            v.m_nY2[i] += dy;
        }
    }
}

// Moves the drawing of a view into the middle of the room of `page`, as a user draws on a new
// sheet: the fixtures start at the sheet's top left corner, over the frame.
void MoveInsideTheFrame(CZentorvikView& v, const Page& page = kA4Across) {
    int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
    for (int i = 0; i < v.m_nCount; ++i) {
        if (!v.IsLive(i)) continue;
        left = std::min(left, v.m_nX[i] + v.m_nBoxX1[i]);
        top = std::min(top, v.m_nY[i] + v.m_nBoxY1[i]);
        right = std::max({right, v.m_nX[i] + v.m_nBoxX2[i], v.m_nX2[i]});
        bottom = std::max({bottom, v.m_nY[i] + v.m_nBoxY2[i], v.m_nY2[i]});
    }
    const QRect& room = page.room;
    const int dx = room.left() - left + std::max(0, (room.width() - (right - left)) / 2);
    const int dy = room.top() - top + std::max(0, (room.height() - (bottom - top)) / 2);
    ShiftDrawing(v, dx, dy);
}

// The device points where the grid alone draws a dot on the sheet of `doc` at its zoom: a paint
// of the same sheet with nothing placed, traced.
std::set<std::pair<int, int>> GridDots(CZentorvikDoc& doc) {
    CZentorvikView empty;
    empty.SetDocument(&doc);
    PaintTrace trace(empty);
    empty.OnEraseBkgnd(trace);
    empty.OnDraw(trace);
    std::set<std::pair<int, int>> dots;
    for (const PaintTrace::Primitive& p : trace.Primitives())
        if (p.kind == PaintTrace::Kind::Pixel && p.colour == kGridGrey) dots.insert({p.box.x(), p.box.y()});
    return dots;
}

// Why pixel p, where an uncover's picture differs from the picture of the same tick, is no
// fault, "" when it is one. A running view sets the grid dots once per run and again after an
// erase, while every paint draws the sheet's frame (its lines and reference characters) over
// them and a moving part wipes its last place: so the erase of an uncover draws a dot again over
// whatever the tick drew there. Excused is a pixel at a point where the grid alone draws a dot
// (`dots`, GridDots) where the uncover shows the grid dot's colour, or the edge of a text drawn
// over the dot where the tick shows that edge over the frame's ink or over white; nothing else.
// The name says what the tick showed there: the frame's ink, white (a part's wipe), or another
// colour (the anti-aliased edge of a reference character), or a text's edge over either.
std::string GridDotDrawnAgain(const CZentorvikDoc& doc, const std::set<std::pair<int, int>>& dots, QPoint p,
                              QRgb ticked, QRgb uncovered) {
    auto rgb = [](COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)) & 0xFFFFFFu; };
    if (!dots.contains({p.x(), p.y()})) return "";
    if ((uncovered & 0xFFFFFFu) != rgb(kGridGrey)) {
        // A text's edge over the dot: a text moves each pixel towards its ink by its coverage
        // and no further (platform::TextMask::Blend), which holds every channel of what lies
        // under it between two bounds. Excused where one pair of bounds per channel makes the
        // uncover's pixel of the dot's grey and the tick's of the frame's ink or of white.
        auto underOneText = [](QRgb over, QRgb shown, QRgb under, QRgb tick) {
            auto channel = [](int g, int u, int b, int t) {
                for (int upper = 0; upper < 256; ++upper)
                    for (int lower = 0; lower <= upper; ++lower)
                        if (std::max(std::min(g, upper), lower) == u && std::max(std::min(b, upper), lower) == t)
                            return true;
                return false;
            };
            return channel(qRed(over), qRed(shown), qRed(under), qRed(tick)) &&
                   channel(qGreen(over), qGreen(shown), qGreen(under), qGreen(tick)) &&
                   channel(qBlue(over), qBlue(shown), qBlue(under), qBlue(tick));
        };
        if (underOneText(rgb(kGridGrey), uncovered, rgb(SheetInk(0, doc.m_bColorPrint)), ticked))
            return "a grid dot drawn again under a text's edge over the frame";
        if (underOneText(rgb(kGridGrey), uncovered, rgb(RGB(255, 255, 255)), ticked))
            return "a grid dot drawn again under a text's edge where a part wiped it";
        return "";
    }
    if ((ticked & 0xFFFFFFu) == rgb(SheetInk(0, doc.m_bColorPrint))) return "a grid dot drawn again over the frame";
    if ((ticked & 0xFFFFFFu) == rgb(RGB(255, 255, 255))) return "a grid dot drawn again where a part wiped it";
    return "a grid dot drawn again over another colour";
}

// Two windows of one sheet running on `page` at `zoom` with the grid, the frame and its
// references on, as a new sheet has them, and the title block `titleBlock` (TitleBlockName),
// each `window` large (device units) and scrolled to the
// sheet's top left corner, the test giving the timer's ticks: `act(w, k)` does the user's part
// before tick k (from 0) in each. After every tick an uncover of the second window shows the
// first's picture pixel for pixel, but for the grid dots its erase draws again
// (GridDotDrawnAgain), counted in `excused` by name.
void UncoverEveryTick(Window& ticked, Window& uncovered, const Page& page, double zoom, QSize window, int ticks,
                      const std::function<void(Window&, int)>& act, std::map<std::string, int>& excused,
                      int titleBlock = 0) {
    for (Window* w : {&ticked, &uncovered}) {
        ASSERT_TRUE(w->loaded);
        w->doc.m_nPageFormat = page.format;
        if (page.format == 4) {
            w->doc.m_nCustomWidth = page.width;
            w->doc.m_nCustomHeight = page.height;
        }
        w->doc.m_bGrid = 1;
        w->doc.m_bFrameOutline = 1;
        w->doc.m_bFrameRefs = 1;
        w->doc.m_nTitleBlock = titleBlock;
        w->doc.m_dZoom = zoom;
        w->view.ApplySheetScrollSizes();
        w->widget.resize(window);
        ASSERT_TRUE(w->Repaint());
        ASSERT_TRUE(w->Simulate());
        ASSERT_EQ(w->widget.GetScrollPosition(), (CPoint{0, 0}));
    }
    const std::set<std::pair<int, int>> dots = GridDots(ticked.doc);
    for (int k = 0; k < ticks; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k + 1));
        for (Window* w : {&ticked, &uncovered}) {
            act(*w, k);
            ASSERT_TRUE(w->Tick());
        }
        ASSERT_TRUE(uncovered.Repaint());
        const QImage& a = ticked.widget.Surface();
        const QImage& b = uncovered.widget.Surface();
        ASSERT_EQ(a.size(), b.size());
        int faults = 0;
        std::ostringstream first;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y)) continue;
                const std::string why = GridDotDrawnAgain(ticked.doc, dots, QPoint(x, y), a.pixel(x, y), b.pixel(x, y));
                if (!why.empty()) {
                    ++excused[why];
                    continue;
                }
                if (faults++ < 4)
                    first << " " << x << "," << y << " ticked " << std::hex << (a.pixel(x, y) & 0xFFFFFFu)
                          << " uncovered " << (b.pixel(x, y) & 0xFFFFFFu) << std::dec;
            }
        EXPECT_EQ(faults, 0) << first.str();
    }
    EXPECT_EQ(ticked.view.m_bSimulating, 1);
}

// Sheets running with the grid and the frame on, as a new sheet has them, their drawing inside
// the frame, in the slot order saved and reversed, the test giving the timer's ticks: after
// every tick an uncover of the window shows the tick's picture pixel for pixel, but for the grid
// dots its erase draws again (GridDotDrawnAgain). The windows show the whole sheet. On the A4
// sheet across at zooms 1 to 5, where the dots are drawn again over the frame's lines and where
// a part wiped them; on a custom page at zoom 3, where a dot lies on the anti-aliased edge of a
// reference character at the right and bottom edges too (the suction cups' switches, wider than
// the frame's room, lie over its right lines on A4). A
// double-acting cylinder with its sensors and its valve coils on control switches (coil names,
// sensor names and terminal numbers changing colour beside strokes that change with them),
// suction cups with their vacuum switches, and a relay ladder whose on-delay timer counts down
// from 120 ticks (a count of three digits in its display box).
TEST_F(StepPixels, ARunningSheetWithGridAndFrameShowsAtEveryTickWhatAnUncoverShows) {
    struct Sheet {
        const char* file;
        std::vector<std::string> script;  // what the user does before each tick
    };
    const std::vector<std::string> timer = {"+-S1", "^-S1", "", "", "", "", "", "", "", "", "", "", ""};
    const Sheet sheets[] = {
        {"pneumatic_double_acting.cad", {"", "-S1", "", "", "", "-S1", "-S2", "", "", "", "-S2", ""}},
        {"suction_cups.cad", {"", "-S1", "", "", "-S1", "-S2", "", "", "-S2", ""}},
        {"timers_relay_sheet.cad", timer},
    };
    struct Run {
        const Page& page;
        std::vector<double> zooms;
        int beyond;  // device units the window has beyond the sheet (room for the scroll bars)
    };
    const Run runs[] = {{kA4Across, {1.0, 2.0, 3.0, 4.0, 5.0}, 40}, {kCustomPage, {3.0}, 40}};
    size_t caseNumber = 0;  // under the address sanitizer a share of the cases runs (seed_share.h)
    for (const Run& run : runs) {
        std::map<std::string, int> excused;
        for (const Sheet& sheet : sheets) {
            for (const double zoom : run.zooms) {
                for (const bool reversed : {false, true}) {
                    if (!seedshare::CaseRuns(caseNumber++ + (reversed ? 3 : 0))) continue;
                    SCOPED_TRACE(::testing::Message() << sheet.file << ", " << run.page.name << ", zoom " << zoom
                                                      << (reversed ? ", reversed" : ", as saved"));
                    Window ticked(sheet.file, reversed), uncovered(sheet.file, reversed);
                    for (Window* w : {&ticked, &uncovered}) {
                        MoveInsideTheFrame(w->view, run.page);
                        for (int i = 0; i < w->view.m_nCount; ++i)
                            if (w->view.IsLive(i) && w->view.m_nType[i] == CT_TIMER_ON_DELAY)
                                w->view.m_strText4[i] = "120";
                    }
                    const QSize sheetSize = run.page.sheet * zoom;
                    UncoverEveryTick(ticked, uncovered, run.page, zoom, sheetSize + QSize(run.beyond, run.beyond),
                                     static_cast<int>(sheet.script.size()),
                                     [&](Window& w, int k) { w.Act(sheet.script[static_cast<size_t>(k)]); }, excused);
                    // No scroll bar covers the sheet's edges.
                    EXPECT_TRUE(QRect(QPoint(), ticked.widget.Surface().size()).contains(QRect(QPoint(), sheetSize)));
                }
            }
        }
        // The dots drawn again over the frame's lines and where a part wiped them are met on
        // both pages, over a reference character's edge on the custom page (where every case ran).
        if (seedshare::kStride > 1) continue;
        SCOPED_TRACE(run.page.name);
        EXPECT_GT(excused["a grid dot drawn again over the frame"], 0);
        EXPECT_GT(excused["a grid dot drawn again where a part wiped it"], 0);
        if (&run.page == &kCustomPage) {
            EXPECT_GT(excused["a grid dot drawn again over another colour"], 0);
        }
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
}

std::vector<std::string> Devices(const std::string& file);

// Where a test places a part across the sheet's lines: on the frame's right lines, its top
// lines, its bottom lines or the title block's top line.
enum class Across { Right, Top, Bottom, TitleBlock };

const char* NameOf(Across a) {
    switch (a) {
    case Across::Right: return "across the right lines";
    case Across::Top: return "across the top lines";
    case Across::Bottom: return "across the bottom lines";
    case Across::TitleBlock: return "across the title block";
    }
    return "";
}

// Moves the drawing of a view so that the box of its first slot of type `type` has its middle
// on the sheet's lines `where` (between the frame's outer and inner lines, or on the title
// block's top line), the rest of the drawing with it, as a user draws past the frame. Answers
// whether the view holds such a slot.
bool MoveAcross(CZentorvikView& v, const Page& page, int type, Across where) {
    int slot = -1;
    for (int i = 0; i < v.m_nCount && slot < 0; ++i)
        if (v.IsLive(i) && v.m_nType[i] == type) slot = i;
    if (slot < 0) return false;
    const int cx = v.m_nX[slot] + (v.m_nBoxX1[slot] + v.m_nBoxX2[slot]) / 2;
    const int cy = v.m_nY[slot] + (v.m_nBoxY1[slot] + v.m_nBoxY2[slot]) / 2;
    const QRect& room = page.room;  // one unit inside the inner line
    int tx = room.center().x(), ty = room.center().y();
    switch (where) {
    case Across::Right: tx = room.right() + 2; break;
    case Across::Top: ty = room.top() - 2; break;
    case Across::Bottom: ty = page.sheet.height() - 4; break;
    case Across::TitleBlock: ty = room.bottom() + 1; break;
    }
    ShiftDrawing(v, tx - cx, ty - cy);
    return true;
}

// Sheets running with the grid, the frame and its references on, with a part of every moving
// kind, a contact's designation and a motor's supply leads placed across the frame's lines, its
// references or the title block, in the slot order saved and reversed, the test giving the
// timer's ticks while its devices are held and let go: after every tick an uncover of the window
// shows the tick's picture pixel for pixel, but for the grid dots its erase draws again
// (GridDotDrawnAgain). The window shows the whole sheet, no scroll bar over its edges. On the
// A4 sheet across at zooms 1 to 5, the lines met going round with the zoom, on a custom page of
// 400 x 250 mm at zooms 1 and 3, across its top and right lines, and on the A4 sheet upright at
// zoom 2; the title block none, the tall one or the flat one, going round from case to case. The suction cups
// sheet is also run where it is drawn, its vacuum switch past the right lines of A4; the
// electric actuator driven by a two-speed motor moves its carriage by fractions of a unit.
TEST_F(StepPixels, PartsAcrossTheFrameShowAtEveryTickWhatAnUncoverShows) {
    struct Sheet {
        const char* file;
        int type;  // the part placed across the lines (0: the sheet as drawn)
    };
    const Sheet sheets[] = {
        {"pneumatic_double_acting.cad", CT_CYLINDER_DOUBLE_ACTING},
        {"pneumatic_rodless.cad", CT_RODLESS_CYLINDER},
        {"pneumatic_rodless_magnetic.cad", CT_RODLESS_CYLINDER_MAGNETIC},
        {"pneumatic_rotary_swing.cad", CT_ROTARY_ACTUATOR},
        {"clamp_double.cad", CT_CLAMP_DOUBLE_ACTING},
        {"clamp_single.cad", CT_CLAMP_SINGLE_ACTING},
        {"eactuator_coils.cad", CT_ELECTRIC_ACTUATOR},
        {"eactuator_motors.cad", CT_ELECTRIC_ACTUATOR},
        {"suction_cups.cad", CT_SUCTION_CUP},
        {"suction_cups.cad", 0},
        {"contacts_auxiliary.cad", CT_CONTACT_NO},
        {"motors_direct_on_line.cad", CT_MOTOR_3PH},
    };
    struct Run {
        const Page& page;
        std::vector<double> zooms;
        std::vector<Across> lines;  // by the zoom's place in `zooms`, and the sheet's
        bool bySheet;               // the lines go round with the sheet too
    };
    const Run runs[] = {
        {kA4Across, {1.0, 2.0, 3.0, 4.0, 5.0}, {Across::Right, Across::Top, Across::TitleBlock, Across::Bottom}, true},
        {kCustomPage, {1.0, 3.0}, {Across::Top, Across::Right}, false},
        {kA4Upright, {2.0}, {Across::Right, Across::Bottom, Across::TitleBlock, Across::Top}, true},
    };
    std::map<std::string, int> excused;
    size_t caseNumber = 0;  // under the address sanitizer a share of the cases runs (seed_share.h)
    for (const Run& run : runs) {
        for (size_t s = 0; s < std::size(sheets); ++s) {
            const Sheet& sheet = sheets[s];
            // Each device held over four ticks and let go for three.
            std::vector<std::string> script = {""};
            for (const std::string& d : Devices(sheet.file)) {
                if (script.size() > 16) break;
                for (const char* a : {"+", "", "", "", "^", "", "", ""})
                    script.push_back(*a == 0 ? std::string() : a + d);
            }
            for (size_t z = 0; z < run.zooms.size(); ++z) {
                if (!seedshare::CaseRuns(caseNumber++)) continue;
                const double zoom = run.zooms[z];
                const Across where = run.lines[(z + (run.bySheet ? s : 0)) % run.lines.size()];
                const bool reversed = (z + s) % 2 == 1;
                const int titleBlock = static_cast<int>((z + 2 * s) % 3);
                SCOPED_TRACE(::testing::Message() << sheet.file << ", " << run.page.name << ", zoom " << zoom << ", "
                                                  << (sheet.type != 0 ? NameOf(where) : "as drawn")
                                                  << (reversed ? ", reversed" : ", as saved") << ", "
                                                  << TitleBlockName(titleBlock));
                Window ticked(sheet.file, reversed), uncovered(sheet.file, reversed);
                if (sheet.type != 0) {
                    for (Window* w : {&ticked, &uncovered}) ASSERT_TRUE(MoveAcross(w->view, run.page, sheet.type, where));
                }
                const QSize sheetSize = run.page.sheet * zoom;
                UncoverEveryTick(ticked, uncovered, run.page, zoom, sheetSize + QSize(40, 40),
                                 static_cast<int>(script.size()),
                                 [&](Window& w, int k) { w.Act(script[static_cast<size_t>(k)]); }, excused, titleBlock);
                // No scroll bar covers the sheet's edges.
                EXPECT_TRUE(QRect(QPoint(), ticked.widget.Surface().size()).contains(QRect(QPoint(), sheetSize)));
            }
        }
    }
    // Electric actuators at zoom 5 on the custom page, where a carriage moves by fractions of a
    // unit: driven by two-speed motors inside the frame, and by coils at a regulated speed of
    // 7 % out and 11 % back, across the right lines.
    for (const bool coils : {false, true}) {
        const char* file = coils ? "eactuator_coils.cad" : "eactuator_motors.cad";
        SCOPED_TRACE(::testing::Message() << file << ", 400 x 250 mm, zoom 5");
        Window ticked(file, false), uncovered(file, false);
        for (Window* w : {&ticked, &uncovered}) {
            if (!coils) {
                MoveInsideTheFrame(w->view, kCustomPage);
                continue;
            }
            ASSERT_TRUE(MoveAcross(w->view, kCustomPage, CT_ELECTRIC_ACTUATOR, Across::Right));
            for (int i = 0; i < w->view.m_nCount; ++i) {
                if (w->view.m_nType[i] != CT_ELECTRIC_ACTUATOR) continue;
                w->view.m_nParam1[i] = w->view.m_nParam2[i] = 1;
                w->view.m_strText1[i] = "7";
                w->view.m_strText2[i] = "11";
            }
        }
        std::vector<std::string> script = {""};
        for (const std::string& d : Devices(file))
            for (const char* a : {"+", "", "", "", "^", ""}) script.push_back(*a == 0 ? std::string() : a + d);
        if (script.size() < 12) script.resize(12);
        std::set<float> positions;
        UncoverEveryTick(ticked, uncovered, kCustomPage, 5.0, kCustomPage.sheet * 5.0 + QSize(40, 40),
                         static_cast<int>(script.size()),
                         [&](Window& w, int k) {
                             w.Act(script[static_cast<size_t>(k)]);
                             if (&w != &ticked) return;
                             for (int i = 0; i < w.view.m_nCount; ++i)
                                 if (w.view.IsLive(i) && w.view.m_nType[i] == CT_ELECTRIC_ACTUATOR)
                                     positions.insert(w.view.m_fPosition[i]);
                         },
                         excused);
        EXPECT_TRUE(std::any_of(positions.begin(), positions.end(), [](float p) { return p != std::floor(p); }));
    }
    // A symbol laid over the far end of an electric actuator that lies across the right lines,
    // beyond the sheet's reach by itself: drawn whole with the actuator, it shows over it where
    // it comes later in the slot order, under it where earlier.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "eactuator_coils.cad, a symbol over the actuator, A4 across, zoom 3"
                                          << (reversed ? ", reversed" : ", as saved"));
        Window ticked("eactuator_coils.cad", reversed), uncovered("eactuator_coils.cad", reversed);
        for (Window* w : {&ticked, &uncovered}) {
            CZentorvikView& v = w->view;
            ASSERT_TRUE(MoveAcross(v, kA4Across, CT_ELECTRIC_ACTUATOR, Across::Right));
            int actuator = -1, other = -1;
            for (int i = 0; i < v.m_nCount; ++i) {
                if (!v.IsLive(i) || v.m_nType[i] < 1000 || IsWireLikeType(v.m_nType[i]) || v.m_nType[i] == CT_HOSE) continue;
                if (v.m_nType[i] == CT_ELECTRIC_ACTUATOR) {
                    if (actuator < 0) actuator = i;
                } else if (v.m_bShowName[i] == 1 && v.m_strName[i].size() <= 3) {
                    other = i;
                }
            }
            ASSERT_GE(actuator, 0);
            ASSERT_GE(other, 0);
            // Its box's left edge on the actuator's, half way down.
            v.m_nX[other] = v.m_nX[actuator] + std::min(v.m_nBoxX1[actuator], v.m_nBoxX2[actuator]) -
                            std::min(v.m_nBoxX1[other], v.m_nBoxX2[other]);
            v.m_nY[other] = v.m_nY[actuator] + (v.m_nBoxY1[actuator] + v.m_nBoxY2[actuator]) / 2 -
                            (v.m_nBoxY1[other] + v.m_nBoxY2[other]) / 2;
        }
        std::vector<std::string> script = {""};
        for (const std::string& d : Devices("eactuator_coils.cad"))
            for (const char* a : {"+", "", "", "^", ""}) script.push_back(*a == 0 ? std::string() : a + d);
        UncoverEveryTick(ticked, uncovered, kA4Across, 3.0, kA4Across.sheet * 3.0 + QSize(40, 40),
                         static_cast<int>(script.size()), [&](Window& w, int k) { w.Act(script[static_cast<size_t>(k)]); },
                         excused);
    }
    if (seedshare::kStride == 1) {
        EXPECT_GT(excused["a grid dot drawn again where a part wiped it"], 0);
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// Two windows of one sheet, made on the heap: each holds a whole view, and a test body with
// many of them in its scopes outgrows the stack under the sanitizers.
std::pair<std::unique_ptr<Window>, std::unique_ptr<Window>> TwoWindows(const std::string& file, bool reversed) {
    return {std::make_unique<Window>(file, reversed), std::make_unique<Window>(file, reversed)};
}

// Adds to the view a copy of the first slot of type `type` of fixture `file`, the middle of its
// box at (cx, cy), as the last slot; answers its slot, -1 where the fixture holds none.
int AddSlotFrom(CZentorvikView& v, const std::string& file, int type, int cx, int cy) {
    CZentorvikDoc doc;
    CZentorvikView from;
    from.SetDocument(&doc);
    from.m_strPath = std::string(ZV_TEST_DATA) + "/" + file;
    g_bOpenWithoutDialog = 1;
    if (from.LoadSchematic() != CZentorvikView::LoadOutcome::Read) return -1;
    for (int i = 0; i < from.m_nCount; ++i) {
        if (!from.IsLive(i) || from.m_nType[i] != type) continue;
        const int slot = v.AppendSlot();
        ::ForEachSlotMember(v, kSlotAll & ~kSlotIndex,
                            [&](auto& member, const auto& entry) { member[slot] = (from.*entry.member)[i]; });
        v.m_nX[slot] = cx - (v.m_nBoxX1[slot] + v.m_nBoxX2[slot]) / 2;
        v.m_nY[slot] = cy - (v.m_nBoxY1[slot] + v.m_nBoxY2[slot]) / 2;
        return slot;
    }
    return -1;
}

// The middle of the box of the first slot of type `type`, in model units (false: none).
bool MiddleOf(const CZentorvikView& v, int type, int& cx, int& cy) {
    for (int i = 0; i < v.m_nCount; ++i) {
        if (!v.IsLive(i) || v.m_nType[i] != type) continue;
        cx = v.m_nX[i] + (v.m_nBoxX1[i] + v.m_nBoxX2[i]) / 2;
        cy = v.m_nY[i] + (v.m_nBoxY1[i] + v.m_nBoxY2[i]) / 2;
        return true;
    }
    return false;
}

// Each device of the sheet held over four ticks and let go for three.
std::vector<std::string> HeldAndLetGo(const std::string& file, size_t most = 16) {
    std::vector<std::string> script = {""};
    for (const std::string& d : Devices(file)) {
        if (script.size() > most) break;
        for (const char* a : {"+", "", "", "", "^", "", "", ""}) script.push_back(*a == 0 ? std::string() : a + d);
    }
    return script;
}

// Symbols laid over each other and over the sheet's texts, running with the grid, the frame and
// its references on and each kind of title block, the test giving the timer's ticks: after every
// tick an uncover of the window shows the tick's picture pixel for pixel, but for the grid dots
// its erase draws again (GridDotDrawnAgain).
//  - An unwired pilot light laid over a rotary actuator, and over a rodless cylinder, in the
//    middle of A4: the moving part under the still lamp (the lamp later in the slot order) and
//    over it (the lamp first), at zooms 1 to 3; a still motor over each likewise, at zoom 2.
//  - A contact whose designation lies over a zone number and the frame's left lines, its
//    lines inside the frame; a terminal laid on a contact's designation in the middle of A4.
//  - A timer's contact whose rung lies across the bottom reference band as it opens and
//    closes, a GRAFCET step across a zone letter of the top band as it is marked and cleared,
//    and a rodless cylinder across the right lines of A4 with the tall title block at zooms 3
//    and 4, at zoom 3 also under and over a contact laid on it inside the frame.
TEST_F(StepPixels, SymbolsOverEachOtherAndOverTheSheetsTextsShowAtEveryTickWhatAnUncoverShows) {
    std::map<std::string, int> excused;
    size_t caseNumber = 0;  // under the address sanitizer a share of the cases runs (seed_share.h)
    struct Under {
        const char* file;
        int type;
    };
    for (const Under& under : {Under{"pneumatic_rotary_swing.cad", CT_ROTARY_ACTUATOR},
                               Under{"pneumatic_rodless.cad", CT_RODLESS_CYLINDER}}) {
        const std::vector<std::string> script = HeldAndLetGo(under.file);
        for (const double zoom : {1.0, 2.0, 3.0}) {
            for (const bool lampFirst : {false, true}) {
              for (const bool onBase : {false, true}) {
                if (!seedshare::CaseRuns(caseNumber++)) continue;
                const int titleBlock = static_cast<int>(caseNumber % 3);
                SCOPED_TRACE(::testing::Message() << under.file << ", a lamp over " << (onBase ? "its base" : "its middle")
                                                  << ", A4 across, zoom " << zoom
                                                  << (lampFirst ? ", the lamp first" : ", the lamp last") << ", "
                                                  << TitleBlockName(titleBlock));
                const auto windows = TwoWindows(under.file, false);
                Window &ticked = *windows.first, &uncovered = *windows.second;
                for (Window* w : {&ticked, &uncovered}) {
                    CZentorvikView& v = w->view;
                    MoveInsideTheFrame(v, kA4Across);
                    int cx = 0, cy = 0;
                    ASSERT_TRUE(MiddleOf(v, under.type, cx, cy));
                    if (onBase) {
                        // On the line 4.5 units below the symbol's origin, 4.5 to 13.5 across (the
                        // rotary actuator's base).
                        for (int i = 0; i < v.m_nCount; ++i)
                            if (v.IsLive(i) && v.m_nType[i] == under.type) cx = v.m_nX[i] + 9, cy = v.m_nY[i] + 4;
                    }
                    const int lamp = AddSlotFrom(v, "coils_relay_circuit.cad", CT_PILOT_LIGHT, cx, cy);
                    ASSERT_GE(lamp, 0);
                    if (lampFirst) slotorder::Permute(v, slotorder::Moved(v.m_nCount, lamp, 0));
                }
                UncoverEveryTick(ticked, uncovered, kA4Across, zoom, kA4Across.sheet * zoom + QSize(40, 40),
                                 static_cast<int>(script.size()),
                                 [&](Window& w, int k) { w.Act(script[static_cast<size_t>(k)]); }, excused, titleBlock);
              }
            }
        }
    }
    // A motor (unwired, still: its white fill drawn only as it changes) laid over a rotary
    // actuator's base line and over the middle of a rodless cylinder, in the middle of A4, first
    // and last in the slot order: the moving part under it and over it.
    for (const Under& under : {Under{"pneumatic_rotary_swing.cad", CT_ROTARY_ACTUATOR},
                               Under{"pneumatic_rodless.cad", CT_RODLESS_CYLINDER}}) {
        const std::vector<std::string> script = HeldAndLetGo(under.file);
        for (const bool motorFirst : {false, true}) {
            if (!seedshare::CaseRuns(caseNumber++)) continue;
            SCOPED_TRACE(::testing::Message() << under.file << ", a motor over it, A4 across, zoom 2"
                                              << (motorFirst ? ", the motor first" : ", the motor last"));
            const auto windows = TwoWindows(under.file, false);
            Window &ticked = *windows.first, &uncovered = *windows.second;
            for (Window* w : {&ticked, &uncovered}) {
                CZentorvikView& v = w->view;
                MoveInsideTheFrame(v, kA4Across);
                int cx = 0, cy = 0;
                ASSERT_TRUE(MiddleOf(v, under.type, cx, cy));
                if (under.type == CT_ROTARY_ACTUATOR)
                    for (int i = 0; i < v.m_nCount; ++i)
                        if (v.IsLive(i) && v.m_nType[i] == under.type) cx = v.m_nX[i] + 9, cy = v.m_nY[i] + 4;
                const int motor = AddSlotFrom(v, "motors_direct_on_line.cad", CT_MOTOR_3PH, cx, cy);
                ASSERT_GE(motor, 0);
                if (motorFirst) slotorder::Permute(v, slotorder::Moved(v.m_nCount, motor, 0));
            }
            UncoverEveryTick(ticked, uncovered, kA4Across, 2.0, kA4Across.sheet * 2.0 + QSize(40, 40),
                             static_cast<int>(script.size()),
                             [&](Window& w, int k) { w.Act(script[static_cast<size_t>(k)]); }, excused,
                             motorFirst ? 2 : 0);
        }
    }
    // A terminal laid on the designation of a contact of -K1, clear of its lines, first and last
    // in the slot order: the designation the contact draws at every pass lies under the terminal
    // drawn after the sweeps in a repaint.
    {
        const std::vector<std::string> script = HeldAndLetGo("coils_relay_circuit.cad");
        for (const bool terminalFirst : {false, true}) {
            if (!seedshare::CaseRuns(caseNumber++)) continue;
            SCOPED_TRACE(::testing::Message() << "coils_relay_circuit.cad, a terminal on a contact's designation, A4 across, zoom 2"
                                              << (terminalFirst ? ", the terminal first" : ", the terminal last"));
            const auto windows = TwoWindows("coils_relay_circuit.cad", false);
            Window &ticked = *windows.first, &uncovered = *windows.second;
            for (Window* w : {&ticked, &uncovered}) {
                CZentorvikView& v = w->view;
                MoveInsideTheFrame(v, kA4Across);
                int contact = -1;
                for (int i = 0; i < v.m_nCount && contact < 0; ++i)
                    if (v.IsLive(i) && v.m_nType[i] == CT_CONTACT_NO && v.m_bShowName[i] == 1) contact = i;
                ASSERT_GE(contact, 0);
                const int x1 = v.m_nX[contact] + std::min(v.m_nBoxX1[contact], v.m_nBoxX2[contact]);
                const int cy = v.m_nY[contact] + (v.m_nBoxY1[contact] + v.m_nBoxY2[contact]) / 2;
                const int terminal = AddSlotFrom(v, "nets.cad", CT_TERMINAL_ROUND, x1 + 6, cy);
                ASSERT_GE(terminal, 0);
                if (terminalFirst) slotorder::Permute(v, slotorder::Moved(v.m_nCount, terminal, 0));
            }
            UncoverEveryTick(ticked, uncovered, kA4Across, 2.0, kA4Across.sheet * 2.0 + QSize(40, 40),
                             static_cast<int>(script.size()),
                             [&](Window& w, int k) { w.Act(script[static_cast<size_t>(k)]); }, excused, 0);
        }
    }
    // The timer's contact across the bottom reference band, its delay three ticks.
    const std::vector<std::string> timer = {"", "+-S1", "", "", "", "", "", "^-S1", "", "", "", "", "", ""};
    for (const double zoom : {1.0, 2.0, 3.0}) {
        for (const int titleBlock : {0, 1, 2}) {
            if (!seedshare::CaseRuns(caseNumber++)) continue;
            SCOPED_TRACE(::testing::Message() << "timers_relay_sheet.cad, the timer's contact across the bottom band, zoom "
                                              << zoom << ", " << TitleBlockName(titleBlock));
            const auto windows = TwoWindows("timers_relay_sheet.cad", false);
            Window &ticked = *windows.first, &uncovered = *windows.second;
            for (Window* w : {&ticked, &uncovered}) {
                CZentorvikView& v = w->view;
                ASSERT_TRUE(MoveAcross(v, kA4Across, CT_CONTACT_ON_DELAY_NO, Across::Bottom));
                for (int i = 0; i < v.m_nCount; ++i)
                    if (v.IsLive(i) && v.m_nType[i] == CT_TIMER_ON_DELAY) v.m_strText4[i] = "3";
            }
            UncoverEveryTick(ticked, uncovered, kA4Across, zoom, kA4Across.sheet * zoom + QSize(40, 40),
                             static_cast<int>(timer.size()),
                             [&](Window& w, int k) { w.Act(timer[static_cast<size_t>(k)]); }, excused, titleBlock);
        }
    }
    // A contact of -K1 inside the frame's left inner line, its designation over the zone number
    // 2 and the frame's left lines, the rest of the sheet in the middle.
    {
        const std::vector<std::string> script = HeldAndLetGo("coils_relay_circuit.cad");
        for (const double zoom : {1.0, 3.0, 5.0}) {
            if (!seedshare::CaseRuns(caseNumber++)) continue;
            SCOPED_TRACE(::testing::Message() << "coils_relay_circuit.cad, a contact's designation over a zone number, zoom "
                                              << zoom);
            const auto windows = TwoWindows("coils_relay_circuit.cad", false);
            Window &ticked = *windows.first, &uncovered = *windows.second;
            for (Window* w : {&ticked, &uncovered}) {
                CZentorvikView& v = w->view;
                MoveInsideTheFrame(v, kA4Across);
                const int slot = AddSlotFrom(v, "coils_relay_circuit.cad", CT_CONTACT_NO, 0, 63);
                ASSERT_GE(slot, 0);
                v.m_nX[slot] += 4 - (v.m_nX[slot] + std::min(v.m_nBoxX1[slot], v.m_nBoxX2[slot]));
            }
            UncoverEveryTick(ticked, uncovered, kA4Across, zoom, kA4Across.sheet * zoom + QSize(40, 40),
                             static_cast<int>(script.size()),
                             [&](Window& w, int k) { w.Act(script[static_cast<size_t>(k)]); }, excused,
                             static_cast<int>(zoom) % 3);
        }
    }
    // A GRAFCET step across a zone letter of the top band (the letters every 41 units from x 21).
    {
        const std::vector<std::string> script = HeldAndLetGo("grafcet_loop.cad");
        for (const double zoom : {1.0, 2.0, 4.0}) {
            if (!seedshare::CaseRuns(caseNumber++)) continue;
            const int titleBlock = static_cast<int>(zoom) % 3;
            SCOPED_TRACE(::testing::Message() << "grafcet_loop.cad, a step across a zone letter, zoom " << zoom << ", "
                                              << TitleBlockName(titleBlock));
            const auto windows = TwoWindows("grafcet_loop.cad", false);
            Window &ticked = *windows.first, &uncovered = *windows.second;
            for (Window* w : {&ticked, &uncovered}) {
                CZentorvikView& v = w->view;
                ASSERT_TRUE(MoveAcross(v, kA4Across, CT_GRAFCET_STEP, Across::Top));
                int cx = 0, cy = 0;
                ASSERT_TRUE(MiddleOf(v, CT_GRAFCET_STEP, cx, cy));
                const int letter = 21 + 41 * std::max(0, (cx - 21 + 20) / 41);
                ShiftDrawing(v, letter + 2 - cx, 0);
            }
            UncoverEveryTick(ticked, uncovered, kA4Across, zoom, kA4Across.sheet * zoom + QSize(40, 40),
                             static_cast<int>(script.size()),
                             [&](Window& w, int k) { w.Act(script[static_cast<size_t>(k)]); }, excused, titleBlock);
        }
    }
    // A rodless cylinder across the right lines of A4 with the tall title block; at zoom 3 also
    // with a contact laid over its left end, inside the frame, first and last in the slot order.
    {
        const std::vector<std::string> script = HeldAndLetGo("pneumatic_rodless.cad");
        for (const int lamp : {0, 1, 2}) {  // no contact, the contact last, the contact first
          for (const double zoom : {3.0, 4.0}) {
            if ((lamp != 0 && zoom != 3.0) || !seedshare::CaseRuns(caseNumber++)) continue;
            SCOPED_TRACE(::testing::Message() << "pneumatic_rodless.cad across the right lines, the tall title block, zoom "
                                              << zoom << (lamp == 0 ? "" : lamp == 1 ? ", a contact over it last" : ", a contact over it first"));
            const auto windows = TwoWindows("pneumatic_rodless.cad", false);
            Window &ticked = *windows.first, &uncovered = *windows.second;
            for (Window* w : {&ticked, &uncovered}) {
                CZentorvikView& v = w->view;
                ASSERT_TRUE(MoveAcross(v, kA4Across, CT_RODLESS_CYLINDER, Across::Right));
                if (lamp == 0) continue;
                for (int i = 0; i < v.m_nCount; ++i) {
                    if (!v.IsLive(i) || v.m_nType[i] != CT_RODLESS_CYLINDER) continue;
                    const int left = v.m_nX[i] + std::min(v.m_nBoxX1[i], v.m_nBoxX2[i]);
                    const int slot = AddSlotFrom(v, "coils_relay_circuit.cad", CT_CONTACT_NO, left + 6,
                                                 v.m_nY[i] + (v.m_nBoxY1[i] + v.m_nBoxY2[i]) / 2);
                    ASSERT_GE(slot, 0);
                    if (lamp == 2) slotorder::Permute(v, slotorder::Moved(v.m_nCount, slot, 0));
                    break;
                }
            }
            UncoverEveryTick(ticked, uncovered, kA4Across, zoom, kA4Across.sheet * zoom + QSize(40, 40),
                             static_cast<int>(script.size()),
                             [&](Window& w, int k) { w.Act(script[static_cast<size_t>(k)]); }, excused, 1);
          }
        }
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// The failures the running test has met so far.
int FailuresSoFar() {
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int k = 0; k < result->total_part_count(); ++k) failures += result->GetTestPartResult(k).failed() ? 1 : 0;
    return failures;
}

// The carry chain (tests/families/logic/carry_chain.h) drawn on a new sheet, its contact closed
// for one tick as -F sets, so that the 1 the contact passed in that tick's last sweep is carried
// into the next tick, where its operand has opened it: at every tick an uncover shows the tick's
// picture (the contact's square white from the tick it no longer conducts on), but for the grid
// dots (GridDotDrawnAgain). A NO and an NC contact, a rising and a falling edge, each in every
// order of its chain with M1 touching the contact, the zoom going 1 to 5 from one order to the
// next, and in every fifth order of its chain with a wire to M1, at zoom 3.
TEST_F(StepPixels, AContactThatCarriedAOneShowsAtEveryTickWhatAnUncoverShows) {
    std::map<std::string, int> excused;
    for (const int contact : {10050, 10051, 10052, 10053}) {
        for (const bool wired : {false, true}) {
            int n = 0;
            auto check = [&](const std::vector<int>& order) -> std::string {
                const int nth = n++;
                if (wired && nth % 5 != 0) return "";
                const double zoom = wired ? 3.0 : 1.0 + nth % 5;
                SCOPED_TRACE(::testing::Message() << carrychain::NameOf(contact) << (wired ? ", M1 by a wire" : "")
                                                  << ", chain order " << slotorder::OrderName(order) << ", zoom "
                                                  << zoom);
                carrychain::Chain chain;
                std::unique_ptr<Window> ticked, uncovered;
                {
                    FamilyHarness drawn;
                    chain = carrychain::Draw(drawn, contact, carrychain::Operand::OneTick, wired, order);
                    ticked = std::make_unique<Window>(drawn.view);
                    uncovered = std::make_unique<Window>(drawn.view);
                }
                msgbox::SetBackend(&boxes_);  // (the drawing's harness kept its own while it lived)
                const int failed = FailuresSoFar();
                UncoverEveryTick(*ticked, *uncovered, kA4Across, zoom, QSize(130, 100) * zoom, carrychain::kTicks,
                                 [&](Window& w, int k) { carrychain::ActBefore(w.view, chain, k + 1); }, excused);
                return FailuresSoFar() == failed ? "" : "an uncover showed otherwise (above)";
            };
            slotorder::ExpectEveryOrder(wired ? 5 : 4, check,
                                        std::string(carrychain::NameOf(contact)) + (wired ? ", M1 by a wire" : ""));
        }
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// Bench sheets running at zoom 1 in a window of 1600 x 1000 for 40 ticks: an uncover then shows
// the last tick's picture pixel for pixel. Their symbols show what the ticks changed where a
// state changes while what decides the redraw does not: a soft starter's ramp display after
// the ramp ran out, a bistable relay's and a delay timer's outline whose state a GRAFCET action
// of its name drives, a starting resistor's label under its fill, a d.c. motor's field label
// under the white of the run marks an erase wipes; and every bench sheet's symbols laid side by
// side, their designations and terminal numbers reaching into their neighbours'; a d.c.
// solid-state relay's texts lying over each other as its colour changes, and an electric
// actuator's body under the switch drawn over it.
TEST_F(StepPixels, RunningBenchSheetsShowAfterTheirTicksWhatAnUncoverShows) {
    size_t sheetNumber = 0;
    for (const char* file :
         {"starters_bench_999.cad", "coils_bench_999.cad", "mixed_all_bench_999.cad", "dc_drives_bench_999.cad",
          "ac_drives_bench_999.cad", "contacts_bench_999.cad", "grafcet_bench_999.cad", "ioexchange_bench_999.cad",
          "logic_bench_999.cad", "logic_blocks_bench_999.cad", "logo_bench_999.cad", "motors_bench_999.cad",
          "plc_bench_999.cad", "pneumatic_bench_999.cad", "pneumatic_rotary_bench_999.cad", "power_bench_999.cad",
          "protection_bench_999.cad", "sensors_bench_999.cad", "timers_bench_999.cad",
          "pneumatic_motion_bench_999.cad", "solid_state_bench_999.cad", "mixed_all_bench_250.cad"}) {
        // Under the address sanitizer the first four run, and a share of the others.
        if (sheetNumber++ >= 4 && !seedshare::CaseRuns(sheetNumber)) continue;
        SCOPED_TRACE(file);
        Window w(file, false);
        ASSERT_TRUE(w.loaded);
        w.doc.m_dZoom = 1.0;
        w.view.ApplySheetScrollSizes();
        w.widget.resize(1600, 1000);
        ASSERT_TRUE(w.Repaint());
        ASSERT_TRUE(w.Simulate());
        for (int k = 0; k < 40; ++k) ASSERT_TRUE(w.Tick());
        const QImage ticked = w.widget.Surface().copy();
        ASSERT_TRUE(w.Repaint());
        EXPECT_EQ(Difference(ticked, w.widget.Surface()), "");
        EXPECT_EQ(w.view.m_bSimulating, 1);
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// The fixture sheets of tests/data, the 999-slot bench sheets aside.
std::vector<std::string> FixtureSheets() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(ZV_TEST_DATA)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() == ".cad" && name.find("_999") == std::string::npos) files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// What the user does on a sheet whose pictures show only after a longer run: a d.c. drive run
// up by its run switch and stopped (the run marks of its motor go with the stop), the bell and
// buzzer sounding and falling silent, the time switch fed and unfed (its clock changes colour
// behind its display box), the autotransformer starter's line, star and tap switches.
const std::map<std::string, std::vector<std::string>>& Scripts() {
    static const std::map<std::string, std::vector<std::string>> scripts = {
        {"dc_drives_circuit.cad", {"-S1", "", "", "", "", "-S1", "", "", "", "", ""}},
        {"coils_signals.cad", {"+-S2", "", "^-S2", "", "+-S2", "^-S2", "", "-S1", ""}},
        {"timers_clock_counter.cad", {"", "-S1", "", "-S1", "", "-S1", ""}},
        {"starters_autotransformer.cad", {"-Q1", "", "-Q3", "", "-Q2", "", "-Q3", "", "-Q1", ""}},
    };
    return scripts;
}

// The devices of a sheet the pointer operates (those with a rule for the left button), by
// designation, in slot order.
std::vector<std::string> Devices(const std::string& file) {
    CZentorvikDoc doc;
    CZentorvikView view;
    view.SetDocument(&doc);
    view.m_strPath = std::string(ZV_TEST_DATA) + "/" + file;
    g_bOpenWithoutDialog = 1;
    std::vector<std::string> names;
    if (view.LoadSchematic() != CZentorvikView::LoadOutcome::Read) return names;
    for (int i = 0; i < view.m_nCount; ++i)
        if (view.IsLive(i) && !view.m_strName[i].empty() && FindDeviceRule(DeviceEvent::Press, view.m_nType[i]).fn &&
            std::find(names.begin(), names.end(), view.m_strName[i]) == names.end())
            names.push_back(view.m_strName[i]);
    return names;
}

class EverySheet : public StepPixels, public ::testing::WithParamInterface<std::string> {};

// A sheet's own script, or: a Step as it stands, then its first three devices one after
// another pressed and held over a Step and let go before the next, and a last Step.
TEST_P(EverySheet, ShowsAfterEachStepWhatTicksAndRepaintsShow) {
    const std::string& file = GetParam();
    std::vector<std::string> script;
    if (const auto it = Scripts().find(file); it != Scripts().end()) {
        script = it->second;
    } else {
        script = {""};
        const std::vector<std::string> devices = Devices(file);
        for (size_t d = 0; d < devices.size() && d < 3; ++d) {
            script.push_back("+" + devices[d]);
            script.push_back("^" + devices[d]);
        }
        script.push_back("");
    }
    StepThrough(file, script, true);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EverySheet, ::testing::ValuesIn(FixtureSheets()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.find('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace

}  // namespace
}  // namespace zvt_qt_step_pixels_test
