#pragma once

#include "board/puzzle_grid.h"
#include "files/puzzle_line.h"
#include "files/text_decoding.h"
#include "message/message.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One puzzle of a text and where it stands.
struct PuzzleSpot {
    PuzzleGrid grid{};
    int firstLine = 0;  // lines count from 1
    int lastLine = 0;
    std::string_view comment;  // what follows a puzzle on its own line: a rating, a name
};

// What walking through a text meets: a puzzle, or something that looks
// like one but cannot be read, with the reason.
struct PuzzleFind {
    bool readable = false;
    PuzzleSpot spot;     // when readable
    Message reason;  // when not
};

// Finds the puzzles of a text, in reading order, by their shape: lines of
// 81 squares, grids of nine rows (with or without rules, frames, bars,
// labels and a line of column numbers over them), spreadsheet rows, web
// addresses, a line of squares broken over several. Lines of other text
// between them are passed over; a grid that cannot be read for certain
// is met as such, never guessed at. When the text has a [Puzzle] section,
// only that section counts.
//
// Lines are split and judged only as far as the walk goes, so finding the
// first puzzle of a large collection reads little of it.
class PuzzleWalker {
public:
    explicit PuzzleWalker(std::string_view text);

    // The next puzzle, or the next thing that looks like one but cannot be
    // read; nothing at the end.
    std::optional<PuzzleFind> Next();

    // Why the text holds no puzzle, once Next found nothing at all.
    Message NothingFoundReason() const;

private:
    // The shape of line index, or null past the end of the text or of its
    // [Puzzle] section.
    const LineShape* Line(std::size_t index);
    void FindPuzzleSection();
    void Remember(std::size_t index);

    PuzzleFind ReadOneLinePuzzle(std::size_t index);
    PuzzleFind ReadLongLine();
    std::size_t BlockEnd(std::size_t start);
    bool HasFaults(std::size_t start, std::size_t end);
    std::optional<PuzzleFind> ReadBlock();
    std::optional<PuzzleFind> FaultyBlock(std::size_t start, std::size_t end);
    Message UnclearBlockReason(std::size_t start, std::size_t end, int rows);
    Message OddRowReason(std::size_t index);

    std::string_view text_;
    LineSplitter splitter_;
    std::vector<std::string_view> lines_;
    std::vector<LineShape> shapes_;
    bool splitAll_ = false;

    bool sectionOnly_ = false;
    bool started_ = false;
    std::size_t sectionStart_ = 0;

    std::size_t at_ = 0;
    std::deque<PuzzleFind> pending_;

    bool sawSquares_ = false;
    Message foreignReason_;
    Message otherReason_;
};
