// The power family's entries in the dispatch table.
#include "families/common/family_index.h"
#include "families/power/power.h"
#include "families/registry.h"

void RegisterPowerFamilies(FamilyTable& table) {
    struct Entry {
        int code;
        FamilyFn family;
    };
    static constexpr Entry kEntries[] = {
        {3000, PaintSupplyL},         {3001, PaintSupplyN},
        {3002, PaintSupplyPE},        {3003, PaintSupplyLN},
        {3004, PaintSupplyL1L2L3},    {3005, PaintSupplyL1L2L3PE},
        {3006, PaintSupplyL1L2L3N},   {3007, PaintSupplyL1L2L3NPE},
        {3008, PaintSupplyDcPlus},    {3009, PaintSupplyDcMinus},
        {3010, PaintSupplyDcPlusMinus}, {3011, PaintSupplyLNPE},
        {3012, PaintTransformer},     {3013, PaintRectifier},
        {3014, PaintPowerSupplyUnit}, {3015, PaintEarth},
        {3016, PaintDiode},           {3017, PaintTransformer3Ph},
        {3018, PaintPowerSupplyUnit3Ph}, {3019, PaintBattery},
        {3020, PaintSocket},
        {4001, PaintJunctionDot},     {4003, PaintHoseInletA},
        {4004, PaintHoseInletB},      {4011, PaintTerminalSquare},
        // The round terminal and the strips are drawn by the terminal loop and the preview
        // only; the dispatch of the sweeps skips them.
        {4012, PaintTerminalRound},   {4013, PaintConnectorOut},
        {4014, PaintConnectorIn},     {4015, PaintTerminalRound2},
        {4016, PaintTerminalRound3},  {4017, PaintTerminalRound4},
        {5000, PaintFuse1P},          {5001, PaintFuse1PN},
        {5002, PaintFuse2P},          {5003, PaintFuse3P},
        {5004, PaintFuse3PN},
    };
    for (const Entry& e : kEntries) table.Add(e.code, e.family);
    FamilyIndex::RegisterHooks();
}
