#pragma once

#include "game/board_commands.h"
#include "game/game_state.h"
#include "game/hints.h"
#include "game/recovery.h"
#include "app/main_menu_bar.h"
#include "app/qt_shell.h"
#include "board/board.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class BoardWindow;
class HintLine;
class MainStatusBar;
class MainToolBar;
class StatusPart;

// The program's only top-level window: menus, tool bar, two-part status bar
// and the board, laid out in code. It owns the Board for the whole run and
// mirrors the Board's mode in its status bar and tool bar.
class MainWindow : public QDialog {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Board& GetBoard() { return board_; }
    BoardWindow* GetBoardWindow() const { return boardWindow_; }
    HintLine* GetHintLine() const { return hintLine_; }
    MainToolBar* ToolBar() const { return toolBar_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    QMenu* BoardMenu() const { return menuBar_->BoardMenu(); }
    QMenu* HelpMenu() const { return menuBar_->HelpMenu(); }
    QString StatusText(int part) const;
    int ClockTimerId() const { return shell_->ClockTimerId(); }
    QtShell& PlatformShell() { return *shell_; }

    // Enter and Escape never end the main window; only Exit and closing do.
    void accept() override {}
    void reject() override {}

    void setVisible(bool visible) override;

    void OnCommand(int commandId);
    // A command of the board's own: from the tool bar or the Board menu.
    void OnBoardCommand(int commandId);
    // Opens a board file or puzzle text as the Open command does once its
    // dialog has given the path: a file that is neither is reported and
    // changes nothing.
    void OpenFile(const QString& path);
    // Starts puzzle `number` (from 1) of the collection at path, read already.
    void OpenPuzzleNumber(const QString& path, int number, const PuzzleGrid& givens);
    // Starts a new puzzle of the level, made from the seed, as a new board
    // in Setup.
    void OpenNewPuzzle(Level level, quint64 seed);
    // Runs task once the window is on screen where the window manager put
    // it, so a message it shows opens over the window and not at a corner
    // of the screen: for what the command line asks at start-up.
    void WhenShown(std::function<void()> task);
    // "Shall I save this board first", when the board has unsaved changes:
    // true to go on.
    bool QuerySaveChanges();

    // Keeps a recovery copy of the board in folder from now on, brought up
    // to date after every input and command and on the clock.
    void StartRecovery(const std::string& folder);
    Recovery* BoardRecovery() const { return recovery_.get(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildToolBar();
    void BuildStatusBar();
    void BuildShortcuts();
    // A key for the window: the hint key, or a key that clears the hint and
    // goes on to the board or its usual way. True when it was taken.
    bool OnKeyPress(QObject* watched, const QKeyEvent& key);
    void OnSize();
    void UpdateMinimumSize();
    void RunWhenShownTasks();
    void CheckRecoveryCopySoon();

    Board board_;
    MainMenuBar* menuBar_ = nullptr;
    MainToolBar* toolBar_ = nullptr;
    MainStatusBar* statusBar_ = nullptr;
    StatusPart* statusParts_[2] = {nullptr, nullptr};
    BoardWindow* boardWindow_ = nullptr;
    HintLine* hintLine_ = nullptr;
    std::unique_ptr<QtShell> shell_;
    std::unique_ptr<GameState> game_;
    std::unique_ptr<BoardCommands> commands_;
    std::unique_ptr<Hints> hints_;
    std::vector<std::function<void()>> whenShown_;
    std::unique_ptr<Recovery> recovery_;
    bool recoveryCheckPending_ = false;
};
