// The protective devices: fuse-disconnectors (5005-5009), circuit breakers (6000-6004),
// residual-current breakers (6005, 6006), the thermal overload relay (6007), motor-protection
// breakers (6008-6012) and overvoltage limiters (6013, 6014). Every function draws its
// component and, while the view simulates, evaluates it (see device.h).
#pragma once

// The functions take the view and the device context by reference, so declaring the classes is
// enough here.
class CZentorvikView;
class CDC;
namespace protection {
// Only references to it are returned below; code that reads a member's fields needs device.h.
struct DeviceDef;
}

void PaintFuseDisconnector1P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintFuseDisconnector1PN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintFuseDisconnector2P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintFuseDisconnector3P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintFuseDisconnector3PN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintBreaker1P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintBreaker1PN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintBreaker2P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintBreaker3P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintBreaker3PN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintRcd1PN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintRcd3PN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintThermalRelay(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

// The motor breakers are defined through ZV_PROTECTION_DEVICE, which spells out this parameter
// list, so a change to it here must be made in the macro too.
void PaintMotorBreaker1P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMotorBreaker2P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMotorBreaker3P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
// The neutral counts as the last pole: it conducts like the others but has no trip element and
// lies outside the trip box. Here the box ends at x 15 and the neutral stands at x 30; in the 3PN
// form they are at 75 and 90.
void PaintMotorBreaker1PN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMotorBreaker3PN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintSurgeProtector1PN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSurgeProtector3PN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

// The member table of each function (device.h).
const protection::DeviceDef& PaintFuseDisconnector1PMember();
const protection::DeviceDef& PaintFuseDisconnector1PNMember();
const protection::DeviceDef& PaintFuseDisconnector2PMember();
const protection::DeviceDef& PaintFuseDisconnector3PMember();
const protection::DeviceDef& PaintFuseDisconnector3PNMember();
const protection::DeviceDef& PaintBreaker1PMember();
const protection::DeviceDef& PaintBreaker1PNMember();
const protection::DeviceDef& PaintBreaker2PMember();
const protection::DeviceDef& PaintBreaker3PMember();
const protection::DeviceDef& PaintBreaker3PNMember();
const protection::DeviceDef& PaintRcd1PNMember();
const protection::DeviceDef& PaintRcd3PNMember();
const protection::DeviceDef& PaintThermalRelayMember();
// The motor breaker tables are function-local statics, built at the first call and then shared
// with the paint function, so the reference stays valid while the program runs.
const protection::DeviceDef& PaintMotorBreaker1PMember();
// The builders of the motor breakers with several poles read dash or mark vectors set up during
// static initialisation of their own file; a first call from another file's static initialiser
// could come too early.
const protection::DeviceDef& PaintMotorBreaker2PMember();
const protection::DeviceDef& PaintMotorBreaker3PMember();
const protection::DeviceDef& PaintMotorBreaker1PNMember();
const protection::DeviceDef& PaintMotorBreaker3PNMember();
const protection::DeviceDef& PaintSurgeProtector1PNMember();
const protection::DeviceDef& PaintSurgeProtector3PNMember();
