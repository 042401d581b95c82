// Coils, pilot lights and sounders: the loads of a control circuit.
//
// Coil (9000), bistable coil (9001), step relay (9002) and solenoid-valve coil (9003) read the
// letters at their supply terminals, pick up or drop out, and (all but the valve coil) write
// their state into the contactors and auxiliary contacts of their designation. The steady
// pilot light (9008) decides in the lamp passes and models lamps in series; the flashing one
// (9009) blinks while fed. Bell, buzzer, siren and horn (9010-9013) sound while fed.
//
// The memories a run relies on are members of their own: m_nValue holds the supply result a
// coil last evaluated (its edges), m_nNet1 the blink counter and the beep toggle, so that an
// erase or a zoom, which only sets m_nPrevState to -1, redraws and changes nothing else.
#pragma once

class CZentorvikView;
class CDC;

void PaintCoil(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintCoilBistable(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
// Before every sweep: the letters the bistable coils' terminals meet as it begins, which they
// read in that sweep.
void TakeBistableLetters(CZentorvikView& view);
void PaintStepRelay(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSolenoidValveCoil(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintPilotLight(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPilotLightFlashing(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintBell(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintBuzzer(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSiren(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintHorn(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
