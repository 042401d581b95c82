// The LOGO! module's simulation, shared by its two drawing styles, and its line drawing.
#include "families/logo/module.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/sheet.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/logo/logo.h"
#include "model/doc.h"
#include "model/globals.h"
#include "platform/saturate.h"
#include "platform/program_state.h"

namespace logo {

namespace {

LinkExchange g_linkExchange = nullptr;
ZV_PROGRAM_STATE(g_linkExchange);

constexpr int kGrafcetAction = 10103;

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

// What a module is joined to, worked out once per build of the view's lookup tables (a slot
// placed, removed or moved; designations and function texts do not change while a view
// simulates): the last wire ending on each terminal point, and the output blocks that belong
// to it by the name rule, in slot order.
struct ModuleLinks {
    bool valid = false;
    unsigned generation = 0;
    const Layout* layout = nullptr;
    int top[10] = {};    // L1/L+, N/M, I1..I8: wire slot or -1
    int bottom[8] = {};  // Q1 first .. Q4 second
    std::vector<std::pair<int, int>> outputs;  // slot, k of "Qk"
};

// The input blocks of every module, worked out once per build of the view's lookup tables:
// the live modules in slot order and, for each, the blocks named "I1".."I8" that belong to it
// by the name rule, in slot order.
struct InputBlocks {
    std::vector<int> modules;
    std::vector<int> begin;                   // module i's blocks: blocks[begin[i] .. begin[i + 1])
    std::vector<std::pair<int, int>> blocks;  // slot, k of "Ik"

    void Rebuild(const CZentorvikView& v);
};

// The links of the module in slot m_nCur, kept by slot with the view's lookup tables (so they
// go with the view).
const ModuleLinks& LinksOf(const CZentorvikView& v, FamilyIndex& ix, const Layout& layout) {
    std::vector<ModuleLinks>& slots = ix.Derived<std::vector<ModuleLinks>>();
    const int cur = v.m_nCur;
    if (slots.size() <= static_cast<size_t>(cur)) slots.resize(static_cast<size_t>(cur) + 1);
    ModuleLinks& m = slots[static_cast<size_t>(cur)];
    if (m.valid && m.generation == ix.Generation() && m.layout == &layout) return m;

    const int ox = v.m_nX[cur], top = v.m_nY[cur];
    const int bottom = SatAdd(top, layout.bottomY);
    for (int k = 0; k < 10; ++k) m.top[k] = WireAt(ix, SatAdd(ox, layout.top[k]), top);
    for (int t = 0; t < 8; ++t) m.bottom[t] = WireAt(ix, SatAdd(ox, layout.bottom[t]), bottom);
    m.outputs.clear();
    const int n = v.ScanCount();
    for (int s = 0; s < n; ++s) {
        if (!Live(v, s) || !BelongsTo(v, s, cur)) continue;
        const int type = v.m_nType[s];
        if (IsLadderOutput(type) || type == kGrafcetAction) {
            if (const int k = PinNumber(v.m_strName[s], 'Q', 4)) m.outputs.emplace_back(s, k);
        }
    }
    m.generation = ix.Generation();
    m.layout = &layout;
    m.valid = true;
    return m;
}

void InputBlocks::Rebuild(const CZentorvikView& v) {
    modules.clear();
    begin.clear();
    blocks.clear();
    const int n = v.ScanCount();
    for (int m = 0; m < n; ++m) {
        if (v.m_nType[m] != CT_PLC_LOGO || !Live(v, m)) continue;
        modules.push_back(m);
        begin.push_back(static_cast<int>(blocks.size()));
        for (int s = 0; s < n; ++s) {
            if (!Live(v, s) || !IsLadderInput(v.m_nType[s]) || !BelongsTo(v, s, m)) continue;
            if (const int k = PinNumber(v.m_strName[s], 'I', 8)) blocks.emplace_back(s, k);
        }
    }
    begin.push_back(static_cast<int>(blocks.size()));
}

// A relay output passes the letter of its fed side after the clash check, with the fed mark in
// the member of terminal 1 or 2 whichever output it is.
constexpr fam::PoleRule kRelayRule{.clash = true, .fedMark = true, .markA = 1, .markB = 2};

char LetterOf(const CZentorvikView& v, int wire) { return wire >= 0 ? v.m_szPotential[wire][0] : '0'; }

}  // namespace

void HandOverInputs(CZentorvikView& v) {
    const InputBlocks& t = FamilyIndex::Table<InputBlocks>(v);
    for (size_t i = 0; i < t.modules.size(); ++i) {
        const int m = t.modules[i];
        if (v.m_nAux3[m] != 1) continue;
        v.m_nAux3[m] = 0;
        const int levels = v.m_nAux2[m];
        for (int b = t.begin[i]; b < t.begin[i + 1]; ++b) {
            const auto [s, k] = t.blocks[static_cast<size_t>(b)];
            v.m_nState[s] = (levels >> (k - 1)) & 1;
        }
    }
}

void SetLinkExchange(LinkExchange fn) { g_linkExchange = fn; }

bool Supplies(char l, char n) {
    const bool phase = l == '1' || l == '2' || l == '3';
    const bool phaseN = n == '1' || n == '2' || n == '3';
    return (phase && n == 'N') || (l == 'N' && phaseN) || (l == '+' && n == '-');
}

bool Evaluate(CZentorvikView& v, const Layout& layout, Evaluation& e) {
    FamilyIndex& ix = FamilyIndex::Of(v);
    const int cur = v.m_nCur;
    const ModuleLinks& links = LinksOf(v, ix, layout);

    // Supply.
    e.supplyL = LetterOf(v, links.top[0]);
    e.supplyN = LetterOf(v, links.top[1]);
    e.supplied = Supplies(e.supplyL, e.supplyN);

    // Inputs, at pass 7: the image bit of a joined input at once; the levels the blocks named
    // after the inputs take before the next sweep (HandOverInputs).
    if (g_nPass == 7) {
        int levels = 0;
        for (int k = 0; k < 8; ++k) {
            const int w = links.top[2 + k];
            e.in[k] = LetterOf(v, w);
            const int level = e.InputLit(k) ? 1 : 0;
            if (w >= 0) g_nInBit[0][k] = level;
            levels |= level << k;
        }
        v.m_nAux2[cur] = levels;
        v.m_nAux3[cur] = 1;
    }

    // Outputs: what the PLC set, then the logic of the sheet.
    const bool linked = g_bLogoLinkOk == 1;
    if (linked && v.m_nParam8[cur] == 0)
        for (int k = 0; k < 4; ++k) e.q[k] = g_nOutBit[0][k] == 1 ? '1' : '0';
    if (e.supplied) {
        if (g_nPass >= 2) {
            bool marked[4] = {};
            for (const auto& [s, k] : links.outputs) {
                const bool on = v.m_nState[s] == 1;
                e.q[k - 1] = on ? '1' : '0';
                if (on && v.m_nType[s] == kGrafcetAction) marked[k - 1] = true;
            }
            for (int k = 0; k < 4; ++k)
                if (marked[k]) e.q[k] = '1';
        }
        if (g_bAllFilesMode == 1) {
            const std::string& bits = v.m_strLogoOutBits[cur];
            for (int k = 0; k < 4; ++k)
                e.q[k] = static_cast<size_t>(k) < bits.size() && bits[static_cast<size_t>(k)] == '1' ? '1' : '0';
        }
        // The relay outputs that are on conduct as contacts do.
        fam::Pole closed[4];
        std::size_t n = 0;
        for (int k = 0; k < 4; ++k) {
            const int a = 2 * k + 1, b = 2 * k + 2;
            // A terminal that no wire joins keeps its letter and net.
            for (int t : {a, b}) {
                const int w = links.bottom[t - 1];
                if (w < 0) continue;
                SetLetter(v.Term(t)[cur], v.m_szPotential[w][0]);
                v.Net(t)[cur] = v.m_nNet1[w];
            }
            if (e.q[k] == '1') closed[n++] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)};
        }
        if (!fam::ConductPoles(v, ix, std::span<const fam::Pole>(closed, n), kRelayRule)) return false;
    } else if (!fam::ConductPoles(v, ix, {}, kRelayRule)) {
        return false;  // an unsupplied module's relays are open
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
