/*
 * Finds what touches a block's pins on the sheet, hands the block's on/off state to the coil
 * coupling and parses bounded numbers. JoinInput and JoinPoint work on the slot in m_nCur and look
 * up contacts and dots by g_nPinModelX and g_nPinModelY, so these must hold the pin's point by
 * then. Where several things meet at a pin, slot order decides which one counts. DotIndex supplies
 * the dots by position, from a list sorted at each Rebuild.
 */
#include "families/logic_blocks/block_frame.h"

#include <algorithm>
#include <climits>

#include "families/coils/load.h"
#include "families/common/terminals.h"
#include "model/globals.h"

namespace lblk {

namespace {

bool LiveDot(const CZentorvikView& v, int i) { return v.m_nType[i] == 4001 && v.m_bDeleted[i] == 0; }

}  // namespace

const DotIndex& DotIndex::Of(CZentorvikView& view) { return FamilyIndex::Table<DotIndex>(view); }

void DotIndex::Rebuild(const CZentorvikView& v) {
    const int n = v.ScanCount();
    dots_.clear();
    for (int i = 0; i < n; ++i)
        if (LiveDot(v, i)) dots_.push_back({Key(v.m_nX[i], v.m_nY[i]), i});
    std::sort(dots_.begin(), dots_.end());
    // Kept parallel to dots_, so an offset found there also holds here and At can return a plain
    // span of slots.
    slots_.clear();
    for (const Keyed& k : dots_) slots_.push_back(k.slot);
}

// The span points into slots_, so it must not be kept across a Rebuild. It is empty where no dot
// lies.
std::span<const int> DotIndex::At(int x, int y) const {
    const std::uint64_t key = Key(x, y);
    // Slot -1 lies below every real index, so the search lands on the point's first dot.
    auto lo = std::lower_bound(dots_.begin(), dots_.end(), Keyed{key, -1});
    auto hi = lo;
    while (hi != dots_.end() && hi->key == key) ++hi;
    return {slots_.data() + (lo - dots_.begin()), static_cast<std::size_t>(hi - lo)};
}

bool JoinInput(CZentorvikView& view, const FamilyIndex& ix, int k, Sources sources, bool through) {
    const int cur = view.m_nCur;
    if (sources == Sources::AllContacts) {
        logic::SamplePin(view, ix, k, {logic::PinRecord::Input, through, logic::kFromContacts, true});
        // The wires ending on the pin are remembered with it; through wires are asked for only
        // when they count.
        if (!through) return !fam::WiresAtPin(ix, cur, k).empty();
        int wire = -1;
        logic::ReadPin(view, ix, k, true, &wire);
        return wire >= 0;
    }
    // NO and NC contacts whose output point (12 units right of their origin) is the pin.
    const int wire = logic::SamplePin(view, ix, k, {logic::PinRecord::Input, through, logic::kNoSources, true});
    // Widened so that taking 12 from a coordinate near INT_MIN cannot overflow; a pin at x = 100
    // looks for origins at 88.
    const long long sx = static_cast<long long>(g_nPinModelX) - 12;
    if (sx < INT_MIN) return wire >= 0;
    for (int c : ix.ComponentsAt(static_cast<int>(sx), g_nPinModelY)) {
        const int type = view.m_nType[c];
        if (!IsLogicNoNcContact(type)) continue;
        // A contact overrides the wire only from a higher slot: with the wire in slot 7, contact 5
        // is ignored and contact 9 writes. The return value still tells of the wire alone.
        if (c > wire) fam::NetOf(view, k)[cur] = logic::SweepPassesOne(view, c) ? logic::kDirectOne : 0;
    }
    return wire >= 0;
}

int JoinPoint(CZentorvikView& view, const FamilyIndex& ix, const DotIndex& dotIndex, int k) {
    const int cur = view.m_nCur;
    const std::span<const int> wires = fam::WiresAtPin(ix, cur, k);
    const std::span<const int> dots = dotIndex.At(g_nPinModelX, g_nPinModelY);
    int last = wires.empty() ? -1 : wires.back();
    if (!dots.empty() && dots.back() > last) last = dots.back();
    // With nothing at the pin, its letter and net keep their former values.
    if (last < 0) return -1;
    SetLetter(fam::TermOf(view, k)[cur], view.m_szPotential[last][0]);
    fam::NetOf(view, k)[cur] = last;
    return last;
}

void CoupleContacts(CZentorvikView& view, bool on) { coils::CoupleStateOf(view, view.m_nCur, on); }

bool BlockOutputOn(const CZentorvikView& view, int slot) {
    // Type 10066 is judged by m_nNet8, not by m_nState.
    return view.m_nType[slot] == 10066 ? view.m_nNet8[slot] == 1 : view.m_nState[slot] == 1;
}

void CoupleBlockOutput(CZentorvikView& view, int slot) { coils::CoupleStateOf(view, slot, BlockOutputOn(view, slot)); }

// Text without digits counts as 0, and reading stops at the first other character: " -12x" within
// 0 to 999 gives -12, then 0.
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
