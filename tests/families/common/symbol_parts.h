// The parts of a slot's symbol that take the pen the family draws in (its lines and arcs, its
// terminal labels), found by drawing the slot alone as the editor draws it, and the colour a
// recorded paint left each of them in.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "family_harness.h"
#include "platform/recording_dc.h"

// A line or arc ("line X1 Y1 X2 Y2") or a terminal label ("text X Y ALIGN ESC", with its text
// in quotes) of a slot's symbol, where it is drawn at the harness's zoom.
struct SymbolPart {
    std::string where;
    std::string text;  // a label's, "" for a line or arc
};

// The lines and arcs (when `lines`) and the shown terminal labels (when `labels`) slot `slot`
// draws alone, as the editor draws it.
inline std::vector<SymbolPart> SymbolParts(FamilyHarness& h, int slot, bool lines, bool labels) {
    CZentorvikView& v = h.view;
    std::vector<std::string> texts;
    for (int k = 1; k <= 9; ++k)
        if (v.Param(k)[slot] == 1 && !v.Text(k)[slot].empty())
            texts.push_back('"' + v.Text(k)[slot].substr(0, 4) + '"');
    const int simulating = v.m_bSimulating;
    v.m_bSimulating = 0;
    v.m_bDrawPlaced = 1;
    v.m_nCur = slot;
    RecordingDC rec;
    const double z = h.doc.m_dZoom;
    if (const FamilyFn fn = Families().ForSlot(v.m_nType[slot], v.m_nVariant[slot]))
        fn(v, rec, z, ScaleTrunc(v.m_nX[slot], z), ScaleTrunc(v.m_nY[slot], z));
    v.m_bDrawPlaced = 0;
    v.m_bSimulating = simulating;
    std::vector<SymbolPart> parts;
    for (const std::string& line : rec.Lines()) {
        const size_t quote = line.find(" \"");
        if (lines && (line.rfind("line ", 0) == 0 || line.rfind("arc ", 0) == 0)) {
            parts.push_back({line, ""});
        } else if (labels && line.rfind("text ", 0) == 0 && quote != std::string::npos) {
            const std::string text = line.substr(quote + 1);
            if (std::find(texts.begin(), texts.end(), text) != texts.end())
                parts.push_back({line.substr(0, quote), text});
        }
    }
    return parts;
}

// The colour (BBGGRR) the last primitive `rec` drew at the part was drawn in (its pen, a
// text's colour), "" where it drew none there.
inline std::string LastColour(const RecordingDC& rec, const SymbolPart& part) {
    std::string colour;
    for (const DrawRecord& r : rec.Records()) {
        const bool text = !part.text.empty();
        if (text ? r.geometry != part.where + " " + part.text : r.geometry != part.where) continue;
        // "textcolor=BBGGRR", "pen=STYLE,WIDTH,BBGGRR"
        const size_t at = r.state.find(text ? "textcolor=" : "pen=");
        if (at == std::string::npos) continue;
        const std::string token = r.state.substr(at, r.state.find(' ', at) - at);
        colour = token.substr(token.find_last_of("=,") + 1);
    }
    return colour;
}
