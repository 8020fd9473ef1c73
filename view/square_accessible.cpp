#include "view/square_accessible.h"

#include "view/board_accessible.h"
#include "view/board_window.h"
#include "view/square_words.h"
#include "message/translated_text.h"

#include <QWidget>
#include <QWindow>

SquareAccessible::SquareAccessible(BoardWindow* window, int square) : window_(window), square_(square) {}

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
    if (t != QAccessible::Name || !window_)
        return {};
    if (retiredReading_)
        return *retiredReading_;
    const Board& board = window_->GetBoard();
    return TranslatedText(SquareReading(CellAt(board, square_), board.GetMode(), square_));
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
    state.focused = !retiredReading_ && window_->hasFocus() && KeyboardSquare(window_->GetBoard()) == square_;
    state.invisible = !window_->isVisible();
    return state;
}
