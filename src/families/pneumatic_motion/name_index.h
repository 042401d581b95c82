// The live slots of a view by designation, for the electric actuator's lookups of its drivers
// and sensors. Made once and checked against the slot table (types, removal flags,
// designations) once per paint; a designation's slots are listed in slot order.
#pragma once

#include <span>
#include <string>

class CZentorvikView;

namespace eactuator {

// The live slots below the count whose designation is `name`, in slot order; none for an
// empty name.
std::span<const int> SlotsNamed(const CZentorvikView& view, const std::string& name);

}  // namespace eactuator
