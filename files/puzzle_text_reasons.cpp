/*
 * Builds each reason a puzzle text is refused, as a translatable message. The Arg calls follow the
 * order of the placeholders %1, %2 and so on, and Count supplies %n. A reason that may name one
 * line or a range of lines comes as two whole sentences. AboutLines picks one of them and fills in
 * the line numbers, and the caller adds any arguments that remain.
 */
#include "files/puzzle_text_reasons.h"

#include "files/text_decoding.h"

// A sentence about one line and the same about several are two texts, so
// that each language can make its own whole sentence of either. %n is a
// count that picks a language's plural form.
namespace {

// "Line 3 holds ..." or "Lines 3 to 5 hold ...": the line's text or the lines'.
Message AboutLines(int first, int last, Message oneLine, Message lines)
{
    // With one line only %1 is filled, so the caller's next Arg lands on %2; a range fills %1 and
    // %2 and leaves %3. TooManySquares relies on this: its extra line and column land on %2 and %3
    // for one line, and on %3 and %4 for several lines.
    if (first == last)
        return std::move(oneLine).Arg(first);
    return std::move(lines).Arg(first).Arg(last);
}

Message PlainForms()
{
    // The shared ending of the JSON and game identifier reasons, passed to them as their %1.
    return KADREL_TEXT("PuzzleText", "Kadrel reads puzzles as plain text: a line of 81 squares, or a grid of nine rows.");
}

}  // namespace

namespace puzzle_reasons {

Message Empty()
{
    return KADREL_TEXT("PuzzleText", "The text is empty.");
}

Message NoSquares()
{
    // The walker gives this when no line other than a blank line or a rule held a square, and
    // gives NoGrid when some line did.
    return KADREL_TEXT("PuzzleText", "The text has no digits and no marks for empty squares.");
}

Message NoGrid()
{
    return KADREL_TEXT("PuzzleText", "The text has no line of 81 squares and no grid of nine rows of nine.");
}

Message Foreign(int line, int column, std::string_view character)
{
    //: %3 names the character, such as "x" in quotes or "a control character (0x07)"
    return KADREL_TEXT("PuzzleText", "Line %1, column %2 holds %3, which is neither a digit nor a mark for an empty "
                                     "square.")
        .Arg(line)
        .Arg(column)
        .Arg(DescribeCharacter(character));
}

Message TooFewSquares(int firstLine, int lastLine, int squares)
{
    return AboutLines(firstLine, lastLine,
                      KADREL_TEXT_N("PuzzleText", "Line %1 holds only %n squares. A puzzle has 81."),
                      KADREL_TEXT_N("PuzzleText", "Lines %1 to %2 hold only %n squares. A puzzle has 81."))
        .Count(squares);
}

Message TooManySquares(int firstLine, int lastLine, int extraLine, int extraColumn)
{
    // For a single long line the walker passes that line number three times, so the one-line
    // sentence names the same line twice.
    return AboutLines(firstLine, lastLine,
                      KADREL_TEXT("PuzzleText", "Line %1 holds more than 81 squares: the 82nd is on line %2, column "
                                                "%3. A puzzle has 81."),
                      KADREL_TEXT("PuzzleText", "Lines %1 to %2 hold more than 81 squares: the 82nd is on line %3, "
                                                "column %4. A puzzle has 81."))
        .Arg(extraLine)
        .Arg(extraColumn);
}

Message WrongRowLength(int line, int squares, bool cells)
{
    //: Cells are those of a spreadsheet's row, between tabs, commas or semicolons
    Message message = cells ? KADREL_TEXT_N("PuzzleText", "Line %1 holds %n cells, but a row of a grid has 9.")
                            : KADREL_TEXT_N("PuzzleText", "Line %1 holds %n squares, but a row of a grid has 9.");
    return std::move(message).Arg(line).Count(squares);
}

Message TooFewRows(int firstLine, int lastLine, int rows)
{
    // A single row has its own sentence without %n, so Count is skipped; any other count uses the
    // plural form.
    if (rows == 1)
        return AboutLines(firstLine, lastLine,
                          KADREL_TEXT("PuzzleText", "Line %1 holds a single row of squares. A grid has 9 rows."),
                          KADREL_TEXT("PuzzleText", "Lines %1 to %2 hold a single row of squares. A grid has 9 rows."));
    return AboutLines(firstLine, lastLine,
                      KADREL_TEXT_N("PuzzleText", "Line %1 holds only %n rows of squares. A grid has 9."),
                      KADREL_TEXT_N("PuzzleText", "Lines %1 to %2 hold only %n rows of squares. A grid has 9."))
        .Count(rows);
}

Message TooManyRows(int firstLine, int lastLine, int rows)
{
    // The walker gives this when a block of nine rows or more still makes no grid.
    return AboutLines(firstLine, lastLine,
                      KADREL_TEXT_N("PuzzleText", "Line %1 holds %n rows of squares, and Kadrel cannot tell which "
                                                  "nine are the puzzle."),
                      KADREL_TEXT_N("PuzzleText", "Lines %1 to %2 hold %n rows of squares, and Kadrel cannot tell "
                                                  "which nine are the puzzle."))
        .Count(rows);
}

Message RowOrRule(int line)
{
    // The walker gives HeaderOrRow instead when the unclear line reads 1 to 9, the way numbers
    // over the columns do.
    return KADREL_TEXT("PuzzleText", "Line %1 may be a row of empty squares or a line between boxes, and Kadrel "
                                     "cannot tell which.")
        .Arg(line);
}

Message HeaderOrRow(int line)
{
    return KADREL_TEXT("PuzzleText", "Line %1 may be the numbers over the columns or the first row, and Kadrel "
                                     "cannot tell which.")
        .Arg(line);
}

Message Candidates()
{
    // Names no line: the walker gives it once a block holds three or more candidate rows.
    return KADREL_TEXT("PuzzleText", "This looks like a grid of candidates; Kadrel reads puzzles with one digit or an "
                                     "empty mark per square.");
}

Message SideBySide(int firstLine, int lastLine)
{
    // The walker gives it when a block holds three or more lines of grids side by side.
    return AboutLines(firstLine, lastLine,
                      KADREL_TEXT("PuzzleText", "Line %1 holds grids side by side; Kadrel reads one grid at a time, "
                                                "so copy or save the puzzle on its own."),
                      KADREL_TEXT("PuzzleText", "Lines %1 to %2 hold grids side by side; Kadrel reads one grid at a "
                                                "time, so copy or save the puzzle on its own."));
}

Message WebAddressSquares(int line, int squares)
{
    // Given for a count other than 81; a long line whose address carries exactly 81 squares gets
    // WebAddressPuzzles instead.
    return KADREL_TEXT_N("PuzzleText", "The web address on line %1 carries %n squares. A puzzle has 81.")
        .Arg(line)
        .Count(squares);
}

Message WebAddressPuzzles(int line)
{
    return KADREL_TEXT("PuzzleText", "The web address on line %1 carries more than one puzzle.").Arg(line);
}

Message WebAddressWithoutPuzzle(int line)
{
    // Kept by the walker only when no earlier reason was remembered and the line showed no stray
    // character.
    return KADREL_TEXT("PuzzleText", "The web address on line %1 carries no puzzle.").Arg(line);
}

Message FullWidthDigits(std::string_view example)
{
    //: %1 is a few of the text's own full-width characters
    return KADREL_TEXT("PuzzleText", "The text writes its digits as full-width characters, such as \"%1\"; Kadrel "
                                     "reads puzzles written with the digits 0 to 9.")
        .Arg(example);
}

Message JsonData(bool array)
{
    //: %1 says what Kadrel reads instead
    const Message arrayWords = KADREL_TEXT("PuzzleText", "This looks like a JSON array; %1");
    //: %1 says what Kadrel reads instead
    const Message dataWords = KADREL_TEXT("PuzzleText", "This looks like JSON data; %1");
    // array is true when '[' opens the text and is followed by something that can begin or end a
    // JSON array.
    return Message(array ? arrayWords : dataWords).Arg(PlainForms());
}

Message GameIdentifier()
{
    //: %1 says what Kadrel reads instead
    return KADREL_TEXT("PuzzleText", "This looks like a game identifier of another program; %1").Arg(PlainForms());
}

Message NulBytes()
{
    // Checked before every other form of the text, so a NUL byte anywhere wins over JSON or a game
    // identifier.
    return KADREL_TEXT("PuzzleText", "The text holds NUL bytes: it is not plain text, or it is UTF-16 without a byte "
                                     "order mark, which Kadrel cannot tell from other data.");
}

}  // namespace puzzle_reasons
