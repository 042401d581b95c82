#include "families/logic_blocks/block_frame.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/pass_plan.h"
#include "model/globals.h"

namespace lblk {

namespace {

bool Live(const CZentorvikView& v, int i) { return v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0; }

bool IsContact(int type) { return type >= kContactNo && type <= kFallingEdge; }
bool IsCoupledContact(int type) { return type == kContactNo || type == kContactNc; }
// The blocks whose output drives the NO and NC logic contacts of their designation.
bool IsNameDriver(int type) { return type == 10063 || type == 10075 || (type >= 10066 && type <= 10069); }
// Slots whose position the lookups read.
bool Placed(int type) { return IsContact(type) || type == 4001 || fam::IsSampledWire(type); }
bool Named(int type) { return IsCoupledContact(type) || IsNameDriver(type); }

// One lookup per view, found by the view's address and checked against its slot table, so a
// view that reuses an address finds a lookup that is made again.
struct Entry {
    const CZentorvikView* view = nullptr;
    unsigned checkedInPaint = 0;
    std::unique_ptr<Lookup> lookup;
};

}  // namespace

const Lookup& Lookup::Of(CZentorvikView& view) {
    static std::vector<Entry> entries;
    static unsigned age = 0;
    Entry* e = nullptr;
    for (Entry& c : entries)
        if (c.view == &view) e = &c;
    if (!e) {
        constexpr std::size_t kViews = 8;
        if (entries.size() < kViews) {
            entries.emplace_back();
            e = &entries.back();
        } else {
            e = &entries[age++ % kViews];
        }
        e->view = &view;
        e->checkedInPaint = 0;
        e->lookup = std::make_unique<Lookup>();
        e->lookup->Rebuild(view);
        e->checkedInPaint = PaintSerial();
        return *e->lookup;
    }
    const unsigned paint = PaintSerial();
    if (paint == 0 || e->checkedInPaint != paint) [[unlikely]] {
        if (!e->lookup->Matches(view)) e->lookup->Rebuild(view);
        e->checkedInPaint = paint;
    }
    return *e->lookup;
}

bool Lookup::Matches(const CZentorvikView& v) const {
    const int n = v.ScanCount();
    if (static_cast<std::size_t>(n) != snapshot_.size()) return false;
    std::size_t named = 0;
    for (int i = 0; i < n; ++i) {
        const SlotKey& s = snapshot_[static_cast<std::size_t>(i)];
        const int type = v.m_nType[i];
        if (type != s.type || v.m_bDeleted[i] != s.deleted) return false;
        if (Placed(type) &&
            (v.m_nX[i] != s.x || v.m_nY[i] != s.y || v.m_nX2[i] != s.x2 || v.m_nY2[i] != s.y2))
            return false;
        if (Named(type)) {
            if (named >= names_.size() || v.m_strName[i] != names_[named]) return false;
            ++named;
        }
    }
    return named == names_.size();
}

void Lookup::Rebuild(const CZentorvikView& v) {
    const int n = v.ScanCount();
    snapshot_.assign(static_cast<std::size_t>(n), SlotKey{});
    names_.clear();
    contactOut_.clear();
    dots_.clear();
    verticals_.clear();
    std::vector<std::pair<std::string_view, int>> coupled;
    std::vector<int> drivers;
    for (int i = 0; i < n; ++i) {
        const int type = v.m_nType[i];
        SlotKey& k = snapshot_[static_cast<std::size_t>(i)];
        k = {type, v.m_bDeleted[i], 0, 0, 0, 0};
        if (Placed(type)) k = {type, v.m_bDeleted[i], v.m_nX[i], v.m_nY[i], v.m_nX2[i], v.m_nY2[i]};
        if (Named(type)) names_.push_back(v.m_strName[i]);
        if (!Live(v, i)) continue;
        // Offsets are bounded by the coordinate limits of the reader; the sum stays in range.
        if (IsContact(type)) contactOut_.push_back({Key(v.m_nX[i] + 12, v.m_nY[i]), i});
        if (type == 4001) dots_.push_back({Key(v.m_nX[i], v.m_nY[i]), i});
        if (fam::IsSampledWire(type) && v.m_nX[i] == v.m_nX2[i] && v.m_nY[i] <= v.m_nY2[i])
            verticals_.push_back({v.m_nX[i], v.m_nY[i], v.m_nY2[i], i});
        if (IsCoupledContact(type)) coupled.emplace_back(v.m_strName[i], i);
        if (IsNameDriver(type)) drivers.push_back(i);
    }
    std::sort(contactOut_.begin(), contactOut_.end());
    std::sort(dots_.begin(), dots_.end());
    std::sort(verticals_.begin(), verticals_.end(),
              [](const Vertical& a, const Vertical& b) { return a.x != b.x ? a.x < b.x : a.slot < b.slot; });
    sortedSlots_.clear();
    for (const Keyed& k : contactOut_) sortedSlots_.push_back(k.slot);
    dotSlots_.clear();
    for (const Keyed& k : dots_) dotSlots_.push_back(k.slot);

    std::stable_sort(coupled.begin(), coupled.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    namedBegin_.assign(static_cast<std::size_t>(n) + 1, 0);
    namedList_.clear();
    std::size_t d = 0;
    for (int i = 0; i < n; ++i) {
        namedBegin_[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(namedList_.size());
        if (d < drivers.size() && drivers[d] == i) {
            ++d;
            const std::string_view name = v.m_strName[i];
            auto lo = std::lower_bound(coupled.begin(), coupled.end(), name,
                                       [](const auto& a, std::string_view b) { return a.first < b; });
            for (; lo != coupled.end() && lo->first == name; ++lo) namedList_.push_back(lo->second);
        }
    }
    namedBegin_[static_cast<std::size_t>(n)] = static_cast<std::uint32_t>(namedList_.size());
}

std::span<const int> Lookup::Find(const std::vector<Keyed>& table, int x, int y) const {
    const std::uint64_t key = Key(x, y);
    auto lo = std::lower_bound(table.begin(), table.end(), Keyed{key, -1});
    auto hi = lo;
    while (hi != table.end() && hi->key == key) ++hi;
    const std::vector<int>& slots = &table == &dots_ ? dotSlots_ : sortedSlots_;
    const auto b = static_cast<std::size_t>(lo - table.begin());
    return {slots.data() + b, static_cast<std::size_t>(hi - lo)};
}

int Lookup::LastVerticalThrough(int x, int y) const {
    auto lo = std::lower_bound(verticals_.begin(), verticals_.end(), x,
                               [](const Vertical& a, int b) { return a.x < b; });
    int last = -1;
    for (; lo != verticals_.end() && lo->x == x; ++lo)
        if (lo->y1 <= y && y <= lo->y2) last = lo->slot;
    return last;
}

std::span<const int> Lookup::NamedContacts(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) + 1 >= namedBegin_.size()) return {};
    const std::uint32_t b = namedBegin_[static_cast<std::size_t>(slot)];
    const std::uint32_t e = namedBegin_[static_cast<std::size_t>(slot) + 1];
    return {namedList_.data() + b, e - b};
}

bool ContactPassesOne(const CZentorvikView& view, int c) {
    if (view.m_nNet3[c] != -1) return false;
    const int type = view.m_nType[c];
    const bool closedAtOne = type == kContactNo || type == kRisingEdge;
    return closedAtOne ? view.m_nState[c] == 1 : view.m_nState[c] == 0;
}

InputJoin JoinInput(CZentorvikView& view, const FamilyIndex& ix, const Lookup& lk, int k, Sources sources,
                    bool throughWires) {
    const int cur = view.m_nCur;
    InputJoin found;
    // The last wire in slot order gives the letter; the last joining slot the net member.
    const std::span<const int> ends = fam::WiresAtPin(ix, cur, k);
    int wire = ends.empty() ? -1 : ends.back();
    if (throughWires) wire = std::max(wire, lk.LastVerticalThrough(g_nPinModelX, g_nPinModelY));
    int lastContact = -1;
    int mark = 0;
    for (int c : lk.ContactsOutAt(g_nPinModelX, g_nPinModelY)) {
        const int type = view.m_nType[c];
        if (sources == Sources::NoAndNc && type != kContactNo && type != kContactNc) continue;
        const bool one = ContactPassesOne(view, c);
        // A falling edge's pulse is taken once.
        if (one && type == kFallingEdge) view.m_nNet3[c] = 0;
        lastContact = c;
        mark = one ? -1 : 0;
    }
    if (wire >= 0) {
        SetLetter(fam::TermOf(view, k)[cur], view.m_szPotential[wire][0]);
        found.wire = true;
    }
    if (lastContact > wire) {
        fam::NetOf(view, k)[cur] = mark;
        found.contact = true;
    } else if (wire >= 0) {
        fam::NetOf(view, k)[cur] = view.m_nNet1[wire];
    }
    return found;
}

int JoinOutput(CZentorvikView& view, const FamilyIndex& ix, int k) {
    const int cur = view.m_nCur;
    const std::span<const int> wires = fam::WiresAtPin(ix, cur, k);
    if (wires.empty()) return -1;
    const int w = wires.back();
    SetLetter(fam::TermOf(view, k)[cur], view.m_szPotential[w][0]);
    fam::NetOf(view, k)[cur] = w;
    fam::NetOf(view, k + 1)[cur] = view.m_nNet1[w];
    return w;
}

void DriveOutput(CZentorvikView& view, const FamilyIndex& ix, bool on, int wire, int net) {
    const bool named = wire >= 0 && wire < view.ScanCount();
    if (named) SetLetter(view.m_szPotential[wire], on ? '+' : '0');
    if (on || !named) return;
    for (int u : ix.NetTargets(net)) SetLetter(view.m_szPotential[u], '0');
}

void CoupleContacts(CZentorvikView& view, const Lookup& lk, bool on) {
    for (int c : lk.NamedContacts(view.m_nCur)) view.m_nState[c] = on ? 1 : 0;
}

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

void DrawBody(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& fill, COLORREF fillColour) {
    if (dc.DrawsNothing()) {
        symbol::Discard(view);
        return;
    }
    const COLORREF pen = view.m_crPen;
    view.m_crPen = fillColour;
    fam::Draw(view, dc, s, x, y, fill);
    view.m_crPen = pen;
}

}  // namespace lblk
