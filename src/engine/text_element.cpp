/*
 * Sets the far corner of a text element's box from the measured size of its string. The font is
 * built from the element's own slot, measured at the zoom in device units, and the result divided
 * back into model units, so the corner depends on the zoom passed in.
 */
#include "engine/text_element.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/sheet.h"
#include "model/schematic_file.h"
#include "model/view.h"
#include "platform/saturate.h"
#include "platform/services.h"

namespace {

// Model units covering n device units at zoom z: rounded up, at least 1, within the
// coordinate limit.
int Cover(int n, double z) {
    // Rounding up keeps the box from falling short of the text: 7 device units at zoom 2 give 3.5,
    // so 4.
    const double units = std::ceil(n / z);
    // The negated test also catches NaN.
    if (!(units >= 1)) return 1;
    return units > kCoordinateLimit ? kCoordinateLimit : static_cast<int>(units);
}

}  // namespace

int TextFieldNumber(const std::string& s) {
    size_t k = 0;
    while (k < s.size() && (s[k] == ' ' || s[k] == '\t')) ++k;
    bool negative = false;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) negative = s[k++] == '-';
    long long v = 0;
    for (; k < s.size() && s[k] >= '0' && s[k] <= '9'; ++k) {
        v = v * 10 + (s[k] - '0');
        // Clamping at each digit keeps the next multiplication from overflowing, however long the
        // digit run.
        if (v > 0x7FFFFFFF) v = 0x7FFFFFFF;
    }
    return static_cast<int>(negative ? -v : v);
}

CFontSpec TextElementFont(const CZentorvikView& v, int i, double z) {
    if (v.m_nNet1[i] == 0) return ArialPointFont(ScaleTrunc(20, z));
    CFontSpec font;
    // Scaling comes before the division by 5, so less is lost: 33 at zoom 2 gives 66 / 5 = 13, not
    // 12.
    font.height = ScaleTrunc(v.m_nNet1[i], z) / 5;
    font.width = ScaleTrunc(v.m_nOrientation[i], z) / 5;
    font.escapement = ScaleTrunc(v.m_nLineSize[i], z) / 5;
    font.orientation = ScaleTrunc(v.m_bShowName[i], z) / 5;
    font.weight = ScaleTrunc(v.m_bShowFunction[i], z) / 5;
    // Empty or non-numeric text reads as 0, leaving the flag off.
    font.italic = TextFieldNumber(v.m_strText1[i]) != 0;
    font.underline = TextFieldNumber(v.m_strText2[i]) != 0;
    font.strikeOut = TextFieldNumber(v.m_strText3[i]) != 0;
    font.charSet = TextFieldNumber(v.m_strText4[i]);
    font.outPrecision = TextFieldNumber(v.m_strText5[i]);
    font.clipPrecision = TextFieldNumber(v.m_strText6[i]);
    font.quality = TextFieldNumber(v.m_strText7[i]);
    font.pitchAndFamily = TextFieldNumber(v.m_strText8[i]);
    font.face = v.m_strText9[i];
    return font;
}

void SetTextElementExtent(CZentorvikView& v, int i, double z) {
    // Cover divides by z, so zero, negative or NaN becomes 1 first.
    if (!(z > 0)) z = 1;
    const TextSize size = services::MeasureText(TextElementFont(v, i, z), v.m_strContent[i]);
    v.m_nX2[i] = std::min(SatAdd(v.m_nX[i], Cover(size.cx, z)), kCoordinateLimit);
    v.m_nY2[i] = std::min(SatAdd(v.m_nY[i], Cover(size.cy, z)), kCoordinateLimit);
}
