#pragma once

#include <QString>

// The program's start-up: the About box as a three-second splash, then the
// main window until the user leaves it. A board file named on the command
// line is opened in the main window, as the Open command would.
class App {
public:
    // fileToOpen: an absolute path, or empty for the empty Setup board.
    explicit App(QString fileToOpen = QString());

    // Always false: the program ends when the main window does.
    bool InitInstance();

private:
    QString fileToOpen_;
};
