// Module globals shared by views, dialogs and frames.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "model/slot_array.h"

// Last terminal point published by the drawing language: logical units (screen) and, for
// joining wires, model units.
extern int g_nPinX;
extern int g_nPinY;
extern int g_nPinModelX;
extern int g_nPinModelY;

// The evaluation passes of a tick, 0 .. kLastPass (the loads decide at the last one), and the
// lamp passes after them.
inline constexpr int kLastPass = 7;
inline constexpr int kLampPasses = 5;

extern int g_bComponentPicked;  // an element is picked (m_nPicked)
extern int g_nCurrentTool;      // tool of the next placement, 0 none
extern int g_nSimSpeed;         // simulation speed 1..100
extern int g_nPass;             // evaluation pass 0..kLastPass
extern int g_nLampPass;         // lamp pass 0..kLampPasses - 1
extern int g_bGridDrawn;        // no longer read: each view keeps its own m_bGridDrawn
extern int g_nBitmapSlot;       // picture-table entry the next new picture takes, 0..999
extern int g_bIncrementalPaint;  // a simulation tick paints: families redraw only what changed
extern int g_bViewInvalidated;   // this paint comes from zooming, scrolling or erasing
extern int g_nSelectedCount;     // number of selected elements (group, select all, paste)
extern int g_bSplashShown;       // the splash has been requested once in this process
// Set by the application: shows the splash window once the paint that asks for it has
// returned. A paint never opens a window itself.
extern std::function<void()> g_fnRequestSplash;
extern int g_bOpenWithoutDialog;  // LoadSchematic uses m_strPath without the open dialog
// Opening and closing documents, shared by all views.
extern int g_nOpenViews;          // schematic views open: +1 per initial update, -1 per close
extern int g_bFirstViewDone;      // the program's first initial update has run
extern int g_bFileOpenRequested;  // File > Open: the next new view loads through the open dialog
extern int g_bCloseFromDoc;       // the running close closes one document only (File > Close)
extern int g_bExitPending;        // the documents are being closed one after another
extern int g_bCloseAnswered;      // the last close went through: the next view goes on closing
extern int g_bCloseStarted;       // a close command started and was not refused

// Tool state of the next placement.
extern int g_nToolVariant;     // sub-kind of the GRAFCET link tool: 10109, 10110 or 0
extern std::string g_strNewText;  // text of the next text element (text tool)
// Set by the application: runs the text dialog modally (text into g_strNewText, font into the
// component edit buffer) and answers its result, 1 for OK. Unset: the dialog is cancelled.
extern std::function<int()> g_fnRunTextDialog;

// Internal clipboard of cut, copy and paste: the entries are g_clipEntries
// (model/clipboard_entries.h).
// The group rectangle in force when the clipboard was filled (model units).
extern int g_nClipGroupX1, g_nClipGroupY1, g_nClipGroupX2, g_nClipGroupY2;

// Simulation shared by all views (engine/simulation.cpp, engine/all_files.cpp).
extern int g_bAllFilesMode;     // all open views simulate together
extern int g_bAllFilesRunning;  // the shared run flag of all-files mode
// PLC link state: a link was asked for and the module slot that asked.
extern int g_bLogoLinkOk, g_bS7LinkOk;
extern int g_nLogoModuleSlot, g_nS7ModuleSlot;
// I/O images of the clipboard exchange and the PLC link: one int per byte, one per bit.
extern int g_nInByte[8], g_nOutByte[8];
extern int g_nInBit[8][8], g_nOutBit[8][8];
// The shared signal table of all-files mode: name (a designation, or "LOGO"), state, and for
// "LOGO" entries the module's input bits and output bits.
constexpr int kSharedSignalCount = 1000;
extern std::array<std::string, kSharedSignalCount> g_strSharedName;
extern std::array<int, kSharedSignalCount> g_nSharedState;
extern std::array<std::string, kSharedSignalCount> g_strSharedInBits;
extern std::array<std::string, kSharedSignalCount> g_strSharedOutBits;

// Drawing state of new elements (line-size and wire commands).
extern int g_bColouredWire;  // the wire tool 4000 draws in the current colour
extern int g_nLineSize;      // line size 0..3 of new lines, shapes, wires, hoses and bundles

// Component edit buffer: one set for the whole program. A double click copies the picked slot
// into it, the property dialog of the slot's type reads and writes only these, and OK copies
// them back. Nothing clears it: a field the last fill did not touch keeps its older value.
extern int g_nEditType;
extern std::string g_strEditName, g_strEditFunction;
extern int g_nEditParam1, g_nEditParam2, g_nEditParam3, g_nEditParam4, g_nEditParam5, g_nEditParam6,
    g_nEditParam9;
extern int g_nEditVariant;         // colour of shapes and wires, picture style, module byte, valve
extern std::string g_strEditContent;  // text, picture path, parameter string, receptivity, address
// The continuation slot (index + 1) of the a.c. drive with control terminals.
extern std::string g_strEditNextText1, g_strEditNextText2, g_strEditNextText3, g_strEditNextText4,
    g_strEditNextText5, g_strEditNextText6;
extern int g_nEditNextParam1, g_nEditNextParam2, g_nEditNextParam3, g_nEditNextParam4,
    g_nEditNextParam5, g_nEditNextParam6;
extern int g_bEditTextExisting;  // the text dialog edits a placed text element
extern int g_nEditNet2, g_nEditState, g_nEditAux1, g_nEditAux2, g_nEditAux3, g_nEditAux4, g_nEditAux5,
    g_nEditAux6;
extern int g_nEditNet1;          // text: font height
extern int g_nEditOrientation;   // text: font width
extern int g_nEditLineSize;      // text: font escapement; PLC modules: link flag
extern int g_bEditShowName;      // text: font orientation
extern int g_bEditShowFunction;  // text: font weight
extern std::string g_strEditText1, g_strEditText2, g_strEditText3, g_strEditText4, g_strEditText5,
    g_strEditText6, g_strEditText7, g_strEditText8, g_strEditText9;
extern int g_nEditParam7, g_nEditParam8;
extern int g_nEditValue;     // electric actuator: driver speed value
extern int g_nEditPosition;  // electric actuator: carriage position
