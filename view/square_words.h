#pragma once

#include "board/board.h"
#include "board/cell.h"
#include "message/message.h"

#include <cstdint>

// What a square shows, in words, for a screen reader: "5, given", "5",
// "empty, candidates 1 4 9", "empty, no candidates", or "hidden" for every
// square of a paused board. Squares are counted 0-80 in reading order.
Message DescribeSquare(const Cell& cell, BoardMode mode);

// "Row 3, column 7": a square's place, counted from 1.
Message SquareName(int square);

// What a screen reader says of a square: its place, then what it shows
// ("Row 4, column 6, empty, candidates 2 5 7"). A paused board hides where
// the player was as well: every square says "Paused, the board is hidden".
Message SquareReading(const Cell& cell, BoardMode mode, int square);

// The keyboard square (the Board's last-mouse square) in reading order.
int KeyboardSquare(const Board& board);
const Cell& CellAt(const Board& board, int square);

// Everything the words of a square depend on, packed into one number: two
// squares read the same exactly when their signatures are equal.
uint32_t SquareSignature(const Cell& cell, BoardMode mode);
