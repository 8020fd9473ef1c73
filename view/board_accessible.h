#pragma once

#include "view/accessible_announcer.h"
#include "view/square_change_tracker.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <array>

class BoardWindow;

// The board as a screen reader sees it: a table of 9 rows and 9 columns
// named "Board", whose 81 cells are its squares in reading order. Like the
// screen and the printer it only reads the model; the cells are made when
// first asked for and live as long as this interface.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(BoardWindow* window);
    ~BoardAccessible() override;

    BoardWindow* Window() const;
    QAccessibleInterface* Square(int square) const;  // 0-80
    QRect SquareRect(int square) const;              // on the screen

    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override { return 81; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 9; }
    int rowCount() const override { return 9; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable std::array<QAccessible::Id, 81> squares_{};
};

// Makes every BoardWindow accessible as above; installing twice is harmless.
void InstallBoardAccessibility();

// Tell a screen reader that the keyboard square moved to `square`, or that a
// square's words changed. Nothing is made or sent while none is listening.
void NotifySquareFocused(BoardWindow* window, int square, const AccessibleAnnouncer& announcer);
void NotifySquareChanged(BoardWindow* window, const SquareChange& change, const AccessibleAnnouncer& announcer);
