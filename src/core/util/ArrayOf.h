#pragma once

#include <stdexcept>

// array[Lo..Hi] of T as the record layouts declare it: the same bytes as a
// C array, indexed from Lo, and an index outside the bounds throws instead
// of touching a neighbouring field.
template <typename T, int Lo, int Hi> struct TArrayOf {
    static_assert(Hi >= Lo);
    static constexpr int Low = Lo;
    static constexpr int High = Hi;
    static constexpr int Count = Hi - Lo + 1;

    T Items[Count];

    T& operator[](int i) { return Items[Index(i)]; }
    const T& operator[](int i) const { return Items[Index(i)]; }
    T* begin() { return Items; }
    T* end() { return Items + Count; }
    const T* begin() const { return Items; }
    const T* end() const { return Items + Count; }

private:
    static int Index(int i) {
        if (i < Lo || i > Hi) throw std::out_of_range("array index out of bounds");
        return i - Lo;
    }
};
