// LOGO! modules in small circuits: supplies fed onto its terminals, wires at its relay
// terminals, named logic blocks, and the module's family called on its own at a chosen pass.
#pragma once

#include <string>

#include "../coils/circuit.h"
#include "../common/family_harness.h"
#include "engine/dispatch.h"
#include "model/globals.h"

namespace logotest {

constexpr int kLogo = 10202;

// Terminal places in model units from the module's origin: L1/L+, N/M, I1..I8 on its row;
// Q1 first, Q1 second, .., Q4 second on the bottom row.
struct Places {
    int top[10];
    int bottom[8];
    int bottomY;
};
inline constexpr Places kLine{{3, 12, 21, 30, 39, 48, 66, 75, 84, 93}, {3, 12, 30, 39, 57, 66, 84, 93}, 96};
inline constexpr Places kPicture{{12, 18, 24, 30, 36, 42, 54, 60, 66, 72}, {12, 18, 30, 36, 48, 54, 66, 72}, 102};

struct Logo {
    FamilyHarness& h;
    int slot;
    const Places& at;

    int X(int k) const { return h.view.m_nX[slot] + at.top[k]; }
    int Y() const { return h.view.m_nY[slot]; }
    int QX(int t) const { return h.view.m_nX[slot] + at.bottom[t]; }
    int QY() const { return h.view.m_nY[slot] + at.bottomY; }

    // A supply of `letter` 9 units above top terminal k (0 L1/L+, 1 N/M, 2..9 I1..I8), wired
    // to it. Answers the wire.
    int Feed(int k, char letter, int rise = 9) {
        coiltest::Supply(h, letter, X(k), Y() - rise);
        return h.Wire(X(k), Y() - rise, X(k), Y());
    }
    int FeedInput(int input, char letter) { return Feed(1 + input, letter, input % 2 == 0 ? 9 : 18); }
    // A supply of `letter` below relay terminal t (0..7), wired to it. Answers the wire.
    int FeedRelay(int t, char letter) {
        const int w = h.Wire(QX(t), QY(), QX(t), QY() + 9);
        coiltest::Supply(h, letter, QX(t), QY() + 9);
        return w;
    }
    // A wire from relay terminal t down to nowhere. Answers the wire.
    int Lead(int t) { return h.Wire(QX(t), QY(), QX(t), QY() + 15); }

    // The module's family called once for its slot at pass `pass`, as the paint routine calls it.
    void Call(int pass, CDC* dc = nullptr) {
        g_nPass = pass;
        h.view.m_nCur = slot;
        h.view.m_bDrawPlaced = 1;
        const double z = h.doc.m_dZoom;
        const FamilyFn fn = Families().ForSlot(kLogo, h.view.m_nVariant[slot]);
        if (fn) fn(h.view, dc ? *dc : h.dc, z, static_cast<int>(h.view.m_nX[slot] * z), static_cast<int>(h.view.m_nY[slot] * z));
    }
};

// A module of picture style `style` at (x, y).
inline Logo Place(FamilyHarness& h, int style = 0, int x = 60, int y = 60) {
    const int m = h.Place(kLogo, x, y);
    h.view.m_nVariant[m] = style;
    return {h, m, style == 0 ? kLine : kPicture};
}

// A named block of `type` far from the module.
inline int Named(FamilyHarness& h, int type, const char* name, const char* function = "") {
    const int i = h.Place(type, 400 + 30 * (h.view.m_nCount % 10), 400 + 30 * (h.view.m_nCount / 10));
    h.view.m_strName[i] = name;
    h.view.m_strFunction[i] = function;
    return i;
}

}  // namespace logotest
