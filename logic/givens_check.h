#pragma once

#include "board/puzzle_grid.h"
#include "logic/rating.h"
#include "logic/technique.h"

// What a set of typed givens allows.
struct GivensVerdict {
    enum class Solutions {
        None,
        One,
        Several
    };
    Solutions solutions = Solutions::None;
    PuzzleGrid solution{};  // with One
    // With One: whether the step finder solves it alone, the hardest
    // technique it needed on the way (or, when stuck, the hardest before it
    // got stuck) and the number of steps it took.
    bool solvedByLogic = false;
    Technique hardest = Technique::FullHouse;
    int steps = 0;
    // With One: its level, as RatePuzzle gives it.
    Level level = Level::Expert;
};

// Counts the solutions of the givens, stopping at two, and for exactly one
// solves the puzzle by logic from the givens.
GivensVerdict CheckGivens(const PuzzleGrid& givens);
