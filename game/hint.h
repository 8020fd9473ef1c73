#pragma once

#include "logic/givens_check.h"
#include "logic/mistake_check.h"
#include "logic/step.h"

// What the hint key shows, as a value: the Qt layer turns it into marks on
// the board and a sentence beside it.
struct Hint {
    enum class Kind {
        Mistake,  // something on the board that the solution rules out
        Step,     // the simplest next logical step
        NoStep,   // logic alone finds nothing more: the next step needs trial and error
        Filled,   // every square holds a digit, none of them wrong
        Verdict,  // what the givens allow: in Setup, and in Playing when there is no one solution
    };
    Kind kind = Kind::NoStep;
    Mistake mistake;       // with Mistake
    Step step;             // with Step
    GivensVerdict verdict; // with Verdict; its solution and logical solve only in Setup
};
