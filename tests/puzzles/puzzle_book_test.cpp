/*
 * Checks the shipped puzzle book as data. A suite fixture reads and parses all 200 files once,
 * fifty per level, in level order. The tests then check each folder's listing, each file's
 * five-line layout and header comments, and that no grid repeats. A last test writes every grid to
 * one temporary file and runs qqwing on it. It matches qqwing's solutions and difficulties back to
 * the book by position, and compares them with our solver and our rating.
 */
#include "logic/rating.h"
#include "logic/solver.h"
#include "files/puzzle_text.h"
#include "tests/board/grid_text.h"
#include "tests/files/temp_folder.h"
#include "tests/logic/qqwing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The puzzle book that ships with Kadrel, checked as data: its files, what
// our reader, solver and rating make of each puzzle, and what qqwing, the
// tool that made and rated the book, says of it today.

namespace {

namespace fs = std::filesystem;

// This order fixes the order of book_, which is also the order the grids reach qqwing and are
// matched back by index.
const char* const kLevels[] = {"simple", "easy", "intermediate", "expert"};
// 4 levels x 50 = 200 puzzles.
constexpr int kPerLevel = 50;
// Easiest first: the techniques-line check only searches forward through this array, so a file
// must list names in this order.
const char* const kTechniques[] = {
    "naked singles",          "hidden singles",         "naked pairs", "hidden pairs", "pointing pairs/triples",
    "box/line intersections", "guessing",
};

struct BookPuzzle {
    std::string file;  // "expert/expert-07.sdk"
    std::string level;
    // The whole file, kept for the header and line checks beyond what the parse gives.
    std::string text;
    PuzzleTextResult read;
};

// The %02d pads the number, so ("expert", 7) gives "expert-07.sdk".
std::string FileName(const std::string& level, int number)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s-%02d.sdk", level.c_str(), number);
    return name;
}

std::string Capitalized(std::string word)
{
    // Plain ASCII arithmetic on the first character, so it is only right for a word starting with
    // a-z: "intermediate" becomes "Intermediate".
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each '\n', and a final newline adds no empty last line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class PuzzleBook : public ::testing::Test {
protected:
    // Read once for every test: 200 small files.
    static void SetUpTestSuite()
    {
        // The static storage lives from before the first test of the suite until TearDownTestSuite
        // deletes it after the last.
        book_ = new std::vector<BookPuzzle>;
        for (const std::string level : kLevels)
            for (int n = 1; n <= kPerLevel; ++n) {
                BookPuzzle puzzle;
                puzzle.file = level + "/" + FileName(level, n);
                puzzle.level = level;
                puzzle.text = ReadBytes(std::string(KADREL_PUZZLE_BOOK_DIR) + "/" + puzzle.file);
                puzzle.read = ParsePuzzleText(puzzle.text);
                book_->push_back(std::move(puzzle));
            }
    }
    static void TearDownTestSuite()
    {
        delete book_;
        book_ = nullptr;
    }

    static std::vector<BookPuzzle>* book_;
};

std::vector<BookPuzzle>* PuzzleBook::book_ = nullptr;

TEST_F(PuzzleBook, HoldsFiftyFilesAtEachLevel)
{
    for (const std::string level : kLevels) {
        SCOPED_TRACE(level);
        std::vector<std::string> names, expected;
        // Directory order is unspecified, hence the sort below. Any extra or missing file makes
        // the equality fail.
        for (const auto& entry : fs::directory_iterator(std::string(KADREL_PUZZLE_BOOK_DIR) + "/" + level))
            names.push_back(entry.path().filename().string());
        for (int n = 1; n <= kPerLevel; ++n)
            expected.push_back(FileName(level, n));
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, expected);
    }
}

TEST_F(PuzzleBook, EveryPuzzleParsesUnderItsComments)
{
    for (const BookPuzzle& puzzle : *book_) {
        SCOPED_TRACE(puzzle.file);
        ASSERT_TRUE(puzzle.read.ok) << puzzle.read.message;
        const std::vector<std::string> lines = Lines(puzzle.text);
        // Four comment lines (header, level, givens, techniques), then the grid.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], "# Kadrel Puzzle Book");
        EXPECT_EQ(lines[1], "# Level: " + Capitalized(puzzle.level));
        const long givens = std::count_if(puzzle.read.grid.begin(), puzzle.read.grid.end(),
                                          [](uint8_t digit) { return digit != 0; });
        EXPECT_EQ(lines[2], "# Givens: " + std::to_string(givens));
        // The grid line must be exactly what the writer makes of the parsed grid, so the text
        // round-trips.
        EXPECT_EQ(lines[4], WritePuzzleText(puzzle.read.grid));

        // Known techniques, easiest first; guessing for Expert alone.
        const std::string prefix = "# Techniques: ";
        ASSERT_EQ(lines[3].compare(0, prefix.size(), prefix), 0) << lines[3];
        std::string list = lines[3].substr(prefix.size());
        int next = 0;
        // Splits on ", ". After the last name end is list.size(), so at passes the end and the
        // loop stops.
        for (size_t at = 0; at < list.size();) {
            size_t end = list.find(", ", at);
            if (end == std::string::npos)
                end = list.size();
            const std::string name = list.substr(at, end - at);
            // The search starts just past the previous match, so a repeated or earlier name is not
            // found. For example, "hidden singles, naked singles" fails on the second name.
            const auto* found = std::find(std::begin(kTechniques) + next, std::end(kTechniques), name);
            ASSERT_NE(found, std::end(kTechniques)) << "unknown or out of order: " << name;
            next = static_cast<int>(found - std::begin(kTechniques)) + 1;
            at = end + 2;
        }
        // next stays 0 only when no name was matched, as with an empty list.
        EXPECT_GT(next, 0) << "no techniques";
        // The list ends in "guessing" exactly when the level is expert. The size check keeps
        // compare inside a short list.
        EXPECT_EQ(list.size() >= 8 && list.compare(list.size() - 8, 8, "guessing") == 0, puzzle.level == "expert");
    }
}

TEST_F(PuzzleBook, NoPuzzleAppearsTwice)
{
    std::set<PuzzleGrid> seen;
    for (const BookPuzzle& puzzle : *book_)
        EXPECT_TRUE(seen.insert(puzzle.read.grid).second) << puzzle.file << " repeats an earlier puzzle";
}

// Our solver finds exactly one solution, and qqwing, given all 200 puzzles
// in one run, finds the same one; qqwing and our rating both rate each at
// its file's level.
TEST_F(PuzzleBook, OneSolutionAndTheLevelQqwingAndOurRatingGive)
{
    TempFolder folder;
    std::string list;
    for (const BookPuzzle& puzzle : *book_)
        list += WritePuzzleText(puzzle.read.grid) + "\n";
    WriteBytes(folder.Path("book.txt"), list);

    bool ran = false;
    // The puzzles reach qqwing on standard input; the quotes keep the path as one shell word.
    const std::string output = RunQqwingCommand("qqwing --solve --stats --one-line < '" + folder.Path("book.txt") + "'", ran);
    ASSERT_TRUE(ran) << "qqwing did not run: scripts/packages.sh lists it, apt-get install qqwing";

    // Per puzzle: its solution on one line, and later "Difficulty: Expert".
    std::vector<std::string> solutions, levels;
    for (const std::string& line : Lines(output)) {
        // An 81-character line of digits 1-9 is taken as a solution. A "Difficulty: " line gives
        // the level after its 12-character prefix.
        if (line.size() == 81 && line.find_first_not_of("123456789") == std::string::npos)
            solutions.push_back(line);
        else if (line.compare(0, 12, "Difficulty: ") == 0)
            levels.push_back(line.substr(12));
    }
    // Both counts must match the book so that index i in each list is book_[i].
    ASSERT_EQ(solutions.size(), book_->size());
    ASSERT_EQ(levels.size(), book_->size());

    size_t agreeing = 0;
    for (size_t i = 0; i < book_->size(); ++i) {
        const BookPuzzle& puzzle = (*book_)[i];
        SCOPED_TRACE(puzzle.file);
        const SolveResult ours = CountSolutions(puzzle.read.grid);
        EXPECT_EQ(ours.count, 1);
        EXPECT_EQ(GridText(ours.solution), solutions[i]);
        EXPECT_EQ(levels[i], Capitalized(puzzle.level));
        const std::string rated = LevelKey(RatePuzzle(puzzle.read.grid).level);
        EXPECT_EQ(rated, puzzle.level);
        // The bool adds 0 or 1, counting puzzles where our capitalized rating equals qqwing's.
        agreeing += Capitalized(rated) == levels[i];
    }
    EXPECT_EQ(agreeing, book_->size()) << "our rating and qqwing's agree on " << agreeing << " puzzles";
}

}  // namespace
