// The board's keys as a player presses them, through the main window's key
// handling, in every mode.

#include "game/command_ids.h"
#include "app/main_tool_bar.h"
#include "app/main_window.h"
#include "board/coordinates.h"
#include "tests/app/modal_answerer.h"
#include "tests/board/grid_text.h"
#include "view/board_window.h"
#include "view/square_words.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// One key press sent to the window: a key and its modifiers, which default to none.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A full solved grid of 81 digits in reading order. The last test types it square by square, and
// the Complete cases load it, so square 0 reads "5, given" and square 9 reads "6, given".
const std::string kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// A 5 in the top-left corner, the rest empty.
const std::string kOneGiven = "5" + std::string(80, '.');

// One row of the parameterised test: the mode and grid to load, the keyboard square to start on,
// the keys to press, and then where the square must end, how it must read and how many history
// snapshots the keys left.
struct KeyCase {
    const char* name;
    BoardMode mode;
    // Points at kSolution or kOneGiven, which live for the whole run, so each case can hold a
    // pointer instead of a copy.
    const std::string* grid;
    int column, row;  // the keyboard square before
    std::vector<Press> keys;
    int endColumn, endRow;  // ... and after
    const char* words;      // what the square then says
    int history;            // snapshots pushed: 0 when nothing changed
};

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
// Qt sets KeypadModifier on keys from the numeric keypad. With Num Lock off those keys arrive as
// arrows or Home instead of digits, and the cases below send them that way.
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;
// How an empty square reads when it lies in the row, column or box of the corner 5, which takes
// away its 5 candidate; squares outside those read as kAll, as at column 8, row 4.
const char* const kAllBut5 = "empty, candidates 1 2 3 4 6 7 8 9";
const char* const kAll = "empty, candidates 1 2 3 4 5 6 7 8 9";

// The history column counts snapshots pushed after ClearHistory. A refused or ignored key leaves
// 0, each accepted edit adds one, and so two Alt+4 presses give 2. Typing 5 where it is not
// allowed still pushes one snapshot.
const std::vector<KeyCase> kCases = {
    // Arrows, at each edge and away from it.
    {"Right from the corner", BoardMode::Playing, &kOneGiven, 0, 0, {{Qt::Key_Right}}, 1, 0, kAllBut5, 0},
    {"Down from the corner", BoardMode::Playing, &kOneGiven, 0, 0, {{Qt::Key_Down}}, 0, 1, kAllBut5, 0},
    {"Left at the left edge stays", BoardMode::Playing, &kOneGiven, 0, 4, {{Qt::Key_Left}}, 0, 4, kAllBut5, 0},
    {"Up at the top edge stays", BoardMode::Playing, &kOneGiven, 4, 0, {{Qt::Key_Up}}, 4, 0, kAllBut5, 0},
    {"Right at the right edge stays", BoardMode::Playing, &kOneGiven, 8, 4, {{Qt::Key_Right}}, 8, 4, kAll, 0},
    {"Down at the bottom edge stays", BoardMode::Playing, &kOneGiven, 4, 8, {{Qt::Key_Down}}, 4, 8, kAll, 0},
    {"keypad arrows, Num Lock off", BoardMode::Playing, &kOneGiven, 4, 4,
     {{Qt::Key_Up, kPad}, {Qt::Key_Left, kPad}}, 3, 3, kAll, 0},
    // Ctrl+digit: a left click on that candidate.
    {"Ctrl+3 places a 3", BoardMode::Playing, &kOneGiven, 1, 0, {{Qt::Key_3, kCtrl}}, 1, 0, "3", 1},
    {"Ctrl+keypad 7, Num Lock on", BoardMode::Playing, &kOneGiven, 1, 0, {{Qt::Key_7, kCtrl | kPad}}, 1, 0, "7", 1},
    {"Ctrl+keypad 7, Num Lock off", BoardMode::Playing, &kOneGiven, 1, 0, {{Qt::Key_Home, kCtrl | kPad}}, 1, 0, "7",
     1},
    {"Ctrl+5 refused: its candidate is gone", BoardMode::Playing, &kOneGiven, 1, 1, {{Qt::Key_5, kCtrl}}, 1, 1,
     kAllBut5, 0},
    {"Ctrl+4 refused on a filled square", BoardMode::Playing, &kOneGiven, 0, 0, {{Qt::Key_4, kCtrl}}, 0, 0,
     "5, given", 0},
    {"Ctrl+3 after an arrow acts on the new square", BoardMode::Playing, &kOneGiven, 0, 0,
     {{Qt::Key_Right}, {Qt::Key_3, kCtrl}}, 1, 0, "3", 1},
    // Alt+digit: a right click on that candidate.
    {"Alt+4 hides a candidate", BoardMode::Playing, &kOneGiven, 1, 0, {{Qt::Key_4, kAlt}}, 1, 0,
     "empty, candidates 1 2 3 6 7 8 9", 1},
    {"Alt+4 twice shows it again", BoardMode::Playing, &kOneGiven, 1, 0, {{Qt::Key_4, kAlt}, {Qt::Key_4, kAlt}}, 1,
     0, kAllBut5, 2},
    {"Alt+keypad 4, Num Lock off", BoardMode::Playing, &kOneGiven, 1, 0, {{Qt::Key_Left, kAlt | kPad}}, 1, 0,
     "empty, candidates 1 2 3 6 7 8 9", 1},
    {"Alt+5 refused: a 5 stands in the row", BoardMode::Playing, &kOneGiven, 4, 0, {{Qt::Key_5, kAlt}}, 4, 0,
     kAllBut5, 0},
    {"Alt+4 refused on a filled square", BoardMode::Playing, &kOneGiven, 0, 0, {{Qt::Key_4, kAlt}}, 0, 0, "5, given",
     0},
    // Digits, Delete, Enter and Escape as before.
    {"digit 7 types", BoardMode::Playing, &kOneGiven, 1, 0, {{Qt::Key_7}}, 1, 0, "7", 1},
    {"digit 5 pushes a snapshot and changes nothing", BoardMode::Playing, &kOneGiven, 1, 0, {{Qt::Key_5}}, 1, 0,
     kAllBut5, 1},
    {"Delete clears a given", BoardMode::Playing, &kOneGiven, 0, 0, {{Qt::Key_Delete}}, 0, 0, kAll, 1},
    {"Enter and Escape do nothing", BoardMode::Playing, &kOneGiven, 1, 0,
     {{Qt::Key_Return}, {Qt::Key_Enter, kPad}, {Qt::Key_Escape}}, 1, 0, kAllBut5, 0},
    {"Ctrl+0 does nothing", BoardMode::Playing, &kOneGiven, 1, 0, {{Qt::Key_0, kCtrl}}, 1, 0, kAllBut5, 0},

    {"Setup: Right moves the highlight", BoardMode::Setup, &kOneGiven, 0, 0, {{Qt::Key_Right}}, 1, 0, kAllBut5, 0},
    {"Setup: Ctrl+3 places a given", BoardMode::Setup, &kOneGiven, 1, 0, {{Qt::Key_3, kCtrl}}, 1, 0, "3, given", 1},
    {"Setup: Alt+9 removes the square's digit", BoardMode::Setup, &kOneGiven, 0, 0, {{Qt::Key_9, kAlt}}, 0, 0, kAll,
     1},
    {"Setup: digit 7 types a given", BoardMode::Setup, &kOneGiven, 1, 0, {{Qt::Key_7}}, 1, 0, "7, given", 1},
    {"Setup: Delete", BoardMode::Setup, &kOneGiven, 0, 0, {{Qt::Key_Delete}}, 0, 0, kAll, 1},

    {"Paused: arrows move the square, as the mouse may", BoardMode::Paused, &kOneGiven, 0, 0, {{Qt::Key_Right}}, 1,
     0, "hidden", 0},
    {"Paused: click keys, digits and Delete change nothing", BoardMode::Paused, &kOneGiven, 1, 0,
     {{Qt::Key_3, kCtrl}, {Qt::Key_4, kAlt}, {Qt::Key_7}, {Qt::Key_Delete}}, 1, 0, "hidden", 0},

    {"Complete: arrows move the square", BoardMode::Complete, &kSolution, 0, 0, {{Qt::Key_Down}}, 0, 1, "6, given",
     0},
    {"Complete: click keys, digits and Delete change nothing", BoardMode::Complete, &kSolution, 0, 0,
     {{Qt::Key_3, kCtrl}, {Qt::Key_5, kAlt}, {Qt::Key_7}, {Qt::Key_Delete}}, 0, 0, "5, given", 0},
};

// A fresh MainWindow is shown for each case, and the test waits until it is exposed so that key
// events reach a mapped window.
class BoardKeysTest : public testing::TestWithParam<KeyCase> {
protected:
    void SetUp() override
    {
        window.show();
        // An ASSERT in SetUp ends the case before any key is sent if the window never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    MainWindow window;
};

TEST_P(BoardKeysTest, ActsOnTheKeyboardSquareAsAClickWould)
{
    const KeyCase& c = GetParam();
    Board& board = window.GetBoard();
    LoadGrid(board, *c.grid);  // in Setup: every digit a given
    board.SetMode(c.mode);
    const BoxCell start = ToBoxCell(c.column, c.row);
    // A mouse move onto the start square places the keyboard square there before any key is
    // pressed.
    board.MouseMove(true, start.box, start.cell);
    // History is cleared after the board is set up, so c.history counts only the snapshots the
    // keys push.
    board.ClearHistory();

    for (const Press& press : c.keys)
        QTest::keyClick(window.ToolBar(), press.key, press.modifiers);  // wherever the focus is
    // Runs queued events, so effects that the key handling posts are in place before the checks.
    QCoreApplication::processEvents();

    // The square is an index in reading order, 0 to 80: the column is the remainder by 9 and the
    // row the quotient, so 10 is column 1, row 1.
    const int square = KeyboardSquare(board);
    EXPECT_EQ(square % 9, c.endColumn);
    EXPECT_EQ(square / 9, c.endRow);
    // DescribeSquare depends on the mode as well as the cell; a paused board reads "hidden"
    // whatever the cell holds.
    EXPECT_EQ(DescribeSquare(CellAt(board, square), board.GetMode()), c.words);
    EXPECT_EQ(board.GetHistorySize(), c.history);
    // None of the keys in any case may change the mode.
    EXPECT_EQ(board.GetMode(), c.mode);
    // The highlight follows the square in Setup only, as it follows the mouse.
    const BoxCell end = ToBoxCell(c.endColumn, c.endRow);
    // Outside Setup the expected hover box is -1, meaning no box is highlighted.
    EXPECT_EQ(board.GetHoverBox(), c.mode == BoardMode::Setup ? end.box : -1);
    // The keys went to the tool bar, yet the board must still hold the focus afterwards.
    EXPECT_EQ(window.GetBoardWindow()->hasFocus(), true) << "the board holds the focus";
}

// gtest names allow only letters, digits and underscores. Every other character becomes '_', and
// the index is appended, so "Ctrl+3 places a 3" at index 7 becomes Ctrl_3_places_a_3_7.
INSTANTIATE_TEST_SUITE_P(EveryMode, BoardKeysTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name + "_" + std::to_string(info.index);
                         });

// Types the whole solution with Ctrl+digit: 30 squares before the switch to play and 51 after it.
// Then checks the two messages shown, the Complete mode and which squares became givens.
TEST(BoardKeys, AKeyboardSolveReachesCompleteWithTheSolvedMessage)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Board& board = window.GetBoard();
    // Walks the squares in reading order: Right along a row, then back to its start and Down.
    auto walk = [&](int from, int to) {
        for (int square = from; square < to; ++square) {
            // At the start of each row after the first, eight Left presses take the square from
            // column 8 back to column 0, then Down moves to the next row. Within a row a single
            // Right moves on.
            if (square % 9 == 0 && square > 0) {
                for (int i = 0; i < 8; ++i)
                    QTest::keyClick(&window, Qt::Key_Left);
                QTest::keyClick(&window, Qt::Key_Down);
            } else if (square > 0) {
                QTest::keyClick(&window, Qt::Key_Right);
            }
            // Qt's digit key codes run in order from Key_0, so a '7' in the solution gives Key_0 +
            // 7, that is Key_7.
            const Qt::Key digit = static_cast<Qt::Key>(Qt::Key_0 + (kSolution[square] - '0'));
            QTest::keyClick(&window, digit, Qt::ControlModifier);
            // Events are processed after each square so that each placement settles before the
            // next key.
            QCoreApplication::processEvents();
        }
    };
    walk(0, 30);  // the givens, in Setup
    // Made before ID_MODE_PLAY, so it is in place to answer and record the message shown when play
    // starts.
    ModalAnswerer answerer;  // thirty givens in a row leave more than one solution
    window.OnCommand(ID_MODE_PLAY);
    // 61000 milliseconds is 61 seconds, which the solved message below reads as 1 minutes and 1
    // seconds.
    board.SetTime(61000);
    walk(30, 81);
    EXPECT_EQ(GridText(board), kSolution);
    // Both messages are waited for, since the solved message may arrive after the last key click
    // returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answerer.seen.size() == 2; }));
    EXPECT_EQ(answerer.seen, (std::vector<std::string>{
                                 "Play: These givens have more than one solution, so logic alone will not finish "
                                 "this puzzle.",
                                 "Done: You solved it in 1 minutes and 1 seconds!"}));
    EXPECT_EQ(board.GetMode(), BoardMode::Complete);
    EXPECT_EQ(window.StatusText(0), QStringLiteral("Complete"));
    // Square (0, 0) was typed before the switch to play and is a given. The last square, typed
    // while playing, is not.
    EXPECT_EQ(board.GetCell(0, 0).given, 1);
    EXPECT_EQ(board.GetCell(8, 8).given, 0);
}

// Alt+B and Alt+H must still open the Board and Help menus, even though Alt+digit acts on the
// board.
TEST(BoardKeys, MenuMnemonicsStillOpenTheMenus)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // The window is made active as well as exposed, so the Alt+letter presses go to its menu bar.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (QMenu* menu : {window.BoardMenu(), window.HelpMenu()}) {
        SCOPED_TRACE(menu->title().toStdString());
        const Qt::Key mnemonic = menu == window.BoardMenu() ? Qt::Key_B : Qt::Key_H;
        QTest::keyClick(&window, mnemonic, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        menu->close();
        // Each menu is closed, and the test waits until it is hidden, before the next mnemonic is
        // sent.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
    }
    // Opening and closing menus must push no history.
    EXPECT_EQ(window.GetBoard().GetHistorySize(), 0);
}

}  // namespace
