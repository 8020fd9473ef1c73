// Paste, Copy and drops on the real window: keys, clipboard and drop events,
// offscreen.

#include "game/command_ids.h"
#include "app/main_window.h"
#include "files/puzzle_text.h"
#include "tests/app/dialog_script.h"
#include "tests/files/temp_folder.h"
#include "view/board_window.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The puzzle as one line of 81 squares with dots for empty ones; every paste and drop here expects
// WritePuzzleText of the resulting givens to read back exactly as this text.
constexpr const char* kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// The same puzzle drawn as nine rows with bars and dashed rules between boxes; pasting or dropping
// it must give the same givens as the one-line form.
constexpr const char* kPuzzleGrid =
    "5 3 . | . 7 . | . . .\n"
    "6 . . | 1 9 5 | . . .\n"
    ". 9 8 | . . . | . 6 .\n"
    "------+-------+------\n"
    "8 . . | . 6 . | . . 3\n"
    "4 . . | 8 . 3 | . . 1\n"
    "7 . . | . 2 . | . . 6\n"
    "------+-------+------\n"
    ". 6 . | . . . | 2 8 .\n"
    ". . . | 4 1 9 | . . 5\n"
    ". . . | . 8 . | . 7 9\n";

class MainWindowExchangeTest : public ::testing::Test {
protected:
    // Every test starts from a shown and active window, and the test stops here if activation
    // never arrives.
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The board's givens as puzzle text, the form every check compares with kPuzzle.
    std::string Givens() { return WritePuzzleText(window.GetBoard().Givens()); }

    // Sends a drag over the board and, when it is taken, the drop; tells
    // whether the window took the drag.
    bool DragAndDrop(QMimeData& mime, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction)
    {
        // The board's centre, taken from its geometry in its parent's coordinates, is the point
        // both events carry to the main window.
        const QPoint at = window.GetBoardWindow()->geometry().center();
        QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        // A refused drag ends here with no drop, as a real drag would.
        if (!enter.isAccepted())
            return false;
        // Copy is chosen even though Move is offered as well.
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
        QDropEvent drop(QPointF(at), actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);  // never a move of the dropped file
        return true;
    }

    // Declared before window, so the window is destroyed before the folder.
    TempFolder folder;
    MainWindow window;
};

}  // namespace

TEST_F(MainWindowExchangeTest, PasteKeysTakeAPuzzleFromTheClipboard)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* clipboard;
    };
    const Case cases[] = {
        {"Ctrl+V, one line", Qt::Key_V, Qt::ControlModifier, kPuzzle},
        {"Shift+Insert, a grid drawing", Qt::Key_Insert, Qt::ShiftModifier, kPuzzleGrid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that New does not ask to save, and each case starts from an empty board whose
        // givens can only come from the clipboard.
        window.GetBoard().SetModified(false);  // no prompt
        window.OnCommand(ID_BOARD_NEW);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));

        // Sent to the board window rather than the main window: the paste keys work with the board
        // focused.
        QTest::keyClick(window.GetBoardWindow(), c.key, c.modifiers);

        EXPECT_EQ(Givens(), kPuzzle);
        // A paste leaves the window in Setup and marks the board modified.
        EXPECT_EQ(window.StatusText(0), QStringLiteral("Setup"));
        EXPECT_TRUE(window.GetBoard().IsModified());
    }

    // Text that is no puzzle says why and changes nothing; a modified board
    // asks first.
    window.GetBoard().LeftClick(0, 2, 0);  // a given 1 where the puzzle has none
    // Kept to show that the failed paste below leaves the board as it was.
    const std::string changed = Givens();
    // The answers are used in order: Ok closes the error box for the bad text, then No at the save
    // prompt goes on without saving.
    DialogScript script({DialogScript::Press(QMessageBox::Ok), DialogScript::Press(QMessageBox::No)});
    // Neither a line of 81 squares nor a grid of nine rows of nine.
    QGuiApplication::clipboard()->setText(QStringLiteral("1 2 3"));
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Givens(), changed);
    window.activateWindow();  // offscreen, the closed box hands nothing back
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QGuiApplication::clipboard()->setText(QString::fromLatin1(kPuzzle));
    // The board is still modified, so this paste asks to save first; the scripted No lets it
    // replace the givens.
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Givens(), kPuzzle);
    EXPECT_TRUE(script.Done());
    // Each entry records the box's title and text, so this also proves that no other box appeared.
    EXPECT_EQ(script.seen, (std::vector<std::string>{
                               "box Paste: The clipboard holds no puzzle. The text has no line of 81 squares and no grid of "
                               "nine rows of nine.",
                               "box Save: Shall I save this board first"}));
}

TEST_F(MainWindowExchangeTest, CopyKeysPutTheGivensOnTheClipboard)
{
    window.GetBoard().NewPuzzle(ParsePuzzleText(kPuzzle).grid);
    window.OnCommand(ID_MODE_PLAY);
    // A placed digit in Playing is not a given, so the copies below must match kPuzzle without it.
    window.GetBoard().LeftClick(0, 2, 0);  // a placed 1, which is not a given
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}) {
        SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
        // Cleared first so that text left from an earlier copy cannot pass the check.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&window, keys.key(), keys.keyboardModifiers());
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), kPuzzle);
    }
    // Copying leaves the placed 1 on the board.
    EXPECT_EQ(window.GetBoard().GetDigit(0, 2), 1);
}

TEST_F(MainWindowExchangeTest, MenusShowNoShortcutTexts)
{
    // An empty shortcut and no tab in the text mean no shortcut text shows beside any item.
    for (QMenu* menu : {window.BoardMenu(), window.HelpMenu()})
        for (QAction* action : menu->actions()) {
            SCOPED_TRACE(action->text().toStdString());
            EXPECT_TRUE(action->shortcut().isEmpty());
            EXPECT_FALSE(action->text().contains(QLatin1Char('\t')));
        }
}

TEST_F(MainWindowExchangeTest, ADroppedFileOpensAfterThePrompt)
{
    const std::string path = folder.Path("forum puzzle.txt");
    // Written as a grid drawing, so opening it also goes through the grid form.
    WriteBytes(path, std::string(kPuzzleGrid));
    // A given 1 in Setup marks the board modified, so the drop must ask to save first.
    window.GetBoard().LeftClick(0, 2, 0);  // modified: the prompt comes first

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    DialogScript cancel({DialogScript::Press(QMessageBox::Cancel)});
    ASSERT_TRUE(DragAndDrop(mime));
    // The prompt comes after the drop returns, so the test waits until the script has answered and
    // no modal box is left open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancel.Done() && !QApplication::activeModalWidget(); }));
    // Cancel opened nothing: the 1 is still there.
    EXPECT_EQ(window.GetBoard().GetDigit(0, 2), 1);

    DialogScript no({DialogScript::Press(QMessageBox::No)});
    ASSERT_TRUE(DragAndDrop(mime));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Givens() == kPuzzle; }));
    EXPECT_TRUE(no.Done());
    // The dropped file's text fills the board, yet the board takes no file name from it, and the
    // file on disk is left unchanged.
    EXPECT_EQ(window.GetBoard().GetFileName(), "");
    EXPECT_EQ(ReadBytes(path), kPuzzleGrid);
}

// What a drag brings decides whether the window takes it at all.
TEST_F(MainWindowExchangeTest, DragsTakenAreLocalFilesAndText)
{
    struct Case {
        const char* name;
        QList<QUrl> urls;
        QString text;
        Qt::DropActions actions;
        bool taken;
    };
    // This file is never created: whether the window takes a drag depends only on what the drag
    // carries.
    const QUrl local = QUrl::fromLocalFile(QString::fromStdString(folder.Path("x.sdk")));
    // A web address sent with its own text is refused even though text alone is taken, and a local
    // file is refused when it may only be moved.
    const Case cases[] = {
        {"a local file", {local}, {}, Qt::CopyAction, true},
        {"a web address and a local file", {QUrl("https://example.org/a.sdk"), local}, {}, Qt::CopyAction, true},
        {"a web address only", {QUrl("https://example.org/a.sdk")}, QStringLiteral("https://example.org/a.sdk"),
         Qt::CopyAction, false},
        {"text", {}, QString::fromLatin1(kPuzzle), Qt::CopyAction, true},
        {"a local file that may only be moved", {local}, {}, Qt::MoveAction, false},
        {"nothing we read", {}, {}, Qt::CopyAction, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData mime;
        if (!c.urls.isEmpty())
            mime.setUrls(c.urls);
        if (!c.text.isNull())
            mime.setText(c.text);
        QDragEnterEvent enter(QPoint(10, 10), c.actions, &mime, Qt::LeftButton, Qt::NoModifier);
        // Cleared first so that isAccepted reports only what the window decided.
        enter.ignore();
        QCoreApplication::sendEvent(&window, &enter);
        EXPECT_EQ(enter.isAccepted(), c.taken);
    }
}

TEST_F(MainWindowExchangeTest, DroppedTextIsTakenAsAPaste)
{
    QMimeData mime;
    mime.setText(QString::fromLatin1(kPuzzleGrid));
    ASSERT_TRUE(DragAndDrop(mime));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Givens() == kPuzzle; }));
    // Dropped text, like a paste, leaves the window in Setup.
    EXPECT_EQ(window.StatusText(0), QStringLiteral("Setup"));
}
