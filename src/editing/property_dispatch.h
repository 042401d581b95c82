// The double click on an element: its slot goes into the component edit buffer, the property
// dialog its type code chooses runs, and OK brings the buffer back into the slot. The dialogs
// themselves are widgets; the application installs them here as hooks, each of which runs its
// dialog modally on the buffer and answers IDOK (1) for OK, anything else for Cancel.
#pragma once

#include <functional>

class CZentorvikView;

// The dialogs the dispatch can open.
enum class PropertyDialog {
    None,         // the element has no dialog
    Generic,      // designation, function text and terminal labels (195)
    ContactGate,  // auxiliary contacts and gates: terminal pair or gate size (224)
    Sensor,       // sensors and photo barriers: connection (210)
    Timer,        // timer relays and logic timers (209)
    PulseTimer,   // pulse generators (243)
    PilotLight,   // pilot lights, panel button, displays: colour (208)
    Counter,      // counters: limits (236)
    TimeSwitch,   // time switch (237)
    WireShape,    // shapes and wires: colour and line size (244)
    TextElement,  // text element: text and font (158)
    Picture,      // picture element: the bitmap file (223)
    AcDrive,      // a.c. drive with control terminals: labels and parameter string (211)
    DcDrive,      // d.c. drive with control terminals: labels and parameter string (221)
    SoftStarter,  // controlled soft starters: labels and ramp (273)
    Transition,   // GRAFCET transition: name and receptivity (240)
    Action,       // GRAFCET action: kind, delay, limit, pulse and condition (234)
    Pneumatic,    // pneumatic components and the electric actuator: valve, coils, speeds, sensors (271)
    PlcModule,    // PLC I/O modules, CPU and I/O supply blocks: texts, a.c./d.c., CPU network (272)
    LogoModule,   // LOGO! and S7-1200 modules: picture style, address, connect, directions (264)
    IoExchangeIn, // I/O exchange input block: byte number and bit names
    IoExchangeOut,// I/O exchange output block: byte number and bit names
    Count
};

// The dialog a double click on an element of this type opens: the drawing elements by their
// kind, and every component code (1000 and above) by the first row of the dispatch table that
// holds it, the generic dialog when none does. Free and continuation slots have none.
PropertyDialog PropertyDialogOf(int type);

// The hook that runs a dialog (empty: the dialog counts as cancelled).
std::function<int()>& PropertyDialogHook(PropertyDialog dialog);
// Empties every hook.
void ClearPropertyDialogHooks();

// The edit part of the double click for slot p: fills the buffer, runs the dialog and on OK
// writes the slot back, sets the boxes that change with it and repaints. Answers whether the
// dialog ended with OK (false, doing nothing, for a slot that is free, removed or without a
// dialog). OK that changes the slot marks the document modified; Cancel changes nothing.
bool EditElementProperties(CZentorvikView& view, int p);

// The view's double click (CZentorvikView::OnLButtonDblClk): the edit part for the picked
// element, then, while the view simulates, the live speed panels of the drives under the
// point (editing/forms/drive_panel_form.h).
