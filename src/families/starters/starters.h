// Starting elements between a supply and a motor: the one- and three-pole starting resistors
// (1050, 1051) and the autotransformer starter (1052); the power section of the electronic
// soft starter (1053) and its two control units, the controlled and the reversing soft
// starter (1062, 1063), coupled to it by designation. Every function draws its component and,
// while the view simulates, evaluates it.
#pragma once

#include <string_view>

class CZentorvikView;
class CDC;

void PaintResistor1P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintResistor3P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintAutotransformer3P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSoftStarter(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSoftStarterControlled(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSoftStarterReversing(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

namespace starters {

// The letter one more series resistor makes of `fed` ('1' -> 'R' -> 'U' -> 'r', '+' -> 'F' ->
// 'H' -> 'J', '-' -> 'G' -> 'I' -> 'K'; the star point 'Y' passes unchanged); '\0' for a
// letter that no resistor passes.
char DropLetter(char fed);

// A phase against neutral, two different phases, or the two d.c. poles (in either order).
bool SupplyPair(char a, char b);

// 1 when a, b, c are '1', '2', '3' in cyclic order, 2 in anticyclic order, else 0.
int PhaseOrder(char a, char b, char c);

// The ramp parameters of a controlled soft starter, read from its parameter string
// "sss/iii/ttt/vvv" by position; a value outside its range is replaced.
struct RampParameters {
    int startTicks = 0;       // start time 0..20 s, in ticks (ten a second)
    int initialPercent = 30;  // 30..100
    int stopTicks = 0;        // stop time 0..20 s, in ticks
    int ratedVolts = 400;     // 200..750
};
RampParameters ReadRampParameters(std::string_view text);

// The display of a ramp: percent and volts `ticksLeft` ticks before the end of a ramp of
// `rampTicks` ticks, in whole seconds; a ramp of no whole second shows its end value.
struct RampDisplay {
    int seconds;
    int percent;
    int volts;
};
RampDisplay StartRampDisplay(const RampParameters& p, int ticksLeft);
RampDisplay StopRampDisplay(const RampParameters& p, int ticksLeft);

}  // namespace starters
