// The Save As dialog, offscreen: the folder and name it offers a puzzle
// from the book, and a folder that cannot be written refused while it is
// open.

#include "game/command_ids.h"
#include "app/main_window.h"
#include "app/program_folders.h"
#include "app/save_file_dialog.h"
#include "files/board_file.h"
#include "files/puzzle_book.h"
#include "tests/files/read_only_folder.h"
#include "tests/files/temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

struct SeenSaveDialog {
    bool seen = false;
    std::string folder;
    std::string name;
};

// Runs Save and notes the folder and name its dialog offers, then cancels it.
SeenSaveDialog LookAtSaveDialog(MainWindow& window)
{
    SeenSaveDialog seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || seen.seen)
            return;
        seen.seen = true;
        seen.folder = dialog->directory().absolutePath().toStdString();
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            seen.name = name->text().toStdString();
        dialog->reject();
    });
    poll.start();
    window.OnCommand(ID_BOARD_SAVE);
    return seen;
}

}  // namespace

// A puzzle from the book is offered under its own name, in the user's
// documents when they have saved nothing yet, and never in the book.
TEST(SaveDialog, OffersABookPuzzleByItsNameInTheUsersDocuments)
{
    const std::string book = QDir(QStringLiteral(KADREL_BUILD_DIR "/puzzles")).absolutePath().toStdString();
    const std::filesystem::path puzzle = std::filesystem::path(book) / "expert" / "expert-01.sdk";
    ASSERT_TRUE(std::filesystem::exists(puzzle));
    const std::string documents =
        QDir(QFile::decodeName(UserDocumentsFolder().c_str())).absolutePath().toStdString();

    MainWindow window;
    window.OpenFile(QFile::decodeName(puzzle.c_str()));
    ASSERT_TRUE(window.GetBoard().IsModified());
    const SeenSaveDialog seen = LookAtSaveDialog(window);

    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.folder, documents);
    EXPECT_NE(seen.folder.rfind(book, 0), 0u) << "never in the book";
    EXPECT_EQ(seen.name, "expert-01.SUD");
}

// Refused in the dialog, before Qt asks whether to replace the file there;
// the dialog stays open for another name.
TEST(SaveDialog, RefusesAFolderThatCannotBeWrittenBeforeAskingToReplace)
{
    TempFolder folder;
    const std::string locked = folder.Path("locked");
    std::filesystem::create_directory(locked);
    WriteBytes(locked + "/board.SUD", "[GENERAL]\r\n");
    const ReadOnlyFolder readOnly(locked);
    if (!readOnly.Refuses())
        GTEST_SKIP() << "this filesystem lets root write in any folder";

    MainWindow window;
    window.GetBoard().LeftClick(0, 0, 4);
    // Chosen as a person would: the folder first, then the name typed.
    const QString names[] = {QString::fromStdString(locked + "/board.SUD"), QString::fromStdString(folder.Path("mine"))};
    std::size_t typed = 0;
    std::vector<std::string> seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->property("answered").toBool())
            return;
        modal->setProperty("answered", true);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back("box " + box->windowTitle().toStdString() + ": " + box->text().toStdString());
            QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && typed < std::size(names)) {
            seen.push_back("file dialog " + dialog->windowTitle().toStdString());
            const QString name = names[typed++];
            QTimer::singleShot(0, dialog, [dialog, name] {
                dialog->selectFile(name);
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(name).fileName());
                static_cast<QDialog*>(dialog)->accept();
                if (dialog->isVisible())
                    dialog->setProperty("answered", false);  // refused: it takes the next name
            });
        }
    });
    poll.start();
    window.OnCommand(ID_BOARD_SAVE_AS);

    EXPECT_EQ(seen, (std::vector<std::string>{
                        "file dialog Save As",
                        "box Save As: You are not allowed to save in the folder \"" + locked +
                            "\".\nPlease choose another folder.",
                        "file dialog Save As"}));
    EXPECT_EQ(ReadBytes(locked + "/board.SUD"), "[GENERAL]\r\n");
    EXPECT_EQ(window.GetBoard().GetFileName(), folder.Path("mine.SUD"));
}

TEST(SaveDialog, SaysWhyAFolderCannotBeWritten)
{
    TempFolder folder;
    struct Case {
        const char* name;
        std::string folder;
        std::string refusal;
    };
    const Case cases[] = {
        {"a folder of the user's", folder.Path(), ""},
        {"a folder that does not exist", folder.Path("missing"),
         "The folder \"" + folder.Path("missing") + "\" does not exist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveFileDialog::FolderRefusal(QString::fromStdString(c.folder)).toStdString(), c.refusal);
    }
}
