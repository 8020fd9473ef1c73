#pragma once

#include "board/puzzle_grid.h"
#include "logic/rating.h"

#include <cstdint>

// Makes a new puzzle of the level from the seed, the same one for the same
// seed and level on every machine and build, so that the two can stand for
// the puzzle. Puzzles are made as printed ones are:
//   - a full grid, drawn at random;
//   - givens taken away in pairs that a half turn about the centre swaps
//     (the centre square alone), the pairs in an order drawn at random,
//     whenever the puzzle keeps exactly one solution;
//   - so no pair of givens left could go: the puzzle is minimal under the
//     half turn;
//   - rated, and thrown away for another when not at the level.
PuzzleGrid GeneratePuzzle(Level level, uint64_t seed);

// A seed no one can foretell, for a puzzle never seen before.
uint64_t FreshSeed();
