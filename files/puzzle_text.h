#pragma once

#include "board/puzzle_grid.h"
#include "message/message.h"

#include <string>
#include <string_view>

// Puzzles as Sudoku players share them in text: 81 squares in reading
// order, a digit 1-9 for a given and '.', '0', '_', '*', '-' or 'x' for an
// empty square. The reader finds the puzzle by its shape: a line of 81
// squares (with a comment after it, or broken over several lines), a grid
// of nine rows drawn with or without spaces, bars, rules, frames, labels
// and box-drawing characters, spreadsheet rows, a web address that
// carries the squares, the [Puzzle] section of a named format. Of several
// puzzles the first counts. Text in UTF-8 or UTF-16 with its byte order
// mark, with any line ends, is read alike.

// What reading a puzzle text gave: the puzzle, or why the text is not one.
struct PuzzleTextResult {
    bool ok = false;
    PuzzleGrid grid{};
    Message message;  // in plain words, for the user; empty when ok
};

// Reads the first puzzle of a text. When it cannot tell which 81 squares
// are the puzzle it refuses, saying why, and never guesses; it refuses
// givens that break the rules too, naming the digit, its row and column
// and the square it clashes with. Whether the puzzle has a solution is
// not its concern. Lines, columns, rows and columns of the grid count
// from 1 in its messages.
PuzzleTextResult ParsePuzzleText(std::string_view text);

// The one-line form: 81 characters, '.' for an empty square (and for a
// value that is not a digit 1-9), with no line end.
std::string WritePuzzleText(const PuzzleGrid& grid);
