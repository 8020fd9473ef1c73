#pragma once

#include "board/puzzle_grid.h"
#include "message/message.h"

// The first given, in reading order, that repeats an earlier digit of its
// row, column or box, described for the user ("The 5 at row 1, column 5
// breaks the rules: row 1 already has a 5, in column 1."); "" when the
// givens break no rule. Rows and columns count from 1.
Message FindGivenThatBreaksTheRules(const PuzzleGrid& grid);
