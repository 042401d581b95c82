// The pneumatic rotary actuator (10504) and the clamps, single-acting (10505) and
// double-acting (10506). Each draws its actuator with its own directional valve, air lines,
// flow regulators and sensor marks and, while the view simulates, runs the pneumatic model
// (families/pneumatic_linear/pneumatic.h) in every evaluation pass.
#pragma once

class CZentorvikView;
class CDC;

void PaintRotaryActuator(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintClampSingleActing(CZentorvikView& view, CDC& dc, double zoom, int x, int y);
void PaintClampDoubleActing(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

namespace pneumatic {

// The rotary actuator's arm at swing position `position` (0 pointing to the start, 52.5
// straight up, 105 to the end) for a symbol at device origin (x, y) in `orientation`: the
// segment from the outer end (radius 60 symbol units from the pivot) to the inner end
// (radius 45), in device units.
struct ArmSegment {
    int x1, y1, x2, y2;
};
ArmSegment ArmAt(int orientation, double zoom, int x, int y, float position);

}  // namespace pneumatic
