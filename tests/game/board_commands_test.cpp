/*
 * Tests the board and file commands of BoardCommands through a Rig that wires a real Board and
 * GameState to a FakeShell. The shell's scripted answers stand in for the save-changes prompt and
 * the file dialogs, and are used in the order they are asked. Each test sets up a board, often
 * with Rig::Play, scripts the answers, calls one command, and then checks the board's fields, the
 * calls the shell recorded and the files in a TempFolder. Board files are written with SaveToFile
 * and read back with LoadFromFile. Puzzle texts are given as a single line of 81 squares or as a
 * drawn grid.
 */
#include "game/board_commands.h"

#include "game/command_ids.h"
#include "game/game_state.h"
#include "files/board_file.h"
#include "files/puzzle_text.h"
#include "logic/generator.h"
#include "tests/board/sample_puzzle.h"
#include "tests/game/fake_shell.h"
#include "tests/board/grid_text.h"
#include "tests/files/board_state.h"
#include "tests/files/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A puzzle as players share it, and the same puzzle drawn as a grid.
constexpr const char* kPuzzleLine =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// The same 81 squares as kPuzzleLine, with a comment line, border lines and box bars around them;
// opening it must give the same givens as the one-line form.
constexpr const char* kPuzzleGrid =
    "# drawn by hand\n"
    "+-------+-------+-------+\n"
    "| 5 3 . | . 7 . | . . . |\n"
    "| 6 . . | 1 9 5 | . . . |\n"
    "| . 9 8 | . . . | . 6 . |\n"
    "+-------+-------+-------+\n"
    "| 8 . . | . 6 . | . . 3 |\n"
    "| 4 . . | 8 . 3 | . . 1 |\n"
    "| 7 . . | . 2 . | . . 6 |\n"
    "+-------+-------+-------+\n"
    "| . 6 . | . . . | 2 8 . |\n"
    "| . . . | 4 1 9 | . . 5 |\n"
    "| . . . | . 8 . | . 7 9 |\n"
    "+-------+-------+-------+\n";

// The board, its game state and its commands over a scripted shell.
struct Rig {
    // Members are initialised in declaration order, and game and commands keep references to board
    // and shell, so board and shell must stay declared first.
    Board board;
    FakeShell shell;
    GameState game{board, shell};
    BoardCommands commands{board, game, shell};

    // Playing with the givens 5 at (0,0) and 3 at (4,4) and a placed 1 at
    // (8,8): modified, one step of history, 61 seconds on the clock.
    void Play(const std::string& fileName)
    {
        // The third argument of LeftClick is the digit less one: 4 puts the 5 here, 2 puts the 3
        // at (4,4), and 0 puts the 1 at (8,8).
        board.LeftClick(0, 0, 4);
        board.LeftClick(4, 4, 2);
        game.OnModePlay();
        board.LeftClick(8, 8, 0);
        board.SetTime(61000);
        board.SetFileName(fileName);
        // The setup's own calls are cleared so that each test sees only the calls made by the
        // command it runs.
        shell.calls.clear();
    }

    // Any earlier answers are replaced. Tests check afterwards that the list is empty, which shows
    // that every scripted answer was asked for.
    void Script(const std::vector<std::string>& answers) { shell.answers.assign(answers.begin(), answers.end()); }
};

class BoardCommandsTest : public ::testing::Test {
protected:
    // A board file with a given 7 at (2,2), in this mode and time.
    std::string WriteBoardFile(const std::string& name, BoardMode mode, uint32_t time)
    {
        Board written;
        written.LeftClick(2, 2, 6);
        written.StoreMode(mode);
        written.SetTime(time);
        const std::string path = folder.Path(name);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros may only be used in functions
        // that return void.
        EXPECT_TRUE(SaveToFile(written, path).ok);
        return path;
    }

    // Answers may name files of the temporary folder as <name>.
    std::vector<std::string> InFolder(std::vector<std::string> answers) const
    {
        // Only answers in angle brackets are rewritten: "<missing/chosen.SUD>" becomes a path in a
        // subfolder that does not exist. "Yes", "No", "" (a cancelled dialog) and absolute paths
        // pass through unchanged. The size test keeps "<>" from being read as a name.
        for (std::string& answer : answers)
            if (answer.size() > 2 && answer.front() == '<' && answer.back() == '>')
                answer = folder.Path(answer.substr(1, answer.size() - 2));
        return answers;
    }

    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    TempFolder folder;
};

}  // namespace

// Every answer to the prompt, for every command that it guards.
TEST_F(BoardCommandsTest, SaveChangesPromptGuardsEveryCommand)
{
    // ownAnswers are what the command asks once past the prompt, and wentOn checks the board or
    // shell for the command's own effect.
    struct Guarded {
        const char* name;
        void (BoardCommands::*command)();
        std::vector<std::string> ownAnswers;  // what the command asks once it goes on
        std::function<bool(const Rig&)> wentOn;
    };
    // The file Open's dialog is answered with. Its 7 at (2,2) and its Paused mode tell an opened
    // board apart from the played one.
    const std::string opened = WriteBoardFile("opened.SUD", BoardMode::Paused, 42000);
    const Guarded commands[] = {
        {"New", &BoardCommands::OnBoardNew, {},
         [](const Rig& r) { return r.board.GetMode() == BoardMode::Setup && r.board.GetDigit(0, 0) == 0; }},
        {"Open", &BoardCommands::OnBoardOpen, {opened},
         [](const Rig& r) { return r.board.GetDigit(2, 2) == 7 && r.board.GetMode() == BoardMode::Paused; }},
        {"Restart play", &BoardCommands::OnBoardRestart, {},
         [](const Rig& r) {
             // Restart keeps the given 5 at (0,0), takes back the placed 1 at (8,8) and sets the
             // clock back to zero.
             return r.board.GetMode() == BoardMode::Playing && r.board.GetDigit(8, 8) == 0 &&
                    r.board.GetDigit(0, 0) == 5 && r.board.GetTime() == 0;
         }},
        {"Exit", &BoardCommands::OnBoardExit, {}, [](const Rig& r) { return r.shell.ended; }},
    };

    struct Path {
        const char* name;
        bool modified;
        bool hasFileName;
        std::vector<std::string> answers;
        bool goesOn;
        const char* savedTo;  // a file of the temporary folder, or nullptr
        bool reportsFailure;
    };
    // Each row scripts the prompt's answer first, then any answer for a save dialog. For example,
    // "the save fails" answers Yes, then a path in a missing folder: the save fails, the command
    // stops, and exactly one error is shown.
    const Path paths[] = {
        {"not modified: no prompt", false, false, {}, true, nullptr, false},
        {"Yes with a file name saves there", true, true, {"Yes"}, true, "current.SUD", false},
        {"Yes without one, dialog confirmed", true, false, {"Yes", "<chosen.SUD>"}, true, "chosen.SUD", false},
        {"Yes without one, dialog cancelled", true, false, {"Yes", ""}, false, nullptr, false},
        {"Yes without one, the save fails", true, false, {"Yes", "<missing/chosen.SUD>"}, false, nullptr, true},
        {"No drops the changes", true, true, {"No"}, true, nullptr, false},
        {"Cancel", true, true, {"Cancel"}, false, nullptr, false},
    };

    // 4 commands × 7 paths gives 28 combinations, each on a fresh Rig.
    for (const Guarded& g : commands)
        for (const Path& p : paths) {
            SCOPED_TRACE(std::string(g.name) + ", " + p.name);
            // The temporary folder is shared by all combinations, so a file saved by an earlier
            // one would make the Exists check below wrong.
            std::filesystem::remove(folder.Path("current.SUD"));
            std::filesystem::remove(folder.Path("chosen.SUD"));
            auto rig = std::make_unique<Rig>();
            rig->Play(p.hasFileName ? folder.Path("current.SUD") : "");
            rig->board.SetModified(p.modified);
            std::vector<std::string> answers = InFolder(p.answers);
            // A command's own answers are added only when it is expected to get past the prompt;
            // otherwise they would stay unasked and fail the emptiness check.
            if (p.goesOn)
                answers.insert(answers.end(), g.ownAnswers.begin(), g.ownAnswers.end());
            rig->Script(answers);
            // Kept for the rows that must stop, which must leave the board exactly as it was.
            const std::string before = DescribeBoard(rig->board);

            (rig->commands.*g.command)();

            EXPECT_TRUE(rig->shell.answers.empty()) << "asked less than scripted";
            // One prompt when the board is modified and none otherwise, whatever the command.
            EXPECT_EQ(rig->shell.CallsOf({"prompt"}).size(), p.modified ? 1u : 0u);
            if (p.goesOn) {
                EXPECT_TRUE(g.wentOn(*rig));
            } else {
                EXPECT_EQ(DescribeBoard(rig->board), before);
                EXPECT_FALSE(rig->shell.ended);
                // A stopped command must show no dialog, no repaint and no clock change.
                EXPECT_TRUE(rig->shell.CallsOf({"open dialog", "repaint", "clock"}).empty());
            }
            for (const char* name : {"current.SUD", "chosen.SUD"}) {
                // Only the expected file may exist, and rereading it must give back the placed 1
                // at (8,8), so the played board was saved and not some other one.
                const bool saved = p.savedTo && std::string(p.savedTo) == name;
                EXPECT_EQ(Exists(folder.Path(name)), saved) << name;
                if (saved) {
                    Board reread;
                    ASSERT_TRUE(LoadFromFile(reread, folder.Path(name)).ok);
                    EXPECT_EQ(reread.GetDigit(8, 8), 1);
                }
            }
            const std::vector<std::string> errors = rig->shell.CallsOf({"error"});
            if (p.reportsFailure) {
                ASSERT_EQ(errors.size(), 1u);
                // rfind with position 0 checks for a prefix; the rest of the message is the
                // system's own reason, which is not fixed here.
                EXPECT_EQ(errors[0].rfind("error Save: Cannot save \"" + folder.Path("missing/chosen.SUD") + "\": ", 0),
                          0u)
                    << errors[0];
            } else {
                EXPECT_TRUE(errors.empty());
            }
        }
}

// What each file command leaves in the five fields that it may change.
TEST_F(BoardCommandsTest, StateAfterEachFileCommand)
{
    const std::string paused = WriteBoardFile("paused.SUD", BoardMode::Paused, 42000);
    // A board file whose GENERAL section is gone: the squares alone.
    const std::string squaresOnly = WriteBoardFile("squares-only.SUD", BoardMode::Playing, 5000);
    // Everything before the first square's section is dropped, so the file starts at [DIGIT(0,0)]
    // with no GENERAL section. The expected result is then Setup, a time of 0 and the file's own
    // name.
    const std::string squares = ReadBytes(squaresOnly);
    WriteBytes(squaresOnly, squares.substr(squares.find("[DIGIT(0,0)]")));
    const std::string puzzleText = folder.Path("puzzle.sdk");
    WriteBytes(puzzleText, std::string(kPuzzleLine) + "\n");
    struct Case {
        const char* name;
        std::function<void(BoardCommands&)> command;
        std::vector<std::string> answers;
        // "<old>" stands for the path given to Play. Every other value goes through InFolder, so
        // "" stays empty and absolute paths stay as they are.
        std::string fileName;  // "<old>" for the one remembered before
        bool modified;
        BoardMode mode;
        int history;
        uint32_t time;
    };
    // For example, New after No empties the file name, leaves the board unmodified in Setup with
    // no history, and keeps the clock at 61000. Opening a puzzle text gives no file name but a
    // modified board.
    const Case cases[] = {
        {"New", &BoardCommands::OnBoardNew, {"No"}, "", false, BoardMode::Setup, 0, 61000},
        {"Open, dialog confirmed", &BoardCommands::OnBoardOpen, {"No", paused}, paused, false, BoardMode::Paused, 1,
         42000},
        {"Open of a file without GENERAL", &BoardCommands::OnBoardOpen, {"No", squaresOnly}, squaresOnly, false,
         BoardMode::Setup, 1, 0},
        {"Open of a puzzle text", &BoardCommands::OnBoardOpen, {"No", puzzleText}, "", true, BoardMode::Setup, 0, 0},
        {"Save As, dialog confirmed", &BoardCommands::OnBoardSaveAs, {"<chosen.SUD>"}, "<chosen.SUD>", false,
         BoardMode::Playing, 1, 61000},
        {"Save with a file name", &BoardCommands::OnBoardSave, {}, "<old>", false, BoardMode::Playing, 1, 61000},
        {"New cancelled at the prompt", &BoardCommands::OnBoardNew, {"Cancel"}, "<old>", true, BoardMode::Playing, 1,
         61000},
        {"Open cancelled in its dialog", &BoardCommands::OnBoardOpen, {"No", ""}, "<old>", true, BoardMode::Playing, 1,
         61000},
        {"Save As cancelled in its dialog", &BoardCommands::OnBoardSaveAs, {""}, "<old>", true, BoardMode::Playing, 1,
         61000},
        {"Restart play cancelled at the prompt", &BoardCommands::OnBoardRestart, {"Cancel"}, "<old>", true,
         BoardMode::Playing, 1, 61000},
    };
    // Play names the board after this path, though it is never written.
    const std::string old = folder.Path("old.SUD");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.Play(old);
        rig.Script(InFolder(c.answers));

        c.command(rig.commands);

        EXPECT_TRUE(rig.shell.answers.empty());
        // InFolder turns "<chosen.SUD>" into its full path inside the temporary folder.
        EXPECT_EQ(rig.board.GetFileName(), c.fileName == "<old>" ? old : InFolder({c.fileName})[0]);
        EXPECT_EQ(rig.board.IsModified(), c.modified);
        EXPECT_EQ(rig.board.GetMode(), c.mode);
        EXPECT_EQ(rig.board.GetHistorySize(), c.history);
        EXPECT_EQ(rig.board.GetTime(), c.time);
    }
}

TEST_F(BoardCommandsTest, SaveAsksForANameOnlyWhenTheBoardHasNone)
{
    Rig rig;
    rig.Play("");
    const std::string chosen = folder.Path("chosen.SUD");
    rig.Script({chosen});
    // Save As reports true once the chosen file is written.
    EXPECT_TRUE(rig.commands.OnBoardSaveAs());

    // Save after Save As writes to the same file without a dialog, even unmodified.
    rig.board.LeftClick(8, 7, 1);
    // Calls are cleared here so that the check below sees only what Save itself does.
    rig.shell.calls.clear();
    EXPECT_TRUE(rig.commands.OnBoardSave());
    // With a file name set, Save shows no dialog: only the wait cursor goes on and off.
    EXPECT_EQ(rig.shell.calls, (std::vector<std::string>{"wait cursor on", "wait cursor off"}));
    Board reread;
    ASSERT_TRUE(LoadFromFile(reread, chosen).ok);
    // The click at (8,7) with 1 placed a 2, and the reread file holds it, so this Save really
    // wrote the file.
    EXPECT_EQ(reread.GetDigit(8, 7), 2);
    // Save goes on working on an unmodified board as well.
    EXPECT_TRUE(rig.commands.OnBoardSave());

    // After Restart play, and after New, Save asks again, starting where the
    // last board was saved.
    for (void (BoardCommands::*command)() : {&BoardCommands::OnBoardRestart, &BoardCommands::OnBoardNew}) {
        // The name is set and the board marked unmodified so that neither Restart nor New prompts;
        // only Save's dialog is scripted.
        rig.board.SetFileName(chosen);
        rig.board.SetModified(false);
        (rig.commands.*command)();
        rig.shell.calls.clear();
        rig.Script({""});
        EXPECT_FALSE(rig.commands.OnBoardSave());
        // The dialog starts in the folder of the last saved board, with no name offered.
        EXPECT_EQ(rig.shell.calls, std::vector<std::string>{"save dialog at " + folder.Path() + "/ cancelled"});
    }
}

TEST_F(BoardCommandsTest, SaveWritesOrReportsWhyNot)
{
    struct Case {
        const char* name;
        BoardMode mode;
        std::string path;
        bool written;
    };
    const Case cases[] = {
        {"in Playing", BoardMode::Playing, "<board.SUD>", true},
        {"in Paused, which stays paused", BoardMode::Paused, "<board.SUD>", true},
        {"into a folder that does not exist", BoardMode::Playing, "<missing/board.SUD>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The path always goes through InFolder, so the missing-folder case points inside the
        // temporary folder.
        const std::string path = InFolder({c.path})[0];
        Rig rig;
        rig.Play(path);
        // Play leaves the board Playing, so only the Paused case needs a switch.
        if (c.mode == BoardMode::Paused)
            rig.game.OnModePause();
        rig.shell.calls.clear();

        EXPECT_EQ(rig.commands.OnBoardSave(), c.written);

        // The wait cursor is gone before any message shows.
        std::vector<std::string> expected = {"wait cursor on", "wait cursor off"};
        // Only a failed save adds a message, and it comes after the wait cursor is gone.
        if (!c.written)
            expected.push_back("error Save: Cannot save \"" + path + "\": the folder does not exist.");
        EXPECT_EQ(rig.shell.CallsOf({"wait", "error", "status", "press"}), expected);
        // A failed save leaves the board modified; either way the file name stays what it was.
        EXPECT_EQ(rig.board.IsModified(), !c.written);
        EXPECT_EQ(rig.board.GetFileName(), path);
        EXPECT_EQ(rig.board.GetMode(), c.mode);
        if (c.written) {
            Board reread;
            ASSERT_TRUE(LoadFromFile(reread, path).ok);
            // The mode is written as it was, so a Paused board opens Paused again.
            EXPECT_EQ(reread.GetMode(), c.mode);
        }
    }
}

TEST_F(BoardCommandsTest, OpenShowsTheFilesModeAndTime)
{
    struct Case {
        BoardMode mode;
        uint32_t time;
        const char* status0;
        bool clockRuns;
    };
    // The clock shows only in Playing: 61000 ms is one minute and one second, which shows as 1:01.
    // The other modes show their name alone.
    const Case cases[] = {
        {BoardMode::Setup, 0, "Setup", false},
        {BoardMode::Playing, 61000, "Playing - 1:01", true},
        {BoardMode::Paused, 42000, "Paused", false},
        {BoardMode::Complete, 125400, "Complete", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status0);
        // The same file name is written over for each case.
        const std::string path = WriteBoardFile("open.SUD", c.mode, c.time);
        Rig rig;
        rig.Play(folder.Path("before.SUD"));
        // An unmodified board is not prompted, so the open dialog gets the first scripted answer.
        rig.board.SetModified(false);
        rig.Script({path});

        rig.commands.OnBoardOpen();

        // The open dialog starts at the current board's file.
        EXPECT_EQ(rig.shell.calls.front(), "open dialog at " + folder.Path("before.SUD") + " -> " + path);
        EXPECT_EQ(rig.board.GetMode(), c.mode);
        EXPECT_EQ(rig.board.GetTime(), c.time);
        EXPECT_EQ(rig.shell.status[0], c.status0);
        // The Play and Pause buttons are shown pressed only in their own modes.
        EXPECT_EQ(rig.shell.pressed[ID_MODE_PLAY], c.mode == BoardMode::Playing);
        EXPECT_EQ(rig.shell.pressed[ID_MODE_PAUSE], c.mode == BoardMode::Paused);
        EXPECT_EQ(rig.shell.clockRunning, c.clockRuns);
        EXPECT_EQ(rig.shell.calls.back(), "repaint window");
        EXPECT_EQ(rig.board.GetFileName(), path);
    }
}

// Whatever the file's fault, the message names it and nothing else happens.
TEST_F(BoardCommandsTest, ARefusedOpenChangesNothing)
{
    const std::string outOfRange = WriteBoardFile("range.SUD", BoardMode::Playing, 5000);
    std::string bytes = ReadBytes(outOfRange);
    // Replaces the ten characters of "SELECTED=0" with "SELECTED=12": a value out of range in a
    // file that is otherwise whole.
    WriteBytes(outOfRange, bytes.replace(bytes.find("SELECTED=0"), 10, "SELECTED=12"));
    const std::string cutShort = WriteBoardFile("cut.SUD", BoardMode::Playing, 5000);
    bytes = ReadBytes(cutShort);
    // Half of the file's bytes, so the squares after the cut are missing.
    WriteBytes(cutShort, bytes.substr(0, bytes.size() / 2));
    const std::string notABoard = folder.Path("notes.txt");
    WriteBytes(notABoard, "shopping list\r\nmilk\r\n");
    const std::string empty = folder.Path("empty.txt");
    WriteBytes(empty, "");
    const std::string shortPuzzle = folder.Path("short.sdk");
    // The first square is dropped, leaving 80 on the line.
    WriteBytes(shortPuzzle, std::string(kPuzzleLine).substr(1) + "\n");
    // A folder whose name ends like a board file's, which cannot be read as a file.
    std::filesystem::create_directory(folder.Path("folder.SUD"));
    struct Case {
        const char* name;
        std::string path;
        std::string messageStart;
    };
    const Case cases[] = {
        {"missing", folder.Path("missing.SUD"), "Cannot open \"" + folder.Path("missing.SUD") + "\": "},
        {"a folder, which cannot be read", folder.Path("folder.SUD"),
         "Cannot open \"" + folder.Path("folder.SUD") + "\": "},
        {"neither a board file nor a puzzle text", notABoard,
         "\"" + notABoard + "\" is not a puzzle text. The text has no digits and no marks for empty squares."},
        {"an empty file", empty, "\"" + empty + "\" is not a puzzle text. The text is empty."},
        {"a puzzle text one square short", shortPuzzle,
         "\"" + shortPuzzle + "\" is not a puzzle text. Line 1 holds only 80 squares. A puzzle has 81."},
        {"a value out of range", outOfRange, "\"" + outOfRange + "\" is not a board file"},
        {"a board file cut short", cutShort, "\"" + cutShort + "\" is incomplete: it holds 41 of the 81 squares"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.Play(folder.Path("before.SUD"));
        const bool clockBefore = rig.shell.clockRunning;
        const std::string before = DescribeBoard(rig.board);
        // "No" to the prompt, since Play left the board modified; then the path for the dialog.
        rig.Script({"No", c.path});

        rig.commands.OnBoardOpen();

        EXPECT_EQ(DescribeBoard(rig.board), before);
        EXPECT_EQ(rig.shell.clockRunning, clockBefore);
        // The prompt and the open dialog come first, so the error is the third call.
        ASSERT_EQ(rig.shell.calls.size(), 3u);
        EXPECT_EQ(rig.shell.calls[2].rfind("error Open: " + c.messageStart, 0), 0u) << rig.shell.calls[2];
        // Opening the path directly, with no prompt or dialog, must be refused just the same and
        // leave the board alone.
        EXPECT_FALSE(rig.commands.OpenPath(c.path));
        EXPECT_EQ(DescribeBoard(rig.board), before);
    }
}

// A puzzle text becomes a new board in Setup: its digits as givens, the
// candidates worked out from them, and no file, so Save asks for a name.
TEST_F(BoardCommandsTest, OpenOfAPuzzleTextStartsItAsANewUnsavedBoard)
{
    struct Case {
        const char* name;
        const char* fileName;
        std::string text;
    };
    // All three texts must give the same givens, whatever their line endings, trailing solution,
    // comments or grid drawing.
    const Case cases[] = {
        {"one line", "puzzle.sdk", std::string(kPuzzleLine) + "\n"},
        {"one line with CR LF and its solution", "solved.txt",
         std::string(kPuzzleLine) + "\r\n" + kSampleSolution + "\r\n"},
        {"a grid drawing with a comment", "grid.txt", kPuzzleGrid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Path(c.fileName);
        WriteBytes(path, c.text);
        Rig rig;
        rig.Play(folder.Path("before.SUD"));
        ASSERT_TRUE(rig.shell.clockRunning);
        rig.Script({"No", path});

        rig.commands.OnBoardOpen();

        // Writing the givens back out gives the original line, so every given was read in.
        EXPECT_EQ(WritePuzzleText(rig.board.Givens()), kPuzzleLine);
        // The digit from the text is marked as a given, not only placed.
        EXPECT_EQ(rig.board.GetCell(0, 0).given, 1);
        EXPECT_EQ(rig.board.GetDigit(0, 0), 5);
        // The square at row 1, column 3 sees 5, 3 and 7 in its row, 8 in its
        // column and 6 and 9 in its box: 1, 2 and 4 are left.
        for (int candidate = 0; candidate < 9; ++candidate)
            EXPECT_EQ(rig.board.IsVisible(0, 2, candidate), candidate == 0 || candidate == 1 || candidate == 3)
                << candidate + 1;
        // A puzzle text always starts in Setup; the clock, which Play had running, is stopped.
        EXPECT_EQ(rig.board.GetMode(), BoardMode::Setup);
        EXPECT_EQ(rig.shell.status[0], "Setup");
        EXPECT_TRUE(rig.shell.pressed[ID_MODE_SETUP]);
        // Undo is greyed out because the new board starts with no history.
        EXPECT_FALSE(rig.shell.enabled[ID_BOARD_UNDO]);
        EXPECT_FALSE(rig.shell.clockRunning);
        EXPECT_EQ(rig.shell.calls.back(), "repaint window");
        EXPECT_TRUE(rig.shell.CallsOf({"error"}).empty());
        EXPECT_EQ(ReadBytes(path), c.text);

        // Save asks for a board file's name instead of writing over the text,
        // offering the puzzle's own name as a board file, beside the text.
        rig.shell.calls.clear();
        rig.Script({""});
        EXPECT_FALSE(rig.commands.OnBoardSave());
        // The offered name is the text's own stem with ".SUD" in the same folder: "grid.txt" is
        // offered as "grid.SUD".
        const std::string offered = folder.Path(std::filesystem::path(c.fileName).stem().string() + ".SUD");
        EXPECT_EQ(rig.shell.calls, std::vector<std::string>{"save dialog at " + offered + " cancelled"});
        EXPECT_EQ(ReadBytes(path), c.text);
    }

    // A text whose own name is a board file's is offered no name: Save must
    // not offer to write over it.
    const std::string named = folder.Path("text.SUD");
    // The text is named like a board file, so offering its stem with ".SUD" would offer the text's
    // own path.
    WriteBytes(named, std::string(kPuzzleLine) + "\n");
    Rig rig;
    // A fresh Rig is unmodified, so no prompt comes: the path answers the open dialog, and ""
    // cancels the later save dialog.
    rig.Script({named, ""});
    rig.commands.OnBoardOpen();
    ASSERT_EQ(WritePuzzleText(rig.board.Givens()), kPuzzleLine);
    rig.shell.calls.clear();
    EXPECT_FALSE(rig.commands.OnBoardSave());
    EXPECT_EQ(rig.shell.calls, std::vector<std::string>{"save dialog at " + folder.Path() + "/ cancelled"});
    {
    }
}

// A new puzzle starts as a puzzle text does: its givens on a new, unsaved
// board in Setup, once the player has had the say over unsaved changes.
TEST_F(BoardCommandsTest, ANewPuzzleOfALevelStartsAsAnUnsavedSetupBoardAfterThePrompt)
{
    // The test relies on GeneratePuzzle giving the same grid for the same arguments, since the
    // command is called with them again.
    const PuzzleGrid expected = GeneratePuzzle(Level::Easy, 7);
    Rig rig;
    rig.Play(folder.Path("before.SUD"));
    const std::string before = DescribeBoard(rig.board);
    // Cancel at the prompt must stop the command before any puzzle reaches the board.
    rig.Script({"Cancel"});
    rig.commands.OpenNewPuzzle(Level::Easy, 7);
    EXPECT_EQ(DescribeBoard(rig.board), before);

    rig.Script({"No"});
    rig.commands.OpenNewPuzzle(Level::Easy, 7);
    EXPECT_TRUE(rig.shell.answers.empty());
    EXPECT_EQ(rig.board.Givens(), expected);
    EXPECT_EQ(rig.board.GetMode(), BoardMode::Setup);
    EXPECT_EQ(rig.shell.status[0], "Setup");
    EXPECT_FALSE(rig.shell.clockRunning);
    EXPECT_EQ(rig.board.GetFileName(), "");
    EXPECT_EQ(rig.shell.calls.back(), "repaint window");
}

TEST_F(BoardCommandsTest, UndoAfterOpenBringsBackTheEarlierBoardAndKeepsTheFilesTime)
{
    const std::string path = WriteBoardFile("playing.SUD", BoardMode::Playing, 42000);
    Rig rig;
    rig.board.LeftClick(0, 0, 4);
    // No Play here, so the board in front of the Open is in Setup.
    rig.board.LeftClick(4, 4, 2);  // two givens in Setup: two steps of history
    rig.Script({"No", path});
    rig.commands.OnBoardOpen();
    ASSERT_EQ(rig.board.GetDigit(2, 2), 7);
    ASSERT_TRUE(rig.shell.clockRunning);

    // The Open counts as one step of history and is the one undone.
    rig.commands.OnBoardUndo();

    EXPECT_EQ(rig.board.GetDigit(0, 0), 5);
    EXPECT_EQ(rig.board.GetDigit(4, 4), 0);
    EXPECT_EQ(rig.board.GetDigit(2, 2), 0);
    EXPECT_EQ(rig.board.GetMode(), BoardMode::Setup);
    EXPECT_TRUE(rig.board.IsModified());
    // The clock keeps the opened file's 42000 even though the board is back in Setup. A history of
    // 1 is what is left of the two Setup steps.
    EXPECT_EQ(rig.board.GetTime(), 42000u);
    EXPECT_EQ(rig.shell.status[0], "Setup");
    EXPECT_FALSE(rig.shell.clockRunning);
    EXPECT_EQ(rig.board.GetHistorySize(), 1);
}

// Undo past an Open brings back the board from before it together with that
// board's file name, so Save writes it where it belongs (or asks where), and
// never over the file just opened.
TEST_F(BoardCommandsTest, SaveAfterUndoPastAnOpenWritesTheEarlierBoardsOwnFile)
{
    const std::string opened = WriteBoardFile("opened.SUD", BoardMode::Playing, 42000);
    const std::string openedBytes = ReadBytes(opened);
    const std::string named = folder.Path("named.SUD");
    const std::string puzzle = folder.Path("puzzle.sdk");
    WriteBytes(puzzle, std::string(kPuzzleLine) + "\n");
    const std::string chosen = folder.Path("chosen.SUD");
    struct Case {
        const char* name;
        std::function<void(Rig&)> makeBoard;  // the board that the Open replaces, modified
        std::vector<std::string> saveDialog;  // what Save's dialog is answered, if it shows
        std::string savedTo;
    };
    // A new board has no name, so Save asks. A named board saves to its own file without a dialog.
    // A board from a puzzle text has no file either, so Save asks.
    const Case cases[] = {
        {"a new board",
         [](Rig& r) {
             r.board.LeftClick(0, 0, 4);
             r.board.LeftClick(4, 4, 2);
         },
         {chosen}, chosen},
        {"a named board",
         [&](Rig& r) {
             r.board.LeftClick(0, 0, 4);
             r.Script({named});
             // ASSERT works inside this lambda because the lambda returns void.
             ASSERT_TRUE(r.commands.OnBoardSaveAs());
             r.board.LeftClick(4, 4, 2);
         },
         {}, named},
        {"a board opened from puzzle text",
         [&](Rig& r) {
             r.Script({puzzle});
             r.commands.OnBoardOpen();
             ASSERT_EQ(r.board.GetDigit(0, 0), 5);
             // The third argument 3 places a 4 at (0,2), one of the candidates 1, 2 and 4 left
             // there; 0 then places the 1 at (8,8).
             r.board.LeftClick(0, 2, 3);
             r.board.LeftClick(8, 8, 0);
         },
         {chosen}, chosen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed before each case, so a file left by an earlier case cannot pass
        // for this case's save.
        std::filesystem::remove(named);
        std::filesystem::remove(chosen);
        Rig rig;
        c.makeBoard(rig);
        // The name before the Open is what Undo must bring back.
        const std::string nameBefore = rig.board.GetFileName();
        rig.Script({"No", opened});
        rig.commands.OnBoardOpen();
        ASSERT_EQ(rig.board.GetFileName(), opened);
        ASSERT_EQ(rig.board.GetDigit(2, 2), 7);

        rig.commands.OnBoardUndo();
        EXPECT_EQ(rig.board.GetFileName(), nameBefore);
        EXPECT_NE(rig.board.GetDigit(2, 2), 7);
        rig.shell.calls.clear();
        rig.Script(c.saveDialog);
        EXPECT_TRUE(rig.commands.OnBoardSave());

        EXPECT_TRUE(rig.shell.answers.empty());
        // There must be one save dialog exactly when one answer was scripted for it.
        EXPECT_EQ(rig.shell.CallsOf({"save dialog"}).size(), c.saveDialog.size());
        EXPECT_EQ(rig.board.GetFileName(), c.savedTo);
        Board saved;
        ASSERT_TRUE(LoadFromFile(saved, c.savedTo).ok);
        EXPECT_EQ(GridText(saved), GridText(rig.board));
        // The opened board file and the puzzle text must both stay byte for byte as they were.
        EXPECT_EQ(ReadBytes(opened), openedBytes);
        EXPECT_EQ(ReadBytes(puzzle), std::string(kPuzzleLine) + "\n");
    }
}

TEST_F(BoardCommandsTest, BoardMenuGreysRestartOutsidePlayingAndUndoWithoutHistory)
{
    // 4 modes × with or without history: 8 cases.
    for (const BoardMode mode : {BoardMode::Setup, BoardMode::Playing, BoardMode::Paused, BoardMode::Complete})
        for (const bool history : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(mode)) + (history ? " with history" : " without"));
            Rig rig;
            // This gives the board one step of history without any move.
            if (history)
                rig.board.PushSnapshot();
            // Calls are cleared after the switch, so only the menu's own calls are compared.
            rig.game.SwitchMode(mode);
            rig.shell.calls.clear();

            rig.commands.OnInitMenuPopup();

            // Two menu entries are set: the first is enabled only in Playing, the second only when
            // there is history.
            EXPECT_EQ(rig.shell.calls, (std::vector<std::string>{
                                           std::string("menu 2306 ") + (mode == BoardMode::Playing ? "1" : "0"),
                                           std::string("menu 2315 ") + (history ? "1" : "0")}));
        }
}

// The 100 ms tick runs exactly while Playing, whatever led there.
TEST_F(BoardCommandsTest, ClockRunsOnlyWhilePlaying)
{
    const std::string setupFile = WriteBoardFile("setup.SUD", BoardMode::Setup, 0);
    const std::string playingFile = WriteBoardFile("playing.SUD", BoardMode::Playing, 5000);
    Rig rig;
    struct Step {
        const char* name;
        std::function<void()> act;
        bool runs;
    };
    // All steps share one Rig and act on what the step before left. For example, "Undo while
    // Paused" takes back the digit placed while Playing, and the clock runs again.
    const Step steps[] = {
        {"Setup at start", [&] { rig.game.SwitchMode(BoardMode::Setup); }, false},
        {"Play", [&] { rig.game.OnModePlay(); }, true},
        {"a placed digit leaves it running", [&] { rig.board.LeftClick(3, 3, 0); }, true},
        {"Pause", [&] { rig.game.OnModePause(); }, false},
        {"Undo while Paused", [&] { rig.commands.OnBoardUndo(); }, true},
        {"Restart play", [&] { rig.commands.OnBoardRestart(); }, true},
        {"solved", [&] { rig.game.OnBoardSolved(); }, false},
        {"Setup from Complete", [&] { rig.game.OnModeSetup(); }, false},
        {"Open of a Playing file", [&] { rig.commands.OpenPath(playingFile); }, true},
        {"Open of a Setup file", [&] { rig.commands.OpenPath(setupFile); }, false},
        {"Play again", [&] { rig.game.OnModePlay(); }, true},
        {"New", [&] { rig.commands.OnBoardNew(); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        rig.shell.calls.clear();
        step.act();
        EXPECT_EQ(rig.shell.clockRunning, step.runs);
        // At most one clock call per step, so no step starts or stops the tick twice.
        EXPECT_LE(rig.shell.CallsOf({"clock"}).size(), 1u);
    }
}

TEST_F(BoardCommandsTest, PrintHelpAboutAndExitGoToTheirServices)
{
    struct Case {
        int commandId;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {ID_BOARD_PRINT, {"print mode 0", "repaint window"}},
        {ID_HELP_OVERVIEW, {"help 8"}},
        {ID_HELP_TOPICS, {"help 0"}},
        {ID_HELP_LICENSE, {"help 6"}},
        {ID_HELP_WHATS_NEW, {"help 9"}},
        {ID_HELP_ABOUT, {"about"}},
        {ID_BOARD_EXIT, {"end run"}},
        {ID_BOARD_UNDO, {}},  // nothing to undo
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandId);
        Rig rig;
        // Each of these IDs is handled here, so OnCommand reports true, even for Undo with nothing
        // to undo.
        EXPECT_TRUE(rig.commands.OnCommand(c.commandId));
        EXPECT_EQ(rig.shell.calls, c.calls);
        // None of these commands may change the board: it must still match a fresh Rig's board.
        EXPECT_EQ(DescribeBoard(rig.board), DescribeBoard(Rig().board));
    }
    Rig rig;
    // IDs that belong to the game state are not handled here, and OnCommand reports false for
    // them.
    EXPECT_FALSE(rig.commands.OnCommand(ID_MODE_PLAY));  // the game state's own
}
