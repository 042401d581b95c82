// The table from component type code to family function, and the helpers the paint routine
// and the families share for device positions.
#pragma once

#include <array>
#include <cmath>
#include <limits>

#include "model/types.h"
#include "platform/saturate.h"

class CZentorvikView;
class CDC;

// A family function draws (and, while the view simulates, evaluates) the slot m_nCur when
// m_bDrawPlaced is 1, or the preview of the current tool when it is 0, at device point (x, y).
using FamilyFn = void (*)(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

// Type codes the table can hold: 0 .. kFamilyCodeLimit - 1.
constexpr int kFamilyCodeLimit = 11000;

// Type codes with a rule of their own in the paint routine (CT_TERMINAL_ROUND and
// CT_PILOT_LIGHT come from model/types.h).
constexpr int CT_TERMINAL_ROUND2 = 4015;
constexpr int CT_TERMINAL_ROUND3 = 4016;
constexpr int CT_TERMINAL_ROUND4 = 4017;
constexpr int CT_LOGO = 10202;
constexpr int CT_S7_1200 = 10203;

// The round terminal and the terminal strips are drawn by the terminal loop after the
// wires, never by the evaluation sweeps.
constexpr bool IsTerminalLoopType(int code) {
    return code == CT_TERMINAL_ROUND || (code >= CT_TERMINAL_ROUND2 && code <= CT_TERMINAL_ROUND4);
}

class FamilyTable {
public:
    struct Entry {
        FamilyFn family = nullptr;   // the family of the code (picture style 0 where styles exist)
        FamilyFn picture = nullptr;  // the family for picture styles 1 and up, when the code has one
    };

    // Sets the family of a code; answers the one it replaces (nullptr when none), so that a
    // caller can put it back. Codes outside the table are refused with nullptr.
    FamilyFn Add(int code, FamilyFn family);
    // Sets the family that draws picture styles 1 and up (m_nVariant) of a code whose
    // family draws style 0; a negative style then draws nothing.
    FamilyFn AddPicture(int code, FamilyFn family);

    // Family of a placed slot of this code and picture style; nullptr when none.
    FamilyFn ForSlot(int code, int style) const {
        if (code < 0 || code >= kFamilyCodeLimit) return nullptr;
        const Entry& e = entries_[static_cast<size_t>(code)];
        if (e.picture == nullptr) return e.family;
        if (style < 0) return nullptr;
        return style == 0 ? e.family : e.picture;
    }
    const Entry& At(int code) const {
        static const Entry none{};
        return (code < 0 || code >= kFamilyCodeLimit) ? none : entries_[static_cast<size_t>(code)];
    }

private:
    std::array<Entry, kFamilyCodeLimit> entries_{};
};

// The program's table. The engine knows no family: the program's start-up
// (app/composition.cpp) has every family folder fill it before the first view is made.
FamilyTable& Families();

// The family the evaluation sweeps call for a live slot of this code and picture style:
// none for the terminal-loop types (drawn in their own loop) and, while the view simulates,
// for the pilot light (evaluated in the lamp passes only) and the connection dot (drawn by
// the wire pass; its run's letters settle as they are written).
inline FamilyFn DispatchedFamily(int code, int style, bool simulating) {
    if (IsTerminalLoopType(code)) return nullptr;
    if ((code == CT_PILOT_LIGHT || code == CT_JUNCTION_DOT) && simulating) return nullptr;
    return Families().ForSlot(code, style);
}

