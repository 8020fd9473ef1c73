#pragma once

// The finders behind the step finder's table, one file per family. Each
// looks at a consistent position and returns the first step of its kind
// that changes something, or nothing.

#include "logic/position_view.h"
#include "logic/step.h"

#include <optional>

// singles.cpp
std::optional<Step> FindFullHouse(const PositionView& view);
std::optional<Step> FindNakedSingle(const PositionView& view);
std::optional<Step> FindHiddenSingle(const PositionView& view);

// locked_candidates.cpp
std::optional<Step> FindPointing(const PositionView& view);
std::optional<Step> FindClaiming(const PositionView& view);

// subsets.cpp: size 2, 3 or 4
std::optional<Step> FindNakedSubset(const PositionView& view, int size);
std::optional<Step> FindHiddenSubset(const PositionView& view, int size);

// fish.cpp: size 2 (X-Wing), 3 (Swordfish) or 4 (Jellyfish)
std::optional<Step> FindFish(const PositionView& view, int size);

// wings.cpp
std::optional<Step> FindXYWing(const PositionView& view);
std::optional<Step> FindXYZWing(const PositionView& view);
std::optional<Step> FindWWing(const PositionView& view);

// chains.cpp
std::optional<Step> FindXChain(const PositionView& view);
std::optional<Step> FindXYChain(const PositionView& view);

// Adds a removal of digit from each square of squares, keeping the
// removals in order.
void AddRemovals(Step& step, CellSet squares, int digit);

// The one digit of a mask with a single bit.
inline int OnlyDigit(unsigned mask)
{
    return __builtin_ctz(mask);
}
