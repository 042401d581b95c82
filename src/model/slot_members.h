// Every member of the view's slot table, named once, with what it is for. The clearing of a
// slot, the copy a tick keeps of its start, the check that a paint run again ends where the
// tick ended, and the tests that compare or lay out slots all take their lists from here, so
// a member added to the view is added to this table and to nothing else.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>

#include "model/view.h"

// What a member is for (bits).
enum SlotMemberUse : unsigned {
    kSlotIndex = 1u << 0,  // the slot's own index (m_nId), which the table's order gives
    kSlotDrawn = 1u << 1,  // what the slot is drawn and edited from, which no run writes: type,
                           // place, designation, texts, flags, the selection
    kSlotRun = 1u << 2,    // what a run may write: states, values, letters, net records,
                           // auxiliary states, positions (and what editing gave some of them)
    kSlotShown = 1u << 3,  // what the slot shows on the window (the families' redraw memory)
    kSlotAll = kSlotIndex | kSlotDrawn | kSlotRun | kSlotShown,
};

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

// The table, in the order the tests print the members. The texts a run writes (the input
// levels a LOGO! module keeps, the output bits the shared table gives it) are written in the
// LOGO! module's slots only.
inline constexpr auto kSlotMembers = [] {
    using namespace slot_members_detail;
    constexpr unsigned S = kSlotDrawn, R = kSlotRun;
    return std::tuple{
        M(&V::m_nId, "index", kSlotIndex),
        M(&V::m_nType, "type", S),
        M(&V::m_strName, "name", S),
        M(&V::m_nX, "x", S),
        M(&V::m_nY, "y", S),
        M(&V::m_nX2, "x2", S),
        M(&V::m_nY2, "y2", S),
        M(&V::m_nBoxX1, "box x1", S),
        M(&V::m_nBoxY1, "box y1", S),
        M(&V::m_nBoxX2, "box x2", S),
        M(&V::m_nBoxY2, "box y2", S),
        M(&V::m_bDeleted, "deleted", S),
        M(&V::m_nVariant, "variant", R),
        M(&V::m_nOrientation, "orientation", S),
        M(&V::m_nLineSize, "line size", S),
        M(&V::m_bShowName, "show name", S),
        M(&V::m_bShowFunction, "show function", S),
        M(&V::m_nValue, "value", R),
        M(&V::m_nHoldCount, "hold count", S),
        M(&V::m_nState, "state", R),
        M(&V::m_nAux1, "aux1", R),
        M(&V::m_nAux2, "aux2", R),
        M(&V::m_nAux3, "aux3", R),
        M(&V::m_nAux4, "aux4", R),
        M(&V::m_nAux5, "aux5", R),
        M(&V::m_nAux6, "aux6", R),
        M(&V::m_nAux7, "aux7", R),
        M(&V::m_nAux8, "aux8", S),
        M(&V::m_bSelected, "selected", S),
        M(&V::m_strFunction, "function", S),
        M(&V::m_strContent, "content", S),
        M(&V::m_strLogoOutBits, "LOGO out bits", R),
        M(&V::m_fPosition, "position", R),
        M(&V::m_szPotential, "letter", R),
        M(&V::m_nNet1, "net1", R), M(&V::m_strText1, "text1", S), M(&V::m_nParam1, "param1", S), M(&V::m_szTerm1, "term1", R),
        M(&V::m_nNet2, "net2", R), M(&V::m_strText2, "text2", S), M(&V::m_nParam2, "param2", S), M(&V::m_szTerm2, "term2", R),
        M(&V::m_nNet3, "net3", R), M(&V::m_strText3, "text3", S), M(&V::m_nParam3, "param3", S), M(&V::m_szTerm3, "term3", R),
        M(&V::m_nNet4, "net4", R), M(&V::m_strText4, "text4", S), M(&V::m_nParam4, "param4", S), M(&V::m_szTerm4, "term4", R),
        M(&V::m_nNet5, "net5", R), M(&V::m_strText5, "text5", S), M(&V::m_nParam5, "param5", S), M(&V::m_szTerm5, "term5", R),
        M(&V::m_nNet6, "net6", R), M(&V::m_strText6, "text6", S), M(&V::m_nParam6, "param6", S), M(&V::m_szTerm6, "term6", R),
        M(&V::m_nNet7, "net7", R), M(&V::m_strText7, "text7", S), M(&V::m_nParam7, "param7", S), M(&V::m_szTerm7, "term7", R),
        M(&V::m_nNet8, "net8", R), M(&V::m_strText8, "text8", S), M(&V::m_nParam8, "param8", S), M(&V::m_szTerm8, "term8", R),
        M(&V::m_nNet9, "net9", R), M(&V::m_strText9, "text9", R), M(&V::m_nParam9, "param9", S), M(&V::m_szTerm9, "term9", R),
        M(&V::m_nPrevState, "drawn mark", kSlotShown),
    };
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
