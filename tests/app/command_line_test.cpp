/*
 * Tests ParseCommandLine against tables of argument lists, each giving the action, file, level,
 * counts or error text the parse must produce, and checks UsageText and VersionText. Each table is
 * walked with SCOPED_TRACE naming the case, so a failure shows which argument list broke. The
 * tables spell out the parser's rules. In the cases given, --help wins over the options and files
 * around it unless it follows --. The last --puzzle or --text counts. Options that exclude each
 * other are refused with a message naming both. Counts and seeds are checked against their ranges.
 * ErrorsAreOneLine walks four of the tables again to check that no error message spans more than
 * one line.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// The expected outcome of one argument list. file and error are empty where none is expected.
struct ParseCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    std::string file;
    std::string error;
};

// '--' ends option parsing, so '-odd.SUD' and even '--help' after it are file names, and a lone
// '-' is a file name without it. A second file is refused whether or not -- stands between the
// two, and the message quotes both names in the order given.
const std::vector<ParseCase> kParseCases = {
    {"nothing", {}, Action::Run, "", ""},
    {"one file", {"puzzle.SUD"}, Action::Run, "puzzle.SUD", ""},
    {"file kept as typed", {"../boards/my puzzle.sud"}, Action::Run, "../boards/my puzzle.sud", ""},
    {"lone dash is a file", {"-"}, Action::Run, "-", ""},
    {"dashed file after --", {"--", "-odd.SUD"}, Action::Run, "-odd.SUD", ""},
    {"help", {"--help"}, Action::ShowHelp, "", ""},
    {"short help", {"-h"}, Action::ShowHelp, "", ""},
    {"version", {"--version"}, Action::ShowVersion, "", ""},
    {"help wins over a later bad option", {"--help", "--bogus"}, Action::ShowHelp, "", ""},
    {"help after a file", {"a.SUD", "--help"}, Action::ShowHelp, "", ""},
    {"help after -- is a file", {"--", "--help"}, Action::Run, "--help", ""},
    {"unknown option", {"--bogus"}, Action::Refuse, "", "unknown option '--bogus'"},
    {"unknown short option", {"-x", "a.SUD"}, Action::Refuse, "", "unknown option '-x'"},
    {"option with a value it does not take", {"--version=2"}, Action::Refuse, "", "unknown option '--version=2'"},
    {"Qt's own options are not ours", {"-platform", "xcb"}, Action::Refuse, "", "unknown option '-platform'"},
    {"second file", {"a.SUD", "b.SUD"}, Action::Refuse, "",
     "only one board file can be opened, not both 'a.SUD' and 'b.SUD'"},
    {"second file after --", {"a.SUD", "--", "b.SUD"}, Action::Refuse, "",
     "only one board file can be opened, not both 'a.SUD' and 'b.SUD'"},
    {"empty name", {""}, Action::Refuse, "", "the board file's name is empty"},
    {"steps", {"--steps", "a.sdk"}, Action::PrintSteps, "a.sdk", ""},
    {"steps with the file joined by =", {"--steps=a.sdk"}, Action::PrintSteps, "a.sdk", ""},
    {"help wins over steps", {"--steps", "a.sdk", "--help"}, Action::ShowHelp, "", ""},
    {"steps with no file", {"--steps"}, Action::Refuse, "", "option '--steps' needs a file"},
    {"steps with an empty name", {"--steps="}, Action::Refuse, "", "the board file's name is empty"},
    {"steps and a second file", {"--steps", "a.sdk", "b.sdk"}, Action::Refuse, "",
     "only one board file can be opened, not both 'a.sdk' and 'b.sdk'"},
    {"a file, then steps", {"b.sdk", "--steps", "a.sdk"}, Action::Refuse, "",
     "only one board file can be opened, not both 'b.sdk' and 'a.sdk'"},
    {"steps and a new puzzle", {"--steps", "a.sdk", "--puzzle", "easy"}, Action::Refuse, "",
     "print the steps for 'a.sdk' or make a new puzzle, not both"},
    {"steps and rate", {"--rate", "a.sdk", "--steps", "b.sdk"}, Action::Refuse, "",
     "print the steps for 'b.sdk' or rate puzzle files, not both"},
    {"rate and generate", {"--rate", "a.sdk", "--generate", "2", "--level", "easy"}, Action::Refuse, "",
     "rate puzzle files or generate puzzles, not both"},
    {"a file and generate", {"a.sdk", "--generate", "2", "--level", "easy"}, Action::Refuse, "",
     "open the board file 'a.sdk' or generate puzzles, not both"},
    {"generate and a new puzzle", {"--generate", "2", "--level", "easy", "--puzzle", "easy"}, Action::Refuse, "",
     "generate puzzles or make a new puzzle, not both"},
};

TEST(CommandLineTest, ParsesEachCase)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.name);
        // Action, file and error are compared for every case, so a refused case must also leave
        // the file empty.
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, c.action);
        EXPECT_EQ(parsed.file, c.file);
        EXPECT_EQ(parsed.error, c.error);
    }
}

struct PuzzleCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string level;  // empty when refused
    std::string error;
};

// The level list appended to the expected level errors below and searched for in the usage text.
const char kLevels[] = "simple, easy, intermediate or expert";

// Levels are matched in any case and stored lower case, so 'Expert' becomes 'expert'. A name with
// a path in it is refused as an unknown level.
const std::vector<PuzzleCase> kPuzzleCases = {
    {"each level", {"--puzzle", "simple"}, "simple", ""},
    {"the value joined with =", {"--puzzle=intermediate"}, "intermediate", ""},
    {"any case", {"--puzzle", "Expert"}, "expert", ""},
    {"the last one counts", {"--puzzle", "easy", "--puzzle=expert"}, "expert", ""},
    {"help still wins", {"--puzzle", "expert", "--help"}, "", ""},
    {"unknown level", {"--puzzle", "hard"}, "", std::string("unknown puzzle level 'hard': choose ") + kLevels},
    {"empty level", {"--puzzle="}, "", std::string("unknown puzzle level '': choose ") + kLevels},
    {"a folder is no level", {"--puzzle", "../expert"}, "",
     std::string("unknown puzzle level '../expert': choose ") + kLevels},
    {"no level", {"--puzzle"}, "", std::string("option '--puzzle' needs a level: ") + kLevels},
    {"and a file", {"a.SUD", "--puzzle", "easy"}, "",
     "open the board file 'a.SUD' or make a new puzzle, not both"},
};

TEST(CommandLineTest, PuzzleTakesALevel)
{
    for (const PuzzleCase& c : kPuzzleCases) {
        SCOPED_TRACE(c.name);
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.puzzleLevel, c.level);
        EXPECT_EQ(parsed.error, c.error);
        // The action follows from the row: an error means Refuse, an empty level with no error is
        // the help case, and anything else is Run. For example, "help still wins" has neither
        // level nor error, so it expects ShowHelp.
        EXPECT_EQ(parsed.action, !c.error.empty()  ? Action::Refuse
                                 : c.level.empty() ? Action::ShowHelp
                                                   : Action::Run);
        EXPECT_EQ(parsed.file, "");
    }
}

struct TextCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    std::string textFile;
    std::string error;
};

// --text takes the next argument as its file even when it begins with a dash. It refuses to be
// combined with a file to open or a puzzle level.
const std::vector<TextCase> kTextCases = {
    {"a file", {"--text", "puzzle.sdk"}, Action::PrintText, "puzzle.sdk", ""},
    {"the file joined with =", {"--text=my puzzle.txt"}, Action::PrintText, "my puzzle.txt", ""},
    {"a file that starts with a dash", {"--text", "-odd.txt"}, Action::PrintText, "-odd.txt", ""},
    {"the last one counts", {"--text", "a.txt", "--text=b.txt"}, Action::PrintText, "b.txt", ""},
    {"help still wins", {"--text", "a.txt", "--help"}, Action::ShowHelp, "", ""},
    {"no file", {"--text"}, Action::Refuse, "", "option '--text' needs a file"},
    {"an empty name", {"--text="}, Action::Refuse, "", "the file's name after '--text' is empty"},
    {"and a file to open", {"a.SUD", "--text", "b.txt"}, Action::Refuse, "",
     "option '--text' prints the puzzle of one file and opens no window: give it alone"},
    {"and a puzzle level", {"--text", "b.txt", "--puzzle", "easy"}, Action::Refuse, "",
     "option '--text' prints the puzzle of one file and opens no window: give it alone"},
};

TEST(CommandLineTest, TextTakesTheFileToPrint)
{
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.name);
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, c.action);
        EXPECT_EQ(parsed.error, c.error);
        // textFile and file are checked only when the case prints text; refused and help cases
        // leave those fields unchecked.
        if (c.action != Action::Refuse && c.action != Action::ShowHelp) {
            EXPECT_EQ(parsed.textFile, c.textFile);
            EXPECT_EQ(parsed.file, "");
        }
    }
}

// --rate takes every file named, wherever --rate stands among them.
TEST(CommandLineTest, RateTakesEveryFileNamed)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> files;
        std::string error;
    };
    // Files keep the order given, including any before --rate, and '--' still lets a dashed name
    // through. An empty name refuses the list and leaves files empty.
    const std::vector<Case> cases = {
        {"one file", {"--rate", "a.sdk"}, {"a.sdk"}, ""},
        {"several, in order", {"--rate", "a.sdk", "b.SUD", "c.txt"}, {"a.sdk", "b.SUD", "c.txt"}, ""},
        {"files before the option", {"a.sdk", "--rate", "b.sdk"}, {"a.sdk", "b.sdk"}, ""},
        {"joined with =", {"--rate=a.sdk", "b.sdk"}, {"a.sdk", "b.sdk"}, ""},
        {"a dashed name after --", {"--rate", "--", "-odd.sdk"}, {"-odd.sdk"}, ""},
        {"no file", {"--rate"}, {}, "option '--rate' needs a file"},
        {"an empty name", {"--rate", "a.sdk", ""}, {}, "the board file's name is empty"},
        {"an empty name joined", {"--rate="}, {}, "the board file's name is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine parsed = ParseCommandLine(c.arguments);
        // Every case either rates its files or is refused.
        EXPECT_EQ(parsed.action, c.error.empty() ? Action::RatePuzzles : Action::Refuse);
        EXPECT_EQ(parsed.files, c.files);
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(CommandLineTest, GenerateTakesACountALevelAndASeed)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        uint64_t count;
        std::string level;
        std::optional<uint64_t> seed;
        std::string error;
    };
    const std::string levels = kLevels;
    // The seed may span the full uint64_t range, 0 to 18446744073709551615, and one more is
    // refused. The count must be at least 1, so 0, a signed count and a count past that range are
    // refused. --level and --seed are refused unless --generate or --print-puzzles is given.
    const std::vector<Case> cases = {
        {"count and level", {"--generate", "10", "--level", "expert"}, 10, "expert", std::nullopt, ""},
        {"joined with =, any case, any order", {"--level=Easy", "--seed=7", "--generate=1"}, 1, "easy", 7, ""},
        {"the widest seed", {"--generate", "1", "--level", "simple", "--seed", "18446744073709551615"}, 1,
         "simple", 18446744073709551615u, ""},
        {"seed 0", {"--generate", "2", "--level", "simple", "--seed", "0"}, 2, "simple", 0, ""},
        {"no level", {"--generate", "3"}, 0, "", std::nullopt, "option '--generate' needs '--level LEVEL': " + levels},
        {"unknown level", {"--generate", "3", "--level", "hard"}, 0, "", std::nullopt,
         "unknown puzzle level 'hard': choose " + levels},
        {"level missing its value", {"--generate", "3", "--level"}, 0, "", std::nullopt,
         "option '--level' needs a level: " + levels},
        {"no count", {"--level", "easy", "--generate"}, 0, "", std::nullopt,
         "option '--generate' needs a number of puzzles"},
        {"count 0", {"--generate", "0", "--level", "easy"}, 0, "", std::nullopt,
         "the number of puzzles to generate must be a whole number from 1 up, not '0'"},
        {"a signed count", {"--generate", "-3", "--level", "easy"}, 0, "", std::nullopt,
         "the number of puzzles to generate must be a whole number from 1 up, not '-3'"},
        {"a count too large", {"--generate", "18446744073709551616", "--level", "easy"}, 0, "", std::nullopt,
         "the number of puzzles to generate must be a whole number from 1 up, not '18446744073709551616'"},
        {"a seed that is no number", {"--generate", "1", "--level", "easy", "--seed", "x1"}, 0, "", std::nullopt,
         "the seed must be a whole number from 0 to 18446744073709551615, not 'x1'"},
        {"a seed too large", {"--generate", "1", "--level", "easy", "--seed", "18446744073709551616"}, 0, "",
         std::nullopt, "the seed must be a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
        {"a level without generate", {"--level", "easy"}, 0, "", std::nullopt,
         "option '--level' goes with '--generate N' or '--print-puzzles'"},
        {"a seed without generate", {"--puzzle", "easy", "--seed", "3"}, 0, "", std::nullopt,
         "option '--seed' goes with '--generate N' or '--print-puzzles'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(parsed.action, c.error.empty() ? Action::GeneratePuzzles : Action::Refuse);
        // On success the count, level and seed are compared; a refused parse leaves them
        // unchecked.
        if (c.error.empty()) {
            EXPECT_EQ(parsed.generateCount, c.count);
            EXPECT_EQ(parsed.generateLevel, c.level);
            EXPECT_EQ(parsed.seed, c.seed);
        }
    }
}

struct PrintCase {
    const char* name;
    std::vector<std::string> arguments;
    int count;  // 0: ask
    std::string level;
    int perPage;
    bool solutions;
    std::string error;
};

// The count runs from 1 to 100, and a page holds 1, 2, 4 or 6 puzzles. With no count the level is
// optional and only sets the dialog's starting level. Here perPage is 0 where --per-page was not
// given, and too large a seed is refused with a reason.
const std::vector<PrintCase> kPrintCases = {
    {"a number and a level", {"--print-puzzles", "4", "--level", "expert"}, 4, "expert", 0, false, ""},
    {"joined with =, pages and solutions", {"--print-puzzles=12", "--level=easy", "--per-page", "6", "--solutions"},
     12, "easy", 6, true, ""},
    {"no number: ask", {"--print-puzzles"}, 0, "", 0, false, ""},
    {"no number, a level to start the dialog with", {"--print-puzzles", "--level", "simple"}, 0, "simple", 0, false,
     ""},
    {"a seed", {"--print-puzzles", "1", "--level", "easy", "--seed", "9"}, 1, "easy", 0, false, ""},
    {"a number but no level", {"--print-puzzles", "3"}, 0, "", 0, false,
     std::string("option '--print-puzzles N' needs '--level LEVEL': ") + kLevels},
    {"too many", {"--print-puzzles", "101", "--level", "easy"}, 0, "", 0, false,
     "the number of puzzles to print must be a whole number from 1 to 100, not '101'"},
    {"none", {"--print-puzzles=0", "--level", "easy"}, 0, "", 0, false,
     "the number of puzzles to print must be a whole number from 1 to 100, not '0'"},
    {"three a page", {"--print-puzzles", "--per-page", "3"}, 0, "", 0, false,
     "a page holds 1, 2, 4 or 6 puzzles, not '3'"},
    {"pages without printing", {"--per-page", "2"}, 0, "", 0, false, "option '--per-page' goes with '--print-puzzles'"},
    {"solutions without printing", {"--generate", "1", "--level", "easy", "--solutions"}, 0, "", 0, false,
     "option '--solutions' goes with '--print-puzzles'"},
    {"a seed no code carries", {"--print-puzzles", "--seed", "274877906944"}, 0, "", 0, false,
     "the seed of puzzles to print must be below 274877906944, so that their codes can carry it"},
    {"and a file", {"a.sdm", "--print-puzzles"}, 0, "", 0, false,
     "open the board file 'a.sdm' or print new puzzles, not both"},
};

TEST(CommandLineTest, PrintPuzzlesTakesANumberALevelPagesAndSolutions)
{
    for (const PrintCase& c : kPrintCases) {
        SCOPED_TRACE(c.name);
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(parsed.action, c.error.empty() ? Action::PrintPuzzles : Action::Refuse);
        if (c.error.empty()) {
            EXPECT_EQ(parsed.printCount, c.count);
            // --print-puzzles stores its level in generateLevel, the same field --generate uses.
            EXPECT_EQ(parsed.generateLevel, c.level);
            EXPECT_EQ(parsed.perPage, c.perPage);
            EXPECT_EQ(parsed.solutions, c.solutions);
        }
    }
}

struct CodeCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string code;
    uint64_t index;  // 0 for none
    std::string error;
};

// A code is kept exactly as typed, spaces and dashes included, yet '0000-0001G', laid out like a
// valid code, is still refused. --index needs a file to open or --text FILE and may stand before
// the file; with --steps it is refused.
const std::vector<CodeCase> kCodeCases = {
    {"a code", {"--puzzle-code", "0000-0001F"}, "0000-0001F", 0, ""},
    {"a code as typed", {"--puzzle-code=0000 0001 F"}, "0000 0001 F", 0, ""},
    {"a code copied wrong", {"--puzzle-code", "0000-0001G"}, "", 0,
     "'0000-0001G' is not a puzzle code: it has nine letters and digits, as 7K3M-9QX20"},
    {"no code", {"--puzzle-code"}, "", 0, "option '--puzzle-code' needs the code printed under a puzzle"},
    {"a code and a level", {"--puzzle-code", "0000-0001F", "--puzzle", "easy"}, "", 0,
     "make a new puzzle or make the puzzle of a code, not both"},
    {"an index", {"forum.sdm", "--index", "137"}, "", 137, ""},
    {"an index with the file after it", {"--index=2", "forum.sdm"}, "", 2, ""},
    {"an index that is no number", {"forum.sdm", "--index", "x"}, "", 0,
     "the puzzle's number after '--index' must be a whole number from 1 up, not 'x'"},
    {"an index with steps", {"--steps", "forum.sdm", "--index", "2"}, "", 0,
     "option '--index' goes with a file to open or '--text FILE'"},
};

TEST(CommandLineTest, APuzzleCodeOrAnIndexPicksThePuzzleToStartWith)
{
    for (const CodeCase& c : kCodeCases) {
        SCOPED_TRACE(c.name);
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(parsed.action, c.error.empty() ? Action::Run : Action::Refuse);
        // puzzleCode is compared even for refused cases, which must leave it empty.
        EXPECT_EQ(parsed.puzzleCode, c.code);
        if (c.error.empty()) {
            // index is optional, and value_or(0) lets "no index" compare as 0.
            EXPECT_EQ(parsed.index.value_or(0), c.index);
        }
    }
}

TEST(CommandLineTest, ErrorsAreOneLine)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.name);
        // Each error is rendered in English and must contain no newline, including the empty
        // errors of accepted cases.
        EXPECT_EQ(EnglishText(ParseCommandLine(c.arguments).error).find('\n'), std::string::npos);
    }
    for (const PuzzleCase& c : kPuzzleCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EnglishText(ParseCommandLine(c.arguments).error).find('\n'), std::string::npos);
    }
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EnglishText(ParseCommandLine(c.arguments).error).find('\n'), std::string::npos);
    }
    for (const PrintCase& c : kPrintCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EnglishText(ParseCommandLine(c.arguments).error).find('\n'), std::string::npos);
    }
}

TEST(CommandLineTest, UsageNamesEveryOption)
{
    const std::string usage = EnglishText(UsageText());
    // rfind with a start position of 0 can only match at position 0, so this checks that the usage
    // text begins with this line.
    EXPECT_EQ(usage.rfind("Usage: kadrel [FILE [--index N]]\n", 0), 0u);
    // Each option and the level list must appear somewhere in the usage text; the streamed name
    // shows which one is missing.
    for (const char* option : {"--help", "-h", "--version", "--puzzle LEVEL", "--text FILE", kLevels, "--steps FILE", "--rate FILE...",
                               "--generate N", "--level LEVEL", "--seed S", "--index N", "--puzzle-code CODE",
                               "--print-puzzles", "--per-page K", "--solutions"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // The version text is compared whole.
    EXPECT_EQ(VersionText(), "Kadrel 1.00");
}

}  // namespace
