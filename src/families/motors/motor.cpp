#include "families/motors/motor.h"

#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "model/globals.h"
#include "model/view.h"

namespace motors {

using namespace fam;

Reading::Reading(CZentorvikView& v, unsigned touched, char untouched) : view(v), touched_(touched) {
    const int cur = view.m_nCur;
    for (int k = 1; k <= 9; ++k) letters_[k] = (touched & (1u << k)) ? TermOf(view, k)[cur][0] : untouched;
}

void Reading::Write(int k, char letter) const {
    if (!(touched_ & (1u << k))) return;
    const int w = NetOf(view, k)[view.m_nCur];
    if (w < 0 || w >= kSlotCount || (IsStarMark(letter) && view.StarMarksVoid(view.m_nNet1[w]))) return;
    FeedWire(view, w, letter);
}

void Reading::MarkUnfed(int k) const {
    if (!(touched_ & (1u << k))) return;
    const int w = NetOf(view, k)[view.m_nCur];
    if (w < 0 || w >= kSlotCount) return;
    SetLetter(view.m_szPotential[w], POT_FLOATING);
    PassIntoNet(view, view.m_nNet1[w], POT_FLOATING);
}

void Reading::KeepStarCause(int k1, int k2, int k3) const {
    if (!StarMarksLostCause(letters_[k1], letters_[k2], letters_[k3])) return;
    for (int k : {k1, k2, k3}) {
        if (!(touched_ & (1u << k))) continue;
        const int w = NetOf(view, k)[view.m_nCur];
        if (w >= 0 && w < kSlotCount) view.VoidStarMarks(view.m_nNet1[w]);
    }
}

namespace {

void Fill(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& c, COLORREF colour) {
    const CBrush old = dc.SelectBrush(CBrush::Solid(colour));
    Draw(view, dc, s, x, y, c);
    dc.SelectBrush(old);
}

// Pass 7: what the run state shows. The drawn state is remembered as the run state itself, so
// that a change of speed or direction without a stop fills the body again and no old mark
// stays under the new one.
// Answers whether it drew the labels again (over the marks it erased).
bool ShowRunState(CZentorvikView& view, CDC& dc, double s, int x, int y, const MotorDef& d, int run) {
    const int cur = view.m_nCur;
    const int prev = view.m_nPrevState[cur];
    bool labels = false;
    // The marks the window may show of another state go first, in white: those of the state
    // shown until now, or of every other state where that is not known (-1, after an erase).
    // Those that reach beyond the body (the arc and head of a d.c. motor) are not covered by
    // its fill.
    if (prev != run && !dc.DrawsNothing()) {
        const COLORREF pen = view.m_crPen;
        view.m_crPen = kWhite;
        bool drawn = false;
        for (int k = 1; k <= 4; ++k)
            if (k != run && (k == prev || prev < 0) && !d.marks[k].empty()) {
                DrawCommands(view, dc, s, x, y, d.marks[k]);
                drawn = true;
            }
        view.m_crPen = pen;
        // Those marks reach the labels beside the body (the F1 of a d.c. motor's field): the
        // labels are drawn again over the white, as the next paints draw them.
        if (drawn)
            for (size_t k = 0; k < d.terminals.size(); ++k)
                DrawTerminal(view, dc, s, x, y, static_cast<int>(k) + 1, d.terminals[k], nullptr);
        labels = drawn;
    }
    if (run > 0) {
        // A motor that starts makes the rest of this paint a full one: its fill covers lines
        // drawn before it.
        if (prev != run) g_bIncrementalPaint = 0;
        if (g_bIncrementalPaint == 0) Fill(view, dc, s, x, y, d.fill, kLightGrey);
        view.m_nPrevState[cur] = run;
        if (run < 5) DrawCommands(view, dc, s, x, y, d.marks[run]);
    } else {
        if (g_bIncrementalPaint == 0 || prev != 0) Fill(view, dc, s, x, y, d.fill, kWhite);
        view.m_nPrevState[cur] = 0;
    }
    return labels;
}

void ShowShoe(CZentorvikView& view, CDC& dc, double s, int x, int y, const MotorDef& d, int run) {
    const int cur = view.m_nCur;
    const int prev = view.m_nPrevState[cur];
    const COLORREF pen = view.m_crPen;
    if (run > 0 && prev != 1) {
        view.m_nState[cur] = 1;
        view.m_crPen = kLightGrey;
        Draw(view, dc, s, x, y, d.fill);
    } else if (run == 0 && prev != 0) {
        view.m_nState[cur] = 0;
        view.m_crPen = kWhite;
        Draw(view, dc, s, x, y, d.fill);
    }
    view.m_crPen = pen;
    view.m_nPrevState[cur] = run > 0 ? 1 : 0;
}

}  // namespace

void PaintMotor(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const MotorDef& d) {
    const double s = BeginSymbol(dc, zoom);
    if (d.typeText.verb != symbol::Verb::None) Draw(view, dc, s, x, y, d.typeText);
    DrawTexts(view, dc, s, x, y, d.texts);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    const unsigned touched = DrawAndSampleTerminals(view, dc, s, x, y, d.terminals, ix, LinkRecord::WireSlot);

    if (ix && g_nPass >= d.firstPass) {
        const Reading r(view, touched, d.untouched);
        const char earth = (touched & (1u << d.earth)) ? r[d.earth] : static_cast<char>(POT_NONE);
        if (LiveOnEarth(earth)) {
            view.PoweredEarthFault();
            return;
        }
        const int run = d.rule(r);
        if (d.floating && g_nPass == 4)
            for (int k = 1; k <= 3; ++k)
                if (r[k] == POT_NONE) r.MarkUnfed(k);
        if (g_nPass == 7) {
            const auto indicator = [&] {
                if (!d.indicator) return;
                const COLORREF pen = view.m_crPen;
                view.m_crPen = StatePen(d.indicator(r));
                DrawCommands(view, dc, s, x, y, d.indicatorLines);
                view.m_crPen = pen;
            };
            indicator();
            if (d.show == Show::Shoe)
                ShowShoe(view, dc, s, x, y, d, run);
            else if (ShowRunState(view, dc, s, x, y, d, run))
                indicator();  // its lines lie over the labels drawn again, as in every paint
            if (d.value) view.m_nValue[view.m_nCur] = run;
        }
    }
    DrawCommands(view, dc, s, x, y, d.body);
    if (view.m_bSimulating != 1) DrawCommands(view, dc, s, x, y, d.editExtra);
}

}  // namespace motors
