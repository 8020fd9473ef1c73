/*
 * Applies NextStep's steps one by one to a copy of the start, recording each step and the hardest
 * technique used, until no step is left.
 */
#include "logic/logical_solve.h"

#include "logic/position_view.h"
#include "logic/step_finder.h"

#include <algorithm>

LogicalSolve SolveLogically(const PuzzleGrid& givens, Technique hardest)
{
    return SolveLogically(PositionFromGrid(givens), hardest);
}

LogicalSolve SolveLogically(const Position& start, Technique hardest)
{
    LogicalSolve solve;
    solve.end = start;
    // Every step places a digit or removes a candidate, so this ends.
    while (std::optional<Step> step = NextStep(solve.end, hardest)) {
        ApplyStep(solve.end, *step);
        solve.hardest = std::max(solve.hardest, step->technique);
        solve.steps.push_back(std::move(*step));
    }
    // A full grid can still break a rule, so solved also asks the view for consistency.
    solve.solved = IsFilled(solve.end) && PositionView(solve.end).Consistent();
    return solve;
}
