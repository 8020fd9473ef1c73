/*
 * Checks InterpretKey, which turns a key code, its modifiers and its typed text into a BoardKey: a
 * typed digit or clear, an arrow step, a click on a candidate, or nothing. Each row of the table
 * carries a name for SCOPED_TRACE and the key it should yield. The loop first compares the kinds
 * alone, so a failure names the kind that came back, and then compares the whole key.
 */
#include "view/board_key.h"

#include <gtest/gtest.h>

#include <string>

namespace {

BoardKey Typed(char ch) { return BoardKey::Typed(ch); }
BoardKey Step(int columnStep, int rowStep) { return BoardKey::Move(columnStep, rowStep); }
// Candidates in a click key count from zero, so Ctrl+5 is expected as candidate 4 and Ctrl+1 as
// candidate 0.
BoardKey Click(BoardKey::Kind kind, int candidate) { return BoardKey::OnCandidate(kind, candidate); }

// A default BoardKey stands for a key the board does not take, which the table expects for keys
// left to menus or the desktop.
const BoardKey kNone;
constexpr auto kPlace = BoardKey::Kind::Place;
constexpr auto kToggle = BoardKey::Kind::Toggle;
constexpr Qt::KeyboardModifiers kNoMods = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
// Qt::KeypadModifier marks keys from the numeric keypad, so the table can tell keypad navigation
// keys (Num Lock off) from the same keys elsewhere.
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;

// One row holds a key code, modifiers and text as a key event carries them, with the BoardKey
// expected from them.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    BoardKey expected;
};

TEST(InterpretKey, ReadsEveryBoardKeyAndLeavesTheRest)
{
    // Without Ctrl or Alt the text decides the digit, so a shifted layout's Key_Ampersand with
    // text "1" still types 1. With Ctrl or Alt the key code decides, and keypad keys with Num Lock
    // off stand for the digit printed on them: Home is 7 (candidate 6), Clear is 5, PageDown is 3,
    // Left is 4, Up is 8. Delete types '.', but a typed full stop is not a board key.
    const KeyCase cases[] = {
        {"digit 5", Qt::Key_5, kNoMods, "5", Typed('5')},
        {"digit 0", Qt::Key_0, kNoMods, "0", Typed('0')},
        {"keypad 7, Num Lock on", Qt::Key_7, kPad, "7", Typed('7')},
        {"a digit from a layout that shifts for digits", Qt::Key_Ampersand, Qt::ShiftModifier, "1", Typed('1')},
        {"Delete", Qt::Key_Delete, kNoMods, "\x7f", Typed('.')},
        {"keypad Delete", Qt::Key_Delete, kPad, "", Typed('.')},
        {"a typed full stop", Qt::Key_Period, kNoMods, ".", kNone},
        {"a letter", Qt::Key_A, kNoMods, "a", kNone},
        {"Enter", Qt::Key_Return, kNoMods, "\r", kNone},
        {"keypad Enter", Qt::Key_Enter, kPad, "\r", kNone},
        {"Escape", Qt::Key_Escape, kNoMods, "\x1b", kNone},

        {"Left", Qt::Key_Left, kNoMods, "", Step(-1, 0)},
        {"Right", Qt::Key_Right, kNoMods, "", Step(1, 0)},
        {"Up", Qt::Key_Up, kNoMods, "", Step(0, -1)},
        {"Down", Qt::Key_Down, kNoMods, "", Step(0, 1)},
        {"keypad 8, Num Lock off: up", Qt::Key_Up, kPad, "", Step(0, -1)},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, "", Step(1, 0)},
        {"Ctrl+Alt+Right belongs to the desktop", Qt::Key_Right, kCtrl | kAlt, "", kNone},
        {"keypad 5, Num Lock off", Qt::Key_Clear, kPad, "", kNone},

        {"Ctrl+5, its text the digit", Qt::Key_5, kCtrl, "5", Click(kPlace, 4)},
        {"Ctrl+5, its text a control character", Qt::Key_5, kCtrl, "\x1d", Click(kPlace, 4)},
        {"Ctrl+1", Qt::Key_1, kCtrl, "1", Click(kPlace, 0)},
        {"Ctrl+9", Qt::Key_9, kCtrl, "9", Click(kPlace, 8)},
        {"Ctrl+keypad 9, Num Lock on", Qt::Key_9, kCtrl | kPad, "9", Click(kPlace, 8)},
        {"Ctrl+keypad 7, Num Lock off", Qt::Key_Home, kCtrl | kPad, "", Click(kPlace, 6)},
        {"Ctrl+keypad 5, Num Lock off", Qt::Key_Clear, kCtrl | kPad, "", Click(kPlace, 4)},
        {"Ctrl+keypad 3, Num Lock off", Qt::Key_PageDown, kCtrl | kPad, "", Click(kPlace, 2)},
        {"Ctrl+0: there is no candidate 0", Qt::Key_0, kCtrl, "0", kNone},
        {"Ctrl+Home off the keypad", Qt::Key_Home, kCtrl, "", kNone},
        {"Ctrl+A", Qt::Key_A, kCtrl, "\x01", kNone},

        {"Alt+4", Qt::Key_4, kAlt, "4", Click(kToggle, 3)},
        {"Alt+keypad 4, Num Lock on", Qt::Key_4, kAlt | kPad, "4", Click(kToggle, 3)},
        {"Alt+keypad 4, Num Lock off", Qt::Key_Left, kAlt | kPad, "", Click(kToggle, 3)},
        {"Alt+keypad 8, Num Lock off", Qt::Key_Up, kAlt | kPad, "", Click(kToggle, 7)},
        {"Alt+Left off the keypad", Qt::Key_Left, kAlt, "", kNone},
        {"Alt+B opens the Board menu", Qt::Key_B, kAlt, "b", kNone},
        {"Alt+H opens the Help menu", Qt::Key_H, kAlt, "h", kNone},

        {"Ctrl+Alt+5", Qt::Key_5, kCtrl | kAlt, "5", kNone},
        {"Super+5 belongs to the desktop", Qt::Key_5, Qt::MetaModifier, "5", kNone},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // fromLatin1 turns each byte into one character, so control texts such as "\x1d" arrive as
        // a single character.
        const BoardKey got = InterpretKey(c.key, c.modifiers, QString::fromLatin1(c.text));
        // Kinds are cast to int so a failure prints them as numbers.
        EXPECT_EQ(static_cast<int>(got.kind), static_cast<int>(c.expected.kind));
        // The streamed fields show the key that came back when the whole comparison fails.
        EXPECT_TRUE(got == c.expected) << "typed '" << got.typed << "' step " << got.columnStep << ","
                                       << got.rowStep << " candidate " << got.candidate;
    }
}

}  // namespace
