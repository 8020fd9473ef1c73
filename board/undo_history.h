#pragma once

#include "board/snapshot.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The Board's snapshots, most recent first, with no depth limit. Stored in
// fixed-size chunks so that a push or a pop costs the same at any depth:
// nothing is shifted and nothing large is reallocated.
class UndoHistory {
public:
    // An Open that replaced the board with a file while the history held
    // size snapshots: Undo past it gives back fileNameBefore.
    struct Open {
        std::size_t size;
        std::string fileNameBefore;
    };

    UndoHistory() = default;
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    void Push(const Snapshot& snapshot);  // becomes index 0
    const Snapshot& Front() const;        // index 0; the history must not be empty
    void Pop();                           // drops index 0; the history must not be empty
    void Clear();

    // An Open replaced the board with a file: Undo past this point gives
    // back fileNameBefore, the name of the board the snapshots belong to.
    // Kept once per Open, not in every snapshot.
    void NoteOpen(std::string fileNameBefore);
    // After a Pop: when the history is now shorter than it was at one or
    // more Opens, forgets them and gives the file name from before the
    // earliest, which is the board the front snapshot was taken of.
    std::optional<std::string> TakeFileNameBeforeOpens();
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }

    // The snapshots in the order they were pushed: index 0 is the oldest.
    const Snapshot& FromOldest(std::size_t index) const;
    const std::vector<Open>& Opens() const { return opens_; }
    // Counts every change to the history, so a reader that keeps a copy of
    // it can tell at a glance whether it must look again.
    std::uint64_t Revision() const { return revision_; }
    // Replaces the whole history: snapshots oldest first, and the Opens
    // among them (sizes from 1 to the number of snapshots, in order).
    void Assign(const std::vector<Snapshot>& oldestFirst, std::vector<Open> opens);

private:
    // 256 snapshots are about 43 KB: below malloc's mmap threshold, so a chunk
    // costs its size plus a few bytes of bookkeeping.
    static constexpr std::size_t kChunkSize = 256;
    using Chunk = std::array<Snapshot, kChunkSize>;

    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::size_t size_ = 0;
    std::vector<Open> opens_;  // oldest first
    std::uint64_t revision_ = 0;
};
