#include "files/puzzle_text.h"

#include <cstdio>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool IsEmptyMark(char c)
{
    return c == '.' || c == '0' || c == '_' || c == '*' || c == '-';
}

bool IsBoxDrawing(char c)
{
    return c == '|' || c == '+' || c == '-' || c == '=';
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

// The length of the character at text[at]: 1 for ASCII and for a byte
// that does not start a well-formed UTF-8 sequence, else the sequence's.
size_t CharacterLength(std::string_view text, size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
    if (length == 1 || lead > 0xF4 || at + length > text.size())
        return 1;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80)
            return 1;
    return length;
}

// A character as a message names it: "x", a double quote, a control
// character, or a byte that is not text.
std::string Describe(std::string_view character)
{
    const auto first = static_cast<unsigned char>(character[0]);
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", first);
    if (character.size() > 1)
        return "\"" + std::string(character) + "\"";
    if (first < 0x20 || first == 0x7F)
        return std::string("a control character (") + hex + ")";
    if (first >= 0x80)
        return std::string("a byte that is not text (") + hex + ")";
    if (first == '"')
        return "a double quote";
    return "\"" + std::string(character) + "\"";
}

std::string Where(int row, int column)
{
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
}

// Skips spaces (and no-break spaces) from `at`; returns where they end.
size_t SkipSpaces(std::string_view line, size_t at)
{
    while (at < line.size()) {
        if (IsSpace(line[at]))
            ++at;
        else if (line.substr(at, kNoBreakSpace.size()) == kNoBreakSpace)
            at += kNoBreakSpace.size();
        else
            break;
    }
    return at;
}

bool IsCommentOrBlank(std::string_view line)
{
    const size_t first = SkipSpaces(line, 0);
    return first == line.size() || line[first] == '#';
}

bool IsBoxLine(std::string_view line)
{
    for (size_t at = SkipSpaces(line, 0); at < line.size(); at = SkipSpaces(line, at + 1))
        if (!IsBoxDrawing(line[at]))
            return false;
    return true;
}

// Collects squares line by line until a line ends on the 81st.
class SquareReader {
public:
    // Reads one line of squares; false, with the message set, when the
    // line holds a character of no meaning or a square past the 81st.
    bool ReadLine(std::string_view line, int lineNumber)
    {
        if (count_ == 0)
            firstLine_ = lineNumber;
        int column = 0;
        for (size_t at = 0; at < line.size();) {
            const size_t length = CharacterLength(line, at);
            const std::string_view character = line.substr(at, length);
            at += length;
            ++column;
            const char c = character[0];
            if (character == kNoBreakSpace || (length == 1 && (IsSpace(c) || c == '|' || c == '+' || c == '=')))
                continue;
            if (length > 1 || !(IsEmptyMark(c) || (c >= '1' && c <= '9'))) {
                message = "Line " + std::to_string(lineNumber) + ", column " + std::to_string(column) + " holds " +
                          Describe(character) + ", which is neither a digit nor a mark for an empty square.";
                return false;
            }
            if (count_ == 81) {
                const std::string lines =
                    lineNumber == firstLine_
                        ? "Line " + std::to_string(lineNumber) + " holds"
                        : "Lines " + std::to_string(firstLine_) + " to " + std::to_string(lineNumber) + " hold";
                message = lines + " more than 81 squares: the 82nd is on line " + std::to_string(lineNumber) +
                          ", column " + std::to_string(column) + ". A puzzle has 81.";
                return false;
            }
            grid[count_++] = static_cast<uint8_t>(c >= '1' && c <= '9' ? c - '0' : 0);
        }
        return true;
    }

    int Count() const { return count_; }

    PuzzleGrid grid{};
    std::string message;

private:
    int count_ = 0;
    int firstLine_ = 0;
};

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

// The first given, in reading order, that repeats an earlier digit of its
// row, column or box, described for the user; "" when there is none.
std::string FindClash(const PuzzleGrid& grid)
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

PuzzleTextResult Refuse(std::string message)
{
    PuzzleTextResult result;
    result.message = std::move(message);
    return result;
}

}  // namespace

PuzzleTextResult ParsePuzzleText(std::string_view text)
{
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());

    SquareReader squares;
    int lineNumber = 0;
    size_t at = 0;
    while (at < text.size() && squares.Count() < 81) {
        // A line ends at LF, CR LF or a lone CR.
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end;
        if (at < text.size())
            at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
        ++lineNumber;

        if (IsCommentOrBlank(line) || IsBoxLine(line))
            continue;
        if (!squares.ReadLine(line, lineNumber))
            return Refuse(squares.message);
    }

    if (squares.Count() == 0)
        return Refuse("The text holds no puzzle: it has no digits and no marks for empty squares.");
    if (squares.Count() < 81)
        return Refuse("The text holds only " + std::to_string(squares.Count()) + " squares. A puzzle has 81.");
    if (std::string clash = FindClash(squares.grid); !clash.empty())
        return Refuse(std::move(clash));

    PuzzleTextResult result;
    result.ok = true;
    result.grid = squares.grid;
    return result;
}

std::string WritePuzzleText(const PuzzleGrid& grid)
{
    std::string text(81, '.');
    for (int i = 0; i < 81; ++i)
        if (grid[i] >= 1 && grid[i] <= 9)
            text[i] = static_cast<char>('0' + grid[i]);
    return text;
}
