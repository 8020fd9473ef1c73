// The main window as a screen reader, voice control or a switch reads and
// works it: the application's window, named controls that say what they do,
// toggles only where a button stays pressed, actions that run the commands,
// status-bar labels that say what they show, and the focus kept on the board.

#include "app/about_dialog.h"
#include "app/accessibility.h"
#include "app/help_viewer.h"
#include "app/main_tool_bar.h"
#include "app/main_window.h"
#include "app/status_part.h"
#include "game/command_ids.h"
#include "game/run_command.h"
#include "tests/app/modal_answerer.h"
#include "tests/board/grid_text.h"
#include "tests/game/fake_shell.h"
#include "tests/view/accessible_events.h"
#include "view/board_window.h"

#include <QAccessible>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

QAccessibleInterface* ButtonOf(MainToolBar& toolBar, int commandId)
{
    return QAccessible::queryAccessibleInterface(toolBar.widgetForAction(toolBar.Action(commandId)));
}

// Qt makes a widget's interface as the widget is made and keeps it, so the
// program installs its own before it makes any window, as here.
struct AccessibilityInstalled {
    AccessibilityInstalled() { InstallAccessibility(); }
};

class MainWindowAccessibilityTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        parts = window.findChildren<StatusPart*>();
        ASSERT_EQ(parts.size(), 2);
    }

    QAccessibleInterface* Button(int commandId) { return ButtonOf(*window.ToolBar(), commandId); }

    AccessibilityInstalled installed;
    MainWindow window;
    QList<StatusPart*> parts;
};

TEST_F(MainWindowAccessibilityTest, TheMainWindowReadsAsTheApplicationsWindowAndTheDialogsAsDialogs)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(root->role(), QAccessible::Window);
    EXPECT_EQ(root->text(QAccessible::Name), QStringLiteral("Kadrel"));
    AboutDialog about(false, 0, &window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&about)->role(), QAccessible::Dialog);
}

TEST_F(MainWindowAccessibilityTest, StatusPartsAreLabelsThatSayWhatTheyShow)
{
    AccessibleEvents events;
    for (StatusPart* part : parts)
        part->SetAnnouncer(events.Announcer());
    QAccessibleInterface* mode = QAccessible::queryAccessibleInterface(parts[0]);
    QAccessibleInterface* hint = QAccessible::queryAccessibleInterface(parts[1]);
    EXPECT_EQ(mode->role(), QAccessible::StaticText);
    EXPECT_EQ(hint->role(), QAccessible::StaticText);
    EXPECT_EQ(mode->text(QAccessible::Name), QStringLiteral("Setup"));
    EXPECT_EQ(hint->text(QAccessible::Name), QStringLiteral("Left-click to select, Right-click to remove"));

    {
        ModalAnswerer givens;  // an empty board has many solutions
        window.OnCommand(ID_MODE_PLAY);
    }
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"name Playing - 0:00",
                                                        "name Left-click to select, Right-click to toggle"}));
    for (int tick = 0; tick < 10; ++tick) {
        QTimerEvent event(window.ClockTimerId());
        QCoreApplication::sendEvent(&window, &event);
    }
    EXPECT_EQ(mode->text(QAccessible::Name), QStringLiteral("Playing - 0:01")) << "current when read";
    EXPECT_EQ(events.Take(), std::vector<std::string>{}) << "no event for a tick of the clock";

    window.OnCommand(ID_MODE_PAUSE);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"name Paused", "name Press Play to Continue"}));
}

TEST_F(MainWindowAccessibilityTest, ToolBarButtonsAreNamedDescribedAndOnlyTheModeButtonsToggle)
{
    struct Case {
        int id;
        const char* name;
        const char* description;
        bool toggles;
        bool pressed;
    };
    const Case cases[] = {
        {ID_MODE_SETUP, "Setup", "Set up a puzzle: put its givens on the board", true, true},
        {ID_MODE_PLAY, "Play", "Solve the puzzle against the clock, or go on after a pause", true, false},
        {ID_MODE_PAUSE, "Pause", "Stop the clock and hide the board", true, false},
        {ID_BOARD_SAVE, "Save", "Save the board to its file", false, false},
        {ID_BOARD_UNDO, "Undo", "Take back the last change", false, false},
        {ID_BOARD_PRINT, "Print", "Print the board", false, false},
    };
    window.GetBoard().LeftClick(0, 0, 0);  // a change to undo: every button enabled but Pause
    QCoreApplication::processEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* button = Button(c.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_EQ(button->text(QAccessible::Description), QString::fromLatin1(c.description));
        EXPECT_EQ(button->role(), c.toggles ? QAccessible::CheckBox : QAccessible::PushButton);
        EXPECT_EQ(button->state().checkable, c.toggles);
        EXPECT_EQ(button->state().checked, c.pressed);
        EXPECT_EQ(button->state().pressed, c.pressed);
        const QStringList actions = button->actionInterface()->actionNames();
        const bool enabled = c.id != ID_MODE_PAUSE;
        ASSERT_EQ(window.ToolBar()->IsEnabled(c.id), enabled);
        if (!enabled) {
            EXPECT_FALSE(actions.contains(QAccessibleActionInterface::pressAction())) << "a disabled button does nothing";
            continue;
        }
        const QString first = c.toggles ? QAccessibleActionInterface::toggleAction()
                                        : QAccessibleActionInterface::pressAction();
        ASSERT_FALSE(actions.isEmpty());
        EXPECT_EQ(actions.first(), first) << "the default action";
        EXPECT_TRUE(actions.contains(QAccessibleActionInterface::pressAction()));
    }
}

// A tool bar wired to the window-free game logic through the scripted
// fake, as the main window wires it to the real shell.
struct FakeWorld {
    FakeWorld()
    {
        game.OnModePlay();
        board.LeftClick(0, 0, 0);  // a 1 placed: something to undo
        shell.answers = {""};      // Save's dialog, cancelled
        shell.calls.clear();
        FillMainToolBar(toolBar);
        QObject::connect(&toolBar, &MainToolBar::Command, &toolBar,
                         [this](int id) { RunCommand(id, game, commands, hints); });
    }

    AccessibilityInstalled installed;
    Board board;
    FakeShell shell;
    GameState game{board, shell};
    BoardCommands commands{board, game, shell};
    Hints hints{board, game, shell};
    MainToolBar toolBar{nullptr};
};

TEST(ToolButtonActions, TheDefaultActionOfEachButtonRunsItsCommandAsAClickDoes)
{
    const std::pair<int, const char*> buttons[] = {
        {ID_MODE_SETUP, "press 2310 1"}, {ID_MODE_PLAY, "press 2311 1"}, {ID_MODE_PAUSE, "press 2312 1"},
        {ID_BOARD_SAVE, "save dialog cancelled"}, {ID_BOARD_UNDO, "press 2311 1"},
        {ID_BOARD_PRINT, "print mode 1"},
    };
    for (const auto& [id, sign] : buttons) {
        SCOPED_TRACE(sign);
        FakeWorld clicked;
        QTest::mouseClick(clicked.toolBar.widgetForAction(clicked.toolBar.Action(id)), Qt::LeftButton);

        FakeWorld acted;
        QAccessibleActionInterface* action = ButtonOf(acted.toolBar, id)->actionInterface();
        ASSERT_NE(action, nullptr);
        action->doAction(action->actionNames().first());
        EXPECT_TRUE(acted.shell.calls.empty()) << "the click waits for the next turn of the event loop";
        QCoreApplication::processEvents();

        EXPECT_EQ(acted.shell.calls, clicked.shell.calls);
        EXPECT_NE(std::find(acted.shell.calls.begin(), acted.shell.calls.end(), sign), acted.shell.calls.end());
        EXPECT_EQ(acted.board.GetMode(), clicked.board.GetMode());
        // The fake presses nothing on the bar, and neither does the action itself.
        EXPECT_FALSE(acted.toolBar.IsPressed(id));
    }
}

// Toggling a mode button leaves it as the mode says, not as it was flipped:
// Setup toggled in Setup stays pressed.
TEST_F(MainWindowAccessibilityTest, AModeButtonsToggleLeavesThePressedStateToTheMode)
{
    struct Step {
        int id;
        std::vector<int> pressed;
    };
    const Step steps[] = {
        {ID_MODE_SETUP, {ID_MODE_SETUP}},
        {ID_MODE_PLAY, {ID_MODE_PLAY}},
        {ID_MODE_PAUSE, {ID_MODE_PAUSE}},
        {ID_MODE_PLAY, {ID_MODE_PLAY}},
        {ID_MODE_PLAY, {ID_MODE_PLAY}},  // disabled while playing: nothing happens
    };
    ModalAnswerer givens;  // an empty board has many solutions
    for (const Step& step : steps) {
        SCOPED_TRACE(step.id);
        Button(step.id)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCoreApplication::processEvents();
        for (int id : {ID_MODE_SETUP, ID_MODE_PLAY, ID_MODE_PAUSE}) {
            const bool pressed = std::find(step.pressed.begin(), step.pressed.end(), id) != step.pressed.end();
            EXPECT_EQ(window.ToolBar()->IsPressed(id), pressed) << id;
            EXPECT_EQ(Button(id)->state().checked, pressed) << id;
        }
    }
    EXPECT_EQ(window.GetBoard().GetMode(), BoardMode::Playing);
}

TEST_F(MainWindowAccessibilityTest, MenuItemsRunTheirCommandsThroughTheirActions)
{
    auto item = [](QMenu* menu, const QString& name) -> QAccessibleActionInterface* {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; i < list->childCount(); ++i)
            if (list->child(i)->text(QAccessible::Name) == name)
                return list->child(i)->actionInterface();
        return nullptr;
    };
    {
        ModalAnswerer givens;
        window.OnCommand(ID_MODE_PLAY);
    }
    window.GetBoard().LeftClick(0, 0, 0);
    ASSERT_EQ(window.GetBoard().GetDigit(0, 0), 1);
    QAccessibleActionInterface* undo = item(window.BoardMenu(), QStringLiteral("Undo"));
    ASSERT_NE(undo, nullptr);
    undo->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.GetBoard().GetDigit(0, 0), 0);

    QAccessibleActionInterface* overview = item(window.HelpMenu(), QStringLiteral("Overview"));
    ASSERT_NE(overview, nullptr);
    overview->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_NE(window.PlatformShell().Help(), nullptr);
    EXPECT_TRUE(window.PlatformShell().Help()->isVisible());
    window.PlatformShell().Help()->close();
}

// Pressed by keys (Tab to the button, Space), a command of the board leaves
// the focus on the board, whose keyboard square the screen reader reads.
TEST_F(MainWindowAccessibilityTest, ACommandPressedByKeysLeavesTheFocusOnTheBoard)
{
    // A puzzle with one solution, so that Play starts without a box; its
    // top left square is empty.
    window.GetBoard().NewPuzzle(ToPuzzleGrid(
        "....7..35...591..6.6....89.3...6...81..3.8..46...2...7.82....6.5..914...97..8...."));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    BoardWindow* board = window.GetBoardWindow();
    AccessibleEvents events;
    board->SetAnnouncer(events.Announcer());
    struct Step {
        const char* name;
        int id;
        const char* heard;  // the last thing heard of the board
    };
    const Step steps[] = {
        {"Play", ID_MODE_PLAY, "focus Row 1, column 1, empty, candidates 2 4 8"},
        {"Undo after Ctrl+4", ID_BOARD_UNDO, "focus Row 1, column 1, empty, candidates 2 4 8"},
        {"Pause", ID_MODE_PAUSE, "focus Paused, the board is hidden"},
        {"Play again", ID_MODE_PLAY, "focus Row 1, column 1, empty, candidates 2 4 8"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.id == ID_BOARD_UNDO)
            board->HandleKey(BoardKey::OnCandidate(BoardKey::Kind::Place, 3));
        QCoreApplication::processEvents();
        QWidget* button = window.ToolBar()->widgetForAction(window.ToolBar()->Action(step.id));
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        events.Take();
        QTest::keyClick(button, Qt::Key_Space);
        QCoreApplication::processEvents();
        EXPECT_TRUE(board->hasFocus());
        const std::vector<std::string> heard = events.Take();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), step.heard);
    }
}

// A dialog can go while a popup of its own is still open (a file name's
// completions, with Enter handed on late by the screen reader's key
// handling); the window manager then gives the main window the focus while
// Qt is in popup mode, and Qt's widgets let that pass. Once the popup is
// gone the main window is the active one again, with the focus on the
// board, so that the next arrow is heard.
TEST_F(MainWindowAccessibilityTest, AnActivationLetPassUnderAPopupReachesTheBoardOnceThePopupIsGone)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    BoardWindow* board = window.GetBoardWindow();
    board->setFocus(Qt::OtherFocusReason);
    auto* completions = new QWidget(&window, Qt::Popup);
    completions->show();
    QCoreApplication::processEvents();
    // The dialog that was active is gone, and the window manager gives the
    // main window the focus while the popup is still open.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(nullptr);
    QT_WARNING_POP
    window.windowHandle()->requestActivate();
    QCoreApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), window.windowHandle());
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    completions->close();
    delete completions;
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_TRUE(board->hasFocus());
}

// Every control a person reads or works is named. Unnamed are only the
// separators, fillers that hold nothing, and the bars that hold the controls.
void CollectUnnamed(QAccessibleInterface* node, const std::string& path, std::vector<std::string>& unnamed)
{
    if (node->state().invisible)
        return;  // not shown, so not read: the hint's line while it holds no hint
    const QAccessible::Role role = node->role();
    const bool container = role == QAccessible::MenuBar || role == QAccessible::PopupMenu
                           || role == QAccessible::ToolBar || role == QAccessible::StatusBar;
    const bool emptyFiller = role == QAccessible::Client && node->childCount() == 0;
    if (node->text(QAccessible::Name).isEmpty() && role != QAccessible::Separator && !container && !emptyFiller)
        unnamed.push_back(path + " role " + std::to_string(role));
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            CollectUnnamed(child, path + "/" + std::to_string(i), unnamed);
}

TEST_F(MainWindowAccessibilityTest, NoUnnamedControl)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    std::vector<std::string> unnamed;
    CollectUnnamed(root, "window", unnamed);
    EXPECT_EQ(unnamed, std::vector<std::string>{});

    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window.GetBoardWindow());
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->childCount(), 81);
}

}  // namespace
