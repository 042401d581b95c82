// The input and output exchange blocks: their table, the bits they map by designation and the
// record the output block of the highest byte writes.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/simulation.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/io_exchange/io_exchange.h"
#include "families/io_exchange/record.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr int kGrafcetAction = 10103;

constexpr FamilyTexts kTexts{"", {"+000", "-015", '0'}, {"+135", "-015", '2'}};

constexpr Command kFrame[] = {
    "LINE,+000,+000,+150,+000", "LINE,+000,+030,+150,+030", "LINE,+000,+060,+150,+060",
    "LINE,+000,+090,+150,+090", "LINE,+000,+120,+150,+120", "LINE,+000,+150,+150,+150",
    "LINE,+000,+180,+150,+180", "LINE,+000,+210,+150,+210", "LINE,+000,+240,+150,+240",
    "LINE,+000,+270,+150,+270", "LINE,+000,+000,+000,+270", "LINE,+075,+030,+075,+270",
    "LINE,+150,+000,+150,+270"};
constexpr Command kInHeader[] = {"TEXT,+030,+009,E    ,3", "TEXT,+045,+009,N    ,3", "TEXT,+060,+009,T    ,3",
                                 "TEXT,+075,+009,R    ,3", "TEXT,+090,+009,A    ,3", "TEXT,+105,+009,D    ,3",
                                 "TEXT,+120,+009,A    ,3", "TEXT,+135,+009,S    ,3"};
constexpr Command kOutHeader[] = {"TEXT,+037,+009,S    ,3", "TEXT,+052,+009,A    ,3", "TEXT,+067,+009,L    ,3",
                                  "TEXT,+082,+009,I    ,3", "TEXT,+097,+009,D    ,3", "TEXT,+112,+009,A    ,3",
                                  "TEXT,+127,+009,S    ,3"};
constexpr Command kValueBox[] = {
    "POLI,+115,+038,+130,+038,+130,+052,+115,+052", "POLI,+115,+068,+130,+068,+130,+082,+115,+082",
    "POLI,+115,+098,+130,+098,+130,+112,+115,+112", "POLI,+115,+128,+130,+128,+130,+142,+115,+142",
    "POLI,+115,+158,+130,+158,+130,+172,+115,+172", "POLI,+115,+188,+130,+188,+130,+202,+115,+202",
    "POLI,+115,+218,+130,+218,+130,+232,+115,+232", "POLI,+115,+248,+130,+248,+130,+262,+115,+262"};
constexpr const char* kRowY[8] = {"+038", "+068", "+098", "+128", "+158", "+188", "+218", "+248"};

struct Kind {
    std::span<const Command> header;
    char letter;  // address labels: I or Q
};
constexpr Kind kIn{kInHeader, 'I'};
constexpr Kind kOut{kOutHeader, 'Q'};

// Texts, frame and header, in black, in every call.
void DrawFrame(CZentorvikView& view, CDC& dc, double s, int x, int y, const Kind& kind) {
    dc.SelectBrush(CBrush::Hollow());
    view.m_crPen = kBlack;
    DrawTexts(view, dc, s, x, y, kTexts);
    if (dc.DrawsNothing()) return;
    DrawCommands(view, dc, s, x, y, kFrame);
    DrawCommands(view, dc, s, x, y, kind.header);
}

// The eight rows: bit names and address labels, and while simulating the value boxes and the
// bit values `values` (nullptr: the edit form).
void DrawRows(CZentorvikView& view, CDC& dc, double s, int x, int y, const Kind& kind, const int* values) {
    if (dc.DrawsNothing()) return;
    const int cur = view.m_nCur;
    const int b = view.m_nVariant[cur];
    const char digit = ioxchg::IsByte(b) ? static_cast<char>('0' + b) : '?';
    const bool sim = values != nullptr;
    for (int k = 0; k < 8; ++k) {
        view.m_crPen = sim ? kRed : kBlack;
        Draw(view, dc, s, x, y, symbol::TextCommandOf("+035", kRowY[k], '3', view.Text(k + 1)[cur]));
        // The label's two trailing blanks put the comma into the alignment column: drawn
        // left-aligned from its x.
        CommandLine label;
        label.Add("TEXT,").Add(sim ? "+087" : "+102").Add(',').Add(kRowY[k]).Add(',');
        label.Add(kind.letter).Add(digit).Add('.').Add(static_cast<char>('0' + k)).Add("  ,3");
        Draw(view, dc, s, x, y, Command(label.View()));
        if (!sim) continue;
        view.m_crPen = kLightGrey;
        Draw(view, dc, s, x, y, kValueBox[k]);
        view.m_crPen = kRed;
        Draw(view, dc, s, x, y, symbol::TextCommandOf("+117", kRowY[k], '3', std::to_string(values[k])));
    }
    view.m_crPen = kBlack;
}

bool Live(const CZentorvikView& v, int i) { return v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0; }

// The block's bit names that name something (an empty bit name names nothing), bit 0 first.
struct BitNames {
    explicit BitNames(CZentorvikView& v) {
        for (int k = 1; k <= 8; ++k) {
            const std::string& t = v.Text(k)[v.m_nCur];
            if (t.empty()) continue;
            name[count] = t;
            bit[count++] = k - 1;
        }
    }
    std::string_view name[8];
    int bit[8] = {};
    int count = 0;
};

// The live slots with a designation, by designation and then slot, for one build of the
// view's tables (designations, types and removal flags are part of what the tables are
// checked against, so the designations read here are those the order was made with).
struct NamedSlots {
    std::vector<int> slots;
    void Rebuild(const CZentorvikView& view) {
        slots.clear();
        const int n = view.ScanCount();
        for (int s = 0; s < n; ++s)
            if (Live(view, s) && !view.m_strName[s].empty()) slots.push_back(s);
        std::stable_sort(slots.begin(), slots.end(),
                         [&view](int a, int b) { return view.m_strName[a] < view.m_strName[b]; });
    }
};

// The live slots below the count named `name` (not empty), slot order.
class SlotsByName {
public:
    explicit SlotsByName(CZentorvikView& view) : view_(view), slots_(&FamilyIndex::Table<NamedSlots>(view).slots) {}
    std::span<const int> Named(std::string_view name) const {
        const auto range = std::equal_range(slots_->begin(), slots_->end(), name, Less{view_});
        return {range.first, range.second};
    }

private:
    struct Less {
        const CZentorvikView& v;
        bool operator()(int s, std::string_view name) const { return std::string_view(v.m_strName[s]) < name; }
        bool operator()(std::string_view name, int s) const { return name < std::string_view(v.m_strName[s]); }
    };
    const CZentorvikView& view_;
    const std::vector<int>* slots_ = nullptr;
};

// The input block's taking-in of a record: all images, then the states of the named slots.
// A slot named by several bits takes the last of them.
void TakeIn(CZentorvikView& view, const ioxchg::IoRecord& r, int b) {
    for (int i = 0; i < 8; ++i) {
        g_nInByte[i] = r.in[i];
        g_nOutByte[i] = r.out[i];
        for (int k = 0; k < 8; ++k) g_nInBit[i][k] = (g_nInByte[i] & (1 << k)) != 0 ? 1 : 0;
    }
    for (int j = 0; j < ioxchg::kWordCount; ++j) g_nXchgOutWord[2 * j] = r.words[j];
    const BitNames bits(view);
    if (bits.count == 0) return;
    const SlotsByName names(view);
    for (int j = 0; j < bits.count; ++j) {
        const int value = g_nInBit[b][bits.bit[j]];
        for (const int s : names.Named(bits.name[j])) view.m_nState[s] = value;
    }
}

// The output block's mapping: each bit takes the state of the last slot of its name; a GRAFCET
// action counts as active while any action of its name is (read, not written).
void MapBits(CZentorvikView& view, int b) {
    const BitNames bits(view);
    if (bits.count > 0) {
        const SlotsByName names(view);
        for (int j = 0; j < bits.count; ++j) {
            const std::span<const int> named = names.Named(bits.name[j]);
            if (named.empty()) continue;
            const int last = named.back();
            int state = view.m_nState[last];
            if (view.m_nType[last] == kGrafcetAction) {
                state = 0;
                for (const int s : named)
                    if (view.m_nType[s] == kGrafcetAction && view.m_nState[s] == 1) state = 1;
            }
            g_nOutBit[b][bits.bit[j]] = state;
        }
    }
    int packed = 0;
    for (int k = 0; k < 8; ++k)
        if (g_nOutBit[b][k] == 1) packed |= 1 << k;
    g_nOutByte[b] = packed;
}

// The live output blocks, slot order, for one build of the view's tables (their types and
// removal flags are part of what the tables are checked against).
struct OutputBlocks {
    std::vector<int> slots;
    void Rebuild(const CZentorvikView& view) {
        slots.clear();
        const int n = view.ScanCount();
        for (int s = 0; s < n; ++s)
            if (Live(view, s) && view.m_nType[s] == CT_IO_EXCHANGE_OUT) slots.push_back(s);
    }
};

// The highest byte number among the live output blocks (0 when none is higher). The byte
// numbers are read from the slots at each call.
int HighestOutputByte(CZentorvikView& view) {
    const OutputBlocks& blocks = FamilyIndex::Table<OutputBlocks>(view);
    int highest = 0;
    for (const int s : blocks.slots)
        if (ioxchg::IsByte(view.m_nVariant[s]) && view.m_nVariant[s] > highest) highest = view.m_nVariant[s];
    return highest;
}

}  // namespace

void PaintIoExchangeIn(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = zoom / 5.0;
    DrawFrame(view, dc, s, x, y, kIn);
    if (!Evaluates(view)) {
        DrawRows(view, dc, s, x, y, kIn, nullptr);
        return;
    }
    const int b = view.m_nVariant[view.m_nCur];
    if (!ioxchg::IsByte(b)) {
        DrawRows(view, dc, s, x, y, kIn, nullptr);
        return;
    }
    // The clipboard is read and written by the paints that move the simulation on only.
    ioxchg::IoRecord r;
    if (SimulationMovesOn(view) && ioxchg::ReadIoRecord(r)) TakeIn(view, r, b);
    DrawRows(view, dc, s, x, y, kIn, g_nInBit[b]);
}

void PaintIoExchangeOut(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    const double s = zoom / 5.0;
    DrawFrame(view, dc, s, x, y, kOut);
    if (!Evaluates(view)) {
        DrawRows(view, dc, s, x, y, kOut, nullptr);
        return;
    }
    const int b = view.m_nVariant[view.m_nCur];
    if (!ioxchg::IsByte(b)) {
        if (g_nPass == 7) DrawRows(view, dc, s, x, y, kOut, nullptr);
        return;
    }
    if (g_nPass != 7) return;
    ioxchg::IoRecord r;
    const bool exchanges = SimulationMovesOn(view);
    if (exchanges && ioxchg::ReadIoRecord(r)) {
        for (int i = 0; i < 8; ++i) g_nInByte[i] = r.in[i];
        MapBits(view, b);
    }
    DrawRows(view, dc, s, x, y, kOut, g_nOutBit[b]);
    if (exchanges && b == HighestOutputByte(view)) ioxchg::WriteIoRecord(view);
}
