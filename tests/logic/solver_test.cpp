#include "logic/solver.h"

#include "tests/board/grid_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// True when every row, column and box of `solution` holds 1-9 once each and
// it keeps every digit of `puzzle`.
bool IsCompletionOf(const PuzzleGrid& solution, const PuzzleGrid& puzzle)
{
    for (int i = 0; i < 81; ++i)
        if (solution[i] < 1 || solution[i] > 9 || (puzzle[i] != 0 && puzzle[i] != solution[i]))
            return false;
    for (int unit = 0; unit < 9; ++unit) {
        unsigned row = 0, column = 0, box = 0;
        for (int k = 0; k < 9; ++k) {
            row |= 1u << solution[GridIndex(k, unit)];
            column |= 1u << solution[GridIndex(unit, k)];
            box |= 1u << solution[GridIndexOfBoxCell(unit, k)];
        }
        if (row != 0x3FE || column != 0x3FE || box != 0x3FE)
            return false;
    }
    return true;
}

struct SolverCase {
    const char* name;
    const char* puzzle;
    int limit;
    int count;
    // The one solution, "" when there is none, "any" when any completion
    // of the puzzle will do because there are several.
    const char* solution;
    bool needsSearch;  // the answer takes steps, not just a look at the givens
};

void PrintTo(const SolverCase& c, std::ostream* out)
{
    *out << c.name;
}

class SolverTest : public ::testing::TestWithParam<SolverCase> {};

TEST_P(SolverTest, CountsAndSolves)
{
    const SolverCase& c = GetParam();
    const PuzzleGrid puzzle = ToPuzzleGrid(c.puzzle);

    const SolveResult result = CountSolutions(puzzle, c.limit);

    EXPECT_EQ(result.count, c.count);
    if (std::string(c.solution) == "any")
        EXPECT_TRUE(IsCompletionOf(result.solution, puzzle)) << GridText(result.solution);
    else if (std::string(c.solution).empty())
        EXPECT_EQ(result.solution, PuzzleGrid{});
    else
        EXPECT_EQ(GridText(result.solution), c.solution);
    if (c.needsSearch)
        EXPECT_GT(result.steps, 0);
    else
        EXPECT_EQ(result.steps, 0);

    // The same puzzle gives the same answer every time.
    const SolveResult again = CountSolutions(puzzle, c.limit);
    EXPECT_EQ(again.count, result.count);
    EXPECT_EQ(again.solution, result.solution);
    EXPECT_EQ(again.steps, result.steps);
}

const char* const kSolved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
const char* const kEmpty = ".................................................................................";
const char* const kSeventeen = ".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6...";
const char* const kTwoSolutions = "..3....1......2.....5.638.4....5..........39.7....862....47..6.85.1.......4...1.9";

const SolverCase kCases[] = {
    {"SolvedGrid", kSolved, 2, 1, kSolved, false},
    {"OneSolution", "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79", 2, 1, kSolved,
     true},
    {"TwoSolutions", kTwoSolutions, 2, 2, "any", true},
    {"TwoSolutionsCountedPastTwo", kTwoSolutions, 10, 2, "any", true},
    // No two givens clash and every square has candidates: only the
    // search finds that nothing fits.
    {"NoSolution", ".15...3.2...27....9....5.7.6..72..3...3.....62..4.......29..5.4....6.9..1.9.....3", 2, 0, "",
     true},
    {"EmptyGridStopsAtTwo", kEmpty, 2, 2, "any", true},
    {"EmptyGridStopsAtOne", kEmpty, 1, 1, "any", true},
    {"LimitBelowOneCountsAsOne", kEmpty, 0, 1, "any", true},
    {"SeventeenGivens", kSeventeen, 2, 1,
     "693784512487512936125963874932651487568247391741398625319475268856129743274836159", true},
    {"SameDigitTwiceInARow",
     "5...5............................................................................", 2, 0, "", false},
    {"SameDigitTwiceInAColumn",
     "3........3.......................................................................", 2, 0, "", false},
    {"SameDigitTwiceInABox",
     "7.........7......................................................................", 2, 0, "", false},
};

INSTANTIATE_TEST_SUITE_P(Puzzles, SolverTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Solver, AValueAboveNineIsNoPuzzle)
{
    PuzzleGrid puzzle = ToPuzzleGrid(kSeventeen);
    puzzle[40] = 10;
    const SolveResult result = CountSolutions(puzzle);
    EXPECT_EQ(result.count, 0);
    EXPECT_EQ(result.solution, PuzzleGrid{});
}

}  // namespace
