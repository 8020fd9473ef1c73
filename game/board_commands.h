#pragma once

#include "game/file_places.h"
#include "board/puzzle_grid.h"
#include "files/chosen_puzzles.h"
#include "logic/rating.h"
#include "message/message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class Board;
class GameState;
class PuzzleCollection;
class Shell;

// The main window's commands other than Setup, Play and Pause: the board
// files with their save-changes prompt, Restart play, Undo, Print, Exit and
// closing, the Board menu's greying, help and About. Every prompt, dialog
// and refusal goes through the Shell, so nothing here needs a window.
//
// Nothing the user made is lost through a command: a save chosen at the
// prompt that is cancelled or fails cancels the command, a failed save or a
// refused Open is reported, and either leaves the board as it was.
class BoardCommands {
public:
    BoardCommands(Board& board, GameState& game, Shell& shell) : board_(board), game_(game), shell_(shell) {}

    // Where the file dialogs start, and the puzzle book that is never saved into.
    void SetFilePlaces(FilePlaces places) { places_ = std::move(places); }
    // Where the puzzle last chosen in each collection is kept.
    void SetChosenPuzzles(ChosenPuzzles chosen) { chosen_ = std::move(chosen); }

    // Runs the command with this id; false for an id that is not one of these.
    bool OnCommand(int commandId);

    // Asks whether to save a modified board first. True means go on: the
    // board was not modified, the user chose No, or it has been saved.
    bool QuerySaveChanges();

    void OnBoardNew();
    void OnBoardOpen();
    // Both return whether the board was written.
    bool OnBoardSaveAs();
    bool OnBoardSave();

    // Open's steps after its dialog: load the file, remember its path, show
    // its mode and time. A file with no board section that holds a puzzle
    // text starts that puzzle as a new, unsaved board in Setup; of several
    // puzzles, the one the user chooses, starting beside the one chosen
    // there last. A file that is neither is reported and changes nothing,
    // as does a choice cancelled. Returns whether the board was loaded or a
    // puzzle started.
    bool OpenPath(const std::string& path);

    // Starts puzzle `number` (from 1) of the file at path, read already, as
    // Open would once it was chosen, after the save-changes prompt.
    void OpenPuzzleNumber(const std::string& path, int number, const PuzzleGrid& givens);

    // Makes a new puzzle of the level from the seed and starts it as a new,
    // unsaved board in Setup with its givens, as Open starts a puzzle text,
    // after the save-changes prompt.
    void OpenNewPuzzle(Level level, uint64_t seed);

    // Paste: a puzzle on the clipboard becomes a new, unsaved board in
    // Setup, after the save-changes prompt. Text that is not a puzzle is
    // reported, without a prompt, and changes nothing.
    void OnPaste();
    // Copy: the puzzle's givens on the clipboard in the one-line form.
    void OnCopy();
    // A file dropped on the window opens as Open would, after the prompt;
    // dropped text is taken as Paste takes the clipboard's.
    void OnDropFile(const std::string& path);
    void OnDropText(const std::string& text);

    void OnBoardRestart();
    void OnBoardUndo();
    void OnBoardPrint();
    void OnBoardExit();  // also the close box
    void OnInitMenuPopup();

    void OnHelpOverview();
    void OnHelpTopics();
    void OnHelpLicense();
    void OnHelpWhatsNew();
    void OnHelpAbout();

    // Help topics by number.
    static constexpr int kHelpLicenseTopic = 6;
    static constexpr int kHelpOverviewTopic = 8;
    static constexpr int kHelpWhatsNewTopic = 9;

private:
    void StartPuzzle(const PuzzleGrid& givens);
    // The chooser, starting beside the puzzle chosen last; the index chosen,
    // which is then remembered.
    std::optional<std::size_t> ChooseFromCollection(const std::string& path, PuzzleCollection& collection);
    // A puzzle of the file at path (its number in a collection, or 0) as a
    // new board, with the name Save As offers for it.
    void StartPuzzleOfFile(const std::string& path, const PuzzleGrid& givens, int number);
    // The name Save As offers a board that has no file name: that of the
    // puzzle file it was started from, while the board holds its givens.
    std::string SuggestedName() const;
    // The messages say, for where the text came from, that it holds no
    // text, or no puzzle (%1: why).
    void PastePuzzle(const std::string& text, const Message& caption, const Message& noText,
                     const Message& noPuzzle);
    bool SaveTo(const std::string& path);
    std::optional<std::string> ChooseSavePathOutsideBook();

    Board& board_;
    GameState& game_;
    Shell& shell_;
    FilePlaces places_;
    ChosenPuzzles chosen_;
    // The puzzle file the board was last started from, as "NAME.SUD", and
    // its givens.
    std::string puzzleName_;
    PuzzleGrid puzzleGivens_{};
};
