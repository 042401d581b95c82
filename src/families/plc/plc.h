// The PLC module families: the S7-1200 module (10203), the digital input and output modules
// (10204, 10205), the CPU (10206) and the I/O supply blocks 1M and 1L (10207, 10208). Every
// function draws its component and, while the view simulates, evaluates it.
#pragma once

class CZentorvikView;
class CDC;

void PaintPlcS71200(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPlcDigitalInput(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPlcDigitalOutput(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPlcCpu(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPlcIoSupplyM(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintPlcIoSupplyL(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
