// The dispatch entries of the a.c. drives and what Simulate and Stop do for them: the output
// mode, the latched direction, the ramp and the braking count start from rest, and every
// terminal record, those of the control unit's continuation slot included, from "no wire".
#include "engine/simulation.h"
#include "families/ac_drives/ac_drives.h"
#include "families/common/family_index.h"
#include "families/registry.h"
#include "model/view.h"
#include "platform/program_state.h"

namespace {

bool IsAcDrive(int type) {
    return type == CT_AC_DRIVE_1PH || type == CT_AC_DRIVE_3PH || type == CT_AC_DRIVE_CONTROL;
}

// Slot i to rest: no letter, no wire, no mode, no memory. The control unit's continuation
// slot (which Simulate's own reset skips) goes with it.
void ToRest(CZentorvikView& v, int i) {
    for (int k = 1; k <= 9; ++k) {
        SetLetter(v.Term(k)[i], POT_NONE);
        v.Net(k)[i] = kNoWire;
    }
    v.m_nValue[i] = 0;
    v.m_nAux1[i] = v.m_nAux2[i] = v.m_nAux3[i] = v.m_nAux4[i] = 0;
    if (v.m_nType[i] != CT_AC_DRIVE_CONTROL) return;
    v.m_nNet9[i] = 0;  // the braking count
    const int next = i + 1;
    if (next < v.ScanCount() && next < kSlotCount && v.m_nType[next] == CT_CONTINUATION) {
        for (int k = 1; k <= 9; ++k) {
            SetLetter(v.Term(k)[next], POT_NONE);
            v.Net(k)[next] = kNoWire;
        }
    }
}

}  // namespace

void RegisterAcDriveFamilies(FamilyTable& table) {
    table.Add(CT_AC_DRIVE_1PH, PaintAcDrive1Ph);
    table.Add(CT_AC_DRIVE_3PH, PaintAcDrive3Ph);
    table.Add(CT_AC_DRIVE_CONTROL, PaintAcDriveControl);
    FamilyIndex::RegisterHooks();

    static bool hooked = false;
    ZV_PROGRAM_STATE(hooked);
    if (hooked) return;
    hooked = true;
    auto rest = [](CZentorvikView& v, int i) {
        if (i >= 0 && i < kSlotCount && IsAcDrive(v.m_nType[i]) && v.m_bDeleted[i] == 0) ToRest(v, i);
    };
    GetSimulationHooks().resetSlot.push_back(rest);
    GetSimulationHooks().stopSlot.push_back(rest);
}
