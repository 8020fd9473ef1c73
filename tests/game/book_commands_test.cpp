#include "game/board_commands.h"

#include "game/game_state.h"
#include "files/board_file.h"
#include "files/puzzle_text.h"
#include "tests/game/fake_shell.h"
#include "tests/files/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The commands with a puzzle book: Save As keeps boards out of it.

namespace {

namespace fs = std::filesystem;

const char kBookRefusal[] =
    "message Save As: The Puzzle Book cannot be changed, so no board is saved in it.\n"
    "Please choose another name, in a folder of your own.";

class BookCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(Book() + "/expert");
        fs::create_directories(Own());
        WriteBytes(Book() + "/expert/expert-01.sdk", "# Kadrel Puzzle Book\n");
        commands.SetFilePlaces(FilePlaces(Book(), Own()));
        // A modified Setup board without a file name, as a book puzzle opens.
        board.LeftClick(0, 0, 4);
        shell.calls.clear();
    }

    std::string Book() const { return folder.Path("book"); }
    std::string Own() const { return folder.Path("own"); }
    void Script(const std::vector<std::string>& answers) { shell.answers.assign(answers.begin(), answers.end()); }

    TempFolder folder;
    Board board;
    FakeShell shell;
    GameState game{board, shell};
    BoardCommands commands{board, game, shell};
};

TEST_F(BookCommandsTest, SaveAsIntoTheBookAsksForAnotherNameInsteadOfWriting)
{
    const std::string inBook = Book() + "/expert/mine.SUD";
    const std::string offered = Own() + "/mine.SUD";
    Script({inBook, offered});
    EXPECT_TRUE(commands.OnBoardSave());
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"save dialog at " + Own() + "/ -> " + inBook, kBookRefusal,
                                                      "save dialog at " + offered + " -> " + offered,
                                                      "wait cursor on", "wait cursor off"}));
    EXPECT_EQ(FolderEntries(Book() + "/expert"), std::vector<std::string>{"expert-01.sdk"});
    EXPECT_TRUE(fs::exists(offered));
    EXPECT_EQ(board.GetFileName(), offered);
    EXPECT_FALSE(board.IsModified());
}

TEST_F(BookCommandsTest, CancellingAfterTheRefusalSavesNothing)
{
    Script({Book() + "/mine.SUD", ""});
    EXPECT_FALSE(commands.OnBoardSaveAs());
    EXPECT_EQ(shell.calls.size(), 3u);
    EXPECT_EQ(FolderEntries(Book()), std::vector<std::string>{"expert"});
    EXPECT_TRUE(board.IsModified());
    EXPECT_EQ(board.GetFileName(), "");
}

// Whatever put a board file name in the book, Save asks for another place.
TEST_F(BookCommandsTest, SaveOfABoardNamedInTheBookAsksWhereInstead)
{
    board.SetFileName(Book() + "/expert/old.SUD");
    Script({""});
    EXPECT_FALSE(commands.OnBoardSave());
    EXPECT_EQ(shell.calls, std::vector<std::string>{"save dialog at " + Own() + "/old.SUD cancelled"});
    EXPECT_FALSE(fs::exists(Book() + "/expert/old.SUD"));
}

TEST_F(BookCommandsTest, OpenStartsInTheBookOnAFreshRun)
{
    board.SetModified(false);
    Script({""});
    commands.OnBoardOpen();
    EXPECT_EQ(shell.calls, std::vector<std::string>{"open dialog at " + Book() + "/ cancelled"});
}

}  // namespace
