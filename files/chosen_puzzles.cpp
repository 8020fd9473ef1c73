/*
 * Remembers, for each puzzle collection, the number of the puzzle last chosen in it. Read parses
 * the state file, or returns the in-memory list when there is no file. LastChosen searches that
 * list. Remember rebuilds the list with the new choice first and writes the whole file again.
 * Paths are made canonical before they are stored or looked up, so both sides compare alike.
 */
#include "files/chosen_puzzles.h"

#include "files/atomic_file_writer.h"
#include "files/bounded_file_reader.h"

#include <filesystem>
#include <system_error>

namespace {

// The same collection under another name (a link, "..") is the same.
std::string Canonical(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    // When the path cannot be resolved, it is kept as given.
    return error ? path : canonical.string();
}

}  // namespace

ChosenPuzzles::ChosenPuzzles(std::string file) : file_(std::move(file)) {}

std::vector<ChosenPuzzles::Entry> ChosenPuzzles::Read() const
{
    if (file_.empty())
        return unsaved_;
    std::string text;
    bool missing = false;
    std::vector<Entry> entries;
    // A missing or unreadable file, or one too large for ReadBoundedFile's default limit, yields
    // no entries.
    if (!ReadBoundedFile(file_, text, missing).ok)
        return entries;
    std::size_t at = 0;
    // Lines beyond the first kMostCollections good entries are never read.
    while (at < text.size() && entries.size() < kMostCollections) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t tab = line.find('\t');
        // A line is skipped when it has no tab, an empty number, more than nine digits (so
        // 999999999 still fits in an int) or an empty path. For example, "12\t/a" has its tab at
        // 2.
        if (tab == std::string::npos || tab == 0 || tab > 9 || tab + 1 == line.size())
            continue;
        int number = 0;
        bool digits = true;
        for (std::size_t k = 0; k < tab; ++k) {
            digits = digits && line[k] >= '0' && line[k] <= '9';
            number = number * 10 + (line[k] - '0');
        }
        // Non-digits still feed number, but digits then rejects the line. A zero is rejected too,
        // since numbers start at 1.
        if (digits && number > 0)
            entries.push_back({number, line.substr(tab + 1)});
    }
    return entries;
}

std::optional<int> ChosenPuzzles::LastChosen(const std::string& collectionPath) const
{
    const std::string path = Canonical(collectionPath);
    for (const Entry& entry : Read())
        if (entry.path == path)
            return entry.number;
    return std::nullopt;
}

bool ChosenPuzzles::Remember(const std::string& collectionPath, int number)
{
    const std::string path = Canonical(collectionPath);
    // A name with a line end in it would break the file's lines.
    if (number <= 0 || path.find_first_of("\r\n") != std::string::npos)
        return false;
    // The new choice goes first and any older line for the same path is dropped, so paths stay
    // unique. The list keeps at most 200 entries, and the oldest fall off the end.
    std::vector<Entry> entries{{number, path}};
    for (Entry& entry : Read())
        if (entry.path != path && entries.size() < kMostCollections)
            entries.push_back(std::move(entry));
    // Without a file the list is kept in memory, and the call always succeeds.
    if (file_.empty()) {
        unsaved_ = std::move(entries);
        return true;
    }
    std::string text;
    for (const Entry& entry : entries)
        text += std::to_string(entry.number) + "\t" + entry.path + "\n";
    // The state folder is the user's alone, as the base directory rules ask.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(file_).parent_path();
    // create_directories returns true only when it made a folder, so an existing folder keeps its
    // permissions. Folder errors are ignored, and the write reports failure instead.
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    return WriteFileAtomically(file_, text).ok;
}
