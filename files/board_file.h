#pragma once

#include "board/board.h"
#include "files/atomic_file_writer.h"
#include "files/file_result.h"

#include <string>
#include <string_view>

// Board files (".SUD"): a profile file with a section GENERAL (MODE, TIME)
// and one section DIGIT(b,c) per square (SELECTED, GIVEN, VISIBLE).

// Writes the board's mode, time and squares to path, replacing the file
// whole and atomically. On success the board is no longer modified and
// remembers path as its file name; on failure neither changes.
FileResult SaveToFile(Board& board, const std::string& path);
FileResult SaveToFile(Board& board, const std::string& path, const WriteFaultHook& fault);

// The bytes that SaveToFile writes for the board; path would name the file
// in a message, though no board is refused.
FileResult SaveToBytes(const Board& board, const std::string& path, std::string& bytes);

// Reads mode, time and squares (digit, given flag, candidates) from path;
// missing keys give their defaults. The board is then not modified; the
// mode is stored without a repaint. A file that cannot be read, holds no
// board section, was cut short (see ReadBoardContent) or has a value out of
// range is refused with a message, and the board is left exactly as it was.
FileResult LoadFromFile(Board& board, const std::string& path);
// The same; holdsNoBoard tells whether the refusal was only that the file
// holds no board section, so that it may be read as something else.
FileResult LoadFromFile(Board& board, const std::string& path, bool& holdsNoBoard);

// The same over a board file's bytes, already read, so that a file is read
// once and the fuzzer needs no disk; path only names the file in a message.
FileResult LoadFromBytes(Board& board, std::string_view bytes, const std::string& path, bool& holdsNoBoard);
FileResult LoadFromBytes(Board& board, std::string_view bytes, const std::string& path);
