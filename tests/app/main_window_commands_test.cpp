// The commands with the real prompt, file dialogs and timer, offscreen.

#include "app/about_dialog.h"
#include "game/command_ids.h"
#include "app/main_tool_bar.h"
#include "app/main_window.h"
#include "files/board_file.h"
#include "tests/app/dialog_script.h"
#include "tests/app/modal_answerer.h"
#include "tests/files/temp_folder.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The real main window, shown offscreen, and a temporary folder for the files it reads and writes;
// the window is destroyed before the folder.
class MainWindowCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // A modified board: a given 5 typed into the first square in Setup.
    void MakeChange() { window.GetBoard().LeftClick(0, 0, 4); }

    // Full path of a name in the temporary folder, as a QString typed into a file dialog.
    QString InFolder(const std::string& name) const { return QString::fromStdString(folder.Path(name)); }

    TempFolder folder;
    MainWindow window;
};

}  // namespace

// New on a modified board asks first; Cancel, Escape and closing the box keep the board, and No
// drops it without saving.
TEST_F(MainWindowCommandsTest, PromptAsksWithYesNoCancelAndTreatsEscapeAndCloseAsCancel)
{
    struct Case {
        const char* name;
        DialogScript::Step answer;
        bool boardKept;
    };
    const Case cases[] = {
        {"Cancel", DialogScript::Press(QMessageBox::Cancel), true},
        {"Escape", DialogScript::Escape(), true},
        {"the box closed", DialogScript::Close(), true},
        {"No", DialogScript::Press(QMessageBox::No), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round modifies the board again; No comes last because it is the only answer that
        // empties the board.
        MakeChange();
        // The script answers each modal dialog in order; Done is true once every step was used.
        DialogScript script({c.answer});
        window.OnCommand(ID_BOARD_NEW);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(script.seen, std::vector<std::string>{"box Save: Shall I save this board first"});
        EXPECT_EQ(script.lastIcon, QMessageBox::Question);
        EXPECT_EQ(script.lastButtons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(window.GetBoard().GetDigit(0, 0), c.boardKept ? 5 : 0);
        EXPECT_EQ(window.GetBoard().IsModified(), c.boardKept);
    }
}

// A name typed without a suffix gets the dialog's SUD suffix, so "mine" is written as mine.SUD.
TEST_F(MainWindowCommandsTest, SaveAsThroughTheFileDialogAddsTheSuffixAndAsksBeforeReplacing)
{
    MakeChange();
    const std::string written = folder.Path("mine.SUD");
    {
        DialogScript script({DialogScript::Type(InFolder("mine"))});
        window.OnCommand(ID_BOARD_SAVE_AS);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(script.seen, std::vector<std::string>{"file dialog Save As"});
        EXPECT_EQ(script.lastFilters, (QStringList{"Sudoku Files (*.SUD *.sud)", "All Files (*)"}));
        EXPECT_EQ(script.lastSuffix, QStringLiteral("SUD"));
    }
    EXPECT_EQ(window.GetBoard().GetFileName(), written);
    EXPECT_FALSE(window.GetBoard().IsModified());
    // The file is read back from disk to show that the 5 was written.
    Board reread;
    ASSERT_TRUE(LoadFromFile(reread, written).ok);
    EXPECT_EQ(reread.GetDigit(0, 0), 5);

    // Onto the same file again: No keeps the dialog open, Yes replaces the file.
    window.GetBoard().LeftClick(8, 8, 0);
    // "mine" again becomes mine.SUD, which exists: No to the replace box leaves the dialog open,
    // then the full name and Yes replace the file.
    DialogScript script({DialogScript::Type(InFolder("mine")), DialogScript::Press(QMessageBox::No),
                         DialogScript::Type(InFolder("mine.SUD")), DialogScript::Press(QMessageBox::Yes)});
    window.OnCommand(ID_BOARD_SAVE_AS);
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(script.seen.size(), 4u);
    // rfind with a start of 0 tests that the text begins with the prefix.
    EXPECT_EQ(script.seen[1].rfind("box Save As: ", 0), 0u) << script.seen[1];
    EXPECT_NE(script.seen[1].find("mine.SUD already exists"), std::string::npos) << script.seen[1];
    ASSERT_TRUE(LoadFromFile(reread, written).ok);
    EXPECT_EQ(reread.GetDigit(8, 8), 1);
    // The replacing save leaves the single file and writes no second one.
    EXPECT_EQ(std::vector<std::string>(FolderEntries(folder.Path())), std::vector<std::string>{"mine.SUD"});
}

TEST_F(MainWindowCommandsTest, OpenDialogTakesOnlyAFileThatExists)
{
    Board saved;
    saved.LeftClick(2, 2, 6);
    // The stored mode is Paused, so opening the file restores the pause: the status reads Paused
    // and Pause is pressed.
    saved.StoreMode(BoardMode::Paused);
    saved.SetTime(42000);
    ASSERT_TRUE(SaveToFile(saved, folder.Path("paused.SUD")).ok);

    // The absent name draws a box that Ok closes; the dialog then opens again and takes the
    // existing file.
    DialogScript script({DialogScript::Type(InFolder("absent.SUD")), DialogScript::Press(QMessageBox::Ok),
                         DialogScript::Type(InFolder("paused.SUD"))});
    window.OnCommand(ID_BOARD_OPEN);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.lastFileMode, QFileDialog::ExistingFile);
    EXPECT_EQ(script.lastSuffix, QString()) << "a typed name is the file's name";
    EXPECT_EQ(script.lastFilters,
              (QStringList{"Sudoku Files (*.SUD *.sud)", "Puzzle Text (*.txt *.sdk *.sdm *.ss)", "All Files (*)"}));
    ASSERT_EQ(script.seen.size(), 3u);
    EXPECT_EQ(script.seen[0], "file dialog Open");
    // LeftClick's last argument is the digit minus one, so 6 gives the 7 checked here.
    EXPECT_EQ(window.GetBoard().GetDigit(2, 2), 7);
    EXPECT_EQ(window.GetBoard().GetFileName(), folder.Path("paused.SUD"));
    EXPECT_EQ(window.StatusText(0), QStringLiteral("Paused"));
    EXPECT_TRUE(window.ToolBar()->IsPressed(ID_MODE_PAUSE));
}

// A fresh run's Open dialog starts in the book, under "Puzzle Text": a name
// typed there without ".SUD" names that very file.
TEST_F(MainWindowCommandsTest, OpenTakesATypedNameAsItIs)
{
    // A file named "puzzle" with no suffix is opened as puzzle text, and its digits become givens.
    const std::string puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    WriteBytes(folder.Path("puzzle"), puzzle + "\n");
    DialogScript script({DialogScript::Type(InFolder("puzzle"))});
    window.OnCommand(ID_BOARD_OPEN);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.seen, std::vector<std::string>{"file dialog Open"});
    EXPECT_EQ(window.GetBoard().GetDigit(0, 0), 5);
    EXPECT_EQ(window.GetBoard().GetCell(0, 0).given, 1);
}

TEST_F(MainWindowCommandsTest, OpenFileShowsARefusalAndKeepsTheBoard)
{
    const std::string notABoard = folder.Path("notes.txt");
    WriteBytes(notABoard, "milk\n");
    MakeChange();
    // The refusal box is the only dialog; after Ok the modified board, its 5 and Setup are all
    // kept.
    DialogScript script({DialogScript::Press(QMessageBox::Ok)});
    window.OpenFile(QString::fromStdString(notABoard));
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0], "box Open: \"" + notABoard +
                                  "\" is not a puzzle text. The text has no digits and no marks for empty squares.");
    EXPECT_EQ(window.GetBoard().GetDigit(0, 0), 5);
    EXPECT_TRUE(window.GetBoard().IsModified());
    EXPECT_EQ(window.StatusText(0), QStringLiteral("Setup"));
}

// Closing a modified window asks first: Cancel keeps it visible, No closes it without saving.
TEST_F(MainWindowCommandsTest, CloseBoxAsksFirstAndEndsOnlyWhenNotCancelled)
{
    MakeChange();
    {
        DialogScript script({DialogScript::Press(QMessageBox::Cancel)});
        window.close();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(window.isVisible());
    }
    DialogScript script({DialogScript::Press(QMessageBox::No)});
    window.close();
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowCommandsTest, ClockTimerRunsOnlyInPlayingAndBehindTheAboutBox)
{
    EXPECT_FALSE(window.PlatformShell().ClockRunning());
    {
        // Answers the box that Play opens for the empty board's many solutions.
        ModalAnswerer givens;  // an empty board has many solutions
        window.OnCommand(ID_MODE_PLAY);
    }
    EXPECT_TRUE(window.PlatformShell().ClockRunning());
    window.OnCommand(ID_MODE_PAUSE);
    EXPECT_FALSE(window.PlatformShell().ClockRunning());
    // Play after Pause starts the clock again.
    window.OnCommand(ID_MODE_PLAY);
    ASSERT_TRUE(window.PlatformShell().ClockRunning());

    // The About box stays open for a while; the clock goes on counting.
    const uint32_t before = window.GetBoard().GetTime();
    // Clicks the About box's Ok after about a second; OnCommand below stays in the box's modal
    // loop until then.
    QTimer::singleShot(1000, [] {
        if (auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget()))
            about->OkButton()->click();
    });
    window.OnCommand(ID_HELP_ABOUT);
    // The clock kept counting while the box was open, and the time kept is a whole multiple of
    // 100.
    EXPECT_GT(window.GetBoard().GetTime(), before);
    EXPECT_EQ(window.GetBoard().GetTime() % 100, 0u);
}

// What the command line asks at start-up waits until the window is on
// screen, so its message opens over the window, which owns it.
TEST(MainWindowStart, AStartUpMessageShowsOverTheWindowOnceItIsOnScreen)
{
    TempFolder folder;
    const std::string notes = folder.Path("notes.txt");
    WriteBytes(notes, "milk\n");
    MainWindow window;
    bool ran = false;
    // WhenShown holds the call back until the window is shown; the 50 ms wait shows it does not
    // run before that.
    window.WhenShown([&] {
        ran = true;
        window.OpenFile(QString::fromStdString(notes));
    });
    QTest::qWait(50);
    EXPECT_FALSE(ran) << "nothing runs before the window is shown";

    QWidget* owner = nullptr;
    bool shownFirst = false;
    QTimer poll;
    poll.setInterval(10);
    // Every 10 ms the timer looks for a modal message box, keeps its parent and whether the window
    // was already exposed, then presses Ok.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Once an owner is recorded, later timeouts do nothing, so only the first box is handled.
        if (!box || owner)
            return;
        owner = box->parentWidget();
        shownFirst = window.windowHandle() && window.windowHandle()->isExposed();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    window.show();
    // Waits up to 500 times 10 ms, about five seconds, for the box to appear.
    for (int wait = 0; wait < 500 && !owner; ++wait)
        QTest::qWait(10);

    EXPECT_TRUE(ran);
    EXPECT_EQ(owner, &window);
    EXPECT_TRUE(shownFirst);
}
