// Paste, Copy and drops of the puzzle text, with the scripted shell.

#include "game/board_commands.h"
#include "game/command_ids.h"
#include "game/game_state.h"
#include "files/board_file.h"
#include "files/puzzle_text.h"
#include "tests/game/fake_shell.h"
#include "tests/files/board_state.h"
#include "tests/files/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// The board, its game state and its commands over a scripted shell, with a
// given 4 at (0,0) and a placed 1 at (8,8): modified, in the chosen mode.
struct Rig {
    Board board;
    FakeShell shell;
    GameState game{board, shell};
    BoardCommands commands{board, game, shell};

    void Reach(BoardMode mode, const std::string& fileName)
    {
        board.LeftClick(0, 0, 3);
        game.OnModePlay();
        board.LeftClick(8, 8, 0);
        board.SetTime(61000);
        board.SetFileName(fileName);
        if (mode == BoardMode::Paused)
            game.OnModePause();
        else if (mode != BoardMode::Playing)
            game.SwitchMode(mode);
        shell.calls.clear();
    }

    void Script(const std::vector<std::string>& answers) { shell.answers.assign(answers.begin(), answers.end()); }
};

const char* ModeName(BoardMode mode)
{
    switch (mode) {
    case BoardMode::Setup:
        return "Setup";
    case BoardMode::Playing:
        return "Playing";
    case BoardMode::Paused:
        return "Paused";
    case BoardMode::Complete:
        return "Complete";
    }
    return "?";
}

// The pasted puzzle as a new board: its givens, Setup, unsaved, no history.
void ExpectNewPuzzle(const Rig& rig)
{
    EXPECT_EQ(WritePuzzleText(rig.board.Givens()), kPuzzle);
    EXPECT_EQ(rig.board.GetDigit(8, 8), 9);  // a given of the puzzle, not the 1 placed before
    EXPECT_EQ(rig.board.GetMode(), BoardMode::Setup);
    EXPECT_TRUE(rig.board.IsModified());
    EXPECT_EQ(rig.board.GetFileName(), "");
    EXPECT_EQ(rig.board.GetTime(), 0u);
    EXPECT_EQ(rig.board.GetHistorySize(), 0);
    EXPECT_EQ(rig.shell.status.at(0), "Setup");
    EXPECT_TRUE(rig.shell.pressed.at(ID_MODE_SETUP));
    EXPECT_FALSE(rig.shell.enabled.at(ID_BOARD_UNDO));
    EXPECT_FALSE(rig.shell.clockRunning);
    EXPECT_EQ(rig.shell.calls.back(), "repaint window");
}

}  // namespace

// Every mode, every answer to the prompt: the puzzle comes in once the
// prompt lets it, and a board saved at the prompt is on disk first.
TEST(PuzzleExchangeTest, PasteInEveryModeThroughEveryPromptAnswer)
{
    struct Answer {
        const char* name;
        bool modified;
        std::vector<std::string> answers;
        bool goesOn;
        bool saves;
    };
    const Answer answers[] = {
        {"not modified: no prompt", false, {}, true, false},
        {"Yes saves to the board's file first", true, {"Yes"}, true, true},
        {"No drops the changes", true, {"No"}, true, false},
        {"Cancel keeps the board", true, {"Cancel"}, false, false},
    };
    TempFolder folder;
    const std::string saved = folder.Path("current.SUD");
    for (const BoardMode mode : {BoardMode::Setup, BoardMode::Playing, BoardMode::Paused, BoardMode::Complete})
        for (const Answer& a : answers) {
            SCOPED_TRACE(std::string(ModeName(mode)) + ", " + a.name);
            std::filesystem::remove(saved);
            Rig rig;
            rig.Reach(mode, saved);
            rig.board.SetModified(a.modified);
            rig.shell.clipboard = kPuzzle;
            rig.Script(a.answers);
            const std::string before = DescribeBoard(rig.board);

            rig.commands.OnPaste();

            EXPECT_TRUE(rig.shell.answers.empty());
            EXPECT_EQ(rig.shell.CallsOf({"clipboard", "prompt"}).front(), "clipboard read");
            EXPECT_EQ(rig.shell.CallsOf({"prompt"}).size(), a.modified ? 1u : 0u);
            if (a.goesOn)
                ExpectNewPuzzle(rig);
            else
                EXPECT_EQ(DescribeBoard(rig.board), before);
            EXPECT_EQ(std::filesystem::exists(saved), a.saves);
            if (a.saves) {
                Board reread;
                ASSERT_TRUE(LoadFromFile(reread, saved).ok);
                EXPECT_EQ(reread.GetDigit(8, 8), 1);
                EXPECT_EQ(reread.GetMode(), mode);
            }
        }
}

// Text that is not a puzzle is refused with the reader's reason, before any
// prompt, and nothing changes.
TEST(PuzzleExchangeTest, PasteOfTextThatIsNotAPuzzleSaysWhyAndChangesNothing)
{
    struct Case {
        const char* name;
        std::string clipboard;
        std::string message;
    };
    const std::string clash = "55" + std::string(kPuzzle).substr(2);
    const Case cases[] = {
        {"nothing", "", "message Paste: The clipboard holds no text."},
        {"words", "Hello, world",
         "message Paste: The clipboard holds no puzzle. The text has no digits and no marks for empty squares."},
        {"one square short", std::string(kPuzzle).substr(1),
         "message Paste: The clipboard holds no puzzle. Line 1 holds only 80 squares. A puzzle has 81."},
        {"one square too many", std::string(kPuzzle) + "1",
         "message Paste: The clipboard holds no puzzle. Line 1 holds more than 81 squares: the 82nd is on line 1, "
         "column 82. A puzzle has 81."},
        {"two 5s in the first row", clash,
         "message Paste: The clipboard holds no puzzle. The 5 at row 1, column 2 breaks the rules: row 1 already has "
         "a 5, in column 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.Reach(BoardMode::Playing, "");
        rig.shell.clipboard = c.clipboard;
        const std::string before = DescribeBoard(rig.board);

        rig.commands.OnPaste();

        EXPECT_EQ(rig.shell.calls, (std::vector<std::string>{"clipboard read", c.message}));
        EXPECT_EQ(DescribeBoard(rig.board), before);
        EXPECT_TRUE(rig.shell.clockRunning);
    }
}

// Copy gives the givens alone, whatever the player has placed, and changes
// nothing; what it gives pastes back as the same puzzle.
TEST(PuzzleExchangeTest, CopyPutsTheGivensOnTheClipboardInOneLine)
{
    struct Case {
        const char* name;
        BoardMode mode;
        bool pasted;  // the board holds kPuzzle, else the rig's own board
        std::string copied;
    };
    const std::string ownBoard = "4" + std::string(80, '.');
    const Case cases[] = {
        {"an empty board", BoardMode::Setup, false, std::string(81, '.')},
        {"Playing, with a placed digit", BoardMode::Playing, false, ownBoard},
        {"Paused", BoardMode::Paused, false, ownBoard},
        {"a pasted puzzle", BoardMode::Setup, true, kPuzzle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        if (c.pasted) {
            rig.shell.clipboard = kPuzzle;
            rig.commands.OnPaste();
        } else if (c.copied != std::string(81, '.')) {
            rig.Reach(c.mode, "");
        }
        rig.shell.clipboard.clear();
        rig.shell.calls.clear();
        const std::string before = DescribeBoard(rig.board);

        rig.commands.OnCopy();

        EXPECT_EQ(rig.shell.calls, std::vector<std::string>{"clipboard " + c.copied});
        EXPECT_EQ(DescribeBoard(rig.board), before);

        // Back again through Paste, into a fresh board.
        Rig other;
        other.shell.clipboard = rig.shell.clipboard;
        other.commands.OnPaste();
        EXPECT_EQ(WritePuzzleText(other.board.Givens()), c.copied);
    }
}

// A dropped file goes through the prompt and then opens as Open would;
// dropped text is taken as a paste.
TEST(PuzzleExchangeTest, DropsGoThroughThePromptAndOpenOrPaste)
{
    TempFolder folder;
    const std::string puzzleFile = folder.Path("dropped.sdk");
    WriteBytes(puzzleFile, std::string("# from a forum\n") + kPuzzle + "\n");
    Board written;
    written.LeftClick(2, 2, 6);
    written.StoreMode(BoardMode::Paused);
    const std::string boardFile = folder.Path("dropped.SUD");
    ASSERT_TRUE(SaveToFile(written, boardFile).ok);

    struct Case {
        const char* name;
        bool isFile;
        std::string dropped;
        std::vector<std::string> answers;
        const char* result;  // "puzzle", "board" or "kept"
    };
    const Case cases[] = {
        {"a puzzle text, No", true, puzzleFile, {"No"}, "puzzle"},
        {"a board file, No", true, boardFile, {"No"}, "board"},
        {"a file, Cancel", true, puzzleFile, {"Cancel"}, "kept"},
        {"text of a puzzle, No", false, kPuzzle, {"No"}, "puzzle"},
        {"text of a puzzle, Cancel", false, kPuzzle, {"Cancel"}, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.Reach(BoardMode::Playing, "");
        rig.Script(c.answers);
        const std::string before = DescribeBoard(rig.board);

        if (c.isFile)
            rig.commands.OnDropFile(c.dropped);
        else
            rig.commands.OnDropText(c.dropped);

        EXPECT_TRUE(rig.shell.answers.empty());
        EXPECT_TRUE(rig.shell.CallsOf({"open dialog", "error", "message"}).empty());
        const std::string result = c.result;
        if (result == "puzzle") {
            ExpectNewPuzzle(rig);
        } else if (result == "board") {
            EXPECT_EQ(rig.board.GetDigit(2, 2), 7);
            EXPECT_EQ(rig.board.GetMode(), BoardMode::Paused);
            EXPECT_EQ(rig.board.GetFileName(), boardFile);
        } else {
            EXPECT_EQ(DescribeBoard(rig.board), before);
        }
    }

    // Dropped text that is no puzzle is refused before any prompt.
    Rig rig;
    rig.Reach(BoardMode::Playing, "");
    rig.commands.OnDropText("https://example.org/puzzle");
    EXPECT_EQ(rig.shell.calls,
              std::vector<std::string>{
                  "message Drop: The dropped text holds no puzzle. The web address on line 1 carries no puzzle."});
}
