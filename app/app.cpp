#include "app/app.h"

#include "app/about_dialog.h"
#include "app/main_window.h"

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
        window.exec();
    }
    return false;
}
