// The recovery copy: what each change costs the window thread, and how
// large the copy of a game is.

#include "board/board.h"
#include "board/coordinates.h"
#include "files/puzzle_text.h"
#include "files/recovery_copy.h"
#include "files/recovery_writer.h"
#include "logic/solver.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A folder for the copies in memory where the machine has one: the writer
// writes on its own thread as fast as changes come, which here is far
// faster than a player's, and this measures the window thread, not the disk.
class CopyFolder {
public:
    CopyFolder()
    {
        const std::filesystem::path parent =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (parent / "kadrel-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~CopyFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Intermediate 01 of the book, as Open starts it, then Play and moves
// placements of its solution in reading order, 25 seconds apart, with a
// candidate of the next empty square hidden after every fourth.
bool PlayBookPuzzle(Board& board, int moves)
{
    std::ifstream in(std::string(KADREL_PUZZLE_BOOK_DIR) + "/intermediate/intermediate-01.sdk", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const PuzzleTextResult read = ParsePuzzleText(text);
    const SolveResult solved = CountSolutions(read.grid);
    if (!read.ok || solved.count != 1)
        return false;
    board.NewPuzzle(read.grid);
    board.ClearTime();
    board.ClearHistory();
    board.SetMode(BoardMode::Playing);
    int made = 0;
    for (int i = 0; i < 81 && made < moves; ++i) {
        const BoxCell at = ToBoxCell(i % 9, i / 9);
        if (board.GetDigit(at.box, at.cell) != 0)
            continue;
        board.LeftClick(at.box, at.cell, solved.solution[i] - 1);
        board.SetTime(board.GetTime() + 25000);
        if (++made % 4 != 0)
            continue;
        for (int j = i + 1; j < 81; ++j) {
            const BoxCell next = ToBoxCell(j % 9, j / 9);
            if (board.GetDigit(next.box, next.cell) != 0)
                continue;
            for (int candidate = 0; candidate < 9; ++candidate)
                if (candidate + 1 != solved.solution[j] && board.IsVisible(next.box, next.cell, candidate)) {
                    board.RightClick(next.box, next.cell, candidate);
                    break;
                }
            break;
        }
    }
    return true;
}

// The first empty square and a candidate it shows: a right click there
// hides it, the next shows it again, and each pushes a snapshot.
bool FindToggle(const Board& board, int& box, int& cell, int& candidate)
{
    for (box = 0; box < 9; ++box)
        for (cell = 0; cell < 9; ++cell)
            if (board.GetDigit(box, cell) == 0)
                for (candidate = 0; candidate < 9; ++candidate)
                    if (board.IsVisible(box, cell, candidate))
                        return true;
    return false;
}

// The work on the window thread for one change with a history of
// state.range(0) steps: the board changes (a candidate hidden by a right
// click, or the Undo of it, in turn), the copy's body is brought up to date
// and handed to the writer's thread. At most 1 ms at 1,000 steps.
void BM_RecoveryPerChange(benchmark::State& state)
{
    Board board;
    int box = 0, cell = 0, candidate = 0;
    if (!PlayBookPuzzle(board, 40) || !FindToggle(board, box, cell, candidate)) {
        state.SkipWithError("the book's puzzle cannot be read");
        return;
    }
    while (board.GetHistorySize() < state.range(0))
        board.RightClick(box, cell, candidate);
    const CopyFolder folder;
    RecoveryWriter writer(folder.Path() + "/kadrel");
    RecoveryCopyEncoder encoder;
    encoder.Update(board);
    writer.Write(encoder.Body());
    writer.Finish();

    bool undo = false;
    for (auto _ : state) {
        if (undo)
            board.Undo();
        else
            board.RightClick(box, cell, candidate);
        undo = !undo;
        if (encoder.Update(board, 1000))
            writer.Write(encoder.Body());
    }
    writer.Finish();
    state.counters["copy_bytes"] = static_cast<double>(FrameRecoveryCopy(encoder.Body()).size());
}
BENCHMARK(BM_RecoveryPerChange)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A copy made afresh, framed with its checksum, of a typical game: a book
// puzzle 40 moves in. copy_bytes is its size on disk.
void BM_RecoveryCopyOfAGame(benchmark::State& state)
{
    Board board;
    if (!PlayBookPuzzle(board, 40)) {
        state.SkipWithError("the book's puzzle cannot be read");
        return;
    }
    board.SetFileName("/home/ann/Documents/intermediate-01.SUD");
    std::size_t bytes = 0;
    for (auto _ : state) {
        RecoveryCopyEncoder encoder;
        encoder.Update(board);
        const std::string copy = FrameRecoveryCopy(encoder.Body());
        bytes = copy.size();
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["copy_bytes"] = static_cast<double>(bytes);
    state.counters["history"] = board.GetHistorySize();
}
BENCHMARK(BM_RecoveryCopyOfAGame)->Unit(benchmark::kMicrosecond);

}  // namespace
