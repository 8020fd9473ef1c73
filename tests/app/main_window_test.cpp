/*
 * Checks the main window as it is built: its menus and their command ids, the tool bar and the
 * status bar panels, where the board sits, the smallest size, keys and clicks reaching the square
 * under the mouse, repaints from the clock, and one whole game from setup to solved. PlaceBoard is
 * also tested alone with numbers worked by hand. Each fixture test runs on a shown window that has
 * painted its board at least once, so the board's metrics are laid out before clicks are aimed.
 * Message boxes are answered by ModalAnswerer or DialogScript, so no test waits on a person.
 */
#include "app/board_placement.h"
#include "game/command_ids.h"
#include "app/main_status_bar.h"
#include "app/main_tool_bar.h"
#include "app/main_window.h"
#include "app/status_part.h"
#include "tests/app/dialog_script.h"
#include "tests/app/modal_answerer.h"
#include "tests/app/paint_counter.h"
#include "tests/app/qt_printers.h"
#include "view/board_window.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lists a menu as "text id" lines, "-" for a separator.
std::vector<std::string> Describe(const QMenu* menu)
{
    std::vector<std::string> lines;
    // The number after the text is the action's data as an int, the command id; a separator shows
    // as "-" with no id.
    for (const QAction* action : menu->actions())
        lines.push_back(action->isSeparator()
                            ? "-"
                            : action->text().toStdString() + " " + std::to_string(action->data().toInt()));
    return lines;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Waits up to five seconds for the first paint, after which Metrics holds real sizes for
        // CandidatePoint.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window.GetBoardWindow()->PaintCount() > 0; }, 5000));
    }

    // The centre of candidate `candidate` of square (box, cell), in board-window pixels.
    QPoint CandidatePoint(int box, int cell, int candidate) const
    {
        const LayoutMetrics& m = window.GetBoardWindow()->Metrics();
        // Boxes are numbered row by row in a 3 by 3 grid of boxes, and cells the same way within a
        // box; box 4, cell 2 gives column 3 + 2 = 5 and row 3 + 0 = 3.
        const int column = (box % 3) * 3 + cell % 3;
        const int row = (box / 3) * 3 + cell / 3;
        // Candidates sit 3 by 3 inside a square, so candidate 3 is the first of its second row;
        // the point is the middle of that candidate's slot.
        return QPoint(column * m.cellWidth + (candidate % 3) * m.candidateWidth + m.candidateWidth / 2,
                      row * m.cellHeight + (candidate / 3) * m.candidateHeight + m.candidateHeight / 2);
    }

    MainWindow window;
};

}  // namespace

TEST(BoardPlacement, MultiplesOf27BelowTheToolBar)
{
    struct Case {
        const char* name;
        int clientWidth, clientHeight, toolBar, statusBar;
        BoardPlacement expected;
    };
    // For the first case: x = 10 and y = 40 + 10 = 50, width 27 * ((500 - 20) / 27) = 27 * 17 =
    // 459, height 27 * ((400 - 40 - 20 - 15) / 27) = 27 * 12 = 324; with width 372, (372 - 20) /
    // 27 = 13 gives 351, and a zero client area still gives a board of zero rather than a negative
    // size.
    const Case cases[] = {
        {"500 x 400 with a 40-pixel tool bar and a 20-pixel status bar", 500, 400, 40, 20, {10, 50, 459, 324}},
        {"client width 372", 372, 400, 40, 20, {10, 50, 351, 324}},
        {"too small for one unit", 46, 101, 40, 20, {10, 50, 0, 0}},
        {"minimised", 0, 0, 40, 20, {10, 50, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardPlacement at = PlaceBoard(c.clientWidth, c.clientHeight, c.toolBar, c.statusBar);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
        EXPECT_EQ(at.width, c.expected.width);
        EXPECT_EQ(at.height, c.expected.height);
    }
}

TEST_F(MainWindowTest, MenusInOrderWithTheirIds)
{
    const QList<QAction*> bar = window.MenuBar()->actions();
    // Exactly two menus, in this order.
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&Board"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("&Help"));
    // Separators are listed too, so a change in grouping fails as well as a change of text or id.
    EXPECT_EQ(Describe(window.BoardMenu()),
              (std::vector<std::string>{"New 2305", "Restart play 2306", "-", "Open... 2307", "Save As... 2308",
                                        "Save 2309", "-", "Print... 2313", "-", "Undo 2315", "-", "Exit 2314"}));
    EXPECT_EQ(Describe(window.HelpMenu()),
              (std::vector<std::string>{"Overview 2316", "-", "Topics 2317", "-", "View License 2319", "-",
                                        "What New? 2321", "-", "About 2320"}));
}

TEST_F(MainWindowTest, StartsInSetup)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kadrel"));
    // The client area below the menu bar, as the window's template gives it.
    EXPECT_EQ(window.width(), 480);
    // The menu bar's height is taken off, leaving the client area of 480 by 478.
    EXPECT_EQ(window.height() - window.MenuBar()->height(), 478);
    EXPECT_EQ(window.StatusText(0), QStringLiteral("Setup"));
    EXPECT_EQ(window.StatusText(1), QStringLiteral("Left-click to select, Right-click to remove"));
    EXPECT_EQ(window.GetBoard().GetMode(), BoardMode::Setup);

    // Two sunken panels with the right edges {100, -1}: part 0 from the left
    // edge to x = 100, part 1 from there to the right edge, the divider on it.
    MainStatusBar* statusBar = window.findChild<MainStatusBar*>();
    ASSERT_NE(statusBar, nullptr);
    // The status bar spans the whole width along the bottom edge of the window.
    EXPECT_EQ(statusBar->geometry(), QRect(0, window.height() - statusBar->height(), window.width(), statusBar->height()));
    EXPECT_EQ(statusBar->Part(0)->geometry(), QRect(0, 0, 100, statusBar->height()));
    EXPECT_EQ(statusBar->Part(1)->geometry(), QRect(100, 0, window.width() - 100, statusBar->height()));
    const QImage panels = statusBar->grab().toImage();
    const int middle = statusBar->height() / 2;
    // The panels are sunken, light at the bottom-right and dark at the top-left, so x = 99 is part
    // 0's light right edge and x = 100 is part 1's dark left edge: the divider falls on 100.
    EXPECT_EQ(panels.pixel(99, middle), statusBar->palette().light().color().rgb());
    EXPECT_EQ(panels.pixel(100, middle), statusBar->palette().dark().color().rgb());

    std::vector<std::string> entries;
    for (const QAction* action : window.ToolBar()->actions())
        entries.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    // The tool bar starts with a separator and keeps the four groups apart.
    EXPECT_EQ(entries, (std::vector<std::string>{"-", "Setup", "Play", "Pause", "-", "Save", "-", "Undo", "-", "Print"}));
    EXPECT_EQ(window.ToolBar()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    struct Button {
        int id;
        bool pressed, enabled;
    };
    // In Setup only the Setup button is pressed, and Pause and Undo are disabled.
    const Button buttons[] = {
        {ID_MODE_SETUP, true, true}, {ID_MODE_PLAY, false, true},  {ID_MODE_PAUSE, false, false},
        {ID_BOARD_SAVE, false, true}, {ID_BOARD_UNDO, false, false}, {ID_BOARD_PRINT, false, true},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.id);
        EXPECT_EQ(window.ToolBar()->IsPressed(b.id), b.pressed);
        EXPECT_EQ(window.ToolBar()->IsEnabled(b.id), b.enabled);
        const QAction* action = window.ToolBar()->Action(b.id);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->icon().isNull());
        // Raised like push buttons, not flat until the pointer is over them.
        const auto* button = qobject_cast<QToolButton*>(window.ToolBar()->widgetForAction(window.ToolBar()->Action(b.id)));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->autoRaise());
    }
}

TEST_F(MainWindowTest, ClickingAModeButtonPressesOnlyWhatTheModeSays)
{
    QWidget* play = window.ToolBar()->widgetForAction(window.ToolBar()->Action(ID_MODE_PLAY));
    // Answers the box saying the empty board has many solutions, which Play shows.
    ModalAnswerer givens;  // an empty board has many solutions
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_EQ(window.GetBoard().GetMode(), BoardMode::Playing);
    // Clicking Play also releases Setup: the mode alone decides which button is pressed.
    EXPECT_TRUE(window.ToolBar()->IsPressed(ID_MODE_PLAY));
    EXPECT_FALSE(window.ToolBar()->IsPressed(ID_MODE_SETUP));
    // Save is a plain button: a click never leaves it pressed. With no file
    // name it asks for one, here cancelled.
    DialogScript script({DialogScript::Reject()});
    QWidget* save = window.ToolBar()->widgetForAction(window.ToolBar()->Action(ID_BOARD_SAVE));
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(window.ToolBar()->IsPressed(ID_BOARD_SAVE));
}

TEST_F(MainWindowTest, BoardSitsBelowTheToolBarInMultiplesOf27)
{
    const int menuHeight = window.MenuBar()->height();
    const int toolBarHeight = window.ToolBar()->height();
    // Measured from the status bar's top down to the window's bottom edge.
    const int statusBarHeight = window.height() - window.findChild<QStatusBar*>()->y();
    for (const QSize requested : {QSize(480, 520), QSize(517, 600), QSize(640, 480)}) {
        SCOPED_TRACE(std::to_string(requested.width()) + " x " + std::to_string(requested.height()));
        window.resize(requested);
        QCoreApplication::processEvents();
        ASSERT_EQ(window.size(), requested);
        // The client area starts below the menu bar, while the board's y is in window coordinates,
        // hence menuHeight is added back for y.
        const int clientHeight = window.height() - menuHeight;
        const QRect board = window.GetBoardWindow()->geometry();
        EXPECT_EQ(board.x(), 10);
        EXPECT_EQ(board.y(), menuHeight + toolBarHeight + 10);
        // At 480 wide, 27 * ((480 - 20) / 27) = 27 * 17 = 459 pixels; 517 wide gives 27 * 18 =
        // 486.
        EXPECT_EQ(board.width(), 27 * ((window.width() - 20) / 27));
        EXPECT_EQ(board.height(), 27 * ((clientHeight - (toolBarHeight + statusBarHeight + 15)) / 27));
    }
}

TEST_F(MainWindowTest, CannotBeMadeSmallerThan400By450WithItsFrame)
{
    // The frame's size depends on the platform, so only the minimum plus the frame is fixed at 400
    // by 450.
    const QSize frame = window.frameGeometry().size() - window.size();
    EXPECT_EQ(window.minimumSize() + frame, QSize(400, 450));
    // A smaller request is held at the minimum.
    window.resize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.frameGeometry().size(), QSize(400, 450));
}

TEST_F(MainWindowTest, EnterAndEscapeLeaveTheWindowOpen)
{
    // None of these keys closes the window the way they would close a dialog.
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Enter);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MainWindowTest, TypedDigitReachesTheSquareUnderTheMouse)
{
    BoardWindow* board = window.GetBoardWindow();
    QTest::mouseMove(board, CandidatePoint(4, 2, 0));
    // Sent to the tool bar, yet the digit lands in the square under the mouse.
    QTest::keyClick(window.ToolBar(), Qt::Key_5);  // wherever the focus is
    EXPECT_EQ(window.GetBoard().GetDigit(4, 2), 5);
    // A digit typed in Setup becomes a given.
    EXPECT_EQ(window.GetBoard().GetCell(4, 2).given, 1);
    QTest::keyClick(&window, Qt::Key_Delete);
    EXPECT_EQ(window.GetBoard().GetDigit(4, 2), 0);
    QTest::keyClick(&window, Qt::Key_A);  // other keys do nothing
    // Two history entries, from the 5 and the Delete; the A must add none to keep it at two.
    EXPECT_EQ(window.GetBoard().GetHistorySize(), 2);
}

TEST_F(MainWindowTest, LeftClickInPlayingEnablesUndoOnceTheEventIsHandled)
{
    ModalAnswerer givens;
    window.OnCommand(ID_MODE_PLAY);
    ASSERT_FALSE(window.ToolBar()->IsEnabled(ID_BOARD_UNDO));
    // Candidate 3 stands for the digit 4, so this click places a 4 in box 1, cell 5.
    QTest::mouseClick(window.GetBoardWindow(), Qt::LeftButton, {}, CandidatePoint(1, 5, 3));
    EXPECT_EQ(window.GetBoard().GetDigit(1, 5), 4);
    EXPECT_FALSE(window.ToolBar()->IsEnabled(ID_BOARD_UNDO));  // posted, not yet handled
    // Undo becomes enabled once the posted event has been handled.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.ToolBar()->IsEnabled(ID_BOARD_UNDO); }));
}

TEST_F(MainWindowTest, ClockTicksRepaintOnlyTheClockTextOncePerSecond)
{
    {
        ModalAnswerer givens;
        window.OnCommand(ID_MODE_PLAY);
    }
    QCoreApplication::processEvents();
    PaintCounter counter(&window);
    // Ten ticks make one second on the clock.
    for (int tick = 0; tick < 10; ++tick) {
        QTimerEvent event(window.ClockTimerId());
        QCoreApplication::sendEvent(&window, &event);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(window.StatusText(0), QStringLiteral("Playing - 0:01"));
    // Counted by class name: in those ten ticks only one StatusPart repainted, and nothing else
    // did.
    EXPECT_EQ(counter.paints, (QHash<QString, int>{{QStringLiteral("StatusPart"), 1}}));
}

TEST_F(MainWindowTest, SetupPlayPauseSolveWithMouseAndKeys)
{
    // The full solution, row by row.
    const std::string solution =
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    Board& model = window.GetBoard();
    BoardWindow* board = window.GetBoardWindow();
    // Turns a row-major index into (box, cell); index 40 is row 4, column 4, which gives box 4,
    // cell 4.
    auto squareOf = [](int i) { return std::pair<int, int>{(i / 27) * 3 + (i % 9) / 3, ((i / 9) % 3) * 3 + i % 3}; };

    // Givens by key in Setup, the rest by click in Playing, one square left for last.
    for (int i = 0; i < 40; ++i) {
        const auto [box, cell] = squareOf(i);
        QTest::mouseMove(board, CandidatePoint(box, cell, 0));
        QTest::keyClick(board, static_cast<char>(solution[i]));
    }
    // Kept alive through the whole game to answer both the many-solutions box at Play and the box
    // that reports the solved puzzle.
    ModalAnswerer answerer;
    window.OnCommand(ID_MODE_PLAY);
    EXPECT_EQ(window.StatusText(0), QStringLiteral("Playing - 0:00"));
    window.OnCommand(ID_MODE_PAUSE);
    EXPECT_EQ(window.StatusText(0), QStringLiteral("Paused"));
    window.OnCommand(ID_MODE_PLAY);  // from Paused: no check
    for (int i = 40; i < 81; ++i) {
        const auto [box, cell] = squareOf(i);
        if (i == 80)
            model.SetTime(125000);  // the clock's ticks add less than a second before the message
        // Clicking the candidate for digit d, index d - 1, places d.
        QTest::mouseClick(board, Qt::LeftButton, {}, CandidatePoint(box, cell, solution[i] - '1'));
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(model.IsComplete());
    // The second box may come after the last click returns, so the test waits for both.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answerer.seen.size() == 2; }));
    EXPECT_EQ(answerer.seen, (std::vector<std::string>{
                                 "Play: These givens have more than one solution, so logic alone will not finish "
                                 "this puzzle.",
                                 "Done: You solved it in 2 minutes and 5 seconds!"}));
    EXPECT_EQ(window.StatusText(0), QStringLiteral("Complete"));
    // Once complete, Setup is enabled and Play is not.
    EXPECT_TRUE(window.ToolBar()->IsEnabled(ID_MODE_SETUP));
    EXPECT_FALSE(window.ToolBar()->IsEnabled(ID_MODE_PLAY));
}
