#pragma once

#include "view/accessible_announcer.h"
#include "view/square_change_tracker.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <array>

class BoardWindow;

// The board as a screen reader sees it: a table named "Board" whose 81 cells
// are its squares in reading order, each saying its own place. It offers no
// row-and-column interface on purpose: with one, a screen reader reads the
// whole row at every move up or down, where a player wants the one square.
// Like the screen and the printer it only reads the model; the cells are
// made when first asked for and live as long as this interface.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardWindow* window);
    ~BoardAccessible() override;

    BoardWindow* Window() const;
    QAccessibleInterface* Square(int square) const;  // 0-80
    QRect SquareRect(int square) const;              // on the screen

    // Makes the square's cell anew. A screen reader reads a cell when the
    // focus comes to it, but not when the focused cell's name changes; a new
    // cell taking the focus is read, as long as it reads differently from the
    // old one. So the old cell keeps what it said before (`before`), and
    // stays valid until the next renewal, for a reader that still asks it.
    QAccessibleInterface* RenewSquare(int square, const QString& before);

    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override { return 81; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    mutable std::array<QAccessible::Id, 81> squares_{};
    QAccessible::Id retired_ = 0;
};

// Makes every BoardWindow accessible as above; installing twice is harmless.
void InstallBoardAccessibility();

// Tell a screen reader that the keyboard square moved to `square`, or that
// the keyboard square reads differently now: either way it hears the
// square's place and what it shows. Nothing is made or sent while none is
// listening.
void NotifySquareFocused(BoardWindow* window, int square, const AccessibleAnnouncer& announcer);
void NotifyKeyboardSquareChanged(BoardWindow* window, const SquareChange& change,
                                 const AccessibleAnnouncer& announcer);
