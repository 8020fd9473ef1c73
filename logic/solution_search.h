#pragma once

#include "board/puzzle_grid.h"
#include "logic/cell_set.h"

#include <array>
#include <cstdint>

class RandomSource;

// The search behind the solution counter and the generator: every square
// keeps its open digits as nine bits, and a digit placed leaves its 20 peers
// at once, so a square left with one digit is filled straight away (a naked
// single). Between guesses every house is scanned for a digit with one place
// left (a hidden single). A guess goes to the square with the fewest digits
// left, and each guess works on a copy of the state, so nothing is undone.
//
// Load a puzzle, optionally take digits away from squares, then either fill
// what the singles force (Propagate) or search (Count, FillRandomly).
class SolutionSearch {
public:
    // Bit d - 1 stands for digit d.
    using DigitMask = uint16_t;
    static constexpr DigitMask kAllDigits = 0x1FF;

    enum class Singles {
        NakedOnly,  // squares with one digit left
        NakedAndHidden,  // and digits with one place left in a house
    };

    // Takes the givens; false when a value is above 9 or two givens share
    // a house, and then nothing else may be asked.
    bool Load(const PuzzleGrid& givens);

    // Takes digit away from an empty square, as if ruled out by a clue the
    // grid does not show.
    void Exclude(int square, int digit);
    // Fills square with digit, as a further given; false when the digit is
    // no longer open there.
    bool Place(int square, int digit);

    // Fills every square the singles force, again and again. False when the
    // puzzle breaks down: a square with no digit left, or a digit with no
    // place in a house (the latter is seen only with hidden singles).
    bool Propagate(Singles singles);
    bool Filled() const { return state_.empty.Empty(); }
    // The digits as they stand: the givens and whatever was filled.
    PuzzleGrid Grid() const;

    // Counts solutions by search, stopping at limit (at least 1). The first
    // one found is kept; the same puzzle always gives the same first one.
    int Count(int limit);
    const PuzzleGrid& FirstSolution() const { return solution_; }

    // Fills the grid with one of its solutions, trying the digits of each
    // guess in an order drawn from random; false when there is none.
    bool FillRandomly(RandomSource& random);

    // Digits placed since Load, forced or guessed, over every branch.
    int64_t Placements() const { return placements_; }

private:
    struct State {
        std::array<DigitMask, 81> open{};  // a filled square keeps just its digit
        std::array<DigitMask, 27> held{};  // the digits each house holds
        CellSet empty;
    };

    bool Assign(State& state, int square, DigitMask bit);
    bool FillNakedSingles(State& state);
    bool FillHiddenSingles(State& state, bool& placed);
    bool Settle(State& state, Singles singles);
    int FewestDigitsSquare(const State& state) const;
    void Branch(const State& state);
    bool BranchRandomly(const State& state, RandomSource& random);

    State state_;
    int limit_ = 1;
    int found_ = 0;
    PuzzleGrid solution_{};
    int64_t placements_ = 0;
    // Squares left with one digit, waiting to be filled.
    std::array<uint8_t, 81> queue_{};
    int queued_ = 0;
};
