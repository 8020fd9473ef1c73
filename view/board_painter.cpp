#include "view/board_painter.h"

#include "board/puzzle_grid.h"

#include <algorithm>

namespace {

const std::string kFace = "Arial";

constexpr Colour kPaleCyan = 0xFFFFCC;   // RGB(204, 255, 255): boxes 0, 2, 4, 6, 8 on screen
constexpr Colour kLightGrey = 0xE6E6E6;  // the same boxes on paper
constexpr Colour kWhite = 0xFFFFFF;      // boxes 1, 3, 5, 7
constexpr Colour kGrey = 0x808080;       // borders, sub-grid, candidates, givens
constexpr Colour kBlack = 0x000000;      // placed digits, the pause mark, borders on paper

// A hint's marks: light tints and chips that keep the grey candidates and
// black digits readable on both box colours, each chip with a dark ink of
// its own hue.
constexpr Colour kProofTint = 0xAAEEFF;    // RGB(255, 238, 170), pale gold
constexpr Colour kMistakeTint = 0xD0D0FF;  // RGB(255, 208, 208), pale red
constexpr Colour kMistakeInk = 0x0000BE;   // RGB(190, 0, 0)
constexpr Colour kKeyChip = 0xFFD7BE;      // RGB(190, 215, 255), light blue
constexpr Colour kKeyInk = 0xA03C00;       // RGB(0, 60, 160)
constexpr Colour kRemovedChip = 0xB9B9FF;  // RGB(255, 185, 185), light red
constexpr Colour kRemovedInk = 0x0000AA;   // RGB(170, 0, 0)
constexpr Colour kPlacedChip = 0xA5E1A5;   // RGB(165, 225, 165), light green
constexpr Colour kPlacedInk = 0x006400;    // RGB(0, 100, 0)
constexpr int kLeastChipSide = 6;          // smaller sub-squares get coloured digits only

// Lines on paper keep their width in millimetres whatever the printer's
// resolution: square borders about 0.5 mm, sub-grid lines about 0.1 mm. The
// borders never get thinner than the 4 pixels of a coarse device.
constexpr double kPrintBorderMm = 0.5;
constexpr double kPrintSubGridMm = 0.1;
constexpr int kLeastPrintBorder = 4;

int DevicePixels(double millimetres, int dpi)
{
    return static_cast<int>(millimetres * dpi / 25.4 + 0.5);
}

// The largest probe the fitting makes. A real font reaches its limits long
// before; this only keeps a device that measures nothing from looping forever.
constexpr int kLargestProbeTenths = 10000;

enum class Content { CandidateGrid, PauseMark, Digit, Nothing };

Content ContentOf(const Cell& cell, BoardMode mode)
{
    if (cell.selected == 0 && mode == BoardMode::Playing)
        return Content::CandidateGrid;
    if (cell.selected == 0 && mode == BoardMode::Setup && cell.highlighted != 0)
        return Content::CandidateGrid;
    if (mode == BoardMode::Paused)
        return Content::PauseMark;
    if (cell.selected != 0)
        return Content::Digit;
    return Content::Nothing;
}

// Centres the text in the rectangle; a text larger than its space gets a
// negative offset, halved toward zero. Black is the canvas's colour at every
// other moment, so grey ink is set just around the text.
void DrawCentred(Canvas& canvas, const std::string& text, int left, int top, int width, int height,
                 Colour ink)
{
    const TextSize size = canvas.TextExtent(text);
    if (ink != kBlack)
        canvas.SetTextColour(ink);
    canvas.TextOut(left + (width - size.width) / 2, top + (height - size.height) / 2, text);
    if (ink != kBlack)
        canvas.SetTextColour(kBlack);
}

// A chip inside the sub-square, clear of its grid lines, then the digit on
// it in the chip's ink.
void DrawChip(Canvas& canvas, const std::string& text, int left, int top, int width, int height, Colour chip,
              Colour ink)
{
    const double scale = canvas.PixelScale();
    const int leastSide = ScaledPixels(kLeastChipSide, scale);
    if (width >= leastSide && height >= leastSide) {
        const int before = ScaledPixels(2, scale);
        const int after = ScaledPixels(1, scale);
        const Canvas::Object pen = canvas.CreatePen(chip, 1);
        const Canvas::Object brush = canvas.CreateBrush(chip);
        const Canvas::Object oldPen = canvas.Select(pen);
        const Canvas::Object oldBrush = canvas.Select(brush);
        canvas.Rectangle(left + before, top + before, left + width - after, top + height - after);
        canvas.Select(oldBrush);
        canvas.Select(oldPen);
        canvas.Delete(brush);
        canvas.Delete(pen);
    }
    DrawCentred(canvas, text, left, top, width, height, ink);
}

// Key and removed candidates are chips only while they show; the digit that
// belongs in a square shows even where the player hid it.
bool DrawMarkedCandidate(Canvas& canvas, const Cell& cell, int c, CandidateMark mark, int left, int top, int width,
                         int height)
{
    const std::string text = std::to_string(c + 1);
    switch (mark) {
    case CandidateMark::None:
        return false;
    case CandidateMark::Key:
        if (cell.visible[c] == 0)
            return false;
        DrawChip(canvas, text, left, top, width, height, kKeyChip, kKeyInk);
        return true;
    case CandidateMark::Removed:
        if (cell.visible[c] == 0)
            return false;
        DrawChip(canvas, text, left, top, width, height, kRemovedChip, kRemovedInk);
        return true;
    case CandidateMark::Placed:
        DrawChip(canvas, text, left, top, width, height, kPlacedChip, kPlacedInk);
        return true;
    }
    return false;
}

// On paper the outer sub-grid lines are left out: they lie on the square's
// heavier black border and would only streak it grey.
void DrawCandidateGrid(Canvas& canvas, const Cell& cell, int left, int top, int width, int height,
                       bool printMode, const SquareMarks* marks)
{
    const int sw = width / 3;
    const int sh = height / 3;
    const int first = printMode ? 1 : 0;
    const int last = printMode ? 2 : 3;
    for (int k = first; k <= last; ++k) {
        canvas.MoveTo(left + k * sw, top);
        canvas.LineTo(left + k * sw, top + height);
    }
    for (int k = first; k <= last; ++k) {
        canvas.MoveTo(left, top + k * sh);
        canvas.LineTo(left + width, top + k * sh);
    }
    for (int c = 0; c < 9; ++c) {
        const int x = left + (c % 3) * sw;
        const int y = top + (c / 3) * sh;
        if (marks && DrawMarkedCandidate(canvas, cell, c, marks->candidates[c], x, y, sw, sh))
            continue;
        if (cell.visible[c] != 0)
            DrawCentred(canvas, std::to_string(c + 1), x, y, sw, sh, kGrey);
    }
}

Colour SquareBackground(Colour background, const SquareMarks* marks)
{
    if (!marks)
        return background;
    switch (marks->square) {
    case SquareMark::None: return background;
    case SquareMark::Proof: return kProofTint;
    case SquareMark::Mistake: return kMistakeTint;
    }
    return background;
}

}  // namespace

void BoardPainter::Paint(Canvas& canvas, int left, int top, int width, int height, bool printMode,
                         const BoardMarks* marks)
{
    metrics_.UpdateMetrics(left, top, width, height);

    int candidateW = metrics_.candidateWidth;
    int candidateH = metrics_.candidateHeight;
    int digitW = metrics_.cellWidth;
    int digitH = metrics_.cellHeight;
    if (printMode) {
        candidateW = candidateW * 75 / 100;
        candidateH = candidateH * 75 / 100;
        digitW = digitW * 75 / 100;
        digitH = digitH * 75 / 100;
    }
    int candidateSize = FitFontSize(canvas, kFace, candidateW, candidateH);
    int digitSize = FitFontSize(canvas, kFace, digitW, digitH);

    // The sizes were fitted at the device's resolution, so the fonts are made
    // for it too: a printer's digits then fill their squares as the screen's do.
    const int fontDpiY = printMode ? canvas.DpiY() : canvas.ScreenDpiY();
    const Canvas::Object candidateFont = canvas.CreateFont({kFace, candidateSize, kNormalWeight, fontDpiY});
    const FontSpec plainDigit{kFace, digitSize, kNormalWeight, fontDpiY};
    const Canvas::Object plainDigitFont = canvas.CreateFont(plainDigit);
    FontSpec boldDigit = plainDigit;
    boldDigit.weight = kBoldWeight;
    const Canvas::Object digitFont = canvas.CreateFont(boldDigit);

    const BoardMode mode = board_.GetMode();
    // The pause hides the board, and so where a hint pointed.
    const BoardMarks* shownMarks = mode == BoardMode::Paused ? nullptr : marks;
    for (int i = 0; i < 9; ++i) {
        const Colour background = i % 2 != 0 ? kWhite : printMode ? kLightGrey : kPaleCyan;
        PaintBox(canvas, board_.GetBox(i), left + metrics_.boxWidth * (i % 3), top + metrics_.boxHeight * (i / 3),
                 metrics_.boxWidth, metrics_.boxHeight, background, printMode, candidateFont, digitFont, mode,
                 shownMarks, i, paperInk_);
    }

    canvas.Delete(digitFont);
    canvas.Delete(plainDigitFont);
    canvas.Delete(candidateFont);
}

int BoardPainter::FitFontSize(Canvas& canvas, const std::string& face, int boxWidth, int boxHeight)
{
    const int wLimit = boxWidth * 95 / 100;
    const int hLimit = boxHeight * 95 / 100;
    int size = 10;
    bool stop = false;
    while (!stop) {
        const Canvas::Object probe = canvas.CreateFont({face, size, kNormalWeight, canvas.DpiY()});
        const Canvas::Object previous = canvas.Select(probe);
        // Every digit below both limits adds a tenth; the first that reaches one ends the fitting.
        for (int d = 1; d <= 9; ++d) {
            const TextSize extent = canvas.TextExtent(std::to_string(d));
            if (extent.width >= wLimit)
                stop = true;
            if (extent.height >= hLimit)
                stop = true;
            else if (!stop)
                ++size;
        }
        canvas.Select(previous);
        canvas.Delete(probe);
        if (size > kLargestProbeTenths)
            stop = true;
    }
    return size - 1;
}

int BoardPainter::BorderWidth(int dpiY, bool printMode, double pixelScale)
{
    return printMode ? std::max(kLeastPrintBorder, DevicePixels(kPrintBorderMm, dpiY)) : ScaledPixels(2, pixelScale);
}

int BoardPainter::SubGridWidth(int dpiY, bool printMode, double pixelScale)
{
    return printMode ? std::max(1, DevicePixels(kPrintSubGridMm, dpiY)) : ScaledPixels(1, pixelScale);
}

void BoardPainter::PaintBox(Canvas& canvas, const Box& box, int left, int top, int width, int height,
                            Colour background, bool printMode, Canvas::Object candidateFont,
                            Canvas::Object digitFont, BoardMode mode, const BoardMarks* marks, int boxIndex,
                            bool paperInk)
{
    const int w = width / 3;
    const int h = height / 3;
    for (int j = 0; j < 9; ++j) {
        const SquareMarks* square = marks ? &marks->squares[GridIndexOfBoxCell(boxIndex, j)] : nullptr;
        PaintCell(canvas, box.cells[j], left + w * (j % 3), top + h * (j / 3), w, h, background,
                  printMode, candidateFont, digitFont, mode, square && !square->IsEmpty() ? square : nullptr,
                  paperInk);
    }
}

void BoardPainter::PaintCell(Canvas& canvas, const Cell& cell, int left, int top, int width, int height,
                             Colour background, bool printMode, Canvas::Object candidateFont,
                             Canvas::Object digitFont, BoardMode mode, const SquareMarks* marks, bool paperInk)
{
    const Canvas::Object brush = canvas.CreateBrush(SquareBackground(background, marks));
    const Canvas::Object oldFont = canvas.Select(candidateFont);
    const Canvas::Object oldBrush = canvas.Select(brush);
    canvas.SetBackgroundMode(BackgroundMode::Transparent);

    const double scale = canvas.PixelScale();
    const Canvas::Object thinPen = canvas.CreatePen(kGrey, SubGridWidth(canvas.DpiY(), printMode, scale));
    const Canvas::Object borderPen =
        canvas.CreatePen(printMode ? kBlack : kGrey, BorderWidth(canvas.DpiY(), printMode, scale));
    const Canvas::Object oldPen = canvas.Select(borderPen);
    canvas.Rectangle(left, top, left + width, top + height);
    canvas.Select(thinPen);

    switch (ContentOf(cell, mode)) {
    case Content::CandidateGrid:
        DrawCandidateGrid(canvas, cell, left, top, width, height, printMode, marks);
        break;
    case Content::PauseMark:
        canvas.Select(digitFont);
        DrawCentred(canvas, "*", left, top, width, height, kBlack);
        break;
    case Content::Digit:
        canvas.Select(digitFont);
        DrawCentred(canvas, std::to_string(cell.selected), left, top, width, height,
                    marks && marks->square == SquareMark::Mistake ? kMistakeInk
                    : (cell.given != 0) != paperInk               ? kGrey
                                                                  : kBlack);
        break;
    case Content::Nothing:
        break;
    }

    canvas.Select(oldBrush);
    canvas.Select(oldFont);
    canvas.Select(oldPen);
    canvas.Delete(brush);
    canvas.Delete(thinPen);
    canvas.Delete(borderPen);
}
