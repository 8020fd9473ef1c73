/*
 * Locates the bundled puzzle folder from the program's folder, lists a level's .sdk files in name
 * order, and tests whether a path lies under the folder. Every filesystem call takes an
 * error_code, so a missing or unreadable folder yields no book, no files or an unresolved path
 * instead of an exception.
 */
#include "files/puzzle_book.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// The path with links resolved where they exist, or the plain path when
// even that fails (a folder that cannot be read).
fs::path Resolved(const fs::path& path)
{
    std::error_code error;
    // When resolving fails, lexical normalizing still removes "." and ".." parts, so Contains
    // compares like with like.
    fs::path resolved = fs::weakly_canonical(path, error);
    if (error)
        resolved = path.lexically_normal();
    // "/book/" names the same folder as "/book".
    if (!resolved.has_filename() && resolved.has_relative_path())
        resolved = resolved.parent_path();
    return resolved;
}

}  // namespace

const std::vector<std::string>& PuzzleBook::Levels()
{
    static const std::vector<std::string> levels{"simple", "easy", "intermediate", "expert"};
    return levels;
}

bool PuzzleBook::IsLevel(const std::string& level)
{
    const std::vector<std::string>& levels = Levels();
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

std::optional<fs::path> PuzzleBook::Find(const fs::path& programFolder)
{
    if (!programFolder.is_absolute())
        return std::nullopt;
    // The build-tree folder is tried first, so a program run from its build tree uses its own
    // book.
    for (const fs::path& candidate : {programFolder / "puzzles", programFolder / ".." / ".." / "share" / "kadrel" / "puzzles"}) {
        if (IsFolder(candidate))
            return candidate.lexically_normal();
    }
    return std::nullopt;
}

std::vector<fs::path> PuzzleBook::Files(const std::string& level) const
{
    std::vector<fs::path> files;
    if (!IsLevel(level))
        return files;
    std::error_code error;
    // An error opening or advancing the listing ends it with what was found so far.
    for (fs::directory_iterator entry(folder_ / level, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code typeError;
        // A type check that fails counts as not a regular file.
        if (entry->path().extension() == ".sdk" && entry->is_regular_file(typeError))
            files.push_back(entry->path());
    }
    // Directory order is unspecified; sorting gives name order.
    std::sort(files.begin(), files.end());
    return files;
}

bool PuzzleBook::Contains(const fs::path& path) const
{
    if (folder_.empty() || path.empty())
        return false;
    const fs::path relative = Resolved(path).lexically_relative(Resolved(folder_));
    // A path outside the folder starts with ".."; the folder itself gives ".", which counts as
    // inside.
    return !relative.empty() && *relative.begin() != "..";
}
