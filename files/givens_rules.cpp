#include "files/givens_rules.h"

namespace {

// How a given that repeats an earlier digit of its row, column or box is
// described for the user.
Message DescribeClash(const PuzzleGrid& grid, int i)
{
    const int digit = grid[i];
    const int row = i / 9, column = i % 9;
    for (int c = 0; c < column; ++c)
        if (grid[GridIndex(c, row)] == digit)
            //: The given %1 at row %2, column %3 repeats the %1 in column %4 of the same row
            return KADREL_TEXT("PuzzleText", "The %1 at row %2, column %3 breaks the rules: row %2 already has a %1, "
                                             "in column %4.")
                .Arg(digit)
                .Arg(row + 1)
                .Arg(column + 1)
                .Arg(c + 1);
    for (int r = 0; r < row; ++r)
        if (grid[GridIndex(column, r)] == digit)
            //: The given %1 at row %2, column %3 repeats the %1 in row %4 of the same column
            return KADREL_TEXT("PuzzleText", "The %1 at row %2, column %3 breaks the rules: column %3 already has a "
                                             "%1, in row %4.")
                .Arg(digit)
                .Arg(row + 1)
                .Arg(column + 1)
                .Arg(r + 1);
    const int top = row / 3 * 3, left = column / 3 * 3;
    for (int r = top; r <= row; ++r)
        for (int c = left; c < left + 3; ++c)
            if ((r < row || c < column) && grid[GridIndex(c, r)] == digit)
                //: The given %1 at row %2, column %3 repeats the %1 at row %4, column %5 of the same box
                return KADREL_TEXT("PuzzleText", "The %1 at row %2, column %3 breaks the rules: its box already has "
                                                 "a %1, at row %4, column %5.")
                    .Arg(digit)
                    .Arg(row + 1)
                    .Arg(column + 1)
                    .Arg(r + 1)
                    .Arg(c + 1);
    // Not reached: the caller found the clash.
    //: %1 is a digit, %2 and %3 its row and column
    return KADREL_TEXT("PuzzleText", "The %1 at row %2, column %3 breaks the rules.")
        .Arg(digit)
        .Arg(row + 1)
        .Arg(column + 1);
}

}  // namespace

Message FindGivenThatBreaksTheRules(const PuzzleGrid& grid)
{
    unsigned rows[9] = {}, columns[9] = {}, boxes[9] = {};
    for (int i = 0; i < 81; ++i) {
        if (grid[i] == 0)
            continue;
        const unsigned bit = 1u << grid[i];
        const int row = i / 9, column = i % 9, box = row / 3 * 3 + column / 3;
        if ((rows[row] | columns[column] | boxes[box]) & bit)
            return DescribeClash(grid, i);
        rows[row] |= bit;
        columns[column] |= bit;
        boxes[box] |= bit;
    }
    return {};
}
