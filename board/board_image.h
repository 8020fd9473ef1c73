#pragma once

#include "board/board_mode.h"
#include "board/snapshot.h"
#include "board/undo_history.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A Board as one value: all that is needed to put it back exactly as it
// was, undo history included, after the program ended without saving it.
// Squares are packed as in a Snapshot, box by box; the history runs
// oldest first, with the Opens among it.
struct BoardImage {
    std::array<uint16_t, 81> squares{};
    BoardMode mode = BoardMode::Setup;
    bool modified = false;
    uint32_t time = 0;
    std::string fileName;
    std::vector<Snapshot> history;
    std::vector<UndoHistory::Open> opens;
};
