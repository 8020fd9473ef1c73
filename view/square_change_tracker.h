#pragma once

#include "board/board.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SquareChange {
    int square;
    std::string before;
    std::string after;
};

// Remembers what each square said and tells which squares read differently
// now. Cheap enough to ask at every repaint: 81 signatures are compared, and
// words are made only for the squares that changed.
class SquareChangeTracker {
public:
    explicit SquareChangeTracker(const Board& board);

    std::vector<SquareChange> Update(const Board& board);
    const std::string& Words(int square) const { return words_[square]; }

private:
    std::array<uint32_t, 81> signatures_{};
    std::array<std::string, 81> words_;
};
