// The d.c. variable-speed drives: the power parts (a controlled rectifier fed from one phase
// and neutral or from three phases, with armature outputs and, on two of them, field outputs)
// and the control unit that shares their designation. The control unit takes over its power
// part's fed state, ramps an output voltage while its run input carries '+', and sets the
// power part's output mode, which the power part turns into '+' and '-' on its outputs while
// it is fed.
#pragma once

class CZentorvikView;
class CDC;

void PaintDcDrive1Ph(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintDcDrive1PhField(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintDcDrive3Ph(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintDcDrive3PhField(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintDcDriveControl(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
