#pragma once

#include <QString>
#include <Qt>

// What a key press asks of the board, read from the key alone so that it can
// be tested without a window. The square that keys act on is the keyboard
// square: the Board's last-mouse square.
struct BoardKey {
    enum class Kind {
        None,    // not the board's key: it goes its usual way
        Type,    // TypeKey(typed): a digit '0'-'9', or '.' for Delete
        Move,    // move the keyboard square by (columnStep, rowStep), as the mouse would
        Place,   // LeftClick on `candidate` of the keyboard square
        Toggle,  // RightClick on `candidate` of the keyboard square
    };

    Kind kind = Kind::None;
    char typed = 0;
    int columnStep = 0;
    int rowStep = 0;
    int candidate = -1;  // 0-8: digit - 1

    static BoardKey Typed(char ch) { return {Kind::Type, ch, 0, 0, -1}; }
    static BoardKey Move(int columnStep, int rowStep) { return {Kind::Move, 0, columnStep, rowStep, -1}; }
    // Place or Toggle on one candidate, 0-8.
    static BoardKey OnCandidate(Kind kind, int candidate) { return {kind, 0, 0, 0, candidate}; }

    bool operator==(const BoardKey& other) const
    {
        return kind == other.kind && typed == other.typed && columnStep == other.columnStep
               && rowStep == other.rowStep && candidate == other.candidate;
    }
};

// Digits type; Delete clears; arrows move; Ctrl+digit places that candidate
// and Alt+digit hides or shows it, from the main keyboard or the keypad with
// Num Lock on or off. A Ctrl or Alt digit is never typed, whatever its text.
BoardKey InterpretKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
