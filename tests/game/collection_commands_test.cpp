// Opening a file of several puzzles: the chooser comes after the prompt,
// the chosen puzzle starts as any puzzle text does, a cancelled choice
// changes nothing, and the next time starts beside the last choice.

#include "game/board_commands.h"

#include "game/game_state.h"
#include "files/puzzle_text.h"
#include "tests/board/sample_puzzle.h"
#include "tests/files/board_state.h"
#include "tests/files/temp_folder.h"
#include "tests/game/fake_shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The chooser numbers puzzles from 1 in file order, and the cases index this array with that
// number minus 1.
const std::string kPuzzles[] = {
    kSamplePuzzle,
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
    "..5.3...66....479.2.8..95......2.1.5...5.6...5.9.8......16..3.9.324....19...1.2..",
};

struct Rig {
    // Every rig stores choices in the same state folder, so a later rig built on the same
    // TempFolder reads what an earlier one stored.
    explicit Rig(const TempFolder& folder) { commands.SetChosenPuzzles(ChosenPuzzles(folder.Path("state/collections"))); }

    // A modified board, so every command meets the prompt.
    void Modify()
    {
        board.LeftClick(0, 0, 8);
        // Dropping the click's calls leaves only the command's own calls to check.
        shell.calls.clear();
    }

    Board board;
    FakeShell shell;
    GameState game{board, shell};
    BoardCommands commands{board, game, shell};
};

class CollectionCommandsTest : public ::testing::Test {
protected:
    CollectionCommandsTest()
    {
        // The leading comment line is not counted, so the chooser reports 3 puzzles.
        std::string text = "# three from the forum\n";
        for (const std::string& puzzle : kPuzzles)
            text += puzzle + "\n";
        WriteBytes(collection, text);
    }

    TempFolder folder;
    // Declared after folder, so it is initialized from an already built folder.
    const std::string collection = folder.Path("forum.sdm");
};

TEST_F(CollectionCommandsTest, OpenShowsTheChooserAfterThePromptAndStartsTheChosenPuzzle)
{
    struct Case {
        const char* name;
        std::vector<std::string> answers;
        std::vector<std::string> calls;  // prompts, dialogs, choosers and errors
        int started;                      // the puzzle's number, 0 for none
    };
    // The recorded chooser text gives the count, the file and the preselected number, which is 1
    // when nothing is remembered.
    const std::string chooser = "chooser of 3 puzzles in " + collection + " at 1";
    const Case cases[] = {
        {"No, then puzzle 2", {"No", collection, "2"}, {"prompt No", "open dialog", chooser + " -> 2"}, 2},
        {"Cancel at the prompt: no chooser", {"Cancel"}, {"prompt Cancel"}, 0},
        {"Escape in the chooser", {"No", collection, ""}, {"prompt No", "open dialog", chooser + " cancelled"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the state folder forgets the previous case's choice, so each case's chooser
        // starts at 1.
        std::filesystem::remove_all(folder.Path("state"));
        Rig rig(folder);
        rig.Modify();
        const std::string before = DescribeBoard(rig.board);
        rig.shell.answers.assign(c.answers.begin(), c.answers.end());

        rig.commands.OnBoardOpen();

        std::vector<std::string> calls = rig.shell.CallsOf({"prompt", "open dialog", "chooser", "error"});
        // The open dialog's call also records its folder, which these cases do not check, so it is
        // cut to its prefix.
        for (std::string& call : calls)
            if (call.rfind("open dialog", 0) == 0)
                call = "open dialog";
        EXPECT_EQ(calls, c.calls);
        // Whether cancelled at the prompt or in the chooser, the board must be exactly as before.
        if (c.started == 0) {
            EXPECT_EQ(DescribeBoard(rig.board), before);
            continue;
        }
        EXPECT_EQ(WritePuzzleText(rig.board.Givens()), kPuzzles[c.started - 1]);
        EXPECT_EQ(rig.board.GetMode(), BoardMode::Setup);
        EXPECT_EQ(rig.board.GetFileName(), "") << "Save asks for a name, never writes over the collection";
        EXPECT_EQ(rig.shell.status[0], "Setup");
        // Save As offers the collection's name with the puzzle's number.
        rig.shell.answers = {""};
        EXPECT_FALSE(rig.commands.OnBoardSave());
        // For puzzle 2 of forum.sdm the offered name is forum-2.SUD, beside the collection.
        EXPECT_EQ(rig.shell.calls.back(), "save dialog at " + folder.Path("forum-2.SUD") + " cancelled");
    }
}

TEST_F(CollectionCommandsTest, TheNextChooserStartsAfterTheLastChoiceInALaterRunToo)
{
    {
        Rig rig(folder);
        rig.shell.answers = {"2"};
        // A fresh board meets no prompt, so the answer "2" goes straight to the chooser.
        ASSERT_TRUE(rig.commands.OpenPath(collection));
        // A puzzle just started is unsaved: the prompt comes first.
        rig.shell.answers = {"No", "1"};
        rig.commands.OnDropFile(collection);
        EXPECT_EQ(rig.shell.CallsOf({"chooser"}),
                  (std::vector<std::string>{"chooser of 3 puzzles in " + collection + " at 1 -> 2",
                                            "chooser of 3 puzzles in " + collection + " at 3 (last 2) -> 1"}));
    }
    // This rig reads what the first one stored, so its chooser starts at 2, after the last choice
    // of 1.
    Rig later(folder);
    later.shell.answers = {"3", "3"};
    later.commands.OpenPath(collection);
    // After the last puzzle there is no next: the last stays selected.
    later.commands.OpenPath(collection);
    EXPECT_EQ(later.shell.CallsOf({"chooser"}),
              (std::vector<std::string>{"chooser of 3 puzzles in " + collection + " at 2 (last 1) -> 3",
                                        "chooser of 3 puzzles in " + collection + " at 3 (last 3) -> 3"}));

    // The file lost its last puzzles: the number remembered is forgotten.
    WriteBytes(collection, kPuzzles[0] + "\n" + kPuzzles[1] + "\n");
    later.shell.answers = {""};
    EXPECT_FALSE(later.commands.OpenPath(collection));
    // With no valid number remembered, the chooser starts at 1 and shows no last choice.
    EXPECT_EQ(later.shell.calls.back(), "chooser of 2 puzzles in " + collection + " at 1 cancelled");
}

TEST_F(CollectionCommandsTest, APuzzleNumberReadAlreadyStartsAfterThePromptAndIsRemembered)
{
    Rig rig(folder);
    rig.Modify();
    const std::string before = DescribeBoard(rig.board);
    PuzzleGrid givens{};
    // Checking the parse first stops the test before unusable givens are handed to the command.
    ASSERT_TRUE(ParsePuzzleText(kPuzzles[2]).ok);
    givens = ParsePuzzleText(kPuzzles[2]).grid;

    rig.shell.answers = {"Cancel"};
    // Cancel at the prompt leaves the board unchanged, even though the puzzle was already read.
    rig.commands.OpenPuzzleNumber(collection, 3, givens);
    EXPECT_EQ(DescribeBoard(rig.board), before);

    rig.shell.answers = {"No"};
    rig.commands.OpenPuzzleNumber(collection, 3, givens);
    EXPECT_EQ(rig.board.Givens(), givens);
    EXPECT_EQ(rig.board.GetMode(), BoardMode::Setup);

    rig.shell.answers = {""};
    rig.commands.OpenPath(collection);
    // OpenPuzzleNumber remembered 3; as the last puzzle it has no next, so 3 stays selected.
    EXPECT_EQ(rig.shell.calls.back(), "chooser of 3 puzzles in " + collection + " at 3 (last 3) cancelled");
}

}  // namespace
