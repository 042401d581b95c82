// The switching element: texts, the state colour, terminal labels with their sampling, the
// paths that conduct in the current state, and the symbol, drawn whole in edit mode and for
// the preview, and in simulation only when the state differs from the one drawn last.
//
// A member is a table read when the program is compiled: its texts, terminals, paths (each
// conducting in one state), the fixed part of its symbol and one picture per position. A
// change of state draws the fixed part in the state colour, erases every picture but the one
// of the new position and draws that one, so the symbol shows the current position whatever
// position it showed before (a namesake or the shared signal table may jump over positions).
#pragma once

#include <span>

#include "engine/symbol_language.h"
#include "families/common/family_frame.h"
#include "families/common/poles.h"

namespace contacts {

using Cmds = std::span<const symbol::Command>;

// Up to four command lists drawn in turn (contact lines, linkage, actuator; the timed contacts
// draw their delay mark as stroke, linkage and arcs).
struct Picture {
    Cmds a{}, b{}, c{}, d{};
};

// A pair of terminals that conducts while the state equals `state`.
struct Path {
    fam::Pole pole;
    int state;
};

// How a state picks the picture of the symbol.
enum class Positions {
    TwoWay,    // state 1: picture 1; any other state: picture 0
    Numbered,  // state p (0 .. count - 1): picture p; any other state: none
};

struct SwitchDef {
    fam::FamilyTexts texts;
    std::span<const fam::TerminalDef> terminals;
    std::span<const Path> paths;  // in conduction order
    Picture fixed;
    std::span<const Picture> pictures;
    Positions positions = Positions::TwoWay;
    // The colour of the state: red in state 1 only, or (selectors) in every state from 1 up.
    bool redFromOne = false;
    // Picture 0 is drawn red like the others (the three-position selector always shows the
    // closed contact red).
    bool restPictureRed = false;
    // Edit mode and the preview draw picture 0 after the fixed part.
    bool editShowsRest = true;
    // Texts drawn in every call, in the state colour (the selectors' position marks).
    Cmds marks{};
};

// One call of a switching element's family function.
void PaintSwitch(CZentorvikView& view, CDC& dc, double zoom, int x, int y, const SwitchDef& def);

// The picture a state shows (-1 for none).
int PictureOf(const SwitchDef& def, int state);

}  // namespace contacts
