/*
 * Prints new puzzles with no main window: it fills a print request from the command line, asks
 * with PrintPuzzlesDialog only when no count was given, then hands the request on to be printed.
 */
#include "app/print_puzzles_command.h"

#include "app/command_line.h"
#include "app/print_puzzles_dialog.h"
#include "app/puzzle_printer.h"
#include "app/resource_images.h"
#include "logic/puzzle_code.h"

#include <QApplication>
#include <QIcon>

int RunPrintPuzzlesCommand(const CommandLine& commandLine)
{
    QApplication::setWindowIcon(QIcon(LoadResourcePixmap(kIconImagePath)));
    PuzzlePrintRequest request;
    if (const std::optional<Level> level = LevelFromKey(commandLine.generateLevel))
        request.level = *level;
    // Without a seed on the command line, FreshCodeSeed gives the first one.
    request.firstSeed = commandLine.seed ? *commandLine.seed : FreshCodeSeed();
    request.perPage = commandLine.perPage;
    request.solutions = commandLine.solutions;
    if (commandLine.printCount > 0) {
        request.count = commandLine.printCount;
    } else {
        PrintPuzzlesDialog ask(request);
        if (ask.exec() != QDialog::Accepted)
            return 0;
        request = ask.Request();
    }
    // A cancelled print dialog counts as success: only NotPrinted gives exit status 1.
    return PrintPuzzlesWithDialog(request, nullptr) == PrintResult::NotPrinted ? 1 : 0;
}
