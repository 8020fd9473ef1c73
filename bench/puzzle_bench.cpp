#include "logic/solver.h"
#include "files/puzzle_text.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// One line as a player would paste it: at most 5 us.
void BM_ParsePuzzleText(benchmark::State& state)
{
    const std::string text = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79\n";
    for (auto _ : state) {
        PuzzleTextResult result = ParsePuzzleText(text);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ParsePuzzleText);

// A grid as a forum post draws it, framed, with a title above: every line
// judged by its shape, the rows found among the rules. At most 20 us.
void BM_ParsePuzzleTextFramedGrid(benchmark::State& state)
{
    const std::string text = "Puzzle 7, rated 3.5\r\n"
                             "+-------+-------+-------+\r\n"
                             "| 5 3 . | . 7 . | . . . |\r\n"
                             "| 6 . . | 1 9 5 | . . . |\r\n"
                             "| . 9 8 | . . . | . 6 . |\r\n"
                             "+-------+-------+-------+\r\n"
                             "| 8 . . | . 6 . | . . 3 |\r\n"
                             "| 4 . . | 8 . 3 | . . 1 |\r\n"
                             "| 7 . . | . 2 . | . . 6 |\r\n"
                             "+-------+-------+-------+\r\n"
                             "| . 6 . | . . . | 2 8 . |\r\n"
                             "| . . . | 4 1 9 | . . 5 |\r\n"
                             "| . . . | . 8 . | . 7 9 |\r\n"
                             "+-------+-------+-------+\r\n";
    for (auto _ : state) {
        PuzzleTextResult result = ParsePuzzleText(text);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ParsePuzzleTextFramedGrid);

struct BookPuzzle {
    std::string file;
    PuzzleGrid grid{};
    int64_t steps = 0;
};

// The book's puzzle that takes the solver the most steps, found once.
const BookPuzzle& HardestBookPuzzle()
{
    static const BookPuzzle hardest = [] {
        BookPuzzle best;
        best.steps = -1;
        for (const char* level : {"simple", "easy", "intermediate", "expert"})
            for (int n = 1; n <= 50; ++n) {
                char file[64];
                std::snprintf(file, sizeof file, "%s/%s-%02d.sdk", level, level, n);
                std::ifstream in(std::string(KADREL_PUZZLE_BOOK_DIR) + "/" + file, std::ios::binary);
                const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                const PuzzleTextResult read = ParsePuzzleText(text);
                if (!read.ok)
                    continue;
                const SolveResult solved = CountSolutions(read.grid);
                if (solved.steps > best.steps)
                    best = {file, read.grid, solved.steps};
            }
        return best;
    }();
    return hardest;
}

// Counting to 2, as a check for one solution does.
void BM_SolveBookPuzzle(benchmark::State& state)
{
    const BookPuzzle& puzzle = HardestBookPuzzle();
    if (puzzle.steps < 0) {
        state.SkipWithError("the puzzle book was not found");
        return;
    }
    for (auto _ : state) {
        SolveResult result = CountSolutions(puzzle.grid);
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(puzzle.file + ", " + std::to_string(puzzle.steps) + " steps");
}
BENCHMARK(BM_SolveBookPuzzle);

// 17 givens, the fewest a puzzle with one solution can have: the three that
// took the solver the most steps among 246 from the published list of all
// known ones, and two that are often used to slow solvers down.
const char* const kSeventeenGivens[] = {
    "..............1.23..456..........5...1....4...2...7.......4.8.....6.....13.....7.",
    "..............1.23..456........7.6...2........3......8...8.2...5........6.7...4..",
    ".................1....23.4......4.2...5........67..5...4........8.5..7..32....9..",
    "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9",
    ".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6...",
};

void BM_CountSolutions17(benchmark::State& state)
{
    const PuzzleTextResult read = ParsePuzzleText(kSeventeenGivens[state.range(0)]);
    SolveResult result;
    for (auto _ : state) {
        result = CountSolutions(read.grid);
        benchmark::DoNotOptimize(result);
    }
    if (result.count != 1)
        state.SkipWithError("not a puzzle with one solution");
    state.SetLabel(std::to_string(result.steps) + " steps");
}
BENCHMARK(BM_CountSolutions17)->DenseRange(0, std::size(kSeventeenGivens) - 1);

}  // namespace
