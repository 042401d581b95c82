// The font of a text element at a zoom, and the extent that makes it pickable.
#pragma once

#include <string>

#include "platform/dc.h"

class CZentorvikView;

// The font text element i is drawn in at zoom z: the default 20-tenths-of-a-point Arial
// scaled by the zoom when its height is 0, else its stored font fields scaled by z / 5.
CFontSpec TextElementFont(const CZentorvikView& v, int i, double z);

// Sets the second corner (m_nX2, m_nY2) of text element i from its text measured in its
// font at zoom z, at least one model unit each way, so that the pick rectangle covers the
// drawn text whatever the font's size.
void SetTextElementExtent(CZentorvikView& v, int i, double z);

// The decimal number at the start of a text field (blanks, sign and digits; anything else ends
// it), as the font fields of a text element are stored; a value beyond the int range saturates.
int TextFieldNumber(const std::string& s);
