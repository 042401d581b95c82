// Stand-in for the receptivity expressions until they land: only "=1" holds.
#include <string>

#include "model/view.h"

namespace grafcet {
int EvaluateReceptivity(CZentorvikView& view, int slot) {
    if (slot < 0 || slot >= kSlotCount) return 0;
    const std::string& t = view.m_strContent[slot];
    return t == "=1" || t == "= 1" ? 1 : 0;
}
}  // namespace grafcet
