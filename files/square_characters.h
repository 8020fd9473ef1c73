#pragma once

#include <cstdint>
#include <string_view>

// What a character of a puzzle text can be.
enum class SquareCharacter {
    Given,      // 1-9
    Empty,      // '.', '0', '_', '*', '-', 'x' or 'X': an empty square
    Space,      // spaces of every kind, tabs
    Bar,        // '|', ':' and the vertical box-drawing lines: between boxes
    RuleOnly,   // '+', '=', '~', quotes and the other box-drawing characters: lines only
    Delimiter,  // ',' and ';', between the cells of a spreadsheet row
    Other,      // anything else: letters, words, control characters
};

struct SquareCharacterInfo {
    SquareCharacter kind = SquareCharacter::Other;
    std::uint8_t value = 0;  // 1-9 for a given, 0 otherwise
    // '-', '_' and '*' also draw lines between boxes, so nine of them may
    // be a row of empty squares or a line.
    bool drawsLines = false;
};

SquareCharacterInfo ClassifySquareCharacter(char32_t code);

inline bool IsSquare(const SquareCharacterInfo& info)
{
    return info.kind == SquareCharacter::Given || info.kind == SquareCharacter::Empty;
}

// Reads the squares of part into squares[0..capacity) in order, skipping
// every character that is not a square; returns how many it read, at most
// capacity.
int ReadSquares(std::string_view part, std::uint8_t* squares, int capacity);
