// The recovery copy as the window drives it: after keys and commands, the
// start-up question's answers, and the ends that are not Exit.

#include "app/about_dialog.h"
#include "app/app.h"
#include "app/main_window.h"
#include "app/session_end.h"
#include "files/recovery_copy.h"
#include "files/recovery_folder.h"
#include "game/command_ids.h"
#include "tests/app/modal_answerer.h"
#include "tests/files/temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace {

// The board in the folder's one copy: mode and the digit of the top-left
// square, or what is wrong.
std::string CopyIn(const std::string& folder)
{
    std::vector<std::string> copies;
    for (const std::string& name : FolderEntries(folder))
        if (name.size() > 9 && name.substr(name.size() - 9) == ".recovery")
            copies.push_back(folder + "/" + name);
    if (copies.size() != 1)
        return std::to_string(copies.size()) + " copies";
    const RecoveryCopyReading reading = ReadRecoveryCopy(ReadBytes(copies[0]));
    if (reading.outcome != RecoveryCopyReading::Outcome::Read)
        return "unreadable";
    return "mode " + std::to_string(static_cast<int>(reading.image.mode)) + ", digit " +
           std::to_string(reading.image.squares[0] & 0xF);
}

// Acts on the next message box once it is up, from a timer: the box runs
// an event loop of its own.
void WhenABoxShows(std::function<void(QMessageBox&)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*box);
        }
    });
    timer->start();
}

}  // namespace

TEST(RecoveryWindow, TheCopyFollowsKeysAndCommandsAndGoesAtANormalEnd)
{
    TempFolder temp;
    const std::string folder = temp.Path("kadrel");
    MainWindow window;
    window.StartRecovery(folder);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.GetBoard().MouseMove(true, 0, 0);

    QTest::keyClick(&window, Qt::Key_5, Qt::ControlModifier);
    QCoreApplication::processEvents();
    window.BoardRecovery()->Finish();
    EXPECT_EQ(CopyIn(folder), "mode 0, digit 5");

    {
        ModalAnswerer givens;  // a board of one digit has many solutions
        window.OnCommand(ID_MODE_PLAY);
    }
    QCoreApplication::processEvents();
    window.BoardRecovery()->Finish();
    EXPECT_EQ(CopyIn(folder), "mode 1, digit 5");

    window.BoardRecovery()->OnNormalEnd();
    EXPECT_TRUE(FolderEntries(folder).empty());
}

// Yes and No as the buttons say; Escape and the close box are neither, so
// nothing is removed on a key pressed to get rid of the box.
TEST(RecoveryWindow, TheQuestionIsAskedInItsWordsAndOnlyYesOrNoDecide)
{
    struct Case {
        const char* name;
        std::function<void(QMessageBox&)> act;
        Shell::RestoreAnswer answer;
    };
    const Case cases[] = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, Shell::RestoreAnswer::Yes},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, Shell::RestoreAnswer::No},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, Shell::RestoreAnswer::Yes},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, Shell::RestoreAnswer::Later},
        {"the close box", [](QMessageBox& box) { box.close(); }, Shell::RestoreAnswer::Later},
    };
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string seen;
        QWidget* parent = nullptr;
        WhenABoxShows([&](QMessageBox& box) {
            seen = box.text().toStdString();
            parent = box.parentWidget();
            c.act(box);
        });
        EXPECT_EQ(window.PlatformShell().AskRestoreBoard(), c.answer);
        EXPECT_EQ(seen, "Kadrel ended while a board had changes that were not saved. Shall I restore it?");
        EXPECT_EQ(parent, &window);
    }
}

// A board brought back at start-up has unsaved changes: a new puzzle asked
// for on the command line replaces it only after one save-changes prompt.
TEST(RecoveryWindow, ARestoredBoardIsAskedAboutOnceBeforeANewPuzzleReplacesIt)
{
    const std::string folder = RecoveryFolderPath();
    {
        MainWindow left;
        left.StartRecovery(folder);
        left.GetBoard().LeftClick(0, 0, 4);  // a given 5: a change not saved
        left.BoardRecovery()->KeepForNextStart();
    }
    std::vector<std::string> asked;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* splash = qobject_cast<AboutDialog*>(modal)) {
            splash->done(0);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked.push_back(box->text().toStdString());
            box->button(asked.size() == 1 ? QMessageBox::Yes : QMessageBox::No)->click();
        } else if (auto* window = qobject_cast<MainWindow*>(modal)) {
            const PuzzleGrid givens = window->GetBoard().Givens();
            if (std::count_if(givens.begin(), givens.end(), [](uint8_t digit) { return digit != 0; }) > 1)
                window->done(0);  // the new puzzle is up
        }
    });
    poll.start();
    App app(QString(), QStringLiteral("easy"));
    app.InitInstance();
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "Kadrel ended while a board had changes that were not saved. Shall I restore it?",
                         "Shall I save this board first"}));
}

// The handler only writes to a pipe; the end itself runs once, on this
// thread, when the event loop gets there.
TEST(SessionEnd, EachSignalEndsTheRunOnceOnTheWindowThread)
{
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        int ends = 0;
        {
            SessionEnd end([&ends] { ++ends; });
            ASSERT_EQ(std::raise(signalNumber), 0);
            EXPECT_EQ(ends, 0);
            QTRY_COMPARE(ends, 1);
            EXPECT_EQ(end.EndingSignal(), signalNumber);
        }
        struct sigaction now {};
        ::sigaction(signalNumber, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << "the default comes back";
    }
}
