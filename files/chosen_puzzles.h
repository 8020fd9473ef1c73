#pragma once

#include <optional>
#include <string>
#include <vector>

// The puzzle last chosen in each collection, by the collection's path, kept
// in a small file of the program's state folder so that the next puzzle is
// at hand in a later run too. The most recent collections are kept first,
// and only so many: an old one drops out.
//
// The file is a line per collection, "NUMBER<TAB>PATH", with the number
// from 1. Its loss is no loss of the player's work, so a file that cannot
// be read counts as empty and one that cannot be written is left as it was.
class ChosenPuzzles {
public:
    // file: where the choices are kept; empty keeps them for this run only.
    explicit ChosenPuzzles(std::string file = std::string());

    // The number (from 1) last chosen in the collection at this path.
    std::optional<int> LastChosen(const std::string& collectionPath) const;
    // Notes the choice and writes the file; false when it could not be written.
    bool Remember(const std::string& collectionPath, int number);

    static constexpr std::size_t kMostCollections = 200;

private:
    struct Entry {
        int number = 0;
        std::string path;
    };
    std::vector<Entry> Read() const;

    std::string file_;
    std::vector<Entry> unsaved_;  // when there is no file
};
