// Runs the real program with a command line and no display: what it prints,
// where, and how it exits.

#include "app/command_line.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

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

TEST(ProgramCommandLineTest, PrintsAndExitsWithoutADisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));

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

}  // namespace
