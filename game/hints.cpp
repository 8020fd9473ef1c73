#include "game/hints.h"

#include "board/board.h"
#include "board/coordinates.h"
#include "game/game_state.h"
#include "game/shell.h"
#include "logic/board_position.h"
#include "logic/solver.h"
#include "logic/step_finder.h"

#include <vector>

namespace {

Move MoveAt(Move::Kind kind, const SquareDigit& at)
{
    const BoxCell square = ToBoxCell(at.square % 9, at.square / 9);
    return Move{kind, square.box, square.cell, at.digit - 1};
}

Hint VerdictHint(GivensVerdict verdict)
{
    Hint hint;
    hint.kind = Hint::Kind::Verdict;
    hint.verdict = verdict;
    return hint;
}

}  // namespace

// Givens with no solution leave nothing to measure the board against and
// nothing a step could reach, so that is the hint. With several solutions
// the steps still hold for every one of them; only when they run out is
// "several" the better answer than "trial and error".
Hint Hints::HintForPlaying(const Board& board)
{
    const Position position = PositionOfBoard(board);
    const SolveResult counted = CountSolutions(board.Givens(), 2);
    if (counted.count == 0) {
        GivensVerdict none;
        none.solutions = GivensVerdict::Solutions::None;
        return VerdictHint(none);
    }
    Hint hint;
    if (counted.count == 1) {
        if (const std::optional<Mistake> mistake = FindMistakeAgainst(counted.solution, position)) {
            hint.kind = Hint::Kind::Mistake;
            hint.mistake = *mistake;
            return hint;
        }
    }
    if (IsFilled(position)) {
        hint.kind = Hint::Kind::Filled;
        return hint;
    }
    if (std::optional<Step> step = NextStep(position)) {
        hint.kind = Hint::Kind::Step;
        hint.step = std::move(*step);
        return hint;
    }
    if (counted.count > 1) {
        GivensVerdict several;
        several.solutions = GivensVerdict::Solutions::Several;
        return VerdictHint(several);
    }
    hint.kind = Hint::Kind::NoStep;
    return hint;
}

void Hints::OnHintKey()
{
    switch (board_.GetMode()) {
    case BoardMode::Setup:
        Show(VerdictHint(CheckGivens(board_.Givens())));
        return;
    case BoardMode::Playing:
        break;
    default:  // a paused board hides its squares; a complete one needs no help
        return;
    }
    if (shown_ && shown_->kind == Hint::Kind::Step && ShownHintStillHolds()) {
        const Step step = shown_->step;
        Clear();
        MakeStep(step);
        return;
    }
    Show(HintForPlaying(board_));
}

void Hints::OnModePlay()
{
    if (board_.GetMode() == BoardMode::Setup) {
        const int solutions = CountSolutions(board_.Givens(), 2).count;
        if (solutions != 1)
            shell_.WarnAboutGivens(solutions == 0 ? GivensVerdict::Solutions::None
                                                  : GivensVerdict::Solutions::Several);
    }
    game_.OnModePlay();
}

void Hints::Clear()
{
    if (!shown_)
        return;
    shown_.reset();
    shell_.ClearHint();
}

// Shown again even when it is the same hint, so that a screen reader says it
// once more.
void Hints::Show(const Hint& hint)
{
    shown_ = hint;
    shownOn_ = PositionOfBoard(board_);
    shownIn_ = board_.GetMode();
    shell_.ShowHint(hint);
}

// Everything that changes the board also clears the hint; this only makes
// sure a step is never made on a board other than the one it was found on.
bool Hints::ShownHintStillHolds() const
{
    return board_.GetMode() == shownIn_ && PositionOfBoard(board_) == shownOn_;
}

void Hints::MakeStep(const Step& step)
{
    std::vector<Move> moves;
    for (const SquareDigit& removal : step.removals)
        moves.push_back(MoveAt(Move::Kind::Hide, removal));
    for (const SquareDigit& placement : step.placements)
        moves.push_back(MoveAt(Move::Kind::Place, placement));
    board_.MakeMoves(moves);
    // A change that places nothing posts nothing, as a right click does; the
    // Undo button should still know at once that there is a step to undo.
    game_.UpdateToolBarStates();
}
