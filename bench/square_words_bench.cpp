#include "board/board.h"
#include "tests/view/sample_boards.h"
#include "view/square_change_tracker.h"
#include "view/square_words.h"

#include <benchmark/benchmark.h>

namespace {

// The words a screen reader reads for all 81 squares of a board in play.
void BM_DescribeAllSquares(benchmark::State& state)
{
    Board board;
    MakeHalfSolvedBoard(board);
    for (auto _ : state) {
        for (int square = 0; square < 81; ++square)
            benchmark::DoNotOptimize(DescribeSquare(CellAt(board, square), board.GetMode()));
    }
}
BENCHMARK(BM_DescribeAllSquares)->Unit(benchmark::kMicrosecond);

// What every repaint adds: comparing the squares' signatures when nothing changed.
void BM_TrackSquareChanges(benchmark::State& state)
{
    Board board;
    MakeHalfSolvedBoard(board);
    SquareChangeTracker tracker(board);
    for (auto _ : state)
        benchmark::DoNotOptimize(tracker.Update(board));
}
BENCHMARK(BM_TrackSquareChanges)->Unit(benchmark::kMicrosecond);

}  // namespace
