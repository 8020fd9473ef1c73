/*
 * Lays out and draws printed pages of puzzle grids. LayOutSheet splits a printable area into equal
 * shares in the shape ShapeOf gives, and places a grid and a caption line in each, row by row.
 * PaintSheet then draws each puzzle in the matching slot through a fresh Board and BoardPainter.
 * After all grids are drawn, it writes every caption in one caption font.
 */
#include "view/puzzle_sheet.h"

#include "board/board.h"
#include "view/board_painter.h"

#include <algorithm>

namespace {

struct Shape {
    int columns;
    int rows;
};

Shape ShapeOf(int perPage)
{
    switch (perPage) {
    case 1:
        return {1, 1};
    case 2:
        return {1, 2};
    case 4:
        return {2, 2};
    case 6:
        return {2, 3};
    default:
        // Any other count has no shape; its zero columns mark it unsupported for IsPuzzlesPerPage
        // and LayOutSheet.
        return {0, 0};
    }
}

// Room between grids, and at the area's edges, for a pen's margin notes
// and the outer borders' overhang: a twentieth of a share's shorter side.
int GapOf(int shareWidth, int shareHeight)
{
    return std::min(shareWidth, shareHeight) / 20;
}

}  // namespace

bool IsPuzzlesPerPage(int perPage)
{
    return ShapeOf(perPage).columns > 0;
}

std::vector<SheetSlot> LayOutSheet(int width, int height, int perPage, int captionHeight)
{
    const Shape shape = ShapeOf(perPage);
    std::vector<SheetSlot> places;
    if (shape.columns == 0 || width <= 0 || height <= 0)
        return places;
    const int shareWidth = width / shape.columns;
    const int shareHeight = height / shape.rows;
    const int gap = GapOf(shareWidth, shareHeight);
    // The grid side is what fits both across the share and down it once the caption line is taken
    // off.
    const int room = std::min(shareWidth - 2 * gap, shareHeight - 2 * gap - captionHeight);
    // Rounded down to a multiple of 27 and never negative. Example: 2400 × 3200 at 4 a page with a
    // 60-pixel caption gives shares of 1200 × 1600, a gap of 60 and room of min(1080, 1420) =
    // 1080, so a side of 1080.
    const int side = std::max(0, room / 27 * 27);
    // Slots go row by row, left to right, and PaintSheet pairs puzzle k with slot k in that order.
    for (int row = 0; row < shape.rows; ++row)
        for (int column = 0; column < shape.columns; ++column) {
            SheetSlot slot;
            slot.side = side;
            slot.left = column * shareWidth + (shareWidth - side) / 2;
            // Continuing the example, each grid sits (1600 − 1080 − 60) / 2 = 230 below the top of
            // its share, with its caption at 230 + 1080 + 15 = 1325.
            slot.top = row * shareHeight + (shareHeight - side - captionHeight) / 2;
            slot.captionTop = slot.top + side + captionHeight / 4;
            places.push_back(slot);
        }
    return places;
}

FontSpec SheetCaptionFont(int dpiY)
{
    // 110 tenths is 11 points: at 600 dpi the font is 600 × 110 / 720 = 91 pixels high.
    return FontSpec{"Arial", 110, kNormalWeight, dpiY};
}

void PaintSheet(Canvas& canvas, const std::vector<SheetSlot>& places, const std::vector<SheetPuzzle>& puzzles,
                bool solutions)
{
    // Slots or puzzles beyond the shorter list are ignored.
    const std::size_t count = std::min(places.size(), puzzles.size());
    for (std::size_t k = 0; k < count; ++k) {
        const SheetSlot& slot = places[k];
        const SheetPuzzle& puzzle = puzzles[k];
        // A Setup board shows its digits and no candidates.
        Board board;
        board.NewPuzzle(puzzle.givens);
        // Each empty square gets its solution digit as the cell's selected value, and the givens
        // stay as they are.
        if (solutions)
            for (int box = 0; box < 9; ++box)
                for (int cell = 0; cell < 9; ++cell)
                    if (board.GetDigit(box, cell) == 0)
                        board.GetCell(box, cell).selected = puzzle.solution[GridIndexOfBoxCell(box, cell)];
        BoardPainter painter(board);
        painter.SetPaperInk(true);
        painter.Paint(canvas, slot.left, slot.top, slot.side, slot.side, true);
    }

    // Captions come after every grid, under one font selection. The transparent background keeps
    // the canvas from filling a box behind the text.
    const Canvas::Object font = canvas.CreateFont(SheetCaptionFont(canvas.DpiY()));
    const Canvas::Object previous = canvas.Select(font);
    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    for (std::size_t k = 0; k < count; ++k) {
        const TextSize size = canvas.TextExtent(puzzles[k].caption);
        // Centred on the grid; a caption wider than the grid starts to the left of it.
        canvas.TextOut(places[k].left + (places[k].side - size.width) / 2, places[k].captionTop, puzzles[k].caption);
    }
    // Restored before the font is deleted, as Canvas requires.
    canvas.Select(previous);
    canvas.Delete(font);
}
