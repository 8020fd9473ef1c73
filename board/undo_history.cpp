#include "board/undo_history.h"

#include <cassert>

void UndoHistory::Push(const Snapshot& snapshot)
{
    const std::size_t slot = size_ % kChunkSize;
    if (slot == 0 && size_ / kChunkSize == chunks_.size()) {
        // A chunk is left uninitialised on purpose: every slot is written before it is read.
        chunks_.push_back(std::unique_ptr<Chunk>(new Chunk));
    }
    (*chunks_[size_ / kChunkSize])[slot] = snapshot;
    ++size_;
    ++revision_;
}

const Snapshot& UndoHistory::Front() const
{
    assert(size_ > 0);
    const std::size_t last = size_ - 1;
    return FromOldest(last);
}

const Snapshot& UndoHistory::FromOldest(std::size_t index) const
{
    assert(index < size_);
    return (*chunks_[index / kChunkSize])[index % kChunkSize];
}

void UndoHistory::Pop()
{
    assert(size_ > 0);
    --size_;
    ++revision_;
    // Keep one empty chunk above the top, so that alternating push and pop
    // across a chunk boundary reuses memory instead of allocating each time.
    const std::size_t needed = (size_ + kChunkSize - 1) / kChunkSize;
    if (chunks_.size() > needed + 1)
        chunks_.pop_back();
}

void UndoHistory::Clear()
{
    chunks_.clear();
    size_ = 0;
    opens_.clear();
    ++revision_;
}

void UndoHistory::Assign(const std::vector<Snapshot>& oldestFirst, std::vector<Open> opens)
{
    Clear();
    for (const Snapshot& snapshot : oldestFirst)
        Push(snapshot);
    opens_ = std::move(opens);
}

void UndoHistory::NoteOpen(std::string fileNameBefore)
{
    // With nothing to undo, no Undo can reach back past this Open.
    if (size_ == 0)
        return;
    opens_.push_back({size_, std::move(fileNameBefore)});
    ++revision_;
}

std::optional<std::string> UndoHistory::TakeFileNameBeforeOpens()
{
    std::optional<std::string> fileName;
    while (!opens_.empty() && opens_.back().size > size_) {
        fileName = std::move(opens_.back().fileNameBefore);
        opens_.pop_back();
        ++revision_;
    }
    return fileName;
}
