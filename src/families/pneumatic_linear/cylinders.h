// The linear pneumatic cylinders: single-acting (10500), double-acting (10501), rodless
// (10502) and magnetically coupled rodless (10503). Each draws its actuator with its own
// directional valve, air lines, flow regulators and sensor marks and, while the view
// simulates, runs the pneumatic model (pneumatic.h) in every evaluation pass.
#pragma once

class CZentorvikView;
class CDC;

void PaintCylinderSingleActing(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintCylinderDoubleActing(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintRodlessCylinder(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintRodlessCylinderMagnetic(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
