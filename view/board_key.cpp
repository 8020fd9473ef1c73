/*
 * Turns a Qt key press into a BoardKey. Ctrl or Alt with a digit clicks that candidate, plain
 * arrows move, and Delete or a one-digit text is typed; any other chord gives the empty key.
 */
#include "view/board_key.h"

namespace {

// The digit a key stands for, 0-9, or -1. With Num Lock off the keypad's
// digit keys arrive as the navigation keys printed under the digits.
int DigitOf(int key, bool keypad)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    // Only with the keypad flag do navigation keys count as digits, so a main-keyboard arrow under
    // Ctrl gives -1.
    if (!keypad)
        return -1;
    switch (key) {
    case Qt::Key_Insert: return 0;
    case Qt::Key_End: return 1;
    case Qt::Key_Down: return 2;
    case Qt::Key_PageDown: return 3;
    case Qt::Key_Left: return 4;
    case Qt::Key_Clear: return 5;
    case Qt::Key_Right: return 6;
    case Qt::Key_Home: return 7;
    case Qt::Key_Up: return 8;
    case Qt::Key_PageUp: return 9;
    default: return -1;
    }
}

BoardKey Click(BoardKey::Kind kind, int digit)
{
    // This also catches DigitOf's -1, so Ctrl plus a letter yields Kind::None.
    if (digit < 1)
        return {};  // there is no candidate 0
    return BoardKey::OnCandidate(kind, digit - 1);
}

}  // namespace

BoardKey InterpretKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Delete is checked before the chord, so Ctrl+Delete still clears.
    if (key == Qt::Key_Delete)
        return BoardKey::Typed('.');

    // Shift and the keypad flag are masked out: Ctrl+Shift+5 still places candidate 4.
    const Qt::KeyboardModifiers chord = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (chord == Qt::ControlModifier)
        return Click(BoardKey::Kind::Place, DigitOf(key, keypad));
    if (chord == Qt::AltModifier)
        return Click(BoardKey::Kind::Toggle, DigitOf(key, keypad));
    if (chord != Qt::NoModifier)
        return {};

    switch (key) {
    case Qt::Key_Left: return BoardKey::Move(-1, 0);
    case Qt::Key_Right: return BoardKey::Move(1, 0);
    case Qt::Key_Up: return BoardKey::Move(0, -1);
    case Qt::Key_Down: return BoardKey::Move(0, 1);
    default: break;
    }
    // Typing reads the text rather than the key code.
    if (text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'))
        return BoardKey::Typed(text[0].toLatin1());
    return {};
}
