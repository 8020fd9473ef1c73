/*
 * Gives every MainWindow, through a factory installed into Qt's accessibility, an interface with
 * the Window role; any other object gets nullptr.
 */
#include "app/main_window_accessible.h"

#include "app/main_window.h"

MainWindowAccessible::MainWindowAccessible(MainWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

namespace {

QAccessibleInterface* MakeMainWindowAccessible(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<MainWindow*>(object))
        return new MainWindowAccessible(window);
    return nullptr;
}

}  // namespace

void InstallMainWindowAccessibility()
{
    // Removed first, so installing twice still leaves just one factory.
    QAccessible::removeFactory(MakeMainWindowAccessible);
    QAccessible::installFactory(MakeMainWindowAccessible);
}
