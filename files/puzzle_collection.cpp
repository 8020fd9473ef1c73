#include "files/puzzle_collection.h"

#include "files/givens_rules.h"
#include "files/puzzle_walker.h"

#include <algorithm>

namespace {

bool IsUtf16(std::string_view bytes)
{
    return bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

// A file cut at the reader's limit ends in the middle of a line, which
// would only be met as a puzzle that cannot be read: it goes.
std::string WholeLines(std::string bytes, bool cut)
{
    if (!cut || IsUtf16(bytes))
        return bytes;
    const std::size_t end = bytes.find_last_of("\r\n");
    bytes.resize(end == std::string::npos ? 0 : end + 1);
    return bytes;
}

bool IsFull(const PuzzleGrid& grid)
{
    return std::none_of(grid.begin(), grid.end(), [](uint8_t digit) { return digit == 0; });
}

}  // namespace

bool SolvesPuzzle(const PuzzleGrid& solution, const PuzzleGrid& puzzle)
{
    if (!IsFull(solution))
        return false;
    for (int i = 0; i < 81; ++i)
        if (puzzle[i] != 0 && puzzle[i] != solution[i])
            return false;
    return FindGivenThatBreaksTheRules(solution).empty();
}

PuzzleCollection::PuzzleCollection(std::string bytes, bool cut)
    : bytes_(WholeLines(std::move(bytes), cut)), decoded_(bytes_), cut_(cut),
      walker_(std::make_unique<PuzzleWalker>(decoded_.Text()))
{
}

PuzzleCollection::~PuzzleCollection() = default;

std::size_t PuzzleCollection::FindUpTo(std::size_t count)
{
    while (puzzles_.size() < count && FindOne()) {
    }
    return puzzles_.size();
}

std::size_t PuzzleCollection::Count()
{
    while (FindOne()) {
    }
    return puzzles_.size();
}

// Takes the walk one find further; false at the end of the text, where
// the walker and all it holds of the lines are let go.
bool PuzzleCollection::FindOne()
{
    if (!walker_)
        return false;
    const std::optional<PuzzleFind> find = walker_->Next();
    if (!find) {
        walker_.reset();
        return false;
    }
    Message reason = find->readable ? FindGivenThatBreaksTheRules(find->spot.grid) : find->reason;
    if (!reason.empty()) {
        if (unreadable_++ == 0)
            firstUnreadableReason_ = std::move(reason);
        return true;
    }
    if (!puzzles_.empty() && SolvesPuzzle(find->spot.grid, puzzles_.back().grid) &&
        puzzles_.back().grid != find->spot.grid)
        return true;
    puzzles_.push_back({find->spot.grid, find->spot.firstLine, find->spot.comment});
    return true;
}
