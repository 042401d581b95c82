// The same sheet in another slot order: a circuit built or loaded for a test is laid out again
// with its slots permuted, so the test can drive it in every order a user could have drawn it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/view.h"

namespace slotorder {

// Calls fn(member) for every slot member of the view a sheet is made of, and for those a run
// keeps in its slots (states, letters, positions, terminal records), m_nId excepted.
template <class Fn>
void ForEachSlotMember(CZentorvikView& v, Fn&& fn) {
    using V = CZentorvikView;
    fn(v.m_nType);
    fn(v.m_strName);
    for (auto m : {&V::m_nX, &V::m_nY, &V::m_nX2, &V::m_nY2, &V::m_nBoxX1, &V::m_nBoxY1, &V::m_nBoxX2,
                   &V::m_nBoxY2, &V::m_bDeleted, &V::m_nVariant, &V::m_nOrientation, &V::m_nLineSize,
                   &V::m_bShowName, &V::m_bShowFunction, &V::m_nValue, &V::m_nHoldCount, &V::m_nState,
                   &V::m_nPrevState, &V::m_nAux1, &V::m_nAux2, &V::m_nAux3, &V::m_nAux4, &V::m_nAux5,
                   &V::m_nAux6, &V::m_nAux7, &V::m_nAux8, &V::m_bSelected})
        fn(v.*m);
    fn(v.m_strFunction);
    fn(v.m_strContent);
    fn(v.m_strLogoOutBits);
    fn(v.m_fPosition);
    fn(v.m_szPotential);
    for (int k = 1; k <= 9; ++k) {
        fn(v.Net(k));
        fn(v.Text(k));
        fn(v.Param(k));
        fn(v.Term(k));
    }
}

// Lays the slot table out again, before a run: slot k gets every member slot order[k] had
// (its index member m_nId follows the new place). `order` is a permutation of 0..count-1.
inline void Permute(CZentorvikView& v, const std::vector<int>& order) {
    ForEachSlotMember(v, [&](auto& member) {
        const auto old = member;
        for (size_t k = 0; k < order.size(); ++k) member[static_cast<int>(k)] = old[order[k]];
    });
    for (size_t k = 0; k < order.size(); ++k) v.m_nId[static_cast<int>(k)] = static_cast<int>(k);
}

// Slot `to` becomes a copy of slot `from` (m_nId excepted).
inline void CopySlot(CZentorvikView& v, int from, int to) {
    ForEachSlotMember(v, [&](auto& member) { member[to] = member[from]; });
}

// Slot order reversed: the last slot first.
inline std::vector<int> Reversed(int count) {
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.rbegin(), order.rend(), 0);
    return order;
}

// Slot `from` moved to place `to`, the others keeping their order.
inline std::vector<int> Moved(int count, int from, int to) {
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, from);
    return order;
}

// The slots first..last (inclusive) in reverse order, the others keeping their places.
inline std::vector<int> ReversedRange(int count, int first, int last) {
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::reverse(order.begin() + first, order.begin() + last + 1);
    return order;
}

// Where slot `old` lies after Permute(order).
inline int NewPlace(const std::vector<int>& order, int old) {
    return static_cast<int>(std::find(order.begin(), order.end(), old) - order.begin());
}

// The slots in runs that keep together: a slot with the continuation slots right behind it
// (the second slot of a component that takes two).
inline std::vector<std::vector<int>> Units(const CZentorvikView& v) {
    std::vector<std::vector<int>> units;
    for (int i = 0; i < v.ScanCount(); ++i) {
        if (v.m_nType[i] == CT_CONTINUATION && !units.empty())
            units.back().push_back(i);
        else
            units.push_back({i});
    }
    return units;
}

inline std::vector<int> Flatten(const std::vector<std::vector<int>>& units) {
    std::vector<int> order;
    for (const auto& u : units) order.insert(order.end(), u.begin(), u.end());
    return order;
}

// Slot order reversed, a continuation slot still right behind its owner.
inline std::vector<int> ReversedKeepingContinuations(const CZentorvikView& v) {
    std::vector<std::vector<int>> units = Units(v);
    std::reverse(units.begin(), units.end());
    return Flatten(units);
}

// A shuffle of the slot order by `seed`, the same on every platform (a Fisher-Yates walk on
// the 32-bit Mersenne twister), a continuation slot still right behind its owner.
inline std::vector<int> ShuffledKeepingContinuations(const CZentorvikView& v, std::uint32_t seed) {
    std::vector<std::vector<int>> units = Units(v);
    std::mt19937 twister(seed);
    for (size_t k = units.size(); k > 1; --k) std::swap(units[k - 1], units[twister() % k]);
    return Flatten(units);
}

// Everything the slots hold (what each slot shows aside: an erase marks it for a redraw), one
// line per member.
inline std::string SlotMembers(CZentorvikView& v) {
    std::ostringstream out;
    ForEachSlotMember(v, [&](auto& member) {
        if (static_cast<const void*>(&member) == static_cast<const void*>(&v.m_nPrevState)) return;
        for (int i = 0; i < v.m_nCount; ++i) {
            const auto& value = member[i];
            if constexpr (requires { value.data(); value[0] + 0; })
                out << value.data() << ',';  // letters and texts
            else
                out << value << ',';
        }
        out << '\n';
    });
    return out.str();
}

// The first member line where two SlotMembers texts differ, or "" when they agree.
inline std::string MemberDifference(const std::string& got, const std::string& want) {
    std::istringstream g(got), w(want);
    std::string a, b;
    for (int k = 0; std::getline(w, b); ++k)
        if (!std::getline(g, a) || a != b) return "member " + std::to_string(k) + ": " + a + " was " + b;
    return std::getline(g, a) ? "more members" : "";
}

}  // namespace slotorder
