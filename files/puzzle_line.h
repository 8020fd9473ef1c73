#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// What one line of a puzzle text is, judged by its shape alone; which
// lines together make a grid is decided over several of them.
enum class LineKind {
    Blank,         // nothing but spaces, or a comment starting with '#'
    Section,       // "[Puzzle]", "[State]": a section of a named format
    Text,          // words, a title, a short number: no part of a puzzle
    Rule,          // a line between boxes, or a frame
    MaybeRow,      // nine of '-', '_' or '*': a row of empty squares, or a rule
    Row,           // nine squares (or nine cells), a row of a grid
    OddRow,        // nearly a row: too few or too many squares, or a character of no meaning
    CandidateRow,  // nine cells, some with several digits: candidates
    WideRow,       // 18, 27 ... squares in groups of nine: grids side by side
    OneLine,       // a whole puzzle: 81 squares, then perhaps a comment
    LongLine,      // 20 or more squares that are no whole puzzle
};

struct LineShape {
    LineKind kind = LineKind::Blank;
    int squares = 0;           // squares on the line (or cells, when cells is set)
    bool cells = false;        // written as a spreadsheet's cells
    bool onlySquares = false;  // nothing but squares and spaces, so it may go on a puzzle of the line before
    bool webAddress = false;   // OneLine or LongLine: a web address carrying squares

    // Row: the squares; label 1-9 when the row is labelled A-I or 1-9 at
    // its start; header when it reads 1 to 9, as a line over the columns does.
    std::array<std::uint8_t, 9> row{};
    int label = 0;
    bool header = false;

    // The first character of no meaning among squares (OddRow, LongLine,
    // Text): its column, from 1, and its bytes; column 0 when there is none.
    int foreignColumn = 0;
    std::string_view foreign;

    // OneLine: the part that holds the 81 squares, and what follows them.
    std::string_view puzzle;
    std::string_view comment;
    // LongLine with more than 81 squares: the 82nd square's column.
    int extraColumn = 0;
};

LineShape ClassifyLine(std::string_view line);
