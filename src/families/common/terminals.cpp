#include "families/common/terminals.h"

#include "engine/pass_plan.h"
#include "families/common/state_paint.h"

namespace fam {

namespace {

// The check of KnownPinsOf that compares the slot's own members (once per paint) and forgets
// the points when the slot is drawn elsewhere; kept out of line so that the usual call stays
// small.
[[gnu::noinline]] FamilyIndex::SlotPins* CheckPins(CZentorvikView& view, double s, int x, int y,
                                                  FamilyIndex::SlotPins* pins, unsigned paint) {
    const int cur = view.m_nCur;
    const FamilyIndex::PinKey key{x, y, s, view.m_nOrientation[cur], view.m_nX[cur], view.m_nY[cur], view.m_nType[cur]};
    if (!(pins->key == key)) {
        pins->key = key;
        for (FamilyIndex::KnownPin& p : pins->pin) p.known = false;
    }
    pins->checkedInPaint = paint;
    return pins;
}

// The remembered points of the current slot when the call evaluates on a context that draws
// nothing, checked against where the slot is drawn (forgotten when that changed); nullptr
// when the points are worked out by drawing.
inline FamilyIndex::SlotPins* KnownPinsOf(CZentorvikView& view, CDC& dc, double s, int x, int y,
                                          const FamilyIndex* ix) {
    if (!ix || !dc.DrawsNothing()) return nullptr;
    FamilyIndex::SlotPins* pins = ix->PinsOf(view.m_nCur);
    if (!pins) return nullptr;
    // The origin and scale are compared at every call; the slot's position, orientation and
    // type, which cannot change inside a paint, once per paint.
    const unsigned paint = PaintSerial();
    const FamilyIndex::PinKey& known = pins->key;
    if (paint != 0 && pins->checkedInPaint == paint && known.x0 == x && known.y0 == y && known.s == s) [[likely]]
        return pins;
    return CheckPins(view, s, x, y, pins, paint);
}

// The point remembered for terminal k drawn with command c, or nullptr when it must be worked
// out (by PublishTerminal).
inline const FamilyIndex::KnownPin* RememberedPin(const FamilyIndex::SlotPins& pins, int k, const symbol::Command& c) {
    const FamilyIndex::KnownPin& p = pins.pin[k - 1];
    if (p.known && c.verb == symbol::Verb::Nume && p.f0 == c.f[0] && p.f1 == c.f[1] && p.second == c.second)
        return &p;
    return nullptr;
}

inline void PublishRemembered(const FamilyIndex::KnownPin& p) {
    g_nPinX = p.x;
    g_nPinY = p.y;
    g_nPinModelX = p.modelX;
    g_nPinModelY = p.modelY;
}

// Publishes terminal k's point from the slot's remembered points, or draws the command (on the
// context that draws nothing) and remembers what it published.
void PublishTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const symbol::Command& c,
                     FamilyIndex::SlotPins& pins) {
    if (c.verb != symbol::Verb::Nume) {  // publishes nothing: nothing to remember
        symbol::Draw(view, dc, c, s, x, y);
        return;
    }
    if (const FamilyIndex::KnownPin* known = RememberedPin(pins, k, c)) {
        symbol::Discard(view);
        PublishRemembered(*known);
        return;
    }
    FamilyIndex::KnownPin& p = pins.pin[k - 1];
    symbol::Draw(view, dc, c, s, x, y);
    // The wires found at the point stay valid while the model point is the same.
    p.wiresKnown = p.wiresKnown && p.modelX == g_nPinModelX && p.modelY == g_nPinModelY;
    p.known = true;
    p.second = c.second;
    p.f0 = c.f[0];
    p.f1 = c.f[1];
    p.x = g_nPinX;
    p.y = g_nPinY;
    p.modelX = g_nPinModelX;
    p.modelY = g_nPinModelY;
}

bool IsPrefix(const TerminalDef& t) { return t.nume.size() == symbol::detail::kLabelColumn; }

}  // namespace

void DrawTerminalCommand(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const symbol::Command& c,
                         const FamilyIndex* ix) {
    FamilyIndex::SlotPins* pins = k >= 1 && k <= 9 ? KnownPinsOf(view, dc, s, x, y, ix) : nullptr;
    if (!pins) {
        symbol::Draw(view, dc, c, s, x, y);
    } else if (const FamilyIndex::KnownPin* p = RememberedPin(*pins, k, c)) {
        symbol::Discard(view);
        PublishRemembered(*p);
    } else {
        PublishTerminal(view, dc, s, x, y, k, c, *pins);
    }
}

std::span<const int> DrawTerminalWires(CZentorvikView& view, CDC& dc, double s, int x, int y, int k,
                                       const symbol::Command& c, const FamilyIndex& ix) {
    if (FamilyIndex::SlotPins* pins = k >= 1 && k <= 9 ? KnownPinsOf(view, dc, s, x, y, &ix) : nullptr) {
        if (const FamilyIndex::KnownPin* p = RememberedPin(*pins, k, c)) {
            symbol::Discard(view);
            PublishRemembered(*p);
            return p->wiresKnown ? ix.WiresIn(p->wires) : ix.WiresAtTerminal(view.m_nCur, k, p->modelX, p->modelY);
        }
    }
    DrawTerminalCommand(view, dc, s, x, y, k, c, &ix);
    return WiresAtPin(ix, view.m_nCur, k);
}

void DrawLabelledTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const TerminalDef& t,
                          const FamilyIndex* ix) {
    const bool prefix = IsPrefix(t);
    const std::string_view label = LabelText(view, k, t.ghostLabel);
    symbol::Command c;
    if (ix && prefix && t.command.WithLabel(label, c))
        DrawTerminalCommand(view, dc, s, x, y, k, c, ix);
    else
        DrawTerminal(view, dc, s, x, y, t, label);
}

unsigned DrawAndSampleTerminals(CZentorvikView& view, CDC& dc, double s, int x, int y,
                                std::span<const TerminalDef> terminals, const FamilyIndex* ix, LinkRecord record,
                                int first) {
    unsigned found = 0;
    int k = first;
    // The slot's remembered points, checked once for all its terminals, where the labels are
    // not drawn and the points do not depend on them.
    FamilyIndex::SlotPins* pins = symbol::PointReadsLabel(view.m_nType[view.m_nCur])
                                      ? nullptr
                                      : KnownPinsOf(view, dc, s, x, y, ix);
    const int cur = view.m_nCur;
    bool discarded = false;
    for (const TerminalDef& t : terminals) {
        const symbol::Command& c = t.command;
        const bool remembers = pins && k >= 1 && k <= 9 && IsPrefix(t);
        if (const FamilyIndex::KnownPin* p = remembers ? RememberedPin(*pins, k, c) : nullptr) {
            // The remembered point, published as PublishTerminal does; what the left-out
            // command leaves in the view is the same for every terminal, so it is left once.
            if (!discarded) {
                symbol::Discard(view);
                discarded = true;
            }
            PublishRemembered(*p);
            if (ix) {
                // SampleTerminal, with the wires remembered at the point.
                const std::span<const int> wires =
                    p->wiresKnown ? ix->WiresIn(p->wires) : ix->WiresAtTerminal(cur, k, p->modelX, p->modelY);
                if (!wires.empty()) {
                    const int w = wires.back();
                    SetLetter(TermOf(view, k)[cur], view.m_szPotential[w][0]);
                    NetOf(view, k)[cur] = record == LinkRecord::NetNumber ? view.m_nNet1[w] : w;
                    found |= 1u << k;
                }
            }
            ++k;
            continue;
        }
        if (remembers)
            PublishTerminal(view, dc, s, x, y, k, c, *pins);
        else
            DrawTerminal(view, dc, s, x, y, k, t, ix);
        if (ix && SampleTerminal(view, *ix, k, record) >= 0) found |= 1u << k;
        ++k;
    }
    return found;
}

void ShowLabelsInStateDrawn(CZentorvikView& view, CDC& dc, double s, int x, int y,
                            std::initializer_list<TerminalLabel> terminals) {
    const COLORREF pen = view.m_crPen;
    view.m_crPen = StatePenOfSlot(view);
    for (const TerminalLabel& t : terminals) DrawTerminal(view, dc, s, x, y, t.k, t.t);
    view.m_crPen = pen;
}

}  // namespace fam
