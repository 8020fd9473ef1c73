// The main window as a screen reader reads it: named controls, toggles only
// where a button stays pressed, and status-bar labels that say what they show.

#include "game/command_ids.h"
#include "app/main_tool_bar.h"
#include "app/main_window.h"
#include "app/status_part.h"
#include "app/status_part_accessible.h"
#include "tests/app/modal_answerer.h"
#include "tests/view/accessible_events.h"
#include "view/board_accessible.h"
#include "view/board_window.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MainWindowAccessibilityTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstallBoardAccessibility();
        InstallStatusPartAccessibility();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        parts = window.findChildren<StatusPart*>();
        ASSERT_EQ(parts.size(), 2);
    }

    QAccessibleInterface* Button(int commandId)
    {
        MainToolBar* toolBar = window.ToolBar();
        return QAccessible::queryAccessibleInterface(toolBar->widgetForAction(toolBar->Action(commandId)));
    }

    MainWindow window;
    QList<StatusPart*> parts;
};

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

TEST_F(MainWindowAccessibilityTest, ToolBarButtonsAreNamedAndOnlyTheModeButtonsToggle)
{
    struct Case {
        int id;
        const char* name;
        QAccessible::Role role;
        bool checked;
    };
    const Case cases[] = {
        {ID_MODE_SETUP, "Setup", QAccessible::CheckBox, true},
        {ID_MODE_PLAY, "Play", QAccessible::CheckBox, false},
        {ID_MODE_PAUSE, "Pause", QAccessible::CheckBox, false},
        {ID_BOARD_SAVE, "Save", QAccessible::PushButton, false},
        {ID_BOARD_UNDO, "Undo", QAccessible::PushButton, false},
        {ID_BOARD_PRINT, "Print", QAccessible::PushButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* button = Button(c.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_EQ(button->role(), c.role);
        EXPECT_EQ(button->state().checkable, c.role == QAccessible::CheckBox);
        EXPECT_EQ(button->state().checked, c.checked);
        EXPECT_EQ(window.ToolBar()->IsPressed(c.id), c.checked);
    }
    {
        ModalAnswerer givens;
        window.OnCommand(ID_MODE_PLAY);
    }
    EXPECT_TRUE(Button(ID_MODE_PLAY)->state().checked);
    EXPECT_FALSE(Button(ID_MODE_SETUP)->state().checked);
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
    EXPECT_EQ(root->text(QAccessible::Name), QStringLiteral("Kadrel"));
    std::vector<std::string> unnamed;
    CollectUnnamed(root, "window", unnamed);
    EXPECT_EQ(unnamed, std::vector<std::string>{});

    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window.GetBoardWindow());
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->childCount(), 81);
}

}  // namespace
