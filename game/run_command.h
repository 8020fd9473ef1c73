#pragma once

#include "game/board_commands.h"
#include "game/command_ids.h"
#include "game/game_state.h"
#include "game/hints.h"

// Runs a command of the menus or the tool bar by its id: Setup, Play and
// Pause through the game's state, Play after the check of the givens, every
// other through the board commands. A hint shown ends first.
inline void RunCommand(int commandId, GameState& game, BoardCommands& commands, Hints& hints)
{
    hints.Clear();
    switch (commandId) {
    case ID_MODE_SETUP:
        game.OnModeSetup();
        break;
    case ID_MODE_PLAY:
        hints.OnModePlay();
        break;
    case ID_MODE_PAUSE:
        game.OnModePause();
        break;
    default:
        commands.OnCommand(commandId);
        break;
    }
}
