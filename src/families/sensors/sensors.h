// Sensors and monitoring relays: proximity sensors, pressure and vacuum switches (7500-7593),
// photoelectric barriers (7550-7564) and phase monitoring relays (9040-9043).
//
// A sensor or barrier never decides its own state: the mouse, the actuators that name it and
// the shared signal table write m_nState (1 actuated, 0 at rest); the families conduct or drive
// their output by it and show it. Two-wire devices switch like a contact between terminals 1
// and 2; three-wire devices, supplied '+' at terminal 1 and '-' at terminal 2, drive their
// output wire with '+' (PNP) or '-' (NPN). The phase relays read the phase letters at their
// terminals, decide at pass 7 and write their state into the auxiliary contacts of their
// designation.
#pragma once

#include <span>

#include "engine/symbol_language.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"

class CZentorvikView;
class CDC;

void PaintSensorNo2Wire(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSensorNo3Wire(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSensorNc2Wire(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSensorNc3Wire(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSensorNo2WireSide(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSensorNo3WireSide(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSensorNc2WireSide(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSensorNc3WireSide(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintPhotoBarrierReflex(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPhotoEmitter(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPhotoEmitterSide(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPhotoReceiverNo2Wire(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPhotoReceiverNo3Wire(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPhotoReceiverNo2WireSide(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPhotoReceiverNo3WireSide(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPhotoReceiverNc2Wire(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPhotoReceiverNc3Wire(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPhotoReceiverNc2WireSide(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPhotoReceiverNc3WireSide(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintPhaseFailureRelayN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPhaseLossRelay(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPhaseSequenceRelayN(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPhaseSequenceRelay(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

namespace sensors {

enum class Kind { Inductive, Capacitive, Magnetic, Pressure, Vacuum };

// A sensor code (7500-7517, 7520-7537, 7570-7593) read as kind, contact and place in its block
// of six: offset 0 two-wire, 1 PNP, 2 NPN, 3 to 5 the same side-connected.
struct SensorCode {
    bool valid = false;
    Kind kind = Kind::Inductive;
    bool nc = false;
    int offset = 0;
};
constexpr SensorCode DecodeSensor(int type) {
    if (type >= 7500 && type <= 7517) return {true, static_cast<Kind>((type - 7500) / 6), false, (type - 7500) % 6};
    if (type >= 7520 && type <= 7537) return {true, static_cast<Kind>((type - 7520) / 6), true, (type - 7520) % 6};
    if (type >= 7570 && type <= 7593) {
        const int block = (type - 7570) / 6;  // pressure NO, vacuum NO, pressure NC, vacuum NC
        return {true, block % 2 == 0 ? Kind::Pressure : Kind::Vacuum, block >= 2, (type - 7570) % 6};
    }
    return {};
}

// Whether terminal 3 of the code is a three-wire output (it records its wire's slot).
constexpr bool HasOutputTerminal(int type) {
    if (type >= 7553 && type <= 7564) return (type - 7553) % 3 != 0;
    const SensorCode c = DecodeSensor(type);
    return c.valid && c.offset % 3 != 0;
}

// What a switching sensor or receiver does with its state in a run.
enum class Wiring {
    TwoWire,  // conducts between terminals 1 and 2 while switching
    Pnp,      // drives '+' into its output wire while switching and supplied
    Npn,      // drives '-'
};

// The electrical step of a switching sensor or receiver for the current slot, after its
// terminals were sampled in this call (`touched`: the mask of DrawAndSampleTerminals; the
// output terminal 3 records its wire's slot). `switching`: the state closes the contact.
// Answers false when a clash stopped the simulation; the call must then end.
bool Switch(CZentorvikView& view, const FamilyIndex& ix, Wiring wiring, bool switching, unsigned touched);

// The body fill of a redraw on change: light grey for state 1, white otherwise; the pen then
// becomes red (state 1) or grey for what follows.
void FillBody(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& body, int state);

// Whether the call redraws the state-dependent picture: always outside a run; in a run when
// the state differs from the one drawn last, which it then records and fills the body for.
bool RedrawOnChange(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& body);

// The blade of a switching sensor or receiver: at rest (and outside a run) the rest blade in
// the current pen; actuated in a run the rest blade erased in the body's light grey and the
// operated blade in red. A normally closed contact rests on the closed blade.
void DrawBlade(CZentorvikView& view, CDC& dc, double s, int x, int y, std::span<const symbol::Command> open,
               std::span<const symbol::Command> closed, bool nc);


}  // namespace sensors
