#pragma once

#include "logic/rating.h"
#include "message/message.h"

#include <cstdint>
#include <cstdio>

// `kadrel --generate N --level LEVEL --seed S`: prints N new puzzles of the
// level to out, one line of 81 characters each, '1'-'9' for a given and
// '.' for an empty square. The puzzle on line i (from 0) is the one of
// seed S + i, so a run with --generate 1 --seed S + i prints it alone.
// Returns the exit status: 0, or 1 with the reason on err when the lines
// could not be written, in the words of render. Needs no display.
int PrintNewPuzzles(uint64_t count, Level level, uint64_t seed, std::FILE* out, std::FILE* err,
                    MessageRenderer render = EnglishText);
