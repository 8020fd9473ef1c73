#include "files/recovery_copy.h"

#include "board/board.h"
#include "tests/files/played_board.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Outcome = RecoveryCopyReading::Outcome;

std::string CopyOf(const Board& board)
{
    RecoveryCopyEncoder encoder;
    encoder.Update(board);
    return FrameRecoveryCopy(encoder.Body());
}

// A board as it may stand when Kadrel is killed.
struct BoardCase {
    const char* name;
    std::function<void(Board&)> make;
};

const std::vector<BoardCase>& BoardCases()
{
    static const std::vector<BoardCase> cases = {
        {"one given typed on an empty board", [](Board& board) { board.LeftClick(0, 0, 4); }},
        {"the givens set up", [](Board& board) { SetUpSamplePuzzle(board); }},
        {"Playing, 40 moves in, saved once under a name",
         [](Board& board) {
             SetUpSamplePuzzle(board);
             StartPlaying(board);
             PlaySampleMoves(board, 20);
             board.SetFileName("/home/ann/Sudoku/Game \xC3\xA9 1.SUD");
             board.SetModified(false);
             PlaySampleMoves(board, 20);
         }},
        // Undo past the Open must give back the name from before it.
        {"Paused, after an Open over unsaved changes",
         [](Board& board) {
             board.SetFileName("/home/ann/before.SUD");
             SetUpSamplePuzzle(board);
             board.NoteOpened("/home/ann/opened.SUD");
             board.SetModified(false);
             StartPlaying(board);
             board.SetTime(3723000);
             PlaySampleMoves(board, 3);
             board.NoteOpened("/home/ann/opened again.SUD");
             PlaySampleMoves(board, 2);
             board.SetMode(BoardMode::Paused);
         }},
        {"Complete, the clock past 2^31 ms",
         [](Board& board) {
             SetUpSamplePuzzle(board);
             StartPlaying(board);
             board.SetTime(2147483000u);
             PlaySampleMoves(board, 81);
         }},
    };
    return cases;
}

}  // namespace

// Squares, hidden candidates, mode, clock, file name, modified and the
// history: the board comes back as it was, and Undo goes on as it would
// have, step by step, file names past an Open included.
TEST(RecoveryCopy, PutsTheBoardBackExactlyAndUndoGoesOnAsBefore)
{
    for (const BoardCase& c : BoardCases()) {
        SCOPED_TRACE(c.name);
        Board board;
        c.make(board);
        const RecoveryCopyReading reading = ReadRecoveryCopy(CopyOf(board));
        ASSERT_EQ(reading.outcome, Outcome::Read);
        Board back;
        back.SetFileName("/somewhere/else.SUD");
        back.LeftClick(8, 8, 0);
        back.Restore(reading.image);
        EXPECT_EQ(DescribeRestorable(back), DescribeRestorable(board));
        while (board.GetHistorySize() > 0) {
            SCOPED_TRACE("after " + std::to_string(board.GetHistorySize()) + " undos to go");
            board.Undo();
            back.Undo();
            ASSERT_EQ(DescribeRestorable(back), DescribeRestorable(board));
        }
    }
}

// The encoder keeps its history from one change to the next; whatever the
// history went through, its copy must be the one a fresh encoder makes.
TEST(RecoveryCopy, AnEncoderKeptAcrossChangesWritesWhatAFreshOneWould)
{
    const std::vector<std::pair<const char*, std::function<void(Board&)>>> steps = {
        {"a given", [](Board& b) { b.LeftClick(0, 0, 4); }},
        {"the other givens", [](Board& b) { SetUpSamplePuzzle(b); }},
        {"Play", [](Board& b) { StartPlaying(b); }},
        {"twelve moves", [](Board& b) { PlaySampleMoves(b, 12); }},
        {"three undos", [](Board& b) { b.Undo(), b.Undo(), b.Undo(); }},
        {"a key that changes nothing", [](Board& b) { b.TypeKey('0'); }},
        {"moves again", [](Board& b) { PlaySampleMoves(b, 2); }},
        {"an Open", [](Board& b) { b.NoteOpened("/x/opened.SUD"), b.SetTime(9000); }},
        {"moves after the Open", [](Board& b) { PlaySampleMoves(b, 3); }},
        {"undo past the Open", [](Board& b) { for (int i = 0; i < 5; ++i) b.Undo(); }},
        {"as many moves as were undone", [](Board& b) { PlaySampleMoves(b, 5); }},
        {"Restart", [](Board& b) { b.Restart(); }},
        {"a move after Restart", [](Board& b) { PlaySampleMoves(b, 1); }},
        {"New", [](Board& b) { b.Reset(); }},
        {"a given on the new board", [](Board& b) { b.LeftClick(4, 4, 8); }},
    };
    Board board;
    RecoveryCopyEncoder kept;
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step(board);
        EXPECT_TRUE(kept.Update(board));
        RecoveryCopyEncoder fresh;
        fresh.Update(board);
        ASSERT_EQ(kept.Body(), fresh.Body());
    }
}

TEST(RecoveryCopy, AnUpdateReportsAChangeOnlyWhenTheCopyWouldChange)
{
    Board board;
    RecoveryCopyEncoder encoder;
    EXPECT_TRUE(encoder.Update(board));
    EXPECT_FALSE(encoder.Update(board));
    board.MouseMove(true, 4, 4);  // hover is not kept
    EXPECT_FALSE(encoder.Update(board));
    board.LeftClick(4, 4, 2);
    EXPECT_TRUE(encoder.Update(board));

    // A running clock is written once a second.
    board.SetTime(400);
    EXPECT_FALSE(encoder.Update(board, 1000));
    board.SetTime(999);
    EXPECT_FALSE(encoder.Update(board, 1000));
    board.SetTime(1000);
    EXPECT_TRUE(encoder.Update(board, 1000));
    board.SetTime(1100);
    EXPECT_TRUE(encoder.Update(board, 1));  // the exact time, on the way out
    board.SetModified(false);
    EXPECT_TRUE(encoder.Update(board, 1000));
    board.SetFileName("/x.SUD");
    EXPECT_TRUE(encoder.Update(board, 1000));
    encoder.Forget();
    EXPECT_TRUE(encoder.Update(board, 1000));
}

// A copy is never read in part: cut off anywhere, one byte changed
// anywhere, or a value out of range behind a correct checksum, it is
// refused whole.
TEST(RecoveryCopy, ACopyCutOffOrDamagedAnywhereIsRefusedWhole)
{
    Board board;
    SetUpSamplePuzzle(board);
    StartPlaying(board);
    PlaySampleMoves(board, 6);
    board.NoteOpened("/x/y.SUD");
    const std::string copy = CopyOf(board);
    ASSERT_EQ(ReadRecoveryCopy(copy).outcome, Outcome::Read);

    for (std::size_t length = 0; length < copy.size(); ++length) {
        SCOPED_TRACE("cut off after " + std::to_string(length) + " bytes");
        ASSERT_EQ(ReadRecoveryCopy(copy.substr(0, length)).outcome, Outcome::CutOff);
    }
    for (std::size_t at = 0; at < copy.size(); ++at) {
        SCOPED_TRACE("byte " + std::to_string(at) + " changed");
        std::string damaged = copy;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x21);
        const RecoveryCopyReading reading = ReadRecoveryCopy(damaged);
        ASSERT_NE(reading.outcome, Outcome::Read);
        EXPECT_TRUE(reading.image.history.empty());
    }
}

TEST(RecoveryCopy, RefusesWhatIsNotACopyOfThisVersion)
{
    RecoveryCopyEncoder encoder;
    Board board;
    board.LeftClick(0, 0, 4);
    board.LeftClick(0, 1, 2);
    encoder.Update(board);
    const std::string body = encoder.Body();
    const std::string good = FrameRecoveryCopy(body);
    const std::string header = good.substr(0, good.find('\n') + 1);

    // A body behind a correct header, with one value out of its range.
    const auto withBody = [](std::string changed) { return FrameRecoveryCopy(changed); };
    const auto at = [&](std::size_t offset, char value) {
        std::string changed = body;
        changed[offset] = value;
        return changed;
    };
    // Offsets in the body: mode 0, modified 1, time 2-5, squares from 6, box
    // 0 cell 0 at 6-7; the file name's length at 168, the history's count
    // at 172; the first snapshot (the empty board: no squares) at 176-178,
    // the second from 179, its first square's index at 182 and its second
    // one's at 185.
    std::string secondVersion = good;
    secondVersion[header.find(' ', 21) - 1] = '2';

    struct Case {
        const char* name;
        std::string bytes;
        Outcome outcome;
    };
    const Case cases[] = {
        {"a copy from a newer Kadrel", secondVersion, Outcome::Newer},
        {"an empty file", "", Outcome::CutOff},
        {"one byte more than its length", good + "x", Outcome::Damaged},
        {"a board file", "[GENERAL]\r\nMODE=1\r\nTIME=0\r\n", Outcome::Damaged},
        {"no header line", std::string(200, 'K'), Outcome::Damaged},
        {"version 0", "Kadrel recovery copy 0 0 00000000\n", Outcome::Damaged},
        {"a checksum in capitals", "Kadrel recovery copy 1 0 0000000A\n", Outcome::Damaged},
        {"mode 4", withBody(at(0, 4)), Outcome::Damaged},
        {"modified 2", withBody(at(1, 2)), Outcome::Damaged},
        {"a digit of 10", withBody(at(6, 10)), Outcome::Damaged},
        {"a square with bits no square has", withBody(at(7, 0x40)), Outcome::Damaged},
        {"a file name longer than the copy", withBody(at(171, 1)), Outcome::Damaged},
        {"more snapshots than the copy holds", withBody(at(175, 1)), Outcome::Damaged},
        {"a snapshot in mode 9", withBody(at(176, 9)), Outcome::Damaged},
        {"a snapshot square past the 81st", withBody(at(182, 81)), Outcome::Damaged},
        {"a snapshot square twice", withBody(at(185, body[182])), Outcome::Damaged},
        {"an Open past the history's end", withBody(body.substr(0, body.size() - 4) + std::string("\1\0\0\0", 4) +
                                                     std::string("\3\0\0\0", 4) + std::string(4, '\0')),
         Outcome::Damaged},
        {"a byte after the last value", withBody(body + "x"), Outcome::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadRecoveryCopy(c.bytes).outcome, c.outcome);
    }
}
