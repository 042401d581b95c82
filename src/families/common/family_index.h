// The lookup tables the families use while the view simulates: which wires end at a model
// point, which wires and connection dots form a net, which wire-like slots meet a connection
// point, and where the signal connectors are. The families ask these tables instead of
// scanning the whole slot table for every terminal of every component in every pass.
//
// The tables are a pure function of the slot table. They are dropped at Simulate and checked
// against the slot table once per paint (at the start of its first sweep), and rebuilt when
// anything a lookup of any family depends on changed, so a family always sees the slot table
// as it is; letters are never cached, they are read from the slots at each use.
//
// The check covers every slot's type, removal flag, origin, orientation, number and
// designation; the end points and net number of wires, connection points and connectors; and
// the members a family names for its own types (KeyOn). Each build has a number of its own
// (Generation): what a family works out from the slot table, kept with the view's tables
// (Derived), is valid while that number stays the same, so no family compares the slot table
// itself.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/pass_plan.h"
#include "model/globals.h"
#include "model/view.h"

namespace fam {

// A wire-like slot that meets a connection point.
struct PointLink {
    int slot;
    bool collect;  // it runs through the point (or starts there): the point takes its letter
    bool push;     // it ends at or runs through the point: it takes the point's letter
};

}  // namespace fam

class FamilyIndex {
public:
    // A run of a flat slot list.
    struct Range {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    // The tables of the view's slot table as it is now. Call once per family call: the check
    // against the slot table runs when a new sweep over the slots begins.
    static FamilyIndex& Of(CZentorvikView& view) {
        FamilyIndex* ix = view.m_pFamilyIndex.get();
        // Within a paint only letters and states change, so the tables are checked against the
        // slot table in the first pass of a tick (at the start of its sweep and of each of its
        // wire passes), whenever the count changed, and after Simulate dropped them. Inside a
        // paint the check is made once.
        const unsigned paint = PaintSerial();
        const int cur = view.m_nCur;
        if (!ix || !ix->valid_ || static_cast<size_t>(view.ScanCount()) != ix->snapshot_.size() ||
            (g_nPass == 0 && (paint == 0 || ix->checkedInPaint_ != paint) &&
             (g_nPass != ix->lastPass_ || cur <= ix->lastCur_))) [[unlikely]]
            ix = &Refresh(view, paint);
        ix->lastPass_ = g_nPass;
        ix->lastCur_ = cur;
        return *ix;
    }

    // Live wires of the five sampled types with an end at model point (x, y), slot order,
    // each once.
    std::span<const int> WiresAt(int x, int y) const {
        const Range r = ends_.Find(PointKey(x, y));
        return {endSlots_.data() + r.begin, r.end - r.begin};
    }
    // The same for terminal k (1..9) of slot `slot` whose point is (x, y): remembered per
    // terminal, since a terminal publishes the same point in every pass.
    // The range is kept with the terminal's remembered point (see SlotPins).
    std::span<const int> WiresAtTerminal(int slot, int k, int x, int y) const {
        if (slot < 0 || k < 1 || k > 9 || static_cast<size_t>(slot) >= slotPins_.size()) return WiresAt(x, y);
        KnownPin& p = slotPins_[static_cast<size_t>(slot)].pin[k - 1];
        if (!p.wiresKnown || p.modelX != x || p.modelY != y) {
            // A remembered point is not overwritten by another one looked up here.
            if (p.known && (p.modelX != x || p.modelY != y)) return WiresAt(x, y);
            p.modelX = x;
            p.modelY = y;
            p.wires = ends_.Find(PointKey(x, y));
            p.wiresKnown = true;
        }
        return {endSlots_.data() + p.wires.begin, p.wires.end - p.wires.begin};
    }
    // The wires of a range a KnownPin holds.
    std::span<const int> WiresIn(Range r) const { return {endSlots_.data() + r.begin, r.end - r.begin}; }
    // Live wires and connection dots whose net number is `net`, slot order.
    std::span<const int> NetTargets(int net) const {
        const Range r = nets_.Find(static_cast<std::uint64_t>(static_cast<std::uint32_t>(net)));
        return {netSlots_.data() + r.begin, r.end - r.begin};
    }
    // Whether any live wire or connection dot exists below the count.
    bool HasTargets() const { return hasTargets_; }
    // Wire-like slots that meet the connection point (dot or round terminal) in `slot`.
    std::span<const fam::PointLink> PointLinks(int slot) const;
    // Live signal connectors (4013, 4014), slot order.
    std::span<const int> Connectors() const { return connectors_; }
    // Live wires of the five sampled types whose two ends have the x coordinate `x`, slot
    // order: the candidates for a wire running vertically through a point on that line (the
    // caller compares the y range, which the table does not order).
    std::span<const int> VerticalWiresAtX(int x) const {
        const Range r = verticals_.Find(static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)));
        return {verticalSlots_.data() + r.begin, r.end - r.begin};
    }
    // Live slots that are not wires, bars, links or connection points whose origin
    // (m_nX, m_nY) is model point (x, y), slot order: the components placed there.
    std::span<const int> ComponentsAt(int x, int y) const {
        const Range r = origins_.Find(PointKey(x, y));
        return {originSlots_.data() + r.begin, r.end - r.begin};
    }

    // The points the terminals of a slot published, remembered for a context that draws
    // nothing: valid while the slot is drawn at the same origin and scale, in the same
    // orientation, at the same model point and with the same type.
    struct PinKey {
        int x0 = 0, y0 = 0;
        double s = 0;
        int orientation = 0, x = 0, y = 0, type = 0;
        bool operator==(const PinKey&) const = default;
    };
    struct KnownPin {
        bool known = false;
        char second = 0;
        std::int16_t f0 = 0, f1 = 0;  // the command's offset fields
        int x = 0, y = 0, modelX = 0, modelY = 0;
        // The wires ending at (modelX, modelY), once looked up (also while `known` is false:
        // the point is then only the key of this lookup).
        bool wiresKnown = false;
        Range wires;
    };
    struct SlotPins {
        PinKey key;
        unsigned checkedInPaint = 0;  // the slot's own members were compared in this paint
        KnownPin pin[9];
    };
    // The remembered points of a slot below the count (nullptr for any other).
    SlotPins* PinsOf(int slot) const {
        return slot >= 0 && static_cast<size_t>(slot) < slotPins_.size() ? &slotPins_[static_cast<size_t>(slot)] : nullptr;
    }

    // The tables checked against the slot table now: every call outside a paint, the first
    // call of a paint inside one. For what a family derives from the slot table outside the
    // sweeps (Of checks only where a sweep begins).
    static FamilyIndex& Checked(CZentorvikView& view) {
        FamilyIndex* ix = view.m_pFamilyIndex.get();
        const unsigned paint = PaintSerial();
        if (!ix || !ix->valid_ || paint == 0 || ix->checkedInPaint_ != paint ||
            static_cast<size_t>(view.ScanCount()) != ix->snapshot_.size()) [[unlikely]]
            return CheckNow(view, paint);
        return *ix;
    }

    // The members beyond the common ones that a family's lookups read from slots of types
    // first..last: the check then covers them too.
    enum KeyMember : std::uint32_t {
        kKeyText1 = 1u << 0,    // texts 1..9: kKeyText1 << (k - 1)
        kKeyParam1 = 1u << 9,   // numbers 1..9: kKeyParam1 << (k - 1)
        kKeyContent = 1u << 18,
        kKeyFunction = 1u << 19,
        kKeyEnds = 1u << 20,    // second end point (m_nX2, m_nY2)
        kKeyNet = 1u << 21,     // net number m_nNet1
    };
    static constexpr std::uint32_t kKeyTexts(int first, int last) {
        std::uint32_t m = 0;
        for (int k = first; k <= last; ++k) m |= kKeyText1 << (k - 1);
        return m;
    }
    static constexpr std::uint32_t kKeyParams(int first, int last) {
        std::uint32_t m = 0;
        for (int k = first; k <= last; ++k) m |= kKeyParam1 << (k - 1);
        return m;
    }
    // Adds `members` to what the check covers for types first..last (family registration).
    static void KeyOn(int first, int last, std::uint32_t members);

    // What a family derives from the tables, one T per view, made empty at its first use and
    // kept as long as the view's tables; the family remakes it when Generation() moved on.
    template <class T>
    T& Derived() {
        return Holder<T>().value;
    }
    // The T of the view's checked tables (see Checked), made again from the slot table by its
    // Rebuild(view) (or Rebuild(view, generation)) whenever the tables were built again since:
    // how a family keeps what it works out from the slot table.
    template <class T>
    static T& Table(CZentorvikView& view) {
        FamilyIndex& ix = Checked(view);
        // The table answered last is taken again while the same tables answer with the same
        // build (no other build of any view's tables has that number) and it was not forgotten.
        struct Last {
            const FamilyIndex* tables = nullptr;
            unsigned build = 0;
            DerivedHolder<T>* holder = nullptr;
        };
        static thread_local Last last;
        if (last.tables == &ix && last.build == ix.generation_ && last.holder->generation == last.build) [[likely]]
            return last.holder->value;
        DerivedHolder<T>& h = ix.Holder<T>();
        if (h.generation != ix.generation_) [[unlikely]] {
            if constexpr (requires { h.value.Rebuild(view, ix.generation_); })
                h.value.Rebuild(view, ix.generation_);
            else
                h.value.Rebuild(view);
            h.generation = ix.generation_;
        }
        last = {&ix, ix.generation_, &h};
        return h.value;
    }
    // Empties the view's T (Table): the next use makes it again.
    template <class T>
    static void Forget(CZentorvikView& view) {
        if (!view.m_pFamilyIndex) return;
        DerivedHolder<T>& h = view.m_pFamilyIndex->Holder<T>();
        h.value = T{};
        h.generation = 0;
    }

    // Number of rebuilds so far (tests).
    int Rebuilds() const { return rebuilds_; }
    // A number that no other build of any view's tables had: what a family derives from the
    // tables and keeps across calls is valid while this stays the same.
    unsigned Generation() const { return generation_; }
    // Drops the tables: the next use rebuilds them.
    void Invalidate() { valid_ = false; }
    // Adds the Simulate hook that drops every view's tables (once; the family registration
    // calls it).
    static void RegisterHooks();

    FamilyIndex() = default;
    FamilyIndex(const FamilyIndex&) = delete;
    FamilyIndex& operator=(const FamilyIndex&) = delete;

private:
    static std::uint64_t PointKey(int x, int y) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
    }
    static std::uint64_t Mix(std::uint64_t k) {
        k *= 0x9E3779B97F4A7C15ULL;
        return k ^ (k >> 29);
    }
    // Open-addressing map from a 64-bit key to a range of a flat slot list.
    class RangeMap {
    public:
        void Build(std::vector<std::pair<std::uint64_t, int>>& pairs, std::vector<int>& slots);
        Range Find(std::uint64_t key) const {
            if (buckets_.empty()) return {};
            std::uint64_t h = Mix(key) & mask_;
            for (;;) {
                const Bucket& b = buckets_[h];
                if (b.range.end == b.range.begin) return {};
                if (b.key == key) return b.range;
                h = (h + 1) & mask_;
            }
        }

    private:
        struct Bucket {
            std::uint64_t key;
            Range range;  // empty (begin == end) for a free bucket
        };
        std::vector<Bucket> buckets_;
        std::uint64_t mask_ = 0;
    };
    // What the tables depend on, per slot below the count.
    struct SlotKey {
        int type, deleted, x, y, x2, y2, net, orientation, id;
        bool operator==(const SlotKey&) const = default;
    };
    struct DerivedBase {
        virtual ~DerivedBase() = default;
    };
    template <class T>
    struct DerivedHolder final : DerivedBase {
        T value{};
        unsigned generation = 0;  // the build `value` was made from (Table); 0 before the first
    };
    template <class T>
    DerivedHolder<T>& Holder() {
        static const size_t id = derivedKinds_++;
        if (derived_.size() <= id) derived_.resize(id + 1);
        if (!derived_[id]) derived_[id] = std::make_unique<DerivedHolder<T>>();
        return static_cast<DerivedHolder<T>&>(*derived_[id]);
    }
    static inline size_t derivedKinds_ = 0;
    std::vector<std::unique_ptr<DerivedBase>> derived_;

    // Of when the tables may have to be made or checked.
    [[gnu::noinline]] static FamilyIndex& Refresh(CZentorvikView& view, unsigned paint);
    // Checked when the tables must be made or compared.
    [[gnu::noinline]] static FamilyIndex& CheckNow(CZentorvikView& view, unsigned paint);
    static SlotKey KeyOf(const CZentorvikView& v, int i);
    // The members KeyOn added for a type (0 for none).
    static std::uint32_t KeyedMembers(int type);
    // Appends the texts and numbers of `members` of slot i to the snapshot's extras.
    void SnapshotExtras(const CZentorvikView& v, int i, std::uint32_t members);
    bool Matches(const CZentorvikView& v) const;
    void Rebuild(const CZentorvikView& v);

    bool valid_ = false;
    int lastPass_ = -1;
    int lastCur_ = -1;
    unsigned checkedInPaint_ = 0;
    int rebuilds_ = 0;
    unsigned generation_ = 0;

    std::vector<SlotKey> snapshot_;
    std::vector<std::string> names_;        // per slot below the count
    std::vector<std::string> extraTexts_;   // the keyed texts, slot order
    std::vector<int> extraParams_;          // the keyed numbers, slot order

    mutable std::vector<SlotPins> slotPins_;  // per slot below the count

    RangeMap ends_;
    std::vector<int> endSlots_;
    RangeMap nets_;
    std::vector<int> netSlots_;
    RangeMap verticals_;
    std::vector<int> verticalSlots_;
    RangeMap origins_;
    std::vector<int> originSlots_;
    bool hasTargets_ = false;
    std::vector<Range> pointRanges_;  // per slot below the count
    std::vector<fam::PointLink> pointLinks_;
    std::vector<int> connectors_;
};
