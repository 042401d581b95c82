// The LOGO! module's simulation, shared by its two drawing styles, and its line drawing.
#include "families/logo/module.h"

#include <string>

#include "engine/sheet.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/logo/logo.h"
#include "model/doc.h"
#include "model/globals.h"
#include "platform/saturate.h"

namespace logo {

namespace {

LinkExchange g_linkExchange = nullptr;

constexpr int kGrafcetAction = 10103;
constexpr int kLogicTest = 10070;
constexpr int kLogicIndicator = 10071;

constexpr bool IsInputBlock(int type) { return (type >= 10050 && type <= 10053) || type == kLogicTest; }
constexpr bool IsOutputBlock(int type) { return (type >= 10060 && type <= 10062) || type == kLogicIndicator; }

// The number k of a name "<letter>k" with k in 1..last, else 0.
int PinNumber(const std::string& name, char letter, int last) {
    if (name.size() != 2 || name[0] != letter) return 0;
    const int k = name[1] - '0';
    return k >= 1 && k <= last ? k : 0;
}

// The name rule: the block's function text is empty or the module's designation.
bool BelongsTo(const CZentorvikView& v, int block, int module) {
    const std::string& f = v.m_strFunction[block];
    return f.empty() || f == v.m_strName[module];
}

bool Live(const CZentorvikView& v, int i) { return v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0; }

// The last wire in slot order ending on the model point, or -1.
int WireAt(const FamilyIndex& ix, int mx, int my) {
    const auto wires = ix.WiresAt(mx, my);
    return wires.empty() ? -1 : wires.back();
}

char LetterAt(const CZentorvikView& v, const FamilyIndex& ix, int mx, int my, bool* joined = nullptr) {
    const int w = WireAt(ix, mx, my);
    if (joined) *joined = w >= 0;
    return w >= 0 ? v.m_szPotential[w][0] : '0';
}

// Samples output terminal t (1..8) into m_szTerm<t> / m_nNet<t>; an unjoined terminal keeps
// what it had.
void SampleOutput(CZentorvikView& v, const FamilyIndex& ix, const Layout& layout, int t, int ox, int oy) {
    const int w = WireAt(ix, SatAdd(ox, layout.bottom[t - 1]), oy);
    if (w < 0) return;
    const int cur = v.m_nCur;
    SetLetter(v.Term(t)[cur], v.m_szPotential[w][0]);
    v.Net(t)[cur] = v.m_nNet1[w];
}

}  // namespace

void SetLinkExchange(LinkExchange fn) { g_linkExchange = fn; }

bool Supplies(char l, char n) {
    const bool phase = l == '1' || l == '2' || l == '3';
    const bool phaseN = n == '1' || n == '2' || n == '3';
    return (phase && n == 'N') || (l == 'N' && phaseN) || (l == '+' && n == '-');
}

bool Evaluate(CZentorvikView& v, const Layout& layout, Evaluation& e) {
    const FamilyIndex& ix = FamilyIndex::Of(v);
    const int cur = v.m_nCur;
    const int ox = v.m_nX[cur];
    const int top = v.m_nY[cur];
    const int bottom = SatAdd(top, layout.bottomY);
    const int n = v.ScanCount();

    // Supply.
    e.supplyL = LetterAt(v, ix, SatAdd(ox, layout.top[0]), top);
    e.supplyN = LetterAt(v, ix, SatAdd(ox, layout.top[1]), top);
    e.supplied = Supplies(e.supplyL, e.supplyN);

    // Inputs, at pass 7: the image bit of a joined input, and the state of the blocks named
    // after it.
    if (g_nPass == 7) {
        int level[8];
        for (int k = 0; k < 8; ++k) {
            bool joined = false;
            e.in[k] = LetterAt(v, ix, SatAdd(ox, layout.top[2 + k]), top, &joined);
            level[k] = e.InputLit(k) ? 1 : 0;
            if (joined) g_nInBit[0][k] = level[k];
        }
        for (int s = 0; s < n; ++s) {
            if (!Live(v, s) || !IsInputBlock(v.m_nType[s])) continue;
            const int k = PinNumber(v.m_strName[s], 'I', 8);
            if (k > 0 && BelongsTo(v, s, cur)) v.m_nState[s] = level[k - 1];
        }
    }

    // Outputs: what the PLC set, then the logic of the sheet.
    const bool linked = g_bLogoLinkOk == 1;
    if (linked && v.m_nParam8[cur] == 0)
        for (int k = 0; k < 4; ++k) e.q[k] = g_nOutBit[0][k] == 1 ? '1' : '0';
    if (e.supplied) {
        if (g_nPass >= 2) {
            bool marked[4] = {};
            for (int s = 0; s < n; ++s) {
                if (!Live(v, s)) continue;
                const int type = v.m_nType[s];
                const bool action = type == kGrafcetAction;
                if (!action && !IsOutputBlock(type)) continue;
                const int k = PinNumber(v.m_strName[s], 'Q', 4);
                if (k == 0 || !BelongsTo(v, s, cur)) continue;
                const bool on = v.m_nState[s] == 1;
                e.q[k - 1] = on ? '1' : '0';
                if (action && on) marked[k - 1] = true;
            }
            for (int k = 0; k < 4; ++k)
                if (marked[k]) e.q[k] = '1';
        }
        if (g_bAllFilesMode == 1) {
            const std::string& bits = v.m_strLogoOutBits[cur];
            for (int k = 0; k < 4; ++k) e.q[k] = static_cast<size_t>(k) < bits.size() && bits[static_cast<size_t>(k)] == '1' ? '1' : '0';
        }
        for (int k = 0; k < 4; ++k) {
            const int a = 2 * k + 1, b = 2 * k + 2;
            SampleOutput(v, ix, layout, a, ox, bottom);
            SampleOutput(v, ix, layout, b, ox, bottom);
            if (e.q[k] != '1') continue;
            const char la = v.Term(a)[cur][0], lb = v.Term(b)[cur][0];
            if (la != '0' && lb != '0') {
                if (la != lb) v.CheckPotentialConflict(la, lb);
                if (v.m_bSimulating != 1) return false;
            } else if (la != '0') {
                fam::FeedNet(v, ix, v.Net(b)[cur], la, 2);
            } else if (lb != '0') {
                fam::FeedNet(v, ix, v.Net(a)[cur], lb, 1);
            }
        }
    }

    // The PLC link, while it is up.
    if (linked) {
        if (v.m_nParam8[cur] == 1 && g_nPass == 7)
            for (int k = 0; k < 4; ++k) g_nOutBit[0][k] = e.q[k] == '1' ? 1 : 0;
        if (g_linkExchange) {
            g_linkExchange(v);
            v.m_nCur = cur;
        }
        if (v.m_nParam7[cur] == 0)
            for (int k = 0; k < 8; ++k) e.in[k] = g_nInBit[0][k] == 1 ? '+' : '0';
    }
    return true;
}

COLORREF LampColour(const CZentorvikView& v, const Evaluation& e) {
    const bool connect = v.m_nLineSize[v.m_nCur] == 1;
    if (e.supplied && connect) return g_bLogoLinkOk == 1 ? kOrange : fam::kGreen;
    return fam::kGrey;
}

void SetDisplayPenWidth(CZentorvikView& v) {
    const CZentorvikDoc* doc = v.GetDocument();
    v.m_nPenWidth = v.m_bPrinting == 1 && doc ? 2 * doc->m_nPrintLineWidth : 1;
}

CFontSpec BeginDisplayText(CZentorvikView& v, CDC& dc, double zoom, int tenthsPerZoom) {
    CFontSpec font = ArialPointFont(SaturateInt(tenthsPerZoom * zoom));
    font.face = "Courier New";
    const CFontSpec old = dc.SelectFont(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SetTextColor(v.m_crPen);
    return old;
}

int DeviceX(const CZentorvikView& v, double mx, double zoom) {
    const CZentorvikDoc* doc = v.GetDocument();
    return SatAdd(SaturateInt(mx * zoom), doc ? doc->m_nOffsetX : 0);
}

int DeviceY(const CZentorvikView& v, double my, double zoom) {
    const CZentorvikDoc* doc = v.GetDocument();
    return SatAdd(SaturateInt(my * zoom), doc ? doc->m_nOffsetY : 0);
}

}  // namespace logo
