// The circuit of the GRAFCET actions fixture of tests/data (action_fixtures.h).
#include "action_fixtures.h"

#include <string>
#include <vector>

#include "rig.h"

namespace zvt_families_grafcet_action_fixtures {
namespace {

using namespace grafcettest;

// An action of `kind` at the action terminal of step s (or right of action `left`).
int AddAction(FamilyHarness& h, int x, int y, const char* name, const char* kind) {
    const int a = h.Place(10103, x, y);
    h.view.m_strName[a] = name;
    h.view.m_strText5[a] = kind;
    return a;
}

// The loop; on the initial step a continuous -K4 limited to 8 ticks; on step 1 a set -K1 and,
// chained to it, a continuous -K2 delayed by 8 ticks; on step 2 a reset -K1 and, chained, a
// pulse -K3. The four components are test inputs.
void BuildActions(FamilyHarness& h) {
    const Loop l = BuildLoop(h);
    CZentorvikView& v = h.view;
    const int k4 = AddAction(h, v.m_nX[l.init] + 9, v.m_nY[l.init] + 6, "-K4", "0");
    v.m_strText4[k4] = "1";
    const int set = AddAction(h, v.m_nX[l.s1] + 9, v.m_nY[l.s1] + 6, "-K1", "1");
    const int k2 = AddAction(h, v.m_nX[set] + 18, v.m_nY[set], "-K2", "0");
    v.m_strText2[k2] = "1";
    const int reset = AddAction(h, v.m_nX[l.s2] + 9, v.m_nY[l.s2] + 6, "-K1", "2");
    const int pulse = AddAction(h, v.m_nX[reset] + 18, v.m_nY[reset], "-K3", "0");
    v.m_strText8[pulse] = "1";
    for (int k = 1; k <= 4; ++k) v.m_strName[h.Place(10070, 300, 150 + 10 * k)] = "-K" + std::to_string(k);
}

}  // namespace
}  // namespace zvt_families_grafcet_action_fixtures

const std::vector<FixtureFile>& GrafcetActionFixtureFiles() {
    using namespace zvt_families_grafcet_action_fixtures;
    static const std::vector<FixtureFile> f = {{"grafcet_actions.cad", BuildActions}};
    return f;
}
