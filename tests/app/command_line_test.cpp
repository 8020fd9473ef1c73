#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

struct ParseCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    std::string file;
    std::string error;
};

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
    {"steps and a puzzle from the book", {"--steps", "a.sdk", "--puzzle", "easy"}, Action::Refuse, "",
     "print the steps for 'a.sdk' or open a puzzle from the book, not both"},
};

TEST(CommandLineTest, ParsesEachCase)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.name);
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

const char kLevels[] = "simple, easy, intermediate or expert";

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
     "open either the board file 'a.SUD' or a puzzle from the book, not both"},
};

TEST(CommandLineTest, PuzzleTakesALevelOfTheBook)
{
    for (const PuzzleCase& c : kPuzzleCases) {
        SCOPED_TRACE(c.name);
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.puzzleLevel, c.level);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(parsed.action, !c.error.empty()  ? Action::Refuse
                                 : c.level.empty() ? Action::ShowHelp
                                                   : Action::Run);
        EXPECT_EQ(parsed.file, "");
    }
}

TEST(CommandLineTest, ErrorsAreOneLine)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseCommandLine(c.arguments).error.find('\n'), std::string::npos);
    }
    for (const PuzzleCase& c : kPuzzleCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseCommandLine(c.arguments).error.find('\n'), std::string::npos);
    }
}

TEST(CommandLineTest, UsageNamesEveryOption)
{
    const std::string usage = UsageText();
    EXPECT_EQ(usage.rfind("Usage: kadrel [FILE]\n", 0), 0u);
    for (const char* option : {"--help", "-h", "--version", "--puzzle LEVEL", kLevels, "--steps FILE"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_EQ(VersionText(), "Kadrel 1.00");
}

}  // namespace
