#include "files/board_or_puzzle_file.h"

#include "files/board_file.h"
#include "files/bounded_file_reader.h"
#include "files/open_refusal.h"
#include "files/puzzle_text.h"

#include <string_view>

namespace {

// A board file is at most this large; only the first puzzle of a text
// counts, and it comes near the start even in a collection of many
// thousands, so no more than this is read of any file.
constexpr std::size_t kReadBytes = kMaxProfileFileBytes;

}  // namespace

// The file is read once, and its bytes go to the board-file reader and,
// when they hold no board, to the puzzle-text reader.
OpenedFile OpenBoardOrPuzzle(Board& board, const std::string& path)
{
    OpenedFile opened;
    std::string bytes;
    // One byte more than a board file may have tells a larger file apart.
    if (const FileResult read = ReadFileStart(path, bytes, kReadBytes + 1); !read.ok) {
        opened.message = read.message;
        return opened;
    }
    bool holdsNoBoard = false;
    const FileResult loaded = LoadFromBytes(board, bytes, path, holdsNoBoard);
    if (loaded.ok) {
        opened.kind = OpenedFile::Kind::Board;
        return opened;
    }
    // A board file with a fault is refused for that alone: reading it as a
    // puzzle would only add noise. A file too large for a board may still
    // be a collection of puzzles.
    const bool tooLarge = bytes.size() > kReadBytes;
    if (!holdsNoBoard && !tooLarge) {
        opened.message = loaded.message;
        return opened;
    }
    const std::string_view text = std::string_view(bytes).substr(0, kReadBytes);
    const PuzzleTextResult puzzle = ParsePuzzleText(text);
    if (!puzzle.ok) {
        opened.message = NeitherBoardNorPuzzleMessage(path, loaded.message, puzzle.message, text);
        return opened;
    }
    opened.kind = OpenedFile::Kind::Puzzle;
    opened.puzzle = puzzle.grid;
    return opened;
}
