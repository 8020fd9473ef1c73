/*
 * Gives the board window its accessible table. One SquareAccessible is registered with Qt for each
 * square when that square is first asked for, and deleted with the table. Screen points map to
 * squares through the window's hit test. InstallBoardAccessibility registers the factory Qt calls
 * for a BoardWindow. The two notify functions fetch that interface only while an announcer is set
 * or a reader is active, then send a Focus event; the second first replaces the square's cell.
 */
#include "view/board_accessible.h"

#include "board/coordinates.h"
#include "view/board_window.h"
#include "view/square_accessible.h"
#include "view/square_words.h"
#include "message/translated_text.h"

#include <QCoreApplication>
#include <QWidget>

#include <utility>

BoardAccessible::BoardAccessible(BoardWindow* window) : QAccessibleWidget(window, QAccessible::Table) {}

// An id of 0 marks a square never asked for. The one retired cell is deleted too.
BoardAccessible::~BoardAccessible()
{
    for (const QAccessible::Id id : squares_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    if (retired_ != 0)
        QAccessible::deleteAccessibleInterface(retired_);
}

BoardWindow* BoardAccessible::Window() const
{
    return static_cast<BoardWindow*>(widget());
}

// squares_ is mutable so this const lookup can create cells lazily. A square outside 0-80 gives
// null.
QAccessibleInterface* BoardAccessible::Square(int square) const
{
    if (square < 0 || square >= 81)
        return nullptr;
    QAccessible::Id& id = squares_[square];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new SquareAccessible(Window(), square));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* BoardAccessible::RenewSquare(int square, const QString& before)
{
    if (square < 0 || square >= 81)
        return nullptr;
    if (retired_ != 0)
        QAccessible::deleteAccessibleInterface(retired_);
    // The previously retired cell is deleted first, so at most one is held. Clearing the slot
    // makes the Square call below register a fresh cell.
    retired_ = std::exchange(squares_[square], 0);
    if (auto* old = static_cast<SquareAccessible*>(QAccessible::accessibleInterface(retired_)))
        old->Retire(before);
    return Square(square);
}

QRect BoardAccessible::SquareRect(int square) const
{
    // The window's rectangle is in window coordinates, so its top-left is mapped to the screen and
    // its size kept.
    const QRect local = Window()->SquareRect(square);
    return QRect(Window()->mapToGlobal(local.topLeft()), local.size());
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return QCoreApplication::translate("BoardAccessible", "Board");
    return QAccessibleWidget::text(t);
}

QAccessible::State BoardAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    return state;
}

QAccessibleInterface* BoardAccessible::child(int index) const
{
    return Square(index);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Only registered cells are compared, so a retired cell gives -1.
    for (int square = 0; square < 81; ++square)
        if (squares_[square] != 0 && QAccessible::accessibleInterface(squares_[square]) == child)
            return square;
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    // Qt passes screen coordinates. The hit's box and cell become a reading-order index.
    const QPoint local = Window()->mapFromGlobal(QPoint(x, y));
    const std::optional<SquareHit> hit = Window()->HitTestAt(local);
    if (!hit)
        return nullptr;
    const ColumnRow at = ToColumnRow(hit->box, hit->cell);
    return Square(at.row * 9 + at.column);
}

// The keyboard square holds the focus while the board does.
QAccessibleInterface* BoardAccessible::focusChild() const
{
    if (!Window()->hasFocus())
        return nullptr;
    return Square(KeyboardSquare(Window()->GetBoard()));
}

namespace {

QAccessibleInterface* MakeBoardAccessible(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<BoardWindow*>(object))
        return new BoardAccessible(window);
    return nullptr;
}

// Returns null while nothing listens, so no interface is created.
BoardAccessible* AccessibleOf(BoardWindow* window, const AccessibleAnnouncer& announcer)
{
    if (!IsAnnouncing(announcer))
        return nullptr;
    return dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(window));
}

}  // namespace

void InstallBoardAccessibility()
{
    // Removing first keeps a second install from adding the factory twice.
    QAccessible::removeFactory(MakeBoardAccessible);
    QAccessible::installFactory(MakeBoardAccessible);
}

void NotifySquareFocused(BoardWindow* window, int square, const AccessibleAnnouncer& announcer)
{
    if (BoardAccessible* board = AccessibleOf(window, announcer)) {
        QAccessibleEvent event(board->Square(square), QAccessible::Focus);
        Announce(announcer, &event);
    }
}

void NotifyKeyboardSquareChanged(BoardWindow* window, const SquareChange& change,
                                 const AccessibleAnnouncer& announcer)
{
    if (BoardAccessible* board = AccessibleOf(window, announcer)) {
        QAccessibleEvent event(board->RenewSquare(change.square, TranslatedText(change.before)),
                               QAccessible::Focus);
        Announce(announcer, &event);
    }
}
