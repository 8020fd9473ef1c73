// Singles: a square or a house with one choice left.

#include "logic/technique_finders.h"

namespace {

// Builds a one-placement step; house -1 leaves the step without a house, as naked singles have
// none.
Step Placement(Technique technique, int square, int digit, int house)
{
    Step step;
    step.technique = technique;
    step.squares = {square};
    step.digits = {digit};
    if (house >= 0)
        step.houses = {house};
    step.placements = {{square, digit}};
    return step;
}

// Boxes first: a player scans a box for a digit before a line.
constexpr int HouseInScanOrder(int k)
{
    // Scan index k 0-8 maps to boxes 0-8, and k 9-26 maps to houses 0-17, the lines.
    return k < 9 ? BoxHouse(k) : k - 9;
}

}  // namespace

std::optional<Step> FindFullHouse(const PositionView& view)
{
    for (int k = 0; k < kHouseCount; ++k) {
        const int house = HouseInScanOrder(k);
        const CellSet empty = view.EmptySquares() & kHouses.members[house];
        if (empty.Count() != 1)
            continue;
        const int square = empty.First();
        // If the house holds every digit but 5, missing is DigitBit(5) alone.
        const unsigned missing = kAllCandidates & ~view.Held(house);
        // In a consistent position the missing digit is the square's candidate.
        if (view.Candidates(square) & missing)
            return Placement(Technique::FullHouse, square, OnlyDigit(missing), house);
    }
    return std::nullopt;
}

std::optional<Step> FindNakedSingle(const PositionView& view)
{
    std::optional<Step> found;
    view.EmptySquares().ForEach([&](int square) {
        // ForEach offers no early exit, so found keeps the first square in the set's order and the
        // rest are skipped.
        if (!found && view.CandidateCount(square) == 1)
            found = Placement(Technique::NakedSingle, square, OnlyDigit(view.Candidates(square)), -1);
    });
    return found;
}

std::optional<Step> FindHiddenSingle(const PositionView& view)
{
    for (int k = 0; k < kHouseCount; ++k) {
        const int house = HouseInScanOrder(k);
        for (int digit = 1; digit <= 9; ++digit) {
            const unsigned places = view.PlacesIn(house, digit);
            // Clearing the lowest bit leaves zero only when one bit was set: places 0b0100 means
            // only square 2 of the house.
            if (places != 0 && (places & (places - 1)) == 0)
                return Placement(Technique::HiddenSingle, kHouses.squares[house][__builtin_ctz(places)], digit, house);
        }
    }
    return std::nullopt;
}
