// Every member of the view's slot table, named once, with what it is for. The view declares
// its slot members from the same list (model/slot_member_list.h), and the clearing of a slot,
// the copy a tick keeps of its start, the check that a paint run again ends where the tick
// ended, the internal clipboard and the tests that compare or lay out slots all take their
// lists from here, so a member added to the list is added to nothing else.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>

#include "model/slot_member_list.h"
#include "model/view.h"

// The types the slot members are of, each once: what keeps members apart from a view keeps them
// type by type, in this order.
template <class... T>
struct SlotMemberTypeList {
    // Calls fn(std::type_identity<T>{}) for every type, in the list's order.
    template <class Fn>
    static constexpr void ForEach(Fn&& fn) {
        (fn(std::type_identity<T>{}), ...);
    }
    // One F<T> for every type.
    template <template <class> class F>
    using Each = std::tuple<F<T>...>;
};
using SlotMemberTypes = SlotMemberTypeList<int, float, Letter15, Letter2, std::string>;

template <class T>
struct SlotMember {
    using Value = T;
    SlotArray<T> CZentorvikView::*member;
    const char* name;
    unsigned use;
};

namespace slot_members_detail {
using V = CZentorvikView;
template <class T>
constexpr SlotMember<T> M(SlotArray<T> V::*m, const char* name, unsigned use) {
    return {m, name, use};
}
}  // namespace slot_members_detail

// The table, in the list's order (the order the tests print the members).
inline constexpr auto kSlotMembers = [] {
    using namespace slot_members_detail;
#define ZV_SLOT_MEMBER_ENTRY(type, member, name, uses) M<type>(&V::member, name, uses),
    return std::tuple{ZV_SLOT_MEMBERS(ZV_SLOT_MEMBER_ENTRY)};
#undef ZV_SLOT_MEMBER_ENTRY
}();

// Calls fn(entry) for every entry of the table, in its order (entry: a SlotMember<T>).
template <class Fn>
constexpr void ForEachSlotMemberEntry(Fn&& fn) {
    std::apply([&fn](const auto&... entry) { (fn(entry), ...); }, kSlotMembers);
}

// Calls fn(member, entry) for every member of the view one of whose uses is in `uses`.
template <class View, class Fn>
void ForEachSlotMember(View& view, unsigned uses, Fn&& fn) {
    ForEachSlotMemberEntry([&](const auto& entry) {
        if (entry.use & uses) fn(view.*entry.member, entry);
    });
}

// How many members of type T have a use in `uses`.
template <class T>
constexpr std::size_t CountSlotMembers(unsigned uses) {
    std::size_t n = 0;
    ForEachSlotMemberEntry([&n, uses](const auto& entry) {
        if constexpr (std::is_same_v<typename std::decay_t<decltype(entry)>::Value, T>)
            if (entry.use & uses) ++n;
    });
    return n;
}

// The members of type T with a use in `Uses`, in the table's order.
template <class T, unsigned Uses>
constexpr auto SlotMembersOf() {
    std::array<SlotArray<T> CZentorvikView::*, CountSlotMembers<T>(Uses)> out{};
    std::size_t k = 0;
    ForEachSlotMemberEntry([&out, &k](const auto& entry) {
        if constexpr (std::is_same_v<typename std::decay_t<decltype(entry)>::Value, T>)
            if (entry.use & Uses) out[k++] = entry.member;
    });
    return out;
}

// Every member is of a listed type: what keeps members type by type keeps every member.
static_assert(
    [] {
        std::size_t n = 0;
        SlotMemberTypes::ForEach([&n](auto type) { n += CountSlotMembers<typename decltype(type)::type>(~0u); });
        return n;
    }() == std::tuple_size_v<decltype(kSlotMembers)>,
    "a slot member of a type that SlotMemberTypes does not list");
// Every member has a use that clears it with its slot (ClearSlot clears kSlotAll), the run's and
// the drawing's members a use that the checked build compares: a member with none would keep
// what the slot held before.
static_assert(
    [] {
        bool every = true;
        ForEachSlotMemberEntry([&every](const auto& entry) { every = every && (entry.use & kSlotAll) != 0; });
        return every;
    }(),
    "a slot member that no use clears");

// The name of the member at `member`'s place, for messages ("" for none).
template <class T>
constexpr const char* SlotMemberName(SlotArray<T> CZentorvikView::*member) {
    const char* name = "";
    ForEachSlotMemberEntry([&](const auto& entry) {
        if constexpr (std::is_same_v<typename std::decay_t<decltype(entry)>::Value, T>)
            if (entry.member == member) name = entry.name;
    });
    return name;
}

template <class T, unsigned Uses>
inline constexpr auto kSlotMembersOf = SlotMembersOf<T, Uses>();

// The members with a use in `Uses`, kept apart from any view: one entry per slot number, each
// entry holding those members of one slot (the internal clipboard is one).
template <unsigned Uses>
class SlotMemberEntries {
public:
    // Entry k takes slot i's members.
    void Take(const CZentorvikView& v, int i, int k) {
        ForEach([&](auto& entries, const auto& members) {
            for (std::size_t m = 0; m < members.size(); ++m) entries[m][k] = (v.*members[m])[i];
        });
    }
    // Slot n takes entry k's members.
    void Give(CZentorvikView& v, int k, int n) const {
        ForEach([&](const auto& entries, const auto& members) {
            for (std::size_t m = 0; m < members.size(); ++m) (v.*members[m])[n] = entries[m][k];
        });
    }
    // Entry k gets every member's cleared value.
    void Clear(int k) {
        ForEach([k](auto& entries, const auto&) {
            for (auto& entry : entries) entry.Clear(k);
        });
    }
    // The entries of one member, e.g. Of<&CZentorvikView::m_nType>()[k].
    template <auto Member>
    auto& Of() {
        using T = typename SlotMemberType<decltype(Member)>::type;
        constexpr auto& members = kSlotMembersOf<T, Uses>;
        constexpr std::size_t at = [] {
            std::size_t m = 0;
            while (m < members.size() && members[m] != Member) ++m;
            return m;
        }();
        static_assert(at < members.size(), "the copy does not hold this member");
        return std::get<Entries<T>>(entries_)[at];
    }
    template <auto Member>
    const auto& Of() const {
        return const_cast<SlotMemberEntries*>(this)->template Of<Member>();
    }

private:
    template <class P>
    struct SlotMemberType;
    template <class T>
    struct SlotMemberType<SlotArray<T> CZentorvikView::*> {
        using type = T;
    };
    template <class T>
    using Entries = std::array<SlotArray<T>, CountSlotMembers<T>(Uses)>;

    // Calls fn(entries, members) for every member type: the copy's arrays and the view's
    // members they hold, in the same order.
    template <class Fn>
    void ForEach(Fn&& fn) {
        SlotMemberTypes::ForEach([&](auto type) {
            using T = typename decltype(type)::type;
            fn(std::get<Entries<T>>(entries_), kSlotMembersOf<T, Uses>);
        });
    }
    template <class Fn>
    void ForEach(Fn&& fn) const {
        SlotMemberTypes::ForEach([&](auto type) {
            using T = typename decltype(type)::type;
            fn(std::get<Entries<T>>(entries_), kSlotMembersOf<T, Uses>);
        });
    }

    SlotMemberTypes::Each<Entries> entries_;
};
