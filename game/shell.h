#pragma once

#include "logic/givens_check.h"
#include "message/message.h"

#include <cstddef>
#include <optional>
#include <string>

class Board;
class PuzzleCollection;

// Where the chooser of a collection starts: the row it selects, and the
// puzzle chosen there last time, if any (both indices from 0).
struct PuzzleChoiceStart {
    std::size_t selected = 0;
    std::optional<std::size_t> lastChosen;
};
struct Hint;

// The platform services the main window's logic uses: status bar, tool bar,
// menus, message boxes, the save-changes prompt, file dialogs, the wait
// cursor, printing, help, About, the clock's timer, the clipboard, the hint
// beside the board and ending the run.
// QtShell implements it with Qt; tests use a scripted fake, so every handler
// runs without a window.
class Shell {
public:
    enum class SaveAnswer { Yes, No, Cancel };
    // Later: the question was closed without Yes or No.
    enum class RestoreAnswer { Yes, No, Later };

    // The help contents, as against the number of one topic.
    static constexpr int kHelpContents = 0;

    virtual ~Shell() = default;

    // Texts come as messages, which the shell shows in the user's language.
    virtual void SetStatusText(int part, const Message& text) = 0;
    // The clock's tick: the first part's text, without telling a screen reader.
    virtual void SetClockText(const Message& text) { SetStatusText(0, text); }
    virtual void PressButton(int commandId, bool pressed) = 0;
    virtual void EnableButton(int commandId, bool enabled) = 0;
    // Greys or enables an item of the Board menu.
    virtual void EnableMenuItem(int commandId, bool enabled) = 0;

    // A warning box with an OK button; returns when the user has closed it.
    virtual void ShowMessage(const Message& text, const Message& caption) = 0;
    // The same for something that failed.
    virtual void ShowError(const Message& text, const Message& caption) = 0;
    // "Shall I save this board first": Yes, No or Cancel (Escape and closing the box too).
    virtual SaveAnswer AskSaveChanges() = 0;
    // "Kadrel ended while a board had changes that were not saved. Shall I
    // restore it?": Yes, No, or Later for Escape and closing the box.
    virtual RestoreAnswer AskRestoreBoard() = 0;

    // File dialogs: the chosen path, or nothing when the user cancelled.
    // startAt is the file the dialog starts beside, or a folder ending in
    // '/' that it starts in, or empty for the dialog's own default.
    virtual std::optional<std::string> ChooseOpenPath(const std::string& startAt) = 0;
    virtual std::optional<std::string> ChooseSavePath(const std::string& startAt) = 0;
    // The chooser of a file of several puzzles (at path): the index of the
    // puzzle chosen, or nothing when the user cancelled. It may find more
    // of the collection's puzzles as it goes.
    virtual std::optional<std::size_t> ChoosePuzzle(PuzzleCollection& collection, const std::string& path,
                                                    const PuzzleChoiceStart& start) = 0;

    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;

    virtual void RepaintWindow() = 0;  // the whole main window, background erased
    virtual void EndRun() = 0;         // ends the main window's modal run
    virtual void ShowAbout() = 0;      // modal; returns when it is closed
    virtual void PrintBoard(const Board& board) = 0;
    virtual void OpenHelp(int context) = 0;  // a topic's number, or kHelpContents

    // The clipboard's text ("" when it holds none), and putting text on it.
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    // The 100 ms clock tick. Starting a running clock keeps it as it is.
    virtual void StartClock() = 0;
    virtual void StopClock() = 0;

    // A hint: its marks on the board and its sentence beside it, in place of
    // any hint shown before, and told to a screen reader. Screen only: the
    // marks never reach a printout.
    virtual void ShowHint(const Hint& hint) = 0;
    virtual void ClearHint() = 0;
    // Givens with no solution or several, as play starts: a box with an OK
    // button that only informs; returns when it is closed.
    virtual void WarnAboutGivens(GivensVerdict::Solutions solutions) = 0;
};

// Shows the wait cursor for as long as it lives.
class WaitCursorScope {
public:
    explicit WaitCursorScope(Shell& shell) : shell_(shell) { shell_.BeginWaitCursor(); }
    ~WaitCursorScope() { shell_.EndWaitCursor(); }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;

private:
    Shell& shell_;
};
