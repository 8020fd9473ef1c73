// Every step the finder takes on real puzzles keeps the solution: the
// book's 200 and fresh ones from qqwing.

#include "logic/logical_solve.h"
#include "logic/solver.h"
#include "logic/step_notation.h"
#include "tests/logic/book_puzzles.h"
#include "tests/logic/qqwing.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Solves the puzzle by logic and checks each step against its one solution:
// placements are the solution's digits, removals are open candidates that
// are not. Gives the solve back for further checks.
LogicalSolve SolveAndCheckEachStep(const PuzzleGrid& puzzle)
{
    const SolveResult counted = CountSolutions(puzzle);
    EXPECT_EQ(counted.count, 1);
    const LogicalSolve solve = SolveLogically(puzzle);
    Position position = PositionFromGrid(puzzle);
    for (const Step& step : solve.steps) {
        SCOPED_TRACE(std::string(TechniqueKey(step.technique)) + " " + EffectTokens(step));
        EXPECT_FALSE(step.placements.empty() && step.removals.empty());
        for (const SquareDigit& placement : step.placements) {
            EXPECT_EQ(position.digits[placement.square], 0);
            EXPECT_EQ(placement.digit, counted.solution[placement.square]);
        }
        for (const SquareDigit& removal : step.removals) {
            EXPECT_TRUE(position.candidates[removal.square] & DigitBit(removal.digit));
            EXPECT_NE(removal.digit, counted.solution[removal.square]);
        }
        ApplyStep(position, step);
    }
    EXPECT_EQ(position, solve.end);
    if (solve.solved) {
        EXPECT_EQ(solve.end.digits, counted.solution);
    }
    return solve;
}

TEST(StepSoundnessTest, TheBookIsSolvedSoundlyAndAllButExpertToTheEnd)
{
    const std::vector<BookPuzzle> book = ReadPuzzleBook(KADREL_PUZZLE_BOOK_DIR);
    ASSERT_EQ(book.size(), 200u);
    for (const BookPuzzle& puzzle : book) {
        SCOPED_TRACE(puzzle.file);
        const LogicalSolve solve = SolveAndCheckEachStep(puzzle.grid);
        if (puzzle.level != "expert") {
            EXPECT_TRUE(solve.solved);
        }
    }
}

// qqwing rates a puzzle Intermediate when singles, locked candidates and
// pairs solve it, so the step finder must solve those too.
TEST(StepSoundnessTest, PuzzlesFromQqwingAreSolvedSoundly)
{
    if (!QqwingInstalled())
        GTEST_SKIP() << "qqwing is not installed (scripts/packages.sh lists it)";
    for (const std::string level : {"intermediate", "expert"}) {
        bool ran = false;
        const std::string output = RunQqwingCommand("qqwing --generate 40 --difficulty " + level + " --one-line", ran);
        ASSERT_TRUE(ran);
        std::istringstream lines(output);
        int count = 0;
        for (std::string line; std::getline(lines, line); ++count) {
            SCOPED_TRACE(level + " " + line);
            ASSERT_EQ(line.size(), 81u);
            const LogicalSolve solve = SolveAndCheckEachStep(ToPuzzleGrid(line));
            if (level == "intermediate") {
                EXPECT_TRUE(solve.solved);
            }
        }
        EXPECT_EQ(count, 40);
    }
}

}  // namespace
