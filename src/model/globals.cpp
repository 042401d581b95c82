#include "model/globals.h"

#include "model/clipboard_entries.h"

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
int g_nSelectedCount = 0;
int g_bSplashShown = 0;
std::function<void()> g_fnRequestSplash;
int g_bOpenWithoutDialog = 0;
int g_nOpenViews = 0;
int g_bFirstViewDone = 0;
int g_bFileOpenRequested = 0;
int g_bCloseFromDoc = 0;
int g_bExitPending = 0;
int g_bCloseAnswered = 0;
int g_bCloseStarted = 0;

int g_nToolVariant = 0;
std::string g_strNewText;
std::function<int()> g_fnRunTextDialog;

ClipboardEntries g_clipEntries;
int g_nClipGroupX1 = 0, g_nClipGroupY1 = 0, g_nClipGroupX2 = 0, g_nClipGroupY2 = 0;

int g_bAllFilesMode = 0;
int g_bAllFilesRunning = 0;
int g_bLogoLinkOk = 0, g_bS7LinkOk = 0;
int g_nLogoModuleSlot = 0, g_nS7ModuleSlot = 0;
int g_nInByte[8] = {}, g_nOutByte[8] = {};
int g_nInBit[8][8] = {}, g_nOutBit[8][8] = {};
std::array<std::string, kSharedSignalCount> g_strSharedName;
std::array<int, kSharedSignalCount> g_nSharedState{};
std::array<std::string, kSharedSignalCount> g_strSharedInBits;
std::array<std::string, kSharedSignalCount> g_strSharedOutBits;

int g_bColouredWire = 0;
int g_nLineSize = 0;
int g_nEditType = 0;
std::string g_strEditName, g_strEditFunction;
int g_nEditParam1 = 0, g_nEditParam2 = 0, g_nEditParam3 = 0, g_nEditParam4 = 0, g_nEditParam5 = 0,
    g_nEditParam6 = 0, g_nEditParam9 = 0;
int g_nEditVariant = 0;
std::string g_strEditContent;
std::string g_strEditNextText1, g_strEditNextText2, g_strEditNextText3, g_strEditNextText4,
    g_strEditNextText5, g_strEditNextText6;
int g_nEditNextParam1 = 0, g_nEditNextParam2 = 0, g_nEditNextParam3 = 0, g_nEditNextParam4 = 0,
    g_nEditNextParam5 = 0, g_nEditNextParam6 = 0;
int g_bEditTextExisting = 0;
int g_nEditNet2 = 0, g_nEditState = 0, g_nEditAux1 = 0, g_nEditAux2 = 0, g_nEditAux3 = 0,
    g_nEditAux4 = 0, g_nEditAux5 = 0, g_nEditAux6 = 0;
int g_nEditNet1 = 0;
int g_nEditOrientation = 0;
int g_nEditLineSize = 0;
int g_bEditShowName = 0;
int g_bEditShowFunction = 0;
std::string g_strEditText1, g_strEditText2, g_strEditText3, g_strEditText4, g_strEditText5, g_strEditText6,
    g_strEditText7, g_strEditText8, g_strEditText9;
int g_nEditParam7 = 0, g_nEditParam8 = 0;
int g_nEditValue = 0;
int g_nEditPosition = 0;
