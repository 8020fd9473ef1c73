#pragma once

#include <QString>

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

    // Always false: the program ends when the main window does.
    bool InitInstance();
    // The signal that ended the run (SIGTERM, SIGHUP, SIGINT), or 0; main
    // ends with it, so whoever started the program learns how it ended.
    int EndingSignal() const { return endingSignal_; }

private:
    QString fileToOpen_;
    QString puzzleLevel_;
    int endingSignal_ = 0;
};
