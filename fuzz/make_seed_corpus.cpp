// Writes the fuzzers' seed corpus: real board files, made by SaveToFile
// from boards played through the model's own operations.
// Usage: kadrel_make_seed_corpus FOLDER

#include "board/board.h"
#include "files/board_file.h"
#include "tests/board/grid_text.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const char* const kPuzzle =
    "53..7...."
    "6..195..."
    ".98....6."
    "8...6...3"
    "4..8.3..1"
    "7...2...6"
    ".6....28."
    "...419..5"
    "....8..79";
const char* const kSolution =
    "534678912"
    "672195348"
    "198342567"
    "859761423"
    "426853791"
    "713924856"
    "961537284"
    "287419635"
    "345286179";

// Clicks the solution's digit into the first count empty squares, row by row.
void PlayClicks(Board& board, int count)
{
    const std::string solution = kSolution;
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
        std::fprintf(stderr, "%s\n", result.message.c_str());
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;

    Board empty;
    ok &= Save(empty, folder, "empty_setup.SUD");

    Board setup;
    LoadGrid(setup, kPuzzle);
    ok &= Save(setup, folder, "puzzle_setup.SUD");

    Board playing;
    LoadGrid(playing, kPuzzle);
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
    LoadGrid(complete, kPuzzle);
    complete.SetMode(BoardMode::Playing);
    complete.SetTime(754200);
    PlayClicks(complete, 81);
    ok &= Save(complete, folder, "complete.SUD");
    return ok ? 0 : 1;
}
