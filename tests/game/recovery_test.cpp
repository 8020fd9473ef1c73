#include "game/recovery.h"

#include "game/board_commands.h"
#include "game/command_ids.h"
#include "game/game_state.h"
#include "files/board_file.h"
#include "files/recovery_copy.h"
#include "tests/board/grid_text.h"
#include "tests/files/played_board.h"
#include "tests/files/temp_folder.h"
#include "tests/game/fake_shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// One running Kadrel: its board, game and commands over a scripted shell,
// keeping its copy in folder. Destroyed without OnNormalEnd, it is a
// Kadrel that was killed: its copy stays, and its lock goes.
struct Kadrel {
    explicit Kadrel(const std::string& folder) : recovery(board, game, shell, folder) {}

    // What the window does after an input or a command: look at the copy,
    // here waiting until it is on disk.
    void Changed()
    {
        recovery.OnBoardMaybeChanged();
        recovery.Finish();
    }

    Board board;
    FakeShell shell;
    GameState game{board, shell};
    BoardCommands commands{board, game, shell};
    Recovery recovery;
};

class RecoveryTest : public ::testing::Test {
protected:
    std::string Folder() const { return temp.Path("state/kadrel"); }

    std::vector<std::string> Copies() const
    {
        std::vector<std::string> copies;
        struct stat info {};
        if (::stat(Folder().c_str(), &info) != 0)
            return copies;
        for (const std::string& name : FolderEntries(Folder()))
            if (name.size() > 9 && name.substr(name.size() - 9) == ".recovery")
                copies.push_back(Folder() + "/" + name);
        return copies;
    }

    // The board in the one copy there is, as DescribeRestorable shows it.
    std::string CopiedBoard() const
    {
        const std::vector<std::string> copies = Copies();
        if (copies.size() != 1)
            return "copies: " + std::to_string(copies.size());
        const RecoveryCopyReading reading = ReadRecoveryCopy(ReadBytes(copies[0]));
        if (reading.outcome != RecoveryCopyReading::Outcome::Read)
            return "unreadable";
        Board board;
        board.Restore(reading.image);
        return DescribeRestorable(board);
    }

    // A Kadrel with one given set up at this square, then killed; its copy
    // made to look written at that time.
    std::string KilledWithAGiven(int box, int cell, time_t writtenAt)
    {
        auto kadrel = std::make_unique<Kadrel>(Folder());
        const std::vector<std::string> before = Copies();
        kadrel->board.LeftClick(box, cell, 0);
        kadrel->Changed();
        kadrel.reset();
        for (const std::string& copy : Copies())
            if (std::find(before.begin(), before.end(), copy) == before.end()) {
                const timespec times[2] = {{writtenAt, 0}, {writtenAt, 0}};
                ::utimensat(AT_FDCWD, copy.c_str(), times, 0);
                return copy;
            }
        ADD_FAILURE() << "no copy was left";
        return {};
    }

    TempFolder temp;
};

}  // namespace

// There while the board has unsaved changes, and only then: a first change
// makes it, a save, a new board and an opened one without changes take it
// away, and a normal end leaves nothing.
TEST_F(RecoveryTest, TheCopyIsThereWhileTheBoardHasUnsavedChanges)
{
    Kadrel kadrel(Folder());
    const std::string saved = temp.Path("game.SUD");
    struct Step {
        const char* name;
        std::vector<std::string> answers;
        std::function<void(Kadrel&)> act;
        bool copy;
    };
    const Step steps[] = {
        {"a new Kadrel", {}, [](Kadrel&) {}, false},
        {"a given typed", {}, [](Kadrel& k) { k.board.LeftClick(0, 0, 4); }, true},
        {"another", {}, [](Kadrel& k) { k.board.LeftClick(4, 4, 2); }, true},
        {"Save As", {saved}, [](Kadrel& k) { k.commands.OnBoardSaveAs(); }, false},
        {"Play", {}, [](Kadrel& k) { k.game.OnModePlay(); }, false},
        {"a candidate hidden", {}, [](Kadrel& k) { k.board.RightClick(8, 8, 3); }, true},
        {"Undo to the saved board", {}, [](Kadrel& k) { k.commands.OnBoardUndo(); }, false},
        {"a placement", {}, [](Kadrel& k) { k.board.LeftClick(8, 8, 0); }, true},
        {"New, without saving", {"No"}, [](Kadrel& k) { k.commands.OnBoardNew(); }, false},
        {"a given on the new board", {}, [](Kadrel& k) { k.board.LeftClick(1, 1, 1); }, true},
        {"Open of the saved game", {"No", saved}, [](Kadrel& k) { k.commands.OnBoardOpen(); }, false},
        {"a placement in it", {}, [](Kadrel& k) { k.board.LeftClick(8, 8, 0); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        kadrel.shell.answers.assign(step.answers.begin(), step.answers.end());
        step.act(kadrel);
        kadrel.Changed();
        EXPECT_TRUE(kadrel.shell.answers.empty());
        if (step.copy)
            EXPECT_EQ(CopiedBoard(), DescribeRestorable(kadrel.board));
        else
            EXPECT_TRUE(Copies().empty());
    }
    kadrel.recovery.OnNormalEnd();
    EXPECT_TRUE(FolderEntries(Folder()).empty());
    EXPECT_TRUE(kadrel.shell.CallsOf({"error", "message"}).empty());
}

TEST_F(RecoveryTest, WhilePlayingTheClockIsWrittenOnceASecond)
{
    Kadrel kadrel(Folder());
    SetUpSamplePuzzle(kadrel.board);
    kadrel.game.OnModePlay();
    kadrel.Changed();
    const auto copiedTime = [&] { return CopiedBoard().substr(0, CopiedBoard().find(", modified")); };
    ASSERT_EQ(copiedTime(), "mode 1, time 0");
    for (int tick = 1; tick <= 25; ++tick) {
        kadrel.game.OnTimer();
        kadrel.Changed();
        SCOPED_TRACE("tick " + std::to_string(tick));
        EXPECT_EQ(copiedTime(), "mode 1, time " + std::to_string(tick / 10 * 1000));
    }
}

// Yes brings the board back with its history; Playing comes back Paused
// with its clock, Play goes on with the history, and Save writes to the
// board's own file without a dialog. The old copy gives way to this
// Kadrel's own.
TEST_F(RecoveryTest, YesPutsTheBoardBackPausedWithItsClockNameAndUndo)
{
    const std::string saved = temp.Path("game.SUD");
    std::string killedBoard, killedCopy;
    {
        Kadrel killed(Folder());
        SetUpSamplePuzzle(killed.board);
        killed.shell.answers = {saved};
        killed.commands.OnBoardSaveAs();
        killed.game.OnModePlay();
        PlaySampleMoves(killed.board, 12);
        killed.board.SetTime(754300);
        killed.Changed();
        killedBoard = DescribeRestorable(killed.board);
        killedCopy = Copies().at(0);
    }
    const std::string savedBytes = ReadBytes(saved);

    Kadrel kadrel(Folder());
    kadrel.shell.answers = {"Yes"};
    kadrel.recovery.OfferLeftCopies();
    EXPECT_EQ(kadrel.shell.CallsOf({"restore", "error", "message"}),
              std::vector<std::string>{"restore question Yes"});
    std::string expected = killedBoard;
    expected.replace(0, 6, "mode 2");  // Playing comes back Paused
    EXPECT_EQ(DescribeRestorable(kadrel.board), expected);
    EXPECT_EQ(kadrel.shell.status[0], "Paused");
    EXPECT_TRUE(kadrel.shell.pressed[ID_MODE_PAUSE]);
    EXPECT_TRUE(kadrel.shell.enabled[ID_BOARD_UNDO]);
    EXPECT_FALSE(kadrel.shell.clockRunning);
    EXPECT_EQ(ReadBytes(saved), savedBytes) << "restoring writes nothing of the player's";
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_NE(Copies()[0], killedCopy);
    EXPECT_EQ(CopiedBoard(), expected);

    const int history = kadrel.board.GetHistorySize();
    kadrel.game.OnModePlay();
    EXPECT_EQ(kadrel.board.GetHistorySize(), history);
    EXPECT_EQ(kadrel.shell.status[0], "Playing - 12:34");
    kadrel.commands.OnBoardUndo();
    EXPECT_EQ(kadrel.board.GetHistorySize(), history - 1);
    kadrel.game.OnModePause();
    kadrel.game.OnModePlay();  // a pause of the player's own empties the history, as ever
    EXPECT_EQ(kadrel.board.GetHistorySize(), 0);

    EXPECT_TRUE(kadrel.commands.OnBoardSave());  // no dialog is scripted
    Board reloaded;
    ASSERT_TRUE(LoadFromFile(reloaded, saved).ok);
    EXPECT_EQ(GridText(reloaded), GridText(kadrel.board));
    kadrel.Changed();
    EXPECT_TRUE(Copies().empty());
}

// No removes a copy and offers the next, newest first; Yes takes one board
// and leaves the older copies for the next start; closing the question
// leaves every copy.
TEST_F(RecoveryTest, CopiesAreOfferedNewestFirstOneAtATime)
{
    struct Case {
        const char* name;
        std::vector<std::string> answers;
        int restoredBox;  // -1 for none
        std::vector<int> leftBoxes;
    };
    const Case cases[] = {
        {"No, then Yes", {"No", "Yes"}, 1, {0}},
        {"Yes at once", {"Yes"}, 2, {0, 1}},
        {"No to all", {"No", "No", "No"}, -1, {}},
        {"closed without an answer", {"Later"}, -1, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Folder());
        const std::string copies[] = {KilledWithAGiven(0, 0, 1000000), KilledWithAGiven(1, 0, 2000000),
                                      KilledWithAGiven(2, 0, 3000000)};
        Kadrel kadrel(Folder());
        kadrel.shell.answers.assign(c.answers.begin(), c.answers.end());
        kadrel.recovery.OfferLeftCopies();
        EXPECT_TRUE(kadrel.shell.answers.empty());
        for (int box = 0; box < 3; ++box)
            EXPECT_EQ(kadrel.board.GetDigit(box, 0), box == c.restoredBox ? 1 : 0) << "box " << box;
        kadrel.recovery.Finish();
        for (int box = 0; box < 3; ++box) {
            const bool left = std::find(c.leftBoxes.begin(), c.leftBoxes.end(), box) != c.leftBoxes.end();
            EXPECT_EQ(std::filesystem::exists(copies[box]), left) << "box " << box;
        }
        EXPECT_EQ(Copies().size(), c.leftBoxes.size() + (c.restoredBox >= 0 ? 1 : 0));
    }
}

TEST_F(RecoveryTest, ACopyOfAKadrelStillRunningIsNotOffered)
{
    Kadrel running(Folder());
    running.board.LeftClick(0, 0, 0);
    running.Changed();

    Kadrel starting(Folder());
    starting.recovery.OfferLeftCopies();
    EXPECT_TRUE(starting.shell.calls.empty());
    EXPECT_EQ(CopiedBoard(), DescribeRestorable(running.board));
}

// Never restored half: a copy that cannot be read is moved aside with one
// line that says so, and the next one is offered.
TEST_F(RecoveryTest, ACopyThatCannotBeReadIsMovedAsideAndTheStartGoesOn)
{
    KilledWithAGiven(0, 0, 1000000);
    const std::string cutOff = KilledWithAGiven(1, 0, 2000000);
    const std::string bytes = ReadBytes(cutOff);
    WriteBytes(cutOff, bytes.substr(0, bytes.size() - 1));
    const timespec times[2] = {{2000000, 0}, {2000000, 0}};
    ::utimensat(AT_FDCWD, cutOff.c_str(), times, 0);
    const std::string aside = cutOff.substr(0, cutOff.size() - 9) + ".unreadable";

    Kadrel kadrel(Folder());
    kadrel.shell.answers = {"Yes"};
    kadrel.recovery.OfferLeftCopies();
    EXPECT_EQ(kadrel.shell.CallsOf({"restore", "error", "message"}),
              (std::vector<std::string>{"error Restore: The recovery copy \"" + cutOff +
                                            "\" cannot be restored: it was cut off; it was moved aside to \"" +
                                            aside + "\".",
                                        "restore question Yes"}));
    EXPECT_EQ(kadrel.board.GetDigit(0, 0), 1);
    EXPECT_EQ(ReadBytes(aside), bytes.substr(0, bytes.size() - 1));
}

// The board keeps working; the player hears of it once, not at every change.
TEST_F(RecoveryTest, AStateFolderThatCannotBeWrittenIsSaidOnce)
{
    WriteBytes(temp.Path("state"), "a file where the folder would go");
    Kadrel kadrel(Folder());
    for (int move = 0; move < 5; ++move) {
        kadrel.board.LeftClick(move, 0, move);
        kadrel.Changed();
    }
    EXPECT_EQ(kadrel.board.GetHistorySize(), 5);
    EXPECT_EQ(kadrel.shell.CallsOf({"error", "message"}),
              std::vector<std::string>{"error Recovery Copy: Kadrel cannot keep a recovery copy of this board: cannot "
                                       "write in \"" + Folder() + "\": a part of the path is not a folder. The "
                                       "board works as before; save it to keep your changes."});
}

// A signal or the session's end: the copy holds the exact time, and stays
// for the next start whatever happens on the way out.
TEST_F(RecoveryTest, AnEndWithoutThePromptKeepsTheCopyForTheNextStart)
{
    {
        Kadrel ending(Folder());
        SetUpSamplePuzzle(ending.board);
        ending.game.OnModePlay();
        ending.Changed();
        for (int tick = 0; tick < 7; ++tick)
            ending.game.OnTimer();
        ending.recovery.KeepForNextStart();
        EXPECT_EQ(CopiedBoard().substr(0, 15), "mode 1, time 70");
        ending.shell.answers = {"No"};
        ending.commands.OnBoardNew();
        ending.Changed();
        ending.recovery.OnNormalEnd();
        EXPECT_EQ(CopiedBoard().substr(0, 15), "mode 1, time 70");
    }
    Kadrel next(Folder());
    next.shell.answers = {"Yes"};
    next.recovery.OfferLeftCopies();
    EXPECT_EQ(next.board.GetTime(), 700u);
    EXPECT_EQ(next.board.GetMode(), BoardMode::Paused);
}
