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

QString TextOf(QAccessibleInterface* cell)
{
    return cell->textInterface()->text(0, cell->textInterface()->characterCount());
}

class BoardAccessibleTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstallBoardAccessibility();
        // A 5 given at row 1, column 1; a 3 placed beside it; candidate 4 hidden in the next square.
        LoadGrid(board, "5" + std::string(80, '.'));
        board.SetMode(BoardMode::Playing);
        board.LeftClick(0, 1, 2);
        board.RightClick(0, 2, 3);
        board.ClearHistory();
        window = std::make_unique<BoardWindow>(board, nullptr);
        window->resize(351, 351);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->PaintCount() > 0; }));
        window->activateWindow();
        window->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->hasFocus(); }));
        table = QAccessible::queryAccessibleInterface(window.get());
        ASSERT_NE(table, nullptr);
        QCoreApplication::processEvents();  // the news of the focus, before the recording starts
        window->SetAnnouncer(events.Announcer());
    }

    QAccessibleInterface* Cell(int row, int column) const { return table->tableInterface()->cellAt(row, column); }

    Board board;
    std::unique_ptr<BoardWindow> window;
    QAccessibleInterface* table = nullptr;
    AccessibleEvents events;
};

TEST_F(BoardAccessibleTest, ATableOf81CellsNamedByTheirPlace)
{
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Board"));
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 9);
    EXPECT_EQ(table->tableInterface()->columnCount(), 9);
    ASSERT_EQ(table->childCount(), 81);
    for (int square = 0; square < 81; ++square) {
        QAccessibleInterface* cell = table->child(square);
        ASSERT_NE(cell, nullptr);
        const int row = square / 9, column = square % 9;
        SCOPED_TRACE(square);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name),
                  QStringLiteral("Row %1, column %2").arg(row + 1).arg(column + 1));
        EXPECT_EQ(cell, Cell(row, column));
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
        EXPECT_EQ(cell->parent(), table);
        EXPECT_EQ(table->indexOfChild(cell), square);
    }
    // Where the square is drawn, on the screen.
    QAccessibleInterface* cell = Cell(2, 6);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Row 3, column 7"));
    EXPECT_EQ(cell->rect(), QRect(window->mapToGlobal(QPoint(234, 78)), QSize(39, 39)));
    EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
}

struct ModeCase {
    BoardMode mode;
    std::vector<const char*> words;  // row 1, columns 1, 2, 3; row 9, column 9
};

TEST_F(BoardAccessibleTest, CellsSayWhatTheSquaresShowInEveryMode)
{
    const ModeCase cases[] = {
        {BoardMode::Setup, {"5, given", "3", "empty, candidates 1 2 6 7 8 9", "empty, candidates 1 2 3 4 5 6 7 8 9"}},
        {BoardMode::Playing, {"5, given", "3", "empty, candidates 1 2 6 7 8 9", "empty, candidates 1 2 3 4 5 6 7 8 9"}},
        {BoardMode::Paused, {"hidden", "hidden", "hidden", "hidden"}},
        {BoardMode::Complete, {"5, given", "3", "empty, candidates 1 2 6 7 8 9", "empty, candidates 1 2 3 4 5 6 7 8 9"}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        board.SetMode(c.mode);
        const QAccessibleInterface* cells[] = {Cell(0, 0), Cell(0, 1), Cell(0, 2), Cell(8, 8)};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(TextOf(const_cast<QAccessibleInterface*>(cells[i])).toStdString(), c.words[i]);
    }
    board.SetMode(BoardMode::Paused);
    for (int square = 0; square < 81; ++square)
        EXPECT_EQ(TextOf(table->child(square)), QStringLiteral("hidden")) << square;
}

TEST_F(BoardAccessibleTest, TheKeyboardSquareIsTheFocusedCell)
{
    EXPECT_EQ(table->focusChild(), Cell(0, 0)) << "box 0, cell 0 before any move";
    EXPECT_TRUE(Cell(0, 0)->state().focused);
    struct Step {
        const char* name;
        BoardKey key;
        std::vector<std::string> events;
        int row, column;
    };
    const Step steps[] = {
        {"Right", BoardKey::Move(1, 0), {"focus Row 1, column 2"}, 0, 1},
        {"Down", BoardKey::Move(0, 1), {"focus Row 2, column 2"}, 1, 1},
        {"Left", BoardKey::Move(-1, 0), {"focus Row 2, column 1"}, 1, 0},
        {"Left at the edge", BoardKey::Move(-1, 0), {}, 1, 0},
        {"Up", BoardKey::Move(0, -1), {"focus Row 1, column 1"}, 0, 0},
        {"Up at the edge", BoardKey::Move(0, -1), {}, 0, 0},
        {"Alt+1 toggles, the focus stays", BoardKey::OnCandidate(BoardKey::Kind::Toggle, 0), {}, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        window->HandleKey(step.key);
        EXPECT_EQ(events.Take(), step.events);
        EXPECT_EQ(table->focusChild(), Cell(step.row, step.column));
        EXPECT_TRUE(Cell(step.row, step.column)->state().focused);
    }
    window->clearFocus();
    EXPECT_EQ(table->focusChild(), nullptr);
    EXPECT_FALSE(Cell(0, 0)->state().focused);
    window->setFocus();
    EXPECT_EQ(events.Take(), std::vector<std::string>{}) << "after Qt's own event for the board";
    QCoreApplication::processEvents();
    EXPECT_EQ(events.Take(), std::vector<std::string>{"focus Row 1, column 1"}) << "the board taking the focus";
}

TEST_F(BoardAccessibleTest, EveryChangedSquareSendsItsNewWords)
{
    struct Step {
        const char* name;
        std::function<void()> act;
        size_t count;       // squares that changed
        std::string first;  // the first event, in reading order
    };
    Board saved;
    saved.CopyFrom(board);
    const Step steps[] = {
        {"placing a 6 with Ctrl+6", [&] {
             board.MouseMove(true, 0, 2);
             window->HandleKey(BoardKey::OnCandidate(BoardKey::Kind::Place, 5));
         }, 19, "text Row 1, column 3: 6"},
        {"hiding candidate 9 of row 9, column 9", [&] { board.RightClick(8, 8, 8); }, 1,
         "text Row 9, column 9: empty, candidates 1 2 3 4 5 6 7 8"},
        {"a digit typed", [&] {
             board.MouseMove(true, 0, 3);
             board.TypeKey('7');
         }, 19, "text Row 2, column 1: 7"},
        {"Undo", [&] {
             board.Undo();
             board.SetMode(board.GetMode());
         }, 19, "text Row 2, column 1: empty, candidates 1 2 4 7 8 9"},
        {"pausing", [&] { board.SetMode(BoardMode::Paused); }, 81, "text Row 1, column 1: hidden"},
        {"playing again", [&] { board.SetMode(BoardMode::Playing); }, 81, "text Row 1, column 1: 5, given"},
        {"a repaint that changes nothing", [&] { board.SetMode(BoardMode::Playing); }, 0, ""},
        {"opening another board", [&] {
             board.CopyFrom(saved);
             board.SetMode(BoardMode::Playing);
         }, 20, "text Row 1, column 3: empty, candidates 1 2 6 7 8 9"},
        {"Restart", [&] {
             board.Restart();
             board.SetMode(BoardMode::Playing);
         }, 20, "text Row 1, column 2: empty, candidates 1 2 3 4 6 7 8 9"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        events.Take();
        step.act();
        const std::vector<std::string> seen = events.Take();
        ASSERT_EQ(seen.size(), step.count);
        if (!seen.empty()) {
            EXPECT_EQ(seen.front(), step.first);
        }
    }
}

}  // namespace
