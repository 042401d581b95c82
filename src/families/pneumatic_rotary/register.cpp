// The dispatch entries of the rotary actuator and the clamps. They have no terminals: coils
// and sensors reach them by designation only, and Simulate starts their position at 0.
#include "families/pneumatic_rotary/headless.h"
#include "families/pneumatic_rotary/rotary.h"
#include "families/registry.h"

void RegisterPneumaticRotaryFamilies(FamilyTable& table) {
    table.Add(10504, PaintRotaryActuator);
    table.Add(10505, PaintClampSingleActing);
    table.Add(10506, PaintClampDoubleActing);
    pneumatic::headless::KeyTableMembers();
}
