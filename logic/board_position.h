#pragma once

#include "board/board.h"
#include "logic/position.h"

// The board as the step finder sees it: its digits, and for each empty
// square the candidates it shows, including what the player hid by hand.
Position PositionOfBoard(const Board& board);
