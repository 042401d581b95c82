// The drawing frame the GRAFCET families share.
#pragma once

#include "families/common/family_frame.h"
#include "families/grafcet/sequence_index.h"

namespace grafcet {

// Draws a terminal of the current slot and answers the model point it published.
struct Point {
    int x, y;
};
Point Terminal(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const fam::TerminalDef& t,
               const FamilyIndex* fix);

// The number or name of an element: "TEXT,x,y,ttttt,3" with the slot's designation when shown,
// the preview's text in the preview.
void DrawName(CZentorvikView& view, CDC& dc, double s, int x, int y, std::string_view fx, std::string_view fy,
              char align, std::string_view ghost);

}  // namespace grafcet
