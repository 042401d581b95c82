// The contacts' entries in the dispatch table. Buttons and limit switches are held with the
// mouse by rules of this folder (momentary.h); the other mouse rules in simulation (control
// switches and the crossover switch toggled, the selectors stepped, the thermal relay's
// contacts moved with the relay) are the generic rules of the pointer table.
#include "families/common/family_index.h"
#include "families/contacts/contacts.h"
#include "families/contacts/momentary.h"
#include "families/registry.h"
#include "model/view.h"

void RegisterContactFamilies(FamilyTable& table) {
    struct Entry {
        int code;
        FamilyFn family;
    };
    static constexpr Entry kEntries[] = {
        {7000, PaintContactNo},           {7001, PaintContactNc},
        {7002, PaintContactNoNc},         {7003, PaintContactChangeover},
        {7004, PaintContactOnDelayNo},    {7005, PaintContactOnDelayNc},
        {7006, PaintContactOnDelayNoNc},  {7007, PaintContactOnDelayChangeover},
        {7008, PaintContactOffDelayNo},   {7009, PaintContactOffDelayNc},
        {7010, PaintContactOffDelayNoNc}, {7011, PaintContactOffDelayChangeover},
        {7012, PaintContactOnOffDelayNo}, {7013, PaintContactOnOffDelayNc},
        {7014, PaintContactOnOffDelayNoNc}, {7015, PaintContactOnOffDelayChangeover},
        {8000, PaintPushButtonNo},        {8001, PaintPushButtonNc},
        {8002, PaintPushButtonNoNc},      {8003, PaintPushButtonChangeover},
        {8004, PaintMushroomButtonNo},    {8005, PaintMushroomButtonNc},
        {8006, PaintMushroomButtonNoNc},  {8007, PaintMushroomButtonChangeover},
        {8008, PaintControlSwitchNo},     {8009, PaintControlSwitchNc},
        {8010, PaintControlSwitchNoNc},   {8011, PaintControlSwitchChangeover},
        {8012, PaintLimitSwitchNo},       {8013, PaintLimitSwitchNc},
        {8014, PaintLimitSwitchNoNc},     {8015, PaintLimitSwitchChangeover},
        {8016, PaintThermalAuxNo},        {8017, PaintThermalAuxNc},
        {8018, PaintThermalAuxNoNc},      {8019, PaintThermalAuxChangeover},
        {8020, PaintSelector0II},         {8021, PaintSelectorIIToIII},
        {8022, PaintCrossSwitch},         {8023, PaintPushButtonPanel},
    };
    for (const Entry& e : kEntries) table.Add(e.code, e.family);
    FamilyIndex::RegisterHooks();
    contacts::RegisterMomentaryRules();
}
