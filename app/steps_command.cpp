#include "app/steps_command.h"

#include "app/step_words.h"
#include "board/board.h"
#include "files/board_or_puzzle_file.h"
#include "logic/logical_solve.h"
#include "logic/step_notation.h"
#include "message/translated_text.h"

int PrintSteps(const std::string& path, std::FILE* out, std::FILE* err)
{
    Board board;
    const OpenedFile opened = OpenBoardOrPuzzle(board, path);
    if (opened.kind == OpenedFile::Kind::Refused) {
        std::fprintf(err, "kadrel: %s\n", TranslatedText(opened.message).toUtf8().constData());
        return 1;
    }
    // A board file's givens, not the digits a player added: the steps start
    // where the puzzle starts.
    const PuzzleGrid givens = opened.kind == OpenedFile::Kind::Puzzle ? opened.puzzle : board.Givens();
    const LogicalSolve solve = SolveLogically(givens);
    // The technique's key, the effect and solved/stuck stay as scripts read
    // them; the sentence is in the user's language.
    for (const Step& step : solve.steps)
        std::fprintf(out, "%s\t%s\t%s\n", TechniqueKey(step.technique), EffectTokens(step).c_str(),
            StepWords::Sentence(step).toUtf8().constData());
    std::fputs(solve.solved ? "solved\n" : "stuck\n", out);
    return 0;
}
