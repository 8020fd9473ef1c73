#include "app/app.h"

#include "app/about_dialog.h"
#include "app/main_window.h"

#include <QTimer>

#include <utility>

namespace {
constexpr int kSplashMs = 3000;
}

App::App(QString fileToOpen)
    : fileToOpen_(std::move(fileToOpen))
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
        // Opened once the window is up, so a refusal's message has it as owner.
        if (!fileToOpen_.isEmpty())
            QTimer::singleShot(0, &window, [&window, this] { window.OpenFile(fileToOpen_); });
        window.exec();
    }
    return false;
}
