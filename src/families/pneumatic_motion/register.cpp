// The dispatch entries of the suction cup, the air motors and the electric actuator. None of
// them has terminals: coils, drivers and sensors reach them by designation only.
#include "engine/simulation.h"
#include "families/common/family_index.h"
#include "families/pneumatic_motion/pneumatic_motion.h"
#include "families/registry.h"
#include "platform/program_state.h"

void RegisterPneumaticMotionFamilies(FamilyTable& table) {
    table.Add(10507, PaintSuctionCup);
    table.Add(10508, PaintAirMotor);
    table.Add(10509, PaintAirMotorReversible);
    table.Add(10550, PaintElectricActuator);
    // The electric actuator's parameters are read from its text 8 with the lookup tables.
    FamilyIndex::KeyOn(10550, 10550, FamilyIndex::kKeyTexts(8, 8));
    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    auto& beforeSweep = GetSimulationHooks().beforeSweep;
    beforeSweep.rest.push_back(FindElectricActuatorDrivers);
    beforeSweep.sensors.push_back(SwitchElectricActuatorSensors);
}
