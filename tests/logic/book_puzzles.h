#pragma once

// The puzzle book, read as plain grids.

#include "board/puzzle_grid.h"
#include "tests/board/grid_text.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

struct BookPuzzle {
    std::string file;  // "expert/expert-07.sdk"
    std::string level;  // "expert"
    PuzzleGrid grid{};
};

// Every puzzle of the book in folder: its last line is the puzzle, after
// comments.
inline std::vector<BookPuzzle> ReadPuzzleBook(const std::string& folder)
{
    std::vector<BookPuzzle> book;
    for (const std::string level : {"simple", "easy", "intermediate", "expert"})
        for (int n = 1; n <= 50; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, "%s/%s-%02d.sdk", level.c_str(), level.c_str(), n);
            std::ifstream in(folder + "/" + name);
            std::string line, last;
            while (std::getline(in, line))
                if (!line.empty() && line[0] != '#')
                    last = line;
            if (last.size() == 81)
                book.push_back({name, level, ToPuzzleGrid(last)});
        }
    return book;
}
