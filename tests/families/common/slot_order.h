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

#include "model/slot_members.h"
#include "model/view.h"

namespace slotorder {

// Calls fn(member) for every slot member of the view (model/slot_members.h), m_nId excepted.
template <class Fn>
void ForEachSlotMember(CZentorvikView& v, Fn&& fn) {
    ::ForEachSlotMember(v, kSlotAll & ~kSlotIndex, [&fn](auto& member, const auto&) { fn(member); });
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

// What SlotMembers prints: every member but the index and what each slot shows (an erase marks
// it for a redraw).
constexpr unsigned kPrinted = kSlotDrawn | kSlotRun;

// Everything the slots hold but what each slot shows, one line per member.
inline std::string SlotMembers(CZentorvikView& v) {
    std::ostringstream out;
    ::ForEachSlotMember(v, kPrinted, [&](auto& member, const auto&) {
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

// The names of SlotMembers' lines, in their order.
inline std::vector<std::string> SlotMemberNames() {
    std::vector<std::string> names;
    ForEachSlotMemberEntry([&names](const auto& entry) {
        if (entry.use & kPrinted) names.emplace_back(entry.name);
    });
    return names;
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
