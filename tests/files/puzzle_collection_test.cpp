// A collection's puzzles, each once, found only as far as asked, and the
// puzzle last chosen in each collection.

#include "files/board_or_puzzle_file.h"
#include "files/chosen_puzzles.h"
#include "files/puzzle_collection.h"
#include "files/puzzle_text.h"
#include "tests/board/sample_puzzle.h"
#include "tests/files/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kPuzzle = kSamplePuzzle;
const std::string kSolution = kSampleSolution;
const std::string kOther = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
// kOther's solution.
const std::string kOtherSolution =
    "417369825632158947958724316825437169791586432346912758289643571573291684164875293";

// Lays an 81-character grid out as nine lines of nine, each ending in a newline; the collection
// reads this grid form as well as single lines.
std::string Rows(const std::string& grid)
{
    std::string rows;
    for (int row = 0; row < 9; ++row)
        rows += grid.substr(row * 9, 9) + "\n";
    return rows;
}

// "line 2: <grid> # comment", a puzzle a line.
std::vector<std::string> Describe(PuzzleCollection& collection)
{
    std::vector<std::string> puzzles;
    // Count finds every puzzle, as FindsOnlyAsFarAsAsked shows, so this loop describes the whole
    // collection.
    for (std::size_t k = 0; k < collection.Count(); ++k) {
        const CollectionPuzzle& puzzle = collection.At(k);
        puzzles.push_back("line " + std::to_string(puzzle.line) + ": " + WritePuzzleText(puzzle.grid) + " # " +
                          std::string(puzzle.comment));
    }
    return puzzles;
}

TEST(PuzzleCollectionTest, CountsEachPuzzleOnceAndPassesOverWhatCannotBeRead)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> puzzles;
        int unreadable;
        std::string firstReason;
    };
    // kPuzzle with its first two squares set to 5, so row 1 holds that digit twice and the givens
    // break the rules.
    const std::string clash = "55" + kPuzzle.substr(2);
    const Case cases[] = {
        {"one puzzle", kPuzzle + "\n", {"line 1: " + kPuzzle + " # "}, 0, ""},
        {"several, with their comments",
         "# from the forum\n" + kPuzzle + " 2.3 Monday\n" + kOther + ";ED=9.0\n" + std::string(81, '.') + "\n",
         {"line 2: " + kPuzzle + " # 2.3 Monday", "line 3: " + kOther + " # ED=9.0",
          "line 4: " + std::string(81, '.') + " # "},
         0, ""},
        {"a puzzle with its solution after it", kPuzzle + "\n" + kSolution + "\n", {"line 1: " + kPuzzle + " # "}, 0,
         ""},
        {"each puzzle with its solution, as grids", Rows(kPuzzle) + "\n" + Rows(kSolution) + "\n" + Rows(kOther) +
                                                         "\n" + Rows(kOtherSolution),
         {"line 1: " + kPuzzle + " # ", "line 21: " + kOther + " # "}, 0, ""},
        {"a full grid that solves another puzzle is a puzzle", kPuzzle + "\n" + kOtherSolution + "\n",
         {"line 1: " + kPuzzle + " # ", "line 2: " + kOtherSolution + " # "}, 0, ""},
        {"a line too short and givens that break the rules",
         kPuzzle + "\n" + kOther.substr(1) + "\n" + clash + "\n" + kOther + "\n",
         {"line 1: " + kPuzzle + " # ", "line 4: " + kOther + " # "}, 2,
         "Line 2 holds only 80 squares. A puzzle has 81."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleCollection collection(c.text);
        EXPECT_EQ(Describe(collection), c.puzzles);
        // Describe has already called Count, which reads to the end, so every collection is
        // complete here.
        EXPECT_TRUE(collection.Complete());
        EXPECT_EQ(collection.Unreadable(), c.unreadable);
        EXPECT_EQ(collection.FirstUnreadableReason(), c.firstReason);
    }
}

TEST(PuzzleCollectionTest, FindsOnlyAsFarAsAsked)
{
    std::string text;
    // 1000 puzzles alternating kOther and kPuzzle, each with its 1-based number as a comment;
    // there are enough of them that finding only the first two can be observed.
    for (int k = 0; k < 1000; ++k)
        text += (k % 2 ? kPuzzle : kOther) + " #" + std::to_string(k + 1) + "\n";
    PuzzleCollection collection(text);
    // FindUpTo returns how many puzzles are known after it; asking for 2 reads no further than the
    // second, so the collection is not yet complete.
    EXPECT_EQ(collection.FindUpTo(2), 2u);
    EXPECT_EQ(collection.Known(), 2u);
    EXPECT_FALSE(collection.Complete());
    EXPECT_EQ(collection.FindUpTo(1), 2u) << "never fewer than known";
    // Count reads the rest; after that, asking for more than exist returns the full 1000.
    EXPECT_EQ(collection.Count(), 1000u);
    EXPECT_TRUE(collection.Complete());
    // The last comment is "1000", so the blank and # before it are dropped.
    EXPECT_EQ(collection.At(999).comment, "1000");
    EXPECT_EQ(collection.FindUpTo(5000), 1000u);
}

// A file larger than is read ends in the middle of a line, which is dropped.
TEST(PuzzleCollectionTest, AFileCutShortLosesItsLastPartLine)
{
    // The second argument marks the text as cut short. The 40-square tail of the last line is
    // dropped without counting as unreadable, and Cut reports the loss.
    PuzzleCollection collection(kPuzzle + "\n" + kOther + "\n" + kPuzzle.substr(0, 40), true);
    EXPECT_EQ(collection.Count(), 2u);
    EXPECT_EQ(collection.Unreadable(), 0);
    EXPECT_TRUE(collection.Cut());
}

TEST(PuzzleCollectionTest, OpeningAFileOfSeveralPuzzlesGivesThemAll)
{
    TempFolder folder;
    struct Case {
        const char* name;
        std::string text;
        std::size_t puzzles;  // 0: no collection
    };
    // A single puzzle, with or without its solution, opens as a puzzle with no collection. Two or
    // more puzzles also give a collection whose first entry is the opened puzzle.
    const Case cases[] = {
        {"one puzzle", kPuzzle + "\n", 0},
        {"one puzzle and its solution", kPuzzle + "\n" + kSolution + "\n", 0},
        {"two puzzles", kPuzzle + "\n" + kOther + "\n", 2},
        {"UTF-16 with three", "\xFF\xFE" + [] {
             std::string wide;
             for (const char ch : kPuzzle + "\n" + kOther + "\n" + kPuzzle + "\n")
                 wide += std::string{ch, '\0'};
             return wide;
         }(),
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is rewritten for each case, so every case opens only its own text.
        const std::string path = folder.Path("puzzles.sdm");
        WriteBytes(path, c.text);
        Board board;
        const OpenedFile opened = OpenBoardOrPuzzle(board, path);
        ASSERT_EQ(opened.kind, OpenedFile::Kind::Puzzle) << opened.message;
        EXPECT_EQ(WritePuzzleText(opened.puzzle), kPuzzle);
        if (c.puzzles == 0) {
            EXPECT_EQ(opened.collection, nullptr);
            continue;
        }
        ASSERT_NE(opened.collection, nullptr);
        EXPECT_EQ(opened.collection->Count(), c.puzzles);
        EXPECT_EQ(opened.collection->At(0).grid, opened.puzzle);
    }
}

TEST(ChosenPuzzlesTest, RemembersTheLastChoiceOfEachCollectionAcrossRuns)
{
    TempFolder folder;
    // The state file sits two folders below the root, and neither folder exists yet, so Remember
    // must make them.
    const std::string file = folder.Path("state/kadrel/collections");
    const std::string forum = folder.Path("forum.sdm");
    const std::string book = folder.Path("book.sdm");
    {
        ChosenPuzzles chosen(file);
        EXPECT_EQ(chosen.LastChosen(forum), std::nullopt) << "no file yet";
        EXPECT_TRUE(chosen.Remember(forum, 137));
        EXPECT_TRUE(chosen.Remember(book, 2));
        // Choosing in forum again replaces 137 with 138. The exact bytes below show one line per
        // collection, with the most recent first, so forum leads.
        EXPECT_TRUE(chosen.Remember(forum, 138));
    }
    const ChosenPuzzles later(file);
    EXPECT_EQ(later.LastChosen(forum), 138);
    EXPECT_EQ(later.LastChosen(folder.Path("state/../forum.sdm")), 138) << "the same file by another name";
    EXPECT_EQ(later.LastChosen(book), 2);
    EXPECT_EQ(ReadBytes(file), "138\t" + forum + "\n2\t" + book + "\n");
    // The folders made for the state file are open to their owner only, mode 0700.
    EXPECT_EQ(PermissionsOf(folder.Path("state/kadrel")), 0700u);
}

TEST(ChosenPuzzlesTest, KeepsTheMostRecentCollectionsAndSkipsBrokenLines)
{
    TempFolder folder;
    const std::string file = folder.Path("collections");
    // The lines hold, in turn, a good entry, a non-number, a zero, a number too large to hold, a
    // line with no tab, and a line with no number. Only a and f survive.
    WriteBytes(file, "7\t/a.sdm\nx\t/b.sdm\n0\t/c.sdm\n12345678901\t/d.sdm\n3\n\t/e.sdm\n5\t/f.sdm");
    ChosenPuzzles chosen(file);
    EXPECT_EQ(chosen.LastChosen("/a.sdm"), 7);
    EXPECT_EQ(chosen.LastChosen("/f.sdm"), 5) << "the last line needs no line end";
    for (const char* broken : {"/b.sdm", "/c.sdm", "/d.sdm", "/e.sdm"})
        EXPECT_EQ(chosen.LastChosen(broken), std::nullopt) << broken;

    // Remembering kMostCollections new collections fills the list, so every entry read from the
    // file, a.sdm included, is pushed out.
    for (std::size_t k = 0; k < ChosenPuzzles::kMostCollections; ++k)
        ASSERT_TRUE(chosen.Remember("/many/" + std::to_string(k) + ".sdm", 1));
    EXPECT_EQ(chosen.LastChosen("/a.sdm"), std::nullopt) << "the oldest dropped out";
    EXPECT_EQ(chosen.LastChosen("/many/0.sdm"), 1);
    // A path holding a line end is refused, since each entry takes one line of the file.
    EXPECT_FALSE(chosen.Remember("/odd\nname.sdm", 1));
}

TEST(ChosenPuzzlesTest, AFolderThatCannotBeWrittenLosesOnlyTheChoice)
{
    TempFolder folder;
    WriteBytes(folder.Path("file"), "");
    ChosenPuzzles chosen(folder.Path("file/collections"));  // a file where the folder should be
    // Saving fails, and the choice is not kept in memory either.
    EXPECT_FALSE(chosen.Remember("/a.sdm", 4));
    EXPECT_EQ(chosen.LastChosen("/a.sdm"), std::nullopt);

    // A store built with no file keeps choices in memory for this run only, so Remember succeeds.
    ChosenPuzzles forThisRun;
    EXPECT_TRUE(forThisRun.Remember("/a.sdm", 4));
    EXPECT_EQ(forThisRun.LastChosen("/a.sdm"), 4);
}

}  // namespace
