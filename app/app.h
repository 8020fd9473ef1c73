#pragma once

#include <QString>

// The program's start-up: the About box as a three-second splash, then the
// main window until the user leaves it. A board file named on the command
// line is opened in the main window, as the Open command would; a level
// named there starts a new puzzle of that level, made on the spot.
class App {
public:
    // fileToOpen: an absolute path, or empty for the empty Setup board.
    // puzzleLevel: "simple" ... "expert", or empty for none.
    explicit App(QString fileToOpen = QString(), QString puzzleLevel = QString());

    // Always false: the program ends when the main window does.
    bool InitInstance();

private:
    QString fileToOpen_;
    QString puzzleLevel_;
};
