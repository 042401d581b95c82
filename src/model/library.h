// Symbol libraries: the library list file LIBRERIAS.CFG, the library files (<name>.lib,
// symbol names only), the library table, and the model of the symbol editor (primitive table,
// grid, snap, zoom, pointer handling, painting through a device context).
// Everything here is headless; the dialogs in src/dialogs only host it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dc.h"

// ---------------------------------------------------------------------------------------------
// Library table and files

constexpr int kLibraryRows = 20;       // rows of the library table
constexpr int kLibraryNameChars = 14;  // characters a row holds (plus its terminator)
constexpr int kSymbolNameChars = 10;   // characters kept of a symbol name read from a library
constexpr int kLibraryEditChars = 10;  // characters the name fields of the dialog accept

inline constexpr char kLibraryListFile[] = "LIBRERIAS.CFG";
inline constexpr char kLibraryTag[] = "Zentorvik";         // 9 characters
inline constexpr char kLibraryFileTag[] = "Zentorvik_LIB";  // 13 characters

// The library table: names of up to 14 characters, zero-terminated; the count is also the row
// the next new library takes. Kept between openings of the library dialog.
extern char g_szLibraryName[kLibraryRows][kLibraryNameChars + 1];
extern int g_nLibraryCount;

// Empties every row and sets the count to 0.
void ClearLibraryTable();

// Reads the text of a library list file into the table. Answers false, leaving the table
// empty, when the text does not start with the tag. Names end at '*', at '#' and at the end of
// the text; empty names are skipped, longer names are cut to the row size, and reading stops
// at '#' or once the table is full.
bool ParseLibraryList(std::string_view data);

// The text of the library list file for the current table: the tag, then "*" and the name of
// each of the 20 rows in order (nothing for an empty row), then "#".
std::string FormatLibraryList();

// Reads the symbol names of a library file's text. Answers false when the text does not start
// with "Zentorvik_LIB". Names are introduced by "*"; the name still being collected at '#' or
// at the end of the text is not taken; only the first 10 characters of a name are kept.
bool ParseLibraryFile(std::string_view data, std::vector<std::string>& symbols);

// "<name>.lib"
std::string LibraryFileName(const std::string& library);

// True when the name begins with an ASCII letter.
bool StartsWithAsciiLetter(const std::string& name);

// True when the name holds none of the characters the list file and file names cannot carry
// ('*', '#', '/', '\\' and control characters).
bool IsStorableLibraryName(const std::string& name);
// The message that refuses such a name (also for characters without a Windows-1252 byte).
const char* BadLibraryNameText();

// Orders entries as the sorted list controls do: case-insensitive, then by bytes.
bool ListEntryLess(const std::string& a, const std::string& b);

// The library dialog's state and actions, without widgets. Texts are Windows-1252 bytes.
// Messages go through msgbox::Show.
class CLibraryBrowser {
public:
    std::vector<std::string> m_libraryList;  // entries of the library list, sorted
    std::vector<std::string> m_symbolList;   // entries of the symbol list, sorted
    std::string m_strLibrary;                // edit part of the library list
    std::string m_strSymbol;                 // edit part of the symbol list

    // Reads LIBRERIAS.CFG (current directory) and the first library's symbols.
    void InitDialog();
    // Selection change in the library list.
    void SelectLibrary(const std::string& entry);
    // "Nueva Librería": adds m_strLibrary to the table and rewrites LIBRERIAS.CFG.
    void NewLibrary();
    // "Eliminar Librería": removes the selected entry (empty: none selected) and empties the
    // table row holding that name; rewrites LIBRERIAS.CFG.
    void DeleteLibrary(const std::string& selected);
    // "Nuevo símbolo": lists m_strSymbol (nothing is written).
    void NewSymbol();
    // "Editar símbolo": hands the names to the editor.
    void PrepareEdit() const;

private:
    // Fills the symbol list from the library's file; false after a message.
    bool LoadSymbols(const std::string& library);
    void AddSorted(std::vector<std::string>& list, const std::string& entry);
    bool WriteList(const char* failureText);
};

// ---------------------------------------------------------------------------------------------
// Symbol editor

constexpr int kSymEntries = 200;  // 0..99 the OFF symbol, 100..199 the ON symbol
constexpr int kSymOnBase = 100;

// Columns of the primitive table.
enum : int {
    SYM_ARC_END_Y = 0,
    SYM_DIR = 1,  // line direction 1..4, arc end x, or the vertical flag of a number or text
    SYM_Y2 = 2,
    SYM_Y1 = 3,
    SYM_X2 = 4,
    SYM_X1 = 5,
    SYM_REMOVED = 6,
    SYM_KIND = 7,
    SYM_INDEX = 8,
};

// Primitive kinds, and the editor's tools (same numbers).
enum : int {
    SYM_FREE = 0,
    SYM_LINE = 1,
    SYM_ELLIPSE = 2,
    SYM_ARC = 3,
    SYM_FILL = 4,
    SYM_NUMBER = 5,
    SYM_TEXT = 6,
};

extern int g_nSymPrim[9][kSymEntries];
extern std::string g_strSymText[kSymEntries];
extern std::string g_strLibraryName;  // handed to the editor
extern std::string g_strSymbolName;
extern std::string g_strSymNumberInput;  // returned by the number dialog
extern int g_bSymNumberVertical;
extern std::string g_strSymTextInput;  // returned by the text dialog
extern int g_bSymTextVertical;

inline constexpr COLORREF kSymGridColour = RGB(0, 128, 128);
inline constexpr COLORREF kSymOffColour = RGB(0, 0, 255);
inline constexpr COLORREF kSymOnColour = RGB(255, 0, 0);

// The drawing area starts at this dialog position; unit (u, v) is drawn at
// (kSymOriginX + u*z, kSymOriginY + v*z).
constexpr int kSymOriginX = 100;
constexpr int kSymOriginY = 50;

// The symbol editor's state and pointer handling. Dialog positions are the editor surface's
// coordinates; marks that follow the pointer are drawn on the given device context in the
// inverting raster mode, so drawing a mark twice removes it.
class CSymbolEditor {
public:
    int m_nHeight = 100;  // drawing area in units, 1..200
    int m_nWidth = 100;
    int m_nZoom = 1;  // 1..5
    int m_bSnap = 1;
    int m_nTool = 0;     // 0 none, else SYM_LINE..SYM_TEXT
    int m_bDrawing = 0;  // left button pressed with a tool
    int m_nNextOff = 0;  // next free entry of the OFF symbol, 0..99
    int m_nNextOn = kSymOnBase;  // next free entry of the ON symbol, 100..199
    int m_bShowOn = 0;           // 0 the OFF symbol is shown and edited, 1 the ON symbol
    CPoint m_ptPress{};
    CPoint m_ptCurrent{};
    CPoint m_ptMarker{};
    int m_nArcClicks = 0;
    CPoint m_ptArc1{};
    CPoint m_ptArc2{};
    int m_bInside = 0;
    int m_bMarkerShown = 0;  // the pointer marker is on the surface (a paint removes it)

    // The editor's opening: state to its start values, the primitive table cleared (texts kept).
    void Open();

    // The rectangle of dialog positions the drawing area covers (edges included).
    int AreaRight() const { return kSymOriginX + m_nWidth * m_nZoom; }
    int AreaBottom() const { return kSymOriginY + m_nHeight * m_nZoom; }
    // The surface size the painting needs (frame included).
    int SurfaceWidth() const { return AreaRight() + 3; }
    int SurfaceHeight() const { return AreaBottom() + 3; }

    CPoint ClampToArea(CPoint p) const;
    CPoint SnapPoint(CPoint p) const;  // no change while snap is off
    CPoint ToUnits(CPoint p) const;
    CPoint ToDialog(int u, int v) const;
    bool InDrawingArea(CPoint p) const;  // the inside test of the pointer motion

    // Paints frame, grid and the shown symbol. Marks that were on the surface are gone after it.
    void Paint(CDC& dc);

    // Pointer events, in dialog positions. Each answers true when the whole surface must be
    // painted again.
    void LButtonDown(CPoint p);
    void MouseMove(CDC& dc, CPoint p, bool leftDown);
    bool LButtonUp(CDC& dc, CPoint p);
    bool RButtonDown();

    // Tool buttons (the number and text tools after their dialog's OK).
    void ChooseTool(int tool);
    // Options "Símb. OFF" / "Símb. ON".
    void ShowSymbol(bool on);
    // Copies the OFF symbol into the ON symbol ("ON = OFF" answered with Yes).
    void CopyOffToOn();
    // Size and zoom, clamped to their ranges; answer false when the value had to be clamped.
    bool SetHeight(int h);
    bool SetWidth(int w);
    bool SetZoom(int z);

    // "%d, %d" texts of the position and counter fields.
    std::string PositionText() const { return m_strPosition; }
    std::string CounterText() const;

    // True when a tool is chosen and the pointer is over the drawing area (cross cursor).
    bool WantsCrossCursor() const { return m_nTool != 0 && m_bInside; }

private:
    void DrawMarker(CDC& dc, CPoint at) const;
    void DrawRubber(CDC& dc) const;
    void FillAt(CDC& dc, CPoint p, COLORREF colour) const;
    void PaintEntry(CDC& dc, int k, COLORREF colour) const;
    COLORREF ShownColour() const { return m_bShowOn ? kSymOnColour : kSymOffColour; }

    // Rubber marks currently on the surface (so that they can be removed exactly).
    enum RubberKind { RUBBER_NONE, RUBBER_LINE, RUBBER_ELLIPSE, RUBBER_ARC1, RUBBER_ARC2, RUBBER_STUB };
    struct Rubber {
        RubberKind kind = RUBBER_NONE;
        CPoint from{};
        CPoint to{};
        CPoint arc1{};
        CPoint arc2{};
        int vertical = 0;
    };
    Rubber m_rubber;
    std::string m_strPosition = "0, 0";
};
