#pragma once

#include "logic/step.h"

#include <string>

// The short notation players write steps in, rows and columns counted
// 1-9: "r4c6" for a square, "r4c6=7" for a placement and "r2c5-3" for a
// candidate removed. A notation, not words: it is never translated.

std::string SquareToken(int square);

// The step's placements, then its removals, separated by spaces.
std::string EffectTokens(const Step& step);
