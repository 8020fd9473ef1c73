/*
 * Tests the words a screen reader hears for a square. DescribeSquare turns a cell and a board mode
 * into what the square shows, SquareName gives the square's place, and SquareReading puts the
 * place before the words. SquareSignature must compare equal exactly when those words do.
 * SquareChangeTracker is run against a live Board: each Update returns only the squares whose
 * reading changed since the last call, with before and after words, and Words gives a square's
 * current reading.
 */
#include "view/square_words.h"

#include "board/coordinates.h"
#include "tests/board/grid_text.h"
#include "view/square_change_tracker.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Builds a cell from the three fields these tests read: selected 0 reads as empty, given 1 adds
// "given", and visible holds one flag per candidate 1 to 9.
Cell MakeCell(int selected, int given, std::array<int32_t, 9> visible)
{
    Cell cell;
    cell.selected = selected;
    cell.given = given;
    cell.visible = visible;
    return cell;
}

const std::array<int32_t, 9> kAll{1, 1, 1, 1, 1, 1, 1, 1, 1};
const std::array<int32_t, 9> kNone{};
// Flags at indices 0, 3 and 8, which read as candidates 1 4 9.
const std::array<int32_t, 9> k149{1, 0, 0, 1, 0, 0, 0, 0, 1};

struct WordsCase {
    const char* name;
    Cell cell;
    BoardMode mode;
    const char* words;
};

TEST(DescribeSquare, SaysWhatTheSquareShows)
{
    // In Paused every square reads "hidden" whatever it holds. A placed digit hides its candidates
    // from the words even with all nine flags set.
    const WordsCase cases[] = {
        {"a given", MakeCell(5, 1, kNone), BoardMode::Playing, "5, given"},
        {"a placed digit", MakeCell(5, 0, kNone), BoardMode::Playing, "5"},
        {"a digit hides its square's candidates", MakeCell(9, 0, kAll), BoardMode::Playing, "9"},
        {"some candidates", MakeCell(0, 0, k149), BoardMode::Playing, "empty, candidates 1 4 9"},
        {"every candidate", MakeCell(0, 0, kAll), BoardMode::Playing, "empty, candidates 1 2 3 4 5 6 7 8 9"},
        {"none left", MakeCell(0, 0, kNone), BoardMode::Playing, "empty, no candidates"},
        {"Setup: a given", MakeCell(3, 1, kNone), BoardMode::Setup, "3, given"},
        {"Setup: an empty square", MakeCell(0, 0, k149), BoardMode::Setup, "empty, candidates 1 4 9"},
        {"Complete", MakeCell(7, 0, kNone), BoardMode::Complete, "7"},
        {"Paused: a given", MakeCell(5, 1, kNone), BoardMode::Paused, "hidden"},
        {"Paused: a digit", MakeCell(5, 0, kNone), BoardMode::Paused, "hidden"},
        {"Paused: candidates", MakeCell(0, 0, k149), BoardMode::Paused, "hidden"},
    };
    for (const WordsCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DescribeSquare(c.cell, c.mode), c.words);
    }
}

TEST(SquareName, RowAndColumnFromOneInReadingOrder)
{
    // Squares count 0-80 in reading order: square 24 is 2 * 9 + 6, so row 3, column 7 counting
    // from one.
    const std::pair<int, const char*> cases[] = {
        {0, "Row 1, column 1"}, {8, "Row 1, column 9"}, {24, "Row 3, column 7"}, {80, "Row 9, column 9"}};
    for (const auto& [square, name] : cases)
        EXPECT_EQ(SquareName(square), name);
}

TEST(SquareReading, ThePlaceFirstThenWhatTheSquareShows)
{
    // Square 32 is 3 * 9 + 5, which is row 4, column 6. In Paused the whole reading is replaced,
    // place included.
    const struct {
        const char* name;
        Cell cell;
        BoardMode mode;
        int square;
        const char* reading;
    } cases[] = {
        {"candidates", MakeCell(0, 0, k149), BoardMode::Playing, 32, "Row 4, column 6, empty, candidates 1 4 9"},
        {"a given", MakeCell(7, 1, kNone), BoardMode::Setup, 32, "Row 4, column 6, 7, given"},
        {"a placed digit", MakeCell(3, 0, kNone), BoardMode::Complete, 1, "Row 1, column 2, 3"},
        {"paused: neither the place nor the digit", MakeCell(3, 0, kNone), BoardMode::Paused, 1,
         "Paused, the board is hidden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SquareReading(c.cell, c.mode, c.square), c.reading);
    }
}

TEST(SquareSignature, EqualExactlyWhenTheWordsAre)
{
    // Eight cells in four modes make 32 squares and 1024 pairs. So a signature that matches across
    // different words, or differs between equal words such as the Paused ones, fails here.
    std::vector<std::pair<Cell, BoardMode>> squares;
    for (BoardMode mode : {BoardMode::Setup, BoardMode::Playing, BoardMode::Paused, BoardMode::Complete})
        for (const Cell& cell : {MakeCell(0, 0, kAll), MakeCell(0, 0, kNone), MakeCell(0, 0, k149),
                                 MakeCell(5, 0, kAll), MakeCell(5, 0, kNone), MakeCell(5, 1, kNone),
                                 MakeCell(6, 1, kNone), MakeCell(9, 0, k149)})
            squares.push_back({cell, mode});
    for (const auto& [a, modeA] : squares)
        for (const auto& [b, modeB] : squares) {
            const bool sameWords = DescribeSquare(a, modeA) == DescribeSquare(b, modeB);
            EXPECT_EQ(SquareSignature(a, modeA) == SquareSignature(b, modeB), sameWords)
                << DescribeSquare(a, modeA) << " / " << DescribeSquare(b, modeB);
        }
}

TEST(SquareChangeTracker, ReportsTheSquaresThatReadDifferently)
{
    Board board;
    board.SetMode(BoardMode::Playing);
    SquareChangeTracker tracker(board);
    EXPECT_TRUE(tracker.Update(board).empty()) << "nothing changed yet";

    // A 4 placed at row 1, column 1 takes candidate 4 from the 20 squares it sees.
    board.LeftClick(0, 0, 3);
    const std::vector<SquareChange> placed = tracker.Update(board);
    // The clicked square plus the 20 it sees. The first two entries are squares 0 and 1.
    ASSERT_EQ(placed.size(), 21u);
    EXPECT_EQ(placed[0].square, 0);
    EXPECT_EQ(placed[0].before, "Row 1, column 1, empty, candidates 1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(placed[0].after, "Row 1, column 1, 4");
    EXPECT_EQ(placed[1].after, "Row 1, column 2, empty, candidates 1 2 3 5 6 7 8 9");
    EXPECT_EQ(tracker.Words(0), "Row 1, column 1, 4");
    // With the board unchanged since the last Update, the tracker's stored words already match.
    EXPECT_TRUE(tracker.Update(board).empty()) << "each change is told once";

    board.SetMode(BoardMode::Paused);
    const std::vector<SquareChange> paused = tracker.Update(board);
    // Pausing turns all 81 readings into the one paused reading.
    ASSERT_EQ(paused.size(), 81u);
    EXPECT_EQ(paused[0].before, "Row 1, column 1, 4");
    EXPECT_EQ(paused[80].after, "Paused, the board is hidden");

    board.SetMode(BoardMode::Playing);
    board.Undo();
    const std::vector<SquareChange> undone = tracker.Update(board);
    // The tracker last saw every square as paused, so resuming with the 4 undone changes all 81
    // again.
    EXPECT_EQ(undone.size(), 81u) << "back from hidden, the 4 gone again";
    EXPECT_EQ(tracker.Words(0), "Row 1, column 1, empty, candidates 1 2 3 4 5 6 7 8 9");
}

TEST(KeyboardSquare, IsTheLastMouseSquareInReadingOrder)
{
    Board board;
    EXPECT_EQ(KeyboardSquare(board), 0) << "box 0, cell 0 before any move";
    board.MouseMove(true, 1, 5);  // column 5, row 1
    // 14 is 1 * 9 + 5 in reading order.
    EXPECT_EQ(KeyboardSquare(board), 14);
    LoadGrid(board, "............4" + std::string(68, '.'));  // square 12: row 2, column 4
    // The '4' at index 12 of the grid text lands in square 12 of CellAt.
    EXPECT_EQ(CellAt(board, 12).selected, 4);
}

}  // namespace
