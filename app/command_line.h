#pragma once

#include "message/message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks for: `kadrel [FILE [--index N]]`, `kadrel
// --puzzle LEVEL`, `kadrel --puzzle-code CODE`, `kadrel --steps FILE`,
// `kadrel --text FILE [--index N]`, `kadrel --rate FILE...`, `kadrel
// --generate N --level LEVEL [--seed S]`, `kadrel --print-puzzles [N]
// [--level LEVEL] [--per-page K] [--solutions] [--seed S]`, `--help` or
// `--version`. Parsing is pure, so it runs before Qt and without a display.
struct CommandLine {
    enum class Action {
        Run,
        ShowHelp,
        ShowVersion,
        PrintSteps,
        PrintText,
        RatePuzzles,
        GeneratePuzzles,
        PrintPuzzles,
        Refuse
    };

    Action action = Action::Run;
    std::string file;   // the board file to open (or for PrintSteps, to solve), as typed; empty for none
    std::vector<std::string> files;  // for RatePuzzles, as typed
    // The file whose puzzle --text prints, with no window; empty for none.
    std::string textFile;
    // The level ("simple" ... "expert") of a new puzzle to start with; empty
    // for none.
    std::string puzzleLevel;
    // For GeneratePuzzles: how many, of which level, and from which seed
    // (none: a fresh one). For PrintPuzzles, the level and seed too.
    uint64_t generateCount = 0;
    std::string generateLevel;
    std::optional<uint64_t> seed;
    // The puzzle's number (from 1) in the file to open or print.
    std::optional<uint64_t> index;
    // For PrintPuzzles: how many (0: ask, with the level, in a dialog), how
    // many a page (0: the fewest pages), and whether their solutions follow.
    int printCount = 0;
    int perPage = 0;
    bool solutions = false;
    // The code of a printed puzzle to make again and start with, as typed;
    // empty for none.
    std::string puzzleCode;
    Message error;  // one line, for Refuse
};

// The most puzzles one --print-puzzles makes and prints.
constexpr int kMostPuzzlesPrinted = 100;

// Reads the arguments after the program's name. The first --help or
// --version wins over everything after it; "--" ends the options, so a file
// whose name starts with '-' can still be opened. An option's value follows
// it or is joined to it by '=' (--puzzle=expert); of an option given twice,
// the last counts. --steps FILE prints the logical steps for FILE, --text
// FILE its givens, --rate rates every file named, and --generate N --level
// LEVEL [--seed S] prints new puzzles; these need no display, and each goes
// alone. --index N picks puzzle N of FILE's collection (a number past its
// end is found out once the file is read). --print-puzzles prints new
// puzzles on paper, asking for the number and level when not given.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The short usage text for --help and after a refused command line.
Message UsageText();

// "Kadrel 1.00", for --version.
std::string VersionText();
