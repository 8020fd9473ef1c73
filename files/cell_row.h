#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// A row written as cells, where an empty cell is an empty square: a
// spreadsheet's row ("5,3,,,7,,,,", tabs or ';' likewise, cells perhaps in
// double quotes), or a drawing with a bar around every square
// ("| 5 | 3 |   |   | 7 |   |   |   |   |").
struct CellRowReading {
    enum class Outcome {
        NotCells,    // not written as cells
        Row,         // nine cells of one square or none
        Candidates,  // nine cells, some with several digits
        WrongCount,  // cells of one square or none, but not nine of them
    };

    Outcome outcome = Outcome::NotCells;
    int cells = 0;
    std::array<std::uint8_t, 9> row{};
};

// Cells between tabs, ',' or ';' (the delimiter). A delimiter after the
// last cell, as some spreadsheets write, ends the row.
CellRowReading ReadDelimitedCells(std::string_view line, char delimiter);

// Cells between bars; the bars of the frame at the start and end of the
// line enclose no cell.
CellRowReading ReadBarCells(std::string_view line);
