// Any bytes as a board file: LoadFromBytes either loads a board whose every
// value is in range, or refuses with a message and leaves the board exactly
// as it was. A loaded board also saves and loads back unchanged.
//
// The bytes are read from memory, as Open reads a file's once it has them,
// into the same board every time, which is put back after a load changed
// it; every check compares plain values. The fuzzer spends its time in the
// reader, not in making boards and text or comparing them.

#include "board/board.h"
#include "files/board_file.h"
#include "fuzz/fuzz_check.h"
#include "tests/board/grid_text.h"
#include "tests/board/sample_puzzle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr const char* kPath = "/fuzz/input.SUD";

// A board in the middle of a game, unlike anything a load gives: Playing,
// a clock, hidden candidates, history, hover, a file name and changes.
std::unique_ptr<Board> MakeBoardInPlay()
{
    auto board = std::make_unique<Board>();
    LoadGrid(*board, kSamplePuzzle);
    board->SetHover(4, 4);
    board->SetMode(BoardMode::Playing);
    board->SetTime(98765);
    board->MouseMove(true, 0, 2);
    board->LeftClick(0, 2, 3);   // a 4 in row 0, column 2
    board->RightClick(3, 4, 4);  // hides the 5 of row 4, column 1
    board->SetFileName("/before/game.SUD");
    return board;
}

bool SameSquares(const Board& a, const Board& b)
{
    for (int box = 0; box < 9; ++box)
        if (std::memcmp(&a.GetBox(box), &b.GetBox(box), sizeof(Box)) != 0)
            return false;
    return true;
}

// What a load must leave alone even when it succeeds.
bool SameUntouched(const Board& a, const Board& b)
{
    if (a.GetFileName() != b.GetFileName() || a.GetHoverBox() != b.GetHoverBox() ||
        a.GetHoverCell() != b.GetHoverCell() || a.GetLastMouseBox() != b.GetLastMouseBox() ||
        a.GetLastMouseCell() != b.GetLastMouseCell() || a.GetHistorySize() != b.GetHistorySize())
        return false;
    for (int box = 0; box < 9; ++box)
        for (int cell = 0; cell < 9; ++cell)
            if (a.GetBox(box).cells[cell].highlighted != b.GetBox(box).cells[cell].highlighted)
                return false;
    return true;
}

bool SameEverything(const Board& a, const Board& b)
{
    return a.GetMode() == b.GetMode() && a.GetTime() == b.GetTime() && a.IsModified() == b.IsModified() &&
           SameUntouched(a, b) && SameSquares(a, b);
}

// The squares, mode and time: what a file carries.
bool SameFileContent(const Board& a, const Board& b)
{
    if (a.GetMode() != b.GetMode() || a.GetTime() != b.GetTime())
        return false;
    for (int box = 0; box < 9; ++box)
        for (int cell = 0; cell < 9; ++cell) {
            const Cell& x = a.GetBox(box).cells[cell];
            const Cell& y = b.GetBox(box).cells[cell];
            if (x.selected != y.selected || x.given != y.given || x.visible != y.visible)
                return false;
        }
    return true;
}

// Flags are 0 or 1 when no bit but the lowest is set in any of them.
bool InRange(const Board& board)
{
    if (static_cast<uint32_t>(board.GetMode()) > 3)
        return false;
    for (int b = 0; b < 9; ++b)
        for (const Cell& cell : board.GetBox(b).cells) {
            const std::array<int32_t, 9>& v = cell.visible;
            const int32_t flags = cell.given | v[0] | v[1] | v[2] | v[3] | v[4] | v[5] | v[6] | v[7] | v[8];
            if (static_cast<uint32_t>(cell.selected) > 9 || (flags & ~1) != 0)
                return false;
        }
    return true;
}

// What a load may change: squares, mode, time and modified.
void PutBack(Board& board, const Board& before)
{
    for (int b = 0; b < 9; ++b)
        for (int c = 0; c < 9; ++c)
            board.GetCell(b, c) = before.GetCell(b, c);
    board.StoreMode(before.GetMode());
    board.SetTime(before.GetTime());
    board.SetModified(before.IsModified());
}

// Values no load gives, and a time other than the one to be read, so that
// a value a load left alone cannot pass for one it read.
void Unload(Board& board, uint32_t expectedTime)
{
    Cell unread;
    unread.selected = unread.given = -1;
    unread.visible.fill(-1);
    for (int b = 0; b < 9; ++b)
        for (int c = 0; c < 9; ++c)
            board.GetCell(b, c) = unread;
    board.StoreMode(static_cast<BoardMode>(-1));
    board.SetTime(~expectedTime);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const std::unique_ptr<Board> before = MakeBoardInPlay();
    static const std::unique_ptr<Board> board = MakeBoardInPlay();
    static Board reloaded;
    static std::string saved;

    const FileResult result = LoadFromBytes(*board, std::string_view(reinterpret_cast<const char*>(data), size), kPath);
    if (!result.ok) {
        FUZZ_CHECK(!result.message.empty(), "a refusal says why");
        FUZZ_CHECK(SameEverything(*board, *before), "a refused load leaves the board as it was");
        return 0;
    }

    FUZZ_CHECK(InRange(*board), "every loaded value is in its range");
    FUZZ_CHECK(!board->IsModified(), "a loaded board is not modified");
    FUZZ_CHECK(SameUntouched(*board, *before),
               "a load keeps the file name, hover, last mouse square, history and highlights");

    FUZZ_CHECK(SaveToBytes(*board, kPath, saved).ok, "a loaded board can be saved");
    Unload(reloaded, board->GetTime());
    FUZZ_CHECK(LoadFromBytes(reloaded, saved, kPath).ok, "a saved board loads");
    FUZZ_CHECK(SameFileContent(reloaded, *board), "a saved board loads back unchanged");
    PutBack(*board, *before);
    return 0;
}
