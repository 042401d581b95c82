// Module globals shared by views, dialogs and frames.
#pragma once

#include <functional>

// Last terminal point published by the drawing language: logical units (screen) and, for
// joining wires, model units.
extern int g_nPinX;
extern int g_nPinY;
extern int g_nPinModelX;
extern int g_nPinModelY;

extern int g_bComponentPicked;  // an element is picked (m_nPicked)
extern int g_nCurrentTool;      // tool of the next placement, 0 none
extern int g_nSimSpeed;         // simulation speed 1..100
extern int g_nPass;             // evaluation pass 0..7
extern int g_nLampPass;         // lamp pass 0..4
extern int g_bGridDrawn;        // grid dots already set during this simulation (all views)
extern int g_nBitmapSlot;       // picture-table entry the next new picture takes, 0..999
extern int g_bIncrementalPaint;  // a simulation tick paints: families redraw only what changed
extern int g_bViewInvalidated;   // this paint comes from zooming, scrolling or erasing
extern int g_nEdgeIndex;         // next edge operand of the GRAFCET receptivities in this pass
extern int g_nSelectedCount;     // number of selected elements (group, select all, paste)
extern int g_bSplashShown;       // the splash has been requested once in this process
// Set by the application: shows the splash window once the paint that asks for it has
// returned. A paint never opens a window itself.
extern std::function<void()> g_fnRequestSplash;
extern int g_bOpenWithoutDialog;  // LoadSchematic uses m_strPath without the open dialog
