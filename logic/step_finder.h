#pragma once

#include "logic/position.h"
#include "logic/step.h"
#include "logic/technique.h"

#include <optional>

// The simplest step the position allows: each technique is tried in the
// order of Technique, up to and including `hardest`, and the first step
// found is returned. Nothing when no technique applies, when the position
// is already filled, or when it breaks the rules (a digit twice in a
// house, a square or a digit with no place left). A step is never a guess:
// if the position agrees with a solution, so does the position after it.
std::optional<Step> NextStep(const Position& position, Technique hardest = kHardestTechnique);

// The first step of one technique alone, whether or not a simpler one
// applies.
std::optional<Step> FindStep(const Position& position, Technique technique);
