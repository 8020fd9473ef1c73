/*
 * Runs the step search through a table of finders indexed by Technique. Both entry points build a
 * PositionView of the position, return nothing for a position that is inconsistent or already
 * filled, and then call finders from that table. Any step a finder returns has its removals sorted
 * before it leaves, so callers always see them in square order, then digit order.
 */
#include "logic/step_finder.h"

#include "logic/position_view.h"
#include "logic/technique_finders.h"

#include <algorithm>

namespace {

using Finder = std::optional<Step> (*)(const PositionView&);

// The table every caller walks, simplest first; the index is the Technique.
constexpr Finder kFinders[kTechniqueCount] = {
    FindFullHouse,
    FindNakedSingle,
    FindHiddenSingle,
    FindPointing,
    FindClaiming,
    [](const PositionView& view) { return FindNakedSubset(view, 2); },
    [](const PositionView& view) { return FindHiddenSubset(view, 2); },
    [](const PositionView& view) { return FindNakedSubset(view, 3); },
    [](const PositionView& view) { return FindHiddenSubset(view, 3); },
    [](const PositionView& view) { return FindNakedSubset(view, 4); },
    [](const PositionView& view) { return FindHiddenSubset(view, 4); },
    [](const PositionView& view) { return FindFish(view, 2); },
    [](const PositionView& view) { return FindFish(view, 3); },
    [](const PositionView& view) { return FindFish(view, 4); },
    FindXYWing,
    FindXYZWing,
    FindWWing,
    FindXChain,
    FindXYChain,
};

// SquareDigit's operator< puts removals in reading order, then by digit, whatever order the finder
// added them in.
std::optional<Step> Finished(std::optional<Step> step)
{
    if (step)
        std::sort(step->removals.begin(), step->removals.end());
    return step;
}

}  // namespace

void AddRemovals(Step& step, CellSet squares, int digit)
{
    squares.ForEach([&](int square) { step.removals.push_back({square, digit}); });
}

std::optional<Step> NextStep(const Position& position, Technique hardest)
{
    const PositionView view(position);
    if (!view.Consistent() || view.EmptySquares().Empty())
        return std::nullopt;
    // Techniques past hardest are never tried, so with hardest FullHouse only full houses can be
    // found.
    for (int technique = 0; technique <= static_cast<int>(hardest); ++technique)
        if (std::optional<Step> step = kFinders[technique](view))
            return Finished(std::move(step));
    return std::nullopt;
}

std::optional<Step> FindStep(const Position& position, Technique technique)
{
    const PositionView view(position);
    if (!view.Consistent() || view.EmptySquares().Empty())
        return std::nullopt;
    return Finished(kFinders[static_cast<int>(technique)](view));
}
