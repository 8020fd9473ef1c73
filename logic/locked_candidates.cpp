// Locked candidates: where a box and a line cross, and a digit's places in
// one of them all lie in the crossing, the digit leaves the rest of the other.

#include "logic/technique_finders.h"

namespace {

// Bits k of a box's own order for the squares in its row r (0-2) or
// column c (0-2).
constexpr uint16_t kBoxRow[3] = {0x007, 0x038, 0x1C0};
constexpr uint16_t kBoxColumn[3] = {0x049, 0x092, 0x124};
// Bits k of a line's own order for the squares in its box j (0-2).
constexpr uint16_t kLineBox[3] = {0x007, 0x038, 0x1C0};

Step Locked(Technique technique, const PositionView& view, int digit, int from, int to, CellSet removed)
{
    Step step;
    step.technique = technique;
    (view.Places(digit) & kHouses.members[from] & kHouses.members[to]).ForEach([&](int square) {
        step.squares.push_back(square);
    });
    step.digits = {digit};
    step.houses = {from, to};
    AddRemovals(step, removed, digit);
    return step;
}

}  // namespace

std::optional<Step> FindPointing(const PositionView& view)
{
    for (int box = 0; box < 9; ++box) {
        const int house = BoxHouse(box);
        for (int digit = 1; digit <= 9; ++digit) {
            const uint16_t places = view.PlacesIn(house, digit);
            if (places == 0)
                continue;
            for (int j = 0; j < 3; ++j) {
                int line = -1;
                if ((places & ~kBoxRow[j]) == 0)
                    line = RowHouse((box / 3) * 3 + j);
                else if ((places & ~kBoxColumn[j]) == 0)
                    line = ColumnHouse((box % 3) * 3 + j);
                if (line < 0)
                    continue;
                const CellSet removed = (view.Places(digit) & kHouses.members[line]).Without(kHouses.members[house]);
                if (!removed.Empty())
                    return Locked(Technique::Pointing, view, digit, house, line, removed);
            }
        }
    }
    return std::nullopt;
}

std::optional<Step> FindClaiming(const PositionView& view)
{
    for (int line = 0; line < 18; ++line) {
        for (int digit = 1; digit <= 9; ++digit) {
            const uint16_t places = view.PlacesIn(line, digit);
            if (places == 0)
                continue;
            for (int j = 0; j < 3; ++j) {
                if ((places & ~kLineBox[j]) != 0)
                    continue;
                const int first = kHouses.squares[line][j * 3];
                const int box = BoxHouse(BoxOf(first));
                const CellSet removed = (view.Places(digit) & kHouses.members[box]).Without(kHouses.members[line]);
                if (!removed.Empty())
                    return Locked(Technique::Claiming, view, digit, line, box, removed);
            }
        }
    }
    return std::nullopt;
}
