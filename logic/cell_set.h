#pragma once

#include <cstdint>

// A set of squares as 81 bits, bit i for square i in reading order, so the
// step finders can intersect rows, peers and a digit's places in two ANDs.
struct CellSet {
    uint64_t low = 0;  // squares 0-63
    uint64_t high = 0;  // squares 64-80

    static constexpr CellSet Of(int square)
    {
        CellSet set;
        set.Add(square);
        return set;
    }

    constexpr void Add(int square)
    {
        if (square < 64)
            low |= uint64_t{1} << square;
        else
            high |= uint64_t{1} << (square - 64);
    }
    constexpr void Remove(int square)
    {
        if (square < 64)
            low &= ~(uint64_t{1} << square);
        else
            high &= ~(uint64_t{1} << (square - 64));
    }
    constexpr bool Has(int square) const { return square < 64 ? (low >> square) & 1 : (high >> (square - 64)) & 1; }
    constexpr bool Empty() const { return (low | high) == 0; }
    int Count() const { return __builtin_popcountll(low) + __builtin_popcountll(high); }
    // The lowest square, -1 for none.
    int First() const
    {
        if (low != 0)
            return __builtin_ctzll(low);
        if (high != 0)
            return 64 + __builtin_ctzll(high);
        return -1;
    }

    // Calls f(square) for each square, lowest first.
    template <class F> void ForEach(F f) const
    {
        for (uint64_t bits = low; bits != 0; bits &= bits - 1)
            f(__builtin_ctzll(bits));
        for (uint64_t bits = high; bits != 0; bits &= bits - 1)
            f(64 + __builtin_ctzll(bits));
    }

    constexpr CellSet operator&(CellSet other) const { return {low & other.low, high & other.high}; }
    constexpr CellSet operator|(CellSet other) const { return {low | other.low, high | other.high}; }
    // The squares of this set that are not in other.
    constexpr CellSet Without(CellSet other) const { return {low & ~other.low, high & ~other.high}; }
    constexpr CellSet& operator&=(CellSet other) { return *this = *this & other; }
    constexpr CellSet& operator|=(CellSet other) { return *this = *this | other; }
    constexpr bool operator==(CellSet other) const { return low == other.low && high == other.high; }
    constexpr bool operator!=(CellSet other) const { return !(*this == other); }
};
