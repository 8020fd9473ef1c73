#pragma once

#include "board/board.h"
#include "board/board_image.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The recovery copy: a board with its undo history, kept while it has
// changes that were not saved, so that a Kadrel that was killed can put it
// back exactly at its next start.
//
// A copy is one line of text that says what the file is,
//     Kadrel recovery copy VERSION LENGTH CHECKSUM
// (the format's version, the body's length in bytes and the body's CRC-32
// in eight hex digits), then the body, little-endian binary:
//     mode (1 byte), modified (1), time (4), 81 squares (2 each, packed as
//     in a Snapshot, box by box), file name (length 4, then its bytes);
//     the number of snapshots (4), then each snapshot oldest first as mode
//     (1), modified (1), the number of squares it changes against the one
//     before (1; the first against an empty board) and each of those as
//     its index (1) and packed value (2);
//     the number of Opens (4), each as the history's size then (4) and the
//     file name before it (length 4, then its bytes).
// Consecutive snapshots differ in a few squares, so the history takes a
// few dozen bytes a step. A copy that is cut off or damaged anywhere fails
// its length or checksum and is refused whole.
constexpr int kRecoveryCopyVersion = 1;

// A copy larger than this is not one Kadrel wrote (a hundred thousand
// steps of history take about 3 MB); it is refused before it is read.
constexpr std::size_t kMaxRecoveryCopyBytes = 64 * 1024 * 1024;
// Nor is one with a history longer than this, which would take hundreds
// of megabytes to put back.
constexpr std::size_t kMaxRecoverySnapshots = 1000000;

// Keeps the body of a board's copy in step with the board, from one change
// to the next. The history is encoded only from where it changed, and its
// snapshots are compared, not encoded, below that: a change costs little
// however long the history has grown.
class RecoveryCopyEncoder {
public:
    // Brings the body in line with the board. False when nothing the copy
    // holds has changed since the last call, where the time counts as
    // changed only once it is in another step of timeStepMs (a running
    // clock is written once a second, not at every tick).
    bool Update(const Board& board, uint32_t timeStepMs = 1);
    const std::string& Body() const { return body_; }
    // The next Update encodes the whole board afresh and reports a change.
    void Forget();

private:
    void EncodeHead(const Board& board, std::string& head) const;
    void SyncHistory(const UndoHistory& history);

    bool fresh_ = true;
    std::string head_;  // mode, modified, time, squares, file name
    uint64_t historyRevision_ = 0;
    std::vector<Snapshot> snapshots_;  // those encoded, oldest first
    std::string history_;              // their encoding
    std::vector<std::size_t> entryEnds_;  // where each one's encoding ends in history_
    std::string opens_;
    std::string body_;
    std::string scratch_;
};

// The whole file for a body: the header line, then the body.
std::string FrameRecoveryCopy(std::string_view body);

struct RecoveryCopyReading {
    enum class Outcome {
        Read,
        CutOff,   // shorter than its header says, or not even a whole header
        Damaged,  // not a copy, or a length, checksum or value that does not hold
        Newer,    // a version of the format this Kadrel does not know
    };
    Outcome outcome = Outcome::Damaged;
    BoardImage image;  // when read
};

// Reads a copy whole, or refuses it whole: every value is checked against
// its range and the history against itself before anything is given back.
RecoveryCopyReading ReadRecoveryCopy(std::string_view bytes);
