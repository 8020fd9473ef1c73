#pragma once

#include "board/box.h"
#include "files/file_result.h"
#include "files/profile_store.h"

#include <array>
#include <cstdint>
#include <string>

// What a board file holds, read into values of its own before any board is
// touched.
struct BoardContent {
    int32_t mode = 0;
    uint32_t time = 0;
    std::array<Box, 9> boxes;
};

// Reads a board file's sections from the store in one pass; missing keys
// give their defaults, and every value is taken as the store's ReadInt or
// ReadString would give it. Refused, with a message naming path:
// - a file with none of a board's sections (holdsNoBoard is then true, so
//   the file may be read as something else);
// - a file cut short: one that holds some but not all of the 81 square
//   sections, or whose last square section lacks a key that every other
//   has, or ends in the middle of its VISIBLE value where every other has
//   all nine characters (endsWithLineBreak tells whether the file's last
//   line has its end);
// - a value outside its range.
FileResult ReadBoardContent(ProfileStore& store, bool endsWithLineBreak, const std::string& path,
                            BoardContent& content, bool& holdsNoBoard);
