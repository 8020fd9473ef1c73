#pragma once

#include "board/puzzle_grid.h"
#include "logic/logical_solve.h"
#include "logic/technique.h"

#include <optional>
#include <string>

// How hard a puzzle is, by the hardest technique its logical solve needs.
// These are the levels of qqwing, the rater players and puzzle books know,
// and a puzzle rated by both gets the same level:
//   Simple        naked singles (and full houses) only
//   Easy          hidden singles as well
//   Intermediate  locked candidates, naked or hidden pairs as well
//   Expert        anything more, or more than logic can do (trial and error)
enum class Level {
    Simple,
    Easy,
    Intermediate,
    Expert,
};

constexpr int kLevelCount = 4;

// A stable name for the command line and scripts: "simple", "easy",
// "intermediate" or "expert"; never translated.
const char* LevelKey(Level level);
// The level of a stable name, in any case; nothing for another word.
std::optional<Level> LevelFromKey(const std::string& key);

// The hardest technique a level allows; Expert allows every one.
Technique LevelCeiling(Level level);
// The easiest level that allows the technique.
Level LevelOfTechnique(Technique technique);

struct Rating {
    Level level = Level::Expert;
    // The hardest technique the solve used; when logic got stuck, the
    // hardest before that.
    Technique hardest = Technique::FullHouse;
    // Logic got stuck: the puzzle needs trial and error (or has more than
    // one solution).
    bool needsTrialAndError = false;
    int steps = 0;  // the steps of the solve, up to where it ended
};

// The rating of a logical solve from a puzzle's givens.
Rating RateSolve(const LogicalSolve& solve);

// Solves the givens by logic, each step the simplest there is, and rates
// the solve. Meant for a puzzle with one solution: one with several always
// needs trial and error.
Rating RatePuzzle(const PuzzleGrid& givens);

// The level alone, as RatePuzzle gives it, found faster: the singles are
// filled by the solution search, and the step finder goes no further than
// the techniques of Intermediate. Techniques that only remove candidates
// or fill squares never stop each other from applying later, so any order
// of them gets as far as the step finder's own.
Level LevelOf(const PuzzleGrid& givens);
