#pragma once

#include <QMenuBar>

#include <functional>

class QMenu;

// The main window's menus, "&Board" and "&Help", each item carrying its
// command's id as its data. The items keep their texts without shortcut
// texts. The Board menu asks aboutToOpen before it opens, so its greying is
// always up to date.
class MainMenuBar : public QMenuBar {
    Q_OBJECT

public:
    using RunCommand = std::function<void(int commandId)>;

    MainMenuBar(QWidget* window, RunCommand boardCommand, RunCommand helpCommand,
                std::function<void()> boardMenuAboutToOpen);

    QMenu* BoardMenu() const { return boardMenu_; }
    QMenu* HelpMenu() const { return helpMenu_; }

private:
    QMenu* boardMenu_;
    QMenu* helpMenu_;
};
