/*
 * Maps one decoded character to its role in puzzle text, and ReadSquares walks UTF-8 text with
 * ReadCharacter, keeping only givens and empty squares. The order of checks matters: ASCII cases
 * come first, then spaces, then vertical box lines before the general box-drawing range.
 */
#include "files/square_characters.h"

#include "files/text_decoding.h"

namespace {

bool IsVerticalBoxLine(char32_t code)
{
    switch (code) {
    case 0x00A6:  // broken bar
    case 0x2502:
    case 0x2503:
    case 0x2506:
    case 0x2507:
    case 0x250A:
    case 0x250B:
    case 0x254E:
    case 0x254F:
    case 0x2551:
        return true;
    default:
        return false;
    }
}

}  // namespace

SquareCharacterInfo ClassifySquareCharacter(char32_t code)
{
    // '1' to '9' give their digit, e.g. '7' minus '0' is 7; '0' is not in this range and falls to
    // the switch as Empty.
    if (code >= '1' && code <= '9')
        return {SquareCharacter::Given, static_cast<std::uint8_t>(code - '0'), false};
    switch (code) {
    case '0':
    case 'x':
    case 'X':
    case '.':
        return {SquareCharacter::Empty, 0, false};
    case '-':
    case '_':
    case '*':
        return {SquareCharacter::Empty, 0, true};
    case '|':
    case ':':
        return {SquareCharacter::Bar, 0, false};
    case '+':
    case '=':
    case '~':
    case '\'':
    case '`':
    case 0x2013:  // en dash
    case 0x2014:  // em dash
    case 0x2015:  // horizontal bar
        return {SquareCharacter::RuleOnly, 0, false};
    case ',':
    case ';':
        return {SquareCharacter::Delimiter, 0, false};
    default:
        break;
    }
    if (IsSpaceCharacter(code))
        return {SquareCharacter::Space, 0, false};
    // This test must come before the range test below. Every code it accepts except 0x00A6 lies in
    // 0x2500-0x257F and would otherwise count as RuleOnly.
    if (IsVerticalBoxLine(code))
        return {SquareCharacter::Bar, 0, false};
    if (code >= 0x2500 && code <= 0x257F)
        return {SquareCharacter::RuleOnly, 0, false};
    return {SquareCharacter::Other, 0, false};
}

int ReadSquares(std::string_view part, std::uint8_t* squares, int capacity)
{
    int count = 0;
    // The loop stops at capacity even when text is left. Any character that is not a square,
    // including a byte that is not text, is stepped over by its length and dropped.
    for (std::size_t at = 0; at < part.size() && count < capacity;) {
        const TextCharacter character = ReadCharacter(part, at);
        at += character.length;
        const SquareCharacterInfo info = ClassifySquareCharacter(character.code);
        if (IsSquare(info))
            squares[count++] = info.value;
    }
    return count;
}
