// The forms in which players share puzzles, each as a small fixture with
// the grid it must read as: never a different one.

#include "files/puzzle_text.h"

#include "tests/board/grid_text.h"
#include "tests/board/sample_puzzle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kPuzzle = kSamplePuzzle;
const std::string kSolution = kSampleSolution;
// The sample with its fourth row emptied, for the rows drawn with dashes.
const std::string kRowFourEmpty = kPuzzle.substr(0, 27) + "........." + kPuzzle.substr(36);

// kPuzzle with every '.' written as `mark`.
std::string WithEmptyMark(char mark)
{
    std::string text = kPuzzle;
    for (char& c : text)
        if (c == '.')
            c = mark;
    return text;
}

// An ASCII text as UTF-16 with its byte order mark.
std::string Utf16(const std::string& ascii, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

const char* const kNineLines = "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n"
                               "....8..79\n";

const char* const kQqwingReadable = R"( 5 3 . | . 7 . | . . .
 6 . . | 1 9 5 | . . .
 . 9 8 | . . . | . 6 .
-------|-------|-------
 8 . . | . 6 . | . . 3
 4 . . | 8 . 3 | . . 1
 7 . . | . 2 . | . . 6
-------|-------|-------
 . 6 . | . . . | 2 8 .
 . . . | 4 1 9 | . . 5
 . . . | . 8 . | . 7 9

 5 3 4 | 6 7 8 | 9 1 2
 6 7 2 | 1 9 5 | 3 4 8
 1 9 8 | 3 4 2 | 5 6 7
-------|-------|-------
 8 5 9 | 7 6 1 | 4 2 3
 4 2 6 | 8 5 3 | 7 9 1
 7 1 3 | 9 2 4 | 8 5 6
-------|-------|-------
 9 6 1 | 5 3 7 | 2 8 4
 2 8 7 | 4 1 9 | 6 3 5
 3 4 5 | 2 8 6 | 1 7 9

)";

const char* const kSimpleSudoku = R"(*-----------*
|53.|.7.|...|
|6..|195|...|
|.98|...|.6.|
|---+---+---|
|8..|.6.|..3|
|4..|8.3|..1|
|7..|.2.|..6|
|---+---+---|
|.6.|...|28.|
|...|419|..5|
|...|.8.|.79|
*-----------*
)";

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

const AcceptedCase kOneLineForms[] = {
    {"OneLineWithDots", kPuzzle, kPuzzle},
    {"OneLineWithZeros", WithEmptyMark('0'), kPuzzle},
    {"OneLineWithUnderscores", WithEmptyMark('_'), kPuzzle},
    {"OneLineWithStars", WithEmptyMark('*'), kPuzzle},
    {"OneLineWithDashes", WithEmptyMark('-'), kPuzzle},
    {"OneLineWithXs", WithEmptyMark('x'), kPuzzle},
    {"OneLineWithSpacesTabsAndCrLf",
     "  53..7 ....\t6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79\r\n", kPuzzle},
    {"EmptyGrid", std::string(81, '0'), std::string(81, '.')},
    {"OneLineWithARatingAfterSpaces", kPuzzle + "   7.2\n", kPuzzle},
    {"OneLineWithACommentAfterASemicolon", kPuzzle + ";SE 2.3, from the daily list\n", kPuzzle},
    {"OneLineWithANameAfterATab", kPuzzle + "\tMonday\n", kPuzzle},
    {"OneLineWithACommentAfterAHash", kPuzzle + " # easy\n", kPuzzle},
    {"OneLineInGroupsOfNine",
     "530070000 600195000 098000060 800060003 400803001 700020006 060000280 000419005 000080079\n", kPuzzle},
    {"OneLineFollowedByItsSolution", kPuzzle + " " + kSolution + "\n", kPuzzle},
    {"OneLineBrokenOverTwoLines", kPuzzle.substr(0, 72) + "\n" + kPuzzle.substr(72) + "\n", kPuzzle},
    {"FileWithCommentsAndSeveralPuzzles",
     "# Kadrel Puzzle Book\n  # Level: Easy\n\n" + kPuzzle + "\n" + std::string(81, '.') + "\nnot a puzzle at all\n",
     kPuzzle},
    {"CollectionOfOneLinePuzzles",
     kPuzzle + "\n4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......\n", kPuzzle},
    {"QqwingOneLineWithItsSolutionAndStatistics",
     kPuzzle + "\n" + kSolution +
         "\nNumber of Givens: 30\nNumber of Singles: 51\nNumber of Guesses: 0\nDifficulty: Simple\n",
     kPuzzle},
    {"QqwingCsv",
     "Puzzle,Solution,Givens,Singles,Hidden Singles,Naked Pairs,Hidden Pairs,Pointing Pairs/Triples,Box/Line "
     "Intersections,Guesses,Backtracks,Difficulty\n" +
         kPuzzle + "," + kSolution + ",30,51,0,0,0,0,0,0,0,Simple,\n",
     kPuzzle},
    {"WebAddressQuery",
     "https://example.org/solver?size=9&bd=530070000600195000098000060800060003400803001700020006060000280000419005000"
     "080079&hint=1\n",
     kPuzzle},
    {"WebAddressFragmentInASentence", "Try this one: http://example.org/play#" + kPuzzle + " (it is easy)\n",
     kPuzzle},
    {"ByteOrderMarkAndNoBreakSpaces",
     "\xEF\xBB\xBF"
     "53..7....\xC2\xA0"
     "6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
     kPuzzle},
    {"Utf16LittleEndianWithCrLf", Utf16(kPuzzle + "\r\n", false), kPuzzle},
    {"Utf16BigEndian", Utf16(kPuzzle, true), kPuzzle},
};

INSTANTIATE_TEST_SUITE_P(OneLine, PuzzleTextAccepts, ::testing::ValuesIn(kOneLineForms),
                         [](const auto& info) { return std::string(info.param.name); });

const AcceptedCase kGridForms[] = {
    {"NineLinesOfNine", kNineLines, kPuzzle},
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
    {"QqwingCompactWithItsSolution",
     std::string(kNineLines) + "\n534678912\n672195348\n198342567\n859761423\n426853791\n713924856\n961537284\n"
                               "287419635\n345286179\n\n",
     kPuzzle},
    {"QqwingReadableWithItsSolution", kQqwingReadable, kPuzzle},
    {"SimpleSudokuWithFrame", kSimpleSudoku, kPuzzle},
    {"SimpleSudokuWithStarsAndXs", "53*|*7*|***\n6XX|195|XXX\n*98|***|*6*\n---+---+---\n8**|*6*|**3\n4..|8.3|..1\n"
                                   "7..|.2.|..6\n---+---+---\n.6.|...|28.\n...|419|..5\n...|.8.|.79\n",
     kPuzzle},
    {"GridsOneAfterAnother", std::string(kSimpleSudoku) + kSimpleSudoku, kPuzzle},
    {"BoxDrawingCharacters",
     "╔═══════╤═══════╤═══════╗\n"
     "║ 5 3 . │ . 7 . │ . . . ║\n"
     "║ 6 . . │ 1 9 5 │ . . . ║\n"
     "║ . 9 8 │ . . . │ . 6 . ║\n"
     "╟───────┼───────┼───────╢\n"
     "║ 8 . . │ . 6 . │ . . 3 ║\n"
     "║ 4 . . │ 8 . 3 │ . . 1 ║\n"
     "║ 7 . . │ . 2 . │ . . 6 ║\n"
     "╟───────┼───────┼───────╢\n"
     "║ . 6 . │ . . . │ 2 8 . ║\n"
     "║ . . . │ 4 1 9 │ . . 5 ║\n"
     "║ . . . │ . 8 . │ . 7 9 ║\n"
     "╚═══════╧═══════╧═══════╝\n",
     kPuzzle},
    {"ColonsBetweenBoxesAndUnderscoreLines",
     "53.:.7.:...\n6..:195:...\n.98:...:.6.\n___________\n8..:.6.:..3\n4..:8.3:..1\n7..:.2.:..6\n___________\n"
     ".6.:...:28.\n...:419:..5\n...:.8.:.79\n",
     kPuzzle},
    {"ABarAroundEverySquareAndSpacesForEmpty",
     "+---+---+---+---+---+---+---+---+---+\n"
     "| 5 | 3 |   |   | 7 |   |   |   |   |\n+---+---+---+---+---+---+---+---+---+\n"
     "| 6 |   |   | 1 | 9 | 5 |   |   |   |\n+---+---+---+---+---+---+---+---+---+\n"
     "|   | 9 | 8 |   |   |   |   | 6 |   |\n+===+===+===+===+===+===+===+===+===+\n"
     "| 8 |   |   |   | 6 |   |   |   | 3 |\n+---+---+---+---+---+---+---+---+---+\n"
     "| 4 |   |   | 8 |   | 3 |   |   | 1 |\n+---+---+---+---+---+---+---+---+---+\n"
     "| 7 |   |   |   | 2 |   |   |   | 6 |\n+===+===+===+===+===+===+===+===+===+\n"
     "|   | 6 |   |   |   |   | 2 | 8 |   |\n+---+---+---+---+---+---+---+---+---+\n"
     "|   |   |   | 4 | 1 | 9 |   |   | 5 |\n+---+---+---+---+---+---+---+---+---+\n"
     "|   |   |   |   | 8 |   |   | 7 | 9 |\n+---+---+---+---+---+---+---+---+---+\n",
     kPuzzle},
    {"SpreadsheetRowsWithTabs",
     "5\t3\t\t\t7\t\t\t\t\n6\t\t\t1\t9\t5\t\t\t\n\t9\t8\t\t\t\t\t6\t\n8\t\t\t\t6\t\t\t\t3\n4\t\t\t8\t\t3\t\t\t1\n"
     "7\t\t\t\t2\t\t\t\t6\n\t6\t\t\t\t\t2\t8\t\n\t\t\t4\t1\t9\t\t\t5\n\t\t\t\t8\t\t\t7\t9\n",
     kPuzzle},
    {"SpreadsheetRowsWithCommasAndQuotes",
     "\"5\",\"3\",,,\"7\",,,,\n6,,,1,9,5,,,\n,9,8,,,,,6,\n8,,,,6,,,,3\n4,,,8,,3,,,1\n7,,,,2,,,,6\n,6,,,,,2,8,\n"
     ",,,4,1,9,,,5\n,,,,8,,,7,9\n",
     kPuzzle},
    {"SpreadsheetRowsWithSemicolonsAndOneAfterTheLastCell",
     "5;3;0;0;7;0;0;0;0;\n6;0;0;1;9;5;0;0;0;\n0;9;8;0;0;0;0;6;0;\n8;0;0;0;6;0;0;0;3;\n4;0;0;8;0;3;0;0;1;\n"
     "7;0;0;0;2;0;0;0;6;\n0;6;0;0;0;0;2;8;0;\n0;0;0;4;1;9;0;0;5;\n0;0;0;0;8;0;0;7;9;\n",
     kPuzzle},
    {"SdkWithMetadataAPuzzleSectionAndAState",
     "#ASomebody\n#D A classic\n#B 2005-06-01\n#R 1\n[Puzzle]\n" + std::string(kNineLines) + "[State]\n" +
         "534678912\n672195348\n198342567\n859761423\n426853791\n713924856\n961537284\n287419635\n345286179\n",
     kPuzzle},
    {"OnlyThePuzzleSectionCounts",
     "[Notes]\n" + kSolution + "\n[Puzzle]\n" + std::string(kNineLines) + "[State]\n" + kSolution + "\n", kPuzzle},
    {"BandsApartWithBlankLines",
     "53..7....\n6..195...\n.98....6.\n\n8...6...3\n4..8.3..1\n7...2...6\n\n.6....28.\n...419..5\n....8..79\n", kPuzzle},
    {"ABlankLineAfterEveryLine",
     " 5 3 . | . 7 . | . . .\n\n 6 . . | 1 9 5 | . . .\n\n . 9 8 | . . . | . 6 .\n\n-------+-------+-------\n\n"
     " 8 . . | . 6 . | . . 3\n\n 4 . . | 8 . 3 | . . 1\n\n 7 . . | . 2 . | . . 6\n\n-------+-------+-------\n\n"
     " . 6 . | . . . | 2 8 .\n\n . . . | 4 1 9 | . . 5\n\n . . . | . 8 . | . 7 9\n\n",
     kPuzzle},
    {"ARowOfNineDashesIsAnEmptyRow",
     "53--7----\n6--195---\n-98----6-\n---------\n4--8-3--1\n7---2---6\n-6----28-\n---419--5\n----8--79\n",
     kRowFourEmpty},
    {"NineDashesAsLinesBetweenBandsAndAsAnEmptyRow",
     "53--7----\n6--195---\n-98----6-\n---------\n---------\n4--8-3--1\n7---2---6\n---------\n-6----28-\n"
     "---419--5\n----8--79\n",
     kRowFourEmpty},
    {"NineDashesAsAFrame",
     "---------\n53..7....\n6..195...\n.98....6.\n---------\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n"
     "....8..79\n---------\n",
     kRowFourEmpty},
    {"SpacedDashesAsAnEmptyRowInADrawing",
     "5 3 - | - 7 - | - - -\n6 - - | 1 9 5 | - - -\n- 9 8 | - - - | - 6 -\n------+-------+------\n"
     "- - - | - - - | - - -\n4 - - | 8 - 3 | - - 1\n7 - - | - 2 - | - - 6\n------+-------+------\n"
     "- 6 - | - - - | 2 8 -\n- - - | 4 1 9 | - - 5\n- - - | - 8 - | - 7 9\n",
     kRowFourEmpty},
    {"ANumberedTitleAboveNineLines", "12\n" + std::string(kNineLines), kPuzzle},
    {"TitleSourceAndAddressAboveAGrid",
     "Puzzle 7 (rated 3.5)\nFrom the daily paper, 2024-05-01\nhttps://example.org/daily/7\n\n" +
         std::string(kSimpleSudoku),
     kPuzzle},
    {"ColumnNumbersOverRowsLabelledWithLetters",
     "    1 2 3   4 5 6   7 8 9\n"
     "  +-------+-------+-------+\n"
     "A | 5 3 . | . 7 . | . . . |\n"
     "B | 6 . . | 1 9 5 | . . . |\n"
     "C | . 9 8 | . . . | . 6 . |\n"
     "  +-------+-------+-------+\n"
     "D | 8 . . | . 6 . | . . 3 |\n"
     "E | 4 . . | 8 . 3 | . . 1 |\n"
     "F | 7 . . | . 2 . | . . 6 |\n"
     "  +-------+-------+-------+\n"
     "G | . 6 . | . . . | 2 8 . |\n"
     "H | . . . | 4 1 9 | . . 5 |\n"
     "I | . . . | . 8 . | . 7 9 |\n"
     "  +-------+-------+-------+\n",
     kPuzzle},
    {"ColumnLettersOverNumberedRows",
     "   a b c d e f g h i\n1  5 3 . . 7 . . . .\n2  6 . . 1 9 5 . . .\n3  . 9 8 . . . . 6 .\n4  8 . . . 6 . . . 3\n"
     "5  4 . . 8 . 3 . . 1\n6  7 . . . 2 . . . 6\n7  . 6 . . . . 2 8 .\n8  . . . 4 1 9 . . 5\n9  . . . . 8 . . 7 9\n",
     kPuzzle},
    {"CrCrLfLineEndsAndNoEndAtTheEnd",
     "53..7....\r\r\n6..195...\r\r\n.98....6.\r\r\n8...6...3\r\r\n4..8.3..1\r\r\n7...2...6\r\r\n.6....28.\r\r\n"
     "...419..5\r\r\n....8..79",
     kPuzzle},
    {"NoBreakSpacesOfUtf8AndOfLatin1",
     "5\xC2\xA0"
     "3 . | . 7 . | . . .\n6 . . | 1 9 5 | . . .\n. 9 8 | . . . | . 6 .\n8 . . | . 6 . | . . 3\n"
     "4 . .\xA0|\xA0"
     "8 . 3 | . . 1\n7 . . | . 2 . | . . 6\n. 6 . | . . . | 2 8 .\n. . . | 4 1 9 | . . 5\n. . . | . 8 . | . 7 9\n",
     kPuzzle},
    {"Utf16LittleEndianGrid", Utf16(kSimpleSudoku, false), kPuzzle},
    // The reader checks form and rules; whether the puzzle can be solved
    // is the hints' concern. Here the top right square can only be a 9,
    // which its column already holds.
    {"APuzzleWithNoSolution", "12345678." + std::string(17, '.') + "9" + std::string(54, '.'),
     "12345678." + std::string(17, '.') + "9" + std::string(54, '.')},
};

INSTANTIATE_TEST_SUITE_P(Grids, PuzzleTextAccepts, ::testing::ValuesIn(kGridForms),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleTextWriter, WritesOnlyDigitsOneToNine)
{
    PuzzleGrid grid = ToPuzzleGrid(kPuzzle);
    grid[2] = 10;
    grid[3] = 255;
    EXPECT_EQ(WritePuzzleText(grid), kPuzzle);
}

}  // namespace
