#include "files/givens_rules.h"

namespace {

std::string Where(int row, int column)
{
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
}

// How a given that repeats an earlier digit of its row, column or box is
// described for the user.
std::string DescribeClash(const PuzzleGrid& grid, int i)
{
    const int digit = grid[i];
    const int row = i / 9, column = i % 9;
    const std::string head = "The " + std::to_string(digit) + " at " + Where(row, column) + " breaks the rules: ";
    for (int c = 0; c < column; ++c)
        if (grid[GridIndex(c, row)] == digit)
            return head + "row " + std::to_string(row + 1) + " already has a " + std::to_string(digit) +
                   ", in column " + std::to_string(c + 1) + ".";
    for (int r = 0; r < row; ++r)
        if (grid[GridIndex(column, r)] == digit)
            return head + "column " + std::to_string(column + 1) + " already has a " + std::to_string(digit) +
                   ", in row " + std::to_string(r + 1) + ".";
    const int top = row / 3 * 3, left = column / 3 * 3;
    for (int r = top; r <= row; ++r)
        for (int c = left; c < left + 3; ++c)
            if ((r < row || c < column) && grid[GridIndex(c, r)] == digit)
                return head + "its box already has a " + std::to_string(digit) + ", at " + Where(r, c) + ".";
    return head;
}

}  // namespace

std::string FindGivenThatBreaksTheRules(const PuzzleGrid& grid)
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
