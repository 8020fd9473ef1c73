/*
 * Builds and updates Positions. PositionFromGrid works in two passes: it first collects which
 * digits each house holds, then opens in every empty square the digits that none of its three
 * houses holds. PlaceDigit and ApplyStep keep the candidates in step as digits are placed.
 */
#include "logic/position.h"

#include "logic/houses.h"
#include "logic/step.h"

Position PositionFromGrid(const PuzzleGrid& grid)
{
    Position position;
    std::array<CandidateMask, kHouseCount> held{};
    for (int square = 0; square < 81; ++square) {
        const int digit = grid[square];
        if (digit < 1 || digit > 9)
            continue;
        position.digits[square] = static_cast<uint8_t>(digit);
        // Marking all three houses of a given now lets the second pass read each square's
        // exclusions from three masks.
        for (const uint8_t house : kHouses.housesOf[square])
            held[house] |= DigitBit(digit);
    }
    for (int square = 0; square < 81; ++square) {
        if (position.digits[square] != 0)
            continue;
        const uint8_t* houses = kHouses.housesOf[square];
        position.candidates[square]
            = static_cast<CandidateMask>(kAllCandidates & ~(held[houses[0]] | held[houses[1]] | held[houses[2]]));
    }
    return position;
}

void PlaceDigit(Position& position, int square, int digit)
{
    position.digits[square] = static_cast<uint8_t>(digit);
    position.candidates[square] = 0;
    const CandidateMask keep = static_cast<CandidateMask>(~DigitBit(digit));
    kHouses.peers[square].ForEach([&](int peer) { position.candidates[peer] &= keep; });
}

void ApplyStep(Position& position, const Step& step)
{
    for (const SquareDigit& placement : step.placements)
        PlaceDigit(position, placement.square, placement.digit);
    // Removals follow placements and only clear one bit each.
    for (const SquareDigit& removal : step.removals)
        position.candidates[removal.square] &= static_cast<CandidateMask>(~DigitBit(removal.digit));
}

bool IsFilled(const Position& position)
{
    for (const uint8_t digit : position.digits)
        if (digit == 0)
            return false;
    return true;
}
