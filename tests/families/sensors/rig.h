// Small circuits for the sensors tests and fixtures: a switching sensor or receiver with its
// supply letters and output wire, laid out for its front or side terminals.
#pragma once

#include "../coils/circuit.h"
#include "families/sensors/sensors.h"

namespace sensortest {

inline bool IsReceiver(int type) { return type >= 7553 && type <= 7564; }
inline bool IsSide(int type) {
    if (IsReceiver(type)) return type == 7556 || type == 7557 || type == 7558 || type >= 7562;
    return sensors::DecodeSensor(type).offset >= 3;
}
inline bool IsNc(int type) { return IsReceiver(type) ? type >= 7559 : sensors::DecodeSensor(type).nc; }
// 0 two-wire, 1 PNP, 2 NPN.
inline int WiringOf(int type) { return IsReceiver(type) ? (type - 7553) % 3 : sensors::DecodeSensor(type).offset % 3; }

// A switching code at (x, y) named `name`, with letter a fed to terminal 1 and b to terminal 2
// (' ' for none): a two-wire device's terminal 2 wire is its output; a three-wire device's
// output wire starts at terminal 3. Terminal points in model units from the origin: front
// (0,0), (0,12), (9,6); side (3,0), (3,6), (3,3). Answers the output wire.
inline int Rig(FamilyHarness& h, int type, int x, int y, char a, char b, const char* name = "-B") {
    const bool side = IsSide(type);
    const int t1x = x + (side ? 3 : 0), t1y = y;
    const int t2x = t1x, t2y = y + (side ? 6 : 12);
    const int ox = x + (side ? 3 : 9), oy = y + (side ? 3 : 6);
    const int slot = h.Place(type, x, y);
    h.view.m_strName[slot] = name;
    // A code the palette does not offer is made from its palette code and keeps its box.
    const int palette = IsReceiver(type) ? (type < 7559 ? 7553 : 7559) : type - sensors::DecodeSensor(type).offset;
    int box[4];
    if (palette != type && DefaultBox(palette, box)) {
        h.view.m_nBoxX1[slot] = box[0];
        h.view.m_nBoxY1[slot] = box[1];
        h.view.m_nBoxX2[slot] = box[2];
        h.view.m_nBoxY2[slot] = box[3];
    }
    // Feeds run right of a side-connected symbol, along the leads of a front one.
    auto feed = [&](int px, int py, int dx, int dy, char c) {
        const int w = h.Wire(px, py, px + dx, py + dy);
        if (c != ' ') coiltest::Supply(h, c, px + dx, py + dy);
        return w;
    };
    if (a != ' ') feed(t1x, t1y, side ? 8 : 0, side ? 0 : -8, a);
    if (WiringOf(type) == 0) return feed(t2x, t2y, side ? 8 : 0, side ? 0 : 8, ' ');
    if (b != ' ') feed(t2x, t2y, side ? 8 : 0, side ? 0 : 8, b);
    return h.Wire(ox, oy, ox + 8, oy + (side ? 0 : 8));
}

}  // namespace sensortest
