#pragma once

#include "board/puzzle_grid.h"
#include "files/text_decoding.h"
#include "message/message.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PuzzleWalker;

// One puzzle of a collection: its givens, the line it starts on and the
// comment that followed it on its line (a rating, a name), if any.
struct CollectionPuzzle {
    PuzzleGrid grid{};
    int line = 0;  // from 1
    std::string_view comment;
};

// A file of many puzzles, as players share them: a puzzle a line (.sdm) or
// grids one after another. The bytes are read once and kept; the puzzles
// are found only as far as someone asks, so the first of fifty thousand
// are at hand long before the last is found.
//
// Each puzzle counts once: a full grid right after a puzzle that it solves
// is that puzzle's solution, not a puzzle of its own. Something that looks
// like a puzzle but cannot be read, or whose givens break the rules, is
// passed over and counted, never guessed at.
//
// Not for sharing between threads: hand copies of the grids to others.
class PuzzleCollection {
public:
    // bytes: the file's contents, in any encoding the puzzle-text reader
    // takes. cut: whether the file went on past what was read.
    explicit PuzzleCollection(std::string bytes, bool cut = false);
    ~PuzzleCollection();
    PuzzleCollection(const PuzzleCollection&) = delete;
    PuzzleCollection& operator=(const PuzzleCollection&) = delete;

    // Finds puzzles until `count` are known or the text ends; how many are
    // known then.
    std::size_t FindUpTo(std::size_t count);
    // Finds every puzzle; how many there are.
    std::size_t Count();

    std::size_t Known() const { return puzzles_.size(); }
    bool Complete() const { return !walker_; }
    const CollectionPuzzle& At(std::size_t index) const { return puzzles_[index]; }

    // Passages passed over so far, and why the first of them was.
    int Unreadable() const { return unreadable_; }
    const Message& FirstUnreadableReason() const { return firstUnreadableReason_; }
    // The file was larger than could be read, so its end is missing.
    bool Cut() const { return cut_; }

private:
    bool FindOne();

    std::string bytes_;
    DecodedText decoded_;
    bool cut_ = false;
    std::unique_ptr<PuzzleWalker> walker_;  // null once the text has been walked to its end
    std::vector<CollectionPuzzle> puzzles_;
    int unreadable_ = 0;
    Message firstUnreadableReason_;
};

// Whether a full grid solves a puzzle: every given of the puzzle in its
// place, and no digit twice in a row, column or box.
bool SolvesPuzzle(const PuzzleGrid& solution, const PuzzleGrid& puzzle);
