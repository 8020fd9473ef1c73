#include "app/main_menu_bar.h"

#include "game/command_ids.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace {

struct MenuEntry {
    const char* text;  // nullptr for a separator
    int commandId;
};

constexpr MenuEntry kBoardMenu[] = {
    //: An item of the Board menu: starts a new, empty board
    {QT_TRANSLATE_NOOP("MainMenuBar", "New"), ID_BOARD_NEW},
    //: An item of the Board menu: clears what was played and starts the clock again
    {QT_TRANSLATE_NOOP("MainMenuBar", "Restart play"), ID_BOARD_RESTART},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("MainMenuBar", "Open..."), ID_BOARD_OPEN},
    {QT_TRANSLATE_NOOP("MainMenuBar", "Save As..."), ID_BOARD_SAVE_AS},
    {QT_TRANSLATE_NOOP("MainMenuBar", "Save"), ID_BOARD_SAVE},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("MainMenuBar", "Print..."), ID_BOARD_PRINT},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("MainMenuBar", "Undo"), ID_BOARD_UNDO},
    {nullptr, 0},
    //: An item of the Board menu: ends the program
    {QT_TRANSLATE_NOOP("MainMenuBar", "Exit"), ID_BOARD_EXIT},
};

constexpr MenuEntry kHelpMenu[] = {
    //: An item of the Help menu: the help's first page
    {QT_TRANSLATE_NOOP("MainMenuBar", "Overview"), ID_HELP_OVERVIEW},
    {nullptr, 0},
    //: An item of the Help menu: the help's list of contents
    {QT_TRANSLATE_NOOP("MainMenuBar", "Topics"), ID_HELP_TOPICS},
    {nullptr, 0},
    //: An item of the Help menu: shows the license's terms
    {QT_TRANSLATE_NOOP("MainMenuBar", "View License"), ID_HELP_LICENSE},
    {nullptr, 0},
    //: An item of the Help menu: what is new in this version
    {QT_TRANSLATE_NOOP("MainMenuBar", "What New?"), ID_HELP_WHATS_NEW},
    {nullptr, 0},
    //: An item of the Help menu: shows the About box
    {QT_TRANSLATE_NOOP("MainMenuBar", "About"), ID_HELP_ABOUT},
};

template <std::size_t N>
void FillMenu(QMenu* menu, const MenuEntry (&entries)[N], QObject* context, const MainMenuBar::RunCommand& run)
{
    for (const MenuEntry& entry : entries) {
        if (!entry.text) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(MainMenuBar::tr(entry.text));
        action->setData(entry.commandId);
        const int id = entry.commandId;
        QObject::connect(action, &QAction::triggered, context, [run, id] { run(id); });
    }
}

}  // namespace

MainMenuBar::MainMenuBar(QWidget* window, RunCommand boardCommand, RunCommand helpCommand,
                         std::function<void()> boardMenuAboutToOpen)
    : QMenuBar(window)
{
    //: A menu's title; & marks the letter that opens it with Alt
    boardMenu_ = addMenu(tr("&Board"));
    FillMenu(boardMenu_, kBoardMenu, window, boardCommand);
    connect(boardMenu_, &QMenu::aboutToShow, window, std::move(boardMenuAboutToOpen));
    //: A menu's title; & marks the letter that opens it with Alt
    helpMenu_ = addMenu(tr("&Help"));
    FillMenu(helpMenu_, kHelpMenu, window, helpCommand);
}
