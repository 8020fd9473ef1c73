#pragma once

#include "logic/givens_check.h"
#include "logic/mistake_check.h"
#include "logic/rating.h"
#include "logic/step.h"
#include "logic/technique.h"

#include <QCoreApplication>
#include <QString>

// The words for steps and mistakes, made from the values logic/ hands up,
// every text ready for translation. Rows, columns and boxes are counted
// 1-9 as players count them; a sentence has no closing full stop, so it
// fits a status line as well as a screen reader.
class StepWords {
    Q_DECLARE_TR_FUNCTIONS(StepWords)

public:
    // "Hidden single", "X-Wing".
    static QString TechniqueName(Technique technique);

    // "Hidden single: 7 can go only in row 4, column 6 of box 5".
    static QString Sentence(const Step& step);

    // "The 7 in row 3, column 5 is not part of the solution".
    static QString MistakeSentence(const Mistake& mistake);

    // Logic alone finds nothing more on the board.
    static QString NoStepSentence();
    // The board is full and nothing on it is wrong.
    static QString FilledSentence();

    // What typed givens allow, as a box says it when play starts: only for
    // None and Several.
    static QString GivensWarning(GivensVerdict::Solutions solutions);
    // The same for any verdict; for one solution also how hard it is: its
    // level, and the hardest technique it needs or that logic alone does
    // not reach it.
    static QString VerdictSentence(const GivensVerdict& verdict);

    // "an Intermediate puzzle".
    static QString PuzzleOfLevel(Level level);

    // "row 4, column 6".
    static QString SquareName(int square);

    // "row 4", "column 6", "box 5".
    static QString HouseName(int house);
};
