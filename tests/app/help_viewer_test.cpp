/*
 * Checks the help window from outside: where the help file is looked for, which topic each command
 * opens and whether its heading sits at the top of the view, back and forward history, caret keys
 * and Escape, one window shared by the main window's commands, placement beside its owner, clicks
 * while the main window runs modally, and the message shown for a missing file. The helpers read
 * what the browser shows: its top line and the fragment of its source. The fixture gives each of
 * its tests one viewer on the real help file.
 */
#include "app/help_viewer.h"

#include "game/command_ids.h"
#include "app/main_window.h"
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The text of the first line the browser shows at its top.
std::string TopLine(const HelpViewer& viewer)
{
    QTextBrowser* browser = viewer.Browser();
    // Points are in viewport coordinates, so a point 4 pixels in from the top-left lands in the
    // first visible block; trimming ignores the whitespace around its text.
    return browser->cursorForPosition(QPoint(4, 4)).block().text().trimmed().toStdString();
}

// Whether the heading is the top line, or, for a topic too near the end to
// scroll that far, shown with the view scrolled to its end.
testing::AssertionResult HeadingOnTop(const HelpViewer& viewer, const std::string& heading)
{
    if (TopLine(viewer) == heading)
        return testing::AssertionSuccess();
    QTextBrowser* browser = viewer.Browser();
    const QScrollBar* scroll = browser->verticalScrollBar();
    // The first block whose text matches the heading decides the result; later blocks with the
    // same text are never looked at.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed().toStdString() != heading)
            continue;
        // The block's top in the document, less the scroll offset, gives its place in the
        // viewport: a heading at 900 with the bar at 700 shows at 200.
        const double y = browser->document()->documentLayout()->blockBoundingRect(block).top() - scroll->value();
        // This passes only when the view cannot scroll further and the heading lies inside the
        // visible height.
        if (scroll->value() == scroll->maximum() && y >= 0 && y < browser->viewport()->height())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << heading << " is at " << y << " with the top line " << TopLine(viewer);
    }
    return testing::AssertionFailure() << "no heading " << heading;
}

std::string Anchor(const HelpViewer& viewer)
{
    // The source's fragment, such as "context-8" or "contents", names the topic on show.
    return viewer.Browser()->source().fragment().toStdString();
}

class HelpViewerTest : public testing::Test {
protected:
    void Show(const std::function<void(HelpViewer&)>& command)
    {
        command(viewer);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        // After exposure, pending events are handled so that the scrolling and layout the command
        // queued have run before the checks read the view.
        QCoreApplication::processEvents();
    }

    HelpViewer viewer{HelpFilePath()};
};

TEST(HelpFilePath, IsBesideTheProgramWhereTheBuildPutTheFile)
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/KADREL.HLP");
    EXPECT_EQ(HelpFilePath(), beside);
    EXPECT_TRUE(QFile::exists(beside));

    // Wherever the program is started from.
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    // Moving the working folder shows the path does not depend on it; the old folder is restored
    // so later tests start where they expect.
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    EXPECT_EQ(HelpFilePath(), beside);
    QDir::setCurrent(before);
}

TEST(HelpFilePath, TakesTheHelpOfTheLanguageOrElseTheEnglish)
{
    QTemporaryDir program;
    // The "fr" folder gets no file, since the list below leaves it out, so it tests a folder that
    // is present but empty.
    for (const char* folder : {"help/de", "help/pt", "help/fr"})
        ASSERT_TRUE(QDir(program.path()).mkpath(QLatin1String(folder)));
    for (const char* file : {"KADREL.HLP", "help/de/KADREL.HLP", "help/pt/KADREL.HLP"}) {
        QFile help(program.filePath(QLatin1String(file)));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* language;
        const char* expected;
    };
    // Each language falls back to the English file unless its own file exists; "pt_BR" finds the
    // file under its language part "pt".
    const Case cases[] = {
        {"", "KADREL.HLP"},
        {"de", "help/de/KADREL.HLP"},
        {"ja", "KADREL.HLP"},             // no Japanese help yet
        {"fr", "KADREL.HLP"},             // a folder without the file
        {"pt_BR", "help/pt/KADREL.HLP"},  // the language's help serves its countries
        {"zh_CN", "KADREL.HLP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(HelpFilePath(program.path(), QLatin1String(c.language)),
                  program.filePath(QLatin1String(c.expected)));
    }
    // Once "help/pt_BR" holds a file, the country's folder wins over its language's.
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("help/pt_BR")));
    QFile brazil(program.filePath(QStringLiteral("help/pt_BR/KADREL.HLP")));
    ASSERT_TRUE(brazil.open(QIODevice::WriteOnly));
    EXPECT_EQ(HelpFilePath(program.path(), QStringLiteral("pt_BR")), brazil.fileName()) << "the country's own first";
}

TEST_F(HelpViewerTest, OpensAtEachTopicWithItsHeadingOnTop)
{
    struct Case {
        const char* name;
        std::function<void(HelpViewer&)> command;
        std::string anchor;
        std::string heading;
    };
    const std::vector<Case> cases = {
        {"Topics", [](HelpViewer& v) { v.ShowContents(); }, "contents", "Kadrel Help"},
        {"Overview", [](HelpViewer& v) { v.ShowContext(8); }, "context-8", "Overview"},
        {"View License", [](HelpViewer& v) { v.ShowContext(6); }, "context-6", "View License"},
        {"What New?", [](HelpViewer& v) { v.ShowContext(9); }, "context-9", "What New?"},
    };
    // The cases run in turn on the same viewer, so each command moves a window that is already
    // open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.command);
        EXPECT_TRUE(viewer.HasFile());
        EXPECT_TRUE(viewer.isVisible());
        EXPECT_EQ(Anchor(viewer), c.anchor);
        EXPECT_TRUE(HeadingOnTop(viewer, c.heading));
    }
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QStringLiteral("Copyright (c) 2026 The Kadrel developers")))
        << "the license is the repository's";
}

TEST_F(HelpViewerTest, BackForwardAndContentsMoveThroughTheTopics)
{
    Show([](HelpViewer& v) { v.ShowContext(8); });
    // The first topic shown leaves no history to go back to.
    EXPECT_FALSE(viewer.BackAction()->isEnabled());
    Show([](HelpViewer& v) { v.ShowContext(6); });
    ASSERT_TRUE(viewer.BackAction()->isEnabled());

    // Back returns to the earlier topic with its heading on top again; Forward then reaches the
    // end of the history and is disabled.
    viewer.BackAction()->trigger();
    EXPECT_EQ(Anchor(viewer), "context-8");
    EXPECT_EQ(TopLine(viewer), "Overview");
    ASSERT_TRUE(viewer.ForwardAction()->isEnabled());
    viewer.ForwardAction()->trigger();
    EXPECT_EQ(Anchor(viewer), "context-6");
    EXPECT_FALSE(viewer.ForwardAction()->isEnabled());

    viewer.ContentsAction()->trigger();
    EXPECT_EQ(Anchor(viewer), "contents");
    EXPECT_EQ(TopLine(viewer), "Kadrel Help");
}

// A screen reader reads the help line by line as the caret moves over it,
// and the window goes as a dialog would.
TEST_F(HelpViewerTest, TheArrowsMoveACaretThroughTheTextAndEscapeCloses)
{
    Show([](HelpViewer& help) { help.ShowContents(); });
    // Key clicks go to the focused widget, so the window must be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    QTextBrowser* browser = viewer.Browser();
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->hasFocus(); })) << "the text, not the tool bar, has the keys";
    // The caret's block before the arrows, to see that two Down presses moved it onward.
    const int line = browser->textCursor().blockNumber();
    QTest::keyClick(browser, Qt::Key_Down);
    QTest::keyClick(browser, Qt::Key_Down);
    EXPECT_GT(browser->textCursor().blockNumber(), line);
    EXPECT_FALSE(browser->textCursor().hasSelection()) << "a caret, not a selection";

    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
}

TEST(HelpCommands, ShareOneWindowThatOpensAtEachTopic)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct Case {
        const char* name;
        int commandId;
        std::string anchor;
    };
    const Case cases[] = {
        {"Overview", ID_HELP_OVERVIEW, "context-8"},
        {"Topics", ID_HELP_TOPICS, "contents"},
        {"View License", ID_HELP_LICENSE, "context-6"},
        {"What New?", ID_HELP_WHATS_NEW, "context-9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.OnCommand(c.commandId);
        HelpViewer* help = window.PlatformShell().Help();
        ASSERT_NE(help, nullptr);
        // One HelpViewer among the main window's children shows that every command reuses the same
        // viewer, a child that is still its own window.
        EXPECT_EQ(window.findChildren<HelpViewer*>().size(), 1);
        EXPECT_TRUE(help->isVisible());
        EXPECT_TRUE(help->isWindow());
        EXPECT_EQ(Anchor(*help), c.anchor);
    }

    // Closed, it comes back as it was for the next help command.
    HelpViewer* help = window.PlatformShell().Help();
    // Closing only hides it: the same viewer comes back, with its history kept, so Back stays
    // enabled.
    help->close();
    window.OnCommand(ID_HELP_OVERVIEW);
    EXPECT_EQ(window.PlatformShell().Help(), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->BackAction()->isEnabled());
}

// The help window first opens beside the main window, and later where the
// user left it, at the size they gave it.
TEST(HelpViewer, OpensBesideItsOwnerThenWhereItWasLeft)
{
    MainWindow window;
    window.move(10, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    HelpViewer help(HelpFilePath(), &window);
    help.resize(200, 240);  // small enough to fit beside it on any screen here
    help.ShowContents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    const QRect owner = window.frameGeometry();
    // Without room on the right, the window could be placed somewhere else and the checks below
    // would not hold.
    ASSERT_LE(owner.right() + 8 + help.frameGeometry().width(), window.screen()->availableGeometry().right())
        << "room beside it on this screen";
    // The frame's right edge is its last pixel, so one more gives the first pixel past it, then an
    // 8-pixel gap: an owner from 10 to 509 puts the help at 518.
    EXPECT_EQ(help.frameGeometry().left(), owner.right() + 1 + 8);
    EXPECT_EQ(help.frameGeometry().top(), owner.top());

    const QRect left(30, 40, 220, 260);
    help.setGeometry(left);
    help.close();
    help.ShowContext(8);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    // A geometry set while open, after a close, is the one used when the window shows again.
    EXPECT_EQ(help.geometry(), left);
}

// The main window runs modally for the whole program; its help window must
// still take the mouse.
TEST(HelpCommands, TheHelpWindowTakesClicksWhileTheMainWindowRuns)
{
    MainWindow window;
    std::string anchorAfterClick;
    // A zero-delay shot fires once exec has started its loop, so the command runs while the main
    // window is modal.
    QTimer::singleShot(0, &window, [&] {
        window.OnCommand(ID_HELP_OVERVIEW);
        HelpViewer* help = window.PlatformShell().Help();
        if (help && QTest::qWaitForWindowExposed(help)) {
            // Through the window system, where a modal window blocks the others.
            QWidget* contents = help->findChild<QToolBar*>()->widgetForAction(help->ContentsAction());
            const QPoint centre = contents->mapTo(help, contents->rect().center());
            // Clicking on the window handle goes through the window system, where modal blocking
            // applies, not straight into the widget.
            QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, centre);
            anchorAfterClick = Anchor(*help);
        }
        // done(0) ends exec so the test goes on; the later shot ends it anyway if the exposure
        // wait stalls.
        window.done(0);
    });
    QTimer::singleShot(10000, &window, [&] { window.done(0); });  // a failsafe
    window.exec();
    EXPECT_EQ(anchorAfterClick, "contents");
}

TEST(HelpViewer, AMissingFileIsReportedInTheWindowByItsPath)
{
    QTemporaryDir folder;
    // A folder named like the help file gives a path that exists but is not a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("KADREL.HLP")));
    struct Case {
        const char* name;
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {"no file there", folder.filePath(QStringLiteral("missing/KADREL.HLP")), QStringLiteral("There is no such file.")},
        {"a folder in its place", folder.filePath(QStringLiteral("KADREL.HLP")),
         QStringLiteral("It is a folder, not a file.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelpViewer viewer(c.path);
        // Even without a file, asking for a topic shows the window, with the message in place of
        // the topic.
        viewer.ShowContext(8);
        EXPECT_TRUE(viewer.isVisible());
        EXPECT_FALSE(viewer.HasFile());
        const QString shown = viewer.Browser()->toPlainText();
        EXPECT_TRUE(shown.contains(QStringLiteral("Help is not available"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(c.path)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(c.reason)) << shown.toStdString();
        // The message does not count as a page in the history.
        EXPECT_FALSE(viewer.BackAction()->isEnabled());
    }
}

}  // namespace
