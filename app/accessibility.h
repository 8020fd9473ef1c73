#pragma once

// Makes the program's own widgets read as a screen reader should read them:
// the main window as the application's window, its tool-bar buttons, its
// status-bar parts, the hint's line and the board. Needs the application object; calling it
// again is harmless.
void InstallAccessibility();
