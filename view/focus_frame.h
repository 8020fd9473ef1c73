#pragma once

#include "view/canvas.h"
#include "view/layout_metrics.h"

// The keyboard square's frame, drawn as a desktop draws keyboard focus: two
// pixels wide, just inside the square's border, in the highlight colour.

// The contrast ratio of two colours, 1 to 21, as WCAG measures it.
double ContrastRatio(Colour a, Colour b);

// The highlight colour itself when it stands out at least 3:1 against both
// box backgrounds (white and pale cyan); otherwise the same hue darkened
// until it does.
Colour FocusFrameColour(Colour highlight);

// Draws the frame around square (box, cell) of the grid the metrics describe.
void PaintFocusFrame(Canvas& canvas, const LayoutMetrics& metrics, int box, int cell, Colour colour);
