// The dispatch entries of the suction cup, the air motors and the electric actuator. None of
// them has terminals: coils, drivers and sensors reach them by designation only.
#include "families/pneumatic_motion/pneumatic_motion.h"
#include "families/registry.h"

void RegisterPneumaticMotionFamilies(FamilyTable& table) {
    table.Add(10507, PaintSuctionCup);
    table.Add(10508, PaintAirMotor);
    table.Add(10509, PaintAirMotorReversible);
    table.Add(10550, PaintElectricActuator);
}
