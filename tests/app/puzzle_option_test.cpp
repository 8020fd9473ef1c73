// `kadrel --puzzle LEVEL` from the parsed command line to the main window,
// offscreen: after the splash, a puzzle of that level from the book is a new
// Setup board, as Open would make it.

#include "app/app.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "board/board.h"
#include "files/puzzle_book.h"
#include "files/puzzle_text.h"
#include "tests/files/temp_folder.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The puzzles of the book beside the test program, by their one-line text.
std::map<std::string, std::string> BookPuzzles(const std::string& level)
{
    std::map<std::string, std::string> puzzles;
    for (const auto& file : PuzzleBook(KADREL_BUILD_DIR "/puzzles").Files(level)) {
        const PuzzleTextResult read = ParsePuzzleText(ReadBytes(file.string()));
        EXPECT_TRUE(read.ok) << file;
        puzzles[WritePuzzleText(read.grid)] = file.filename().string();
    }
    return puzzles;
}

struct SeenBoard {
    bool seen = false;
    std::string givens;
    BoardMode mode = BoardMode::Complete;
    std::string fileName;
};

TEST(PuzzleOption, OpensARandomPuzzleOfTheLevelAfterTheSplash)
{
    const CommandLine commandLine = ParseCommandLine({"--puzzle", "expert"});
    ASSERT_EQ(commandLine.action, CommandLine::Action::Run);
    const std::map<std::string, std::string> expert = BookPuzzles("expert");
    ASSERT_EQ(expert.size(), 50u);

    SeenBoard seen;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<MainWindow*>(QApplication::activeModalWidget());
        if (!window || seen.seen)
            return;
        const Board& board = window->GetBoard();
        if (WritePuzzleText(board.Givens()) == std::string(81, '.'))
            return;  // not opened yet
        seen = {true, WritePuzzleText(board.Givens()), board.GetMode(), board.GetFileName()};
        window->done(0);
    });
    poll.start();
    App app(QString(), QString::fromStdString(commandLine.puzzleLevel));
    app.InitInstance();

    ASSERT_TRUE(seen.seen) << "no puzzle came up";
    EXPECT_EQ(expert.count(seen.givens), 1u) << seen.givens << " is none of the book's Expert puzzles";
    EXPECT_EQ(seen.mode, BoardMode::Setup);
    EXPECT_EQ(seen.fileName, "") << "Save asks for a name of the user's";
}

// Every level opens one of its own puzzles, whichever the random number.
TEST(PuzzleOption, EachLevelOpensOneOfItsOwnPuzzles)
{
    for (const std::string& level : PuzzleBook::Levels()) {
        const std::map<std::string, std::string> puzzles = BookPuzzles(level);
        for (quint32 choice : {0u, 49u, 50u, 0xffffffffu}) {
            SCOPED_TRACE(level + " " + std::to_string(choice));
            MainWindow window;
            window.OpenBookPuzzle(QString::fromStdString(level), choice);
            const std::string givens = WritePuzzleText(window.GetBoard().Givens());
            EXPECT_EQ(puzzles.count(givens), 1u) << givens;
            EXPECT_EQ(window.GetBoard().GetMode(), BoardMode::Setup);
        }
    }
}

}  // namespace
