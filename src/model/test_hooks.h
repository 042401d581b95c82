// Points where the tests reach into the program. The program never sets them: each does nothing
// while unset.
#pragma once

class CZentorvikView;

// Run at the end of every view's construction, once its members and its entry in the open
// views' list are made (nullptr: nothing). One that throws makes the construction fail.
extern void (*g_pfnViewMade)(CZentorvikView& view);
