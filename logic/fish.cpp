// Basic fish: when a digit's places in N rows all lie in N columns, one of
// those rows holds it in each column, so it leaves the rest of the columns
// (and the same with rows and columns swapped).

#include "logic/combinations.h"
#include "logic/technique_finders.h"

namespace {

constexpr Technique kFish[5]
    = {Technique::XWing, Technique::XWing, Technique::XWing, Technique::Swordfish, Technique::Jellyfish};

// Base lines are rows (firstBase 0) or columns (firstBase 9); the cover
// lines are the other kind.
std::optional<Step> FindFishOn(const PositionView& view, int digit, int size, int firstBase)
{
    const int firstCover = firstBase == 0 ? 9 : 0;
    int lines[9];
    int n = 0;
    for (int line = firstBase; line < firstBase + 9; ++line) {
        const int count = __builtin_popcount(view.PlacesIn(line, digit));
        if (count >= 2 && count <= size)
            lines[n++] = line;
    }
    std::optional<Step> found;
    ForEachCombination(n, size, [&](const int* chosen) {
        unsigned covers = 0;
        CellSet base;
        for (int i = 0; i < size; ++i) {
            covers |= view.PlacesIn(lines[chosen[i]], digit);
            base |= kHouses.members[lines[chosen[i]]];
        }
        if (__builtin_popcount(covers) != size)
            return false;
        CellSet cover;
        for (unsigned bits = covers; bits != 0; bits &= bits - 1)
            cover |= kHouses.members[firstCover + __builtin_ctz(bits)];
        const CellSet removed = (view.Places(digit) & cover).Without(base);
        if (removed.Empty())
            return false;
        Step step;
        step.technique = kFish[size];
        (view.Places(digit) & base).ForEach([&](int square) { step.squares.push_back(square); });
        step.digits = {digit};
        for (int i = 0; i < size; ++i)
            step.houses.push_back(lines[chosen[i]]);
        for (unsigned bits = covers; bits != 0; bits &= bits - 1)
            step.houses.push_back(firstCover + __builtin_ctz(bits));
        AddRemovals(step, removed, digit);
        found = std::move(step);
        return true;
    });
    return found;
}

}  // namespace

std::optional<Step> FindFish(const PositionView& view, int size)
{
    for (int digit = 1; digit <= 9; ++digit)
        for (const int firstBase : {0, 9})
            if (std::optional<Step> step = FindFishOn(view, digit, size, firstBase))
                return step;
    return std::nullopt;
}
