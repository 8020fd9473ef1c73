/*
 * Opens the file as a board or puzzle file and picks puzzle N. It takes N from a collection when
 * there is one, or else the board's givens or the single puzzle read, where 1 is the only valid
 * number.
 */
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
    // Any file that is not a collection counts as one puzzle, so only number 1 is found in it.
    const std::size_t count = opened.collection ? opened.collection->Count() : 1;
    if (number == 0 || number > count) {
        result.outcome = NumberedPuzzle::Outcome::OutOfRange;
        //: %1 is the file's path, %2 the number asked for
        if (count == 1)
            result.message = KADREL_TEXT("PuzzleNumber", "\"%1\" holds 1 puzzle: there is no puzzle %2").Arg(path).Arg(number);
        else
            //: %1 is the file's path, %2 the number asked for
            result.message = KADREL_TEXT_N("PuzzleNumber", "\"%1\" holds %n puzzles: there is no puzzle %2")
                                 .Arg(path)
                                 .Arg(number)
                                 .Count(static_cast<int>(count));
        return result;
    }
    result.outcome = NumberedPuzzle::Outcome::Found;
    result.boardFile = opened.kind == OpenedFile::Kind::Board;
    // Numbers start at 1: puzzle 3 of a collection is At(2).
    result.givens = opened.collection ? opened.collection->At(number - 1).grid
                    : result.boardFile ? board.Givens()
                                       : opened.puzzle;
    return result;
}
