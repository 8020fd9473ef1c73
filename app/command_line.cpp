#include "app/command_line.h"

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
    return result;
}

std::string UsageText()
{
    return "Usage: kadrel [FILE]\n"
           "Helps you solve 9x9 Sudoku puzzles. Opens FILE, a board file (.SUD) or a\n"
           "puzzle text (81 squares, one line or drawn as a grid), if given.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n";
}

std::string VersionText()
{
    return "Kadrel 1.00";
}
