#include "model/globals.h"

int g_nPinX = 0;
int g_nPinY = 0;
int g_nPinModelX = 0;
int g_nPinModelY = 0;
int g_bComponentPicked = 0;
int g_nCurrentTool = 0;
int g_nSimSpeed = 50;
int g_nPass = 0;
int g_nLampPass = 0;
int g_bGridDrawn = 0;
int g_nBitmapSlot = 0;
int g_bIncrementalPaint = 0;
int g_bViewInvalidated = 0;
int g_nEdgeIndex = 0;
int g_nSelectedCount = 0;
int g_bSplashShown = 0;
std::function<void()> g_fnRequestSplash;
int g_bOpenWithoutDialog = 0;
