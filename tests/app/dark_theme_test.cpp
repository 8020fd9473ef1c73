// The main window in a dark desktop theme: the hint's line keeps its light
// tint and dark ink, and the tool-bar images take a light rim as soon as the
// palette turns dark, also while the program runs.

#include "app/hint_line.h"
#include "app/main_tool_bar.h"
#include "app/main_window.h"
#include "app/resource_images.h"
#include "game/command_ids.h"
#include "tests/app/dark_look.h"

#include <QAction>
#include <QImage>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

TEST(DarkTheme, TheHintsLineReadsAsOnALightTheme)
{
    for (const HintLine::Tone tone : {HintLine::Tone::Hint, HintLine::Tone::Warning}) {
        SCOPED_TRACE(tone == HintLine::Tone::Hint ? "a hint" : "a warning");
        QWidget window;
        window.setPalette(FusionDarkPalette());
        auto* line = new HintLine(&window);
        line->ShowText(QStringLiteral("Hidden single: 4 can go only in row 8, column 6 of box 8"), tone);
        line->setGeometry(0, 0, 400, line->HeightForWidth(400));
        window.resize(400, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QImage drawn = line->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Its tint, the colour most of it shows, and the darkest ink on it.
        std::map<QRgb, int> counts;
        QRgb ink = qRgb(255, 255, 255);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                ++counts[drawn.pixel(x, y)];
                if (Luminance(drawn.pixel(x, y)) < Luminance(ink))
                    ink = drawn.pixel(x, y);
            }
        const QRgb tint =
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        EXPECT_GT(Luminance(tint), 0.6) << "a light tint, not the theme's dark window";
        EXPECT_GE(Contrast(ink, tint), 7.0) << "dark ink on it";
    }
}

TEST(DarkTheme, ToolBarImagesTakeARimWhenThePaletteTurnsDark)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto undoImage = [&] {
        return window.ToolBar()->Action(ID_BOARD_UNDO)->icon().pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(
            QImage::Format_ARGB32);
    };
    const QImage light = undoImage();
    EXPECT_EQ(light, LoadResourcePixmap(kUndoImagePath).toImage().convertToFormat(QImage::Format_ARGB32))
        << "as drawn on a light theme";

    window.setPalette(FusionDarkPalette());
    const QImage dark = undoImage();
    int rim = 0;
    for (int y = 0; y < dark.height(); ++y)
        for (int x = 0; x < dark.width(); ++x)
            rim += qAlpha(light.pixel(x, y)) == 0 && dark.pixel(x, y) == kRimColour;
    EXPECT_GT(rim, 0) << "the navy arrow outlined in a light colour";
}

}  // namespace
