// Wings: two or three squares with few candidates that force a digit into
// one of two squares, so every square seeing both loses it.

#include "logic/technique_finders.h"

namespace {

// Builds the step shared by all three wings, removing one digit from each square of removed in
// CellSet order; houses stays empty unless the caller fills it.
Step Wing(Technique technique, std::vector<int> squares, std::vector<int> digits, CellSet removed, int digit)
{
    Step step;
    step.technique = technique;
    step.squares = std::move(squares);
    step.digits = std::move(digits);
    AddRemovals(step, removed, digit);
    return step;
}

}  // namespace

// Pivot x|y, pincers x|z and y|z that see it: whichever the pivot holds, one
// pincer is z.
std::optional<Step> FindXYWing(const PositionView& view)
{
    // The pivot and both pincers come from the two-candidate squares, and the pincers must be
    // peers of the pivot.
    const CellSet twos = view.TwoCandidateSquares();
    std::optional<Step> found;
    twos.ForEach([&](int pivot) {
        if (found)
            return;
        const unsigned pivotDigits = view.Candidates(pivot);
        const CellSet near = kHouses.peers[pivot] & twos;
        near.ForEach([&](int first) {
            const unsigned firstDigits = view.Candidates(first);
            // The first pincer must share exactly one digit, x, with the pivot. For pivot {3,7}
            // and first {3,9}, x = 3 and z = 9, so the second pincer must be exactly {7,9}.
            if (found || __builtin_popcount(firstDigits & pivotDigits) != 1)
                return;
            const unsigned x = firstDigits & pivotDigits;
            const unsigned z = firstDigits & ~pivotDigits;
            const unsigned secondDigits = (pivotDigits & ~x) | z;
            near.ForEach([&](int second) {
                // The second pincer can never be the first, because secondDigits holds the pivot's
                // other digit, which the first lacks.
                if (found || view.Candidates(second) != secondDigits)
                    return;
                const int digit = OnlyDigit(z);
                // Removals need to see only the two pincers, not the pivot, since one of the
                // pincers is z whichever digit the pivot takes.
                const CellSet removed = view.Places(digit) & kHouses.peers[first] & kHouses.peers[second];
                if (!removed.Empty())
                    found = Wing(Technique::XYWing, {pivot, first, second},
                        {OnlyDigit(x), OnlyDigit(pivotDigits & ~x), digit}, removed, digit);
            });
        });
    });
    return found;
}

// Pivot x|y|z, pincers x|z and y|z that see it: one of the three is z.
std::optional<Step> FindXYZWing(const PositionView& view)
{
    const CellSet twos = view.TwoCandidateSquares();
    std::optional<Step> found;
    // Any empty square with three candidates can be the pivot; its pincers are two-candidate peers
    // whose digits lie inside the pivot's.
    view.EmptySquares().ForEach([&](int pivot) {
        if (found || view.CandidateCount(pivot) != 3)
            return;
        const unsigned pivotDigits = view.Candidates(pivot);
        const CellSet near = kHouses.peers[pivot] & twos;
        near.ForEach([&](int first) {
            const unsigned firstDigits = view.Candidates(first);
            if (found || (firstDigits & ~pivotDigits) != 0)
                return;
            near.ForEach([&](int second) {
                const unsigned secondDigits = view.Candidates(second);
                // Requiring second > first takes each pincer pair once. Two different two-digit
                // subsets that cover the pivot's three digits share exactly one digit, so z has a
                // single bit: pivot {2,4,6} with pincers {2,6} and {4,6} gives z = 6.
                if (found || second <= first || (secondDigits & ~pivotDigits) != 0
                    || (firstDigits | secondDigits) != pivotDigits)
                    return;
                const unsigned z = firstDigits & secondDigits;
                const int digit = OnlyDigit(z);
                const CellSet removed
                    = view.Places(digit) & kHouses.peers[pivot] & kHouses.peers[first] & kHouses.peers[second];
                if (!removed.Empty())
                    found = Wing(Technique::XYZWing, {pivot, first, second},
                        {OnlyDigit(firstDigits & ~z), OnlyDigit(secondDigits & ~z), digit}, removed, digit);
            });
        });
    });
    return found;
}

// Two squares x|z that do not see each other, and a house where x has only
// two places, one seeing each square: they cannot both be x, so one is z.
std::optional<Step> FindWWing(const PositionView& view)
{
    const CellSet twos = view.TwoCandidateSquares();
    std::optional<Step> found;
    twos.ForEach([&](int a) {
        twos.ForEach([&](int b) {
            const unsigned digits = view.Candidates(a);
            // a and b must hold the same two digits and share no house, and b > a takes each pair
            // only once.
            if (found || b <= a || view.Candidates(b) != digits || SeesEachOther(a, b))
                return;
            // Each of the two digits is tried in turn as x, the linked digit, with the other as z,
            // the digit removed.
            for (unsigned bits = digits; bits != 0 && !found; bits &= bits - 1) {
                const int x = __builtin_ctz(bits);
                const int z = OnlyDigit(digits & ~DigitBit(x));
                // Removals are checked before any house is searched, so a pair with nothing to
                // clear skips the house loop for that x.
                const CellSet removed = view.Places(z) & kHouses.peers[a] & kHouses.peers[b];
                if (removed.Empty())
                    continue;
                for (int house = 0; house < kHouseCount; ++house) {
                    const unsigned places = view.PlacesIn(house, x);
                    // Only a house where x has exactly two places can link the pair; the lowest
                    // and highest set bits of the mask give those two places.
                    if (__builtin_popcount(places) != 2)
                        continue;
                    const int one = kHouses.squares[house][__builtin_ctz(places)];
                    const int two = kHouses.squares[house][31 - __builtin_clz(places)];
                    // A link end that is a or b itself cannot serve as a link.
                    if (one == a || one == b || two == a || two == b)
                        continue;
                    int endA = -1, endB = -1;
                    // Each end must see a different one of a and b; endA is the end that sees a,
                    // which fixes the square order step.h gives for WWing.
                    if (SeesEachOther(one, a) && SeesEachOther(two, b)) {
                        endA = one;
                        endB = two;
                    } else if (SeesEachOther(one, b) && SeesEachOther(two, a)) {
                        endA = two;
                        endB = one;
                    } else {
                        continue;
                    }
                    found = Wing(Technique::WWing, {a, b, endA, endB}, {z, x}, removed, z);
                    found->houses = {house};
                    break;
                }
            }
        });
    });
    return found;
}
