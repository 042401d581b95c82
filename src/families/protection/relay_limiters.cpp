// The thermal overload relay (6007) and the overvoltage limiters (6013, 6014). Their symbols
// only take the state colour: the relay's three poles always conduct (its state drives its
// auxiliary contacts, through the click), and a limiter never conducts.
#include "families/protection/device.h"
#include "families/protection/protection.h"

namespace {

using namespace protection;

DeviceDef ThermalRelay() {
    DeviceDef d{{"-F", {"-030", "+022", '2'}, {"-030", "+037", '2'}}, PoleRows(3, 45), PolePairs(3)};
    d.conducts = Conducts::Always;
    d.redraw = Redraw::Recolour;
    // Each pole: down to the heater loop, the loop 15 units to the right, down from it.
    for (int x : {0, 30, 60}) {
        d.edit.Line(x, 0, x, 22).Line(x, 38, x, 60).Line(x, 22, x + 15, 22);
        d.edit.Line(x + 15, 22, x + 15, 38).Line(x, 38, x + 15, 38);
    }
    d.edit.Line(-7, 15, 82, 15).Line(-7, 45, 82, 45).Line(-7, 15, -7, 45).Line(82, 15, 82, 45);
    return d;
}

// `paths` line terminals on top and the common terminal below the first; each path is a pair
// of triangles pointing at each other, joined below by a bar, inside a dashed rectangle.
DeviceDef SurgeLimiter(int paths) {
    static constexpr std::string_view kLabels[] = {"1", "2", "3", "4", "5"};
    DeviceDef d{{"-F", {"-020", "+022", '2'}, {"-020", "+037", '2'}}, {}, {}};
    d.conducts = Conducts::Never;
    d.redraw = Redraw::Recolour;
    for (int p = 0; p < paths; ++p) d.terminals.Add(30 * p + 5, 0, kLabels[p]);
    d.terminals.Add(5, 75, kLabels[paths]);

    const int w = 30 * (paths - 1);
    CommandList& l = d.edit;
    for (int p = 0; p < paths; ++p) l.Line(30 * p, 0, 30 * p, 30);
    l.Line(0, 60, 0, 90);
    for (int p = 1; p < paths; ++p) l.Line(30 * p, 60, 30 * p, 70);
    l.Line(0, 70, w, 70);
    for (int p = 0; p < paths; ++p) l.Cmd("POLI", {30 * p - 5, 30, 30 * p + 5, 30, 30 * p, 40, 30 * p - 5, 30});
    for (int p = 0; p < paths; ++p) l.Cmd("POLI", {30 * p - 5, 60, 30 * p + 5, 60, 30 * p, 50, 30 * p - 5, 60});
    for (int y : {15, 75})
        for (int p = 0; p < paths; ++p) l.Line(30 * p - 15, y, 30 * p - 5, y).Line(30 * p + 5, y, 30 * p + 15, y);
    for (int x = -15; x <= w + 15; x += 30) l.Line(x, 15, x, 25).Line(x, 35, x, 55).Line(x, 65, x, 75);
    return d;
}

}  // namespace

ZV_PROTECTION_DEVICE(PaintThermalRelay, ThermalRelay())
ZV_PROTECTION_DEVICE(PaintSurgeProtector1PN, SurgeLimiter(2))
ZV_PROTECTION_DEVICE(PaintSurgeProtector3PN, SurgeLimiter(4))
