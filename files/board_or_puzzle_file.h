#pragma once

#include "board/board.h"
#include "board/puzzle_grid.h"
#include "files/puzzle_collection.h"
#include "message/message.h"

#include <memory>
#include <string>

// What a file chosen to open turned out to be.
struct OpenedFile {
    enum class Kind { Refused, Board, Puzzle };

    Kind kind = Kind::Refused;
    PuzzleGrid puzzle{};  // the givens, when it is a puzzle text (its first puzzle)
    Message message;  // why it was refused, for the user
    // A puzzle text of more than one puzzle, to choose from; null otherwise.
    std::shared_ptr<PuzzleCollection> collection;
};

// Opens path as a board file when it holds a board section; such a file is
// loaded into board (or refused) exactly as LoadFromFile does. A file with
// no board section is read as a puzzle text and handed back as a grid,
// leaving board untouched for the caller to start the puzzle on; one that
// holds more than one puzzle comes with them all as a collection. A file
// that is neither is refused with both reasons in one message (see
// NeitherBoardNorPuzzleMessage for their order), and board is then left
// exactly as it was.
OpenedFile OpenBoardOrPuzzle(Board& board, const std::string& path);
