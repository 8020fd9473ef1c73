#pragma once

#include "board/cell.h"
#include "files/file_result.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// What a board file holds, read into values of its own before any board is
// touched.
struct BoardContent {
    int32_t mode = 0;
    uint32_t time = 0;
    std::array<Cell, 81> squares;  // box b's cell c at b * 9 + c
};

// Reads a board file's sections from its text in one pass into content,
// which must be as made: a missing key leaves its default there. Every
// value is taken as a profile store's ReadInt or ReadString would give it.
// Refused, with a message naming path:
// - a file with none of a board's sections (holdsNoBoard is then true, so
//   the file may be read as something else);
// - a file cut short: one that holds some but not all of the 81 square
//   sections, or whose last square section lacks a key that every other
//   has, or ends in the middle of its VISIBLE value where every other has
//   all nine characters (and the file's last line has no line end);
// - a value outside its range.
FileResult ReadBoardContent(std::string_view text, const std::string& path, BoardContent& content,
                            bool& holdsNoBoard);
