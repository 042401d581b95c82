// Solid-state switching: the relays with a d.c. output (1070) and an a.c. output (1071), and the
// three-pole contactors (1072) and reversing contactors (1073). None has a coil elsewhere on the
// sheet: each switches itself from the letters at its own control terminals. Every function
// draws its component and, while the view simulates, evaluates it.
#pragma once

class CZentorvikView;
class CDC;

void PaintSsrDc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSsrAc(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSolidStateContactor(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSolidStateReversingContactor(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

namespace solid_state {

// Whether a control input sees a supply: '+' against '-', a phase against 'N', or two different
// phases, in either order.
constexpr bool IsPhase(char c) { return c == '1' || c == '2' || c == '3'; }
constexpr bool SupplyPair(char a, char b) {
    if ((a == '+' && b == '-') || (a == '-' && b == '+')) return true;
    if ((IsPhase(a) && b == 'N') || (a == 'N' && IsPhase(b))) return true;
    return IsPhase(a) && IsPhase(b) && a != b;
}

}  // namespace solid_state

namespace solid_state {
// The direction the control letters of a reversing contactor command: 1 forward (A1, A2 a
// supply and A3 unfed), 2 reverse (A3, A2 a supply and A1 unfed), else 0.
int Direction(char a1, char a2, char a3);
}  // namespace solid_state
