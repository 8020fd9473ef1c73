// Writes the fuzzers' seed corpora: real board files, made by SaveToFile
// from boards played through the model's own operations, a puzzle in the
// text forms that players share, made from WritePuzzleText, and recovery
// copies of games in play, whole and as bare bodies.
// Usage: kadrel_make_seed_corpus BOARD_FILE_FOLDER PUZZLE_TEXT_FOLDER RECOVERY_COPY_FOLDER

#include "board/board.h"
#include "files/board_file.h"
#include "files/puzzle_text.h"
#include "files/recovery_copy.h"
#include "tests/board/grid_text.h"
#include "tests/board/sample_puzzle.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Clicks the solution's digit into the first count empty squares, row by row.
void PlayClicks(Board& board, int count)
{
    const std::string solution = kSampleSolution;
    for (int i = 0; i < 81 && count > 0; ++i) {
        const BoxCell at = ToBoxCell(i % 9, i / 9);
        if (board.GetDigit(at.box, at.cell) != 0)
            continue;
        board.LeftClick(at.box, at.cell, solution[i] - '1');
        --count;
    }
}

bool Save(Board& board, const std::string& folder, const char* name)
{
    const FileResult result = SaveToFile(board, folder + "/" + name);
    if (!result.ok)
        std::fprintf(stderr, "%s\n", EnglishText(result.message).c_str());
    return result.ok;
}

// The same board as another editor would keep it: a UTF-8 BOM first and
// LF line ends.
bool SaveEditedCopy(const std::string& folder, const char* from, const char* name)
{
    std::ifstream in(folder + "/" + from, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string edited = "\xEF\xBB\xBF";
    for (char ch : text)
        if (ch != '\r')
            edited += ch;
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out << edited;
    return !text.empty() && static_cast<bool>(out);
}

bool WriteText(const std::string& folder, const char* name, const std::string& text)
{
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// The puzzle as one line, as nine lines, as a grid drawing with boxes and a
// comment, and first in a file of two.
bool WritePuzzleTexts(const std::string& folder)
{
    PuzzleGrid grid{};
    for (int i = 0; i < 81; ++i)
        grid[i] = kSamplePuzzle[i] == '.' ? 0 : static_cast<uint8_t>(kSamplePuzzle[i] - '0');
    const std::string line = WritePuzzleText(grid);

    std::string rows, drawing = "# Wikipedia's example\n";
    for (int r = 0; r < 9; ++r) {
        rows += line.substr(r * 9, 9) + "\n";
        if (r % 3 == 0 && r > 0)
            drawing += "------+-------+------\n";
        for (int c = 0; c < 9; ++c) {
            if (c % 3 == 0 && c > 0)
                drawing += "| ";
            drawing += line[r * 9 + c];
            drawing += c == 8 ? "\n" : " ";
        }
    }
    std::string two = line + "\r\n" + std::string(kSampleSolution) + "\r\n";
    bool ok = WriteText(folder, "one_line.txt", line + "\n");
    ok &= WriteText(folder, "nine_lines.txt", rows);
    ok &= WriteText(folder, "drawing.txt", drawing);
    ok &= WriteText(folder, "two_puzzles.txt", two);
    return ok;
}

// A copy whole, and its body alone, which the fuzzer also frames itself.
bool WriteRecoveryCopy(const std::string& folder, const std::string& name, const Board& board)
{
    RecoveryCopyEncoder encoder;
    encoder.Update(board);
    return WriteText(folder, (name + ".recovery").c_str(), FrameRecoveryCopy(encoder.Body())) &&
           WriteText(folder, (name + ".body").c_str(), encoder.Body());
}

// A game set up, played, opened over and played on, then paused.
bool WriteRecoveryCopies(const std::string& folder)
{
    Board board;
    board.LeftClick(0, 0, 4);
    bool ok = WriteRecoveryCopy(folder, "one_given", board);

    LoadGrid(board, kSamplePuzzle);
    board.SetFileName("/home/ann/before.SUD");
    board.NoteOpened("/home/ann/Sudoku/game.SUD");
    board.SetMode(BoardMode::Playing);
    board.SetTime(61300);
    PlayClicks(board, 8);
    board.RightClick(3, 4, 4);
    board.TypeKey('0');
    board.Undo();
    board.SetModified(true);
    board.SetMode(BoardMode::Paused);
    ok &= WriteRecoveryCopy(folder, "paused_after_open", board);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s BOARD_FILE_FOLDER PUZZLE_TEXT_FOLDER RECOVERY_COPY_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;

    Board empty;
    ok &= Save(empty, folder, "empty_setup.SUD");

    Board setup;
    LoadGrid(setup, kSamplePuzzle);
    ok &= Save(setup, folder, "puzzle_setup.SUD");

    Board playing;
    LoadGrid(playing, kSamplePuzzle);
    playing.SetMode(BoardMode::Playing);
    playing.SetTime(61300);
    PlayClicks(playing, 12);
    playing.RightClick(3, 4, 4);  // hides the 5 of row 4, column 1 by hand
    ok &= Save(playing, folder, "playing.SUD");
    ok &= SaveEditedCopy(folder, "playing.SUD", "playing_edited_bom_lf.SUD");

    playing.SetMode(BoardMode::Paused);
    playing.SetTime(2147483648u);  // written as a negative number
    ok &= Save(playing, folder, "paused_long_time.SUD");

    Board complete;
    LoadGrid(complete, kSamplePuzzle);
    complete.SetMode(BoardMode::Playing);
    complete.SetTime(754200);
    PlayClicks(complete, 81);
    ok &= Save(complete, folder, "complete.SUD");

    ok &= WritePuzzleTexts(argv[2]);
    ok &= WriteRecoveryCopies(argv[3]);
    return ok ? 0 : 1;
}
