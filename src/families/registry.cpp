#include "families/registry.h"

#include "families/plc/plc_link.h"

void RegisterAllFamilies(FamilyTable& table) {
    // Each family folder adds its one line here when it lands, e.g.
    //   RegisterPowerFamilies(table);
    RegisterPowerFamilies(table);
    RegisterProtectionFamilies(table);
    RegisterContactFamilies(table);
    RegisterCoilFamilies(table);
    RegisterTimersFamilies(table);
    RegisterSensorsFamilies(table);
    RegisterMotorFamilies(table);
    RegisterSolidStateFamilies(table);
    RegisterStartersFamilies(table);
    RegisterDcDriveFamilies(table);
    RegisterAcDriveFamilies(table);
    RegisterLogicFamilies(table);
    RegisterLogicBlockFamilies(table);
    RegisterGrafcetFamilies(table);
    RegisterIoExchangeFamilies(table);
    RegisterLogoFamilies(table);
    RegisterPlcFamilies(table);
    RegisterPneumaticLinearFamilies(table);
    RegisterPneumaticRotaryFamilies(table);
    RegisterPneumaticMotionFamilies(table);
    // The PLC link serves the LOGO!, S7-1200 and CPU modules alike: its Simulate and Stop
    // steps do not wait for any one of their folders.
    RegisterPlcLink();
}
