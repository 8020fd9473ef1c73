/*
 * Gives one board square to Qt's accessibility layer as a cell with actions. Every query goes
 * through a guarded pointer to the board window, so once that window is gone the cell reports
 * itself invalid and answers with empty values. The name and focus come fresh from the window's
 * Board through the square_words helpers, unless Retire has frozen the name. Actions use fixed
 * English names: doAction checks a name against actionNames and then maps it to a BoardKey for
 * ActOnSquare, while localizedActionName and keyBindingsForAction map the same names to translated
 * words and shortcuts.
 */
#include "view/square_accessible.h"

#include "view/board_accessible.h"
#include "view/board_window.h"
#include "view/square_words.h"
#include "message/translated_text.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace {

// The actions' names, which stay as they are in every language.
QString PlaceAction(int digit)
{
    return QStringLiteral("Place %1").arg(digit);
}

QString ToggleAction(int digit)
{
    return QStringLiteral("Hide or show %1").arg(digit);
}

QString EmptyAction()
{
    return QStringLiteral("Empty the square");
}

}  // namespace

SquareAccessible::SquareAccessible(BoardWindow* window, int square) : window_(window), square_(square) {}

bool SquareAccessible::isValid() const
{
    return !window_.isNull();
}

QWindow* SquareAccessible::window() const
{
    // The square has no widget of its own, so it reports the native handle of the board window's
    // top-level widget.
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
    // A retired cell keeps the words it had when it was retired, so a screen reader still holding
    // it does not hear its replacement's current reading.
    if (retiredReading_)
        return *retiredReading_;
    const Board& board = window_->GetBoard();
    return TranslatedText(SquareReading(CellAt(board, square_), board.GetMode(), square_));
}

QRect SquareAccessible::rect() const
{
    // If the board window's interface is not a BoardAccessible, the cell has no geometry and gets
    // an empty rect.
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
    // Only the keyboard square of a focused board window is focused, and a retired cell never is,
    // so only the live cell can claim focus.
    state.focused = !retiredReading_ && window_->hasFocus() && KeyboardSquare(window_->GetBoard()) == square_;
    state.invisible = !window_->isVisible();
    return state;
}

void* SquareAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList SquareAccessible::actionNames() const
{
    if (!window_ || retiredReading_)
        return {};
    const BoardMode mode = window_->GetBoard().GetMode();
    // Paused, and any mode other than Setup and Playing, offers no actions.
    if (mode != BoardMode::Setup && mode != BoardMode::Playing)
        return {};
    QStringList names;
    for (int digit = 1; digit <= 9; ++digit)
        names << PlaceAction(digit);
    // In Setup a right click empties the square, whichever candidate it is on.
    if (mode == BoardMode::Playing)
        for (int digit = 1; digit <= 9; ++digit)
            names << ToggleAction(digit);
    // Playing ends with 19 names and Setup with 10, the last of each being the empty action.
    names << EmptyAction();
    return names;
}

void SquareAccessible::doAction(const QString& actionName)
{
    // A name that is unknown or wrong for the current mode does nothing. With no window,
    // actionNames is empty, so window_ is never dereferenced below.
    if (!actionNames().contains(actionName))
        return;
    for (int digit = 1; digit <= 9; ++digit) {
        // Action digits run 1 to 9 and candidates 0 to 8, so "Place 4" sends OnCandidate(Place,
        // 3).
        if (actionName == PlaceAction(digit))
            window_->ActOnSquare(square_, BoardKey::OnCandidate(BoardKey::Kind::Place, digit - 1));
        else if (actionName == ToggleAction(digit))
            window_->ActOnSquare(square_, BoardKey::OnCandidate(BoardKey::Kind::Toggle, digit - 1));
    }
    // Emptying takes the same path as typing '.' on the square.
    if (actionName == EmptyAction())
        window_->ActOnSquare(square_, BoardKey::Typed('.'));
}

QString SquareAccessible::localizedActionName(const QString& actionName) const
{
    for (int digit = 1; digit <= 9; ++digit) {
        if (actionName == PlaceAction(digit))
            //: What a screen reader offers to do to a square: %1 is a digit, 1 to 9
            return QCoreApplication::translate("SquareAccessible", "Place %1").arg(digit);
        if (actionName == ToggleAction(digit))
            //: What a screen reader offers to do to a square: hide the candidate %1, a digit, or show it again
            return QCoreApplication::translate("SquareAccessible", "Hide or show %1").arg(digit);
    }
    if (actionName == EmptyAction())
        //: What a screen reader offers to do to a square: take its digit away
        return QCoreApplication::translate("SquareAccessible", "Empty the square");
    // Names this cell does not own fall back to Qt's default wording.
    return QAccessibleActionInterface::localizedActionName(actionName);
}

QString SquareAccessible::localizedActionDescription(const QString& actionName) const
{
    return localizedActionName(actionName);
}

QStringList SquareAccessible::keyBindingsForAction(const QString& actionName) const
{
    for (int digit = 1; digit <= 9; ++digit) {
        if (actionName == PlaceAction(digit))
            return {QStringLiteral("Ctrl+%1").arg(digit)};
        if (actionName == ToggleAction(digit))
            return {QStringLiteral("Alt+%1").arg(digit)};
    }
    if (actionName == EmptyAction())
        return {QStringLiteral("Delete")};
    return {};
}
