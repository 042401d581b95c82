#include "app/composition.h"

#include "editing/pointer.h"
#include "engine/dispatch.h"
#include "families/registry.h"
#include "platform/program_state.h"

void ComposeProgram() {
    static bool composed = false;
    ZV_PROGRAM_STATE(composed);
    if (composed) return;
    composed = true;
    // The families come second: a family may replace a generic rule for its own codes.
    RegisterGenericDeviceRules();
    RegisterAllFamilies(Families());
}
