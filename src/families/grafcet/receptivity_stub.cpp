// Stand-in for the receptivity expressions until they land: "=1", or one operand that names a
// slot (the last live slot of that name decides).
#include <string>

#include "model/view.h"

namespace grafcet {
int EvaluateReceptivity(CZentorvikView& view, int slot) {
    if (slot < 0 || slot >= kSlotCount) return 0;
    const std::string& t = view.m_strContent[slot];
    if (t == "=1" || t == "= 1") return 1;
    int value = 0;
    if (t.empty()) return 0;
    for (int i = 0; i < view.ScanCount(); ++i)
        if (view.m_nType[i] >= 1 && view.m_bDeleted[i] == 0 && view.m_strName[i] == t) value = view.m_nState[i] == 1;
    return value;
}
}  // namespace grafcet
