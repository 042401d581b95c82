// How the family folders fill the dispatch table. Each folder provides one registration
// function that adds its codes; RegisterAllFamilies (registry.cpp) lists each function once.
// Nothing else changes when a folder lands: the paint routine and the dispatch look codes up
// in the table only. The program's start-up (app/composition.cpp) runs RegisterAllFamilies on
// the engine's table once; a registration function works on the table it is given and
// registers its device rules (engine/device_rules.h) and simulation hooks beside it.
#pragma once

#include "engine/dispatch.h"

void RegisterAllFamilies(FamilyTable& table);

// One per folder under src/families/, defined in that folder.
void RegisterPowerFamilies(FamilyTable& table);             // power/: 3000-3020, 4001-4017, 5000-5004
void RegisterProtectionFamilies(FamilyTable& table);        // protection/: 5005-5009, 6000-6014
void RegisterContactFamilies(FamilyTable& table);           // contacts/: 7000-7015, 8000-8023
void RegisterCoilFamilies(FamilyTable& table);              // coils/: 9000-9003, 9008-9013
void RegisterTimersFamilies(FamilyTable& table);            // timers/: 9004-9007, 9014-9016
void RegisterSensorsFamilies(FamilyTable& table);           // sensors/: 7500-7593, 9040-9043
void RegisterMotorFamilies(FamilyTable& table);             // motors/: 1000-1010, 2000-2008
void RegisterSolidStateFamilies(FamilyTable& table);        // solid_state/: 1070-1073
void RegisterStartersFamilies(FamilyTable& table);          // starters/: 1050-1053, 1062, 1063
void RegisterDcDriveFamilies(FamilyTable& table);           // dc_drives/: 1057-1061
void RegisterAcDriveFamilies(FamilyTable& table);           // ac_drives/: 1054-1056
void RegisterLogicFamilies(FamilyTable& table);             // logic/: 10000-10062, 10070, 10071
void RegisterLogicBlockFamilies(FamilyTable& table);        // logic_blocks/: 10063-10069, 10072-10075
void RegisterGrafcetFamilies(FamilyTable& table);           // grafcet/: 10100-10103, 10107, 10108, 10111
void RegisterPlcFamilies(FamilyTable& table);               // plc/: 10203-10208
void RegisterIoExchangeFamilies(FamilyTable& table);        // io_exchange/: 10200, 10201
void RegisterLogoFamilies(FamilyTable& table);              // logo/: 10202
void RegisterPneumaticLinearFamilies(FamilyTable& table);   // pneumatic_linear/: 10500-10503
void RegisterPneumaticRotaryFamilies(FamilyTable& table);   // pneumatic_rotary/: 10504-10506
void RegisterPneumaticMotionFamilies(FamilyTable& table);   // pneumatic_motion/: 10507-10509, 10550
