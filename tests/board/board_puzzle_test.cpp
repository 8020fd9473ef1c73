#include "board/board.h"

#include "tests/board/grid_text.h"
#include "tests/board/recording_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kPuzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// A board in the middle of a game: another puzzle played a little, a
// hidden candidate, a clock, a file name, a hovered square and history.
void MakeBusy(Board& board)
{
    LoadGrid(board, "1...............................................................................9");
    board.SetMode(BoardMode::Playing);
    board.MouseMove(true, 4, 4);
    board.TypeKey('5');
    board.RightClick(2, 2, 3);
    board.SetTime(123400);
    board.SetFileName("/home/ann/game.SUD");
    board.SetHover(7, 1);
    board.SetModified(false);
}

TEST(BoardPuzzle, NewPuzzleStartsAFreshSetupBoardWithTheGivens)
{
    Board board;
    MakeBusy(board);
    RecordingHost host;
    board.SetHost(&host);

    board.NewPuzzle(ToPuzzleGrid(kPuzzle));

    EXPECT_EQ(host.calls, std::vector<std::string>{"repaint"});
    EXPECT_EQ(GridText(board), kPuzzle);
    EXPECT_EQ(board.GetMode(), BoardMode::Setup);
    EXPECT_TRUE(board.IsModified());
    EXPECT_EQ(board.GetTime(), 0u);
    EXPECT_EQ(board.GetFileName(), "");
    EXPECT_EQ(board.GetHistorySize(), 0);
    EXPECT_EQ(board.GetHoverBox(), -1);
    EXPECT_EQ(board.GetHoverCell(), -1);

    // Givens exactly where the digits are, and the candidates the rules
    // leave, as on a board whose givens were clicked in one by one.
    Board clicked;
    LoadGrid(clicked, kPuzzle);
    for (int b = 0; b < 9; ++b)
        for (int k = 0; k < 9; ++k) {
            SCOPED_TRACE("box " + std::to_string(b) + " cell " + std::to_string(k));
            const Cell& square = board.GetCell(b, k);
            EXPECT_EQ(square.given, square.selected != 0 ? 1 : 0);
            EXPECT_EQ(square.highlighted, 0);
            EXPECT_EQ(square.visible, clicked.GetCell(b, k).visible);
        }
    // The top left box's third square sees 5, 3, 6, 9, 8 and 7.
    EXPECT_EQ(board.GetCell(0, 2).visible, (std::array<int32_t, 9>{1, 1, 0, 1, 0, 0, 0, 0, 0}));
}

TEST(BoardPuzzle, NewPuzzleLeavesValuesOutsideOneToNineEmpty)
{
    PuzzleGrid grid = ToPuzzleGrid(kPuzzle);
    grid[2] = 10;
    grid[3] = 255;
    Board board;

    board.NewPuzzle(grid);

    EXPECT_EQ(GridText(board), kPuzzle);
    EXPECT_EQ(board.Givens(), ToPuzzleGrid(kPuzzle));
}

TEST(BoardPuzzle, GivensLeaveOutThePlayersDigits)
{
    Board board;
    EXPECT_EQ(board.Givens(), PuzzleGrid{});

    board.NewPuzzle(ToPuzzleGrid(kPuzzle));
    board.LeftClick(0, 2, 3);  // a given 4, clicked in Setup
    const std::string withFour = "534.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    EXPECT_EQ(GridText(board.Givens()), withFour);

    board.SetMode(BoardMode::Playing);
    board.LeftClick(0, 5, 1);  // the player's 2 beside the 6
    board.MouseMove(true, 8, 6);
    board.TypeKey('1');  // and a typed 1 in the bottom row
    EXPECT_EQ(board.GetDigit(0, 5), 2);
    EXPECT_EQ(board.GetDigit(8, 6), 1);
    EXPECT_EQ(GridText(board.Givens()), withFour);
}

}  // namespace
