#include "files/board_or_puzzle_file.h"

#include "files/board_file.h"
#include "files/bounded_file_reader.h"
#include "files/open_refusal.h"
#include "files/puzzle_text.h"

#include <string_view>

namespace {

// The first puzzle of a text comes near its start, even in a collection of
// many thousands, so only this much is searched for it: a large file of
// something else is soon refused. It is also the most a board file holds.
constexpr std::size_t kPuzzleTextStartBytes = kMaxProfileFileBytes;
// A collection is read whole up to this size, some 800,000 puzzles.
constexpr std::size_t kCollectionBytes = 64 * 1024 * 1024;

}  // namespace

// The file is read once, and its bytes go to the board-file reader and,
// when they hold no board, to the puzzle-text reader and, when they hold
// more than one puzzle, to the collection.
OpenedFile OpenBoardOrPuzzle(Board& board, const std::string& path)
{
    OpenedFile opened;
    std::string bytes;
    // One byte past the limit tells a file that goes on.
    if (const FileResult read = ReadFileStart(path, bytes, kCollectionBytes + 1); !read.ok) {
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
    const bool tooLarge = bytes.size() > kMaxProfileFileBytes;
    if (!holdsNoBoard && !tooLarge) {
        opened.message = loaded.message;
        return opened;
    }
    const std::string_view text = std::string_view(bytes).substr(0, kPuzzleTextStartBytes);
    const PuzzleTextResult puzzle = ParsePuzzleText(text);
    if (!puzzle.ok) {
        opened.message = NeitherBoardNorPuzzleMessage(path, loaded.message, puzzle.message, text);
        return opened;
    }
    opened.kind = OpenedFile::Kind::Puzzle;
    opened.puzzle = puzzle.grid;
    const bool cut = bytes.size() > kCollectionBytes;
    if (cut)
        bytes.resize(kCollectionBytes);
    auto collection = std::make_shared<PuzzleCollection>(std::move(bytes), cut);
    if (collection->FindUpTo(2) > 1)
        opened.collection = std::move(collection);
    return opened;
}
