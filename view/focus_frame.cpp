#include "view/focus_frame.h"

#include "board/coordinates.h"

#include <cmath>

namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kPaleCyan = 0xFFFFCC;
constexpr double kLeastContrast = 3.0;
constexpr int kInset = 2;  // the square's grey border covers its outer two pixels
constexpr int kWidth = 2;

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Colour colour)
{
    return 0.2126 * Linear(RedOf(colour)) + 0.7152 * Linear(GreenOf(colour)) + 0.0722 * Linear(BlueOf(colour));
}

bool StandsOut(Colour colour)
{
    return ContrastRatio(colour, kWhite) >= kLeastContrast && ContrastRatio(colour, kPaleCyan) >= kLeastContrast;
}

Colour Scaled(Colour colour, int percent)
{
    const auto scale = [percent](int channel) { return static_cast<Colour>(channel * percent / 100); };
    return scale(RedOf(colour)) | scale(GreenOf(colour)) << 8 | scale(BlueOf(colour)) << 16;
}

}  // namespace

double ContrastRatio(Colour a, Colour b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

Colour FocusFrameColour(Colour highlight)
{
    highlight &= 0xFFFFFF;
    // Black stands out against both, so the search always ends.
    for (int percent = 100; percent > 0; percent -= 5) {
        const Colour colour = Scaled(highlight, percent);
        if (StandsOut(colour))
            return colour;
    }
    return 0x000000;
}

void PaintFocusFrame(Canvas& canvas, const LayoutMetrics& metrics, int box, int cell, Colour colour)
{
    const ColumnRow at = ToColumnRow(box, cell);
    const int left = metrics.gridLeft + at.column * metrics.cellWidth + kInset;
    const int top = metrics.gridTop + at.row * metrics.cellHeight + kInset;
    const int right = metrics.gridLeft + (at.column + 1) * metrics.cellWidth - kInset;
    const int bottom = metrics.gridTop + (at.row + 1) * metrics.cellHeight - kInset;
    if (right - left < 2 * kWidth || bottom - top < 2 * kWidth)
        return;  // a square too small to hold a frame inside its border

    const Canvas::Object pen = canvas.CreatePen(colour, 1);
    const Canvas::Object brush = canvas.CreateBrush(colour);
    const Canvas::Object oldPen = canvas.Select(pen);
    const Canvas::Object oldBrush = canvas.Select(brush);
    canvas.Rectangle(left, top, right, top + kWidth);
    canvas.Rectangle(left, bottom - kWidth, right, bottom);
    canvas.Rectangle(left, top + kWidth, left + kWidth, bottom - kWidth);
    canvas.Rectangle(right - kWidth, top + kWidth, right, bottom - kWidth);
    canvas.Select(oldBrush);
    canvas.Select(oldPen);
    canvas.Delete(brush);
    canvas.Delete(pen);
}
