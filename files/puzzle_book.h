#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The book of rated puzzles that comes with Kadrel: a folder with one
// subfolder per level ("simple", "easy", "intermediate", "expert"), each
// holding puzzle-text files named like "expert-07.sdk".
class PuzzleBook {
public:
    // The levels, easiest first, as folder names and command-line words.
    static const std::vector<std::string>& Levels();
    static bool IsLevel(const std::string& level);

    // Finds the book from the folder of the program's own file: "puzzles"
    // beside a program run from its build tree, else "../../share/kadrel/puzzles"
    // from an installed lib/kadrel/. Nothing is looked up relative to the
    // current folder, so a relative or empty programFolder finds no book.
    // The path comes back without "." or ".." parts.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& programFolder);

    explicit PuzzleBook(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return folder_; }

    // The puzzle files of one level, sorted by name; none for an unknown
    // level or a level folder that is missing.
    std::vector<std::filesystem::path> Files(const std::string& level) const;

    // Whether the path is the book's folder or lies anywhere under it, links
    // followed as far as they exist, so a file not yet written counts too.
    bool Contains(const std::filesystem::path& path) const;

private:
    std::filesystem::path folder_;
};
