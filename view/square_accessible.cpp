#include "view/square_accessible.h"

#include "view/board_accessible.h"
#include "view/board_window.h"
#include "view/square_words.h"

#include <QWidget>
#include <QWindow>

SquareAccessible::SquareAccessible(BoardWindow* window, int square) : window_(window), square_(square) {}

QString SquareAccessible::Words() const
{
    if (!window_)
        return {};
    const Board& board = window_->GetBoard();
    return QString::fromStdString(DescribeSquare(CellAt(board, square_), board.GetMode()));
}

bool SquareAccessible::isValid() const
{
    return !window_.isNull();
}

QWindow* SquareAccessible::window() const
{
    return window_ ? window_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* SquareAccessible::parent() const
{
    return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
}

QString SquareAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return QString::fromStdString(SquareName(square_));
    case QAccessible::Value:
        return Words();
    default:
        return {};
    }
}

QRect SquareAccessible::rect() const
{
    const auto* board = dynamic_cast<const BoardAccessible*>(parent());
    return board ? board->SquareRect(square_) : QRect();
}

QAccessible::State SquareAccessible::state() const
{
    QAccessible::State state;
    if (!window_) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.focused = window_->hasFocus() && KeyboardSquare(window_->GetBoard()) == square_;
    state.invisible = !window_->isVisible();
    return state;
}

void* SquareAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

QString SquareAccessible::text(int startOffset, int endOffset) const
{
    const QString words = Words();
    if (endOffset < 0 || endOffset > words.size())
        endOffset = static_cast<int>(words.size());
    if (startOffset < 0 || startOffset > endOffset)
        return {};
    return words.mid(startOffset, endOffset - startOffset);
}

QString SquareAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
