#include "app/text_command.h"

#include "board/board.h"
#include "files/board_or_puzzle_file.h"
#include "files/puzzle_text.h"

TextCommandResult RunTextCommand(const std::string& path)
{
    Board board;
    const OpenedFile opened = OpenBoardOrPuzzle(board, path);
    TextCommandResult result;
    switch (opened.kind) {
    case OpenedFile::Kind::Refused:
        result.exitStatus = 1;
        result.standardError = "kadrel: " + opened.message + "\n";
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
