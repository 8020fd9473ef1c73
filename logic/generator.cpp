#include "logic/generator.h"

#include "logic/random_source.h"
#include "logic/solution_search.h"

#include <optional>
#include <random>

namespace {

using Singles = SolutionSearch::Singles;

// Square k and square 80 - k trade places under the half turn; 40 is the centre.
constexpr int kPairCount = 41;

PuzzleGrid RandomSolution(RandomSource& random)
{
    SolutionSearch search;
    search.Load(PuzzleGrid{});
    search.FillRandomly(random);  // an empty grid always fills
    return search.FirstSolution();
}

// Whether the puzzle has a solution other than `solution`, now that the
// givens at a and b are gone. Any other solution differs from it at a or
// b, or it would have fitted the givens before, which had one solution;
// so two searches for a single solution, each with a digit ruled out,
// answer it, and need less than counting to two.
bool HasAnotherSolution(const PuzzleGrid& puzzle, const PuzzleGrid& solution, int a, int b)
{
    SolutionSearch search;
    search.Load(puzzle);
    search.Exclude(a, solution[a]);
    if (search.Count(1) > 0)
        return true;
    if (a == b)
        return false;
    search.Load(puzzle);
    search.Exclude(b, solution[b]);
    return search.Place(a, solution[a]) && search.Count(1) > 0;
}

// Whether the singles alone fill the puzzle: it then has one solution, and
// is Easy at most (Simple at most with naked singles alone).
bool SinglesFill(const PuzzleGrid& puzzle, Singles singles)
{
    SolutionSearch search;
    return search.Load(puzzle) && search.Propagate(singles) && search.Filled();
}

// One puzzle made from a fresh grid; nothing when it is not at the level.
std::optional<PuzzleGrid> Attempt(Level level, RandomSource& random)
{
    const PuzzleGrid solution = RandomSolution(random);
    uint8_t order[kPairCount];
    for (int k = 0; k < kPairCount; ++k)
        order[k] = static_cast<uint8_t>(k);
    random.Shuffle(order, kPairCount);

    // Taking givens away never makes a puzzle easier, so below Intermediate
    // a puzzle that has grown too hard is given up at once; the singles
    // also answer the question of one solution whenever they fill the grid.
    const Singles singles = level == Level::Simple ? Singles::NakedOnly : Singles::NakedAndHidden;
    PuzzleGrid puzzle = solution;
    for (const uint8_t a : order) {
        const int b = 80 - a;
        puzzle[a] = puzzle[b] = 0;
        if (SinglesFill(puzzle, singles))
            continue;
        if (HasAnotherSolution(puzzle, solution, a, b)) {
            puzzle[a] = solution[a];
            puzzle[b] = solution[b];
        } else if (level < Level::Intermediate) {
            return std::nullopt;
        }
    }
    if (LevelOf(puzzle) != level)
        return std::nullopt;
    return puzzle;
}

}  // namespace

PuzzleGrid GeneratePuzzle(Level level, uint64_t seed)
{
    RandomSource random(seed);
    for (;;)
        if (const std::optional<PuzzleGrid> puzzle = Attempt(level, random))
            return *puzzle;
}

uint64_t FreshSeed()
{
    std::random_device device;
    return (uint64_t{device()} << 32) ^ device();
}
