#include "app/app.h"

#include "app/about_dialog.h"
#include "app/main_window.h"
#include "app/session_end.h"
#include "files/recovery_folder.h"
#include "logic/generator.h"

#include <QCoreApplication>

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
        window.StartRecovery(RecoveryFolderPath());
        Recovery& recovery = *window.BoardRecovery();
        // A signal or the session's end: the copy is kept, no prompt is
        // shown, and every open dialog and the window's run end.
        SessionEnd sessionEnd([&recovery] {
            recovery.KeepForNextStart();
            QCoreApplication::exit(0);
        });
        // Once the window is on screen, so the question and any refusal show
        // over it; the question comes first, and the file opens after it.
        window.WhenShown([&window, &recovery, this] {
            recovery.OfferLeftCopies();
            // A board restored just now has unsaved changes: nothing opens
            // over it before the save-changes prompt, which a new puzzle and
            // a collection's puzzle ask by themselves.
            if (!fileToOpen_.isEmpty()) {
                if (puzzleNumber_ > 0)
                    window.OpenPuzzleNumber(fileToOpen_, puzzleNumber_, givens_);
                else if (window.QuerySaveChanges())
                    window.OpenFile(fileToOpen_);
            } else if (const std::optional<Level> level = LevelFromKey(puzzleLevel_.toStdString())) {
                window.OpenNewPuzzle(*level, puzzleSeed_ ? *puzzleSeed_ : FreshSeed());
            }
        });
        window.exec();
        recovery.OnNormalEnd();  // nothing after KeepForNextStart
        endingSignal_ = sessionEnd.EndingSignal();
    }
    return false;
}
