// On Wayland a program cannot place its windows; it can only tell the
// compositor whose window each one belongs to, its transient parent, so that
// it opens over that window and goes with it. Every window of Kadrel but the
// splash, which comes before the main window, names the main window so.

#include "app/help_viewer.h"
#include "app/main_window.h"
#include "game/command_ids.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>

namespace {

// Closes the modal window that the command opens, noting whose it is.
struct ModalWindow {
    std::string title;
    bool ownedByMainWindow = false;
};

ModalWindow RunAndClose(MainWindow& window, int commandId)
{
    ModalWindow seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->windowHandle() || !seen.title.empty())
            return;
        seen.title = dialog->windowTitle().toStdString();
        seen.ownedByMainWindow = dialog->windowHandle()->transientParent() == window.windowHandle();
        dialog->done(0);
    });
    poll.start();
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->done(0);
    });
    failsafe.start(10000);
    window.OnCommand(commandId);
    return seen;
}

TEST(WindowParents, EveryDialogBelongsToTheMainWindow)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct Case {
        int commandId;
        const char* title;
    };
    const Case cases[] = {
        {ID_HELP_ABOUT, "About Kadrel"},
        {ID_BOARD_OPEN, "Open"},
        {ID_BOARD_SAVE_AS, "Save As"},
        {ID_BOARD_PRINT, "Print"},
        {ID_MODE_PLAY, "Play"},  // an empty board's givens have many solutions: a message
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const ModalWindow seen = RunAndClose(window, c.commandId);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_TRUE(seen.ownedByMainWindow);
    }
}

TEST(WindowParents, TheHelpWindowBelongsToTheMainWindow)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.OnCommand(ID_HELP_OVERVIEW);
    HelpViewer* help = window.PlatformShell().Help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(help->windowHandle()->transientParent(), window.windowHandle());
    EXPECT_FALSE(help->isModal()) << "beside the board, not in its way";
}

}  // namespace
