#pragma once

#include <string>

// Where the Open and Save As dialogs start, and the one place no board is
// ever saved: the puzzle book. A start is a file the dialog starts beside,
// or a folder ending in '/' that it starts in, or empty for the dialog's
// own default.
//
// Open starts in the book until some board of this run has had a file
// name, so a new user finds puzzles at once and a returning one finds their
// own boards. Save As never starts in the book, which the user cannot write:
// a board with no file name is offered where the user last saved (or their
// documents), under the name of the puzzle it came from, if any.
class FilePlaces {
public:
    FilePlaces() = default;
    // book: the book's folder, or empty when there is none. saveFolder: where
    // Save As starts when nothing better is known (the user's documents).
    FilePlaces(std::string book, std::string saveFolder);

    const std::string& BookFolder() const { return book_; }
    bool IsInBook(const std::string& path) const;

    std::string OpenStart(const std::string& fileName) const;
    // suggestedName: a name for a board that has no file name yet, such as
    // "expert-07.SUD" for a puzzle of the book; empty for none.
    std::string SaveStart(const std::string& fileName, const std::string& suggestedName = std::string()) const;
    // After a name in the book was refused: the same name, in a folder of
    // the user's.
    std::string SaveStartInstead(const std::string& refused) const;

    // A file dialog ended with this path.
    void NoteChosen(const std::string& path);
    // A board now has this file name (opened or saved).
    void NoteFileName(const std::string& path);
    // A board was saved to this file.
    void NoteSaved(const std::string& path);

private:
    std::string OwnFolder() const;  // where the user's files go: never the book

    std::string book_;
    std::string saveFolder_;
    std::string lastFolder_;  // of the last path chosen or named
    std::string savedFolder_;  // of the last save
    bool hadFileName_ = false;
};
