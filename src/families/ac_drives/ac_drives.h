// The a.c. variable-speed drives: the power parts 1054 (one phase and neutral in) and 1055
// (three phases in), which check their supply and earth and put the letters of their output
// mode on U, V, W, and the control unit 1056 of the same designation, which reads its digital
// inputs, ramps the output frequency, brakes by d.c. injection and writes the power part's
// output mode. The control unit keeps the labels and terminal records of its bottom row in
// the continuation slot right after its own (type -1).
#pragma once

#include <string_view>

class CZentorvikView;
class CDC;

void PaintAcDrive1Ph(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintAcDrive3Ph(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintAcDriveControl(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

namespace acdrive {

// Output modes: the letter the control unit writes into the power part's m_szTerm9.
constexpr char kStop = '0';
constexpr char kForward = '1';
constexpr char kReverse = '2';
constexpr char kDcInjection = '3';

// The highest set point the unit takes, in Hz: a stored set point beyond it (a file edited by
// hand) runs at it.
constexpr int kMaxSetpoint = 9999;

// The parameter string of a control unit read by position. Characters past the end of the
// string read as blanks; a number field reads its leading blanks, an optional sign and the
// digits up to the first other character (none: 0).
struct Parameters {
    char poleClass = ' ';   // position 0: '1'..'4' pole pairs
    char analogIn = ' ';    // position 2: '1' the potentiometer is drawn
    char control = ' ';     // position 4: '0' two-wire, any other three-wire
    int minFreq = 0;        // positions 6-8, Hz
    int maxFreq = 0;        // positions 10-12, Hz
    int preset[5] = {};     // preset[2..4]: positions 14-16, 18-20, 22-24, Hz
    int accel = 0;          // positions 26-27, s
    int decel = 0;          // positions 29-30, s
    int injection = 0;      // positions 32-33, s
    char injectionMode = ' ';  // position 35: '1' permanent, any other for the injection time
};
Parameters ReadParameters(std::string_view text);

// Pole pairs of the speed class ('1'..'4'), 0 for any other character.
int PolePairs(char poleClass);

// One ramp step at pass 7: moves the frequency `value` (hundredths of a hertz) and its
// fraction `fraction` (ten-thousandths of a hundredth, the sign of the value) toward `target`
// (hundredths) at `reference` Hz per `rampTime` seconds, a tick being a tenth of a second.
// A ramp time of 0 or less, or no reference, reaches the target at once. Never passes it.
void RampToward(int& value, int& fraction, long long target, int reference, int rampTime);

}  // namespace acdrive
