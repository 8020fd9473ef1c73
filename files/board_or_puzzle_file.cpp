#include "files/board_or_puzzle_file.h"

#include "files/board_file.h"
#include "files/bounded_file_reader.h"
#include "files/open_refusal.h"
#include "files/puzzle_text.h"

#include <filesystem>
#include <system_error>

namespace {

// The first puzzle of a text comes near its start, so only this much is
// searched for it: a large file of something else is soon refused.
constexpr std::size_t kPuzzleTextStartBytes = 1024 * 1024;
// A collection is read whole up to this size, some 800,000 puzzles.
constexpr std::size_t kCollectionBytes = 64 * 1024 * 1024;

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

    // One byte past the limit tells a file that goes on.
    std::string text;
    if (const FileResult read = ReadFileStart(path, text, kCollectionBytes + 1); !read.ok) {
        opened.message = read.message;
        return opened;
    }
    const std::string_view start = std::string_view(text).substr(0, kPuzzleTextStartBytes);
    const PuzzleTextResult puzzle = ParsePuzzleText(start);
    if (!puzzle.ok) {
        opened.message = NeitherBoardNorPuzzleMessage(path, loaded.message, puzzle.message, start);
        return opened;
    }
    opened.kind = OpenedFile::Kind::Puzzle;
    opened.puzzle = puzzle.grid;
    const bool cut = text.size() > kCollectionBytes;
    if (cut)
        text.resize(kCollectionBytes);
    auto collection = std::make_shared<PuzzleCollection>(std::move(text), cut);
    if (collection->FindUpTo(2) > 1)
        opened.collection = std::move(collection);
    return opened;
}
