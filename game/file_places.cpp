/*
 * Works out where the Open and Save As dialogs start from what FilePlaces has noted: the folder of
 * the last chosen or named path, the folder of the last save, and whether any board has had a file
 * name. Paths are split with std::filesystem, and each folder start gets a trailing '/' so the
 * dialog reads it as a folder.
 */
#include "game/file_places.h"

#include "files/puzzle_book.h"

#include <filesystem>
#include <utility>

namespace {

std::string FolderOf(const std::string& path)
{
    return std::filesystem::path(path).parent_path().string();
}

std::string NameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

// A folder as a start: with the trailing '/' that tells it from a file.
std::string AsFolder(const std::string& folder)
{
    // An empty folder stays empty, which leaves the dialog its own default start.
    if (folder.empty() || folder.back() == '/')
        return folder;
    return folder + '/';
}

}  // namespace

FilePlaces::FilePlaces(std::string book, std::string saveFolder)
    : book_(std::move(book)), saveFolder_(std::move(saveFolder))
{
}

bool FilePlaces::IsInBook(const std::string& path) const
{
    // With no book, no path counts as in it, and no PuzzleBook is built.
    return !book_.empty() && PuzzleBook(book_).Contains(path);
}

std::string FilePlaces::OpenStart(const std::string& fileName) const
{
    if (!fileName.empty())
        return fileName;
    // Until a board has had a file name, Open starts in the book, or in the last folder when that
    // lies inside the book.
    if (!hadFileName_ && !book_.empty())
        return AsFolder(IsInBook(lastFolder_) ? lastFolder_ : book_);
    return AsFolder(lastFolder_);
}

std::string FilePlaces::SaveStart(const std::string& fileName, const std::string& suggestedName) const
{
    if (!fileName.empty())
        return IsInBook(fileName) ? SaveStartInstead(fileName) : fileName;
    const std::string folder = OwnFolder();
    if (folder.empty() || suggestedName.empty())
        return AsFolder(folder);
    return AsFolder(folder) + suggestedName;
}

std::string FilePlaces::SaveStartInstead(const std::string& refused) const
{
    const std::string folder = OwnFolder();
    const std::string name = NameOf(refused);
    if (folder.empty() || name.empty())
        return AsFolder(folder);
    return AsFolder(folder) + name;
}

void FilePlaces::NoteChosen(const std::string& path)
{
    lastFolder_ = FolderOf(path);
}

void FilePlaces::NoteFileName(const std::string& path)
{
    hadFileName_ = true;
    lastFolder_ = FolderOf(path);
}

void FilePlaces::NoteSaved(const std::string& path)
{
    NoteFileName(path);
    // Taken after NoteFileName has set lastFolder_, so the saved folder is that same folder.
    savedFolder_ = lastFolder_;
}

// The last folder used, unless that is the book: then where the user last
// saved, or their documents.
std::string FilePlaces::OwnFolder() const
{
    if (!lastFolder_.empty() && !IsInBook(lastFolder_))
        return lastFolder_;
    if (!savedFolder_.empty())
        return savedFolder_;
    return saveFolder_;
}
