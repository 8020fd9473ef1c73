#pragma once

struct CommandLine;

// `kadrel --print-puzzles [N --level LEVEL]`: new puzzles on paper, with no
// main window. Without N, "Print New Puzzles" asks for the number and level
// first. Needs the application object. The exit status is 0 when the pages
// went to the printer or file (or the user cancelled), 1 when they did not.
int RunPrintPuzzlesCommand(const CommandLine& commandLine);
