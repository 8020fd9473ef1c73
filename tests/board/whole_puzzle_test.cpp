/*
 * Plays a whole puzzle through a Board with a RecordingHost attached. The puzzle's givens are
 * clicked in Setup and the solution's remaining squares in Playing, and then every step is undone.
 * The test checks that the 81 clicks leave the solution in Complete mode, with exactly three host
 * calls from the last click. It then checks that undoing all history returns an empty Setup board
 * with every candidate visible.
 */
#include "board/board.h"
#include "board/coordinates.h"
#include "tests/board/grid_text.h"
#include "tests/board/recording_host.h"
#include "tests/board/sample_puzzle.h"

#include <gtest/gtest.h>

// A whole puzzle played through the model as a person would: givens clicked
// in Setup, every other square clicked in Playing, then all of it undone.
TEST(WholePuzzle, SetUpPlaySolveAndUndoEverything)
{
    const std::string puzzle = kSamplePuzzle;
    const std::string solution = kSampleSolution;

    Board board;
    RecordingHost host;
    board.SetHost(&host);

    int clicks = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const std::string& digits = pass == 0 ? puzzle : solution;
        if (pass == 1)
            board.SetMode(BoardMode::Playing);
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                const char ch = digits[r * 9 + c];
                const BoxCell at = ToBoxCell(c, r);
                // Squares that already hold a digit are skipped, so the second pass does not click
                // the givens again. Together the two passes click each square once, which gives
                // 81.
                if (ch == '.' || board.GetDigit(at.box, at.cell) != 0)
                    continue;
                // The candidate index is zero-based: '5' gives 4, while GetDigit below reports the
                // digit itself, 5.
                ASSERT_TRUE(board.IsVisible(at.box, at.cell, ch - '1')) << "row " << r << " column " << c;
                // Clearing before each click leaves host.calls holding only what the final click
                // reported, and that is what the check after the loop compares.
                host.calls.clear();
                board.LeftClick(at.box, at.cell, ch - '1');
                ++clicks;
                ASSERT_EQ(board.GetDigit(at.box, at.cell), ch - '0');
                ASSERT_EQ(board.GetCell(at.box, at.cell).given, pass == 0 ? 1 : 0);
            }
    }

    EXPECT_EQ(clicks, 81);
    EXPECT_EQ(GridText(board), solution);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"repaint", "post 1925", "post 1926"}));
    EXPECT_EQ(board.GetMode(), BoardMode::Complete);
    EXPECT_FALSE(board.IsModified());
    EXPECT_EQ(board.GetHistorySize(), 81);

    // Undoing the last click leaves the completed state, so the board returns to Playing and
    // counts as modified again.
    board.Undo();
    EXPECT_EQ(board.GetMode(), BoardMode::Playing);
    EXPECT_TRUE(board.IsModified());
    EXPECT_FALSE(board.IsComplete());
    while (board.GetHistorySize() > 0)
        board.Undo();

    EXPECT_EQ(GridText(board), std::string(81, '.'));
    EXPECT_EQ(board.GetMode(), BoardMode::Setup);
    EXPECT_FALSE(board.IsModified());
    for (int b = 0; b < 9; ++b)
        for (int k = 0; k < 9; ++k)
            for (int i = 0; i < 9; ++i)
                ASSERT_TRUE(board.IsVisible(b, k, i));
}
