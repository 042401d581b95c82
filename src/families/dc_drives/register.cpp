// The dispatch entries of the d.c. drives and what Simulate and Stop clear of them: the
// power part's output mode and the control unit's run command, ramp and coupling, so that no
// output is live in a new run before a run command, and every terminal without letter or wire.
#include "engine/simulation.h"
#include "families/common/family_index.h"
#include "families/common/terminal_reset.h"
#include "families/dc_drives/dc_drives.h"
#include "families/dc_drives/drive.h"
#include "families/registry.h"
#include "model/view.h"
#include "platform/program_state.h"

namespace {

void ClearRunMemories(CZentorvikView& v, int i) {
    if (!dcdrive::IsDcDrive(v.m_nType[i])) return;
    fam::ResetTerminals(v, i);
    v.m_nValue[i] = 0;
    v.m_fPosition[i] = 0.0f;
}

}  // namespace

void RegisterDcDriveFamilies(FamilyTable& table) {
    table.Add(1057, PaintDcDrive1Ph);
    table.Add(1058, PaintDcDrive1PhField);
    table.Add(1059, PaintDcDrive3Ph);
    table.Add(1060, PaintDcDrive3PhField);
    table.Add(1061, PaintDcDriveControl);
    FamilyIndex::RegisterHooks();

    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    GetSimulationHooks().resetSlot.push_back(ClearRunMemories);
    GetSimulationHooks().stopSlot.push_back(ClearRunMemories);
}
