#pragma once

#include <string>
#include <vector>

// What the command line asks for: `kadrel [FILE]`, `kadrel --puzzle LEVEL`,
// `kadrel --steps FILE`, `--help` or `--version`.
// Parsing is pure, so it runs before Qt and without a display.
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, PrintSteps, Refuse };

    Action action = Action::Run;
    std::string file;   // the board file to open (or for PrintSteps, to solve), as typed; empty for none
    // The level of the puzzle book ("simple" ... "expert") to open a random
    // puzzle of; empty for none.
    std::string puzzleLevel;
    std::string error;  // one line, for Refuse
};

// Reads the arguments after the program's name. The first --help or
// --version wins over everything after it; "--" ends the options, so a file
// whose name starts with '-' can still be opened. The level after --puzzle
// (or --puzzle=LEVEL) is read in any case; the last one given counts.
// --steps FILE (or --steps=FILE) prints the logical steps for FILE and needs
// no display; it takes the one file and no puzzle level.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The short usage text for --help and after a refused command line.
std::string UsageText();

// "Kadrel 1.00", for --version.
std::string VersionText();
