/*
 * Covers three pieces of the focus frame: the contrast ratio between two colours, the choice of
 * the frame's colour from a theme's highlight (and, optionally, the window colour behind the
 * board), and where PaintFocusFrame draws the frame, recorded through a RecordingCanvas. A Colour
 * holds red in its low byte and blue in its high byte, so RGB(48, 140, 198) is written 0xC68C30.
 */
#include "view/focus_frame.h"

#include "tests/view/recording_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The two colours every chosen frame colour must reach 3:1 against.
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kPaleCyan = 0xFFFFCC;

// The ratio does not depend on argument order, and runs from 1 for equal colours to 21 for black
// against white.
TEST(ContrastRatio, FromBlackAndWhiteDown)
{
    EXPECT_NEAR(ContrastRatio(0x000000, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kWhite, 0x000000), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0x808080, 0x808080), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0x808080, kWhite), 3.95, 0.01);
}

struct ColourCase {
    const char* name;
    Colour highlight;
    Colour expected;
};

// A highlight that already reaches 3:1 is returned as it is. Otherwise the expectations scale
// every channel by one factor: white's 255 becomes 140 (0x8C), and pale yellow's 128 and 255
// become 70 (0x46) and 140.
TEST(FocusFrameColour, KeepsAHighlightThatStandsOutAndDarkensOneThatDoesNot)
{
    const ColourCase cases[] = {
        {"Qt's own blue, RGB(48, 140, 198)", 0xC68C30, 0xC68C30},
        {"black", 0x000000, 0x000000},
        {"a pale yellow", 0x80FFFF, 0x468C8C},
        {"white", 0xFFFFFF, 0x8C8C8C},
        {"the alpha byte of a colour is not a colour", 0xFFC68C30, 0xC68C30},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Colour colour = FocusFrameColour(c.highlight);
        EXPECT_EQ(RecordingCanvas::Hex(colour), RecordingCanvas::Hex(c.expected));
        EXPECT_GE(ContrastRatio(colour, kWhite), 3.0);
        EXPECT_GE(ContrastRatio(colour, kPaleCyan), 3.0);
    }
}

struct WindowCase {
    const char* name;
    Colour highlight, window, expected;
};

// When the window is too dark, the expected colour moves each channel part of the way towards 255.
// For navy, about 35 %: blue 128 becomes 172 (0xAC), and red and green 0 become 89 (0x59).
TEST(FocusFrameColour, StandsOutAgainstTheWindowBehindTheBoardToo)
{
    const WindowCase cases[] = {
        {"Qt's light palette keeps its blue", 0xC68C30, 0xEFEFEF, 0xC68C30},
        {"Fusion's dark palette keeps its blue", 0xDA822A, 0x353535, 0xDA822A},
        {"a deep blue on Adwaita's dark grey is lightened", 0x9C5D21, 0x242424, 0xAA7542},
        {"Breeze Dark's light blue is darkened for the boxes", 0xE9AE3D, 0x262320, 0xC69333},
        {"navy on black is lightened", 0x800000, 0x000000, 0xAC5959},
        {"a pale yellow on a light window is darkened", 0x80FFFF, 0xEFEFEF, 0x468C8C},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Colour colour = FocusFrameColour(c.highlight, c.window);
        EXPECT_EQ(RecordingCanvas::Hex(colour), RecordingCanvas::Hex(c.expected));
        EXPECT_GE(ContrastRatio(colour, kWhite), 3.0);
        EXPECT_GE(ContrastRatio(colour, kPaleCyan), 3.0);
        EXPECT_GE(ContrastRatio(colour, c.window), 3.0);
    }
    // No shade of any hue stands out 3:1 against white and a mid grey at
    // once: the boxes the frame is drawn on come first.
    const Colour onGrey = FocusFrameColour(0xC68C30, 0x555555);
    // The one-argument overload ignores the window, so equality shows that the window is dropped
    // rather than met halfway.
    EXPECT_EQ(onGrey, FocusFrameColour(0xC68C30));
}

// With 39-pixel squares, column 5 of row 1 starts at (195, 39). The frame starts 2 pixels in, at
// 197, and ends at 234 - 2 = 232. The side bars run only between the top and bottom bars, from 43
// to 74, so no pixel is drawn twice. An empty Leftovers means every pen and brush made was
// deleted.
TEST(PaintFocusFrame, TwoPixelsWideJustInsideTheSquaresBorder)
{
    LayoutMetrics metrics;
    metrics.UpdateMetrics(0, 0, 351, 351);  // squares of 39 pixels
    RecordingCanvas canvas;
    PaintFocusFrame(canvas, metrics, 1, 5, 0xC68C30);  // column 5, row 1: (195, 39)
    const std::string ink = " brush C68C30 pen C68C30 1";
    EXPECT_EQ(canvas.Drawing(), (std::vector<std::string>{
                                    "rectangle 197,41 232,43" + ink,
                                    "rectangle 197,74 232,76" + ink,
                                    "rectangle 197,43 199,74" + ink,
                                    "rectangle 230,43 232,74" + ink,
                                }));
    EXPECT_TRUE(canvas.Leftovers().empty());
}

// At 150 % the square starts at (285, 57) and ends at 342. The frame runs from 287 to 340, with
// bars 3 pixels thick.
TEST(PaintFocusFrame, InDevicePixelsAt150PercentItGrowsWithTheBorder)
{
    LayoutMetrics metrics;
    metrics.UpdateMetrics(0, 0, 527, 527);  // squares of 57 pixels, borders 3 wide
    RecordingCanvas canvas;
    canvas.pixelScale = 1.5;
    PaintFocusFrame(canvas, metrics, 1, 5, 0xC68C30);  // column 5, row 1: (285, 57)
    const std::string ink = " brush C68C30 pen C68C30 1";
    // The border reaches two pixels into the square on either side; the
    // frame is three wide inside it.
    EXPECT_EQ(canvas.Drawing(), (std::vector<std::string>{
                                    "rectangle 287,59 340,62" + ink,
                                    "rectangle 287,109 340,112" + ink,
                                    "rectangle 287,62 290,109" + ink,
                                    "rectangle 337,62 340,109" + ink,
                                }));
    EXPECT_TRUE(canvas.Leftovers().empty());
}

// Leftovers also catches a pen or brush left undeleted when nothing is drawn.
TEST(PaintFocusFrame, NothingInASquareTooSmallToHoldIt)
{
    LayoutMetrics metrics;
    metrics.UpdateMetrics(0, 0, 54, 54);  // squares of 6 pixels: 2 inside the border
    RecordingCanvas canvas;
    PaintFocusFrame(canvas, metrics, 0, 0, 0x000000);
    EXPECT_TRUE(canvas.Drawing().empty());
    EXPECT_TRUE(canvas.Leftovers().empty());
}

}  // namespace
