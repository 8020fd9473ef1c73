// Print mode at the resolutions of a screen and of printers: the same board
// on paper gets the same point sizes and the same line widths in
// millimetres, whatever the device's dots per inch.

#include "view/board_painter.h"

#include "board/board.h"
#include "tests/view/recording_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// "Arial 297 700 600" -> the font's pixel height at its resolution.
int PixelHeightOf(const std::string& font)
{
    const std::size_t tenthsAt = font.find(' ') + 1;
    const int tenths = std::stoi(font.substr(tenthsAt));
    const int dpiY = std::stoi(font.substr(font.rfind(' ') + 1));
    return FontSpec{"Arial", tenths, kNormalWeight, dpiY}.PixelHeight();
}

struct ResolutionCase {
    std::string name;
    int dpiY;
    int side;  // about 6 inches at every resolution
    Lines finalFonts;
    std::string borderPen;
    std::string subGridPen;
};

TEST(PrintMode, FontsAndPensAreMadeForTheDevicesResolution)
{
    const std::vector<ResolutionCase> cases = {
        {"96 dpi", 96, 567, {"Arial 99 0 96", "Arial 297 0 96", "Arial 297 700 96"}, "pen 000000 4", "pen 808080 1"},
        {"300 dpi", 300, 1782, {"Arial 99 0 300", "Arial 297 0 300", "Arial 297 700 300"}, "pen 000000 6",
         "pen 808080 1"},
        {"600 dpi", 600, 3591, {"Arial 99 0 600", "Arial 297 0 600", "Arial 297 700 600"}, "pen 000000 12",
         "pen 808080 2"},
    };
    for (const ResolutionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        board.SetMode(BoardMode::Playing);
        BoardPainter painter(board);
        RecordingCanvas canvas(c.dpiY, 96);
        painter.Paint(canvas, 0, 0, c.side, c.side, true);

        const Lines fonts = canvas.FontsMade();
        ASSERT_GT(fonts.size(), 3u);
        EXPECT_EQ(Lines(fonts.end() - 3, fonts.end()), c.finalFonts);

        // A line of the Arial-like font is about 115 % of its pixel height;
        // the fitting fills nearly 95 % of a box that is 75 % of the square.
        const int square = c.side / 9;
        const double digitLine = PixelHeightOf(c.finalFonts[2]) * 1.15 / square;
        const double candidateLine = PixelHeightOf(c.finalFonts[0]) * 1.15 / (square / 3);
        EXPECT_GT(digitLine, 0.66);
        EXPECT_LT(digitLine, 0.75);
        EXPECT_GT(candidateLine, 0.60);
        EXPECT_LT(candidateLine, 0.75);

        const Lines drawing = canvas.Drawing();
        EXPECT_EQ(drawing.front().substr(drawing.front().find("pen")), c.borderPen);
        EXPECT_EQ(drawing[2].substr(drawing[2].find("pen")), c.subGridPen) << drawing[2];
        EXPECT_EQ(canvas.Leftovers(), Lines{});
    }
}

TEST(PrintMode, ASquaresSubGridLeavesItsBorderToTheHeavierPen)
{
    // A 300-pixel square at 600 dpi: sub-squares of 100, only the inner
    // lines drawn, over the square's 12-pixel black border.
    Cell cell;
    cell.visible.fill(0);
    cell.visible[4] = 1;
    RecordingCanvas canvas(600, 96);
    const Canvas::Object candidateFont = canvas.CreateFont({"Arial", 99, kNormalWeight, 600});
    const Canvas::Object digitFont = canvas.CreateFont({"Arial", 297, kBoldWeight, 600});
    BoardPainter::PaintCell(canvas, cell, 0, 0, 300, 300, 0xE6E6E6, true, candidateFont, digitFont,
                            BoardMode::Playing);
    const std::string thin = " pen 808080 2";
    EXPECT_EQ(canvas.Drawing(),
              (Lines{"rectangle 0,0 300,300 brush E6E6E6 pen 000000 12", "move 100,0", "line 100,300" + thin,
                     "move 200,0", "line 200,300" + thin, "move 0,100", "line 300,100" + thin, "move 0,200",
                     "line 300,200" + thin, "text 127,103 \"5\" ink 808080 Arial 99 0 600"}));
    canvas.Delete(candidateFont);
    canvas.Delete(digitFont);
    EXPECT_EQ(canvas.Leftovers(), Lines{});
}

}  // namespace
