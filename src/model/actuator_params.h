// The parameter text of the electric linear actuator, kept in the slot's m_strText8: the
// positions of its five sensors, the designation of the speed drive with its flag and the
// designation of the two-speed motor with its flag, in fixed columns:
//
//   "ppp.ppp.ppp.ppp.ppp.ddddd.f.mmmmm.g"   (35 characters)
//
// ppp a position in percent of the stroke (right-aligned, blank- or zero-filled), ddddd and
// mmmmm the designations (left-aligned, blank-filled), f and g the flag digits (1 = that
// driver is in use). The property dialog writes the text and the actuator family reads it;
// both go through these functions.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kActuatorParamsChars = 35;
inline constexpr std::size_t kActuatorDesignationChars = 5;
inline constexpr int kActuatorSensors = 5;
inline constexpr int kActuatorPositionMax = 100;
// The text of a newly placed actuator.
inline constexpr std::string_view kActuatorParamsDefault = "000.025.050.075.100.-G   .0.-M   .0";

struct ActuatorParams {
    std::array<int, kActuatorSensors> position{0, 25, 50, 75, 100};  // 0..100
    std::string drive = "-G";  // at most five characters, no blank
    int driveFlag = 0;         // the flag digit 0..9; only 1 chooses the drive
    std::string motor = "-M";
    int motorFlag = 0;

    bool operator==(const ActuatorParams&) const = default;
};

// Reads a parameter text. A text that does not hold the layout (shorter than 35 characters,
// a separator that is not '.', a position that is not a number) gives the defaults and the
// answer false. A position above 100 reads as 100; a designation ends at its first blank (an
// empty one is all blanks); a flag that is not a digit reads 0. Characters past the 35th are
// ignored.
bool ReadActuatorParams(std::string_view text, ActuatorParams& out);
ActuatorParams ActuatorParamsOf(std::string_view text);

// The text of a set of parameters, always 35 characters: positions held to 0..100, each
// designation cut at its first blank and to five characters, flags held to 0..9.
std::string FormatActuatorParams(const ActuatorParams& params);
