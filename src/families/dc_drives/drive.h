// What the d.c. power parts and their control unit share: the type codes, the output modes
// the control unit writes into the power part's ninth terminal mark, the fields of the
// control unit's parameter string, and its ramp.
#pragma once

#include <string_view>

namespace dcdrive {

constexpr int kPowerFirst = 1057;  // one phase and neutral, armature outputs
constexpr int kPowerLast = 1060;   // three phases, armature and field outputs
constexpr int kControl = 1061;

constexpr bool IsPowerPart(int type) { return type >= kPowerFirst && type <= kPowerLast; }
constexpr bool IsDcDrive(int type) { return type >= kPowerFirst && type <= kControl; }

// Output modes of a power part (its m_szTerm9).
constexpr char kModeStop = '0';
constexpr char kModeForward = '1';

// The largest set voltage the unit works with, in volts: the ramp's state, in hundredths,
// stays far inside an int.
constexpr double kMaxSetVolts = 9999.0;

// The fields of the parameter string "P-MIN-MAX-MINS-MAXS-AC-DE" that the control unit reads
// by character position. A field lying (partly) beyond the end of the string reads only the
// characters present; no digits read 0. Every value is finite and bounded.
struct Parameters {
    bool potentiometer = false;  // character 0 is '1'
    double minVolts = 0;         // characters 2-4
    double maxVolts = 0;         // characters 6-8
    int maxSpeed = 0;            // characters 15-18, r.p.m.
    double accelSeconds = 0;     // characters 20-21
    double decelSeconds = 0;     // characters 23-24
};
Parameters ReadParameters(std::string_view content);

// The ramp of one tick. The output voltage is held in hundredths of a volt as a whole part
// (`value`, the slot's m_nValue) and the fraction below it (`fraction`, 0 <= f < 1), so that
// steps smaller than a hundredth add up. `setVolts` is the set voltage (0..kMaxSetVolts).
struct RampState {
    int value = 0;
    double fraction = 0;
};
void StepRamp(RampState& ramp, bool run, double setVolts, const Parameters& p);

}  // namespace dcdrive
