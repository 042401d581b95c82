#include "model/actuator_params.h"

#include <algorithm>

namespace {

constexpr std::size_t kPositionWidth = 3;
constexpr std::size_t kDriveAt = 20, kDriveFlagAt = 26, kMotorAt = 28, kMotorFlagAt = 34;
constexpr std::size_t kSeparators[] = {3, 7, 11, 15, 19, 25, 27, 33};

// Three columns: blanks, then at least one digit up to the end.
bool ReadPosition(std::string_view field, int& value) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    if (i == field.size()) return false;
    int v = 0;
    for (; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9') return false;
        v = v * 10 + (field[i] - '0');
    }
    value = std::min(v, kActuatorPositionMax);
    return true;
}

// The designation in five columns: up to its first blank.
std::string ReadDesignation(std::string_view field) {
    return std::string(field.substr(0, std::min(field.find(' '), field.size())));
}

int ReadFlag(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// A designation as its five columns hold it.
std::string DesignationField(const std::string& name) {
    std::string s = name.substr(0, std::min({name.find(' '), name.size(), kActuatorDesignationChars}));
    s.resize(kActuatorDesignationChars, ' ');
    return s;
}

}  // namespace

bool ReadActuatorParams(std::string_view text, ActuatorParams& out) {
    out = ActuatorParams{};
    if (text.size() < kActuatorParamsChars) return false;
    for (std::size_t at : kSeparators)
        if (text[at] != '.') return false;
    ActuatorParams p;
    for (int k = 0; k < kActuatorSensors; ++k)
        if (!ReadPosition(text.substr(4 * static_cast<std::size_t>(k), kPositionWidth), p.position[k])) return false;
    p.drive = ReadDesignation(text.substr(kDriveAt, kActuatorDesignationChars));
    p.driveFlag = ReadFlag(text[kDriveFlagAt]);
    p.motor = ReadDesignation(text.substr(kMotorAt, kActuatorDesignationChars));
    p.motorFlag = ReadFlag(text[kMotorFlagAt]);
    out = std::move(p);
    return true;
}

ActuatorParams ActuatorParamsOf(std::string_view text) {
    ActuatorParams p;
    ReadActuatorParams(text, p);
    return p;
}

std::string FormatActuatorParams(const ActuatorParams& p) {
    std::string s;
    s.reserve(kActuatorParamsChars);
    for (int k = 0; k < kActuatorSensors; ++k) {
        const int v = std::clamp(p.position[k], 0, kActuatorPositionMax);
        s += v >= 100 ? static_cast<char>('0' + v / 100) : ' ';
        s += v >= 10 ? static_cast<char>('0' + v / 10 % 10) : ' ';
        s += static_cast<char>('0' + v % 10);
        s += '.';
    }
    s += DesignationField(p.drive);
    s += '.';
    s += static_cast<char>('0' + std::clamp(p.driveFlag, 0, 9));
    s += '.';
    s += DesignationField(p.motor);
    s += '.';
    s += static_cast<char>('0' + std::clamp(p.motorFlag, 0, 9));
    return s;
}
