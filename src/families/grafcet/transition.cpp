// The transition: it takes the token from above it when its receptivity holds and passes it
// on below, and draws its receptivity beside its mark.
#include <span>
#include <string>
#include <vector>

#include "engine/sheet.h"
#include "families/common/family_index.h"
#include "families/grafcet/grafcet.h"
#include "families/grafcet/receptivity.h"
#include "families/grafcet/token.h"
#include "model/doc.h"
#include "model/globals.h"
#include "platform/saturate.h"

namespace {

using namespace grafcet;

constexpr fam::TerminalDef kTop("NUME,+005,+000,", " ");
constexpr fam::TerminalDef kBottom("NUME,+005,+015,", " ");
constexpr symbol::Command kMark[] = {"LINE,+000,+000,+000,+030", "LINE,-005,+015,+005,+015"};

enum class Top { Open, Handled, Waiting, Stopped };

// Whether every input of AND bar `b` may hand its token on in this paint: each step standing on
// it active and shown active in an earlier paint, each link line above it still carrying a
// token whose step, when one put it there, has been shown active in an earlier paint (a line
// that took its letter from another line of the net names no step of its own).
bool InputsSettled(const CZentorvikView& v, const SequenceIndex& ix, int b) {
    for (const BarInput& n : ix.BarInputs(b)) {
        if (n.step ? !StepSettled(v, n.slot) : !CarriesToken(v, n.slot) || TokenOn(v, n.slot) == Token::NotYet)
            return false;
    }
    return true;
}

// The token on link line L to the transition under it. A line of an AND bar's net stands for
// the bar's inputs (the wire pass writes its origin); any other line for the step behind it.
Token Readiness(const CZentorvikView& v, const SequenceIndex& ix, int L) {
    const std::span<const int> bars = ix.NetBars(L);
    if (bars.empty()) return TokenOn(v, L);
    for (int b : bars)
        if (!InputsSettled(v, ix, b)) return Token::NotYet;
    return Token::Ready;
}

// A token whose step is no longer active is taken off the line and its net.
void DropToken(CZentorvikView& v, const SequenceIndex& ix, int L) {
    for (int m : ix.NetLinks(L)) SetToken(v, m, false);
    SetToken(v, L, false);
}

// The rules above the transition. The transition's state leaves them as 1 while a token
// waits above it; a token is taken (`fired`) only when the receptivity holds (res 1) and the
// steps it stands for may hand it on.
// The steps it deactivates are added to `left`.
Top TopRules(CZentorvikView& v, CDC& dc, SequenceIndex& ix, int cur, const PointInfo& p, int res, bool& fired,
             std::vector<int>& left) {
    bool handled = false, waiting = false;

    // An AND convergence: the line from the bar's net ends at the top.
    v.m_nState[cur] = 0;
    for (int L : p.linkEnds) {
        if (!CarriesToken(v, L)) continue;
        v.m_nState[cur] = 1;
        if (res != 1 || g_nPass < 4) continue;
        bool taken = false;
        for (int b : ix.NetBars(L)) {
            if (g_nPass >= 7) {
                // The wire pass keeps this slot as the sweep's; a fault stop ends everything.
                v.RunWirePass(dc);
                if (v.m_bSimulating != 1) return Top::Stopped;
            }
            if (!InputsSettled(v, ix, b)) {
                waiting = true;
                continue;
            }
            for (const BarInput& n : ix.BarInputs(b)) {
                if (n.step) {
                    v.m_nState[n.slot] = 0;
                    left.push_back(n.slot);
                } else {
                    SetToken(v, n.slot, false);
                    left.push_back(ClearOrigin(v, n.slot));
                }
            }
            SetToken(v, b, false);
            handled = fired = taken = true;
        }
        // The line between the bar and the transition gives its token up as well.
        if (taken) {
            SetToken(v, L, false);
            v.m_nState[L] = 0;
        }
    }
    if (handled) return Top::Handled;
    if (waiting) return Top::Waiting;

    // A plain link line: enabled from pass 4; firing takes the token from the whole net.
    v.m_nState[cur] = 0;
    for (int L : p.linksFirstOrAcross) {
        if (!CarriesToken(v, L) || g_nPass < 4) continue;
        const Token t = Readiness(v, ix, L);
        if (t == Token::Stale) {
            DropToken(v, ix, L);
            continue;
        }
        v.m_nState[cur] = 1;
        if (res != 1 || t != Token::Ready) continue;
        for (int m : ix.NetLinks(L)) {
            if (CarriesToken(v, m)) left.push_back(ClearOrigin(v, m));
            SetToken(v, m, false);
        }
        left.push_back(ClearOrigin(v, L));
        SetToken(v, L, false);
        fired = true;
    }

    // A circuit component named as the transition enables it from a line through its top.
    for (int L : p.linksAcross) {
        if (!CarriesToken(v, L)) continue;
        for (int m : ix.Namesakes(cur)) {
            if (!CarriesToken(v, L)) break;
            if (v.m_nState[m] != 1) continue;
            const Token t = Readiness(v, ix, L);
            if (t == Token::Stale) {
                DropToken(v, ix, L);
                break;
            }
            v.m_nState[cur] = 1;
            if (res != 1 || t != Token::Ready) continue;
            left.push_back(ClearOrigin(v, L));
            SetToken(v, L, false);
            v.m_nState[L] = 0;
            SpreadNet(v, ix, L, true);
            fired = true;
        }
    }

    // An AND bar right above: marked by the wire pass once all its inputs are active.
    for (int b : p.barsAcross) {
        if (CarriesToken(v, b)) {
            v.m_nState[cur] = 1;
            if (res == 1 && InputsSettled(v, ix, b)) {
                for (const BarInput& n : ix.BarInputs(b)) {
                    if (n.step) {
                        v.m_nState[n.slot] = 0;
                        v.m_nPrevState[n.slot] = 0;
                        left.push_back(n.slot);
                    } else {
                        SetToken(v, n.slot, false);
                        left.push_back(ClearOrigin(v, n.slot, true));
                    }
                }
                fired = true;
            }
        }
        handled = true;
        SetToken(v, b, false);
        v.m_nState[b] = 0;
    }
    if (handled) return Top::Handled;

    // A step or macro step right above hands its activity over.
    for (int s : p.stepsAtBottom) {
        if (res != 1 || v.m_nState[s] != 1) continue;
        v.m_nState[cur] = 1;
        if (!StepSettled(v, s)) continue;
        v.m_nState[s] = 0;
        left.push_back(s);
        fired = true;
    }
    for (int m : p.macrosAtBottom) {
        if (res != 1 || v.m_nState[m] != 3) continue;
        v.m_nState[cur] = 1;
        v.m_nState[m] = 0;
        v.m_nValue[m] = 0;
        left.push_back(m);
        fired = true;
    }
    return Top::Open;
}

// The rules below: a transition that fired hands the token to the first target found. A line
// it marks carries no step as the token's origin.
void BottomRules(CZentorvikView& v, const SequenceIndex& ix, int cur, const PointInfo& q, int res, bool handled,
                 bool fired) {
    auto fires = [&] { return fired && v.m_nState[cur] == 1 && res == 1; };
    auto mark = [&](int L) {
        SetToken(v, L, true);
        v.m_nState[L] = kNoOrigin;
        SpreadNet(v, ix, L, true);
        v.m_nState[cur] = 0;
    };
    if (!handled)
        for (int b : q.barsAcross) {
            if (!fires()) continue;
            SetToken(v, b, true);
            for (int L : ix.NetLinks(b)) {
                v.m_nState[L] = kNoOrigin;
                SetToken(v, L, true);
            }
            v.m_nState[cur] = 0;
        }
    for (int s : q.stepsAtOrigin) {
        if (!fires()) continue;
        v.m_nState[s] = 1;
        v.m_nState[cur] = 0;
    }
    if (!handled)
        for (int m : q.macrosAtOrigin) {
            if (!fires()) continue;
            v.m_nState[m] = 1;
            v.m_nState[cur] = 0;
        }
    for (int L : q.linkEnds)
        if (fires()) mark(L);
    if (!handled)
        for (int L : q.linksAcross)
            if (fires()) mark(L);
}

// The receptivity beside the mark: the text with AND shown as '*', and above it a line of
// underscores over every negated operand.
void DrawReceptivity(CZentorvikView& view, CDC& dc, double zoom) {
    if (dc.DrawsNothing()) return;
    const CZentorvikDoc* doc = view.GetDocument();
    if (!doc) return;
    const int cur = view.m_nCur;
    const std::string& content = view.m_strContent[cur];
    std::string shown, bar;
    bool negated = false;
    for (char c : content) {
        if (c == '_') {
            negated = true;
            continue;
        }
        if (c == ' ') negated = false;
        shown += c == kAndByte ? '*' : c;
        bar += negated ? '_' : ' ';
    }
    CFontSpec font = ArialPointFont(static_cast<int>(25 * zoom));
    font.face = "Courier New";
    const CFontSpec old = dc.SelectFont(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SetTextColor(view.m_crPen);
    const int tx = SatAdd(SaturateInt((view.m_nX[cur] + 3.0) * zoom), doc->m_nOffsetX);
    dc.TextOut(tx, SatAdd(SaturateInt((view.m_nY[cur] - 3.0) * zoom), doc->m_nOffsetY), bar);
    dc.TextOut(tx, SatAdd(SaturateInt((view.m_nY[cur] + 1.0) * zoom), doc->m_nOffsetY), shown);
    dc.SelectFont(old);
}

}  // namespace

void PaintGrafcetTransition(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = fam::BeginSymbol(dc, zoom);
    const bool eval = fam::Evaluates(view);
    const FamilyIndex* fix = eval ? &FamilyIndex::Of(view) : nullptr;
    SequenceIndex* ix = eval ? &SequenceIndex::Of(view) : nullptr;
    const int cur = view.m_nCur;
    const Point top = Terminal(view, dc, s, x, y, 1, kTop, fix);
    int res = 0;
    bool handled = false, fired = false;
    std::vector<int> left;
    if (ix) {
        res = EvaluateReceptivity(view, cur) == 1 ? 1 : 0;
        const Top t = TopRules(view, dc, *ix, cur, ix->At(cur, 0, top.x, top.y), res, fired, left);
        if (t == Top::Stopped) return;
        handled = t == Top::Handled;
        // A step drawn earlier in the last pass, and left now, is drawn again.
        if (g_nPass == 7)
            for (int l : left)
                if (l >= 0 && l < cur) RedrawStep(view, dc, zoom, l);
    }
    const Point bottom = Terminal(view, dc, s, x, y, 2, kBottom, fix);
    if (ix) BottomRules(view, *ix, cur, ix->At(cur, 1, bottom.x, bottom.y), res, handled, fired);

    if (!dc.DrawsNothing()) {
        fam::DrawCommands(view, dc, s, x, y, kMark);
        const bool placed = view.m_bDrawPlaced == 1;
        const std::string_view name = placed && view.m_bShowName[cur] == 1 ? std::string_view(view.m_strName[cur]) : "";
        const std::string_view function =
            placed && view.m_bShowFunction[cur] == 1 ? std::string_view(view.m_strFunction[cur]) : "";
        symbol::Draw(view, dc, symbol::TextCommandOf("+015", "-010", '0', name), s, x, y);
        symbol::Draw(view, dc, symbol::TextCommandOf("+015", "+027", '0', function), s, x, y);
        DrawReceptivity(view, dc, zoom);
    } else {
        // The mark holds lines only: all it and the texts leave is the command pen width.
        symbol::Discard(view);
    }
}
