#include "view/square_words.h"

#include "board/coordinates.h"

namespace {

constexpr uint32_t kHiddenSignature = 1u << 31;  // no digit or candidate set reaches this bit

}  // namespace

std::string DescribeSquare(const Cell& cell, BoardMode mode)
{
    if (mode == BoardMode::Paused)
        return "hidden";
    if (cell.selected != 0) {
        std::string words(1, static_cast<char>('0' + cell.selected));
        return cell.given != 0 ? words + ", given" : words;
    }
    std::string words = "empty, candidates";
    bool any = false;
    for (int c = 0; c < 9; ++c) {
        if (cell.visible[c] == 0)
            continue;
        words += ' ';
        words += static_cast<char>('1' + c);
        any = true;
    }
    return any ? words : "empty, no candidates";
}

std::string SquareName(int square)
{
    return "Row " + std::to_string(square / 9 + 1) + ", column " + std::to_string(square % 9 + 1);
}

std::string SquareReading(const Cell& cell, BoardMode mode, int square)
{
    if (mode == BoardMode::Paused)
        return "Paused, the board is hidden";
    return SquareName(square) + ", " + DescribeSquare(cell, mode);
}

int KeyboardSquare(const Board& board)
{
    const ColumnRow at = ToColumnRow(board.GetLastMouseBox(), board.GetLastMouseCell());
    return at.row * 9 + at.column;
}

const Cell& CellAt(const Board& board, int square)
{
    const BoxCell at = ToBoxCell(square % 9, square / 9);
    return board.GetCell(at.box, at.cell);
}

uint32_t SquareSignature(const Cell& cell, BoardMode mode)
{
    if (mode == BoardMode::Paused)
        return kHiddenSignature;
    // A digit hides the candidates, so they do not count while one stands.
    if (cell.selected != 0)
        return static_cast<uint32_t>(cell.selected) << 9 | (cell.given != 0 ? 1u << 13 : 0u);
    uint32_t candidates = 0;
    for (int c = 0; c < 9; ++c)
        if (cell.visible[c] != 0)
            candidates |= 1u << c;
    return candidates;
}
