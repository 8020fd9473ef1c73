#pragma once

#include "message/message.h"

#include <cstdio>
#include <string>
#include <vector>

// `kadrel --rate FILE...`: reads each file as Open does (a board file or a
// puzzle text) and rates the puzzle its givens make. One line a file on
// out, fields separated by tabs: the file's name as given, the level
// ("simple", "easy", "intermediate" or "expert"), the hardest technique
// ("hidden single", or "trial and error" where logic gets stuck) and the
// number of givens. A file that cannot be read, or whose givens have no
// solution or more than one, gets its name and the reason instead, and
// makes the exit status 1; otherwise it is 0. Needs no display. Reasons
// are in the words of render; the level and the technique stay the keys
// scripts read.
int RatePuzzleFiles(const std::vector<std::string>& paths, std::FILE* out, std::FILE* err,
                    MessageRenderer render = EnglishText);
