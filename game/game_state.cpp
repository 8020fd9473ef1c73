#include "game/game_state.h"

#include "game/command_ids.h"
#include "game/shell.h"

#include <cstdio>

namespace {

constexpr uint32_t kTickMs = 100;

}  // namespace

Message GameState::ClockText(uint32_t ms)
{
    const uint32_t seconds = ms / 1000;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%u:%02u", seconds / 60, seconds % 60);
    //: The first part of the status bar while playing; %1 is the time, minutes:seconds
    return KADREL_TEXT("GameState", "Playing - %1").Arg(clock);
}

void GameState::SwitchMode(BoardMode mode)
{
    if (mode != BoardMode::Paused)
        keepHistoryAtNextPlay_ = false;
    board_.SetMode(mode);
    shell_.PressButton(ID_MODE_SETUP, mode == BoardMode::Setup);
    shell_.PressButton(ID_MODE_PLAY, mode == BoardMode::Playing);
    shell_.PressButton(ID_MODE_PAUSE, mode == BoardMode::Paused);

    switch (mode) {
    case BoardMode::Setup:
        //: The mode, in the status bar's narrow left part: the mode in which the givens are typed
        shell_.SetStatusText(0, KADREL_TEXT("GameState", "Setup"));
        shell_.SetStatusText(1, KADREL_TEXT("GameState", "Left-click to select, Right-click to remove"));
        break;
    case BoardMode::Playing:
        shell_.SetStatusText(0, ClockText(board_.GetTime()));
        shell_.SetStatusText(1, KADREL_TEXT("GameState", "Left-click to select, Right-click to toggle"));
        break;
    case BoardMode::Paused:
        //: The mode, in the status bar's narrow left part: the clock is stopped and the board hidden
        shell_.SetStatusText(0, KADREL_TEXT("GameState", "Paused"));
        shell_.SetStatusText(1, KADREL_TEXT("GameState", "Press Play to Continue"));
        break;
    case BoardMode::Complete:
        //: The mode, in the status bar's narrow left part: the puzzle is solved
        shell_.SetStatusText(0, KADREL_TEXT("GameState", "Complete"));
        shell_.SetStatusText(1, KADREL_TEXT("GameState", "Press setup to setup a new board"));
        break;
    default:  // only a damaged file carries another value; Play leads back out
        break;
    }
    UpdateToolBarStates();
    // The tick counts only in Playing, so nothing wakes the program in the other modes.
    if (mode == BoardMode::Playing)
        shell_.StartClock();
    else
        shell_.StopClock();
}

void GameState::UpdateToolBarStates()
{
    const BoardMode mode = board_.GetMode();
    shell_.EnableButton(ID_BOARD_UNDO, board_.GetHistorySize() > 0);
    shell_.EnableButton(ID_MODE_SETUP, mode == BoardMode::Setup || mode == BoardMode::Complete);
    shell_.EnableButton(ID_MODE_PLAY, mode != BoardMode::Playing && mode != BoardMode::Complete);
    shell_.EnableButton(ID_MODE_PAUSE, mode == BoardMode::Playing);
}

void GameState::OnTimer()
{
    if (board_.GetMode() != BoardMode::Playing)
        return;
    const uint32_t before = board_.GetTime();
    const uint32_t after = before + kTickMs;  // wraps at 2^32, as the stored time does
    board_.SetTime(after);
    if (before / 1000 != after / 1000)
        shell_.SetClockText(ClockText(after));
}

void GameState::OnBoardChanged()
{
    UpdateToolBarStates();
}

void GameState::OnBoardSolved()
{
    SwitchMode(BoardMode::Complete);
    const uint32_t seconds = board_.GetTime() / 1000;
    //: Fills the %1 of 'You solved it in %1 and %2!'; %n is the number of minutes
    const Message minutes = KADREL_TEXT_N("GameState", "%n minutes").Count(static_cast<int>(seconds / 60));
    //: Fills the %2 of 'You solved it in %1 and %2!'; %n is the number of seconds
    const Message secondsWords = KADREL_TEXT_N("GameState", "%n seconds").Count(static_cast<int>(seconds % 60));
    //: The title of the message that the puzzle is solved
    const Message title = KADREL_TEXT("GameState", "Done");
    //: %1 is a number of minutes, %2 of seconds, each with its word
    shell_.ShowMessage(KADREL_TEXT("GameState", "You solved it in %1 and %2!").Arg(minutes).Arg(secondsWords), title);
}

void GameState::OnModeSetup()
{
    if (board_.IsComplete())
        board_.Reset();
    board_.ClearHistory();
    SwitchMode(BoardMode::Setup);
}

void GameState::OnModePlay()
{
    if (board_.GetMode() == BoardMode::Setup)
        board_.ClearTime();
    if (!(keepHistoryAtNextPlay_ && board_.GetMode() == BoardMode::Paused))
        board_.ClearHistory();
    SwitchMode(BoardMode::Playing);
}

void GameState::OnModePause()
{
    SwitchMode(BoardMode::Paused);
}
