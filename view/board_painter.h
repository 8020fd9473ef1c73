#pragma once

#include "board/board.h"
#include "view/board_marks.h"
#include "view/canvas.h"
#include "view/layout_metrics.h"

#include <string>

// Draws a Board into a Canvas: nine boxes in alternating colours, every
// square with its border and its digit, its candidates or the pause mark.
// Fonts are fitted to the squares afresh at every paint; all that outlives
// a paint is the layout of the rectangle painted, which hit-testing reads.
class BoardPainter {
public:
    explicit BoardPainter(const Board& board) : board_(board) {}

    // Draws the grid over 27 units from (left, top) and takes the
    // rectangle's layout as the metrics. Print mode fits the fonts to 75 %
    // of the squares at the device's own resolution, and prints light grey
    // boxes with black borders about 0.5 mm wide. A hint's marks, when
    // given, tint their squares and set their candidates on chips; a paused
    // board shows none.
    void Paint(Canvas& canvas, int left, int top, int width, int height, bool printMode,
               const BoardMarks* marks = nullptr);
    const LayoutMetrics& Metrics() const { return metrics_; }

    // A puzzle printed to be solved with a pen: its givens black, and any
    // other digit (of a solution) grey, the other way round from the screen.
    void SetPaperInk(bool paperInk) { paperInk_ = paperInk; }

    // The size in tenths of a point, one tenth below the first probe whose
    // digits reach 95 % of the box's width or height.
    static int FitFontSize(Canvas& canvas, const std::string& face, int boxWidth, int boxHeight);

    // Pen widths in device pixels: the squares' borders and the candidates'
    // sub-grid, on screen grown by the canvas's pixel scale. Half a border
    // reaches outside the painted rectangle.
    static int BorderWidth(int dpiY, bool printMode, double pixelScale = 1.0);
    static int SubGridWidth(int dpiY, bool printMode, double pixelScale = 1.0);

    // The nine squares of one box; `marks`, when given, are the whole
    // board's and `boxIndex` says which box this is.
    static void PaintBox(Canvas& canvas, const Box& box, int left, int top, int width, int height,
                         Colour background, bool printMode, Canvas::Object candidateFont,
                         Canvas::Object digitFont, BoardMode mode, const BoardMarks* marks = nullptr,
                         int boxIndex = 0, bool paperInk = false);
    static void PaintCell(Canvas& canvas, const Cell& cell, int left, int top, int width, int height,
                          Colour background, bool printMode, Canvas::Object candidateFont,
                          Canvas::Object digitFont, BoardMode mode, const SquareMarks* marks = nullptr,
                          bool paperInk = false);

private:
    const Board& board_;
    LayoutMetrics metrics_;
    bool paperInk_ = false;
};
