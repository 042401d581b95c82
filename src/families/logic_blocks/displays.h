// What the displays and the preselector share.
#pragma once

#include <string>

#include "families/logic_blocks/block_frame.h"

namespace lblk {

// The code 0..15 that a BCD display reads from its pins of weight 1, 2, 4, 8: a pin is 0 at
// '0' and 1 at '+' or 'F', the 1-pins all '+' or all 'F'; -1 for any other combination.
int BcdCode(char w1, char w2, char w4, char w8);

// The colour of lit segments for a colour code "0".."4"; false (colour unchanged) for any other.
bool SegmentCode(const std::string& code, COLORREF& colour);

}  // namespace lblk
