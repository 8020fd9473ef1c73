// The board in the palettes of dark desktop themes: it keeps its own light
// colours, as a printed page does, and the keyboard frame, the one thing on
// it that takes the theme's colours, stands out 3:1 against the boxes it is
// drawn on and against the window behind the board.

#include "view/board_window.h"

#include "view/focus_frame.h"

#include "board/board.h"
#include "tests/view/paint_image.h"
#include "tests/view/sample_boards.h"

#include <QImage>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

struct ThemeCase {
    const char* name;
    QColor window, base, text, highlight;
};

// The window, base, text and highlight colours of desktop themes.
const ThemeCase kThemes[] = {
    {"Fusion with a dark palette", QColor(53, 53, 53), QColor(42, 42, 42), QColor(255, 255, 255),
     QColor(42, 130, 218)},
    {"Adwaita-dark through the GTK platform theme", QColor(36, 36, 36), QColor(45, 45, 45), QColor(255, 255, 255),
     QColor(33, 93, 156)},
    {"Breeze Dark", QColor(32, 35, 38), QColor(20, 22, 24), QColor(252, 252, 252), QColor(61, 174, 233)},
    {"a light theme", QColor(239, 239, 239), QColor(255, 255, 255), QColor(0, 0, 0), QColor(48, 140, 198)},
};

QPalette PaletteOf(const ThemeCase& theme)
{
    QPalette palette;
    palette.setColor(QPalette::Window, theme.window);
    palette.setColor(QPalette::Base, theme.base);
    palette.setColor(QPalette::Button, theme.window);
    palette.setColor(QPalette::WindowText, theme.text);
    palette.setColor(QPalette::Text, theme.text);
    palette.setColor(QPalette::ButtonText, theme.text);
    palette.setColor(QPalette::Highlight, theme.highlight);
    return palette;
}

Colour ToColour(QRgb pixel)
{
    return static_cast<Colour>(qRed(pixel) | qGreen(pixel) << 8 | qBlue(pixel) << 16);
}

TEST(DarkPalette, TheBoardKeepsItsColoursAndTheFrameStandsOut)
{
    for (const ThemeCase& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        Board board;
        MakeHalfSolvedBoard(board);
        auto window = std::make_unique<BoardWindow>(board, nullptr);
        window->setPalette(PaletteOf(theme));
        window->resize(351, 351);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const QImage light = PaintToImage(board, {351, 351}).convertToFormat(QImage::Format_RGB32);
        auto grab = [&] { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        ASSERT_TRUE(QTest::qWaitFor([&] { return grab() == light; })) << "the board as ever, pixel for pixel";

        window->activateWindow();
        window->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->hasFocus(); }));
        window->HandleKey(BoardKey::Move(1, 0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return grab() != light; }));
        const QImage framed = grab();
        // Every pixel that changed is the frame's, in one colour.
        std::map<QRgb, int> frame;
        for (int y = 0; y < framed.height(); ++y)
            for (int x = 0; x < framed.width(); ++x)
                if (framed.pixel(x, y) != light.pixel(x, y))
                    ++frame[framed.pixel(x, y)];
        ASSERT_EQ(frame.size(), 1u);
        const Colour drawn = ToColour(frame.begin()->first);
        EXPECT_GE(ContrastRatio(drawn, ToColour(qRgb(255, 255, 255))), 3.0);
        EXPECT_GE(ContrastRatio(drawn, ToColour(qRgb(204, 255, 255))), 3.0);
        EXPECT_GE(ContrastRatio(drawn, ToColour(theme.window.rgb())), 3.0);
    }
}

}  // namespace
