#pragma once

// Positions written in a test, and steps read back as short text.

#include "logic/houses.h"
#include "logic/position.h"
#include "logic/step.h"
#include "logic/step_notation.h"
#include "tests/board/grid_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

// A square from "r4c6".
inline int SquareOf(const std::string& token)
{
    return (token[1] - '1') * 9 + (token[3] - '1');
}

// The digits of an 81-character grid ('.' empty) with fresh candidates, then
// the marks, separated by spaces: "r4c6:37" leaves r4c6 the candidates 3
// and 7 alone, "r2c5-3" takes 3 from r2c5.
inline Position PositionOf(const std::string& grid, const std::string& marks = "")
{
    if (grid.size() != 81) {
        ADD_FAILURE() << "a grid of " << grid.size() << " squares: " << grid;
        return Position{};
    }
    Position position = PositionFromGrid(ToPuzzleGrid(grid));
    std::istringstream in(marks);
    for (std::string token; in >> token;) {
        const int square = SquareOf(token);
        if (token[4] == ':') {
            position.candidates[square] = 0;
            for (size_t i = 5; i < token.size(); ++i)
                position.candidates[square] |= DigitBit(token[i] - '0');
        } else {
            position.candidates[square] &= static_cast<CandidateMask>(~DigitBit(token[5] - '0'));
        }
    }
    return position;
}

// Keeps digit open only where the picture, 81 squares of 'x' (open) and
// '.' (not), says; spaces and '|' in it are for the eye.
inline Position WithPlaces(Position position, int digit, const std::string& picture)
{
    int square = 0;
    for (const char ch : picture) {
        if (ch != 'x' && ch != '.')
            continue;
        if (ch == '.')
            position.candidates[square] &= static_cast<CandidateMask>(~DigitBit(digit));
        ++square;
    }
    return position;
}

inline std::string EmptyGrid()
{
    return std::string(81, '.');
}

// "r1c1 r2c5"
inline std::string SquaresText(const std::vector<int>& squares)
{
    std::string text;
    for (const int square : squares)
        text += (text.empty() ? "" : " ") + SquareToken(square);
    return text;
}

// "r1 c5 b3"
inline std::string HousesText(const std::vector<int>& houses)
{
    std::string text;
    for (const int house : houses) {
        const char kind = KindOfHouse(house) == HouseKind::Row ? 'r'
            : KindOfHouse(house) == HouseKind::Column          ? 'c'
                                                               : 'b';
        text += (text.empty() ? "" : " ") + std::string{kind, static_cast<char>('1' + IndexInKind(house))};
    }
    return text;
}

// "123"
inline std::string DigitsText(const std::vector<int>& digits)
{
    std::string text;
    for (const int digit : digits)
        text += static_cast<char>('0' + digit);
    return text;
}
