#pragma once

#include <QAccessibleWidget>

class MainWindow;

// The main window as a screen reader reads it: the application's window,
// named by its title. It is a dialog in the code, run modally, but it
// interrupts nothing, and a screen reader that hears "dialog" tells the
// player that something does.
class MainWindowAccessible : public QAccessibleWidget {
public:
    explicit MainWindowAccessible(MainWindow* window);
};

// Makes every MainWindow accessible as above; installing twice is harmless.
void InstallMainWindowAccessibility();
