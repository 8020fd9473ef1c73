#include "logic/board_position.h"
#include "logic/logical_solve.h"

#include "tests/logic/position_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PositionTest, FreshCandidatesAreWhatThePeersLeave)
{
    const Position position
        = PositionOf("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
    EXPECT_EQ(position.candidates[0], 0);  // r1c1 holds 5
    // r1c3: row 1 holds 3 5 7, column 3 holds 8, box 1 holds 5 6 8 9 3.
    EXPECT_EQ(position.candidates[2], DigitBit(1) | DigitBit(2) | DigitBit(4));
}

TEST(PositionTest, APlacementTakesItsDigitFromThePeersOnly)
{
    Position position = PositionOf(EmptyGrid());
    Step step;
    step.placements = {{SquareOf("r4c6"), 7}};
    step.removals = {{SquareOf("r9c9"), 3}};
    ApplyStep(position, step);

    EXPECT_EQ(position.digits[SquareOf("r4c6")], 7);
    EXPECT_EQ(position.candidates[SquareOf("r4c6")], 0);
    for (const char* peer : {"r4c1", "r4c9", "r1c6", "r9c6", "r5c5", "r6c4"})
        EXPECT_EQ(position.candidates[SquareOf(peer)], kAllCandidates & ~DigitBit(7)) << peer;
    EXPECT_EQ(position.candidates[SquareOf("r5c7")], kAllCandidates);
    EXPECT_EQ(position.candidates[SquareOf("r9c9")], kAllCandidates & ~DigitBit(3));
}

// The board's own marks count: a candidate the player hid is gone, and the
// finder goes on from the player's board.
TEST(PositionTest, ABoardIsReadWithItsHiddenCandidates)
{
    Board board;
    LoadGrid(board, "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
    const BoxCell r1c3 = ToBoxCell(2, 0);
    board.SetVisible(r1c3.box, r1c3.cell, 1, 0);  // hides 2

    const Position position = PositionOfBoard(board);
    EXPECT_EQ(position.digits[0], 5);
    EXPECT_EQ(position.candidates[2], DigitBit(1) | DigitBit(4));

    const LogicalSolve solve = SolveLogically(position);
    EXPECT_TRUE(solve.solved);
    EXPECT_EQ(GridText(solve.end.digits),
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
}

}  // namespace
