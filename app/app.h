#pragma once

#include "board/puzzle_grid.h"

#include <QString>

#include <cstdint>
#include <optional>

// The program's start-up: the About box as a three-second splash, then the
// main window until the user leaves it. A board left by a Kadrel that did
// not end normally is offered back first; then a board file named on the
// command line is opened in the main window, as the Open command would, or
// a level named there starts a new puzzle of that level, made on the spot.
class App {
public:
    // fileToOpen: an absolute path, or empty for the empty Setup board.
    // puzzleLevel: "simple" ... "expert", or empty for none.
    explicit App(QString fileToOpen = QString(), QString puzzleLevel = QString());

    // The file's puzzle `number` (from 1), read already, is the one to start.
    void SetPuzzleNumber(int number, const PuzzleGrid& givens);
    // The new puzzle of the level is made from this seed, not a fresh one.
    void SetPuzzleSeed(uint64_t seed) { puzzleSeed_ = seed; }

    // Always false: the program ends when the main window does.
    bool InitInstance();
    // The signal that ended the run (SIGTERM, SIGHUP, SIGINT), or 0; main
    // ends with it, so whoever started the program learns how it ended.
    int EndingSignal() const { return endingSignal_; }

private:
    QString fileToOpen_;
    QString puzzleLevel_;
    int puzzleNumber_ = 0;
    PuzzleGrid givens_{};
    std::optional<uint64_t> puzzleSeed_;
    int endingSignal_ = 0;
};
