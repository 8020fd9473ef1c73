#include "files/puzzle_text.h"
#include "logic/generator.h"
#include "logic/rating.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<PuzzleGrid> ReadBookLevel(const char* level)
{
    std::vector<PuzzleGrid> puzzles;
    for (int n = 1; n <= 50; ++n) {
        char file[64];
        std::snprintf(file, sizeof file, "/%s/%s-%02d.sdk", level, level, n);
        std::ifstream in(std::string(KADREL_PUZZLE_BOOK_DIR) + file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (const PuzzleTextResult read = ParsePuzzleText(text); read.ok)
            puzzles.push_back(read.grid);
    }
    return puzzles;
}

// The full rating, hardest technique and all, of the book's Expert puzzles
// one after another: the time is the mean for one puzzle.
void BM_RatePuzzle(benchmark::State& state)
{
    const std::vector<PuzzleGrid> expert = ReadBookLevel("expert");
    if (expert.empty()) {
        state.SkipWithError("the puzzle book was not found");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        Rating rating = RatePuzzle(expert[next]);
        benchmark::DoNotOptimize(rating);
        next = (next + 1) % expert.size();
    }
    state.SetLabel("the book's " + std::to_string(expert.size()) + " Expert puzzles in turn");
}
BENCHMARK(BM_RatePuzzle)->Unit(benchmark::kMicrosecond);

// One new puzzle of the level per iteration, each from the next seed, so
// the time is the mean for one puzzle, the ones thrown away included. Wall
// time, as a player waits it, and as qqwing is timed below.
void BM_GeneratePuzzle(benchmark::State& state, Level level)
{
    uint64_t seed = 0;
    for (auto _ : state) {
        PuzzleGrid puzzle = GeneratePuzzle(level, ++seed);
        benchmark::DoNotOptimize(puzzle);
    }
}
BENCHMARK_CAPTURE(BM_GeneratePuzzle, simple, Level::Simple)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GeneratePuzzle, easy, Level::Easy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GeneratePuzzle, intermediate, Level::Intermediate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GeneratePuzzle, expert, Level::Expert)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference beside ours, in the same run: `qqwing --generate 100
// --difficulty LEVEL`, its wall time divided by 100, so the time is again
// the mean for one puzzle. Skipped where qqwing is not installed.
void BM_QqwingGenerate(benchmark::State& state, Level level)
{
    constexpr int kPuzzles = 100;
    const std::string command = "qqwing --generate " + std::to_string(kPuzzles) + " --difficulty " +
                                LevelKey(level) + " --one-line > /dev/null 2>&1";
    if (std::system("command -v qqwing > /dev/null 2>&1") != 0) {
        state.SkipWithError("qqwing is not installed");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("qqwing failed");
            return;
        }
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count() / kPuzzles);
    }
}
// One run of 100 puzzles is an iteration: Simple alone takes qqwing half a minute.
BENCHMARK_CAPTURE(BM_QqwingGenerate, simple, Level::Simple)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_QqwingGenerate, easy, Level::Easy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_QqwingGenerate, intermediate, Level::Intermediate)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_QqwingGenerate, expert, Level::Expert)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
