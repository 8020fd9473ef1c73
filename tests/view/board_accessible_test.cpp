/*
 * Tests the board's accessibility. A shown BoardWindow exposes a table of 81 cell interfaces whose
 * names give each square's place and what it shows. The fixture loads a board with one given, one
 * placed digit and one hidden candidate, waits until the window is painted and focused, and only
 * then hooks an AccessibleEvents recorder through SetAnnouncer. That way each test records only
 * the events its own actions cause. Cells are looked up afresh through Cell every time, because a
 * change on the keyboard square replaces that square's cell interface.
 */
#include "view/board_accessible.h"

#include "board/coordinates.h"
#include "tests/board/grid_text.h"
#include "tests/view/accessible_events.h"
#include "view/board_window.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Expects a non-null cell.
std::string NameOf(QAccessibleInterface* cell)
{
    return cell->text(QAccessible::Name).toStdString();
}

class BoardAccessibleTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstallBoardAccessibility();
        // A 5 given at row 1, column 1; a 3 placed beside it; candidate 4 hidden in the next square.
        LoadGrid(board, "5" + std::string(80, '.'));
        board.SetMode(BoardMode::Playing);
        // Zero-based row, column and digit index: row 1, column 2 gets a 3.
        board.LeftClick(0, 1, 2);
        // Hides candidate 4 at r1c3. That square then reads "candidates 1 2 6 7 8 9": 3 and 5 are
        // in the row and 4 is hidden.
        board.RightClick(0, 2, 3);
        board.ClearHistory();
        window = std::make_unique<BoardWindow>(board, nullptr);
        window->resize(351, 351);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Waits for the first paint so cell rectangles and names reflect a drawn board.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->PaintCount() > 0; }));
        window->activateWindow();
        window->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->hasFocus(); }));
        table = QAccessible::queryAccessibleInterface(window.get());
        ASSERT_NE(table, nullptr);
        // Delivers the focus event from setFocus while no announcer is set, so the first Take in a
        // test starts empty.
        QCoreApplication::processEvents();  // the news of the focus, before the recording starts
        window->SetAnnouncer(events.Announcer());
    }

    // Row-major index, so Cell(2, 6) is child 24.
    QAccessibleInterface* Cell(int row, int column) const { return table->child(row * 9 + column); }

    Board board;
    std::unique_ptr<BoardWindow> window;
    QAccessibleInterface* table = nullptr;
    AccessibleEvents events;
};

TEST_F(BoardAccessibleTest, ATableOf81CellsThatSayTheirPlaceAndWhatTheyShow)
{
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Board"));
    // With rows and columns to offer, a screen reader reads a whole row at
    // every move up or down.
    EXPECT_EQ(table->tableInterface(), nullptr);
    ASSERT_EQ(table->childCount(), 81);
    for (int square = 0; square < 81; ++square) {
        QAccessibleInterface* cell = table->child(square);
        ASSERT_NE(cell, nullptr);
        SCOPED_TRACE(square);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        // section keeps the first two ", "-separated parts, e.g. "Row 3, column 7".
        EXPECT_EQ(cell->text(QAccessible::Name).section(QStringLiteral(", "), 0, 1),
                  QStringLiteral("Row %1, column %2").arg(square / 9 + 1).arg(square % 9 + 1));
        EXPECT_EQ(cell->parent(), table);
        EXPECT_EQ(table->indexOfChild(cell), square);
        EXPECT_EQ(cell->textInterface(), nullptr) << "the name is all there is to read";
    }
    // Where the square is drawn, on the screen.
    QAccessibleInterface* cell = Cell(2, 6);
    EXPECT_EQ(NameOf(cell), "Row 3, column 7, empty, candidates 1 2 3 4 5 6 7 8 9");
    // Squares are 39 pixels in a 351-pixel window (9 x 39): column 6 starts at 6 x 39 = 234 and
    // row 2 at 2 x 39 = 78, mapped to global coordinates.
    EXPECT_EQ(cell->rect(), QRect(window->mapToGlobal(QPoint(234, 78)), QSize(39, 39)));
    EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
}

TEST_F(BoardAccessibleTest, CellsSayWhatTheSquaresShowInEveryMode)
{
    struct ModeCase {
        BoardMode mode;
        std::vector<const char*> names;  // row 1, columns 1, 2, 3; row 9, column 9
    };
    const ModeCase cases[] = {
        {BoardMode::Setup, {"Row 1, column 1, 5, given", "Row 1, column 2, 3",
                            "Row 1, column 3, empty, candidates 1 2 6 7 8 9",
                            "Row 9, column 9, empty, candidates 1 2 3 4 5 6 7 8 9"}},
        {BoardMode::Playing, {"Row 1, column 1, 5, given", "Row 1, column 2, 3",
                              "Row 1, column 3, empty, candidates 1 2 6 7 8 9",
                              "Row 9, column 9, empty, candidates 1 2 3 4 5 6 7 8 9"}},
        {BoardMode::Paused, {"Paused, the board is hidden", "Paused, the board is hidden",
                             "Paused, the board is hidden", "Paused, the board is hidden"}},
        {BoardMode::Complete, {"Row 1, column 1, 5, given", "Row 1, column 2, 3",
                               "Row 1, column 3, empty, candidates 1 2 6 7 8 9",
                               "Row 9, column 9, empty, candidates 1 2 3 4 5 6 7 8 9"}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Only the board's mode changes; the names are read back without any key.
        board.SetMode(c.mode);
        const std::vector<std::string> names = {NameOf(Cell(0, 0)), NameOf(Cell(0, 1)), NameOf(Cell(0, 2)),
                                                NameOf(Cell(8, 8))};
        EXPECT_EQ(names, std::vector<std::string>(c.names.begin(), c.names.end()));
    }
}

TEST_F(BoardAccessibleTest, AnArrowFocusesTheCellOfTheNewSquare)
{
    EXPECT_EQ(table->focusChild(), Cell(0, 0)) << "box 0, cell 0 before any move";
    EXPECT_TRUE(Cell(0, 0)->state().focused);
    struct Step {
        const char* name;
        BoardKey key;
        std::vector<std::string> events;
        int row, column;
    };
    // Move takes (columns, rows). Moves off the edge and a toggle on the given produce no event
    // and leave the focus where it was. r2c2 lacks 3 and 5 because both are in box 1.
    const Step steps[] = {
        {"Right", BoardKey::Move(1, 0), {"focus Row 1, column 2, 3"}, 0, 1},
        {"Down", BoardKey::Move(0, 1), {"focus Row 2, column 2, empty, candidates 1 2 4 6 7 8 9"}, 1, 1},
        {"Left", BoardKey::Move(-1, 0), {"focus Row 2, column 1, empty, candidates 1 2 4 6 7 8 9"}, 1, 0},
        {"Left at the edge", BoardKey::Move(-1, 0), {}, 1, 0},
        {"Up", BoardKey::Move(0, -1), {"focus Row 1, column 1, 5, given"}, 0, 0},
        {"Up at the edge", BoardKey::Move(0, -1), {}, 0, 0},
        {"Alt+1 on a given changes nothing", BoardKey::OnCandidate(BoardKey::Kind::Toggle, 0), {}, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        window->HandleKey(step.key);
        EXPECT_EQ(events.Take(), step.events);
        EXPECT_EQ(table->focusChild(), Cell(step.row, step.column));
        EXPECT_TRUE(Cell(step.row, step.column)->state().focused);
    }
    // With no focus the table reports no focus child, and r1c1 no longer reads as focused.
    window->clearFocus();
    EXPECT_EQ(table->focusChild(), nullptr);
    EXPECT_FALSE(Cell(0, 0)->state().focused);
    window->setFocus();
    EXPECT_EQ(events.Take(), std::vector<std::string>{}) << "after Qt's own event for the board";
    // The board's own focus news arrives only once pending events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(events.Take(), std::vector<std::string>{"focus Row 1, column 1, 5, given"})
        << "the board taking the focus";
}

// A screen reader reads a focused cell's new name only when a new cell takes
// the focus, so the keyboard square's change comes as one focus event on the
// square's cell made anew; every other square is read as it is when visited.
TEST_F(BoardAccessibleTest, TheKeyboardSquaresChangeIsHeardOnceFromItsNewCell)
{
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> events;
    };
    const Step steps[] = {
        {"Ctrl+6 in row 1, column 3 also takes 6 from 18 other squares", [&] {
             window->HandleKey(BoardKey::Move(1, 0));
             window->HandleKey(BoardKey::Move(1, 0));
             // Drops the two move events so only the placement's event is compared.
             events.Take();
             window->HandleKey(BoardKey::OnCandidate(BoardKey::Kind::Place, 5));
         }, {"focus Row 1, column 3, 6"}},
        {"Down, then Alt+2 hides a candidate", [&] {
             window->HandleKey(BoardKey::Move(0, 1));
             events.Take();
             window->HandleKey(BoardKey::OnCandidate(BoardKey::Kind::Toggle, 1));
         }, {"focus Row 2, column 3, empty, candidates 1 4 7 8 9"}},
        {"a typed digit", [&] { window->HandleKey(BoardKey::Typed('7')); }, {"focus Row 2, column 3, 7"}},
        {"Delete", [&] { window->HandleKey(BoardKey::Typed('.')); },
         {"focus Row 2, column 3, empty, candidates 1 2 4 7 8 9"}},
        {"a change elsewhere: a right click on row 9, column 9", [&] { board.RightClick(8, 8, 8); }, {}},
        {"pausing", [&] { board.SetMode(BoardMode::Paused); }, {"focus Paused, the board is hidden"}},
        {"playing again", [&] { board.SetMode(BoardMode::Playing); },
         {"focus Row 2, column 3, empty, candidates 1 2 4 7 8 9"}},
        {"a repaint that changes nothing", [&] { board.SetMode(BoardMode::Playing); }, {}},
        {"a change while the board has no focus", [&] {
             window->clearFocus();
             window->HandleKey(BoardKey::Typed('8'));  // the key brings the focus back, then types
             // The typed key's focus event is delivered here, and only one focus event is expected
             // for the key.
             QCoreApplication::processEvents();
         }, {"focus Row 2, column 3, 8"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Discards anything left over from the previous step.
        events.Take();
        step.act();
        EXPECT_EQ(events.Take(), step.events);
    }
}

// For voice control and switches, and wherever no key can be sent: each
// cell does what the keys do on its square, which becomes the keyboard square.
TEST_F(BoardAccessibleTest, EachCellOffersTheKeysOfItsSquareAsActions)
{
    struct Step {
        const char* name;
        BoardMode mode;
        int row, column;
        const char* action;
        std::string reads;  // the cell's name afterwards, as far as given
    };
    const Step steps[] = {
        {"hiding a candidate", BoardMode::Playing, 0, 2, "Hide or show 1", "Row 1, column 3, empty, candidates 2 6 7"},
        {"placing one", BoardMode::Playing, 0, 2, "Place 6", "Row 1, column 3, 6"},
        {"emptying the square", BoardMode::Playing, 0, 2, "Empty the square", "Row 1, column 3, empty"},
        {"a given in Setup", BoardMode::Setup, 8, 8, "Place 9", "Row 9, column 9, 9, given"},
        {"emptied in Setup", BoardMode::Setup, 8, 8, "Empty the square", "Row 9, column 9, empty"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        board.SetMode(step.mode);
        QAccessibleActionInterface* actions = Cell(step.row, step.column)->actionInterface();
        ASSERT_NE(actions, nullptr);
        const QStringList names = actions->actionNames();
        EXPECT_EQ(names.size(), step.mode == BoardMode::Playing ? 19 : 10);
        ASSERT_TRUE(names.contains(QString::fromLatin1(step.action)));
        actions->doAction(QString::fromLatin1(step.action));
        // rfind(reads, 0) == 0 is a prefix test, so later parts of the name are not compared.
        EXPECT_EQ(NameOf(Cell(step.row, step.column)).rfind(step.reads, 0), 0u) << NameOf(Cell(step.row, step.column));
        // Doing an action also moves the keyboard square to that cell.
        EXPECT_EQ(table->focusChild(), Cell(step.row, step.column)) << "the keyboard square is there";
    }
    const QAccessibleActionInterface* actions = Cell(4, 4)->actionInterface();
    EXPECT_EQ(actions->keyBindingsForAction(QStringLiteral("Place 4")), QStringList{QStringLiteral("Ctrl+4")});
    EXPECT_EQ(actions->keyBindingsForAction(QStringLiteral("Empty the square")), QStringList{QStringLiteral("Delete")});
    for (const BoardMode mode : {BoardMode::Paused, BoardMode::Complete}) {
        board.SetMode(mode);
        // Paused and Complete offer no actions at all.
        EXPECT_TRUE(Cell(4, 4)->actionInterface()->actionNames().isEmpty()) << "nothing to do while paused or done";
    }
}

TEST_F(BoardAccessibleTest, TheOldCellKeepsWhatItSaidAndOnlyTheLatestOneLives)
{
    QAccessibleInterface* first = Cell(0, 0);
    // The id lets the end of the test check that r1c1's interface is still registered.
    const QAccessible::Id firstId = QAccessible::uniqueId(first);
    window->HandleKey(BoardKey::Move(1, 0));
    // Removing the placed 3 at r1c2 makes 3 a candidate there again, while 5 stays out because of
    // the given.
    window->HandleKey(BoardKey::Typed('.'));  // the placed 3 goes
    QAccessibleInterface* second = Cell(0, 1);
    EXPECT_EQ(NameOf(second), "Row 1, column 2, empty, candidates 1 2 3 4 6 7 8 9");
    EXPECT_TRUE(second->state().focused);

    // Placing 4 on the keyboard square replaces its cell. The old interface keeps its last name,
    // loses the focus and is no longer a child of the table.
    window->HandleKey(BoardKey::Typed('4'));
    QAccessibleInterface* third = Cell(0, 1);
    EXPECT_NE(third, second);
    EXPECT_EQ(NameOf(second), "Row 1, column 2, empty, candidates 1 2 3 4 6 7 8 9") << "as it was";
    EXPECT_FALSE(second->state().focused);
    EXPECT_EQ(table->indexOfChild(second), -1);
    EXPECT_EQ(NameOf(third), "Row 1, column 2, 4");
    EXPECT_EQ(table->focusChild(), third);

    // A second replacement: r1c1 was never changed, so its first interface is still found by id,
    // and the interface retired at 4 still answers with its name.
    window->HandleKey(BoardKey::Typed('6'));
    EXPECT_EQ(QAccessible::accessibleInterface(firstId), first) << "a square never renewed keeps its cell";
    EXPECT_EQ(NameOf(Cell(0, 1)), "Row 1, column 2, 6");
    EXPECT_EQ(NameOf(third), "Row 1, column 2, 4") << "the one retired last still answers";
}

}  // namespace
