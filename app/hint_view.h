#pragma once

#include "game/hint.h"
#include "view/board_marks.h"

#include <QString>
#include <Qt>

// How a hint looks and is asked for on screen: its sentence, its marks on
// the board, and the key that asks for it.

// The sentence beside the board, the same a screen reader says.
QString HintSentence(const Hint& hint);

// What the board marks: for a step the squares that prove it with the
// digits it reasons with, the candidates it removes and the digit it
// places; for a mistake its square, and where a hidden candidate belongs
// there, that digit.
BoardMarks HintMarks(const Hint& hint);

// H, with or without Shift: a key that no other part of the window uses.
bool IsHintKey(int key, Qt::KeyboardModifiers modifiers);

// Shift, Ctrl, Alt and their kin, pressed alone: on the way to another key,
// not a key of their own.
bool IsModifierKey(int key);
