/*
 * Tests UndoHistory as a last-in-first-out stack of Snapshots, Snapshot's per-square packing, and
 * Board's Undo. Undo restores digits, givens, candidates, mode and the modified flag as each
 * snapshot recorded them, leaves time, file name and hover alone, drops highlights, and through
 * NoteOpened brings back the file name from before an Open.
 */
#include "board/board.h"
#include "board/undo_history.h"
#include "tests/board/grid_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Tags a snapshot by storing n in its mode field, so stack order can be read back through Front().
Snapshot Numbered(int n)
{
    Snapshot s{};
    s.mode = n;
    return s;
}

// Everything undo restores, for comparing two moments of a Board.
struct PuzzleState {
    // Per square: selected, given, then the nine visible flags; highlighted is left out since
    // Unpack clears it.
    std::vector<int> squares;
    BoardMode mode;
    bool modified;

    explicit PuzzleState(const Board& board) : mode(board.GetMode()), modified(board.IsModified())
    {
        for (int b = 0; b < 9; ++b)
            for (int k = 0; k < 9; ++k) {
                const Cell& c = board.GetCell(b, k);
                squares.push_back(c.selected);
                squares.push_back(c.given);
                squares.insert(squares.end(), c.visible.begin(), c.visible.end());
            }
    }
    bool operator==(const PuzzleState& o) const
    {
        return squares == o.squares && mode == o.mode && modified == o.modified;
    }
};

}  // namespace

TEST(UndoHistory, IsLastInFirstOutAcrossChunkBoundaries)
{
    UndoHistory history;
    const int depth = 1000;  // several chunks
    for (int n = 0; n < depth; ++n)
        history.Push(Numbered(n));
    ASSERT_EQ(history.Size(), static_cast<std::size_t>(depth));
    // Wobble across a boundary, then drain.
    for (int round = 0; round < 3; ++round) {
        // Three pop-and-push rounds at the top must leave depth - 1 on top and the size unchanged.
        history.Pop();
        history.Push(Numbered(depth - 1));
    }
    // Draining must return the tags in reverse push order, 999 down to 0.
    for (int n = depth - 1; n >= 0; --n) {
        ASSERT_EQ(history.Front().mode, n);
        history.Pop();
    }
    EXPECT_TRUE(history.Empty());
    history.Push(Numbered(7));
    EXPECT_EQ(history.Front().mode, 7);
    history.Clear();
    EXPECT_EQ(history.Size(), 0u);
}

TEST(UndoHistory, SnapshotPacksEverySquareField)
{
    Cell cell;
    cell.selected = 9;
    cell.given = 1;
    cell.highlighted = 1;
    cell.visible = {1, 0, 1, 0, 0, 1, 1, 0, 1};
    Cell back;
    back.highlighted = 1;
    Snapshot::Unpack(Snapshot::Pack(cell), back);
    EXPECT_EQ(back.selected, 9);
    EXPECT_EQ(back.given, 1);
    // Unpack zeroes highlighted even though back had it set, matching the lost highlights the
    // Board undo test below expects.
    EXPECT_EQ(back.highlighted, 0);
    EXPECT_EQ(back.visible, cell.visible);
}

TEST(BoardUndo, ThreeActionsUndoneRestoreTheStateAndTheHistory)
{
    Board board;
    // A given at box 0 cell 0, then Playing with modified cleared, gives before a known state.
    board.LeftClick(0, 0, 0);
    board.SetMode(BoardMode::Playing);
    board.SetModified(false);
    const PuzzleState before(board);
    const int depthBefore = board.GetHistorySize();

    board.LeftClick(4, 4, 4);
    board.RightClick(8, 8, 2);
    // With no mouse move the key acts on box 0 cell 0, and '0' still pushes a snapshot.
    board.TypeKey('0');
    EXPECT_EQ(board.GetHistorySize(), depthBefore + 3);

    for (int i = 0; i < 3; ++i)
        board.Undo();
    EXPECT_TRUE(PuzzleState(board) == before);
    EXPECT_EQ(board.GetHistorySize(), depthBefore);
}

TEST(BoardUndo, RestoresModifiedAsItWasWhenTheSnapshotWasTaken)
{
    // Each snapshot keeps the modified flag of its moment. The first two are taken with it clear,
    // so undoing them leaves it clear. At the end the second click is snapshotted after the first
    // set it, so Undo sets it again despite the save.
    Board board;
    board.SetMode(BoardMode::Playing);
    board.LeftClick(0, 0, 0);  // snapshot with modified 0
    board.SetModified(false);  // as a save would
    board.LeftClick(1, 0, 1);  // snapshot with modified 0 again: taken after the save
    board.Undo();
    EXPECT_FALSE(board.IsModified());
    board.LeftClick(1, 0, 1);
    board.Undo();
    board.Undo();
    EXPECT_FALSE(board.IsModified());

    board.LeftClick(0, 0, 0);
    board.LeftClick(1, 0, 1);  // snapshot taken before any save: modified 1
    board.SetModified(false);
    board.Undo();
    EXPECT_TRUE(board.IsModified());
}

TEST(BoardUndo, LeavesTimeFileNameAndHoverAlone)
{
    Board board;
    // Hovers box 2 cell 2 so the typed 3 lands there and pushes the snapshot Undo pops.
    board.MouseMove(true, 2, 2);
    board.TypeKey('3');
    board.SetTime(42000);
    board.SetFileName("/tmp/a.SUD");
    board.Undo();
    EXPECT_EQ(board.GetTime(), 42000u);
    EXPECT_EQ(board.GetFileName(), "/tmp/a.SUD");
    EXPECT_EQ(board.GetHoverBox(), 2);
    EXPECT_EQ(board.GetCell(2, 2).highlighted, 0);  // every highlight is lost
    // The hover comes back only when the mouse reaches another square.
    board.MouseMove(true, 2, 2);
    EXPECT_EQ(board.GetCell(2, 2).highlighted, 0);
}

TEST(BoardUndo, TenThousandActionsKeepTenThousandSnapshots)
{
    Board board;
    board.SetMode(BoardMode::Playing);
    // Each '0' pushes a snapshot, and none of the 10000 is dropped.
    for (int i = 0; i < 10000; ++i)
        board.TypeKey('0');
    EXPECT_EQ(board.GetHistorySize(), 10000);
}

TEST(BoardUndo, CopyFromTakesSquaresModeAndModifiedOnly)
{
    Board source;
    source.LeftClick(3, 3, 3);
    source.SetMode(BoardMode::Paused);
    source.SetTime(777);
    source.SetFileName("/tmp/s.SUD");
    Board copy;
    copy.MouseMove(true, 3, 3);
    // The copy takes squares, givens, mode and modified, with clock, file name and history cleared
    // and its own hover highlight gone.
    copy.CopyFrom(source);
    EXPECT_EQ(GridText(copy), GridText(source));
    EXPECT_EQ(copy.GetCell(3, 3).given, 1);
    EXPECT_EQ(copy.GetMode(), BoardMode::Paused);
    EXPECT_TRUE(copy.IsModified());
    EXPECT_EQ(copy.GetTime(), 0u);
    EXPECT_EQ(copy.GetFileName(), "");
    EXPECT_EQ(copy.GetHistorySize(), 0);
    EXPECT_EQ(copy.GetCell(3, 3).highlighted, 0);
}

// The file name follows the board through Undo: a step back past an Open
// gives back the name of the board from before it, and only then.
TEST(BoardUndo, FileNameFollowsTheBoardBackPastAnOpen)
{
    // Steps: "act" (a guarded action), "open NAME", "save NAME" (a new file
    // name, as Save As gives), "undo", "clear" (Setup or Play), each followed
    // by the file name the board must have.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> steps;
    };
    // In 'back into a named board' the Open follows the act's snapshot, so undoing that snapshot
    // passes the Open and restores /a.SUD. In 'an Open with nothing to undo' the act follows the
    // Open, so its undo keeps /b.SUD.
    const Case cases[] = {
        {"back into a new board",
         {{"act", ""}, {"open /b.SUD", "/b.SUD"}, {"undo", ""}}},
        {"back into a named board",
         {{"save /a.SUD", "/a.SUD"}, {"act", "/a.SUD"}, {"open /b.SUD", "/b.SUD"}, {"undo", "/a.SUD"}}},
        {"steps after the Open keep its name until Undo passes it",
         {{"act", ""}, {"open /b.SUD", "/b.SUD"}, {"act", "/b.SUD"}, {"act", "/b.SUD"}, {"undo", "/b.SUD"},
          {"undo", "/b.SUD"}, {"undo", ""}}},
        {"two Opens in a row: the name from before both",
         {{"save /a.SUD", "/a.SUD"}, {"act", "/a.SUD"}, {"open /b.SUD", "/b.SUD"}, {"open /c.SUD", "/c.SUD"},
          {"undo", "/a.SUD"}}},
        {"two Opens with steps between, undone one at a time",
         {{"act", ""}, {"open /b.SUD", "/b.SUD"}, {"act", "/b.SUD"}, {"open /c.SUD", "/c.SUD"}, {"undo", "/b.SUD"},
          {"undo", ""}}},
        {"a Save As after the Open is undone with it",
         {{"act", ""}, {"open /b.SUD", "/b.SUD"}, {"save /c.SUD", "/c.SUD"}, {"undo", ""}}},
        {"an undone Open is forgotten: later steps keep the name",
         {{"save /a.SUD", "/a.SUD"}, {"act", "/a.SUD"}, {"act", "/a.SUD"}, {"open /b.SUD", "/b.SUD"},
          {"undo", "/a.SUD"}, {"act", "/a.SUD"}, {"save /d.SUD", "/d.SUD"}, {"undo", "/d.SUD"}, {"undo", "/d.SUD"}}},
        {"a later Open walks the history forward again",
         {{"act", ""}, {"open /b.SUD", "/b.SUD"}, {"undo", ""}, {"act", ""}, {"open /c.SUD", "/c.SUD"},
          {"undo", ""}}},
        {"an emptied history forgets its Opens",
         {{"save /a.SUD", "/a.SUD"}, {"act", "/a.SUD"}, {"open /b.SUD", "/b.SUD"}, {"clear", "/b.SUD"},
          {"act", "/b.SUD"}, {"undo", "/b.SUD"}}},
        {"an Open with nothing to undo", {{"open /b.SUD", "/b.SUD"}, {"act", "/b.SUD"}, {"undo", "/b.SUD"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        for (const auto& [step, expected] : c.steps) {
            SCOPED_TRACE(step);
            // The verb is the text before the first space and the argument the rest, empty when
            // there is none.
            const std::string verb = step.substr(0, step.find(' '));
            const std::string argument = step.find(' ') == std::string::npos ? "" : step.substr(step.find(' ') + 1);
            // '0' serves as the guarded action since it pushes a snapshot without changing a
            // square; any verb not matched below is taken as clear.
            if (verb == "act")
                board.TypeKey('0');
            else if (verb == "open")
                board.NoteOpened(argument);
            else if (verb == "save")
                board.SetFileName(argument);
            else if (verb == "undo")
                board.Undo();
            else
                board.ClearHistory();
            EXPECT_EQ(board.GetFileName(), expected);
        }
    }
}
