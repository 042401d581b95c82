// Timer relays, the time switch and the pulse counter.
//
// On-delay (9004), off-delay (9005) and on- and off-delay (9006) timers count ticks (pass-7
// calls) from their preset while energised or after dropping out; their state drives the
// contactors and auxiliary contacts of their designation, their delayed output (m_nNet8) the
// timed contacts of their kind. The flasher (9007) and the pulse generator (9015) pulse their
// state while energised and drive all timed contacts with it. The time switch (9014) switches
// at set times of the local clock on enabled weekdays; the pulse counter (9016) counts edges of
// its count input and switches by two limits.
//
// Run-time memories are members of their own: m_nValue is a timer's supply at its last tick
// (its edges) or the counter's count, m_nNet6 the counter's count-input level, m_nNet7 the
// remaining ticks, m_nNet8 the delayed output. m_nPrevState only says what the body shows, so
// an erase or a zoom (which sets it to -1) redraws and changes nothing else.
#pragma once

#include <string_view>

class CZentorvikView;
class CDC;

void PaintTimerOnDelay(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintTimerOffDelay(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintTimerOnOffDelay(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintTimerFlasher(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintTimerPulse(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintTimeSwitch(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPulseCounter(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

namespace timers {

// What a timer relay (9004-9007, 9015) writes into the slots of its designation before it
// evaluates: its state into the contactors and auxiliary contacts, its delayed output (the
// flasher's and the pulse generator's state) into the timed contacts.
void CoupleTimerRelay(CZentorvikView& view, int slot);

// The largest value a timer, a limit or a time field takes from its text.
inline constexpr int kMaxTimeValue = 999;
inline constexpr int kMaxCount = 99999;

// Ticks per unit of a time-base code: "3" 0.1 s (1), "0" 1 s (10), "1" 10 s (100), "2" one
// minute (600); any other code counts as seconds.
int TicksPerUnit(std::string_view code);

// A decimal text as the dialogs store it, held to lo..hi (text that is not a number: 0).
int BoundedValue(std::string_view text, int lo, int hi);

// The preset in ticks of a value text in a base code.
inline int PresetTicks(std::string_view code, std::string_view value) {
    return BoundedValue(value, 0, kMaxTimeValue) * TicksPerUnit(code);
}

}  // namespace timers
