#include "logic/generator.h"

#include "logic/random_source.h"
#include "logic/solver.h"
#include "tests/board/grid_text.h"
#include "tests/logic/qqwing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kHalfTurn = 80;  // square k and square 80 - k trade places

class GeneratorTest : public ::testing::TestWithParam<Level> {};

// What every puzzle made must be: one solution, givens that a half turn
// maps onto givens, no pair of them that could go, and the level asked for.
TEST_P(GeneratorTest, PuzzlesAreSymmetricMinimalUniqueAndAtTheLevel)
{
    const Level level = GetParam();
    std::set<PuzzleGrid> seen;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const PuzzleGrid puzzle = GeneratePuzzle(level, seed);
        EXPECT_TRUE(seen.insert(puzzle).second) << "made twice: " << GridText(puzzle);
        ASSERT_EQ(CountSolutions(puzzle).count, 1) << GridText(puzzle);
        EXPECT_EQ(RatePuzzle(puzzle).level, level) << GridText(puzzle);
        for (int a = 0; a <= kHalfTurn / 2; ++a) {
            const int b = kHalfTurn - a;
            EXPECT_EQ(puzzle[a] != 0, puzzle[b] != 0) << "squares " << a << " and " << b;
            if (puzzle[a] == 0)
                continue;
            PuzzleGrid fewer = puzzle;
            fewer[a] = fewer[b] = 0;
            EXPECT_EQ(CountSolutions(fewer).count, 2) << "squares " << a << " and " << b << " could go";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratorTest,
                         ::testing::Values(Level::Simple, Level::Easy, Level::Intermediate, Level::Expert),
                         [](const auto& info) { return std::string(LevelKey(info.param)); });

// Ours are qqwing's levels: qqwing, solving our puzzles, puts each at the
// level we made it for.
TEST(GeneratorTest, QqwingRatesThePuzzlesAtTheirLevel)
{
    if (!QqwingInstalled())
        GTEST_SKIP() << "qqwing is not installed (scripts/packages.sh lists it)";
    std::string input;
    std::vector<std::pair<std::string, std::string>> made;
    for (int level = 0; level < kLevelCount; ++level)
        for (uint64_t seed = 100; seed < 105; ++seed) {
            made.emplace_back(GridText(GeneratePuzzle(static_cast<Level>(level), seed)),
                              LevelKey(static_cast<Level>(level)));
            input += made.back().first + "\n";
        }
    bool ran = false;
    const std::string output
        = RunQqwingCommand("qqwing --solve --stats --one-line <<'PUZZLES'\n" + input + "PUZZLES\n", ran);
    ASSERT_TRUE(ran);
    const std::vector<std::pair<std::string, std::string>> rated = PuzzlesAndQqwingLevels(output);
    ASSERT_EQ(rated.size(), made.size());
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(made[i].first);
        EXPECT_EQ(rated[i].second, made[i].second);
    }
}

// A seed and a level stand for a puzzle: the same on every run, machine and
// build. These lines were made once; a change to them breaks every seed
// that a player was given.
TEST(GeneratorTest, ASeedAndALevelAlwaysMakeTheSamePuzzle)
{
    const std::vector<std::pair<Level, std::string>> cases = {
        {Level::Simple, ".5.9.24.....6.82.5.......9.7...9..81..5...3..81..3...2.4.......6.25.3.....17.9.5."},
        {Level::Easy, "..3.7..2....3951..........44..6..9..6..5.7..2..1..9..53..........5423....8..1.5.."},
        {Level::Intermediate, ".1.6.3..........46....2.5....2.4869..3.....8..6573.1....1.7....98..........4.1.6."},
        {Level::Expert, "..5.3...66....479.2.8..95......2.1.5...5.6...5.9.8......16..3.9.324....19...1.2.."},
    };
    for (const auto& [level, expected] : cases) {
        SCOPED_TRACE(LevelKey(level));
        EXPECT_EQ(GridText(GeneratePuzzle(level, 2024)), expected);
        EXPECT_EQ(GeneratePuzzle(level, 2024), GeneratePuzzle(level, 2024));
    }
}

TEST(RandomSourceTest, DrawsStayBelowTheBoundAndReachEveryNumber)
{
    RandomSource random(7);
    for (const uint64_t bound : {uint64_t{1}, uint64_t{2}, uint64_t{9}, uint64_t{41}}) {
        std::vector<int> hits(bound);
        for (int i = 0; i < 2000; ++i) {
            const uint64_t draw = random.Below(bound);
            ASSERT_LT(draw, bound);
            ++hits[draw];
        }
        EXPECT_EQ(std::count(hits.begin(), hits.end(), 0), 0) << "bound " << bound;
    }
    // The widest bound that throws draws back: nearly half of them.
    const uint64_t wide = (uint64_t{1} << 63) + 1;
    for (int i = 0; i < 100; ++i)
        ASSERT_LT(random.Below(wide), wide);

    int items[41];
    std::iota(std::begin(items), std::end(items), 0);
    random.Shuffle(items, std::size(items));
    EXPECT_FALSE(std::is_sorted(std::begin(items), std::end(items)));
    std::sort(std::begin(items), std::end(items));
    for (int i = 0; i < 41; ++i)
        EXPECT_EQ(items[i], i);
}

}  // namespace
