#pragma once

// A technique's table: positions where it is the simplest step, with the
// step expected, and positions where it must not fire.

#include "logic/step_finder.h"
#include "tests/logic/position_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct StepCase {
    const char* name;
    Position position;
    Technique technique;
    std::string squares;  // "r1c1 r1c5"
    std::string digits;  // "12"
    std::string houses;  // "r1 b1"
    std::string effect;  // "r1c3-1 r1c3-2"
};

struct QuietCase {
    const char* name;
    Position position;
    Technique technique;
};

// The step finder's first step is the one expected: nothing simpler applies.
inline void ExpectSimplestSteps(const std::vector<StepCase>& cases)
{
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Step> step = NextStep(c.position);
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(TechniqueKey(step->technique), std::string(TechniqueKey(c.technique)));
        EXPECT_EQ(SquaresText(step->squares), c.squares);
        EXPECT_EQ(DigitsText(step->digits), c.digits);
        EXPECT_EQ(HousesText(step->houses), c.houses);
        EXPECT_EQ(EffectTokens(*step), c.effect);
    }
}

// The technique alone finds nothing there.
inline void ExpectQuiet(const std::vector<QuietCase>& cases)
{
    for (const QuietCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Step> step = FindStep(c.position, c.technique);
        EXPECT_FALSE(step.has_value()) << TechniqueKey(step->technique) << " " << EffectTokens(*step);
    }
}
