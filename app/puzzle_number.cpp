#include "app/puzzle_number.h"

#include "board/board.h"
#include "files/board_or_puzzle_file.h"

NumberedPuzzle ReadPuzzleNumber(const std::string& path, uint64_t number)
{
    Board board;
    const OpenedFile opened = OpenBoardOrPuzzle(board, path);
    NumberedPuzzle result;
    if (opened.kind == OpenedFile::Kind::Refused) {
        result.message = opened.message;
        return result;
    }
    const std::size_t count = opened.collection ? opened.collection->Count() : 1;
    if (number == 0 || number > count) {
        result.outcome = NumberedPuzzle::Outcome::OutOfRange;
        result.message = "\"" + path + "\" holds " +
                         (count == 1 ? std::string("1 puzzle") : std::to_string(count) + " puzzles") +
                         ": there is no puzzle " + std::to_string(number);
        return result;
    }
    result.outcome = NumberedPuzzle::Outcome::Found;
    result.boardFile = opened.kind == OpenedFile::Kind::Board;
    result.givens = opened.collection ? opened.collection->At(number - 1).grid
                    : result.boardFile ? board.Givens()
                                       : opened.puzzle;
    return result;
}
