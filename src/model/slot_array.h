// One member of the slot table: 1000 entries indexed by slot number.
// An index outside 0..999 never reaches the entries: it lands on a scratch entry that holds
// the member's cleared value on every such access, so a sweep index left at 1000 (a fault
// stop) or a count of 1000 reads blank values and writes nowhere that matters.
#pragma once

#include <array>
#include <string>

constexpr int kSlotCount = 1000;

// Potential letters as stored per slot: a terminated one-letter string.
using Letter2 = std::array<char, 2>;
using Letter15 = std::array<char, 15>;

template <class T>
struct SlotCleared {
    static T Value() { return T{}; }
};
template <>
struct SlotCleared<Letter2> {
    static Letter2 Value() { return Letter2{'0', 0}; }
};
template <>
struct SlotCleared<Letter15> {
    static Letter15 Value() { return Letter15{'0', 0}; }
};

template <class T>
class SlotArray {
public:
    using Value = T;
    SlotArray() { v_.fill(SlotCleared<T>::Value()); }

    T& operator[](int i) {
        if (static_cast<unsigned>(i) < static_cast<unsigned>(kSlotCount)) [[likely]]
            return v_[static_cast<size_t>(i)];
        v_[kSlotCount] = SlotCleared<T>::Value();
        return v_[kSlotCount];
    }
    const T& operator[](int i) const {
        if (static_cast<unsigned>(i) < static_cast<unsigned>(kSlotCount)) [[likely]]
            return v_[static_cast<size_t>(i)];
        static const T cleared = SlotCleared<T>::Value();
        return cleared;
    }
    void Clear(int i) { (*this)[i] = SlotCleared<T>::Value(); }

private:
    std::array<T, kSlotCount + 1> v_;
};
