#include "app/accessibility.h"
#include "app/app.h"
#include "app/command_line.h"
#include "app/generate_command.h"
#include "app/print_puzzles_command.h"
#include "app/program_language.h"
#include "app/puzzle_number.h"
#include "app/rate_command.h"
#include "app/steps_command.h"
#include "app/text_command.h"
#include "logic/generator.h"
#include "logic/puzzle_code.h"
#include "message/translated_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int kExitNoDisplay = 1;
constexpr int kExitUsage = 2;

bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

// The file as typed, made absolute against the folder the program started in.
QString AbsoluteFileName(const std::string& typed)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(typed, error);
    return QFile::decodeName(error ? typed.c_str() : absolute.c_str());
}

std::string Translated(const Message& message)
{
    return TranslatedText(message).toStdString();
}

// What needs no window, in the user's language.
int RunWithoutWindow(const CommandLine& commandLine)
{
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(Translated(UsageText()).c_str(), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::printf("%s\n", VersionText().c_str());
        return 0;
    case CommandLine::Action::PrintSteps:
        return PrintSteps(commandLine.file, stdout, stderr);
    case CommandLine::Action::PrintText: {
        const TextCommandResult printed =
            RunTextCommand(commandLine.textFile, commandLine.index.value_or(0), Translated);
        std::fputs(printed.standardOutput.c_str(), stdout);
        std::fputs(printed.standardError.c_str(), stderr);
        return printed.exitStatus;
    }
    case CommandLine::Action::RatePuzzles:
        return RatePuzzleFiles(commandLine.files, stdout, stderr, Translated);
    case CommandLine::Action::GeneratePuzzles:
        return PrintNewPuzzles(commandLine.generateCount, *LevelFromKey(commandLine.generateLevel),
                               commandLine.seed ? *commandLine.seed : FreshSeed(), stdout, stderr, Translated);
    case CommandLine::Action::Refuse:
    default:
        std::fprintf(stderr, "kadrel: %s\n%s", Translated(commandLine.error).c_str(), Translated(UsageText()).c_str());
        return kExitUsage;
    }
}

// Says why there will be no window, in the user's language, and gives the
// exit status.
int Refuse(int argc, char* argv[], const Message& reason, int status)
{
    int qtArgc = argc > 0 ? 1 : 0;
    const QCoreApplication application(qtArgc, argv);
    const ProgramTranslations translations(ProgramLanguage());
    std::fprintf(stderr, "kadrel: %s\n", Translated(reason).c_str());
    return status;
}

}  // namespace

// The command line is read before Qt starts, so --help, --version, --steps,
// --text, --rate and --generate work without a display and Qt sees no
// argument of ours; they run in a Qt Core application, for the translations
// alone. --print-puzzles needs a display for its dialogs, but no main
// window.
int main(int argc, char* argv[])
{
    const CommandLine commandLine = ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (commandLine.action != CommandLine::Action::Run && commandLine.action != CommandLine::Action::PrintPuzzles) {
        int qtArgc = argc > 0 ? 1 : 0;
        const QCoreApplication application(qtArgc, argv);
        const ProgramTranslations translations(ProgramLanguage());
        return RunWithoutWindow(commandLine);
    }
    // The puzzle of --index is read before any window, so a number past the
    // collection's end is told at once.
    NumberedPuzzle numbered;
    if (commandLine.index) {
        numbered = ReadPuzzleNumber(commandLine.file, *commandLine.index);
        if (numbered.outcome != NumberedPuzzle::Outcome::Found)
            return Refuse(argc, argv, numbered.message,
                          numbered.outcome == NumberedPuzzle::Outcome::OutOfRange ? kExitUsage : 1);
    }
    if (!HasDisplay())
        return Refuse(argc, argv,
                      KADREL_TEXT("CommandLine", "no display to show a window on (DISPLAY and WAYLAND_DISPLAY are not "
                                                 "set)"),
                      kExitNoDisplay);
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    const ProgramTranslations translations(ProgramLanguage());
    // Lets a Wayland desktop match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kadrel"));
    InstallAccessibility();
    if (commandLine.action == CommandLine::Action::PrintPuzzles)
        return RunPrintPuzzlesCommand(commandLine);
    std::string level = commandLine.puzzleLevel;
    const std::optional<PuzzleCodeValue> code = ReadPuzzleCode(commandLine.puzzleCode);
    if (code)
        level = LevelKey(code->level);
    App app(commandLine.file.empty() ? QString() : AbsoluteFileName(commandLine.file), QString::fromStdString(level));
    if (code)
        app.SetPuzzleSeed(code->seed);
    if (commandLine.index && !numbered.boardFile)
        app.SetPuzzleNumber(static_cast<int>(*commandLine.index), numbered.givens);
    app.InitInstance();
    if (const int signalNumber = app.EndingSignal()) {
        std::signal(signalNumber, SIG_DFL);
        std::raise(signalNumber);
    }
    return 0;
}
