/*
 * Judges typed givens: counting stops at two solutions, which is enough to tell none, one or
 * several, and only a single solution goes on to a logical solve and its rating.
 */
#include "logic/givens_check.h"

#include "logic/logical_solve.h"
#include "logic/rating.h"
#include "logic/solver.h"

GivensVerdict CheckGivens(const PuzzleGrid& givens)
{
    GivensVerdict verdict;
    const SolveResult counted = CountSolutions(givens, 2);
    // With no solution, the verdict keeps its defaults.
    if (counted.count == 0)
        return verdict;
    if (counted.count > 1) {
        verdict.solutions = GivensVerdict::Solutions::Several;
        return verdict;
    }
    verdict.solutions = GivensVerdict::Solutions::One;
    verdict.solution = counted.solution;
    const LogicalSolve solve = SolveLogically(givens);
    verdict.solvedByLogic = solve.solved;
    verdict.hardest = solve.hardest;
    verdict.steps = static_cast<int>(solve.steps.size());
    verdict.level = RateSolve(solve).level;
    return verdict;
}
