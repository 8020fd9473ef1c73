#pragma once

#include "app/print_with_dialog.h"
#include "logic/rating.h"
#include "view/puzzle_sheet.h"

#include <cstdint>
#include <vector>

class QPrinter;
class QWidget;

// New puzzles printed to be solved with a pen: how many, of which level,
// from which seed (puzzle k is made from seed + k), how many a page, and
// whether pages of their solutions follow.
struct PuzzlePrintRequest {
    int count = 4;
    Level level = Level::Easy;
    uint64_t firstSeed = 0;  // below kPuzzleCodeSeeds, so every code carries its seed
    int perPage = 0;         // 1, 2, 4 or 6; 0 for the fewest pages
    bool solutions = false;
};

// The page shape for a number of puzzles when none was chosen: all on one
// page while six or fewer, else six a page.
int PuzzlesPerPageFor(int count);

// Makes the puzzles, their solutions and the line under each: the level and
// the code that makes the same puzzle again.
std::vector<SheetPuzzle> MakeSheetPuzzles(const PuzzlePrintRequest& request);

// Prints the pages on a printer that is set up already: the puzzles, then
// their solutions if asked. False when the printer could not start.
bool PrintPuzzleSheets(const std::vector<SheetPuzzle>& puzzles, int perPage, bool solutions, QPrinter& printer);

// Makes the puzzles and prints them through the print dialog.
PrintResult PrintPuzzlesWithDialog(const PuzzlePrintRequest& request, QWidget* parent);
