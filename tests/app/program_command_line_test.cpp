// Runs the real program with a command line and no display: what it prints,
// where, and how it exits.

#include "app/command_line.h"
#include "board/board.h"
#include "files/board_file.h"
#include "tests/board/grid_text.h"
#include "tests/files/temp_folder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

namespace {

struct ProgramCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    std::string standardOutput;
    std::string standardError;
};

const std::string kUsage = UsageText();

const std::vector<ProgramCase> kProgramCases = {
    {"help", {"--help"}, 0, kUsage, ""},
    {"version", {"--version"}, 0, "Kadrel 1.00\n", ""},
    {"help with a file", {"board.SUD", "-h"}, 0, kUsage, ""},
    {"unknown option", {"--bogus"}, 2, "", "kadrel: unknown option '--bogus'\n" + kUsage},
    {"unknown puzzle level", {"--puzzle", "hard"}, 2, "",
     "kadrel: unknown puzzle level 'hard': choose simple, easy, intermediate or expert\n" + kUsage},
    {"second file", {"a.SUD", "b.SUD"}, 2, "",
     "kadrel: only one board file can be opened, not both 'a.SUD' and 'b.SUD'\n" + kUsage},
    {"no display", {}, 1, "",
     "kadrel: no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n"},
    {"no display with a puzzle", {"--puzzle", "expert"}, 1, "",
     "kadrel: no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n"},
    {"no display with a file", {"board.SUD"}, 1, "",
     "kadrel: no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n"},
};

QProcessEnvironment WithoutADisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(ProgramCommandLineTest, PrintsAndExitsWithoutADisplay)
{
    const QProcessEnvironment environment = WithoutADisplay();

    for (const ProgramCase& c : kProgramCases) {
        SCOPED_TRACE(c.name);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KADREL_PROGRAM), c.arguments);
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.exitCode);
        EXPECT_EQ(program.readAllStandardOutput().toStdString(), c.standardOutput);
        EXPECT_EQ(program.readAllStandardError().toStdString(), c.standardError);
    }
}

// --steps solves from the givens alone, whether the file is a puzzle text
// or a board file with the player's own digits on it: one placement a
// step for each empty square of the puzzle, three fields a line, and
// "solved" last.
TEST(ProgramCommandLineTest, StepsSolveTheGivensOfABookPuzzleOrABoardFile)
{
    const std::string bookFile = std::string(KADREL_BUILD_DIR) + "/puzzles/simple/simple-01.sdk";
    const std::vector<std::string> bookLines = Lines(ReadBytes(bookFile));
    ASSERT_FALSE(bookLines.empty());
    const std::string classic = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    TempFolder folder;
    Board board;
    board.NewPuzzle(ToPuzzleGrid(classic));
    board.SetMode(BoardMode::Playing);
    board.LeftClick(0, 2, 3);  // r1c3 = 4, the player's digit
    ASSERT_TRUE(SaveToFile(board, folder.Path("played.SUD")).ok);

    const std::pair<std::string, std::string> cases[] = {{bookFile, bookLines.back()},
                                                         {folder.Path("played.SUD"), classic}};
    for (const auto& [file, givens] : cases) {
        SCOPED_TRACE(file);
        QProcess program;
        program.setProcessEnvironment(WithoutADisplay());
        program.start(QStringLiteral(KADREL_PROGRAM), {QStringLiteral("--steps"), QString::fromStdString(file)});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(program.readAllStandardError().toStdString(), "");
        const std::vector<std::string> lines = Lines(program.readAllStandardOutput().toStdString());
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "solved");
        long placements = 0;
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            const std::string& line = lines[i];
            EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
            placements += std::count(line.begin(), line.end(), '=');
        }
        EXPECT_EQ(placements, std::count(givens.begin(), givens.end(), '.'));
    }
}

TEST(ProgramCommandLineTest, StepsOfAFileThatCannotBeReadFail)
{
    TempFolder folder;
    QProcess program;
    program.setProcessEnvironment(WithoutADisplay());
    program.start(QStringLiteral(KADREL_PROGRAM),
                  {QStringLiteral("--steps"), QString::fromStdString(folder.Path("absent.sdk"))});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
    EXPECT_EQ(program.readAllStandardError().toStdString(),
              "kadrel: Cannot open \"" + folder.Path("absent.sdk") + "\": the file does not exist.\n");
}

}  // namespace
