// The symbol drawing language: one fixed-column command line draws one primitive of a
// symbol, turned to the symbol's orientation and scaled from symbol units (a fifth of a
// model unit) to logical units. NUME also computes the connection point of a terminal and
// publishes it for the family that drew it.
//
// The interpreter reads the line in place (no copy, no fixed buffers): every column is
// checked against the end of the line, and the line ends at its first NUL character, as a
// C string would. It makes no allocation per call: the fonts are kept per escapement and
// only their height changes, which gives the same result as making them anew each time.

#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "model/doc.h"
#include "model/globals.h"
#include "platform/saturate.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/dc.h"

namespace {

// The document settings the language reads; a view without a document draws with the
// values of a fresh document.
struct DrawSettings {
    int refOrientation = 0;
    int showRefs = 1;
    int showConnections = 0;
    int printLineWidth = 2;
    int colorPrint = 1;
};

DrawSettings SettingsOf(const CZentorvikDoc* doc) {
    DrawSettings s;
    if (doc) {
        s.refOrientation = doc->m_nRefOrientation;
        s.showRefs = doc->m_bShowRefs;
        s.showConnections = doc->m_bShowConnections;
        s.printLineWidth = doc->m_nPrintLineWidth;
        s.colorPrint = doc->m_bColorPrint;
    }
    return s;
}

// Column layout of a command line.
constexpr size_t kFirstField = 5;   // numeric field i occupies columns 5 + 5i .. 8 + 5i
constexpr size_t kFieldStep = 5;
constexpr size_t kFieldWidth = 4;
constexpr size_t kLabelColumn = 15;  // NUME label: columns 15..17
constexpr size_t kLabelWidth = 3;
constexpr size_t kLabelSecond = 16;  // second label character (supply rule)
constexpr size_t kTextWidth = 5;     // TEXT text: columns 15..19
constexpr size_t kAlignColumn = 21;  // TEXT alignment digit

// The columns [from, from + count) of the line, shorter where the line ends inside them.
std::string_view Columns(std::string_view line, size_t from, size_t count) {
    if (from >= line.size()) return {};
    return line.substr(from, count);
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal conversion: leading white space, an optional sign, digits up to the first
// non-digit; no digit gives 0.
int DecimalValue(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && IsSpace(t[i])) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    int v = 0;
    // A field is at most four columns wide, so the value cannot overflow; the bound keeps
    // that true for any caller.
    for (int digits = 0; i < t.size() && IsDigit(t[i]) && digits < 9; ++i, ++digits) v = v * 10 + (t[i] - '0');
    return negative ? -v : v;
}

int Field(std::string_view line, int i) {
    const size_t from = kFirstField + kFieldStep * static_cast<size_t>(i);
    // The usual form, a sign and three digits, read at once.
    if (from + kFieldWidth <= line.size()) {
        const char* p = line.data() + from;
        if ((p[0] == '+' || p[0] == '-') && IsDigit(p[1]) && IsDigit(p[2]) && IsDigit(p[3])) {
            const int v = (p[1] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0');
            return p[0] == '-' ? -v : v;
        }
    }
    return DecimalValue(Columns(line, from, kFieldWidth));
}

struct Pt {
    int x;
    int y;
};

bool ValidOrientation(int o) { return o >= 0 && o <= 7; }

// Maps a symbol point by the orientation; an orientation outside 0..7 leaves it as it is.
Pt Map(int o, int x, int y) {
    switch (o) {
    case 1: return {-y, x};
    case 2: return {-x, -y};
    case 3: return {y, -x};
    case 4: return {-x, y};
    case 5: return {-y, -x};
    case 6: return {x, -y};
    case 7: return {y, x};
    default: return {x, y};
    }
}

// trunc(origin + v * s) in double precision, truncated toward zero (and held inside the
// int range, so that an absurd scale cannot make the conversion undefined).
int Scaled(int origin, int v, double s) {
    return SaturateInt(static_cast<double>(origin) + static_cast<double>(v) * s);
}

struct Device {
    int x;
    int y;
};

Device ToDevice(Pt p, double s, int x0, int y0) { return {Scaled(x0, p.x, s), Scaled(y0, p.y, s)}; }

// Escapement of the symbol texts by orientation: text keeps the reading direction of the
// rotation also in the mirrored orientations.
constexpr int kEscapement[8] = {0, 2700, 1800, 900, 0, 2700, 1800, 900};

// The four fonts of a NUME or TEXT command: Arial, cell height trunc(15 * s), width 0,
// weight 0, default everything else; they differ only in escapement. Kept per thread and
// per escapement; only the height changes between calls.
struct SymbolFonts {
    CFontSpec byEscapement[4];
    SymbolFonts() {
        for (int i = 0; i < 4; ++i) byEscapement[i].escapement = i * 900;
    }
};

const CFontSpec& SymbolFont(int escapement, int height) {
    thread_local SymbolFonts fonts;
    CFontSpec& f = fonts.byEscapement[(escapement / 900) & 3];
    f.height = height;
    return f;
}

int FontHeight(double s) { return Scaled(0, 15, s); }

// Side-connected types: their terminals take no extra 15 units below the symbol.
bool IsSideConnected(int t) {
    struct Range {
        int first;
        int last;
    };
    static constexpr Range kRanges[] = {
        {7503, 7505}, {7509, 7511}, {7515, 7517}, {7523, 7525}, {7529, 7531}, {7535, 7537},
        {7552, 7552}, {7556, 7558}, {7562, 7564}, {10000, 10041}, {10063, 10069}, {10075, 10075},
    };
    if (t < 7503 || t > 10075) return false;
    for (const Range& r : kRanges)
        if (t >= r.first && t <= r.last) return true;
    return false;
}

bool IsSupply(int t) { return t >= CT_SUPPLY_L && t <= CT_SUPPLY_L_N_PE; }

// Floor division by 5: symbol units to model units, rounding every offset the same way.
int FloorDiv5(int v) { return v >= 0 ? v / 5 : -((4 - v) / 5); }

constexpr std::uint32_t Word(char a, char b, char c, char d) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d)) << 24;
}
constexpr std::uint32_t Word(const char (&w)[5]) { return Word(w[0], w[1], w[2], w[3]); }

// The command word of columns 0-3; a line shorter than that has none.
std::uint32_t WordOf(std::string_view line) {
    if (line.size() < 4) return 0;
    return Word(line[0], line[1], line[2], line[3]);
}

}  // namespace

void CZentorvikView::DrawSymbolCommand(CDC& dc, std::string_view line, double s, int x0, int y0) {
    // The line ends at its first NUL, as the command texts the families format do.
    if (!line.empty())
        if (const void* nul = std::memchr(line.data(), 0, line.size()))
            line = line.substr(0, static_cast<size_t>(static_cast<const char*>(nul) - line.data()));

    const DrawSettings doc = SettingsOf(GetDocument());
    const bool blackPrint = m_bPrinting == 1 && doc.colorPrint == 0;
    const int width = m_bPrinting == 1 ? 2 * doc.printLineWidth : 1;
    m_nPenWidth = width;
    const CPen oldPen = dc.SelectPen(CPen{PenStyle::Solid, width, blackPrint ? COLORREF{0} : m_crPen});

    // The current slot, when it is one; its members are read only inside the table.
    const int cur = m_nCur;
    const bool curInTable = cur >= 0 && cur < kSlotCount;
    const int o = m_bDrawPlaced == 1 ? (curInTable ? m_nOrientation[cur] : 0) : m_nToolOrientation;
    auto at = [&](int x, int y) { return ToDevice(Map(o, x, y), s, x0, y0); };

    switch (WordOf(line)) {
    case Word("PUNT"): {
        const Device p = at(Field(line, 0), Field(line, 1));
        dc.SetPixel(p.x, p.y, m_crPen);
        break;
    }
    case Word("LINE"): {
        const Device a = at(Field(line, 0), Field(line, 1));
        const Device b = at(Field(line, 2), Field(line, 3));
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
        break;
    }
    case Word("ELIP"): {
        const Device a = at(Field(line, 0), Field(line, 1));
        const Device b = at(Field(line, 2), Field(line, 3));
        dc.Ellipse(a.x, a.y, b.x, b.y);
        break;
    }
    case Word("ARCO"):
    case Word("CUER"): {
        const Device a = at(Field(line, 0), Field(line, 1));
        const Device b = at(Field(line, 2), Field(line, 3));
        Device start = at(Field(line, 4), Field(line, 5));
        Device end = at(Field(line, 6), Field(line, 7));
        // Arcs run counter-clockwise: a mirrored arc runs from the mirrored end point.
        if (o >= 4 && o <= 7) std::swap(start, end);
        if (line[0] == 'A')
            dc.Arc(a.x, a.y, b.x, b.y, start.x, start.y, end.x, end.y);
        else
            dc.Chord(a.x, a.y, b.x, b.y, start.x, start.y, end.x, end.y);
        break;
    }
    case Word("POLI"): {
        const CBrush oldBrush = dc.SelectBrush(CBrush::Solid(m_crPen));
        CPoint pts[4];
        for (int i = 0; i < 4; ++i) {
            const Device p = at(Field(line, 2 * i), Field(line, 2 * i + 1));
            pts[i] = {p.x, p.y};
        }
        dc.Polygon(pts, 4);
        dc.SelectBrush(oldBrush);
        break;
    }
    case Word("RELL"): {
        const CBrush oldBrush = dc.SelectBrush(CBrush::Solid(m_crPen));
        const Device p = at(Field(line, 0), Field(line, 1));
        dc.FloodFillSurface(p.x, p.y, dc.GetPixel(p.x, p.y));
        dc.SelectBrush(oldBrush);
        break;
    }
    case Word("NUME"): {
        const int dx = Field(line, 0);
        const int dy = Field(line, 1);
        const std::string_view label = Columns(line, kLabelColumn, kLabelWidth);
        const int n = DecimalValue(label);

        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(TA_LEFT | TA_TOP);

        // The label.
        if (ValidOrientation(o)) {
            Pt anchor{};
            int escapement = 0;
            unsigned align = TA_LEFT;
            if (doc.refOrientation == 0) {
                const int shifted = n == 0 ? -dx : (n < 10 ? -dx - 7 : -dx - 15);
                switch (o) {
                case 0: anchor = {dx, dy}; escapement = 0; break;
                case 1: anchor = {-dy, dx}; escapement = 2700; break;
                case 2: anchor = {-dx, -dy}; escapement = 1800; break;
                case 3: anchor = {dy, -dx}; escapement = 900; break;
                case 4:
                    anchor = {shifted, dy};
                    escapement = 0;
                    align = n == 0 ? TA_RIGHT : TA_LEFT;
                    break;
                case 5:
                    anchor = {-dy, shifted};
                    escapement = 2700;
                    align = n == 0 ? TA_RIGHT : TA_LEFT;
                    break;
                case 6: anchor = {dx, -dy}; escapement = 1800; align = TA_RIGHT; break;
                default: anchor = {dy, dx - 10}; escapement = 900; break;
                }
            } else {
                const int w = n < 10 ? 10 : 15;
                switch (o) {
                case 0: anchor = {dx - 20, dy + w}; escapement = 900; break;
                case 1: anchor = {-dy - w, dx - 20}; escapement = 0; break;
                case 2: anchor = {20 - dx, -dy - w}; escapement = 2700; break;
                case 3: anchor = {dy + w, 20 - dx}; escapement = 1800; break;
                case 4: anchor = {-dx - 10, dy + w}; escapement = 900; break;
                case 5: anchor = {-dy - w, -dx - 10}; escapement = 0; break;
                case 6: anchor = {dx + 10, -dy - w}; escapement = 2700; break;
                default: anchor = {dy + w, dx - 5}; escapement = 1800; break;
                }
            }
            if (align != TA_LEFT) dc.SetTextAlign(align | TA_TOP);
            const CFontSpec oldFont = dc.SelectFont(SymbolFont(escapement, FontHeight(s)));
            dc.SetTextColor(m_crPen);
            if (doc.showRefs == 1) {
                const Device p = ToDevice(anchor, s, x0, y0);
                dc.TextOut(p.x, p.y, label);
            }
            dc.SelectFont(oldFont);
        }

        // The connection point and its marker.
        if (doc.showConnections == 1 || m_bSimulating == 1) {
            g_nPinX = g_nPinY = 0;
            g_nPinModelX = g_nPinModelY = 0;

            const bool selected = (g_bComponentPicked == 1 && cur == m_nPicked) ||
                                  (curInTable && m_bSelected[cur] == 1) || m_bSelectAll == 1;
            const COLORREF markerColour = blackPrint ? RGB(0, 0, 0) : selected ? RGB(255, 0, 0) : RGB(0, 0, 255);
            m_nPenWidth = width;
            const CPen commandPen = dc.SelectPen(CPen{PenStyle::Solid, width, markerColour});

            const bool placed = curInTable && cur < m_nCount;
            const int type = placed ? m_nType[cur] : g_nCurrentTool;
            const int po = placed ? m_nOrientation[cur] : m_nToolOrientation;

            int px = dx - 5;
            int q = dy;
            if (IsSupply(type)) {
                // A one-character label that ends the line has no blank second character.
                const char second = line.size() > kLabelSecond ? line[kLabelSecond] : '\0';
                px = dx + (second == ' ' ? 4 : 8);
                q = dy + 35;
            }
            const bool side = placed && IsSideConnected(type);
            const int py = (q > 0 && !side) ? q + 15 : q;

            if (ValidOrientation(po)) {
                const Pt mapped = Map(po, px, py);
                if (placed) {
                    const Device p = ToDevice(mapped, s, x0, y0);
                    g_nPinX = p.x;
                    g_nPinY = p.y;
                    // The same point in model units, which wire ends are compared with: the
                    // screen point is the wire end times the zoom only at some zooms.
                    g_nPinModelX = m_nX[cur] + FloorDiv5(mapped.x);
                    g_nPinModelY = m_nY[cur] + FloorDiv5(mapped.y);
                }
                if (!placed || doc.showConnections == 1) {
                    const Device a = ToDevice(Map(po, px - 5, py - 5), s, x0, y0);
                    const Device b = ToDevice(Map(po, px + 5, py + 5), s, x0, y0);
                    dc.Ellipse(a.x, a.y, b.x, b.y);
                }
            }
            dc.SelectPen(commandPen);
        }
        break;
    }
    case Word("TEXT"): {
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(0, 0, 0));
        const char digitChar = line.size() > kAlignColumn ? line[kAlignColumn] : '\0';
        const int digit = IsDigit(digitChar) ? digitChar - '0' : 0;
        unsigned align = TA_LEFT;
        if (digit == 2)
            align = TA_RIGHT;
        else if (digit == 3)
            align = TA_CENTER;
        else if (digit != 0)
            break;
        dc.SetTextAlign(align | TA_TOP);
        if (!ValidOrientation(o)) break;
        if (o >= 4 && align != TA_LEFT) dc.SetTextAlign(TA_LEFT | TA_TOP);
        const Device p = at(Field(line, 0), Field(line, 1));
        const CFontSpec oldFont = dc.SelectFont(SymbolFont(kEscapement[o], FontHeight(s)));
        dc.SetTextColor(m_crPen);
        dc.TextOut(p.x, p.y, Columns(line, kLabelColumn, kTextWidth));
        dc.SelectFont(oldFont);
        break;
    }
    default:
        break;
    }

    dc.SelectPen(oldPen);
}
