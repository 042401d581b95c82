// What the displays and the preselector share.
#pragma once

#include <string>

#include "families/logic_blocks/block_frame.h"

namespace lblk {

// Joins pin k of the current slot as the displays and the preselector do: of the wires and
// connection dots ending on the published point, the last in slot order gives its letter to
// the pin and its slot index to the pin's net member; answers that slot. Nothing there: the pin
// keeps both and -1 is answered.
int JoinPoint(CZentorvikView& view, const FamilyIndex& ix, const Lookup& lk, int k);

// The code 0..15 that a BCD display reads from its pins of weight 1, 2, 4, 8: a pin is 0 at
// '0' and 1 at '+' or 'F', the 1-pins all '+' or all 'F'; -1 for any other combination.
int BcdCode(char w1, char w2, char w4, char w8);

// The colour of lit segments for a colour code "0".."4"; false (colour unchanged) for any other.
bool SegmentCode(const std::string& code, COLORREF& colour);

}  // namespace lblk
