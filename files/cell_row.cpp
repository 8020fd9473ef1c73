/*
 * Splits a line into cells, either at a delimiter character or at bar characters, and reads the
 * cells as one row of a grid. CellCollector holds up to 20 cells as views into the caller's line,
 * so it lives only while that line does. Each splitter fills the collector, drops the cells that
 * the line's form adds, then calls Read, which sorts every cell into an empty square, one square
 * or a run of candidate digits. A row needs nine cells; only delimited lines may report a wrong
 * count.
 */
#include "files/cell_row.h"

#include "files/square_characters.h"
#include "files/text_decoding.h"

namespace {

// No row of a grid has more cells than this; a line with more is no row.
constexpr int kMaxCells = 20;

enum class Cell { Square, Candidates, Invalid };

// One cell's text: nothing (an empty square), one square, or several
// digits 1-9 (candidates).
Cell ReadCell(std::string_view text, std::uint8_t& value)
{
    // Quotes are stripped after trimming, so a cell written as " "5" " reads as 5.
    text = TrimSpaces(text);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = TrimSpaces(text.substr(1, text.size() - 2));
    value = 0;
    if (text.empty())
        return Cell::Square;
    const TextCharacter first = ReadCharacter(text, 0);
    const SquareCharacterInfo info = ClassifySquareCharacter(first.code);
    // A cell of one character is a square or nothing. A longer one must be all digits 1-9, so "59"
    // gives candidates, while "5 9" and "10" are invalid.
    if (first.length == text.size())
        return IsSquare(info) ? (value = info.value, Cell::Square) : Cell::Invalid;
    for (char c : text)
        if (c < '1' || c > '9')
            return Cell::Invalid;
    return Cell::Candidates;
}

class CellCollector {
public:
    // False once the line has too many cells to be a row.
    bool Add(std::string_view text)
    {
        // Holds 20 cells, so the 21st call fails and the caller drops the line.
        if (count_ == kMaxCells)
            return false;
        cells_[count_++] = text;
        return true;
    }

    void DropFirst()
    {
        for (int k = 1; k < count_; ++k)
            cells_[k - 1] = cells_[k];
        --count_;
    }

    // Callers check the count before dropping.
    void DropLast() { --count_; }
    int Count() const { return count_; }
    bool IsBlank(int k) const { return TrimSpaces(cells_[k]).empty(); }

    CellRowReading Read(bool countsWhenWrong) const
    {
        CellRowReading reading;
        reading.cells = count_;
        bool candidates = false;
        for (int k = 0; k < count_; ++k) {
            std::uint8_t value = 0;
            switch (ReadCell(cells_[k], value)) {
            case Cell::Invalid:
                // One invalid cell makes the whole line no row, with cells back at 0.
                return CellRowReading{};
            case Cell::Candidates:
                candidates = true;
                break;
            case Cell::Square:
                // Only the first nine values are kept; further cells are only counted.
                if (k < 9)
                    reading.row[k] = value;
                break;
            }
        }
        // For example, seven plain cells on a delimited line give WrongCount with cells 7, while
        // four cells, or any wrong count that holds candidates, give NotCells.
        if (count_ == 9)
            reading.outcome = candidates ? CellRowReading::Outcome::Candidates : CellRowReading::Outcome::Row;
        else if (countsWhenWrong && !candidates && count_ >= 5)
            reading.outcome = CellRowReading::Outcome::WrongCount;
        else
            return CellRowReading{};
        return reading;
    }

private:
    std::array<std::string_view, kMaxCells> cells_{};
    int count_ = 0;
};

}  // namespace

CellRowReading ReadDelimitedCells(std::string_view line, char delimiter)
{
    CellCollector cells;
    std::size_t at = 0;
    for (;;) {
        // An empty line still yields one empty cell, because the last piece is added before the
        // loop ends.
        const std::size_t end = line.find(delimiter, at);
        if (!cells.Add(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at)))
            return CellRowReading{};
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    // "5,3,,,7,,,,," has ten cells with a blank tenth, so it becomes nine. Only exactly ten are
    // trimmed like this.
    if (cells.Count() == 10 && cells.IsBlank(9))
        cells.DropLast();
    return cells.Read(true);
}

CellRowReading ReadBarCells(std::string_view line)
{
    line = TrimSpaces(line);
    CellCollector cells;
    std::size_t cellStart = 0;
    bool startsWithBar = false, endsWithBar = false;
    for (std::size_t at = 0; at < line.size();) {
        const TextCharacter character = ReadCharacter(line, at);
        // Characters are read whole, so a bar of several bytes is found and skipped by its length.
        const bool bar = ClassifySquareCharacter(character.code).kind == SquareCharacter::Bar;
        if (bar) {
            if (at == 0)
                startsWithBar = true;
            if (!cells.Add(line.substr(cellStart, at - cellStart)))
                return CellRowReading{};
            cellStart = at + character.length;
        }
        at += character.length;
        endsWithBar = bar;
    }
    // The text after the last bar is a cell too, and is empty when the line ends in a bar.
    if (!cells.Add(line.substr(cellStart)))
        return CellRowReading{};
    // "| 5 | 3 |" splits into "", " 5 ", " 3 " and "", and dropping both frame cells leaves two.
    if (startsWithBar)
        cells.DropFirst();
    if (endsWithBar && cells.Count() > 0)
        cells.DropLast();
    return cells.Read(false);
}
