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
// (a limit below 1 counts as 1), and returns the first.
//
// The search keeps the digits each row, column and box already holds as
// bit masks, so a square's candidates cost two ORs. At every step it first
// fills every forced square: one with a single candidate, or the only
// square of a row, column or box where some digit still fits, again and
// again until none is left. A square with no candidate, or a digit that
// fits nowhere in its row, column or box, ends the branch. Only when
// nothing is forced does it guess, at the square with the fewest
// candidates, trying its digits from 1 up.
//
// Givens that already break the rules (the same digit twice in a row,
// column or box) and squares holding a value above 9 give no solution.
SolveResult CountSolutions(const PuzzleGrid& puzzle, int limit = 2);
