// Every pneumatic component and the electric actuator, built before the coils of their valves
// and after them in slot order, driven by switches that feed those coils, held and pulsed:
// what they show tick by tick (valve side, vacuum, moving part, the sensors they switch and
// the lamps those sensors light) must not depend on the order. A coil switches at pass 7 in
// its own turn of the sweep; the components take it from the next sweep, wherever they lie.
// Their sensors switch as a tick begins, so the lamps follow them in that tick, wherever the
// lamps and sensors lie.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../coils/circuit.h"
#include "../common/order_trace.h"
#include "../pneumatic_motion/rig.h"

namespace zvt_families_pneumatic_linear_coil_order_test {
namespace {

namespace {

using ordertest::OrderCase;
using ordertest::Rig;

// Sensors -x0 and -x1 of `type` (magnetic, or vacuum switches), each lighting a lamp through
// L, sensor, lamp, N at x 400 and 430; the letters the sensors pass on to their lamps watched.
void SensorLamps(FamilyHarness& h, Rig& r, int type) {
    int x = 400;
    for (const char* name : {"-x0", "-x1"}) {
        coiltest::Supply(h, '1', x, 12);
        h.Wire(x, 12, x, 20);
        h.view.m_strName[h.Place(type, x, 20)] = name;
        r.outs.push_back(h.Wire(x, 32, x, 44));
        h.Place(9008, x, 44);
        coiltest::FedBelow(h, 'N', x, 56);
        x += 30;
    }
}

// Switch -S1 feeds coil `a`, -S2 coil `b` (of `coilType`); the inputs are the two switches.
// With them the sensors -x0 and -x1 (of `sensorType`) and their lamps, so that the component
// lies before them in one order and after them in the other.
std::function<void(FamilyHarness&, Rig&)> Coils(const char* a, const char* b, int coilType = 9003,
                                                int sensorType = 7512) {
    return [=](FamilyHarness& h, Rig& r) {
        r.inputs.push_back(motiontest::SwitchedCoil(h, 40, "-S1", a, coilType));
        r.inputs.push_back(motiontest::SwitchedCoil(h, 80, "-S2", b, coilType));
        SensorLamps(h, r, sensorType);
    };
}

// A component of `type` with valve `variant` on coils a and b, its sensors -x0 and -x1 fitted
// (the suction cup: its vacuum switch -x0), its state and moving part watched; `unregulated`:
// without its flow regulators, so that the part makes its whole stroke in one call.
std::function<void(FamilyHarness&, Rig&)> Component(int type, int variant, const char* a, const char* b,
                                                    bool unregulated = false) {
    return [=](FamilyHarness& h, Rig& r) {
        const int c = h.Place(type, 200, 200);
        if (unregulated) h.view.m_nParam1[c] = h.view.m_nParam2[c] = 0;
        h.view.m_nVariant[c] = variant;
        h.view.m_strText9[c] = a;
        h.view.m_strContent[c] = b;
        h.view.m_strText3[c] = "-x0";
        h.view.m_strText5[c] = "-x1";
        h.view.m_nParam3[c] = 1;
        h.view.m_nParam5[c] = 1;
        r.watched.push_back(c);
        r.positions.push_back(c);
    };
}

// The electric actuator in coil mode, from the centre of its stroke, with magnetic sensors -x0
// at the centre (sensor 3, 50 %) and -x1 at the right end (sensor 5).
void Actuator(FamilyHarness& h, Rig& r) {
    const int a = h.Place(10550, 200, 200);
    h.view.m_strText9[a] = "-MD";
    h.view.m_strContent[a] = "-MI";
    h.view.m_nVariant[a] = 3;
    h.view.m_strText5[a] = "-x0";
    h.view.m_nParam5[a] = 1;
    h.view.m_strText7[a] = "-x1";
    h.view.m_nParam7[a] = 1;
    r.watched.push_back(a);
    r.positions.push_back(a);
}

// Side a held, released, side b held, side a pulsed for a tick, side b pulsed, side a held.
const std::vector<std::vector<int>> kSteps = {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 1}, {0, 1},
                                              {1, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 0}, {0, 0}, {1, 0}, {1, 0}};

TEST(PneumaticCoilOrder, ComponentsAndTheLampsOfTheirSensorsFollowTheCoilsAlikeBeforeAndAfterThem) {
    const std::vector<OrderCase> cases = {
        {"double-acting cylinder, 5/2 bistable", Coils("-A+", "-A-"), Component(10501, 6, "-A+", "-A-"), kSteps},
        {"double-acting cylinder, unregulated", Coils("-A+", "-A-"), Component(10501, 6, "-A+", "-A-", true), kSteps},
        {"single-acting cylinder, 3/2 monostable", Coils("-A+", "-A-"), Component(10500, 0, "-A+", "-A-"), kSteps},
        {"rodless cylinder, 5/3 closed centre", Coils("-A+", "-A-"), Component(10502, 2, "-A+", "-A-"), kSteps},
        {"magnetic rodless cylinder, 5/3 pressure centre", Coils("-A+", "-A-"), Component(10503, 4, "-A+", "-A-"),
         kSteps},
        {"rotary actuator, 5/2 bistable", Coils("-A+", "-A-"), Component(10504, 6, "-A+", "-A-"), kSteps},
        {"rotary actuator, unregulated", Coils("-A+", "-A-"), Component(10504, 6, "-A+", "-A-", true), kSteps},
        {"single-acting clamp, 3/2 monostable", Coils("-A+", "-A-"), Component(10505, 0, "-A+", "-A-"), kSteps},
        {"double-acting clamp, 5/3 closed centre", Coils("-A+", "-A-"), Component(10506, 2, "-A+", "-A-"), kSteps},
        {"suction cup, bistable", Coils("V+", "V-", 9003, 7576), Component(10507, 5, "V+", "V-"), kSteps},
        {"air motor, 3/2 bistable", Coils("-M+", "-M-"), Component(10508, 5, "-M+", "-M-"), kSteps},
        {"reversible air motor, 5/3 closed centre", Coils("-MD", "-MI"), Component(10509, 2, "-MD", "-MI"), kSteps},
        {"electric actuator on relay coils", Coils("-MD", "-MI", 9000), Actuator, kSteps},
    };
    for (const OrderCase& c : cases) ordertest::ExpectSameInBothOrders(c);
}

}  // namespace

}  // namespace
}  // namespace zvt_families_pneumatic_linear_coil_order_test
