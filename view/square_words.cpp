#include "view/square_words.h"

#include "board/coordinates.h"

namespace {

constexpr uint32_t kHiddenSignature = 1u << 31;  // no digit or candidate set reaches this bit

}  // namespace

Message DescribeSquare(const Cell& cell, BoardMode mode)
{
    if (mode == BoardMode::Paused)
        //: What a screen reader says of a square while the game is paused and the board hidden
        return KADREL_TEXT("SquareWords", "hidden");
    if (cell.selected != 0) {
        const std::string digit(1, static_cast<char>('0' + cell.selected));
        //: %1 is the square's digit
        return cell.given != 0 ? KADREL_TEXT("SquareWords", "%1, given").Arg(digit) : Message::Verbatim(digit);
    }
    std::string digits;
    for (int c = 0; c < 9; ++c) {
        if (cell.visible[c] == 0)
            continue;
        if (!digits.empty())
            digits += ' ';
        digits += static_cast<char>('1' + c);
    }
    if (digits.empty())
        return KADREL_TEXT("SquareWords", "empty, no candidates");
    //: %1 is the candidates, digits separated by spaces, such as "2 5 7"
    return KADREL_TEXT("SquareWords", "empty, candidates %1").Arg(digits);
}

Message SquareName(int square)
{
    //: What a screen reader says of a square: %1 is its row, %2 its column, each 1 to 9
    return KADREL_TEXT("SquareWords", "Row %1, column %2").Arg(square / 9 + 1).Arg(square % 9 + 1);
}

Message SquareReading(const Cell& cell, BoardMode mode, int square)
{
    if (mode == BoardMode::Paused)
        return KADREL_TEXT("SquareWords", "Paused, the board is hidden");
    //: %1 is the square's place, such as "Row 4, column 6", %2 what it shows, such as "empty, candidates 2 5 7"
    return KADREL_TEXT("SquareWords", "%1, %2").Arg(SquareName(square)).Arg(DescribeSquare(cell, mode));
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
