#pragma once

#include "game/shell.h"

#include <QBasicTimer>
#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

class BoardWindow;
class HelpViewer;
class HintLine;
class MainToolBar;
class StatusPart;
class QDialog;
class QFileDialog;
class QMenu;

// Shell over the main window's widgets: its tool bar, the two status-bar
// parts, the Board menu, and the boxes and dialogs the window owns. The
// clock's tick arrives at the window as a timer event with ClockTimerId().
class QtShell : public Shell {
    Q_DECLARE_TR_FUNCTIONS(QtShell)

public:
    QtShell(QDialog* window, MainToolBar* toolBar, StatusPart* statusPart0, StatusPart* statusPart1,
            QMenu* boardMenu);

    void SetStatusText(int part, const Message& text) override;
    void SetClockText(const Message& text) override;
    void PressButton(int commandId, bool pressed) override;
    void EnableButton(int commandId, bool enabled) override;
    void EnableMenuItem(int commandId, bool enabled) override;
    void ShowMessage(const Message& text, const Message& caption) override;
    void ShowError(const Message& text, const Message& caption) override;
    SaveAnswer AskSaveChanges() override;
    RestoreAnswer AskRestoreBoard() override;
    std::optional<std::string> ChooseOpenPath(const std::string& startAt) override;
    std::optional<std::string> ChooseSavePath(const std::string& startAt) override;
    std::optional<std::size_t> ChoosePuzzle(PuzzleCollection& collection, const std::string& path,
                                            const PuzzleChoiceStart& start) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void RepaintWindow() override;
    void EndRun() override;
    void ShowAbout() override;
    void PrintBoard(const Board& board) override;
    void OpenHelp(int context) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    void StartClock() override;
    void StopClock() override;
    void ShowHint(const Hint& hint) override;
    void ClearHint() override;
    void WarnAboutGivens(GivensVerdict::Solutions solutions) override;

    // Where a hint shows: its marks on the board, its sentence on the line.
    void SetHintViews(BoardWindow* board, HintLine* line)
    {
        boardWindow_ = board;
        hintLine_ = line;
    }

    // The help window, once a help command has made it; every later help
    // command shows this same window.
    HelpViewer* Help() const;

    // The puzzle book's folder, for the Open dialog's side panel; empty for none.
    void SetPuzzleBook(const QString& folder) { puzzleBook_ = folder; }

    int ClockTimerId() const { return clock_.timerId(); }
    bool ClockRunning() const { return clock_.isActive(); }

private:
    std::optional<std::string> RunFileDialog(QFileDialog& dialog, const QStringList& filters,
                                             const std::string& startAt);

    QDialog* window_;
    MainToolBar* toolBar_;
    StatusPart* statusParts_[2];
    QMenu* boardMenu_;
    QBasicTimer clock_;
    QPointer<HelpViewer> help_;  // a child of the window
    QString puzzleBook_;
    BoardWindow* boardWindow_ = nullptr;
    HintLine* hintLine_ = nullptr;
};
