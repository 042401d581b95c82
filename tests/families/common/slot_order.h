// The same sheet in another slot order: a circuit built or loaded for a test is laid out again
// with its slots permuted, so the test can drive it in every order a user could have drawn it.
#pragma once

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "model/view.h"

namespace slotorder {

// Lays the slot table out again, before a run: slot k gets every member slot order[k] had
// (its index member m_nId follows the new place). `order` is a permutation of 0..count-1.
inline void Permute(CZentorvikView& v, const std::vector<int>& order) {
    auto move = [&](auto& member) {
        const auto old = member;
        for (size_t k = 0; k < order.size(); ++k) member[static_cast<int>(k)] = old[order[k]];
    };
    using V = CZentorvikView;
    move(v.m_nType);
    move(v.m_strName);
    for (auto m : {&V::m_nX, &V::m_nY, &V::m_nX2, &V::m_nY2, &V::m_nBoxX1, &V::m_nBoxY1, &V::m_nBoxX2,
                   &V::m_nBoxY2, &V::m_bDeleted, &V::m_nVariant, &V::m_nOrientation, &V::m_nLineSize,
                   &V::m_bShowName, &V::m_bShowFunction, &V::m_nValue, &V::m_nHoldCount, &V::m_nState,
                   &V::m_nPrevState, &V::m_nAux1, &V::m_nAux2, &V::m_nAux3, &V::m_nAux4, &V::m_nAux5,
                   &V::m_nAux6, &V::m_nAux7, &V::m_nAux8, &V::m_bSelected})
        move(v.*m);
    move(v.m_strFunction);
    move(v.m_strContent);
    move(v.m_strLogoOutBits);
    move(v.m_fPosition);
    move(v.m_szPotential);
    for (int k = 1; k <= 9; ++k) {
        move(v.Net(k));
        move(v.Text(k));
        move(v.Param(k));
        move(v.Term(k));
    }
    for (size_t k = 0; k < order.size(); ++k) v.m_nId[static_cast<int>(k)] = static_cast<int>(k);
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

// A seeded shuffle of the slot table of `v` that keeps every continuation slot (type -1) right
// behind the slot it continues, as the program lays out a component of two slots. The same
// seed gives the same order with every standard library.
inline std::vector<int> Shuffled(const CZentorvikView& v, unsigned seed) {
    std::vector<std::vector<int>> units;
    for (int i = 0; i < v.m_nCount; ++i) {
        if (v.m_nType[i] == -1 && !units.empty())
            units.back().push_back(i);
        else
            units.push_back({i});
    }
    std::mt19937 rng(seed);
    for (size_t k = units.size(); k > 1; --k) std::swap(units[k - 1], units[rng() % k]);
    std::vector<int> order;
    for (const std::vector<int>& u : units) order.insert(order.end(), u.begin(), u.end());
    return order;
}

// Where slot `old` lies after Permute(order).
inline int NewPlace(const std::vector<int>& order, int old) {
    return static_cast<int>(std::find(order.begin(), order.end(), old) - order.begin());
}

}  // namespace slotorder
