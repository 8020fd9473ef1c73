#pragma once

#include "board/puzzle_grid.h"

#include <string>
#include <string_view>

// Puzzles as Sudoku players share them in text: 81 squares in reading
// order, a digit 1-9 for a given and '.', '0', '_', '*' or '-' for an empty
// square.
//
// The reader takes
// - the one-line form, "53..7....6..195...", where spaces and line ends
//   are ignored, so the same squares may also come as 9 lines of 9;
// - grid drawings, where '|', '+', '-' and '=' draw the boxes: a line made
//   only of those (and spaces) is a line between boxes, and inside a line
//   of squares '|', '+' and '=' are skipped;
// - a file of several puzzles, one per line: the first one counts, and the
//   reader stops at the end of the line where its 81st square is;
// - lines whose first character other than a space is '#', as comments.
// A UTF-8 byte order mark at the start is skipped, and a no-break space
// counts as a space.

// What reading a puzzle text gave: the puzzle, or why the text is not one.
struct PuzzleTextResult {
    bool ok = false;
    PuzzleGrid grid{};
    std::string message;  // in plain words, for the user; empty when ok
};

// Reads the first puzzle of a text. Refuses, with a message, a text of
// fewer or more than 81 squares, a character that is not part of the
// format (naming it, its line and its column), and givens that break the
// rules (naming the digit, its row and column, and the square it clashes
// with). Lines, columns, rows and columns of the grid count from 1.
PuzzleTextResult ParsePuzzleText(std::string_view text);

// The one-line form: 81 characters, '.' for an empty square (and for a
// value that is not a digit 1-9), with no line end.
std::string WritePuzzleText(const PuzzleGrid& grid);
