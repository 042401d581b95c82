// The live slots of a view by designation, for the electric actuator's lookups of its drivers
// and sensors. Kept with the view's lookup tables and made again when those were rebuilt (they
// are checked once per paint and cover types, removal flags and designations); a designation's
// slots are listed in slot order.
#pragma once

#include <span>
#include <string>

class CZentorvikView;

namespace eactuator {

// The live slots below the count whose designation is `name`, in slot order; none for an
// empty name.
std::span<const int> SlotsNamed(CZentorvikView& view, const std::string& name);

}  // namespace eactuator
