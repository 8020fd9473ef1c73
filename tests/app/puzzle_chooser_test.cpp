// The chooser of a collection, offscreen: its rows and their ratings, the
// level filter, Enter, a double click and Escape, the table a screen reader
// reads, and the main window opening the chosen puzzle and starting the
// next time beside it.

#include "app/main_window.h"
#include "app/puzzle_chooser.h"
#include "app/puzzle_list_model.h"
#include "app/step_words.h"
#include "files/puzzle_collection.h"
#include "files/puzzle_text.h"
#include "logic/generator.h"
#include "tests/files/temp_folder.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Puzzles of known levels, with the comments that follow them.
struct Entry {
    Level level;
    const char* comment;
};
// Row k is puzzle number k + 1 in the collection. The levels must be those that RatePuzzle gives
// the generated grids, which is checked below. An empty comment means the line has none.
const Entry kEntries[] = {
    {Level::Expert, "the hard one"},
    {Level::Simple, ""},
    {Level::Easy, "2.3 Monday"},
    {Level::Expert, ""},
    {Level::Intermediate, "from the forum"},
};

PuzzleGrid PuzzleOf(int k)
{
    // The seed is fixed at 100 + k, so each call rebuilds the same grid the collection text was
    // written from.
    return GeneratePuzzle(kEntries[k].level, 100 + static_cast<uint64_t>(k));
}

std::string CollectionText()
{
    // The collection begins with a line starting with #, and the five expected rows show that it
    // is not read as a puzzle.
    std::string text = "# five puzzles\n";
    for (int k = 0; k < 5; ++k)
        text += WritePuzzleText(PuzzleOf(k)) + (*kEntries[k].comment ? std::string(" ") + kEntries[k].comment : "") +
                "\n";
    return text;
}

// Joins each row's cells with " | " so that a whole row can be compared as one string.
std::vector<std::string> RowTexts(const QAbstractItemModel& model)
{
    std::vector<std::string> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        std::string line;
        for (int column = 0; column < model.columnCount(); ++column)
            line += (column ? " | " : "") + model.index(row, column).data().toString().toStdString();
        rows.push_back(line);
    }
    return rows;
}

// A row still being rated shows "…" in its level column, so rating goes on after the chooser
// shows, and the test waits for it.
bool AllRated(const QTableView& table)
{
    const QAbstractItemModel& model = *table.model();
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, PuzzleListModel::LevelColumn).data().toString() == QStringLiteral("…"))
            return false;
    return true;
}

// Counts the non-zero squares, which is what the Givens column shows.
int Givens(int k)
{
    const PuzzleGrid grid = PuzzleOf(k);
    return static_cast<int>(std::count_if(grid.begin(), grid.end(), [](uint8_t d) { return d != 0; }));
}

TEST(PuzzleChooserTest, ListsEveryPuzzleRatedAndFiltersByLevel)
{
    PuzzleCollection collection(CollectionText());
    PuzzleChooser chooser(collection, QStringLiteral("five.sdm"), PuzzleChoiceStart{});
    chooser.show();
    // Rating runs after show(); this waits up to 20000 ms for every row to have its level.
    ASSERT_TRUE(QTest::qWaitFor([&] { return AllRated(*chooser.Table()); }, 20000));

    std::vector<std::string> expected;
    for (int k = 0; k < 5; ++k) {
        const Rating rating = RatePuzzle(PuzzleOf(k));
        // Indexed by the Level value, so this array's order must match the enum's order.
        const char* levels[] = {"Simple", "Easy", "Intermediate", "Expert"};
        EXPECT_EQ(rating.level, kEntries[k].level);
        // A puzzle that needs trial and error shows that in place of the name of its hardest
        // technique.
        const std::string technique = rating.needsTrialAndError
                                          ? "Trial and error"
                                          : StepWords::TechniqueName(rating.hardest).toStdString();
        expected.push_back(std::to_string(k + 1) + " | " + std::to_string(Givens(k)) + " | " +
                           levels[static_cast<int>(kEntries[k].level)] + " | " + technique + " | " +
                           kEntries[k].comment);
    }
    EXPECT_EQ(RowTexts(*chooser.Table()->model()), expected);
    // Row 1 is puzzle 2, the Simple one, whose hardest technique is the naked single.
    EXPECT_EQ(chooser.Table()->model()->index(1, PuzzleListModel::TechniqueColumn).data().toString(),
              QStringLiteral("Naked single"));
    // QTRY_COMPARE, because the progress line may change after the last row shows its rating.
    QTRY_COMPARE(chooser.ProgressLine()->text(), QStringLiteral("Every puzzle is rated."));

    // The selected puzzle stays selected while the filter shows it.
    struct Case {
        const char* level;
        std::vector<int> numbers;
        int selected;
    };
    // The cases run in order, so each starts from the previous selection. Under "Expert", puzzle 1
    // is selected. "Easy" shows only puzzle 3, so that is selected. "All levels" keeps puzzle 3.
    const Case cases[] = {{"Expert", {1, 4}, 1}, {"Easy", {3}, 3}, {"All levels", {1, 2, 3, 4, 5}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Changing the combo box's text is enough to apply the filter.
        chooser.LevelChoice()->setCurrentText(QString::fromLatin1(c.level));
        const QAbstractItemModel& shown = *chooser.Table()->model();
        std::vector<int> numbers;
        for (int row = 0; row < shown.rowCount(); ++row)
            numbers.push_back(shown.index(row, PuzzleListModel::NumberColumn).data().toInt());
        EXPECT_EQ(numbers, c.numbers);
        ASSERT_TRUE(chooser.Chosen().has_value()) << "a puzzle of the level is selected";
        // Chosen() is a zero-based index into the collection, not a row of the filtered table,
        // hence the + 1.
        EXPECT_EQ(static_cast<int>(*chooser.Chosen()) + 1, c.selected);
    }
}

// The chooser run modally, with keys or a double click sent once it shows.
std::optional<std::size_t> RunChooser(PuzzleCollection& collection, const PuzzleChoiceStart& start,
                                      const std::function<void(PuzzleChooser&)>& act)
{
    PuzzleChooser chooser(collection, QStringLiteral("five.sdm"), start);
    // A zero timer fires once exec() below runs its event loop, so act works inside the modal
    // dialog.
    QTimer::singleShot(0, &chooser, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chooser));
        act(chooser);
    });
    // A guard for a chooser left open: after 10 s it ends the dialog with the code 2, which is
    // neither Accepted nor Rejected, so exec() returns and the test does not hang.
    QTimer::singleShot(10000, &chooser, [&] {
        ADD_FAILURE() << "the chooser was left open";
        chooser.done(QDialog::Rejected + 2);
    });
    // Any result but Accepted, whether Escape or the guard, means nothing was chosen.
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.Chosen();
}

TEST(PuzzleChooserTest, EnterOrADoubleClickOpensAndEscapeChoosesNothing)
{
    PuzzleCollection collection(CollectionText());
    PuzzleChoiceStart start;
    // Indices are zero-based: lastChosen 2 is puzzle 3 and selected 3 is puzzle 4. Enter yields
    // index 3, and Down then Enter yields index 4.
    start.selected = 3;
    start.lastChosen = 2;

    EXPECT_EQ(RunChooser(collection, start,
                         [](PuzzleChooser& c) { QTest::keyClick(c.Table(), Qt::Key_Return); }),
              std::optional<std::size_t>(3))
        << "Enter opens the puzzle after the last one chosen";
    EXPECT_EQ(RunChooser(collection, start,
                         [](PuzzleChooser& c) {
                             QTest::keyClick(c.Table(), Qt::Key_Down);
                             QTest::keyClick(c.Table(), Qt::Key_Enter);
                         }),
              std::optional<std::size_t>(4));
    EXPECT_EQ(RunChooser(collection, start,
                         [](PuzzleChooser& c) {
                             QTableView* table = c.Table();
                             // Row 1 of the unfiltered table is collection index 1, the index
                             // expected back.
                             const QRect cell = table->visualRect(table->model()->index(1, 0));
                             // A double click comes after the first click's press and release.
                             QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                             QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                         }),
              std::optional<std::size_t>(1));
    // Escape rejects the dialog, so RunChooser returns nullopt.
    EXPECT_EQ(RunChooser(collection, start, [](PuzzleChooser& c) { QTest::keyClick(c.Table(), Qt::Key_Escape); }),
              std::nullopt);
}

TEST(PuzzleChooserTest, AScreenReaderReadsATableWithItsHeaders)
{
    PuzzleCollection collection(CollectionText());
    PuzzleChoiceStart start;
    // lastChosen 0 shows as "puzzle 1" in the label checked at the end.
    start.lastChosen = 0;
    start.selected = 1;
    PuzzleChooser chooser(collection, QStringLiteral("five.sdm"), start);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));

    // The table must expose an accessible interface, or the checks below would dereference null.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(chooser.Table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Puzzles"));
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 5);
    QStringList headers;
    for (int column = 0; column < cells->columnCount(); ++column)
        headers << cells->columnDescription(column);
    EXPECT_EQ(headers, (QStringList{"Number", "Givens", "Level", "Hardest technique", "Comment"}));
    // Row 2 is puzzle 3, whose comment is "2.3 Monday".
    QAccessibleInterface* comment = cells->cellAt(2, PuzzleListModel::CommentColumn);
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->text(QAccessible::Name), QStringLiteral("2.3 Monday"));
    EXPECT_TRUE(chooser.findChild<QLabel*>()->text().contains(QStringLiteral("Last time you chose puzzle 1.")));
}

// The whole way through the main window: Open's chooser, Enter, and the
// next time the chooser starts on the puzzle after.
TEST(PuzzleChooserTest, TheMainWindowOpensTheChosenPuzzleAndRemembersIt)
{
    TempFolder folder;
    // The collection is written to disk, so OpenFile reads it the way a real file is read.
    const std::string path = folder.Path("five.sdm");
    WriteBytes(path, CollectionText());
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    std::vector<int> startedOn;  // the number each chooser started on
    // OpenFile blocks in the chooser's modal loop, so each answer is scheduled before the call.
    // The callback waits until the chooser is the active modal widget, records the puzzle it
    // started on, then sends the key.
    const auto answer = [&](int key) {
        // startedOn is captured by reference to gather results, and key by value, since answer's
        // argument is gone by the time the timer fires.
        QTimer::singleShot(0, [&startedOn, key] {
            QTRY_VERIFY(qobject_cast<PuzzleChooser*>(QApplication::activeModalWidget()));
            auto* chooser = qobject_cast<PuzzleChooser*>(QApplication::activeModalWidget());
            startedOn.push_back(static_cast<int>(*chooser->Chosen()) + 1);
            QTest::keyClick(chooser->Table(), static_cast<Qt::Key>(key));
        });
    };
    answer(Qt::Key_Return);
    window.OpenFile(QString::fromStdString(path));
    EXPECT_EQ(window.GetBoard().Givens(), PuzzleOf(0));
    // Without this, the next Open could stop at a save-changes prompt that no callback answers.
    window.GetBoard().SetModified(false);  // no prompt in the way

    answer(Qt::Key_Escape);
    window.OpenFile(QString::fromStdString(path));
    EXPECT_EQ(window.GetBoard().Givens(), PuzzleOf(0)) << "Escape changes nothing";

    answer(Qt::Key_Return);
    window.OpenFile(QString::fromStdString(path));
    // Trace of startedOn: the first chooser starts on 1, and Enter opens it. The next starts on 2,
    // the one after, and Escape keeps the board. Since nothing was chosen, the third also starts
    // on 2, and Enter opens puzzle 2.
    EXPECT_EQ(window.GetBoard().Givens(), PuzzleOf(1));
    EXPECT_EQ(startedOn, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(window.GetBoard().GetMode(), BoardMode::Setup);
}

}  // namespace
