/*
 * Runs one SolutionSearch per call: load the givens, count up to the limit, then copy out the
 * first solution and the placement total.
 */
#include "logic/solver.h"

#include "logic/solution_search.h"

SolveResult CountSolutions(const PuzzleGrid& puzzle, int limit)
{
    SolveResult result;
    SolutionSearch search;
    if (!search.Load(puzzle))
        return result;
    result.count = search.Count(limit);
    if (result.count > 0)
        result.solution = search.FirstSolution();
    result.steps = search.Placements();
    return result;
}
