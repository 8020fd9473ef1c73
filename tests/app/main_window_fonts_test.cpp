// The main window at the desktop fonts people use, 9 to 12 points, and at 14,
// where the tool bar needs more than 400 pixels: the whole tool bar at every
// width the window allows, and the clock never cut.

#include "game/command_ids.h"
#include "app/main_status_bar.h"
#include "app/main_tool_bar.h"
#include "app/main_window.h"
#include "app/status_part.h"
#include "tests/app/modal_answerer.h"

#include <QApplication>
#include <QTest>
#include <QTimerEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr int kButtons[] = {ID_MODE_SETUP, ID_MODE_PLAY, ID_MODE_PAUSE, ID_BOARD_SAVE, ID_BOARD_UNDO, ID_BOARD_PRINT};

// Each button of the tool bar, and nothing else, is shown whole inside it:
// no button has moved into the overflow menu, whose "»" button stays hidden.
void ExpectWholeToolBar(const MainToolBar& toolBar)
{
    for (const int id : kButtons) {
        SCOPED_TRACE("button " + std::to_string(id));
        const QWidget* button = toolBar.widgetForAction(toolBar.Action(id));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(toolBar.rect().contains(button->geometry()));
    }
    int shown = 0;
    for (const QToolButton* button : toolBar.findChildren<QToolButton*>())
        shown += button->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(std::size(kButtons)));
}

// The application's font at a given size for as long as it lives.
class ScopedFontSize {
public:
    explicit ScopedFontSize(qreal points)
    {
        QFont font = saved_;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    ~ScopedFontSize() { QApplication::setFont(saved_); }

private:
    const QFont saved_ = QApplication::font();
};

class MainWindowFontsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        font_ = std::make_unique<ScopedFontSize>(GetParam());
        window_ = std::make_unique<MainWindow>();
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    void TearDown() override
    {
        window_.reset();
        font_.reset();
    }

    // Shows the clock at `ms` the way play does: the tick that reaches it
    // writes the text.
    void ShowClock(uint32_t ms)
    {
        window_->GetBoard().SetTime(ms - 100);
        QTimerEvent tick(window_->ClockTimerId());
        QCoreApplication::sendEvent(window_.get(), &tick);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<ScopedFontSize> font_;
    std::unique_ptr<MainWindow> window_;
};

TEST_P(MainWindowFontsTest, EveryButtonShowsAtEveryWidthTheWindowAllows)
{
    const int height = window_->height();
    for (int width = window_->minimumWidth(); width <= std::max(480, window_->minimumWidth()); ++width) {
        SCOPED_TRACE("width " + std::to_string(width));
        window_->resize(width, height);
        QCoreApplication::processEvents();
        ASSERT_EQ(window_->width(), width);
        ExpectWholeToolBar(*window_->ToolBar());
    }
    // Nor can the window get any narrower.
    window_->resize(window_->minimumWidth() - 1, height);
    EXPECT_EQ(window_->width(), window_->minimumWidth());
}

TEST_P(MainWindowFontsTest, ClockIsDrawnWhole)
{
    struct Case {
        uint32_t ms;
        const char* text;
    };
    const Case cases[] = {
        {600000, "Playing - 10:00"},
        {5999000, "Playing - 99:59"},
        {6000000, "Playing - 100:00"},
        {59999000, "Playing - 999:59"},
    };
    window_->resize(window_->minimumSize());
    {
        ModalAnswerer givens;  // an empty board has many solutions
        window_->OnCommand(ID_MODE_PLAY);
    }
    QCoreApplication::processEvents();
    const MainStatusBar* statusBar = window_->findChild<MainStatusBar*>();
    const StatusPart* clock = statusBar->Part(0);
    const StatusPart* hint = statusBar->Part(1);
    auto expectWholeAtTheEdge = [&](const char* text) {
        SCOPED_TRACE(text);
        EXPECT_EQ(clock->Text(), QString::fromLatin1(text));
        EXPECT_EQ(clock->ShownText(), clock->Text());
        EXPECT_GE(clock->width(), clock->WidthForText());
        EXPECT_GE(clock->width(), MainStatusBar::kPart0Width);
        EXPECT_EQ(clock->x(), 0);
        EXPECT_EQ(hint->x(), clock->width());
        EXPECT_EQ(hint->x() + hint->width(), statusBar->width());
    };
    expectWholeAtTheEdge("Playing - 0:00");
    for (const Case& c : cases) {
        ShowClock(c.ms);
        expectWholeAtTheEdge(c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, MainWindowFontsTest, ::testing::Values(9, 10, 11, 12, 14),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "pt";
                         });

// A size of the font at which `fits` fits in part 0 and `outgrows` does not,
// measured as the part measures: what a test of growing needs, with
// whatever fonts the machine has. 0 when no size from 4 to 40 points does.
qreal SizeBetween(QFont font, const char* fits, const char* outgrows)
{
    for (qreal points = 4; points <= 40; points += 0.25) {
        font.setPointSizeF(points);
        if (StatusPart::WidthForText(font, QString::fromLatin1(fits)) <= MainStatusBar::kPart0Width &&
            StatusPart::WidthForText(font, QString::fromLatin1(outgrows)) > MainStatusBar::kPart0Width)
            return points;
    }
    return 0;
}

// Part 0 stays 100 pixels wide while its texts fit; it grows when the clock
// outgrows it, and keeps that width as the clock runs on and as the mode
// changes, so part 1 does not jump back and forth. Every width expected is
// measured with the part's own font, sized so that 99:59 fits and 100:00
// does not.
TEST(MainWindowClock, Part0GrowsOnlyWhenItsTextOutgrowsIt)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MainStatusBar* statusBar = window.findChild<MainStatusBar*>();
    const StatusPart* clock = statusBar->Part(0);
    QFont font = clock->font();
    const qreal points = SizeBetween(font, "Playing - 99:59", "Playing - 100:00");
    ASSERT_GT(points, 0) << "no size of " << font.family().toStdString() << " puts 100 pixels between 99:59 and 100:00";
    font.setPointSizeF(points);
    statusBar->setFont(font);
    QCoreApplication::processEvents();

    const auto tick = [&window] {
        QTimerEvent event(window.ClockTimerId());
        QCoreApplication::sendEvent(&window, &event);
        QCoreApplication::processEvents();
    };
    const auto clockAt = [&](uint32_t ms) {
        window.GetBoard().SetTime(ms - 100);
        tick();
    };
    struct Step {
        const char* text;  // what part 0 shows after the step
        std::function<void()> act;
        bool grows;  // wider than before the step
    };
    const Step steps[] = {
        {"Playing - 0:00",
         [&] {
             ModalAnswerer givens;  // an empty board has many solutions
             window.OnCommand(ID_MODE_PLAY);
         },
         false},
        {"Playing - 99:59", [&] { clockAt(5999000); }, false},
        {"Playing - 100:00", [&] { for (int i = 0; i < 10; ++i) tick(); }, true},
        {"Playing - 100:10", [&] { for (int i = 0; i < 100; ++i) tick(); }, false},
        {"Paused", [&] { window.OnCommand(ID_MODE_PAUSE); }, false},
        {"Playing - 100:10", [&] { window.OnCommand(ID_MODE_PLAY); }, false},
        {"Setup", [&] { window.OnCommand(ID_MODE_SETUP); }, false},
    };
    int widest = MainStatusBar::kPart0Width;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        const int before = clock->width();
        step.act();
        ASSERT_EQ(window.StatusText(0), QString::fromLatin1(step.text));
        widest = std::max(widest, clock->WidthForText());
        EXPECT_EQ(clock->width(), widest);
        EXPECT_EQ(clock->width() > before, step.grows);
    }
}

// A desktop font changed while the window is open refits the tool bar and
// the window's smallest width, and measures the clock's part afresh: from a
// size where "Playing - 0:00" fits in 100 pixels to one where it does not.
TEST(MainWindowClock, FontChangeWhileOpenRefitsTheWindow)
{
    const QFont desktop = QApplication::font();
    const qreal small = SizeBetween(desktop, "Playing - 0:00", "Playing - 9999999:99");
    ASSERT_GT(small, 0);
    QFont font = desktop;
    qreal large = small;
    do {
        large += 0.25;
        font.setPointSizeF(large);
    } while (StatusPart::WidthForText(font, QStringLiteral("Playing - 0:00")) <= MainStatusBar::kPart0Width);

    const ScopedFontSize smallFont(small);
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    {
        ModalAnswerer givens;
        window.OnCommand(ID_MODE_PLAY);
    }
    const StatusPart* clock = window.findChild<MainStatusBar*>()->Part(0);
    ASSERT_LE(clock->WidthForText(), MainStatusBar::kPart0Width);
    ASSERT_EQ(clock->width(), MainStatusBar::kPart0Width);

    const ScopedFontSize largeFont(large);
    QCoreApplication::processEvents();
    window.resize(window.minimumSize());
    QCoreApplication::processEvents();
    ExpectWholeToolBar(*window.ToolBar());
    EXPECT_EQ(clock->ShownText(), QStringLiteral("Playing - 0:00"));
    EXPECT_GT(clock->WidthForText(), MainStatusBar::kPart0Width);
    EXPECT_EQ(clock->width(), clock->WidthForText());
}

}  // namespace
