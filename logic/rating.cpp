/*
 * Maps levels to stable names and to techniques, and rates puzzles. RateSolve reads the level off
 * the hardest technique of a logical solve and counts a stuck solve as Expert. LevelOf reaches the
 * same level more cheaply: it lets the solution search fill naked singles, then hidden singles,
 * and only then runs the step finder up to Intermediate's techniques.
 */
#include "logic/rating.h"

#include "logic/solution_search.h"

#include <cctype>

const char* LevelKey(Level level)
{
    switch (level) {
    case Level::Simple: return "simple";
    case Level::Easy: return "easy";
    case Level::Intermediate: return "intermediate";
    case Level::Expert: return "expert";
    }
    return "";
}

std::optional<Level> LevelFromKey(const std::string& key)
{
    std::string lower = key;
    for (char& letter : lower)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // Relies on the levels being numbered 0 to kLevelCount - 1 in order.
    for (int level = 0; level < kLevelCount; ++level)
        if (lower == LevelKey(static_cast<Level>(level)))
            return static_cast<Level>(level);
    return std::nullopt;
}

Technique LevelCeiling(Level level)
{
    switch (level) {
    case Level::Simple: return Technique::NakedSingle;
    case Level::Easy: return Technique::HiddenSingle;
    case Level::Intermediate: return Technique::HiddenPair;
    case Level::Expert: break;
    }
    return kHardestTechnique;
}

Level LevelOfTechnique(Technique technique)
{
    // Levels are tried from the easiest. Expert is left out since it allows every technique, so a
    // technique above Intermediate's ceiling falls through to Expert.
    for (int level = 0; level < kLevelCount - 1; ++level)
        if (technique <= LevelCeiling(static_cast<Level>(level)))
            return static_cast<Level>(level);
    return Level::Expert;
}

Rating RateSolve(const LogicalSolve& solve)
{
    Rating rating;
    rating.hardest = solve.hardest;
    rating.needsTrialAndError = !solve.solved;
    rating.level = solve.solved ? LevelOfTechnique(solve.hardest) : Level::Expert;
    rating.steps = static_cast<int>(solve.steps.size());
    return rating;
}

Rating RatePuzzle(const PuzzleGrid& givens)
{
    return RateSolve(SolveLogically(givens));
}

Level LevelOf(const PuzzleGrid& givens)
{
    SolutionSearch search;
    // Givens with a value above 9 or a digit twice in a house fail to load and rate as Expert.
    if (!search.Load(givens))
        return Level::Expert;
    if (search.Propagate(SolutionSearch::Singles::NakedOnly) && search.Filled())
        return Level::Simple;
    if (search.Propagate(SolutionSearch::Singles::NakedAndHidden) && search.Filled())
        return Level::Easy;
    // The singles' digits give the step finder the same start it would reach itself.
    const LogicalSolve solve = SolveLogically(search.Grid(), LevelCeiling(Level::Intermediate));
    return solve.solved ? Level::Intermediate : Level::Expert;
}
