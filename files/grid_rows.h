#pragma once

#include <vector>

// A line of a block of grid lines, as far as finding the rows goes.
struct GridLine {
    enum class Kind {
        Row,       // nine squares
        Rule,      // a line between boxes that no row can be
        MaybeRow,  // nine '-', '_' or '*': an empty row, or a rule
        Gap,       // blank lines between two blocks
    };

    Kind kind = Kind::Row;
    int label = 0;        // Row: 1-9 when the row is labelled, else 0
    bool header = false;  // Row: it reads 1 to 9, as a line over the columns may
};

// Which lines of a block are the rows of grids. Every grid has nine rows;
// where it has labels, all nine carry them, 1 to 9 in order. A line that
// may be an empty row or a rule, and a blank line, can only stand where a
// rule must: before or after a grid, or between its bands. A header line
// is taken as such only before the first row.
struct GridReading {
    enum class Outcome {
        Read,     // rows holds the rows, nine for each grid; none when the block is only rules
        NoGrid,   // the lines make no whole grids
        Unclear,  // they make grids in more than one way
    };

    Outcome outcome = Outcome::NoGrid;
    std::vector<int> rows;  // indexes of the lines that are rows, in order
    int unclearLine = -1;   // Unclear: the first line that may be a row or not
};

GridReading ReadGridLines(const std::vector<GridLine>& lines);
