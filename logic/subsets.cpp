// Naked and hidden subsets: N squares of a house that hold only N digits
// between them, or N digits of a house that fit only N of its squares.

#include "logic/combinations.h"
#include "logic/technique_finders.h"

namespace {

// Indexed directly by subset size; only 2, 3 and 4 are used, and the first two entries only pad
// the array.
constexpr Technique kNaked[5]
    = {Technique::NakedPair, Technique::NakedPair, Technique::NakedPair, Technique::NakedTriple, Technique::NakedQuad};
constexpr Technique kHidden[5] = {Technique::HiddenPair, Technique::HiddenPair, Technique::HiddenPair,
    Technique::HiddenTriple, Technique::HiddenQuad};

// Pushes one digit per set bit, lowest first, taking each bit's index as the digit itself; a mask
// with bits 3 and 7 set gives digits 3 and 7.
void AddDigits(Step& step, unsigned mask)
{
    for (; mask != 0; mask &= mask - 1)
        step.digits.push_back(__builtin_ctz(mask));
}

}  // namespace

std::optional<Step> FindNakedSubset(const PositionView& view, int size)
{
    for (int house = 0; house < kHouseCount; ++house) {
        // The house's squares that could be part of a subset of this size.
        int squares[9];
        int n = 0;
        (view.EmptySquares() & kHouses.members[house]).ForEach([&](int square) {
            // A square with one candidate cannot be part of a subset, and a square with more than
            // size candidates cannot fit within size digits.
            const int count = view.CandidateCount(square);
            if (count >= 2 && count <= size)
                squares[n++] = square;
        });
        std::optional<Step> found;
        // The callback returns true only after storing a step in found; false means this
        // combination gave nothing.
        ForEachCombination(n, size, [&](const int* chosen) {
            unsigned digits = 0;
            CellSet subset;
            for (int i = 0; i < size; ++i) {
                digits |= view.Candidates(squares[chosen[i]]);
                subset.Add(squares[chosen[i]]);
            }
            // The union must be exactly size digits: squares {2,5} and {2,5} form a pair, while
            // {2,5} and {2,7} give three bits and are rejected.
            if (__builtin_popcount(digits) != size)
                return false;
            Step step;
            step.technique = kNaked[size];
            // Every house the subset lies in loses its digits elsewhere,
            // this house first.
            int houses[3] = {house, -1, -1};
            int houseCount = 1;
            for (const uint8_t other : kHouses.housesOf[squares[chosen[0]]])
                if (other != house && (subset & kHouses.members[other]) == subset)
                    houses[houseCount++] = other;
            // Indexed by digit 1-9, so index 0 stays unused.
            CellSet cleared[10];  // a square where two of the houses cross counts once
            for (int h = 0; h < houseCount; ++h) {
                const CellSet rest = (view.EmptySquares() & kHouses.members[houses[h]]).Without(subset);
                bool clears = false;
                for (unsigned bits = digits; bits != 0; bits &= bits - 1) {
                    const int digit = __builtin_ctz(bits);
                    const CellSet removed = (view.Places(digit) & rest).Without(cleared[digit]);
                    if (!removed.Empty()) {
                        AddRemovals(step, removed, digit);
                        cleared[digit] |= removed;
                        clears = true;
                    }
                }
                // A house is listed only if it removed something not already removed by an earlier
                // house.
                if (clears)
                    step.houses.push_back(houses[h]);
            }
            // A subset that clears nothing is not a step, so the walk moves on to the next
            // combination.
            if (step.removals.empty())
                return false;
            subset.ForEach([&](int square) { step.squares.push_back(square); });
            AddDigits(step, digits);
            found = std::move(step);
            return true;
        });
        if (found)
            return found;
    }
    return std::nullopt;
}

std::optional<Step> FindHiddenSubset(const PositionView& view, int size)
{
    for (int house = 0; house < kHouseCount; ++house) {
        // The digits that could be part of a subset of this size.
        int digits[9];
        int n = 0;
        for (int digit = 1; digit <= 9; ++digit) {
            // A digit with one place is a hidden single, not part of a subset, and a digit with
            // more than size places cannot fit in size squares.
            const int count = __builtin_popcount(view.PlacesIn(house, digit));
            if (count >= 2 && count <= size)
                digits[n++] = digit;
        }
        std::optional<Step> found;
        ForEachCombination(n, size, [&](const int* chosen) {
            unsigned places = 0, subsetDigits = 0;
            for (int i = 0; i < size; ++i) {
                // PlacesIn masks are positions within the house, indexes into
                // kHouses.squares[house], so the chosen digits must cover exactly size positions
                // between them.
                places |= view.PlacesIn(house, digits[chosen[i]]);
                subsetDigits |= DigitBit(digits[chosen[i]]);
            }
            if (__builtin_popcount(places) != size)
                return false;
            Step step;
            step.technique = kHidden[size];
            for (unsigned bits = places; bits != 0; bits &= bits - 1) {
                const int square = kHouses.squares[house][__builtin_ctz(bits)];
                step.squares.push_back(square);
                // Every other candidate in those squares is removed: a hidden pair 3,8 in squares
                // holding {1,3,8} and {3,8,9} removes 1 and 9.
                for (unsigned other = view.Candidates(square) & ~subsetDigits; other != 0; other &= other - 1)
                    step.removals.push_back({square, static_cast<int>(__builtin_ctz(other))});
            }
            if (step.removals.empty())
                return false;
            AddDigits(step, subsetDigits);
            step.houses = {house};
            found = std::move(step);
            return true;
        });
        if (found)
            return found;
    }
    return std::nullopt;
}
