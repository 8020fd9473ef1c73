#include "logic/rating.h"

#include "tests/board/grid_text.h"
#include "tests/logic/qqwing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct RatingCase {
    const char* name;
    const char* givens;
    Level level;
    Technique hardest;
    bool needsTrialAndError;
    int steps;
};

TEST(RatingTest, RatesByTheHardestTechniqueTheSolveNeeds)
{
    const std::vector<RatingCase> cases = {
        {"naked singles only (book, simple-01)",
            "156....7.7.....3.29...7.85....5..18..6.........2........82..53...598.2.....7.3.1.", Level::Simple,
            Technique::NakedSingle, false, 54},
        {"hidden singles (book, easy-01)",
            "8...7......21...7...45..9..........1....672.4...4....974...6....95.4..8...895..1.", Level::Easy,
            Technique::HiddenSingle, false, 55},
        {"a hidden pair (book, intermediate-01)",
            ".8.45..1..7..1.46..2...73..2..57....3....4.2.......6...6...5.81...1...3....26....", Level::Intermediate,
            Technique::HiddenPair, false, 67},
        {"a w-wing (book, expert-01)",
            "...7.1....7952.34..13..........4.5...9.....1....2..4...2.6..1.95.........374..2..", Level::Expert,
            Technique::WWing, false, 66},
        {"an x-wing (made by the generator, expert seed 81)",
            "..5.69.7...8.1...9....2.8..92...5....3.....2....9...34..9.5....7...9.1...1.78.2..", Level::Expert,
            Technique::XWing, false, 59},
        {"stuck after a locked candidate (book, expert-03)",
            "..........1..3.8....5.47...1.7..6....63......428...7.5..1..3....3..7168.5..6....3", Level::Expert,
            Technique::Pointing, true, 19},
    };
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PuzzleGrid givens = ToPuzzleGrid(c.givens);
        const Rating rating = RatePuzzle(givens);
        EXPECT_EQ(rating.level, c.level);
        EXPECT_EQ(rating.hardest, c.hardest);
        EXPECT_EQ(rating.needsTrialAndError, c.needsTrialAndError);
        EXPECT_EQ(rating.steps, c.steps);
        EXPECT_EQ(LevelOf(givens), c.level);
    }
}

// A puzzle rated by qqwing and by us gets the same level: fresh puzzles of
// every level from qqwing, rated by both.
TEST(RatingTest, AgreesWithQqwingOnItsPuzzles)
{
    if (!QqwingInstalled())
        GTEST_SKIP() << "qqwing is not installed (scripts/packages.sh lists it)";
    bool ran = false;
    const std::string output = RunQqwingCommand("qqwing --generate 60 --difficulty any --stats --one-line", ran);
    ASSERT_TRUE(ran);
    const std::vector<std::pair<std::string, std::string>> rated = PuzzlesAndQqwingLevels(output);
    ASSERT_EQ(rated.size(), 60u);
    for (const auto& [puzzle, level] : rated) {
        SCOPED_TRACE(puzzle);
        EXPECT_EQ(LevelKey(RatePuzzle(ToPuzzleGrid(puzzle)).level), level);
        EXPECT_EQ(LevelKey(LevelOf(ToPuzzleGrid(puzzle))), level);
    }
}

// qqwing's levels by the hardest technique, and the ceiling of each level
// is its own.
TEST(RatingTest, EachTechniqueBelongsToTheLevelOfQqwingsList)
{
    const std::vector<std::pair<Technique, Level>> cases = {
        {Technique::FullHouse, Level::Simple},       {Technique::NakedSingle, Level::Simple},
        {Technique::HiddenSingle, Level::Easy},      {Technique::Pointing, Level::Intermediate},
        {Technique::Claiming, Level::Intermediate},  {Technique::NakedPair, Level::Intermediate},
        {Technique::HiddenPair, Level::Intermediate}, {Technique::NakedTriple, Level::Expert},
        {Technique::XWing, Level::Expert},           {Technique::XYChain, Level::Expert},
    };
    for (const auto& [technique, level] : cases) {
        SCOPED_TRACE(TechniqueKey(technique));
        EXPECT_EQ(LevelOfTechnique(technique), level);
    }
    for (int level = 0; level < kLevelCount; ++level)
        EXPECT_EQ(LevelOfTechnique(LevelCeiling(static_cast<Level>(level))), static_cast<Level>(level));
}

TEST(RatingTest, LevelKeysReadBackInAnyCase)
{
    const std::vector<std::pair<std::string, std::optional<Level>>> cases = {
        {"simple", Level::Simple}, {"Easy", Level::Easy}, {"INTERMEDIATE", Level::Intermediate},
        {"expert", Level::Expert}, {"hard", std::nullopt}, {"", std::nullopt}, {"expert ", std::nullopt},
    };
    for (const auto& [key, level] : cases) {
        SCOPED_TRACE("'" + key + "'");
        EXPECT_EQ(LevelFromKey(key), level);
    }
    for (int level = 0; level < kLevelCount; ++level)
        EXPECT_EQ(LevelFromKey(LevelKey(static_cast<Level>(level))), static_cast<Level>(level));
}

}  // namespace
