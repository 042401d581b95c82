// The symbol drawing language: one fixed-column command line draws one primitive of a
// symbol, turned to the symbol's orientation and scaled from symbol units (a fifth of a
// model unit) to logical units. NUME also computes the connection point of a terminal and
// publishes it for the family that drew it.
//
// A line is read once into a record (symbol_language.h); the record is what is drawn. The
// reader reads the line in place: every column is checked against the end of the line, and
// the line ends at its first NUL character, as a C string would. Drawing makes no
// allocation: the fonts are kept per escapement and only their height and width change, which gives
// the same result as making them anew each time.

#include "engine/symbol_language.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "model/doc.h"
#include "model/globals.h"
#include "platform/saturate.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/dc.h"
#include "platform/services.h"

namespace {

using symbol::Command;
using symbol::Verb;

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

// The width of every command's pen: doubled print line width when printing, else 1.
int CommandPenWidth(const CZentorvikView& v, const DrawSettings& doc) {
    return v.m_bPrinting == 1 ? 2 * doc.printLineWidth : 1;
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

// The four fonts of a NUME or TEXT command: Arial, cell height trunc(15 * s), width 0 (a
// fitted TEXT command's narrower, DrawFittedText), weight 0, default everything else; they
// differ only in escapement. Kept per thread and per escapement; only the height and the width
// change between calls.
struct SymbolFonts {
    CFontSpec byEscapement[4];
    SymbolFonts() {
        for (int i = 0; i < 4; ++i) byEscapement[i].escapement = i * 900;
    }
};

const CFontSpec& SymbolFont(int escapement, int height, int width = 0) {
    thread_local SymbolFonts fonts;
    CFontSpec& f = fonts.byEscapement[(escapement / 900) & 3];
    f.height = height;
    f.width = width;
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
        {7552, 7552}, {7556, 7558}, {7562, 7564}, {7573, 7575}, {7579, 7581}, {7585, 7587},
        {7591, 7593}, {10000, 10041}, {10063, 10069}, {10075, 10075},
    };
    if (t < 7503 || t > 10075) return false;
    for (const Range& r : kRanges)
        if (t >= r.first && t <= r.last) return true;
    return false;
}

bool IsSupply(int t) { return t >= CT_SUPPLY_L && t <= CT_SUPPLY_L_N_PE; }

// Floor division by 5: symbol units to model units, rounding every offset the same way.
int FloorDiv5(int v) { return v >= 0 ? v / 5 : -((4 - v) / 5); }


// Where a NUME command's terminal point lies: symbol point (px, py) in the orientation of
// the slot (or of the tool for the preview).
struct Marker {
    bool shown = false;  // the orientation is one of 0..7
    bool placed = false;
    int orientation = 0;
    int px = 0;
    int py = 0;
};

// The offset (symbol units, unturned) of the terminal point of a NUME command for a slot of
// `type`; a placed side-connected slot keeps the command's row.
void PinOffset(const Command& c, int type, bool placed, int& px, int& py) {
    px = c.f[0] - 5;
    int q = c.f[1];
    if (IsSupply(type)) {
        // A one-character label that ends the line has no blank second character.
        px = c.f[0] + (c.second == ' ' ? 4 : 8);
        q = c.f[1] + 35;
    }
    const bool side = placed && IsSideConnected(type);
    py = (q > 0 && !side) ? q + 15 : q;
}

// Publishes the terminal point of a NUME command (zero when the slot is not a placed one or
// its orientation is invalid) and answers where its marker goes.
Marker PublishPin(CZentorvikView& v, const Command& c, int width, double s, int x0, int y0) {
    g_nPinX = g_nPinY = 0;
    g_nPinModelX = g_nPinModelY = 0;
    v.m_nPenWidth = width;

    const int cur = v.m_nCur;
    const bool placed = cur >= 0 && cur < kSlotCount && cur < v.m_nCount;
    const int type = placed ? v.m_nType[cur] : g_nCurrentTool;
    Marker m;
    m.placed = placed;
    m.orientation = placed ? v.m_nOrientation[cur] : v.m_nToolOrientation;

    PinOffset(c, type, placed, m.px, m.py);

    m.shown = ValidOrientation(m.orientation);
    if (m.shown && placed) {
        const Pt mapped = Map(m.orientation, m.px, m.py);
        const Device p = ToDevice(mapped, s, x0, y0);
        g_nPinX = p.x;
        g_nPinY = p.y;
        // The same point in model units, which wire ends are compared with: the screen
        // point is the wire end times the zoom only at some zooms. Held to the int range for
        // a slot at the edge of the coordinates a file holds.
        g_nPinModelX = SatAdd(v.m_nX[cur], FloorDiv5(mapped.x));
        g_nPinModelY = SatAdd(v.m_nY[cur], FloorDiv5(mapped.y));
    }
    return m;
}

// The label of a NUME command and its terminal point with the marker.
void DrawNume(CZentorvikView& v, CDC& dc, const Command& c, const DrawSettings& doc, int o, bool blackPrint,
              int width, double s, int x0, int y0) {
    const int dx = c.f[0];
    const int dy = c.f[1];
    const int n = c.label;
    const int cur = v.m_nCur;
    const bool curInTable = cur >= 0 && cur < kSlotCount;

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
        dc.SetTextColor(v.m_crPen);
        if (doc.showRefs == 1) {
            const Device p = ToDevice(anchor, s, x0, y0);
            dc.TextOut(p.x, p.y, c.Text());
        }
        dc.SelectFont(oldFont);
    }

    // The connection point and its marker.
    if (doc.showConnections == 1 || v.m_bSimulating == 1) {
        const bool selected = (g_bComponentPicked == 1 && cur == v.m_nPicked) ||
                              (curInTable && v.m_bSelected[cur] == 1) || v.m_bSelectAll == 1;
        const COLORREF markerColour = blackPrint ? RGB(0, 0, 0) : selected ? RGB(255, 0, 0) : RGB(0, 0, 255);
        const CPen commandPen = dc.SelectPen(CPen{PenStyle::Solid, width, markerColour});
        const Marker m = PublishPin(v, c, width, s, x0, y0);
        if (m.shown && (!m.placed || doc.showConnections == 1)) {
            const Device a = ToDevice(Map(m.orientation, m.px - 5, m.py - 5), s, x0, y0);
            const Device b = ToDevice(Map(m.orientation, m.px + 5, m.py + 5), s, x0, y0);
            dc.Ellipse(a.x, a.y, b.x, b.y);
        }
        dc.SelectPen(commandPen);
    }
}

void DrawText(CZentorvikView& v, CDC& dc, const Command& c, int o, double s, int x0, int y0, symbol::TextFit font) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    const int digit = symbol::detail::IsDigit(c.align) ? c.align - '0' : 0;
    unsigned align = TA_LEFT;
    if (digit == 2)
        align = TA_RIGHT;
    else if (digit == 3)
        align = TA_CENTER;
    else if (digit != 0)
        return;
    dc.SetTextAlign(align | TA_TOP);
    if (!ValidOrientation(o)) return;
    if (o >= 4 && align != TA_LEFT) dc.SetTextAlign(TA_LEFT | TA_TOP);
    const Device p = ToDevice(Map(o, c.f[0], c.f[1]), s, x0, y0);
    const CFontSpec oldFont = dc.SelectFont(SymbolFont(kEscapement[o], font.height, font.charWidth));
    dc.SetTextColor(v.m_crPen);
    dc.TextOut(p.x, p.y, c.Text());
    dc.SelectFont(oldFont);
}

}  // namespace

namespace symbol {

bool PointReadsLabel(int type) { return IsSupply(type); }

void Discard(CZentorvikView& v) {
    // CommandPenWidth without gathering the other settings.
    if (v.m_bPrinting != 1) {
        v.m_nPenWidth = 1;
        return;
    }
    v.m_nPenWidth = CommandPenWidth(v, SettingsOf(v.GetDocument()));
}

Command MakeCommand(Verb verb, std::initializer_list<int> fields) {
    Command c;
    c.verb = verb;
    c.size = static_cast<std::uint8_t>(4 + 5 * fields.size());
    int i = 0;
    for (int v : fields) {
        if (i == 8) break;
        c.f[i++] = static_cast<std::int16_t>(v > 999 ? 999 : v < -999 ? -999 : v);
    }
    return c;
}

Command TextCommandOf(std::string_view x, std::string_view y, char align, std::string_view text) {
    if (text.size() > 5) text = text.substr(0, 5);
    auto hasNul = [](std::string_view t) { return t.find('\0') != std::string_view::npos; };
    if (x.size() == 4 && y.size() == 4 && align != '\0' && !hasNul(x) && !hasNul(y) && !hasNul(text)) {
        // The usual form: the record of "TEXT,xxxx,yyyy,ttttt,a" filled in directly.
        Command c;
        c.verb = Verb::Text;
        c.size = 22;
        for (char& ch : c.text) ch = ' ';
        for (std::size_t i = 0; i < text.size(); ++i) c.text[5 - text.size() + i] = text[i];
        c.textSize = 5;
        const std::string_view padded(c.text, 5);
        c.f[0] = static_cast<std::int16_t>(symbol::detail::FieldValue(x));
        c.f[1] = static_cast<std::int16_t>(symbol::detail::FieldValue(y));
        c.f[2] = static_cast<std::int16_t>(symbol::detail::FieldValue(padded.substr(0, 4)));
        // Field 3 starts at the comma before the alignment digit, and the line ends there.
        c.label = symbol::detail::DecimalValue(padded.substr(0, 3));
        c.second = padded[1];
        c.align = align;
        return c;
    }
    // "TEXT,xxxx,yyyy,ttttt,a", read as a line.
    char line[96];
    std::size_t n = 0;
    auto add = [&](std::string_view t) {
        for (char ch : t)
            if (n < sizeof line) line[n++] = ch;
    };
    add("TEXT,");
    add(x);
    add(",");
    add(y);
    add(",");
    for (std::size_t pad = text.size(); pad < 5; ++pad) add(" ");
    add(text);
    add(",");
    add(std::string_view(&align, 1));
    return Command(std::string_view(line, n));
}

namespace {

// Draw, with the cell height and character width of a TEXT command's font.
void DrawCommand(CZentorvikView& v, CDC& dc, const Command& c, double s, int x0, int y0, TextFit font) {
    const DrawSettings doc = SettingsOf(v.GetDocument());
    const bool blackPrint = v.m_bPrinting == 1 && doc.colorPrint == 0;
    const int width = CommandPenWidth(v, doc);
    v.m_nPenWidth = width;
    if (dc.DrawsNothing()) {
        // Nothing to draw: only the terminal point is published.
        if (c.verb == Verb::Nume && (doc.showConnections == 1 || v.m_bSimulating == 1))
            PublishPin(v, c, width, s, x0, y0);
        return;
    }
    const CPen oldPen = dc.SelectPen(CPen{PenStyle::Solid, width, blackPrint ? COLORREF{0} : v.m_crPen});

    // The current slot, when it is one; its members are read only inside the table.
    const int cur = v.m_nCur;
    const bool curInTable = cur >= 0 && cur < kSlotCount;
    const int o = v.m_bDrawPlaced == 1 ? (curInTable ? v.m_nOrientation[cur] : 0) : v.m_nToolOrientation;
    auto at = [&](int i) { return ToDevice(Map(o, c.f[i], c.f[i + 1]), s, x0, y0); };

    switch (c.verb) {
    case Verb::Punt: {
        const Device p = at(0);
        dc.SetPixel(p.x, p.y, v.m_crPen);
        break;
    }
    case Verb::Line: {
        const Device a = at(0);
        const Device b = at(2);
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
        break;
    }
    case Verb::Elip: {
        const Device a = at(0);
        const Device b = at(2);
        dc.Ellipse(a.x, a.y, b.x, b.y);
        break;
    }
    case Verb::Arco:
    case Verb::Cuer: {
        const Device a = at(0);
        const Device b = at(2);
        Device start = at(4);
        Device end = at(6);
        // Arcs run counter-clockwise: a mirrored arc runs from the mirrored end point.
        if (o >= 4 && o <= 7) std::swap(start, end);
        if (c.verb == Verb::Arco)
            dc.Arc(a.x, a.y, b.x, b.y, start.x, start.y, end.x, end.y);
        else
            dc.Chord(a.x, a.y, b.x, b.y, start.x, start.y, end.x, end.y);
        break;
    }
    case Verb::Poli: {
        const CBrush oldBrush = dc.SelectBrush(CBrush::Solid(v.m_crPen));
        CPoint pts[4];
        for (int i = 0; i < 4; ++i) {
            const Device p = at(2 * i);
            pts[i] = {p.x, p.y};
        }
        dc.Polygon(pts, 4);
        dc.SelectBrush(oldBrush);
        break;
    }
    case Verb::Rell: {
        const CBrush oldBrush = dc.SelectBrush(CBrush::Solid(v.m_crPen));
        const Device p = at(0);
        dc.FloodFillSurface(p.x, p.y, dc.GetPixel(p.x, p.y));
        dc.SelectBrush(oldBrush);
        break;
    }
    case Verb::Nume: DrawNume(v, dc, c, doc, o, blackPrint, width, s, x0, y0); break;
    case Verb::Text: DrawText(v, dc, c, o, s, x0, y0, font); break;
    case Verb::None: break;
    }

    dc.SelectPen(oldPen);
}

}  // namespace

void Draw(CZentorvikView& v, CDC& dc, const Command& c, double s, int x0, int y0) {
    DrawCommand(v, dc, c, s, x0, y0, {FontHeight(s), 0});
}

TextFit FitText(std::string_view text, double s, int width) {
    // The last answer, taken again while the same text is fitted at the same scale with the
    // same measure (a display box shows the same text at every tick until it changes).
    struct Last {
        bool valid = false;
        double s = 0;
        int width = 0;
        std::string text;
        std::shared_ptr<const void> measure;
        TextFit fit;
    };
    thread_local Last last;
    std::shared_ptr<const void> measure = services::TextMeasureInUse();
    if (last.valid && last.s == s && last.width == width && last.measure == measure && last.text == text)
        return last.fit;
    const int room = SaturateInt(std::floor(static_cast<double>(width) * s)) - 2;
    const int full = FontHeight(s);
    auto extent = [&](int height, int charWidth) {
        return services::MeasureText(SymbolFont(0, height, charWidth), text).cx;
    };
    TextFit best{full, 0};
    int bestExtent = -1;
    // Down to three quarters of the cell, each height with the widest character width at which
    // the text fits (its own, or the widest narrower one: no character is wider than its cell is
    // high); the one that fills the room best wins, the taller on a tie.
    for (int height = full; height >= 1 && 4 * height >= 3 * full; --height) {
        int charWidth = 0;
        if (extent(height, 0) > room) {
            int lo = 0, hi = height;
            while (lo < hi) {
                const int mid = lo + (hi - lo + 1) / 2;
                if (extent(height, mid) <= room) lo = mid;
                else hi = mid - 1;
            }
            if (lo == 0) continue;
            charWidth = lo;
        }
        const int e = extent(height, charWidth);
        if (e > bestExtent) {
            best = {height, charWidth};
            bestExtent = e;
        }
        if (charWidth == 0) break;  // a lower cell fills no more
    }
    if (bestExtent < 0) best = {full, 1};
    last = {true, s, width, std::string(text), std::move(measure), best};
    return best;
}

void DrawFittedText(CZentorvikView& v, CDC& dc, const Command& c, double s, int x0, int y0, int width) {
    if (c.verb != Verb::Text || dc.DrawsNothing()) return Draw(v, dc, c, s, x0, y0);
    DrawCommand(v, dc, c, s, x0, y0, FitText(c.Text(), s, width));
}

bool TerminalModelPoint(const CZentorvikView& v, int slot, const Command& c, int& x, int& y) {
    if (slot < 0 || slot >= kSlotCount || slot >= v.m_nCount) return false;
    const int o = v.m_nOrientation[slot];
    if (!ValidOrientation(o)) return false;
    int px = 0, py = 0;
    PinOffset(c, v.m_nType[slot], true, px, py);
    const Pt mapped = Map(o, px, py);
    x = SatAdd(v.m_nX[slot], FloorDiv5(mapped.x));
    y = SatAdd(v.m_nY[slot], FloorDiv5(mapped.y));
    return true;
}

}  // namespace symbol

void CZentorvikView::DrawSymbolCommand(CDC& dc, std::string_view line, double s, int x0, int y0) {
    symbol::Draw(*this, dc, symbol::Command(line), s, x0, y0);
}
