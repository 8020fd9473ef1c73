#pragma once

#include "board/board.h"
#include "message/message.h"

#include <cstdint>

class Shell;

// Keeps the status bar and the tool bar in line with the Board's mode, runs
// the clock and handles the Setup, Play and Pause commands. Holds no game
// state of its own: mode, time and history all live in the Board.
class GameState {
public:
    GameState(Board& board, Shell& shell) : board_(board), shell_(shell) {}

    // Mode, status texts, pressed and enabled buttons; the clock's tick runs
    // only while the new mode is Playing.
    void SwitchMode(BoardMode mode);
    void UpdateToolBarStates();

    void OnTimer();  // one 100 ms tick
    void OnBoardChanged();
    void OnBoardSolved();

    void OnModeSetup();
    void OnModePlay();
    void OnModePause();

    // A board put back after a crash comes back Paused, a pause the player
    // did not choose: the Play that ends it keeps the undo history, so the
    // game goes on as it was. Any other mode switch forgets this.
    void KeepHistoryAtNextPlay() { keepHistoryAtNextPlay_ = true; }

    // "Playing - m:ss", minutes not capped at 59.
    static Message ClockText(uint32_t ms);

private:
    Board& board_;
    Shell& shell_;
    bool keepHistoryAtNextPlay_ = false;
};
