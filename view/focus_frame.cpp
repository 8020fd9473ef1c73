/*
 * Picks and draws the frame that marks the keyboard square. FocusFrameColour uses WCAG contrast,
 * built from Linear and Luminance, to test shades of the highlight against the two box backgrounds
 * and an optional window colour. PaintFocusFrame then fills four bands of the chosen colour just
 * inside the square's border. It makes, selects, restores and deletes its pen and brush in the
 * order Canvas requires.
 */
#include "view/focus_frame.h"

#include "board/coordinates.h"
#include "view/board_painter.h"

#include <cmath>

namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kPaleCyan = 0xFFFFCC;
constexpr double kLeastContrast = 3.0;
constexpr int kWidth = 2;

double Linear(int channel)
{
    // Undoes the sRGB transfer curve: small values are linear and the rest follow the 2.4 power
    // curve.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Colour colour)
{
    return 0.2126 * Linear(RedOf(colour)) + 0.7152 * Linear(GreenOf(colour)) + 0.0722 * Linear(BlueOf(colour));
}

bool StandsOutOnTheBoard(Colour colour)
{
    return ContrastRatio(colour, kWhite) >= kLeastContrast && ContrastRatio(colour, kPaleCyan) >= kLeastContrast;
}

bool StandsOut(Colour colour, std::optional<Colour> window)
{
    return StandsOutOnTheBoard(colour) && (!window || ContrastRatio(colour, *window) >= kLeastContrast);
}

Colour Darkened(Colour colour, int percent)
{
    // Integer arithmetic truncates: a channel of 200 darkened by 25 % becomes 200 × 75 / 100 =
    // 150.
    const auto scale = [percent](int channel) { return static_cast<Colour>(channel * (100 - percent) / 100); };
    return scale(RedOf(colour)) | scale(GreenOf(colour)) << 8 | scale(BlueOf(colour)) << 16;
}

Colour Lightened(Colour colour, int percent)
{
    // Moves each channel the given share of the way to 255: 100 lightened by 20 % becomes 100 +
    // 155 × 20 / 100 = 131.
    const auto mix = [percent](int channel) { return static_cast<Colour>(channel + (255 - channel) * percent / 100); };
    return mix(RedOf(colour)) | mix(GreenOf(colour)) << 8 | mix(BlueOf(colour)) << 16;
}

}  // namespace

double ContrastRatio(Colour a, Colour b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

Colour FocusFrameColour(Colour highlight, std::optional<Colour> window)
{
    highlight &= 0xFFFFFF;
    if (window)
        *window &= 0xFFFFFF;
    // The nearest shade first. A lighter shade only helps against a dark
    // window: the boxes need a colour darker than they are.
    for (int percent = 0; percent < 100; percent += 5) {
        if (StandsOut(Darkened(highlight, percent), window))
            return Darkened(highlight, percent);
        if (window && StandsOut(Lightened(highlight, percent), window))
            return Lightened(highlight, percent);
    }
    // Black stands out against both boxes, so this search always ends.
    for (int percent = 0; percent < 100; percent += 5)
        if (StandsOutOnTheBoard(Darkened(highlight, percent)))
            return Darkened(highlight, percent);
    // Reached only if no 5 % step up to 95 % stands out on the boxes.
    return 0x000000;
}

void PaintFocusFrame(Canvas& canvas, const LayoutMetrics& metrics, int box, int cell, Colour colour)
{
    // Inside the part of the square's border that lies within the square.
    const double scale = canvas.PixelScale();
    // Half the border width plus one pixel, so the frame starts clear of the part of the border
    // that lies in the square.
    const int inset = BoardPainter::BorderWidth(canvas.DpiY(), false, scale) / 2 + 1;
    // Two layout pixels in whole canvas pixels: 3 at a scale of 1.5, 2 at 1.25.
    const int width = ScaledPixels(kWidth, scale);
    const ColumnRow at = ToColumnRow(box, cell);
    const int left = metrics.gridLeft + at.column * metrics.cellWidth + inset;
    const int top = metrics.gridTop + at.row * metrics.cellHeight + inset;
    const int right = metrics.gridLeft + (at.column + 1) * metrics.cellWidth - inset;
    const int bottom = metrics.gridTop + (at.row + 1) * metrics.cellHeight - inset;
    // The opposite bands need two frame widths between the square's inner edges: at a width of 3,
    // the inset rectangle must be at least 6 pixels wide and high.
    if (right - left < 2 * width || bottom - top < 2 * width)
        return;  // a square too small to hold a frame inside its border

    // Pen and brush share the colour, so each Rectangle's outline and fill read as one solid band.
    const Canvas::Object pen = canvas.CreatePen(colour, 1);
    const Canvas::Object brush = canvas.CreateBrush(colour);
    const Canvas::Object oldPen = canvas.Select(pen);
    const Canvas::Object oldBrush = canvas.Select(brush);
    // The top and bottom bands span the full width, and the side bands fill only the height
    // between them, so no pixel is painted twice.
    canvas.Rectangle(left, top, right, top + width);
    canvas.Rectangle(left, bottom - width, right, bottom);
    canvas.Rectangle(left, top + width, left + width, bottom - width);
    canvas.Rectangle(right - width, top + width, right, bottom - width);
    // Restored before deleting, since Delete takes only objects that are no longer selected.
    canvas.Select(oldBrush);
    canvas.Select(oldPen);
    canvas.Delete(brush);
    canvas.Delete(pen);
}
