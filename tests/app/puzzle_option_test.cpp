// `kadrel --puzzle LEVEL` from the parsed command line to the main window,
// offscreen: after the splash, a new puzzle of that level, made on the spot,
// is a new Setup board, as Open makes a puzzle text.

#include "app/about_dialog.h"
#include "app/app.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "board/board.h"
#include "files/puzzle_text.h"
#include "logic/rating.h"
#include "logic/solver.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

struct SeenBoard {
    bool seen = false;
    PuzzleGrid givens{};
    BoardMode mode = BoardMode::Complete;
    std::string fileName;
};

// Starts the program as `kadrel ARGUMENTS` does once Qt is up, and takes the
// board that comes up; the splash is closed as soon as it shows.
SeenBoard RunProgram(const std::vector<std::string>& arguments)
{
    const CommandLine commandLine = ParseCommandLine(arguments);
    EXPECT_EQ(commandLine.action, CommandLine::Action::Run);
    SeenBoard seen;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* splash = qobject_cast<AboutDialog*>(modal)) {
            splash->done(0);
            return;
        }
        auto* window = qobject_cast<MainWindow*>(modal);
        if (!window || seen.seen)
            return;
        const Board& board = window->GetBoard();
        if (board.Givens() == PuzzleGrid{})
            return;  // not opened yet
        seen = {true, board.Givens(), board.GetMode(), board.GetFileName()};
        window->done(0);
    });
    poll.start();
    App app(QString(), QString::fromStdString(commandLine.puzzleLevel));
    app.InitInstance();
    return seen;
}

TEST(PuzzleOption, StartsANewPuzzleOfTheLevelEachTime)
{
    SeenBoard runs[2];
    for (SeenBoard& run : runs) {
        run = RunProgram({"--puzzle", "easy"});
        ASSERT_TRUE(run.seen) << "no puzzle came up";
        SCOPED_TRACE(WritePuzzleText(run.givens));
        EXPECT_EQ(CountSolutions(run.givens).count, 1);
        EXPECT_EQ(RatePuzzle(run.givens).level, Level::Easy);
        EXPECT_EQ(run.mode, BoardMode::Setup);
        EXPECT_EQ(run.fileName, "") << "Save asks for a name of the user's";
    }
    EXPECT_NE(runs[0].givens, runs[1].givens) << "the same puzzle twice";
}

// Every level, straight to the main window with a seed of the test's.
TEST(PuzzleOption, EachLevelStartsAPuzzleOfItsOwn)
{
    for (int level = 0; level < kLevelCount; ++level) {
        SCOPED_TRACE(LevelKey(static_cast<Level>(level)));
        MainWindow window;
        window.OpenNewPuzzle(static_cast<Level>(level), 99);
        EXPECT_EQ(RatePuzzle(window.GetBoard().Givens()).level, static_cast<Level>(level));
        EXPECT_EQ(window.GetBoard().GetMode(), BoardMode::Setup);
    }
}

}  // namespace
