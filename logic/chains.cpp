// Chains: links that force a digit into one of two squares at their ends,
// so every square seeing both ends loses it. The shortest chain is taken,
// as it is the easiest to follow.

#include "logic/technique_finders.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

// The first house, row before column before box, holding both squares;
// with `twoPlaces`, only one where digit has no other place.
int SharedHouse(const PositionView& view, int a, int b, int digit, bool twoPlaces)
{
    for (const uint8_t house : kHouses.housesOf[a])
        if (kHouses.members[house].Has(b) && (!twoPlaces || __builtin_popcount(view.PlacesIn(house, digit)) == 2))
            return house;
    return -1;
}

// The squares from start to end, walking back from end through parent.
std::vector<int> Path(const std::array<int8_t, 81>& parent, int start, int end)
{
    std::vector<int> path{end};
    while (path.back() != start)
        path.push_back(parent[path.back()]);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

// On one digit: a strong link (a house with only two places for it, so one
// holds it) and a weak link (two squares seeing each other, so at most one
// holds it), alternating. If the first square of the chain is not the
// digit, each strong link then forces the next, so the last one is.
std::optional<Step> FindXChain(const PositionView& view)
{
    std::optional<Step> best;
    int bestLinks = INT_MAX;
    for (int digit = 1; digit <= 9; ++digit) {
        const CellSet nodes = view.Places(digit);
        std::array<CellSet, 81> strong{};
        for (int house = 0; house < kHouseCount; ++house) {
            const unsigned places = view.PlacesIn(house, digit);
            if (__builtin_popcount(places) != 2)
                continue;
            const int one = kHouses.squares[house][__builtin_ctz(places)];
            const int two = kHouses.squares[house][31 - __builtin_clz(places)];
            strong[one].Add(two);
            strong[two].Add(one);
        }
        nodes.ForEach([&](int start) {
            if (strong[start].Empty())
                return;
            // A breadth-first walk: `on` holds the squares that must be the
            // digit when start is not, after `links` links.
            std::array<int8_t, 81> parent{};
            CellSet on = strong[start];
            CellSet visited = on | CellSet::Of(start);
            on.ForEach([&](int square) { parent[square] = static_cast<int8_t>(start); });
            for (int links = 1; links < bestLinks && !on.Empty(); links += 2) {
                int end = -1;
                CellSet removed;
                on.ForEach([&](int square) {
                    if (end >= 0)
                        return;
                    removed = nodes & kHouses.peers[start] & kHouses.peers[square];
                    if (!removed.Empty())
                        end = square;
                });
                if (end >= 0) {
                    Step step;
                    step.technique = Technique::XChain;
                    step.squares = Path(parent, start, end);
                    step.digits = {digit};
                    for (size_t i = 0; i + 1 < step.squares.size(); ++i)
                        step.houses.push_back(
                            SharedHouse(view, step.squares[i], step.squares[i + 1], digit, i % 2 == 0));
                    AddRemovals(step, removed, digit);
                    best = std::move(step);
                    bestLinks = links;
                    return;
                }
                CellSet off;
                on.ForEach([&](int square) {
                    (kHouses.peers[square] & nodes).Without(visited | off).ForEach([&](int next) {
                        parent[next] = static_cast<int8_t>(square);
                        off.Add(next);
                    });
                });
                visited |= off;
                CellSet nextOn;
                off.ForEach([&](int square) {
                    strong[square].Without(visited | nextOn).ForEach([&](int next) {
                        parent[next] = static_cast<int8_t>(square);
                        nextOn.Add(next);
                    });
                });
                visited |= nextOn;
                on = nextOn;
            }
        });
    }
    return best;
}

// Squares of two candidates each, each seeing the next and sharing a digit
// with it. If the first is not z it is its other digit, which the next
// cannot be, so the next is its other digit, and so on: the last is z.
std::optional<Step> FindXYChain(const PositionView& view)
{
    const CellSet twos = view.TwoCandidateSquares();
    std::optional<Step> best;
    int bestLength = INT_MAX;
    twos.ForEach([&](int start) {
        for (unsigned bits = view.Candidates(start); bits != 0; bits &= bits - 1) {
            const int z = __builtin_ctz(bits);
            std::array<int8_t, 81> parent{};
            std::array<int8_t, 81> digitOf{};  // what each square of the chain must be
            digitOf[start] = static_cast<int8_t>(OnlyDigit(view.Candidates(start) & ~DigitBit(z)));
            CellSet visited = CellSet::Of(start);
            std::vector<int> layer{start};
            for (int length = 2; length < bestLength && !layer.empty(); ++length) {
                std::vector<int> next;
                int end = -1;
                CellSet removed;
                for (const int square : layer) {
                    const int digit = digitOf[square];
                    (kHouses.peers[square] & twos & view.Places(digit)).Without(visited).ForEach([&](int linked) {
                        visited.Add(linked);
                        parent[linked] = static_cast<int8_t>(square);
                        const int forced = OnlyDigit(view.Candidates(linked) & ~DigitBit(digit));
                        digitOf[linked] = static_cast<int8_t>(forced);
                        next.push_back(linked);
                        if (end < 0 && forced == z) {
                            removed = view.Places(z) & kHouses.peers[start] & kHouses.peers[linked];
                            if (!removed.Empty())
                                end = linked;
                        }
                    });
                    if (end >= 0)
                        break;
                }
                if (end >= 0) {
                    Step step;
                    step.technique = Technique::XYChain;
                    step.squares = Path(parent, start, end);
                    step.digits = {z};
                    for (const int square : step.squares)
                        step.digits.push_back(digitOf[square]);
                    AddRemovals(step, removed, z);
                    best = std::move(step);
                    bestLength = length;
                    break;
                }
                layer = std::move(next);
            }
        }
    });
    return best;
}
