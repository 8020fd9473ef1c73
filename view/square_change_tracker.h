#pragma once

#include "board/board.h"
#include "message/message.h"

#include <array>
#include <cstdint>
#include <vector>

// A square that reads differently now: what a screen reader heard of it
// before and hears now (SquareReading).
struct SquareChange {
    int square;
    Message before;
    Message after;
};

// Remembers what each square said and tells which squares read differently
// now. Cheap enough to ask at every repaint: 81 signatures are compared, and
// readings are made only for the squares that changed.
class SquareChangeTracker {
public:
    explicit SquareChangeTracker(const Board& board);

    std::vector<SquareChange> Update(const Board& board);
    const Message& Words(int square) const { return words_[square]; }  // the reading

private:
    std::array<uint32_t, 81> signatures_{};
    std::array<Message, 81> words_;
};
