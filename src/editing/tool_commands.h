// The commands that decide what the next click does: one palette command per component tool,
// the palette pages that carry them, the colour commands and the line sizes.
#pragma once

#include <functional>
#include <vector>

#include "platform/dc.h"

class CZentorvikView;

// What a palette command does besides choosing its tool.
enum class ToolSteps {
    Plain,          // BeginPlacing
    ResetVariant,   // tool variant 0, BeginPlacing
    OrDivergence,   // GRAFCET link with the OR divergence variant, BeginPlacing
    OrConvergence,  // GRAFCET link with the OR convergence variant, BeginPlacing
    PhaseWire,      // wire in the phase colours, BeginPlacing
    ColouredWire,   // wire in the current colour, BeginPlacing
    Pneumatic,      // tool variant 0, whole view repainted, BeginPlacing
    PlcModule,      // tool variant 0, picture style of the module preview 1, repaint, BeginPlacing
    DropPick,       // the pick dropped first, so BeginPlacing finds none
    SelectOnly,     // the tool only; pick, selection, orientation and ghost stay
};

struct PaletteCommand {
    int id;    // command id
    int type;  // type code it makes the current tool
    ToolSteps steps;
};

struct PaletteButton {
    int id;                // palette command on the button
    bool separatorBefore;  // a separator stands before the button
};

struct PalettePage {
    int page;           // 1..17
    int pageCommand;    // the page command that shows it
    int toggleCommand;  // the Bars menu toggle of its bar
    int toolbar;        // toolbar resource id of its bar
    int barIndex;       // index of its bar among the 21 toolbars (2..18, creation order)
    std::vector<PaletteButton> buttons;
};

// Every palette command once, in page order (a command carried by several pages is listed at
// its first page; the two tools no resource bar carries come with their pages).
const std::vector<PaletteCommand>& PaletteCommands();
// nullptr when id is no palette command.
const PaletteCommand* FindPaletteCommand(int id);
// The 17 pages in page order (page k at index k - 1), each with its buttons in button order.
const std::vector<PalettePage>& PalettePages();
// The page shown by a page command, or nullptr.
const PalettePage* FindPageByCommand(int pageCommand);
// The page whose bar a toggle command shows and hides, or nullptr.
const PalettePage* FindPageByToggle(int toggleCommand);

// Runs palette command id on the view: the tool, then the command's steps. False when id is
// no palette command.
bool RunPaletteCommand(CZentorvikView& view, int id);

// The twelve colour commands: the colour of command id, or false when id is none of them.
bool ColourOfCommand(int id, COLORREF& colour);
// A colour command: the view's current colour, nothing else. False when id is none.
bool RunColourCommand(CZentorvikView& view, int id);
// The colour dialog command: choose(colour) runs the dialog from the current colour and
// answers true on OK with the chosen colour in its argument; Cancel changes nothing.
void RunColourChoose(CZentorvikView& view, const std::function<bool(COLORREF&)>& choose);
// The line-size commands: line size 0..3 of new lines and wires. False when id is none.
bool RunLineSizeCommand(int id);
