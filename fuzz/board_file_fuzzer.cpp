// Any bytes as a board file: LoadFromFile either loads a board whose every
// value is in range, or refuses with a message and leaves the board exactly
// as it was. A loaded board also saves and loads back unchanged.

#include "board/board.h"
#include "files/board_file.h"
#include "fuzz/fuzz_check.h"
#include "tests/board/grid_text.h"
#include "tests/board/sample_puzzle.h"
#include "tests/files/board_state.h"
#include "tests/files/temp_folder.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// A board in the middle of a game, unlike anything a load gives: Playing,
// a clock, hidden candidates, history, hover, a file name and changes.
void MakeBoardInPlay(Board& board)
{
    LoadGrid(board, kSamplePuzzle);
    board.SetHover(4, 4);
    board.SetMode(BoardMode::Playing);
    board.SetTime(98765);
    board.MouseMove(true, 0, 2);
    board.LeftClick(0, 2, 3);   // a 4 in row 0, column 2
    board.RightClick(3, 4, 4);  // hides the 5 of row 4, column 1
    board.SetFileName("/before/game.SUD");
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

// What a load must leave alone even when it succeeds.
std::string UntouchedByLoad(const Board& board)
{
    std::string text = board.GetFileName() + " " + std::to_string(board.GetHoverBox()) + "," +
                       std::to_string(board.GetHoverCell()) + " " + std::to_string(board.GetLastMouseBox()) +
                       "," + std::to_string(board.GetLastMouseCell()) + " " +
                       std::to_string(board.GetHistorySize()) + " ";
    for (int b = 0; b < 9; ++b)
        for (int c = 0; c < 9; ++c)
            text += board.GetCell(b, c).highlighted != 0 ? '1' : '0';
    return text;
}

// The squares, mode and time: what a file carries.
std::string FileContent(const Board& board)
{
    std::string text = std::to_string(static_cast<int>(board.GetMode())) + " " + std::to_string(board.GetTime());
    for (int b = 0; b < 9; ++b)
        for (int c = 0; c < 9; ++c) {
            const Cell& cell = board.GetCell(b, c);
            text += " " + std::to_string(cell.selected) + std::to_string(cell.given);
            for (int32_t flag : cell.visible)
                text += std::to_string(flag);
        }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static TempFolder folder;
    static const std::string input = folder.Path("input.SUD");
    static const std::string again = folder.Path("again.SUD");
    WriteBytes(input, std::string(reinterpret_cast<const char*>(data), size));

    Board board;
    MakeBoardInPlay(board);
    const std::string before = DescribeBoard(board);
    const std::string keptBefore = UntouchedByLoad(board);

    const FileResult result = LoadFromFile(board, input);
    if (!result.ok) {
        FUZZ_CHECK(!result.message.empty(), "a refusal says why");
        FUZZ_CHECK(DescribeBoard(board) == before, "a refused load leaves the board as it was");
        return 0;
    }

    FUZZ_CHECK(InRange(board), "every loaded value is in its range");
    FUZZ_CHECK(!board.IsModified(), "a loaded board is not modified");
    FUZZ_CHECK(UntouchedByLoad(board) == keptBefore,
               "a load keeps the file name, hover, last mouse square, history and highlights");

    FUZZ_CHECK(SaveToFile(board, again).ok, "a loaded board can be saved");
    Board reloaded;
    FUZZ_CHECK(LoadFromFile(reloaded, again).ok, "a saved board loads");
    FUZZ_CHECK(FileContent(reloaded) == FileContent(board), "a saved board loads back unchanged");
    return 0;
}
