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
