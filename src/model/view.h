// The view of one schematic: the fixed table of 1000 component slots, held as parallel
// arrays, and the scalars of the model and of the editing interaction. Toolkit-free: a
// window host (Qt widget or headless) carries out invalidation, timers and scrolling.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "model/open_views.h"
#include "model/slot_array.h"
#include "model/slot_member_list.h"
#include "model/types.h"
#include "platform/dc.h"
#include "platform/window.h"

class CZentorvikDoc;
struct PassPlan;
struct DrawnExtents;
struct KeptRun;
struct TickAsking;
enum class PaintRun : unsigned char;
class FamilyIndex;

class CZentorvikView : public WindowClient {
public:
    CZentorvikView();
    ~CZentorvikView() override;
    CZentorvikView(const CZentorvikView&) = delete;
    CZentorvikView& operator=(const CZentorvikView&) = delete;

    // ---- host wiring ----------------------------------------------------------------
    CZentorvikDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(CZentorvikDoc* doc) { m_pDocument = doc; }
    void SetWindow(WindowHost* window) { m_pWindow = window; }
    WindowHost* Window() const { return m_pWindow; }
    // The window's services, doing nothing without a window.
    CPoint GetScrollPosition() const { return m_pWindow ? m_pWindow->GetScrollPosition() : CPoint{}; }
    void InvalidateRect(const CRect& rect, bool erase) {
        if (m_pWindow) m_pWindow->InvalidateRect(rect, erase);
    }
    void Invalidate(bool erase) {
        if (m_pWindow) m_pWindow->Invalidate(erase);
    }

    // ---- slot table -----------------------------------------------------------------
    // Gives every member of slot i its cleared value.
    void ClearSlot(int i);
    // Clears all 1000 slots and sets the count to 0.
    void ClearSlotTable();
    // Appends an element: the slot at m_nCount gets m_nId = its index and the count grows.
    // Returns the new slot index, or -1 when the table is full (the count never passes 999).
    int AppendSlot();
    // Whether one more element can be appended.
    bool CanAppend(int n = 1) const { return m_nCount >= 0 && m_nCount + n <= kMaxCount; }
    // Marks slot i removed (undo, cut); it keeps its place and members.
    void RemoveSlot(int i);
    bool IsLive(int i) const;
    // First live slot below the count whose designation equals name exactly; -1 when none.
    int FindByName(std::string_view name, int from = 0) const;
    // Clamped count for scans: 0..1000.
    int ScanCount() const { return m_nCount < 0 ? 0 : (m_nCount > kSlotCount ? kSlotCount : m_nCount); }

    // Terminal-indexed members, k = 1..9 (other k land on the scratch member).
    SlotArray<int>& Net(int k);
    SlotArray<std::string>& Text(int k);
    SlotArray<int>& Param(int k);
    SlotArray<Letter2>& Term(int k);

    // The highest count that placement and loading take.
    static constexpr int kMaxCount = 999;

    // ---- window client ---------------------------------------------------------------
    void OnDraw(CDC& dc) override;
    // One paint's exchanges, drawing and passes, running what PaintRunDue says as it begins
    // (engine/paint.cpp, engine/tick_asking.h), which it answers: OnDraw runs the run's start and
    // the tick or Step asked for each as one.
    PaintRun PaintOnce(CDC& dc);

    // ---- symbol drawing language (engine/symbol_language.cpp) ---------------------------------
    // Draws one command line of the symbol language at origin (x0, y0), scale s = zoom / 5.
    void DrawSymbolCommand(CDC& dc, std::string_view line, double s, int x0, int y0);

    // ---- paint routine and dispatch (engine/paint.cpp, engine/dispatch.cpp) -------------------
    // [paint-routine declarations]
    // Draws drawing element i (line, rectangle, ellipse, filled forms, fill point, text,
    // picture) at zoom z, shifted by the paint's drawing offsets.
    void DrawDrawingElement(CDC& dc, int i, double z);
    // Calls the family of slot m_nCur at the slot's device position (evaluation sweeps).
    void DispatchComponent(CDC& dc, double z);
    // Calls the family of the current tool at the ghost position, with m_bDrawPlaced = 0.
    void DrawToolPreview(CDC& dc, double z);
    // Pen colour for a family call: red for the picked, a selected or a select-all slot
    // m_nCur, else black; the second rule also blackens it when printing without colour.
    COLORREF FirstColourRule() const;
    COLORREF SecondColourRule() const;
    // Wire pass (engine/wire_pass.cpp): draws wires and joins the letters of touching ends.
    void RunWirePass(CDC& dc);
    // All-files steps of every paint (engine/all_files.cpp): start/stop follow-up at the start;
    // import at the start and publish at the end of a paint that moves the simulation on.
    void AllFilesFollowUp();
    void AllFilesImport();
    void AllFilesPublish();
    // Picture style (10202, 10203) a family draws: the slot's m_nVariant for a placed slot,
    // the preview's own style while the tool preview draws. The preview never writes a slot.
    int CurrentPictureStyle() const { return m_bDrawPlaced ? m_nVariant[m_nCur] : m_nPreviewVariant; }
    int m_nPreviewVariant = 0;

    // ---- sheet, frame, zone marks, grid and title block (engine/sheet.cpp) ---------------------
    void DrawSheet(CDC& dc);
    void DrawTitleBlockTall(CDC& dc, double z, int x, int y);
    void DrawTitleBlockFlat(CDC& dc, double z, int x, int y);
    // [sheet declarations]

    // ---- pictures and bitmaps (model/dib.cpp, engine/pictures.cpp) ------------------------------
    // [picture declarations]
    // Draws picture element i (type 9) into the device rectangle (x, y)-(x2, y2): the
    // document's picture of table entry m_nVariant[i], stretched. A picture that is not held
    // (its file could not be read, or its pixels have no room in the document's budget) is
    // drawn as its frame with its file's name inside (its colour: PictureFrameColour in
    // model/dib.cpp).
    void DrawPictureElement(CDC& dc, int i, int x, int y, int x2, int y2);
    // Places the bitmap file's bytes as a new picture element at the sheet's origin, one
    // picture pixel per device unit at the current zoom; name is the file's full path
    // (Windows-1252), as the element keeps it (the schematic file stores it relative to its
    // own folder). Refused with a message when the slot table is full or the bytes are not a
    // usable bitmap. Marks the document modified; true when placed.
    bool ImportPicture(std::string_view fileBytes, const std::string& name);
    // The same, reading the file at path first.
    bool ImportPictureFile(const std::string& path, const std::string& name);
    // Writes the pixels that the window shows (its client area, top row first) as a bitmap
    // file at path, whole or not at all, and keeps the picture as the document's last export.
    bool ExportSheetImage(const std::string& path, const PixelImage& shown);
    // Picture-table entry for the next new picture: the first from g_nBitmapSlot on, going
    // round, that no picture element of this view refers to; -1 when every entry is in use.
    int NextFreeBitmapEntry() const;
    // Draws a named bitmap picture; see DrawNamedBitmap in engine/pictures.h.
    void DrawNamedBitmap(CDC& dc, std::string_view name, int x, int y, double s);

    // ---- schematic file (model/schematic_file.cpp) ----------------------------------------------
    // [schematic-file declarations]
    // Writes the schematic to the file m_strPath and clears the document's modified flag.
    // When the file cannot be written: "No se puede guardar el archivo", the file and the
    // modified flag stay as they were, and the answer is false.
    bool WriteSchematic();
    // The text that WriteSchematic writes: tag, records of the live slots, header, title
    // block, flags and trailer.
    std::string BuildSchematicText() const;
    // Reads a schematic into the view and its document: the open dialog first unless
    // g_bOpenWithoutDialog is 1, then the file m_strPath, which the view keeps from then on as
    // a whole path (WholeFilePath); the document's title becomes the file's name. Answers
    // whether the dialog was cancelled, the file was read, or its read failed (it could not
    // be opened, had the wrong tag or content that cannot be read; the message has been shown).
    enum class LoadOutcome { Cancelled, Read, Failed };
    LoadOutcome LoadSchematic();
    // Clears the slot table and reads the text of a schematic file into it and the document.
    // Answers false, after "El archivo no es valido", when the text is not a complete
    // schematic; the records read before the fault are kept.
    bool ParseSchematicText(std::string_view text);

    // ---- view lifecycle, file commands, printing (model/view_lifecycle.cpp) ----------------------
    // [lifecycle declarations]
    // Sets a new view up: status panes, cleared slot table and shared tables, the schematic
    // that File > Open or the command line asks for, empty title-block fields filled, timer 1
    // at 250 ms, counted among the open views.
    void OnInitialUpdate();
    // File > Save: Save As while the view has no file name yet. True when the file was written.
    bool OnFileSave();
    // File > Save As: the save dialog, then the file. True when the file was written.
    bool OnFileSaveAs();
    // The close command of the view's document (File > Exit of a document window, and the
    // document's File > Close): asks "¿Guardar cambios?" when the document is modified. True
    // when the document was closed; the view must not be used after that.
    bool OnFileExit();
    // The view received the focus: goes on with a running close of all documents.
    void OnSetFocus();
    // Recent file k (1..4) into this view; a modified document is asked about first.
    void OnFileMruFile(int k);
    void OnFileMruFile1() { OnFileMruFile(1); }
    void OnFileMruFile2() { OnFileMruFile(2); }
    void OnFileMruFile3() { OnFileMruFile(3); }
    void OnFileMruFile4() { OnFileMruFile(4); }
    // A print job: the print zoom, no grid, no cursor lines and the printing flag between
    // the two; OnEndPrinting puts the screen values back.
    void OnBeginPrinting();
    void OnEndPrinting();

    // ---- simulation commands, timer, nets, wire pass, faults, all files (engine/*) ---------------
    // [simulation declarations]
    // Mode commands and the timer (engine/simulation.cpp). Simulate starts the simulation
    // (or resumes it when paused), Stop returns to edit mode; the scope commands choose between
    // this file and all open files while the view does not simulate.
    void OnModeSimulate();
    void OnModeStop();
    void OnModePause();
    void OnModeStep();
    void OnModeSimulateFile();
    void OnModeSimulateAllFiles();
    // Timer 1: re-arms itself by the simulation speed and asks for the next tick, whose paint
    // does its work.
    void OnTimer(int id) override;
    int m_bGridDrawn = 0;          // the grid dots are set for this simulation (engine/sheet.cpp)
    int m_bFullRedrawPending = 0;  // Simulate of a large schematic left its erase to the timer

    // Net numbering at simulation start (engine/nets.cpp).
    void NumberWireNets();
    void NumberPipeNets();
    void MergeNetsAtEnds(int a);
    void MergePipesAtEnds(int w);
    void NumberConnectionPointsOnWire(int w);
    void NumberWiresAtConnectionPoint(int p);
    void NumberInletsOnWire(int w);
    void NumberInletsOnPipe(int w);
    // An end of slot a lies on an end of slot b (the eight coordinate equalities).
    bool WireEndsTouch(int a, int b) const;

    // Wire pass helpers (engine/wire_pass.cpp). The joins of the pass are taken from a table
    // built once per simulation start (rebuilt whenever the schematic it was built from has
    // changed).
    // Builds the join table now (Simulate does); the pass also builds it when it is missing.
    void BuildPassPlan();
    std::shared_ptr<PassPlan> m_pPassPlan;
    // Where the slots and the sheet drew in the paints of the run, and the slots its paints draw
    // whole (engine/sheet_cover.h).
    std::shared_ptr<DrawnExtents> m_pDrawnExtents;
    // What the last tick and Step kept of the run state (the tick's start among it) for the
    // paints that stand still (engine/run_keeping.h).
    std::shared_ptr<KeptRun> m_pKeptRun;
    // What the paint in progress runs, and the records of the last tick and Step
    // (engine/tick_asking.h).
    std::shared_ptr<TickAsking> m_pTickAsking;

    // Star marks that lost their cause. A motor or an autotransformer writes its star marks
    // ('Y', 'y') while its star ends read no letter; when one of those ends turns out fed later
    // in the tick, the marks it wrote from the earlier view are void: VoidStarMarks clears them
    // from every wire, connection point and inlet of the net (engine/wire_pass.cpp), and no star
    // mark enters that net again until the tick resets the letters. The clearing follows the
    // marks wherever they went: the wire pass, the connection points and the conducting poles
    // void a net whose star mark meets a void one.
    bool StarMarksVoid(int net) const {
        return m_bAnyStarVoid != 0 && net > 0 && net < kSlotCount && m_bStarVoid[static_cast<size_t>(net)] != 0;
    }
    void VoidStarMarks(int net);
    // No net void (the tick reset, Simulate, Stop).
    void ClearStarVoid() {
        if (m_bAnyStarVoid != 0) m_bStarVoid.fill(0);
        m_bAnyStarVoid = 0;
    }

    // Clash check and fault stops (engine/faults.cpp). A stop ends the simulation (of every view
    // in all-files mode), leaves m_nCur at 1000 and shows its message once the paint returns.
    void CheckPotentialConflict(char a, char b);
    void ShortCircuitFault();
    void EarthLeakageFault();
    void PoweredEarthFault();

    // All-files mode (engine/all_files.cpp). A device operated by the pointer in all-files mode
    // writes its designation and state into the shared signal table through this (an empty
    // designation writes nothing); the entry stays this view's until the view writes that name
    // again, publishes a new state under it or stops.
    void WriteSharedSignal(const std::string& name, int state);
    OpenViewEntry m_openViewEntry{this};

    // ---- pointer press, motion, placing (editing/pointer.cpp, editing/placing.cpp) ---------------
    // [pointer declarations]
    // Pointer and key handlers of the window. Points are client points in device units.
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnRButtonDown(unsigned flags, CPoint point) override;
    // The double click opens the property dialog of the element its press picked
    // (editing/property_dispatch.cpp).
    void OnLButtonDblClk(unsigned flags, CPoint point) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    // The text tool's element, written at the press at the press point. False (after the
    // message that the table is full) when no slot is free.
    bool PlaceTextElement();

    // ---- window messages (editing/window_messages.cpp) ------------------------------------------
    // Erase before a full repaint: the next paint draws the grid and every state again.
    void OnEraseBkgnd(CDC& dc) override;
    // The zoom cursor in zoom-window mode, the cross over the client area while a tool is
    // current, else the window's own.
    CursorShape OnSetCursor(bool inClient) override;
    // Scroll bars: remember the position for the previous-zoom command, park the ghost when
    // the gesture ends.
    void OnVScroll(unsigned code) override;
    void OnHScroll(unsigned code) override;

    // ---- clipboard, undo, drawing tools, zoom, rotate (editing/*) --------------------------------
    // [edit-command declarations]
    // Internal clipboard commands (editing/clipboard_undo.cpp). Cut also serves the Delete key.
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditUndo();
    void OnEditRedo();
    void OnEditSelectAllElements();
    // Set by the window: takes the pixels the window shows (client area, top row first) for
    // the picture that copy puts on the system clipboard; false when they cannot be taken.
    // Unset (headless): copy puts no picture on the system clipboard.
    std::function<bool(PixelImage&)> m_fnGrabWindowImage;

    // Drawing-tool commands (editing/draw_tools.cpp).
    void OnDrawRedraw();
    void OnDrawLine();
    void OnDrawRectangle();
    void OnDrawEllipse();
    void OnDrawFilledRectangle();
    void OnDrawFilledEllipse();
    void OnDrawFill();
    void OnDrawPickColour();
    void OnDrawText();  // runs g_fnRunTextDialog; tool 8 after OK
    void OnDrawLibrary();
    // Run before a new tool is chosen and by the zoom and grid commands: resets the tool
    // variant and orientation, drops the pick and any selection, parks the ghost.
    void BeginPlacing();

    // Zoom, grid, rotate and mirror (editing/zoom.cpp).
    void OnViewZoomPrevious();
    void OnViewZoomNormal();
    void OnViewZoomIn();
    void OnViewZoomOut();
    void OnViewZoomWindow();
    void OnViewZoomAll();
    void OnViewGrid();
    // Sets the scroll sizes from the sheet size of the document's format times the zoom.
    void ApplySheetScrollSizes();
    // Ends a zoom-window drag between two client points given in either order: the zoom grows
    // by the window's size over the rectangle's (at most 20) and the rectangle's top-left
    // corner becomes the scroll position. False, changing nothing, when it has no width.
    bool ZoomToWindowRect(CPoint a, CPoint b);
    void OnRotateLeft();
    void OnRotateRight();
    void OnMirrorHorizontal();
    void OnMirrorVertical();
    // The orientation a command id (32904, 32905, 32907, 32908) gives to orientation v (values
    // outside 0..7 are kept), and the box it gives to box (x1, y1, x2, y2).
    static int TurnOrientation(int command, int v);
    static void TurnBox(int command, int& x1, int& y1, int& x2, int& y2);
    // The view window's outer rectangle (scroll bars included): m_fnWindowRect when the window
    // supplies it, else the client rectangle.
    CRect GetViewWindowRect() const;
    std::function<CRect()> m_fnWindowRect;

    // ---- scalars, in declaration order ------------------------------------------------------
    int m_bZoomWindow = 0;
    int m_nPressX = 0, m_nPressY = 0;
    int m_nDragX = 0, m_nDragY = 0;
    int m_nMarkerX = -10, m_nMarkerY = -10;
    int m_nZoomStartX = 0, m_nZoomStartY = 0;
    int m_nCursorX = 0, m_nCursorY = 0;
    int m_bZoomDragging = 0;
    int m_bSnap = 1;
    int m_nPicked = 0;
    int m_bEditEnabled = 1;
    int m_nCount = 0;
    int m_nCur = 0;
    int m_nGhostX1 = 0, m_nGhostY1 = 0, m_nGhostX2 = 0, m_nGhostY2 = 0;
    int m_nHiliteX1 = 0, m_nHiliteY1 = 0, m_nHiliteX2 = 0, m_nHiliteY2 = 0;

    // Slot members, declared from their list (model/slot_member_list.h): a member is added
    // there and nowhere else.
#define ZV_DECLARE_SLOT_MEMBER(type, member, name, uses) SlotArray<type> member;
    ZV_SLOT_MEMBERS(ZV_DECLARE_SLOT_MEMBER)
#undef ZV_DECLARE_SLOT_MEMBER
    // Net numbers the next new wire net and pipe net take (engine/nets.cpp).
    int m_nNextNet = 1;
    int m_nNextPipeNet = 1;

    COLORREF m_crCurrent = 0;
    COLORREF m_crPen = 0;
    int m_bPlacing = 0;
    int m_bHideGhost = 0;
    int m_nExchangeFlag = 0;
    int m_nGhostPosX = -1000, m_nGhostPosY = -1000;
    int m_nGhostEndX = 0, m_nGhostEndY = 0;
    int m_bPrinting = 0;
    int m_nPenWidth = 1;
    int m_nToolOrientation = 0;
    int m_nToolMirror = 0;
    int m_bDrawPlaced = 0;
    std::string m_strPath;  // the file of the schematic, a whole path once read or saved
    int m_nLastKey = 0;
    int m_bKeepSelection = 0;
    int m_nGrabX = 0, m_nGrabY = 0;
    int m_bRubberBand = 0;
    int m_bGroupSelected = 0;
    int m_nGroupX1 = 0, m_nGroupY1 = 0, m_nGroupX2 = 0, m_nGroupY2 = 0;
    int m_bSelectAll = 0;
    int m_bPastePending = 0;
    FrameHost* m_pMainFrame = nullptr;
    StatusBar* m_pStatusBar = nullptr;
    // The tick and Step flags sit here, after the slot arrays: the ticks' speed on some sheets
    // depends on where those arrays lie in the view, so a flag added above them is measured.
    // The mode flags:
    int m_bSimulating = 0, m_bPaused = 0, m_bStepMode = 0;
    // What the view's next paint is asked to run, one flag per thing asked (engine/tick_asking.h):
    // the run's start, which Simulate asks for (the first paint of the run, whoever asks for it,
    // is a tick of its own); a tick, which the timer asks for; a Step, which the Step command
    // asks for. The paint that runs one takes its flag; a paint that stands still puts all three
    // back as it found them, with the mode flags.
    int m_bRunStartDue = 0, m_bTickDue = 0, m_bStepPending = 0;
    // Lookup tables the component families use while simulating (families/common/
    // family_index.h); made on first use, checked against the slot table at every sweep.
    std::shared_ptr<FamilyIndex> m_pFamilyIndex;
    // The nets whose star marks are void this tick (StarMarksVoid), by net number, and whether
    // any is.
    std::array<unsigned char, kSlotCount> m_bStarVoid{};
    int m_bAnyStarVoid = 0;

private:
    CZentorvikDoc* m_pDocument = nullptr;
    WindowHost* m_pWindow = nullptr;
};

// The terminal-indexed members by number, k = 1..9 at index k - 1: the terminal letters
// (m_szTerm1 ..), the net records (m_nNet1 ..), the labels (m_strText1 ..) and the flags
// (m_nParam1 ..). Term(k), Net(k), Text(k) and Param(k) read them.
inline constexpr SlotArray<Letter2> CZentorvikView::*kTermMembers[9] = {
    &CZentorvikView::m_szTerm1, &CZentorvikView::m_szTerm2, &CZentorvikView::m_szTerm3,
    &CZentorvikView::m_szTerm4, &CZentorvikView::m_szTerm5, &CZentorvikView::m_szTerm6,
    &CZentorvikView::m_szTerm7, &CZentorvikView::m_szTerm8, &CZentorvikView::m_szTerm9};
inline constexpr SlotArray<int> CZentorvikView::*kNetMembers[9] = {
    &CZentorvikView::m_nNet1, &CZentorvikView::m_nNet2, &CZentorvikView::m_nNet3,
    &CZentorvikView::m_nNet4, &CZentorvikView::m_nNet5, &CZentorvikView::m_nNet6,
    &CZentorvikView::m_nNet7, &CZentorvikView::m_nNet8, &CZentorvikView::m_nNet9};
inline constexpr SlotArray<std::string> CZentorvikView::*kTextMembers[9] = {
    &CZentorvikView::m_strText1, &CZentorvikView::m_strText2, &CZentorvikView::m_strText3,
    &CZentorvikView::m_strText4, &CZentorvikView::m_strText5, &CZentorvikView::m_strText6,
    &CZentorvikView::m_strText7, &CZentorvikView::m_strText8, &CZentorvikView::m_strText9};
inline constexpr SlotArray<int> CZentorvikView::*kParamMembers[9] = {
    &CZentorvikView::m_nParam1, &CZentorvikView::m_nParam2, &CZentorvikView::m_nParam3,
    &CZentorvikView::m_nParam4, &CZentorvikView::m_nParam5, &CZentorvikView::m_nParam6,
    &CZentorvikView::m_nParam7, &CZentorvikView::m_nParam8, &CZentorvikView::m_nParam9};

// Sets a one-letter potential string.
inline void SetLetter(Letter2& l, char c) { l[0] = c; l[1] = 0; }
inline void SetLetter(Letter15& l, char c) { l[0] = c; l[1] = 0; }
