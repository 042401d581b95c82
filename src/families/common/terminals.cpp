#include "families/common/terminals.h"

namespace fam {

void DrawTerminalCommand(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const symbol::Command& c,
                         const FamilyIndex* ix) {
    const int cur = view.m_nCur;
    FamilyIndex::SlotPins* pins = ix && k >= 1 && k <= 9 && dc.DrawsNothing() ? ix->PinsOf(cur) : nullptr;
    if (!pins) {
        symbol::Draw(view, dc, c, s, x, y);
        return;
    }
    const FamilyIndex::PinKey key{x, y, s, view.m_nOrientation[cur], view.m_nX[cur], view.m_nY[cur], view.m_nType[cur]};
    if (!(pins->key == key)) {
        pins->key = key;
        for (FamilyIndex::KnownPin& p : pins->pin) p.known = false;
    }
    FamilyIndex::KnownPin& p = pins->pin[k - 1];
    if (p.known && p.f0 == c.f[0] && p.f1 == c.f[1] && p.second == c.second) {
        symbol::Discard(view);
        g_nPinX = p.x;
        g_nPinY = p.y;
        g_nPinModelX = p.modelX;
        g_nPinModelY = p.modelY;
        return;
    }
    symbol::Draw(view, dc, c, s, x, y);
    p = {true, c.second, c.f[0], c.f[1], g_nPinX, g_nPinY, g_nPinModelX, g_nPinModelY};
}

void DrawTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const TerminalDef& t,
                  const FamilyIndex* ix) {
    const bool prefix = t.nume.size() == symbol::detail::kLabelColumn;
    // Where the label is not drawn and the point does not depend on it, it is not read.
    if (ix && prefix && dc.DrawsNothing() && !symbol::PointReadsLabel(view.m_nType[view.m_nCur])) {
        DrawTerminalCommand(view, dc, s, x, y, k, t.command, ix);
        return;
    }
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
    for (const TerminalDef& t : terminals) {
        DrawTerminal(view, dc, s, x, y, k, t, ix);
        if (ix && SampleTerminal(view, *ix, k, record) >= 0) found |= 1u << k;
        ++k;
    }
    return found;
}

}  // namespace fam
