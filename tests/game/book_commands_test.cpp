/*
 * Tests that BoardCommands keeps boards from being saved inside the puzzle book folder, and that
 * its save and open dialogs start in the right folder with the right name. The commands run
 * through a FakeShell that records each dialog, message and cursor call and replays scripted
 * answers. For each test, the fixture builds a book folder holding one puzzle file and an own
 * folder inside a temporary folder, and hands both to the commands through SetFilePlaces. It then
 * leaves a modified, unnamed board with the recorded calls cleared. Each test scripts answers,
 * runs a command, and compares the recorded calls, the files on disk and the board's name and
 * modified flag.
 */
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

// The exact text the shell records for the refusal; tests compare it whole, so the expected
// message wording lives only here.
const char kBookRefusal[] =
    "message Save As: The Puzzle Book cannot be changed, so no board is saved in it.\n"
    "Please choose another name, in a folder of your own.";

class BookCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Creating the expert subfolder with one known file gives the listings checked after
        // refused saves a fixed starting content.
        fs::create_directories(Book() + "/expert");
        fs::create_directories(Own());
        WriteBytes(Book() + "/expert/expert-01.sdk", "# Kadrel Puzzle Book\n");
        // This comes before any command, since the two places decide where dialogs open and which
        // save targets are refused.
        commands.SetFilePlaces(FilePlaces(Book(), Own()));
        // A modified Setup board without a file name, as a book puzzle opens.
        board.LeftClick(0, 0, 4);
        // Clearing here means each test's expected calls start from its own first command, not the
        // setup's click.
        shell.calls.clear();
    }

    std::string Book() const { return folder.Path("book"); }
    std::string Own() const { return folder.Path("own"); }
    // The shell's dialogs take answers in order; an empty string is recorded as a cancelled
    // dialog.
    void Script(const std::vector<std::string>& answers) { shell.answers.assign(answers.begin(), answers.end()); }

    TempFolder folder;
    Board board;
    FakeShell shell;
    // board and shell are declared before game and commands, which are built from them, so they
    // exist first.
    GameState game{board, shell};
    BoardCommands commands{board, game, shell};
};

// The first answer names a file inside the book, so the refusal shows and the dialog reopens at
// the second answer. That save goes to the own folder with the wait cursor around it.
TEST_F(BookCommandsTest, SaveAsIntoTheBookAsksForAnotherNameInsteadOfWriting)
{
    const std::string inBook = Book() + "/expert/mine.SUD";
    const std::string offered = Own() + "/mine.SUD";
    Script({inBook, offered});
    // The board has no name, so Save goes to the dialog, which opens in the own folder.
    EXPECT_TRUE(commands.OnBoardSave());
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"save dialog at " + Own() + "/ -> " + inBook, kBookRefusal,
                                                      "save dialog at " + offered + " -> " + offered,
                                                      "wait cursor on", "wait cursor off"}));
    // The refused name never reaches the disk: the expert folder still holds only its one puzzle
    // file.
    EXPECT_EQ(FolderEntries(Book() + "/expert"), std::vector<std::string>{"expert-01.sdk"});
    EXPECT_TRUE(fs::exists(offered));
    EXPECT_EQ(board.GetFileName(), offered);
    EXPECT_FALSE(board.IsModified());
}

// After the refusal an empty answer cancels, leaving exactly three calls, no new file in the book,
// and the board still modified and unnamed.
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
    // The name is set directly, with no dialog; Save still offers the same file name, but in the
    // own folder.
    board.SetFileName(Book() + "/expert/old.SUD");
    Script({""});
    EXPECT_FALSE(commands.OnBoardSave());
    EXPECT_EQ(shell.calls, std::vector<std::string>{"save dialog at " + Own() + "/old.SUD cancelled"});
    EXPECT_FALSE(fs::exists(Book() + "/expert/old.SUD"));
}

TEST_F(BookCommandsTest, OpenStartsInTheBookOnAFreshRun)
{
    // Clearing the modified flag keeps any prompt out of the calls, so only the open dialog
    // remains, starting in the book.
    board.SetModified(false);
    Script({""});
    commands.OnBoardOpen();
    EXPECT_EQ(shell.calls, std::vector<std::string>{"open dialog at " + Book() + "/ cancelled"});
}

TEST_F(BookCommandsTest, ABookPuzzleOpensAsANewSetupBoardThatSavesOutsideTheBook)
{
    const std::string puzzles[] = {
        "...7.1....7952.34..13..........4.5...9.....1....2..4...2.6..1.95.........374..2..",
        "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
    };
    // Each book file holds a header line and then one puzzle line.
    WriteBytes(Book() + "/expert/expert-01.sdk", "# Kadrel Puzzle Book\n" + std::string(puzzles[0]) + "\n");
    WriteBytes(Book() + "/expert/expert-02.sdk", "# Kadrel Puzzle Book\n" + std::string(puzzles[1]) + "\n");
    // Switching to play mode first shows that opening a book puzzle puts the board back in Setup.
    game.OnModePlay();

    EXPECT_TRUE(commands.OpenPath(Book() + "/expert/expert-02.sdk"));

    EXPECT_EQ(WritePuzzleText(board.Givens()), puzzles[1]);
    EXPECT_EQ(board.GetMode(), BoardMode::Setup);
    EXPECT_EQ(board.GetFileName(), "");
    EXPECT_TRUE(shell.CallsOf({"error"}).empty());
    // Save offers the puzzle's name in the user's own folder.
    shell.calls.clear();
    Script({""});
    EXPECT_FALSE(commands.OnBoardSave());
    // The offered name keeps the puzzle file's stem, expert-02, with the .SUD extension, in the
    // own folder.
    EXPECT_EQ(shell.calls, std::vector<std::string>{"save dialog at " + Own() + "/expert-02.SUD cancelled"});
}

// After a save, the next puzzle is offered where that save went; a board
// that no longer holds the puzzle's givens is offered no name.
TEST_F(BookCommandsTest, SaveOffersThePuzzlesNameWhereTheUserLastSaved)
{
    const std::string elsewhere = folder.Path("elsewhere");
    fs::create_directories(elsewhere);
    // This book file has no header line, only the puzzle.
    WriteBytes(Book() + "/expert/expert-01.sdk",
               "...7.1....7952.34..13..........4.5...9.....1....2..4...2.6..1.95.........374..2..\n");
    Script({elsewhere + "/first.SUD"});
    ASSERT_TRUE(commands.OnBoardSaveAs());
    // The board is marked unmodified so that no prompt is met when the book puzzle is opened.
    board.SetModified(false);
    ASSERT_TRUE(commands.OpenPath(Book() + "/expert/expert-01.sdk"));
    struct Step {
        const char* name;
        void (*change)(Board&);
        std::string offered;
    };
    // The steps run in order on one board. The opened puzzle is offered its name in the folder of
    // the last save; adding a given leaves only the folder; undoing it brings the name back.
    const Step steps[] = {
        {"the puzzle as opened", [](Board&) {}, elsewhere + "/expert-01.SUD"},
        {"a given added",
         [](Board& b) {
             // Clicks the first candidate still visible in the top-left cell, adding one given,
             // then returns.
             for (int candidate = 0; candidate < 9; ++candidate)
                 if (b.IsVisible(0, 0, candidate))
                     return b.LeftClick(0, 0, candidate);
         },
         elsewhere + "/"},
        {"the given undone", [](Board& b) { b.Undo(); }, elsewhere + "/expert-01.SUD"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(board);
        shell.calls.clear();
        Script({""});
        EXPECT_FALSE(commands.OnBoardSaveAs());
        EXPECT_EQ(shell.calls, std::vector<std::string>{"save dialog at " + step.offered + " cancelled"});
    }
    Script({"No"});
    commands.OnBoardNew();
    shell.calls.clear();
    Script({""});
    EXPECT_FALSE(commands.OnBoardSaveAs());
    // After New the board holds no puzzle, so only the folder of the last save is offered.
    EXPECT_EQ(shell.calls, std::vector<std::string>{"save dialog at " + elsewhere + "/ cancelled"}) << "after New";
}

}  // namespace
