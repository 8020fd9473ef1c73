#pragma once

#include "board/board_mode.h"
#include "game/hint.h"
#include "logic/position.h"

#include <optional>

class Board;
class GameState;
class Shell;

// The hint key and the check of typed givens when play starts. A hint is
// made afresh from the board through logic/ and handed to the Shell, which
// marks the board and says it in words; the hint itself is UI state, never
// part of the board, its history or its file.
//
// In Playing a mistake comes first, then the next step; pressing the key
// again while a step shows makes that step as one change, through the
// board's own moves, so Undo, elimination, `modified` and the solved check
// work as for clicks. A mistake is only ever shown, never mended. In Setup
// the key gives the verdict on the givens. Paused and Complete boards get no
// hint.
class Hints {
public:
    Hints(Board& board, GameState& game, Shell& shell) : board_(board), game_(game), shell_(shell) {}

    void OnHintKey();

    // Play: in Setup, givens with no solution or several are told first, in
    // a box that only informs; then play starts as it always does.
    void OnModePlay();

    // Any other key, a click, the pointer coming onto the board: the marks
    // and the sentence go, and the board is as it was.
    void Clear();

    const std::optional<Hint>& Shown() const { return shown_; }

    // The hint for the board as it is now, in Playing.
    static Hint HintForPlaying(const Board& board);

private:
    void Show(const Hint& hint);
    bool ShownHintStillHolds() const;
    void MakeStep(const Step& step);

    Board& board_;
    GameState& game_;
    Shell& shell_;
    std::optional<Hint> shown_;
    Position shownOn_;  // the board the hint was made from
    BoardMode shownIn_ = BoardMode::Setup;
};
