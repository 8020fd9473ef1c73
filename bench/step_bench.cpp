/*
 * Benchmarks the logical solver on puzzles from a puzzle book directory. ReadLevel loads the
 * numbered files of one level, parsing each and dropping any that fails. Each benchmark first
 * solves the whole level outside the timed loop to pick its worst case, then times only NextStep
 * or SolveLogically on that one position, and labels the result with the chosen file.
 */
#include "files/puzzle_text.h"
#include "logic/logical_solve.h"
#include "logic/step_finder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A parsed book puzzle kept with its relative file name, which only serves as the benchmark label.
struct BookPuzzle {
    std::string file;
    PuzzleGrid grid{};
};

std::vector<BookPuzzle> ReadLevel(const char* level)
{
    std::vector<BookPuzzle> puzzles;
    for (int n = 1; n <= 50; ++n) {
        char file[64];
        // For level "expert" and n 7 this gives "expert/expert-07.sdk"; snprintf truncates rather
        // than overflows the 64-byte buffer.
        std::snprintf(file, sizeof file, "%s/%s-%02d.sdk", level, level, n);
        std::ifstream in(std::string(KADREL_PUZZLE_BOOK_DIR) + "/" + file, std::ios::binary);
        // A file that cannot be opened yields empty text here rather than an error; only the parse
        // result's ok flag decides whether the puzzle is kept.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (const PuzzleTextResult read = ParsePuzzleText(text); read.ok)
            puzzles.push_back({file, read.grid});
    }
    return puzzles;
}

// Counts the zeros in the position's digits, taken as its empty squares.
int EmptySquares(const Position& position)
{
    int empty = 0;
    for (const uint8_t digit : position.digits)
        empty += digit == 0;
    return empty;
}

// The worst case for the step finder: a book Expert puzzle where logic gets
// stuck, at that point, so every technique searches in vain. Of those, the
// one with the most empty squares left.
void BM_NextStep(benchmark::State& state)
{
    std::string file;
    Position hardest;
    // Starting at -1 lets even a stuck position with no empty squares be chosen, and still being
    // -1 after the loop means no Expert puzzle got stuck.
    int mostEmpty = -1;
    for (const BookPuzzle& puzzle : ReadLevel("expert")) {
        const LogicalSolve solve = SolveLogically(puzzle.grid);
        if (!solve.solved && EmptySquares(solve.end) > mostEmpty) {
            mostEmpty = EmptySquares(solve.end);
            hardest = solve.end;
            file = puzzle.file;
        }
    }
    if (mostEmpty < 0) {
        state.SkipWithError("no stuck Expert puzzle in the book");
        return;
    }
    // Only NextStep on the fixed position is timed; the selection above runs outside the loop.
    for (auto _ : state) {
        std::optional<Step> step = NextStep(hardest);
        benchmark::DoNotOptimize(step);
    }
    state.SetLabel(file + ", stuck with " + std::to_string(mostEmpty) + " empty squares");
}
BENCHMARK(BM_NextStep)->Unit(benchmark::kMicrosecond);

// A whole Intermediate puzzle from givens to solved: the book's one with
// the most steps.
void BM_LogicalSolve(benchmark::State& state)
{
    BookPuzzle longest;
    size_t mostSteps = 0;
    for (const BookPuzzle& puzzle : ReadLevel("intermediate")) {
        const LogicalSolve solve = SolveLogically(puzzle.grid);
        // Only puzzles that logic fully solves count, ranked by step count; on a tie the first
        // file read is kept.
        if (solve.solved && solve.steps.size() > mostSteps) {
            mostSteps = solve.steps.size();
            longest = puzzle;
        }
    }
    if (mostSteps == 0) {
        state.SkipWithError("the puzzle book was not found");
        return;
    }
    for (auto _ : state) {
        LogicalSolve solve = SolveLogically(longest.grid);
        benchmark::DoNotOptimize(solve);
    }
    state.SetLabel(longest.file + ", " + std::to_string(mostSteps) + " steps");
}
BENCHMARK(BM_LogicalSolve)->Unit(benchmark::kMicrosecond);

}  // namespace
