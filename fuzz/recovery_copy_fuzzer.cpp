// Any bytes as a recovery copy, and the same bytes as a copy's body behind
// a correct header, so that the body's reader is reached past the
// checksum: a copy is read whole or refused with nothing given back. A
// copy that is read puts back a board whose every value is in range, whose
// history undoes to its end, and which copies again to the same board.

#include "board/board.h"
#include "files/recovery_copy.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool InRange(const Board& board)
{
    const int mode = static_cast<int>(board.GetMode());
    if (mode < 0 || mode > 3)
        return false;
    for (int b = 0; b < 9; ++b)
        for (int c = 0; c < 9; ++c) {
            const Cell& cell = board.GetCell(b, c);
            if (cell.selected < 0 || cell.selected > 9 || (cell.given != 0 && cell.given != 1) ||
                cell.highlighted != 0)
                return false;
            for (const int32_t flag : cell.visible)
                if (flag != 0 && flag != 1)
                    return false;
        }
    return true;
}

bool SameSnapshot(const Snapshot& a, const Snapshot& b)
{
    return a.squares == b.squares && a.mode == b.mode && a.modified == b.modified;
}

bool SameImage(const BoardImage& a, const BoardImage& b)
{
    if (a.squares != b.squares || a.mode != b.mode || a.modified != b.modified || a.time != b.time ||
        a.fileName != b.fileName || a.history.size() != b.history.size() || a.opens.size() != b.opens.size())
        return false;
    for (std::size_t i = 0; i < a.history.size(); ++i)
        if (!SameSnapshot(a.history[i], b.history[i]))
            return false;
    for (std::size_t i = 0; i < a.opens.size(); ++i)
        if (a.opens[i].size != b.opens[i].size || a.opens[i].fileNameBefore != b.opens[i].fileNameBefore)
            return false;
    return true;
}

void Check(const RecoveryCopyReading& reading)
{
    if (reading.outcome != RecoveryCopyReading::Outcome::Read) {
        FUZZ_CHECK(reading.image.history.empty() && reading.image.opens.empty() && reading.image.fileName.empty(),
                   "a refused copy gives nothing back");
        return;
    }
    Board board;
    board.Restore(reading.image);
    FUZZ_CHECK(InRange(board), "every value put back is in its range");
    FUZZ_CHECK(board.GetHistorySize() == static_cast<int>(reading.image.history.size()), "the whole history is back");

    RecoveryCopyEncoder encoder;
    encoder.Update(board);
    const RecoveryCopyReading again = ReadRecoveryCopy(FrameRecoveryCopy(encoder.Body()));
    FUZZ_CHECK(again.outcome == RecoveryCopyReading::Outcome::Read, "a board put back copies again");
    FUZZ_CHECK(SameImage(again.image, reading.image), "and its copy puts back the same board");

    while (board.GetHistorySize() > 0) {
        board.Undo();
        FUZZ_CHECK(InRange(board), "every step undone is in range");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(ReadRecoveryCopy(bytes));
    Check(ReadRecoveryCopy(FrameRecoveryCopy(bytes)));
    return 0;
}
