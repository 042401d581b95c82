#include "app/composition.h"

#include "editing/pointer.h"
#include "engine/dispatch.h"
#include "families/registry.h"

void ComposeProgram() {
    static const bool composed = [] {
        // The families come second: a family may replace a generic rule for its own codes.
        RegisterGenericDeviceRules();
        RegisterAllFamilies(Families());
        return true;
    }();
    (void)composed;
}
