// The logic blocks' entries in the dispatch table and the start values of their memories.
#include "families/logic/logic.h"
#include "families/logic/logic_common.h"
#include "families/registry.h"

void RegisterLogicFamilies(FamilyTable& table) {
    (void)table;
    logic::RegisterLogicHooks();
}
