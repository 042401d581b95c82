// The dispatch entries of the linear cylinders. They have no terminals: coils and sensors
// reach them by designation only, and Simulate starts their stroke at 0.
#include "families/pneumatic_linear/cylinders.h"
#include "families/registry.h"

void RegisterPneumaticLinearFamilies(FamilyTable& table) {
    table.Add(10500, PaintCylinderSingleActing);
    table.Add(10501, PaintCylinderDoubleActing);
    table.Add(10502, PaintRodlessCylinder);
    table.Add(10503, PaintRodlessCylinderMagnetic);
}
