// The Open dialog with the puzzle book, offscreen: its place in the side
// panel and the folder it starts in on a fresh run.

#include "game/command_ids.h"
#include "app/main_window.h"
#include "app/puzzle_book_place.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

namespace {

// What the Open dialog showed when it came up.
struct SeenDialog {
    bool seen = false;
    QString folder;
    QStringList places;
    QStringList labels;
    QString filter;
};

// Runs Open and notes what its dialog shows, then cancels it.
SeenDialog LookAtOpenDialog(MainWindow& window)
{
    SeenDialog seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || seen.seen)
            return;
        seen.seen = true;
        seen.folder = dialog->directory().absolutePath();
        seen.filter = dialog->selectedNameFilter();
        seen.places = QUrl::toStringList(dialog->sidebarUrls());
        if (auto* panel = dialog->findChild<QListView*>(QStringLiteral("sidebar")))
            for (int row = 0; row < panel->model()->rowCount(); ++row)
                seen.labels << panel->model()->index(row, 0).data().toString();
        dialog->reject();
    });
    poll.start();
    window.OnCommand(ID_BOARD_OPEN);
    return seen;
}

std::string Lines(const QStringList& list)
{
    return list.join(QLatin1Char('\n')).toStdString();
}

QStringList UsualPlaces()
{
    QFileDialog plain;
    plain.setOption(QFileDialog::DontUseNativeDialog);
    return QUrl::toStringList(plain.sidebarUrls());
}

TEST(OpenDialogWithTheBook, ShowsThePuzzleBookPlaceBesideTheUsualOnesAndStartsInTheBook)
{
    const QString book = QDir(QStringLiteral(KADREL_BUILD_DIR "/puzzles")).absolutePath();
    const QStringList usual = UsualPlaces();
    ASSERT_FALSE(usual.isEmpty());

    MainWindow window;
    const SeenDialog seen = LookAtOpenDialog(window);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.folder.toStdString(), book.toStdString()) << "a fresh run starts in the book";
    EXPECT_EQ(seen.filter.toStdString(), "Puzzle Text (*.txt *.sdk *.sdm *.ss)") << "which shows the book's puzzles";
    EXPECT_EQ(Lines(seen.places), Lines(usual + QStringList{QUrl::fromLocalFile(book).toString()}));
    ASSERT_EQ(seen.labels.size(), seen.places.size());
    EXPECT_EQ(seen.labels.constLast().toStdString(), PuzzleBookPlace::Label().toStdString());

    // The place belongs to Kadrel's Open dialog, not to the places that Qt
    // keeps for every program.
    EXPECT_EQ(Lines(UsualPlaces()), Lines(usual));
}

}  // namespace
