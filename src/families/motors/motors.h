// The power side of a control circuit: contactors (2000-2002, 2006, 2008) that follow the coil,
// timer relay or logic output of their designation, hand-operated power switches (2003-2005,
// 2007), and the motors (1000-1010) that show from the letters at their windings whether and
// which way they turn. Every function draws its component and, while the view simulates,
// evaluates it.
#pragma once

class CZentorvikView;
class CDC;

void PaintContactor1P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactor2P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactor3P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactor3PArcs(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintContactor4P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintSwitch1P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSwitch2P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSwitch3P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintSwitch4P(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

void PaintMotor3Ph(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMotorStarDelta(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMotor3PhAs1Ph(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMotorDahlander(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMotorWoundRotor(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMotorTwoSpeed(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMotor1Ph(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMotor1PhCapacitor(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMotorDcPm(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMotorDcSeparate(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintMotorBrake(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
