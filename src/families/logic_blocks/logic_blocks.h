// Logic blocks with a memory or a display: the pulse and up/down counters, the RS bistable, the
// binary divider, the four logic timers, the BCD and seven-segment displays and the decimal
// preselector.
//
// Run-time memories are members of their own, never the redraw mark m_nPrevState, so an erase
// or a zoom during a run changes nothing the blocks do: the counts (m_nValue), the counters'
// edge memories (m_nNet6, m_nNet8), the divider's toggle memory (m_nValue), the timers' input
// level at the last tick (m_nValue), time left (m_nNet7) and output or phase-end flag
// (m_nNet8), and the preselector's digit (m_nValue).
#pragma once

#include <string_view>

class CZentorvikView;
class CDC;

void PaintLogicCounter(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicUpDownCounter(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicBistableRS(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicBinaryDivider(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicTimerOnDelay(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicTimerOffDelay(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicTimerFlasher(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintLogicTimerPulse(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintDisplayBcd(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintDisplay7Seg(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPreselector(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

namespace lblk {

// The counting steps of one call, after the joins (tests drive them directly too): reset,
// the count at pass 7, Q.
void PulseCounterStep(CZentorvikView& view, int slot, bool pass7, bool wireAtC);
void UpDownCounterStep(CZentorvikView& view, int slot, bool pass7, bool wireAtUp, bool wireAtDown);

// The bistable's step at pass 7 (reset wins) and the divider's toggle and reset at pass 3.
void BistableStep(CZentorvikView& view, int slot);
void DividerStep(CZentorvikView& view, int slot, bool wireAtInput);

// Ticks per unit of a logic timer's time-base code: "3" 1, "0" 10, "1" 100, "2" (the x60
// base, as for the timer relays) 600; any other code counts as "0".
int TimerTicksPerUnit(std::string_view code);
// A timer's preset in ticks: the value text (held to -999..999) times the code's factor.
int TimerPreset(std::string_view code, std::string_view value);

// One timing step at pass 7 with the input level `in`, by kind (0 on-delay, 1 off-delay,
// 2 flasher, 3 pulse generator).
void TimerStep(CZentorvikView& view, int slot, int kind, bool in);

// The segments a..g (bit 0 = a) a BCD display lights for the code 0..15, and the preselector
// for its digit 0..9.
unsigned BcdGlyph(int code);

// The preselector's digit stepped by a press at model height my (the lower strip of the slot
// box steps it down, the upper strip up, each wrapping round 0..9).
void StepPreselector(CZentorvikView& view, int slot, double my);

}  // namespace lblk
