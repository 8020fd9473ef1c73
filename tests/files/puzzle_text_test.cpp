#include "files/puzzle_text.h"

#include "tests/board/grid_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kPuzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// kPuzzle with every '.' written as `mark`.
std::string WithEmptyMark(char mark)
{
    std::string text = kPuzzle;
    for (char& c : text)
        if (c == '.')
            c = mark;
    return text;
}

struct AcceptedCase {
    const char* name;
    std::string text;
    std::string grid;  // what it reads as, '.' for empty
};

void PrintTo(const AcceptedCase& c, std::ostream* out)
{
    *out << c.name;
}

class PuzzleTextAccepts : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(PuzzleTextAccepts, ReadsTheGridAndWritesItBackOnOneLine)
{
    const AcceptedCase& c = GetParam();

    const PuzzleTextResult read = ParsePuzzleText(c.text);

    ASSERT_TRUE(read.ok) << read.message;
    EXPECT_EQ(read.message, "");
    EXPECT_EQ(GridText(read.grid), c.grid);
    const std::string written = WritePuzzleText(read.grid);
    EXPECT_EQ(written, c.grid);
    const PuzzleTextResult again = ParsePuzzleText(written);
    ASSERT_TRUE(again.ok) << again.message;
    EXPECT_EQ(again.grid, read.grid);
}

const AcceptedCase kAccepted[] = {
    {"OneLineWithDots", kPuzzle, kPuzzle},
    {"OneLineWithZeros", WithEmptyMark('0'), kPuzzle},
    {"OneLineWithUnderscores", WithEmptyMark('_'), kPuzzle},
    {"OneLineWithStars", WithEmptyMark('*'), kPuzzle},
    {"OneLineWithDashes", WithEmptyMark('-'), kPuzzle},
    {"OneLineWithSpacesTabsAndCrLf",
     "  53..7 ....\t6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79\r\n",
     kPuzzle},
    {"EmptyGrid", std::string(81, '0'), std::string(81, '.')},
    {"NineLinesOfNine",
     "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n", kPuzzle},
    {"DrawingWithDashedBoxLines",
     " 5 3 . | . 7 . | . . .\n"
     " 6 . . | 1 9 5 | . . .\n"
     " . 9 8 | . . . | . 6 .\n"
     "-------|-------|-------\n"
     " 8 . . | . 6 . | . . 3\n"
     " 4 . . | 8 . 3 | . . 1\n"
     " 7 . . | . 2 . | . . 6\n"
     "-------|-------|-------\n"
     " . 6 . | . . . | 2 8 .\n"
     " . . . | 4 1 9 | . . 5\n"
     " . . . | . 8 . | . 7 9\n",
     kPuzzle},
    {"DrawingWithCornersDoubleLinesAndCrEnds",
     "+=======+=======+=======+\r"
     "| 5 3 0 | 0 7 0 | 0 0 0 |\r"
     "| 6 0 0 | 1 9 5 | 0 0 0 |\r"
     "| 0 9 8 | 0 0 0 | 0 6 0 |\r"
     "+-------+-------+-------+\r"
     "| 8 0 0 | 0 6 0 | 0 0 3 |\r"
     "| 4 0 0 | 8 0 3 | 0 0 1 |\r"
     "| 7 0 0 | 0 2 0 | 0 0 6 |\r"
     "+-------+-------+-------+\r"
     "| 0 6 0 | 0 0 0 | 2 8 0 |\r"
     "| 0 0 0 | 4 1 9 | 0 0 5 |\r"
     "| 0 0 0 | 0 8 0 | 0 7 9 |\r"
     "+=======+=======+=======+\r",
     kPuzzle},
    {"DrawingWithDashesForEmptySquares",
     "5 3 - | - 7 - | - - -\n6 - - | 1 9 5 | - - -\n- 9 8 | - - - | - 6 -\n------+-------+------\n"
     "8 - - | - 6 - | - - 3\n4 - - | 8 - 3 | - - 1\n7 - - | - 2 - | - - 6\n------+-------+------\n"
     "- 6 - | - - - | 2 8 -\n- - - | 4 1 9 | - - 5\n- - - | - 8 - | - 7 9\n",
     kPuzzle},
    {"FileWithCommentsAndSeveralPuzzles",
     "# Kadrel Puzzle Book\n  # Level: Easy\n\n" + kPuzzle + "\n" + std::string(81, '.') + "\nnot a puzzle at all\n",
     kPuzzle},
    {"ByteOrderMarkAndNoBreakSpaces",
     "\xEF\xBB\xBF"
     "53..7....\xC2\xA0"
     "6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
     kPuzzle},
};

INSTANTIATE_TEST_SUITE_P(Forms, PuzzleTextAccepts, ::testing::ValuesIn(kAccepted),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::string text;
    std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

class PuzzleTextRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PuzzleTextRefuses, WithAMessageInPlainWords)
{
    const RefusedCase& c = GetParam();

    const PuzzleTextResult read = ParsePuzzleText(c.text);

    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message, c.message);
    EXPECT_EQ(read.grid, PuzzleGrid{});
}

const RefusedCase kRefused[] = {
    {"Nothing", "", "The text holds no puzzle: it has no digits and no marks for empty squares."},
    {"OnlyCommentsAndBoxLines", "# a puzzle will follow\n+---+---+---+\n\n",
     "The text holds no puzzle: it has no digits and no marks for empty squares."},
    {"TooShort", kPuzzle.substr(0, 80) + "\n", "The text holds only 80 squares. A puzzle has 81."},
    {"TooShortOverTwoLines", kPuzzle.substr(0, 40) + "\n" + kPuzzle.substr(40, 30),
     "The text holds only 70 squares. A puzzle has 81."},
    {"TooLong", kPuzzle + "5", "Line 1 holds more than 81 squares: the 82nd is on line 1, column 82. A puzzle has 81."},
    {"TooLongOverSeveralLines", "# comment\n" + kPuzzle.substr(0, 9) + "\n" + kPuzzle.substr(9) + "12",
     "Lines 2 to 3 hold more than 81 squares: the 82nd is on line 3, column 73. A puzzle has 81."},
    {"BadCharacter", "# from a forum\n53..x" + kPuzzle.substr(5),
     "Line 2, column 5 holds \"x\", which is neither a digit nor a mark for an empty square."},
    {"BadCharacterAfterSpacesAndText", "53..7....\r\n6..195...\r\n .98 ,...6.",
     "Line 3, column 6 holds \",\", which is neither a digit nor a mark for an empty square."},
    {"DoubleQuote", "\"53..7....\"",
     "Line 1, column 1 holds a double quote, which is neither a digit nor a mark for an empty square."},
    {"LetterInADrawing", "+---+\n| 5 3 . | . 7 . | . . O |",
     "Line 2, column 23 holds \"O\", which is neither a digit nor a mark for an empty square."},
    {"CharacterOfSeveralBytesCountsAsOneColumn", "\xC3\xA9\xC3\xA9x",
     "Line 1, column 1 holds \"\xC3\xA9\", which is neither a digit nor a mark for an empty square."},
    {"ControlCharacter", "12\a4",
     "Line 1, column 3 holds a control character (0x07), which is neither a digit nor a mark for an empty square."},
    {"ByteThatIsNotText", "123\xFF",
     "Line 1, column 4 holds a byte that is not text (0xFF), which is neither a digit nor a mark for an empty square."},
    {"SameDigitTwiceInARow", "5...5" + std::string(76, '.'),
     "The 5 at row 1, column 5 breaks the rules: row 1 already has a 5, in column 1."},
    {"SameDigitTwiceInAColumn", std::string(20, '.') + "3" + std::string(26, '.') + "3" + std::string(33, '.'),
     "The 3 at row 6, column 3 breaks the rules: column 3 already has a 3, in row 3."},
    {"SameDigitTwiceInABox", std::string(60, '.') + "7" + std::string(9, '.') + "7" + std::string(10, '.'),
     "The 7 at row 8, column 8 breaks the rules: its box already has a 7, at row 7, column 7."},
};

INSTANTIATE_TEST_SUITE_P(Texts, PuzzleTextRefuses, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleTextWriter, WritesOnlyDigitsOneToNine)
{
    PuzzleGrid grid = ToPuzzleGrid(kPuzzle);
    grid[2] = 10;
    grid[3] = 255;
    EXPECT_EQ(WritePuzzleText(grid), kPuzzle);
}

}  // namespace
