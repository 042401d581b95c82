#include "families/logic_blocks/block_frame.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/pass_plan.h"
#include "families/coils/load.h"
#include "families/common/terminals.h"
#include "model/globals.h"

namespace lblk {

namespace {

bool LiveDot(const CZentorvikView& v, int i) { return v.m_nType[i] == 4001 && v.m_bDeleted[i] == 0; }

// One index per view, found by the view's address and checked against its slot table, so a
// view that reuses an address finds an index that is made again.
struct Entry {
    const CZentorvikView* view = nullptr;
    unsigned checkedInPaint = 0;
    std::unique_ptr<DotIndex> index;
};

}  // namespace

const DotIndex& DotIndex::Of(CZentorvikView& view) {
    static std::vector<Entry> entries;
    static unsigned next = 0;
    constexpr std::size_t kViews = 8;
    Entry* e = nullptr;
    for (Entry& c : entries)
        if (c.view == &view) e = &c;
    const unsigned paint = PaintSerial();
    if (!e) {
        if (entries.size() < kViews) {
            entries.emplace_back();
            e = &entries.back();
        } else {
            e = &entries[next++ % kViews];
        }
        e->view = &view;
        e->index = std::make_unique<DotIndex>();
        e->index->Rebuild(view);
    } else if (paint == 0 || e->checkedInPaint != paint) [[unlikely]] {
        if (!e->index->Matches(view)) e->index->Rebuild(view);
    }
    e->checkedInPaint = paint;
    return *e->index;
}

bool DotIndex::Matches(const CZentorvikView& v) const {
    const int n = v.ScanCount();
    if (static_cast<std::size_t>(n) != snapshot_.size()) return false;
    for (int i = 0; i < n; ++i) {
        const SlotKey& s = snapshot_[static_cast<std::size_t>(i)];
        const int type = v.m_nType[i];
        if (type != s.type || v.m_bDeleted[i] != s.deleted) return false;
        if (type == 4001 && (v.m_nX[i] != s.x || v.m_nY[i] != s.y)) return false;
    }
    return true;
}

void DotIndex::Rebuild(const CZentorvikView& v) {
    const int n = v.ScanCount();
    snapshot_.resize(static_cast<std::size_t>(n));
    dots_.clear();
    for (int i = 0; i < n; ++i) {
        const int type = v.m_nType[i];
        const bool dot = type == 4001;
        snapshot_[static_cast<std::size_t>(i)] = {type, v.m_bDeleted[i], dot ? v.m_nX[i] : 0, dot ? v.m_nY[i] : 0};
        if (LiveDot(v, i)) dots_.push_back({Key(v.m_nX[i], v.m_nY[i]), i});
    }
    std::sort(dots_.begin(), dots_.end());
    slots_.clear();
    for (const Keyed& k : dots_) slots_.push_back(k.slot);
}

std::span<const int> DotIndex::At(int x, int y) const {
    const std::uint64_t key = Key(x, y);
    auto lo = std::lower_bound(dots_.begin(), dots_.end(), Keyed{key, -1});
    auto hi = lo;
    while (hi != dots_.end() && hi->key == key) ++hi;
    return {slots_.data() + (lo - dots_.begin()), static_cast<std::size_t>(hi - lo)};
}

bool JoinInput(CZentorvikView& view, const FamilyIndex& ix, int k, Sources sources, bool through) {
    const int cur = view.m_nCur;
    if (sources == Sources::AllContacts) {
        logic::SamplePin(view, ix, k, {logic::PinRecord::Input, through, logic::kFromContacts});
        // The wires ending on the pin are remembered with it; through wires are asked for only
        // when they count.
        if (!through) return !fam::WiresAtPin(ix, cur, k).empty();
        int wire = -1;
        logic::ReadPin(view, ix, k, true, &wire);
        return wire >= 0;
    }
    // NO and NC contacts whose output point (12 units right of their origin) is the pin.
    const int wire = logic::SamplePin(view, ix, k, {logic::PinRecord::Input, through, logic::kNoSources});
    const long long sx = static_cast<long long>(g_nPinModelX) - 12;
    if (sx < INT_MIN) return wire >= 0;
    for (int c : ix.ComponentsAt(static_cast<int>(sx), g_nPinModelY)) {
        const int type = view.m_nType[c];
        if (type != 10050 && type != 10051) continue;
        if (c > wire) fam::NetOf(view, k)[cur] = logic::SourcePassesOne(view, c) ? logic::kDirectOne : 0;
    }
    return wire >= 0;
}

int JoinPoint(CZentorvikView& view, const FamilyIndex& ix, int k) {
    const int cur = view.m_nCur;
    const std::span<const int> wires = fam::WiresAtPin(ix, cur, k);
    const std::span<const int> dots = DotIndex::Of(view).At(g_nPinModelX, g_nPinModelY);
    int last = wires.empty() ? -1 : wires.back();
    if (!dots.empty() && dots.back() > last) last = dots.back();
    if (last < 0) return -1;
    SetLetter(fam::TermOf(view, k)[cur], view.m_szPotential[last][0]);
    fam::NetOf(view, k)[cur] = last;
    return last;
}

void CoupleContacts(CZentorvikView& view, bool on) { coils::CoupleStateOf(view, view.m_nCur, on); }

bool BlockOutputOn(const CZentorvikView& view, int slot) {
    return view.m_nType[slot] == 10066 ? view.m_nNet8[slot] == 1 : view.m_nState[slot] == 1;
}

void CoupleBlockOutput(CZentorvikView& view, int slot) { coils::CoupleStateOf(view, slot, BlockOutputOn(view, slot)); }

int BoundedValue(std::string_view text, int lo, int hi) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    // Beyond ten digits the value is past either end already.
    for (int digits = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (digits < 10) {
            v = v * 10 + (text[i] - '0');
            ++digits;
        }
    if (negative) v = -v;
    return static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
}

}  // namespace lblk
