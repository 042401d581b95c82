// Module globals shared by views, dialogs and frames.
#pragma once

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
