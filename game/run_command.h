#pragma once

#include "game/board_commands.h"
#include "game/command_ids.h"
#include "game/game_state.h"

// Runs a command of the menus or the tool bar by its id: Setup, Play and
// Pause through the game's state, every other through the board commands.
inline void RunCommand(int commandId, GameState& game, BoardCommands& commands)
{
    switch (commandId) {
    case ID_MODE_SETUP:
        game.OnModeSetup();
        break;
    case ID_MODE_PLAY:
        game.OnModePlay();
        break;
    case ID_MODE_PAUSE:
        game.OnModePause();
        break;
    default:
        commands.OnCommand(commandId);
        break;
    }
}
