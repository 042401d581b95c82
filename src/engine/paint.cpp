// The paint routine: draws the whole sheet and, while the view simulates, runs the evaluation
// passes over all slots: the run's start, a tick or a Step asked for, or, in a paint that moves
// nothing, the last tick or Step again (engine/tick_asking.h, engine/run_keeping.h).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/conduction.h"
#include "engine/device_rules.h"
#include "engine/dispatch.h"
#include "engine/pass_plan.h"
#include "engine/run_keeping.h"
#include "engine/sheet.h"
#include "engine/sheet_cover.h"
#include "engine/simulation.h"
#include "engine/text_element.h"
#include "engine/tick_asking.h"
#include "model/doc.h"
#include "model/drawing_line.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"
#include "platform/services.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kCrossHair = RGB(0, 128, 128);


// Keeps the document's stored print offsets aside for the paint and puts them back when the
// paint ends, whatever happened; when printing it also puts back the pen the device context
// held before the paint's default pen.
class PaintOffsets {
public:
    PaintOffsets(CDC& dc, CZentorvikDoc* doc) : dc_(dc), doc_(doc) {
        if (doc_) {
            storedX_ = doc_->m_nOffsetX;
            storedY_ = doc_->m_nOffsetY;
        }
    }
    ~PaintOffsets() { Restore(); }
    PaintOffsets(const PaintOffsets&) = delete;
    PaintOffsets& operator=(const PaintOffsets&) = delete;

    void SelectPrintPen(const CPen& pen) {
        previousPen_ = dc_.SelectPen(pen);
        penSelected_ = true;
    }
    int StoredX() const { return storedX_; }
    int StoredY() const { return storedY_; }

    void Restore() {
        if (penSelected_) {
            dc_.SelectPen(previousPen_);
            penSelected_ = false;
        }
        if (doc_) {
            doc_->m_nOffsetX = storedX_;
            doc_->m_nOffsetY = storedY_;
            doc_ = nullptr;
        }
    }

private:
    CDC& dc_;
    CZentorvikDoc* doc_;
    int storedX_ = 0, storedY_ = 0;
    CPen previousPen_{};
    bool penSelected_ = false;
};

unsigned g_paintCounter = 0;

// Gives the paint in progress its number and puts back the one before it when it ends. A paint
// run inside another (a listener or a message's event loop that repaints another view) puts back
// the pass and lamp pass the outer paint was in as well, which the outer one goes on from.
class PaintNumber {
public:
    PaintNumber() : previous_(paint_detail::g_serial), pass_(g_nPass), lampPass_(g_nLampPass) {
        if (++g_paintCounter == 0) ++g_paintCounter;
        paint_detail::g_serial = g_paintCounter;
    }
    ~PaintNumber() {
        if (previous_ != 0) {
            g_nPass = pass_;
            g_nLampPass = lampPass_;
        }
        paint_detail::g_serial = previous_;
    }
    PaintNumber(const PaintNumber&) = delete;
    PaintNumber& operator=(const PaintNumber&) = delete;

private:
    unsigned previous_;
    int pass_, lampPass_;
};

}  // namespace

unsigned paint_detail::g_serial = 0;

#ifdef ZV_VERIFY_SHORTCUTS
namespace paint_detail {
// Built with the checks: the second wire pass of a sweep, left out, is run all the same, and the
// program stops where it changes a letter or stops the run (a fault the pass left out would not
// have met). Outside the anonymous namespace for the checks' own tests (tests/checked).
void CheckPassLeftOut(CZentorvikView& v, CDC& dc) {
    const int n = v.ScanCount();
    std::string before(static_cast<size_t>(n) * 2, '\0');
    for (int i = 0; i < n; ++i) {
        before[static_cast<size_t>(2 * i)] = v.m_szPotential[i][0];
        before[static_cast<size_t>(2 * i + 1)] = v.m_szPotential[i][1];
    }
    v.RunWirePass(dc);
    if (v.m_bSimulating != 1) {
        std::fprintf(stderr, "the second wire pass left out would have stopped the run (pass %d)\n", g_nPass);
        std::abort();
    }
    for (int i = 0; i < n; ++i) {
        if (before[static_cast<size_t>(2 * i)] == v.m_szPotential[i][0] &&
            before[static_cast<size_t>(2 * i + 1)] == v.m_szPotential[i][1])
            continue;
        std::fprintf(stderr, "the second wire pass left out would have changed slot %d (pass %d)\n", i, g_nPass);
        std::abort();
    }
}
}  // namespace paint_detail
#endif

namespace {
// FirstColourRule, inline for the sweeps.
inline COLORREF FirstColour(const CZentorvikView& v) {
    const int i = v.m_nCur;
    if (g_bComponentPicked == 1 && v.m_nPicked == i) return kRed;
    if (v.m_bSelected[i] == 1 || v.m_bSelectAll == 1) return kRed;
    return kBlack;
}
}  // namespace

COLORREF CZentorvikView::FirstColourRule() const { return FirstColour(*this); }

COLORREF CZentorvikView::SecondColourRule() const {
    const CZentorvikDoc* doc = GetDocument();
    if (m_bPrinting == 1 && doc && doc->m_bColorPrint == 0) return kBlack;
    return FirstColourRule();
}

void CZentorvikView::DrawDrawingElement(CDC& dc, int i, double z) {
    if (i < 0 || i >= kSlotCount) return;
    CZentorvikDoc* doc = GetDocument();
    if (!doc) return;
    const int type = m_nType[i];
    const bool printBlack = m_bPrinting == 1 && doc->m_bColorPrint == 0;

    COLORREF c = static_cast<COLORREF>(m_nVariant[i]);
    if (g_bComponentPicked == 1 && m_nPicked == i) c = kRed;
    if (m_bSelected[i] == 1 || m_bSelectAll == 1) c = kRed;
    if (type >= CT_LINE && type <= CT_FILLED_ELLIPSE && printBlack) c = kBlack;

    const int ox = doc->m_nOffsetX;
    const int oy = doc->m_nOffsetY;
    const int x = ScaleTrunc(m_nX[i], z) + ox;
    const int y = ScaleTrunc(m_nY[i], z) + oy;
    const int x2 = ScaleTrunc(m_nX2[i], z) + ox;
    const int y2 = ScaleTrunc(m_nY2[i], z) + oy;

    if (type >= CT_LINE && type <= CT_FILLED_ELLIPSE) {
        m_nPenWidth = m_bPrinting == 1 ? 2 * doc->m_nPrintLineWidth + 2 * m_nLineSize[i] + 2
                                       : m_nLineSize[i] + 1;
        const CPen oldPen = dc.SelectPen(CPen{PenStyle::Solid, m_nPenWidth, c});
        switch (type) {
        case CT_LINE: {
            CPoint from, to;
            if (DrawingLineEnds(m_nNet1[i], x, y, x2, y2, from, to)) {
                dc.MoveTo(from.x, from.y);
                dc.LineTo(to.x, to.y);
            }
            break;
        }
        case CT_RECTANGLE:
            dc.MoveTo(x, y);
            dc.LineTo(x2, y);
            dc.LineTo(x2, y2);
            dc.LineTo(x, y2);
            dc.LineTo(x, y);
            break;
        case CT_ELLIPSE: {
            const CBrush oldBrush = dc.SelectBrush(CBrush::Hollow());
            dc.Ellipse(x, y, x2, y2);
            dc.SelectBrush(oldBrush);
            break;
        }
        case CT_FILLED_RECTANGLE:
        case CT_FILLED_ELLIPSE: {
            const CBrush oldBrush = dc.SelectBrush(CBrush::Solid(static_cast<COLORREF>(m_nVariant[i])));
            if (type == CT_FILLED_RECTANGLE)
                dc.Rectangle(x, y, x2, y2);
            else
                dc.Ellipse(x, y, x2, y2);
            dc.SelectBrush(oldBrush);
            break;
        }
        default: break;
        }
        dc.SelectPen(oldPen);
        return;
    }

    switch (type) {
    case CT_FILL: {
        const CBrush oldBrush = dc.SelectBrush(CBrush::Solid(static_cast<COLORREF>(m_nVariant[i])));
        dc.FloodFillSurface(x, y, dc.GetPixel(x, y));
        dc.SelectBrush(oldBrush);
        break;
    }
    case CT_TEXT: {
        const CFontSpec font = TextElementFont(*this, i, z);
        const CFontSpec oldFont = dc.SelectFont(font);
        dc.SetTextAlign(TA_LEFT | TA_TOP);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(c);
        dc.TextOut(x, y, m_strContent[i]);
        dc.SelectFont(oldFont);
        break;
    }
    case CT_PICTURE:
        // The document's picture of the element, stretched; one the document does not hold (an
        // entry outside its picture table, a file that could not be read, pixels beyond the
        // budget) draws the element's frame with its file's name.
        DrawPictureElement(dc, i, x, y, x2, y2);
        break;
    default: break;
    }
}

void CZentorvikView::OnDraw(CDC& dc) {
    // Message boxes asked for during the paint (fault stops) are shown after it.
    PaintScope paintScope;
    if (!GetDocument()) return;

    // 1. All-files follow-up: the view starts or stops with the shared run flag.
    AllFilesFollowUp();
    // 2. The run's start, the first paint of the run whoever asked for it, is a paint of its own
    // (its kind PaintRun::Start), run as a running view's tick whatever the mode flags say; a tick
    // or Step asked for is then run by this paint after it. Otherwise the start is all this paint
    // shows (a paused view's paint, one between Steps or one of a running view that nothing asked
    // for shows it).
    if (PaintOnce(dc) != PaintRun::Start || m_bSimulating != 1) return;  // a start that met a fault ended the run
    const PaintRun next = PaintRunAsked(*this);
    if (next == PaintRun::Tick || next == PaintRun::Step) PaintOnce(dc);
}

PaintRun CZentorvikView::PaintOnce(CDC& dc) {
    const PaintNumber paintNumber;
    // What this paint runs, decided once as it begins; everything the paint and the families ask
    // of it is answered from this (engine/tick_asking.h).
    const PaintRun run = PaintRunDue(*this);
    const PaintRunScope running(*this, run);
    CZentorvikDoc* doc = GetDocument();
    const CPoint scroll = m_pWindow ? m_pWindow->GetScrollPosition() : CPoint{};

    if (run == PaintRun::Start && m_bFullRedrawPending == 1 && m_bPrinting == 0) {
        // The erase Simulate left to the timer on a large sheet: a paint before it that starts
        // the run erases what it paints, as the timer's would; over the whole window the erase
        // is done.
        const CRect clip = dc.GetClipBox();
        dc.FillSolidRect(clip.left, clip.top, clip.Width(), clip.Height(), RGB(255, 255, 255));
        OnEraseBkgnd(dc);
        const CRect client = m_pWindow ? m_pWindow->GetClientRect() : CRect{};
        if (clip.left <= scroll.x + client.left && clip.top <= scroll.y + client.top &&
            clip.right >= scroll.x + client.right && clip.bottom >= scroll.y + client.bottom)
            m_bFullRedrawPending = 0;
    }

    // A paint that moves the simulation on takes what was asked of it and runs the tick's work
    // of a tick or Step, serves the clicks that waited for it (the start serves none: a click
    // given before it is the next tick's), takes in what the other views published and
    // publishes at its end.
    const bool exchanges = SimulationMovesOn(*this);
    if (exchanges) {
        RunAskedTickWork(*this);
        if (run != PaintRun::Start) ServeWaitingClicks(*this);
        AllFilesImport();
    }

    // 3. Placement cross-hair.
    if (m_bZoomWindow == 0 && m_bPlacing == 0 && doc->m_bCrossHair == 1) {
        const CPen oldPen = dc.SelectPen(CPen{PenStyle::Solid, 1, kCrossHair});
        if (IsSymbolTool(g_nCurrentTool)) {
            const CRect client = m_pWindow ? m_pWindow->GetClientRect() : dc.GetClipBox();
            dc.MoveTo(scroll.x, m_nCursorY);
            dc.LineTo(scroll.x + client.Width(), m_nCursorY);
            dc.MoveTo(m_nCursorX, scroll.y);
            dc.LineTo(m_nCursorX, scroll.y + client.Height());
        }
        dc.SelectPen(oldPen);
    }

    // 4. Drawing offsets: 0 on screen, the stored offsets times the zoom when printing. The
    // callees read them from the document for the duration of the paint.
    const double z = doc->m_dZoom;
    PaintOffsets offsets(dc, doc);
    if (m_bPrinting == 1) {
        m_nPenWidth = doc->m_nPrintLineWidth;
        offsets.SelectPrintPen(CPen{PenStyle::Solid, m_nPenWidth, kBlack});
        doc->m_nOffsetX = ScaleTrunc(offsets.StoredX(), z);
        doc->m_nOffsetY = ScaleTrunc(offsets.StoredY(), z);
    } else {
        doc->m_nOffsetX = 0;
        doc->m_nOffsetY = 0;
    }

    // 5, 6. Pick and group rectangles: dotted red, filled with the paint's white brush,
    // without the drawing offsets.
    const bool pickRect = g_bComponentPicked == 1 && g_nSelectedCount == 0 && m_nPicked >= 0 &&
                          m_nPicked < kSlotCount;
    const bool groupRect = (m_bGroupSelected == 1 || m_bSelectAll == 1) && g_nSelectedCount >= 1;
    if (pickRect || groupRect) {
        const CPen oldPen = dc.SelectPen(CPen{PenStyle::Dot, 1, kRed});
        const CBrush oldBrush = dc.SelectBrush(CBrush::White());
        if (pickRect) {
            const int p = m_nPicked;
            dc.Rectangle(ScaleTrunc(m_nX[p] + m_nBoxX1[p], z), ScaleTrunc(m_nY[p] + m_nBoxY1[p], z),
                         ScaleTrunc(m_nX[p] + m_nBoxX2[p], z), ScaleTrunc(m_nY[p] + m_nBoxY2[p], z));
        }
        if (groupRect) {
            dc.Rectangle(ScaleTrunc(m_nGroupX1, z), ScaleTrunc(m_nGroupY1, z), ScaleTrunc(m_nGroupX2, z),
                         ScaleTrunc(m_nGroupY2, z));
        }
        dc.SelectBrush(oldBrush);
        dc.SelectPen(oldPen);
    }

    // 7. Sheet: frame, zone marks, grid dots and title block; a paint that redraws only what
    // changed draws whole after it the symbols whose pictures meet its ink, a drawing element's
    // or one another's (engine/sheet_cover.h).
    SheetCover cover(*this, dc);
    const unsigned char* const whole = cover.Whole();

    // 8. Evaluation passes. Both the sweep index and the count are re-read at every step, so
    // a callee that moves m_nCur past the count (a fault stop) ends the sweep; a wire pass run
    // from inside the sweep gives the slot back, and the sweep goes on with the next one.
    g_nPass = 0;
    // The closed paths the conducting elements record start anew with every tick.
    if (m_bSimulating == 1) conduction::BeginTick(*this);
    // While simulating on a context that draws nothing, a sweep visits only the slots that
    // have something to do; of the others only the pen the last live slot sets remains.
    std::shared_ptr<PassPlan> plan;
    // The pen that visiting live slot `last` leaves (by the colour rule given), for a pass that
    // stepped over it; the sweep index is kept.
    auto leavePenOf = [this](int last, COLORREF (CZentorvikView::*rule)() const) {
        const int end = m_nCur;
        m_nCur = last;
        m_crPen = (this->*rule)();
        m_nCur = end;
    };
    // A Step's paint keeps the states its sweeps begin with, a tick's paint the state its first
    // sweep begins with; a paint that stands still runs that Step or tick again from them (or
    // pass 0 alone), and puts back what it found.
    RunKeeping keeping(*this, cover);
    NullDC quiet;
    for (;;) {
        // The first sweep of a Step takes in what happened since the tick before (the clicks,
        // the tables checked against the slot table); run again, it draws nothing: the Step is
        // drawn from its second sweep on, where every slot shows what the first made of it.
        CDC& sdc = run == PaintRun::StepAgain && g_nPass == 0 ? static_cast<CDC&>(quiet) : dc;
        cover.BeginPass();
        keeping.BeforeHooks();
        if (m_bSimulating == 1)
            RunBeforeSweep(*this);
        keeping.AfterHooks();
        m_bDrawPlaced = 1;
        plan.reset();
        if (m_bSimulating == 1 && sdc.DrawsNothing() && whole == nullptr) {
            CurrentPassPlan(*this, g_nPass == 0);
            plan = m_pPassPlan;
        }
        bool lastLiveSkipped = false;
        // Where each slot of the plan's list is drawn, worked out once per paint (slots do not
        // move within one).
        if (plan && plan->sweeps.placedInPaint != PaintSerial()) {
            plan->sweeps.placedInPaint = PaintSerial();
            for (SweepPlan::SweepStep& st : plan->sweeps.sweepSteps) {
                st.x = ScaleTrunc(m_nX[st.slot], z) + doc->m_nOffsetX;
                st.y = ScaleTrunc(m_nY[st.slot], z) + doc->m_nOffsetY;
            }
        }
        // The plan's list of the sweep, read in order while the sweep index follows it.
        const SweepPlan::SweepStep* next = plan && !plan->sweeps.sweepSteps.empty() ? plan->sweeps.sweepSteps.data() : nullptr;
        const SweepPlan::SweepStep* const stepsEnd = next ? next + plan->sweeps.sweepSteps.size() : nullptr;
        for (m_nCur = plan ? plan->sweeps.SweepFrom(0) : 0; m_nCur < m_nCount && m_nCur >= 0 && m_nCur < kSlotCount;) {
            const int i = m_nCur;
            if (next && next->slot != i) next = nullptr;
            if (m_nType[i] >= 1 && m_bDeleted[i] == 0) {
                const int type = m_nType[i];
                if (IsDrawingElement(type)) cover.DrawSweepSlot(i, [&] { DrawDrawingElement(sdc, i, z); });
                m_crPen = FirstColour(*this);
                if (!plan) {
                    cover.DrawSweepSlot(i, [&] { DispatchComponent(sdc, z); });
                } else if (next) {
                    // The dispatch, with the family looked up when the plan was made.
                    if (next->family) next->family(*this, sdc, z, next->x, next->y);
                } else if (FamilyFn family = plan->sweeps.SweepFamily(i)) {
                    family(*this, sdc, z, ScaleTrunc(m_nX[i], z) + doc->m_nOffsetX, ScaleTrunc(m_nY[i], z) + doc->m_nOffsetY);
                }
            }
            if (!plan) {
                sdc.SelectBrush(CBrush::Hollow());
                ++m_nCur;
                continue;
            }
            const int from = m_nCur + 1;
            // The next entry of the list is the next slot the sweep visits, as long as the
            // index is still the entry's slot.
            if (next && next->slot == m_nCur && next + 1 != stepsEnd)
                m_nCur = (++next)->slot;
            else
                m_nCur = plan->sweeps.SweepFrom(from);
            lastLiveSkipped = from <= plan->sweeps.lastLive && plan->sweeps.lastLive < m_nCur;
        }
        cover.EndSweep();
        if (lastLiveSkipped) leavePenOf(plan->sweeps.lastLive, &CZentorvikView::FirstColourRule);
        plan.reset();
        RunWirePass(sdc);
        // The second pass would be left out when the first changed nothing: on a context that
        // draws nothing it finds the letters the first left and no path linked since.
        const PassPlan* current = m_pPassPlan.get();
        if (!(m_bSimulating == 1 && sdc.DrawsNothing() && current != nullptr && current->cache.QuietSinceLastPass()))
            RunWirePass(sdc);
#ifdef ZV_VERIFY_SHORTCUTS
        else
            paint_detail::CheckPassLeftOut(*this, sdc);
#endif
        m_bDrawPlaced = 0;
        if (m_bSimulating == 1 && LettersMoveInPaint(*this) && g_nPass < kLastPass) {
            ++g_nPass;
            continue;
        }
        break;
    }
    // The pass that draws the wires; in a paint that stands still and runs no tick or Step
    // again, it only draws them, in the letters the view held.
    keeping.BeforeDrawingWirePass();
    RunWirePass(dc);

    // 9. Terminals, drawn over the wires. While simulating on a context that draws nothing
    // only the slots of those types are visited; of the others only the pen the last live slot
    // sets remains (the placed flag they set and clear stays 0, as the sweeps left it).
    const PassPlan* terminalPlan =
        m_bSimulating == 1 && dc.DrawsNothing() ? &CurrentPassPlan(*this, false) : nullptr;
    bool lastLivePassed = false;
    cover.BeginPass(true);
    for (m_nCur = terminalPlan ? terminalPlan->sweeps.TerminalFrom(0) : 0;
         m_nCur < m_nCount && m_nCur >= 0 && m_nCur < kSlotCount;) {
        const int i = m_nCur;
        if (m_nType[i] >= 1 && m_bDeleted[i] == 0) {
            m_crPen = SecondColourRule();
            m_bDrawPlaced = 1;
            const int type = m_nType[i];
            if (IsTerminalLoopType(type)) {
                if (FamilyFn family = Families().At(type).family) {
                    const int x = ScaleTrunc(m_nX[i], z) + doc->m_nOffsetX, y = ScaleTrunc(m_nY[i], z) + doc->m_nOffsetY;
                    cover.DrawSlot(i, [&] { family(*this, dc, z, x, y); });
                }
            }
            m_bDrawPlaced = 0;
        }
        if (!terminalPlan) {
            ++m_nCur;
            continue;
        }
        const int from = m_nCur + 1;
        m_nCur = terminalPlan->sweeps.TerminalFrom(from);
        lastLivePassed = from <= terminalPlan->sweeps.lastLive && terminalPlan->sweeps.lastLive < m_nCur;
    }
    if (lastLivePassed) leavePenOf(terminalPlan->sweeps.lastLive, &CZentorvikView::SecondColourRule);

    // 10. Lamp passes: the pilot lights of a simulating view decide their state after the
    // wires of the tick have settled.
    if (m_bSimulating == 1) {
        m_bDrawPlaced = 1;
        g_nLampPass = 0;
        bool pilotLight = false;
        const FamilyFn lamp = Families().At(CT_PILOT_LIGHT).family;
        // Without a pilot light on a context that draws nothing, the passes leave only their
        // count, the sweep index at the end and the pen of the last live slot.
        const PassPlan* lampPlan = dc.DrawsNothing() ? &CurrentPassPlan(*this, false) : nullptr;
        if (lampPlan && !lampPlan->sweeps.pilotLights) {
            if (lampPlan->sweeps.lastLive >= 0) leavePenOf(lampPlan->sweeps.lastLive, &CZentorvikView::SecondColourRule);
            m_nCur = ScanCount();
            g_nLampPass = kLampPasses;
        }
        for (int k = lampPlan && !lampPlan->sweeps.pilotLights ? kLampPasses : 0; k < kLampPasses; ++k) {
            // On a context that draws nothing only the pilot lights are visited: of the other
            // slots only the pen the last live slot sets remains. A lamp that moves the sweep
            // index (a fault stop) has the pass go on from there as it would.
            m_nCur = 0;
            cover.BeginPass(true);
            if (lampPlan) {
                bool moved = false;
                int last = -1;
                for (const int i : lampPlan->sweeps.pilotLightSlots) {
                    if (i >= m_nCount) break;
                    m_nCur = i;
                    m_crPen = SecondColourRule();
                    pilotLight = true;
                    if (lamp) lamp(*this, dc, z, ScaleTrunc(m_nX[i], z) + doc->m_nOffsetX, ScaleTrunc(m_nY[i], z) + doc->m_nOffsetY);
                    last = i;
                    if (m_nCur != i) {
                        moved = true;
                        break;
                    }
                }
                if (!moved) {
                    m_nCur = ScanCount();
                    if (lampPlan->sweeps.lastLive >= 0 && lampPlan->sweeps.lastLive != last)
                        leavePenOf(lampPlan->sweeps.lastLive, &CZentorvikView::SecondColourRule);
                    ++g_nLampPass;
                    continue;
                }
                ++m_nCur;
            }
            for (; m_nCur < m_nCount && m_nCur >= 0 && m_nCur < kSlotCount; ++m_nCur) {
                const int i = m_nCur;
                if (m_nType[i] >= 1 && m_bDeleted[i] == 0) {
                    m_crPen = SecondColourRule();
                    if (m_nType[i] == CT_PILOT_LIGHT) {
                        pilotLight = true;
                        if (lamp) {
                            const int x = ScaleTrunc(m_nX[i], z) + doc->m_nOffsetX, y = ScaleTrunc(m_nY[i], z) + doc->m_nOffsetY;
                            cover.DrawSlot(i, [&] { lamp(*this, dc, z, x, y); });
                        }
                    }
                }
            }
            ++g_nLampPass;
        }
        m_bDrawPlaced = 0;
        if (pilotLight) {
            RunWirePass(dc);
            RunWirePass(dc);
            RunWirePass(dc);
        }
    }

    // A paint that moved the run on keeps its record; what a paint that stands still found is put
    // back.
    keeping.End();

    // 11. Red preview of the current tool.
    if (g_nCurrentTool >= 1 && m_bHideGhost == 0 && m_nExchangeFlag == 0 && m_bSimulating == 0) {
        m_crPen = kRed;
        DrawToolPreview(dc, z);
    }

    // 12, 13. The pen the device context held before printing, and the stored offsets.
    offsets.Restore();

    // 14. The splash, once per process; the window host shows it after this paint.
    if (g_bSplashShown == 0) {
        g_bSplashShown = 1;
        if (m_pStatusBar) {
            m_pStatusBar->SetPaneText(0, "Zentorvik");
            m_pStatusBar->SetPaneText(1, "Edici\xF3n");
            m_pStatusBar->SetPaneText(2, "Stop");
        }
        if (g_fnRequestSplash) g_fnRequestSplash();
    }

    // 15, 16. Only paints caused by zooming, scrolling or erasing set the flag; then publish.
    g_bViewInvalidated = 0;
    if (exchanges) AllFilesPublish();
    return run;
}
