#include "files/puzzle_walker.h"

#include "files/grid_rows.h"
#include "files/puzzle_text_reasons.h"
#include "files/square_characters.h"

#include <cctype>

namespace {

namespace reasons = puzzle_reasons;

// Blocks of rows split by blank lines (bands apart, a puzzle and its
// solution, every line apart) are put together, but no more of them than a
// framed grid with its rules could use.
constexpr std::size_t kMostBlocksJoined = 14;

bool EqualsNoCase(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[k])) != lower[k])
            return false;
    return true;
}

bool ContainsNoCase(std::string_view text, std::string_view lower)
{
    for (std::size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at + 1))
        if (EqualsNoCase(text.substr(at, lower.size()), lower))
            return true;
    return false;
}

bool StartsBlock(LineKind kind)
{
    return kind == LineKind::Row || kind == LineKind::Rule || kind == LineKind::MaybeRow ||
           kind == LineKind::CandidateRow || kind == LineKind::WideRow;
}

PuzzleFind Unreadable(Message reason)
{
    PuzzleFind find;
    find.reason = std::move(reason);
    return find;
}

// The column, from 1, of square number n (from 1) of a line.
int ColumnOfSquare(std::string_view line, int n)
{
    int column = 0, squares = 0;
    for (std::size_t at = 0; at < line.size();) {
        const TextCharacter character = ReadCharacter(line, at);
        at += character.length;
        ++column;
        if (IsSquare(ClassifySquareCharacter(character.code)) && ++squares == n)
            return column;
    }
    return column;
}

}  // namespace

PuzzleWalker::PuzzleWalker(std::string_view text) : text_(text), splitter_(text)
{
    sectionOnly_ = ContainsNoCase(text, "[puzzle]");
}

const LineShape* PuzzleWalker::Line(std::size_t index)
{
    while (shapes_.size() <= index && !splitAll_) {
        std::string_view line;
        if (!splitter_.Next(line)) {
            splitAll_ = true;
            break;
        }
        lines_.push_back(line);
        shapes_.push_back(ClassifyLine(line));
    }
    if (index >= shapes_.size())
        return nullptr;
    if (sectionOnly_ && started_ && index > sectionStart_ && shapes_[index].kind == LineKind::Section)
        return nullptr;
    return &shapes_[index];
}

// Only a line that reads exactly "[Puzzle]" opens the section.
void PuzzleWalker::FindPuzzleSection()
{
    if (sectionOnly_) {
        std::size_t index = 0;
        while (Line(index) && !(shapes_[index].kind == LineKind::Section &&
                                EqualsNoCase(TrimSpaces(lines_[index]), "[puzzle]")))
            ++index;
        sectionOnly_ = Line(index) != nullptr;
        sectionStart_ = index;
        at_ = sectionOnly_ ? index + 1 : 0;
    }
    // From here on, a section after [Puzzle] ends the text.
    started_ = true;
}

std::optional<PuzzleFind> PuzzleWalker::Next()
{
    if (!started_)
        FindPuzzleSection();
    while (pending_.empty()) {
        const LineShape* line = Line(at_);
        if (!line)
            return std::nullopt;
        if (line->kind != LineKind::Blank && line->kind != LineKind::Rule && line->squares > 0)
            sawSquares_ = true;
        switch (line->kind) {
        case LineKind::Blank:
            ++at_;
            break;
        case LineKind::Section:
        case LineKind::Text:
        case LineKind::OddRow:
            Remember(at_++);
            break;
        case LineKind::OneLine:
            return ReadOneLinePuzzle(at_++);
        case LineKind::LongLine:
            return ReadLongLine();
        case LineKind::Rule:
        case LineKind::MaybeRow:
        case LineKind::Row:
        case LineKind::CandidateRow:
        case LineKind::WideRow:
            if (std::optional<PuzzleFind> fault = ReadBlock())
                return fault;
            break;
        }
    }
    PuzzleFind find = std::move(pending_.front());
    pending_.pop_front();
    return find;
}

Message PuzzleWalker::NothingFoundReason() const
{
    if (!foreignReason_.empty())
        return foreignReason_;
    if (!otherReason_.empty())
        return otherReason_;
    return sawSquares_ ? reasons::NoGrid() : reasons::NoSquares();
}

// A line that is no puzzle may still tell why the text holds none.
void PuzzleWalker::Remember(std::size_t index)
{
    const LineShape& shape = shapes_[index];
    if (shape.foreignColumn > 0 && foreignReason_.empty())
        foreignReason_ = reasons::Foreign(static_cast<int>(index) + 1, shape.foreignColumn, shape.foreign);
    else if (shape.kind == LineKind::OddRow && otherReason_.empty())
        otherReason_ = OddRowReason(index);
    else if (shape.webAddress && otherReason_.empty())
        otherReason_ = reasons::WebAddressWithoutPuzzle(static_cast<int>(index) + 1);
}

Message PuzzleWalker::OddRowReason(std::size_t index)
{
    const LineShape& shape = shapes_[index];
    const int line = static_cast<int>(index) + 1;
    if (shape.foreignColumn > 0)
        return reasons::Foreign(line, shape.foreignColumn, shape.foreign);
    return reasons::WrongRowLength(line, shape.squares, shape.cells);
}

PuzzleFind PuzzleWalker::ReadOneLinePuzzle(std::size_t index)
{
    const LineShape& shape = shapes_[index];
    PuzzleFind find;
    find.readable = true;
    ReadSquares(shape.puzzle, find.spot.grid.data(), 81);
    find.spot.firstLine = find.spot.lastLine = static_cast<int>(index) + 1;
    find.spot.comment = shape.comment;
    return find;
}

// A line of 20 squares or more that is no whole puzzle: one with a fault,
// or the start of a puzzle broken over several lines of squares alone.
PuzzleFind PuzzleWalker::ReadLongLine()
{
    const std::size_t first = at_++;
    const LineShape& shape = shapes_[first];
    const int line = static_cast<int>(first) + 1;
    if (shape.webAddress)
        return Unreadable(shape.squares == 81 ? reasons::WebAddressPuzzles(line)
                                              : reasons::WebAddressSquares(line, shape.squares));
    if (shape.extraColumn > 0)
        return Unreadable(reasons::TooManySquares(line, line, line, shape.extraColumn));
    if (shape.foreignColumn > 0)
        return Unreadable(reasons::Foreign(line, shape.foreignColumn, shape.foreign));
    if (!shape.onlySquares)
        return Unreadable(reasons::TooFewSquares(line, line, shape.squares));

    // A line of squares alone goes on the puzzle, unless it is a whole
    // puzzle itself.
    const auto goesOn = [this](std::size_t index) {
        return Line(index) && shapes_[index].onlySquares && shapes_[index].kind != LineKind::OneLine;
    };
    int total = shape.squares;
    while (total < 81 && goesOn(at_))
        total += shapes_[at_++].squares;
    const int lastLine = static_cast<int>(at_);
    const bool runsOn = goesOn(at_);
    if (total < 81)
        return Unreadable(reasons::TooFewSquares(line, lastLine, total));
    if (total > 81) {
        const int onLast = 81 - (total - shapes_[at_ - 1].squares) + 1;
        return Unreadable(reasons::TooManySquares(line, lastLine, lastLine, ColumnOfSquare(lines_[at_ - 1], onLast)));
    }
    if (runsOn)
        return Unreadable(reasons::TooManySquares(line, lastLine + 1, lastLine + 1, ColumnOfSquare(lines_[at_], 1)));

    PuzzleFind find;
    find.readable = true;
    int read = 0;
    for (std::size_t index = first; index < at_; ++index)
        read += ReadSquares(lines_[index], find.spot.grid.data() + read, 81 - read);
    find.spot.firstLine = line;
    find.spot.lastLine = lastLine;
    return find;
}

// Lines that may belong to a grid, from start; a line that is nearly a
// row belongs to it only between others, never at its edge, where it is
// a title or a remark.
std::size_t PuzzleWalker::BlockEnd(std::size_t start)
{
    std::size_t end = start;
    while (Line(end) && (StartsBlock(shapes_[end].kind) || shapes_[end].kind == LineKind::OddRow))
        ++end;
    while (end > start && shapes_[end - 1].kind == LineKind::OddRow)
        --end;
    return end;
}

bool PuzzleWalker::HasFaults(std::size_t start, std::size_t end)
{
    for (std::size_t index = start; index < end; ++index) {
        const LineKind kind = shapes_[index].kind;
        if (kind == LineKind::OddRow || kind == LineKind::CandidateRow || kind == LineKind::WideRow)
            return true;
    }
    return false;
}

std::optional<PuzzleFind> PuzzleWalker::FaultyBlock(std::size_t start, std::size_t end)
{
    int candidates = 0, wide = 0;
    std::size_t firstFault = end;
    for (std::size_t index = start; index < end; ++index) {
        const LineKind kind = shapes_[index].kind;
        candidates += kind == LineKind::CandidateRow;
        wide += kind == LineKind::WideRow;
        if (firstFault == end && (kind == LineKind::OddRow || kind == LineKind::CandidateRow || kind == LineKind::WideRow))
            firstFault = index;
    }
    if (candidates >= 3)
        return Unreadable(reasons::Candidates());
    if (wide >= 3)
        return Unreadable(reasons::SideBySide(static_cast<int>(start) + 1, static_cast<int>(end)));
    return Unreadable(OddRowReason(firstFault));
}

Message PuzzleWalker::UnclearBlockReason(std::size_t start, std::size_t end, int rows)
{
    // A row of the wrong length at the edge is the likely fault.
    if (start > sectionStart_ + (sectionOnly_ ? 1 : 0) && shapes_[start - 1].kind == LineKind::OddRow)
        return OddRowReason(start - 1);
    if (Line(end) && shapes_[end].kind == LineKind::OddRow)
        return OddRowReason(end);
    const int first = static_cast<int>(start) + 1, last = static_cast<int>(end);
    return rows < 9 ? reasons::TooFewRows(first, last, rows) : reasons::TooManyRows(first, last, rows);
}

// Reads the block of grid lines at at_, joined with the blocks after it
// across blank lines when it is no whole grid alone. Its grids go to
// pending_; a block that looks like a grid but cannot be read for certain
// is returned as such. A block of one or two rows that makes no grid is
// passed over, as a title or a date may be.
std::optional<PuzzleFind> PuzzleWalker::ReadBlock()
{
    const std::size_t start = at_;
    const std::size_t end = BlockEnd(start);
    at_ = end;
    if (HasFaults(start, end))
        return FaultyBlock(start, end);

    // The blocks read as one, and their lines as the grid reader sees them.
    std::vector<std::pair<std::size_t, std::size_t>> blocks{{start, end}};
    std::vector<GridLine> gridLines;
    std::vector<std::size_t> lineIndex;
    const auto read = [&] {
        // Text copied from some web pages has a blank line after every
        // line: there the blank lines say nothing of where bands end.
        bool everyLineApart = true;
        for (std::size_t k = 0; k < blocks.size(); ++k)
            everyLineApart = everyLineApart && blocks[k].second == blocks[k].first + 1 &&
                             (k == 0 || blocks[k].first == blocks[k - 1].second + 1);
        gridLines.clear();
        lineIndex.clear();
        for (std::size_t k = 0; k < blocks.size(); ++k) {
            if (k > 0 && !everyLineApart) {
                GridLine gap;
                gap.kind = GridLine::Kind::Gap;
                gridLines.push_back(gap);
                lineIndex.push_back(blocks[k - 1].second);
            }
            for (std::size_t index = blocks[k].first; index < blocks[k].second; ++index) {
                const LineShape& shape = shapes_[index];
                GridLine gridLine;
                gridLine.kind = shape.kind == LineKind::Row        ? GridLine::Kind::Row
                                : shape.kind == LineKind::MaybeRow ? GridLine::Kind::MaybeRow
                                                                   : GridLine::Kind::Rule;
                gridLine.label = shape.label;
                gridLine.header = shape.header;
                gridLines.push_back(gridLine);
                lineIndex.push_back(index);
            }
        }
        return ReadGridLines(gridLines);
    };
    GridReading reading = read();
    while (reading.outcome == GridReading::Outcome::NoGrid && blocks.size() < kMostBlocksJoined) {
        std::size_t next = blocks.back().second;
        while (Line(next) && shapes_[next].kind == LineKind::Blank)
            ++next;
        if (!Line(next) || !StartsBlock(shapes_[next].kind))
            break;
        const std::size_t nextEnd = BlockEnd(next);
        if (HasFaults(next, nextEnd))
            break;
        blocks.emplace_back(next, nextEnd);
        reading = read();
    }
    const std::size_t readTo = blocks.back().second;

    switch (reading.outcome) {
    case GridReading::Outcome::Read:
        break;
    case GridReading::Outcome::Unclear: {
        const std::size_t index = lineIndex[reading.unclearLine];
        const int line = static_cast<int>(index) + 1;
        return Unreadable(shapes_[index].header ? reasons::HeaderOrRow(line) : reasons::RowOrRule(line));
    }
    case GridReading::Outcome::NoGrid: {
        int rows = 0;
        for (std::size_t index = start; index < end; ++index)
            rows += shapes_[index].kind == LineKind::Row || shapes_[index].kind == LineKind::MaybeRow;
        Message reason = UnclearBlockReason(start, end, rows);
        if (rows >= 3)
            return Unreadable(std::move(reason));
        if (otherReason_.empty())
            otherReason_ = std::move(reason);
        return std::nullopt;
    }
    }

    at_ = readTo;
    for (std::size_t row = 0; row + 9 <= reading.rows.size(); row += 9) {
        PuzzleFind find;
        find.readable = true;
        for (int k = 0; k < 9; ++k) {
            const LineShape& shape = shapes_[lineIndex[reading.rows[row + k]]];
            for (int column = 0; column < 9; ++column)
                find.spot.grid[k * 9 + column] = shape.row[column];
        }
        find.spot.firstLine = static_cast<int>(lineIndex[reading.rows[row]]) + 1;
        find.spot.lastLine = static_cast<int>(lineIndex[reading.rows[row + 8]]) + 1;
        pending_.push_back(std::move(find));
    }
    return std::nullopt;
}
