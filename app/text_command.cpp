/*
 * Turns a file into one line of its givens' text, or into an exit status and a reason worded by
 * the caller's renderer. A nonzero number reads that puzzle from a collection; otherwise the file
 * is opened as a board or a puzzle, and for a board its givens are written.
 */
#include "app/text_command.h"

#include "board/board.h"
#include "files/board_or_puzzle_file.h"
#include "app/puzzle_number.h"
#include "files/puzzle_text.h"

TextCommandResult RunTextCommand(const std::string& path, uint64_t number, MessageRenderer render)
{
    if (number > 0) {
        const NumberedPuzzle numbered = ReadPuzzleNumber(path, number);
        TextCommandResult result;
        if (numbered.outcome == NumberedPuzzle::Outcome::Found) {
            result.standardOutput = WritePuzzleText(numbered.givens) + "\n";
        } else {
            // Only a number past the collection's end gives 2; any other failure to find it gives
            // 1.
            result.exitStatus = numbered.outcome == NumberedPuzzle::Outcome::OutOfRange ? 2 : 1;
            result.standardError = "kadrel: " + render(numbered.message) + "\n";
        }
        return result;
    }
    Board board;
    const OpenedFile opened = OpenBoardOrPuzzle(board, path);
    TextCommandResult result;
    switch (opened.kind) {
    case OpenedFile::Kind::Refused:
        result.exitStatus = 1;
        result.standardError = "kadrel: " + render(opened.message) + "\n";
        break;
    case OpenedFile::Kind::Puzzle:
        result.standardOutput = WritePuzzleText(opened.puzzle) + "\n";
        break;
    case OpenedFile::Kind::Board:
        result.standardOutput = WritePuzzleText(board.Givens()) + "\n";
        break;
    }
    return result;
}
