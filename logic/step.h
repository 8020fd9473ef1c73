#pragma once

#include "logic/technique.h"

#include <vector>

// A digit at a square: a placement, or a candidate to remove. Squares are
// 0-80 in reading order, digits 1-9.
struct SquareDigit {
    int square = 0;
    int digit = 0;

    bool operator==(const SquareDigit& other) const { return square == other.square && digit == other.digit; }
    bool operator<(const SquareDigit& other) const
    {
        return square != other.square ? square < other.square : digit < other.digit;
    }
};

// One logical step: what it found, what proves it and what it changes.
// `squares`, `digits` and `houses` (see houses.h) are in an order each
// technique fixes, so the step can be told in words:
//
//   FullHouse         squares {the square}  digits {d}  houses {the house}
//   NakedSingle       squares {the square}  digits {d}
//   HiddenSingle      squares {the square}  digits {d}  houses {the house}
//   Pointing          squares: the box's places for d; digits {d};
//                     houses {box, line}
//   Claiming          squares: the line's places for d; digits {d};
//                     houses {line, box}
//   Naked subsets     squares: the subset; digits: its digits; houses: the
//                     houses it clears, the one it was found in first
//   Hidden subsets    squares: the subset; digits: the hidden digits;
//                     houses {the house}
//   Fish              squares: the base lines' places for d; digits {d};
//                     houses: the N base lines, then the N cover lines
//   XYWing            squares {pivot, pincer 1, pincer 2}; digits {x, y, z}:
//                     the pivot holds x or y, pincer 1 x or z, pincer 2 y or z
//   XYZWing           squares {pivot, pincer 1, pincer 2}; digits {x, y, z}:
//                     the pivot holds x, y or z, pincer 1 x or z, pincer 2 y or z
//   WWing             squares {a, b, link end seeing a, link end seeing b};
//                     digits {z, x}: a and b hold x or z, and x has only the
//                     two link ends in the house; houses {that house}
//   XChain            squares: the chain, ends first and last; the links
//                     alternate, starting and ending with a house where d has
//                     only those two places; digits {d}; houses: the house of
//                     each link, one fewer than the squares
//   XYChain           squares: the chain; digits: n + 1 of them for n
//                     squares, square i holding digits[i] or digits[i + 1];
//                     the first and last digit are the one removed
//
// Every step changes something: a placement, or at least one removal.
struct Step {
    Technique technique = Technique::FullHouse;
    std::vector<int> squares;
    std::vector<int> digits;
    std::vector<int> houses;
    std::vector<SquareDigit> placements;
    std::vector<SquareDigit> removals;  // in reading order, then by digit
};
