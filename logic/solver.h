#pragma once

#include "board/puzzle_grid.h"

#include <cstdint>

// What a search of a puzzle found.
struct SolveResult {
    // Solutions found, never more than the limit asked for: with the
    // default limit 0 means none, 1 exactly one, 2 more than one.
    int count = 0;
    // The first solution found, every square filled; all zeros when there
    // is none. With several solutions it is one of them, always the same
    // one for the same puzzle.
    PuzzleGrid solution{};
    // Digits placed during the search, forced or guessed: how hard the
    // puzzle was for the solver, the same on every run. A puzzle solved
    // without a guess takes one step per empty square.
    int64_t steps = 0;
};

// Counts the solutions of a puzzle, stopping as soon as `limit` are found
// (a limit below 1 counts as 1), and returns the first. Checking for one
// solution is the generator's most frequent question, so this is the
// bit-mask search of SolutionSearch: forced squares first (naked and hidden
// singles), then a guess at the square with the fewest digits left.
//
// Givens that already break the rules (the same digit twice in a row,
// column or box) and squares holding a value above 9 give no solution.
SolveResult CountSolutions(const PuzzleGrid& puzzle, int limit = 2);
