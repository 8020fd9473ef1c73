#include "app/rate_command.h"

#include "board/board.h"
#include "files/board_or_puzzle_file.h"
#include "logic/rating.h"
#include "logic/solver.h"

#include <algorithm>

namespace {

// The reason on the file's own line: a message of several lines or
// paragraphs becomes one line.
std::string OneLine(const std::string& message)
{
    std::string line;
    for (const char c : message) {
        const bool breaks = c == '\n' || c == '\r' || c == '\t';
        if (!breaks)
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// The line's fields after the file's name, or the reason there are none.
std::string Rated(const std::string& path, bool& ok, MessageRenderer render)
{
    Board board;
    const OpenedFile opened = OpenBoardOrPuzzle(board, path);
    ok = false;
    if (opened.kind == OpenedFile::Kind::Refused)
        return OneLine(render(opened.message));
    // A board file's givens, as --steps takes them: the puzzle, not the play.
    const PuzzleGrid givens = opened.kind == OpenedFile::Kind::Puzzle ? opened.puzzle : board.Givens();
    switch (CountSolutions(givens, 2).count) {
    case 0: return render(KADREL_TEXT("RateCommand", "The puzzle has no solution."));
    case 1: break;
    default: return render(KADREL_TEXT("RateCommand", "The puzzle has more than one solution."));
    }
    ok = true;
    const Rating rating = RatePuzzle(givens);
    const long givenCount = std::count_if(givens.begin(), givens.end(), [](uint8_t digit) { return digit != 0; });
    return std::string(LevelKey(rating.level)) + "\t" +
           (rating.needsTrialAndError ? "trial and error" : TechniqueKey(rating.hardest)) + "\t" +
           std::to_string(givenCount);
}

}  // namespace

int RatePuzzleFiles(const std::vector<std::string>& paths, std::FILE* out, std::FILE* err, MessageRenderer render)
{
    bool allRated = true;
    for (const std::string& path : paths) {
        bool ok = false;
        const std::string fields = Rated(path, ok, render);
        std::fprintf(out, "%s\t%s\n", path.c_str(), fields.c_str());
        allRated = allRated && ok;
    }
    if (std::fflush(out) != 0) {
        std::fprintf(err, "kadrel: %s\n", render(KADREL_TEXT("RateCommand", "the ratings could not be written")).c_str());
        return 1;
    }
    return allRated ? 0 : 1;
}
