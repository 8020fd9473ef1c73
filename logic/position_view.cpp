/*
 * The constructor derives every table in three passes. It records each house's held digits and
 * flags repeats. It then trims each empty square's marked candidates by what its houses hold, and
 * files them per digit. Finally it records each house's places per digit and checks that every
 * digit is held or open there.
 */
#include "logic/position_view.h"

PositionView::PositionView(const Position& position)
{
    for (int square = 0; square < 81; ++square) {
        const int digit = position.digits[square];
        if (digit == 0) {
            empty_.Add(square);
            continue;
        }
        // A value above 9 is no digit: it marks the position inconsistent and is left out of the
        // tables.
        if (digit > 9) {
            consistent_ = false;
            continue;
        }
        digits_[square] = static_cast<uint8_t>(digit);
        for (const uint8_t house : kHouses.housesOf[square]) {
            if (held_[house] & DigitBit(digit))
                consistent_ = false;
            held_[house] |= DigitBit(digit);
        }
    }
    empty_.ForEach([&](int square) {
        const uint8_t* houses = kHouses.housesOf[square];
        const CandidateMask open = static_cast<CandidateMask>(
            position.candidates[square] & kAllCandidates & ~(held_[houses[0]] | held_[houses[1]] | held_[houses[2]]));
        candidates_[square] = open;
        if (open == 0)
            consistent_ = false;
        else if (__builtin_popcount(open) == 2)
            twoCandidates_.Add(square);
        // Clearing the lowest set bit each turn visits each candidate once; ctz of bit d gives
        // digit d.
        for (unsigned bits = open; bits != 0; bits &= bits - 1)
            places_[__builtin_ctz(bits)].Add(square);
    });
    for (int house = 0; house < kHouseCount; ++house) {
        CandidateMask seen = held_[house];
        for (int k = 0; k < 9; ++k) {
            const CandidateMask open = candidates_[kHouses.squares[house][k]];
            seen |= open;
            for (unsigned bits = open; bits != 0; bits &= bits - 1)
                placesIn_[house][__builtin_ctz(bits)] |= static_cast<uint16_t>(1u << k);
        }
        if (seen != kAllCandidates)
            consistent_ = false;
    }
}
