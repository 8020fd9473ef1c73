#include "board/board.h"
#include "board/coordinates.h"
#include "files/puzzle_text.h"
#include "game/hints.h"
#include "logic/givens_check.h"
#include "logic/logical_solve.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

PuzzleGrid ReadBookPuzzle(const char* file)
{
    std::ifstream in(std::string(KADREL_PUZZLE_BOOK_DIR) + "/" + file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParsePuzzleText(text).grid;
}

// A player's board where logic is stuck: the book Expert puzzle that leaves
// the most empty squares so, in Playing, with every step the finder knows
// already made. The hint key then counts the solutions, looks for a mistake
// and tries every technique in vain: the slowest it answers. It should
// answer well within a frame (16 ms).
void BM_HintWhereLogicIsStuck(benchmark::State& state)
{
    std::string file;
    PuzzleGrid givens{};
    LogicalSolve stuck;
    int mostEmpty = -1;
    for (int n = 1; n <= 50; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "expert/expert-%02d.sdk", n);
        const PuzzleGrid grid = ReadBookPuzzle(name);
        LogicalSolve solve = SolveLogically(grid);
        const int empty = static_cast<int>(std::count(solve.end.digits.begin(), solve.end.digits.end(), 0));
        if (!solve.solved && empty > mostEmpty) {
            mostEmpty = empty;
            file = name;
            givens = grid;
            stuck = std::move(solve);
        }
    }
    Board board;
    board.NewPuzzle(givens);
    board.SetMode(BoardMode::Playing);
    for (const Step& step : stuck.steps) {
        std::vector<Move> moves;
        for (const SquareDigit& at : step.removals) {
            const BoxCell square = ToBoxCell(at.square % 9, at.square / 9);
            moves.push_back({Move::Kind::Hide, square.box, square.cell, at.digit - 1});
        }
        for (const SquareDigit& at : step.placements) {
            const BoxCell square = ToBoxCell(at.square % 9, at.square / 9);
            moves.push_back({Move::Kind::Place, square.box, square.cell, at.digit - 1});
        }
        board.MakeMoves(moves);
    }
    if (mostEmpty < 0 || Hints::HintForPlaying(board).kind != Hint::Kind::NoStep) {
        state.SkipWithError("no book Expert puzzle where logic gets stuck");
        return;
    }
    for (auto _ : state) {
        Hint hint = Hints::HintForPlaying(board);
        benchmark::DoNotOptimize(hint);
    }
    state.SetLabel(file + ", stuck with " + std::to_string(mostEmpty) + " empty squares");
}
BENCHMARK(BM_HintWhereLogicIsStuck)->Unit(benchmark::kMicrosecond);

// H in Setup: the verdict on typed givens, the solutions counted and a
// whole logical solve behind the hardest technique it names, on a book
// Expert puzzle.
void BM_HintInSetup(benchmark::State& state)
{
    const PuzzleGrid givens = ReadBookPuzzle("expert/expert-01.sdk");
    for (auto _ : state) {
        GivensVerdict verdict = CheckGivens(givens);
        benchmark::DoNotOptimize(verdict);
    }
}
BENCHMARK(BM_HintInSetup)->Unit(benchmark::kMicrosecond);

}  // namespace
