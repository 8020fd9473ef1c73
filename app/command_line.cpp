#include "app/command_line.h"

#include "files/puzzle_book.h"

#include <cctype>
#include <cstddef>
#include <utility>

namespace {

CommandLine Only(CommandLine::Action action, std::string error = std::string())
{
    CommandLine result;
    result.action = action;
    result.error = std::move(error);
    return result;
}

CommandLine Refuse(std::string error)
{
    return Only(CommandLine::Action::Refuse, std::move(error));
}

bool IsOption(const std::string& argument)
{
    // A lone "-" is a name, as in most Unix tools.
    return argument.size() > 1 && argument[0] == '-';
}

// "simple, easy, intermediate or expert"
std::string LevelChoices()
{
    const std::vector<std::string>& levels = PuzzleBook::Levels();
    std::string choices;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (index > 0)
            choices += index + 1 == levels.size() ? " or " : ", ";
        choices += levels[index];
    }
    return choices;
}

std::string Lowercase(std::string word)
{
    for (char& letter : word)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return word;
}

const std::string kPuzzleOption = "--puzzle";
const std::string kStepsOption = "--steps";

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine result;
    bool optionsEnded = false;
    // By index, so an option can take the argument after it as its value.
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (!optionsEnded && IsOption(argument)) {
            if (argument == "--") {
                optionsEnded = true;
            } else if (argument == "--help" || argument == "-h") {
                return Only(CommandLine::Action::ShowHelp);
            } else if (argument == "--version") {
                return Only(CommandLine::Action::ShowVersion);
            } else if (argument == kPuzzleOption || argument.rfind(kPuzzleOption + "=", 0) == 0) {
                std::string level;
                if (argument != kPuzzleOption) {
                    level = argument.substr(kPuzzleOption.size() + 1);
                } else if (index + 1 < arguments.size()) {
                    level = arguments[++index];
                } else {
                    return Refuse("option '--puzzle' needs a level: " + LevelChoices());
                }
                if (!PuzzleBook::IsLevel(Lowercase(level)))
                    return Refuse("unknown puzzle level '" + level + "': choose " + LevelChoices());
                result.puzzleLevel = Lowercase(level);
            } else if (argument == kStepsOption || argument.rfind(kStepsOption + "=", 0) == 0) {
                std::string file;
                if (argument != kStepsOption) {
                    file = argument.substr(kStepsOption.size() + 1);
                } else if (index + 1 < arguments.size()) {
                    file = arguments[++index];
                } else {
                    return Refuse("option '--steps' needs a file");
                }
                if (file.empty())
                    return Refuse("the board file's name is empty");
                if (!result.file.empty())
                    return Refuse("only one board file can be opened, not both '" + result.file + "' and '" + file +
                                  "'");
                result.file = file;
                result.action = CommandLine::Action::PrintSteps;
            } else {
                return Refuse("unknown option '" + argument + "'");
            }
            continue;
        }
        if (argument.empty())
            return Refuse("the board file's name is empty");
        if (!result.file.empty())
            return Refuse("only one board file can be opened, not both '" + result.file + "' and '" + argument + "'");
        result.file = argument;
    }
    if (result.action == CommandLine::Action::PrintSteps && !result.puzzleLevel.empty())
        return Refuse("print the steps for '" + result.file + "' or open a puzzle from the book, not both");
    if (!result.file.empty() && !result.puzzleLevel.empty())
        return Refuse("open either the board file '" + result.file + "' or a puzzle from the book, not both");
    return result;
}

std::string UsageText()
{
    return "Usage: kadrel [FILE]\n"
           "  or:  kadrel --puzzle LEVEL\n"
           "  or:  kadrel --steps FILE\n"
           "Helps you solve 9x9 Sudoku puzzles. Opens FILE, a board file (.SUD) or a\n"
           "puzzle text (81 squares, one line or drawn as a grid), if given.\n"
           "\n"
           "      --puzzle LEVEL  open a random puzzle of LEVEL from the Puzzle Book:\n"
           "                      simple, easy, intermediate or expert\n"
           "      --steps FILE    solve the givens of FILE by logic and print each step,\n"
           "                      one a line (technique, effect, explanation), then\n"
           "                      'solved' or 'stuck'; needs no display\n"
           "  -h, --help          show this help and exit\n"
           "      --version       show the version and exit\n";
}

std::string VersionText()
{
    return "Kadrel 1.00";
}
