// The BCD display (10072) and the seven-segment display (10073): passive, they read the
// letters of the wires and connection dots that end on their pins and show them at pass 7.
// A pin is 1 when its letter is '+' or 'F'. The BCD display decodes pins of weight 1, 2, 4, 8
// (terminals 1, 2, 4, 5) into a digit, with glyphs for 10 to 15; a combination of letters that
// is no code draws no segment. The seven-segment display lights segment a..g and the decimal
// point from its pins (terminals 1, 2, 4..9).
//
// The decimal-point label and flag (m_strText9, m_nParam9) are kept in the schematic file in
// the record's content field (see the schematic writer).
#include "families/logic_blocks/block_frame.h"
#include "families/logic_blocks/displays.h"
#include "families/logic_blocks/logic_blocks.h"
#include "model/globals.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kTexts{"-D", {"+050", "-012", '0'}, {"+050", "-000", '0'}};

constexpr TerminalDef kBcdPins[] = {{"NUME,+005,+000,", "a"},
                                    {"NUME,+020,+000,", "b"},
                                    {"NUME,+035,+000,", "c"},
                                    {"NUME,+050,+000,", "d"}};
constexpr int kBcdTerminal[] = {1, 2, 4, 5};
constexpr TerminalDef kSegPins[] = {{"NUME,+005,+000,", "a"}, {"NUME,+020,+000,", "b"}, {"NUME,+035,+000,", "c"},
                                    {"NUME,+050,+000,", "d"}, {"NUME,+005,-120,", "e"}, {"NUME,+020,-120,", "f"},
                                    {"NUME,+035,-120,", "g"}, {"NUME,+050,-120,", "."}};
constexpr int kSegTerminal[] = {1, 2, 4, 5, 6, 7, 8, 9};

constexpr Command kFrame[] = {"LINE,-015,-105,+060,-105", "LINE,+060,-105,+060,-015", "LINE,+060,-015,-015,-015",
                              "LINE,-015,-015,-015,-105", "LINE,+000,-015,+000,+000", "LINE,+015,-015,+015,+000",
                              "LINE,+030,-015,+030,+000", "LINE,+045,-015,+045,+000"};
constexpr Command kUpperLeads[] = {"LINE,+000,-120,+000,-105", "LINE,+015,-120,+015,-105", "LINE,+030,-120,+030,-105",
                                   "LINE,+045,-120,+045,-105"};
// Segments a to g.
constexpr Command kSegments[] = {
    "POLI,+008,-093,+037,-093,+037,-087,+008,-087", "POLI,+039,-087,+045,-087,+045,-063,+039,-063",
    "POLI,+039,-057,+045,-057,+045,-033,+039,-033", "POLI,+008,-033,+037,-033,+037,-027,+008,-027",
    "POLI,+000,-057,+006,-057,+006,-033,+000,-033", "POLI,+000,-087,+006,-087,+006,-063,+000,-063",
    "POLI,+008,-063,+037,-063,+037,-057,+008,-057"};
constexpr Command kPoint = symbol::Literal("ELIP,+048,-030,+056,-022");

constexpr bool Lit(char c) { return c == '+' || c == 'F'; }

// Draws the decimal point filled in the current pen.
void DrawPoint(CZentorvikView& view, CDC& dc, double s, int x, int y) {
    if (dc.DrawsNothing()) {
        symbol::Discard(view);
        return;
    }
    const CBrush old = dc.SelectBrush(CBrush::Solid(view.m_crPen));
    Draw(view, dc, s, x, y, kPoint);
    dc.SelectBrush(old);
}

// The display's pins, each joined while simulating. A display reads its pins at pass 7 only
// and nothing else reads them, so they are joined in that pass: the letters there are the ones
// a join in every pass would leave.
template <std::size_t N>
void DrawPins(CZentorvikView& view, CDC& dc, double s, int x, int y, const TerminalDef (&pins)[N],
              const int (&terminal)[N]) {
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    const bool join = ix && g_nPass == 7;
    const lblk::DotIndex* dots = join ? &lblk::DotIndex::Of(view) : nullptr;
    for (std::size_t p = 0; p < N; ++p) {
        logic::DrawPin(view, dc, s, x, y, terminal[p], pins[p], ix);
        if (join) lblk::JoinPoint(view, *ix, *dots, terminal[p]);
    }
}

// Draws segment a..g (index 0..6) lit in the colour-code pen or unlit in light grey.
void DrawSegment(CZentorvikView& view, CDC& dc, double s, int x, int y, int seg, bool lit, COLORREF codePen) {
    view.m_crPen = lit ? codePen : kLightGrey;
    Draw(view, dc, s, x, y, kSegments[seg]);
}

}  // namespace

namespace lblk {

unsigned BcdGlyph(int code) {
    // Bit 0 = a ... bit 6 = g.
    static constexpr unsigned kGlyph[16] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7C, 0x07,
                                            0x7F, 0x67, 0x58, 0x4C, 0x62, 0x69, 0x78, 0x00};
    return code >= 0 && code < 16 ? kGlyph[code] : 0;
}

int BcdCode(char w1, char w2, char w4, char w8) {
    const char pins[4] = {w1, w2, w4, w8};
    int code = 0;
    char one = 0;
    for (int b = 0; b < 4; ++b) {
        const char c = pins[b];
        if (c == '0') continue;
        if (!Lit(c) || (one != 0 && c != one)) return -1;
        one = c;
        code |= 1 << b;
    }
    return code;
}

bool SegmentCode(const std::string& code, COLORREF& colour) {
    if (code.size() != 1) return false;
    switch (code[0]) {
    case '0': colour = kGreen; return true;
    case '1': colour = kRed; return true;
    case '2': colour = RGB(255, 255, 0); return true;
    case '3': colour = kBlue; return true;
    case '4': colour = kGrey; return true;
    default: return false;
    }
}


}  // namespace lblk

void PaintDisplayBcd(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kTexts);
    DrawPins(view, dc, s, x, y, kBcdPins, kBcdTerminal);
    const int cur = view.m_nCur;
    COLORREF codePen = 0;
    if (view.m_bSimulating != 1) {
        DrawCommands(view, dc, s, x, y, kFrame);
        if (lblk::SegmentCode(view.m_strText3[cur], codePen)) view.m_crPen = codePen;
        DrawCommands(view, dc, s, x, y, kSegments);
        return;
    }
    if (g_nPass != 7 || !Evaluates(view)) return;
    view.m_crPen = kBlack;
    DrawCommands(view, dc, s, x, y, kFrame);
    if (lblk::SegmentCode(view.m_strText3[cur], codePen)) view.m_crPen = codePen;
    codePen = view.m_crPen;
    const int code = lblk::BcdCode(view.m_szTerm1[cur][0], view.m_szTerm2[cur][0], view.m_szTerm4[cur][0],
                                   view.m_szTerm5[cur][0]);
    if (code < 0 || dc.DrawsNothing()) return;
    const unsigned glyph = lblk::BcdGlyph(code);
    // The lit segments first, then the unlit ones.
    for (int seg = 0; seg < 7; ++seg)
        if (glyph >> seg & 1u) DrawSegment(view, dc, s, x, y, seg, true, codePen);
    for (int seg = 0; seg < 7; ++seg)
        if (!(glyph >> seg & 1u)) DrawSegment(view, dc, s, x, y, seg, false, codePen);
}

void PaintDisplay7Seg(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kTexts);
    DrawPins(view, dc, s, x, y, kSegPins, kSegTerminal);
    const int cur = view.m_nCur;
    COLORREF codePen = 0;
    if (view.m_bSimulating != 1) {
        DrawCommands(view, dc, s, x, y, kFrame);
        DrawCommands(view, dc, s, x, y, kUpperLeads);
        if (lblk::SegmentCode(view.m_strText3[cur], codePen)) view.m_crPen = codePen;
        DrawCommands(view, dc, s, x, y, kSegments);
        DrawPoint(view, dc, s, x, y);
        return;
    }
    if (g_nPass != 7 || !Evaluates(view)) return;
    view.m_crPen = kBlack;
    DrawCommands(view, dc, s, x, y, kFrame);
    DrawCommands(view, dc, s, x, y, kUpperLeads);
    if (lblk::SegmentCode(view.m_strText3[cur], codePen)) view.m_crPen = codePen;
    if (dc.DrawsNothing()) return;
    for (int seg = 0; seg < 8; ++seg) {
        const bool lit = Lit(view.Term(kSegTerminal[seg])[cur][0]);
        if (lit) {
            lblk::SegmentCode(view.m_strText3[cur], view.m_crPen);
        } else {
            view.m_crPen = kLightGrey;
        }
        if (seg < 7)
            Draw(view, dc, s, x, y, kSegments[seg]);
        else
            DrawPoint(view, dc, s, x, y);
    }
}
