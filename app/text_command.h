#pragma once

#include "message/message.h"

#include <cstdint>
#include <string>

// `kadrel --text FILE`, for scripts: FILE is read as Open reads it (a board
// file, or a puzzle text), and its givens come out as one line of 81
// characters, '1'-'9' and '.' for an empty square. Runs with no display.
struct TextCommandResult {
    int exitStatus = 0;          // 0 with the givens, 1 when FILE gives no puzzle, 2 for no puzzle `number`
    std::string standardOutput;  // the line, with its line end
    std::string standardError;   // why there is none, after "kadrel: "
};

// `number` (from 1) picks a puzzle of a collection; 0 takes the first. The
// reason is told in the words of render.
TextCommandResult RunTextCommand(const std::string& path, uint64_t number = 0, MessageRenderer render = EnglishText);
