// The protective devices' entries in the dispatch table. Their mouse rules in simulation
// (toggle and copy to namesakes; the thermal relay to its auxiliary contacts only) are the
// generic rules of the pointer table.
#include "families/common/family_index.h"
#include "families/protection/protection.h"
#include "families/registry.h"

void RegisterProtectionFamilies(FamilyTable& table) {
    struct Entry {
        int code;
        FamilyFn family;
    };
    static constexpr Entry kEntries[] = {
        {5005, PaintFuseDisconnector1P}, {5006, PaintFuseDisconnector1PN}, {5007, PaintFuseDisconnector2P},
        {5008, PaintFuseDisconnector3P}, {5009, PaintFuseDisconnector3PN}, {6000, PaintBreaker1P},
        {6001, PaintBreaker1PN},         {6002, PaintBreaker2P},           {6003, PaintBreaker3P},
        {6004, PaintBreaker3PN},         {6005, PaintRcd1PN},              {6006, PaintRcd3PN},
        {6007, PaintThermalRelay},       {6008, PaintMotorBreaker2P},      {6009, PaintMotorBreaker3P},
        {6010, PaintMotorBreaker1P},     {6011, PaintMotorBreaker1PN},     {6012, PaintMotorBreaker3PN},
        {6013, PaintSurgeProtector1PN},  {6014, PaintSurgeProtector3PN},
    };
    for (const Entry& e : kEntries) table.Add(e.code, e.family);
    FamilyIndex::RegisterHooks();
}
