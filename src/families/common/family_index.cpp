/*
 * Keeps lookup tables over the view's slots: wire ends, nets, vertical wires, origins, connectors
 * and the wires touching each connection point. Rebuild makes them all in one go and stores a
 * snapshot of the slot members they depend on; Matches compares that snapshot with the view to
 * tell whether they still hold. CheckNow compares at each call, while Refresh does so only at
 * certain moments, so that most calls cost little. KeyOn lets a family add members to the snapshot
 * of its types, and KeyOf, SnapshotExtras and Matches must agree on which members count and in
 * what order.
 */
#include "families/common/family_index.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/pass_plan.h"
#include "engine/simulation.h"
#include "families/common/family_frame.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/program_state.h"

namespace {

// A slot takes part in the tables only with a type of 1 or more and no deletion mark.
bool Live(const CZentorvikView& v, int i) { return v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0; }

// Whether the index depends on the position, net or designation of a slot of this type.
inline bool Indexed(int type) {
    return IsConductionTarget(type) || IsConnectionPoint(type) || IsSignalConnector(type);
}

// The members KeyOn added, per type code below the size.
std::vector<std::uint32_t>& KeyedMemberTable() {
    static std::vector<std::uint32_t> table;
    ZV_PROGRAM_STATE(table);
    return table;
}

}  // namespace

void FamilyIndex::KeyOn(int first, int last, std::uint32_t members) {
    // A negative, reversed or very high range is ignored as a whole, which also bounds the table's
    // size.
    if (first < 0 || last < first || last > 1 << 20) return;
    std::vector<std::uint32_t>& table = KeyedMemberTable();
    if (table.size() <= static_cast<size_t>(last)) table.resize(static_cast<size_t>(last) + 1, 0);
    // Bits are only ever added, so several families may key the same type without undoing each
    // other. KeyOn(10, 12, m) grows an empty table to 13 entries and leaves 0 to 9 at zero.
    for (int t = first; t <= last; ++t) table[static_cast<size_t>(t)] |= members;
}

std::uint32_t FamilyIndex::KeyedMembers(int type) {
    const std::vector<std::uint32_t>& table = KeyedMemberTable();
    return type >= 0 && static_cast<size_t>(type) < table.size() ? table[static_cast<size_t>(type)] : 0;
}

// Appends to two flat lists shared by all slots, without storing which slot or member an entry
// came from. Only the order identifies an entry, so a change of order here needs the same change
// in Matches.
void FamilyIndex::SnapshotExtras(const CZentorvikView& v, int i, std::uint32_t members) {
    for (int k = 0; k < 9; ++k) {
        if (members & (kKeyText1 << k)) extraTexts_.push_back((v.*fam::detail::kText[k])[i]);
        if (members & (kKeyParam1 << k)) extraParams_.push_back((v.*fam::detail::kParam[k])[i]);
    }
    if (members & kKeyContent) extraTexts_.push_back(v.m_strContent[i]);
    if (members & kKeyFunction) extraTexts_.push_back(v.m_strFunction[i]);
}

void FamilyIndex::RangeMap::Build(std::vector<std::pair<std::uint64_t, int>>& pairs, std::vector<int>& slots) {
    // Sorting brings equal keys together and puts the slots of each key in ascending order.
    // Dropping equal pairs keeps a wire whose two ends coincide from being listed twice under that
    // point.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    slots.clear();
    slots.reserve(pairs.size());

    size_t distinct = 0;
    for (size_t i = 0; i < pairs.size(); ++i)
        if (i == 0 || pairs[i].first != pairs[i - 1].first) ++distinct;
    // The capacity is a power of two, so that the mask can replace a division, and at least twice
    // the number of keys, so that probing always meets an empty bucket. 20 distinct keys need 40
    // places and get 64.
    size_t capacity = 16;
    while (capacity < 2 * distinct) capacity *= 2;
    buckets_.assign(capacity, Bucket{0, Range{}});
    mask_ = capacity - 1;

    size_t i = 0;
    while (i < pairs.size()) {
        const std::uint64_t key = pairs[i].first;
        Range r;
        r.begin = static_cast<std::uint32_t>(slots.size());
        // Each key owns one unbroken stretch of slots, from begin up to but not including end.
        for (; i < pairs.size() && pairs[i].first == key; ++i) slots.push_back(pairs[i].second);
        r.end = static_cast<std::uint32_t>(slots.size());
        // An empty range marks a free bucket. A stored range holds at least one slot, so even key
        // 0 needs no special mark. A taken bucket sends the search to the next one, wrapping at
        // the end of the table.
        std::uint64_t h = Mix(key) & mask_;
        while (buckets_[h].range.end != buckets_[h].range.begin) h = (h + 1) & mask_;
        buckets_[h] = Bucket{key, r};
    }
}

// Compares the whole snapshot whatever the pass, for callers that cannot wait for the next check
// in Refresh. Recording the paint number lets Refresh skip a second comparison in the same paint.
FamilyIndex& FamilyIndex::CheckNow(CZentorvikView& view, unsigned paint) {
    if (!view.m_pFamilyIndex) view.m_pFamilyIndex = std::make_shared<FamilyIndex>();
    FamilyIndex& ix = *view.m_pFamilyIndex;
    if (!ix.valid_ || !ix.Matches(view)) ix.Rebuild(view);
    ix.checkedInPaint_ = paint;
    return ix;
}

FamilyIndex& FamilyIndex::Refresh(CZentorvikView& view, unsigned paint) {
    if (!view.m_pFamilyIndex) view.m_pFamilyIndex = std::make_shared<FamilyIndex>();
    FamilyIndex& ix = *view.m_pFamilyIndex;
    // A sweep counts as new when the pass has changed or the slot number has not risen: after slot
    // 41, slot 0 starts a new one.
    const bool newSweep = g_nPass != ix.lastPass_ || view.m_nCur <= ix.lastCur_;
    // Paint number 0 never counts as already checked, so there each new sweep of pass 0 compares
    // again. In other passes a valid index is trusted without a comparison unless the slot count
    // has changed, so a slot moved in between is noticed only at a later check.
    const bool due = g_nPass == 0 && newSweep && (paint == 0 || ix.checkedInPaint_ != paint);
    if (!ix.valid_ || due || static_cast<size_t>(view.ScanCount()) != ix.snapshot_.size()) {
        if (!ix.valid_ || !ix.Matches(view)) ix.Rebuild(view);
        ix.checkedInPaint_ = paint;
    }
    return ix;
}

void FamilyIndex::RegisterHooks() {
    static bool registered = false;
    ZV_PROGRAM_STATE(registered);
    if (registered) return;
    registered = true;
    // Simulate renumbers the nets: the tables are made again at the first use after it.
    GetSimulationHooks().afterReset.push_back([](CZentorvikView& view) {
        // Only the valid mark is dropped here; the index object stays and Rebuild refills it.
        if (view.m_pFamilyIndex) view.m_pFamilyIndex->Invalidate();
    });
}

FamilyIndex::SlotKey FamilyIndex::KeyOf(const CZentorvikView& v, int i) {
    const int type = v.m_nType[i];
    SlotKey k{type, v.m_bDeleted[i], v.m_nX[i], v.m_nY[i], 0, 0, 0, v.m_nOrientation[i], v.m_nId[i]};
    const std::uint32_t keyed = KeyedMembers(type);
    // Members the tables do not use for this type stay 0 in the key. Some families use m_nNet1 as
    // working memory, as the sounders do for their toggle, and comparing it for every type would
    // cause rebuilds that change nothing. Matches applies the same conditions.
    if (Indexed(type) || (keyed & kKeyEnds)) {
        k.x2 = v.m_nX2[i];
        k.y2 = v.m_nY2[i];
    }
    if (Indexed(type) || (keyed & kKeyNet)) k.net = v.m_nNet1[i];
    return k;
}

namespace {

// a == b for the short texts of the slots: most are empty or a few characters long.
inline bool SameText(const std::string& a, const std::string& b) {
    const size_t n = a.size();
    return n == b.size() && (n == 0 || std::memcmp(a.data(), b.data(), n) == 0);
}

}  // namespace

// Walks the slots in the order Rebuild stored them, deleted ones included, and stops at the first
// difference. The cursors text and param move through the flat lists in step with the slots.
bool FamilyIndex::Matches(const CZentorvikView& v) const {
    const int n = v.ScanCount();
    if (static_cast<size_t>(n) != snapshot_.size()) return false;
    const std::vector<std::uint32_t>& keyedTable = KeyedMemberTable();
    const size_t keyedTypes = keyedTable.size();
    size_t text = 0, param = 0;
    // The keyed members' slot arrays, indexed directly (every i below is below the count).
    const std::string* textBase[9];
    const int* paramBase[9];
    for (int k = 0; k < 9; ++k) {
        textBase[k] = &(v.*fam::detail::kText[k])[0];
        paramBase[k] = &(v.*fam::detail::kParam[k])[0];
    }
    const std::string* const content = &v.m_strContent[0];
    const std::string* const function = &v.m_strFunction[0];
    for (int i = 0; i < n; ++i) {
        const auto u = static_cast<size_t>(i);
        const SlotKey& s = snapshot_[u];
        const int type = v.m_nType[i];
        if (type != s.type || v.m_bDeleted[i] != s.deleted || v.m_nX[i] != s.x || v.m_nY[i] != s.y ||
            v.m_nOrientation[i] != s.orientation || v.m_nId[i] != s.id)
            return false;
        const std::uint32_t keyed =
            type >= 0 && static_cast<size_t>(type) < keyedTypes ? keyedTable[static_cast<size_t>(type)] : 0;
        const bool indexed = Indexed(type);
        if ((indexed || (keyed & kKeyEnds)) && (v.m_nX2[i] != s.x2 || v.m_nY2[i] != s.y2)) return false;
        if ((indexed || (keyed & kKeyNet)) && v.m_nNet1[i] != s.net) return false;
        if (!SameText(v.m_strName[i], names_[u])) return false;
        const std::uint32_t extras = keyed & ~(kKeyEnds | kKeyNet);
        if (extras == 0) [[likely]]
            continue;
        // The keyed texts in the order SnapshotExtras took them (texts 1..9 and numbers 1..9
        // by k, then the content and the function text).
        const std::uint32_t textBits = extras & ((kKeyText1 << 9) - 1);
        // The shift brings the bit of number k onto that of text k, so one loop can visit both. It
        // relies on the texts holding bits 0 to 8 and the numbers bits 9 to 17.
        const std::uint32_t paramBits = (extras >> 9) & ((1u << 9) - 1);
        const size_t texts = static_cast<size_t>(std::popcount(textBits)) + ((extras & kKeyContent) != 0) +
                             ((extras & kKeyFunction) != 0);
        const size_t params = static_cast<size_t>(std::popcount(paramBits));
        // KeyOn may have added members since the snapshot was taken. The lists can then be too
        // short, and this stops the reads below from running past their end.
        if (text + texts > extraTexts_.size() || param + params > extraParams_.size()) return false;
        // Each turn clears the lowest set bit, so k rises. With texts 1 and 3 and number 1 keyed,
        // k is 0 and then 2, and the cursors advance by two texts and one number.
        for (std::uint32_t b = textBits | paramBits; b != 0; b &= b - 1) {
            const int k = std::countr_zero(b);
            if ((textBits >> k & 1u) && !SameText(extraTexts_[text++], textBase[k][i])) return false;
            if ((paramBits >> k & 1u) && extraParams_[param++] != paramBase[k][i]) return false;
        }
        if ((extras & kKeyContent) && !SameText(extraTexts_[text++], content[i])) return false;
        if ((extras & kKeyFunction) && !SameText(extraTexts_[text++], function[i])) return false;
    }
    return text == extraTexts_.size() && param == extraParams_.size();
}

void FamilyIndex::Rebuild(const CZentorvikView& v) {
    ++rebuilds_;
    static unsigned generations = 0;
    // The counter is shared by all indexes, so a rebuild in one view does not repeat the number of
    // a rebuild in another.
    generation_ = ++generations;
    const int n = v.ScanCount();
    snapshot_.resize(static_cast<size_t>(n));
    names_.resize(static_cast<size_t>(n));
    extraTexts_.clear();
    extraParams_.clear();
    connectors_.clear();
    hasTargets_ = false;

    std::vector<std::pair<std::uint64_t, int>> endPairs;
    std::vector<std::pair<std::uint64_t, int>> netPairs;
    std::vector<std::pair<std::uint64_t, int>> verticalPairs;
    std::vector<std::pair<std::uint64_t, int>> originPairs;
    std::vector<int> wireLike;
    std::vector<int> points;
    for (int i = 0; i < n; ++i) {
        snapshot_[static_cast<size_t>(i)] = KeyOf(v, i);
        names_[static_cast<size_t>(i)] = v.m_strName[i];
        const int type = v.m_nType[i];
        if (const std::uint32_t keyed = KeyedMembers(type) & ~(kKeyEnds | kKeyNet)) SnapshotExtras(v, i, keyed);
        // The snapshot above covers deleted and empty slots too, because bringing one back must be
        // noticed; the tables below hold live slots only.
        if (!Live(v, i)) continue;
        if (IsWireType(type)) {
            // A wire is entered under both of its ends, so a search from either point finds it.
            endPairs.emplace_back(PointKey(v.m_nX[i], v.m_nY[i]), i);
            endPairs.emplace_back(PointKey(v.m_nX2[i], v.m_nY2[i]), i);
            if (v.m_nX[i] == v.m_nX2[i])
                verticalPairs.emplace_back(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.m_nX[i])), i);
        }
        if (!Indexed(type)) originPairs.emplace_back(PointKey(v.m_nX[i], v.m_nY[i]), i);
        if (IsConductionTarget(type)) {
            // The cast to 32 bits first keeps a negative number from filling the upper half of the
            // key: net -1 becomes 4294967295. A lookup has to form its key in the same way.
            netPairs.emplace_back(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.m_nNet1[i])), i);
            hasTargets_ = true;
        }
        if (IsWireType(type)) wireLike.push_back(i);
        if (IsConnectionPoint(type)) points.push_back(i);
        if (IsSignalConnector(type)) connectors_.push_back(i);
    }
    ends_.Build(endPairs, endSlots_);
    nets_.Build(netPairs, netSlots_);
    verticals_.Build(verticalPairs, verticalSlots_);
    origins_.Build(originPairs, originSlots_);

    slotPins_.assign(static_cast<size_t>(n), SlotPins{});
    pointRanges_.assign(static_cast<size_t>(n), Range{});
    pointLinks_.clear();
    for (int d : points) {
        const int px = v.m_nX[d];
        const int py = v.m_nY[d];
        Range r;
        r.begin = static_cast<std::uint32_t>(pointLinks_.size());
        // Each point is tested against each wire once here, so that later queries only read a
        // stored range. The links of a point lie side by side, in ascending order of wire slot.
        for (int w : wireLike) {
            const int x1 = v.m_nX[w], y1 = v.m_nY[w], x2 = v.m_nX2[w], y2 = v.m_nY2[w];
            // A wire from (10,20) to (50,20) passes along (30,20), and at (50,20) both tests hold.
            // Stored from (50,20) to (10,20), it meets the point (10,20) by its end alone, and the
            // link then carries along as false.
            const bool along = (x1 <= px && px <= x2 && py == y1) || (y1 <= py && py <= y2 && px == x1);
            const bool atEnd = (x1 == px && y1 == py) || (x2 == px && y2 == py);
            if (along || atEnd) pointLinks_.push_back({w, along, true});
        }
        r.end = static_cast<std::uint32_t>(pointLinks_.size());
        pointRanges_[static_cast<size_t>(d)] = r;
    }
    valid_ = true;
}

// A slot out of range, or one that is not a live connection point, gives an empty span. The span
// points into pointLinks_, so it must not be kept across a Rebuild.
std::span<const fam::PointLink> FamilyIndex::PointLinks(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= pointRanges_.size()) return {};
    const Range r = pointRanges_[static_cast<size_t>(slot)];
    return {pointLinks_.data() + r.begin, r.end - r.begin};
}
