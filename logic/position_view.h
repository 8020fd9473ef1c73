#pragma once

#include "logic/cell_set.h"
#include "logic/houses.h"
#include "logic/position.h"

#include <array>
#include <cstdint>

// A position as the technique finders read it, worked out once per search:
// each digit's open squares as a set, and each house's places for a digit
// as nine bits along the house. A candidate that a peer's digit rules out
// counts as gone, so no finder is misled by a stale mark.
class PositionView {
public:
    explicit PositionView(const Position& position);

    // False when the position breaks the rules: a digit twice in a house,
    // an empty square with no candidate, or a digit with no place left in
    // a house. No step is sound there.
    bool Consistent() const { return consistent_; }

    int Digit(int square) const { return digits_[square]; }
    CandidateMask Candidates(int square) const { return candidates_[square]; }
    int CandidateCount(int square) const { return __builtin_popcount(candidates_[square]); }
    // Squares where digit (1-9) is still open.
    CellSet Places(int digit) const { return places_[digit]; }
    // The same within a house: bit k for the house's square k.
    uint16_t PlacesIn(int house, int digit) const { return placesIn_[house][digit]; }
    // The digits a house already holds.
    CandidateMask Held(int house) const { return held_[house]; }
    CellSet EmptySquares() const { return empty_; }
    // Empty squares with exactly two candidates.
    CellSet TwoCandidateSquares() const { return twoCandidates_; }

private:
    bool consistent_ = true;
    PuzzleGrid digits_{};
    std::array<CandidateMask, 81> candidates_{};
    std::array<CellSet, 10> places_{};
    std::array<std::array<uint16_t, 10>, kHouseCount> placesIn_{};
    std::array<CandidateMask, kHouseCount> held_{};
    CellSet empty_;
    CellSet twoCandidates_;
};
