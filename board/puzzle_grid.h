#pragma once

#include "board/coordinates.h"

#include <array>
#include <cstdint>

// A puzzle as a plain value: 81 digits in reading order (row 0 first, each
// row from the left), 0 for an empty square. This is how puzzles travel
// between the text format, the solver and the Board.
using PuzzleGrid = std::array<uint8_t, 81>;

// The index of a square in a PuzzleGrid, from (column, row) or (box, cell).
constexpr int GridIndex(int column, int row)
{
    return row * 9 + column;
}

constexpr int GridIndexOfBoxCell(int box, int cell)
{
    const ColumnRow at = ToColumnRow(box, cell);
    return GridIndex(at.column, at.row);
}
