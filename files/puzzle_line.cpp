/*
 * Sorts one line of puzzle text into a LineShape. ClassifyLine settles what the trimmed line shows
 * at once (blank, '#' comment, section header, web address, a row letter in front) and hands the
 * rest to ClassifyUnlabelled. That function counts the line's characters in one pass with Count
 * and decides from the counts, calling the cell, one-line and group readers only where the counts
 * allow them. Line-drawing marks, rule-only characters and foreign characters are weighed
 * separately, so the same dash can make a rule or an empty row.
 */
#include "files/puzzle_line.h"

#include "files/cell_row.h"
#include "files/one_line_puzzle.h"
#include "files/square_characters.h"
#include "files/text_decoding.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

// A line that is no part of a grid may still hold a few squares: a title's
// number, a date. Only a line where squares clearly outnumber the rest is
// read as a row or a puzzle with a fault in it.
bool MostlySquares(int squares, int foreign)
{
    // At least three squares; with nine squares, four foreign characters still pass (9 > 8) but
    // five do not.
    return squares >= 3 && squares > 2 * foreign;
}

// What a line holds, counted in one pass.
struct LineCount {
    // squares counts givens and empties alike; digits, lineEmpties and dots are the parts of it
    // that are givens, line-drawing empties and '.' characters.
    int squares = 0, digits = 0, lineEmpties = 0, dots = 0;
    int bars = 0, ruleOnly = 0, others = 0, tabs = 0, commas = 0, semicolons = 0;
    // Column from 1, in characters rather than bytes, of the first rule-only, delimiter or other
    // character; 0 when there is none.
    int foreignColumn = 0;
    std::string_view foreign;
    // Values of the first nine squares only; later ones are counted but not kept.
    std::array<std::uint8_t, 9> first{};

    int Delimiters() const { return commas + semicolons; }
    // Empty marks that neither draw lines nor are dots.
    int PlainEmpties() const { return squares - digits - lineEmpties - dots; }
};

LineCount Count(std::string_view line)
{
    LineCount count;
    int column = 0;
    for (std::size_t at = 0; at < line.size();) {
        const TextCharacter character = ReadCharacter(line, at);
        const SquareCharacterInfo info = ClassifySquareCharacter(character.code);
        ++column;
        switch (info.kind) {
        case SquareCharacter::Given:
        case SquareCharacter::Empty:
            if (count.squares < 9)
                count.first[count.squares] = info.value;
            ++count.squares;
            count.digits += info.kind == SquareCharacter::Given;
            count.lineEmpties += info.drawsLines;
            count.dots += character.code == '.';
            break;
        case SquareCharacter::Space:
            count.tabs += character.code == '\t';
            break;
        case SquareCharacter::Bar:
            ++count.bars;
            break;
        case SquareCharacter::RuleOnly:
        case SquareCharacter::Delimiter:
        case SquareCharacter::Other:
            // Rule-only characters also set the foreign column, though ClassifyUnlabelled does not
            // count them as foreign.
            count.ruleOnly += info.kind == SquareCharacter::RuleOnly;
            count.commas += character.code == ',';
            count.semicolons += character.code == ';';
            count.others += info.kind == SquareCharacter::Other;
            if (count.foreignColumn == 0) {
                count.foreignColumn = column;
                count.foreign = line.substr(at, character.length);
            }
            break;
        }
        at += character.length;
    }
    return count;
}

bool IsSectionHeader(std::string_view trimmed)
{
    // "[1]" fails for want of a letter, while "[Puzzle 1]" passes.
    if (trimmed.size() < 3 || trimmed.size() > 40 || trimmed.front() != '[' || trimmed.back() != ']')
        return false;
    bool letter = false;
    for (char c : trimmed.substr(1, trimmed.size() - 2)) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != ' ' && c != '_' && c != '-')
            return false;
        letter = letter || std::isalpha(u);
    }
    return letter;
}

// Splits the line into groups of squares between spaces and bars and
// calls group(squares, onlyDigits) for each; stops when it returns false.
template <typename Group>
void ForEachGroup(std::string_view line, Group group)
{
    int squares = 0;
    bool onlyDigits = true;
    // Runs one step past the end, where a made-up space closes a group that reaches the line's
    // end.
    for (std::size_t at = 0; at <= line.size();) {
        SquareCharacterInfo info;
        std::size_t length = 1;
        if (at < line.size()) {
            const TextCharacter character = ReadCharacter(line, at);
            info = ClassifySquareCharacter(character.code);
            length = character.length;
        } else {
            info.kind = SquareCharacter::Space;  // the end closes the last group
        }
        // Any character that is not a square ends a group.
        if (IsSquare(info)) {
            ++squares;
            onlyDigits = onlyDigits && info.kind == SquareCharacter::Given;
        } else if (squares > 0) {
            if (!group(squares, onlyDigits))
                return;
            squares = 0;
            onlyDigits = true;
        }
        at += length;
    }
}

// Nine groups of digits, some of several: a row of candidates.
bool IsCandidateRow(std::string_view line)
{
    int groups = 0;
    bool digits = true, several = false;
    ForEachGroup(line, [&](int squares, bool onlyDigits) {
        ++groups;
        digits = digits && onlyDigits;
        several = several || squares > 1;
        // Stops at the first group holding anything but digits.
        return digits;
    });
    // "123 4 5 6 7 8 9 1 2" gives nine digit groups, the first of three, so it passes; nine single
    // digits do not.
    return groups == 9 && digits && several;
}

// 18, 27 ... squares with a space or bar after every ninth.
bool IsWideRow(std::string_view line, int squares)
{
    // Lines of 81 squares or more are left to the one-line reader.
    if (squares < 18 || squares >= 81 || squares % 9 != 0)
        return false;
    int run = 0;
    bool aligned = true;
    ForEachGroup(line, [&](int group, bool) {
        run += group;
        // run counts squares since the last ninth: groups of 5 then 4 close a nine, while 5 then 5
        // reach 10 and fail.
        if (run > 9)
            aligned = false;
        if (run == 9)
            run = 0;
        return aligned;
    });
    return aligned;
}

LineShape Shape(LineKind kind, const LineCount& count)
{
    LineShape shape;
    shape.kind = kind;
    shape.squares = count.squares;
    shape.row = count.first;
    // Spaces and tabs are allowed; any bar, rule mark, delimiter or other character makes the line
    // more than bare squares.
    shape.onlySquares = count.squares > 0 && count.bars == 0 && count.ruleOnly == 0 && count.others == 0 &&
                        count.Delimiters() == 0;
    return shape;
}

LineShape WithForeign(LineShape shape, const LineCount& count)
{
    shape.foreignColumn = count.foreignColumn;
    shape.foreign = count.foreign;
    return shape;
}

LineShape CellShape(const CellRowReading& cells)
{
    LineShape shape;
    shape.cells = true;
    shape.squares = cells.cells;
    shape.row = cells.row;
    // Every outcome but Row and Candidates maps to OddRow.
    shape.kind = cells.outcome == CellRowReading::Outcome::Row          ? LineKind::Row
                 : cells.outcome == CellRowReading::Outcome::Candidates ? LineKind::CandidateRow
                                                                        : LineKind::OddRow;
    return shape;
}

// A whole puzzle on the line, or one that runs on past its 81st square;
// nothing when something else comes first.
std::optional<LineShape> ReadAsOneLine(std::string_view line, const LineCount& count)
{
    const OneLineReading reading = ReadOneLine(line);
    if (reading.outcome == OneLineReading::Outcome::NotOneLine)
        return std::nullopt;
    // Any reading but a whole puzzle, such as one running past its 81st square, becomes LongLine.
    LineShape shape = Shape(reading.outcome == OneLineReading::Outcome::Puzzle ? LineKind::OneLine : LineKind::LongLine,
                            count);
    shape.puzzle = reading.squares;
    shape.comment = reading.comment;
    shape.extraColumn = reading.extraColumn;
    return shape;
}

LineShape ClassifyUnlabelled(std::string_view line)
{
    const LineCount count = Count(line);

    // Tab, then comma, then semicolon, each tried only when the line holds it; the first that
    // reads as cells decides the line.
    for (const char delimiter : {'\t', ',', ';'}) {
        const int present = delimiter == '\t' ? count.tabs : delimiter == ',' ? count.commas : count.semicolons;
        if (present == 0)
            continue;
        const CellRowReading cells = ReadDelimitedCells(line, delimiter);
        if (cells.outcome != CellRowReading::Outcome::NotCells)
            return CellShape(cells);
    }
    // Nine cells between bars need at least eight bars.
    if (count.bars >= 8) {
        const CellRowReading cells = ReadBarCells(line);
        if (cells.outcome != CellRowReading::Outcome::NotCells)
            return CellShape(cells);
    }

    // Rule-only marks are not foreign here; they weigh against the line only when it has digits,
    // in strangers below.
    const int foreign = count.others + count.Delimiters();
    // Without digits, '-', '_', '*' and '.' may draw a line; '0' and 'x'
    // never do.
    const bool mayDrawALine = count.digits == 0 && count.PlainEmpties() == 0;
    // Rule marks with line-drawing empties only, no digit and no plain empty, make a rule.
    if (foreign == 0 && count.ruleOnly > 0 && mayDrawALine)
        return Shape(LineKind::Rule, count);

    if (foreign == 0 && count.ruleOnly == 0) {
        // Only spaces and bars are left, which draw a line.
        if (count.squares == 0)
            return Shape(LineKind::Rule, count);
        // Nine marks that draw lines may be an empty row, more are a rule;
        // dots alone are only ever squares.
        if (mayDrawALine && count.lineEmpties > 0)
            return Shape(count.squares == 9 ? LineKind::MaybeRow : LineKind::Rule, count);
        if (count.squares == 9)
            return Shape(LineKind::Row, count);
        if (count.squares == 10) {
            // "1 | 5 3 . | ...": a row with its number in front.
            const std::string_view trimmed = TrimSpaces(line);
            const SquareCharacterInfo second = ClassifySquareCharacter(ReadCharacter(trimmed, 1).code);
            if (trimmed[0] >= '1' && trimmed[0] <= '9' &&
                (second.kind == SquareCharacter::Space || second.kind == SquareCharacter::Bar)) {
                LineShape row = ClassifyUnlabelled(trimmed.substr(1));
                // A MaybeRow behind a number label is taken as a Row.
                if (row.kind == LineKind::Row || row.kind == LineKind::MaybeRow) {
                    row.kind = LineKind::Row;
                    row.label = trimmed[0] - '0';
                    return row;
                }
            }
        }
        // Tried before the row tests, which would only call such a line long.
        if (count.squares >= 81)
            if (std::optional<LineShape> shape = ReadAsOneLine(line, count))
                return *shape;
        if (IsCandidateRow(line))
            return Shape(LineKind::CandidateRow, count);
        if (IsWideRow(line, count.squares))
            return Shape(LineKind::WideRow, count);
        return Shape(count.squares >= 20  ? LineKind::LongLine
                     : count.squares >= 5 ? LineKind::OddRow
                                          : LineKind::Text,
                     count);
    }

    // With foreign characters present, a one-line puzzle followed by its comment is still read
    // before the ratio test can reject it.
    if (count.squares >= 81)
        if (std::optional<LineShape> shape = ReadAsOneLine(line, count))
            return *shape;
    // With digits present, rule-only marks weigh against the squares just as foreign ones do.
    const int strangers = foreign + (count.digits > 0 ? count.ruleOnly : 0);
    if (!MostlySquares(count.squares, strangers))
        return Shape(LineKind::Text, count);
    // Kept as squares despite foreign characters, the shape records where the first of them stood;
    // under five squares it is still Text.
    return WithForeign(Shape(count.squares >= 20  ? LineKind::LongLine
                             : count.squares >= 5 ? LineKind::OddRow
                                                  : LineKind::Text,
                             count),
                       count);
}

// "A | 5 3 . | ...": a row with its letter in front.
int LetterLabel(std::string_view trimmed)
{
    if (trimmed.size() < 2)
        return 0;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(trimmed[0])));
    const SquareCharacterInfo next = ClassifySquareCharacter(ReadCharacter(trimmed, 1).code);
    if (letter < 'A' || letter > 'I' || (next.kind != SquareCharacter::Space && next.kind != SquareCharacter::Bar))
        return 0;
    return letter - 'A' + 1;
}

}  // namespace

LineShape ClassifyLine(std::string_view line)
{
    const std::string_view trimmed = TrimSpaces(line);
    if (trimmed.empty()) {
        // Eight tabs are a spreadsheet's row of empty cells.
        const auto tabs = std::count(line.begin(), line.end(), '\t');
        if (tabs == 8 || tabs == 9)
            return CellShape(ReadDelimitedCells(line, '\t'));
        return LineShape{};
    }
    if (trimmed[0] == '#')
        return LineShape{};
    if (IsSectionHeader(trimmed)) {
        LineShape section;
        section.kind = LineKind::Section;
        return section;
    }

    // Tested on the untrimmed line; the longest value decides: under 20 is Text, exactly 81 in a
    // single puzzle is OneLine, anything else LongLine.
    const WebAddressReading address = ReadWebAddress(line);
    if (address.isWebAddress) {
        LineShape shape;
        shape.webAddress = true;
        shape.squares = address.longestValue;
        shape.kind = address.longestValue < 20 ? LineKind::Text
                     : address.longestValue == 81 && !address.severalPuzzles ? LineKind::OneLine
                                                                               : LineKind::LongLine;
        shape.puzzle = address.squares;
        return shape;
    }

    // When the rest is no row, the letter is put back and the whole line is classified.
    if (const int label = LetterLabel(trimmed)) {
        LineShape row = ClassifyUnlabelled(trimmed.substr(1));
        if (row.kind == LineKind::Row || row.kind == LineKind::MaybeRow) {
            row.kind = LineKind::Row;
            row.label = label;
            return row;
        }
    }

    LineShape shape = ClassifyUnlabelled(line);
    // An unlabelled row reading 1 to 9 in order, like "1 2 3 4 5 6 7 8 9", is flagged as a header;
    // its kind stays Row.
    if (shape.kind == LineKind::Row && shape.label == 0) {
        shape.header = true;
        for (int k = 0; k < 9; ++k)
            shape.header = shape.header && shape.row[k] == k + 1;
    }
    return shape;
}
