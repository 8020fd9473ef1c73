#pragma once

#include <cstdio>
#include <string>

// `kadrel --steps FILE`: reads FILE as Open does (a board file or a puzzle
// text), solves its givens by logic one step at a time and prints a line a
// step to out, three fields separated by tabs: the technique's stable name
// ("hidden single"), the effect ("r4c6=7", "r2c5-3", separated by spaces)
// and the sentence that explains it, in the user's language. The last line
// is "solved" or "stuck".
// Returns the exit status: 0, or 1 with the reason on err when the file
// cannot be read. Needs no display.
int PrintSteps(const std::string& path, std::FILE* out, std::FILE* err);
