/*
 * Holds the signature and reading of each of the 81 squares, first taken at construction. Update
 * compares fresh signatures and, only for the squares that differ, builds a new reading and
 * reports both the old and the new one.
 */
#include "view/square_change_tracker.h"

#include "view/square_words.h"

SquareChangeTracker::SquareChangeTracker(const Board& board)
{
    const BoardMode mode = board.GetMode();
    for (int square = 0; square < 81; ++square) {
        const Cell& cell = CellAt(board, square);
        signatures_[square] = SquareSignature(cell, mode);
        words_[square] = SquareReading(cell, mode, square);
    }
}

std::vector<SquareChange> SquareChangeTracker::Update(const Board& board)
{
    std::vector<SquareChange> changes;
    const BoardMode mode = board.GetMode();
    for (int square = 0; square < 81; ++square) {
        const Cell& cell = CellAt(board, square);
        const uint32_t signature = SquareSignature(cell, mode);
        if (signature == signatures_[square])
            continue;
        signatures_[square] = signature;
        Message after = SquareReading(cell, mode, square);
        // The old reading is moved into the change, so words_[square] must be refilled on the next
        // line.
        changes.push_back({square, std::move(words_[square]), after});
        words_[square] = std::move(after);
    }
    return changes;
}
