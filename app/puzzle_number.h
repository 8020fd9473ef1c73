#pragma once

#include "board/puzzle_grid.h"
#include "message/message.h"

#include <cstdint>
#include <string>

// Puzzle N of a file, for `--index N`: a collection's puzzle N, or the one
// puzzle of any other file (a board file's givens) when N is 1. Runs with
// no display, before any window, so a number past the end is told at once.
struct NumberedPuzzle {
    enum class Outcome { Found, Refused, OutOfRange };

    Outcome outcome = Outcome::Refused;
    PuzzleGrid givens{};
    bool boardFile = false;  // Found in a board file, which opens as Open opens it
    Message message;         // why not, for the user: one line when OutOfRange
};

NumberedPuzzle ReadPuzzleNumber(const std::string& path, uint64_t number);
