/*
 * Recognises a puzzle written on one line, and a web address that may hold one. ReadOneLine walks
 * the line character by character and counts square characters. It allows spaces, bars and
 * delimiters between squares and notes whether any appeared. After the 81st square, the next
 * characters decide between a following comment and too many squares. ReadWebAddress splits an
 * address at its punctuation and looks for runs of at least 20 square characters, treating a run
 * of exactly 81 as a puzzle.
 */
#include "files/one_line_puzzle.h"

#include "files/square_characters.h"
#include "files/text_decoding.h"

#include <cctype>

namespace {

bool IsSeparator(SquareCharacter kind)
{
    return kind == SquareCharacter::Space || kind == SquareCharacter::Bar || kind == SquareCharacter::Delimiter;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    // Only the text is lowered, so the prefix must be given in lower case.
    for (std::size_t k = 0; k < prefix.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[k])) != prefix[k])
            return false;
    return true;
}

// Checks single bytes, so it suits web addresses, which are scanned byte by byte.
bool IsAsciiSquare(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_' || c == '*' || c == 'x' || c == 'X';
}

// What follows a puzzle, without the mark that sets it off ("; rating 3").
std::string_view CommentAfter(std::string_view rest)
{
    rest = TrimSpaces(rest);
    // Marks are stripped repeatedly, so ", ; rating 3" gives "rating 3".
    while (!rest.empty() && std::string_view(",;#|:").find(rest[0]) != std::string_view::npos)
        rest = TrimSpaces(rest.substr(1));
    return rest;
}

}  // namespace

OneLineReading ReadOneLine(std::string_view line)
{
    OneLineReading reading;
    int count = 0;
    bool together = true;  // no separator between the squares so far
    bool afterSeparator = false;
    std::size_t start = 0;
    int column = 0;
    for (std::size_t at = 0; at < line.size();) {
        const TextCharacter character = ReadCharacter(line, at);
        const SquareCharacterInfo info = ClassifySquareCharacter(character.code);
        // column counts characters from 1, not bytes, and is reported as extraColumn.
        ++column;
        if (count == 81) {
            // Squares straight after the 81st always run on; after spaces
            // they run on only when the squares came in groups, since a
            // rating or a second grid may follow a puzzle written together.
            if (IsSquare(info) && (!afterSeparator || !together)) {
                reading.outcome = OneLineReading::Outcome::TooMany;
                reading.extraColumn = column;
                return reading;
            }
            // For grouped squares, separators after the 81st are skipped, so a square after them
            // still counts as too many.
            if (!together && IsSeparator(info.kind)) {
                afterSeparator = true;
                at += character.length;
                continue;
            }
            // For squares written together, a space then "5" ends the puzzle and leaves the
            // comment "5".
            reading.outcome = OneLineReading::Outcome::Puzzle;
            reading.comment = CommentAfter(line.substr(at));
            return reading;
        }
        if (IsSquare(info)) {
            // squares spans from the first to the 81st square, including any separators between
            // them.
            if (count == 0)
                start = at;
            else if (afterSeparator)
                together = false;
            afterSeparator = false;
            ++count;
            at += character.length;
            if (count == 81)
                reading.squares = line.substr(start, at - start);
            continue;
        }
        // Before the first square, only spaces and bars may lead. After it, any character that is
        // neither a square nor a separator ends the reading with no puzzle.
        if (count == 0 ? info.kind != SquareCharacter::Space && info.kind != SquareCharacter::Bar
                       : !IsSeparator(info.kind))
            return reading;
        // Leading spaces set no flag, so they cannot mark the squares as grouped.
        afterSeparator = count > 0;
        at += character.length;
    }
    // A line ending on exactly the 81st square is a puzzle with no comment. Fewer squares give no
    // puzzle.
    if (count == 81)
        reading.outcome = OneLineReading::Outcome::Puzzle;
    return reading;
}

WebAddressReading ReadWebAddress(std::string_view line)
{
    WebAddressReading reading;
    const std::string_view trimmed = TrimSpaces(line);
    if (line.find("://") == std::string_view::npos && !StartsWithNoCase(trimmed, "www."))
        return reading;
    reading.isWebAddress = true;
    // Values are what stands between the address's own punctuation.
    constexpr std::string_view kPunctuation = "?&#=/; \t";
    for (std::size_t at = 0; at < line.size();) {
        std::size_t end = line.find_first_of(kPunctuation, at);
        if (end == std::string_view::npos)
            end = line.size();
        const std::string_view value = line.substr(at, end - at);
        // Neighbouring punctuation marks give empty values, which the empty check below skips.
        at = end + 1;
        bool onlySquares = !value.empty();
        for (char c : value)
            onlySquares = onlySquares && IsAsciiSquare(c);
        // Runs shorter than 20 are skipped and do not count toward longestValue.
        if (!onlySquares || value.size() < 20)
            continue;
        const int length = static_cast<int>(value.size());
        if (length > reading.longestValue)
            reading.longestValue = length;
        if (length == 81) {
            // Repeats of the same 81 squares count once. A different second run sets
            // severalPuzzles, and the last run read is kept.
            if (!reading.squares.empty() && reading.squares != value)
                reading.severalPuzzles = true;
            reading.squares = value;
        }
    }
    return reading;
}
