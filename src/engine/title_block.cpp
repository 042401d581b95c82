// The title block: the box of drawing data in the corner of the sheet, in a tall and a flat
// layout. Positions are model units from the block's top-left corner.
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "engine/sheet.h"
#include "model/doc.h"
#include "model/view.h"
#include "platform/saturate.h"

namespace {

struct Segment {
    int u1, v1, u2, v2;
};

struct Label {
    int u, v;
    const char* text;  // Windows-1252
};

// Where a value is drawn: its left, centre and right anchors and the top of the text.
struct Anchor {
    int left, centre, right, v;
};

struct TitleLayout {
    std::span<const Segment> lines;
    std::span<const Label> labels;
    Anchor drawnDate, drawnName, checkedDate, checkedName;
    Anchor date, number, file;
    Anchor designer, title;
};

constexpr Segment kTallLines[] = {
    {0, 0, 207, 0},   {0, 6, 90, 6},     {0, 12, 90, 12},   {0, 18, 207, 18},  {156, 27, 207, 27},
    {30, 0, 30, 36},  {60, 0, 60, 18},   {90, 0, 90, 18},   {120, 0, 120, 18}, {156, 18, 156, 36},
    {0, 0, 0, 36},    {0, 36, 207, 36},  {207, 0, 207, 36},
};

constexpr Label kTallLabels[] = {
    {33, 2, "Fecha"},       {63, 2, "Nombre"},       {93, 2, "Firmas"},  {123, 2, "Entidad"},
    {3, 8, "Dibujado"},     {3, 14, "Comprobado"},   {33, 20, "T\xEDtulo"}, {3, 20, "Fecha:"},
    {159, 21, "N\xFAm:"},   {159, 30, "Archivo:"},
};

constexpr TitleLayout kTall = {
    kTallLines,          kTallLabels,
    {33, 45, 57, 8},     {63, 76, 87, 8},     {33, 45, 57, 14}, {63, 76, 87, 14},
    {3, 15, 27, 26},     {170, 185, 200, 21}, {170, 185, 200, 30},
    {124, 164, 204, 8},  {33, 93, 153, 26},
};

constexpr Segment kFlatLines[] = {
    {0, 0, 330, 0},     {0, 6, 90, 6},      {0, 12, 90, 12},    {264, 9, 330, 9},  {30, 0, 30, 18},
    {60, 0, 60, 18},    {90, 0, 90, 18},    {120, 0, 120, 18},  {192, 0, 192, 18}, {264, 0, 264, 18},
    {300, 0, 300, 9},   {0, 0, 0, 18},      {0, 18, 330, 18},   {330, 0, 330, 18},
};

constexpr Label kFlatLabels[] = {
    {33, 2, "Fecha"},     {63, 2, "Nombre"},     {93, 2, "Firmas"},     {123, 2, "Entidad"},
    {3, 8, "Dibujado"},   {3, 14, "Comprobado"}, {195, 2, "T\xEDtulo"}, {267, 3, "Fecha:"},
    {303, 3, "N\xFAm:"},  {267, 12, "Archivo:"},
};

constexpr TitleLayout kFlat = {
    kFlatLines,          kFlatLabels,
    {33, 45, 57, 8},     {63, 76, 87, 8},     {33, 45, 57, 14}, {63, 76, 87, 14},
    {279, 289, 299, 3},  {308, 318, 328, 3},  {279, 302, 325, 12},
    {125, 156, 187, 8},  {197, 228, 259, 8},
};

// Texts pass through a work buffer of this many characters, terminator included.
constexpr std::size_t kWorkBuffer = 252;

std::string FitBuffer(std::string s) {
    if (s.size() > kWorkBuffer - 1) s.resize(kWorkBuffer - 1);
    return s;
}

// The file row: right-justified in 20 characters. A path too long for the work buffer keeps
// its end, so the file name itself stays readable.
std::string FileText(const std::string& file) {
    std::string s = file.size() < 20 ? std::string(20 - file.size(), ' ') + file : file;
    if (s.size() > kWorkBuffer - 1) s.erase(0, s.size() - (kWorkBuffer - 1));
    return s;
}

void DrawTitleBlock(CZentorvikView& view, CDC& dc, const TitleLayout& layout, int bx, int by) {
    const CZentorvikDoc& doc = *view.GetDocument();
    const double zoom = doc.m_dZoom;
    auto X = [&](int u) { return SatAdd(ScaleTrunc(static_cast<double>(bx) + u, zoom), doc.m_nOffsetX); };
    auto Y = [&](int v) { return SatAdd(ScaleTrunc(static_cast<double>(by) + v, zoom), doc.m_nOffsetY); };
    const COLORREF ink = SheetInk(view.m_bPrinting, doc.m_bColorPrint);

    view.m_nPenWidth = view.m_bPrinting == 1 ? 2 * doc.m_nPrintLineWidth : 1;
    const CFontSpec smallFont = ArialPointFont(static_cast<int>(20 * zoom));
    const CFontSpec largeFont = ArialPointFont(static_cast<int>(35 * zoom));
    const CPen oldPen = dc.SelectPen({PenStyle::Solid, view.m_nPenWidth, ink});
    const CFontSpec oldFont = dc.SelectFont(smallFont);
    dc.SetTextColor(ink);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_LEFT | TA_TOP);

    for (const Segment& s : layout.lines) {
        dc.MoveTo(X(s.u1), Y(s.v1));
        dc.LineTo(X(s.u2), Y(s.v2));
    }
    for (const Label& l : layout.labels) dc.TextOut(X(l.u), Y(l.v), l.text);

    // One row: hidden unless its flag is 1; the alignment picks the anchor. Values other than
    // 1 (centre) and 2 (right) draw left-aligned.
    auto row = [&](int show, int align, std::initializer_list<std::pair<const Anchor*, std::string>> texts) {
        if (show != 1) return;
        dc.SetTextAlign(align == 1 ? (TA_CENTER | TA_TOP) : align == 2 ? (TA_RIGHT | TA_TOP) : (TA_LEFT | TA_TOP));
        for (const auto& [anchor, text] : texts) {
            const int u = align == 1 ? anchor->centre : align == 2 ? anchor->right : anchor->left;
            dc.TextOut(X(u), Y(anchor->v), text);
        }
    };

    row(doc.m_bTitleShow1, doc.m_nTitleAlign1,
        {{&layout.drawnDate, FitBuffer(doc.m_strDrawnDate)}, {&layout.drawnName, FitBuffer(doc.m_strDrawnName)}});
    row(doc.m_bTitleShow2, doc.m_nTitleAlign2,
        {{&layout.checkedDate, FitBuffer(doc.m_strCheckedDate)},
         {&layout.checkedName, FitBuffer(doc.m_strCheckedName)}});
    row(doc.m_bTitleShow5, doc.m_nTitleAlign5, {{&layout.date, FitBuffer(doc.m_strDate)}});
    row(doc.m_bTitleShow6, doc.m_nTitleAlign6,
        {{&layout.number, FitBuffer(doc.m_strSheetNo + " de " + doc.m_strSheetCount)}});
    row(doc.m_bTitleShow7, doc.m_nTitleAlign7, {{&layout.file, FileText(doc.m_strFile)}});

    dc.SelectFont(largeFont);
    row(doc.m_bTitleShow3, doc.m_nTitleAlign3, {{&layout.designer, FitBuffer(doc.m_strDesigner)}});
    row(doc.m_bTitleShow4, doc.m_nTitleAlign4, {{&layout.title, FitBuffer(doc.m_strTitle)}});

    dc.SelectFont(oldFont);
    dc.SelectPen(oldPen);
}

}  // namespace

// The zoom argument is kept for the callers' convenience; the block follows the document's zoom.
void CZentorvikView::DrawTitleBlockTall(CDC& dc, double, int x, int y) {
    if (GetDocument() != nullptr) DrawTitleBlock(*this, dc, kTall, x, y);
}

void CZentorvikView::DrawTitleBlockFlat(CDC& dc, double, int x, int y) {
    if (GetDocument() != nullptr) DrawTitleBlock(*this, dc, kFlat, x, y);
}
