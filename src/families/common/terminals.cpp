#include "families/common/terminals.h"

namespace fam {

unsigned DrawAndSampleTerminals(CZentorvikView& view, CDC& dc, double s, int x, int y,
                                std::span<const TerminalDef> terminals, const FamilyIndex* ix, LinkRecord record,
                                int first) {
    unsigned found = 0;
    int k = first;
    for (const TerminalDef& t : terminals) {
        DrawTerminal(view, dc, s, x, y, k, t);
        if (ix && SampleTerminal(view, *ix, k, record) >= 0) found |= 1u << k;
        ++k;
    }
    return found;
}

}  // namespace fam
