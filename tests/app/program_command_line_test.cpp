// Runs the real program with a command line and no display: what it prints,
// where, and how it exits.

#include "app/command_line.h"
#include "board/board.h"
#include "files/board_file.h"
#include "logic/rating.h"
#include "logic/solver.h"
#include "tests/board/grid_text.h"
#include "tests/board/sample_puzzle.h"
#include "tests/files/temp_folder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// One run of the program: its arguments, the exit code expected, and the exact text expected on
// standard output and on standard error.
struct ProgramCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    std::string standardOutput;
    std::string standardError;
};

// The usage text in English. Every error in the arguments writes it after its one-line message.
const std::string kUsage = EnglishText(UsageText());

// Exit 0 means help or version on stdout. Exit 2 means a bad argument, with the message and usage
// on stderr. Exit 1 means no display, with the message alone. "help with a file" shows that -h
// wins even after a file. A file, or --puzzle, still needs a display.
const std::vector<ProgramCase> kProgramCases = {
    {"help", {"--help"}, 0, kUsage, ""},
    {"version", {"--version"}, 0, "Kadrel 1.00\n", ""},
    {"help with a file", {"board.SUD", "-h"}, 0, kUsage, ""},
    {"unknown option", {"--bogus"}, 2, "", "kadrel: unknown option '--bogus'\n" + kUsage},
    {"unknown puzzle level", {"--puzzle", "hard"}, 2, "",
     "kadrel: unknown puzzle level 'hard': choose simple, easy, intermediate or expert\n" + kUsage},
    {"second file", {"a.SUD", "b.SUD"}, 2, "",
     "kadrel: only one board file can be opened, not both 'a.SUD' and 'b.SUD'\n" + kUsage},
    {"generate with an unknown level", {"--generate", "2", "--level", "hard"}, 2, "",
     "kadrel: unknown puzzle level 'hard': choose simple, easy, intermediate or expert\n" + kUsage},
    {"no display", {}, 1, "",
     "kadrel: no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n"},
    {"no display with a puzzle", {"--puzzle", "expert"}, 1, "",
     "kadrel: no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n"},
    {"no display with a file", {"board.SUD"}, 1, "",
     "kadrel: no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n"},
};

// Strips both display variables and QT_QPA_PLATFORM, so the child cannot inherit a display or a
// platform choice from the test's environment.
QProcessEnvironment WithoutADisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Splits at '\n' with getline. A final newline adds no empty line, so "a\nb\n" gives {"a", "b"}.
// Carriage returns stay in the lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs the program without a display for each case.
void ExpectEachCase(const std::vector<ProgramCase>& cases)
{
    // Built once and shared by every case.
    const QProcessEnvironment environment = WithoutADisplay();

    for (const ProgramCase& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KADREL_PROGRAM), c.arguments);
        // A run that does not finish in 30 s ends the whole helper, so the remaining cases are not
        // run.
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.exitCode);
        // Both streams must match exactly, so a stray newline or a message on the wrong stream
        // fails the case.
        EXPECT_EQ(program.readAllStandardOutput().toStdString(), c.standardOutput);
        EXPECT_EQ(program.readAllStandardError().toStdString(), c.standardError);
    }
}

TEST(ProgramCommandLineTest, PrintsAndExitsWithoutADisplay)
{
    ExpectEachCase(kProgramCases);
}

// --text prints a file's givens, as Open reads the file, with no display:
// a board file, a puzzle text, and a file that is neither.
TEST(ProgramCommandLineTest, TextPrintsTheGivensOrWhyThereAreNone)
{
    TempFolder folder;
    Board board;
    LoadGrid(board, kSamplePuzzle);
    const std::string boardFile = folder.Path("board.SUD");
    ASSERT_TRUE(SaveToFile(board, boardFile).ok);
    const std::string puzzleFile = folder.Path("forum.txt");
    // A forum-style text: a title line, CRLF endings, and a grid drawn with bars and dashes. It
    // has to be read as the same givens that --text prints from the board file.
    WriteBytes(puzzleFile, "Today's puzzle\r\n\r\n 5 3 . | . 7 . | . . .\r\n 6 . . | 1 9 5 | . . .\r\n"
                           " . 9 8 | . . . | . 6 .\r\n-------+-------+-------\r\n 8 . . | . 6 . | . . 3\r\n"
                           " 4 . . | 8 . 3 | . . 1\r\n 7 . . | . 2 . | . . 6\r\n-------+-------+-------\r\n"
                           " . 6 . | . . . | 2 8 .\r\n . . . | 4 1 9 | . . 5\r\n . . . | . 8 . | . 7 9\r\n");
    const std::string notesFile = folder.Path("notes.txt");
    // Has neither digits nor marks for empty squares, so --text fails with exit 1 and no usage.
    WriteBytes(notesFile, "milk, bread\n");
    // Both readable files must print the puzzle's givens as one line.
    const std::string line = std::string(kSamplePuzzle) + "\n";
    ExpectEachCase({
        {"a board file", {"--text", QString::fromStdString(boardFile)}, 0, line, ""},
        {"a puzzle text", {QString::fromStdString("--text=" + puzzleFile)}, 0, line, ""},
        {"neither", {"--text", QString::fromStdString(notesFile)}, 1, "",
         "kadrel: \"" + notesFile + "\" is not a puzzle text. The text has no digits and no marks for empty squares.\n"},
    });
}

// --index N picks a puzzle of a collection, read before any window: --text
// prints it, and a number past the end is a one-line error with exit 2
// whether a window was asked for or not.
TEST(ProgramCommandLineTest, IndexPicksAPuzzleOfACollectionOrSaysThereIsNone)
{
    TempFolder folder;
    const std::string other = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
    const std::string collection = folder.Path("forum.sdm");
    // Each line of the collection is a puzzle followed by a number. The third line is a full grid
    // with nothing after it, and is still counted as a puzzle.
    WriteBytes(collection, std::string(kSamplePuzzle) + " 2.3\n" + other + " 9.0\n" + kSampleSolution + "\n");
    Board board;
    LoadGrid(board, kSamplePuzzle);
    const std::string boardFile = folder.Path("board.SUD");
    ASSERT_TRUE(SaveToFile(board, boardFile).ok);
    const QString path = QString::fromStdString(collection);
    // The collection holds three puzzles, so 4 is past the end both for --text and for opening a
    // window.
    const std::string noPuzzle3 = "kadrel: \"" + collection + "\" holds 3 puzzles: there is no puzzle 4\n";
    // "past the end, to open" exits 2, not 1: the index is checked before the display. Only "in
    // range" reaches the display check and exits 1.
    ExpectEachCase({
        {"the second", {"--text", path, "--index", "2"}, 0, other + "\n", ""},
        {"the third, a full grid", {"--text", path, "--index=3"}, 0, std::string(kSampleSolution) + "\n", ""},
        {"without --index, the first", {"--text", path}, 0, std::string(kSamplePuzzle) + "\n", ""},
        {"past the end", {"--text", path, "--index", "4"}, 2, "", noPuzzle3},
        {"past the end, to open", {path, "--index", "4"}, 2, "", noPuzzle3},
        {"a board file holds one", {"--text", QString::fromStdString(boardFile), "--index", "2"}, 2, "",
         "kadrel: \"" + boardFile + "\" holds 1 puzzle: there is no puzzle 2\n"},
        {"a board file's one", {"--text", QString::fromStdString(boardFile), "--index", "1"}, 0,
         std::string(kSamplePuzzle) + "\n", ""},
        {"no file to open", {"--index", "2"}, 2, "",
         "kadrel: option '--index' goes with a file to open or '--text FILE'\n" + kUsage},
        {"the number 0", {path, "--index", "0"}, 2, "",
         "kadrel: the puzzle's number after '--index' must be a whole number from 1 up, not '0'\n" + kUsage},
        {"in range, with no display", {path, "--index", "3"}, 1, "",
         "kadrel: no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n"},
    });
}

// --steps solves from the givens alone, whether the file is a puzzle text
// or a board file with the player's own digits on it: one placement a
// step for each empty square of the puzzle, three fields a line, and
// "solved" last.
TEST(ProgramCommandLineTest, StepsSolveTheGivensOfABookPuzzleOrABoardFile)
{
    // The givens of the book file are its last line.
    const std::string bookFile = std::string(KADREL_BUILD_DIR) + "/puzzles/simple/simple-01.sdk";
    const std::vector<std::string> bookLines = Lines(ReadBytes(bookFile));
    ASSERT_FALSE(bookLines.empty());
    const std::string classic = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    TempFolder folder;
    Board board;
    // The saved board has the classic givens plus one digit of the player's. --steps has to ignore
    // that digit and solve from the givens alone.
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
        // Every line but the last "solved" must hold exactly two tabs. Each '=' counts as one
        // placement.
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            const std::string& line = lines[i];
            EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
            placements += std::count(line.begin(), line.end(), '=');
        }
        // The placements must equal the empty squares of the givens. For the played board, the
        // player's square is counted too, because it is empty among the givens.
        EXPECT_EQ(placements, std::count(givens.begin(), givens.end(), '.'));
    }
}

// QProcess over the program with no display: what it wrote and how it ended.
struct ProgramRun {
    // Stays -1 until a run sets it.
    int exitCode = -1;
    std::string output;
    std::string error;
};

ProgramRun RunProgram(const QStringList& arguments)
{
    QProcess program;
    program.setProcessEnvironment(WithoutADisplay());
    program.start(QStringLiteral(KADREL_PROGRAM), arguments);
    ProgramRun run;
    // EXPECT rather than ASSERT, because the helper returns a value. After a timeout the fields
    // are still read from the unfinished process.
    EXPECT_TRUE(program.waitForFinished(30000));
    run.exitCode = program.exitCode();
    run.output = program.readAllStandardOutput().toStdString();
    run.error = program.readAllStandardError().toStdString();
    return run;
}

// One line a file, in the order given; a file that cannot be rated says
// why on its own line and makes the run fail, but the others are rated.
TEST(ProgramCommandLineTest, RatePrintsALineForEachFile)
{
    const std::string book = std::string(KADREL_BUILD_DIR) + "/puzzles/";
    const std::string classic = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    TempFolder folder;
    Board board;
    board.NewPuzzle(ToPuzzleGrid(classic));
    board.SetMode(BoardMode::Playing);
    board.LeftClick(0, 2, 3);  // r1c3 = 4, the player's digit, which is no given
    ASSERT_TRUE(SaveToFile(board, folder.Path("played.SUD")).ok);
    // The first 27 characters, the first three rows, and then 54 dots: the result has more than
    // one solution.
    WriteBytes(folder.Path("two.txt"), classic.substr(0, 27) + std::string(54, '.') + "\n");
    // No two givens clash, but nothing fits.
    WriteBytes(folder.Path("none.txt"),
               ".15...3.2...27....9....5.7.6..72..3...3.....62..4.......29..5.4....6.9..1.9.....3\n");

    const QStringList good = {QString::fromStdString(book + "simple/simple-01.sdk"),
                              QString::fromStdString(book + "expert/expert-01.sdk"),
                              QString::fromStdString(book + "expert/expert-03.sdk"),
                              QString::fromStdString(folder.Path("played.SUD"))};
    // Each line holds the path, the level, a technique name and a number, separated by tabs, in
    // the order the files were given.
    const std::string goodLines = book + "simple/simple-01.sdk\tsimple\tnaked single\t27\n" + book +
                                  "expert/expert-01.sdk\texpert\tw-wing\t25\n" + book +
                                  "expert/expert-03.sdk\texpert\ttrial and error\t26\n" +
                                  folder.Path("played.SUD") + "\tsimple\tnaked single\t30\n";
    ProgramRun run = RunProgram(QStringList{QStringLiteral("--rate")} << good);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, goodLines);
    EXPECT_EQ(run.error, "");

    // Bad files come first. Their lines still go to stdout as path, tab, reason, and the good
    // files after them are rated as before. Any bad file makes the exit code 1, while stderr stays
    // empty.
    run = RunProgram(QStringList{QStringLiteral("--rate"), QString::fromStdString(folder.Path("two.txt")),
                                 QString::fromStdString(folder.Path("absent.sdk")),
                                 QString::fromStdString(folder.Path("none.txt"))}
                     << good);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, folder.Path("two.txt") + "\tThe puzzle has more than one solution.\n" +
                              folder.Path("absent.sdk") + "\tCannot open \"" + folder.Path("absent.sdk") +
                              "\": the file does not exist.\n" + folder.Path("none.txt") +
                              "\tThe puzzle has no solution.\n" + goodLines);
    EXPECT_EQ(run.error, "");
}

// The same seed prints the same puzzles, one a line, each from the seed
// after the last; without a seed, each run prints new ones.
TEST(ProgramCommandLineTest, GeneratePrintsNewPuzzlesOfTheLevel)
{
    const ProgramRun seeded = RunProgram({QStringLiteral("--generate"), QStringLiteral("3"), QStringLiteral("--level"),
                                   QStringLiteral("intermediate"), QStringLiteral("--seed"), QStringLiteral("2024")});
    EXPECT_EQ(seeded.exitCode, 0);
    EXPECT_EQ(seeded.error, "");
    const std::vector<std::string> lines = Lines(seeded.output);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], ".1.6.3..........46....2.5....2.4869..3.....8..6573.1....1.7....98..........4.1.6.");
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        ASSERT_EQ(line.size(), 81u);
        EXPECT_EQ(line.find_first_not_of(".123456789"), std::string::npos);
        EXPECT_EQ(CountSolutions(ToPuzzleGrid(line)).count, 1);
        EXPECT_EQ(RatePuzzle(ToPuzzleGrid(line)).level, Level::Intermediate);
    }
    // Each puzzle takes the seed after the one before it. So puzzle 2 of seed 2024 is puzzle 1 of
    // seed 2025, and the =-forms of the options must read the same.
    const ProgramRun second = RunProgram({QStringLiteral("--generate=1"), QStringLiteral("--level=intermediate"),
                                   QStringLiteral("--seed=2025")});
    EXPECT_EQ(second.output, lines[1] + "\n");

    const QStringList fresh = {QStringLiteral("--generate"), QStringLiteral("1"), QStringLiteral("--level"),
                               QStringLiteral("expert")};
    const ProgramRun once = RunProgram(fresh);
    const ProgramRun again = RunProgram(fresh);
    EXPECT_EQ(once.exitCode, 0);
    // 81 squares plus a newline. Two unseeded runs must differ.
    EXPECT_EQ(once.output.size(), 82u);
    EXPECT_NE(once.output, again.output);
}

// A full disk is a failure, not a run that printed nothing.
TEST(ProgramCommandLineTest, OutputThatCannotBeWrittenFails)
{
    const std::string bookFile = std::string(KADREL_BUILD_DIR) + "/puzzles/simple/simple-01.sdk";
    const std::pair<QStringList, std::string> cases[] = {
        {{QStringLiteral("--generate"), QStringLiteral("3"), QStringLiteral("--level"), QStringLiteral("easy")},
         "kadrel: the puzzles could not be written\n"},
        {{QStringLiteral("--rate"), QString::fromStdString(bookFile)}, "kadrel: the ratings could not be written\n"},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        QProcess program;
        program.setProcessEnvironment(WithoutADisplay());
        // Every write to /dev/full fails as a full disk would. The program must notice this, exit
        // 1, and say so on stderr.
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
        program.start(QStringLiteral(KADREL_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(program.readAllStandardError().toStdString(), error);
    }
}

// A missing file for --steps exits 1. It gives the open error alone on stderr, without usage, and
// writes nothing on stdout.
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
