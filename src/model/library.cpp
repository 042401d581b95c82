/*
 * Holds the logic of a library browser and a symbol editor, both working on tables global to the
 * program. The browser reads the list file into g_szLibraryName, keeps sorted copies of the names
 * for display, writes the whole list back when a library is added or deleted, and hands the chosen
 * names on through globals. The editor turns press, motion and release into entries of g_nSymPrim
 * and g_strSymText, in symbol units: the off drawing lies below kSymOnBase, the on drawing from
 * there up. Open has to come first, and a Paint has to follow a change of zoom, because MouseMove
 * removes its marks by drawing them a second time.
 */
#include "model/library.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/file_io.h"
#include "platform/services.h"
#include "platform/program_state.h"

char g_szLibraryName[kLibraryRows][kLibraryNameChars + 1] = {};
// Number of rows taken and also the index of the next free row. A row blanked by DeleteLibrary
// still counts until the list is read again.
int g_nLibraryCount = 0;

// The first index is the column (SYM_KIND, SYM_X1 and so on), the second the entry. Loops over
// g_nSymPrim therefore run through columns, and one entry is spread over all nine.
int g_nSymPrim[9][kSymEntries] = {};
std::string g_strSymText[kSymEntries];
std::string g_strLibraryName;
std::string g_strSymbolName;
std::string g_strSymNumberInput;
int g_bSymNumberVertical = 0;
std::string g_strSymTextInput;
int g_bSymTextVertical = 0;
ZV_PROGRAM_STATE(g_szLibraryName, g_nLibraryCount, g_nSymPrim, g_strSymText, g_strLibraryName, g_strSymbolName,
                 g_strSymNumberInput, g_bSymNumberVertical, g_strSymTextInput, g_bSymTextVertical);

namespace {

constexpr size_t kListTagLength = sizeof kLibraryTag - 1;     // 9
constexpr size_t kFileTagLength = sizeof kLibraryFileTag - 1;  // 13

// Texts of the messages (Windows-1252).
constexpr char kMsgCannotOpen[] = "No se puede abrir la librer\xED" "a \"";
constexpr char kMsgNotALibrary[] = " No es una librerias Zentorvik ";
// The literal is split after the escape because a hex escape takes every hex digit that follows:
// unsplit, the letter a would become part of it.
constexpr char kMsgLibraryExists[] = "Esa librer\xED" "a ya exite";
constexpr char kMsgTooManyLibraries[] = "Excedido el n\xFA" "mero m\xE1" "ximo de librerias";
constexpr char kMsgCannotSave[] = "No se puede guardar la libreria";
constexpr char kMsgCannotDelete[] = "No se puede borrar la libreria";
constexpr char kMsgSymbolExists[] = "Ese s\xED" "mbolo ya exite";
constexpr char kMsgBadName[] =
    "Nombre no v\xE1" "lido: no puede contener * # / \\ ni caracteres que el archivo no admite";

// Cuts a long name to kLibraryNameChars and zeroes the rest of the row, so nothing of a longer
// earlier name survives and the extra last byte is always zero. The caller keeps row below
// kLibraryRows.
void SetRow(int row, std::string_view name) {
    size_t n = std::min(name.size(), static_cast<size_t>(kLibraryNameChars));
    std::memcpy(g_szLibraryName[row], name.data(), n);
    std::memset(g_szLibraryName[row] + n, 0, sizeof g_szLibraryName[row] - n);
}

std::string Row(int row) {
    const char* r = g_szLibraryName[row];
    return std::string(r, strnlen(r, kLibraryNameChars));
}

// Division that rounds down for negative values too, where C++ rounds towards zero: FloorDiv(-15,
// 10) starts from -1, sees a remainder and differing signs, and gives -2. b must not be 0.
int FloorDiv(int a, int b) {
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Folds ASCII letters only; accented Windows-1252 letters keep their byte value and sort after z.
unsigned char Lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Library table and files

void ClearLibraryTable() {
    std::memset(g_szLibraryName, 0, sizeof g_szLibraryName);
    g_nLibraryCount = 0;
}

// Fills the table from the list file's content. The table is cleared before the tag is checked, so
// a refused file leaves it empty. Empty names are dropped and the others move up: after the tag,
// "*A**B*#" gives row 0 = A and row 1 = B, which is how rows blanked by a deletion disappear.
bool ParseLibraryList(std::string_view data) {
    ClearLibraryTable();
    if (data.size() < kListTagLength || data.substr(0, kListTagLength) != kLibraryTag) return false;
    // Column 9 holds the '*' of the first row; names are collected from column 10 on.
    std::string name;
    bool ended = false;  // a zero byte ends the name as the row holds it
    auto take = [&name, &ended]() {
        if (!name.empty() && g_nLibraryCount < kLibraryRows) {
            SetRow(g_nLibraryCount, name);
            ++g_nLibraryCount;
        }
        name.clear();
        ended = false;
    };
    for (size_t i = kListTagLength + 1; i < data.size() && g_nLibraryCount < kLibraryRows; ++i) {
        char c = data[i];
        if (c == '#') break;
        if (c == '*') {
            take();
            continue;
        }
        if (c == '\0') ended = true;
        // Characters beyond the row's capacity are skipped, not carried over into the next name.
        if (!ended && name.size() < static_cast<size_t>(kLibraryNameChars)) name += c;
    }
    // The last row is written without a '*' behind it: the name before '#' (or before the end
    // of a file cut short) is a library too.
    take();
    return true;
}

// Writes all kLibraryRows rows, the blank ones as a bare '*', so the number of stars does not
// depend on how many libraries there are.
std::string FormatLibraryList() {
    std::string s = kLibraryTag;
    for (int r = 0; r < kLibraryRows; ++r) {
        s += '*';
        s += Row(r);
    }
    s += '#';
    return s;
}

// A symbol name counts once a '*' follows it: after the tag, "A*B*#" gives A and B, while text
// standing directly before '#' or the end of the data is not added. The names come out in file
// order.
bool ParseLibraryFile(std::string_view data, std::vector<std::string>& symbols) {
    symbols.clear();
    if (data.size() < kFileTagLength || data.substr(0, kFileTagLength) != kLibraryFileTag) return false;
    std::string name;
    for (size_t i = kFileTagLength; i < data.size(); ++i) {
        char c = data[i];
        if (c == '#') break;
        if (c == '*') {
            if (!name.empty()) symbols.push_back(name);
            name.clear();
            continue;
        }
        if (name.size() < static_cast<size_t>(kSymbolNameChars)) name += c;
    }
    return true;
}

const char* BadLibraryNameText() { return kMsgBadName; }

std::string LibraryFileName(const std::string& library) { return library + ".lib"; }

// Accented letters do not count as letters here, and an empty name is refused.
bool StartsWithAsciiLetter(const std::string& name) {
    if (name.empty()) return false;
    char c = name[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// '*' and '#' would split or end the list when it is read back, a zero byte would cut the name
// there, and slashes would turn the library's file name into a path. An empty name passes, so
// callers test the first letter as well.
bool IsStorableLibraryName(const std::string& name) {
    for (char ch : name) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || c == '*' || c == '#' || c == '/' || c == '\\') return false;
    }
    return true;
}

// Orders names without regard to ASCII case, a prefix before the longer name. Names that differ
// only in case fall back to byte order ("ABC" before "abc"), so two different names are never
// equivalent and the order stays the same whatever the order of insertion.
bool ListEntryLess(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char ca = Lower(static_cast<unsigned char>(a[i]));
        unsigned char cb = Lower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

// The list must already be sorted by ListEntryLess, since the place is found by binary search.
void CLibraryBrowser::AddSorted(std::vector<std::string>& list, const std::string& entry) {
    list.insert(std::upper_bound(list.begin(), list.end(), entry, ListEntryLess), entry);
}

void CLibraryBrowser::InitDialog() {
    m_libraryList.clear();
    m_symbolList.clear();
    std::string data;
    if (!ReadWholeFile(kLibraryListFile, data)) {
        // No list here: the table must not carry names read from another folder.
        ClearLibraryTable();
        return;
    }
    // The result needs no test: a file with the wrong tag leaves row 0 empty, and the check of
    // m_strLibrary below ends the set-up.
    ParseLibraryList(data);
    for (int r = 0; r < g_nLibraryCount; ++r) AddSorted(m_libraryList, Row(r));
    // The library preselected is the first in the file, which need not be the first in the sorted
    // list.
    m_strLibrary = Row(0);
    if (m_strLibrary.empty()) return;  // no library: no library file to open
    if (!LoadSymbols(m_strLibrary)) return;
    m_strSymbol = m_symbolList.empty() ? std::string() : m_symbolList.front();
}

// Empties the symbol list before opening the file, so after a failure no symbols of another
// library remain on show. The caller sets m_strSymbol, and only after success.
bool CLibraryBrowser::LoadSymbols(const std::string& library) {
    m_symbolList.clear();
    const std::string file = LibraryFileName(library);
    std::string data;
    if (!ReadWholeFile(file, data)) {
        msgbox::Show(kMsgCannotOpen + file + "\"");
        return false;
    }
    std::vector<std::string> symbols;
    if (!ParseLibraryFile(data, symbols)) {
        msgbox::Show("\"" + file + "\"" + kMsgNotALibrary);
        return false;
    }
    for (const auto& s : symbols) AddSorted(m_symbolList, s);
    return true;
}

void CLibraryBrowser::SelectLibrary(const std::string& entry) {
    m_strLibrary = entry;
    if (!LoadSymbols(m_strLibrary)) return;
    m_strSymbol = m_symbolList.empty() ? std::string() : m_symbolList.front();
}

bool CLibraryBrowser::WriteList(const char* failureText) {
    if (WriteFileAtomic(kLibraryListFile, FormatLibraryList())) return true;
    msgbox::Show(failureText);
    return false;
}

void CLibraryBrowser::NewLibrary() {
    // Cut to the stored length before the comparison: a longer name would differ from every row,
    // yet be stored as a duplicate once SetRow had cut it.
    const std::string name = m_strLibrary.substr(0, std::min(m_strLibrary.size(), size_t(kLibraryNameChars)));
    for (int r = 0; r < kLibraryRows; ++r) {
        if (name == Row(r)) {
            msgbox::Show(kMsgLibraryExists);
            return;
        }
    }
    // With all rows counted, g_nLibraryCount equals kLibraryRows, and SetRow would write past the
    // end of the table.
    if (g_nLibraryCount > kLibraryRows - 1) {
        msgbox::Show(kMsgTooManyLibraries);
        return;
    }
    if (!StartsWithAsciiLetter(name)) return;
    if (!IsStorableLibraryName(name)) {
        msgbox::Show(kMsgBadName);
        return;
    }
    AddSorted(m_libraryList, name);
    SetRow(g_nLibraryCount, name);
    ++g_nLibraryCount;
    WriteList(kMsgCannotSave);
}

// Takes the library off the list only; its .lib file is not touched.
void CLibraryBrowser::DeleteLibrary(const std::string& selected) {
    auto it = std::find(m_libraryList.begin(), m_libraryList.end(), selected);
    if (selected.empty() || it == m_libraryList.end()) return;
    m_libraryList.erase(it);
    m_symbolList.clear();
    for (int r = 0; r < kLibraryRows; ++r) {
        if (Row(r) == selected) {
            // Blanks the row without closing the gap or lowering g_nLibraryCount. With three
            // libraries and row 1 blanked the count stays 3, so a new library goes to row 3; at 2
            // it would overwrite the last one.
            SetRow(r, "");
            break;
        }
    }
    WriteList(kMsgCannotDelete);
}

// Adds the name to the displayed list only; no file is written here. A name that does not begin
// with an ASCII letter is passed over without a message.
void CLibraryBrowser::NewSymbol() {
    if (std::find(m_symbolList.begin(), m_symbolList.end(), m_strSymbol) != m_symbolList.end()) {
        msgbox::Show(kMsgSymbolExists);
        return;
    }
    if (StartsWithAsciiLetter(m_strSymbol)) AddSorted(m_symbolList, m_strSymbol);
}

void CLibraryBrowser::PrepareEdit() const {
    g_strLibraryName = m_strLibrary;
    g_strSymbolName = m_strSymbol;
}

// ---------------------------------------------------------------------------------------------
// Symbol editor

void CSymbolEditor::Open() {
    *this = CSymbolEditor();
    // Kind 0 marks an unused entry, which Paint skips, so zeroing the columns empties both
    // drawings.
    for (auto& column : g_nSymPrim) std::fill(std::begin(column), std::end(column), 0);
}

// The edges belong to the range here, whereas InDrawingArea leaves them out.
CPoint CSymbolEditor::ClampToArea(CPoint p) const {
    return {std::clamp(p.x, kSymOriginX, AreaRight()), std::clamp(p.y, kSymOriginY, AreaBottom())};
}

CPoint CSymbolEditor::SnapPoint(CPoint p) const {
    if (!m_bSnap) return p;
    // The grid dots lie at (100 + 10*u*z, 50 + 10*v*z); these offsets put a point on one.
    int dx = 0, dy = 0;
    switch (m_nZoom) {
    case 2: dx = 0; dy = 10; break;
    case 3: dx = 10; dy = 20; break;
    case 4: dx = 20; dy = 10; break;
    default: break;
    }
    // Example at zoom 3, step 30: x = 125 gives 4 * 30 + 10 = 130, the dot at 100 + 30. At zooms 1
    // and 5 both 100 and 50 are multiples of the step, so no offset is needed.
    const int step = 10 * m_nZoom;
    return {FloorDiv(p.x, step) * step + dx, FloorDiv(p.y, step) * step + dy};
}

// Whole-number division drops the remainder: at zoom 3, x = 131 becomes unit 10, and ToDialog
// brings that back to 130. The zoom must not be 0, which SetZoom ensures by its lower limit of 1.
CPoint CSymbolEditor::ToUnits(CPoint p) const {
    return {(p.x - kSymOriginX) / m_nZoom, (p.y - kSymOriginY) / m_nZoom};
}

CPoint CSymbolEditor::ToDialog(int u, int v) const {
    return {kSymOriginX + u * m_nZoom, kSymOriginY + v * m_nZoom};
}

bool CSymbolEditor::InDrawingArea(CPoint p) const {
    return p.x >= kSymOriginX + 1 && p.x < AreaRight() && p.y >= kSymOriginY + 1 && p.y < AreaBottom();
}

// The on counter is an index into the upper half; taking kSymOnBase off makes both figures count
// from the start of their own half.
std::string CSymbolEditor::CounterText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d, %d", m_nNextOff, m_nNextOn - kSymOnBase);
    return buf;
}

// Stores the nearest permitted value and answers whether h was permitted: 250 stores 200 and gives
// false. SetWidth and SetZoom work the same way.
bool CSymbolEditor::SetHeight(int h) {
    m_nHeight = std::clamp(h, 1, 200);
    return m_nHeight == h;
}

bool CSymbolEditor::SetWidth(int w) {
    m_nWidth = std::clamp(w, 1, 200);
    return m_nWidth == w;
}

bool CSymbolEditor::SetZoom(int z) {
    m_nZoom = std::clamp(z, 1, 5);
    return m_nZoom == z;
}

void CSymbolEditor::ChooseTool(int tool) {
    m_nTool = tool;
    // Drops the points of an unfinished arc, so the next press is again its first point.
    if (tool == SYM_ARC) m_nArcClicks = 0;
}

// Switching drawings also drops the tool, so LButtonDown ignores presses until a tool is chosen.
void CSymbolEditor::ShowSymbol(bool on) {
    m_bShowOn = on ? 1 : 0;
    m_nTool = 0;
}

// Replaces the whole on drawing, unused entries included. The on counter then stands at the same
// place in its half as the off counter, so the next on element goes behind the copied ones.
void CSymbolEditor::CopyOffToOn() {
    for (auto& column : g_nSymPrim) std::copy(column, column + kSymOnBase, column + kSymOnBase);
    std::copy(g_strSymText, g_strSymText + kSymOnBase, g_strSymText + kSymOnBase);
    m_nNextOn = m_nNextOff + kSymOnBase;
}

namespace {
// Character height of the editor's texts: 7 points at 96 dots per inch, times the zoom.
int TextHeight(int zoom) { return -((96 * 70 * zoom + 360) / 720); }
}  // namespace

// The colour now under p is read first and passed as the one to spread over, so the elements
// already drawn form the borders of the fill.
void CSymbolEditor::FillAt(CDC& dc, CPoint p, COLORREF colour) const {
    CBrush old = dc.SelectBrush(CBrush::Solid(colour));
    dc.FloodFillSurface(p.x, p.y, dc.GetPixel(p.x, p.y));
    dc.SelectBrush(old);
}

void CSymbolEditor::PaintEntry(CDC& dc, int k, COLORREF colour) const {
    const int z = m_nZoom;
    const CPoint a = ToDialog(g_nSymPrim[SYM_X1][k], g_nSymPrim[SYM_Y1][k]);
    const CPoint b = ToDialog(g_nSymPrim[SYM_X2][k], g_nSymPrim[SYM_Y2][k]);
    // SYM_DIR means something different by kind: a direction code for a line, the vertical flag
    // for a number or text, and the x of the end point for an arc.
    const int flag = g_nSymPrim[SYM_DIR][k];
    switch (g_nSymPrim[SYM_KIND][k]) {
    case SYM_LINE:
        switch (flag) {
        case 1: dc.MoveTo(a.x, a.y); dc.LineTo(b.x, b.y); break;
        case 2: dc.MoveTo(a.x, b.y); dc.LineTo(b.x, a.y); break;
        case 3: dc.MoveTo(b.x, b.y); dc.LineTo(a.x, a.y); break;
        case 4: dc.MoveTo(b.x, a.y); dc.LineTo(a.x, b.y); break;
        default: break;
        }
        break;
    case SYM_ELLIPSE: {
        CBrush old = dc.SelectBrush(CBrush::Hollow());
        dc.Ellipse(a.x, a.y, b.x, b.y);
        dc.SelectBrush(old);
        break;
    }
    case SYM_ARC: {
        const double du = g_nSymPrim[SYM_X1][k] - g_nSymPrim[SYM_X2][k];
        const double dv = g_nSymPrim[SYM_Y1][k] - g_nSymPrim[SYM_Y2][k];
        // The radius is cut to whole units before it is scaled, which keeps it in proportion at
        // every zoom: offsets 10 and 10 give 14.14, so 14 units, or 42 pixels at zoom 3. The third
        // point has no part in it.
        const int r = static_cast<int>(std::sqrt(du * du + dv * dv)) * z;
        const CPoint e = ToDialog(g_nSymPrim[SYM_DIR][k], g_nSymPrim[SYM_ARC_END_Y][k]);
        dc.Arc(b.x - r, b.y - r, b.x + r, b.y + r, a.x, a.y, e.x, e.y);
        break;
    }
    case SYM_FILL:
        FillAt(dc, a, colour);
        break;
    case SYM_NUMBER:
    case SYM_TEXT: {
        CFontSpec font;
        // Works in tenths of a point with 360 added for rounding: zoom 1 gives 7080 / 720 = 9,
        // zoom 2 gives 13800 / 720 = 19, both negated. A negative height asks Windows for the
        // character height, not the cell height.
        font.height = TextHeight(z);
        font.face = "Arial";
        CFontSpec oldFont = dc.SelectFont(font);
        int oldBk = dc.SetBkMode(TRANSPARENT);
        const std::string& text = g_strSymText[k];
        if (g_nSymPrim[SYM_KIND][k] == SYM_NUMBER) {
            // The terminal line is 10 units long, as in the preview of DrawRubber. Lying, it has
            // its text centred above it; upright, the text stands 2 units to its right.
            if (flag == 0) {
                dc.MoveTo(a.x, a.y);
                dc.LineTo(a.x + 10 * z, a.y);
                unsigned oldAlign = dc.SetTextAlign(TA_CENTER | TA_TOP);
                dc.TextOut(a.x + 5 * z, a.y - 10 * z, text);
                dc.SetTextAlign(oldAlign);
            } else {
                dc.MoveTo(a.x, a.y);
                dc.LineTo(a.x, a.y + 10 * z);
                unsigned oldAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
                dc.TextOut(a.x + 2 * z, a.y, text);
                dc.SetTextAlign(oldAlign);
            }
        } else {
            unsigned oldAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
            if (flag == 0) {
                dc.TextOut(a.x, a.y, text);
            } else {
                // Vertical text is set one character below another, 10 units apart, and shows no
                // more than the first three characters.
                for (size_t i = 0; i < 3 && i < text.size(); ++i)
                    dc.TextOut(a.x, a.y + static_cast<int>(i) * 10 * z, std::string_view(text).substr(i, 1));
            }
            dc.SetTextAlign(oldAlign);
        }
        dc.SetBkMode(oldBk);
        dc.SelectFont(oldFont);
        break;
    }
    default:
        break;
    }
}

void CSymbolEditor::Paint(CDC& dc) {
    const int z = m_nZoom;
    CPen oldPen = dc.SelectPen(CPen{PenStyle::Solid, 1, RGB(0, 0, 0)});
    CBrush oldBrush = dc.SelectBrush(CBrush::White());
    // The frame lies one pixel outside the area, so it covers no point of the drawing. The right
    // and bottom limits get 2 because a GDI rectangle leaves out its last column and row.
    dc.Rectangle(kSymOriginX - 1, kSymOriginY - 1, AreaRight() + 2, AreaBottom() + 2);
    for (int u = 0; u <= m_nWidth; u += 10)
        for (int v = 0; v <= m_nHeight; v += 10) dc.SetPixel(kSymOriginX + u * z, kSymOriginY + v * z, kSymGridColour);

    const COLORREF colour = ShownColour();
    dc.SelectPen(CPen{PenStyle::Solid, 1, colour});
    const int base = m_bShowOn ? kSymOnBase : 0;
    // Entries are painted in the order they were stored. A fill depends on this: it is bounded
    // only by what earlier entries have drawn.
    for (int k = base; k < base + kSymOnBase; ++k) {
        if (g_nSymPrim[SYM_KIND][k] > 0 && g_nSymPrim[SYM_REMOVED][k] == 0) PaintEntry(dc, k, colour);
    }
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
    // A paint covers every mark that followed the pointer.
    m_bMarkerShown = 0;
    m_rubber = Rubber{};
}

void CSymbolEditor::LButtonDown(CPoint raw) {
    if (m_nTool == 0) return;
    const CPoint p = SnapPoint(ClampToArea(raw));
    // Starting the current point at the press gives a release without any motion a valid point to
    // store.
    m_ptPress = m_ptCurrent = p;
    m_bDrawing = 1;
    // An arc takes three presses: its start, its centre and its end. The count reaches 3 on the
    // third, and the release that follows stores the arc.
    if (m_nTool == SYM_ARC) {
        if (m_nArcClicks == 0) {
            m_ptArc1 = p;
            m_ptArc2 = {0, 0};
        } else if (m_nArcClicks == 1) {
            m_ptArc2 = p;
        }
        if (m_nArcClicks < 3) ++m_nArcClicks;
    }
}

void CSymbolEditor::DrawMarker(CDC& dc, CPoint at) const {
    const int z = m_nZoom;
    dc.Rectangle(at.x - z, at.y - z, at.x + z, at.y + z);
}

// Draws m_rubber in the pen and mode already selected; MouseMove calls it once to remove and once
// to show. The shape is read from the stored copy, so later changes of the tool or the arc points
// do not prevent the removal. The stub's length uses the current zoom, however.
void CSymbolEditor::DrawRubber(CDC& dc) const {
    const Rubber& r = m_rubber;
    switch (r.kind) {
    case RUBBER_LINE:
        dc.MoveTo(r.from.x, r.from.y);
        dc.LineTo(r.to.x, r.to.y);
        break;
    case RUBBER_ELLIPSE:
        dc.Ellipse(r.from.x, r.from.y, r.to.x, r.to.y);
        break;
    case RUBBER_ARC1:
        dc.MoveTo(r.arc1.x, r.arc1.y);
        dc.LineTo(r.to.x, r.to.y);
        break;
    case RUBBER_ARC2: {
        dc.MoveTo(r.arc1.x, r.arc1.y);
        dc.LineTo(r.to.x, r.to.y);
        dc.MoveTo(r.arc2.x, r.arc2.y);
        dc.LineTo(r.to.x, r.to.y);
        const double dx = r.arc1.x - r.arc2.x;
        const double dy = r.arc1.y - r.arc2.y;
        const int rad = static_cast<int>(std::sqrt(dx * dx + dy * dy));
        dc.Ellipse(r.arc2.x - rad, r.arc2.y - rad, r.arc2.x + rad, r.arc2.y + rad);
        break;
    }
    case RUBBER_STUB:
        dc.MoveTo(r.to.x, r.to.y);
        if (r.vertical)
            dc.LineTo(r.to.x, r.to.y + 10 * m_nZoom);
        else
            dc.LineTo(r.to.x + 10 * m_nZoom, r.to.y);
        break;
    case RUBBER_NONE:
        break;
    }
}

void CSymbolEditor::MouseMove(CDC& dc, CPoint raw, bool leftDown) {
    m_bInside = InDrawingArea(raw) ? 1 : 0;

    // Outside the drawing area the pointer's marks go far away, off the surface.
    CPoint far = raw;
    // Two points are kept for one position: the far one feeds the marker, the number stub and the
    // position text, the clamped one below feeds the shapes and what a release stores.
    if (raw.x < kSymOriginX) far.x = 2000;
    if (raw.x > AreaRight()) far.x = AreaRight() + 2000 - kSymOriginX;
    if (raw.y < kSymOriginY) far.y = 2000;
    if (raw.y > AreaBottom()) far.y = AreaBottom() + 2000 - kSymOriginY;
    const CPoint p = SnapPoint(far);
    const CPoint units = ToUnits(p);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d, %d", units.x, units.y);
    m_strPosition = buf;

    // The point a release stores stays inside the drawing area.
    const CPoint cur = SnapPoint(ClampToArea(raw));

    CPen oldPen = dc.SelectPen(CPen{PenStyle::Solid, 1, RGB(0, 0, 0)});
    CBrush oldBrush = dc.SelectBrush(CBrush::Hollow());
    // With a black pen this mode inverts the pixels underneath, so the same figure drawn twice
    // restores the picture. Every mark must be removed with exactly the coordinates it was drawn
    // with.
    int oldRop = dc.SetROP2(R2_NOTXORPEN);
    auto restore = [&]() {
        dc.SetROP2(oldRop);
        dc.SelectBrush(oldBrush);
        dc.SelectPen(oldPen);
    };

    if (m_nTool != 0) {
        if (m_bMarkerShown) DrawMarker(dc, m_ptMarker);
        m_ptMarker = p;
        DrawMarker(dc, m_ptMarker);
        m_bMarkerShown = 1;
    } else if (m_bMarkerShown) {
        DrawMarker(dc, m_ptMarker);
        m_bMarkerShown = 0;
    }

    // Stays RUBBER_NONE when no case applies; the old figure is then removed and nothing replaces
    // it.
    Rubber next;
    if (leftDown && m_bDrawing && m_nTool == SYM_LINE) {
        next = {RUBBER_LINE, m_ptPress, cur, {}, {}, 0};
    } else if (leftDown && m_bDrawing && m_nTool == SYM_ELLIPSE) {
        if (cur.x < m_ptPress.x || cur.y < m_ptPress.y) {
            restore();
            return;  // keeps the last ellipse and the current point
        }
        next = {RUBBER_ELLIPSE, m_ptPress, cur, {}, {}, 0};
    } else if (m_nTool == SYM_ARC && m_nArcClicks == 1) {
        next = {RUBBER_ARC1, {}, cur, m_ptArc1, {}, 0};
    } else if (m_nTool == SYM_ARC && m_nArcClicks == 2) {
        next = {RUBBER_ARC2, {}, cur, m_ptArc1, m_ptArc2, 0};
    } else if (m_nTool == SYM_NUMBER) {
        next = {RUBBER_STUB, {}, p, {}, {}, g_bSymNumberVertical};
    }
    DrawRubber(dc);  // removes the marks of the previous motion
    m_rubber = next;
    DrawRubber(dc);
    restore();

    m_ptCurrent = cur;
}

bool CSymbolEditor::LButtonUp(CDC& dc, CPoint raw) {
    if (!m_bDrawing) return false;
    // Cleared at once, so a second release without a press in between is ignored.
    m_bDrawing = 0;
    const int k = m_bShowOn ? m_nNextOn : m_nNextOff;
    const CPoint release = m_ptCurrent;
    const CPoint pu = ToUnits(m_ptPress);
    const CPoint ru = ToUnits(release);

    // Called inside the cases and not before the switch, so an ellipse that is refused or an arc
    // still short of points leaves the entry alone. Zeroing all columns matters because the kinds
    // use them differently and an entry may be written twice.
    auto clearEntry = [k]() {
        for (auto& column : g_nSymPrim) column[k] = 0;
        g_nSymPrim[SYM_INDEX][k] = k;
    };

    switch (m_nTool) {
    case SYM_LINE: {
        clearEntry();
        g_nSymPrim[SYM_KIND][k] = SYM_LINE;
        // The line is kept as a box with ordered corners, and SYM_DIR tells which diagonal it is:
        // 1 and 3 fall to the right, 2 and 4 rise. A press at (10, 30) released at (40, 10) gives
        // the box 10..40 by 10..30 and code 4.
        g_nSymPrim[SYM_X1][k] = std::min(pu.x, ru.x);
        g_nSymPrim[SYM_X2][k] = std::max(pu.x, ru.x);
        g_nSymPrim[SYM_Y1][k] = std::min(pu.y, ru.y);
        g_nSymPrim[SYM_Y2][k] = std::max(pu.y, ru.y);
        const bool right = release.x >= m_ptPress.x;
        const bool down = release.y >= m_ptPress.y;
        g_nSymPrim[SYM_DIR][k] = right ? (down ? 1 : 4) : (down ? 2 : 3);
        break;
    }
    case SYM_ELLIPSE: {
        // Motion towards the upper left leaves the current point behind, so the release
        // position itself decides.
        const CPoint at = SnapPoint(ClampToArea(raw));
        if (at.x < m_ptPress.x || at.y < m_ptPress.y) return true;  // nothing stored, marks removed
        const CPoint au = ToUnits(at);
        clearEntry();
        g_nSymPrim[SYM_KIND][k] = SYM_ELLIPSE;
        g_nSymPrim[SYM_X1][k] = pu.x;
        g_nSymPrim[SYM_Y1][k] = pu.y;
        g_nSymPrim[SYM_X2][k] = au.x;
        g_nSymPrim[SYM_Y2][k] = au.y;
        break;
    }
    case SYM_ARC:
        if (m_nArcClicks == 3) {
            const CPoint a1 = ToUnits(m_ptArc1);
            const CPoint a2 = ToUnits(m_ptArc2);
            clearEntry();
            g_nSymPrim[SYM_KIND][k] = SYM_ARC;
            g_nSymPrim[SYM_X1][k] = a1.x;
            g_nSymPrim[SYM_Y1][k] = a1.y;
            g_nSymPrim[SYM_X2][k] = a2.x;
            g_nSymPrim[SYM_Y2][k] = a2.y;
            g_nSymPrim[SYM_DIR][k] = ru.x;
            g_nSymPrim[SYM_ARC_END_Y][k] = ru.y;
            // The tool stays chosen, so the next press starts another arc; fill, number and text
            // drop their tool after one use.
            m_nArcClicks = 0;
        }
        break;
    case SYM_FILL: {
        // The fill starts where the button is released (not snapped), inside the drawing area.
        const CPoint fu = ToUnits(ClampToArea(raw));
        clearEntry();
        g_nSymPrim[SYM_KIND][k] = SYM_FILL;
        g_nSymPrim[SYM_X1][k] = g_nSymPrim[SYM_X2][k] = fu.x;
        g_nSymPrim[SYM_Y1][k] = g_nSymPrim[SYM_Y2][k] = fu.y;
        // Converted back from units instead of using the raw point, so the fill starts on the very
        // pixel that a later Paint will use.
        FillAt(dc, ToDialog(fu.x, fu.y), ShownColour());
        m_nTool = 0;
        break;
    }
    case SYM_NUMBER:
    case SYM_TEXT: {
        const bool number = m_nTool == SYM_NUMBER;
        clearEntry();
        g_nSymPrim[SYM_KIND][k] = m_nTool;
        // Number and text stand where the button was pressed, not where it was released.
        g_nSymPrim[SYM_X1][k] = pu.x;
        g_nSymPrim[SYM_Y1][k] = pu.y;
        g_nSymPrim[SYM_DIR][k] = number ? g_bSymNumberVertical : g_bSymTextVertical;
        g_strSymText[k] = number ? g_strSymNumberInput : g_strSymTextInput;
        m_nTool = 0;
        break;
    }
    default:
        break;
    }

    // Each counter stops at the last entry of its half, so the off drawing cannot run into the on
    // drawing nor the on drawing past the table. From then on a new element replaces the one in
    // that last entry.
    if (m_bShowOn)
        m_nNextOn = std::min(m_nNextOn + 1, kSymEntries - 1);
    else
        m_nNextOff = std::min(m_nNextOff + 1, kSymOnBase - 1);
    return true;
}

// Gives up the tool and any arc in progress. The marks still on the surface go with the next
// MouseMove or Paint.
bool CSymbolEditor::RButtonDown() {
    m_nTool = 0;
    m_nArcClicks = 0;
    return true;
}
