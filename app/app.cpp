#include "app/app.h"

#include "app/about_dialog.h"
#include "app/main_window.h"
#include "logic/generator.h"

#include <QTimer>

#include <optional>
#include <utility>

namespace {
constexpr int kSplashMs = 3000;
}

App::App(QString fileToOpen, QString puzzleLevel)
    : fileToOpen_(std::move(fileToOpen)), puzzleLevel_(std::move(puzzleLevel))
{
}

void App::SetPuzzleNumber(int number, const PuzzleGrid& givens)
{
    puzzleNumber_ = number;
    givens_ = givens;
}

bool App::InitInstance()
{
    {
        AboutDialog splash(true, kSplashMs, nullptr);
        splash.exec();
    }
    {
        MainWindow window;
        // Opened once the window is up, so a refusal's message has it as owner.
        if (!fileToOpen_.isEmpty() && puzzleNumber_ > 0)
            QTimer::singleShot(0, &window,
                               [&window, this] { window.OpenPuzzleNumber(fileToOpen_, puzzleNumber_, givens_); });
        else if (!fileToOpen_.isEmpty())
            QTimer::singleShot(0, &window, [&window, this] { window.OpenFile(fileToOpen_); });
        else if (const std::optional<Level> level = LevelFromKey(puzzleLevel_.toStdString()))
            QTimer::singleShot(0, &window, [&window, level, this] {
                window.OpenNewPuzzle(*level, puzzleSeed_ ? *puzzleSeed_ : FreshSeed());
            });
        window.exec();
    }
    return false;
}
