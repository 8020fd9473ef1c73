#pragma once

#include "board/puzzle_grid.h"

#include <array>
#include <cstdint>

struct Step;

// Candidates of a square: bit d stands for digit d (1-9); bit 0 is unused.
using CandidateMask = uint16_t;
constexpr CandidateMask kAllCandidates = 0x3FE;

constexpr CandidateMask DigitBit(int digit)
{
    return static_cast<CandidateMask>(1u << digit);
}

// What the step finder reasons about: the digits on the board and the
// candidates still open in the empty squares, as a player sees them (so a
// candidate hidden by hand counts as gone). A filled square has no
// candidates.
struct Position {
    PuzzleGrid digits{};
    std::array<CandidateMask, 81> candidates{};

    bool operator==(const Position& other) const { return digits == other.digits && candidates == other.candidates; }
};

// The digits of grid with every candidate that its row, column and box
// leave open, as a board shows a freshly typed puzzle. Values above 9
// count as empty.
Position PositionFromGrid(const PuzzleGrid& grid);

// Puts digit at square and takes it from the square's peers' candidates,
// as the board does.
void PlaceDigit(Position& position, int square, int digit);

// Makes the step's placements (as PlaceDigit) and removals.
void ApplyStep(Position& position, const Step& step);

// Every square holds a digit.
bool IsFilled(const Position& position);
