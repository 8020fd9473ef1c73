#include "files/puzzle_text_reasons.h"

#include "files/text_decoding.h"

namespace {

std::string Number(int n)
{
    return std::to_string(n);
}

// "Line 3 holds" or "Lines 3 to 5 hold".
std::string LinesHold(int first, int last)
{
    if (first == last)
        return "Line " + Number(first) + " holds";
    return "Lines " + Number(first) + " to " + Number(last) + " hold";
}

const char* const kPlainForms = "Kadrel reads puzzles as plain text: a line of 81 squares, or a grid of nine rows.";

}  // namespace

namespace puzzle_reasons {

std::string Empty()
{
    return "The text is empty.";
}

std::string NoSquares()
{
    return "The text has no digits and no marks for empty squares.";
}

std::string NoGrid()
{
    return "The text has no line of 81 squares and no grid of nine rows of nine.";
}

std::string Foreign(int line, int column, std::string_view character)
{
    return "Line " + Number(line) + ", column " + Number(column) + " holds " + DescribeCharacter(character) +
           ", which is neither a digit nor a mark for an empty square.";
}

std::string TooFewSquares(int firstLine, int lastLine, int squares)
{
    return LinesHold(firstLine, lastLine) + " only " + Number(squares) + " squares. A puzzle has 81.";
}

std::string TooManySquares(int firstLine, int lastLine, int extraLine, int extraColumn)
{
    return LinesHold(firstLine, lastLine) + " more than 81 squares: the 82nd is on line " + Number(extraLine) +
           ", column " + Number(extraColumn) + ". A puzzle has 81.";
}

std::string WrongRowLength(int line, int squares, bool cells)
{
    return LinesHold(line, line) + " " + Number(squares) + (cells ? " cells" : " squares") +
           ", but a row of a grid has 9.";
}

std::string TooFewRows(int firstLine, int lastLine, int rows)
{
    if (rows == 1)
        return LinesHold(firstLine, lastLine) + " a single row of squares. A grid has 9 rows.";
    return LinesHold(firstLine, lastLine) + " only " + Number(rows) + " rows of squares. A grid has 9.";
}

std::string TooManyRows(int firstLine, int lastLine, int rows)
{
    return LinesHold(firstLine, lastLine) + " " + Number(rows) +
           " rows of squares, and Kadrel cannot tell which nine are the puzzle.";
}

std::string RowOrRule(int line)
{
    return "Line " + Number(line) +
           " may be a row of empty squares or a line between boxes, and Kadrel cannot tell which.";
}

std::string HeaderOrRow(int line)
{
    return "Line " + Number(line) +
           " may be the numbers over the columns or the first row, and Kadrel cannot tell which.";
}

std::string Candidates()
{
    return "This looks like a grid of candidates; Kadrel reads puzzles with one digit or an empty mark per square.";
}

std::string SideBySide(int firstLine, int lastLine)
{
    return LinesHold(firstLine, lastLine) +
           " grids side by side; Kadrel reads one grid at a time, so copy or save the puzzle on its own.";
}

std::string WebAddressSquares(int line, int squares)
{
    return "The web address on line " + Number(line) + " carries " + Number(squares) +
           " squares. A puzzle has 81.";
}

std::string WebAddressPuzzles(int line)
{
    return "The web address on line " + Number(line) + " carries more than one puzzle.";
}

std::string WebAddressWithoutPuzzle(int line)
{
    return "The web address on line " + Number(line) + " carries no puzzle.";
}

std::string FullWidthDigits(std::string_view example)
{
    return "The text writes its digits as full-width characters, such as \"" + std::string(example) +
           "\"; Kadrel reads puzzles written with the digits 0 to 9.";
}

std::string JsonData(bool array)
{
    return std::string(array ? "This looks like a JSON array; " : "This looks like JSON data; ") + kPlainForms;
}

std::string GameIdentifier()
{
    return std::string("This looks like a game identifier of another program; ") + kPlainForms;
}

std::string NulBytes()
{
    return "The text holds NUL bytes: it is not plain text, or it is UTF-16 without a byte order mark, which "
           "Kadrel cannot tell from other data.";
}

}  // namespace puzzle_reasons
