// The process-wide flags of opening and closing documents, back at their start values: tests
// that open and close views start from here.
#pragma once

#include "model/globals.h"

inline void ResetLifecycleGlobals() {
    g_nOpenViews = 0;
    g_bFirstViewDone = 0;
    g_bFileOpenRequested = 0;
    g_bCloseFromDoc = 0;
    g_bExitPending = 0;
    g_bCloseAnswered = 0;
    g_bCloseStarted = 0;
    g_bOpenWithoutDialog = 0;
}
