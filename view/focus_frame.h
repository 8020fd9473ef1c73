#pragma once

#include "view/canvas.h"
#include "view/layout_metrics.h"

#include <optional>

// The keyboard square's frame, drawn as a desktop draws keyboard focus: two
// pixels wide (grown by the canvas's pixel scale), just inside the square's
// border, in the highlight colour.

// The contrast ratio of two colours, 1 to 21, as WCAG measures it.
double ContrastRatio(Colour a, Colour b);

// The highlight colour itself when it stands out at least 3:1 against both
// box backgrounds (white and pale cyan) and against the window around the
// board, when one is given; otherwise the same hue darkened or lightened,
// whichever comes first, until it does. Where no shade of it stands out
// against a mid-grey window as well, the board's boxes, which the frame is
// drawn on, win.
Colour FocusFrameColour(Colour highlight, std::optional<Colour> window = std::nullopt);

// Draws the frame around square (box, cell) of the grid the metrics describe.
void PaintFocusFrame(Canvas& canvas, const LayoutMetrics& metrics, int box, int cell, Colour colour);
