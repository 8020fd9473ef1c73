#pragma once

#include "board/puzzle_grid.h"
#include "view/canvas.h"

#include <string>
#include <vector>

// Pages of puzzles to solve on paper: 1, 2, 4 or 6 grids a page, each with
// a line under it (its level and code), drawn with the board's own painter
// in print mode, givens black and large, no candidates. A solutions page
// shows each grid full, its givens black and the rest grey.

// A grid on a page, and the line under it, in device pixels relative to
// the printable area.
struct SheetSlot {
    int left = 0;
    int top = 0;
    int side = 0;  // the grid's width and height, a multiple of 27
    int captionTop = 0;
};

struct SheetPuzzle {
    PuzzleGrid givens{};
    PuzzleGrid solution{};  // drawn on a solutions page
    std::string caption;    // UTF-8, as the canvas draws text
};

// Page shapes: 1 alone, 2 one above the other, 4 in two columns of two, 6
// in two columns of three.
bool IsPuzzlesPerPage(int perPage);

// Where the grids of one page go on a printable area of width x height.
// Each has its share of the area, with a gap around it and room for a
// caption line of captionHeight under it; grid and caption are centred in
// the share. Empty for a page shape there is none of.
std::vector<SheetSlot> LayOutSheet(int width, int height, int perPage, int captionHeight);

// The caption font for a device, about 11 points.
FontSpec SheetCaptionFont(int dpiY);

// Draws one page: the puzzles (at most as many as places) in their places,
// as puzzles or, with solutions set, as their solutions.
void PaintSheet(Canvas& canvas, const std::vector<SheetSlot>& places, const std::vector<SheetPuzzle>& puzzles,
                bool solutions);
