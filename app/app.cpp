#include "app/app.h"

#include "app/about_dialog.h"
#include "app/main_window.h"
#include "logic/generator.h"


#include <optional>
#include <utility>

namespace {
constexpr int kSplashMs = 3000;
}

App::App(QString fileToOpen, QString puzzleLevel)
    : fileToOpen_(std::move(fileToOpen)), puzzleLevel_(std::move(puzzleLevel))
{
}

bool App::InitInstance()
{
    {
        AboutDialog splash(true, kSplashMs, nullptr);
        splash.exec();
    }
    {
        MainWindow window;
        // Opened once the window is on screen, so a refusal's message shows
        // over it.
        if (!fileToOpen_.isEmpty())
            window.WhenShown([&window, this] { window.OpenFile(fileToOpen_); });
        else if (const std::optional<Level> level = LevelFromKey(puzzleLevel_.toStdString()))
            window.WhenShown([&window, level] { window.OpenNewPuzzle(*level, FreshSeed()); });
        window.exec();
    }
    return false;
}
