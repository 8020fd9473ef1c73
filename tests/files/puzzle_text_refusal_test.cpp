// Texts that give no puzzle, each with the reason the player reads: what
// form it has, or where it goes wrong.

#include "files/puzzle_text.h"

#include "tests/board/sample_puzzle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kPuzzle = kSamplePuzzle;
// A grid of nine lines of nine squares, for cases that put other lines above a grid.
const char* const kNineLines = "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n"
                               "....8..79\n";

// One refused text, the name gtest shows for it, and the exact message the player must read.
struct RefusedCase {
    const char* name;
    std::string text;
    std::string message;
};

// Prints only the name when gtest reports a parameter, so a failure names its case instead of
// dumping text that may hold NUL or other bytes that are not text.
void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

class PuzzleTextRefuses : public ::testing::TestWithParam<RefusedCase> {};

// Every text in both lists must be refused with exactly its message, so any change of wording
// shows up here.
TEST_P(PuzzleTextRefuses, WithAMessageInPlainWords)
{
    const RefusedCase& c = GetParam();

    const PuzzleTextResult read = ParsePuzzleText(c.text);

    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message, c.message);
    // A refusal must leave the grid empty, so no part-read squares come back with the message.
    EXPECT_EQ(read.grid, PuzzleGrid{});
}

// Messages shared by several cases, so those cases expect the same wording.
const std::string kNoSquares = "The text has no digits and no marks for empty squares.";
const std::string kNoGrid = "The text has no line of 81 squares and no grid of nine rows of nine.";
const std::string kPlainText = "Kadrel reads puzzles as plain text: a line of 81 squares, or a grid of nine rows.";

// Texts refused for their form, before any square is counted: empty text, text with no squares or
// no grid, and data in other formats, each named in the message. The UTF-16 case passes its
// length, 8, because the embedded NUL bytes would otherwise end the string early. Web addresses
// are read for a puzzle they carry, and one with 80 squares is refused for the count. Once a
// [Puzzle] section appears, a grid under [State] gives no squares.
const RefusedCase kForms[] = {
    {"Nothing", "", "The text is empty."},
    {"OnlySpacesAndLineEnds", "  \r\n\t\n\xC2\xA0\n", "The text is empty."},
    {"OnlyCommentsAndBoxLines", "# a puzzle will follow\n+---+---+---+\n\n", kNoSquares},
    {"Words", "Dear Ann, here is the puzzle I told you of.\nSee you!\n", kNoGrid},
    {"AGridOfCandidates",
     ".----------------.----------------.----------------.\n"
     "| 5    3    124  | 26   7    2468 | 1489 1249 248  |\n"
     "| 6    247  247  | 1    9    5    | 3478 234  2478 |\n"
     "| 12   9    8    | 23   34   24   | 1357 6    247  |\n"
     ":----------------+----------------+----------------:\n",
     "This looks like a grid of candidates; Kadrel reads puzzles with one digit or an empty mark per square."},
    {"FullWidthDigits",
     "５３００７００００\n６００１９５０００\n０９８００００６０\n８０００６０００３\n４００８０３００１\n"
     "７０００２０００６\n０６００００２８０\n０００４１９００５\n００００８００７９\n",
     "The text writes its digits as full-width characters, such as \"５\"; Kadrel reads puzzles written with the "
     "digits 0 to 9."},
    {"JsonArrayOfRows", "[\n  [5, 3, 0, 0, 7, 0, 0, 0, 0],\n  [6, 0, 0, 1, 9, 5, 0, 0, 0]\n]\n",
     "This looks like a JSON array; " + kPlainText},
    {"JsonObject", "{\"puzzle\": \"" + kPuzzle + "\"}", "This looks like JSON data; " + kPlainText},
    {"GameIdentifierOfAnotherProgram", "3x3:a5b3c7d6a1e9b5", "This looks like a game identifier of another program; " +
                                                                 kPlainText},
    {"Utf16WithoutItsByteOrderMark", std::string("5\0003\0.\0.\0", 8),
     "The text holds NUL bytes: it is not plain text, or it is UTF-16 without a byte order mark, which Kadrel "
     "cannot tell from other data."},
    {"GridsSideBySide",
     " 5 3 . | . 7 . | . . .    5 3 4 | 6 7 8 | 9 1 2\n"
     " 6 . . | 1 9 5 | . . .    6 7 2 | 1 9 5 | 3 4 8\n"
     " . 9 8 | . . . | . 6 .    1 9 8 | 3 4 2 | 5 6 7\n",
     "Lines 1 to 3 hold grids side by side; Kadrel reads one grid at a time, so copy or save the puzzle on its "
     "own."},
    {"WebAddressWithoutAPuzzle", "https://example.org/puzzles/today\n",
     "The web address on line 1 carries no puzzle."},
    {"WebAddressOfTooFewSquares", "https://example.org/solver?bd=" + std::string(80, '0'),
     "The web address on line 1 carries 80 squares. A puzzle has 81."},
    {"PuzzleSectionWithoutAPuzzle", "[Puzzle]\n[State]\n" + std::string(kNineLines), kNoSquares},
};

// Each case's own name becomes its test name, so names are kept to letters and digits as gtest
// requires.
INSTANTIATE_TEST_SUITE_P(Forms, PuzzleTextRefuses, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

const RefusedCase kFaults[] = {
    {"TooShort", kPuzzle.substr(0, 80) + "\n", "Line 1 holds only 80 squares. A puzzle has 81."},
    {"TooShortOverTwoLines", kPuzzle.substr(0, 40) + "\n" + kPuzzle.substr(40, 30),
     "Lines 1 to 2 hold only 70 squares. A puzzle has 81."},
    {"TooLong", kPuzzle + "5", "Line 1 holds more than 81 squares: the 82nd is on line 1, column 82. A puzzle has 81."},
    {"TooLongOverSeveralLines", "# comment\n" + kPuzzle.substr(0, 40) + "\n" + kPuzzle.substr(40) + "12",
     "Lines 2 to 3 hold more than 81 squares: the 82nd is on line 3, column 42. A puzzle has 81."},
    {"RunsOnPastTheEndOfALine", kPuzzle.substr(0, 40) + "\n" + kPuzzle.substr(40) + "\n12\n",
     "Lines 1 to 3 hold more than 81 squares: the 82nd is on line 3, column 1. A puzzle has 81."},
    {"OneLineInGroupsRunningOn", "530070000 600195000 098000060 800060003 400803001 700020006 060000280 000419005 "
                                 "000080079 5",
     "Line 1 holds more than 81 squares: the 82nd is on line 1, column 91. A puzzle has 81."},
    {"AFirstPuzzleTooShortBeforeAGoodOne", kPuzzle.substr(1) + "\n" + kPuzzle + "\n",
     "Line 1 holds only 80 squares. A puzzle has 81."},
    {"BadCharacter", "# from a forum\n53..o" + kPuzzle.substr(5),
     "Line 2, column 5 holds \"o\", which is neither a digit nor a mark for an empty square."},
    {"BadCharacterAfterSpacesAndText", "53..7....\r\n6..195...\r\n .98 ,...6.",
     "Line 3, column 6 holds \",\", which is neither a digit nor a mark for an empty square."},
    {"DoubleQuote", "\"53..7....\"",
     "Line 1, column 1 holds a double quote, which is neither a digit nor a mark for an empty square."},
    {"LetterInADrawing", "+---+\n| 5 3 . | . 7 . | . . O |",
     "Line 2, column 23 holds \"O\", which is neither a digit nor a mark for an empty square."},
    {"CharacterOfSeveralBytesCountsAsOneColumn", "6\xC2\xA0.\xC2\xA0\xE2\x80\xA2\xC2\xA0" "1 9 5 . . .",
     "Line 1, column 5 holds \"\xE2\x80\xA2\", which is neither a digit nor a mark for an empty square."},
    {"ControlCharacter", "12\a4",
     "Line 1, column 3 holds a control character (0x07), which is neither a digit nor a mark for an empty square."},
    {"ByteThatIsNotText", "123\xFF",
     "Line 1, column 4 holds a byte that is not text (0xFF), which is neither a digit nor a mark for an empty square."},
    {"EightRows", "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n",
     "Lines 1 to 8 hold only 8 rows of squares. A grid has 9."},
    {"ARowOfEightSquares", "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..\n7...2...6\n.6....28.\n...419..5\n"
                           "....8..79\n",
     "Line 5 holds 8 squares, but a row of a grid has 9."},
    {"ALastRowOfTenSquares", "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n"
                             "....8..79.\n",
     "Line 9 holds 10 squares, but a row of a grid has 9."},
    {"ASpreadsheetRowOfEightCells", "5,3,,,7,,,,\n6,,,1,9,5,,,\n,9,8,,,,,6\n8,,,,6,,,,3\n",
     "Line 3 holds 8 cells, but a row of a grid has 9."},
    // A title of nine digits is a row like any other: which nine are the
    // puzzle is anybody's guess.
    {"ATitleOfNineDigitsAboveAGrid", "000000012\n" + std::string(kNineLines),
     "Lines 1 to 10 hold 10 rows of squares, and Kadrel cannot tell which nine are the puzzle."},
    {"NineLinesOfNineDashes", "---------\n---------\n---------\n---------\n---------\n---------\n---------\n---------\n"
                              "---------\n",
     "Line 1 may be a row of empty squares or a line between boxes, and Kadrel cannot tell which."},
    {"SameDigitTwiceInARow", "5...5" + std::string(76, '.'),
     "The 5 at row 1, column 5 breaks the rules: row 1 already has a 5, in column 1."},
    {"SameDigitTwiceInAColumn", std::string(20, '.') + "3" + std::string(26, '.') + "3" + std::string(33, '.'),
     "The 3 at row 6, column 3 breaks the rules: column 3 already has a 3, in row 3."},
    {"SameDigitTwiceInABox", std::string(60, '.') + "7" + std::string(9, '.') + "7" + std::string(10, '.'),
     "The 7 at row 8, column 8 breaks the rules: its box already has a 7, at row 7, column 7."},
    {"SameDigitTwiceInADrawnGrid", "5 3 . | . 7 . | . . 5\n6 . . | 1 9 5 | . . .\n. 9 8 | . . . | . 6 .\n"
                                   "8 . . | . 6 . | . . 3\n4 . . | 8 . 3 | . . 1\n7 . . | . 2 . | . . 6\n"
                                   ". 6 . | . . . | 2 8 .\n. . . | 4 1 9 | . . 5\n. . . | . 8 . | . 7 9\n",
     "The 5 at row 1, column 9 breaks the rules: row 1 already has a 5, in column 1."},
};

// Clash positions count squares from 0 in reading order. In SameDigitTwiceInABox the 7s are
// squares 60 and 70, at row 7, column 7 and row 8, column 8, both in the same box. In
// SameDigitTwiceInAColumn the 3s are squares 20 and 47, both in column 3, at rows 3 and 6.
INSTANTIATE_TEST_SUITE_P(Faults, PuzzleTextRefuses, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
