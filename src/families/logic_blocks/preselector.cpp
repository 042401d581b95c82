// The decimal preselector (10074): a thumbwheel digit 0..9 stepped with the mouse while the
// view simulates, shown as a seven-segment figure at pass 7, where its four outputs of weight
// 1, 2, 4, 8 also get their letters: the letter of the common pin C for a 1-bit, '0' for a
// 0-bit, written only into the slot joined at that output in this call. The digit is m_nValue,
// a member of its own: an erase or a zoom does not touch it; Simulate and Stop set it to 0.
#include "families/common/poles.h"
#include "families/logic_blocks/block_frame.h"
#include "families/logic_blocks/displays.h"
#include "families/logic_blocks/logic_blocks.h"
#include "model/globals.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr FamilyTexts kTexts{"-D", {"+050", "-012", '0'}, {"+050", "-000", '0'}};
// Outputs of weight 1, 2, 4, 8, then the common input C.
constexpr TerminalDef kPins[] = {{"NUME,+005,+000,", "1"},
                                 {"NUME,+020,+000,", "2"},
                                 {"NUME,+035,+000,", "4"},
                                 {"NUME,+050,+000,", "8"},
                                 {"NUME,+005,-120,", "C"}};
constexpr int kCommon = 5;

constexpr Command kFrame[] = {"LINE,-015,-105,+060,-105", "LINE,+060,-105,+060,-015", "LINE,+060,-015,-015,-015",
                              "LINE,-015,-015,-015,-105", "LINE,+000,-015,+000,+000", "LINE,+015,-015,+015,+000",
                              "LINE,+030,-015,+030,+000", "LINE,+045,-015,+045,+000", "LINE,+000,-120,+000,-105"};
// The step marks, drawn at 1.75 times the symbol scale.
constexpr Command kMarks[] = {"TEXT,-003,-065,    -,0", "TEXT,-004,-020,    +,0"};
constexpr Command kSegments[] = {
    "POLI,+012,-089,+033,-089,+033,-083,+012,-083", "POLI,+035,-082,+041,-082,+041,-063,+035,-063",
    "POLI,+035,-057,+041,-057,+041,-038,+035,-038", "POLI,+012,-037,+033,-037,+033,-031,+012,-031",
    "POLI,+004,-057,+010,-057,+010,-038,+004,-038", "POLI,+004,-082,+010,-082,+010,-063,+004,-063",
    "POLI,+012,-063,+033,-063,+033,-057,+012,-057"};

}  // namespace

namespace lblk {

void StepPreselector(CZentorvikView& view, int i, double my) {
    int& digit = view.m_nValue[i];
    if (digit < 0 || digit > 9) digit = 0;
    const long long top = static_cast<long long>(view.m_nY[i]) + view.m_nBoxY1[i];
    const long long bottom = static_cast<long long>(view.m_nY[i]) + view.m_nBoxY2[i];
    if (top <= my && my <= top + 10) digit = digit == 0 ? 9 : digit - 1;
    if (bottom - 12 <= my && my <= bottom) digit = digit == 9 ? 0 : digit + 1;
}

}  // namespace lblk

void PaintPreselector(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = BeginSymbol(dc, zoom);
    DrawTexts(view, dc, s, x, y, kTexts);
    const FamilyIndex* ix = Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
    const int cur = view.m_nCur;
    // The pins are read and written at pass 7 only and nothing else reads them, so they are
    // joined in that pass.
    const bool join = ix && g_nPass == 7;
    const lblk::DotIndex* dots = join ? &lblk::DotIndex::Of(view) : nullptr;
    unsigned joined = 0;
    for (int k = 1; k <= kCommon; ++k) {
        logic::DrawPin(view, dc, s, x, y, k, kPins[k - 1], ix);
        if (join && lblk::JoinPoint(view, *ix, *dots, k) >= 0) joined |= 1u << k;
    }
    DrawCommands(view, dc, s, x, y, kFrame);
    DrawCommands(view, dc, s * 1.75, x, y, kMarks);
    if (view.m_bSimulating != 1) {
        DrawCommands(view, dc, s, x, y, kSegments);
        return;
    }
    if (!ix || g_nPass != 7) return;
    int& digit = view.m_nValue[cur];
    if (digit < 0 || digit > 9) digit = 0;
    const unsigned glyph = lblk::BcdGlyph(digit);
    if (!dc.DrawsNothing()) {
        for (int seg = 0; seg < 7; ++seg) {
            view.m_crPen = glyph >> seg & 1u ? kBlack : kLightGrey;
            Draw(view, dc, s, x, y, kSegments[seg]);
        }
    }
    const char common = view.m_szTerm5[cur][0];
    for (int k = 1; k <= 4; ++k) {
        if (!(joined >> k & 1u)) continue;
        const int slot = view.Net(k)[cur];
        if (slot >= 0 && slot < view.ScanCount())
            fam::FeedWire(view, slot, digit >> (k - 1) & 1 ? common : '0');
    }
}
