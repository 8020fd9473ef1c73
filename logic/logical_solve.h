#pragma once

#include "board/puzzle_grid.h"
#include "logic/position.h"
#include "logic/step.h"
#include "logic/technique.h"

#include <vector>

// A solve by logic alone, step by step, from a puzzle's givens.
struct LogicalSolve {
    std::vector<Step> steps;
    Position end;  // where the steps led
    bool solved = false;  // every square filled by the rules; otherwise stuck
    // The latest technique in the order of Technique that a step used;
    // FullHouse when there was no step.
    Technique hardest = Technique::FullHouse;
};

// Starts from the givens with every candidate open and takes NextStep
// (up to `hardest`) until the grid is full or no step is left.
LogicalSolve SolveLogically(const PuzzleGrid& givens, Technique hardest = kHardestTechnique);

// The same from any position, such as a player's board.
LogicalSolve SolveLogically(const Position& start, Technique hardest = kHardestTechnique);
