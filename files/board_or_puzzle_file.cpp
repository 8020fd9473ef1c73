#include "files/board_or_puzzle_file.h"

#include "files/board_file.h"
#include "files/bounded_file_reader.h"
#include "files/puzzle_text.h"

OpenedFile OpenBoardOrPuzzle(Board& board, const std::string& path)
{
    OpenedFile opened;
    bool holdsNoBoard = false;
    const FileResult loaded = LoadFromFile(board, path, holdsNoBoard);
    if (loaded.ok) {
        opened.kind = OpenedFile::Kind::Board;
        return opened;
    }
    // A board file with a fault, or a file that cannot be read, is refused
    // for that alone: reading it as a puzzle would only add noise.
    if (!holdsNoBoard) {
        opened.message = loaded.message;
        return opened;
    }

    // The board reader has just read the file under the same bound, so
    // this fails only if the file changed in between.
    std::string text;
    bool missing = false;
    if (const FileResult read = ReadBoundedFile(path, text, missing); !read.ok) {
        opened.message = read.message;
        return opened;
    }
    const PuzzleTextResult puzzle = ParsePuzzleText(text);
    if (!puzzle.ok) {
        opened.message = loaded.message + "\n\nIt is not a puzzle text either. " + puzzle.message;
        return opened;
    }
    opened.kind = OpenedFile::Kind::Puzzle;
    opened.puzzle = puzzle.grid;
    return opened;
}
