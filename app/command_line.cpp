#include "app/command_line.h"

#include "logic/puzzle_code.h"
#include "logic/rating.h"

#include <cstddef>
#include <utility>

namespace {

CommandLine Only(CommandLine::Action action, Message error = Message())
{
    CommandLine result;
    result.action = action;
    result.error = std::move(error);
    return result;
}

CommandLine Refuse(Message error)
{
    return Only(CommandLine::Action::Refuse, std::move(error));
}

bool IsOption(const std::string& argument)
{
    // A lone "-" is a name, as in most Unix tools.
    return argument.size() > 1 && argument[0] == '-';
}

// "simple, easy, intermediate or expert": the keys stay as they are typed.
Message LevelChoices()
{
    Message choices = Message::Verbatim(LevelKey(static_cast<Level>(0)));
    for (int level = 1; level < kLevelCount; ++level) {
        const char* key = LevelKey(static_cast<Level>(level));
        //: Choices on the command line: %1 the first ones, %2 the last
        const Message last = KADREL_TEXT("CommandLine", "%1 or %2");
        //: Choices on the command line, not yet at the last: %1 the first ones, %2 the next
        const Message notLast = KADREL_TEXT("CommandLine", "%1, %2");
        choices = Message(level + 1 == kLevelCount ? last : notLast).Arg(choices).Arg(key);
    }
    return choices;
}

Message EmptyBoardFileName()
{
    return KADREL_TEXT("CommandLine", "the board file's name is empty");
}

//: %1 is an option, such as '--steps'
Message NeedsAFile(const char* option)
{
    return KADREL_TEXT("CommandLine", "option '%1' needs a file").Arg(option);
}

//: %1 is an option, %2 what it goes with, such as '--print-puzzles'
Message GoesWith(const char* option, const Message& with)
{
    return KADREL_TEXT("CommandLine", "option '%1' goes with %2").Arg(option).Arg(with);
}

// What --level and --seed go with.
Message MakingPuzzles()
{
    //: Keep the options as they are typed; N stands for a number
    return KADREL_TEXT("CommandLine", "'--generate N' or '--print-puzzles'");
}

// "--name", or "--name=value".
bool IsOptionNamed(const std::string& argument, const std::string& name)
{
    return argument == name || argument.rfind(name + "=", 0) == 0;
}

// The value of the option at index: joined to it by '=', or the argument
// after it, which is then used up. Nothing when there is none.
std::optional<std::string> TakeValue(const std::vector<std::string>& arguments, std::size_t& index,
                                     const std::string& name)
{
    const std::string& argument = arguments[index];
    if (argument != name)
        return argument.substr(name.size() + 1);
    if (index + 1 < arguments.size())
        return arguments[++index];
    return std::nullopt;
}

// A whole number in decimal digits alone, no sign, that fits 64 bits.
std::optional<uint64_t> WholeNumber(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        const uint64_t add = static_cast<uint64_t>(digit - '0');
        if (value > (UINT64_MAX - add) / 10)
            return std::nullopt;
        value = value * 10 + add;
    }
    return value;
}

bool AllDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::optional<std::string> LevelOrNothing(const std::string& typed)
{
    if (const std::optional<Level> level = LevelFromKey(typed))
        return std::string(LevelKey(*level));
    return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine result;
    bool optionsEnded = false;
    bool steps = false, rate = false, generate = false, print = false;
    std::string stepsFile;
    std::vector<std::string> names;  // every file named, --steps's too, in order
    // By index, so an option can take the argument after it as its value.
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (optionsEnded || !IsOption(argument)) {
            if (argument.empty())
                return Refuse(EmptyBoardFileName());
            names.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            return Only(CommandLine::Action::ShowHelp);
        } else if (argument == "--version") {
            return Only(CommandLine::Action::ShowVersion);
        } else if (IsOptionNamed(argument, "--puzzle") || IsOptionNamed(argument, "--level")) {
            const std::string option = argument.substr(0, argument.find('='));
            const std::optional<std::string> typed = TakeValue(arguments, index, option);
            if (!typed)
                //: %1 is an option, %2 the levels it takes
                return Refuse(KADREL_TEXT("CommandLine", "option '%1' needs a level: %2").Arg(option).Arg(LevelChoices()));
            const std::optional<std::string> level = LevelOrNothing(*typed);
            if (!level)
                //: %1 is the level as typed, %2 the levels there are
                return Refuse(KADREL_TEXT("CommandLine", "unknown puzzle level '%1': choose %2").Arg(*typed).Arg(LevelChoices()));
            (option == "--puzzle" ? result.puzzleLevel : result.generateLevel) = *level;
        } else if (IsOptionNamed(argument, "--steps")) {
            const std::optional<std::string> file = TakeValue(arguments, index, "--steps");
            if (!file)
                return Refuse(NeedsAFile("--steps"));
            if (file->empty())
                return Refuse(EmptyBoardFileName());
            steps = true;
            stepsFile = *file;
            names.push_back(*file);
        } else if (IsOptionNamed(argument, "--text")) {
            const std::optional<std::string> file = TakeValue(arguments, index, "--text");
            if (!file)
                return Refuse(NeedsAFile("--text"));
            if (file->empty())
                return Refuse(KADREL_TEXT("CommandLine", "the file's name after '--text' is empty"));
            result.textFile = *file;
        } else if (IsOptionNamed(argument, "--rate")) {
            // The files are the names given anywhere; --rate=FILE names the first.
            rate = true;
            if (argument != "--rate") {
                const std::string file = argument.substr(std::string("--rate=").size());
                if (file.empty())
                    return Refuse(EmptyBoardFileName());
                names.push_back(file);
            }
        } else if (IsOptionNamed(argument, "--generate")) {
            const std::optional<std::string> typed = TakeValue(arguments, index, "--generate");
            if (!typed)
                return Refuse(KADREL_TEXT("CommandLine", "option '--generate' needs a number of puzzles"));
            const std::optional<uint64_t> count = WholeNumber(*typed);
            if (!count || *count == 0)
                //: %1 is what was typed
                return Refuse(KADREL_TEXT("CommandLine", "the number of puzzles to generate must be a whole number "
                                                         "from 1 up, not '%1'")
                                  .Arg(*typed));
            generate = true;
            result.generateCount = *count;
        } else if (IsOptionNamed(argument, "--index")) {
            const std::optional<std::string> typed = TakeValue(arguments, index, "--index");
            if (!typed)
                return Refuse(KADREL_TEXT("CommandLine", "option '--index' needs the puzzle's number"));
            result.index = WholeNumber(*typed);
            if (!result.index || *result.index == 0)
                //: %1 is what was typed
                return Refuse(KADREL_TEXT("CommandLine", "the puzzle's number after '--index' must be a whole number "
                                                         "from 1 up, not '%1'")
                                  .Arg(*typed));
        } else if (IsOptionNamed(argument, "--print-puzzles")) {
            // The number is optional: without it, a dialog asks.
            print = true;
            std::optional<std::string> typed;
            if (argument != "--print-puzzles")
                typed = argument.substr(std::string("--print-puzzles=").size());
            else if (index + 1 < arguments.size() && AllDigits(arguments[index + 1]))
                typed = arguments[++index];
            if (typed) {
                const std::optional<uint64_t> count = WholeNumber(*typed);
                if (!count || *count == 0 || *count > kMostPuzzlesPrinted)
                    //: %1 is the most there may be, %2 what was typed
                    return Refuse(KADREL_TEXT("CommandLine", "the number of puzzles to print must be a whole number "
                                                             "from 1 to %1, not '%2'")
                                      .Arg(kMostPuzzlesPrinted)
                                      .Arg(*typed));
                result.printCount = static_cast<int>(*count);
            }
        } else if (IsOptionNamed(argument, "--per-page")) {
            const std::optional<std::string> typed = TakeValue(arguments, index, "--per-page");
            if (!typed)
                return Refuse(KADREL_TEXT("CommandLine", "option '--per-page' needs a number: 1, 2, 4 or 6"));
            if (*typed != "1" && *typed != "2" && *typed != "4" && *typed != "6")
                //: %1 is what was typed
                return Refuse(KADREL_TEXT("CommandLine", "a page holds 1, 2, 4 or 6 puzzles, not '%1'").Arg(*typed));
            result.perPage = std::stoi(*typed);
        } else if (argument == "--solutions") {
            result.solutions = true;
        } else if (IsOptionNamed(argument, "--puzzle-code")) {
            const std::optional<std::string> typed = TakeValue(arguments, index, "--puzzle-code");
            if (!typed)
                return Refuse(KADREL_TEXT("CommandLine", "option '--puzzle-code' needs the code printed under a puzzle"));
            if (!ReadPuzzleCode(*typed))
                //: %1 is what was typed; 7K3M-9QX20 is an example of a code
                return Refuse(KADREL_TEXT("CommandLine", "'%1' is not a puzzle code: it has nine letters and digits, "
                                                         "as 7K3M-9QX20")
                                  .Arg(*typed));
            result.puzzleCode = *typed;
        } else if (IsOptionNamed(argument, "--seed")) {
            const std::optional<std::string> typed = TakeValue(arguments, index, "--seed");
            if (!typed)
                return Refuse(KADREL_TEXT("CommandLine", "option '--seed' needs a number"));
            result.seed = WholeNumber(*typed);
            if (!result.seed)
                //: %1 is the largest seed, %2 what was typed
                return Refuse(KADREL_TEXT("CommandLine", "the seed must be a whole number from 0 to %1, not '%2'")
                                  .Arg(UINT64_MAX)
                                  .Arg(*typed));
        } else {
            //: %1 is the option as typed
            return Refuse(KADREL_TEXT("CommandLine", "unknown option '%1'").Arg(argument));
        }
    }

    if (!result.textFile.empty()) {
        if (!names.empty() || !result.puzzleLevel.empty() || !result.puzzleCode.empty() || steps || rate ||
            generate || print)
            return Refuse(KADREL_TEXT("CommandLine", "option '--text' prints the puzzle of one file and opens no window: "
                                                     "give it alone"));
        result.action = CommandLine::Action::PrintText;
        return result;
    }

    // Each of these is a whole run of its own: two of them make no sense.
    const bool openFile = !steps && !rate && !names.empty();
    // What each asks for, as "%1 or %2, not both" names it.
    const std::pair<bool, Message> asks[] = {
        //: Something asked for on the command line; %1 is a file's name as typed
        {steps, KADREL_TEXT("CommandLine", "print the steps for '%1'").Arg(stepsFile)},
        //: Something asked for on the command line, shown in '%1 or %2, not both'
        {rate, KADREL_TEXT("CommandLine", "rate puzzle files")},
        {openFile,
         //: Something asked for on the command line; %1 is a file's name as typed
         KADREL_TEXT("CommandLine", "open the board file '%1'").Arg(names.empty() ? std::string() : names.front())},
        //: Something asked for on the command line, shown in '%1 or %2, not both'
        {generate, KADREL_TEXT("CommandLine", "generate puzzles")},
        //: Something asked for on the command line, shown in '%1 or %2, not both'
        {print, KADREL_TEXT("CommandLine", "print new puzzles")},
        //: Something asked for on the command line, shown in '%1 or %2, not both'
        {!result.puzzleLevel.empty(), KADREL_TEXT("CommandLine", "make a new puzzle")},
        //: Something asked for on the command line, shown in '%1 or %2, not both'
        {!result.puzzleCode.empty(), KADREL_TEXT("CommandLine", "make the puzzle of a code")},
    };
    std::vector<Message> asked;
    for (const auto& [given, words] : asks)
        if (given)
            asked.push_back(words);
    //: %1 and %2 are two things asked for, such as "rate puzzle files" and "generate puzzles"
    if (asked.size() > 1)
        return Refuse(KADREL_TEXT("CommandLine", "%1 or %2, not both").Arg(asked[0]).Arg(asked[1]));

    if (!rate && names.size() > 1)
        //: %1 and %2 are files' names as typed
        return Refuse(KADREL_TEXT("CommandLine", "only one board file can be opened, not both '%1' and '%2'")
                          .Arg(names[0])
                          .Arg(names[1]));
    if (!generate && !print && !result.generateLevel.empty())
        return Refuse(GoesWith("--level", MakingPuzzles()));
    if (!generate && !print && result.seed)
        return Refuse(GoesWith("--seed", MakingPuzzles()));
    if (!print && (result.perPage != 0 || result.solutions))
        return Refuse(GoesWith(result.perPage != 0 ? "--per-page" : "--solutions", Message::Verbatim("'--print-puzzles'")));
    if (result.index && (!openFile || steps))
        return Refuse(GoesWith("--index",
                                //: Keep '--text FILE' as it is typed
                                KADREL_TEXT("CommandLine", "a file to open or '--text FILE'")));
    if (print && result.seed && *result.seed >= kPuzzleCodeSeeds)
        //: %1 is the first seed too large
        return Refuse(KADREL_TEXT("CommandLine", "the seed of puzzles to print must be below %1, so that their codes "
                                                 "can carry it")
                          .Arg(kPuzzleCodeSeeds));
    if (rate) {
        if (names.empty())
            return Refuse(NeedsAFile("--rate"));
        result.action = CommandLine::Action::RatePuzzles;
        result.files = std::move(names);
    } else if (generate) {
        if (result.generateLevel.empty())
            //: %1 is an option, %2 the levels there are
            return Refuse(KADREL_TEXT("CommandLine", "option '%1' needs '--level LEVEL': %2").Arg("--generate").Arg(LevelChoices()));
        result.action = CommandLine::Action::GeneratePuzzles;
    } else if (print) {
        if (result.printCount > 0 && result.generateLevel.empty())
            return Refuse(
                KADREL_TEXT("CommandLine", "option '%1' needs '--level LEVEL': %2").Arg("--print-puzzles N").Arg(LevelChoices()));
        result.action = CommandLine::Action::PrintPuzzles;
    } else if (!names.empty()) {
        result.file = names.front();
        if (steps)
            result.action = CommandLine::Action::PrintSteps;
    }
    return result;
}

Message UsageText()
{
    //: The whole of --help. Keep the options (--puzzle, --steps ...), the levels (simple, easy, intermediate,
    //: expert) and 'solved', 'stuck' and '.' as they are: they are typed or printed so. The words in capitals
    //: (FILE, LEVEL, N) may be translated. Keep each line within 79 characters, the descriptions in one column.
    return KADREL_TEXT("CommandLine", "Usage: kadrel [FILE [--index N]]\n"
           "  or:  kadrel --puzzle LEVEL\n"
           "  or:  kadrel --puzzle-code CODE\n"
           "  or:  kadrel --steps FILE\n"
           "  or:  kadrel --text FILE [--index N]\n"
           "  or:  kadrel --rate FILE...\n"
           "  or:  kadrel --generate N --level LEVEL [--seed S]\n"
           "  or:  kadrel --print-puzzles [N --level LEVEL] [--per-page K] [--solutions]\n"
           "Helps you solve 9x9 Sudoku puzzles. Opens FILE, a board file (.SUD) or a\n"
           "puzzle text (81 squares on one line, or a grid of nine rows), if given.\n"
           "\n"
           "      --index N       open (or with --text, print) puzzle N of FILE, a\n"
           "                      collection of puzzles, counting from 1\n"
           "      --puzzle LEVEL  start with a new puzzle of LEVEL, made on the spot:\n"
           "                      simple, easy, intermediate or expert\n"
           "      --puzzle-code CODE  start with the puzzle printed with CODE\n"
           "      --steps FILE    solve the givens of FILE by logic and print each step,\n"
           "                      one a line (technique, effect, explanation), then\n"
           "                      'solved' or 'stuck'; needs no display\n"
           "      --text FILE     print the givens of FILE's puzzle (of a collection, the\n"
           "                      first, or puzzle N with --index) as one line of 81\n"
           "                      characters ('.' for an empty square) and exit, or\n"
           "                      say why it holds none and exit with status 1\n"
           "      --rate FILE...  rate the puzzle in each FILE: a line each with the\n"
           "                      file's name, the level, the hardest technique and\n"
           "                      the number of givens; needs no display\n"
           "      --generate N    print N new puzzles, one line of 81 characters each,\n"
           "                      with '.' for an empty square; needs no display\n"
           "      --print-puzzles N  print N new puzzles (1 to 100) to solve on paper,\n"
           "                      each with its level and code; without N, ask for\n"
           "                      the number and level first\n"
           "      --per-page K    print 1, 2, 4 or 6 puzzles a page\n"
           "      --solutions     print their solutions on pages after them\n"
           "      --level LEVEL   the level of the puzzles --generate or --print-puzzles\n"
           "                      makes\n"
           "      --seed S        make the puzzles of seed S (a whole number), the same\n"
           "                      on every run; without it, new ones each time\n"
           "  -h, --help          show this help and exit\n"
           "      --version       show the version and exit\n");
}

std::string VersionText()
{
    return "Kadrel 1.00";
}
