// The dispatch entries of the linear cylinders. They have no terminals: coils and sensors
// reach them by designation only, and Simulate starts their stroke at 0.
#include "engine/simulation.h"
#include "families/common/family_index.h"
#include "families/pneumatic_linear/cylinders.h"
#include "families/pneumatic_linear/pneumatic.h"
#include "families/registry.h"
#include "platform/program_state.h"

void RegisterPneumaticLinearFamilies(FamilyTable& table) {
    table.Add(10500, PaintCylinderSingleActing);
    table.Add(10501, PaintCylinderDoubleActing);
    table.Add(10502, PaintRodlessCylinder);
    table.Add(10503, PaintRodlessCylinderMagnetic);
    // The name links of every pneumatic slot (cylinders, actuators, clamps, cup and motors)
    // read its sensor names (texts 3..8), its coil names (text 9 and the content) and its
    // sensor presence flags (numbers 3..8).
    FamilyIndex::KeyOn(10500, 10509,
                       FamilyIndex::kKeyTexts(3, 9) | FamilyIndex::kKeyContent | FamilyIndex::kKeyParams(3, 8));
    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    auto& beforeSweep = GetSimulationHooks().beforeSweep;
    beforeSweep.rest.push_back(pneumatic::TakeCoilsBeforeSweep);
    beforeSweep.sensors.push_back(pneumatic::SwitchSensorsBeforeSweep);
}
