#include "game/board_commands.h"

#include "game/command_ids.h"
#include "game/game_state.h"
#include "game/shell.h"
#include "board/board.h"
#include "files/board_file.h"
#include "files/board_or_puzzle_file.h"
#include "files/puzzle_collection.h"
#include "files/puzzle_text.h"
#include "logic/generator.h"

#include <algorithm>
#include <filesystem>
#include <optional>

bool BoardCommands::OnCommand(int commandId)
{
    switch (commandId) {
    case ID_BOARD_NEW:
        OnBoardNew();
        return true;
    case ID_BOARD_RESTART:
        OnBoardRestart();
        return true;
    case ID_BOARD_OPEN:
        OnBoardOpen();
        return true;
    case ID_BOARD_SAVE_AS:
        OnBoardSaveAs();
        return true;
    case ID_BOARD_SAVE:
        OnBoardSave();
        return true;
    case ID_BOARD_PRINT:
        OnBoardPrint();
        return true;
    case ID_BOARD_EXIT:
        OnBoardExit();
        return true;
    case ID_BOARD_UNDO:
        OnBoardUndo();
        return true;
    case ID_HELP_OVERVIEW:
        OnHelpOverview();
        return true;
    case ID_HELP_TOPICS:
        OnHelpTopics();
        return true;
    case ID_HELP_LICENSE:
        OnHelpLicense();
        return true;
    case ID_HELP_WHATS_NEW:
        OnHelpWhatsNew();
        return true;
    case ID_HELP_ABOUT:
        OnHelpAbout();
        return true;
    default:
        return false;
    }
}

// A save chosen here that is cancelled or fails cancels the guarded command
// too, so the unsaved board is never thrown away behind the user's back.
bool BoardCommands::QuerySaveChanges()
{
    if (!board_.IsModified())
        return true;
    switch (shell_.AskSaveChanges()) {
    case Shell::SaveAnswer::Yes:
        return OnBoardSave();
    case Shell::SaveAnswer::No:
        return true;
    case Shell::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void BoardCommands::OnBoardNew()
{
    if (!QuerySaveChanges())
        return;
    board_.Reset();
    puzzleName_.clear();
    game_.SwitchMode(BoardMode::Setup);
    shell_.RepaintWindow();
    game_.UpdateToolBarStates();
}

void BoardCommands::OnBoardOpen()
{
    if (!QuerySaveChanges())
        return;
    const std::optional<std::string> path = shell_.ChooseOpenPath(places_.OpenStart(board_.GetFileName()));
    if (!path)
        return;
    places_.NoteChosen(*path);
    OpenPath(*path);
}

// The load replaces the time as well (0 when the file has none), so there is
// no clearing before it that a refused file would have to undo. The history
// stays: Undo brings back the board from before the Open. A puzzle text
// starts a new puzzle instead, as New would with its givens.
bool BoardCommands::OpenPath(const std::string& path)
{
    const OpenedFile opened = OpenBoardOrPuzzle(board_, path);
    switch (opened.kind) {
    case OpenedFile::Kind::Refused:
        //: The title of a message about a file that Open refused
        shell_.ShowError(opened.message, KADREL_TEXT("BoardCommands", "Open"));
        return false;
    case OpenedFile::Kind::Puzzle:
        if (!opened.collection) {
            StartPuzzleOfFile(path, opened.puzzle, 0);
            return true;
        }
        if (const std::optional<std::size_t> chosen = ChooseFromCollection(path, *opened.collection)) {
            StartPuzzleOfFile(path, opened.collection->At(*chosen).grid, static_cast<int>(*chosen) + 1);
            return true;
        }
        return false;
    case OpenedFile::Kind::Board:
        break;
    }
    // Save writes back to the opened file, never over the one remembered
    // before; Undo past this point gives that one back with its board.
    board_.NoteOpened(path);
    places_.NoteFileName(path);
    game_.SwitchMode(board_.GetMode());
    shell_.RepaintWindow();
    return true;
}

// The puzzle is new and unsaved: no file name, so Save asks for a board
// file's name and never writes over the text it came from.
void BoardCommands::StartPuzzle(const PuzzleGrid& givens)
{
    puzzleName_.clear();  // the caller names a puzzle that came from a file
    board_.NewPuzzle(givens);
    game_.SwitchMode(BoardMode::Setup);
    shell_.RepaintWindow();
}

// The chooser starts on the puzzle after the one chosen last time, so the
// next of a series is one key (Enter) away.
std::optional<std::size_t> BoardCommands::ChooseFromCollection(const std::string& path,
                                                               PuzzleCollection& collection)
{
    PuzzleChoiceStart start;
    if (const std::optional<int> last = chosen_.LastChosen(path)) {
        // The file may have changed since: a number past its end is forgotten.
        const std::size_t index = static_cast<std::size_t>(*last) - 1;
        if (collection.FindUpTo(index + 2) > index) {
            start.lastChosen = index;
            start.selected = std::min(index + 1, collection.Known() - 1);
        }
    }
    const std::optional<std::size_t> chosen = shell_.ChoosePuzzle(collection, path, start);
    if (!chosen || *chosen >= collection.Known())
        return std::nullopt;
    chosen_.Remember(path, static_cast<int>(*chosen) + 1);
    return chosen;
}

void BoardCommands::OpenPuzzleNumber(const std::string& path, int number, const PuzzleGrid& givens)
{
    if (!QuerySaveChanges())
        return;
    chosen_.Remember(path, number);
    StartPuzzleOfFile(path, givens, number);
}

// Save As offers the file's own name for the board, or with the puzzle's
// number for one of a collection, but never the text's own name: Save must
// not offer to write over it.
void BoardCommands::StartPuzzleOfFile(const std::string& path, const PuzzleGrid& givens, int number)
{
    StartPuzzle(givens);
    const std::filesystem::path file(path);
    const std::string name = file.stem().string() + (number > 0 ? "-" + std::to_string(number) : "") + ".SUD";
    if (file.filename() != name) {
        puzzleName_ = name;
        puzzleGivens_ = givens;
    }
}

void BoardCommands::OnPaste()
{
    //: The title of a message about a pasted text that is no puzzle
    PastePuzzle(shell_.ClipboardText(), KADREL_TEXT("BoardCommands", "Paste"),
                KADREL_TEXT("BoardCommands", "The clipboard holds no text."),
                //: %1 says why the text is no puzzle
                KADREL_TEXT("BoardCommands", "The clipboard holds no puzzle. %1"));
}

void BoardCommands::OnDropText(const std::string& text)
{
    //: The title of a message about a text dropped on the window that is no puzzle
    PastePuzzle(text, KADREL_TEXT("BoardCommands", "Drop"), KADREL_TEXT("BoardCommands", "The dropped text holds no text."),
                //: %1 says why the text is no puzzle
                KADREL_TEXT("BoardCommands", "The dropped text holds no puzzle. %1"));
}

// The text is read before the prompt, so a player is never asked to save
// for a paste that then comes to nothing.
void BoardCommands::PastePuzzle(const std::string& text, const Message& caption, const Message& noText,
                                const Message& noPuzzle)
{
    if (text.empty()) {
        shell_.ShowMessage(noText, caption);
        return;
    }
    const PuzzleTextResult puzzle = ParsePuzzleText(text);
    if (!puzzle.ok) {
        shell_.ShowMessage(Message(noPuzzle).Arg(puzzle.message), caption);
        return;
    }
    if (!QuerySaveChanges())
        return;
    StartPuzzle(puzzle.grid);
}

void BoardCommands::OnCopy()
{
    shell_.SetClipboardText(WritePuzzleText(board_.Givens()));
}

void BoardCommands::OnDropFile(const std::string& path)
{
    if (!QuerySaveChanges())
        return;
    OpenPath(path);
}

void BoardCommands::OpenNewPuzzle(Level level, uint64_t seed)
{
    if (!QuerySaveChanges())
        return;
    StartPuzzle(GeneratePuzzle(level, seed));
}

bool BoardCommands::OnBoardSaveAs()
{
    const std::optional<std::string> path = ChooseSavePathOutsideBook();
    if (!path)
        return false;
    return SaveTo(*path);
}

// A puzzle's own name is offered only while the board still holds its
// givens: after New, or once the givens were changed, it names something
// else.
std::string BoardCommands::SuggestedName() const
{
    if (puzzleName_.empty() || board_.Givens() != puzzleGivens_)
        return std::string();
    return puzzleName_;
}

// The book is read-only once installed and shared by every user, so a name
// in it is a name to choose again, not a write that fails.
std::optional<std::string> BoardCommands::ChooseSavePathOutsideBook()
{
    std::string start = places_.SaveStart(board_.GetFileName(), SuggestedName());
    for (;;) {
        std::optional<std::string> path = shell_.ChooseSavePath(start);
        if (!path)
            return std::nullopt;
        places_.NoteChosen(*path);
        if (!places_.IsInBook(*path))
            return path;
        //: The title of the message that the Puzzle Book cannot be saved in
        const Message title = KADREL_TEXT("BoardCommands", "Save As");
        shell_.ShowMessage(KADREL_TEXT("BoardCommands", "The Puzzle Book cannot be changed, so no board is saved in "
                                                        "it.\nPlease choose another name, in a folder of your own."),
                           title);
        start = places_.SaveStartInstead(*path);
    }
}

bool BoardCommands::OnBoardSave()
{
    const std::string fileName = board_.GetFileName();
    if (fileName.empty() || places_.IsInBook(fileName))
        return OnBoardSaveAs();
    return SaveTo(fileName);
}

// A failed save leaves the board modified and its file name as it was, and
// says what went wrong once the wait cursor is gone.
bool BoardCommands::SaveTo(const std::string& path)
{
    FileResult result;
    {
        WaitCursorScope wait(shell_);
        result = SaveToFile(board_, path);
    }
    if (!result.ok) {
        //: The title of a message that the board could not be saved
        shell_.ShowError(result.message, KADREL_TEXT("BoardCommands", "Save"));
        return false;
    }
    places_.NoteSaved(path);
    return true;
}

void BoardCommands::OnBoardRestart()
{
    if (!QuerySaveChanges())
        return;
    board_.Restart();
    game_.SwitchMode(BoardMode::Playing);
    shell_.RepaintWindow();
    game_.UpdateToolBarStates();
}

void BoardCommands::OnBoardUndo()
{
    if (board_.GetHistorySize() == 0)
        return;
    board_.Undo();
    game_.SwitchMode(board_.GetMode());
}

// The printout is drawn with the printer's metrics; the repaint afterwards
// brings back the screen's.
void BoardCommands::OnBoardPrint()
{
    shell_.PrintBoard(board_);
    shell_.RepaintWindow();
}

void BoardCommands::OnBoardExit()
{
    if (!QuerySaveChanges())
        return;
    shell_.EndRun();
}

// Worked out afresh each time the Board menu opens, so the menu is always
// up to date even where the tool bar waits for its next refresh.
void BoardCommands::OnInitMenuPopup()
{
    shell_.EnableMenuItem(ID_BOARD_RESTART, board_.GetMode() == BoardMode::Playing);
    shell_.EnableMenuItem(ID_BOARD_UNDO, board_.GetHistorySize() != 0);
}

void BoardCommands::OnHelpOverview()
{
    shell_.OpenHelp(kHelpOverviewTopic);
}

void BoardCommands::OnHelpTopics()
{
    shell_.OpenHelp(Shell::kHelpContents);
}

void BoardCommands::OnHelpLicense()
{
    shell_.OpenHelp(kHelpLicenseTopic);
}

void BoardCommands::OnHelpWhatsNew()
{
    shell_.OpenHelp(kHelpWhatsNewTopic);
}

void BoardCommands::OnHelpAbout()
{
    shell_.ShowAbout();
}
