/*
 * Builds the step finder's Position from the board, square by square in reading order, each looked
 * up through its box and cell.
 */
#include "logic/board_position.h"

#include "board/coordinates.h"

Position PositionOfBoard(const Board& board)
{
    Position position;
    for (int square = 0; square < 81; ++square) {
        const BoxCell at = ToBoxCell(square % 9, square / 9);
        const Cell& cell = board.GetCell(at.box, at.cell);
        if (cell.HasDigit()) {
            position.digits[square] = static_cast<uint8_t>(cell.selected);
            continue;
        }
        // Candidate indices 0-8 become the bits of digits 1-9.
        for (int candidate = 0; candidate < 9; ++candidate)
            if (cell.IsVisible(candidate))
                position.candidates[square] |= DigitBit(candidate + 1);
    }
    return position;
}
