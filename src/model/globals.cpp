/*
 * Gives the variables that views, dialogs and frames share their one definition and starting
 * value. Each definition is followed by a ZV_PROGRAM_STATE line naming the same variables, so a
 * new variable needs an extern declaration in its header, a definition here and a place in such a
 * line. Nothing here is kept per view or per document: a value written for one view is what the
 * next one reads.
 */
#include "model/globals.h"

#include "model/clipboard_entries.h"
#include "platform/program_state.h"

int g_nPinX = 0;
ZV_PROGRAM_STATE(g_nPinX);
int g_nPinY = 0;
ZV_PROGRAM_STATE(g_nPinY);
int g_nPinModelX = 0;
ZV_PROGRAM_STATE(g_nPinModelX);
int g_nPinModelY = 0;
ZV_PROGRAM_STATE(g_nPinModelY);
int g_bComponentPicked = 0;
ZV_PROGRAM_STATE(g_bComponentPicked);
int g_nCurrentTool = 0;
ZV_PROGRAM_STATE(g_nCurrentTool);
// Starts in the middle of its range 1..100; the other integers here start at 0.
int g_nSimSpeed = 50;
ZV_PROGRAM_STATE(g_nSimSpeed);
int g_nPass = 0;
ZV_PROGRAM_STATE(g_nPass);
int g_nLampPass = 0;
ZV_PROGRAM_STATE(g_nLampPass);
int g_bGridDrawn = 0;
ZV_PROGRAM_STATE(g_bGridDrawn);
// Indexes a document's m_pBitmap, which has 1000 entries, so 999 is the last valid value. The
// counter is one for the program, while each document has a table of its own.
int g_nBitmapSlot = 0;
ZV_PROGRAM_STATE(g_nBitmapSlot);
int g_bIncrementalPaint = 0;
ZV_PROGRAM_STATE(g_bIncrementalPaint);
int g_bViewInvalidated = 0;
ZV_PROGRAM_STATE(g_bViewInvalidated);
int g_nSelectedCount = 0;
ZV_PROGRAM_STATE(g_nSelectedCount);
int g_bSplashShown = 0;
ZV_PROGRAM_STATE(g_bSplashShown);
// Empty until it is set. Calling an empty std::function throws std::bad_function_call, so test it
// before the call.
std::function<void()> g_fnRequestSplash;
ZV_PROGRAM_STATE(g_fnRequestSplash);
int g_bOpenWithoutDialog = 0;
ZV_PROGRAM_STATE(g_bOpenWithoutDialog);
int g_nOpenViews = 0;
ZV_PROGRAM_STATE(g_nOpenViews);
int g_bFirstViewDone = 0;
ZV_PROGRAM_STATE(g_bFirstViewDone);
int g_bFileOpenRequested = 0;
ZV_PROGRAM_STATE(g_bFileOpenRequested);
int g_bCloseFromDoc = 0;
ZV_PROGRAM_STATE(g_bCloseFromDoc);
int g_bExitPending = 0;
ZV_PROGRAM_STATE(g_bExitPending);
int g_bCloseAnswered = 0;
ZV_PROGRAM_STATE(g_bCloseAnswered);
int g_bCloseStarted = 0;
ZV_PROGRAM_STATE(g_bCloseStarted);

int g_nToolVariant = 0;
ZV_PROGRAM_STATE(g_nToolVariant);
std::string g_strNewText;
ZV_PROGRAM_STATE(g_strNewText);
std::function<int()> g_fnRunTextDialog;
ZV_PROGRAM_STATE(g_fnRunTextDialog);

ClipboardEntries g_clipEntries;
ZV_PROGRAM_STATE(g_clipEntries);
// Held apart from g_clipEntries, so code that refills the entries has to set these four as well,
// or the old rectangle stays with the new contents.
int g_nClipGroupX1 = 0, g_nClipGroupY1 = 0, g_nClipGroupX2 = 0, g_nClipGroupY2 = 0;
ZV_PROGRAM_STATE(g_nClipGroupX1, g_nClipGroupY1, g_nClipGroupX2, g_nClipGroupY2);

int g_bAllFilesMode = 0;
ZV_PROGRAM_STATE(g_bAllFilesMode);
int g_bAllFilesRunning = 0;
ZV_PROGRAM_STATE(g_bAllFilesRunning);
int g_bLogoLinkOk = 0, g_bS7LinkOk = 0;
ZV_PROGRAM_STATE(g_bLogoLinkOk, g_bS7LinkOk);
int g_nLogoModuleSlot = 0, g_nS7ModuleSlot = 0;
ZV_PROGRAM_STATE(g_nLogoModuleSlot, g_nS7ModuleSlot);
// Bytes and bits are separate storage: writing g_nInByte or g_nOutByte leaves g_nInBit and
// g_nOutBit as they were, and the reverse.
int g_nInByte[8] = {}, g_nOutByte[8] = {};
ZV_PROGRAM_STATE(g_nInByte, g_nOutByte);
int g_nInBit[8][8] = {}, g_nOutBit[8][8] = {};
ZV_PROGRAM_STATE(g_nInBit, g_nOutBit);
// This array and the next three are parallel: one signal is the same index in all four, so an
// entry that is added, moved or cleared must be handled in each of them.
std::array<std::string, kSharedSignalCount> g_strSharedName;
ZV_PROGRAM_STATE(g_strSharedName);
std::array<int, kSharedSignalCount> g_nSharedState{};
ZV_PROGRAM_STATE(g_nSharedState);
std::array<std::string, kSharedSignalCount> g_strSharedInBits;
ZV_PROGRAM_STATE(g_strSharedInBits);
std::array<std::string, kSharedSignalCount> g_strSharedOutBits;
ZV_PROGRAM_STATE(g_strSharedOutBits);

int g_bColouredWire = 0;
ZV_PROGRAM_STATE(g_bColouredWire);
int g_nLineSize = 0;
ZV_PROGRAM_STATE(g_nLineSize);
int g_nEditType = 0;
ZV_PROGRAM_STATE(g_nEditType);
std::string g_strEditName, g_strEditFunction;
ZV_PROGRAM_STATE(g_strEditName, g_strEditFunction);
// Numbers 7 and 8 of this run are defined near the end of the file; they belong to the same edit
// buffer.
int g_nEditParam1 = 0, g_nEditParam2 = 0, g_nEditParam3 = 0, g_nEditParam4 = 0, g_nEditParam5 = 0,
    g_nEditParam6 = 0, g_nEditParam9 = 0;
ZV_PROGRAM_STATE(g_nEditParam1, g_nEditParam2, g_nEditParam3, g_nEditParam4, g_nEditParam5,
                 g_nEditParam6, g_nEditParam9);
int g_nEditVariant = 0;
ZV_PROGRAM_STATE(g_nEditVariant);
std::string g_strEditContent;
ZV_PROGRAM_STATE(g_strEditContent);
// Separate from g_strEditText1 and its companions, so filling those from the picked slot does not
// touch these.
std::string g_strEditNextText1, g_strEditNextText2, g_strEditNextText3, g_strEditNextText4,
    g_strEditNextText5, g_strEditNextText6;
ZV_PROGRAM_STATE(g_strEditNextText1, g_strEditNextText2, g_strEditNextText3, g_strEditNextText4,
                 g_strEditNextText5, g_strEditNextText6);
int g_nEditNextParam1 = 0, g_nEditNextParam2 = 0, g_nEditNextParam3 = 0, g_nEditNextParam4 = 0,
    g_nEditNextParam5 = 0, g_nEditNextParam6 = 0;
ZV_PROGRAM_STATE(g_nEditNextParam1, g_nEditNextParam2, g_nEditNextParam3, g_nEditNextParam4,
                 g_nEditNextParam5, g_nEditNextParam6);
int g_bEditTextExisting = 0;
ZV_PROGRAM_STATE(g_bEditTextExisting);
int g_nEditNet2 = 0, g_nEditState = 0, g_nEditAux1 = 0, g_nEditAux2 = 0, g_nEditAux3 = 0,
    g_nEditAux4 = 0, g_nEditAux5 = 0, g_nEditAux6 = 0;
ZV_PROGRAM_STATE(g_nEditNet2, g_nEditState, g_nEditAux1, g_nEditAux2, g_nEditAux3, g_nEditAux4,
                 g_nEditAux5, g_nEditAux6);
int g_nEditNet1 = 0;
ZV_PROGRAM_STATE(g_nEditNet1);
int g_nEditOrientation = 0;
ZV_PROGRAM_STATE(g_nEditOrientation);
int g_nEditLineSize = 0;
ZV_PROGRAM_STATE(g_nEditLineSize);
int g_bEditShowName = 0;
ZV_PROGRAM_STATE(g_bEditShowName);
int g_bEditShowFunction = 0;
ZV_PROGRAM_STATE(g_bEditShowFunction);
std::string g_strEditText1, g_strEditText2, g_strEditText3, g_strEditText4, g_strEditText5, g_strEditText6,
    g_strEditText7, g_strEditText8, g_strEditText9;
ZV_PROGRAM_STATE(g_strEditText1, g_strEditText2, g_strEditText3, g_strEditText4, g_strEditText5,
                 g_strEditText6, g_strEditText7, g_strEditText8, g_strEditText9);
int g_nEditParam7 = 0, g_nEditParam8 = 0;
ZV_PROGRAM_STATE(g_nEditParam7, g_nEditParam8);
int g_nEditValue = 0;
ZV_PROGRAM_STATE(g_nEditValue);
int g_nEditPosition = 0;
ZV_PROGRAM_STATE(g_nEditPosition);
