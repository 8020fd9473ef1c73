#include "files/board_or_puzzle_file.h"

#include "files/board_file.h"
#include "files/bounded_file_reader.h"
#include "files/open_refusal.h"
#include "files/puzzle_text.h"

#include <filesystem>
#include <system_error>

namespace {

// Only the first puzzle of a text counts, and it comes near the start even
// in a collection of many thousands, so no more than this is read.
constexpr std::size_t kPuzzleTextStartBytes = 1024 * 1024;

// The board reader refuses a file this large for its size alone; it may
// still be a collection of puzzles.
bool TooLargeForABoard(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return !error && size > kMaxProfileFileBytes;
}

}  // namespace

OpenedFile OpenBoardOrPuzzle(Board& board, const std::string& path)
{
    OpenedFile opened;
    bool holdsNoBoard = false;
    const FileResult loaded = LoadFromFile(board, path, holdsNoBoard);
    if (loaded.ok) {
        opened.kind = OpenedFile::Kind::Board;
        return opened;
    }
    // A board file with a fault, or a file that cannot be read, is refused
    // for that alone: reading it as a puzzle would only add noise.
    if (!holdsNoBoard && !TooLargeForABoard(path)) {
        opened.message = loaded.message;
        return opened;
    }

    std::string text;
    if (const FileResult read = ReadFileStart(path, text, kPuzzleTextStartBytes); !read.ok) {
        opened.message = read.message;
        return opened;
    }
    const PuzzleTextResult puzzle = ParsePuzzleText(text);
    if (!puzzle.ok) {
        opened.message = NeitherBoardNorPuzzleMessage(path, loaded.message, puzzle.message, text);
        return opened;
    }
    opened.kind = OpenedFile::Kind::Puzzle;
    opened.puzzle = puzzle.grid;
    return opened;
}
