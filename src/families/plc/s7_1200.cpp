// The S7-1200 module (10203): a compact controller with its supply, earth, sensor supply and
// fourteen inputs along its top edge and two output feeds with ten relay outputs along its
// bottom edge. It is drawn as one of three pictures (or none), always upright: its terminal
// points, marks, leads and texts take no account of the slot's orientation. While the view
// simulates it powers itself from L1 and N, feeds its sensor supply, takes its inputs into
// the input image and the ladder inputs of their names, switches its outputs by the ladder
// outputs and GRAFCET actions of their names (or by the controller over the link), and shows
// all of it in its marks.
#include <array>
#include <span>

#include "families/plc/plc.h"
#include "families/plc/plc_common.h"
#include "families/plc/plc_exchange.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/saturate.h"

namespace {

using namespace fam;
using symbol::Command;

// Style 3: the leads from the terminal points to the screws of the perspective picture.
constexpr Command kLeads[] = {
    "LINE,+045,+000,+045,+010", "LINE,+045,+010,+115,+050",
    "LINE,+075,+000,+075,+010", "LINE,+075,+010,+137,+051",
    "LINE,+105,+000,+105,+010", "LINE,+105,+010,+159,+052",
    "LINE,+135,+000,+135,+010", "LINE,+135,+010,+181,+053",
    "LINE,+165,+000,+165,+010", "LINE,+165,+010,+203,+054",
    "LINE,+195,+000,+195,+010", "LINE,+195,+010,+225,+056",
    "LINE,+225,+000,+225,+010", "LINE,+225,+010,+247,+057",
    "LINE,+255,+000,+255,+010", "LINE,+255,+010,+269,+058",
    "LINE,+285,+000,+285,+010", "LINE,+285,+010,+291,+059",
    "LINE,+315,+000,+315,+010", "LINE,+315,+010,+313,+060",
    "LINE,+345,+000,+345,+010", "LINE,+345,+010,+335,+061",
    "LINE,+375,+000,+375,+010", "LINE,+375,+010,+357,+062",
    "LINE,+405,+000,+405,+010", "LINE,+405,+010,+379,+063",
    "LINE,+435,+000,+435,+010", "LINE,+435,+010,+401,+064",
    "LINE,+465,+000,+465,+010", "LINE,+465,+010,+423,+065",
    "LINE,+495,+000,+495,+010", "LINE,+495,+010,+445,+066",
    "LINE,+525,+000,+525,+010", "LINE,+525,+010,+467,+067",
    "LINE,+555,+000,+555,+010", "LINE,+555,+010,+489,+068",
    "LINE,+585,+000,+585,+010", "LINE,+585,+010,+511,+069",
    "LINE,+615,+000,+615,+010", "LINE,+615,+010,+533,+070",
    "LINE,+405,+670,+405,+690", "LINE,+435,+673,+435,+690",
    "LINE,+465,+676,+465,+690", "LINE,+495,+678,+495,+690",
    "LINE,+525,+681,+525,+690", "LINE,+555,+683,+555,+690",
    "LINE,+585,+685,+585,+690", "LINE,+615,+689,+615,+690",
    "LINE,+645,+691,+645,+690", "LINE,+675,+690,+675,+690",
    "LINE,+705,+670,+705,+690", "LINE,+735,+635,+735,+690",
};
// Marks of styles 0, 1 and 2: RUN/STOP, LINK, Rx/Tx, inputs, outputs.
constexpr Command kStatusPhoto[] = {"POLI,+045,+242,+057,+242,+057,+254,+045,+254", "POLI,+045,+482,+057,+482,+057,+494,+045,+494", "POLI,+045,+518,+057,+518,+057,+530,+045,+530"};
constexpr Command kInputPhoto[] = {
    "POLI,+442,+243,+454,+243,+454,+255,+442,+255", "POLI,+464,+243,+476,+243,+476,+255,+464,+255",
    "POLI,+486,+243,+498,+243,+498,+255,+486,+255", "POLI,+508,+243,+520,+243,+520,+255,+508,+255",
    "POLI,+530,+243,+542,+243,+542,+255,+530,+255", "POLI,+552,+243,+564,+243,+564,+255,+552,+255",
    "POLI,+574,+243,+586,+243,+586,+255,+574,+255", "POLI,+596,+243,+608,+243,+608,+255,+596,+255",
    "POLI,+641,+243,+653,+243,+653,+255,+641,+255", "POLI,+663,+243,+675,+243,+675,+255,+663,+255",
    "POLI,+685,+243,+697,+243,+697,+255,+685,+255", "POLI,+707,+243,+719,+243,+719,+255,+707,+255",
    "POLI,+729,+243,+741,+243,+741,+255,+729,+255", "POLI,+751,+243,+763,+243,+763,+255,+751,+255",
};
constexpr Command kOutputPhoto[] = {
    "POLI,+442,+437,+454,+437,+454,+449,+442,+449", "POLI,+464,+437,+476,+437,+476,+449,+464,+449",
    "POLI,+486,+437,+498,+437,+498,+449,+486,+449", "POLI,+508,+437,+520,+437,+520,+449,+508,+449",
    "POLI,+530,+437,+542,+437,+542,+449,+530,+449", "POLI,+552,+437,+564,+437,+564,+449,+552,+449",
    "POLI,+574,+437,+586,+437,+586,+449,+574,+449", "POLI,+596,+437,+608,+437,+608,+449,+596,+449",
    "POLI,+641,+437,+653,+437,+653,+449,+641,+449", "POLI,+663,+437,+675,+437,+675,+449,+663,+449",
};
// Marks of style 3.
constexpr Command kStatus3d[] = {"POLI,+031,+284,+040,+284,+040,+293,+031,+293", "POLI,+031,+524,+040,+524,+040,+533,+031,+533", "POLI,+031,+560,+040,+560,+040,+569,+031,+569"};
constexpr Command kInput3d[] = {
    "POLI,+341,+303,+350,+303,+350,+312,+341,+312", "POLI,+359,+304,+368,+304,+368,+313,+359,+313",
    "POLI,+377,+305,+386,+305,+386,+314,+377,+314", "POLI,+395,+306,+404,+306,+404,+315,+395,+315",
    "POLI,+412,+307,+421,+307,+421,+316,+412,+316", "POLI,+430,+308,+439,+308,+439,+317,+430,+317",
    "POLI,+448,+309,+457,+309,+457,+318,+448,+318", "POLI,+465,+311,+474,+311,+474,+320,+465,+320",
    "POLI,+501,+313,+510,+313,+510,+322,+501,+322", "POLI,+519,+314,+528,+314,+528,+323,+519,+323",
    "POLI,+537,+315,+546,+315,+546,+324,+537,+324", "POLI,+555,+316,+564,+316,+564,+325,+555,+325",
    "POLI,+573,+317,+582,+317,+582,+326,+573,+326", "POLI,+590,+319,+600,+319,+600,+328,+590,+328",
};
constexpr Command kOutput3d[] = {
    "POLI,+339,+466,+348,+466,+348,+475,+339,+475", "POLI,+357,+467,+366,+467,+366,+476,+357,+476",
    "POLI,+375,+468,+384,+468,+384,+477,+375,+477", "POLI,+393,+470,+402,+470,+402,+479,+393,+479",
    "POLI,+411,+471,+420,+471,+420,+480,+411,+480", "POLI,+429,+472,+438,+472,+438,+481,+429,+481",
    "POLI,+446,+473,+455,+473,+455,+482,+446,+482", "POLI,+464,+475,+473,+475,+473,+484,+464,+484",
    "POLI,+499,+478,+508,+478,+508,+487,+499,+487", "POLI,+517,+479,+526,+479,+526,+488,+518,+488",
};

constexpr FamilyTexts kTexts{"", {"+000", "-015", '0'}, {"+135", "-015", '2'}};

constexpr COLORREF kOrange = RGB(255, 128, 0);

// Terminal offsets in symbol units along the top edge (y 0) and the bottom edge (y 690).
constexpr int kL1 = 45, kN = 75, kPE = 105, kLPlus = 135, kM = 165, k1M = 195;
constexpr int kInputX(int i) { return i < 8 ? 225 + 30 * i : 465 + 30 * (i - 8); }
constexpr int k1L = 405, k2L = 585;
constexpr int kOutputX(int q) { return q < 5 ? 435 + 30 * q : (q < 8 ? 615 + 30 * (q - 5) : 705 + 30 * (q - 8)); }
constexpr int kBottom = 690;

const char* const kPictures[4] = {nullptr, "S7_1200_FOT", "S7_1200_SIM", "S7_1200_3D"};

// Holds the orientation that the drawing language reads for this call at 0, and puts the
// slot's (or the tool's) own back afterwards: the module is always drawn upright.
class Upright {
public:
    explicit Upright(CZentorvikView& view)
        : field_(view.m_bDrawPlaced == 1 && view.m_nCur >= 0 && view.m_nCur < kSlotCount
                     ? &view.m_nOrientation[view.m_nCur]
                     : &view.m_nToolOrientation),
          kept_(*field_) {
        *field_ = 0;
    }
    ~Upright() { *field_ = kept_; }
    Upright(const Upright&) = delete;
    Upright& operator=(const Upright&) = delete;

private:
    int* field_;
    int kept_;
};

// The terminal points of one call: model units from the slot's position (the offsets are
// whole model units), device units as the integer zoom places them.
struct Points {
    CZentorvikView& view;
    const FamilyIndex& ix;
    int mx, my, zx, zy;
    double e;
    std::span<const int> Top(int k) const {
        return plc::WiresAtPoint(view, ix, SatAdd(mx, k / 5), my, SaturateInt(k * e + zx), zy);
    }
    std::span<const int> Bottom(int k) const {
        return plc::WiresAtPoint(view, ix, SatAdd(mx, k / 5), SatAdd(my, kBottom / 5), SaturateInt(k * e + zx),
                                 SaturateInt(kBottom * e + zy));
    }
};

bool Supplies(char l1, char n) {
    const bool phase1 = l1 == '1' || l1 == '2' || l1 == '3';
    const bool phaseN = n == '1' || n == '2' || n == '3';
    return (phase1 && n == 'N') || (l1 == 'N' && phaseN) || (l1 == '+' && n == '-');
}

bool IsLiveLetter(char c) { return c == '1' || c == '2' || c == '3' || c == 'N' || c == '+' || c == '-'; }

void DrawPicture(CZentorvikView& view, CDC& dc, double e, int x, int y, int style) {
    if (dc.DrawsNothing()) {
        symbol::Discard(view);
        return;
    }
    if (style >= 1 && style <= 3) view.DrawNamedBitmap(dc, kPictures[style], x, y, e);
    if (style == 3) DrawCommands(view, dc, e, x, y, kLeads);
    dc.SelectBrush(CBrush::Hollow());
    view.m_crPen = kBlack;
    DrawTexts(view, dc, e, x, y, kTexts);
}

void Mark(CZentorvikView& view, CDC& dc, double e, int x, int y, const Command& c, bool lit, COLORREF on) {
    view.m_crPen = lit ? on : kGrey;
    Draw(view, dc, e, x, y, c);
}

}  // namespace

void PaintPlcS71200(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const Upright upright(view);
    const double e = zoom / 5.0;
    const int style = view.CurrentPictureStyle();
    const bool simulating = view.m_bSimulating == 1;

    // 1. The picture and texts: in edit mode, and while simulating only at pass 7 of a full
    // repaint, so that timer frames paint only the marks over the standing picture.
    if (!simulating || (g_nPass == 7 && g_bIncrementalPaint == 0)) DrawPicture(view, dc, e, x, y, style);
    if (!Evaluates(view)) return;

    const int cur = view.m_nCur;
    const FamilyIndex& ix = FamilyIndex::Of(view);
    const int z = SaturateInt(zoom);
    const Points at{view, ix, view.m_nX[cur], view.m_nY[cur], SaturateInt(static_cast<long long>(z) * view.m_nX[cur]),
                    SaturateInt(static_cast<long long>(z) * view.m_nY[cur]), e};

    // 3. Supply, earth and sensor supply.
    const bool supplied = Supplies(plc::LastLetter(view, at.Top(kL1)), plc::LastLetter(view, at.Top(kN)));
    view.m_nState[cur] = supplied ? 1 : 0;
    for (int w : at.Top(kPE))
        if (IsLiveLetter(view.m_szPotential[w][0])) {
            view.EarthLeakageFault();
            return;
        }
    // The sensor supply feeds only while the module is supplied, through the clash check.
    if (supplied) {
        if (!plc::FeedWires(view, at.Top(kLPlus), '+')) return;
        if (!plc::FeedWires(view, at.Top(kM), '-')) return;
    }
    const bool common = plc::LastLetter(view, at.Top(k1M)) == '-';
    const char feed1 = plc::LastLetter(view, at.Bottom(k1L));
    const char feed2 = plc::LastLetter(view, at.Bottom(k2L));

    const plc::Reach& reach = plc::ReachOf(view, cur);
    const bool pass7 = g_nPass == 7;

    // 4. Inputs, at pass 7: the image bit of a wired input at once; the levels the ladder
    // inputs of their names take before the next sweep (plc::HandOverInputs).
    std::array<char, plc::kS7Inputs> in{};
    in.fill('0');
    if (pass7) {
        int levels = 0;
        for (int i = 0; i < plc::kS7Inputs; ++i) {
            const std::span<const int> wires = at.Top(kInputX(i));
            for (int w : wires) {
                in[i] = view.m_szPotential[w][0];
                g_nInBit[i / 8][i % 8] = in[i] == '+' && supplied && common ? 1 : 0;
            }
            if (in[i] == '+' && supplied && common) levels |= 1 << i;
        }
        view.m_nAux2[cur] = levels;
        view.m_nAux3[cur] = 1;
    }

    // 5. Outputs from the controller while this module exchanges over the link and reads
    // the output area; else each starts off.
    const bool linked = g_bS7LinkOk == 1 && view.m_nLineSize[cur] == 1;
    std::array<char, plc::kS7Outputs> out{};
    for (int q = 0; q < plc::kS7Outputs; ++q)
        out[q] = linked && view.m_nParam8[cur] == 0 && g_nOutBit[q / 8][q % 8] == 1 ? '1' : '0';

    // 6. Outputs of a supplied module: the named ladder outputs (the last decides) and the
    // active GRAFCET actions from pass 2 on, then the relay contacts pass their feed.
    if (supplied) {
        for (int q = 0; q < plc::kS7Outputs; ++q) {
            if (g_nPass >= 2) {
                for (int j : reach.s7Outputs[q]) out[q] = view.m_nState[j] == 1 ? '1' : '0';
                for (int j : reach.s7Actions[q])
                    if (view.m_nState[j] == 1) out[q] = '1';
            }
            if (out[q] != '1') continue;  // an output that is off writes nothing
            const char feed = q < 5 ? feed1 : feed2;
            if (feed == plc::kNoLetter || feed == '0') continue;  // nothing to pass
            for (int w : at.Bottom(kOutputX(q))) {
                const int net = view.m_nNet1[w];
                if (!plc::FeedWires(view, std::span<const int>(&w, 1), feed)) return;
                if (!plc::FeedNetChecked(view, ix, net, feed)) return;
            }
        }
    }

    // 7. The exchange with the controller, for a module whose connect setting is on.
    if (linked) {
        if (pass7 && view.m_nParam8[cur] == 1)
            for (int q = 0; q < plc::kS7Outputs; ++q) g_nOutBit[q / 8][q % 8] = out[q] == '1' ? 1 : 0;
        CurrentPlcExchange().ExchangeS7(view);
        if (view.m_nParam7[cur] == 0)
            for (int i = 0; i < plc::kS7Inputs; ++i) in[i] = g_nInBit[i / 8][i % 8] == 1 ? '+' : '0';
    }

    // 8. The marks, at pass 7.
    if (!pass7 || dc.DrawsNothing()) return;
    if (!common) in.fill('0');
    const bool photo = style != 3;
    const std::span<const Command> status = photo ? std::span<const Command>(kStatusPhoto) : kStatus3d;
    const std::span<const Command> inputs = photo ? std::span<const Command>(kInputPhoto) : kInput3d;
    const std::span<const Command> outputs = photo ? std::span<const Command>(kOutputPhoto) : kOutput3d;
    Mark(view, dc, e, x, y, status[0], supplied, kGreen);
    Mark(view, dc, e, x, y, status[1], supplied && view.m_nLineSize[cur] == 1, kGreen);
    Mark(view, dc, e, x, y, status[2], supplied && linked, kOrange);
    for (int i = 0; i < plc::kS7Inputs; ++i) Mark(view, dc, e, x, y, inputs[i], in[i] == '+', kGreen);
    for (int q = 0; q < plc::kS7Outputs; ++q) Mark(view, dc, e, x, y, outputs[q], out[q] == '1', kGreen);
}
