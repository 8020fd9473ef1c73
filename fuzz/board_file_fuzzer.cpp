// Any bytes as a board file: LoadFromBytes either loads a board whose every
// value is in range, or refuses with a message and leaves the board exactly
// as it was. A loaded board also saves and loads back unchanged.
//
// The bytes are read from memory, as Open reads a file's once it has them,
// and every check compares plain values: the fuzzer spends its time in the
// reader, not in making and comparing text.

#include "board/board.h"
#include "files/board_file.h"
#include "fuzz/fuzz_check.h"
#include "tests/board/grid_text.h"
#include "tests/board/sample_puzzle.h"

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
            if (a.GetCell(box, cell).highlighted != b.GetCell(box, cell).highlighted)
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
            const Cell& x = a.GetCell(box, cell);
            const Cell& y = b.GetCell(box, cell);
            if (x.selected != y.selected || x.given != y.given || x.visible != y.visible)
                return false;
        }
    return true;
}

bool InRange(const Board& board)
{
    const int mode = static_cast<int>(board.GetMode());
    if (mode < 0 || mode > 3)
        return false;
    for (int b = 0; b < 9; ++b)
        for (int c = 0; c < 9; ++c) {
            const Cell& cell = board.GetCell(b, c);
            if (cell.selected < 0 || cell.selected > 9 || (cell.given != 0 && cell.given != 1))
                return false;
            for (int32_t flag : cell.visible)
                if (flag != 0 && flag != 1)
                    return false;
        }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const std::unique_ptr<Board> before = MakeBoardInPlay();
    // Refused loads leave it as it was, which is checked, so it serves again;
    // a load that changed it makes a new one next time.
    static std::unique_ptr<Board> board;
    if (!board)
        board = MakeBoardInPlay();

    const FileResult result = LoadFromBytes(*board, std::string_view(reinterpret_cast<const char*>(data), size), kPath);
    if (!result.ok) {
        FUZZ_CHECK(!result.message.empty(), "a refusal says why");
        FUZZ_CHECK(SameEverything(*board, *before), "a refused load leaves the board as it was");
        return 0;
    }
    const std::unique_ptr<Board> loaded = std::move(board);

    FUZZ_CHECK(InRange(*loaded), "every loaded value is in its range");
    FUZZ_CHECK(!loaded->IsModified(), "a loaded board is not modified");
    FUZZ_CHECK(SameUntouched(*loaded, *before),
               "a load keeps the file name, hover, last mouse square, history and highlights");

    std::string saved;
    FUZZ_CHECK(SaveToBytes(*loaded, kPath, saved).ok, "a loaded board can be saved");
    Board reloaded;
    FUZZ_CHECK(LoadFromBytes(reloaded, saved, kPath).ok, "a saved board loads");
    FUZZ_CHECK(SameFileContent(reloaded, *loaded), "a saved board loads back unchanged");
    return 0;
}
