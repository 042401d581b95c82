// Every pneumatic component and the electric actuator, built before the coils of their valves
// and after them in slot order, driven by switches that feed those coils, held and pulsed:
// what they show tick by tick (valve side, vacuum, moving part, the sensors they switch) must
// not depend on the order. A coil switches at pass 7 in its own turn of the sweep; the
// components take it from the next sweep, wherever they lie.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../common/order_trace.h"
#include "../pneumatic_motion/rig.h"

namespace {

using ordertest::OrderCase;
using ordertest::Rig;

// Switch -S1 feeds coil `a`, -S2 coil `b` (of `coilType`); the inputs are the two switches.
std::function<void(FamilyHarness&, Rig&)> Coils(const char* a, const char* b, int coilType = 9003) {
    return [=](FamilyHarness& h, Rig& r) {
        r.inputs.push_back(motiontest::SwitchedCoil(h, 40, "-S1", a, coilType));
        r.inputs.push_back(motiontest::SwitchedCoil(h, 80, "-S2", b, coilType));
    };
}

// A component of `type` with valve `variant` on coils a and b, its magnetic sensors -x0 and
// -x1 fitted and placed (watched with the component's valve side and state), its moving part
// watched.
std::function<void(FamilyHarness&, Rig&)> Component(int type, int variant, const char* a, const char* b) {
    return [=](FamilyHarness& h, Rig& r) {
        const int c = h.Place(type, 200, 200);
        h.view.m_nVariant[c] = variant;
        h.view.m_strText9[c] = a;
        h.view.m_strContent[c] = b;
        h.view.m_strText3[c] = "-x0";
        h.view.m_strText5[c] = "-x1";
        h.view.m_nParam3[c] = 1;
        h.view.m_nParam5[c] = 1;
        r.watched.push_back(c);
        r.positions.push_back(c);
        for (const char* name : {"-x0", "-x1"}) {
            const int s = h.Place(7512, 400 + 30 * static_cast<int>(r.watched.size()), 20);
            h.view.m_strName[s] = name;
            r.watched.push_back(s);
        }
    };
}

// The electric actuator in coil mode, from the centre of its stroke.
void Actuator(FamilyHarness& h, Rig& r) {
    const int a = h.Place(10550, 200, 200);
    h.view.m_strText9[a] = "-MD";
    h.view.m_strContent[a] = "-MI";
    r.watched.push_back(a);
    r.positions.push_back(a);
}

// Side a held, released, side b held, side a pulsed for a tick, side b pulsed, side a held.
const std::vector<std::vector<int>> kSteps = {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 1}, {0, 1},
                                              {1, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 0}, {0, 0}, {1, 0}, {1, 0}};

TEST(PneumaticCoilOrder, ComponentsFollowTheirCoilsAlikeBeforeAndAfterThem) {
    const std::vector<OrderCase> cases = {
        {"double-acting cylinder, 5/2 bistable", Coils("-A+", "-A-"), Component(10501, 6, "-A+", "-A-"), kSteps},
        {"single-acting cylinder, 3/2 monostable", Coils("-A+", "-A-"), Component(10500, 0, "-A+", "-A-"), kSteps},
        {"rodless cylinder, 5/3 closed centre", Coils("-A+", "-A-"), Component(10502, 2, "-A+", "-A-"), kSteps},
        {"rotary actuator, 5/2 bistable", Coils("-A+", "-A-"), Component(10504, 6, "-A+", "-A-"), kSteps},
        {"double-acting clamp, 5/3 closed centre", Coils("-A+", "-A-"), Component(10506, 2, "-A+", "-A-"), kSteps},
        {"suction cup, bistable", Coils("V+", "V-"), Component(10507, 5, "V+", "V-"), kSteps},
        {"reversible air motor, 5/3 closed centre", Coils("-MD", "-MI"), Component(10509, 2, "-MD", "-MI"), kSteps},
        {"electric actuator on relay coils", Coils("-MD", "-MI", 9000), Actuator, kSteps},
    };
    for (const OrderCase& c : cases) ordertest::ExpectSameInBothOrders(c);
}

}  // namespace
