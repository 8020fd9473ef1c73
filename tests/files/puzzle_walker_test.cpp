// Walking through a file of several puzzles: each in turn, where it
// stands and what follows it, and what cannot be read, said once, with
// the walk going on past it.

#include "files/puzzle_walker.h"

#include "tests/board/grid_text.h"
#include "tests/board/sample_puzzle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kPuzzle = kSamplePuzzle;
const std::string kSolution = kSampleSolution;
const std::string kOther = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// What a walk met, one line each: "lines 2-2: <grid> # <comment>" or
// "unreadable: <reason>".
std::vector<std::string> Walk(const std::string& text)
{
    PuzzleWalker walker(text);
    std::vector<std::string> met;
    while (const std::optional<PuzzleFind> find = walker.Next()) {
        if (!find->readable) {
            met.push_back("unreadable: " + EnglishText(find->reason));
            continue;
        }
        met.push_back("lines " + std::to_string(find->spot.firstLine) + "-" + std::to_string(find->spot.lastLine) +
                      ": " + GridText(find->spot.grid) + " # " + std::string(find->spot.comment));
    }
    return met;
}

TEST(PuzzleWalkerTest, FindsEveryPuzzleOfACollectionWithItsComment)
{
    const std::string collection = "# Three from the forum\n" + kPuzzle + "  2.3 Monday\n" + kOther + ";ED=9.0\n" +
                                   kSolution.substr(1) + "\n" + kSolution + "\n";

    EXPECT_EQ(Walk(collection), (std::vector<std::string>{
                                    "lines 2-2: " + kPuzzle + " # 2.3 Monday",
                                    "lines 3-3: " + kOther + " # ED=9.0",
                                    "unreadable: Line 4 holds only 80 squares. A puzzle has 81.",
                                    "lines 5-5: " + kSolution + " # ",
                                }));
}

TEST(PuzzleWalkerTest, FindsGridsOneAfterAnotherAndAPuzzleWithItsSolution)
{
    std::string grids = "Puzzle 1\n";
    for (int row = 0; row < 9; ++row)
        grids += kPuzzle.substr(row * 9, 9) + "\n";
    grids += "\n";
    for (int row = 0; row < 9; ++row)
        grids += kSolution.substr(row * 9, 9) + "\n";
    grids += "\nPuzzle 2\n" + kOther + "\n";

    EXPECT_EQ(Walk(grids), (std::vector<std::string>{
                               "lines 2-10: " + kPuzzle + " # ",
                               "lines 12-20: " + kSolution + " # ",
                               "lines 23-23: " + kOther + " # ",
                           }));
}

TEST(PuzzleWalkerTest, TellsWhyThereIsNothingWhenNothingWasFound)
{
    PuzzleWalker walker("Puzzle of the day\n53..7....\n6..195...\n");
    EXPECT_FALSE(walker.Next());
    EXPECT_EQ(walker.NothingFoundReason(), "Lines 2 to 3 hold only 2 rows of squares. A grid has 9.");
}

}  // namespace
